#ifndef SHELL_USUARIO_H
#define SHELL_USUARIO_H

#include <functional>
#include <map>

#include "catalog/parametro.h"
#include "catalog/permisosmodulos.h"
#include "catalog/tipousuario.h"
#include "foundation/registrosobre.h"
#include "members/sujeto.h"

// An application user: the login the person connects with, the user's type,
// boss and contact data, and through its parts the person (names and
// address), the type's description and the user's operating parameters. A
// save writes the person, the user, the module permissions and the
// parameters in one transaction.
class cUsuario : public cRegistroSobre<cSujeto, cTipoUsuario, cParametro> {
public:
  cUsuario() { Clear(); }
  cUsuario(const char* usuarioId, const char* tipoUsuarioId, const char* jefe, const char* contrasenia,
           const char* email, const char* dicola, const char* obsUsuario, long sujetoId, bool changed,
           bool isNew);
  // A copy carries the user's own fields and marks only: its parts start
  // cleared (the copy constructor) or stay as they were (assignment).
  cUsuario(const cUsuario& otro);
  cUsuario& operator=(const cUsuario& otro);
  void Copy(const cUsuario& otro);

  void setUsuarioID(const char* valor);
  void setTipoUsuarioID(const char* valor);
  void setUsu_UsuarioID(const char* valor);
  void setContrasenia(const char* valor);
  void setEmail(const char* valor);
  void setDicola(const char* valor);
  void setObsUsuario(const char* valor);
  void setSujetoID(long valor);
  // Clearing the mark keeps it while the person or its address has a change
  // to write.
  void setDataChanged(bool valor);

  const char* getUsuarioID() const { return d.UsuarioID; }
  const char* getTipoUsuarioID() const { return d.TipoUsuarioID; }
  const char* getUsu_UsuarioID() const { return d.Usu_UsuarioID; }
  const char* getContrasenia() const { return d.Contrasenia; }
  const char* getEmail() const { return d.Email; }
  const char* getDicola() const { return d.Dicola; }
  const char* getObsUsuario() const { return d.ObsUsuario; }
  long getSujetoID() const { return d.SujetoID; }
  const char* clase() const { return "Usuario"; }
  // Users, their persons and permissions live on the login branch.
  Conexion politica() const override { return Conexion::Local; }

  void Fill(int fila);
  void Find();
  // `ademas` writes what else goes with a new user (the administration
  // client's database account) inside the same transaction.
  void AddNew(const std::function<void()>& ademas = {});
  void Update();
  void Delete();
  bool Check() const;
  void Clear();
  // Replaces the permissions being edited with the user's rows, keyed 0, 1, 2...
  void LeePermisos();

  // The module permissions of the user being edited, keyed by their row in
  // the users window's permission table.
  static std::map<int, cPermisosModulos> Permisos;

private:
  void guarda(const std::function<void()>& escritura);
  void alta();
  void cambio();
  void escribeUsuario(const char* sinJefe, const char* conJefe);

  // The user's own fields, copied as one; the parts are not.
  struct Datos {
    CampoTexto<20> UsuarioID;
    CampoTexto<3> TipoUsuarioID;
    CampoTexto<20> Usu_UsuarioID;
    CampoTexto<13> Contrasenia;
    CampoTexto<30> Email;
    CampoTexto<10> Dicola;
    CampoTexto<255> ObsUsuario;
    long SujetoID = 0;
  };
  Datos d;
};

#endif
