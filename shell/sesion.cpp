#include "shell/sesion.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "catalog/catalogo.h"
#include "catalog/parametro.h"
#include "foundation/conexiones.h"
#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/parametros.h"
#include "foundation/programa.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

namespace {

using Copia = std::function<void(const FilaResultado&, int)>;

template <size_t N>
Copia texto(char (&global)[N]) {
  return [&global](const FilaResultado& f, int c) { f.copia(c, global); };
}
Copia entero(int& global) {
  return [&global](const FilaResultado& f, int c) { global = f.entero(c); };
}
Copia largo(long& global) {
  return [&global](const FilaResultado& f, int c) { global = f.largo(c); };
}
Copia real(double& global) {
  return [&global](const FilaResultado& f, int c) { global = f.real(c); };
}
const Copia ninguna;

struct ColumnaEmpresa {
  const char* expresion;
  Copia copia;
};

// The company row in the order the login reads it; columns with no global
// are read and dropped.
const ColumnaEmpresa columnasEmpresa[] = {
    {"sucid", texto(gsucid)},
    {"nombrecaja", texto(gnombrecaja)},
    {"gerente", ninguna},
    {"presidenteadmon", ninguna},
    {"contador", ninguna},
    {"direccioncaja", ninguna},
    {"contadorsucursal", ninguna},
    {"niveloperaciones", ninguna},
    {"lineasiniciales", ninguna},
    {"calculaisrinversion", entero(gCalculaISRInversion)},
    {"inversionexenta", real(gInversionExenta)},
    {"porcentajeisrinversion", ninguna},
    {"ccpresidente", texto(gccpresidente)},
    {"ccvicepresidente", texto(gccvicepresidente)},
    {"ccoficial", texto(gccoficial)},
    {"ccanalista", texto(gccanalista)},
    {"ccsecretario", texto(gccsecretario)},
    {"bonificaenpagopuntual", entero(gBonificaEnPagoPuntual)},
    {"porcentajebonifica", real(gPorcentajeBonifica)},
    {"preguntaperiodo", entero(gPreguntaPeriodo)},
    {"sabana", entero(gSabana)},
    {"iva", real(gIVA)},
    {"reciboconquery", entero(gReciboConQuery)},
    {"altasucursales", entero(gAltaSucursales)},
    {"cobrardiainicial", ninguna},
    {"diasanualesprestamo", ninguna},
    {"diasanualesinversion", ninguna},
    {"diasanualesmov", ninguna},
    {"devengamoratorio", ninguna},
    {"tomaintervalo", ninguna},
    {"impresoracaja", ninguna},
    {"impresorareporte", ninguna},
    {"reporteslaser", ninguna},
    {"ordenaval", entero(gOrdenAval)},
    {"lineasfinales", ninguna},
    {"rtrim(version)", texto(gVersion)},
    {"retirareciprocidad", entero(gRetiraReciprocidad)},
    {"nivel", entero(gNivel)},
    {"modificarinversion", entero(gModificarInversion)},
    {"formatopoliza", entero(gFormatoPoliza)},
    {"formatocuenta", texto(formatocuenta)},
    {"ciudadmexid", largo(gCiudadMexID)},
    {"foliopdf", entero(gfoliopdf)},
    {"retirainteresinversion", entero(gretirainteresinversion)},
    {"poride", real(gPorIde)},
    {"ideexento", real(gIdeExento)},
    {"modificatasas", entero(gModificaTasas)},
    {"interesamortiza", entero(gInteresAmortiza)},
    {"comisionacreditos", entero(gComisioncredito)},
    {"porcentajecomision", real(gPorcomision)},
    {"nconcurrencias", entero(gNconcurrencias)},
    {"diaspagoinversion", entero(gdiaspagoinversion)},
    {"periodopagoinversion", entero(gperiodopagoinversion)},
    {"abonointeres", entero(gabonointeres)},
    {"manejochequegrupal", entero(gManejochequegrupal)},
    {"manejopagoamortizacion", entero(gManejoPagoAmortizacion)},
    {"usomultisucursal", entero(gusomultisucursal)},
    {"manejopagoseguro", ninguna},
    {"manejoplazoinversion", entero(gManejoplazoinversion)},
    {"manejocargosprestamo", ninguna},
    {"cortecajaagrupado", ninguna},
    {"clientesocio", texto(gclientesocio)},
};

// Each program reads its own last columns.
const ColumnaEmpresa columnasCordala[] = {
    {"modificarprestamos", entero(gModificarprestamo)},
    {"desglosaidein", entero(gDesglosaideIN)},
};
const ColumnaEmpresa columnasAdmin[] = {
    {"pggrupodefault", texto(gpggrupodefault)},
};

std::vector<const ColumnaEmpresa*> columnasDelPrograma() {
  std::vector<const ColumnaEmpresa*> columnas;
  for (const ColumnaEmpresa& columna : columnasEmpresa) columnas.push_back(&columna);
  if (esAdmin()) {
    for (const ColumnaEmpresa& columna : columnasAdmin) columnas.push_back(&columna);
  } else {
    for (const ColumnaEmpresa& columna : columnasCordala) columnas.push_back(&columna);
  }
  return columnas;
}

std::string sentenciaEmpresa(const std::vector<const ColumnaEmpresa*>& columnas) {
  std::string sentencia = "select ";
  for (const ColumnaEmpresa* columna : columnas) {
    if (columna != columnas.front()) sentencia += ',';
    sentencia += columna->expresion;
  }
  return sentencia + " from empresa where empresaid=1;";
}

// The first value of a one-row answer, as text.
std::string primerValor(PGconn* conexion, const std::string& consulta) {
  const Resultado r = Engine::Ejecuta(consulta, conexion);
  return r.filas() > 0 ? PQgetvalue(r.get(), 0, 0) : "";
}

// Reads the company row into the company globals.
void cargaEmpresa(PGconn* conexion) {
  const std::vector<const ColumnaEmpresa*> columnas = columnasDelPrograma();
  const std::string sentencia = sentenciaEmpresa(columnas);
  std::printf("%s\n", sentencia.c_str());
  const Resultado r = Engine::Ejecuta(sentencia, conexion);
  if (r.filas() == 0) throw ErrorTexto("No estan capturados los parametros de la empresa");
  const FilaResultado fila(r.get(), 0);
  int c = 0;
  for (const ColumnaEmpresa* columna : columnas) {
    if (columna->copia) columna->copia(fila, c);
    ++c;
  }
}

// Connections the user has open on the server, the new one included.
long conexionesAbiertas(PGconn* conexion, const char* usuario) {
  return std::atol(
      primerValor(conexion, sqlf("select count(usename) from pg_stat_activity where usename='%s';", usuario))
          .c_str());
}

// The role's password expiry as dd-mm-yyyy, or "NULL" when it has none.
std::string vigenciaClave(PGconn* conexion, const char* usuario) {
  return primerValor(
      conexion, sqlf("select coalesce(to_char(valuntil,'DD-MM-YYYY'),'NULL') from pg_user where usename='%s'",
                     usuario));
}

// The server refuses a user its failed logins locked; the tellers' program
// also has it set the user's calculation date to the server's date.
void iniciaSesion(PGconn* conexion) {
  const Resultado inicio =
      Engine::Ejecuta(esAdmin() ? "select iniciasesion(false);" : "select iniciasesion(true);", conexion);
}

// Copies the user's receipt series, cash account and printer flag into the
// login globals; a user without parameters gets empty ones.
void cargaParametrosUsuario(const char* usuario) {
  cParametro parametro;
  parametro.setUsuarioID(usuario);
  parametro.Find();
  copiaCampo(serie_user, parametro.getSerieUser());
  copiaCampo(gcuentacaja, parametro.getCuentaCaja());
  gReportesLaser = parametro.getReportesLaser();
  copiaCampo(gLetraChicaLaser, "\x1b(10U\x1b&k2S");
}

void consultaFechaCobroIva(PGconn* conexion) { primerValor(conexion, "select fechacobroiva();"); }

// A code table that cannot load ends the login: the main window never
// opens over a half-empty catalog.
void cargaCatalogo(const PasosIngreso& pasos) {
  if (pasos.cargando) pasos.cargando(true);
  try {
    Catalogo::setLoad(false);
    Catalogo::Load();
  } catch (const ConexionPerdida&) {
    if (pasos.cargando) pasos.cargando(false);
    throw;
  } catch (const ErrorTexto& falla) {
    if (pasos.cargando) pasos.cargando(false);
    throw ErrorTexto(std::string("No se pudo cargar el catálogo: ") + falla.what());
  }
  if (pasos.cargando) pasos.cargando(false);
}

// The checks and loads once the connection is open on the branch; the
// first check that refuses ends them. A failed statement throws.
Rechazo verificaYCarga(PGconn* conexion, const char* usuario, const PasosIngreso& pasos) {
  cargaEmpresa(conexion);
  const long abiertas = conexionesAbiertas(conexion, usuario);
  std::printf("Query==%ld\n", abiertas);
  if (abiertas > gNconcurrencias) return Rechazo::yaConectado;
  if (std::strcmp(gVersion, Version) != 0) return Rechazo::otraVersion;
  if (!fechaServidorCoincide(conexion)) return Rechazo::otraFecha;

  std::string vigencia = vigenciaClave(conexion, usuario);
  // The administration client lets a role without expiry in, and shows it
  // an empty date; it keeps no calculation date of its own.
  const bool sinVigencia = vigencia.compare(0, 4, "NULL") == 0;
  if (sinVigencia && esAdmin()) vigencia.clear();
  std::printf("Fecha==%s\n", vigencia.c_str());
  if (sinVigencia && !esAdmin()) return Rechazo::sinVigencia;
  iniciaSesion(conexion);
  if (pasos.aceptado) pasos.aceptado(vigencia);

  consultaFechaCobroIva(conexion);
  cargaParametrosUsuario(usuario);
  cargaCatalogo(pasos);
  return Rechazo::ninguno;
}

}  // namespace

