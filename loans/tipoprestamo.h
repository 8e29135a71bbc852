/*
 * Holds one loan product's settings in memory as a record built on cRegistro. A caller looks a
 * product up by setting its key, calling Find() and then reading the getters, as the amortisation
 * window does before deciding whether arrears count towards what an instalment costs today.
 * Setters and getters are the only way to the private fields from outside, and amounts kept as
 * double leave as Dinero. The lookup, the writes and the checks all work on those same fields, so
 * the order of calls on one object matters.
 */
#ifndef LOANS_TIPOPRESTAMO_H
#define LOANS_TIPOPRESTAMO_H

#include <string>

#include "foundation/engine.h"
#include "foundation/registro.h"

// A loan product: its default rates, formulas, purpose and period, its
// amount, term and guarantor limits, whether VAT applies, when a loan turns
// past-due, and the ledger and memorandum accounts of every voucher its
// loans post. The commission, authorisation, reciprocity, group and
// accounting-classification values are kept by the administration client,
// which checks and writes them; the tellers' program reads them and never
// writes them. The type also chooses how its loans' tables are built
// (`MetodoAmortizacion`: "F" fixed instalment, "I" saldos insolutos, "G"
// saldos globales).
class cTipoPrestamo : public cRegistro {
public:
  // A code table of the login branch, whatever branch is linked.
  Conexion politica() const override { return Conexion::Local; }
  // The numeric fields have no initialisers of their own, so they depend on Clear() for their
  // first values. A new int, long or double field must be reset there too, or it starts out
  // indeterminate.
  cTipoPrestamo() { Clear(); }
  // Plain member-wise assignment: it carries over the cRegistro part as well as the fields below,
  // and a newly added field is included without touching this line.
  void Copy(const cTipoPrestamo& otro) { *this = otro; }

  // The key has to be in place before Find(), which takes no argument and so can learn which
  // product is wanted only from the object itself.
  void setTipoPrestamoID(const char* valor);
  void setDescTipoPrestamo(const char* valor);
  void setTantos(int valor);
  void setTasa_Normal(double valor);
  void setTasa_Mora(double valor);
  void setClaveMoviGarantia(const char* valor);
  void setCuentaActivo(const char* valor);
  void setCuentaActivoVencida(const char* valor);
  void setCuentaIntNormal(const char* valor);
  void setCuentaIntNormalVencida(const char* valor);
  void setCuentaIntNormalNocob(const char* valor);
  void setCuentaIntMora(const char* valor);
  void setCuentaIntMoraVencida(const char* valor);
  void setCuentaIva(const char* valor);
  void setCuentaRiesgoCred(const char* valor);
  void setCuentaOrdenAval(const char* valor);
  void setCuentaOrdenInteres(const char* valor);
  void setAplicaIvaPrestamo(const char* valor);
  void setDiasTraspasoAVencida(int valor);
  void setCuentaIntDevNoCobres(const char* valor);
  void setCuentaRiesgoCredRes(const char* valor);
  void setCuentaIntMoraNoCobAct(const char* valor);
  void setCuentaIntMoraDevNoCobRes(const char* valor);
  void setOrdenDeudorNormalBonificado(const char* valor);
  void setOrdenAcredorNormalBonificado(const char* valor);
  void setCuentaFondoRecuperacion(const char* valor);
  void setCuentaGtosAdm(const char* valor);
  void setCuentaIntNormalResVencida(const char* valor);
  void setOrdenInteresAcreedor(const char* valor);
  void setCalculoNormalID(long valor);
  void setCalculoMoraID(long valor);
  void setClaveFinalidad(const char* valor);
  void setCuentaIntNormalResVigente(const char* valor);
  void setCuentaOrdenAvalAcredor(const char* valor);
  void setCuentaGarantiaDeudor(const char* valor);
  void setCuentaGarantiaAcredor(const char* valor);
  void setCuentaProvisionIVA(const char* valor);
  // The limit can be given as Dinero or as double, but one double field stands behind both
  // overloads, so the choice of overload does not change what type is kept.
  void setMontoMaximo(Dinero valor);
  void setMontoMaximo(double valor);
  void setPlazoMaximo(int valor);
  void setMontoMinimo(Dinero valor);
  void setMontoMinimo(double valor);
  void setAvalesMinimos(int valor);
  void setPeriodoDiasDefault(int valor);
  void setEstatus(int valor);
  // Same pair of overloads as the amount limits: Dinero or double in, a double field behind them,
  // Dinero out through getComision().
  void setComision(Dinero valor);
  void setComision(double valor);
  void setIvaComision(Dinero valor);
  void setIvaComision(double valor);
  void setCuentaComision(const char* valor);
  void setCuentaIvaComision(const char* valor);
  void setNivelAutorizacion(int valor);
  void setReciprocidad(double valor);
  void setPrestamoGrupal(int valor);
  void setMetodoAmortizacion(const char* valor);
  void setClasificacionContable(const char* valor);

