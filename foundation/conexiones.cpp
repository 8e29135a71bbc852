/*
 * Holds the session's shared state. connEnUso reads bLocal at each call, so switching that flag
 * redirects later callers; conn and connR start null.
 */
#include "foundation/conexiones.h"

PGconn* conn = nullptr;
PGresult* res = nullptr;
PGconn* connR = nullptr;
bool bLocal = true;
bool IsConectado = false;
char Version[21] = "0.0.7";
char glogin[21];
char gsucursal[80];
char gsMsgServidor[512];
char gHost[51];
char gPort[6];
char gPortR[6];
char pgUserR[21];
char pgPasswdR[21];
char pghostr[41];
char dbNamer[21];
char pgesquemar[21];

PGconn* connEnUso() { return bLocal ? conn : connR; }
