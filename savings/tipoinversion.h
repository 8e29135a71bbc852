/*
 * Carries an investment type between its edit window and the server. A caller sets the code and
 * calls Find, or fills in the fields through the setters, runs Check and saves. Texts live in
 * fixed-width fields and amounts as doubles that are read as Dinero. Each plain number has its own
 * initial value, and both the default constructor and Clear depend on that.
 */
#ifndef SAVINGS_TIPOINVERSION_H
#define SAVINGS_TIPOINVERSION_H

#include "foundation/registro.h"

#include <string>

// An investment type (a term-deposit product): its rate, terms and amounts,
// the ledger accounts its investments post to, its formula, tax flags, cash
// movement type and class. A code table of the login branch.
class cTipoInversion : public cRegistro {
public:
  // Tells the shared helpers that receive this object which connection its statements belong to.
  Conexion politica() const override { return Conexion::Local; }
  // Nothing to do here, because the members initialise themselves. A new number without an initial
  // value would be undefined in a new object.
  cTipoInversion() = default;
  // A plain assignment, so the base's part is assigned along with the fields.
  void Copy(const cTipoInversion& otro) { *this = otro; }

  // The code is kept blank-padded to 3.
  void setTipoInversionID(const char* valor) { asignaTexto(TipoInversionID, valor, DataChanged, "%-3s"); }
  void setDescTipoInversion(const char* valor) { asignaTexto(DescTipoInversion, valor, DataChanged); }
  void setTasa_Normal(double valor) { asignaValor(Tasa_Normal, valor, DataChanged); }
  // The Dinero and double overloads store into the same field; use whichever type the caller
  // already holds.
  void setMontoMax(Dinero valor) { asignaMonto(MontoMax, valor, DataChanged); }
  void setMontoMax(double valor) { asignaMonto(MontoMax, valor, DataChanged); }
  void setMontoMin(Dinero valor) { asignaMonto(MontoMin, valor, DataChanged); }
  void setMontoMin(double valor) { asignaMonto(MontoMin, valor, DataChanged); }
  void setPlazoMax(int valor) { asignaValor(PlazoMax, valor, DataChanged); }
  // The shortest term allowed, as the message in Check says; PlazoMax is the longest.
  void setPlazo(int valor) { asignaValor(Plazo, valor, DataChanged); }
  void setCuentaPasivo(const char* valor) { asignaTexto(CuentaPasivo, valor, DataChanged); }
  void setCuentaPasivoVencida(const char* valor) { asignaTexto(CuentaPasivoVencida, valor, DataChanged); }
  void setCuentaIntInver(const char* valor) { asignaTexto(CuentaIntInver, valor, DataChanged); }
  void setCuentaIntInverNoCob(const char* valor) { asignaTexto(CuentaIntInverNoCob, valor, DataChanged); }
  void setCuentaIvaInver(const char* valor) { asignaTexto(CuentaIvaInver, valor, DataChanged); }
  void setCuentaRiesgoCred(const char* valor) { asignaTexto(CuentaRiesgoCred, valor, DataChanged); }
  // A text of up to three characters, unlike AplicaISR, which is a number. Check asks only that it
  // isn't empty, not which text it holds.
  void setAplicaIvaInversion(const char* valor) { asignaTexto(AplicaIvaInversion, valor, DataChanged); }
  void setCalculoID(int valor) { asignaValor(CalculoID, valor, DataChanged); }
  void setCuentaProvisionISR(const char* valor) { asignaTexto(CuentaProvisionISR, valor, DataChanged); }
  void setAplicaISR(int valor) { asignaValor(AplicaISR, valor, DataChanged); }
  void setReinvierteInteres(int valor) { asignaValor(ReinvierteInteres, valor, DataChanged); }
  void setTipoMovimientoID(const char* valor) { asignaTexto(TipoMovimientoID, valor, DataChanged); }
  void setClasificacionID(int valor) { asignaValor(ClasificacionID, valor, DataChanged); }

  // The text getters point into the object's own field, so what the caller sees changes with the
  // next set, Fill or Clear. Copy the text to keep it.
  const char* getTipoInversionID() const { return TipoInversionID; }
  const char* getCuentaRiesgoCred() const { return CuentaRiesgoCred; }
  const char* getCuentaIntInverNoCob() const { return CuentaIntInverNoCob; }
  int getCalculoID() const { return CalculoID; }
  const char* getCuentaPasivo() const { return CuentaPasivo; }
  const char* getCuentaPasivoVencida() const { return CuentaPasivoVencida; }
  const char* getCuentaIntInver() const { return CuentaIntInver; }
  const char* getCuentaIvaInver() const { return CuentaIvaInver; }
  const char* getDescTipoInversion() const { return DescTipoInversion; }
  double getTasa_Normal() const { return Tasa_Normal; }
  // Check compares the limits through these getters, so the test works on the same Dinero values
  // that valores sends.
  Dinero getMontoMax() const { return comoDinero(MontoMax); }
  Dinero getMontoMin() const { return comoDinero(MontoMin); }
  int getPlazoMax() const { return PlazoMax; }
  int getPlazo() const { return Plazo; }
  const char* getAplicaIvaInversion() const { return AplicaIvaInversion; }
  int getAplicaISR() const { return AplicaISR; }
  int getReinvierteInteres() const { return ReinvierteInteres; }
  const char* getTipoMovimientoID() const { return TipoMovimientoID; }
  const char* getCuentaProvisionISR() const { return CuentaProvisionISR; }
  int getClasificacionID() const { return ClasificacionID; }
  const char* clase() const { return "Tipo de Inversión"; }

  void Fill(int fila);
  bool Check() const;
  void AddNew();
  void Update();
  void Delete();
  // Needs the code set beforehand; with an empty code it returns at once and leaves the object as
  // it was.
  void Find();
  // Assigns a freshly built object, so a new field with an initial value is reset without any
  // change here. The base's part is assigned too.
  void Clear() { *this = cTipoInversion(); }

private:
  std::string valores() const;

  // Three characters to match the padding in the setter.
  CampoTexto<3> TipoInversionID;
  CampoTexto<24> CuentaRiesgoCred;
  CampoTexto<24> CuentaIntInverNoCob;
  // The initial 0 means no formula chosen: Check refuses anything below 1, so a new type can't
  // pass until one is set.
  int CalculoID = 0;
  CampoTexto<24> CuentaPasivo;
  CampoTexto<24> CuentaPasivoVencida;
  CampoTexto<24> CuentaIntInver;
  CampoTexto<24> CuentaIvaInver;
  CampoTexto<31> DescTipoInversion;
  double Tasa_Normal = 0;
  // Both limits start at 0, which Check refuses, so each has to be entered.
  double MontoMax = 0;
  double MontoMin = 0;
  int PlazoMax = 0;
  int Plazo = 0;
  CampoTexto<3> AplicaIvaInversion;
  int AplicaISR = 0;
  int ReinvierteInteres = 0;
  CampoTexto<2> TipoMovimientoID;
  CampoTexto<24> CuentaProvisionISR;
  // The initial 0 passes Check, which refuses only negative values here.
  int ClasificacionID = 0;
};

#endif
