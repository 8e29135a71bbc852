#ifndef FOUNDATION_CONEXIONES_H
#define FOUNDATION_CONEXIONES_H

#include <libpq-fe.h>

// What the login leaves for every record: the connections, the current
// result, and who is connected where. The company and per-user parameters
// are in foundation/parametros.h, so a new parameter rebuilds only their users.

extern PGconn* conn;
extern PGresult* res;
extern PGconn* connR;
extern bool bLocal;
extern bool IsConectado;
extern char Version[21];
extern char glogin[21];
extern char gsucursal[80];
extern char gsMsgServidor[512];
extern char gHost[51];
extern char gPort[6];
extern char gPortR[6];
extern char pgUserR[21];
extern char pgPasswdR[21];
extern char pghostr[41];
extern char dbNamer[21];
extern char pgesquemar[21];

// The connection record statements run on: the linked branch's while a
// branch link is active, the login branch's otherwise.
PGconn* connEnUso();

#endif
