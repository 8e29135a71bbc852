#include "operaciones.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "bonificaciones.h"
#include "carreras.h"
#include "cobros.h"
#include "configuraciones.h"
#include "oraculo_cargos.h"
#include "oraculo_grupal.h"
#include "oraculo_inversiones.h"
#include "oraculo_periodos.h"
#include "oraculo_prestamos.h"
#include "preparativos.h"
#include "procampo.h"
#include "rechazos.h"
#include "reciprocidad.h"

namespace {

// Accounts of the demo chart the run posts its own vouchers to: an
// expense against paid-in capital, other income and bank fees.
constexpr const char* kGasto = "5-03-01-00-00-00-00";
constexpr const char* kCapital = "3-02-01-00-00-00-00";
constexpr const char* kOtrosIngresos = "4-03-00-00-00-00-00";
constexpr const char* kComisionBancaria = "5-03-02-00-00-00-00";
constexpr const char* kResultado = "3-01-01-00-00-00-00";

std::string texto(long n) { return std::to_string(n); }

Fecha finDeMes(const Fecha& f) {
  const int meses = f.anio() * 12 + f.mes();
  return Fecha{Fecha::de(meses / 12, meses % 12 + 1, 1).dias - 1};
}

Fecha masMeses(const Fecha& f, int n) {
  const int meses = f.anio() * 12 + f.mes() - 1 + n;
  return Fecha::de(meses / 12, meses % 12 + 1, f.dia() > 28 ? 28 : f.dia());
}

// The month before the calendar's, as its first and last day.
std::pair<Fecha, Fecha> mesAnterior(const Mundo& m) {
  const Fecha fin = m.mesAnterior();
  return {Fecha::de(fin.anio(), fin.mes(), 1), fin};
}

// The share of counter receipts whose answer is lost once they stood, so
// that the resend of a key that stood plays with one teller as with
// several, whatever the cuts.
constexpr double kRecibosPerdidos = 0.1;

}  // namespace

std::string recibo(Mundo& m, Sesion& s, const std::string& socio, const std::string& lineas) {
  const Caja c = cajaDe(s);
  const std::string clave = s.literal(m.clave());
  std::string folio;
  Asiento devuelta;
  if (m.azar(kRecibosPerdidos)) m.pierdeRespuesta();
  s.transaccion(
      [&] {
        const Filas guardado =
            folio.empty() ? Filas{} : s.filas("select folio from reciboporclave(" + clave + ")");
        const std::string respuesta = s.filas("select folio from registramovcaja(" + socio + ", " +
                                              s.literal(lineas) + ", '[]', " + clave + ")")
                                          .at(0)
                                          .at(0);
        if (!guardado.empty() && (respuesta != guardado[0].at(0) || guardado[0].at(0) != folio))
          throw Falla("el recibo " + c.serie + "-" + folio + " reenviado con su clave respondio el folio " +
                      respuesta + " y su clave da " + guardado[0].at(0));
        folio = respuesta;
        // Each payment line that left its loan owing nothing paid what the
        // loan owed before it: the reciprocity given back is on that.
        devuelta.clear();
        for (const Fila& l :
             s.filas("select x.prestamoid, x.capital from (select coalesce((l ->> 'prestamoid')::bigint,"
                     " (select p.prestamoid from prestamos p where p.referenciaprestamo = l ->> "
                     "'referenciaprestamo'))"
                     " as prestamoid, coalesce((l ->> 'capital')::numeric, 0)::numeric(14,2) as capital"
                     " from jsonb_array_elements(" +
                     s.literal(lineas) +
                     "::jsonb) l where l ->> 'tipo' = '00') x join prestamos p on p.prestamoid = x.prestamoid"
                     " where p.saldoprestamo = 0 and x.capital > 0"))
          for (const auto& [cuenta, importe] : reciprocidadDevuelta(s, l.at(0), centavos(l.at(1))))
            devuelta[cuenta] += importe;
      },
      true);
  if (!devuelta.empty()) m.modelo.asienta(s.esquema, "recibo " + c.serie + "-" + folio, devuelta);
  return c.serie + "-" + folio;
}

namespace {

// The share of group payments and imported files whose answer is lost
// once they stood, so that they are sent again with their key.
constexpr double kRespuestasPerdidas = 0.5;

// A posting sent again with its key after its answer was lost, as the
// window does: whether a posting of the key stood (else it is sent again
// whole). One that stood must be the folio first answered, and the posting
// sent again with the key (`reenvio`) must be refused naming that folio,
// posting nothing.
bool reenviadoConFolio(Sesion& s, const std::string& clave, const std::string& folio,
                       const std::string& reenvio) {
  const Filas guardado = s.filas("select folio from reciboporclave(" + clave + ")");
  if (guardado.empty()) return false;
  if (guardado[0].at(0) != folio)
    throw Falla("la clave " + clave + " da el folio " + guardado[0].at(0) + " y se respondio el " + folio);
  s.filas("savepoint reenvio");
  try {
    s.filas(reenvio);
  } catch (const Rechazo& r) {
    s.filas("rollback to savepoint reenvio");
    const std::string mensaje = r.what(), nombrado = "folio " + folio;
    if (mensaje.size() < nombrado.size() ||
        mensaje.compare(mensaje.size() - nombrado.size(), nombrado.size(), nombrado))
      throw Falla("el envio otra vez de la clave " + clave + " se rechazo sin nombrar el folio " + folio +
                  ": " + mensaje);
    return true;
  }
  throw Falla("el envio otra vez de la clave " + clave + ", ya registrada con el folio " + folio +
              ", se acepto");
}

// A file sent to the import with its key, as the window sends it; answers
// the server's rows. Sent again after a lost answer, the file of a key that
// stood must answer the rows it first answered (`primera`) and post
// nothing.
Filas importaConClave(Sesion& s, const std::string& clave, const std::string& consulta) {
  Filas respuesta;
  s.transaccion(
      [&] {
        const bool registrado = s.valor("select importacionporclave(" + clave + ")") == "t";
        Filas ahora = s.filas(consulta);
        if (registrado && ahora != respuesta)
          throw Falla("el archivo enviado otra vez con la clave " + clave +
                      " no respondio lo que respondio la primera vez");
        respuesta = std::move(ahora);
      },
      true);
  return respuesta;
}

}  // namespace

Asiento asiento(std::initializer_list<std::pair<std::string, Centavos>> lineas) {
  Asiento a;
  for (const auto& [cuenta, importe] : lineas) a[cuenta] += importe;
  return a;
}

namespace {

// The account a movement type's deposits go to.
std::string cuentaDeTipo(Sesion& s, const std::string& tipo) {
  return s.valor("select rtrim(cuentadeposito) from tipomovimiento where tipomovimientoid = " +
                 s.literal(tipo));
}

// A savings movement by the driver's rules for its type: a deposit's
// commission is the type's fixed amount plus its rate on the amount that
// reaches the account, rounded, and its VAT the type's VAT rate on that,
// rounded; the cash is the three together. A withdrawal pays the fixed
// commission and its VAT out of the balance, on top of the cash it pays
// out. Commission and VAT go to the type's accounts; a type kept in
// memorandum accounts records the cash there too.
struct Movimiento {
  Centavos efectivo, cargos;
  Asiento asiento;
};
Movimiento movimientoDeAhorro(Sesion& s, const std::string& tipo, Centavos importe, bool deposito) {
  const Fila t = s.filas(
                      "select rtrim(cuentadeposito), rtrim(cuentaretiro), rtrim(cuentacomision),"
                      " rtrim(cuentaivacomision), cuentaorden, rtrim(cuentaordendeudor),"
                      " rtrim(cuentaordenacredor), comision, round(porcomision * 1000000),"
                      " round(porivacomision * 1000000) from tipomovimiento where tipomovimientoid = " +
                      s.literal(tipo))
                     .at(0);
  const Centavos comision =
      centavos(t.at(7)) + (deposito ? redondea(importe, std::atoll(t.at(8).c_str()), 100000000) : 0);
  const Centavos iva = redondea(comision, std::atoll(t.at(9).c_str()), 100000000);
  const Centavos efectivo = deposito ? importe + comision + iva : importe;
  Movimiento m{efectivo, comision + iva,
               asiento({{cajaDe(s).cuenta, deposito ? efectivo : -efectivo},
                        {deposito ? t.at(0) : t.at(1), deposito ? -importe : importe + comision + iva},
                        {t.at(2), -comision},
                        {t.at(3), -iva}})};
  if (t.at(4) == "S") {
    m.asiento[t.at(5)] += efectivo;
    m.asiento[t.at(6)] -= efectivo;
  }
  return m;
}

// A savings movement posted alone on a receipt, kept in the model under
// the receipt's key; answers the folio.
std::string reciboDeAhorro(Mundo& m, Sesion& s, const std::string& socio, const std::string& tipo,
                           const Movimiento& mov, bool deposito, const std::string& extra = "") {
  const std::string folio = recibo(m, s, socio,
                                   "[{\"tipo\":\"" + tipo + "\",\"" + (deposito ? "debe" : "haber") +
                                       "\":" + pesos(mov.efectivo) + extra + "}]");
  m.modelo.asienta(s.esquema, "recibo " + folio, mov.asiento);
  return folio;
}

}  // namespace

std::string depositaAhorro(Mundo& m, Sesion& s, const std::string& socio, const std::string& tipo,
                           Centavos importe) {
  return reciboDeAhorro(m, s, socio, tipo, movimientoDeAhorro(s, tipo, importe, true), true);
}

long long tasaIva(Sesion& s) {
  return std::atoll(s.valor("select round(iva * 10000) from empresa order by empresaid limit 1").c_str());
}

namespace {

// An opening charge of a loan or line of a type, by the driver's rules:
// each opening rule of the charges asked (`tipos`, an SQL list) whose range
// holds the amount, its percentage of the amount or its fixed amount, with
// VAT at the company's rate where the rule bears it; and the rule's
// accounts.
struct Cargo {
  int tipo;
  Centavos importe, iva;
  std::string cuenta, cuentaIva;
  bool conIva;
};
std::vector<Cargo> cargosDeApertura(Sesion& s, const std::string& tipoprestamo, Centavos monto,
                                    const char* tipos) {
  std::vector<Cargo> cargos;
  for (const Fila& r : s.filas("select c.tipocargo, round(c.porcentaje * 10000), c.montocargo, c.aplicaiva,"
                               " rtrim(c.cuentaid), rtrim(c.cuentaivaid) from cargoprestamo c"
                               " where c.tipoprestamoid = " +
                               s.literal(tipoprestamo) + " and c.apertura = 1 and c.tipocargo in (" + tipos +
                               ") and " + pesos(monto) +
                               " between c.rangoinicial and c.rangofinal"
                               " order by c.cargoprestamoid")) {
    const long long porcentaje = std::atoll(r.at(1).c_str());
    const Centavos cargo = porcentaje > 0 ? redondea(monto, porcentaje, 1000000) : centavos(r.at(2));
    cargos.push_back({std::atoi(r.at(0).c_str()), cargo,
                      r.at(3) == "1" ? redondea(cargo, tasaIva(s), 10000) : 0, r.at(4), r.at(5),
                      r.at(3) == "1"});
  }
  return cargos;
}

}  // namespace

std::pair<std::string, std::vector<std::string>> poliza(Sesion& s, const Fecha& fecha, int periodo,
                                                        const char* tipo, const std::string& concepto,
                                                        const std::vector<LineaPoliza>& lineas) {
  const Caja c = cajaDe(s);
  const Fila numero = s.filas("select numero_poliza, referencia from rconspoliza(" + texto(fecha.anio()) +
                              ", " + texto(periodo) + ", '" + tipo + "', " + s.literal(c.serie) + ", 'M')")
                          .at(0);
  const std::string id =
      s.valor("select spipoliza(" + numero.at(1) + ", " + s.literal(c.serie) + ", 'M', " + numero.at(0) +
              ", " + texto(fecha.anio()) + ", " + texto(periodo) + ", '', '" + fecha.iso() + "', '" + tipo +
              "', '', '', " + s.literal(concepto) + ", '')");
  std::vector<std::string> ids;
  for (const auto& [cuenta, debe, haber, prestamo] : lineas)
    ids.push_back(s.valor("select spimovipoliza(" + id + ", " + s.literal(cuenta) + ", 'CONC', '', " + debe +
                          ", " + haber + ", '', '', " + s.literal(concepto) + ", " + prestamo + ")"));
  return {id, ids};
}

const char* const kAhorroConComision = "AC";

void creaAhorroConComision(Sesion& g) {
  if (!g.filas("select 1 from tipomovimiento where tipomovimientoid = " + g.literal(kAhorroConComision))
           .empty())
    return;
  const std::string ahorro = cuentaDeTipo(g, "AH");
  g.transaccion([&] {
    g.valor("select spitipomovimiento(" + g.literal(kAhorroConComision) + ", 'Ahorro con comision', 'S', " +
            g.literal(ahorro) + ", " + g.literal(ahorro) +
            ", '5-01-01-00-00-00-00', '4-01-01-00-00-00-00', '2-02-03-00-00-00-00',"
            " '2-02-01-00-00-00-00', 'D', 'S', 'S', 0, '6-02-01-00-00-00-00', '6-01-01-00-00-00-00', 'S',"
            " '2-02-01-00-00-00-00', 2.50, 1.25, 16, '4-02-00-00-00-00-00', '2-02-02-00-00-00-00', 1)");
  });
}

