/*
 * Holds one loan type in memory and moves it to and from the server's tipoprestamo table. Find
 * asks for the row by its key and Fill copies a result row into the fields, while the setters
 * change fields and hand DataChanged to the assigning helpers. AddNew and Update both go through
 * escribe, which does nothing until DataChanged is set, runs Check, and then sends a server
 * function call followed by a plain update of the remaining columns. Whether the program is the
 * administration client decides which columns are written and which rules apply.
 */
#include "loans/tipoprestamo.h"

#include <cstdio>
#include <cstring>

#include "accounting/catalogo_cuentas.h"
#include "foundation/clave.h"
#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/programa.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

// The key is kept blank-padded to three characters, so an empty key is three
// blanks.
void cTipoPrestamo::setTipoPrestamoID(const char* valor) {
  // The width in the format is a minimum: "A" is stored as "A" and two blanks, while a text longer
  // than three characters is not shortened by the format.
  asignaTexto(TipoPrestamoID, valor, DataChanged, "%-3s");
}
void cTipoPrestamo::setDescTipoPrestamo(const char* valor) {
  asignaTexto(DescTipoPrestamo, valor, DataChanged);
}
void cTipoPrestamo::setTantos(int valor) { asignaValor(Tantos, valor, DataChanged); }
void cTipoPrestamo::setTasa_Normal(double valor) { asignaValor(Tasa_Normal, valor, DataChanged); }
void cTipoPrestamo::setTasa_Mora(double valor) { asignaValor(Tasa_Mora, valor, DataChanged); }
void cTipoPrestamo::setClaveMoviGarantia(const char* valor) {
  asignaTexto(ClaveMoviGarantia, valor, DataChanged);
}
// The account setters take the text as given; Check judges the accounts when the record is saved,
// so they can be set in any order and a half-filled record can be held meanwhile.
void cTipoPrestamo::setCuentaActivo(const char* valor) { asignaTexto(CuentaActivo, valor, DataChanged); }
void cTipoPrestamo::setCuentaActivoVencida(const char* valor) {
  asignaTexto(CuentaActivoVencida, valor, DataChanged);
}
void cTipoPrestamo::setCuentaIntNormal(const char* valor) {
  asignaTexto(CuentaIntNormal, valor, DataChanged);
}
void cTipoPrestamo::setCuentaIntNormalVencida(const char* valor) {
  asignaTexto(CuentaIntNormalVencida, valor, DataChanged);
}
void cTipoPrestamo::setCuentaIntNormalNocob(const char* valor) {
  asignaTexto(CuentaIntNormalNocob, valor, DataChanged);
}
void cTipoPrestamo::setCuentaIntMora(const char* valor) { asignaTexto(CuentaIntMora, valor, DataChanged); }
void cTipoPrestamo::setCuentaIntMoraVencida(const char* valor) {
  asignaTexto(CuentaIntMoraVencida, valor, DataChanged);
}
void cTipoPrestamo::setCuentaIva(const char* valor) { asignaTexto(CuentaIva, valor, DataChanged); }
void cTipoPrestamo::setCuentaRiesgoCred(const char* valor) {
  asignaTexto(CuentaRiesgoCred, valor, DataChanged);
}
void cTipoPrestamo::setCuentaOrdenAval(const char* valor) {
  asignaTexto(CuentaOrdenAval, valor, DataChanged);
}
void cTipoPrestamo::setCuentaOrdenInteres(const char* valor) {
  asignaTexto(CuentaOrdenInteres, valor, DataChanged);
}
void cTipoPrestamo::setAplicaIvaPrestamo(const char* valor) {
  asignaTexto(AplicaIvaPrestamo, valor, DataChanged);
}
void cTipoPrestamo::setDiasTraspasoAVencida(int valor) {
  asignaValor(DiasTraspasoAVencida, valor, DataChanged);
}
void cTipoPrestamo::setCuentaIntDevNoCobres(const char* valor) {
  asignaTexto(CuentaIntDevNoCobres, valor, DataChanged);
}
// Check asks nothing of this account, so it may be saved empty, unlike the other credit-risk
// account, CuentaRiesgoCred.
void cTipoPrestamo::setCuentaRiesgoCredRes(const char* valor) {
  asignaTexto(CuentaRiesgoCredRes, valor, DataChanged);
}
void cTipoPrestamo::setCuentaIntMoraNoCobAct(const char* valor) {
  asignaTexto(CuentaIntMoraNoCobAct, valor, DataChanged);
}
void cTipoPrestamo::setCuentaIntMoraDevNoCobRes(const char* valor) {
  asignaTexto(CuentaIntMoraDevNoCobRes, valor, DataChanged);
}
void cTipoPrestamo::setOrdenDeudorNormalBonificado(const char* valor) {
  asignaTexto(OrdenDeudorNormalBonificado, valor, DataChanged);
}
void cTipoPrestamo::setOrdenAcredorNormalBonificado(const char* valor) {
  asignaTexto(OrdenAcredorNormalBonificado, valor, DataChanged);
}
void cTipoPrestamo::setCuentaFondoRecuperacion(const char* valor) {
  asignaTexto(CuentaFondoRecuperacion, valor, DataChanged);
}
void cTipoPrestamo::setCuentaGtosAdm(const char* valor) { asignaTexto(CuentaGtosAdm, valor, DataChanged); }
void cTipoPrestamo::setCuentaIntNormalResVencida(const char* valor) {
  asignaTexto(CuentaIntNormalResVencida, valor, DataChanged);
}
void cTipoPrestamo::setOrdenInteresAcreedor(const char* valor) {
  asignaTexto(OrdenInteresAcreedor, valor, DataChanged);
}
void cTipoPrestamo::setCalculoNormalID(long valor) { asignaValor(CalculoNormalID, valor, DataChanged); }
void cTipoPrestamo::setCalculoMoraID(long valor) { asignaValor(CalculoMoraID, valor, DataChanged); }
// This is the last of the 32 values that parametros sends to the server function.
void cTipoPrestamo::setClaveFinalidad(const char* valor) { asignaTexto(ClaveFinalidad, valor, DataChanged); }
// From here on, the values travel in the plain update built by columnasDelTipo and not in the
// function call. A new field of this kind needs its column there and its place in Fill.
void cTipoPrestamo::setCuentaIntNormalResVigente(const char* valor) {
  asignaTexto(CuentaIntNormalResVigente, valor, DataChanged);
}
void cTipoPrestamo::setCuentaOrdenAvalAcredor(const char* valor) {
  asignaTexto(CuentaOrdenAvalAcredor, valor, DataChanged);
}
void cTipoPrestamo::setCuentaGarantiaDeudor(const char* valor) {
  asignaTexto(CuentaGarantiaDeudor, valor, DataChanged);
}
void cTipoPrestamo::setCuentaGarantiaAcredor(const char* valor) {
  asignaTexto(CuentaGarantiaAcredor, valor, DataChanged);
}
void cTipoPrestamo::setCuentaProvisionIVA(const char* valor) {
  asignaTexto(CuentaProvisionIVA, valor, DataChanged);
}
// The amounts can be set from a Dinero or from a double; both overloads end in asignaMonto, so the
// field is written in one way whichever type the caller holds.
void cTipoPrestamo::setMontoMaximo(Dinero valor) { asignaMonto(MontoMaximo, valor, DataChanged); }
void cTipoPrestamo::setMontoMaximo(double valor) { asignaMonto(MontoMaximo, valor, DataChanged); }
void cTipoPrestamo::setPlazoMaximo(int valor) { asignaValor(PlazoMaximo, valor, DataChanged); }
void cTipoPrestamo::setMontoMinimo(Dinero valor) { asignaMonto(MontoMinimo, valor, DataChanged); }
void cTipoPrestamo::setMontoMinimo(double valor) { asignaMonto(MontoMinimo, valor, DataChanged); }
void cTipoPrestamo::setAvalesMinimos(int valor) { asignaValor(AvalesMinimos, valor, DataChanged); }
void cTipoPrestamo::setPeriodoDiasDefault(int valor) { asignaValor(PeriodoDiasDefault, valor, DataChanged); }
void cTipoPrestamo::setEstatus(int valor) { asignaValor(Estatus, valor, DataChanged); }
// The commission, its tax and their accounts, and the authorisation level, reciprocity, group and
// accounting classification below, reach the server only from the administration client. In
// another client a value set here stays in memory, because columnasDelTipo leaves its column out.
void cTipoPrestamo::setComision(Dinero valor) { asignaMonto(Comision, valor, DataChanged); }
void cTipoPrestamo::setComision(double valor) { asignaMonto(Comision, valor, DataChanged); }
void cTipoPrestamo::setIvaComision(Dinero valor) { asignaMonto(IvaComision, valor, DataChanged); }
void cTipoPrestamo::setIvaComision(double valor) { asignaMonto(IvaComision, valor, DataChanged); }
void cTipoPrestamo::setCuentaComision(const char* valor) { asignaTexto(CuentaComision, valor, DataChanged); }
void cTipoPrestamo::setCuentaIvaComision(const char* valor) {
  asignaTexto(CuentaIvaComision, valor, DataChanged);
}
void cTipoPrestamo::setNivelAutorizacion(int valor) { asignaValor(NivelAutorizacion, valor, DataChanged); }
void cTipoPrestamo::setReciprocidad(double valor) { asignaValor(Reciprocidad, valor, DataChanged); }
void cTipoPrestamo::setPrestamoGrupal(int valor) { asignaValor(PrestamoGrupal, valor, DataChanged); }
void cTipoPrestamo::setMetodoAmortizacion(const char* valor) {
  asignaTexto(MetodoAmortizacion, valor, DataChanged);
}
void cTipoPrestamo::setClasificacionContable(const char* valor) {
  asignaTexto(ClasificacionContable, valor, DataChanged);
}

