#ifndef GROUPS_WSOLICITUDGRUPAL_H
#define GROUPS_WSOLICITUDGRUPAL_H

#include <fx.h>

// The contract chosen in the group application, as the group search gave
// it; the contract dialog reads it too.
extern char sContratosol[11];

// That contract's number, 0 when none (or no number) was chosen: it reaches
// statements only as an integer.
int numeroContratoSol();

// "Solicitud Grupal": a group contract chosen with the group search, listed
// member by member with the amount of each one's loan under it, and a new
// contract for the same group.
class Solicitudgrupal_Window : public FXDialogBox {
  FXDECLARE(Solicitudgrupal_Window)

public:
  explicit Solicitudgrupal_Window(FXWindow* owner);
  ~Solicitudgrupal_Window() override;
  Solicitudgrupal_Window(const Solicitudgrupal_Window&) = delete;
  Solicitudgrupal_Window& operator=(const Solicitudgrupal_Window&) = delete;

  // The contract's members into the table; with none the table stays.
  void ResizeTabla();

  long onCmdEditAhorro(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdSolicitudNuevaGrupal(FXObject*, FXSelector, void*);
  long onCmdRecibo(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_TABLA = FXDialogBox::ID_LAST + 1,
    ID_BUSCAGRUPO = ID_TABLA + 2,
    ID_SOLICITUDNUEVA,
    ID_RECIBO,
    ID_FIND,
    ID_LAST
  };

protected:
  Solicitudgrupal_Window() = default;

private:
  void refresca();
  void muestraContrato();

  FXTextField* grupo = nullptr;
  FXTextField* contrato = nullptr;
  FXTable* tabla = nullptr;
  FXIcon* iconos[4] = {};
};

#endif