namespace {

// ---- Savings at the counter.

// The savings types the counter plays: the demo's ordinary savings, which
// charge nothing, and the run's own, which charge a commission.
std::string tipoDeAhorro(Mundo& m) { return m.azar(0.3) ? kAhorroConComision : "AH"; }

// Now and then the deposit carries a commission and VAT of the client's
// own, which the server must ignore: it posts its type's.
std::string depositoAhorro(Mundo& m) {
  Sesion& s = m.cajero(m.rama());
  const std::string socio = unSocio(m, s);
  const std::string tipo = tipoDeAhorro(m);
  const Movimiento mov = movimientoDeAhorro(s, tipo, centavos(m.importe(50, 8000)), true);
  const std::string ajenas =
      m.azar(0.25) ? ",\"comisiones\":" + m.importe(0.01, 40) + ",\"ivacomisiones\":" + m.importe(0.01, 9)
                   : "";
  const std::string folio = reciboDeAhorro(m, s, socio, tipo, mov, true, ajenas);
  return "deposito " + tipo + " de " + pesos(mov.efectivo) + (ajenas.empty() ? "" : " con cargos" + ajenas) +
         " al socio " + socio + ", folio " + folio + " (" + s.usuario + "@" + s.esquema + ")";
}

// Up to what the member holds less the type's commission on a
// withdrawal, or (`excedido`) past it.
std::string retira(Mundo& m, bool excedido) {
  Sesion& s = m.cajero(m.rama());
  const std::string tipo = tipoDeAhorro(m);
  const Centavos cargos = movimientoDeAhorro(s, tipo, 0, false).cargos;
  const Fila f = algunaFila(m, s,
                            "select m.socioid, sum(m.debe - m.haber) from movicaja m"
                            " where m.tipomovimientoid = " +
                                s.literal(tipo) +
                                " and m.estatusmovicaja = 'A'"
                                " group by m.socioid having sum(m.debe - m.haber) >= 1 + " +
                                pesos(cargos) + " order by 1");
  if (f.empty()) return "";
  const double saldo = static_cast<double>(centavos(f.at(1)) - cargos) / 100;
  const Movimiento mov = movimientoDeAhorro(
      s, tipo, centavos(excedido ? m.importe(saldo + 0.01, saldo + 500) : m.importe(1, saldo)), false);
  const std::string folio = reciboDeAhorro(m, s, f.at(0), tipo, mov, false);
  return "retiro " + tipo + " de " + pesos(mov.efectivo) + " (saldo " + f.at(1) + ") del socio " + f.at(0) +
         ", folio " + folio + " (" + s.usuario + "@" + s.esquema + ")";
}

std::string retiroAhorro(Mundo& m) { return retira(m, false); }
// Refused past the balance, as it should be: that refusal is what it
// plays.
std::string retiroExcedido(Mundo& m) {
  try {
    return retira(m, true);
  } catch (const Rechazo& r) {
    if (std::string(r.what()).find("excede el saldo") == std::string::npos) throw;
    return std::string("retiro de mas rechazado: ") + r.what();
  }
}

// Charges paid at the counter with no loan named: collection costs (0A)
// and share-capital contributions (0D, 0E), each to its type's account.
std::string cargoEnCaja(Mundo& m) {
  Sesion& s = m.cajero(m.rama());
  const std::string socio = unSocio(m, s);
  std::string lineas;
  Asiento esperado;
  Centavos efectivo = 0;
  for (long n = m.entre(1, 3); n > 0; --n) {
    const std::string tipo = m.uno(std::vector<std::string>{"0A", "0D", "0E"}),
                      importe = m.importe(0.01, 900);
    lineas +=
        std::string(lineas.empty() ? "[" : ",") + "{\"tipo\":\"" + tipo + "\",\"debe\":" + importe + "}";
    esperado[cuentaDeTipo(s, tipo)] -= centavos(importe);
    efectivo += centavos(importe);
  }
  esperado[cajaDe(s).cuenta] += efectivo;
  const std::string folio = recibo(m, s, socio, lineas + "]");
  m.modelo.asienta(s.esquema, "recibo " + folio, esperado);
  return "cargos de " + pesos(efectivo) + " en caja del socio " + socio + ", folio " + folio + " (" +
         s.usuario + "@" + s.esquema + ")";
}

// A file of savings movements as the import window posts it: a deposit
// and then a withdrawal of a few members, each member in one of the
// savings types the counter plays (the first in the one that charges), the
// withdrawal mostly within the deposit before it, so that it finds a
// balance, now and then past what the member holds, which the file
// refuses alone; and a line of each type that takes no deposit or pays no
// withdrawal the other way, which the file must refuse.
std::string importaMovimientos(Mundo& m) {
  Sesion& s = m.gerente(m.rama());
  const Filas socios = algunasFilas(m, s, "select clavesocioint from socio order by 1", 3);
  if (socios.empty()) return "";
  const std::string hoy = s.valor("select current_date");
  // Each line the file may post: its type, amount and whether a deposit.
  std::vector<std::tuple<std::string, Centavos, bool>> permitidas;
  std::string archivo;
  for (const Fila& f : socios) {
    const std::string tipo = &f == &socios.front() ? kAhorroConComision : tipoDeAhorro(m);
    const Centavos entra = centavos(m.importe(10, 900));
    const double cabe = static_cast<double>(entra - movimientoDeAhorro(s, tipo, 0, false).cargos) / 100;
    const Centavos sale = centavos(m.azar(0.8) ? m.importe(1, cabe) : m.importe(1, 1200));
    for (const bool deposito : {true, false}) {
      permitidas.emplace_back(tipo, deposito ? entra : sale, deposito);
      const auto& [_, importe, __] = permitidas.back();
      archivo += texto(static_cast<long>(permitidas.size())) + "," + f.at(0) + "," + tipo + "," +
                 (deposito ? "Importado" : "") + "," + hoy + "," + (deposito ? "" : "-") + pesos(importe) +
                 "\n";
    }
  }
  long linea = static_cast<long>(permitidas.size());
  for (const Fila& t :
       s.filas("select rtrim(tipomovimientoid), aceptadeposito = 'N' from tipomovimiento"
               " where (aceptadeposito = 'N' or aceptaretiro = 'N')"
               "   and tipomovimientoid not in ('00', 'RM', 'L0', '0A', '0B', '0C', '0D', '0E')"
               " order by 1"))
    archivo += texto(++linea) + "," + m.uno(socios).at(0) + "," + t.at(0) + ",Prohibido," + hoy + "," +
               (t.at(1) == "t" ? "" : "-") + m.importe(1, 50) + "\n";
  const std::string clave = s.literal(m.clave());
  // A run imports few such files: each loses its answer once it stood, so
  // that its resend with the key plays in every run.
  m.pierdeRespuesta();
  const Filas lineas =
      importaConClave(s, clave,
                      "select linea, movicajaid from importamovimientos(" + s.literal(archivo) + ", " +
                          clave + ") where movicajaid is not null order by linea");
  // Each line posted as the counter posts its movement.
  Asiento esperado;
  for (const Fila& l : lineas) {
    const size_t n = std::strtoul(l.at(0).c_str(), nullptr, 10);
    if (n > permitidas.size())
      throw Falla("la importacion registro la linea " + l.at(0) +
                  ", de un tipo que no acepta ese movimiento: " + archivo);
    const auto& [tipo, importe, deposito] = permitidas[n - 1];
    for (const auto& [cuenta, c] : movimientoDeAhorro(s, tipo, importe, deposito).asiento)
      esperado[cuenta] += c;
  }
  if (!lineas.empty()) {
    m.modelo.asienta(s.esquema, "importacion de la linea de caja " + lineas[0].at(1), esperado);
    std::string ids;
    for (const Fila& l : lineas) ids += (ids.empty() ? "" : ",") + l.at(1);
    exigeEfectivo(s, "array(select referenciacaja from movicaja where movicajaid in (" + ids + "))",
                  esperado[cajaDe(s).cuenta], "la importacion");
  }
  return "importacion de movimientos: " + texto(static_cast<long>(lineas.size())) + " de " + texto(linea) +
         " registrados (" + s.usuario + "@" + s.esquema + ")";
}

// A person admitted as a member at the counter, as the member window
// writes one (the person, their address, the member under the next key),
// and their opening deposit.
std::string abreSocio(Mundo& m) {
  Sesion& s = m.cajero(m.rama());
  const Fila c =
      algunaFila(m, s, "select coloniaid, ciudadmexid, nombrecolonia, cp from colonia order by 1 limit 20");
  if (c.empty()) return "";
  std::string socio, clave;
  s.transaccion([&] {
    const std::string sujeto = s.valor("select spisujeto('Concilia', 'Prueba', 'Socio " +
                                       texto(m.entre(1, 99999)) + "', '', '', 30, '1990-01-01', '')");
    s.valor("select spidomicilio(" + c.at(1) + ", " + sujeto + ", 'Calle Uno', '1', '', " +
            s.literal(c.at(2)) + ", " + c.at(3) + ", '', '', " + c.at(0) + ")");
    clave = s.valor("select nextsocio()");
    socio = s.valor("select spisocio(" + sujeto + ", '01', " + s.literal(clave) + ", '" + m.hoy().iso() +
                    "', '', 0, 0)");
  });
  const Movimiento mov = movimientoDeAhorro(s, "AH", centavos(m.importe(100, 3000)), true);
  const std::string folio = reciboDeAhorro(m, s, socio, "AH", mov, true);
  return "alta del socio " + clave + " con deposito de " + pesos(mov.efectivo) + ", folio " + folio + " (" +
         s.usuario + "@" + s.esquema + ")";
}

// A savings contract of the product "AH" at its own rate for a member who
// has none in force, dated on the calendar's day, so the savings accrual
// has something to run on; every other one is a term contract of 90 days,
// which the accrual leaves to its payment at maturity. Now and then a
// member's second contract of the product, at term: the member's savings
// of it stay one balance.
std::string contratoAhorro(Mundo& m) {
  Sesion& s = m.cajero(m.rama());
  const bool segundo = m.azar(0.25);
  const Fila f =
      algunaFila(m, s,
                 std::string("select s.socioid from socio s where ") + (segundo ? "" : "not ") +
                     "exists (select 1 from contrato c"
                     " where c.socioid = s.socioid and c.tipomovimientoid = 'AH' and c.estatuscontrato = 1)"
                     " order by 1");
  if (f.empty()) return "";
  const std::string vence = segundo || m.entre(0, 1) == 1 ? Fecha{m.hoy().dias + 90}.iso() : "";
  std::string numero;
  s.transaccion([&] {
    numero = s.filas("select nocontrato from spicontrato(" + f.at(0) + ", 'AH', '" + m.hoy().iso() +
                     "', 0, '', 1, 0, '" + vence + "', 0, 0, 0, 0)")
                 .at(0)
                 .at(0);
  });
  return "contrato de ahorro " + numero + (vence.empty() ? "" : " a plazo al " + vence) + " del socio " +
         f.at(0) + " (" + s.usuario + "@" + s.esquema + ")";
}

// An entry without its accounts of no movement, as the ledger reads.
Asiento sinCeros(Asiento a) {
  for (auto i = a.begin(); i != a.end();) i = i->second == 0 ? a.erase(i) : std::next(i);
  return a;
}

std::string describe(const Asiento& a) {
  std::string texto;
  for (const auto& [cuenta, importe] : a)
    if (importe != 0) texto += (texto.empty() ? "" : ", ") + pesos(importe) + " en '" + cuenta + "'";
  return texto.empty() ? "nada" : texto;
}

// ---- Loans.

}  // namespace

std::string otorga(Mundo& m, Sesion& g, const std::string& tipos, std::string* otorgado,
                   const Condiciones* de) {
  const Fila t = algunaFila(m, g,
                            "select tipoprestamoid, tasa_normal, tasa_mora, clavefinalidad,"
                            " coalesce(calculonormalid, 0), coalesce(calculomoraid, 0) from tipoprestamo"
                            " where tipoprestamoid in (" +
                                tipos + ") order by 1");
  if (t.empty()) return "";
  const std::string socio = de && !de->socio.empty() ? de->socio : unSocio(m, g);
  const std::string referencia = g.valor("select nextprestamo()");
  const std::string monto = m.importe(1000, 20000);
  const int plazo = static_cast<int>(m.entre(3, 12));
  const Fecha otorga{m.hoy().dias - (de ? de->diasAtras : 0)};
  // Up to three guarantors now and then, as the guarantor dialog adds them.
  const Filas avales = algunasFilas(
      m, g, "select socioid, sujetoid, clavesocioint from socio where socioid <> " + socio + " order by 1",
      m.azar(0.4) ? static_cast<size_t>(m.entre(1, 3)) : 0);
  g.transaccion([&] {
    const std::string id = g.valor(
        "select spiprestamos(" + g.literal(referencia) + ", " + monto + ", " + monto + ", " + texto(plazo) +
        ", '" + otorga.iso() + "', '" + masMeses(otorga, plazo).iso() + "', " + g.literal(t.at(0)) + ", " +
        t.at(1) + ", " + t.at(2) + ", " + socio + ", 0, 1, " + texto(otorga.dia() > 28 ? 28 : otorga.dia()) +
        ", '" + masMeses(otorga, 1).iso() + "', 'HIP', 0, 'VIG', " + g.literal(t.at(3)) + ", " + t.at(4) +
        ", " + t.at(5) + ", 0, " + (de ? de->solicitud : "NULL") + ", 0, 0, 0, 0, 0, 0, '" + otorga.iso() +
        "', 'N', 0, 0, 0, 0)");
    long n = 0;
    for (const Fila& a : avales)
      g.valor("select spiaval(" + id + ", " + a.at(0) + ", " + a.at(1) + ", 100, 'Vecino', 0, " + texto(++n) +
              ", NULL, " + g.literal(a.at(2)) + ")");
  });
  if (otorgado) *otorgado = referencia;
  return "prestamo " + referencia + " " + t.at(0) + " de " + monto + " a " + texto(plazo) +
         " meses al socio " + socio +
         (avales.empty() ? "" : " con " + texto(static_cast<long>(avales.size())) + " avales") + " en " +
         g.esquema;
}

Asiento ordenDeAvales(Sesion& s, const std::string& prestamo) {
  const Fila p = s.filas(
                      "select p.montoprestamo, rtrim(t.cuentaordenaval), rtrim(t.cuentaordenavalacredor),"
                      " (select e.ordenaval from empresa e where e.empresaid = 1),"
                      " (select count(*) from avales a where a.prestamoid = p.prestamoid)"
                      " from prestamos p join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid"
                      " where p.prestamoid = " +
                      prestamo)
                     .at(0);
  const long avales = std::atol(p.at(4).c_str());
  if (p.at(3) != "1" || avales < 1 || avales > 3) return {};
  return asiento({{p.at(1), centavos(p.at(0))}, {p.at(2), -centavos(p.at(0))}});
}

namespace {

std::string otorgaPrestamo(Mundo& m) { return otorga(m, m.gerente(m.rama()), "'ORD', 'AHO', 'VIV'"); }

}  // namespace

const std::string kPagado =
    "(exists (select 1 from movicaja m where m.prestamoid = p.prestamoid and m.tipomovimientoid = 'RM'"
    "           and m.estatusmovicaja = 'A')"
    " or exists (select 1 from movibanco b join polizas z on z.polizaid = b.polizaid and not z.cancelada"
    "             where b.prestamoid = p.prestamoid)"
    " or p.essobreprestamo = 1)";

const std::string kColumnasDePrestamo =
    "p.prestamoid, p.referenciaprestamo, p.socioid, p.saldoprestamo, p.tipoprestamoid";

const std::string kSinEntregar =
    "select p.prestamoid, p.referenciaprestamo, p.montoprestamo, p.socioid, rtrim(t.cuentaactivo),"
    " p.tipoprestamoid"
    "  from prestamos p join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid"
    " where p.saldoprestamo = p.montoprestamo and not " +
    kPagado + " order by 1";