// Columns are matched by position and not by name, so this list must follow the order in which the
// server's function answers them. It is not the order of parametros: the description is fourteenth
// here and second there, and the order accounts for interest and guarantor are swapped. Two texts
// exchanged by mistake would still compile and load into each other's field.
void cTipoPrestamo::Fill(int fila) {
  const FilaResultado f(res, fila);
  leeColumnas(f, 0, TipoPrestamoID, CuentaActivo, CuentaActivoVencida, CuentaIntNormal,
              CuentaIntNormalVencida, CuentaIntNormalNocob, CuentaIntMora, CuentaIntMoraVencida, CuentaIva,
              CuentaRiesgoCred, CuentaOrdenInteres, CuentaOrdenAval, ClaveMoviGarantia, DescTipoPrestamo,
              Tantos, Tasa_Normal, Tasa_Mora, AplicaIvaPrestamo, DiasTraspasoAVencida, CuentaIntDevNoCobres,
              CuentaRiesgoCredRes, CuentaIntMoraNoCobAct, CuentaIntMoraDevNoCobRes,
              OrdenDeudorNormalBonificado, OrdenAcredorNormalBonificado, CuentaFondoRecuperacion,
              CuentaGtosAdm, CuentaIntNormalResVencida, OrdenInteresAcreedor, CalculoNormalID, CalculoMoraID,
              ClaveFinalidad, CuentaIntNormalResVigente, CuentaOrdenAvalAcredor, CuentaGarantiaDeudor,
              CuentaGarantiaAcredor, CuentaProvisionIVA, MontoMaximo, PlazoMaximo, MontoMinimo, AvalesMinimos,
              PeriodoDiasDefault, Estatus, Comision, IvaComision, CuentaComision, CuentaIvaComision,
              NivelAutorizacion, Reciprocidad, PrestamoGrupal, ClasificacionContable, MetodoAmortizacion);
  // The fields now equal the stored row, so the record is neither changed nor new, and a save
  // straight after loading sends nothing.
  DataChanged = EsNuevo = false;
}

