#ifndef SHELL_SESION_H
#define SHELL_SESION_H

#include <libpq-fe.h>

#include <string>

#include "shell/conexion.h"

// The statements of a login, after the connection of `glogin` is open. They
// run on the login branch's connection `conn` and throw the server's message
// when they fail.

// Reads the company row into the company globals.
void cargaEmpresa();
// Connections the user has open on the server, the new one included.
long conexionesAbiertas();
// Whether the server's date is the workstation's.
bool fechaServidorCoincide(PGconn* conexion);
// The role's password expiry as dd-mm-yyyy, or "NULL" when it has none.
std::string vigenciaClave();
// Sets the user's calculation date to the server's date.
void sellaFechaCalculo();
void consultaFechaCobroIva();
// Copies the user's receipt series, cash account and printer flag into the
// login globals; a user without parameters gets empty ones.
void cargaParametrosUsuario();

// Ends the session: closes the login branch's connection and the branch
// link, so the records work on no branch, and marks the program disconnected.
void cierraSesion();

// Locks an application user through the lock role, which connects with the
// password given and may only run the lock function.
void bloqueaCuenta(const Servidor& servidor, const char* sucursal, const char* usuario,
                   const char* claveSistema);

#endif
