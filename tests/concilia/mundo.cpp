#include "mundo.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The demo's passwords (README): this runs only against the demo.
const std::map<std::string, std::string> kClaves = {{"cajero", "cajero2025"}, {"gerente", "gerente2025"}};

}  // namespace

// Days from civil and back, proleptic Gregorian (H. Hinnant's algorithms).
Fecha Fecha::de(int anio, int mes, int dia) {
  anio -= mes <= 2;
  const long era = (anio >= 0 ? anio : anio - 399) / 400;
  const long yoe = anio - era * 400;
  const long doy = (153 * (mes + (mes > 2 ? -3 : 9)) + 2) / 5 + dia - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return Fecha{era * 146097 + doe - 719468};
}

Fecha Fecha::lee(const std::string& iso) {
  int a = 0, m = 0, d = 0;
  std::sscanf(iso.c_str(), "%d-%d-%d", &a, &m, &d);
  return de(a, m, d);
}

namespace {
struct Civil {
  int anio, mes, dia;
};
Civil civil(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}
}  // namespace

int Fecha::anio() const { return civil(dias).anio; }
int Fecha::mes() const { return civil(dias).mes; }
int Fecha::dia() const { return civil(dias).dia; }

std::string Fecha::iso() const {
  const Civil c = civil(dias);
  char texto[16];
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", c.anio, c.mes, c.dia);
  return texto;
}

