#ifndef FOUNDATION_MENSAJESERVIDOR_H
#define FOUNDATION_MENSAJESERVIDOR_H

#include <libpq-fe.h>

#include <string>

// The server's answer to a failed statement as the user reads it: its
// primary message, or a Spanish one for the errors the server words in
// English (a number too large for its column, a text too long for it, a
// key that repeats, a required value missing, a reference to nothing, a
// rule a value breaks, two users' transactions that got in each other's
// way).
// Empty when the result carries no message at all.
std::string mensajeDelServidor(const PGresult* r);

#endif
