#ifndef TESTS_SUPPORT_EMPRESA_H
#define TESTS_SUPPORT_EMPRESA_H

#include <string>

// The company name the fixtures store in `empresa`, which windows, letters
// and report headers show as the login read it (`gnombrecaja`).
constexpr char kNombreCaja[] = "Caja de Prueba";

// The name as an SQL literal, for the fixtures' statements.
inline std::string nombreCajaSql() { return std::string("'") + kNombreCaja + "'"; }

#endif