void cTipoPrestamo::Find() {
  // Only a key whose first character is the terminator, as Clear leaves it, stops the look-up. A
  // key the setter padded from an empty text is three blanks and does go to the server.
  if (!*TipoPrestamoID) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spstipoprestamo('%s');", TipoPrestamoID), Traza::Si);
}

// The 32 values the insert and the update functions share, in their order.
std::string cTipoPrestamo::parametros() const {
  // The arguments pair with the placeholders by position, and the same text serves both server
  // functions. Many neighbours are texts, so an exchanged pair would not be caught here;
  // CuentaOrdenAval goes before CuentaOrdenInteres, the reverse of Fill.
  return sqlf(
      "'%s','%s',%i,%m,%m,'%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s',%i,'%s','%s','%s',"
      "'%s',"
      "'%s','%s','%s','%s','%s','%s',%li,%li,'%s'",
      TipoPrestamoID, DescTipoPrestamo, Tantos, Tasa_Normal, Tasa_Mora, ClaveMoviGarantia, CuentaActivo,
      CuentaActivoVencida, CuentaIntNormal, CuentaIntNormalVencida, CuentaIntNormalNocob, CuentaIntMora,
      CuentaIntMoraVencida, CuentaIva, CuentaRiesgoCred, CuentaOrdenAval, CuentaOrdenInteres,
      AplicaIvaPrestamo, DiasTraspasoAVencida, CuentaIntDevNoCobres, CuentaRiesgoCredRes,
      CuentaIntMoraNoCobAct, CuentaIntMoraDevNoCobRes, OrdenDeudorNormalBonificado,
      OrdenAcredorNormalBonificado, CuentaFondoRecuperacion, CuentaGtosAdm, CuentaIntNormalResVencida,
      OrdenInteresAcreedor, CalculoNormalID, CalculoMoraID, ClaveFinalidad);
}

