#ifndef CATALOG_PERMISOSMODULOS_H
#define CATALOG_PERMISOSMODULOS_H

#include "foundation/engine.h"
#include "foundation/registro.h"

// One user's permission on one module, and the gate every command asks.
// Its statements always run on the login branch's connection.
class cPermisosModulos : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  cPermisosModulos() { Clear(); }
  cPermisosModulos(long permisomoduloid, const char* clavemodulo, const char* usuarioid, const char* permiso,
                   const char* descripcionmodulo, bool datachanged, bool isnew, bool deleted);

  void setPermisoModuloID(long valor);
  void setClaveModulo(const char* valor);
  void setUsuarioID(const char* valor);
  void setPermiso(const char* valor);
  void setDescripcionModulo(const char* valor);
  void setDeleted(bool valor) { deleted = valor; }

  long getPermisoModuloID() const { return permisomoduloid; }
  const char* getClaveModulo() const { return clavemodulo; }
  const char* getUsuarioID() const { return usuarioid; }
  const char* getPermiso() const { return permiso; }
  const char* getDescripcionModulo() const { return descripcionmodulo; }
  bool Deleted() const { return deleted; }

  void Clear();
  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;

  // True only when the user's row for the module is marked "S"; no row
  // denies. Without a connection, or when the look-up fails, it throws: a
  // gate that cannot ask never answers. Leaves the row read in this record.
  bool Acceso(const char* usuario, const char* clave);

private:
  long permisomoduloid;
  CampoTexto<10> clavemodulo;
  CampoTexto<20> usuarioid;
  CampoTexto<1> permiso;
  CampoTexto<80> descripcionmodulo;
  bool deleted = false;
};

// The gate of the main window and most windows; the investment detail and
// bank movement windows keep their own.
extern cPermisosModulos permite;
extern cPermisosModulos permitemod;
extern cPermisosModulos permitemodb;

#endif
