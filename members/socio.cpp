/*
 * Keeps a member's own fields in one struct, on top of a person and a member type that are loaded
 * separately. A lookup reads the member row first and then the person it names; a save goes
 * through the person first, because the member row stores that person's id. AddNew and Update wrap
 * alta and cambio in guardaOComoEstaba, passing the member, the person and the goods separately,
 * since assigning a member does not carry its person.
 */
#include "members/socio.h"

#include <cstring>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"

cSocio::cSocio() { Clear(); }

// The struct is filled by position, so this list must follow the order of Datos; the two empty
// braces are the texts copied in below.
cSocio::cSocio(long socioId, long sujetoId, const char* tipoSocioId, const char* claveSocioInt,
               const date& fechaAlta, const date& fechaBaja, int estatusSocio, long solicitudIngresoId,
               int motivoBajaId, bool changed)
    : cRegistroSobre(changed), d{socioId,      sujetoId,           {},          {}, fechaAlta, fechaBaja,
                                 estatusSocio, solicitudIngresoId, motivoBajaId} {
  copiaCampo(d.TipoSocioID, tipoSocioId);
  copiaCampo(d.ClaveSocioInt, claveSocioInt);
}

// Engine can be named here because it is a virtual base, which the most derived class constructs;
// it starts fresh instead of being copied.
cSocio::cSocio(const cSocio& otro) : Engine(), cRegistroSobre(otro.DataChanged), d(otro.d) {
  cSujeto::Copy(otro);
}

cSocio& cSocio::operator=(const cSocio& otro) {
  d = otro.d;
  DataChanged = otro.DataChanged;
  return *this;
}

void cSocio::setSocioID(long valor) { asignaValor(d.SocioID, valor, DataChanged); }
void cSocio::setClaveSocioInt(const char* valor) { asignaTexto(d.ClaveSocioInt, valor, DataChanged); }
void cSocio::setEstatusSocio(int valor) { asignaValor(d.EstatusSocio, valor, DataChanged); }
void cSocio::setSolicitudIngresoID(long valor) { asignaValor(d.SolicitudIngresoID, valor, DataChanged); }
void cSocio::setMotivoBajaID(int valor) { asignaValor(d.MotivoBajaID, valor, DataChanged); }
void cSocio::setFechaAlta(const date& valor) { asignaValor(d.FechaAlta, valor, DataChanged); }

void cSocio::setFechaBaja(const date& valor) { asignaValor(d.FechaBaja, valor, DataChanged); }

void cSocio::setSujetoID(long valor) { asignaPersona(d.SujetoID, valor, DataChanged); }

// Naming another member type loads that type.
void cSocio::setTipoSocioID(const char* valor) {
  // A null or the code already held changes nothing and does not set the mark.
  if (!valor || std::strcmp(d.TipoSocioID, valor) == 0) return;
  copiaCampo(d.TipoSocioID, valor);
  // The type part may already hold this code even when the member's field did not, and then the
  // query is spared.
  if (std::strcmp(cTipoSocio::getTipoSocioID(), valor) != 0) {
    cTipoSocio::setTipoSocioID(valor);
    cTipoSocio::Find();
  }
  DataChanged = true;
}

void cSocio::Fill(int fila) {
  const FilaResultado f(res, fila);
  // Read by position, SocioID at column 0 through MotivoBajaID at 8, so spssocio must return its
  // columns in this order.
  leeColumnas(f, 0, d.SocioID, d.SujetoID, d.TipoSocioID, d.ClaveSocioInt, d.FechaAlta, d.FechaBaja,
              d.EstatusSocio, d.SolicitudIngresoID, d.MotivoBajaID);
  DataChanged = EsNuevo = false;
  trazaf("Fill socio correcto %s", d.ClaveSocioInt.c_str());
}

// Lookups run on the connection in use: a linked branch's member is read
// there, with its person.
void cSocio::busca(const std::string& consulta) {
  buscaRegistro(*this, consulta);
  // Without a member row there is no person id to follow, so the person part is left alone.
  if (EsNuevo) return;
  leePersona(d.SujetoID);
  trazaTexto("Sale bien de Socio");
  // Repeated after the person is read, so the member ends up unmarked whatever that read did to
  // the marks.
  DataChanged = EsNuevo = false;
}

void cSocio::Find() {
  trazaTexto(bLocal ? "Local" : "Remoto");
  if (!*d.ClaveSocioInt) return;
  // The quotes send the key as text even when it is all digits, unlike the bare number that FindID
  // passes to the same function name.
  busca(sqlf("SELECT * FROM spssocio('%s');", d.ClaveSocioInt));
}

