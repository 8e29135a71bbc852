/*
 * Stores users' permissions on modules and answers whether a user may use one. Ordinary
 * maintenance goes by the row's number through Find, AddNew, Update and Delete. Acceso instead
 * searches by user and module, reusing the same record and Fill layout, so a gate object holds the
 * last row asked for and should not double as a record being edited.
 */
#include "catalog/permisosmodulos.h"

#include <cstring>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/programa.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

// Separate objects, because each Acceso call leaves its row in the object it was called on.
cPermisosModulos permite;
cPermisosModulos permitemod;
cPermisosModulos permitemodb;

cPermisosModulos::cPermisosModulos(long id, const char* clave, const char* usuario, const char* marca,
                                   const char* descripcion, bool cambio, bool nuevo, bool borrado)
    : cRegistro(cambio, nuevo), permisomoduloid(id), deleted(borrado) {
  copiaCampo(clavemodulo, clave);
  copiaCampo(usuarioid, usuario);
  copiaCampo(permiso, marca);
  copiaCampo(descripcionmodulo, descripcion);
}

// Like the other setters, passes DataChanged along so that the change can be recorded.
void cPermisosModulos::setPermisoModuloID(long valor) { asignaValor(permisomoduloid, valor, DataChanged); }
void cPermisosModulos::setClaveModulo(const char* valor) { asignaTexto(clavemodulo, valor, DataChanged); }
void cPermisosModulos::setUsuarioID(const char* valor) { asignaTexto(usuarioid, valor, DataChanged); }
void cPermisosModulos::setPermiso(const char* valor) { asignaTexto(permiso, valor, DataChanged); }
void cPermisosModulos::setDescripcionModulo(const char* valor) {
  asignaTexto(descripcionmodulo, valor, DataChanged);
}

void cPermisosModulos::Clear() {
  permisomoduloid = 0;
  *clavemodulo = *usuarioid = *permiso = *descripcionmodulo = '\0';
  limpiaMarcas();
}

void cPermisosModulos::Fill(int fila) {
  // The number comes first and the module's description last; the order must follow the columns of
  // both queries that fill this record.
  leeColumnas(FilaResultado(res, fila), 0, permisomoduloid, clavemodulo, usuarioid, permiso,
              descripcionmodulo);
  limpiaMarcas();
  // The deleted mark is not a column, so a reused record has to drop it here.
  deleted = false;
}

void cPermisosModulos::Find() {
  // Zero stands for a row without a number yet, so there is nothing to look up.
  if (permisomoduloid == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spspermisosmodulos(%li);", permisomoduloid));
}

void cPermisosModulos::AddNew() {
  // The description is not sent, as it is not part of the insert or the update. leeId takes the
  // new row's number from the answer, which later updates and deletes need.
  escribeRegistro(*this, sqlf("select spipermisomodulo('%s','%s','%s');", clavemodulo, usuarioid, permiso),
                  Traza::No, leeId(permisomoduloid));
}

void cPermisosModulos::Update() {
  escribeRegistro(*this, sqlf("select spupermisomodulo(%li,'%s','%s','%s');", permisomoduloid, clavemodulo,
                              usuarioid, permiso));
}

void cPermisosModulos::Delete() {
  // A record that never got a number sends no delete.
  if (permisomoduloid == 0) return;
  ejecutaEscritura(sqlf("SELECT spdpermisosmodulos(%li);", permisomoduloid), conexionDe(*this));
}

// The administration client leaves the checking to the server.
bool cPermisosModulos::Check() const {
  if (esAdmin()) return true;
  // The first missing field throws, so a false answer never comes back.
  if (!*clavemodulo) throw ErrorTexto("No se especifico la clave del modulo");
  if (!*usuarioid) throw ErrorTexto("No ha especificado la clave del usuario");
  if (!*permiso) throw ErrorTexto("No ha especificado el permiso");
  return true;
}

bool cPermisosModulos::Acceso(const char* usuario, const char* clave) {
  // Neither argument is tested for being empty; both go to the server as given. The fields of this
  // record are replaced by the row found.
  buscaRegistro(*this, sqlf("SELECT * FROM spspermisomodulo('%s','%s');", usuario, clave), Traza::Si);
  // A missing row leaves the record new and denies. The comparison is exact: "S" grants, while
  // "s", "N" or an empty mark deny.
  return !EsNuevo && std::strcmp(permiso, "S") == 0;
}
