/*
 * Asks the server for the cash desk's amounts, keys and printed texts, one statement per question.
 * Small typed readers share a strict one-row fetch and convert its first columns, while two
 * look-ups accept no row and supply a default. Queries run on the connection in use, except the
 * receipt reassignment and the calculation date, which stay on the program's own.
 */
#include "cashdesk/consultascaja.h"

#include <cstdio>
#include <memory>

#include "foundation/conexiones.h"
#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

namespace {

// The one row a look-up answers; `que` names it in the error when the
// server answers none.
Resultado unaFila(const std::string& consulta, const char* que, PGconn* conexion = connEnUso()) {
  // Traced before it is sent, so a statement that fails can still be found in the trace. The
  // default connection is evaluated at each call, and so follows whichever one is in use at that
  // moment.
  trazaTexto(consulta);
  Resultado leido = Engine::Busca(consulta, conexion);
  // More than one row is refused as well as none, so the readers can take row 0 without checking.
  if (leido.filas() != 1) throw ErrorTexto(std::string("El servidor no devolvió ") + que);
  return leido;
}

Cargo leeCargo(const std::string& consulta, const char* que) {
  // The result keeps a name because the row reads through its pointer, and must outlive that
  // reading.
  const Resultado leido = unaFila(consulta, que);
  const FilaResultado fila(leido.get(), 0);
  return {fila.monto(0), fila.monto(1)};
}

Dinero leeMonto(const std::string& consulta, const char* que) {
  const Resultado leido = unaFila(consulta, que);
  return FilaResultado(leido.get(), 0).monto(0);
}

// Takes a connection, unlike the other readers, because the reassignment has to name its own.
long leeNumero(const std::string& consulta, const char* que, PGconn* conexion = connEnUso()) {
  const Resultado leido = unaFila(consulta, que, conexion);
  return FilaResultado(leido.get(), 0).largo(0);
}

std::string leeTexto(const std::string& consulta, const char* que) {
  const Resultado leido = unaFila(consulta, que);
  return FilaResultado(leido.get(), 0).texto(0);
}

}  // namespace

Cargo comisionMovimiento(const char* tipo, Dinero monto) {
  // Column 0 becomes the first member of the charge and column 1 the second, so the order of the
  // server's columns matters.
  return leeCargo(sqlf("select * from verificacomisionmovimiento('%s',%m)", tipo, monto),
                  "la comisión del movimiento");
}

Cargo comisionApertura(long prestamoId) {
  return leeCargo(sqlf("select * from verificacomisionprestamo(%li,0,0)", prestamoId),
                  "la comisión del préstamo");
}

Cargo seguroApertura(long prestamoId) {
  return leeCargo(sqlf("select * from verificaseguroapertura(%li)", prestamoId), "el seguro del préstamo");
}

Cargo aportacionApertura(long prestamoId, int tipoCargo) {
  return leeCargo(sqlf("select * from verificacargoapertura(%li,%i)", prestamoId, tipoCargo),
                  "la aportación del préstamo");
}

Dinero ahorroApertura(long prestamoId) {
  return leeMonto(sqlf("select * from verificaahorroapertura(%li)", prestamoId), "el ahorro del préstamo");
}

Dinero interesContrato(long contratoId) {
  return leeMonto(sqlf("select * from verificainterescontrato(%li)", contratoId), "el interés del contrato");
}

LineaDisponible lineaDisponible(long socioId) {
  const Resultado leido =
      unaFila(sqlf("SELECT * FROM lineadisponible(%li);", socioId), "la línea de crédito");
  const FilaResultado fila(leido.get(), 0);
  return {fila.texto(0), fila.monto(1)};
}

std::string representante(const char* claveSocio) {
  const std::string consulta = sqlf("SELECT * FROM spsrepresentante('%s');", claveSocio);
  trazaTexto(consulta);
  // Having no representative is a normal answer, returned as empty text; this path skips the
  // one-row fetch and therefore traces for itself.
  const Resultado leido = Engine::BuscaUnaONinguna(consulta, connEnUso());
  return leido.filas() > 0 ? FilaResultado(leido.get(), 0).texto(0) : "";
}

Dinero depositosDelMes(long socioId) {
  // The date is the server's current one, not the workstation's.
  return leeMonto(sqlf("select * from sumadepositos('  ',current_date,%li)", socioId),
                  "los depósitos del mes");
}

std::string claveDeTarjeta(const char* pista) {
  const std::string clave =
      leeTexto(sqlf("select * from clavelector('%s')", pista), "la clave de la tarjeta");
  // A row with an empty key is an answer too, so it is refused separately; callers get a key or an
  // exception.
  if (clave.empty()) throw ErrorTexto("La tarjeta no corresponde a ningun socio");
  return clave;
}

std::string textoRecibo(long folio, const char* serie, bool conSaldos) {
  return leeTexto(sqlf("select * from spfolio(%li,'%s',%i);", folio, serie, conSaldos ? 1 : 0),
                  "el texto del recibo");
}

std::string textoFolios(long desde, long hasta, const char* serie, bool conSaldos) {
  // Same server function name as for a single receipt; the extra folio argument selects the range
  // form.
  return leeTexto(sqlf("select * from spfolio(%li,%li,'%s',%i);", desde, hasta, serie, conSaldos ? 1 : 0),
                  "el texto de los folios");
}

long chequeDelRecibo(long folio, const char* serie) {
  return leeNumero(sqlf("select * from spfolioconcheque(%li,'%s');", folio, serie), "el cheque del recibo");
}

std::string textoCheque(long moviBancoId) {
  return leeTexto(sqlf("select * from formatocheque(%li);", moviBancoId), "el formato del cheque");
}

long reasignaRecibo(const char* serie, long folio, const date& fecha) {
  // Runs on the program's connection even when another is in use.
  return leeNumero(sqlf("select * from reasignar('%s',%li,'%s');", serie, folio, fecha.AsChar()),
                   "el folio reasignado", conn);
}

void escribeArchivo(const char* ruta, const std::string& texto) {
  // The pointer closes the file on every way out, including the throw, and does nothing when the
  // open failed. Mode "w" empties an existing file first, so a failed write doesn't preserve the
  // earlier content.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> archivo(std::fopen(ruta, "w"), std::fclose);
  // Text may only have reached the buffer when fputs returns; the flush brings out errors such as
  // a full disk while they can still be reported.
  if (!archivo || std::fputs(texto.c_str(), archivo.get()) < 0 || std::fflush(archivo.get()) != 0)
    throw ErrorTexto(std::string("No se pudo escribir el archivo ") + ruta);
}

std::string prevencionRecibo(long folio, const char* serie) {
  return leeTexto(sqlf("select * from verificaprevencion(%li,'%s');", folio, serie),
                  "la verificación de prevención");
}

std::string fechaCalculo(const char* login) {
  // There are two fallbacks: a user whose date is null gets the server's current date inside the
  // query, and a user without a parameters row gets the program's own today.
  const std::string consulta = sqlf(
      "select to_char(coalesce(fechacalculo,current_date),'DD/MM/YYYY') from parametros where "
      "usuarioid='%s';",
      login);
  trazaTexto(consulta);
  const Resultado leido = Engine::BuscaUnaONinguna(consulta, conn);
  return leido.filas() > 0 ? FilaResultado(leido.get(), 0).texto(0) : today().AsDMY();
}
