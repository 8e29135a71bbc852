#include "foundation/mensajeservidor.h"

#include <cstring>
#include <regex>

#include "foundation/sql.h"

namespace {

const char* const kTextoMuyLargo = "22001";    // string_data_right_truncation
const char* const kNoEsDelTipo = "22P02";      // invalid_text_representation
const char* const kFaltaDato = "23502";        // not_null_violation
const char* const kSinReferencia = "23503";    // foreign_key_violation
const char* const kRepetido = "23505";         // unique_violation
const char* const kReglaNoCumplida = "23514";  // check_violation
const char* const kInterbloqueo = "40P01";     // deadlock_detected
const char* const kSerializacion = "40001";    // serialization_failure

// What the server itself says in English of the rest, by SQLSTATE; a class
// (its first two characters) stands for every code of it not named before.
struct PorEstado {
  const char* estado;
  const char* mensaje;
};
const PorEstado kPorEstado[] = {
    {"22003", "La cantidad es demasiado grande para guardarse"},
    {"22012", "La operación dividiría entre cero (un dato que no puede ser cero lo es): no se guardó"},
    {"22008", "Una fecha u hora está fuera de los valores posibles: la operación no se guardó"},
    {"22007", "Una fecha u hora no tiene una forma válida: la operación no se guardó"},
    {"22021", mensajeTextoNoValido},
    {"22P05", mensajeTextoNoValido},
    {"22", "Un dato no es válido para el servidor: la operación no se guardó"},
    {"53100",
     "El servidor se quedó sin espacio en disco: la operación no se guardó. Avise al administrador del "
     "sistema"},
    {"53200",
     "El servidor se quedó sin memoria: la operación no se guardó; inténtela de nuevo en un momento"},
    {"53300", "El servidor no admite más conexiones por ahora; intente más tarde"},
    {"53",
     "Al servidor le faltan recursos para esta operación: no se guardó. Avise al administrador del sistema"},
    {"54", "Un dato excede lo que el servidor puede guardar: la operación no se guardó"},
    {"55P03", "Otro usuario tiene ocupados los mismos datos: la operación no se guardó, inténtela de nuevo"},
    {"57014", "La operación se canceló porque tardó demasiado o la detuvo el administrador: no se guardó"},
    {"25006", "La base de datos sólo admite consultas por ahora: la operación no se guardó"},
    {"42501", "El servidor no le permite esta operación"},
    {"58",
     "El servidor tuvo una falla de disco: la operación no se guardó. Avise al administrador del sistema"},
    {"XX",
     "El servidor tuvo una falla interna: la operación no se guardó. Avise al administrador del sistema"},
};

const char* porEstado(const char* estado) {
  for (const PorEstado& p : kPorEstado)
    if (std::strncmp(estado, p.estado, std::strlen(p.estado)) == 0) return p.mensaje;
  return nullptr;
}

// Our own functions raise their refusals in Spanish already: a code they
// give one (a reference to nothing, say) keeps their text.
bool levantadaPorNosotros(const PGresult* r) {
  const char* funcion = PQresultErrorField(r, PG_DIAG_SOURCE_FUNCTION);
  return funcion && std::strcmp(funcion, "exec_stmt_raise") == 0;
}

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

// 'invalid input syntax for type numeric: "12a"': the 12a.
std::string valorRechazado(const std::string& mensaje) {
  std::smatch valor;
  return std::regex_search(mensaje, valor, std::regex(": \"(.*)\"$")) ? valor[1].str() : "";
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
  if (std::strcmp(estado, kInterbloqueo) == 0 || std::strcmp(estado, kSerializacion) == 0)
    return "Otro usuario estaba modificando los mismos datos: la operacion no se guardo, intentela de nuevo";
  if (levantadaPorNosotros(r)) return mensaje;
  if (std::strcmp(estado, kTextoMuyLargo) == 0) {
    const std::string largo = largoPermitido(mensaje);
    return largo.empty() ? "El texto es demasiado largo para guardarse"
                         : "El texto es demasiado largo: no puede pasar de " + largo + " caracteres";
  }
  if (std::strcmp(estado, kNoEsDelTipo) == 0)
    return "El dato \"" + valorRechazado(mensaje) +
           "\" no tiene la forma esperada (un número, una fecha): la operación no se guardó";
  const std::string restriccion = restriccionEnEspanol(r, estado, mensaje);
  if (!restriccion.empty()) return restriccion;
  const char* traducido = porEstado(estado);
  return traducido ? traducido : mensaje;
}