namespace {

// A loan paid out that still owes, granted by the calendar's day; mostly
// one with an instalment due and unpaid by then, so payments find
// interest and capital due.
Fila prestamoQueDebe(Mundo& m, Sesion& s, const std::string& columnas) {
  const std::string consulta = "select " + columnas +
                               " from prestamos p where p.saldoprestamo > 0 and p.fecha_otorga <= '" +
                               m.hoy().iso() + "' and " + kPagado;
  if (m.azar(0.7)) {
    const Fila f =
        algunaFila(m, s,
                   consulta +
                       " and exists (select 1 from amortizaciones a where a.prestamoid = p.prestamoid"
                       " and a.fechadepago <= '" +
                       m.hoy().iso() + "' and a.abonopagado < a.importeamortizacion) order by 1");
    if (!f.empty()) return f;
  }
  return algunaFila(m, s, consulta + " order by 1");
}

// Charge lines of a loan at the counter, one for each of the rows the SQL
// gives (movement type, charge type or NULL, charge, VAT) with something
// to pay: cash in, the charge and its VAT to the accounts the counter
// posts them to, the loan type's rule of that charge, else the movement
// type's. Answers the lines (JSON, each after a comma) and what they post.
// Only a partial payment's lines carry their VAT (`parcial`): the split
// holds it; any other charge line's VAT is the server's to work out.
std::pair<std::string, Asiento> lineasDeCargos(Sesion& s, const std::string& prestamo,
                                               const std::string& cargos, bool parcial = false) {
  std::string lineas;
  Asiento a;
  for (const Fila& r :
       s.filas("select x.tipo, x.monto, x.iva, rtrim(coalesce(r.cuenta, t.cuentadeposito)),"
               " rtrim(coalesce(r.cuentaiva, t.cuentaivacomision)) from (" +
               cargos +
               ") x(tipo, tipocargo, monto, iva)"
               " join tipomovimiento t on t.tipomovimientoid = x.tipo"
               " left join lateral cuentascargo(" +
               prestamo + ", x.tipocargo, x.tipo <> '0C') r on true where x.monto + x.iva > 0")) {
    const Centavos cargo = centavos(r.at(1)), iva = centavos(r.at(2));
    lineas += ",{\"tipo\":\"" + r.at(0) + "\",\"debe\":" + pesos(cargo + iva) +
              (parcial ? ",\"ivacomisiones\":" + pesos(iva) : "") + ",\"prestamoid\":" + prestamo + "}";
    a[cajaDe(s).cuenta] += cargo + iva;
    a[r.at(3)] -= cargo;
    a[r.at(4)] -= iva;
  }
  return {lineas, a};
}

// The opening charges (0, 1, 3, 4) a loan owes, by the charges' oracle.
std::vector<int> cargosDebidos(Sesion& s, const std::string& prestamo) {
  const CargosOraculo o = CargosOraculo::lee(s, prestamo);
  std::vector<int> debidos;
  for (int tipoCargo : {0, 1, 3, 4})
    if (o.apertura(tipoCargo).importe > 0) debidos.push_back(tipoCargo);
  return debidos;
}

// The opening charges a loan owes, as cargosDeAperturaDebidos gives them,
// or only the charge given; empty when it owes none of them.
std::string cargosEnCaja(Sesion& s, const std::string& prestamo, int cargo) {
  const std::vector<int> debidos = cargosDebidos(s, prestamo);
  if (cargo < 0 ? debidos.empty() : std::find(debidos.begin(), debidos.end(), cargo) == debidos.end())
    return "";
  const std::string todos = cargosDeAperturaDebidos(s, prestamo);
  if (cargo < 0) return todos;
  return "select * from (" + todos +
         ") x(tipo, tipocargo, monto, iva) where x.tipocargo = " + std::to_string(cargo);
}

}  // namespace

std::pair<std::string, Asiento> reciboDeDesembolso(Sesion& s, const Fila& p) {
  auto [cargos, esperado] = lineasDeCargos(s, p.at(0), cargosDeAperturaDebidos(s, p.at(0)));
  const std::string lineas = "[{\"tipo\":\"RM\",\"haber\":" + p.at(2) + ",\"referenciaprestamo\":\"" +
                             p.at(1) + "\"}" + cargos + "]";
  esperado[cajaDe(s).cuenta] -= centavos(p.at(2));
  esperado[p.at(4)] += centavos(p.at(2));
  for (const auto& [cuenta, importe] : ordenDeAvales(s, p.at(0))) esperado[cuenta] += importe;
  return {lineas, esperado};
}

std::string desembolsaEnCaja(Mundo& m, Sesion& s, const Fila& p) {
  const auto [lineas, esperado] = reciboDeDesembolso(s, p);
  std::string folio;
  try {
    folio = recibo(m, s, p.at(3), lineas);
  } catch (const Rechazo& r) {
    // The lines withhold what the rules charge: only another teller's
    // payout of the same loan, or the member paying its charges at another
    // till meanwhile, may stand in the way.
    if (s.filas("select 1 from prestamos p where p.prestamoid = " + p.at(0) + " and " + kPagado).empty() &&
        reciboDeDesembolso(s, p).first == lineas)
      throw Falla("el desembolso en caja del prestamo " + p.at(1) + ", que retiene " + describe(esperado) +
                  ", fue rechazado: " + r.what());
    throw;
  }
  m.modelo.asienta(s.esquema, "recibo " + folio, esperado);
  return "desembolso en caja de " + p.at(2) + " del prestamo " + p.at(1) + ", folio " + folio + " (" +
         s.usuario + "@" + s.esquema + ")";
}

std::string pagaCargosDeApertura(Mundo& m, Sesion& s, const Fila& p, int cargo) {
  const std::string cargos = cargosEnCaja(s, p.at(0), cargo);
  if (cargos.empty()) return "";
  const auto [lineas, esperado] = lineasDeCargos(s, p.at(0), cargos);
  if (lineas.empty()) return "";
  std::string folio;
  try {
    folio = recibo(m, s, p.at(3), "[" + lineas.substr(1) + "]");
  } catch (const Rechazo& r) {
    // Refused only when another teller paid the loan out, or took its
    // charges, since they were read.
    const std::string ahora = cargosEnCaja(s, p.at(0), cargo);
    if (s.filas("select 1 from prestamos p where p.prestamoid = " + p.at(0) + " and " + kPagado).empty() &&
        !ahora.empty() && lineasDeCargos(s, p.at(0), ahora).first == lineas)
      throw Falla("el pago en caja de los cargos de apertura del prestamo " + p.at(1) + " (" +
                  describe(esperado) + ") fue rechazado: " + r.what());
    throw RechazoVerificado(r.what());
  }
  m.modelo.asienta(s.esquema, "recibo " + folio, esperado);
  return "cargos de apertura del prestamo " + p.at(1) + " pagados en caja (" + describe(esperado) +
         "), folio " + folio + " (" + s.usuario + "@" + s.esquema + ")";
}

namespace {

// A loan waiting for its payout; with none (the payouts outrun the
// grants), one the branch's manager grants first, told in `antes`.
Fila porEntregar(Mundo& m, Sesion& s, const std::string& rama, std::string& antes) {
  const Fila p = algunaFila(m, s, kSinEntregar);
  if (!p.empty()) return p;
  std::string referencia;
  antes = otorga(m, m.gerente(rama), "'ORD', 'AHO', 'VIV'", &referencia);
  if (antes.empty()) return {};
  antes += "; ";
  return algunaFila(
      m, s, "select * from (" + kSinEntregar + ") x where x.referenciaprestamo = " + s.literal(referencia));
}

std::string desembolsoCaja(Mundo& m) {
  const std::string rama = m.rama();
  Sesion& s = m.cajero(rama);
  std::string antes;
  const Fila p = porEntregar(m, s, rama, antes);
  return p.empty() ? "" : antes + desembolsaEnCaja(m, s, p);
}

// A member paying at the counter what a loan not yet paid out owes of its
// opening charges, before its payout: the payout then withholds nothing
// of them; now and then only one of those it owes, and the payout
// withholds the rest.
// With no such loan owing any, one of a type whose rules charge at opening
// is granted first.
std::string cargoDePrestamoEnCaja(Mundo& m) {
  const std::string rama = m.rama();
  Sesion& s = m.cajero(rama);
  const long uno = m.azar(0.4) ? m.entre(0, 3) : -1;
  Fila p = algunaFila(m, s, kSinEntregar);
  if (p.empty() || cargosDebidos(s, p.at(0)).empty()) {
    Sesion& g = m.gerente(rama);
    const std::string tipos = g.valor(
        "select coalesce(string_agg(distinct quote_literal(tipoprestamoid), ', '), '') from cargoprestamo"
        " where apertura = 1 and tipoprestamoid in ('ORD', 'AHO', 'VIV')");
    std::string referencia;
    if (tipos.empty() || otorga(m, g, tipos, &referencia).empty()) return "";
    p = algunaFila(
        m, s, "select * from (" + kSinEntregar + ") x where x.referenciaprestamo = " + s.literal(referencia));
    if (p.empty()) return "";
  }
  const std::vector<int> debidos = cargosDebidos(s, p.at(0));
  return pagaCargosDeApertura(
      m, s, p, uno < 0 || debidos.empty() ? -1 : debidos[static_cast<size_t>(uno) % debidos.size()]);
}

// The teller's partial payment: what the loan owes of charges, arrears
// and interest and part of its capital, in odd cents, split by the
// oracle's rule (charges first, collection then the opening commission,
// then arrears and interest, then insurance, the rest to capital), held
// against the split the window shows (distribuyeabono), sent as the
// payment line marked "parcial" and a charge line for each charge it pays.
// The charges owed are the charges' oracle's.
std::string abonoParcial(Mundo& m) {
  Sesion& s = m.cajero(m.rama());
  const Fila p = prestamoQueDebe(m, s, "p.prestamoid, p.referenciaprestamo, p.socioid, p.saldoprestamo");
  if (p.empty()) return "";
  const Centavos saldo = centavos(p.at(3)),
                 aCapital =
                     centavos(m.importe(0.01, static_cast<double>(std::min(saldo, Centavos{300000})) / 100));
  // The dues, the charges and the server's split are read in one snapshot:
  // another teller's payment of the loan between two of the readings would
  // move one and not the others.
  std::optional<PrestamoOraculo> leido;
  std::vector<Centavos> cargos;
  Adeudo debe;
  Fila d;
  Centavos pago = 0;
  bool cobraCobranza = false;
  s.transaccion([&] {
    s.filas("set transaction isolation level repeatable read, read only");
    leido = PrestamoOraculo::lee(s, p.at(0));
    debe = adeudoRevisado(s, p.at(0), m.hoy());
    // No rule charges collection: the loan owes none.
    const CargosOraculo k = CargosOraculo::lee(s, p.at(0));
    cobraCobranza = k.deCuotas(2, m.hoy()).importe > 0;
    if (cobraCobranza) return;
    const CargoDebido debeComision = k.apertura(0), debeSeguro = k.deCuotas(1, m.hoy());
    cargos = {0, 0, debeComision.importe, debeComision.iva, debeSeguro.importe, debeSeguro.iva};
    pago = aCapital + debe.moratorio + debe.interes + debe.iva;
    for (Centavos c : cargos) pago += c;
    d = s.filas(
             "select cobranza, ivacobranza, comision, ivacomision, moratorio, normal, iva, seguro,"
             " ivaseguro, capital from distribuyeabono(" +
             p.at(0) + ", " + pesos(pago) + ")")
            .at(0);
  });
  if (cobraCobranza) return "";
  const PrestamoOraculo& o = *leido;
  // The oracle's split, in distribuyeabono's columns.
  const long long tasaCargos = tasaIva(s);
  Centavos queda = pago;
  const auto toma = [&](Centavos cargo, Centavos iva, long long tasa) {
    const Parte x = parte(cargo, iva, tasa, queda);
    queda -= x.cubre;
    return x;
  };
  const Parte cobranza = toma(cargos[0], cargos[1], tasaCargos),
              comision = toma(cargos[2], cargos[3], tasaCargos),
              interes = toma(debe.moratorio + debe.interes, debe.iva, o.tasaDeIva()),
              seguro = toma(cargos[4], cargos[5], tasaCargos);
  const Centavos moratorio = std::min(interes.paga, debe.moratorio);
  const std::vector<std::string> propio = {pesos(cobranza.paga),
                                           pesos(cobranza.cubre - cobranza.paga),
                                           pesos(comision.paga),
                                           pesos(comision.cubre - comision.paga),
                                           pesos(moratorio),
                                           pesos(interes.paga - moratorio),
                                           pesos(interes.cubre - interes.paga),
                                           pesos(seguro.paga),
                                           pesos(seguro.cubre - seguro.paga),
                                           pesos(queda)};
  if (d != propio) {
    std::string uno, otro;
    for (size_t i = 0; i < d.size(); ++i) uno += " " + d[i], otro += " " + propio[i];
    throw Falla("el abono parcial de " + pesos(pago) + " al prestamo " + p.at(1) + " se reparte en" + uno +
                " y el oraculo lo reparte en" + otro);
  }
  auto [lineas, esperado] =
      lineasDeCargos(s, p.at(0),
                     "values ('0A', null::integer, " + propio[0] + ", " + propio[1] + "), ('0B', 0, " +
                         propio[2] + ", " + propio[3] + "), ('0C', 1, " + propio[7] + ", " + propio[8] + ")",
                     true);
  const Centavos enPago = interes.cubre + queda;
  for (const auto& [cuenta, importe] : asientoDePago(s, p.at(0), propio[9], propio[5], propio[4], propio[6]))
    esperado[cuenta] += importe;
  std::string folio;
  try {
    folio = recibo(m, s, p.at(2),
                   "[{\"tipo\":\"00\",\"debe\":" + pesos(enPago) + ",\"capital\":" + propio[9] +
                       ",\"intnormal\":" + propio[5] + ",\"intmoratorio\":" + propio[4] +
                       ",\"iva\":" + propio[6] + ",\"prestamoid\":" + p.at(0) + ",\"referenciaprestamo\":\"" +
                       p.at(1) + "\",\"parcial\":true}" + lineas + "]");
  } catch (const Rechazo& r) {
    // Refused only when another payment of the loan stood since the
    // snapshot: its dues are then others.
    if (adeudoRevisado(s, p.at(0), m.hoy()) == debe &&
        s.valor("select saldoprestamo from prestamos where prestamoid = " + p.at(0)) == p.at(3))
      throw Falla("el abono parcial de " + pesos(pago) + " al prestamo " + p.at(1) + " se rechaza (" +
                  r.what() + ") sin que otro pago lo moviera");
    throw RechazoVerificado(r.what());
  }
  m.modelo.asienta(s.esquema, "recibo " + folio, esperado);
  return "abono parcial de " + pesos(pago) + " (capital " + propio[9] + ") al prestamo " + p.at(1) +
         ", folio " + folio + " (" + s.usuario + "@" + s.esquema + ")";
}

// What the bank window withholds from a loan it pays out, by the same
// server rules it asks: the opening commission (the company's own when it
// charges one) and each opening insurance and contribution still owed,
// each with its VAT, on the accounts the server posts that charge to; as
// voucher lines.
std::vector<LineaPoliza> retencionesDeBanco(Sesion& g, const std::string& prestamo) {
  std::vector<LineaPoliza> lineas;
  const auto retiene = [&](const std::string& cargo, const std::string& cuentas) {
    const Fila c = g.filas(cargo).at(0);
    const Filas k = g.filas(cuentas);
    const std::string cuenta = k.empty() ? "" : k[0].at(0), cuentaIva = k.empty() ? "" : k[0].at(1);
    if (centavos(c.at(0)) > 0) lineas.emplace_back(cuenta, "0", c.at(0), prestamo);
    if (centavos(c.at(1)) > 0) lineas.emplace_back(cuentaIva, "0", c.at(1), prestamo);
  };
  retiene(g.valor("select comisionacreditos from empresa where empresaid = 1") == "1"
              ? "select comision, ivacomision from comisionaperturaempresa(" + prestamo + ")"
              : "select comision, ivacomision from verificacomisionprestamo(" + prestamo + ", 1, 0)",
          "select rtrim(cuenta), rtrim(cuentaiva) from cuentascomision(" + prestamo + ")");
  for (const char* tipo : {"1", "3", "4"})
    retiene("select monto, iva from verificacargoapertura(" + prestamo + ", " + tipo + ")",
            "select rtrim(cuenta), rtrim(cuentaiva) from cuentascargo(" + prestamo + ", " + tipo + ", true)");
  return lineas;
}

// Whether a loan drawn from a list of loans is in it still: another
// teller's payout may have taken it out since.
bool sigueEnLista(Sesion& s, const std::string& lista, const std::string& prestamo) {
  return !s.filas("select 1 from (" + lista + ") x where x.prestamoid = " + prestamo).empty();
}

// The manager cancels a voucher: it takes back what the model posted
// under it; a voucher the run found at its start (which the model never
// worked out) takes back its standing lines.
void cancelaLaPoliza(Mundo& m, Sesion& g, const std::string& polizaid) {
  const std::string clave = "poliza " + polizaid;
  const bool propia = m.modelo.conoce(g.esquema, clave);
  Asiento reverso = propia ? Asiento{} : Modelo::lineas(g, polizaid);
  for (auto& [cuenta, importe] : reverso) importe = -importe;
  g.transaccion([&] { g.valor("select cancelapoliza(" + polizaid + ")"); });
  if (propia)
    m.modelo.revierte(g.esquema, clave);
  else
    m.modelo.asienta(g.esquema, "cancelacion de la poliza " + polizaid, reverso);
}

// What the model expects a payout to withhold from a loan: each opening
// charge the charges' oracle says it owes, with its VAT, on its accounts.
Asiento retencionesEsperadas(Sesion& g, const std::string& prestamo) {
  const CargosOraculo o = CargosOraculo::lee(g, prestamo);
  Asiento a;
  for (int tipoCargo : {0, 1, 3, 4}) {
    const CargoDebido c = o.apertura(tipoCargo);
    if (c.importe) a[c.cuenta] -= c.importe;
    if (c.iva) a[c.cuentaIva] -= c.iva;
  }
  return a;
}

}  // namespace

