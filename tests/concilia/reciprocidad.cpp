#include "reciprocidad.h"

#include <cstdlib>

#include "mundo.h"

namespace {

// A movement of `importe` of the type in cash, as the counter posts a line
// with no commission: the type's account against the till, and the
// memorandum accounts when the type is kept in them.
void mueve(Sesion& s, Asiento& a, const char* tipo, Centavos importe, bool deposito) {
  const Fila t =
      s.filas(
           "select rtrim(cuentadeposito), rtrim(cuentaretiro), cuentaorden, rtrim(cuentaordendeudor),"
           " rtrim(cuentaordenacredor) from tipomovimiento where tipomovimientoid = '" +
           std::string(tipo) + "'")
          .at(0);
  a[cajaDe(s).cuenta] += deposito ? importe : -importe;
  a[deposito ? t.at(0) : t.at(1)] += deposito ? -importe : importe;
  if (t.at(2) == "S") {
    a[t.at(3)] += importe;
    a[t.at(4)] -= importe;
  }
}

}  // namespace

Asiento reciprocidadDevuelta(Sesion& s, const std::string& prestamo, Centavos saldoAntes) {
  const Fila r = s.filas(
                      "select e.aplicareciprocidad = 'S' and e.retirareciprocidad = 1,"
                      " round(t.reciprocidad * 100) from prestamos p"
                      " join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid"
                      " cross join empresa e where e.empresaid = 1 and p.prestamoid = " +
                      prestamo)
                     .at(0);
  if (r.at(0) != "t") return {};
  const Centavos devuelta = redondea(saldoAntes, std::atoll(r.at(1).c_str()), 10000);
  if (devuelta <= 0) return {};
  Asiento a;
  mueve(s, a, "RG", devuelta, false);
  mueve(s, a, "DV", devuelta, true);
  return a;
}
