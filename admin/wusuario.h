#ifndef ADMIN_WUSUARIO_H
#define ADMIN_WUSUARIO_H

#include "shell/wusuario.h"

namespace admin {

// The users window of the administration client: the form is checked field
// by field before anything is stored, a new user gets its database account
// in the same transaction, the birth date's calendar gives the age and
// proposes the RFC, and two buttons open the document server's pages of the
// user shown.
class Usuario_Window : public ::Usuario_Window {
  FXDECLARE(Usuario_Window)

public:
  Usuario_Window(FXMDIClient* area, FXMDIMenu* menu);

  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdPromotor(FXObject*, FXSelector, void*);
  long onCmdConoceempleado(FXObject*, FXSelector, void*);

  enum { ID_CALENDARIO = ::Usuario_Window::ID_LAST, ID_PROMOTOR, ID_CONOCEEMPLEADO, ID_LAST };

protected:
  Usuario_Window() = default;
  bool revisaFormulario() override;
  void alta() override;

private:
  // Opens the document server's page at `ruta` for the user shown.
  void abrePaginaDelUsuario(const char* ruta);
};

}  // namespace admin

#endif
