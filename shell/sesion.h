#ifndef SHELL_SESION_H
#define SHELL_SESION_H

#include <libpq-fe.h>

#include <functional>
#include <string>

#include "foundation/conexion.h"

// Why a login was refused.
enum class Rechazo {
  ninguno,      // the user is in
  sinConexion,  // the server refused the connection: wrong password, locked role, no server
  sentencia,    // a statement of the login failed: lost connection, no company row, no branch
  yaConectado,  // the user has more connections open than the company allows
  otraVersion,  // the database is of another version than the program
  otraFecha,    // the workstation's date is not the server's
  sinVigencia,  // the password has no expiry date: the user's first login
};

struct ResultadoIngreso {
  Rechazo rechazo = Rechazo::ninguno;
  std::string error;  // the server's text, for sinConexion and sentencia
};

// The points of a login where whoever drives it takes part; any may be empty.
struct PasosIngreso {
  // The connection is open on the branch: the values typed may be kept.
  std::function<void()> conectado;
  // Every check passed; the password is valid until `vigencia` (dd-mm-yyyy).
  std::function<void(const std::string& vigencia)> aceptado;
  // The code tables start (true) and end (false) loading.
  std::function<void(bool)> cargando;
};

// Logs `usuario` in with `clave` on `servidor`, on the branch `sucursal`. A
// refused connection leaves the session that was open as it was; once the
// connection is open it replaces that session, and any later refusal closes
// it. An accepted login leaves the session ready: `conn`, the login globals,
// the company and user parameters, the catalog and the branch link's
// credentials.
ResultadoIngreso ingresa(const Servidor& servidor, const char* sucursal, const char* usuario,
                         const char* clave, const PasosIngreso& pasos = {});

// Ends the session: closes the login branch's connection and the branch
// link, so the records work on no branch, and marks the program disconnected.
void cierraSesion();

// Locks an application user through the lock role, which connects with the
// password given and may only run the lock function.
void bloqueaCuenta(const Servidor& servidor, const char* sucursal, const char* usuario,
                   const char* claveSistema);

#endif