  const char* getTipoPrestamoID() const { return TipoPrestamoID; }
  const char* getDescTipoPrestamo() const { return DescTipoPrestamo; }
  int getTantos() const { return Tantos; }
  double getTasa_Normal() const { return Tasa_Normal; }
  double getTasa_Mora() const { return Tasa_Mora; }
  const char* getClaveMoviGarantia() const { return ClaveMoviGarantia; }
  const char* getCuentaActivo() const { return CuentaActivo; }
  const char* getCuentaActivoVencida() const { return CuentaActivoVencida; }
  const char* getCuentaIntNormal() const { return CuentaIntNormal; }
  const char* getCuentaIntNormalVencida() const { return CuentaIntNormalVencida; }
  const char* getCuentaIntNormalNocob() const { return CuentaIntNormalNocob; }
  const char* getCuentaIntMora() const { return CuentaIntMora; }
  const char* getCuentaIntMoraVencida() const { return CuentaIntMoraVencida; }
  const char* getCuentaIva() const { return CuentaIva; }
  const char* getCuentaRiesgoCred() const { return CuentaRiesgoCred; }
  const char* getCuentaOrdenAval() const { return CuentaOrdenAval; }
  const char* getCuentaOrdenInteres() const { return CuentaOrdenInteres; }
  // Returns text, not a bool: a non-null pointer tests true whatever letter it points to, so
  // callers must compare the contents.
  const char* getAplicaIvaPrestamo() const { return AplicaIvaPrestamo; }
  int getDiasTraspasoAVencida() const { return DiasTraspasoAVencida; }
  const char* getCuentaIntDevNoCobres() const { return CuentaIntDevNoCobres; }
  const char* getCuentaRiesgoCredRes() const { return CuentaRiesgoCredRes; }
  const char* getCuentaIntMoraNoCobAct() const { return CuentaIntMoraNoCobAct; }
  const char* getCuentaIntMoraDevNoCobRes() const { return CuentaIntMoraDevNoCobRes; }
  const char* getOrdenDeudorNormalBonificado() const { return OrdenDeudorNormalBonificado; }
  const char* getOrdenAcredorNormalBonificado() const { return OrdenAcredorNormalBonificado; }
  const char* getCuentaFondoRecuperacion() const { return CuentaFondoRecuperacion; }
  const char* getCuentaGtosAdm() const { return CuentaGtosAdm; }
  const char* getCuentaIntNormalResVencida() const { return CuentaIntNormalResVencida; }
  const char* getOrdenInteresAcreedor() const { return OrdenInteresAcreedor; }
  long getCalculoNormalID() const { return CalculoNormalID; }
  // The amortisation window compares this with 2, its formula on overdue capital, and prints it
  // with "%li", so the return type must stay long or that format must change with it.
  long getCalculoMoraID() const { return CalculoMoraID; }
  const char* getClaveFinalidad() const { return ClaveFinalidad; }
  const char* getCuentaIntNormalResVigente() const { return CuentaIntNormalResVigente; }
  const char* getCuentaOrdenAvalAcredor() const { return CuentaOrdenAvalAcredor; }
  const char* getCuentaGarantiaDeudor() const { return CuentaGarantiaDeudor; }
  const char* getCuentaGarantiaAcredor() const { return CuentaGarantiaAcredor; }
  const char* getCuentaProvisionIVA() const { return CuentaProvisionIVA; }
  // Converts on the way out because a double cannot hold most cent values exactly, 0.10 for
  // example. Compare and add amounts as Dinero, not through the raw field.
  Dinero getMontoMaximo() const { return comoDinero(MontoMaximo); }
  int getPlazoMaximo() const { return PlazoMaximo; }
  Dinero getMontoMinimo() const { return comoDinero(MontoMinimo); }
  int getAvalesMinimos() const { return AvalesMinimos; }
  int getPeriodoDiasDefault() const { return PeriodoDiasDefault; }
  int getEstatus() const { return Estatus; }
  Dinero getComision() const { return comoDinero(Comision); }
  Dinero getIvaComision() const { return comoDinero(IvaComision); }
  const char* getCuentaComision() const { return CuentaComision; }
  const char* getCuentaIvaComision() const { return CuentaIvaComision; }
  int getNivelAutorizacion() const { return NivelAutorizacion; }
  double getReciprocidad() const { return Reciprocidad; }
  int getPrestamoGrupal() const { return PrestamoGrupal; }
  const char* getMetodoAmortizacion() const { return MetodoAmortizacion; }
  const char* getClasificacionContable() const { return ClasificacionContable; }
  const char* clase() const { return "Tipo de Prestamo"; }

