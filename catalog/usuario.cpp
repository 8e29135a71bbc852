/*
 * Loads, checks and saves an application user together with its person, type and parameters, which
 * are base parts of the same object, and its module permissions. Find reads the user's own row
 * first, because the person number and type code needed by the next reads come from it. AddNew and
 * Update stop when nothing has changed, run Check and hand alta or cambio to guarda. Permissions
 * are loaded separately, by LeePermisos.
 */
#include "catalog/usuario.h"

#include <cstring>

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"

// One map is shared by every cUsuario, so LeePermisos on one user replaces the permissions that
// saving another would write. The key is the row number of the result, not a module code.
std::map<int, cPermisosModulos> cUsuario::Permisos;

cUsuario::cUsuario(const char* usuarioId, const char* tipoUsuarioId, const char* jefe,
                   const char* contrasenia, const char* email, const char* dicola, const char* obsUsuario,
                   long sujetoId, bool changed, bool isNew)
    : SujetoID(sujetoId), DataChanged(changed), EsNuevo(isNew) {
  copiaCampo(UsuarioID, usuarioId);
  copiaCampo(TipoUsuarioID, tipoUsuarioId);
  copiaCampo(Usu_UsuarioID, jefe);
  copiaCampo(Contrasenia, contrasenia);
  copiaCampo(Email, email);
  copiaCampo(Dicola, dicola);
  copiaCampo(ObsUsuario, obsUsuario);
}

// The bases start empty, and Engine is named because the most derived class initialises a virtual
// base. Copy then brings over the user's own fields only.
cUsuario::cUsuario(const cUsuario& otro) : Engine(), cSujeto(), cTipoUsuario(), cParametro() { Copy(otro); }

cUsuario& cUsuario::operator=(const cUsuario& otro) {
  Copy(otro);
  return *this;
}

// The person, type and parameter parts of the target keep what they hold. That is why guarda lists
// the person and the parameters apart from the user.
void cUsuario::Copy(const cUsuario& otro) {
  if (this == &otro) return;
  copiaCampo(UsuarioID, otro.UsuarioID);
  copiaCampo(TipoUsuarioID, otro.TipoUsuarioID);
  copiaCampo(Usu_UsuarioID, otro.Usu_UsuarioID);
  copiaCampo(Contrasenia, otro.Contrasenia);
  copiaCampo(Email, otro.Email);
  copiaCampo(Dicola, otro.Dicola);
  copiaCampo(ObsUsuario, otro.ObsUsuario);
  SujetoID = otro.SujetoID;
  DataChanged = otro.DataChanged;
  EsNuevo = otro.EsNuevo;
}

void cUsuario::setUsuarioID(const char* valor) { asignaTexto(UsuarioID, valor, DataChanged); }
void cUsuario::setUsu_UsuarioID(const char* valor) { asignaTexto(Usu_UsuarioID, valor, DataChanged); }
void cUsuario::setContrasenia(const char* valor) { asignaTexto(Contrasenia, valor, DataChanged); }
void cUsuario::setEmail(const char* valor) { asignaTexto(Email, valor, DataChanged); }
void cUsuario::setDicola(const char* valor) { asignaTexto(Dicola, valor, DataChanged); }
void cUsuario::setObsUsuario(const char* valor) { asignaTexto(ObsUsuario, valor, DataChanged); }

// The type part follows, so that its description is the new type's.
void cUsuario::setTipoUsuarioID(const char* valor) {
  // A flag of its own, because DataChanged may already be true from another setter and could not
  // tell whether this code is different.
  bool cambio = false;
  asignaTexto(TipoUsuarioID, valor, cambio);
  if (!cambio) return;
  // The type part may already hold this code; it is then not read again, but the user still counts
  // as changed.
  if (std::strcmp(cTipoUsuario::getTipoUsuarioID(), TipoUsuarioID) != 0) {
    cTipoUsuario::setTipoUsuarioID(TipoUsuarioID);
    cTipoUsuario::Find();
  }
  DataChanged = true;
}

// The person part follows: it reads the person with its address.
void cUsuario::setSujetoID(long valor) {
  if (valor == SujetoID) return;
  SujetoID = valor;
  if (cSujeto::getSujetoID() != valor) {
    cSujeto::setSujetoID(valor);
    cSujeto::Find();
  }
  DataChanged = true;
}

void cUsuario::setDataChanged(bool valor) {
  // A change in the person or the cDomicilio part counts as a change of the user. After an edit of
  // only that part, setDataChanged(false) still leaves the flag true, and Update goes on to write.
  DataChanged = valor || cSujeto::getDataChanged() || cDomicilio::getDataChanged();
}

void cUsuario::Fill(int fila) {
  const FilaResultado f(res, fila);
  f.copia(0, UsuarioID);
  f.copia(1, TipoUsuarioID);
  f.copia(2, Usu_UsuarioID);
  f.copia(3, Contrasenia);
  f.copia(4, Email);
  f.copia(5, Dicola);
  f.copia(6, ObsUsuario);
  SujetoID = f.largo(7);
  DataChanged = EsNuevo = false;
}

