#ifndef SAVINGS_WBENEFICIARIOCONTRATO_H
#define SAVINGS_WBENEFICIARIOCONTRATO_H

#include "members/wbeneficiario.h"

class cContrato;

// A person attached to a savings contract, as beneficiary, legal
// representative or co-holder (any of the three), with the relationship and
// share. Accepted, it goes into the contract's list (a new one in order of
// the relationship); the contract's save writes the list.
class BeneficiarioContrato_Window : public Beneficiario_Window {
  FXDECLARE(BeneficiarioContrato_Window)

public:
  BeneficiarioContrato_Window(FXWindow* owner, cContrato* contrato, int posicion);

protected:
  BeneficiarioContrato_Window() = default;

private:
  void muestraPapeles() override;
  void recogePapeles() override;

  FXCheckButton* representante = nullptr;
};

#endif
