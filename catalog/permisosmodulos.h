#ifndef CATALOG_PERMISOSMODULOS_H
#define CATALOG_PERMISOSMODULOS_H

#include "foundation/engine.h"

// One user's permission on one module, and the gate every command asks.
// Its statements always run on the login branch's connection.
class cPermisosModulos : public Engine {
public:
  cPermisosModulos() { Clear(); }
  cPermisosModulos(long permisomoduloid, const char* clavemodulo, const char* usuarioid, const char* permiso,
                   const char* descripcionmodulo, bool datachanged, bool isnew, bool deleted);

  void setPermisoModuloID(long valor);
  void setClaveModulo(const char* valor);
  void setUsuarioID(const char* valor);
  void setPermiso(const char* valor);
  void setDescripcionModulo(const char* valor);
  void setDataChanged(bool valor) { datachanged = valor; }
  void setIsNew(bool valor) { isnew = valor; }
  void setDeleted(bool valor) { deleted = valor; }

  long getPermisoModuloID() const { return permisomoduloid; }
  const char* getClaveModulo() const { return clavemodulo; }
  const char* getUsuarioID() const { return usuarioid; }
  const char* getPermiso() const { return permiso; }
  const char* getDescripcionModulo() const { return descripcionmodulo; }
  bool getDataChanged() const { return datachanged; }
  bool IsNew() const { return isnew; }
  bool Deleted() const { return deleted; }

  void Clear();
  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;

  // True only when the user's row for the module is marked "S". No row, no
  // connection or a failed look-up deny. Leaves the row read in this record.
  bool Acceso(const char* usuario, const char* clave);

private:
  long permisomoduloid;
  char clavemodulo[11];
  char usuarioid[21];
  char permiso[2];
  char descripcionmodulo[81];
  bool datachanged;
  bool isnew;
  bool deleted = false;
};

// The gate of the main window and most windows; the investment detail and
// bank movement windows keep their own.
extern cPermisosModulos permite;
extern cPermisosModulos permitemod;
extern cPermisosModulos permitemodb;

#endif
