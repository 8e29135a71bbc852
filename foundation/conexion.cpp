#include "foundation/conexion.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/mensajeservidor.h"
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

// Every connection reads and writes UTF-8 with standard strings, whatever
// its server's defaults: a text escaped for one of them is escaped right for
// whichever of them runs the statement.
PGconn* abreConexion(const Servidor& servidor, const char* usuario, const char* clave) {
  const char* claves[] = {"host",    "port", "dbname", "user", "password", "client_encoding",
                          "options", nullptr};
  const char* valores[] = {servidor.host.c_str(),
                           servidor.puerto.c_str(),
                           servidor.base.c_str(),
                           usuario,
                           clave,
                           "UTF8",
                           "-c standard_conforming_strings=on",
                           nullptr};
  return PQconnectdbParams(claves, valores, 0);
}

PGconn* otraConexionComo(PGconn* conexion) {
  PQconninfoOption* opciones = PQconninfo(conexion);
  std::vector<const char*> claves, valores;
  for (const PQconninfoOption* opcion = opciones; opcion && opcion->keyword; ++opcion) {
    if (!opcion->val) continue;
    claves.push_back(opcion->keyword);
    valores.push_back(opcion->val);
  }
  claves.push_back(nullptr);
  valores.push_back(nullptr);
  PGconn* nueva = PQconnectdbParams(claves.data(), valores.data(), 0);
  PQconninfoFree(opciones);
  return nueva;
}

void cierraConexion(PGconn*& conexion) {
  if (!conexion) return;
  Engine::OlvidaConexion(conexion);
  PQfinish(conexion);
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

void ejecutaDirecto(PGconn* conexion, const std::string& sentencia) {
  const Resultado r = ejecutaFuera(conexion, sentencia.c_str());
  const ExecStatusType estado = r.get() ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
  if (estado == PGRES_COMMAND_OK || estado == PGRES_TUPLES_OK) return;
  if (!r.get() || PQstatus(conexion) == CONNECTION_BAD) throw ConexionPerdida();
  throw ErrorTexto(mensajeDelServidor(r.get()));
}

}  // namespace

// Its own transaction, apart from the Engine's: the path belongs to the
// session, not to a command.
void fijaRutaBusqueda(PGconn* conexion, const char* formatoRuta, const char* esquema) {
  ejecutaDirecto(conexion, "BEGIN;");
  const std::string ruta = std::string("public, ") + esquema;
  try {
    ejecutaDirecto(conexion, sqlf(formatoRuta, ruta));
  } catch (const ErrorTexto&) {
    static_cast<void>(ejecutaFuera(conexion, "ROLLBACK;"));
    throw;
  }
  ejecutaDirecto(conexion, "COMMIT;");
}

std::string mensajeFatal(const std::string& mensaje) {
  size_t desde = mensaje.find("\nFATAL");
  if (desde == std::string::npos) desde = mensaje.find("FATAL");
  return desde == std::string::npos ? mensaje : mensaje.substr(desde);
}

bool fechaServidorCoincide(PGconn* conexion) {
  const Resultado r = Engine::Ejecuta(sqlf("select serverdate('%.10s');", today().AsChar()), conexion);
  return r.filas() > 0 && std::atoi(PQgetvalue(r.get(), 0, 0)) != 0;
}

// Matched on the server's and libpq's English texts; anything else still
// gets a Spanish sentence. A role that does not exist reads as a wrong
// password, so the box never tells which user names exist.
std::string rechazoEnEspanol(const std::string& textoServidor, const Servidor& servidor) {
  const auto dice = [&textoServidor](const char* parte) {
    return textoServidor.find(parte) != std::string::npos;
  };
  if (dice("is not permitted to log in")) return "La cuenta está bloqueada";
  if (dice("password authentication failed") || (dice("role \"") && dice("does not exist")) ||
      dice("no password supplied"))
    return "Usuario o contraseña incorrectos";
  if (dice("database \"") && dice("does not exist"))
    return "No existe la base de datos " + servidor.base + " en el servidor";
  if (dice("too many connections") || dice("remaining connection slots"))
    return "El servidor no admite más conexiones por ahora; intente más tarde";
  if (dice("pg_hba.conf")) return "El servidor no admite conexiones de esta estación";
  return "No se puede conectar con el servidor " + servidor.host + " en el puerto " + servidor.puerto;
}
