/*
 * Captures, quotes and posts a cash receipt, and reads a posted one back. Lines and tally are held
 * in lists that become JSON arrays; the server does the posting in a single call and its answer is
 * written back into the lines by their position. A posting key ties the attempts together: AddNew
 * draws it once, keeps it through failures and drops it on success. If the connection is lost at
 * the commit, the key is used to ask what became of the receipt. Queries and postings go to the
 * connection that conexionDe picks for the receipt.
 */
#include "cashdesk/movcaja.h"

#include <nlohmann/json.hpp>
#include <string>

#include "foundation/clavereenvio.h"
#include "foundation/conexion.h"
#include "foundation/conexiones.h"
#include "foundation/dinero.h"
#include "foundation/parametros.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

namespace {

using Json = nlohmann::ordered_json;

// Amounts travel as the exact decimal text of the cents the receipt shows.
std::string montoJson(Dinero valor) { return valor.sql(); }

// The array's text; a text that is not UTF-8 is the user's input, refused
// as the statements refuse it.
std::string textoJson(const Json& arreglo) {
  try {
    // Strict handling makes dump throw on bytes that are not UTF-8 instead of replacing or
    // dropping them; -1 keeps the text on one line.
    return arreglo.dump(-1, ' ', false, Json::error_handler_t::strict);
  } catch (const Json::type_error&) {
    throw ErrorTexto(mensajeTextoNoValido);
  }
}

// Parsed and planned once per connection: a teller posts many a session.
const char* const kRegistraMovCaja = "SELECT * FROM registramovcaja($1::bigint,$2::text,$3::text,$4::text)";
const char* const kCotizaMovCaja = "SELECT cotizamovcaja($1::bigint,$2::text)";

// What the teller is told of a receipt whose answer was lost: asked by its
// key on a new connection like the lost one (the server waits for a
// posting of the key still running), whether it stood, and its folio.
std::string desenlaceDelRecibo(PGconn* perdida, const std::string& clave) {
  const std::string perdio = "Se perdió la conexión con el servidor. ";
  // The lost connection can no longer be asked, but its pointer still tells which branch it
  // served, which decides the search path below.
  PGconn* nueva = otraConexionComo(perdida);
  std::string desenlace;
  try {
    if (PQstatus(nueva) != CONNECTION_OK) throw ErrorTexto(PQerrorMessage(nueva));
    const bool delLogin = perdida == conn;
    // reciboporclave is called without a schema, so the path must be set first for the name to be
    // found on the branch that took the posting.
    fijaRutaBusqueda(nueva, delLogin ? kRutaLogin : kRutaEnlace, delLogin ? gsucursal : pgesquemar);
    const char* valores[] = {clave.c_str()};
    const Resultado recibo(
        PQexecParams(nueva, "SELECT * FROM reciboporclave($1)", 1, nullptr, valores, nullptr, nullptr, 0));
    if (PQresultStatus(recibo.get()) != PGRES_TUPLES_OK) throw ErrorTexto(PQresultErrorMessage(recibo.get()));
    // No row means the key was not posted; otherwise the first two columns are joined, as in "El
    // recibo 152-A quedó registrado".
    desenlace = recibo.filas() == 0 ? "El recibo no quedó registrado; puede registrarlo de nuevo"
                                    : std::string("El recibo ") + PQgetvalue(recibo.get(), 0, 0) + "-" +
                                          PQgetvalue(recibo.get(), 0, 1) + " quedó registrado";
  } catch (const ErrorTexto& e) {
    trazaTexto(std::string("Buscando el recibo por su clave: ") + e.what());
    // A failed look-up does not leave as an error of its own: the outcome is simply unknown, and
    // posting again is harmless because the receipt still has its key.
    desenlace =
        "No se pudo saber si el recibo quedó registrado. Regístrelo de nuevo cuando vuelva la conexión: "
        "no se registrará dos veces";
  }
  // libpq wants PQfinish even for a connection that failed to open; the handler above does not
  // rethrow, so this is reached after its errors too.
  PQfinish(nueva);
  return perdio + desenlace;
}

}  // namespace

cMovCaja::cMovCaja() { Clear(); }

cMovCaja::cMovCaja(long folio, const date& fecha, bool changed, bool isNew) : Folio(folio), Fecha(fecha) {
  DataChanged = changed;
  EsNuevo = isNew;
}

cMovCaja::cMovCaja(const cMovCaja& otro) : cRegistroSobre<cSocio>() {
  Clear();
  Copy(otro);
}

