#include "catalog/catalogo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "catalog/cargador.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

Catalogo catalogo;

bool Catalogo::bLoad = false;
std::map<int, cCatalogo_Ctas> Catalogo::Catalogo_Ctas;
std::map<int, cMonedas> Catalogo::Monedas;
std::map<int, cTipo_Garantia> Catalogo::Tipo_Garantia;
std::map<int, cEstados_Credito> Catalogo::Estados_Credito;
std::map<int, cFinalidades> Catalogo::Finalidades;
std::map<int, cEstadoMex> Catalogo::EstadosMex;
std::map<int, cCiudadMex> Catalogo::CiudadesMex;
std::map<int, cTipoUsuario> Catalogo::TiposUsuarios;
std::map<int, cTipoSocio> Catalogo::TiposSocios;
std::map<int, cModulo> Catalogo::Modulos;
std::map<int, cUsuario> Catalogo::Usuarios;
std::map<int, cCalculo> Catalogo::Calculos;
std::map<int, cSujeto> Catalogo::Sujetos;
std::map<int, cAsesor> Catalogo::Asesores;
std::map<int, cUdis> Catalogo::Udis;
std::map<int, cInpc> Catalogo::Inpc;
std::map<int, cRecargos> Catalogo::Recargos;
std::map<int, cTipoAsentamiento> Catalogo::TipoAsentamientos;
std::map<int, cInabil> Catalogo::Inabiles;
std::map<int, cConceptoScoring> Catalogo::ConceptosScoring;
std::map<int, cSocioCaja> Catalogo::SociosCaja;
std::map<int, cTelefonosadicional> Catalogo::Telefonosadicional;
std::map<int, cDireccionesadicional> Catalogo::Direccionesadicional;
std::map<int, cTipoPrestamo> Catalogo::TipoPrestamo;
std::map<int, cTasa> Catalogo::Tasas;
std::map<int, cTipoMovimiento> Catalogo::TipoMovimiento;
std::map<int, cTipoInversion> Catalogo::TipoInversiones;

namespace {

// The "all rows" argument of the text-keyed select functions.
const char* const todas = "  ";

// One step of the login's load: its progress text, whether a line end
// follows it, and its loader. The numbers are the steps' own; tables whose
// records don't exist in this program yet have no step.
struct Paso {
  const char* progreso;
  bool finDeLinea;
  void (Catalogo::*carga)();
};

const Paso pasos[] = {
    {"0", true, &Catalogo::LoadCuentas},
    {"1", true, &Catalogo::LoadMonedas},
    {"4      ", true, &Catalogo::LoadTipoPrestamo},
    {"5      ", true, &Catalogo::LoadTipoMovimiento},
    {"7      ", true, &Catalogo::LoadTipoGarantia},
    {"8      ", true, &Catalogo::LoadEstadosCredito},
    {"9      ", true, &Catalogo::LoadFinalidades},
    {"11     ", true, &Catalogo::LoadTipoInversiones},
    {"12     ", true, &Catalogo::LoadEstadosMex},
    {"13     \nLeyendo ciudades", true, &Catalogo::LoadCiudadesMex},
    {"14     ", true, &Catalogo::LoadTiposUsuarios},
    {"15     ", true, &Catalogo::LoadTiposSocios},
    {"16     ", true, &Catalogo::LoadModulos},
    {"17     ", true, &Catalogo::LoadUsuarios},
    {"18     ", true, &Catalogo::LoadCalculos},
    {"21     ", false, &Catalogo::LoadAsesor},
    {"23     ", false, &Catalogo::LoadColonias},
    {"24     ", false, &Catalogo::LoadMotivosBaja},
    {"25     ", false, &Catalogo::LoadClasificacionCreditos},
    {"26     ", false, &Catalogo::LoadUdis},
    {"27     ", false, &Catalogo::LoadInpc},
    {"28     ", false, &Catalogo::LoadRecargos},
    {"29     ", false, &Catalogo::LoadTipoAcreditadosR},
    {"30     ", false, &Catalogo::LoadTipoAsentamientos},
    {"31     ", false, &Catalogo::LoadInabiles},
    {"32       ", false, &Catalogo::LoadGrupos},
    {"33       ", false, &Catalogo::LoadOcupaciones},
    {"35       ", false, &Catalogo::LoadConceptosScoring},
    {"40       ", false, &Catalogo::VaciaDireccionesadicional},
};

// The first row, in the server's order, whose key is byte for byte the one
// given (text keys as stored, with their padding blanks).
template <class T>
const T* primeraConClave(const std::map<int, T>& mapa, const char* clave,
                         const char* (T::*getClave)() const) {
  for (const auto& [posicion, fila] : mapa)
    if (std::strcmp((fila.*getClave)(), clave) == 0) return &fila;
  return nullptr;
}

}  // namespace

