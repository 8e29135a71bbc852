#ifndef FOUNDATION_CONEXION_H
#define FOUNDATION_CONEXION_H

#include <libpq-fe.h>

#include <string>

// Where a workstation connects: the database server's host (or socket
// folder), its port and the database.
struct Servidor {
  std::string host;
  std::string puerto;
  std::string base;
};

// Opens a connection as the given role. The values are taken as they are,
// never read as a connection string. The caller checks the status.
PGconn* abreConexion(const Servidor& servidor, const char* usuario, const char* clave);

// A new connection to the same server and database, as the same role with
// the same password, as the one given (lost or not). The caller checks the
// status and closes it.
PGconn* otraConexionComo(PGconn* conexion);

// Closes the connection, if any, and leaves the handle empty.
void cierraConexion(PGconn*& conexion);

// The notice receiver of every connection: keeps the last server notice in
// gsMsgServidor and writes it on standard output.
void msgservidor(void* argumento, const char* aviso);

// Installs msgservidor on a new connection and forgets the last notice.
void instalaAvisos(PGconn* conexion);

// The two forms of the statement that puts a branch schema on the search
// path: the login's and the branch link's.
extern const char* const kRutaLogin;
extern const char* const kRutaEnlace;

// Puts "public, <esquema>" on the search path of the whole session, between
// BEGIN and COMMIT; a failure throws the server's message.
void fijaRutaBusqueda(PGconn* conexion, const char* formatoRuta, const char* esquema);

// Whether the server's date is the workstation's.
bool fechaServidorCoincide(PGconn* conexion);

// What a user is told when the server refuses a connection to `servidor`,
// in Spanish, from the text libpq gives: wrong user or password, a locked
// account, no such database, no room for more connections, or no server
// there at all. The server's text itself belongs in the trace.
std::string rechazoEnEspanol(const std::string& textoServidor, const Servidor& servidor);

// The part of a server message worth showing: from its first line break
// followed by "FATAL" (or from "FATAL" itself), else the whole text.
std::string mensajeFatal(const std::string& mensaje);

#endif
