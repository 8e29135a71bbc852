/*
 * Opens, sets up and closes libpq connections. After abreConexion, instalaAvisos routes the
 * server's notices into the shared gsMsgServidor and fijaRutaBusqueda sets the schema search path
 * inside a transaction; cierraConexion ends the connection. Failed statements surface as
 * ErrorTexto.
 */
#include "shell/conexion.h"

#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

// Both carry the value as one escaped text; the login's keeps its blanks.
const char* const kRutaLogin =
    "select set_config(cast('search_path' as varchar),"
    "                                              "
    "cast('      %s' as varchar),"
    "                                                "
    "cast('f' as bool));        ";
const char* const kRutaEnlace =
    "select set_config(cast('search_path' as varchar),cast('%s' as varchar),cast('f' as bool));";

// libpq can return an object even when connecting fails, so the caller must test PQstatus and
// still close it.
PGconn* abreConexion(const Servidor& servidor, const char* usuario, const char* clave) {
  const char* claves[] = {"host", "port", "dbname", "user", "password", nullptr};
  const char* valores[] = {
      servidor.host.c_str(), servidor.puerto.c_str(), servidor.base.c_str(), usuario, clave, nullptr};
  return PQconnectdbParams(claves, valores, 0);
}

void cierraConexion(PGconn*& conexion) {
  if (conexion) PQfinish(conexion);
  conexion = nullptr;
}

void msgservidor(void*, const char* aviso) {
  copiaCampo(gsMsgServidor, aviso);
  std::printf("%s\n", gsMsgServidor);
}

void instalaAvisos(PGconn* conexion) {
  PQsetNoticeProcessor(conexion, msgservidor, nullptr);
  gsMsgServidor[0] = '\0';
}

namespace {

void ejecutaControl(PGconn* conexion, const char* sentencia) {
  PGresult* r = PQexec(conexion, sentencia);
  const bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK;
  // Copied before PQclear frees the result that owns the text.
  const std::string mensaje = r ? PQresultErrorMessage(r) : PQerrorMessage(conexion);
  PQclear(r);
  if (!ok) throw ErrorTexto(mensaje);
}

}  // namespace

void fijaRutaBusqueda(PGconn* conexion, const char* formatoRuta, const char* esquema) {
  ejecutaControl(conexion, "BEGIN;");
  const std::string ruta = std::string("public, ") + esquema;
  try {
    PQclear(Engine::Ejecuta(sqlf(formatoRuta, ruta), conexion));
  } catch (const ErrorTexto&) {
    PQclear(PQexec(conexion, "ROLLBACK;"));
    throw;
  }
  res = nullptr;
  // The false in set_config makes the path last for the session, but only if this commit succeeds;
  // a rollback restores the old path.
  ejecutaControl(conexion, "COMMIT;");
}

// For the lines "x" and "FATAL: y" the result starts with the line break before FATAL.
std::string mensajeFatal(const std::string& mensaje) {
  size_t desde = mensaje.find("\nFATAL");
  if (desde == std::string::npos) desde = mensaje.find("FATAL");
  return desde == std::string::npos ? mensaje : mensaje.substr(desde);
}