cMovCaja& cMovCaja::operator=(const cMovCaja& otro) {
  // Copy appends while it walks the other's list, so on the receipt itself the count would grow
  // with each step and the loop would not end.
  if (this != &otro) Copy(otro);
  return *this;
}

void cMovCaja::Copy(const cMovCaja& otro) {
  Folio = otro.Folio;
  Fecha = otro.Fecha;
  cSocio::Copy(otro);
  trazaTexto("No. de elementos " + std::to_string(otro.Movimientos.count));
  // The cast is only for reading: the lines are taken out by Item and the other's list is not
  // changed.
  lista<cMoviCaja>& suyas = const_cast<lista<cMoviCaja>&>(otro.Movimientos);
  for (int i = 0; i < suyas.count; ++i) Movimientos.Insertar(suyas.Item(i));
  // A copy of a receipt whose posting is unsettled carries the same key, so the server takes both
  // for one posting.
  ClavePosteo = otro.ClavePosteo;
  DataChanged = otro.DataChanged;
  EsNuevo = otro.EsNuevo;
}

void cMovCaja::setFecha(const date& valor) {
  if (Fecha != valor) {
    Fecha = valor;
    DataChanged = true;
  }
}

void cMovCaja::Clear() {
  Folio = 0;
  Fecha = date(1, 1, 1900);
  Movimientos.RemoverTodos();
  Saldos.RemoverTodos();
  Prestamos.RemoverTodos();
  Sabana.RemoverTodos();
  ClavePosteo.clear();
  DataChanged = EsNuevo = false;
}

void cMovCaja::cargaSaldos(bool traza) {
  const std::string consulta = sqlf("SELECT * FROM spssaldosmov(%li);", getSocioID());
  if (traza) trazaTexto(consulta);
  const Resultado filas = Engine::Busca(consulta, conexionDe(*this));
  // Emptied only once the query has answered, so one that throws leaves the earlier balances in
  // place. The loans and contracts are replaced in the same order.
  Saldos.RemoverTodos();
  for (int i = 0; i < filas.filas(); ++i) {
    cSaldoMov saldo;
    saldo.Fill(i);
    Saldos.Insertar(saldo);
  }
}

// The caller chooses which loans: Find passes spsprestamos and FindAll allprestamos. The columns
// of either must suit cPrestamos::Fill.
void cMovCaja::cargaPrestamos(const std::string& consulta, bool traza) {
  if (traza) trazaTexto(consulta);
  const Resultado filas = Engine::Busca(consulta, conexionDe(*this));
  Prestamos.RemoverTodos();
  for (int i = 0; i < filas.filas(); ++i) {
    cPrestamos prestamo;
    prestamo.Fill(i);
    Prestamos.Insertar(prestamo);
  }
}

void cMovCaja::Find() {
  if (getSocioID() == 0) return;
  cargaSaldos(true);
  cargaPrestamos(sqlf("SELECT * FROM spsprestamos(%li);", getSocioID()), true);
  const std::string consulta = sqlf("SELECT * FROM spscontratos(%li);", getSocioID());
  trazaTexto(consulta);
  const Resultado filas = Engine::Busca(consulta, conexionDe(*this));
  Contratos.RemoverTodos();
  for (int i = 0; i < filas.filas(); ++i) {
    cContrato contrato;
    contrato.Fill(i);
    Contratos.Insertar(contrato);
  }
}

// Contracts are not queried, so the list keeps what an earlier Find put there, and the statements
// are not traced.
void cMovCaja::FindAll() {
  if (getSocioID() == 0) return;
  cargaSaldos(false);
  cargaPrestamos(sqlf("SELECT * FROM allprestamos(%li);", getSocioID()), false);
}

bool cMovCaja::Pagado(long prestamoId) {
  for (int i = 0; i < Movimientos.count; ++i)
    if (Movimientos.Item(i).getPrestamoID() == prestamoId) return true;
  return false;
}

