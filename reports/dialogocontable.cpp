/*
 * Adds account, date, period and copy handling to the report dialogs, plus small helpers for
 * periods, balances and codes. The range builders must run before their buttons can be pressed,
 * since the handlers dereference the field pointers those builders store. A pick travels from the
 * button's id to the matching parameter, whose string the report then reads.
 */
#include "reports/dialogocontable.h"

#include <cstring>
#include <ctime>

#include "accounting/wbusqueda.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"

// clang-format off
FXDEFMAP(DialogoContable) DialogoContableMap[] = {
  FXMAPFUNC(SEL_COMMAND,  DialogoContable::ID_CONSULTA,      DialogoContable::onCmdConsulta),
  FXMAPFUNCS(SEL_COMMAND, DialogoContable::ID_CUENTAINICIAL, DialogoContable::ID_CUENTAFINAL,
             DialogoContable::onCmdBusquedaCuenta),
  FXMAPFUNCS(SEL_COMMAND, DialogoContable::ID_FECHAINICIAL,  DialogoContable::ID_FECHAFINAL,
             DialogoContable::onCmdCalendario),
};
// clang-format on

FXIMPLEMENT_ABSTRACT(DialogoContable, DialogoReporte, DialogoContableMap, ARRAYNUMBER(DialogoContableMap))

namespace {

// The index is the period itself, so entry 0 is an empty filler. The bounds check in nombreMes
// relies on these 14 entries; change both together.
const char* const kMeses[] = {"",        "Enero",     "Febrero",   "Marzo",    "Abril",
                              "Mayo",    "Junio",     "Julio",     "Agosto",   "Septiembre",
                              "Octubre", "Noviembre", "Diciembre", "Diciembre"};

// Returned by value because std::localtime points into storage that a later call may overwrite.
std::tm hoy() {
  const std::time_t ahora = std::time(nullptr);
  return *std::localtime(&ahora);
}

}  // namespace

DialogoReporte::Parametro& DialogoContable::numero(const char* etiqueta, FXint digitos, FXint valor) {
  Parametro& p = texto(etiqueta, digitos, TEXTFIELD_INTEGER | TEXTFIELD_LIMITED);
  // setText does not notify the data target, so the string and the field are both set here.
  p.valor = FXStringVal(valor);
  p.campo->setText(p.valor);
  return p;
}

FXSpinner* DialogoContable::copias(FXMatrix* matriz) {
  new FXLabel(matriz, "Copias:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y | LAYOUT_FILL_ROW);
  auto* spinner =
      new FXSpinner(matriz, 5, nullptr, 0, SPIN_CYCLIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y);
  spinner->setValue(1);
  // The matrix places its children in order, so an empty frame must take the third cell; otherwise
  // the next row's label would land there.
  if (matriz->getNumColumns() > 2) new FXFrame(matriz, 0);
  return spinner;
}

long DialogoContable::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long DialogoContable::onCmdBusquedaCuenta(FXObject*, FXSelector sel, void*) {
  // Only two ids are mapped to this handler, so whatever is not the initial account is the final
  // one.
  buscaCuenta(FXSELID(sel) == ID_CUENTAINICIAL ? *cuentaInicial : *cuentaFinal);
  return 1;
}

long DialogoContable::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

void DialogoContable::rangoCuentas() {
  cuentaInicial = &texto("De la Cuenta:", 24, TEXTFIELD_LIMITED, ID_CUENTAINICIAL);
  cuentaFinal = &texto("A la Cuenta:", 24, TEXTFIELD_LIMITED, ID_CUENTAFINAL);
}

void DialogoContable::rangoFechas() {
  fechaInicial = &fecha("Fecha Inic.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
}

void DialogoContable::buscaCuenta(Parametro& cuenta) {
  cuenta.valor = eligeCuenta(this, cuenta.valor);
  cuenta.campo->setText(cuenta.valor);
}

void DialogoContable::imprimeCopias(const char* comando, FXint veces) {
  getApp()->beginWaitCursor();
  // The files are generated even when veces is 0 or less; only the spooling loop is then skipped.
  const bool hecho = genera();
  getApp()->endWaitCursor();
  if (!hecho) return;
  // Stops at the first failure: if the second of three copies fails, one has been sent and the
  // third is not tried.
  for (FXint i = 0; i < veces; ++i)
    if (!mandaImprimir(comando)) {
      mensajeError(this, MBOX_OK, "Error", "No se pudo mandar el reporte a la impresora.");
      return;
    }
}

bool DialogoContable::iniciaImpresion(FXDCPrint& dc, FXPrinter& impresora) {
  FXPrintDialog dialogo(this, "Seleccione Impresora");
  if (!ejecutaModal(dialogo, PLACEMENT_CURSOR)) return false;
  dialogo.getPrinter(impresora);
  // On true the job is already open on dc, and the caller has to draw and end it.
  if (dc.beginPrint(impresora)) return true;
  mensajeError(this, MBOX_OK, "Error de Impresora", "No se puede Imprimir");
  return false;
}

const char* nombreMes(int periodo) { return periodo >= 0 && periodo <= 13 ? kMeses[periodo] : ""; }

int periodoValido(const FXString& texto) {
  const int periodo = FXIntVal(texto);
  // Text without a number, such as an empty field, converts to 0 and is rejected by the lower
  // bound.
  if (periodo < 1 || periodo > 13) throw ErrorTexto("El periodo debe estar entre 1 y 13.");
  return periodo;
}

Dinero saldoNatural(const char* naturaleza, Dinero inicial, Dinero cargos, Dinero abonos) {
  // With 100 initial, 30 in debits and 50 in credits, "A" gives 120 and any other text gives 80.
  return std::strcmp(naturaleza, "A") == 0 ? inicial - cargos + abonos : inicial + cargos - abonos;
}

// The width pads and the precision cuts, so "1101" gets 20 blanks and a longer code loses its
// tail.
FXString codigo24(const FXString& cuenta) { return FXStringFormat("%-24.24s", cuenta.text()); }

std::string sentenciaBalanzaSucursal(const FXString& desde, const FXString& hasta, int anio, int mes) {
  // Collation "C" compares bytes, so the order does not depend on the database's locale; "nulls
  // last" puts a row without cuentaid at the end.
  return sqlTrazada(
      "select cuentaid,cat_cuentaid,identificacion,cuentanombre,tipo_cta,estado_cta,fecha_estado,"
      "fecha_ult_mov,naturaleza,digito_agrupador,sum(saldo_inic_ejer) as saldo_inic_ejer,"
      "sum(cargos_acum_ejer) as cargos_acum_ejer,sum(abonos_acum_ejer) as abonos_acum_ejer "
      "from balanza('%s','%s',%i,%i) group by cuentaid,cat_cuentaid,identificacion,cuentanombre,tipo_cta,"
      "estado_cta,fecha_estado,fecha_ult_mov,naturaleza,digito_agrupador "
      "order by cuentaid collate \"C\" nulls last;",
      desde, hasta, anio, mes);
}

// tm_year counts from 1900, so 124 gives 2024; tm_mon below counts from 0.
FXint anioActual() { return hoy().tm_year + 1900; }

FXint mesActual() { return hoy().tm_mon + 1; }
