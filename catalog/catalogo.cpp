/*
 * Holds the shared catalog containers and the loaders that refill them from the server. While the
 * program starts, the loaders are registered as numbered steps, which Load later runs at login;
 * the filtered loaders and LoadTasas have no step and run when called. A loader builds its
 * statement and leaves the emptying, fetching and filling to the templates of cargador.h. The rest
 * are small helpers: amounts in words, the login query and conversions between timestamps and
 * text.
 */
#include "catalog/catalogo.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "catalog/cargador.h"
#include "catalog/indiceclave.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

namespace Catalogo {

// The int keys of these maps are row positions from the last load, not database ids. They start at
// 0, except in Asesores, where they start at 1. A reload can give a key to another record, so a
// key should not be kept across loads.
std::map<int, cMonedas> Monedas;
std::map<int, cTipo_Garantia> Tipo_Garantia;
std::map<int, cEstados_Credito> Estados_Credito;
std::map<int, cFinalidades> Finalidades;
std::map<int, cEstadoMex> EstadosMex;
// Filled by both LoadCiudadesMex and LoadCiudadesXEdo, so it holds either all cities or those of
// one state, whichever ran last.
std::map<int, cCiudadMex> CiudadesMex;
std::map<int, cTipoUsuario> TiposUsuarios;
std::map<int, cTipoSocio> TiposSocios;
std::map<int, cModulo> Modulos;
std::map<int, cCalculo> Calculos;
std::map<int, cAsesor> Asesores;
std::map<int, cUdis> Udis;
std::map<int, cInpc> Inpc;
std::map<int, cRecargos> Recargos;
std::map<int, cTipoAsentamiento> TipoAsentamientos;
std::map<int, cInabil> Inabiles;
std::map<int, cConceptoScoring> ConceptosScoring;
std::map<int, cTasa> Tasas;

// The one buffer behind CantidadConLetra; its returned pointer leads here.
char CantidadLetra[256] = "";
lista<cColonia> Colonias;
lista<cMotivoBaja> MotivosBaja;
lista<cClasificacionCredito> ClasificacionCreditos;
// Shared by LoadColoniaCD and LoadColoniaCP; the later call replaces the rows of the earlier one.
lista<cColonia> ColoniasFiltro;
lista<cTipoAcreditadoR> TipoAcreditadosR;
lista<cOcupacion> Ocupaciones;

namespace {

// Defined after Estados_Credito so that the map is already constructed when the index is built
// over it.
IndiceClave<cEstados_Credito> estadosPorClave(Estados_Credito, &cEstados_Credito::getClaveEstadoCredito);

// The catalog's rows of the login's step tables. The numbers are the steps'
// own; tables whose records don't exist in this program yet have no step.
// The administration client numbers two of them its own way.
// clang-format off
[[maybe_unused]] const bool pasosDelCatalogo = registraPasosEnAmbos({
    {1, "1", true, &LoadMonedas},
    {7, "7      ", true, &LoadTipoGarantia},
    {8, "8      ", true, &LoadEstadosCredito},
    {9, "9      ", true, &LoadFinalidades},
    {12, "12     ", true, &LoadEstadosMex},
    {13, "13     \nLeyendo ciudades", true, &LoadCiudadesMex},
    {14, "14     ", true, &LoadTiposUsuarios},
    {15, "15     ", true, &LoadTiposSocios},
    {16, "16     ", true, &LoadModulos},
    {18, "18     ", true, &LoadCalculos},
    {21, "21     ", false, &LoadAsesor},
    {24, "24     ", false, &LoadMotivosBaja},
    {25, "25     ", false, &LoadClasificacionCreditos},
    {26, "26     ", false, &LoadUdis},
    {27, "27     ", false, &LoadInpc},
    {28, "28     ", false, &LoadRecargos},
    {29, "29     ", false, &LoadTipoAcreditadosR},
    {30, "30     ", false, &LoadTipoAsentamientos},
    {31, "31     ", false, &LoadInabiles},
    {33, "33       ", false, &LoadOcupaciones},
});
[[maybe_unused]] const bool pasosDelCatalogoCordala = registraPasos({
    {23, "23     ", false, &LoadColonias},
    {35, "35       ", false, &LoadConceptosScoring},
});
// The first row prints two numbers but runs a single loader.
[[maybe_unused]] const bool pasosDelCatalogoAdmin = registraPasos(Programa::admin, {
    {22, "22     23     ", false, &LoadColonias},
    {34, "34       ", false, &LoadConceptosScoring},
});
// clang-format on

}  // namespace

// The two blanks of todas ask the server function for all rows. As in the other loaders, the
// container is emptied before the statement runs, so a failure leaves it empty and not with its
// old rows.
void LoadMonedas() {
  cargaMapaEnTransaccion(Monedas, sqlf("SELECT * FROM spsmoneda('%s');", todas),
                         "Error al cargar catalogo de monedas.", TrazaCarga::No);
}

void LoadTipoGarantia() {
  cargaMapaEnTransaccion(Tipo_Garantia, sqlf("SELECT * FROM spstipo_garantia('%s');", todas),
                         "Error al cargar catalogo de tipos de garantias.", TrazaCarga::No);
}

void LoadEstadosCredito() {
  cargaMapaEnTransaccion(Estados_Credito, sqlf("SELECT * FROM spsestados_credito('%s');", todas),
                         "Error al cargar catalogo de estados de crédito.", TrazaCarga::No);
  // The index describes the rows just replaced, so it is rebuilt after each reload. Without this,
  // EstadoCredito would search by the previous contents.
  estadosPorClave.construye();
}

void LoadFinalidades() {
  cargaMapaEnTransaccion(Finalidades, sqlf("SELECT * FROM spsfinalidades('%s');", todas),
                         "Error al cargar catalogo de finalidades.", TrazaCarga::No);
}

void LoadEstadosMex() { cargaMapa(EstadosMex, sqlf("SELECT * FROM spsestadomex(%i);", 0), TrazaCarga::Si); }

void LoadCiudadesMex() {
  // Keys follow row order, so sorting here makes key 0 the first city by name and lets a walk over
  // the map give an alphabetical list.
  cargaMapaEnTransaccion(CiudadesMex, sqlf("SELECT * FROM spsciudadmex(%i) order by nombreciudadmex;", 0),
                         "Error al cargar catalogo de ciudad.", TrazaCarga::No);
}

void LoadTiposUsuarios() {
  cargaMapaEnTransaccion(TiposUsuarios, sqlf("SELECT * FROM spstipousuario('%s');", todas),
                         "Error al cargar catalogo de tipos de usuario.", TrazaCarga::No);
}

void LoadModulos() {
  cargaMapaEnTransaccion(Modulos, sqlf("SELECT * FROM spsmodulo('%s');", todas),
                         "Error al cargar catalogo de modulos.", TrazaCarga::No);
}

void LoadTiposSocios() {
  cargaMapaEnTransaccion(TiposSocios, sqlf("SELECT * FROM spstiposocio('%s');", todas),
                         "Error al cargar catalogo de tipos de socios.", TrazaCarga::No);
}

void LoadCalculos() {
  cargaMapaEnTransaccion(Calculos, sqlf("SELECT * FROM spscalculo(%li);", 0L),
                         "Error al cargar catalogo de calculos.", TrazaCarga::No);
}

void LoadColonias() { cargaLista(Colonias, sqlf("SELECT * FROM spscolonia(%i);", 0)); }

// The PROCAMPO loan window's adviser list starts with "<NINGUNO>" at 0.
void LoadAsesor() {
  // The final 1 is the first key: three advisers get keys 1, 2 and 3, which leaves 0 free for
  // "<NINGUNO>". The nullptr before it keeps the default connection and is written out just to
  // reach that argument.
  cargaMapaEnTransaccion(Asesores, sqlf("SELECT * FROM spsasesor(%i);", 0),
                         "Error al cargar catalogo de asesor.", TrazaCarga::No, nullptr, 1);
}

void LoadMotivosBaja() { cargaLista(MotivosBaja, sqlf("SELECT * FROM spsmotivobaja(%i);", 0)); }

void LoadClasificacionCreditos() {
  cargaLista(ClasificacionCreditos, sqlf("SELECT * FROM spsclasificacioncredito(%i);", 0));
}

void LoadUdis() { cargaMapa(Udis, "SELECT * FROM spsudis('1900-01-01');", TrazaCarga::Si); }

void LoadInpc() { cargaMapa(Inpc, sqlf("SELECT * FROM spsinpc(%i,%i);", 0, 0), TrazaCarga::Si); }

void LoadRecargos() { cargaMapa(Recargos, sqlf("SELECT * FROM spsrecargos(%i,%i);", 0, 0), TrazaCarga::Si); }

void LoadTipoAcreditadosR() {
  // The last text is written to the trace after each row, without a line end.
  cargaLista(TipoAcreditadosR, sqlf("SELECT * FROM spstipoacreditador(%i);", 0), "Inserto Tipo Acreditado R");
}

void LoadTipoAsentamientos() {
  cargaMapa(TipoAsentamientos, sqlf("SELECT * FROM spstipoasentamiento(%li);", 0L), TrazaCarga::Si);
}

// Reads the table itself without an ORDER BY, so the keys say nothing about the order of the
// records.
void LoadInabiles() { cargaMapa(Inabiles, "SELECT * FROM inabil;", TrazaCarga::Si); }

void LoadOcupaciones() { cargaLista(Ocupaciones, sqlf("SELECT * FROM spsocupacion(%i);", 0)); }

void LoadConceptosScoring() {
  cargaMapa(ConceptosScoring, sqlf("SELECT * FROM spsconceptoscoring(%i);", 0), TrazaCarga::No);
}

// Overwrites the full list in CiudadesMex with one state's cities. Load does not bring the rest
// back while bLoad is true; LoadCiudadesMex does.
void LoadCiudadesXEdo(int estadoMexId) {
  cargaMapa(CiudadesMex, sqlf("SELECT * FROM spsciudadxedo(%i) order by nombreciudadmex;", estadoMexId),
            TrazaCarga::No);
}

// Fills the filter list and leaves the complete Colonias untouched.
void LoadColoniaCD(long ciudadMexId) {
  cargaLista(ColoniasFiltro, sqlf("SELECT * FROM spscolonias(%li);", ciudadMexId));
}

void LoadColoniaCP(long codigoPostal) {
  cargaLista(ColoniasFiltro, sqlf("SELECT * FROM spscoloniacp(%li);", codigoPostal));
}

// Names conn outright, where the other loaders pass null and follow the branch link. Tasas holds
// the rates of the last type asked for.
void LoadTasas(int tipo) {
  cargaMapa(Tasas, sqlf("SELECT * FROM spstasas(%i);", tipo), TrazaCarga::Si, conn);
}

// Returns a copy, so the caller's record stays valid when the catalog is reloaded.
cEstados_Credito EstadoCredito(const char* clave) { return estadosPorClave.copia(clave); }

// Written by the server; a failed statement leaves an empty text.
const char* CantidadConLetra(double importe) {
  // Emptied first so that an answer without rows cannot show the words of an earlier amount. The
  // next call overwrites the text, so a caller that needs it longer must copy it.
  CantidadLetra[0] = '\0';
  const Resultado letra = Engine::Busca(sqlf("SELECT * FROM cletra(%m);", Dinero::deReal(importe)));
  if (letra.filas() > 0) copiaCampo(CantidadLetra, PQgetvalue(letra.get(), 0, 0));
  return CantidadLetra;
}

// The trace line never shows the password.
bool Login(const char* usuario, const char* clave) {
  const Resultado r = Engine::Ejecuta(sqlTrazada("select login('%s','%s');", usuario, Secreto{clave}));
  // Access needs a row whose first column reads as exactly 1. An empty or NULL value becomes 0
  // through atoi and is refused.
  return r.filas() > 0 && std::atoi(PQgetvalue(r.get(), 0, 0)) == 1;
}

// Formats in the machine's local time zone into a static buffer. A second call overwrites the
// first text, so two results cannot be used together without copying one.
const char* TimeStampToStr(long segundos) {
  static char texto[32];
  const std::time_t t = segundos;
  std::tm local{};
  localtime_r(&t, &local);
  // The remainder keeps the year to four digits: 12024 would print as 2024. An ordinary date takes
  // 19 characters and its terminator, well within the 32 of the buffer.
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d", (local.tm_year + 1900) % 10000,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return texto;
}

// The inverse of TimeStampToStr, also in local time. Fields missing from the text stay 0, so
// "2024-03-05" means midnight of that day.
long StrToTimeStamp(const char* texto) {
  trazaf("Fecha Actual ----> %s", TimeStampToStr(static_cast<long>(std::time(nullptr))));
  trazaf("Convirtiend ---> %s", texto);
  std::tm partes{};
  std::sscanf(texto, "%d-%d-%d %d:%d:%d", &partes.tm_year, &partes.tm_mon, &partes.tm_mday, &partes.tm_hour,
              &partes.tm_min, &partes.tm_sec);
  trazaf("Año %d\nMes %d\nDia %d\nHora %d\nMin. %d\nSec. %d", partes.tm_year, partes.tm_mon, partes.tm_mday,
         partes.tm_hour, partes.tm_min, partes.tm_sec);
  // tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2. The trace above
  // runs first in order to show the numbers as they were read.
  partes.tm_year -= 1900;
  partes.tm_mon -= 1;
  // A negative value makes mktime work out whether daylight saving applies on that date; the 0
  // left by the initializer would declare standard time and could shift summer dates by an hour.
  partes.tm_isdst = -1;
  // mktime carries over fields out of range, so 2024-02-30 becomes March 1, and returns -1 for a
  // time it cannot represent.
  return static_cast<long>(std::mktime(&partes));
}

}  // namespace Catalogo
