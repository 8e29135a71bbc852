/*
 * Moves the import's data to the server along two paths. Whole files go through copia, which
 * streams them into a staging table, and a stored function run by numeroDe then turns the staged
 * rows into records. Lines already read on the workstation go as one text argument to a stored
 * function, whose answer registradas unpacks row by row. COPY adds to what a staging table already
 * holds, so the matching Delete call belongs before a load and the processing call after it.
 * Failures leave as exceptions, and the one result kept between calls is the last receipt's text.
 */
#include "import/importar.h"

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "foundation/conexiones.h"
#include "foundation/mensajeservidor.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

namespace {

// What a load's failure means for the file, in Spanish: COPY words its
// own reasons in the server's language. A failure of the server's own (a
// full disk) is told as any statement's.
std::string razonDeCopia(const PGresult* r) {
  // The field is null when the error carries no SQLSTATE; the empty code then matches no case and
  // the server's own message is used. A line with 10 fields for a table load of 11 columns, for
  // example, comes back as 22P04.
  const char* estado = PQresultErrorField(r, PG_DIAG_SQLSTATE);
  const std::string codigo = estado ? estado : "";
  if (codigo == "22P04") return "el renglón no tiene los campos del formato";
  if (codigo == "22021" || codigo == "22P05") return "tiene caracteres que no son texto";
  const std::string mensaje = mensajeDelServidor(r);
  return mensaje.empty() ? "el servidor no pudo leer el renglón" : mensaje;
}

// The reason a load failed, with the line of the file it stopped at when
// the server names one.
std::string mensajeDeCopia(const PGresult* r) {
  if (!r) return ConexionPerdida().what();
  const char* contexto = PQresultErrorField(r, PG_DIAG_CONTEXT);
  std::cmatch linea;
  if (contexto && std::regex_search(contexto, linea, std::regex(R"(line ([0-9]+))")))
    return "El archivo no tiene la forma esperada. Línea " + linea[1].str() + ": " + razonDeCopia(r);
  return "El archivo no se pudo cargar: " + razonDeCopia(r);
}

// The file as COPY's text format reads it back as typed: a backslash is
// that format's escape, so each one is sent doubled ("PEREZ\GARCIA" stays
// PEREZ\GARCIA instead of losing it, and "\N" stays text, never a null).
std::string comoTextoDeCopia(const std::string& contenido) {
  std::string texto;
  texto.reserve(contenido.size());
  for (const char c : contenido) {
    if (c == '\\') texto += '\\';
    texto += c;
  }
  return texto;
}

}  // namespace

// Anything but exactly one row with a non-null first column throws, so a returned 0 is the
// server's own answer and not a missing one.
long cImportar::numeroDe(const std::string& sentencia) {
  long numero = 0;
  ejecutaEscritura(sentencia, conn, Traza::No, [&numero](PGresult* r) {
    if (PQntuples(r) != 1 || PQgetisnull(r, 0, 0))
      throw ErrorTexto("El servidor no devolvió el resultado de la importación");
    numero = std::atol(PQgetvalue(r, 0, 0));
  });
  return numero;
}

// Confirma is reached only once the server has accepted the whole stream; each earlier failure
// leaves by an exception with the transaction unconfirmed.
void cImportar::copia(const char* sentencia, const std::string& archivo) {
  const std::string contenido = comoTextoDeCopia(archivo);
  Transaccion transaccion;
  trazaTexto(sentencia);
  {
    // This first result only says that the server is ready for data. The outcome of the load comes
    // in a later result, after the stream is closed.
    const Resultado inicio = Engine::Ejecuta(sentencia, conn);
    if (PQresultStatus(inicio.get()) != PGRES_COPY_IN)
      throw ErrorTexto("El servidor no aceptó la carga del archivo");
  }
  // Pieces of 65536 bytes keep the length within the int that libpq takes: 150000 bytes go as
  // 65536, 65536 and 18928. Empty content sends no piece and goes straight to the end of the copy.
  constexpr std::size_t kTrozo = 1 << 16;
  bool enviado = true;
  for (std::size_t i = 0; enviado && i < contenido.size(); i += kTrozo)
    enviado = PQputCopyData(conn, contenido.data() + i,
                            static_cast<int>(std::min(kTrozo, contenido.size() - i))) == 1;
  // The copy is closed even after a failed send, this time with an error text that makes the
  // server reject it, so a partial file cannot stand. The call comes before "&& enviado" because
  // the reverse order would skip it after a failure.
  enviado = PQputCopyEnd(conn, enviado ? nullptr : "envio interrumpido") == 1 && enviado;
  // The load's outcome is the first result. The rest are drained until null, since libpq accepts
  // no new command on the connection before that, and the check that may throw comes after.
  const Resultado fin(PQgetResult(conn));
  while (PGresult* resto = PQgetResult(conn)) PQclear(resto);
  if (!enviado || !fin.get() || PQresultStatus(fin.get()) != PGRES_COMMAND_OK)
    throw ErrorTexto(mensajeDeCopia(fin.get()));
  transaccion.Confirma();
}