// The columns past the function's 32 that this program edits; the
// administration client adds the commission, authorisation, reciprocity,
// group and classification values.
std::string cTipoPrestamo::columnasDelTipo() const {
  // This builds only the assignments of a set list; escribe puts the update in front and the where
  // clause behind. The key is not among them, so this statement never renames a type.
  std::string columnas = sqlf(
      "cuentaintnormalresvigente='%s',cuentaordenavalacredor='%s',cuentagarantiadeudor='%s',"
      "cuentagarantiaacredor='%s',cuentaprovisioniva='%s',montomaximo=%m,plazomaximo=%i,montominimo=%m,"
      "avalesminimos=%i,periododiasdefault=%i,estatus=%i,metodoamortizacion='%s'",
      CuentaIntNormalResVigente, CuentaOrdenAvalAcredor, CuentaGarantiaDeudor, CuentaGarantiaAcredor,
      CuentaProvisionIVA, getMontoMaximo(), PlazoMaximo, getMontoMinimo(), AvalesMinimos, PeriodoDiasDefault,
      Estatus, MetodoAmortizacion);
  // The added text starts with a comma because it continues the list above. For other clients the
  // columns are not named at all, so the plain update leaves the stored commission values as they
  // are instead of overwriting them with whatever the record holds.
  if (esAdmin())
    columnas += sqlf(
        ",comision=%m,ivacomision=%m,cuentacomision='%s',cuentaivacomision='%s',"
        "nivelautorizacion=%i,reciprocidad=%m,prestamogrupal=%i,clasificacioncontable='%s'",
        getComision(), getIvaComision(), CuentaComision, CuentaIvaComision, NivelAutorizacion, Reciprocidad,
        PrestamoGrupal, ClasificacionContable);
  return columnas;
}

// The function writes the first 32 columns and a plain update the rest, in
// one transaction; a rejected statement throws the server's message with
// both undone, and the record keeps its marks so the same save can be sent
// again.
void cTipoPrestamo::escribe(Escritura escritura) {
  // An unchanged record returns before any check, so even AddNew inserts nothing until something
  // has marked the record as changed.
  if (!DataChanged) return;
  // Checking comes before the transaction opens, so a refused record sends neither of the two
  // write statements.
  Check();
  const bool alta = escritura == Escritura::Alta;
  // If either statement below throws, the function is left without reaching Confirma, which is
  // what keeps the first write from standing without the second.
  Transaccion transaccion;
  // This goes first because on an insert the row must exist before the plain update can find it;
  // in the other order the update would match no row and its columns would be lost. An insert
  // traces this statement and a change traces the next one, so each save asks for tracing once.
  ejecutaEscritura(
      std::string(alta ? "select spitipoprestamo(" : "select sputipoprestamo(") + parametros() + ");",
      conexionDe(*this), alta ? Traza::Si : Traza::No);
  // The row is found by the key the record holds now, not by the one it was loaded with.
  ejecutaEscritura(
      "update tipoprestamo set " + columnasDelTipo() + sqlf(" where tipoprestamoid='%s';", TipoPrestamoID),
      conexionDe(*this), alta ? Traza::No : Traza::Si);
  transaccion.Confirma();
  // The marks are cleared only after the confirmation. Clearing them earlier would make a retry
  // after a failure return at the first line with nothing written.
  DataChanged = EsNuevo = false;
}