std::string desembolsaPorBanco(Mundo& m, Sesion& g, const std::string& lista) {
  const Fila p = algunaFila(m, g, lista);
  if (p.empty()) return "";
  const Fila b = m.uno(g.filas("select no_cuenta, rtrim(cuentaid) from banco order by 1"));
  const Centavos monto = centavos(p.at(2));
  Asiento esperado;
  Centavos retenido = 0;
  std::string cheque, polizaid;
  g.transaccion([&] {
    esperado = retencionesEsperadas(g, p.at(0));
    retenido = 0;
    for (const auto& [cuenta, importe] : esperado) retenido -= importe;
    esperado[p.at(4)] += monto;
    esperado[b.at(1)] -= monto - retenido;
    std::vector<LineaPoliza> lineasPoliza = retencionesDeBanco(g, p.at(0));
    Centavos neto = monto;
    Asiento ventana;
    for (const auto& l : lineasPoliza) {
      neto -= centavos(std::get<2>(l));
      ventana[std::get<0>(l)] -= centavos(std::get<2>(l));
    }
    if (sinCeros(ventana) != sinCeros(retencionesEsperadas(g, p.at(0))) && sigueEnLista(g, lista, p.at(0)))
      throw Falla("el desembolso por banco del prestamo " + p.at(1) + " retiene " + describe(ventana) +
                  " y las reglas de su tipo piden " + describe(retencionesEsperadas(g, p.at(0))));
    lineasPoliza.insert(lineasPoliza.begin(),
                        {{b.at(1), "0", pesos(neto), p.at(0)}, {p.at(4), p.at(2), "0", p.at(0)}});
    const auto [id, lineas] = poliza(g, m.hoy(), m.hoy().mes(), "E", "Desembolso " + p.at(1), lineasPoliza);
    polizaid = id;
    cheque = g.valor("select spimovibanco('02', " + p.at(0) + ", " + g.literal(b.at(0)) + ", " + id +
                     ", 0, 'CONC', " + g.literal("Prestamo " + p.at(1)) + ", 'Socio " + p.at(3) +
                     "', 'N', '" + m.hoy().iso() + "', 'N', " + lineas.at(0) + ", NULL)");
    // What the cheque withheld is paid: the counter must not charge it again.
    const CargosOraculo despues = CargosOraculo::lee(g, p.at(0));
    std::string debe;
    for (int tipoCargo : {0, 1, 3, 4})
      if (const Centavos c = despues.apertura(tipoCargo).importe)
        debe += " cargo " + std::to_string(tipoCargo) + " " + pesos(c);
    if (!debe.empty())
      throw Falla("el prestamo " + p.at(1) + " desembolsado por banco sigue debiendo lo retenido:" + debe);
  });
  m.modelo.asienta(g.esquema, "poliza " + polizaid, esperado);
  return "desembolso por banco " + b.at(0) + " de " + p.at(2) + " (retenidos " + pesos(retenido) +
         ") del prestamo " + p.at(1) + " en " + g.esquema + ", movimiento " + cheque;
}

namespace {

std::string desembolsoBanco(Mundo& m) {
  const std::string rama = m.rama();
  Sesion& g = m.gerente(rama);
  std::string antes;
  const Fila p = porEntregar(m, g, rama, antes);
  if (p.empty()) return "";
  const std::string hecho =
      desembolsaPorBanco(m, g, "select * from (" + kSinEntregar + ") x where x.prestamoid = " + p.at(0));
  return hecho.empty() ? "" : antes + hecho;
}
// A loan paid out by cheque and not paid since (meeting the SQL condition
// given on `p`) whose cheque's voucher the manager cancels, then paid out
// by cheque again: the second payout owes what the first, when cancelled,
// gave back.
// The cheque's voucher of a loan (id, reference, voucher) cancelled, and
// the loan paid out by cheque again.
std::string cancelaYDesembolsa(Mundo& m, Sesion& g, const Fila& p) {
  cancelaLaPoliza(m, g, p.at(2));
  return "cancelada la poliza " + p.at(2) + " del desembolso del prestamo " + p.at(1) + "; " +
         desembolsaPorBanco(m, g, "select * from (" + kSinEntregar + ") x where x.prestamoid = " + p.at(0));
}

// A loan paid out by cheque and not paid since (meeting the SQL condition
// given on `p`) whose cheque's voucher the manager cancels, then paid out
// by cheque again: the second payout owes what the first, when cancelled,
// gave back. With no such loan, one of the types given is granted and
// paid out by cheque first.
std::string desembolsaOtraVez(Mundo& m, const std::string& cuales, const std::string& tipos) {
  Sesion& g = m.gerente(m.rama());
  const std::string consulta =
      "select p.prestamoid, p.referenciaprestamo, z.polizaid from prestamos p"
      " join movibanco b on b.prestamoid = p.prestamoid"
      " join polizas z on z.polizaid = b.polizaid and not z.cancelada"
      " where p.saldoprestamo = p.montoprestamo and " +
      cuales +
      // Only one whose payout's voucher the server would cancel: nothing
      // paid, accrued, moved to another type or written off since.
      " and not exists (select 1 from pagoprestamo x where x.prestamoid = p.prestamoid)"
      " and not exists (select 1 from devengo d where d.tipo = 'P' and d.origenid = p.prestamoid)"
      " and not exists (select 1 from cambiotipo c where c.prestamoid = p.prestamoid and c.polizaid > "
      "z.polizaid)"
      " and not exists (select 1 from castigos c where c.prestamoid = p.prestamoid)";
  Fila p = algunaFila(m, g, consulta + " order by 1");
  std::string primero;
  if (p.empty()) {
    std::string referencia;
    if (otorga(m, g, tipos, &referencia).empty()) return "";
    primero = desembolsaPorBanco(m, g,
                                 "select * from (" + kSinEntregar +
                                     ") x where x.referenciaprestamo = " + g.literal(referencia)) +
              "; ";
    p = algunaFila(m, g, consulta + " and p.referenciaprestamo = " + g.literal(referencia));
    if (p.empty()) return "";
  }
  return primero + cancelaYDesembolsa(m, g, p);
}
// The demo's ordinary loans charge an opening commission, the others none.
std::string desembolsoDobleBanco(Mundo& m) {
  return desembolsaOtraVez(m, "p.comisionpagada = 0", "'AHO', 'VIV'");
}
std::string desembolsoDobleBancoComision(Mundo& m) {
  return desembolsaOtraVez(m, "p.comisionpagada > 0", "'ORD'");
}

// A file of referenced payments as the import window posts it: one to
// three lines for each of a few loans that owe, some past what the loan
// owes after the lines before, and now and then a bank reference the file
// already gave, both of which the file refuses alone.
std::string importaPagos(Mundo& m) {
  Sesion& s = m.gerente(m.rama());
  const Filas deudores = s.filas(
      "select p.referenciaprestamo, s.clavesocioint, p.saldoprestamo, p.prestamoid from prestamos p"
      " join socio s on s.socioid = p.socioid where p.saldoprestamo > 0 and " +
      kPagado + " order by 1");
  if (deudores.empty()) return "";
  const Filas prestamos = {m.uno(deudores), m.uno(deudores), m.uno(deudores)};
  const std::string hoy = s.valor("select current_date");
  // Each line: its loan, balance, bank reference and what it pays.
  struct Linea {
    std::string prestamo;
    Centavos saldo;
    std::string banco;
    Centavos total;
  };
  std::vector<Linea> renglones;
  std::string archivo, banco;
  for (const Fila& p : prestamos) {
    const double saldo = static_cast<double>(centavos(p.at(2))) / 100;
    for (long n = m.entre(1, 3); n > 0; --n) {
      if (banco.empty() || !m.azar(0.1)) banco = "R" + texto(m.entre(1, 999999999));
      const std::string monto = m.importe(0.01, saldo / 2 + 50),
                        cargos = m.azar(0.2) ? m.importe(1, 30) : "0";
      renglones.push_back({p.at(3), centavos(p.at(2)), banco, centavos(monto) + centavos(cargos)});
      archivo += texto(static_cast<long>(renglones.size())) + "," + p.at(0) + "," + p.at(1) + "," + monto +
                 "," + hoy + "," + banco + "," + cargos + ",0\n";
    }
  }
  // The oracle's reading of the file, line by line as the loans take it:
  // a bank reference an earlier posted line gave, or capital past what the
  // loan owes after the lines before, refuses the line alone.
  std::map<std::string, PrestamoOraculo> oraculos;
  std::map<std::string, Centavos> cobrado, pagado;
  std::set<std::string> bancos;
  std::vector<bool> posteable;
  Asiento esperado;
  for (const Linea& l : renglones) {
    auto o = oraculos.find(l.prestamo);
    if (o == oraculos.end()) o = oraculos.emplace(l.prestamo, PrestamoOraculo::lee(s, l.prestamo)).first;
    const Reparto r = reparte(l.total, o->second.adeudo(m.hoy()), o->second.tasaDeIva());
    const bool posteada =
        !bancos.count(l.banco) && r.capital <= l.saldo - pagado[l.prestamo] && o->second.abonable(m.hoy());
    posteable.push_back(posteada);
    if (!posteada) continue;
    bancos.insert(l.banco);
    for (const auto& [cuenta, importe] : asientoDePago(s, l.prestamo, pesos(r.capital), pesos(r.interes),
                                                       pesos(r.moratorio), pesos(r.iva), cobrado[l.prestamo]))
      esperado[cuenta] += importe;
    o->second.paga(m.hoy(), r.capital, r.interes, r.moratorio);
    cobrado[l.prestamo] += r.interes;
    pagado[l.prestamo] += r.capital;
    if (pagado[l.prestamo] == l.saldo)
      for (const auto& [cuenta, importe] : reciprocidadDevuelta(s, l.prestamo, r.capital))
        esperado[cuenta] += importe;
  }
  // Quoted, the cash taken, then posted as one part under the file's key
  // with that cash, as the window posts it.
  const std::string base = m.clave(), clave = s.literal(base + "/1");
  const std::string cotizado = s.valor("select coalesce(sum(efectivo), 0) from cotizaimportacion('pagos', " +
                                       s.literal(archivo) + ")");
  if (centavos(cotizado) != esperado[cajaDe(s).cuenta])
    throw Falla("la cotizacion de pagos cobra " + cotizado + " y el oraculo " +
                pesos(esperado[cajaDe(s).cuenta]) + ": " + archivo);
  if (m.azar(kRespuestasPerdidas)) m.pierdeRespuesta();
  const Filas lineas =
      importaConClave(s, clave,
                      "select linea, movicajaid from posteaimportacion('pagos', " + s.literal(archivo) +
                          ", " + clave + ", " + cotizado + ") order by linea");
  long registrados = 0;
  for (const Fila& l : lineas) {
    const size_t n = std::strtoul(l.at(0).c_str(), nullptr, 10);
    if (n < 1 || n > posteable.size() || posteable[n - 1] == l.at(1).empty())
      throw Falla("la importacion de pagos " + std::string(l.at(1).empty() ? "rechazo" : "registro") +
                  " la linea " + l.at(0) + " y el oraculo la " +
                  (n >= 1 && n <= posteable.size() && posteable[n - 1] ? "registra" : "rechaza") + ": " +
                  archivo);
    registrados += !l.at(1).empty();
  }
  // A file of an even number of lines is stopped once posted: nothing of
  // it stays, unless another session posted on one of its loans since.
  if (registrados && renglones.size() % 2 == 0) {
    try {
      s.transaccion([&] { s.valor("select deshazimportacion(" + s.literal(base) + ")"); });
      return "importacion de pagos deshecha: " + texto(registrados) + " lineas (" + s.usuario + "@" +
             s.esquema + ")";
    } catch (const Rechazo&) {
    }
  }
  if (registrados) m.modelo.asienta(s.esquema, "importacion de pagos " + clave, esperado);
  return "importacion de pagos: " + texto(registrados) + " de " + texto(static_cast<long>(lineas.size())) +
         " registrados (" + s.usuario + "@" + s.esquema + ")";
}

// Loan p was written off: its portfolio and receivable hold nothing of it.
const std::string kCastigado = "exists (select 1 from castigos c where c.prestamoid = p.prestamoid)";

}  // namespace

Asiento asientoDePago(Sesion& s, const std::string& prestamo, const std::string& capital,
                      const std::string& interes, const std::string& moratorio, const std::string& iva,
                      Centavos cobrado, Centavos condonado) {
  const Fila t =
      s.filas(
           "select rtrim(case when " + kCastigado +
           " then t.cuentariesgocredres else t.cuentaactivo end),"
           " rtrim(t.cuentaintnormalnocob), rtrim(t.cuentaintnormal),"
           " rtrim(t.cuentaintmora), rtrim(t.cuentaiva), t.aplicaivaprestamo,"
           " case when rtrim(t.cuentaintnormalnocob) in ('', rtrim(t.cuentaintnormal)) or " +
           kCastigado +
           " then 0"
           "      else coalesce((select sum(d.interes) from devengo d"
           "                      where d.tipo = 'P' and d.origenid = p.prestamoid), 0)"
           "           - coalesce((select sum(g.interespagoprestamo + g.interescondonado) from pagoprestamo g"
           "                        where g.prestamoid = p.prestamoid), 0) end::text,"
           " (select count(*) from amortizaciones a where a.prestamoid = p.prestamoid"
           "     and a.interespagado < a.interesnormal), rtrim(t.cuentaintdevnocobres)"
           " from prestamos p join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid"
           " where p.prestamoid = " +
           prestamo)
          .at(0);
  const Centavos c = centavos(capital), i = centavos(interes), mora = centavos(moratorio), v = centavos(iva);
  const Centavos ivaPropio = t.at(5) == "S" ? redondea(i + mora, tasaIva(s), 10000) : 0;
  // The VAT owed is each instalment's, rounded on its own: a cent apart
  // from the whole's per instalment at most.
  const Centavos holgura = std::atoll(t.at(7).c_str()) + 1;
  if (v < ivaPropio - holgura || v > ivaPropio + holgura)
    throw Falla("el IVA que calcula el servidor para el prestamo " + prestamo + " es " + pesos(v) +
                " y el modelo calcula " + pesos(ivaPropio) + " sobre " + pesos(i + mora));
  const Centavos porCobrar = std::min(std::max(centavos(t.at(6)) - cobrado, Centavos{0}), i);
  // What is waived of the accrued interest left after the payment leaves
  // the receivable, back out of the accrued income.
  const Centavos condonadoPorCobrar =
      std::min(std::max(centavos(t.at(6)) - cobrado - porCobrar, Centavos{0}), condonado);
  return asiento({{cajaDe(s).cuenta, c + i + mora + v},
                  {t.at(0), -c},
                  {t.at(1), -porCobrar - condonadoPorCobrar},
                  {t.at(2), -(i - porCobrar)},
                  {t.at(3), -mora},
                  {t.at(4), -v},
                  {t.at(8), condonadoPorCobrar}});
}

