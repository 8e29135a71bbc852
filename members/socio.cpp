#include "members/socio.h"

#include <cstring>

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"

cSocio::cSocio() { Clear(); }

cSocio::cSocio(long socioId, long sujetoId, const char* tipoSocioId, const char* claveSocioInt,
               const date& fechaAlta, const date& fechaBaja, int estatusSocio, long solicitudIngresoId,
               int motivoBajaId, bool changed)
    : SocioID(socioId),
      SujetoID(sujetoId),
      FechaAlta(fechaAlta),
      FechaBaja(fechaBaja),
      EstatusSocio(estatusSocio),
      SolicitudIngresoID(solicitudIngresoId),
      MotivoBajaID(motivoBajaId),
      DataChanged(changed) {
  copiaCampo(TipoSocioID, tipoSocioId);
  copiaCampo(ClaveSocioInt, claveSocioInt);
}

cSocio::cSocio(const cSocio& otro) : Engine(), cSujeto(), cTipoSocio() {
  Copy(otro);
  cSujeto::Copy(otro);
}

cSocio& cSocio::operator=(const cSocio& otro) {
  Copy(otro);
  return *this;
}

void cSocio::Copy(const cSocio& otro) {
  if (this == &otro) return;
  SocioID = otro.SocioID;
  SujetoID = otro.SujetoID;
  copiaCampo(TipoSocioID, otro.TipoSocioID);
  copiaCampo(ClaveSocioInt, otro.ClaveSocioInt);
  FechaAlta = otro.FechaAlta;
  FechaBaja = otro.FechaBaja;
  EstatusSocio = otro.EstatusSocio;
  SolicitudIngresoID = otro.SolicitudIngresoID;
  MotivoBajaID = otro.MotivoBajaID;
  DataChanged = otro.DataChanged;
}

void cSocio::setSocioID(long valor) { asignaValor(SocioID, valor, DataChanged); }
void cSocio::setClaveSocioInt(const char* valor) { asignaTexto(ClaveSocioInt, valor, DataChanged); }
void cSocio::setEstatusSocio(int valor) { asignaValor(EstatusSocio, valor, DataChanged); }
void cSocio::setSolicitudIngresoID(long valor) { asignaValor(SolicitudIngresoID, valor, DataChanged); }
void cSocio::setMotivoBajaID(int valor) { asignaValor(MotivoBajaID, valor, DataChanged); }

void cSocio::setFechaAlta(const date& valor) {
  if (FechaAlta != valor) {
    FechaAlta = valor;
    DataChanged = true;
  }
}

void cSocio::setFechaBaja(const date& valor) {
  if (FechaBaja != valor) {
    FechaBaja = valor;
    DataChanged = true;
  }
}

// Naming another person loads that person.
void cSocio::setSujetoID(long valor) {
  if (SujetoID == valor) return;
  SujetoID = valor;
  if (cSujeto::getSujetoID() != valor) {
    cSujeto::setSujetoID(valor);
    cSujeto::Find();
  }
  DataChanged = true;
}

// Naming another member type loads that type.
void cSocio::setTipoSocioID(const char* valor) {
  if (!valor || std::strcmp(TipoSocioID, valor) == 0) return;
  copiaCampo(TipoSocioID, valor);
  if (std::strcmp(cTipoSocio::getTipoSocioID(), valor) != 0) {
    cTipoSocio::setTipoSocioID(valor);
    cTipoSocio::Find();
  }
  DataChanged = true;
}

void cSocio::Fill(int fila) {
  const FilaResultado f(res, fila);
  SocioID = f.largo(0);
  SujetoID = f.largo(1);
  f.copia(2, TipoSocioID);
  f.copia(3, ClaveSocioInt);
  FechaAlta = f.fecha(4);
  FechaBaja = f.fecha(5);
  EstatusSocio = f.entero(6);
  SolicitudIngresoID = f.largo(7);
  MotivoBajaID = f.entero(8);
  DataChanged = EsNuevo = false;
  trazaf("Fill socio correcto %s", ClaveSocioInt.c_str());
}

// Lookups run on the connection in use: a linked branch's member is read
// there, with its person.
void cSocio::busca(const std::string& consulta) {
  buscaRegistro(*this, consulta);
  if (EsNuevo) return;
  cSujeto::setSujetoID(SujetoID);
  cSujeto::Find();
  trazaTexto("Sale bien de Socio");
  DataChanged = EsNuevo = false;
}

void cSocio::Find() {
  trazaTexto(bLocal ? "Local" : "Remoto");
  if (!*ClaveSocioInt) return;
  busca(sqlf("SELECT * FROM spssocio('%s');", ClaveSocioInt));
}

void cSocio::FindID() {
  if (SocioID <= 0) return;
  busca(sqlf("SELECT * FROM spssocio(%li);", SocioID));
}

bool cSocio::Check() const {
  if (!*TipoSocioID) throw ErrorTexto("No ha especificado el Tipo de Socio");
  if (!*ClaveSocioInt) throw ErrorTexto("No ha especificado la Clave Interna del Socio");
  if (!fechaEspecificada(FechaAlta)) throw ErrorTexto("No ha especificado la fecha de Ingreso");
  return true;
}

void cSocio::AddNew() {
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
  SujetoID = cSujeto::getSujetoID();
  ejecutaEscritura(
      sqlf("SELECT spisocio(%li,'%s','%s','%.10s','%.10s',%li,%i);", SujetoID, TipoSocioID, ClaveSocioInt,
           FechaAlta.AsChar(), FechaBaja.AsChar(), SolicitudIngresoID, MotivoBajaID),
      nullptr, Traza::Si, leeId(SocioID));
  DataChanged = EsNuevo = false;
}

// A member read with no withdrawal date is written back with none.
void cSocio::cambio() {
  cSujeto::Update();
  SujetoID = cSujeto::getSujetoID();
  ejecutaEscritura(
      std::strcmp(FechaBaja.AsChar(), "0000-00-00") == 0
          ? sqlf("SELECT spusocio(%li,%li,'%s','%s','%.10s',NULL,%i,%li,%i);", SocioID, SujetoID, TipoSocioID,
                 ClaveSocioInt, FechaAlta.AsChar(), EstatusSocio, SolicitudIngresoID, MotivoBajaID)
          : sqlf("SELECT spusocio(%li,%li,'%s','%s','%.10s','%.10s',%i,%li,%i);", SocioID, SujetoID,
                 TipoSocioID, ClaveSocioInt, FechaAlta.AsChar(), FechaBaja.AsChar(), EstatusSocio,
                 SolicitudIngresoID, MotivoBajaID),
      nullptr, Traza::Si);
  DataChanged = EsNuevo = false;
}

void cSocio::Delete() {
  if (!*ClaveSocioInt) return;
  ejecutaEscritura(sqlf("SELECT spsocio('%s');", ClaveSocioInt), nullptr, Traza::Si);
}

void cSocio::Clear() {
  SocioID = SujetoID = 0;
  *TipoSocioID = *ClaveSocioInt = '\0';
  FechaAlta = FechaBaja = date();
  EstatusSocio = 1;
  SolicitudIngresoID = 0;
  MotivoBajaID = 0;
  DataChanged = false;
}

const char* cSocio::NextSocio() {
  *ClaveSiguiente = '\0';
  if (const Resultado fila = Engine::Busca("SELECT * FROM nextsocio();"); fila.filas() > 0) {
    copiaCampo(ClaveSiguiente, PQgetvalue(res, 0, 0));
  }
  return ClaveSiguiente;
}
