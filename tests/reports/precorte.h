#ifndef TESTS_REPORTS_PRECORTE_H
#define TESTS_REPORTS_PRECORTE_H

#include <string>

// A statement that writes one pre-closing row: every figure 0 and type "F"
// unless the JSON object given (column: value) says otherwise.
inline std::string sqlPrecorte(const std::string& valores) {
  return "insert into precorte select * from jsonb_populate_record(null::precorte, "
         "'{\"diasvencidos\": 0, \"porcentajeaplicado\": 0, \"factoraplicado\": 0, \"saldoprestamo\": 0,"
         " \"reservacalculada\": 0, \"interesdevengadomenoravencido\": 0, \"interesdevengadomayoravencido\": "
         "0,"
         " \"pagocapitalenperiodo\": 0, \"pagointeresenperiodo\": 0, \"pagomoratorioenperiodo\": 0,"
         " \"bonificacionintenperiodo\": 0, \"bonificacionmorenperiodo\": 0, \"noamorvencidas\": 0,"
         " \"saldovencidomenoravencido\": 0, \"saldovencidomayoravencido\": 0, \"tipoprestamoid\": \"F\","
         " \"montoprestamo\": 0, \"diastraspasoavencida\": 0, \"clavefinalidad\": \"\","
         " \"interesdevmormenor\": 0, \"interesdevmormayor\": 0}'::jsonb || '" +
         valores + "'::jsonb);";
}

#endif
