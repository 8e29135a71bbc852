#include "groups/pagogrupal.h"

#include "cashdesk/movcaja.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

cPagogrupal pagogrupal;

namespace {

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

Resultado cPagogrupal::Totales(int contrato, int tipo, Dinero abono, Dinero bonificacion) const {
  return Engine::BuscaUna(
      "select "
      "coalesce(sum(importeamortizacion),0),coalesce(sum(interesnormal),0),coalesce(sum(interesmora),0),"
      "coalesce(sum(ahorro),0),coalesce(sum(cargo),0),coalesce(sum(seguro),0),coalesce(sum(iva),0),"
      "coalesce(sum(totalpago),0) from spspagogrupal(" +
          argumentos(contrato, tipo, abono, bonificacion) + ");",
      conexionDe(*this));
}

long cPagogrupal::aplicaFilas(int contrato, int tipo, const std::vector<FilaPagoGrupal>& filas,
                              Dinero bonificacion, const std::string& clave) const {
  PGconn* conexion = conexionDe(*this);
  long folio = 0;
  ejecutaEscritura(clave.empty() ? sqlf("select tomafoliopagogrupal(%i,null);", contrato)
                                 : sqlf("select tomafoliopagogrupal(%i,'%s');", contrato, clave),
                   conexion, Traza::Si, leeId(folio));
  for (const FilaPagoGrupal& f : filas)
    ejecutaEscritura(sqlf("select * from aplicapagogrupal('%s','%s',%m,%m,%m,%m,%m,%m,%m,'%s',%li,%i);",
                          f.clave.c_str(), f.referencia.c_str(), f.capital, f.interes, f.moratorio, f.ahorro,
                          f.cargo, f.seguro, f.iva, f.tipoMovimiento.c_str(), folio, tipo),
                     conexion, Traza::Si);
  const std::string bonifica = sqlf("select * from spsbonificapagogrupal(%m,%li);", bonificacion, folio);
  ejecutaEscritura(bonifica, conexion, Traza::Si);
  trazaTexto("Ejecuto       ");
  return folio;
}

Dinero cPagogrupal::efectivo(long folio) const {
  const Resultado efectivo = Engine::BuscaUna(
      sqlTrazada("select efectivocaja('%s', array[%li]::bigint[]);", serie_user, folio), conexionDe(*this));
  return FilaResultado(efectivo.get(), 0).monto(0);
}

Dinero cPagogrupal::Cotiza(int contrato, int tipo, const std::vector<FilaPagoGrupal>& filas,
                           Dinero bonificacion, const std::string& clave) const {
  const Transaccion ensayo;
  return efectivo(aplicaFilas(contrato, tipo, filas, bonificacion, clave));
}

// The cash changed hands for the quote: a folio that would take another
// figure (a loan moved between the quote and now) is not posted.
long cPagogrupal::Aplica(int contrato, int tipo, const std::vector<FilaPagoGrupal>& filas,
                         Dinero bonificacion, cMovCaja& recibo, Dinero cobrado,
                         const std::string& clave) const {
  Transaccion transaccion;
  const long folio = aplicaFilas(contrato, tipo, filas, bonificacion, clave);
  const Dinero toma = efectivo(folio);
  if (toma != cobrado)
    throw ErrorTexto("El pago grupal toma " + toma.texto() + " en caja y se cobraron " + cobrado.texto() +
                     ": no se registró");
  recibo.AddSabana(0, folio);
  transaccion.Confirma();
  return folio;
}

long cPagogrupal::FolioDeLaClave(const std::string& clave) const {
  const Resultado folio =
      Engine::BuscaUnaONinguna(sqlf("select folio from reciboporclave('%s');", clave), conexionDe(*this));
  return folio.filas() == 1 ? FilaResultado(folio.get(), 0).largo(0) : 0;
}
