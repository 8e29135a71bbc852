#ifndef ADMIN_CAJA_H
#define ADMIN_CAJA_H

#include <fx.h>

#include "shell/principal.h"

namespace admin {

// The administration client's main window: the catalog and security menus
// over the frame both programs share, and the switch that lets the tellers'
// login show its connection options.
class Caja : public VentanaPrincipal {
  FXDECLARE(Caja)

public:
  explicit Caja(FXApp* app);

  long onCmdPermitirop(FXObject*, FXSelector, void*);

  // Command ids, numbered on from the main window's; the gaps are ids no
  // command uses.
  enum {
    ID_PERMITIROP = VentanaPrincipal::ID_LAST,
    ID_MONEDAS,
    ID_BANCOS,
    ID_USUARIOS,
    ID_TIPOMOVIMIENTO,
    ID_TIPOPRESTAMOS,
    ID_TIPOGARANTIA,
    ID_ESTADOSCREDITO,
    ID_FINALIDADES,
    ID_TIPOMOVIBANCOS,
    ID_TIPOINVERSION,
    ID_ESTADOSMEX,
    ID_CIUDADESMEX,
    ID_MODULOS,
    ID_TIPOSOCIOS,
    ID_CALCULOS,
    ID_TIPOUSUARIOS,
    ID_TIPOPROMOCION = ID_TIPOUSUARIOS + 4,
    ID_TASA,
    ID_INPC = ID_TASA + 2,
    ID_UDIS,
    ID_RECARGOS,
    ID_MOTIVOBAJA = ID_RECARGOS + 2,
    ID_CLASIFICACIONCREDITOS,
    ID_SUJETO = ID_CLASIFICACIONCREDITOS + 2,
    ID_INABILES,
    ID_GRUPOS,
    ID_OCUPACIONES,
    ID_CONCEPTOSCORING,
    ID_TASAINTERES,
    ID_TIPOTASAINTERES,
    ID_CLOCK,
    ID_LAST
  };

protected:
  Caja() = default;

private:
  void construyeMenus();
};

}  // namespace admin

#endif