void Catalogo::Load() {
  if (bLoad) return;
  for (const Paso& paso : pasos) {
    trazaTexto(paso.progreso, paso.finDeLinea ? FinDeLinea::Si : FinDeLinea::No);
    (this->*paso.carga)();
  }
  std::fflush(stdout);
  bLoad = true;
}

void Catalogo::LoadCuentas() {
  cargaMapaEnTransaccion(Catalogo_Ctas, sqlf("SELECT * FROM spscatalogo_ctas('%s');", todas),
                         "Error al cargar catalogo de cuentas.", TrazaCarga::No);
}

void Catalogo::LoadMonedas() {
  cargaMapaEnTransaccion(Monedas, sqlf("SELECT * FROM spsmoneda('%s');", todas),
                         "Error al cargar catalogo de monedas.", TrazaCarga::No);
}

void Catalogo::LoadTipoGarantia() {
  cargaMapaEnTransaccion(Tipo_Garantia, sqlf("SELECT * FROM spstipo_garantia('%s');", todas),
                         "Error al cargar catalogo de tipos de garantias.", TrazaCarga::No);
}

void Catalogo::LoadEstadosCredito() {
  cargaMapaEnTransaccion(Estados_Credito, sqlf("SELECT * FROM spsestados_credito('%s');", todas),
                         "Error al cargar catalogo de estados de crédito.", TrazaCarga::No);
}

void Catalogo::LoadFinalidades() {
  cargaMapaEnTransaccion(Finalidades, sqlf("SELECT * FROM spsfinalidades('%s');", todas),
                         "Error al cargar catalogo de finalidades.", TrazaCarga::No);
}

void Catalogo::LoadEstadosMex() {
  cargaMapa(EstadosMex, sqlf("SELECT * FROM spsestadomex(%i);", 0), TrazaCarga::Si);
}

void Catalogo::LoadCiudadesMex() {
  cargaMapaEnTransaccion(CiudadesMex, sqlf("SELECT * FROM spsciudadmex(%i) order by nombreciudadmex;", 0),
                         "Error al cargar catalogo de ciudad.", TrazaCarga::No);
}

void Catalogo::LoadTiposUsuarios() {
  cargaMapaEnTransaccion(TiposUsuarios, sqlf("SELECT * FROM spstipousuario('%s');", todas),
                         "Error al cargar catalogo de tipos de usuario.", TrazaCarga::No);
}

void Catalogo::LoadModulos() {
  cargaMapaEnTransaccion(Modulos, sqlf("SELECT * FROM spsmodulo('%s');", todas),
                         "Error al cargar catalogo de modulos.", TrazaCarga::No);
}

void Catalogo::LoadUsuarios() {
  cargaMapaEnTransaccion(Usuarios, sqlf("SELECT * FROM spsusuario('%s');", todas),
                         "Error al cargar catalogo de usuarios.", TrazaCarga::No);
}

void Catalogo::LoadTiposSocios() {
  cargaMapaEnTransaccion(TiposSocios, sqlf("SELECT * FROM spstiposocio('%s');", todas),
                         "Error al cargar catalogo de tipos de socios.", TrazaCarga::No);
}

