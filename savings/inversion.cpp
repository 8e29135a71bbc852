/*
 * Reads, checks and saves an investment with its beneficiaries, and lists the investments of a
 * member. An investment carries its owner as a base class, so Find reads the row first, then the
 * owner by the id in that row, then the beneficiaries. Both kinds of save pass through one routine
 * that checks, writes the row and then the beneficiaries, which need the row's id. The document
 * texts are fetched only by their own load calls.
 */
#include "savings/inversion.h"

#include <cstdlib>
#include <cstring>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/hijos.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

cInversiones inversion;

namespace {

// "select * from <function>(<id>)" for one of this record's own functions.
std::string consultaPorId(const char* funcion, long id) {
  // With "esgarantia" and 12 this gives "select * from esgarantia(12)". The function name goes in
  // unquoted, so pass only names fixed in the code.
  return std::string("select * from ") + funcion + sqlf("(%li)", id);
}

}  // namespace

// The beneficiaries are not copied, so the list of a new copy is empty and saving that copy writes
// the investment row alone.
cInversion::cInversion(const cInversion& otro) : Engine(), cRegistroSobre(), d(otro.d) {
  cSocio::operator=(otro);
  DataChanged = otro.DataChanged;
  EsNuevo = otro.EsNuevo;
  Borrado = otro.Borrado;
}

// The row, the member and the marks; the beneficiaries and documents stay
// with the investment they were read for.
cInversion& cInversion::operator=(const cInversion& otro) {
  if (this == &otro) return *this;
  cSocio::operator=(otro);
  d = otro.d;
  DataChanged = otro.DataChanged;
  EsNuevo = otro.EsNuevo;
  Borrado = otro.Borrado;
  return *this;
}

void cInversion::Fill(int fila) {
  const FilaResultado f(res, fila);
  // Columns are matched by position, so this order must follow the queries' own. ISR is only read:
  // neither the insert nor the update sends it back.
  leeColumnas(f, 0, d.InversionID, d.SocioID, d.TipoInversionID, d.ReferenciaInversion, d.SerieInversion,
              comoMonto(d.DepositoInversion), comoMonto(d.RetiroInversion), comoMonto(d.InteresInversion),
              d.FechaInversion, d.FechaVencimiento, d.UltimaRenovacion, d.NoDeRenovaciones, d.TasaNormal,
              d.TasaMoratoria, d.FechaPagoInversion, d.FechaPagoAnterior, d.ReinversionAutomatica,
              comoMonto(d.DepositoNeto), comoMonto(d.Ide), d.InversionanteriorID, comoMonto(d.ISR), d.Manejo);
  trazaf("SocioID === %li", d.SocioID);
  DataChanged = EsNuevo = Borrado = false;
}

// The investment, its owner and its beneficiaries with their persons.
void cInversion::Find() {
  if (d.InversionID == 0) return;
  buscaRegistro(*this, sqlf("select * from spsinversion(%li)", d.InversionID), Traza::Si);
  // Without a stored row the owner and beneficiaries already held are left untouched.
  if (EsNuevo) return;
  cSocio::setSocioID(d.SocioID);
  cSocio::FindID();
  Beneficiarios.RemoverTodos();
  const std::string consulta = sqlf("SELECT * FROM spsbeneficiarios(%li);", d.InversionID);
  trazaTexto(consulta);
  {
    const Resultado filas = Engine::Busca(consulta, conexionDe(*this));
    for (int i = 0; i < filas.filas(); ++i) {
      cBeneficiario beneficiario;
      beneficiario.Fill(i);
      Beneficiarios.Insertar(beneficiario);
    }
  }
  // The persons are read in a second pass, once the list's result is closed, because Fill depends
  // on the current result and a query per person would disturb it. The loop works on a copy of
  // each item, so setItem is needed to keep what was read.
  for (int i = 0; i < Beneficiarios.count; ++i) {
    cBeneficiario beneficiario = Beneficiarios.Item(i);
    beneficiario.Find();
    Beneficiarios.setItem(beneficiario, i);
  }
  // A freshly read investment counts as unchanged, so a save straight after it does nothing.
  DataChanged = EsNuevo = false;
}

