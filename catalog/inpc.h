#ifndef CATALOG_INPC_H
#define CATALOG_INPC_H

#include "foundation/engine.h"

// The consumer price index (INPC) of one month.
class cInpc : public Engine {
public:
  cInpc();
  cInpc(int ano, int mes, double valor, bool changed, bool isNew);
  void Copy(const cInpc& otro) { *this = otro; }

  void setAno(int valor);
  void setMes(int valor);
  void setInpc(double valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  int getAno() const { return Ano; }
  int getMes() const { return Mes; }
  double getInpc() const { return Inpc; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }
  const char* clase() const { return "Inpc"; }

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
  double Inpc;
  bool DataChanged;
  bool EsNuevo;
};

#endif