void Catalogo::LoadCalculos() {
  cargaMapaEnTransaccion(Calculos, sqlf("SELECT * FROM spscalculo(%li);", 0L),
                         "Error al cargar catalogo de calculos.", TrazaCarga::No);
}

void Catalogo::LoadColonias() { cargaLista(Colonias, sqlf("SELECT * FROM spscolonia(%i);", 0)); }

// The PROCAMPO loan window's adviser list starts with "<NINGUNO>" at 0.
void Catalogo::LoadAsesor() {
  cargaMapaEnTransaccion(Asesores, sqlf("SELECT * FROM spsasesor(%i);", 0),
                         "Error al cargar catalogo de asesor.", TrazaCarga::No, nullptr, 1);
}

void Catalogo::LoadMotivosBaja() { cargaLista(MotivosBaja, sqlf("SELECT * FROM spsmotivobaja(%i);", 0)); }

void Catalogo::LoadClasificacionCreditos() {
  cargaLista(ClasificacionCreditos, sqlf("SELECT * FROM spsclasificacioncredito(%i);", 0));
}

void Catalogo::LoadUdis() { cargaMapa(Udis, "SELECT * FROM spsudis('1900-01-01');", TrazaCarga::Si); }

void Catalogo::LoadInpc() { cargaMapa(Inpc, sqlf("SELECT * FROM spsinpc(%i,%i);", 0, 0), TrazaCarga::Si); }

void Catalogo::LoadRecargos() {
  cargaMapa(Recargos, sqlf("SELECT * FROM spsrecargos(%i,%i);", 0, 0), TrazaCarga::Si);
}

void Catalogo::LoadTipoAcreditadosR() {
  cargaLista(TipoAcreditadosR, sqlf("SELECT * FROM spstipoacreditador(%i);", 0), "Inserto Tipo Acreditado R");
}

void Catalogo::LoadTipoAsentamientos() {
  cargaMapa(TipoAsentamientos, sqlf("SELECT * FROM spstipoasentamiento(%li);", 0L), TrazaCarga::Si);
}

void Catalogo::LoadInabiles() { cargaMapa(Inabiles, "SELECT * FROM inabil;", TrazaCarga::Si); }

void Catalogo::LoadGrupos() { cargaLista(Grupos, sqlf("SELECT * FROM spsgrupo(%i);", 0)); }

void Catalogo::LoadOcupaciones() { cargaLista(Ocupaciones, sqlf("SELECT * FROM spsocupacion(%i);", 0)); }

void Catalogo::LoadConceptosScoring() {
  cargaMapa(ConceptosScoring, sqlf("SELECT * FROM spsconceptoscoring(%i);", 0), TrazaCarga::No);
}

// Loan types are keyed by three characters, so "all" is three blanks.
void Catalogo::LoadTipoPrestamo() {
  cargaMapaEnTransaccion(TipoPrestamo, sqlf("SELECT * FROM spstipoprestamo('%s');", "   "),
                         "Error al cargar catalogo de tipos de prestamo.", TrazaCarga::Si, conn);
}

void Catalogo::LoadCiudadesXEdo(int estadoMexId) {
  cargaMapa(CiudadesMex, sqlf("SELECT * FROM spsciudadxedo(%i) order by nombreciudadmex;", estadoMexId),
            TrazaCarga::No);
}

void Catalogo::LoadColoniaCD(long ciudadMexId) {
  cargaLista(ColoniasFiltro, sqlf("SELECT * FROM spscolonias(%li);", ciudadMexId));
}

void Catalogo::LoadColoniaCP(long codigoPostal) {
  cargaLista(ColoniasFiltro, sqlf("SELECT * FROM spscoloniacp(%li);", codigoPostal));
}