// Insert and change differ only in the server function called and in which statement is traced;
// the checks and the plain update are the same.
void cTipoPrestamo::AddNew() { escribe(Escritura::Alta); }
void cTipoPrestamo::Update() { escribe(Escritura::Cambio); }

void cTipoPrestamo::Delete() {
  if (!*TipoPrestamoID) return;
  // Only the key is sent. No rule of Check applies, and the fields and marks in memory stay as
  // they were after the row is deleted.
  ejecutaEscritura(sqlf("SELECT spdtipoprestamo('%s');", TipoPrestamoID), conexionDe(*this));
}

using Catalogo::exigeCuenta;

// The rules run in order and the first one broken decides the message the user sees, so moving a
// line changes what is reported first. The caller ignores the result: a refusal has to leave
// through exige or exigeCuenta, and true is the only value returned.
bool cTipoPrestamo::Check() const {
  exige(*DescTipoPrestamo, "No ha capturado la descripción");
  // The second argument is the message for an account not given, the third for one that is not
  // postable. A null pointer in either place drops that requirement: without the second the
  // account is optional, without the third it only has to be given.
  exigeCuenta(CuentaActivo, "Falta capturar cuenta de Activo", "La cuenta de activo debe ser afectable");
  exigeCuenta(CuentaActivoVencida, "Falta capturar Cuenta de Activo Vencido",
              "La cuenta de activo vencida debe ser afectable");
  exigeCuenta(CuentaIntNormal, "Falta capturar Cuenta de Interes Normal",
              "La cuenta de interes normal debe ser afectable");
  exigeCuenta(CuentaIntNormalVencida, "Falta capturar Cuenta de Interes Normal Vencido",
              "La cuenta de interes normal vencido debe ser afectable");
  exigeCuenta(CuentaIntNormalNocob, "Falta capturar Cuenta de Interes Normal no cobrado",
              "La cuenta de interes normal no cobrado debe ser afectable");
  exigeCuenta(CuentaIntMora, "Falta capturar Cuenta de Interes Moratorio",
              "La cuenta de interes moratorio debe ser afectable");
  exigeCuenta(CuentaIntMoraVencida, "Falta capturar Cuenta de Interes Moratorio Vencido",
              "La cuenta de interes moratorio vencida debe ser afectable");
  exigeCuenta(CuentaIva, "Falta capturar Cuenta de IVA", "La cuenta de IVA debe ser afectable");
  // The administration client asks only that the credit-risk account be given.
  exigeCuenta(CuentaRiesgoCred, "Falta capturar Cuenta de Riesgo Crediticio",
              esAdmin() ? nullptr : "La cuenta de riesgo crediticio debe ser afectable");
  // The key is padded with blanks, so an empty one begins with a blank and not with the
  // terminator; the first-character test used for the other texts would let it pass.
  exige(conTexto(TipoPrestamoID), "Falta capturar la clave del tipo de prestamo");
  exigeCuenta(CuentaOrdenAval, "Falta capturar Cuenta de Orden de Aval",
              "La cuenta de orden de aval debe ser afectable");
  exigeCuenta(CuentaOrdenInteres, "Falta capturar Cuenta de Orden de Interes",
              "La cuenta de orden de interes debe ser afectable");
  exige(*AplicaIvaPrestamo, "Falta definir si el prestamo aplica IVA");
  // Zero is what Clear leaves, so it counts as not filled in.
  exige(DiasTraspasoAVencida != 0, "Falta especificar los dias para traspasar a Cartera Vencida");
  exigeCuenta(CuentaIntDevNoCobres,
              "Falta capturar Cuenta de Interes Normal Devengado No Cobrado de Resultados",
              "La cuenta de interes devengado no cobrado de resultados debe ser afectable");
  exigeCuenta(CuentaIntMoraNoCobAct, "Falta capturar Cuenta de Interes Moratorio No Cobrado de Activo",
              "La cuenta de interes moratorio no cobrado de activo debe ser afectable");
  exigeCuenta(CuentaIntMoraDevNoCobRes,
              "Falta capturar Cuenta de Interes Moratorio Devengado No Cobrado de Resultados",
              "La cuenta de interes moratorio devengado no cobrado de resultados debe ser afectable");
  // Outside the administration client, the debtor and creditor accounts share this text; the
  // administration client has its own wording for the creditor one.
  const char* bonificado = "La cuenta de orden deudor normal bonificado de resultados debe ser afectable";
  exigeCuenta(OrdenDeudorNormalBonificado, nullptr, bonificado);
  exigeCuenta(OrdenAcredorNormalBonificado, nullptr,
              esAdmin() ? "La cuenta de orden acredor normal bonificado debe ser afectable" : bonificado);
  // This account and the four after it are optional: left empty they pass, but once given they
  // must be postable.
  exigeCuenta(CuentaFondoRecuperacion, nullptr, "La cuenta de Fondo de Recuperación debe ser afectable");
  exigeCuenta(CuentaGtosAdm, nullptr, "La cuenta de Gastos Adm. debe ser afectable");
  exigeCuenta(CuentaIntNormalResVencida, nullptr,
              "La cuenta de Int. Normal Resultados Vencida debe ser afectable");
  exigeCuenta(OrdenInteresAcreedor, nullptr, "La cuenta de Orden Interes Acredor debe ser afectable");
  exigeCuenta(CuentaIntNormalResVigente, nullptr,
              "La cuenta de Int. Normal Resultados Vigente debe ser afectable");
  exige(CalculoNormalID > 0, "No ha especificado la formula de default para el interes normal.");
  exige(CalculoMoraID > 0, "No ha especificado la formula de default para el interes moratorio.");
  exige(*ClaveFinalidad, "Falta capturar la finalidad de default");
  // These four accounts are checked in two passes, first that all are given and then that all are
  // postable. With a guarantor creditor account that is not postable and no VAT provision account,
  // the user is told of the missing account first.
  exigeCuenta(CuentaOrdenAvalAcredor, "Falta capturar la Cuenta de Orden Aval Acredor", nullptr);
  exigeCuenta(CuentaGarantiaDeudor, "Falta capturar la Cuenta de Garantias Deudora", nullptr);
  exigeCuenta(CuentaGarantiaAcredor, "Falta capturar la Cuenta de Garantias Acredora", nullptr);
  exigeCuenta(CuentaProvisionIVA, "Falta capturar la Cuenta de Provision de IVA", nullptr);
  exigeCuenta(CuentaOrdenAvalAcredor, nullptr, "La cuenta de Orden Aval Acredor debe ser afectable");
  exigeCuenta(CuentaGarantiaDeudor, nullptr, "La cuenta de Garantia Deudor debe ser afectable");
  exigeCuenta(CuentaGarantiaAcredor, nullptr, "La cuenta de Garantia Acredor debe ser afectable");
  exigeCuenta(CuentaProvisionIVA, nullptr, "La cuenta de Provision de IVA debe ser afectable");
  // The two limits differ at zero: a maximum of 0 is accepted, while a minimum of 0, the value
  // Clear leaves, is refused and has to be filled in.
  exige(getMontoMaximo() >= Dinero(), "El monto maximo no puede ser negativo");
  exige(PlazoMaximo >= 0, "El plazo maximo no puede ser negativo");
  exige(getMontoMinimo() > Dinero(), "El monto minimo debe ser mayo que cero");
  exige(AvalesMinimos >= 0, "El numero de avales no puede ser negativo");
  exige(PeriodoDiasDefault >= 0, "El Periodo de Default no puede ser negativo");
  exige(Estatus >= 0, "El Estatus no puede ser negativo");
  // Other clients neither write these values nor are stopped by them, so they can still save a
  // type whose commission accounts are empty.
  if (esAdmin()) revisaComision();
  // The test for an empty text must come first: strchr also finds the terminator, so an empty
  // method would otherwise count as a match. "F" passes and "X" does not, and only the first
  // character is looked at.
  exige(*MetodoAmortizacion && std::strchr("FIG", *MetodoAmortizacion),
        "Falta especificar el metodo de amortizacion");
  return true;
}

