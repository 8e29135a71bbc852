#ifndef FOUNDATION_MENSAJESERVIDOR_H
#define FOUNDATION_MENSAJESERVIDOR_H

#include <libpq-fe.h>

#include <string>

// The server's answer to a failed statement as the user reads it: the
// refusal our own functions raised, as they word it, or a Spanish sentence
// for what the server words in English (a number too large for its column,
// a text too long for it, a value of the wrong form, a key that repeats, a
// required value missing, a reference to nothing, a rule a value breaks,
// two users' transactions that got in each other's way, a full disk, a
// limit of the server, a right the user lacks, a cancelled statement);
// only what no user can cause (a faulty statement) keeps the server's text.
// Empty when the result carries no message at all.
std::string mensajeDelServidor(const PGresult* r);

#endif
