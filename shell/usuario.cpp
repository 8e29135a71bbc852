/*
 * Reads, checks and writes an application user together with the person, type and parameters it
 * inherits as parts. Find reads the user's row first, because the ids in it say which person, type
 * and parameters to load next. AddNew and Update stop early when nothing is marked as changed;
 * otherwise they check the fields and pass their writes to guarda, which runs them as one unit.
 * The permissions sit in a static map shared by all the objects, so a save writes whatever the map
 * holds at that moment.
 */
#include "shell/usuario.h"

#include <cstring>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"

std::map<int, cPermisosModulos> cUsuario::Permisos;

// Fills the fields directly: setTipoUsuarioID and setSujetoID would also read the type and the
// person, and the setters would touch the mark given in `changed`.
cUsuario::cUsuario(const char* usuarioId, const char* tipoUsuarioId, const char* jefe,
                   const char* contrasenia, const char* email, const char* dicola, const char* obsUsuario,
                   long sujetoId, bool changed, bool isNew)
    : cRegistroSobre(changed, isNew) {
  d.SujetoID = sujetoId;
  copiaCampo(d.UsuarioID, usuarioId);
  copiaCampo(d.TipoUsuarioID, tipoUsuarioId);
  copiaCampo(d.Usu_UsuarioID, jefe);
  copiaCampo(d.Contrasenia, contrasenia);
  copiaCampo(d.Email, email);
  copiaCampo(d.Dicola, dicola);
  copiaCampo(d.ObsUsuario, obsUsuario);
}

cUsuario::cUsuario(const cUsuario& otro)
    : Engine(), cRegistroSobre(otro.DataChanged, otro.EsNuevo), d(otro.d) {}

cUsuario& cUsuario::operator=(const cUsuario& otro) {
  Copy(otro);
  return *this;
}

void cUsuario::Copy(const cUsuario& otro) {
  d = otro.d;
  DataChanged = otro.DataChanged;
  EsNuevo = otro.EsNuevo;
}

void cUsuario::setUsuarioID(const char* valor) { asignaTexto(d.UsuarioID, valor, DataChanged); }
void cUsuario::setUsu_UsuarioID(const char* valor) { asignaTexto(d.Usu_UsuarioID, valor, DataChanged); }
void cUsuario::setContrasenia(const char* valor) { asignaTexto(d.Contrasenia, valor, DataChanged); }
void cUsuario::setEmail(const char* valor) { asignaTexto(d.Email, valor, DataChanged); }
void cUsuario::setDicola(const char* valor) { asignaTexto(d.Dicola, valor, DataChanged); }
void cUsuario::setObsUsuario(const char* valor) { asignaTexto(d.ObsUsuario, valor, DataChanged); }

// The type part follows, so that its description is the new type's.
void cUsuario::setTipoUsuarioID(const char* valor) {
  // A flag of its own tells whether this call changed the type; DataChanged may already be true
  // from another field.
  bool cambio = false;
  asignaTexto(d.TipoUsuarioID, valor, cambio);
  if (!cambio) return;
  if (std::strcmp(cTipoUsuario::getTipoUsuarioID(), d.TipoUsuarioID) != 0) {
    cTipoUsuario::setTipoUsuarioID(d.TipoUsuarioID);
    cTipoUsuario::Find();
  }
  DataChanged = true;
}

// The person part follows: it reads the person with its address.
void cUsuario::setSujetoID(long valor) { asignaPersona(d.SujetoID, valor, DataChanged); }

// A change in the permissions or parameters alone is not seen here: pass true for it, or Update
// returns without writing.
void cUsuario::setDataChanged(bool valor) {
  DataChanged = valor || cSujeto::getDataChanged() || cDomicilio::getDataChanged();
}

void cUsuario::Fill(int fila) {
  // Columns are taken by position from 0, so this list must keep the order in which spsusuario
  // returns them.
  leeColumnas(FilaResultado(res, fila), 0, d.UsuarioID, d.TipoUsuarioID, d.Usu_UsuarioID, d.Contrasenia,
              d.Email, d.Dicola, d.ObsUsuario, d.SujetoID);
  DataChanged = EsNuevo = false;
}

// Reads the user, then its person, type and parameters. The parameters part
// starts empty, so a user who has none never shows (and on saving takes)
// those of the user read before.
void cUsuario::Find() {
  if (!*d.UsuarioID) return;
  {
    const Resultado r =
        Engine::Ejecuta(sqlf("SELECT * FROM spsusuario('%s');", d.UsuarioID), conexionDe(*this));
    if (r.filas() == 0) {
      EsNuevo = true;
      throw ErrorTexto("El usuario no se encontro en la BD");
    }
    Fill(0);
  }

  cSujeto::setSujetoID(d.SujetoID);
  cSujeto::Find();
  cTipoUsuario::setTipoUsuarioID(d.TipoUsuarioID);
  cTipoUsuario::Find();
  cParametro::Clear();
  cParametro::setUsuarioID(d.UsuarioID);
  cParametro::Find();
  DataChanged = EsNuevo = false;
}

