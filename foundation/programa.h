#ifndef FOUNDATION_PROGRAMA_H
#define FOUNDATION_PROGRAMA_H

// The tellers' program and the administration client share every record and
// most windows. Where they part (the login, the catalog's load, the checks
// the client makes before a write, the member search) the shared code asks
// which one is running; main() says so once, before anything else runs.
enum class Programa { cordala, admin };

void fijaPrograma(Programa programa);
Programa programaActual();
inline bool esAdmin() { return programaActual() == Programa::admin; }

#endif