// Reads the user, then its person, type and parameters. The parameters part
// starts empty, so a user who has none never shows (and on saving takes)
// those of the user read before.
void cUsuario::Find() {
  if (!*UsuarioID) return;
  {
    // The block ends the life of this result before the person, type and parameters run their own
    // queries. Fill reads the row through res, so it stays inside.
    const Resultado r =
        Engine::Ejecuta(sqlf("SELECT * FROM spsusuario('%s');", UsuarioID), conexionDe(*this));
    if (r.filas() == 0) {
      // Marked new before the throw, so a caller that catches the error can still tell from the
      // flag that the code has no row. The other parts have not been touched by then.
      EsNuevo = true;
      throw ErrorTexto("El usuario no se encontro en la BD");
    }
    Fill(0);
  }

  cSujeto::setSujetoID(SujetoID);
  cSujeto::Find();
  cTipoUsuario::setTipoUsuarioID(TipoUsuarioID);
  cTipoUsuario::Find();
  cParametro::Clear();
  cParametro::setUsuarioID(UsuarioID);
  cParametro::Find();
  DataChanged = EsNuevo = false;
}

void cUsuario::AddNew() {
  if (!DataChanged || !Check()) return;
  guarda(&cUsuario::alta);
}

void cUsuario::Update() {
  if (!DataChanged || !Check()) return;
  guarda(&cUsuario::cambio);
}

// One transaction; a failure takes all of it back on the server and leaves
// the user, its person, goods, parameters and permissions as they were, so
// that saving again writes it all. The person goes before its goods, whose
// list restoring the person empties.
void cUsuario::guarda(void (cUsuario::*escritura)()) {
  // The lambda runs the chosen write, and the objects after it are the ones put back on failure.
  // The person and the parameters are cast to their own types because copying the user leaves them
  // out.
  guardaOComoEstaba([this, escritura] { (this->*escritura)(); }, *this, static_cast<cSujeto&>(*this), Bienes,
                    static_cast<cParametro&>(*this), Permisos);
  DataChanged = EsNuevo = false;
}

void cUsuario::alta() {
  // The person is written first because the user's row carries its number, which is known only
  // after this insert.
  cSujeto::AddNew();
  SujetoID = cSujeto::getSujetoID();
  escribeUsuario("select spiusuario('%s','%s',NULL,'%s','%s','%s','%s',%li);",
                 "select spiusuario('%s','%s','%s','%s','%s','%s','%s',%li);");
  // A new user has no permissions on the server yet, so each one is inserted without looking at
  // its flags.
  for (auto& [fila, permiso] : Permisos) {
    permiso.setUsuarioID(UsuarioID);
    permiso.AddNew();
  }
  cParametro::setUsuarioID(UsuarioID);
  cParametro::AddNew();
}

void cUsuario::cambio() {
  cSujeto::Update();
  escribeUsuario("select spuusuario('%s','%s',NULL,'%s','%s','%s','%s',%li);",
                 "select spuusuario('%s','%s','%s','%s','%s','%s','%s',%li);");
  for (auto& [fila, permiso] : Permisos) {
    if (permiso.IsNew()) {
      // The user code is set at saving, so an added permission belongs to this user whatever code
      // it held before.
      permiso.setUsuarioID(UsuarioID);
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
  // The formats need different argument lists: sinJefe has seven placeholders, conJefe eight.
  // Sending an empty boss through conJefe would write '' where NULL is meant.
  ejecutaEscritura(*Usu_UsuarioID ? sqlf(conJefe, UsuarioID, TipoUsuarioID, Usu_UsuarioID, Contrasenia, Email,
                                         Dicola, ObsUsuario, SujetoID)
                                  : sqlf(sinJefe, UsuarioID, TipoUsuarioID, Contrasenia, Email, Dicola,
                                         ObsUsuario, SujetoID),
                   conexionDe(*this));
}

void cUsuario::Delete() {
  if (!*UsuarioID) return;
  ejecutaEscritura(sqlf("SELECT spdusuario('%s');", UsuarioID), conexionDe(*this));
}

void cUsuario::LeePermisos() {
  // Emptied before the query, so a user with fewer permissions, or a query that fails, leaves none
  // of the earlier entries behind.
  Permisos.clear();
  const Resultado filas =
      Engine::Ejecuta(sqlf("SELECT * FROM spspermisosmodulos('%s');", UsuarioID), conexionDe(*this));
  for (int fila = 0; fila < filas.filas(); ++fila) Permisos[fila].Fill(fila);
}

bool cUsuario::Check() const {
  if (!*UsuarioID) throw ErrorTexto("No se especifico la clave del usuario");
  if (!*TipoUsuarioID) throw ErrorTexto("No se especifico el tipo de usuario");
  if (!*Email) throw ErrorTexto("No se ha especifico el Email");
  // An empty boss passes here, since the user code is known not to be empty by now.
  if (std::strcmp(UsuarioID, Usu_UsuarioID) == 0)
    throw ErrorTexto("El usuario no puede depender de El mismo");
  return true;
}

// Resets the user's own fields only; the person, type and parameter parts and the shared
// permissions stay as they are.
void cUsuario::Clear() {
  *UsuarioID = *TipoUsuarioID = *Usu_UsuarioID = *Contrasenia = *Email = *Dicola = *ObsUsuario = '\0';
  SujetoID = 0;
  DataChanged = EsNuevo = false;
}
