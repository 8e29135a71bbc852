/*
 * Adds the contract's three role boxes to the general dialog for a person. The base class supplies
 * the window, the record and two of the box pointers; this class creates the boxes and carries the
 * roles between them and the record.
 */
#include "savings/wbeneficiariocontrato.h"

#include "members/beneficiario.h"
#include "savings/contrato.h"

FXIMPLEMENT(BeneficiarioContrato_Window, Beneficiario_Window, nullptr, 0)

BeneficiarioContrato_Window::BeneficiarioContrato_Window(FXWindow* owner, cContrato* contrato, int pos)
    : Beneficiario_Window(owner, &contrato->Beneficiarios(), pos, 3) {
  esBeneficiario =
      new FXCheckButton(papeles, "  Beneficiario: ", this, ID_PAPEL, CHECKBUTTON_NORMAL | ICON_AFTER_TEXT);
  representante =
      new FXCheckButton(papeles, "  Representante: ", this, ID_PAPEL, CHECKBUTTON_NORMAL | ICON_AFTER_TEXT);
  cotitular =
      new FXCheckButton(papeles, "  Cotitular: ", this, ID_PAPEL, CHECKBUTTON_NORMAL | ICON_AFTER_TEXT);
  // Must come last: muestraPapeles needs all three boxes, and a virtual call made inside the base
  // constructor would not reach the overrides here.
  completa();
}

void BeneficiarioContrato_Window::muestraPapeles() {
  esBeneficiario->setCheck(beneficiario.getEsBeneficiario() != 0);
  representante->setCheck(beneficiario.getEsRepresentante() != 0);
  cotitular->setCheck(beneficiario.getEsCootitular() != 0);
}

void BeneficiarioContrato_Window::recogePapeles() {
  // The base collects its own roles first; it has no pointer to the representative box, so that
  // one is read here.
  Beneficiario_Window::recogePapeles();
  beneficiario.setEsRepresentante(marcado(representante));
}
