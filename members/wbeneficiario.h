#ifndef MEMBERS_WBENEFICIARIO_H
#define MEMBERS_WBENEFICIARIO_H

#include "foundation/lista.h"
#include "members/wpersonavinculada.h"

class cBeneficiario;

// The program-wide beneficiary the dialog edits.
extern cBeneficiario beneficiario;

// A beneficiary or co-holder of a member's product, with the relationship
// and share. Accepted, it goes into the product's list of beneficiaries at
// its place (a new one in order of the relationship); the product saves
// the list.
class Beneficiario_Window : public PersonaVinculada_Window {
  FXDECLARE(Beneficiario_Window)

public:
  Beneficiario_Window(FXWindow* owner, lista<cBeneficiario>* beneficiarios, int posicion);

  void Read() override;
  void Update() override;

protected:
  Beneficiario_Window() = default;
  // For a dialog with role boxes of its own: only the share (`anchoPorcentaje`
  // columns) and relationship fields; it adds its boxes, then calls completa().
  Beneficiario_Window(FXWindow* owner, lista<cBeneficiario>* beneficiarios, int posicion,
                      int anchoPorcentaje);

  // The role boxes, between the form and the beneficiary.
  virtual void muestraPapeles();
  virtual void recogePapeles();

  FXCheckButton* esBeneficiario = nullptr;
  FXCheckButton* cotitular = nullptr;

private:
  const char* clase() const override;
  bool proponeRfc() const override { return false; }
  bool bloqueaNombresDeSocio() const override { return false; }
  void revisa() override;
  void guardaEnLista() override;
  void marcaBorradoEnLista() override;

  lista<cBeneficiario>* beneficiarios = nullptr;
};

#endif