void Catalogo::LoadPolizas(date fecha, const char* texto) {
  cargaLista(Polizas,
             sqlf("SELECT * FROM spspolizas('%.10s','%s','%s');", fecha.AsChar(), texto, serie_user));
  std::puts("Termina lectura de polizas");
}

namespace {

// The trial balance sums the branch function's rows per account, in the
// account record's thirteen columns.
std::string sentenciaBalanza(const char* desde, const char* hasta, int ejercicio, int periodo) {
  return sqlf(
      "select cuentaid,cat_cuentaid,identificacion,cuentanombre,tipo_cta,estado_cta,                         "
      " "
      "fecha_estado,fecha_ult_mov,naturaleza,digito_agrupador,                                         "
      "sum(saldo_inic_ejer) as saldo_inic_ejer,                                                        "
      "sum(cargos_acum_ejer) as cargos_acum_ejer,                                                      "
      "sum(abonos_acum_ejer) as abonos_acum_ejer                                                  "
      "from balanza('%s','%s',%i,%i)                                                               "
      "group by cuentaid,cat_cuentaid,identificacion,cuentanombre,tipo_cta,estado_cta,                       "
      "   "
      "fecha_estado,fecha_ult_mov,naturaleza,digito_agrupador;",
      desde, hasta, ejercicio, periodo);
}

void cargaBalanza(lista<cCatalogo_Ctas>& destino, const std::string& sentencia) {
  cargaLista(destino, sentencia);
  std::printf("realiza bien el query recuperara --> %i\n", destino.count);
}

}  // namespace

void Catalogo::LoadRptBalanza(const char* desde, const char* hasta, int ejercicio, int periodo) {
  cargaBalanza(RptBalanza, sentenciaBalanza(desde, hasta, ejercicio, periodo));
}

void Catalogo::LoadRptBalanzaC(int ejercicio, int periodo) {
  cargaBalanza(RptBalanza, sqlf("select * from consolidabalanza(%i,%i);", ejercicio, periodo));
}

void Catalogo::LoadRptBalanza2(const char* desde, const char* hasta, int ejercicio, int periodo) {
  cargaBalanza(RptBalanza2, sentenciaBalanza(desde, hasta, ejercicio, periodo));
}

void Catalogo::LoadRptBalanzaC2(int ejercicio, int periodo) {
  cargaBalanza(RptBalanza2, sqlf("select * from consolidabalanza(%i,%i);", ejercicio, periodo));
}

// An account the catalog doesn't hold passes: the callers' checks rely on it.
bool Catalogo::EsAfectable(const char* cuenta) {
  const cCatalogo_Ctas* fila = primeraConClave(Catalogo_Ctas, cuenta, &cCatalogo_Ctas::getCuentaID);
  return !fila || std::strcmp(fila->getTipo_Cta(), "A") == 0;
}

cCatalogo_Ctas Catalogo::Cuenta(const char* cuenta) {
  const cCatalogo_Ctas* fila = primeraConClave(Catalogo_Ctas, cuenta, &cCatalogo_Ctas::getCuentaID);
  return fila ? *fila : cCatalogo_Ctas();
}

cEstados_Credito Catalogo::EstadoCredito(const char* clave) {
  const cEstados_Credito* fila =
      primeraConClave(Estados_Credito, clave, &cEstados_Credito::getClaveEstadoCredito);
  return fila ? *fila : cEstados_Credito();
}

const cTipoPrestamo* Catalogo::TipoDePrestamo(const char* clave) {
  return primeraConClave(TipoPrestamo, clave, &cTipoPrestamo::getTipoPrestamoID);
}

// Written by the server; a failed statement leaves an empty text.
const char* Catalogo::CantidadConLetra(double importe) {
  CantidadLetra[0] = '\0';
  const Resultado letra = Engine::Busca(sqlf("SELECT * FROM cletra(%f);", importe));
  if (letra.filas() > 0) copiaCampo(CantidadLetra, PQgetvalue(letra.get(), 0, 0));
  return CantidadLetra;
}

