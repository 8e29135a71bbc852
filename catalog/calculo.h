#ifndef CATALOG_CALCULO_H
#define CATALOG_CALCULO_H

#include "foundation/engine.h"

// A named interest formula that loan and investment types refer to by id.
// The server stores the name and the formula; the balance, days and rates
// the formula works on are read with it and never written back.
class cCalculo : public Engine {
public:
  cCalculo();
  cCalculo(long id, const char* descripcion, float saldoInsoluto, long dias, float tasaNormal,
           float tasaMoratorio, const char* formula, bool changed, bool isNew);
  void Copy(const cCalculo& otro) { *this = otro; }

  void setCalculoID(long valor);
  void setDescripcionCalculo(const char* valor);
  void setSaldoInsoluto(float valor);
  void setDias(long valor);
  void setTasaIntNormal(float valor);
  void setTasaIntMoratorio(float valor);
  void setFormula(const char* valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  long getCalculoID() const { return CalculoID; }
  const char* getDescripcionCalculo() const { return DescripcionCalculo; }
  float getSaldoInsoluto() const { return SaldoInsoluto; }
  long getDias() const { return Dias; }
  float getTasaIntNormal() const { return TasaIntNormal; }
  float getTasaIntMoratorio() const { return TasaIntMoratorio; }
  const char* getFormula() const { return Formula; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }
  const char* clase() const { return "Calculo"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  long CalculoID;
  char DescripcionCalculo[44];
  float SaldoInsoluto;
  long Dias;
  float TasaIntNormal;
  float TasaIntMoratorio;
  char Formula[256];
  bool DataChanged;
  bool EsNuevo;
};

#endif