void cMovCaja::Load(const char* serie, long referencia, const char* fecha) {
  // A blank series or a folio below 1 leaves everything as it was, Encontrado included.
  if (!serie || !*serie || referencia < 1) return;
  const std::string consulta = sqlf("SELECT * FROM spsmovicaja('%s',%li,'%.10s');", serie, referencia, fecha);
  trazaTexto(consulta);
  const Resultado filas = Engine::Busca(consulta, conexionDe(*this));
  Encontrado = filas.filas() > 0;
  long socio = 0;
  for (int i = 0; i < filas.filas(); ++i) {
    const FilaResultado fila(filas.get(), i);
    cMoviCaja linea;
    linea.setMoviCajaID(fila.largo(0));
    linea.setSocioID(fila.largo(1));
    linea.setTipoMovimientoID(fila.texto(2));
    linea.setPolizaID(fila.largo(3));
    linea.setReferenciaCaja(fila.largo(4));
    linea.setSerieCaja(fila.texto(5));
    linea.setMoviPolizaID(fila.largo(6));
    linea.setPrestamoID(fila.largo(7));
    linea.setEstatusMoviCaja(fila.texto(8));
    linea.setInversionID(fila.largo(9));
    linea.setDebe(fila.monto(10));
    linea.setHaber(fila.monto(11));
    // The receipt's member is the first one other than 0 found in the lines; with no rows it stays
    // 0 and is set as such below.
    if (socio == 0) socio = linea.getSocioID();
    Movimientos.Insertar(linea);
  }
  cSocio::setSocioID(socio);
  cSocio::FindID();
}

// The order of the array matters: the server answers each line's position in it, and anotaRegistro
// uses that as the index into Movimientos. The key names are what the server functions read, for
// posting and quoting alike.
std::string cMovCaja::lineasJson() {
  Json lineas = Json::array();
  for (int i = 0; i < Movimientos.count; ++i) {
    const cMoviCaja l = Movimientos.Item(i);
    Json linea = {{"tipo", l.getTipoMovimientoID()},
                  {"debe", montoJson(l.getDebe())},
                  {"haber", montoJson(l.getHaber())},
                  {"capital", montoJson(l.getCapital())},
                  {"intnormal", montoJson(l.getIntNormal())},
                  {"intmoratorio", montoJson(l.getIntMoratorio())},
                  {"iva", montoJson(l.getIva())},
                  {"comisiones", montoJson(l.getComisiones())},
                  {"ivacomisiones", montoJson(l.getIvaComisiones())},
                  {"bonificacion", montoJson(l.getBonificacion())},
                  {"autorizacion", l.getAutorizacionBonificacion()},
                  {"prestamoid", l.getPrestamoID()},
                  {"inversionid", l.getInversionID()},
                  {"contratoid", l.getContratoID()},
                  {"referenciaprestamo", l.getReferenciaPrestamo()},
                  {"concepto", l.getConcepto()},
                  {"estatus", l.getEstatusMoviCaja()}};
    // Sent only when true; a line without the key is not a partial payment.
    if (l.getEsPagoParcial()) linea["parcial"] = true;
    lineas.push_back(std::move(linea));
  }
  return textoJson(lineas);
}

// Every tally row is sent, even with a quantity of zero, whereas guardaSabana skips those.
std::string cMovCaja::sabanaJson() {
  Json sabana = Json::array();
  for (int i = 0; i < Sabana.count; ++i) {
    const cSabana s = Sabana.Item(i);
    sabana.push_back({{"denominacionid", s.getDenominacionID()},
                      {"valor", montoJson(s.getValor())},
                      {"cantidad", s.getCantidad()},
                      {"entradasalida", s.getEntradaSalida()},
                      {"numcheque", s.getNumCheque()},
                      {"banco", s.getBanco()},
                      {"nocta", s.getNoCta()},
                      {"referenciabanco", s.getReferenciabanco()}});
  }
  return textoJson(sabana);
}

// Columns: folio, position in the receipt (-1: added by the posting), id,
// voucher, cash line, type, debit and credit.
void cMovCaja::anotaRegistro(const PGresult* registrado) {
  // Without rows there is no folio to read, and the receipt stays untouched.
  if (PQntuples(registrado) == 0) return;
  Folio = std::atol(PQgetvalue(registrado, 0, 0));
  for (int i = 0; i < PQntuples(registrado); ++i) {
    const FilaResultado fila(registrado, i);
    // A row without an id stands for no stored line; it serves only to bring the folio.
    if (fila.nulo(2)) continue;
    const int posicion = fila.entero(1);
    cMoviCaja linea;
    if (posicion >= 0) {
      // Starts from the captured line so that what the answer does not repeat, such as the
      // concept, is kept. With positions 0, 1 and -1, two lines gain their ids and a third is
      // added.
      linea = Movimientos.Item(posicion);
    } else {
      linea.setSocioID(getSocioID());
      linea.setTipoMovimientoID(fila.texto(5));
      linea.setEstatusMoviCaja("A");
      linea.setDebe(fila.monto(6));
      linea.setHaber(fila.monto(7));
    }
    linea.setMoviCajaID(fila.largo(2));
    linea.setPolizaID(fila.largo(3));
    linea.setMoviPolizaID(fila.largo(4));
    linea.setReferenciaCaja(Folio);
    linea.setSerieCaja(serie_user);
    linea.setDataChanged(false);
    linea.setIsNew(false);
    if (posicion >= 0)
      Movimientos.setItem(linea, posicion);
    else
      Movimientos.Insertar(linea);
  }
}

