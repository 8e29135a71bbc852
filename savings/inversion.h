/*
 * Keeps a term investment, and a member's list of them, in memory between the screens and the
 * database. The setters pass a field, its new value and DataChanged to shared helpers, and the
 * amount getters turn the stored doubles into Dinero. The row's fields sit together in one struct,
 * so a whole row can be set aside or put back with a single assignment. The deletion mark, the
 * three format texts and the beneficiaries live outside that struct and don't follow such an
 * assignment.
 */
#ifndef SAVINGS_INVERSION_H
#define SAVINGS_INVERSION_H

#include <string>

#include "foundation/date.h"
#include "foundation/lista.h"
#include "foundation/registro.h"
#include "foundation/registrosobre.h"
#include "members/beneficiario.h"
#include "members/socio.h"

// One term investment of a member (the base holds the owner after Find):
// what was deposited, withdrawn and earned, its dates and rates, the
// renewal chain, the taxes and the note number, with its beneficiaries.
// The beneficiaries are written in the investment's transaction; a copy
// carries none of them and no documents.
class cInversion : public cRegistroSobre<cSocio> {
public:
  // Goes through Clear, so a new object and a cleared one start from the same state.
  cInversion() { Clear(); }
  // Declared by hand, with the assignment below, because the copy the language supplies goes
  // member by member and would take Beneficiarios along. A member added outside Datos has to be
  // considered in both.
  cInversion(const cInversion& otro);
  cInversion& operator=(const cInversion& otro);
  const char* clase() const { return "Inversión"; }

  // By opening date, so a member's list keeps that order.
  bool operator>(const cInversion& otro) const { return d.FechaInversion > otro.d.FechaInversion; }
  // The exact complement of operator>. Two investments opened on the same day give false for > and
  // true for <= in both directions, so a tie says nothing about their being the same investment.
  bool operator<=(const cInversion& otro) const { return d.FechaInversion <= otro.d.FechaInversion; }

  // The setters hand DataChanged to the helper together with the field. Code that writes to d
  // directly bypasses that, so the edit isn't signalled.
  void setInversionID(long valor) { asignaValor(d.InversionID, valor, DataChanged); }
  void setSocioID(long valor) { asignaValor(d.SocioID, valor, DataChanged); }
  // The format pads a short code with blanks on the right up to three characters: "A" is kept as
  // "A" and two blanks. Comparing the stored code with an unpadded one therefore fails.
  void setTipoInversionID(const char* valor) { asignaTexto(d.TipoInversionID, valor, DataChanged, "%-3s"); }
  void setReferenciaInversion(long valor) { asignaValor(d.ReferenciaInversion, valor, DataChanged); }
  void setSerieInversion(const char* valor) { asignaTexto(d.SerieInversion, valor, DataChanged); }
  // Both overloads end in the same double field, so a caller can pass either an exact amount or a
  // plain number. The other amounts follow the same pattern.
  void setDepositoInversion(Dinero valor) { asignaMonto(d.DepositoInversion, valor, DataChanged); }
  void setDepositoInversion(double valor) { asignaMonto(d.DepositoInversion, valor, DataChanged); }
  void setRetiroInversion(Dinero valor) { asignaMonto(d.RetiroInversion, valor, DataChanged); }
  void setRetiroInversion(double valor) { asignaMonto(d.RetiroInversion, valor, DataChanged); }
  void setInteresInversion(Dinero valor) { asignaMonto(d.InteresInversion, valor, DataChanged); }
  void setInteresInversion(double valor) { asignaMonto(d.InteresInversion, valor, DataChanged); }
  void setFechaInversion(const date& valor) { asignaValor(d.FechaInversion, valor, DataChanged); }
  void setFechaVencimiento(const date& valor) { asignaValor(d.FechaVencimiento, valor, DataChanged); }
  void setUltimaRenovacion(const date& valor) { asignaValor(d.UltimaRenovacion, valor, DataChanged); }
  void setNoDeRenovaciones(int valor) { asignaValor(d.NoDeRenovaciones, valor, DataChanged); }
  void setTasaInteresNormalInversion(double valor) { asignaValor(d.TasaNormal, valor, DataChanged); }
  void setTasaInteresMoratorioInversion(double valor) { asignaValor(d.TasaMoratoria, valor, DataChanged); }
  void setFechaPagoInversion(const date& valor) { asignaValor(d.FechaPagoInversion, valor, DataChanged); }
  void setFechaPagoAnterior(const date& valor) { asignaValor(d.FechaPagoAnterior, valor, DataChanged); }
  void setReinversionAutomatica(const char* valor) {
    asignaTexto(d.ReinversionAutomatica, valor, DataChanged);
  }
  void setDepositoNeto(Dinero valor) { asignaMonto(d.DepositoNeto, valor, DataChanged); }
  void setDepositoNeto(double valor) { asignaMonto(d.DepositoNeto, valor, DataChanged); }
  void setIde(Dinero valor) { asignaMonto(d.Ide, valor, DataChanged); }
  void setIde(double valor) { asignaMonto(d.Ide, valor, DataChanged); }
  void setInversionanteriorID(long valor) { asignaValor(d.InversionanteriorID, valor, DataChanged); }
  void setISR(Dinero valor) { asignaMonto(d.ISR, valor, DataChanged); }
  void setISR(double valor) { asignaMonto(d.ISR, valor, DataChanged); }
  void setManejo(int valor) { asignaValor(d.Manejo, valor, DataChanged); }
  // Only the flag in memory changes. DataChanged isn't passed here, so code that looks at
  // DataChanged alone doesn't notice the mark; ask Deleted() as well.
  void setDeleted(bool valor) { Borrado = valor; }

