/*
 * Holds accounting's cached result sets and the look-ups on the chart of accounts. LoadCuentas()
 * fills the map and then builds the index by code, through which EsAfectable(), exigeCuenta() and
 * Cuenta() work, so their answers depend on that load having run. The trial balance has two
 * separate lists, each fed either from an account range or from the consolidated function.
 */
#include "accounting/catalogo_cuentas.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "catalog/cargador.h"
#include "catalog/indiceclave.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"

namespace Catalogo {

std::map<int, cCatalogo_Ctas> Catalogo_Ctas;
lista<cPolizas> Polizas;
lista<cCatalogo_Ctas> RptBalanza;
lista<cCatalogo_Ctas> RptBalanza2;

namespace {

// The index refers to Catalogo_Ctas, so it must stay below it: globals in one source file are
// constructed in the order they are defined.
IndiceClave<cCatalogo_Ctas> cuentasPorCodigo(Catalogo_Ctas, &cCatalogo_Ctas::getCuentaID);

[[maybe_unused]] const bool pasosDeCuentas = registraPasosEnAmbos({{0, "0", true, &LoadCuentas}});

// The trial balance sums the branch function's rows per account, in the
// account record's thirteen columns; the function's totals row (no code) is
// the reports' alone.
std::string sentenciaBalanza(const char* desde, const char* hasta, int ejercicio, int periodo) {
  // Every column that is not summed has to appear in the group by, and the select order must match
  // the one cCatalogo_Ctas::Fill() reads. If two rows of one account carry charges of 100 and 50,
  // it comes out once with 150.
  return sqlf(
      "select cuentaid,cat_cuentaid,identificacion,cuentanombre,tipo_cta,estado_cta,                         "
      " "
      "fecha_estado,fecha_ult_mov,naturaleza,digito_agrupador,                                         "
      "sum(saldo_inic_ejer) as saldo_inic_ejer,                                                        "
      "sum(cargos_acum_ejer) as cargos_acum_ejer,                                                      "
      "sum(abonos_acum_ejer) as abonos_acum_ejer                                                  "
      "from balanza('%s','%s',%i,%i) where cuentaid is not null                                    "
      "group by cuentaid,cat_cuentaid,identificacion,cuentanombre,tipo_cta,estado_cta,                       "
      "   "
      "fecha_estado,fecha_ult_mov,naturaleza,digito_agrupador;",
      desde, hasta, ejercicio, periodo);
}

void cargaBalanza(lista<cCatalogo_Ctas>& destino, const std::string& sentencia) {
  cargaLista(destino, sentencia);
  std::printf("realiza bien el query recuperara --> %i\n", destino.count);
}

}  // namespace

void LoadCuentas() {
  cargaMapaEnTransaccion(Catalogo_Ctas, sqlf("SELECT * FROM spscatalogo_ctas('%s');", todas),
                         "Error al cargar catalogo de cuentas.", TrazaCarga::No);
  // Has to follow the load, since the index is built from the rows then in the map.
  cuentasPorCodigo.construye();
}

void LoadPolizas(date fecha, const char* texto) {
  cargaLista(Polizas,
             sqlf("SELECT * FROM spspolizas('%.10s','%s','%s');", fecha.AsChar(), texto, serie_user));
  std::puts("Termina lectura de polizas");
}

void LoadRptBalanza(const char* desde, const char* hasta, int ejercicio, int periodo) {
  cargaBalanza(RptBalanza, sentenciaBalanza(desde, hasta, ejercicio, periodo));
}

void LoadRptBalanzaC(int ejercicio, int periodo) {
  // The select * relies on the function returning the account record's columns in Fill()'s order.
  // There is no account range and no summing here, but the row without a code is dropped just as
  // in the other query.
  cargaBalanza(RptBalanza,
               sqlf("select * from consolidabalanza(%i,%i) where cuentaid is not null;", ejercicio, periodo));
}

void LoadRptBalanza2(const char* desde, const char* hasta, int ejercicio, int periodo) {
  // Going to its own list, this balance can be held beside the one in RptBalanza, for instance for
  // another period.
  cargaBalanza(RptBalanza2, sentenciaBalanza(desde, hasta, ejercicio, periodo));
}

void LoadRptBalanzaC2(int ejercicio, int periodo) {
  cargaBalanza(RptBalanza2,
               sqlf("select * from consolidabalanza(%i,%i) where cuentaid is not null;", ejercicio, periodo));
}

bool EsAfectable(const char* cuenta) {
  const cCatalogo_Ctas* fila = cuentasPorCodigo.busca(cuenta);
  // The null test comes first and also protects the strcmp. A known account passes only with type
  // "A"; one of type "C" does not.
  return !fila || std::strcmp(fila->getTipo_Cta(), "A") == 0;
}

void exigeCuenta(const char* cuenta, const char* falta, const char* noAfectable) {
  // The empty code is tested first so that it gets its own message. When falta is null, an empty
  // code goes on to the second rule and is looked up like any other.
  if (falta && !*cuenta) throw ErrorTexto(falta);
  if (noAfectable && !EsAfectable(cuenta)) throw ErrorTexto(noAfectable);
}

cCatalogo_Ctas Cuenta(const char* cuenta) { return cuentasPorCodigo.copia(cuenta); }

}  // namespace Catalogo
