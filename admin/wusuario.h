#ifndef ADMIN_WUSUARIO_H
#define ADMIN_WUSUARIO_H

#include <string>

#include "shell/wusuario.h"

namespace admin {

// The users window of the administration client: the form is checked field
// by field before anything is stored, a new user gets its database account
// and its password in the same transaction, a stored user a new password
// when one is typed, a locked user its lock ended, the birth date's
// calendar gives the age and proposes the RFC, and two buttons open the
// document server's pages of the user shown.
class Usuario_Window : public ::Usuario_Window {
  FXDECLARE(Usuario_Window)

public:
  Usuario_Window(FXMDIClient* area, FXMDIMenu* menu);

  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdPromotor(FXObject*, FXSelector, void*);
  long onCmdConoceempleado(FXObject*, FXSelector, void*);
  long onCmdDesbloquea(FXObject*, FXSelector, void*);

  enum { ID_CALENDARIO = ::Usuario_Window::ID_LAST, ID_PROMOTOR, ID_CONOCEEMPLEADO, ID_DESBLOQUEA, ID_LAST };

  FXTextField* campoClave() const { return clave; }
  FXTextField* campoConfirmacion() const { return confirmacion; }
  FXTextField* campoVigencia() const { return vigencia; }

protected:
  Usuario_Window() = default;
  bool revisaFormulario() override;
  void alta() override;
  void cambia() override;
  FXString hecho() const override;

private:
  void construyeAcceso();
  // The first thing missing from the password's fields, or null: a new
  // user needs a password; a user already stored changes it only when one
  // is typed.
  const char* faltaEnLaClave() const;
  // Sets the typed password and its validity, when one was typed.
  void fijaClave();
  // Opens the document server's page at `ruta` for the user shown.
  void abrePaginaDelUsuario(const char* ruta);

  FXTextField* clave = nullptr;
  FXTextField* confirmacion = nullptr;
  FXTextField* vigencia = nullptr;
  // What the last save did with the password: the day it is valid to, or
  // empty when it set none.
  std::string vigenteHasta;
};

}  // namespace admin

#endif