void cMovCaja::AddNew() {
  if (!Check()) return;
  // A key left by a failed attempt is used again; a new one would let the server post the same
  // receipt twice.
  if (ClavePosteo.empty()) ClavePosteo = claveDePosteo();
  // Taken before the posting because anotaRegistro overwrites the folio; both handlers below put
  // these values back, while the lines are entrusted to guardaOComoEstaba.
  const long folioAntes = Folio;
  const bool cambiadoAntes = DataChanged, nuevoAntes = EsNuevo;
  try {
    guardaOComoEstaba(
        anidadaDeGuardado(),
        [this] {
          trazaTexto("Cantidad de Movimientos " + std::to_string(Movimientos.count));
          const Preparada sentencia{"registramovcaja",
                                    kRegistraMovCaja,
                                    {std::to_string(getSocioID()), textoDeParametro(lineasJson()),
                                     textoDeParametro(sabanaJson()), ClavePosteo}};
          // Counted before the answer arrives, since anotaRegistro may add lines. A receipt sent
          // with none keeps its flags.
          const int lineas = Movimientos.count;
          escribeConElCommit(sentencia, conexionDe(*this), [this](PGresult* r) { anotaRegistro(r); });
          if (lineas > 0) DataChanged = EsNuevo = false;
        },
        Movimientos);
  } catch (const ConexionPerdida&) {
    Folio = folioAntes;
    DataChanged = cambiadoAntes;
    EsNuevo = nuevoAntes;
    // Inside a caller's transaction nothing stood: its COMMIT never ran.
    if (Engine::nivel() > 0) throw;
    // Thrown even when the receipt did stand: the folio is already back to its old value, but the
    // key remains, so posting again brings the posted folio.
    throw ErrorTexto(desenlaceDelRecibo(conexionDe(*this), ClavePosteo));
  } catch (...) {
    Folio = folioAntes;
    DataChanged = cambiadoAntes;
    EsNuevo = nuevoAntes;
    throw;
  }
  // Reached only on success. The next posting from this object is a different receipt and needs
  // its own key.
  ClavePosteo.clear();
}

// Sends the same line text as AddNew, so quote and posting work from the same figures, but no
// tally and no key, as nothing is to be stored.
Dinero cMovCaja::Cotiza() {
  const Preparada sentencia{
      "cotizamovcaja", kCotizaMovCaja, {std::to_string(getSocioID()), textoDeParametro(lineasJson())}};
  const Resultado cotizacion = Engine::Ejecuta(sentencia, conexionDe(*this));
  return FilaResultado(cotizacion.get(), 0).monto(0);
}

void cMovCaja::guardaSabana(long socioId, const char* serie, long referencia, long folioGrupal) {
  // The tally is kept only when this setting is 1; otherwise both callers store nothing and raise
  // no error.
  if (gSabana != 1) return;
  trazaTexto("Dando de alta la sabana " + std::to_string(socioId));
  for (int i = 0; i < Sabana.count; ++i) {
    // A copy: the member, folio and date set below go to the stored row and not to the receipt's
    // own list.
    cSabana fila = Sabana.Item(i);
    if (fila.getCantidad() <= 0) continue;
    fila.setSocioID(socioId);
    // AddSabana passes no series, and then the row keeps the one it has.
    if (serie) fila.setSerieCaja(serie);
    fila.setReferenciaCaja(referencia);
    fila.setFoliogrupal(folioGrupal);
    fila.setFecha(today());
    fila.AddNew();
  }
}

void cMovCaja::AddSabana(long socioId, long referencia) {
  Transaccion transaccion(anidadaDeGuardado());
  // The group's folio is used twice, as the rows' reference and as their group folio.
  guardaSabana(socioId, nullptr, referencia, referencia);
  DataChanged = EsNuevo = false;
  // A throw while storing a row skips this, so the tally is confirmed only when all its rows were
  // stored.
  transaccion.Confirma();
}

// Folio must already be the posted one, and the 0 marks no group. AddNew does not pass through
// here, since it sends the tally in its own statement.
void cMovCaja::RegistraSabana() { guardaSabana(getSocioID(), serie_user, Folio, 0); }