void cSocio::FindID() {
  if (d.SocioID <= 0) return;
  busca(sqlf("SELECT * FROM spssocio(%li);", d.SocioID));
}

bool cSocio::Check() const {
  if (!*d.TipoSocioID) throw ErrorTexto("No ha especificado el Tipo de Socio");
  if (!*d.ClaveSocioInt) throw ErrorTexto("No ha especificado la Clave Interna del Socio");
  if (!fechaEspecificada(d.FechaAlta)) throw ErrorTexto("No ha especificado la fecha de Ingreso");
  return true;
}

void cSocio::AddNew() {
  // Tested left to right: an unchanged member returns before either check runs, and the person is
  // checked before the member.
  if (!DataChanged || !cSujeto::Check() || !Check()) return;
  guardaOComoEstaba([this] { alta(); }, *this, static_cast<cSujeto&>(*this), Bienes);
}

void cSocio::Update() {
  trazaf("socio La Calle es : %s", getCalle());
  if (DataChanged && Check())
    guardaOComoEstaba([this] { cambio(); }, *this, static_cast<cSujeto&>(*this), Bienes);
  trazaTexto("Termina update socio");
}

void cSocio::alta() {
  cSujeto::AddNew();
  // The insert below sends d.SujetoID, so the id the person now has must be copied into the
  // member's fields first.
  d.SujetoID = cSujeto::getSujetoID();
  // %.10s cuts a date to ten characters, the length of YYYY-MM-DD. The status is not sent on
  // insertion, whereas cambio does send it.
  ejecutaEscritura(
      sqlf("SELECT spisocio(%li,'%s','%s','%.10s','%.10s',%li,%i);", d.SujetoID, d.TipoSocioID,
           d.ClaveSocioInt, d.FechaAlta.AsChar(), d.FechaBaja.AsChar(), d.SolicitudIngresoID, d.MotivoBajaID),
      nullptr, Traza::Si, leeId(d.SocioID));
  DataChanged = EsNuevo = false;
}

// A member read with no withdrawal date is written back with none.
void cSocio::cambio() {
  cSujeto::Update();
  d.SujetoID = cSujeto::getSujetoID();
  // The quotes are part of the format, so a date and an unquoted NULL need separate statements.
  ejecutaEscritura(std::strcmp(d.FechaBaja.AsChar(), "0000-00-00") == 0
                       ? sqlf("SELECT spusocio(%li,%li,'%s','%s','%.10s',NULL,%i,%li,%i);", d.SocioID,
                              d.SujetoID, d.TipoSocioID, d.ClaveSocioInt, d.FechaAlta.AsChar(),
                              d.EstatusSocio, d.SolicitudIngresoID, d.MotivoBajaID)
                       : sqlf("SELECT spusocio(%li,%li,'%s','%s','%.10s','%.10s',%i,%li,%i);", d.SocioID,
                              d.SujetoID, d.TipoSocioID, d.ClaveSocioInt, d.FechaAlta.AsChar(),
                              d.FechaBaja.AsChar(), d.EstatusSocio, d.SolicitudIngresoID, d.MotivoBajaID),
                   nullptr, Traza::Si);
  // Comes after both writes: if either throws, this line is not reached.
  DataChanged = EsNuevo = false;
}

void cSocio::Delete() {
  if (!*d.ClaveSocioInt) return;
  ejecutaEscritura(sqlf("SELECT spsocio('%s');", d.ClaveSocioInt), nullptr, Traza::Si);
}

void cSocio::Clear() {
  // Resets the member's own fields; the person and the member type are not cleared here.
  d.SocioID = d.SujetoID = 0;
  *d.TipoSocioID = *d.ClaveSocioInt = '\0';
  d.FechaAlta = d.FechaBaja = date();
  // A blank member starts as active, not with 0 like the other numbers.
  d.EstatusSocio = 1;
  d.SolicitudIngresoID = 0;
  d.MotivoBajaID = 0;
  DataChanged = false;
}

const char* cSocio::NextSocio() {
  *ClaveSiguiente = '\0';
  if (const Resultado fila = Engine::Busca("SELECT * FROM nextsocio();"); fila.filas() > 0) {
    // Copied out because the pointer from PQgetvalue is valid only as long as the result exists.
    // Callers get the member's own buffer, which the next call overwrites and which is empty when
    // no row comes back.
    copiaCampo(ClaveSiguiente, PQgetvalue(res, 0, 0));
  }
  return ClaveSiguiente;
}