void cImportar::Delete_AlaPalabra() { ejecutaEscritura("delete from apalabra;", conn); }

void cImportar::AddNew(const char* clave, const char* tipo, const char* plazo, double monto,
                       const char* fecha, const char* finalidad) {
  // The insert names no columns, so the six values must keep the order of the table's columns.
  ejecutaEscritura(sqlf("insert into apalabra values('%s','%s','%s',%m,'%s','%s');", clave, tipo, plazo,
                        Dinero::deReal(monto), fecha, finalidad),
                   conn);
}

long cImportar::Importa_AlaPalabra() { return numeroDe("select * from imp_alapalabra();"); }

long cImportar::ImportaMov(const char* clave, const char* tipo, const char* concepto, const char* fecha,
                           double monto) {
  return numeroDe(sqlTrazada("select * from imp_movimiento('%s','%s','%s','%s',%m);", clave, tipo, concepto,
                             fecha, Dinero::deReal(monto)));
}

std::vector<cImportar::LineaRegistrada> cImportar::registradas(const std::string& sentencia) {
  // The fourth column is optional: an answer of three columns leaves the receipt text empty. A
  // null number reads as an empty string and so becomes 0.
  std::vector<LineaRegistrada> lineas;
  ejecutaEscritura(sentencia, conn, Traza::No, [&lineas](PGresult* r) {
    for (int i = 0; i < PQntuples(r); ++i)
      lineas.push_back({std::atol(PQgetvalue(r, i, 0)), std::atol(PQgetvalue(r, i, 1)), PQgetvalue(r, i, 2),
                        PQnfields(r) > 3 ? PQgetvalue(r, i, 3) : ""});
  });
  return lineas;
}

std::vector<cImportar::LineaRegistrada> cImportar::ImportaMovimientos(const std::string& lineas,
                                                                      const std::string& clave) {
  trazaTexto("Importando movimientos de caja ...");
  return registradas(clave.empty() ? sqlf("select * from importamovimientos('%s');", lineas)
                                   : sqlf("select * from importamovimientos('%s','%s');", lineas, clave));
}

std::vector<cImportar::LineaRegistrada> cImportar::RegistraPagos(const std::string& lineas,
                                                                 const std::string& clave) {
  trazaTexto("Importando pagos de prestamos ...");
  return registradas(clave.empty() ? sqlf("select * from importapagos('%s');", lineas)
                                   : sqlf("select * from importapagos('%s','%s');", lineas, clave));
}

bool cImportar::RegistradoConClave(const std::string& clave) {
  // A boolean arrives as text, "t" or "f", so its first character decides.
  const Resultado r = Engine::BuscaUna(sqlf("select importacionporclave('%s')", clave.c_str()), conn);
  return FilaResultado(r.get(), 0).texto(0)[0] == 't';
}

