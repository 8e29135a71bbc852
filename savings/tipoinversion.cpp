/*
 * Validates investment types and moves them between their fields and the server. Fill reads a row
 * by position, and valores writes the same fields back in the same order for both the insert and
 * the update, so a change to the columns touches both. Check builds its whole table of rules first
 * and then throws the message of the first one broken.
 */
#include "savings/tipoinversion.h"

#include "accounting/catalogo_cuentas.h"
#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/sql.h"

void cTipoInversion::Fill(int fila) {
  // MontoMax comes before MontoMin, and PlazoMax comes last, away from Plazo. Neighbouring fields
  // of the same type can be swapped without any compile error, so compare this list with valores
  // after each change.
  leeColumnas(FilaResultado(res, fila), 0, TipoInversionID, CuentaRiesgoCred, CuentaIntInverNoCob, CalculoID,
              CuentaPasivo, CuentaPasivoVencida, CuentaIntInver, CuentaIvaInver, DescTipoInversion,
              Tasa_Normal, Plazo, AplicaIvaInversion, AplicaISR, ReinvierteInteres, TipoMovimientoID,
              CuentaProvisionISR, ClasificacionID, comoMonto(MontoMax), comoMonto(MontoMin), PlazoMax);
  limpiaMarcas();
}

namespace {

// A test of Check: when `falla` holds, its message is thrown.
struct Regla {
  // True means the rule is broken, so each condition in the table states the error and not the
  // requirement.
  bool falla;
  const char* mensaje;
};

bool noAfectable(const char* cuenta) { return !Catalogo::EsAfectable(cuenta); }

}  // namespace

// Each test in the order the window's user meets them; an account the cached
// chart doesn't hold passes the postable tests.
bool cTipoInversion::Check() const {
  // Every condition is evaluated while the array is built, before the first is looked at. The
  // postable tests therefore run on empty accounts too, and no rule may count on an earlier one
  // having passed. The order only decides the message: with both the code and the rate missing,
  // the user is told about the code. The rate is tested as !(x > 0) because that also refuses a
  // NaN, which x <= 0 would let through. Equal minimum and maximum amounts pass; 500 against 100
  // doesn't.
  const Regla reglas[] = {
      {!*TipoInversionID, "No se especifico la clave"},
      {!*DescTipoInversion, "No ha especificado la descripción"},
      {!(Tasa_Normal > 0), "La tasa debe ser mayor a 0"},
      {Plazo < 1, "El plazo minimo debe ser mayor que 0"},
      {!*CuentaPasivo, "No ha especificado la cuenta de deposito"},
      {noAfectable(CuentaPasivo), "La cuenta de pasivo debe ser afectable"},
      {!*CuentaPasivoVencida, "No ha especificado la cuenta de retiro"},
      {noAfectable(CuentaPasivoVencida), "La cuenta de pasivo vencida debe ser afectable"},
      {!*CuentaIntInver, "No ha especificado la cuenta de int. pagado"},
      {!*CuentaProvisionISR, "No ha especificado la cuenta de provision de ISR"},
      {noAfectable(CuentaIntInver), "La cuenta de interes de la inversión debe ser afectable"},
      {!*CuentaIntInverNoCob, "No ha especificado la cuenta de int. cobrado"},
      {noAfectable(CuentaIntInverNoCob), "La cuenta de int. inversion no cobrado debe ser afectable"},
      {!*CuentaIvaInver, "No ha especificado la cuenta de iva del movimiento"},
      {noAfectable(CuentaIvaInver), "La cuenta de iva de la inversion debe ser afectable"},
      {!*CuentaRiesgoCred, "Falta capturar Cuenta de riesgo crediticio"},
      {noAfectable(CuentaRiesgoCred), "La cuenta de riesgo crediticio debe ser afectable"},
      {!*AplicaIvaInversion, "No ha especificado si aplica IVA"},
      {CalculoID < 1, "No ha seleccionado la formula para calculo del interes"},
      {noAfectable(CuentaProvisionISR), "La cuenta de provision de ISR debe ser afectable"},
      {ClasificacionID < 0, "No ha especificado la Clasificación del Tipo de Inversión"},
      {getMontoMax() <= Dinero(), "El monto maximo debe ser mayor que 0"},
      {getMontoMin() <= Dinero(), "El monto minimo debe ser mayor que 0"},
      {getMontoMin() > getMontoMax(), "El monto minimo no puede ser mayor al monto maximo"},
      {PlazoMax <= 0, "El plazo maximo debe ser mayor que 0"},
  };
  // Stops at the first broken rule, so the user corrects one thing at a time.
  for (const Regla& regla : reglas)
    if (regla.falla) throw ErrorTexto(regla.mensaje);
  return true;
}

// The 20 values of the insert and the update, in the order a row is read;
// amounts go as their exact cents.
std::string cTipoInversion::valores() const {
  // Formats and arguments pair up by position: the tenth, %m, is Tasa_Normal, sent as the double
  // it is, while the two amounts are turned into Dinero first. A value added here needs its
  // format, its argument and its place in Fill.
  return sqlf("'%s','%s','%s',%i,'%s','%s','%s','%s','%s',%m,%i,'%s',%i,%i,'%s','%s',%i,%m,%m,%i",
              TipoInversionID, CuentaRiesgoCred, CuentaIntInverNoCob, CalculoID, CuentaPasivo,
              CuentaPasivoVencida, CuentaIntInver, CuentaIvaInver, DescTipoInversion, Tasa_Normal, Plazo,
              AplicaIvaInversion, AplicaISR, ReinvierteInteres, TipoMovimientoID, CuentaProvisionISR,
              ClasificacionID, comoDinero(MontoMax), comoDinero(MontoMin), PlazoMax);
}

void cTipoInversion::AddNew() { escribeRegistro(*this, "select spitipoinversion(" + valores() + ");"); }

// Sends the same values as the insert; the function name and the explicit trace flag are the
// differences.
void cTipoInversion::Update() {
  escribeRegistro(*this, "select sputipoinversion(" + valores() + ");", Traza::Si);
}

void cTipoInversion::Delete() {
  // With no code there is no row to name, so nothing is sent. Find has the same guard.
  if (!*TipoInversionID) return;
  ejecutaEscritura(sqlf("SELECT spdtipoinversion('%s');", TipoInversionID), conexionDe(*this));
}

void cTipoInversion::Find() {
  if (!*TipoInversionID) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spstipoinversion('%s');", TipoInversionID), Traza::Si);
}
