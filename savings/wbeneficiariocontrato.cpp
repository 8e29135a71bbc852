#include "savings/wbeneficiariocontrato.h"

#include <string>

#include "foundation/traza.h"
#include "members/beneficiario.h"
#include "members/bloquedomicilio.h"
#include "members/wbeneficiario.h"
#include "savings/contrato.h"

FXIMPLEMENT(BeneficiarioContrato_Window, PersonaVinculada_Window, nullptr, 0)

namespace {

const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;

// A typed person without a neighbourhood is kept with none (-1).
OpcionesDomicilio opcionesContrato() {
  OpcionesDomicilio o;
  o.coloniaFija = false;
  o.sinColoniaEsMenosUno = true;
  return o;
}

}  // namespace

BeneficiarioContrato_Window::BeneficiarioContrato_Window(FXWindow* owner, cContrato* elContrato, int pos)
    : PersonaVinculada_Window(owner, "Beneficiario", pos, opcionesContrato()), contrato(elContrato) {
  new FXLabel(papeles, "Porcentaje :", nullptr, LAYOUT_CENTER_Y);
  porcentaje = new FXTextField(papeles, 3, nullptr, 0, kCampo | TEXTFIELD_REAL | JUSTIFY_RIGHT);
  new FXLabel(papeles, "   Relación con el Socio :", nullptr, LAYOUT_CENTER_Y);
  parentesco = new FXTextField(papeles, 20, nullptr, 0, kCampo);
  esBeneficiario =
      new FXCheckButton(papeles, "  Beneficiario: ", this, ID_PAPEL, CHECKBUTTON_NORMAL | ICON_AFTER_TEXT);
  representante =
      new FXCheckButton(papeles, "  Representante: ", this, ID_PAPEL, CHECKBUTTON_NORMAL | ICON_AFTER_TEXT);
  cotitular =
      new FXCheckButton(papeles, "  Cotitular: ", this, ID_PAPEL, CHECKBUTTON_NORMAL | ICON_AFTER_TEXT);
  if (pos != -1) {
    beneficiario = contrato->Beneficiarios().Item(pos);
  } else {
    beneficiario.Clear();
    beneficiario.setIsNew(true);
    beneficiario.setDeleted(false);
  }
  completa();
}

const char* BeneficiarioContrato_Window::clase() const { return beneficiario.clase(); }

void BeneficiarioContrato_Window::Read() {
  muestraPersona(beneficiario, beneficiario.getSocioID());
  porcentaje->setText(FXStringVal(beneficiario.getPorcentajeBeneficiario()));
  parentesco->setText(beneficiario.getParentesco());
  esBeneficiario->setCheck(beneficiario.getEsBeneficiario() != 0);
  representante->setCheck(beneficiario.getEsRepresentante() != 0);
  cotitular->setCheck(beneficiario.getEsCootitular() != 0);
}

void BeneficiarioContrato_Window::Update() {
  beneficiario.setPorcentajeBeneficiario(FXDoubleVal(porcentaje->getText()));
  beneficiario.setParentesco(parentesco->getText().text());
  beneficiario.setEsBeneficiario(marcado(esBeneficiario));
  beneficiario.setEsRepresentante(marcado(representante));
  beneficiario.setEsCootitular(marcado(cotitular));
  long socioId = beneficiario.getSocioID();
  recogePersona(beneficiario, socioId);
  beneficiario.setSocioID(socioId);
}

void BeneficiarioContrato_Window::revisa() { beneficiario.Check(); }

void BeneficiarioContrato_Window::guardaEnLista() {
  lista<cBeneficiario>& personas = contrato->Beneficiarios();
  if (beneficiario.IsNew() && posicion == -1) {
    trazaTexto("insertando en lista beneficiario");
    personas.Insertar(beneficiario);
    trazaTexto("total de beneficiarios " + std::to_string(personas.count));
  } else {
    personas.setItem(beneficiario, posicion);
  }
}

void BeneficiarioContrato_Window::marcaBorradoEnLista() {
  beneficiario.setDeleted(true);
  contrato->Beneficiarios().setItem(beneficiario, posicion);
}
