#ifndef MEMBERS_WRELACION_H
#define MEMBERS_WRELACION_H

#include "members/wpersonavinculada.h"

class cRelacion;
class cSolicitudIngreso;

// The program-wide related person the dialog edits.
extern cRelacion relacion;

// A person related to an applicant: beneficiary, personal reference,
// representative or co-holder, with the relationship and share. Accepted,
// it goes into the application's list at its place (a new one in order).
class Relacion_Window : public PersonaVinculada_Window {
  FXDECLARE(Relacion_Window)

public:
  Relacion_Window(FXWindow* owner, cSolicitudIngreso* solicitud, int posicion);

  void Read() override;
  void Update() override;

protected:
  Relacion_Window() = default;

private:
  const char* clase() const override;
  bool proponeRfc() const override { return true; }
  bool bloqueaNombresDeSocio() const override { return true; }
  void revisa() override;
  void guardaEnLista() override;
  void marcaBorradoEnLista() override;

  cSolicitudIngreso* solicitud = nullptr;
  FXCheckButton* beneficiario = nullptr;
  FXCheckButton* referencia = nullptr;
  FXCheckButton* representante = nullptr;
  FXCheckButton* cotitular = nullptr;
};

#endif
