#include "foundation/mensajeservidor.h"

#include <cstring>
#include <regex>

namespace {

const char* const kNumeroFueraDeRango = "22003";  // numeric_value_out_of_range
const char* const kTextoMuyLargo = "22001";       // string_data_right_truncation
const char* const kInterbloqueo = "40P01";        // deadlock_detected
const char* const kSerializacion = "40001";       // serialization_failure

// "value too long for type character varying(40)": the 40.
std::string largoPermitido(const std::string& mensaje) {
  std::smatch largo;
  return std::regex_search(mensaje, largo, std::regex("\\((\\d+)\\)")) ? largo[1].str() : "";
}

}  // namespace

std::string mensajeDelServidor(const PGresult* r) {
  if (!r) return "";
  const char* estado = PQresultErrorField(r, PG_DIAG_SQLSTATE);
  const char* primario = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
  const std::string mensaje = primario ? primario : PQresultErrorMessage(r);
  if (estado && std::strcmp(estado, kNumeroFueraDeRango) == 0)
    return "La cantidad es demasiado grande para guardarse";
  if (estado && (std::strcmp(estado, kInterbloqueo) == 0 || std::strcmp(estado, kSerializacion) == 0))
    return "Otro usuario estaba modificando los mismos datos: la operacion no se guardo, intentela de nuevo";
  if (estado && std::strcmp(estado, kTextoMuyLargo) == 0) {
    const std::string largo = largoPermitido(mensaje);
    return largo.empty() ? "El texto es demasiado largo para guardarse"
                         : "El texto es demasiado largo: no puede pasar de " + largo + " caracteres";
  }
  return mensaje;
}
