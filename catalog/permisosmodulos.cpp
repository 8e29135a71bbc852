#include "catalog/permisosmodulos.h"

#include <cstring>

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

cPermisosModulos permite;
cPermisosModulos permitemod;
cPermisosModulos permitemodb;

cPermisosModulos::cPermisosModulos(long id, const char* clave, const char* usuario, const char* marca,
                                   const char* descripcion, bool cambio, bool nuevo, bool borrado)
    : permisomoduloid(id), datachanged(cambio), isnew(nuevo), deleted(borrado) {
  copiaCampo(clavemodulo, clave);
  copiaCampo(usuarioid, usuario);
  copiaCampo(permiso, marca);
  copiaCampo(descripcionmodulo, descripcion);
}

void cPermisosModulos::setPermisoModuloID(long valor) { asignaValor(permisomoduloid, valor, datachanged); }
void cPermisosModulos::setClaveModulo(const char* valor) { asignaTexto(clavemodulo, valor, datachanged); }
void cPermisosModulos::setUsuarioID(const char* valor) { asignaTexto(usuarioid, valor, datachanged); }
void cPermisosModulos::setPermiso(const char* valor) { asignaTexto(permiso, valor, datachanged); }
void cPermisosModulos::setDescripcionModulo(const char* valor) {
  asignaTexto(descripcionmodulo, valor, datachanged);
}

void cPermisosModulos::Clear() {
  permisomoduloid = 0;
  clavemodulo[0] = usuarioid[0] = permiso[0] = descripcionmodulo[0] = '\0';
  datachanged = isnew = false;
}

void cPermisosModulos::Fill(int fila) {
  const FilaResultado f(res, fila);
  permisomoduloid = f.largo(0);
  f.copia(1, clavemodulo);
  f.copia(2, usuarioid);
  f.copia(3, permiso);
  f.copia(4, descripcionmodulo);
  datachanged = isnew = deleted = false;
}

void cPermisosModulos::Find() {
  if (permisomoduloid == 0) return;
  Engine::Ejecuta(sqlf("SELECT * FROM spspermisosmodulos(%li);", permisomoduloid), conn);
  if (PQntuples(res) > 0) {
    Fill(0);
  } else {
    isnew = true;
  }
  PQclear(res);
  res = nullptr;
}

void cPermisosModulos::AddNew() {
  if (!datachanged || !Check()) return;
  Engine::BeginTransaction();
  Engine::Ejecuta(sqlf("select spipermisomodulo('%s','%s','%s');", clavemodulo, usuarioid, permiso), conn);
  if (PQntuples(res) > 0) permisomoduloid = FilaResultado(res, 0).largo(0);
  PQclear(res);
  res = nullptr;
  Engine::CommitTransaction();
  datachanged = isnew = false;
}

void cPermisosModulos::Update() {
  if (!datachanged || !Check()) return;
  Engine::BeginTransaction();
  Engine::Ejecuta(
      sqlf("select spupermisomodulo(%li,'%s','%s','%s');", permisomoduloid, clavemodulo, usuarioid, permiso),
      conn);
  PQclear(res);
  res = nullptr;
  Engine::CommitTransaction();
  datachanged = isnew = false;
}

void cPermisosModulos::Delete() {
  if (permisomoduloid == 0) return;
  Engine::BeginTransaction();
  Engine::Ejecuta(sqlf("SELECT spdpermisosmodulos(%li);", permisomoduloid), conn);
  PQclear(res);
  res = nullptr;
  Engine::CommitTransaction();
}

bool cPermisosModulos::Check() const {
  if (!*clavemodulo) throw ErrorTexto("No se especifico la clave del modulo");
  if (!*usuarioid) throw ErrorTexto("No ha especificado la clave del usuario");
  if (!*permiso) throw ErrorTexto("No ha especificado el permiso");
  return true;
}

bool cPermisosModulos::Acceso(const char* usuario, const char* clave) {
  const std::string consulta = sqlf("SELECT * FROM spspermisomodulo('%s','%s');", usuario, clave);
  trazaTexto(consulta);
  if (!Engine::Busca(consulta, conn)) {
    isnew = true;
    return false;
  }
  Fill(0);
  PQclear(res);
  res = nullptr;
  return std::strcmp(permiso, "S") == 0;
}