Asiento asientoDeSobreprestamo(Sesion& g, const std::string& viejo, const std::string& tipo, const Fila& d) {
  Asiento a = asientoDePago(g, viejo, d.at(0), d.at(1), d.at(2), d.at(3));
  const Centavos total = centavos(d.at(0)) + centavos(d.at(1)) + centavos(d.at(2)) + centavos(d.at(3));
  a[g.valor("select rtrim(cuentaactivo) from tipoprestamo where tipoprestamoid = " + g.literal(tipo))] +=
      total;
  a[cajaDe(g).cuenta] -= total;
  return a;
}

std::string pagaPrestamo(Mundo& m, Sesion& s, const Fila& p) {
  const Adeudo d = adeudoRevisado(s, p.at(0), m.hoy());
  const double saldo = static_cast<double>(centavos(p.at(3))) / 100;
  const long forma = m.entre(0, 99);
  std::string capital = forma < 60 && d.capital > 0 ? pesos(d.capital)
                        : forma < 85                ? m.importe(0.01, saldo)
                                                    : p.at(3);
  if (centavos(capital) > centavos(p.at(3))) capital = p.at(3);
  const Centavos total = centavos(capital) + d.interes + d.moratorio + d.iva;
  if (total <= 0) return "";
  const std::string interes = pesos(d.interes), moratorio = pesos(d.moratorio), iva = pesos(d.iva);
  const Asiento esperado = asientoDePago(s, p.at(0), capital, interes, moratorio, iva);
  std::string folio;
  try {
    folio = recibo(m, s, p.at(2),
                   "[{\"tipo\":\"00\",\"debe\":" + pesos(total) + ",\"capital\":" + capital +
                       ",\"intnormal\":" + interes + ",\"intmoratorio\":" + moratorio + ",\"iva\":" + iva +
                       ",\"prestamoid\":" + p.at(0) + ",\"referenciaprestamo\":\"" + p.at(1) + "\"}]");
  } catch (const Rechazo& r) {
    // Refused only when another payment of it stood since its dues were
    // read: the oracle then asks for something else.
    const Adeudo ahora = adeudoRevisado(s, p.at(0), m.hoy());
    if (ahora == d && s.valor("select saldoprestamo from prestamos where prestamoid = " + p.at(0)) == p.at(3))
      throw Falla("el pago de " + pesos(total) + " al prestamo " + p.at(1) + " se rechaza (" + r.what() +
                  ") y el oraculo le cobra " + d.describe());
    throw RechazoVerificado(r.what());
  }
  m.modelo.asienta(s.esquema, "recibo " + folio, esperado);
  return "pago de " + pesos(total) + " (capital " + capital + ", interes " + interes + ", moratorio " +
         moratorio + ", iva " + iva + ") al prestamo " + p.at(1) + " de saldo " + p.at(3) + ", folio " +
         folio + " (" + s.usuario + "@" + s.esquema + ")";
}

namespace {

std::string pagoPrestamo(Mundo& m) {
  Sesion& s = m.cajero(m.rama());
  const Fila p = prestamoQueDebe(m, s, kColumnasDePrestamo);
  return p.empty() ? "" : pagaPrestamo(m, s, p);
}

// The manager cancels one of their own receipts of today; the latest are
// the likeliest (a receipt whose loan moved since is refused). With none,
// the manager takes a member's savings deposit first: most days the
// manager's till has taken nothing yet.
std::string cancelaRecibo(Mundo& m) {
  Sesion& g = m.gerente(m.rama());
  const std::string consulta =
      "select seriecaja, referenciacaja from movicaja"
      " where usuarioid = 'gerente' and estatusmovicaja = 'A' and fecha = current_date"
      "   and inversionid is null"
      " group by seriecaja, referenciacaja order by referenciacaja desc limit 3";
  Fila f = algunaFila(m, g, consulta);
  if (f.empty()) {
    const std::string tipo = tipoDeAhorro(m);
    reciboDeAhorro(m, g, unSocio(m, g), tipo,
                   movimientoDeAhorro(g, tipo, centavos(m.importe(50, 3000)), true), true);
    f = algunaFila(m, g, consulta);
  }
  if (f.empty()) return "";
  const std::string clave = "recibo " + f.at(0) + "-" + f.at(1);
  if (!m.modelo.conoce(g.esquema, clave)) return "";
  g.transaccion([&] { g.valor("select spcancelamovimiento(" + g.literal(f.at(0)) + ", " + f.at(1) + ")"); });
  m.modelo.revierte(g.esquema, clave);
  return "cancelacion del folio " + f.at(0) + "-" + f.at(1) + " en " + g.esquema;
}

// An over-loan: a new loan for what the old one owes settles it.
std::string sobreprestamo(Mundo& m) {
  Sesion& g = m.gerente(m.rama());
  const Fila p = prestamoQueDebe(
      m, g,
      "p.prestamoid, p.referenciaprestamo, p.socioid, p.tipoprestamoid, p.tasa_normal, p.tasa_moratoria");
  if (p.empty()) return "";
  const Adeudo a = adeudoRevisado(g, p.at(0), m.hoy());
  const Fila d = {g.valor("select saldoprestamo from prestamos where prestamoid = " + p.at(0)),
                  pesos(a.interes), pesos(a.moratorio), pesos(a.iva)};
  // A new loan its type's limits do not take is refused, as any grant.
  if (g.valor("select " + d.at(0) + " + " + d.at(1) + " + " + d.at(2) + " + " + d.at(3) +
              " between montominimo and montomaximo from tipoprestamo where tipoprestamoid = " +
              g.literal(p.at(3))) != "t")
    return "";
  const std::string referencia = g.valor("select nextprestamo()");
  const Fecha hoy = m.hoy();
  Asiento esperado;
  g.transaccion([&] {
    esperado = asientoDeSobreprestamo(g, p.at(0), p.at(3), d);
    g.valor("select spiprestamos(" + g.literal(referencia) + ", " + d.at(0) + " + " + d.at(1) + " + " +
            d.at(2) + " + " + d.at(3) + ", 0, 12, '" + hoy.iso() + "', '" + masMeses(hoy, 12).iso() + "', " +
            g.literal(p.at(3)) + ", " + p.at(4) + ", " + p.at(5) + ", " + p.at(2) + ", 0, 1, " +
            texto(hoy.dia() > 28 ? 28 : hoy.dia()) + ", '" + masMeses(hoy, 1).iso() +
            "', 'HIP', 0, 'VIG', 'CON', 0, 0, 1, NULL, 0, 0, 0, 0, 0, 0, '" + hoy.iso() +
            "', 'N', 0, 0, 0, 0)");
    g.valor("select sobreprestamo(" + g.literal(p.at(1)) + ", " + d.at(0) + ", " + d.at(1) + ", " + d.at(2) +
            ", " + d.at(3) + ", " + g.literal(referencia) + ")");
  });
  m.modelo.asienta(g.esquema, "sobreprestamo " + referencia, esperado);
  return "sobreprestamo " + referencia + " liquida " + p.at(1) + " (saldo " + d.at(0) + ") en " + g.esquema;
}

}  // namespace

std::string cambiaDeTipo(Mundo& m, Sesion& g, const Fila& p) {
  // Only a type whose limits take the loan's amount, and a loan not
  // written off: the server refuses the others, as it refuses such a grant.
  const Fila n =
      algunaFila(m, g,
                 "select t.tipoprestamoid from tipoprestamo t, prestamos p where p.prestamoid = " + p.at(0) +
                     " and p.montoprestamo between t.montominimo and t.montomaximo"
                     " and not exists (select 1 from castigos c where c.prestamoid = p.prestamoid)"
                     " and t.tipoprestamoid in ('ORD', 'AHO', 'VIV') and t.tipoprestamoid <> " +
                     g.literal(p.at(4)) + " order by 1");
  if (n.empty()) return "";
  const Fila c =
      g.filas(
           "select rtrim(a.cuentaactivo), rtrim(b.cuentaactivo), rtrim(a.cuentaintnormalnocob),"
           " rtrim(b.cuentaintnormalnocob), greatest(coalesce((select sum(d.interes) from devengo d"
           "   where d.tipo = 'P' and d.origenid = " +
           p.at(0) +
           "), 0) - coalesce((select sum(x.interespagoprestamo + x.interescondonado) from pagoprestamo x"
           "   where x.prestamoid = " +
           p.at(0) + "), 0), 0)::text from tipoprestamo a, tipoprestamo b" + " where a.tipoprestamoid = " +
           g.literal(p.at(4)) + " and b.tipoprestamoid = " + g.literal(n.at(0)))
          .at(0);
  const Centavos capital = centavos(p.at(3)), porCobrar = centavos(c.at(4));
  g.transaccion([&] {
    g.valor("select cambiartipo(" + p.at(0) + ", " + g.literal(p.at(4)) + ", " + g.literal(n.at(0)) + ")");
  });
  m.modelo.asienta(
      g.esquema, "cambio de tipo del prestamo " + p.at(0),
      asiento({{c.at(0), -capital}, {c.at(1), capital}, {c.at(2), -porCobrar}, {c.at(3), porCobrar}}));
  return "cambio del prestamo " + p.at(1) + " de " + p.at(4) + " a " + n.at(0) + " (capital " + p.at(3) +
         ") en " + g.esquema;
}

namespace {

// Half the time a loan paid out by cheque, whose voucher the manager
// could cancel from the voucher window.
std::string cambiaTipo(Mundo& m) {
  Sesion& g = m.gerente(m.rama());
  Fila p = m.azar(0.5) ? algunaFila(m, g,
                                    "select " + kColumnasDePrestamo +
                                        " from prestamos p where p.saldoprestamo > 0 and exists (select 1"
                                        " from movibanco b join polizas z on z.polizaid = b.polizaid"
                                        " and not z.cancelada where b.prestamoid = p.prestamoid) order by 1")
                       : Fila{};
  if (p.empty()) p = prestamoQueDebe(m, g, kColumnasDePrestamo);
  return p.empty() ? "" : cambiaDeTipo(m, g, p);
}

}  // namespace

std::string castiga(Mundo& m, Sesion& g, const Fila& p) {
  const Fila t =
      g.filas(
           "select rtrim(t.cuentaactivo), rtrim(t.cuentariesgocred), rtrim(t.cuentariesgocredres),"
           " rtrim(t.cuentaintnormalnocob), rtrim(t.cuentaintnormal),"
           " greatest(coalesce((select saldofinalbalanza(b) from balanzaperiodos(current_schema(),"
           "   t.cuentariesgocred, t.cuentariesgocred, extract(year from current_date)::integer, 1, 13) b"
           "  where b.cuentaid = t.cuentariesgocred), 0), 0)::text,"
           " greatest(coalesce((select sum(d.interes) from devengo d"
           "   where d.tipo = 'P' and d.origenid = p.prestamoid), 0)"
           "  - coalesce((select sum(x.interespagoprestamo + x.interescondonado) from pagoprestamo x"
           "   where x.prestamoid = p.prestamoid), 0), 0)::text"
           " from prestamos p join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid"
           " where p.prestamoid = " +
           p.at(0))
          .at(0);
  const Centavos capital = centavos(p.at(3)), reserva = std::min(centavos(t.at(5)), capital),
                 porCobrar = centavos(t.at(6));
  g.transaccion([&] { g.valor("select castigoprestamo(" + p.at(0) + ")"); });
  m.modelo.asienta(g.esquema, "castigo del prestamo " + p.at(0),
                   asiento({{t.at(0), -capital},
                            {t.at(1), reserva},
                            {t.at(2), capital - reserva},
                            {t.at(3), -porCobrar},
                            {t.at(4), porCobrar}}));
  return "castigo del prestamo " + p.at(1) + " de saldo " + p.at(3) + " en " + g.esquema;
}

namespace {

std::string castigaPrestamo(Mundo& m) {
  Sesion& g = m.gerente(m.rama());
  // Not one written off already, which the server refuses.
  const Fila p =
      algunaFila(m, g,
                 "select " + kColumnasDePrestamo +
                     " from prestamos p where p.saldoprestamo > 0 and p.fecha_otorga <= '" + m.hoy().iso() +
                     "' and p.claveestadocredito is distinct from 'CAS' and " + kPagado + " order by 1");
  return p.empty() ? "" : castiga(m, g, p);
}

}  // namespace

// ---- Credit lines.

std::string abreLineaEn(Mundo& m, Sesion& g) {
  const Fila a = algunaFila(m, g,
                            "select a.solicitudprestamoid, rtrim(s.clavesocioint), a.tipoprestamoid,"
                            " t.clavefinalidad, t.tasa_normal, t.tasa_mora"
                            "  from solicitudprestamo a join socio s on s.socioid = a.socioid"
                            "  join tipoprestamo t on t.tipoprestamoid = a.tipoprestamoid"
                            " where a.resolucionid = 2 and a.estatus <> 2"
                            "   and not exists (select 1 from prestamos p where p.solicitudprestamoid = "
                            "a.solicitudprestamoid)"
                            "   and not exists (select 1 from lineacredito l where l.solicitudprestamoid = "
                            "a.solicitudprestamoid)"
                            " order by 1");
  if (a.empty()) return "";
  const std::string limite = texto(m.entre(20, 100) * 1000);
  const std::string hoy = m.hoy().iso();
  std::string referencia;
  g.transaccion([&] {
    referencia = g.valor("select spilineacredito(" + g.literal(a.at(1)) + ", " + g.literal(a.at(2)) +
                         ", '001', " + g.literal(a.at(3)) + ", 1, 2, 12, " + a.at(4) + ", " + a.at(5) +
                         ", 0, 1, " + a.at(0) + ", 1, null, 1, '', '" + hoy + "', '" + hoy + "', " + limite +
                         ", (select referencia from nextlinea()))");
  });
  return "linea de credito " + referencia + " de " + limite + " en " + g.esquema;
}

