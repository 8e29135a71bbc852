/*
 * Tries receipts, grants and entries that the server is expected to refuse, on the session
 * received or on the manager's session for the same schema. A step that needs an existing member,
 * loan or series looks one up first and returns an empty string when there is none. The call runs
 * inside a transaction, and a refusal leaves it as an exception, so the description at the end is
 * returned only when the server accepted the attempt.
 */
#include "hostiles_derechos.h"

namespace {

// The lines are a JSON array quoted by literal, but socio is spliced in bare and so must be a
// numeric id.
void recibo(Sesion& s, const std::string& socio, const std::string& lineas) {
  s.transaccion(
      [&] { s.filas("select folio from registramovcaja(" + socio + ", " + s.literal(lineas) + ", '[]')"); });
}

}  // namespace

// Gone from the call, the recorded user is no argument: a call naming one
// finds no such function, which is the refusal.
std::string castigoANombreAjeno(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila p = algunaFila(m, g, "select prestamoid from prestamos where saldoprestamo > 0 order by 1");
  if (p.empty()) return "";
  try {
    g.transaccion([&] { g.valor("select castigoprestamo(" + p.at(0) + ", 'cajero')"); });
  } catch (const ErrorDelServidor& e) {
    // 42883 is PostgreSQL's code for an undefined function; another error is rethrown unchanged,
    // so that it does not pass for this refusal.
    if (e.codigo != "42883") throw;
    throw Rechazo("castigoprestamo no recibe el usuario");
  }
  return "castigo del prestamo " + p.at(0) + " a nombre del cajero";
}

std::string seDaUnModulo(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  // The server resolves session_user on the manager's own connection, so the one who grants and
  // the one who receives are the same user.
  g.transaccion([&] { g.valor("select spipermisomodulo('CASTIGO', session_user::text, 'S')"); });
  return "el gerente se da el modulo CASTIGO";
}

std::string medioCentavo(Mundo& m, Sesion& s) {
  const std::string socio = unSocio(m, s);
  if (socio.empty()) return "";
  recibo(s, socio, "[{\"tipo\":\"AH\",\"debe\":0.005}]");
  return "deposito de 0.005 del socio " + socio;
}

std::string depositoYRetiro(Mundo& m, Sesion& s) {
  const std::string socio = unSocio(m, s);
  if (socio.empty()) return "";
  recibo(s, socio, "[{\"tipo\":\"AH\",\"debe\":10,\"haber\":5}]");
  return "linea de ahorro con deposito de 10.00 y retiro de 5.00 del socio " + socio;
}

std::string precierreFuturo(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  g.transaccion([&] {
    // The first day of next month: during March this gives 01/04, and in December 01/01 of the
    // next year.
    g.valor(
        "select precierre(to_char(date_trunc('month', current_date) + interval '1 month', 'DD/MM/YYYY'))");
  });
  return "precierre del mes que viene";
}

std::string conceptoImportadoLargo(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const std::string clave = unSocio(m, g, "clavesocioint");
  if (clave.empty()) return "";
  g.transaccion([&] {
    g.valor("select imp_movimiento(" + g.literal(clave) + ", 'AH', repeat('c', 300), to_char(current_date, " +
            "'DD/MM/YYYY'), 10)");
  });
  return "movimiento importado del socio " + clave + " con un concepto de 300 caracteres";
}

std::string apellidoLargo(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  g.transaccion([&] { g.valor("select spisujeto(repeat('P', 41), '', 'LARGO', '', '', 0, '', '')"); });
  return "persona con un apellido de 41 caracteres";
}

std::string sabanaDeOtraCaja(Mundo& m, Sesion& s) {
  const std::string socio = unSocio(m, s);
  // Another user may share this session's series, so the series is compared as well as the user;
  // blank ones are left out.
  const Fila otra =
      algunaFila(m, s,
                 "select rtrim(serieuser) from parametros where usuarioid <> session_user"
                 " and serieuser <> (select serieuser from parametros where usuarioid = session_user)"
                 " and serieuser <> '' order by 1");
  if (socio.empty() || otra.empty()) return "";
  s.transaccion([&] {
    s.valor("select spisabana(1, " + socio + ", " + s.literal(otra.at(0)) +
            ", 0, to_char(current_date, 'DD/MM/YYYY'), 500, 1, 0, '', '', '', '', 0)");
  });
  return "fila de sabana de 500.00 en la caja de la serie " + otra.at(0);
}
