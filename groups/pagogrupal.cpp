/*
 * Quotes and posts a group contract's payment through server functions, keeping no state of its
 * own between calls. Calcula and Totales give the split per member, Cotiza turns the teller's rows
 * into the cash figure, and Aplica posts those same rows under the folio that NextFolio announced.
 * The rows, bonus and kind given to Aplica must be those quoted, because the server compares the
 * resulting cash with the quoted figure before the commit.
 */
#include "groups/pagogrupal.h"

#include <nlohmann/json.hpp>

#include "cashdesk/movcaja.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

cPagogrupal pagogrupal;

namespace {

using Json = nlohmann::ordered_json;

// Shared by Calcula and Totales, so that the rows and their totals come from the same call to
// spspagogrupal.
std::string argumentos(int contrato, int tipo, Dinero abono, Dinero bonificacion) {
  return sqlf("%i,%i,%m,%m", contrato, tipo, abono, bonificacion);
}

}  // namespace

long cPagogrupal::NextFolio() const {
  const Resultado folio = Engine::BuscaUna("SELECT * FROM foliopagogrupal();", conexionDe(*this));
  return FilaResultado(folio.get(), 0).largo(0);
}

Resultado cPagogrupal::Calcula(int contrato, int tipo, Dinero abono, Dinero bonificacion) const {
  const std::string consulta =
      "select * from spspagogrupal(" + argumentos(contrato, tipo, abono, bonificacion) + ");";
  trazaTexto(consulta);
  return Engine::Busca(consulta, conexionDe(*this));
}

// Sums without grouping give one row even when the payment has no members' rows, and coalesce
// turns their nulls into 0. Readers take the totals by position, so the order of the sums matters.
Resultado cPagogrupal::Totales(int contrato, int tipo, Dinero abono, Dinero bonificacion) const {
  return Engine::BuscaUna(
      "select "
      "coalesce(sum(importeamortizacion),0),coalesce(sum(interesnormal),0),coalesce(sum(interesmora),0),"
      "coalesce(sum(ahorro),0),coalesce(sum(cargo),0),coalesce(sum(seguro),0),coalesce(sum(iva),0),"
      "coalesce(sum(totalpago),0) from spspagogrupal(" +
          argumentos(contrato, tipo, abono, bonificacion) + ");",
      conexionDe(*this));
}

// Must run inside the caller's transaction: it opens none, and a failure halfway would otherwise
// leave some rows posted.
void cPagogrupal::aplicaFilas(int contrato, int tipo, const std::vector<FilaPagoGrupal>& filas,
                              Dinero bonificacion, long folio, const std::string& clave) const {
  PGconn* conexion = conexionDe(*this);
  // The folio is taken before the rows that are posted under it. Without a key the SQL word null
  // is sent, unquoted, so that it is not taken for a key text.
  ejecutaEscritura(clave.empty() ? sqlf("select tomafoliopagogrupal(%i,null,%li);", contrato, folio)
                                 : sqlf("select tomafoliopagogrupal(%i,'%s',%li);", contrato, clave, folio),
                   conexion, Traza::Si);
  for (const FilaPagoGrupal& f : filas)
    ejecutaEscritura(sqlf("select * from aplicapagogrupal('%s','%s',%m,%m,%m,%m,%m,%m,%m,'%s',%li,%i);",
                          f.clave.c_str(), f.referencia.c_str(), f.capital, f.interes, f.moratorio, f.ahorro,
                          f.cargo, f.seguro, f.iva, f.tipoMovimiento.c_str(), folio, tipo),
                     conexion, Traza::Si);
  // Sent once for the whole folio, after the members' rows, even when the bonus is 0.
  const std::string bonifica = sqlf("select * from spsbonificapagogrupal(%m,%li);", bonificacion, folio);
  ejecutaEscritura(bonifica, conexion, Traza::Si);
  trazaTexto("Ejecuto       ");
}

// Sends the rows as one JSON array, so the quote costs one query however many members there are.
// The field names are what the server function reads, and the amounts travel as SQL text rather
// than as floating-point numbers.
Dinero cPagogrupal::Cotiza(int contrato, int tipo, const std::vector<FilaPagoGrupal>& filas,
                           Dinero bonificacion) const {
  // Started as an array so that an empty list of rows is sent as [] and not as null.
  Json renglones = Json::array();
  for (const FilaPagoGrupal& f : filas)
    renglones.push_back({{"clave", f.clave},
                         {"referencia", f.referencia},
                         {"capital", f.capital.sql()},
                         {"interes", f.interes.sql()},
                         {"moratorio", f.moratorio.sql()},
                         {"ahorro", f.ahorro.sql()},
                         {"cargo", f.cargo.sql()},
                         {"seguro", f.seguro.sql()},
                         {"iva", f.iva.sql()},
                         {"tipomovimiento", f.tipoMovimiento}});
  std::string texto;
  try {
    // The strict handler throws on text that is not valid UTF-8, and the catch turns that into a
    // message for the user.
    texto = renglones.dump(-1, ' ', false, Json::error_handler_t::strict);
  } catch (const Json::type_error&) {
    throw ErrorTexto(mensajeTextoNoValido);
  }
  const Resultado efectivo = Engine::BuscaUna(
      sqlTrazada("select cotizapagogrupal(%i,%i,'%s',%m);", contrato, tipo, texto, bonificacion),
      conexionDe(*this));
  return FilaResultado(efectivo.get(), 0).monto(0);
}

// The cash changed hands for the quote: a folio that would take another
// figure (a loan moved between the quote and now) is not posted. Nothing
// reads an answer before the COMMIT, which carries every write.
void cPagogrupal::Aplica(int contrato, int tipo, const std::vector<FilaPagoGrupal>& filas,
                         Dinero bonificacion, cMovCaja& recibo, Dinero cobrado, long folio,
                         const std::string& clave) const {
  Transaccion transaccion;
  // Declared after the transaction, so it is destroyed before it.
  LoteDeEscrituras conElCommit;
  aplicaFilas(contrato, tipo, filas, bonificacion, folio, clave);
  // Comes after the rows and the bonus, because the cash of the folio is complete only then.
  ejecutaEscritura(sqlf("select exigeefectivofoliogrupal(%li,%m);", folio, cobrado), conexionDe(*this),
                   Traza::Si);
  recibo.AddSabana(0, folio);
  // Reached only if nothing above threw.
  transaccion.Confirma();
}

long cPagogrupal::FolioDeLaClave(const std::string& clave) const {
  const Resultado folio =
      Engine::BuscaUnaONinguna(sqlf("select folio from reciboporclave('%s');", clave), conexionDe(*this));
  // No row means that no payment stands under the key, which is answered as 0.
  return folio.filas() == 1 ? FilaResultado(folio.get(), 0).largo(0) : 0;
}