namespace {

// An application authorised first when the branch has none left to
// generate a line from.
std::string abreLinea(Mundo& m) {
  Sesion& g = m.gerente(m.rama());
  const std::string linea = abreLineaEn(m, g);
  if (!linea.empty()) return linea;
  const std::string solicitud = solicitudAutorizada(m, g);
  return solicitud.empty() ? "" : solicitud + "; " + abreLineaEn(m, g);
}

// What a withdrawal on a line posts, by the driver's rules: cash out, and
// the line's asset up by it and by what the line still owes of each
// opening charge: what the opening rules of the line's type whose range
// holds the limit charge now (a percentage of the limit, or a fixed
// amount) less what its standing withdrawals paid of that charge, never
// below 0 (a rule added after the line's first withdrawal is owed by its
// next one); VAT at the company's rate on it where a rule of the charge
// bears it; credited to the charge's first rule's accounts. What the
// standing withdrawals paid is read as each stored it: their sum is held
// against the portfolio accounts at every kept day.
Asiento asientoDeDisposicion(Sesion& s, const std::string& referencia, Centavos importe) {
  const auto pagadoDe = [](const std::string& columna) {
    return "coalesce((select sum(d." + columna +
           ") from disposicionlinea d where d.lineacreditoid = l.lineacreditoid and not d.cancelada), 0)";
  };
  const Fila l = s.filas("select l.tipoprestamoid, l.limitedecredito, rtrim(t.cuentaactivo), " +
                         pagadoDe("comision") + ", " + pagadoDe("seguro") +
                         "  from lineacredito l join tipoprestamo t on t.tipoprestamoid = l.tipoprestamoid"
                         " where l.referencialinea = " +
                         s.literal(referencia))
                     .at(0);
  Asiento a = asiento({{cajaDe(s).cuenta, -importe}, {l.at(2), importe}});
  std::map<int, Cargo> porCargo;
  for (const Cargo& c : cargosDeApertura(s, l.at(0), centavos(l.at(1)), "0, 1")) {
    const auto [cargo, primero] = porCargo.try_emplace(c.tipo, c);
    if (primero) continue;
    cargo->second.importe += c.importe;
    cargo->second.conIva = cargo->second.conIva || c.conIva;
  }
  for (const auto& [tipo, c] : porCargo) {
    const Centavos debe = std::max<Centavos>(c.importe - centavos(l.at(tipo == 0 ? 3 : 4)), 0),
                   iva = c.conIva ? redondea(debe, tasaIva(s), 10000) : 0;
    a[l.at(2)] += debe + iva;
    a[c.cuenta] -= debe;
    a[c.cuentaIva] -= iva;
  }
  return a;
}

}  // namespace

const std::string kLineasConDisponible =
    "select l.referencialinea, l.socioid, l.limitedecredito - l.saldo from lineacredito l"
    " where l.limitedecredito > l.saldo order by 1";

std::string disponeDeLinea(Mundo& m, Sesion& s, const Fila& l, bool deMas) {
  const double disponible = static_cast<double>(centavos(l.at(2))) / 100;
  const std::string importe =
      deMas ? m.importe(disponible + 1, disponible + 1000) : m.importe(1, disponible / 2);
  const Asiento esperado = asientoDeDisposicion(s, l.at(0), centavos(importe));
  const std::string folio =
      recibo(m, s, l.at(1), "[{\"tipo\":\"L0\",\"haber\":" + importe + ",\"concepto\":\"" + l.at(0) + "\"}]");
  m.modelo.asienta(s.esquema, "recibo " + folio, esperado);
  return "disposicion de " + importe + " (disponible " + l.at(2) + ") de la linea " + l.at(0) + ", folio " +
         folio + " (" + s.usuario + "@" + s.esquema + ")";
}

namespace {

// Now and then past what the line has available (refused).
std::string disposicionLinea(Mundo& m) {
  Sesion& s = m.cajero(m.rama());
  const Fila l = algunaFila(m, s, kLineasConDisponible);
  return l.empty() ? "" : disponeDeLinea(m, s, l, m.azar(0.1));
}

// ---- Group payments.

// What one member's row of a group payment posts, by the driver's rules:
// the loan's payment (asientoDePago), whose VAT is the row's less that of
// the collection charge and the insurance; each of those two with its VAT
// at the company's rate (the insurance's only where its rule bears VAT),
// to the accounts the counter's line of that charge of the loan takes;
// and the savings deposit of the contract's type. The row's figures are
// the oracle's: the folio holds each row to it first (exigeRenglonGrupal).
Asiento asientoDeRenglonGrupal(Sesion& s, const Fila& r, const std::string& ahorro) {
  const Fila p =
      s.filas(
           "select p.prestamoid::text, exists (select 1 from cargoprestamo c where c.tipoprestamoid ="
           " p.tipoprestamoid and c.tipocargo = 1 and c.aplicaiva = 1),"
           " (select rtrim(cuentadeposito) from tipomovimiento where tipomovimientoid = '0A'),"
           " (select rtrim(cuentaivacomision) from tipomovimiento where tipomovimientoid = '0A'),"
           " coalesce(rtrim(k.cuenta), (select rtrim(cuentadeposito) from tipomovimiento"
           "                             where tipomovimientoid = '0C')),"
           " coalesce(rtrim(k.cuentaiva), (select rtrim(cuentaivacomision) from tipomovimiento"
           "                                where tipomovimientoid = '0C'))"
           " from prestamos p left join lateral cuentascargo(p.prestamoid, 1, false) k on true"
           " where p.referenciaprestamo = " +
           s.literal(r.at(1)))
          .at(0);
  const Centavos cargo = centavos(r.at(6)), seguro = centavos(r.at(7));
  const Centavos ivaCargo = redondea(cargo, tasaIva(s), 10000),
                 ivaSeguro = p.at(1) == "t" ? redondea(seguro, tasaIva(s), 10000) : 0;
  Asiento a;
  const auto agrega = [&a](const Asiento& b) {
    for (const auto& [cuenta, importe] : b) a[cuenta] += importe;
  };
  if (centavos(r.at(2)) + centavos(r.at(3)) + centavos(r.at(4)) + centavos(r.at(8)) - ivaCargo - ivaSeguro >
      0)
    agrega(asientoDePago(s, p.at(0), r.at(2), r.at(3), r.at(4),
                         pesos(centavos(r.at(8)) - ivaCargo - ivaSeguro)));
  agrega(asiento({{cajaDe(s).cuenta, cargo + ivaCargo + seguro + ivaSeguro},
                  {p.at(2), -cargo},
                  {p.at(3), -ivaCargo},
                  {p.at(4), -seguro},
                  {p.at(5), -ivaSeguro}}));
  if (centavos(ahorro) > 0) agrega(movimientoDeAhorro(s, r.at(9), centavos(ahorro), true).asiento);
  return a;
}

}  // namespace

std::string pagaGrupo(Mundo& m, Sesion& s, const std::string& contrato, bool ahorroDeTodos) {
  const std::string sabana =
      "select clavesocioint, referencia, importeamortizacion, interesnormal, interesmora,"
      " ahorro, cargo, seguro, iva, tipomovimiento, totalpago from spspagogrupal(" +
      contrato + ", 0, 0, 0)";
  if (s.filas(sabana).empty()) return "";
  const std::string clave = s.literal(m.clave());
  std::string folio, total = "0";
  Asiento esperado;
  if (m.azar(kRespuestasPerdidas)) m.pierdeRespuesta();
  s.transaccion(
      [&] {
        // Sent again after a lost answer, it first asks for the folio of its
        // key, as the window does; one that stood must be the first folio,
        // and the key sent again must be refused naming it.
        if (!folio.empty() &&
            reenviadoConFolio(s, clave, folio, "select tomafoliopagogrupal(" + contrato + ", " + clave + ")"))
          return;
        esperado.clear();
        folio = s.valor("select tomafoliopagogrupal(" + contrato + ", " + clave + ")");
        // The sheet read again under the folio's locks on the contract's
        // loans, so that what the model expects is what each row finds.
        bool primera = true;
        for (const Fila& r : s.filas(sabana)) {
          // The savings column, typed by the teller for some members, and the
          // VAT sent: one of the client's own on the first row applied, so
          // that every folio tries one, and now and then on another.
          const std::string ahorro = ahorroDeTodos || m.azar(0.5) ? m.importe(0.01, 500) : r.at(5);
          const std::string iva =
              primera || m.azar(0.5) ? pesos(centavos(r.at(8)) + centavos(m.importe(0.01, 500))) : r.at(8);
          if (centavos(r.at(10)) <= 0 && centavos(ahorro) <= 0) continue;
          exigeRenglonGrupal(s, r, m.hoy());
          primera = false;
          for (const auto& [cuenta, importe] : asientoDeRenglonGrupal(s, r, ahorro))
            esperado[cuenta] += importe;
          s.valor("select aplicapagogrupal(" + s.literal(r.at(0)) + ", " + s.literal(r.at(1)) + ", " +
                  r.at(2) + ", " + r.at(3) + ", " + r.at(4) + ", " + ahorro + ", " + r.at(6) + ", " +
                  r.at(7) + ", " + iva + ", " + s.literal(r.at(9)) + ", " + folio + ", 0)");
        }
        total = s.valor("select sumafoliogrupal(" + folio +
                        ", (select serieuser from parametros"
                        " where usuarioid = session_user))");
      },
      true);
  m.modelo.asienta(s.esquema, "folio grupal " + cajaDe(s).serie + "-" + folio, esperado);
  exigeEfectivo(s, "array[" + folio + "]::bigint[]", esperado[cajaDe(s).cuenta], "el folio grupal " + folio);
  if (centavos(total) <= 0) return "";
  return "pago grupal de " + total + " del contrato " + contrato + ", folio " + folio + " (" + s.usuario +
         "@" + s.esquema + ")";
}

namespace {

std::string pagoGrupal(Mundo& m) {
  Sesion& s = m.cajero(m.rama());
  const Fila c = algunaFila(m, s, "select contratogrupo from contratogrupo order by 1");
  return c.empty() ? "" : pagaGrupo(m, s, c.at(0), false);
}

// A folio whose cash lines are all of the day: only those cancel.
const std::string kFolioDelDia =
    "not exists (select 1 from movicaja c where c.seriecaja = f.seriecaja and c.referenciacaja = f.folio"
    " and c.fecha <> current_date)";

}  // namespace

std::string cancelaFolio(Mundo& m, Sesion& g, bool retirado, const std::string& condicion) {
  const std::string delDia = "(" + condicion + ") and " + kFolioDelDia;
  const Fila f = algunaFila(
      m, g,
      retirado
          ? "select f.folio, f.seriecaja, m.socioid, rtrim(m.tipomovimientoid), s.saldo from foliogrupal f"
            " join movicaja m on m.seriecaja = f.seriecaja and m.referenciacaja = f.folio"
            "   and m.debe > 0 and m.estatusmovicaja = 'A'"
            " join tipomovimiento t on t.tipomovimientoid = m.tipomovimientoid and t.aplicasaldo = 'S'"
            " cross join lateral (select sum(x.debe - x.haber) as saldo from movicaja x"
            "   where x.socioid = m.socioid and x.tipomovimientoid = m.tipomovimientoid"
            "     and x.estatusmovicaja = 'A') s"
            " where not f.cancelado and s.saldo > 0 and " +
                delDia + " order by f.foliogrupalid desc limit 3"
          : "select f.folio, f.seriecaja from foliogrupal f where not f.cancelado and " + delDia +
                " order by f.foliogrupalid desc limit 3");
  if (f.empty()) return "";
  // A folio of the run's: its cancellation takes back what the model
  // expected of it.
  const std::string clave = "folio grupal " + f.at(1) + "-" + f.at(0);
  if (!m.modelo.conoce(g.esquema, clave)) return "";
  std::string retiro;
  if (retirado) {
    const Centavos importe = centavos(f.at(4)) - movimientoDeAhorro(g, f.at(3), 0, false).cargos;
    if (importe > 0) try {
        retiro =
            reciboDeAhorro(m, g, f.at(2), f.at(3), movimientoDeAhorro(g, f.at(3), importe, false), false);
      } catch (const Rechazo& r) {
        // Refused only when another teller moved the member's savings
        // since their balance was read.
        if (g.valor("select sum(debe - haber) from movicaja where estatusmovicaja = 'A' and socioid = " +
                    f.at(2) + " and tipomovimientoid = " + g.literal(f.at(3))) == f.at(4))
          throw Falla("el retiro de " + pesos(importe) + " del ahorro " + f.at(3) + " del socio " + f.at(2) +
                      ", que tiene " + f.at(4) + ", se rechaza: " + r.what());
        throw RechazoVerificado(r.what());
      }
  }
  std::string total;
  g.transaccion(
      [&] { total = g.valor("select cancelafoliogrupal(" + f.at(0) + ", " + g.literal(f.at(1)) + ")"); });
  m.modelo.revierte(g.esquema, clave);
  return "cancelacion del folio grupal " + f.at(1) + "-" + f.at(0) + " de " + total +
         (retiro.empty() ? "" : " tras retirar su ahorro, folio " + retiro) + " en " + g.esquema;
}

namespace {

// Half the time a folio whose savings deposit its member still holds, and
// only folios none of whose loans or savings moved since (a later movement
// is refused); with none of the day, the manager takes a group's payment
// first.
std::string cancelaFolioGrupal(Mundo& m) {
  Sesion& g = m.gerente(m.rama());
  const bool retirado = m.azar(0.5);
  const std::string quietos =
      "not exists (select 1 from movicaja y join movicaja x on x.movicajaid > y.movicajaid"
      " and x.estatusmovicaja = 'A' and (x.prestamoid = y.prestamoid or (y.prestamoid is null"
      " and x.socioid = y.socioid and x.tipomovimientoid = y.tipomovimientoid))"
      " where y.seriecaja = f.seriecaja and y.referenciacaja = f.folio)";
  // A folio whose savings were withdrawn first is refused, as it must be.
  const auto cancela = [&] {
    try {
      return cancelaFolio(m, g, retirado, quietos);
    } catch (const Rechazo& r) {
      if (!retirado || std::string(r.what()).find("saldo negativo") == std::string::npos) throw;
      return std::string("ahorro del folio retirado, cancelacion rechazada: ") + r.what();
    }
  };
  const std::string hecho = cancela();
  if (!hecho.empty()) return hecho;
  const Fila c = algunaFila(m, g, "select contratogrupo from contratogrupo order by 1");
  if (c.empty()) return "";
  const std::string pago = pagaGrupo(m, g, c.at(0), retirado);
  return pago.empty() ? "" : pago + "; " + cancela();
}

}  // namespace

// ---- Investments.