// The values the insert and the update share after the member, in the
// order of the functions' arguments.
std::string cInversion::valores() const {
  // The sixteen values carry no comma at either end; guarda adds what stands before and after
  // them. Dates are cut to their first ten characters.
  return sqlf("'%s',%li,%m,%m,%m,'%.10s','%.10s','%.10s',%i,%m,%m,'%.10s','%.10s','%s',%m,%m",
              d.TipoInversionID, d.ReferenciaInversion, comoDinero(d.DepositoInversion),
              comoDinero(d.RetiroInversion), comoDinero(d.InteresInversion), d.FechaInversion.AsChar(),
              d.FechaVencimiento.AsChar(), d.UltimaRenovacion.AsChar(), d.NoDeRenovaciones, d.TasaNormal,
              d.TasaMoratoria, d.FechaPagoInversion.AsChar(), d.FechaPagoAnterior.AsChar(),
              d.ReinversionAutomatica, comoDinero(d.DepositoNeto), comoDinero(d.Ide));
}

// The investment and its beneficiaries in one transaction. The server draws
// the note number on insert and answers it with the id. A failure leaves
// the investment and its list as they were, so a retry sends everything.
void cInversion::guarda(bool alta) {
  if (!DataChanged) return;
  // Throws before anything is sent, so a refused investment never opens the transaction.
  Check();
  guardaOComoEstaba(
      [this, alta] {
        std::string sentencia;
        // The insert takes the earlier investment's id only when there is one. For an earlier id
        // of 40 and a mode of 1 the statement ends in ",40,1);", without one in ",1);". An update
        // never sends the earlier id.
        if (!alta)
          sentencia = sqlf("select spuinversion(%li,%li,", d.InversionID, d.SocioID) + valores() +
                      sqlf(",%i);", d.Manejo);
        else if (d.InversionanteriorID != 0)
          sentencia = sqlf("select * from spiinversion(%li,", d.SocioID) + valores() +
                      sqlf(",%li,%i);", d.InversionanteriorID, d.Manejo);
        else
          sentencia =
              sqlf("select * from spiinversion(%li,", d.SocioID) + valores() + sqlf(",%i);", d.Manejo);
        // The insert's answer is taken here, ahead of the beneficiaries, because each of them is
        // stamped with the new InversionID below. An update keeps the id and number it had.
        ejecutaEscritura(sentencia, conexionDe(*this), Traza::Si, [this, alta](PGresult* r) {
          if (!alta || PQntuples(r) == 0) return;
          d.InversionID = std::atol(PQgetvalue(r, 0, 0));
          d.ReferenciaInversion = std::atol(PQgetvalue(r, 0, 1));
        });
        trazaf("PROCESANDO BENEFICIARIOS %i", Beneficiarios.count);
        guardaHijos(Beneficiarios, [this](cBeneficiario& beneficiario) {
          // A beneficiary added and then deleted before any save has no stored row, so there is
          // nothing to write or delete for it.
          if (beneficiario.IsNew() && beneficiario.Deleted()) return false;
          beneficiario.setInversionID(d.InversionID);
          return true;
        });
      },
      d, Beneficiarios);
  // Cleared only after everything went through; were DataChanged cleared earlier, a retry after a
  // failure would return at the top without saving.
  DataChanged = EsNuevo = Borrado = false;
}

void cInversion::AddNew() { guarda(true); }
void cInversion::Update() { guarda(false); }

