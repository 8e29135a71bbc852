#ifndef ADMIN_CLAVEUSUARIO_H
#define ADMIN_CLAVEUSUARIO_H

#include <string>

// What lets a user of the system in, done from the administration client on
// the local connection.

// The fewest characters a password may have.
constexpr int kLargoMinimoClave = 8;

// Sets the user's password and the last day it is valid (dd/mm/aaaa): the
// password's SCRAM-SHA-256 verifier is made here, and only it travels.
// Answers that day as the server took it. Throws the server's refusal.
std::string fijaClaveUsuario(const std::string& login, const std::string& clave, const std::string& vigencia);

// Ends the user's lock now; true when a lock held it.
bool desbloqueaUsuario(const std::string& login);

#endif