  void Fill(int fila);
  // Returns nothing, so a caller cannot learn from a return value whether the product was found.
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  // Tells the one private write routine which of two kinds of write to make. Being a scoped enum,
  // it does not accept a bare number or a bool by mistake.
  enum class Escritura { Alta, Cambio };
  void escribe(Escritura escritura);
  std::string parametros() const;
  std::string columnasDelTipo() const;
  // Const and void: its verdict on the commission comes back neither as a return value nor as a
  // change to the ordinary fields, unlike Check(), which answers with a bool.
  void revisaComision() const;

  CampoTexto<3> TipoPrestamoID;
  CampoTexto<31> DescTipoPrestamo;
  int Tantos;
  double Tasa_Normal;
  double Tasa_Mora;
  CampoTexto<2> ClaveMoviGarantia;
  // The ledger and memorandum account fields share the width 24, as does ClasificacionContable. A
  // longer account code means widening them together.
  CampoTexto<24> CuentaActivo;
  CampoTexto<24> CuentaActivoVencida;
  CampoTexto<24> CuentaIntNormal;
  CampoTexto<24> CuentaIntNormalVencida;
  CampoTexto<24> CuentaIntNormalNocob;
  CampoTexto<24> CuentaIntMora;
  CampoTexto<24> CuentaIntMoraVencida;
  CampoTexto<24> CuentaIva;
  CampoTexto<24> CuentaRiesgoCred;
  CampoTexto<24> CuentaOrdenAval;
  CampoTexto<24> CuentaOrdenInteres;
  CampoTexto<1> AplicaIvaPrestamo;
  int DiasTraspasoAVencida;
  CampoTexto<24> CuentaIntDevNoCobres;
  CampoTexto<24> CuentaRiesgoCredRes;
  CampoTexto<24> CuentaIntMoraNoCobAct;
  CampoTexto<24> CuentaIntMoraDevNoCobRes;
  CampoTexto<24> OrdenDeudorNormalBonificado;
  CampoTexto<24> OrdenAcredorNormalBonificado;
  CampoTexto<24> CuentaFondoRecuperacion;
  CampoTexto<24> CuentaGtosAdm;
  CampoTexto<24> CuentaIntNormalResVencida;
  CampoTexto<24> OrdenInteresAcreedor;
  long CalculoNormalID;
  // Decides whether arrears enter an overdue instalment's total. With a scheduled total of 1000,
  // arrears of 50 with 8 VAT, and a collection charge of 20 with 3.20 VAT, the value 2 gives
  // 1081.20; any other value leaves the arrears and their VAT at zero and gives 1023.20.
  long CalculoMoraID;
  CampoTexto<3> ClaveFinalidad;
  CampoTexto<24> CuentaIntNormalResVigente;
  CampoTexto<24> CuentaOrdenAvalAcredor;
  CampoTexto<24> CuentaGarantiaDeudor;
  CampoTexto<24> CuentaGarantiaAcredor;
  CampoTexto<24> CuentaProvisionIVA;
  // Kept as double although callers receive Dinero; the same holds for MontoMinimo, Comision and
  // IvaComision. Code inside the class that reads these fields directly skips the conversion the
  // getters make.
  double MontoMaximo;
  int PlazoMaximo;
  double MontoMinimo;
  int AvalesMinimos;
  int PeriodoDiasDefault;
  int Estatus;
  double Comision;
  double IvaComision;
  CampoTexto<24> CuentaComision;
  CampoTexto<24> CuentaIvaComision;
  int NivelAutorizacion;
  double Reciprocidad;
  int PrestamoGrupal;
  CampoTexto<24> ClasificacionContable;
  // One character is enough for the codes "F", "I" and "G"; a longer code would need a wider
  // field.
  CampoTexto<1> MetodoAmortizacion;
};

#endif