  long getInversionID() const { return d.InversionID; }
  long getSocioID() const { return d.SocioID; }
  const char* getTipoInversionID() const { return d.TipoInversionID; }
  long getReferenciaInversion() const { return d.ReferenciaInversion; }
  // Converted on each call and returned by value, so changing the result leaves the stored row as
  // it was.
  Dinero getDepositoInversion() const { return comoDinero(d.DepositoInversion); }
  Dinero getRetiroInversion() const { return comoDinero(d.RetiroInversion); }
  Dinero getInteresInversion() const { return comoDinero(d.InteresInversion); }
  date getFechaInversion() const { return d.FechaInversion; }
  date getFechaVencimiento() const { return d.FechaVencimiento; }
  date getUltimaRenovacion() const { return d.UltimaRenovacion; }
  int getNoDeRenovaciones() const { return d.NoDeRenovaciones; }
  double getTasaInteresNormalInversion() const { return d.TasaNormal; }
  double getTasaInteresMoratorioInversion() const { return d.TasaMoratoria; }
  date getFechaPagoInversion() const { return d.FechaPagoInversion; }
  date getFechaPagoAnterior() const { return d.FechaPagoAnterior; }
  const char* getReinversionAutomatica() const { return d.ReinversionAutomatica; }
  Dinero getDepositoNeto() const { return comoDinero(d.DepositoNeto); }
  Dinero getIde() const { return comoDinero(d.Ide); }
  Dinero getISR() const { return comoDinero(d.ISR); }
  int getManejo() const { return d.Manejo; }
  bool Deleted() const { return Borrado; }
  // The pointer belongs to the string member: it goes stale when that string is changed or the
  // object is destroyed. Copy the text if it has to outlive either. The two getters below work the
  // same way.
  const char* getFormatoInversion() const { return FormatoInversion.c_str(); }
  const char* getFormatoCertificado() const { return FormatoCertificado.c_str(); }
  const char* getFormatoPlan() const { return FormatoPlan.c_str(); }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  // Not const, unlike the Check of cInversiones, so callers need an investment they may modify.
  bool Check();
  void Clear();

  bool PolizaGenerada() const;
  bool EsGarantia() const;
  long NextNoPagare() const;
  void LoadFormatoInversion();
  void LoadFormatoCertificado();
  void LoadFormatoPlan();

  // Public, so callers work on the list itself and no setter of this class sees the change.
  lista<cBeneficiario> Beneficiarios;

  // The stored row; what a failed save puts back.
  struct Datos {
    // The plain numbers need their initial values because the language leaves them undefined in a
    // default-constructed struct. With them, Datos() is a blank row.
    long InversionID = 0;
    long SocioID = 0;
    // Three characters, the width setTipoInversionID pads to; the two have to change together.
    CampoTexto<3> TipoInversionID;
    long ReferenciaInversion = 0;
    CampoTexto<2> SerieInversion;
    // Amounts rest as doubles here and leave through the getters as Dinero, so calculate with the
    // getters' results.
    double DepositoInversion = 0;
    double RetiroInversion = 0;
    double InteresInversion = 0;
    date FechaInversion;
    date FechaVencimiento;
    date UltimaRenovacion;
    int NoDeRenovaciones = 0;
    double TasaNormal = 0;
    double TasaMoratoria = 0;
    date FechaPagoInversion;
    date FechaPagoAnterior;
    CampoTexto<1> ReinversionAutomatica;
    double DepositoNeto = 0;
    double Ide = 0;
    long InversionanteriorID = 0;
    double ISR = 0;
    int Manejo = 0;
  };

private:
  std::string valores() const;
  void guarda(bool alta);
  bool consultaSiNo(const char* funcion) const;
  void cargaTexto(const char* funcion, std::string& texto);

  // Holds the whole stored row as one value. A new stored field belongs inside Datos, or saving
  // and restoring d would miss it.
  Datos d;
  bool Borrado = false;
  // The three texts begin as empty strings, and their getters return a valid pointer even then.
  std::string FormatoInversion;
  std::string FormatoCertificado;
  std::string FormatoPlan;
};

// A member's investments (the base is the member), by opening date.
class cInversiones : public cRegistroSobre<cSocio> {
public:
  cInversiones() { Clear(); }
  cInversiones(const cInversiones& otro);
  cInversiones& operator=(const cInversiones& otro);

  void setClaveSocioInt(const char* valor);
  const char* getClaveSocioInt() const { return ClaveSocioInt; }

  void Find();
  // True whatever the list holds, even when it is empty. It doesn't look at the investments, so
  // their own Check has to be called for each one that matters.
  bool Check() const { return true; }
  void Clear();

  lista<cInversion> Inversiones;

private:
  CampoTexto<15> ClaveSocioInt;
};

// The one list the member investments window shows.
extern cInversiones inversion;

#endif