// What only the administration client edits, and so checks.
void cTipoPrestamo::revisaComision() const {
  exige(getComision() >= Dinero(), "La comision no puede ser negativa");
  exige(getIvaComision() >= Dinero(), "El IVA de la comision no puede ser negativo");
  // The commission accounts only have to be given; whether they are postable is not asked here,
  // unlike most accounts in Check.
  exige(*CuentaComision, "Falta capturar la Cuenta de Comision");
  exige(*CuentaIvaComision, "Falta capturar la Cuenta del IVA de la Comision");
  exige(NivelAutorizacion >= 0, "El nivel de autorizacion no puede ser negativo");
  exige(Reciprocidad >= 0, "La reciprocidad no puede ser negativa");
  exige(*ClasificacionContable, "Falta capturar la Cuenta de clasificacion contable");
}

// Each text is emptied by a terminator in its first position, which is what the tests on the first
// character rely on. MetodoAmortizacion is not in the list because it receives its default further
// down. A cleared record does not pass Check, since its description is empty and its minimum
// amount is 0. A new field must be added here too, or the previous type's value would carry over
// into the next one.
void cTipoPrestamo::Clear() {
  *TipoPrestamoID = '\0';
  *DescTipoPrestamo = '\0';
  *ClaveMoviGarantia = '\0';
  *CuentaActivo = '\0';
  *CuentaActivoVencida = '\0';
  *CuentaIntNormal = '\0';
  *CuentaIntNormalVencida = '\0';
  *CuentaIntNormalNocob = '\0';
  *CuentaIntMora = '\0';
  *CuentaIntMoraVencida = '\0';
  *CuentaIva = '\0';
  *CuentaRiesgoCred = '\0';
  *CuentaOrdenAval = '\0';
  *CuentaOrdenInteres = '\0';
  *AplicaIvaPrestamo = '\0';
  *CuentaIntDevNoCobres = '\0';
  *CuentaRiesgoCredRes = '\0';
  *CuentaIntMoraNoCobAct = '\0';
  *CuentaIntMoraDevNoCobRes = '\0';
  *OrdenDeudorNormalBonificado = '\0';
  *OrdenAcredorNormalBonificado = '\0';
  *CuentaFondoRecuperacion = '\0';
  *CuentaGtosAdm = '\0';
  *CuentaIntNormalResVencida = '\0';
  *OrdenInteresAcreedor = '\0';
  *ClaveFinalidad = '\0';
  *CuentaIntNormalResVigente = '\0';
  *CuentaOrdenAvalAcredor = '\0';
  *CuentaGarantiaDeudor = '\0';
  *CuentaGarantiaAcredor = '\0';
  *CuentaProvisionIVA = '\0';
  *CuentaComision = '\0';
  *CuentaIvaComision = '\0';
  *ClasificacionContable = '\0';
  // The zero passes from right to left through fields of different types, which works because 0
  // survives each conversion. A default such as 1.5 would be cut to 1 at the first integer field,
  // so a non-zero default needs its own statement.
  Tantos = Tasa_Normal = Tasa_Mora = DiasTraspasoAVencida = CalculoNormalID = CalculoMoraID = MontoMaximo =
      PlazoMaximo = MontoMinimo = AvalesMinimos = PeriodoDiasDefault = Estatus = Comision = IvaComision =
          NivelAutorizacion = Reciprocidad = PrestamoGrupal = 0;
  // A new type builds fixed-instalment tables unless the user picks another.
  MetodoAmortizacion.copia("F");
  // The defaults do not count as an edit: a record that is only cleared is not written by escribe.
  DataChanged = EsNuevo = false;
}
