#ifndef CATALOG_LOGINS_H
#define CATALOG_LOGINS_H

#include <string>
#include <vector>

// The application users' logins, for the lists that show who did something.
// The user catalog belongs to the shell, which sits above every area, so
// the shell hands its reader over here while the program starts.
namespace Catalogo {

using LectorDeLogins = std::vector<std::string> (*)();
bool registraLogins(LectorDeLogins lector);

// Reloads the user catalog and answers its logins in key order. A failed
// reload throws, like the loader itself.
std::vector<std::string> RecargaLogins();

}  // namespace Catalogo

#endif
