#ifndef SAVINGS_CONTRATO_H
#define SAVINGS_CONTRATO_H

#include "foundation/date.h"
#include "foundation/lista.h"
#include "foundation/registro.h"
#include "members/beneficiario.h"

// A savings contract: one member bound to one savings product (a movement
// type), numbered per product, with its holding mode ("Titular",
// "Mancomunada", "Indistinta" as 0, 1, 2), dates, amount, rate, deposits
// and the persons attached to it (beneficiaries, representatives,
// co-holders). A copy carries the contract's values only: its flags start
// clear and its persons stay with the original, so lists of contracts hold
// snapshots; assigning one contract to another keeps the target's persons.
class cContrato : public cRegistro {
public:
  cContrato() { Clear(); }
  cContrato(const cContrato& otro) : cRegistro(), d(otro.d) {}
  cContrato& operator=(const cContrato& otro) {
    d = otro.d;
    return *this;
  }
  void Copy(const cContrato& otro) { d = otro.d; }

  // Contracts sort by their id.
  bool operator>(const cContrato& otro) const { return d.ContratoID > otro.d.ContratoID; }
  bool operator<=(const cContrato& otro) const { return d.ContratoID <= otro.d.ContratoID; }

  void setContratoID(long valor) { asignaValor(d.ContratoID, valor, DataChanged); }
  void setSocioID(long valor) { asignaValor(d.SocioID, valor, DataChanged); }
  void setTipoMovimientoID(const char* valor) { asignaTexto(d.TipoMovimientoID, valor, DataChanged); }
  void setFechaContrato(const date& valor) { asignaValor(d.FechaContrato, valor, DataChanged); }
  void setNoContrato(long valor) { asignaValor(d.NoContrato, valor, DataChanged); }
  void setObs(const char* valor) { asignaTexto(d.Obs, valor, DataChanged); }
  void setEstatusContrato(int valor) { asignaValor(d.EstatusContrato, valor, DataChanged); }
  void setManejo(int valor) { asignaValor(d.Manejo, valor, DataChanged); }
  void setFechaven(const date& valor) { asignaValor(d.Fechaven, valor, DataChanged); }
  void setPeriodo(int valor) { asignaValor(d.Periodo, valor, DataChanged); }
  void setTasaContrato(double valor) { asignaValor(d.TasaContrato, valor, DataChanged); }
  void setMonto(Dinero valor) { asignaMonto(d.Monto, valor, DataChanged); }
  void setMonto(double valor) { asignaMonto(d.Monto, valor, DataChanged); }
  void setNumdeposito(int valor) { asignaValor(d.Numdeposito, valor, DataChanged); }
  void setDeleted(bool valor) { Borrado = valor; }

  long getContratoID() const { return d.ContratoID; }
  long getSocioID() const { return d.SocioID; }
  const char* getTipoMovimientoID() const { return d.TipoMovimientoID; }
  date getFechaContrato() const { return d.FechaContrato; }
  long getNoContrato() const { return d.NoContrato; }
  const char* getObs() const { return d.Obs; }
  int getEstatusContrato() const { return d.EstatusContrato; }
  int getManejo() const { return d.Manejo; }
  date getFechaven() const { return d.Fechaven; }
  int getPeriodo() const { return d.Periodo; }
  double getTasaContrato() const { return d.TasaContrato; }
  Dinero getMonto() const { return comoDinero(d.Monto); }
  int getNumdeposito() const { return d.Numdeposito; }
  bool Deleted() const { return Borrado; }
  const char* clase() const { return "Contrato"; }

  // The persons attached, in order of their relationship text.
  lista<cBeneficiario>& Beneficiarios() { return beneficiarios; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

  // The number a new contract of that movement type would get now: only a
  // proposal, since the server draws the stored one when the contract is
  // saved.
  static long NextNoContrato(const char* tipoMovimientoId);
  // The maturity of a contract dated `fecha` that takes `depositos`
  // deposits `periodo` days apart.
  static date Vencimiento(const date& fecha, int periodo, int depositos);

  // The holding modes in the order of their numbers.
  static constexpr const char* kManejos[] = {"Titular", "Mancomunada", "Indistinta"};
  static constexpr int kNumManejos = 3;
  // The mode's name, or an empty text for a number without one.
  static const char* nombreManejo(int manejo);

private:
  struct Datos {
    long ContratoID = 0;
    long SocioID = 0;
    CampoTexto<2> TipoMovimientoID;
    date FechaContrato;
    long NoContrato = 0;
    CampoTexto<43> Obs;
    int EstatusContrato = 0;
    int Manejo = 0;
    date Fechaven;
    int Periodo = 0;
    double TasaContrato = 0;
    double Monto = 0;
    int Numdeposito = 0;
  };

  void guarda(bool alta);
  void guardaBeneficiarios(bool alta);

  Datos d;
  bool Borrado = false;
  lista<cBeneficiario> beneficiarios;
};

#endif
