#include "foundation/mensajeservidor.h"

#include <cstring>
#include <regex>

namespace {

const char* const kNumeroFueraDeRango = "22003";  // numeric_value_out_of_range
const char* const kTextoMuyLargo = "22001";       // string_data_right_truncation
const char* const kFaltaDato = "23502";           // not_null_violation
const char* const kSinReferencia = "23503";       // foreign_key_violation
const char* const kRepetido = "23505";            // unique_violation
const char* const kReglaNoCumplida = "23514";     // check_violation
const char* const kInterbloqueo = "40P01";        // deadlock_detected
const char* const kSerializacion = "40001";       // serialization_failure

std::string campo(const PGresult* r, int cual) {
  const char* valor = PQresultErrorField(r, cual);
  return valor ? valor : "";
}

// "value too long for type character varying(40)": the 40.
std::string largoPermitido(const std::string& mensaje) {
  std::smatch largo;
  return std::regex_search(mensaje, largo, std::regex("\\((\\d+)\\)")) ? largo[1].str() : "";
}

// The key a constraint's detail names, "Key (a, b)=(1, x) ...", as
// "a, b = 1, x"; empty when the detail names none.
std::string claveDelDetalle(const std::string& detalle) {
  std::smatch clave;
  if (!std::regex_search(detalle, clave, std::regex("^Key \\((.*)\\)=\\((.*)\\) (already exists|is )")))
    return "";
  return clave[1].str() + " = " + clave[2].str();
}

// The first table a foreign key's message or detail names: 'table "x"'.
std::string tablaDelDetalle(const std::string& detalle) {
  std::smatch tabla;
  return std::regex_search(detalle, tabla, std::regex("table \"([^\"]+)\"")) ? tabla[1].str() : "";
}

// The constraint errors a user's input can cause, in Spanish, naming the
// record (its table) and the field or key; empty for any other error.
std::string restriccionEnEspanol(const PGresult* r, const std::string& estado, const std::string& mensaje) {
  const std::string tabla = campo(r, PG_DIAG_TABLE_NAME);
  const std::string detalle = campo(r, PG_DIAG_MESSAGE_DETAIL);
  const std::string clave = claveDelDetalle(detalle);
  if (estado == kRepetido)
    return "Ya existe un registro de " + tabla + (clave.empty() ? " con esos datos" : " con " + clave);
  if (estado == kFaltaDato)
    return "Falta el dato " + campo(r, PG_DIAG_COLUMN_NAME) + " de " + tabla + ": es obligatorio";
  if (estado == kSinReferencia) {
    const std::string otra = tablaDelDetalle(detalle);
    // A delete names the referencing table as the error's table; the
    // record deleted is the message's first table.
    if (detalle.find("is still referenced") != std::string::npos)
      return "No se puede borrar el registro de " + tablaDelDetalle(mensaje) +
             (clave.empty() ? "" : " con " + clave) + ": lo usan registros de " + otra;
    return "El registro de " + tabla + " hace referencia a " + (clave.empty() ? "un registro" : clave) +
           " que no existe" + (otra.empty() ? "" : " en " + otra);
  }
  if (estado == kReglaNoCumplida)
    return "Un dato de " + tabla + " no es valido (regla " + campo(r, PG_DIAG_CONSTRAINT_NAME) + ")";
  return "";
}

}  // namespace

std::string mensajeDelServidor(const PGresult* r) {
  if (!r) return "";
  const char* estado = PQresultErrorField(r, PG_DIAG_SQLSTATE);
  const char* primario = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
  const std::string mensaje = primario ? primario : PQresultErrorMessage(r);
  if (!estado) return mensaje;
  if (std::strcmp(estado, kNumeroFueraDeRango) == 0) return "La cantidad es demasiado grande para guardarse";
  if (std::strcmp(estado, kInterbloqueo) == 0 || std::strcmp(estado, kSerializacion) == 0)
    return "Otro usuario estaba modificando los mismos datos: la operacion no se guardo, intentela de nuevo";
  if (std::strcmp(estado, kTextoMuyLargo) == 0) {
    const std::string largo = largoPermitido(mensaje);
    return largo.empty() ? "El texto es demasiado largo para guardarse"
                         : "El texto es demasiado largo: no puede pasar de " + largo + " caracteres";
  }
  const std::string restriccion = restriccionEnEspanol(r, estado, mensaje);
  return restriccion.empty() ? mensaje : restriccion;
}
