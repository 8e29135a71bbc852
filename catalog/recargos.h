#ifndef CATALOG_RECARGOS_H
#define CATALOG_RECARGOS_H

#include "foundation/engine.h"

// The surcharge percentage of one month.
class cRecargos : public Engine {
public:
  cRecargos();
  cRecargos(int ano, int mes, double valor, bool changed, bool isNew);
  void Copy(const cRecargos& otro) { *this = otro; }

  void setAno(int valor);
  void setMes(int valor);
  void setPorcentaje(double valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  int getAno() const { return Ano; }
  int getMes() const { return Mes; }
  double getPorcentaje() const { return Porcentaje; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }
  const char* clase() const { return "Recargos"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  int Ano;
  int Mes;
  double Porcentaje;
  bool DataChanged;
  bool EsNuevo;
};

#endif