// `ademas` runs after the user's rows are written; if it throws, they are taken back too.
void cUsuario::AddNew(const std::function<void()>& ademas) {
  if (!DataChanged || !Check()) return;
  guarda([this, &ademas] {
    alta();
    if (ademas) ademas();
  });
}

void cUsuario::Update() {
  if (!DataChanged || !Check()) return;
  guarda([this] { cambio(); });
}

// One transaction; a failure takes all of it back on the server and leaves
// the user, its person, goods, parameters and permissions as they were, so
// that saving again writes it all. The person goes before its goods, whose
// list restoring the person empties.
void cUsuario::guarda(const std::function<void()>& escritura) {
  guardaOComoEstaba(escritura, *this, static_cast<cSujeto&>(*this), Bienes, static_cast<cParametro&>(*this),
                    Permisos);
  // Not reached when the save throws, so the marks survive and a second try is not skipped as
  // unchanged.
  DataChanged = EsNuevo = false;
}

void cUsuario::alta() {
  // The person is added first because the user's row carries its id, which is read back on the
  // next line.
  cSujeto::AddNew();
  d.SujetoID = cSujeto::getSujetoID();
  escribeUsuario("select spiusuario('%s','%s',NULL,'%s','%s','%s','%s',%li);",
                 "select spiusuario('%s','%s','%s','%s','%s','%s','%s',%li);");
  for (auto& [fila, permiso] : Permisos) {
    permiso.setUsuarioID(d.UsuarioID);
    permiso.AddNew();
  }
  cParametro::setUsuarioID(d.UsuarioID);
  cParametro::AddNew();
}

void cUsuario::cambio() {
  cSujeto::Update();
  escribeUsuario("select spuusuario('%s','%s',NULL,'%s','%s','%s','%s',%li);",
                 "select spuusuario('%s','%s','%s','%s','%s','%s','%s',%li);");
  for (auto& [fila, permiso] : Permisos) {
    // New rows take the user's id here, just before they are written; the others are written with
    // the id they already hold.
    if (permiso.IsNew()) {
      permiso.setUsuarioID(d.UsuarioID);
      permiso.AddNew();
    } else if (permiso.Deleted()) {
      permiso.Delete();
    } else {
      permiso.Update();
    }
  }
  cParametro::Update();
}

// A user without a boss is sent with NULL in the boss's place.
void cUsuario::escribeUsuario(const char* sinJefe, const char* conJefe) {
  // The first character decides: with a boss the format takes eight values, without one seven,
  // NULL being already in third place. A quoted '%s' would send an empty text, not NULL.
  ejecutaEscritura(*d.Usu_UsuarioID ? sqlf(conJefe, d.UsuarioID, d.TipoUsuarioID, d.Usu_UsuarioID,
                                           d.Contrasenia, d.Email, d.Dicola, d.ObsUsuario, d.SujetoID)
                                    : sqlf(sinJefe, d.UsuarioID, d.TipoUsuarioID, d.Contrasenia, d.Email,
                                           d.Dicola, d.ObsUsuario, d.SujetoID),
                   conexionDe(*this));
}

void cUsuario::Delete() {
  if (!*d.UsuarioID) return;
  ejecutaEscritura(sqlf("SELECT spdusuario('%s');", d.UsuarioID), conexionDe(*this));
}

void cUsuario::LeePermisos() {
  // Emptied before the query, so a failure leaves no rows of the user read before.
  Permisos.clear();
  const Resultado filas =
      Engine::Ejecuta(sqlf("SELECT * FROM spspermisosmodulos('%s');", d.UsuarioID), conexionDe(*this));
  for (int fila = 0; fila < filas.filas(); ++fila) Permisos[fila].Fill(fila);
}

// Does not return false: a refusal is an exception that carries the message for the user.
bool cUsuario::Check() const {
  if (!*d.UsuarioID) throw ErrorTexto("No se especifico la clave del usuario");
  if (!*d.TipoUsuarioID) throw ErrorTexto("No se especifico el tipo de usuario");
  if (!*d.Email) throw ErrorTexto("No se ha especifico el Email");
  // A user with no boss passes: the id was found non-empty above, so it cannot equal an empty
  // boss.
  if (std::strcmp(d.UsuarioID, d.Usu_UsuarioID) == 0)
    throw ErrorTexto("El usuario no puede depender de El mismo");
  return true;
}

// Empties the user's own fields only; the parts keep what they hold.
void cUsuario::Clear() {
  *d.UsuarioID = *d.TipoUsuarioID = *d.Usu_UsuarioID = *d.Contrasenia = *d.Email = *d.Dicola = *d.ObsUsuario =
      '\0';
  d.SujetoID = 0;
  DataChanged = EsNuevo = false;
}
