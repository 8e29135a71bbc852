#include "carreras.h"

#include <chrono>
#include <exception>
#include <functional>
#include <thread>

namespace {

// How long the first teller holds its transaction open once the second
// has started: long enough for the second to reach its locks.
constexpr auto kEspera = std::chrono::milliseconds(300);

// The branch's teller, not its manager.
Sesion& cajeroDe(Mundo& m, const std::string& rama) {
  for (;;) {
    Sesion& s = m.cajero(rama);
    if (s.usuario != "gerente") return s;
  }
}

std::string recibo(Sesion& s, const std::string& socio, const std::string& lineas) {
  const Caja c = cajaDe(s);
  return c.serie + "-" +
         s.valor("select folio from registramovcaja(" + socio + ", " + s.literal(c.serie) + ", " +
                 s.literal(c.cuenta) + ", " + s.literal(lineas) + ", '[]') limit 1");
}

// `primero` in `a`'s transaction, held open while `segundo` runs on `b`
// in a thread of its own; answers whether `segundo` stood, and what it
// answered or why it was refused. A run that cannot tell (a cut, an
// error) ends as any step's would.
bool carrera(Sesion& a, const std::function<void()>& primero, Sesion& b, const std::function<void()>& segundo,
             std::string& respuesta) {
  bool estuvo = false;
  std::exception_ptr error;
  std::thread hilo;
  try {
    a.transaccion([&] {
      primero();
      hilo = std::thread([&] {
        try {
          b.transaccion(segundo);
          estuvo = true;
        } catch (const Rechazo& r) {
          respuesta = r.what();
        } catch (...) {
          error = std::current_exception();
        }
      });
      std::this_thread::sleep_for(kEspera);
    });
  } catch (...) {
    if (hilo.joinable()) hilo.join();
    throw;
  }
  hilo.join();
  if (error) std::rethrow_exception(error);
  return estuvo;
}

// The branch a race is drawn on, its teller and its manager; no server
// process is ended under a race.
struct Mostrador {
  std::string rama;
  Sesion &cajero, &gerente;
};

Mostrador mostrador(Mundo& m) {
  m.armaCorte(0);
  const std::string rama = m.rama();
  return {rama, cajeroDe(m, rama), m.gerente(rama)};
}

void asientaRetiro(Mundo& m, Sesion& s, const std::string& folio, Centavos importe) {
  m.modelo.asienta(
      s.esquema, "recibo " + folio,
      {{cajaDe(s).cuenta, -importe},
       {s.valor("select rtrim(cuentadeposito) from tipomovimiento where tipomovimientoid = 'AH'"), importe}});
}

}  // namespace

std::string retirosALaVez(Mundo& m) {
  const Mostrador x = mostrador(m);
  Sesion &a = x.cajero, &b = x.gerente;
  const std::string& rama = x.rama;
  const Fila f = algunaFila(m, a,
                            "select socioid, sum(debe - haber)::text from movicaja"
                            " where tipomovimientoid = 'AH' and estatusmovicaja = 'A'"
                            " group by socioid having sum(debe - haber) > 0 order by 1");
  if (f.empty()) return "";
  const std::string lineas = "[{\"tipo\":\"AH\",\"haber\":" + f.at(1) + "}]";
  std::string primero, segundo, rechazo;
  const bool ambos = carrera(
      a, [&] { primero = recibo(a, f.at(0), lineas); }, b, [&] { segundo = recibo(b, f.at(0), lineas); },
      rechazo);
  asientaRetiro(m, a, primero, centavos(f.at(1)));
  if (ambos) asientaRetiro(m, b, segundo, centavos(f.at(1)));
  return "dos retiros de " + f.at(1) + " del socio " + f.at(0) + " a la vez: " + primero +
         (ambos ? " y " + segundo : ", el otro rechazado: " + rechazo) + " en " + rama;
}

std::string retiroContraCancelacion(Mundo& m) {
  const Mostrador x = mostrador(m);
  Sesion &a = x.cajero, &g = x.gerente;
  const std::string& rama = x.rama;
  const Fila f = algunaFila(m, g,
                            "select m.socioid, m.seriecaja, m.referenciacaja,"
                            " (s.saldo - m.debe + 1)::text from movicaja m"
                            " join parametros u on u.usuarioid = session_user and u.serieuser = m.seriecaja"
                            " cross join lateral (select sum(x.debe - x.haber) as saldo from movicaja x"
                            "   where x.socioid = m.socioid and x.tipomovimientoid = 'AH'"
                            "     and x.estatusmovicaja = 'A') s"
                            " where m.tipomovimientoid = 'AH' and m.debe > 0 and m.estatusmovicaja = 'A'"
                            "   and m.fecha = current_date and m.inversionid is null and s.saldo >= m.debe"
                            "   and (select count(*) from movicaja o where o.seriecaja = m.seriecaja"
                            "          and o.referenciacaja = m.referenciacaja) = 1"
                            " order by 3 desc limit 5");
  if (f.empty()) return "";
  const std::string deposito = f.at(1) + "-" + f.at(2);
  if (!m.modelo.conoce(rama, "recibo " + deposito)) return "";
  std::string retiro, rechazo;
  const bool cancelada = carrera(
      a, [&] { retiro = recibo(a, f.at(0), "[{\"tipo\":\"AH\",\"haber\":" + f.at(3) + "}]"); }, g,
      [&] { g.valor("select spcancelamovimiento(" + g.literal(f.at(1)) + ", " + f.at(2) + ", 'gerente')"); },
      rechazo);
  asientaRetiro(m, a, retiro, centavos(f.at(3)));
  if (cancelada) m.modelo.revierte(rama, "recibo " + deposito);
  return "retiro de " + f.at(3) + " del socio " + f.at(0) + ", folio " + retiro +
         ", mientras se cancela su deposito " + deposito +
         (cancelada ? ": cancelado" : ": rechazada la cancelacion, " + rechazo) + " en " + rama;
}