std::string abreInversionEn(Mundo& m, Sesion& g, bool vencida, std::string* abierta) {
  const Fila t = algunaFila(m, g, "select tipoinversionid, tasa_normal, plazo from tipoinversion order by 1");
  if (t.empty()) return "";
  const std::string socio = unSocio(m, g);
  const std::string deposito = m.importe(1000, 50000);
  const long plazo = std::atol(t.at(2).c_str());
  const Fecha desde{m.hoy().dias - (vencida ? plazo + m.entre(0, 30) : m.entre(0, 120))};
  // Half at the type's term, half shorter, so that many mature in the run.
  const Fecha vence{desde.dias + (vencida || m.azar(0.5) ? plazo : m.entre(7, plazo))};
  const int eleccion = static_cast<int>(m.entre(0, 3));
  std::string id, ide;
  Asiento esperado;
  try {
    g.transaccion([&] {
      // The IDE the window shows as the cash is typed, on the server's day.
      ide = pesos(ideDeInversion(g, socio, centavos(deposito)));
      id = g.filas("select inversionid from spiinversion(" + socio + ", " + g.literal(t.at(0)) +
                   ", nopagareinversion(), " + deposito + ", 0, 0, '" + desde.iso() + "', '" + vence.iso() +
                   "', '" + desde.iso() + "', " + texto(eleccion) + ", " + t.at(1) + ", 0, '" + desde.iso() +
                   "', '" + desde.iso() + "', 'N', " + deposito + ", " + ide + ", 0)")
               .at(0)
               .at(0);
      esperado = depositoDeInversion(g, id);
      g.valor("select depositoinversion(" + id + ")");
    });
  } catch (const Rechazo& r) {
    // Only another teller's deposit of the member meanwhile may move the
    // IDE from the oracle's.
    if (std::string(r.what()).find("IDE") != std::string::npos &&
        pesos(ideDeInversion(g, socio, centavos(deposito))) == ide)
      throw Falla("la inversion de " + deposito + " del socio " + socio + " con el IDE del oraculo, " + ide +
                  ", fue rechazada: " + r.what());
    if (std::string(r.what()).find("IDE") != std::string::npos) throw RechazoVerificado(r.what());
    throw;
  }
  m.modelo.asienta(g.esquema, "deposito de la inversion " + id, esperado);
  if (abierta) *abierta = id;
  return "inversion " + id + " de " + deposito + " del " + desde.iso() + " al " + vence.iso() +
         " (eleccion " + texto(eleccion) + ") en " + g.esquema;
}

namespace {

// Whether an investment is due on the server's day and may be paid out:
// paid in and posted, not paid out, backing no loan that still owes.
const char* const kVencible =
    "select i.depositoinversion > i.retiroinversion and i.fechavencimiento <= current_date"
    " and exists (select 1 from movipolizas l join polizas z on z.polizaid = l.referencia_pol"
    "   where l.inversionid = i.inversionid and not z.cancelada)"
    " and not exists (select 1 from garantiainversion a join prestamos p on p.prestamoid = a.prestamoid"
    "   where a.inversionid = i.inversionid and p.saldoprestamo > 0)"
    " from inversion i where i.inversionid = ";

}  // namespace

std::string venceInversionEn(Mundo& m, Sesion& g, const std::string& id) {
  Filas r;
  Asiento esperado;
  bool vencible = false;
  g.transaccion([&] {
    vencible = g.valor(kVencible + id) == "t";
    esperado = vencible ? pagoDeInversion(g, id, true, false) : Asiento{};
    r = g.filas("select folio, renovacion from vencimientoinversion(" + id + ")");
  });
  if (r.empty() == vencible)
    throw Falla("el vencimiento de la inversion " + id +
                (vencible ? " no la liquido y vence" : " la liquido y no vence"));
  m.modelo.asienta(g.esquema, "vencimiento de la inversion " + id, esperado);
  return "vencimiento de la inversion " + id +
         (r.empty() ? std::string(" sin liquidar") : " folio " + r[0].at(0) + ", renovacion " + r[0].at(1)) +
         " en " + g.esquema + ": " + describe(esperado);
}

namespace {

std::string abreInversion(Mundo& m) { return abreInversionEn(m, m.gerente(m.rama()), false); }

constexpr const char* kInversionesVivas =
    "select i.inversionid from inversion i where i.depositoinversion > i.retiroinversion"
    "   and spspolizainversion(i.inversionid) = 1 order by 1";

// With no investment standing, one opened some days back first.
std::string retiraInteresInversion(Mundo& m) {
  Sesion& g = m.gerente(m.rama());
  Fila i = algunaFila(m, g, kInversionesVivas);
  std::string abierta, antes;
  if (i.empty()) {
    antes = abreInversionEn(m, g, false, &abierta);
    if (abierta.empty()) return "";
    i = algunaFila(
        m, g, "select * from (" + std::string(kInversionesVivas) + ") x where x.inversionid = " + abierta);
    if (i.empty()) return "";
    antes += "; ";
  }
  const int traspaso = m.azar(0.5) ? 1 : 0;
  std::string pagado;
  Asiento esperado;
  try {
    g.transaccion([&] {
      esperado = pagoDeInversion(g, i.at(0), false, traspaso);
      pagado = g.filas("select pagado from retirointeresinversion(" + i.at(0) + ", " + texto(traspaso) + ")")
                   .at(0)
                   .at(0);
    });
  } catch (const Rechazo& r) {
    // Another teller may have paid it since the oracle read it: the
    // refusal stands when the oracle, read again, owes nothing either.
    if (!esperado.empty() && std::string(r.what()).find("no tiene interes") != std::string::npos &&
        !pagoDeInversion(g, i.at(0), false, traspaso).empty())
      throw Falla("la inversion " + i.at(0) + " no tiene interes por pagar y el oraculo paga " +
                  describe(esperado));
    throw;
  }
  m.modelo.asienta(g.esquema, "retiro de interes de la inversion " + i.at(0), esperado);
  return antes + "retiro de interes " + pagado + " de la inversion " + i.at(0) +
         (traspaso ? " al ahorro" : "") + " en " + g.esquema + ": " + describe(esperado);
}

// With none due, one opened a whole term back first.
std::string venceInversion(Mundo& m) {
  Sesion& g = m.gerente(m.rama());
  const Fila i =
      algunaFila(m, g,
                 "select i.inversionid from inversion i where i.depositoinversion > i.retiroinversion"
                 "   and spspolizainversion(i.inversionid) = 1 and i.fechavencimiento <= current_date"
                 " order by 1");
  if (!i.empty()) return venceInversionEn(m, g, i.at(0));
  std::string id;
  const std::string apertura = abreInversionEn(m, g, true, &id);
  return id.empty() ? "" : apertura + "; " + venceInversionEn(m, g, id);
}

// ---- Banks and vouchers.

std::string movimientoBanco(Mundo& m) {
  Sesion& g = m.gerente(m.rama());
  const Fila b = m.uno(g.filas("select no_cuenta, rtrim(cuentaid) from banco order by 1"));
  const bool deposito = m.azar(0.6);
  const std::string importe = deposito ? m.importe(100, 20000) : m.importe(10, 300);
  std::string id, polizaid;
  g.transaccion([&] {
    const auto [poliza_, lineas] =
        poliza(g, m.hoy(), m.hoy().mes(), deposito ? "I" : "E", deposito ? "Deposito" : "Comision bancaria",
               deposito ? std::vector<LineaPoliza>{{b.at(1), importe, "0", "NULL"},
                                                   {kOtrosIngresos, "0", importe, "NULL"}}
                        : std::vector<LineaPoliza>{{b.at(1), "0", importe, "NULL"},
                                                   {kComisionBancaria, importe, "0", "NULL"}});
    polizaid = poliza_;
    id = g.valor("select spimovibanco('" + std::string(deposito ? "01" : "05") + "', NULL, " +
                 g.literal(b.at(0)) + ", " + poliza_ + ", 0, 'CONC', 'Movimiento', 'Banco', 'N', '" +
                 m.hoy().iso() + "', 'N', " + lineas.at(0) + ", NULL)");
  });
  const Centavos c = deposito ? centavos(importe) : -centavos(importe);
  m.modelo.asienta(g.esquema, "poliza " + polizaid,
                   asiento({{b.at(1), c}, {deposito ? kOtrosIngresos : kComisionBancaria, -c}}));
  return std::string(deposito ? "deposito" : "comision") + " de " + importe + " en el banco " + b.at(0) +
         " en " + g.esquema + ", movimiento " + id;
}

// A manual voucher on the calendar's date, or now and then on an earlier
// day of the run (a closed period refuses it).
std::string polizaManual(Mundo& m) {
  Sesion& g = m.gerente(m.rama());
  const Fecha fecha = m.azar(0.8) ? m.hoy() : Fecha{m.entre(m.inicio().dias, m.hoy().dias)};
  const std::string importe = m.importe(1, 5000);
  std::string id;
  g.transaccion([&] {
    id = poliza(g, fecha, fecha.mes(), "D", "Poliza de diario",
                {{kGasto, importe, "0", "NULL"}, {kCapital, "0", importe, "NULL"}})
             .first;
  });
  m.modelo.asienta(g.esquema, "poliza " + id,
                   asiento({{kGasto, centavos(importe)}, {kCapital, -centavos(importe)}}));
  return "poliza " + id + " de " + importe + " del " + fecha.iso() + " en " + g.esquema;
}

// The manager cancels a voucher that stands, one of those the query
// gives (id and what to call it).
std::string cancelaPolizaDe(Mundo& m, const std::string& consulta, const char* clase) {
  Sesion& g = m.gerente(m.rama());
  const Fila p = algunaFila(m, g, consulta);
  if (p.empty()) return "";
  cancelaLaPoliza(m, g, p.at(0));
  return std::string("cancelacion de la poliza ") + clase + p.at(0) + " (" + p.at(1) + ") en " + g.esquema;
}

// A voucher written by hand or by the bank window (which is how a bank
// movement is undone), among the latest.
std::string cancelaPoliza(Mundo& m) {
  return cancelaPolizaDe(m,
                         "select z.polizaid, z.fecha from polizas z where z.tipo = 'M' and not z.cancelada"
                         " order by 1 desc limit 20",
                         "");
}

// An automatic voucher (a loan or investment accrual's or the
// depreciation's). Not a savings accrual's: its cancellation takes back
// interest the members' balances held on days whose reports the run kept.
std::string cancelaPolizaAutomatica(Mundo& m) {
  // An accrual latest for every loan or investment it holds (cancelling
  // an earlier one is refused while a later one stands) and none of whose
  // loans collected interest since, or a depreciation; only in a month
  // still open.
  return cancelaPolizaDe(
      m,
      "select z.polizaid, z.concepto_poliza from polizas z where not z.cancelada"
      "   and not exists (select 1 from periodo r where r.ejercicio = extract(year from z.fecha)"
      "     and r.periodo = extract(month from z.fecha) and r.estatus = 'C')"
      "   and ((exists (select 1 from devengo d where d.polizaid = z.polizaid and d.tipo <> 'A')"
      "         and not exists (select 1 from devengo d join devengo e on e.tipo = d.tipo"
      "           and e.origenid = d.origenid and e.hasta > d.hasta"
      "           join polizas y on y.polizaid = e.polizaid and not y.cancelada"
      "           where d.polizaid = z.polizaid)"
      "         and not exists (select 1 from devengo d join pagoprestamo g on g.prestamoid = d.origenid"
      "           and g.polizaid > z.polizaid and g.interespagoprestamo > 0"
      "           where d.polizaid = z.polizaid and d.tipo = 'P'))"
      "        or z.concepto_poliza ilike '%deprecia%') order by 1",
      "automatica ");
}

// A PROCAMPO pay-off of a month still open, undone from its voucher: the loan owes its balance
// again (the portfolio's invariant holds it to the ledger).
std::string cancelaPagoProcampo(Mundo& m) {
  return cancelaPolizaDe(m,
                         "select z.polizaid, z.concepto_poliza from polizas z join pagosprocampo g"
                         " on g.polizaid = z.polizaid where not z.cancelada and not exists (select 1"
                         "   from periodo r where r.ejercicio = extract(year from z.fecha)"
                         "   and r.periodo = extract(month from z.fecha) and r.estatus = 'C') order by 1",
                         "de pago PROCAMPO ");
}

// ---- Period processes.

// The earliest month of the run before the calendar's that is still open.
std::optional<Fecha> primerMesAbierto(Mundo& m, Sesion& g) {
  for (Fecha f = m.inicio(); f.dias < Fecha::de(m.hoy().anio(), m.hoy().mes(), 1).dias;
       f = Fecha{finDeMes(f).dias + 1})
    if (g.filas("select 1 from periodo where ejercicio = " + texto(f.anio()) +
                " and periodo = " + texto(f.mes()) + " and estatus = 'C'")
            .empty())
      return f;
  return std::nullopt;
}

std::string cierreDe(const Fecha& mes) {
  return "select generasaldos(" + texto(mes.anio()) + ", " + texto(mes.mes()) + ")";
}

// Closes the earliest month of the run before the calendar's that is still
// open; now and then, or when every one is closed, reopens the latest
// closed one instead ("Abre").
std::string cierreMes(Mundo& m) {
  Sesion& g = m.gerente(m.rama());
  const std::optional<Fecha> f = primerMesAbierto(m, g);
  if (m.azar(0.1) || !f) {
    const Fila p = algunaFila(m, g,
                              "select ejercicio, periodo from periodo where estatus = 'C' and periodo < 13"
                              " order by ejercicio desc, periodo desc limit 1");
    if (p.empty()) return "";
    g.transaccion([&] {
      g.valor("update periodo set estatus = 'A' where ejercicio = " + p.at(0) + " and periodo = " + p.at(1) +
              " returning 1");
    });
    return "reapertura del periodo " + p.at(1) + "/" + p.at(0) + " en " + g.esquema;
  }
  g.transaccion([&] { g.valor(cierreDe(*f)); });
  return "cierre del periodo " + texto(f->mes()) + "/" + texto(f->anio()) + " en " + g.esquema;
}

// A manual voucher into the month being closed, written while the close
// runs from the manager's other workstation: the close waits for it and
// its balances hold it, or the voucher finds the month closed.
std::string cierreContraPoliza(Mundo& m) {
  const std::string rama = m.rama();
  Sesion &a = m.gerente(rama), &b = m.otraSesion("gerente", rama);
  const std::optional<Fecha> mes = primerMesAbierto(m, a);
  if (!mes) return "";
  const std::string importe = m.importe(1, 5000);
  std::string id, rechazo;
  const bool cerrado = carrera(
      a,
      [&] {
        id = poliza(a, *mes, mes->mes(), "D", "Poliza durante el cierre",
                    {{kGasto, importe, "0", "NULL"}, {kCapital, "0", importe, "NULL"}})
                 .first;
      },
      b, [&] { b.valor(cierreDe(*mes)); }, rechazo);
  m.modelo.asienta(rama, "poliza " + id,
                   asiento({{kGasto, centavos(importe)}, {kCapital, -centavos(importe)}}));
  return "poliza " + id + " de " + importe + " del " + mes->iso() +
         " mientras se cierra su periodo: " + (cerrado ? "cerrado" : "rechazado el cierre, " + rechazo) +
         " en " + rama;
}

std::string precierre(Mundo& m) {
  Sesion& g = m.gerente(m.rama());
  const Fecha fecha = m.azar(0.5) ? m.hoy() : mesAnterior(m).second;
  // It posts nothing: the model expects no movement of it.
  g.transaccion([&] { g.valor("select precierre('" + fecha.iso() + "')"); });
  return "precierre al " + fecha.iso() + " en " + g.esquema;
}

// A period process posted against the oracle's figure (`esperado`,
// worked inside its transaction before it runs, so on what it finds);
// answers its voucher, the latest the query given names. A refusal that
// there was nothing to post, where the oracle finds something, is a
// failure of the books.
std::string procesoContraOraculo(Sesion& g, const std::string& proceso, const std::string& voucher,
                                 const std::function<Asiento()>& oraculo, Asiento& esperado) {
  std::string id;
  try {
    g.transaccion([&] {
      esperado = oraculo();
      g.valor(proceso);
      id = g.valor(voucher);
    });
  } catch (const Rechazo& r) {
    if (!esperado.empty() && std::string(r.what()).rfind("No hay", 0) == 0) {
      // Another manager's process of the month may have posted it after
      // the oracle read: read again, that process stood by now.
      if (sinCeros(oraculo()).empty()) throw RechazoVerificado(r.what());
      throw Falla(proceso + " dice que no hay nada que postear y el oraculo espera " + describe(esperado));
    }
    throw;
  }
  return id;
}

// The month a period process works on: the month before the calendar's
// while it is open, else the calendar's own month up to its day, as a
// cooperative accrues mid-month once the last month is closed.
std::pair<Fecha, Fecha> mesDelProceso(Mundo& m, Sesion& g) {
  const auto [inicial, final_] = mesAnterior(m);
  if (g.filas("select 1 from periodo where ejercicio = " + texto(final_.anio()) +
              " and periodo = " + texto(final_.mes()) + " and estatus = 'C'")
          .empty())
    return {inicial, final_};
  return {Fecha::de(m.hoy().anio(), m.hoy().mes(), 1), m.hoy()};
}

// Book depreciation mostly, tax now and then.
std::string depreciaEn(Mundo& m, Sesion& g) {
  const Fecha fecha = mesDelProceso(m, g).second;
  const char tipo = m.azar(0.3) ? 'F' : 'C';
  const std::string proceso = std::string("select ") +
                              (tipo == 'C' ? "spdepreciacioncontable" : "depreciacionfiscal") + "('" +
                              fecha.iso() + "')",
                    voucher = std::string("select max(polizaid) from depreciacionmensual where tipo = '") +
                              tipo + "'";
  const auto oraculo = [&] { return depreciacionEsperada(g, tipo, fecha); };
  Asiento esperado;
  const std::lock_guard<std::mutex> registro(m.modelo.registroDeActivos);
  const std::string poliza = procesoContraOraculo(g, proceso, voucher, oraculo, esperado);
  m.modelo.asienta(g.esquema, "poliza " + poliza, esperado);
  std::string otraVez;
  // Now and then run again for the same month, as a second click would:
  // the month is depreciated, so the oracle expects nothing more.
  if (m.azar(0.5)) try {
      Asiento repetida;
      const std::string segunda = procesoContraOraculo(g, proceso, voucher, oraculo, repetida);
      m.modelo.asienta(g.esquema, "poliza " + segunda, repetida);
      otraVez = "; otra vez, poliza " + segunda + ": " + describe(repetida);
    } catch (const Rechazo& r) {
      if (std::string(r.what()).rfind("No hay", 0) != 0) throw;
      otraVez = std::string("; otra vez: ") + r.what();
    }
  return std::string("depreciacion ") + (tipo == 'C' ? "contable" : "fiscal") + " de " + fecha.iso() +
         " en " + g.esquema + ": " + describe(esperado) + otraVez;
}

std::string depreciacion(Mundo& m) { return depreciaEn(m, m.gerente(m.rama())); }

// An asset bought on the calendar's day; half the time one bought after the
// 15th of the month the depreciation processes (registered late when that
// month is past), then that month's depreciation: an asset starts in the
// month it was bought, which a run would seldom meet otherwise.
std::string compraActivoYDeprecia(Mundo& m) {
  if (m.azar(0.5)) return compraActivo(m);
  Sesion& g = m.gerente(m.rama());
  const Fecha hasta = mesDelProceso(m, g).second;
  if (hasta.dia() < 16) return compraActivo(m);
  const std::string compra =
      compraActivoEl(m, g, Fecha::de(hasta.anio(), hasta.mes(), m.entre(16, hasta.dia())));
  if (compra.empty()) return "";
  try {
    return compra + "; " + depreciaEn(m, g);
  } catch (const Rechazo& r) {
    // Nothing to post where the oracle found nothing either
    // (procesoContraOraculo): an asset deducted at once, say.
    if (std::string(r.what()).rfind("No hay", 0) != 0) throw;
    return compra + "; depreciacion: " + r.what();
  }
}

// The month-end accruals of the month before the calendar's, after its
// pre-closing, which they require.
// `alDia`: once that month is accrued, the calendar's own month so far.
std::string devenga(Mundo& m, const std::string& rama, const char* funcion, char tipo, bool finalPrimero,
                    bool alDia = false) {
  Sesion& g = m.gerente(rama);
  auto [inicial, final_] = mesDelProceso(m, g);
  if (alDia && final_.dias < m.hoy().dias &&
      !g.filas(std::string("select 1 from devengo d join polizas z on z.polizaid = d.polizaid") +
               " and not z.cancelada where d.tipo = '" + tipo + "' and d.hasta >= '" + final_.iso() + "'")
           .empty()) {
    inicial = Fecha::de(m.hoy().anio(), m.hoy().mes(), 1);
    final_ = m.hoy();
  }
  const std::string a = finalPrimero ? final_.iso() : inicial.iso(),
                    b = finalPrimero ? inicial.iso() : final_.iso(), cierre = final_.iso();
  g.transaccion([&] { g.valor("select precierre('" + cierre + "')"); });
  Asiento esperado;
  const std::string poliza = procesoContraOraculo(
      g, std::string("select ") + funcion + "('" + a + "', '" + b + "')",
      std::string("select max(polizaid) from devengo where tipo = '") + tipo + "'",
      [&, inicial = inicial, final_ = final_] { return devengoEsperado(g, tipo, inicial, final_); },
      esperado);
  m.modelo.asienta(g.esquema, "poliza " + poliza, esperado);
  return std::string(funcion) + " de " + inicial.iso() + " a " + final_.iso() + " en " + g.esquema + ": " +
         describe(esperado);
}

}  // namespace

