#ifndef LOANS_CARGOPRESTAMO_H
#define LOANS_CARGOPRESTAMO_H

#include <string>

#include "foundation/registro.h"

// A loan-charge rule: a charge (opening commission, insurance, savings, a
// contribution) the loans of one type carry, the accounts of the charge
// and its VAT, whether it is charged at opening or with each instalment,
// the loan amounts it applies to, and a percentage, a fixed amount or a
// function of the branch that computes it. The program only keeps the
// rules; the server applies them to a loan at the cash desk.
class cCargoPrestamo : public cRegistro {
public:
  // Charge type codes, the positions of the window's list.
  enum TipoCargo { SinTipo = -1, ComisionApertura, Seguro, Ahorro, AportacionAdicional, Aportacion };

  Conexion politica() const override { return Conexion::Local; }
  cCargoPrestamo() { Clear(); }
  // Stores the loan-type key as given, unpadded.
  cCargoPrestamo(int cargoPrestamoId, const char* tipoPrestamoId, const char* cuentaId,
                 const char* cuentaIvaId, const char* descripcionCargo, int tipoCargo, int porAmortizacion,
                 int apertura, double rangoInicial, double rangoFinal, double porcentaje, double montoCargo,
                 int aplicaIva, int calculoPorFuncion, const char* funcion, bool changed, bool isNew);
  void Copy(const cCargoPrestamo& otro) { *this = otro; }
  const char* clase() const { return "CargoPrestamo"; }

  void setCargoPrestamoID(int valor) { asignaValor(CargoPrestamoID, valor, DataChanged); }
  // Kept as the key is stored, padded with blanks to three characters.
  void setTipoPrestamoID(const char* valor) { asignaTexto(TipoPrestamoID, valor, DataChanged, "%-3s"); }
  void setCuentaID(const char* valor) { asignaTexto(CuentaID, valor, DataChanged); }
  void setCuentaIVAID(const char* valor) { asignaTexto(CuentaIVAID, valor, DataChanged); }
  void setDescripcionCargo(const char* valor) { asignaTexto(DescripcionCargo, valor, DataChanged); }
  void setTipoCargo(int valor) { asignaValor(TipoCargo, valor, DataChanged); }
  void setPorAmortizacion(int valor) { asignaValor(PorAmortizacion, valor, DataChanged); }
  void setApertura(int valor) { asignaValor(Apertura, valor, DataChanged); }
  void setRangoInicial(Dinero valor) { asignaMonto(RangoInicial, valor, DataChanged); }
  void setRangoInicial(double valor) { asignaMonto(RangoInicial, valor, DataChanged); }
  void setRangoFinal(Dinero valor) { asignaMonto(RangoFinal, valor, DataChanged); }
  void setRangoFinal(double valor) { asignaMonto(RangoFinal, valor, DataChanged); }
  void setPorcentaje(double valor) { asignaValor(Porcentaje, valor, DataChanged); }
  void setMontoCargo(Dinero valor) { asignaMonto(MontoCargo, valor, DataChanged); }
  void setMontoCargo(double valor) { asignaMonto(MontoCargo, valor, DataChanged); }
  void setAplicaIva(int valor) { asignaValor(AplicaIva, valor, DataChanged); }
  void setCalculoPorFuncion(int valor) { asignaValor(CalculoPorFuncion, valor, DataChanged); }
  void setFuncion(const char* valor) { asignaTexto(Funcion, valor, DataChanged); }

  int getCargoPrestamoID() const { return CargoPrestamoID; }
  const char* getTipoPrestamoID() const { return TipoPrestamoID; }
  const char* getCuentaID() const { return CuentaID; }
  const char* getCuentaIVAID() const { return CuentaIVAID; }
  const char* getDescripcionCargo() const { return DescripcionCargo; }
  int getTipoCargo() const { return TipoCargo; }
  int getPorAmortizacion() const { return PorAmortizacion; }
  int getApertura() const { return Apertura; }
  Dinero getRangoInicial() const { return comoDinero(RangoInicial); }
  Dinero getRangoFinal() const { return comoDinero(RangoFinal); }
  double getPorcentaje() const { return Porcentaje; }
  Dinero getMontoCargo() const { return comoDinero(MontoCargo); }
  int getAplicaIva() const { return AplicaIva; }
  int getCalculoPorFuncion() const { return CalculoPorFuncion; }
  const char* getFuncion() const { return Funcion; }

  void Clear();
  void Fill(int fila);
  // A rule not found marks the record new and leaves its fields as they were.
  void Find();
  bool Check() const;
  void AddNew();
  void Update();
  void Delete();
  // What the function named computes for that loan; 0 when the rule is not
  // computed by a function. The server runs only a function of the branch
  // that takes the loan and answers an amount.
  double getValorFuncion(long prestamoId, const char* funcion);

private:
  std::string valores() const;

  int CargoPrestamoID;
  CampoTexto<3> TipoPrestamoID;
  CampoTexto<24> CuentaID;
  CampoTexto<24> CuentaIVAID;
  CampoTexto<50> DescripcionCargo;
  int TipoCargo;
  int PorAmortizacion;
  int Apertura;
  double RangoInicial;
  double RangoFinal;
  double Porcentaje;
  double MontoCargo;
  int AplicaIva;
  int CalculoPorFuncion;
  CampoTexto<50> Funcion;
};

#endif