std::vector<cImportar::LineaCotizada> cImportar::CotizaParte(const char* formato, const std::string& lineas) {
  std::vector<LineaCotizada> cotizadas;
  // The callback reads columns by position, so the select list and the indexes 0, 1 and 2 must
  // change together. A null cash amount becomes a default Dinero.
  ejecutaEscritura(
      sqlf("select linea, mensaje, efectivo from cotizaimportacion('%s','%s');", formato, lineas), conn,
      Traza::No, [&cotizadas](PGresult* r) {
        for (int i = 0; i < PQntuples(r); ++i) {
          const FilaResultado fila(r, i);
          cotizadas.push_back({fila.largo(0), fila.texto(1), fila.nulo(2) ? Dinero() : fila.monto(2)});
        }
      });
  return cotizadas;
}

std::vector<cImportar::LineaRegistrada> cImportar::PosteaParte(const char* formato, const std::string& lineas,
                                                               const std::string& clave, Dinero efectivo) {
  return registradas(
      sqlf("select * from posteaimportacion('%s','%s','%s',%m);", formato, lineas, clave.c_str(), efectivo));
}

long cImportar::DeshazPartes(const std::string& clave) {
  return numeroDe(sqlTrazada("select deshazimportacion('%s');", clave.c_str()));
}

// Builds a PostgreSQL array literal: ids 3, 7 and 12 give '{3,7,12}', and an empty vector gives
// '{}', a valid empty array.
Dinero cImportar::Efectivo(const std::vector<long>& movicajaIds) {
  std::string ids;
  for (const long id : movicajaIds) ids += (ids.empty() ? "" : ",") + std::to_string(id);
  const Resultado efectivo =
      Engine::BuscaUna(sqlTrazada("select efectivoimportado('{%s}'::bigint[]);", ids.c_str()), conn);
  return FilaResultado(efectivo.get(), 0).monto(0);
}

// The stored text is replaced on every successful query, so a movement without a receipt clears
// the previous one.
void cImportar::LoadComprobante(long movicajaId) {
  const Resultado recibo =
      Engine::BuscaUnaONinguna(sqlTrazada("select * from spcomprobante(%li);", movicajaId), conn);
  Comprobante = recibo.filas() == 1 ? PQgetvalue(recibo.get(), 0, 0) : "";
}

void cImportar::DeleteGrupal() { ejecutaEscritura("delete from tmpalta;", conn); }

// Fields are matched to these eleven columns by position. COPY's text format knows no quoting, so
// a comma inside a name would count as a separator.
void cImportar::ImportaGrupo(const std::string& contenido) {
  copia(
      "copy tmpalta (clavesocio, grupo, nombre, paterno, materno, fechanac, cp, colonia, calle, noext, "
      "monto) "
      "from stdin delimiter as ',';",
      contenido);
}

long cImportar::ProcesaGrupo() { return numeroDe("select * from procesagrupo();"); }

void cImportar::DeletePagos() { ejecutaEscritura("delete from tmpsofi;", conn); }

long cImportar::ImportaPago(const char* referencia, const char* clave, double monto, const char* fecha,
                            const char* referenciaBanco, double cargos, long operacion) {
  trazaTexto("Importando pago ...");
  return numeroDe(sqlTrazada("select * from imp_pagoprestamo('%s','%s',%m,'%s','%s',%m,'%li');", referencia,
                             clave, Dinero::deReal(monto), fecha, referenciaBanco, Dinero::deReal(cargos),
                             operacion));
}

void cImportar::ImportaPagos(const std::string& contenido) {
  copia(
      "copy tmpsofi (referencia, clavesocio, monto, fecha, referenciabanco, cargos, operacion) "
      "from stdin delimiter as ',';",
      contenido);
}

long cImportar::ProcesaPagos() { return numeroDe("select * from procesapagos();"); }

void cImportar::DeleteLista() { ejecutaEscritura("select * from deletelista();", conn); }

// The outer transaction joins the load and imp_lista: copia's own Confirma does not settle the
// rows, and an exception from either step skips the last one. With no delimiter given, COPY splits
// fields at tabs.
void cImportar::ImportaLista(const std::string& contenido) {
  trazaTexto("entre listas negras");
  Transaccion transaccion;
  copia("copy tmplistanegra (paterno, materno, nombre, rfc, curp, lista) from stdin;", contenido);
  // The count is dropped, but numeroDe still throws when the function gives no number.
  numeroDe(sqlTrazada("select * from imp_lista();"));
  transaccion.Confirma();
}
