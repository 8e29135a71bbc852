#include "shell/sesion.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "catalog/parametro.h"
#include "foundation/conexiones.h"
#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/parametros.h"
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
    {"modificarprestamos", entero(gModificarprestamo)},
    {"desglosaidein", entero(gDesglosaideIN)},
};

std::string sentenciaEmpresa() {
  std::string sentencia = "select ";
  for (const ColumnaEmpresa& columna : columnasEmpresa) {
    if (&columna != columnasEmpresa) sentencia += ',';
    sentencia += columna.expresion;
  }
  return sentencia + " from empresa where empresaid=1;";
}

// The first value of a one-row answer, as text.
std::string primerValor(const std::string& consulta) {
  const Resultado r = Engine::Ejecuta(consulta, conn);
  return r.filas() > 0 ? PQgetvalue(r.get(), 0, 0) : "";
}

}  // namespace

void cargaEmpresa() {
  const std::string sentencia = sentenciaEmpresa();
  std::printf("%s\n", sentencia.c_str());
  const Resultado r = Engine::Ejecuta(sentencia, conn);
  if (r.filas() > 0) {
    const FilaResultado fila(r.get(), 0);
    int c = 0;
    for (const ColumnaEmpresa& columna : columnasEmpresa) {
      if (columna.copia) columna.copia(fila, c);
      ++c;
    }
  }
  if (r.filas() == 0) throw ErrorTexto("No estan capturados los parametros de la empresa");
}

long conexionesAbiertas() {
  return std::atol(
      primerValor(sqlf("select count(usename) from pg_stat_activity where usename='%s';", glogin)).c_str());
}

bool fechaServidorCoincide(PGconn* conexion) {
  const Resultado r = Engine::Ejecuta(sqlf("select serverdate('%.10s');", today().AsChar()), conexion);
  return r.filas() > 0 && std::atoi(PQgetvalue(r.get(), 0, 0)) != 0;
}

std::string vigenciaClave() {
  return primerValor(
      sqlf("select coalesce(to_char(valuntil,'DD-MM-YYYY'),'NULL') from pg_user where usename='%s'", glogin));
}

void sellaFechaCalculo() {
  const Resultado sello = Engine::Ejecuta(
      sqlf("update parametros set fechacalculo=current_date where usuarioid='%s'", glogin), conn);
}

void consultaFechaCobroIva() { primerValor("select fechacobroiva();"); }

void cargaParametrosUsuario() {
  cParametro parametro;
  parametro.setUsuarioID(glogin);
  parametro.Find();
  copiaCampo(serie_user, parametro.getSerieUser());
  copiaCampo(gcuentacaja, parametro.getCuentaCaja());
  gReportesLaser = parametro.getReportesLaser();
  copiaCampo(gLetraChicaLaser, "\x1b(10U\x1b&k2S");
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
    if (PQstatus(sistema) != CONNECTION_OK) throw ErrorTexto(PQerrorMessage(sistema));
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