namespace {

// The streams of a world: its draws, and its cuts apart, so that the
// operations draw the same with cuts or without.
uint64_t usoSorteo(int numero) { return 0x100 + static_cast<uint64_t>(numero); }
uint64_t usoCortes(int numero) { return 0x200 + static_cast<uint64_t>(numero); }

// The file the cluster's clock reads its offset from (scripts/concilia
// starts the server with tests/concilia/relojservidor.c mapping it).
std::string archivoDelReloj() {
  const char* archivo = std::getenv("CONCILIA_HORA");
  if (!archivo || !*archivo)
    throw std::runtime_error("falta CONCILIA_HORA, el archivo del reloj del servidor (scripts/concilia)");
  return archivo;
}

// The machine's own day: where the calendar ends.
Fecha hoyDeLaMaquina() {
  const std::time_t ahora = std::time(nullptr);
  std::tm t{};
  localtime_r(&ahora, &t);
  return Fecha::de(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

// The cluster's clock at noon of the day, running on from there: its
// offset from the machine's clock in seconds, eight bytes written at once
// in place, where every server process has the file mapped.
void ponElReloj(const Fecha& dia) {
  std::tm t{};
  t.tm_year = dia.anio() - 1900;
  t.tm_mon = dia.mes() - 1;
  t.tm_mday = dia.dia();
  t.tm_hour = 12;
  t.tm_isdst = -1;
  const int64_t desfase = static_cast<int64_t>(std::mktime(&t)) - std::time(nullptr);
  const std::string archivo = archivoDelReloj();
  const int fd = ::open(archivo.c_str(), O_WRONLY);
  const bool escrito = fd >= 0 && ::pwrite(fd, &desfase, sizeof desfase, 0) == sizeof desfase;
  if (fd >= 0) ::close(fd);
  if (!escrito) throw std::runtime_error("no se pudo mover el reloj en " + archivo);
}

}  // namespace

Mundo::Mundo(Modelo& modelo, uint64_t semilla, long pasos, int numero)
    : modelo(modelo),
      semilla(semilla),
      numero(numero),
      sorteo(semilla, usoSorteo(numero)),
      sorteoCortes(semilla, usoCortes(numero)),
      pasos(pasos) {
  // The superuser's session of the first branch ends a server process,
  // and waits until it is gone.
  cortes_.termina = [this](int proceso) {
    Sesion& r = reloj(ramas.front());
    r.filas("select pg_terminate_backend(" + std::to_string(proceso) + ")");
    while (!r.filas("select 1 from pg_stat_activity where pid = " + std::to_string(proceso)).empty())
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  };
  // From the day the cluster's clock was set on when the demo was loaded
  // up to the machine's today.
  archivoDelReloj();
  primero = Fecha::lee(gerente("centro").valor("select current_date::text"));
  ultimo = hoyDeLaMaquina();
  if (ultimo.dias <= primero.dias)
    throw std::runtime_error("el reloj del servidor empieza el " + primero.iso() + ", no antes de hoy");
  fecha = Fecha{primero.dias - 1};
}

Mundo::Mundo(Modelo& modelo, SoloLectura)
    : modelo(modelo),
      semilla(0),
      numero(0),
      sorteo(0, usoSorteo(0)),
      sorteoCortes(0, usoCortes(0)),
      pasos(1) {
  ultimo = fecha = Fecha::lee(gerente("centro").valor("select current_date::text"));
  const int meses = ultimo.anio() * 12 + ultimo.mes() - 1 - 5;
  primero = Fecha::de(meses / 12, meses % 12 + 1, 1);
}

long Mundo::entre(long desde, long hasta) { return sorteo.entre(desde, hasta); }

void Mundo::armaCorte(double probabilidad) {
  const uint64_t tiro = sorteoCortes.siguiente() % 1000000;
  cortes_.pendiente = tiro >= probabilidad * 1000000 ? Corte::Ninguno
                      : tiro % 3 == 0                ? Corte::AntesDelCommit
                      : tiro % 3 == 1                ? Corte::DuranteElCommit
                                                     : Corte::DespuesDelCommit;
}

void Mundo::pierdeRespuesta() {
  if (cortes_.pendiente == Corte::Ninguno) cortes_.pendiente = Corte::DespuesDelCommit;
}

std::string Mundo::clave() {
  char texto[40];
  std::snprintf(texto, sizeof texto, "concilia-%d-%08ld", numero, ++claves);
  return texto;
}

bool Mundo::azar(double probabilidad) { return sorteo.azar(probabilidad); }

std::string Mundo::importe(double desde, double hasta) {
  const long centavos = entre(static_cast<long>(desde * 100), static_cast<long>(hasta * 100));
  char texto[32];
  std::snprintf(texto, sizeof texto, "%ld.%02ld", centavos / 100, centavos % 100);
  return texto;
}

Sesion& Mundo::sesion(const std::string& usuario, const std::string& rama) {
  auto& s = sesiones[usuario + "@" + rama];
  if (!s) {
    s = std::make_unique<Sesion>(usuario, kClaves.at(usuario), rama);
    s->usaCortes(&cortes_);
  }
  return *s;
}

Sesion& Mundo::otraSesion(const std::string& usuario, const std::string& rama, int cual) {
  auto& s = sesiones[usuario + "@" + rama + " otra" + (cual ? " " + std::to_string(cual) : "")];
  if (!s) s = std::make_unique<Sesion>(usuario, kClaves.at(usuario), rama);
  return *s;
}

Sesion& Mundo::cajero(const std::string& rama) { return sesion(azar(0.5) ? "cajero" : "gerente", rama); }
Sesion& Mundo::gerente(const std::string& rama) { return sesion("gerente", rama); }
const std::string& Mundo::rama() { return uno(ramas); }

std::vector<Sesion*> Mundo::inspectores() {
  std::vector<Sesion*> todos;
  for (const std::string& r : ramas) todos.push_back(&sesion("gerente", r));
  return todos;
}

std::vector<int> Mundo::procesos() const {
  std::vector<int> todos;
  for (const auto& [nombre, s] : sesiones)
    if (nombre.rfind("reloj@", 0)) todos.push_back(s->proceso());
  return todos;
}

void Mundo::avanza(long paso) {
  // A new step: its draws are its own.
  sorteo = Azar(semilla, usoSorteo(numero), static_cast<uint64_t>(paso));
  sorteoCortes = Azar(semilla, usoCortes(numero), static_cast<uint64_t>(paso));
  const Fecha nueva{primero.dias + (ultimo.dias - primero.dias) * paso / pasos};
  if (nueva.dias == fecha.dias) return;
  fecha = nueva;
  // The server's clock moves with the calendar, so every receipt and
  // voucher carries its own day; the first world moves it for all.
  if (numero == 0) {
    ponElReloj(fecha);
    const std::string servidor = reloj(ramas.front()).valor("select current_date::text");
    if (servidor != fecha.iso())
      throw std::runtime_error("el reloj del servidor marca el " + servidor + " y el calendario el " +
                               fecha.iso() + " (CONCILIA_HORA)");
  }
  // A new day is what each user's login would stamp on that day: the
  // harness's clock moves it, as no program path dates a user's work ahead.
  for (const std::string& r : ramas)
    reloj(r).filas("update parametros set fechacalculo = '" + fecha.iso() +
                   "' where usuarioid in ('cajero', 'gerente')");
}

void Mundo::bloquea(const std::string& usuario) {
  Sesion& r = reloj(ramas.front());
  r.filas("select bloqueacuenta(" + r.literal(usuario) + ")");
}

void Mundo::levantaBloqueo(const std::string& usuario) {
  Sesion& r = reloj(ramas.front());
  r.filas("update public.intentoslogin set bloqueado = now() - interval '1 day' where usuario = " +
          r.literal(usuario));
}

void Mundo::instala(const std::string& sentencia) {
  for (const std::string& r : ramas) reloj(r).filas(sentencia);
}

Sesion& Mundo::reloj(const std::string& rama) {
  auto& s = sesiones["reloj@" + rama];
  if (!s) {
    const char* superusuario = std::getenv("CONCILIA_RELOJ");
    s = std::make_unique<Sesion>(superusuario ? superusuario : "postgres", "", rama);
  }
  return *s;
}

Caja cajaDe(Sesion& s) {
  const Fila f =
      s.filas("select serieuser, rtrim(cuentacaja) from parametros where usuarioid = session_user").at(0);
  return {f.at(0), f.at(1)};
}

Fila algunaFila(Mundo& m, Sesion& s, const std::string& consulta) {
  const Filas filas = s.filas(consulta);
  return filas.empty() ? Fila{} : m.uno(filas);
}

Filas algunasFilas(Mundo& m, Sesion& s, const std::string& consulta, size_t n) {
  Filas filas = s.filas(consulta);
  n = std::min(n, filas.size());
  for (size_t i = 0; i < n; ++i)
    std::swap(filas[i],
              filas[static_cast<size_t>(m.entre(static_cast<long>(i), static_cast<long>(filas.size()) - 1))]);
  filas.resize(n);
  return filas;
}

std::string unSocio(Mundo& m, Sesion& s, const std::string& columna) {
  return algunaFila(m, s, "select " + columna + " from socio order by 1").at(0);
}
