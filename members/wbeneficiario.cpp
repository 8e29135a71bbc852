/*
 * Edits one beneficiary in the program-wide object beneficiario, a working copy of a list item or
 * a blank new one. Read takes it to the fields, Update brings the fields back, and only
 * guardaEnLista or marcaBorradoEnLista touches the list. Since the object is shared, opening a
 * second dialog of this kind replaces what the first one was editing.
 */
#include "members/wbeneficiario.h"

#include <string>

#include "foundation/currency.h"
#include "foundation/traza.h"
#include "members/beneficiario.h"
#include "members/bloquedomicilio.h"

cBeneficiario beneficiario;

FXIMPLEMENT(Beneficiario_Window, PersonaVinculada_Window, nullptr, 0)

namespace {

const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;

OpcionesDomicilio opcionesBeneficiario() {
  OpcionesDomicilio o;
  o.coloniaFija = false;
  o.sinColoniaEsMenosUno = true;
  return o;
}

}  // namespace

// The role boxes are added after the delegated constructor has placed share and relationship,
// which fixes their order on screen. completa() comes last, once every field exists.
Beneficiario_Window::Beneficiario_Window(FXWindow* owner, lista<cBeneficiario>* lista, int pos)
    : Beneficiario_Window(owner, lista, pos, 10) {
  esBeneficiario = new FXCheckButton(papeles, "Beneficiario:", this, ID_PAPEL);
  cotitular = new FXCheckButton(papeles, "Cotitular:", this, ID_PAPEL);
  completa();
}

Beneficiario_Window::Beneficiario_Window(FXWindow* owner, lista<cBeneficiario>* lista, int pos,
                                         int anchoPorcentaje)
    : PersonaVinculada_Window(owner, "Beneficiario", pos, opcionesBeneficiario()), beneficiarios(lista) {
  new FXLabel(papeles, "Porcentaje :", nullptr, LAYOUT_CENTER_Y);
  porcentaje = new FXTextField(papeles, anchoPorcentaje, nullptr, 0, kCampo | TEXTFIELD_REAL | JUSTIFY_RIGHT);
  new FXLabel(papeles, "   Relación con el Socio :", nullptr, LAYOUT_CENTER_Y);
  parentesco = new FXTextField(papeles, 20, nullptr, 0, kCampo);
  if (pos != -1) {
    // Assigned into the working object, so edits reach the list only through setItem.
    beneficiario = beneficiarios->Item(pos);
  } else {
    beneficiario.Clear();
    beneficiario.setIsNew(true);
    beneficiario.setDeleted(false);
  }
}

const char* Beneficiario_Window::clase() const { return beneficiario.clase(); }

void Beneficiario_Window::Read() {
  muestraPersona(beneficiario, beneficiario.getSocioID());
  porcentaje->setText(FXStringVal(beneficiario.getPorcentajeBeneficiario()));
  parentesco->setText(beneficiario.getParentesco());
  muestraPapeles();
}

void Beneficiario_Window::muestraPapeles() {
  esBeneficiario->setCheck(beneficiario.getEsBeneficiario() == 1);
  cotitular->setCheck(beneficiario.getEsCootitular() == 1);
}

void Beneficiario_Window::Update() {
  // The length is checked before anything is assigned, so a relationship that is too long leaves
  // the beneficiary untouched.
  revisaCaptura(parentesco->getText().text(), cBeneficiario::kCaracteresParentesco, "El parentesco");
  beneficiario.setPorcentajeBeneficiario(numeroCapturado(porcentaje->getText(), "Porcentaje").aReal());
  beneficiario.setParentesco(parentesco->getText().text());
  recogePapeles();
  long socioId = beneficiario.getSocioID();
  recogePersona(beneficiario, socioId);
  beneficiario.setSocioID(socioId);
}

void Beneficiario_Window::recogePapeles() {
  beneficiario.setEsBeneficiario(marcado(esBeneficiario));
  beneficiario.setEsCootitular(marcado(cotitular));
}

void Beneficiario_Window::revisa() { beneficiario.Check(); }

void Beneficiario_Window::guardaEnLista() {
  // Both tests matter: a beneficiary added earlier and not yet saved is still new, but reopened at
  // position 2 it must replace item 2 instead of being inserted twice.
  if (beneficiario.IsNew() && posicion == -1) {
    trazaTexto("insertando en lista beneficiario");
    beneficiarios->Insertar(beneficiario);
    trazaTexto("total de beneficiarios " + std::to_string(beneficiarios->count));
  } else {
    beneficiarios->setItem(beneficiario, posicion);
  }
}

void Beneficiario_Window::marcaBorradoEnLista() {
  // The item stays in its place, marked, so the positions of the others do not move and the table
  // can still show it.
  beneficiario.setDeleted(true);
  beneficiarios->setItem(beneficiario, posicion);
}
