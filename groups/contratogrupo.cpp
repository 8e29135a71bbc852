/*
 * Holds one group loan contract, loads it from a result row and inserts it through a server
 * function whose answer becomes its id. The setters raise the inherited DataChanged mark and Fill
 * clears it; AddNew raises it again before the single insert. vencimientoContrato stands apart
 * from that state and derives the last due date from the collection rhythm.
 */
#include "groups/contratogrupo.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/sql.h"

ccontratogrupo contratogrupo;

ccontratogrupo::ccontratogrupo(int contratogrupoid, int grupoid, int contratogrupo, int no_integrantes,
                               const char* tipoprestamoid, int no_de_amor, int dias_de_cobro,
                               int meses_de_cobro, int dia_mes_cobro, const date& fecha,
                               const date& fechavencimiento, double montogrupal, double saldogrupal,
                               const char* claveestadocredito, bool changed, bool isNew)
    : cRegistro(changed, isNew),
      contratogrupoid(contratogrupoid),
      grupoid(grupoid),
      contratogrupo(contratogrupo),
      no_integrantes(no_integrantes),
      no_de_amor(no_de_amor),
      dias_de_cobro(dias_de_cobro),
      meses_de_cobro(meses_de_cobro),
      dia_mes_cobro(dia_mes_cobro),
      fecha(fecha),
      fechavencimiento(fechavencimiento),
      montogrupal(montogrupal),
      saldogrupal(saldogrupal) {
  copiaCampo(this->tipoprestamoid, tipoprestamoid);
  copiaCampo(this->claveestadocredito, claveestadocredito);
}

// Setting the date it already holds leaves the change mark as it was.
void ccontratogrupo::setfecha(const date& valor) {
  if (valor == fecha) return;
  fecha = valor;
  DataChanged = true;
}

void ccontratogrupo::setfechavencimiento(const date& valor) {
  if (valor == fechavencimiento) return;
  fechavencimiento = valor;
  DataChanged = true;
}

// The order of the fields is the order of columns 0 to 13, so a change in the query's column list
// must be made here too. The marks are cleared last, since the values now match the stored row.
void ccontratogrupo::Fill(int fila) {
  const FilaResultado f(res, fila);
  leeColumnas(f, 0, contratogrupoid, grupoid, contratogrupo, no_integrantes, tipoprestamoid, no_de_amor,
              dias_de_cobro, meses_de_cobro, dia_mes_cobro, fecha, fechavencimiento, comoMonto(montogrupal),
              comoMonto(saldogrupal), claveestadocredito);
  limpiaMarcas();
}

bool ccontratogrupo::Check() const {
  exige(fecha.valid(), "Especifique una fecha valida para el contrato");
  exige(fechavencimiento.valid(), "Especifique una fecha de vencimiento valida");
  return true;
}

void ccontratogrupo::AddNew() {
  // A nonzero id means the server already numbered the contract, so a repeated save ends here.
  if (contratogrupoid != 0) return;
  // A contract not stored yet is sent whatever was set since: its fields
  // may all equal those of the last one.
  DataChanged = true;
  trazaTexto("Insercion a realizar ");
  trazaf("no de integrantes==%i", no_integrantes);
  escribeRegistro(
      *this,
      sqlf("select spicontratogrupo(%i,%i,%i,'%s',%i,%i,%i,%i,'%.10s','%.10s',%m,%m,'%s');", grupoid,
           contratogrupo, no_integrantes, tipoprestamoid.c_str(), no_de_amor, dias_de_cobro, meses_de_cobro,
           dia_mes_cobro, fecha.AsChar(), fechavencimiento.AsChar(), comoDinero(montogrupal),
           comoDinero(saldogrupal), claveestadocredito.c_str()),
      Traza::Si, leeId(contratogrupoid));
}

namespace {

// Counts down from 31 until the date exists. The floor of 28 ends the loop in every month: for
// February 2023 it tries 31, 30 and 29, and gives 28.
int ultimoDia(int mes, int anio) {
  int dia = 31;
  while (dia > 28 && !date(dia, mes, anio).valid()) --dia;
  return dia;
}

}  // namespace

date vencimientoContrato(const date& fecha, int amortizaciones, int dias, int meses, int diaMes) {
  if (dias > 0) return fecha + dias * amortizaciones;
  if (diaMes <= 0) return fecha;
  // Months are added to the 1st, a day that every month has, and the collection day is put in
  // afterwards. From 31 January 2023 with one monthly instalment on day 31, this gives 1 February,
  // and the day is then cut to 28.
  const date mes = add_months(date(1, fecha.month(), fecha.year()), amortizaciones * meses);
  const int dia = diaMes < ultimoDia(mes.month(), mes.year()) ? diaMes : ultimoDia(mes.month(), mes.year());
  return date(dia, mes.month(), mes.year());
}
