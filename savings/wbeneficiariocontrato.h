#ifndef SAVINGS_WBENEFICIARIOCONTRATO_H
#define SAVINGS_WBENEFICIARIOCONTRATO_H

#include "members/wpersonavinculada.h"

class cContrato;

// A person attached to a savings contract, as beneficiary, legal
// representative or co-holder (any of the three), with the relationship and
// share. Accepted, it goes into the contract's list (a new one in order of
// the relationship); the contract's save writes the list.
class BeneficiarioContrato_Window : public PersonaVinculada_Window {
  FXDECLARE(BeneficiarioContrato_Window)

public:
  BeneficiarioContrato_Window(FXWindow* owner, cContrato* contrato, int posicion);

  void Read() override;
  void Update() override;

protected:
  BeneficiarioContrato_Window() = default;

private:
  const char* clase() const override;
  bool proponeRfc() const override { return false; }
  bool bloqueaNombresDeSocio() const override { return false; }
  void revisa() override;
  void guardaEnLista() override;
  void marcaBorradoEnLista() override;

  cContrato* contrato = nullptr;
  FXCheckButton* esBeneficiario = nullptr;
  FXCheckButton* representante = nullptr;
  FXCheckButton* cotitular = nullptr;
};

#endif
