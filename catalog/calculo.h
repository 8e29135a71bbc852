#ifndef CATALOG_CALCULO_H
#define CATALOG_CALCULO_H

#include "foundation/engine.h"
#include "foundation/registro.h"

// A named interest formula that loan and investment types refer to by id.
// The server stores the name and the formula; the balance, days and rates
// the formula works on are read with it and never written back.
class cCalculo : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  cCalculo();
  cCalculo(long id, const char* descripcion, double saldoInsoluto, long dias, double tasaNormal,
           double tasaMoratorio, const char* formula, bool changed, bool isNew);
  void Copy(const cCalculo& otro) { *this = otro; }

  void setCalculoID(long valor);
  void setDescripcionCalculo(const char* valor);
  void setSaldoInsoluto(double valor);
  void setDias(long valor);
  void setTasaIntNormal(double valor);
  void setTasaIntMoratorio(double valor);
  void setFormula(const char* valor);

  long getCalculoID() const { return CalculoID; }
  const char* getDescripcionCalculo() const { return DescripcionCalculo; }
  double getSaldoInsoluto() const { return SaldoInsoluto; }
  long getDias() const { return Dias; }
  double getTasaIntNormal() const { return TasaIntNormal; }
  double getTasaIntMoratorio() const { return TasaIntMoratorio; }
  const char* getFormula() const { return Formula; }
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
  CampoTexto<43> DescripcionCalculo;
  double SaldoInsoluto;
  long Dias;
  double TasaIntNormal;
  double TasaIntMoratorio;
  CampoTexto<255> Formula;
};

#endif