std::string devengoPrestamos(Mundo& m, const std::string& rama) {
  return devenga(m, rama, "devengaintereses", 'P', true);
}

namespace {

std::string devengoPrestamos(Mundo& m) { return devengoPrestamos(m, m.rama()); }
std::string devengoInversiones(Mundo& m) { return devenga(m, m.rama(), "devengainversion", 'I', true, true); }

// The savings accrual of a branch; first, for a member who had savings by
// then and no contract in force, a term contract dated the first day of
// the month it processes: a term contract earns its interest at maturity,
// never in the accrual, and a run would seldom have one in force there.
std::string devengoAhorro(Mundo& m) {
  const std::string rama = m.rama();
  Sesion &s = m.cajero(rama), &g = m.gerente(rama);
  const Fecha desde = mesDelProceso(m, g).first;
  const Fila f =
      algunaFila(m, s,
                 "select s.socioid from socio s where exists (select 1 from movicaja x"
                 " where x.socioid = s.socioid and x.tipomovimientoid = 'AH' and x.estatusmovicaja = 'A'"
                 " and x.debe > 0 and x.fecha < '" +
                     desde.iso() +
                     "') and not exists (select 1 from contrato c where c.socioid = s.socioid"
                     " and c.tipomovimientoid = 'AH' and c.estatuscontrato = 1) order by 1");
  if (f.empty()) return devenga(m, rama, "devengaahorro", 'A', false, true);
  std::string numero;
  s.transaccion([&] {
    numero = s.filas("select nocontrato from spicontrato(" + f.at(0) + ", 'AH', '" + desde.iso() +
                     "', 0, '', 1, 0, '" + Fecha{desde.dias + 90}.iso() + "', 0, 0, 0, 0)")
                 .at(0)
                 .at(0);
  });
  const std::string contrato = "contrato a plazo " + numero + " del " + desde.iso() + " del socio " + f.at(0);
  try {
    return contrato + "; " + devenga(m, rama, "devengaahorro", 'A', false, true);
  } catch (const Rechazo& r) {
    // Nothing to post where the oracle found nothing either
    // (procesoContraOraculo): no open-ended contract had a balance.
    if (std::string(r.what()).rfind("No hay", 0) != 0) throw;
    return contrato + "; devengo de ahorro: " + r.what();
  }
}

// The year-end close of the year before the calendar's (its December
// closed first), then a voucher into its period 13 and a reopening of its
// December, each of which the books must refuse or absorb.
std::string cierreAnual(Mundo& m) {
  Sesion& g = m.gerente(m.rama());
  const int anio = m.hoy().anio() - 1;
  const Fecha diciembre = Fecha::de(anio, 12, 31);
  std::string hecho;
  try {
    Asiento cierre;
    g.transaccion([&] {
      if (g.filas("select 1 from periodo where ejercicio = " + texto(anio) +
                  " and periodo = 12 and estatus = 'C'")
              .empty())
        g.valor("select generasaldos(" + texto(anio) + ", 12)");
      cierre = cierreAnualEsperado(g, anio, kResultado);
      g.valor("select cierreanual(" + g.literal(kResultado) + ", '" + diciembre.iso() + "')");
    });
    m.modelo.asienta(g.esquema, "cierre anual " + texto(anio), cierre);
    hecho = "cierre anual " + texto(anio);
  } catch (const Rechazo& r) {
    hecho = std::string("cierre anual rechazado (") + r.what() + ")";
  }
  try {
    std::string id;
    g.transaccion([&] {
      id = poliza(g, diciembre, 13, "D", "Ajuste posterior al cierre",
                  {{kGasto, "1000", "0", "NULL"}, {kCapital, "0", "1000", "NULL"}})
               .first;
    });
    m.modelo.asienta(g.esquema, "poliza " + id, asiento({{kGasto, 100000}, {kCapital, -100000}}));
    hecho += ", poliza de 1000.00 en el periodo 13";
  } catch (const Rechazo& r) {
    hecho += std::string(", poliza en el periodo 13 rechazada (") + r.what() + ")";
  }
  try {
    // It posts nothing: the model expects no movement of it.
    g.transaccion([&] {
      g.filas("update periodo set estatus = 'A' where ejercicio = " + texto(anio) +
              " and periodo = 12 returning 1");
    });
    hecho += ", diciembre reabierto";
  } catch (const Rechazo& r) {
    hecho += std::string(", reapertura de diciembre rechazada (") + r.what() + ")";
  }
  return hecho + " en " + g.esquema;
}

// The consolidation voucher of the month before the calendar's, in the
// first branch, then its trial balance against the branches'. Once that
// month is closed, the calendar's own month so far, consolidated again
// on a later day as the other branches post more.
std::string consolidacion(Mundo& m) {
  Sesion& g = m.gerente(m.ramas.front());
  const Fecha anterior = mesAnterior(m).second;
  const Fecha fecha = g.filas("select 1 from periodo where ejercicio = " + texto(anterior.anio()) +
                              " and periodo = " + texto(anterior.mes()) + " and estatus = 'C'")
                              .empty()
                          ? anterior
                          : m.hoy();
  const std::string clave = "consolidacion de " + texto(fecha.anio()) + "-" + texto(fecha.mes());
  // A month the run consolidated already is consolidated again, its
  // voucher cancelled first, as after the other branches posted more.
  const Fila previa =
      m.modelo.conoce(g.esquema, clave)
          ? algunaFila(m, g,
                       "select polizaid from consolidacion where ejercicio = " + texto(fecha.anio()) +
                           " and periodo = " + texto(fecha.mes()))
          : Fila{};
  Asiento esperado;
  g.transaccion([&] {
    esperado.clear();
    for (const std::string& rama : m.ramas)
      if (rama != m.ramas.front())
        for (const auto& [cuenta, importe] : consolidacionEsperada(m.gerente(rama), fecha))
          esperado[cuenta] += importe;
    // A month the other branches have not moved in yet has nothing to
    // consolidate, and the server says so.
    if (esperado.empty()) return;
    if (!previa.empty()) g.valor("select cancelapoliza(" + previa.at(0) + ")");
    g.valor("select polizacierre('" + fecha.iso() + "')");
  });
  if (esperado.empty()) return "";
  if (!previa.empty()) m.modelo.revierte(g.esquema, clave);
  m.modelo.asienta(g.esquema, clave, esperado);
  return (previa.empty() ? "" : "cancelada la poliza " + previa.at(0) + ", ") +
         "poliza de consolidacion de " + fecha.iso() + ": " + describe(esperado);
}

}  // namespace

// The weights give a month of a branch about a hundred counter operations
// for each period process.
const std::vector<Operacion> kOperaciones = {
    {"abre_socio", true, 2, abreSocio},
    {"contrato_ahorro", true, 2, contratoAhorro},
    {"deposito_ahorro", true, 20, depositoAhorro},
    {"retiro_ahorro", true, 10, retiroAhorro},
    {"retiro_excedido", true, 3, retiroExcedido},
    {"importa_movimientos", true, 2, importaMovimientos},
    {"importa_pagos", true, 2, importaPagos},
    {"otorga_prestamo", true, 8, otorgaPrestamo},
    {"desembolso_caja", true, 6, desembolsoCaja},
    {"desembolso_banco", true, 4, desembolsoBanco},
    {"desembolso_doble_banco", true, 4, desembolsoDobleBanco},
    {"desembolso_doble_banco_comision", true, 4, desembolsoDobleBancoComision},
    {"pago_prestamo", true, 20, pagoPrestamo},
    {"pago_puntual", true, 12, pagoPuntual},
    {"cargo_en_caja", true, 3, cargoEnCaja},
    {"cargo_de_prestamo_en_caja", true, 2, cargoDePrestamoEnCaja},
    {"abono_parcial", true, 6, abonoParcial},
    {"cambia_tipo", true, 3, cambiaTipo},
    {"castiga_prestamo", true, 2, castigaPrestamo},
    {"cancela_recibo", true, 3, cancelaRecibo},
    {"retiros_a_la_vez", true, 2, retirosALaVez},
    {"retiro_contra_cancelacion", true, 3, retiroContraCancelacion},
    {"desembolsos_a_la_vez", true, 4, desembolsosALaVez},
    {"pago_contra_cancelacion", true, 3, pagoContraCancelacion},
    {"cancela_devengo_contra_cobro", true, 3, cancelaDevengoContraCobro},
    {"sobreprestamo_contra_pago", true, 3, sobreprestamoContraPago},
    {"otorga_procampo", true, 3, otorgaProcampo},
    {"liquida_procampo", true, 3, liquidaProcampo},
    {"cancela_pago_procampo", true, 3, cancelaPagoProcampo},
    {"pago_grupal", true, 3, pagoGrupal},
    {"cancela_folio_grupal", true, 3, cancelaFolioGrupal},
    {"sobreprestamo", true, 3, sobreprestamo},
    {"abre_linea", true, 3, abreLinea},
    {"disposicion_linea", true, 3, disposicionLinea},
    {"abre_inversion", true, 4, abreInversion},
    {"retira_interes_inversion", true, 4, retiraInteresInversion},
    {"vence_inversion", true, 3, venceInversion},
    {"movimiento_banco", true, 4, movimientoBanco},
    {"poliza_manual", true, 3, polizaManual},
    {"cancela_poliza", true, 3, cancelaPoliza},
    {"cierre_mes", true, 2, cierreMes, true},
    {"cierre_contra_poliza", true, 4, cierreContraPoliza, true},
    {"precierre", true, 2, precierre, true},
    // Twice a period process's share: a month closed before it refuses it.
    {"depreciacion", true, 2, depreciacion, true},
    {"compra_activo", true, 2, compraActivoYDeprecia},
    {"devengo_prestamos", true, 3, devengoPrestamos, true},
    {"devengo_inversiones", true, 3, devengoInversiones, true},
    {"devengo_ahorro", true, 3, devengoAhorro, true},
    {"cancela_poliza_automatica", true, 4, cancelaPolizaAutomatica, true},
    {"cierre_anual", true, 2, cierreAnual, true},
    {"consolidacion", true, 2, consolidacion, true},
};