// The trace line never shows the password.
bool Catalogo::Login(const char* usuario, const char* clave) {
  const Resultado r = Engine::Ejecuta(sqlTrazada("select login('%s','%s');", usuario, Secreto{clave}));
  return r.filas() > 0 && std::atoi(PQgetvalue(r.get(), 0, 0)) == 1;
}

const char* Catalogo::TimeStampToStr(long segundos) {
  static char texto[32];
  const std::time_t t = segundos;
  std::tm local{};
  localtime_r(&t, &local);
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d", (local.tm_year + 1900) % 10000,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return texto;
}

long Catalogo::StrToTimeStamp(const char* texto) {
  trazaf("Fecha Actual ----> %s", TimeStampToStr(static_cast<long>(std::time(nullptr))));
  trazaf("Convirtiend ---> %s", texto);
  std::tm partes{};
  std::sscanf(texto, "%d-%d-%d %d:%d:%d", &partes.tm_year, &partes.tm_mon, &partes.tm_mday, &partes.tm_hour,
              &partes.tm_min, &partes.tm_sec);
  trazaf("Año %d\nMes %d\nDia %d\nHora %d\nMin. %d\nSec. %d", partes.tm_year, partes.tm_mon, partes.tm_mday,
         partes.tm_hour, partes.tm_min, partes.tm_sec);
  partes.tm_year -= 1900;
  partes.tm_mon -= 1;
  partes.tm_isdst = -1;
  return static_cast<long>(std::mktime(&partes));
}

void Catalogo::LoadSociosCajaF(const char* filtro) {
  cargaMapaEnTransaccion(SociosCaja, sqlf("SELECT * FROM spssociocajaf('%s');", filtro),
                         "Error al cargar socios de la caja.", TrazaCarga::Si);
}

void Catalogo::LoadSujetos(const char* filtro) {
  cargaMapa(Sujetos, sqlf("SELECT * FROM spssujetos('%s');", filtro), TrazaCarga::Si);
}

void Catalogo::LoadTelefonosadicional(const std::string& sentencia) {
  cargaMapaEnTransaccion(Telefonosadicional, sentencia, "Error al cargar catalogo de telefonos detalle.",
                         TrazaCarga::No);
}

void Catalogo::LoadDireccionesadicional(const std::string& sentencia) {
  cargaMapaEnTransaccion(Direccionesadicional, sentencia,
                         "Error al cargar catalogo de direcciones adicionales.", TrazaCarga::Si);
}

// A failed look-up, an unknown key or a member without loans leaves the
// list empty.
void Catalogo::LoadPrestamosSocio(const char* claveSocio) {
  cargaLista(PrestamosSocio, sqlf("SELECT * FROM rprestamossocio('%s');", claveSocio));
}

// At login no member is open: the extra addresses are emptied with a
// statement that finds none, instead of one the server rejects (which would
// abort a transaction the caller has open).
void Catalogo::VaciaDireccionesadicional() {
  LoadDireccionesadicional(sqlf("SELECT * FROM domicilioadicional where socioid =%li", 0L));
}

void Catalogo::LoadTasas(int tipo) {
  cargaMapa(Tasas, sqlf("SELECT * FROM spstasas(%i);", tipo), TrazaCarga::Si, conn);
}

// Movement types are keyed by two characters, investment types by three;
// "all" is two blanks for both.
void Catalogo::LoadTipoMovimiento() {
  cargaMapaEnTransaccion(TipoMovimiento, sqlf("SELECT * FROM spstipomovimiento('%s');", "  "),
                         "Error al cargar catalogo de tipos de movimientos.", TrazaCarga::Si);
}

void Catalogo::LoadTipoInversiones() {
  cargaMapaEnTransaccion(TipoInversiones, sqlf("SELECT * FROM spstipoinversion('%s');", "  "),
                         "Error al cargar catalogo de tipo de inversiones.", TrazaCarga::No);
}