void cInversion::Delete() {
  // An id of 0 means there is nothing stored to delete. The values in memory stay as they are;
  // Clear empties them.
  if (d.InversionID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdinversion(%li);", d.InversionID), conexionDe(*this));
}

// Stops at the first broken rule by throwing, so the return value is only ever true. Rates of 0
// pass; negative ones do not.
bool cInversion::Check() {
  if (!*d.TipoInversionID) throw ErrorTexto("No ha especificado el Tipo de inversión");
  if (getRetiroInversion() < Dinero()) throw ErrorTexto("El retiro no puede ser un valor negativo");
  if (d.TasaNormal < 0) throw ErrorTexto("No ha especificado la tasa de interes normal");
  if (d.TasaMoratoria < 0) throw ErrorTexto("No ha especificado la tasa de interes moratorio");
  // This holds for inserts too, so a new investment needs a provisional number of at least 1, even
  // though the server's answer then replaces it.
  if (d.ReferenciaInversion < 1) throw ErrorTexto("El no. de pagare debe ser mayor a cero");
  for (int i = 0; i < Beneficiarios.count; ++i) Beneficiarios.Item(i).Check();
  return true;
}

// The member part and any loaded document texts are kept.
void cInversion::Clear() {
  d = Datos();
  Beneficiarios.RemoverTodos();
  DataChanged = EsNuevo = Borrado = false;
}

// An unsaved investment answers no without a query. Otherwise only a 1 in the first column counts
// as yes.
bool cInversion::consultaSiNo(const char* funcion) const {
  if (d.InversionID == 0) return false;
  const Resultado r = Engine::BuscaUna(consultaPorId(funcion, d.InversionID), conexionDe(*this));
  return FilaResultado(r.get(), 0).entero(0) == 1;
}

bool cInversion::PolizaGenerada() const { return consultaSiNo("spspolizainversion"); }
bool cInversion::EsGarantia() const { return consultaSiNo("esgarantia"); }

// Only a proposal for a new investment, since the insert's answer overwrites the number sent.
long cInversion::NextNoPagare() const {
  const char* consulta = "select nopagareinversion();";
  trazaTexto(consulta);
  const Resultado r = Engine::BuscaUna(consulta, conexionDe(*this));
  const long numero = FilaResultado(r.get(), 0).largo(0);
  trazaf("%li", numero);
  return numero;
}

// When no row comes back, the text keeps whatever an earlier load left in it.
void cInversion::cargaTexto(const char* funcion, std::string& texto) {
  if (d.InversionID == 0) return;
  const std::string consulta = consultaPorId(funcion, d.InversionID);
  trazaTexto(consulta);
  const Resultado r = Engine::BuscaUnaONinguna(consulta, conexionDe(*this));
  if (r.filas() > 0) texto = FilaResultado(r.get(), 0).texto(0);
}

void cInversion::LoadFormatoInversion() { cargaTexto("formatoinversion", FormatoInversion); }
void cInversion::LoadFormatoCertificado() { cargaTexto("formatocertificado", FormatoCertificado); }
void cInversion::LoadFormatoPlan() { cargaTexto("formatoplan", FormatoPlan); }

// The list is left out: a copy starts without investments, and assignment below leaves the
// target's own list in place.
cInversiones::cInversiones(const cInversiones& otro) : Engine(), cRegistroSobre() {
  cSocio::operator=(otro);
  ClaveSocioInt = otro.ClaveSocioInt;
  DataChanged = otro.DataChanged;
  EsNuevo = otro.EsNuevo;
}

cInversiones& cInversiones::operator=(const cInversiones& otro) {
  if (this == &otro) return *this;
  cSocio::operator=(otro);
  ClaveSocioInt = otro.ClaveSocioInt;
  DataChanged = otro.DataChanged;
  EsNuevo = otro.EsNuevo;
  return *this;
}

void cInversiones::setClaveSocioInt(const char* valor) {
  // A null key is ignored, and repeating the current key does not mark the record changed.
  if (!valor || std::strcmp(ClaveSocioInt, valor) == 0) return;
  ClaveSocioInt.copia(valor);
  cSocio::setClaveSocioInt(valor);
  DataChanged = true;
}

void cInversiones::Find() {
  if (cSocio::getSocioID() == 0) return;
  Inversiones.RemoverTodos();
  const std::string consulta = sqlf("SELECT * FROM spsinversiones(%li);", cSocio::getSocioID());
  trazaTexto(consulta);
  const Resultado filas = Engine::Busca(consulta, conexionDe(*this));
  for (int i = 0; i < filas.filas(); ++i) {
    cInversion leida;
    // Only the row is read, so a listed investment has its owner's id but neither the owner's data
    // nor the beneficiaries until its own Find.
    leida.Fill(i);
    Inversiones.Insertar(leida);
  }
  EsNuevo = false;
}

// The member part keeps its id, so a Find after this still reads that member's investments.
void cInversiones::Clear() {
  ClaveSocioInt.copia("");
  Inversiones.RemoverTodos();
  DataChanged = EsNuevo = false;
}