ResultadoIngreso ingresa(const Servidor& servidor, const char* sucursal, const char* usuario,
                         const char* clave, const PasosIngreso& pasos) {
  // The session that may be open stays until the new connection is open;
  // from then on the new one replaces it, branch link included.
  PGconn* nueva = abreConexion(servidor, usuario, clave);
  if (PQstatus(nueva) != CONNECTION_OK) {
    ResultadoIngreso rechazado{Rechazo::sinConexion, PQerrorMessage(nueva)};
    cierraConexion(nueva);
    return rechazado;
  }
  cierraSesion();
  conn = nueva;
  copiaCampo(glogin, usuario);
  Rechazo rechazo = Rechazo::ninguno;
  try {
    instalaAvisos(conn);
    IsConectado = false;
    copiaCampo(gsucursal, sucursal);
    fijaRutaBusqueda(conn, kRutaLogin, sucursal);
    if (pasos.conectado) pasos.conectado();
    rechazo = verificaYCarga(conn, usuario, pasos);
  } catch (const ErrorTexto& e) {
    // The half-made session must not hold one of the user's connections.
    cierraSesion();
    return {Rechazo::sentencia, e.what()};
  }
  if (rechazo != Rechazo::ninguno) {
    cierraSesion();
    return {rechazo, std::string()};
  }

  // The branch link connects as the user who got in, never as a refused one.
  // The administration client works on its own branch and keeps no link.
  if (!esAdmin()) {
    copiaCampo(pgPasswdR, clave);
    copiaCampo(pgUserR, usuario);
    copiaCampo(gPortR, servidor.puerto.c_str());
  }
  copiaCampo(gHost, servidor.host.c_str());
  copiaCampo(gPort, "3000");
  IsConectado = true;
  return {};
}

void cierraSesion() {
  cierraConexion(connR);
  bLocal = true;
  cierraConexion(conn);
  IsConectado = false;
}

void bloqueaCuenta(const Servidor& servidor, const char* sucursal, const char* usuario,
                   const char* claveSistema) {
  std::printf("Asigna usuario sistema\n");
  PGconn* sistema = abreConexion(servidor, "sistema", claveSistema);
  try {
    if (PQstatus(sistema) != CONNECTION_OK) {
      std::printf("%s\n", PQerrorMessage(sistema));
      throw ErrorTexto("No se pudo bloquear la cuenta: " +
                       rechazoEnEspanol(PQerrorMessage(sistema), servidor));
    }
    instalaAvisos(sistema);
    IsConectado = false;
    copiaCampo(gsucursal, sucursal);
    fijaRutaBusqueda(sistema, kRutaLogin, sucursal);
    const std::string sentencia = sqlf("select * from bloqueacuenta('%s');", usuario);
    std::printf("query==%s\n", sentencia.c_str());
    const Resultado bloqueo = Engine::Ejecuta(sentencia, sistema);
  } catch (...) {
    cierraConexion(sistema);
    throw;
  }
  cierraConexion(sistema);
}
