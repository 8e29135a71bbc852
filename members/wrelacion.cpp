/*
 * Edits one person related to an application through the shared `relacion` record. The constructor
 * loads that record from the list or clears it, and completa shows it; on accepting, Update writes
 * the form into it, revisa checks it and guardaEnLista puts it into the application's list. As the
 * record is a single global, a second dialog opened meanwhile would overwrite the first one's
 * data.
 */
#include "members/wrelacion.h"

#include "foundation/currency.h"
#include "members/bloquedomicilio.h"
#include "members/relacion.h"
#include "members/solicitudingreso.h"

cRelacion relacion;

FXIMPLEMENT(Relacion_Window, PersonaVinculada_Window, nullptr, 0)

namespace {

const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;

OpcionesDomicilio opcionesRelacion() {
  OpcionesDomicilio o;
  o.coloniaFija = true;
  o.sinColoniaEsMenosUno = true;
  return o;
}

}  // namespace

Relacion_Window::Relacion_Window(FXWindow* owner, cSolicitudIngreso* solicitudDada, int pos)
    : PersonaVinculada_Window(owner, "Relacion", pos, opcionesRelacion()), solicitud(solicitudDada) {
  // Four columns, filled row by row: two labels with their fields, then the four check boxes.
  new FXLabel(papeles, "Parentesco:", nullptr, LAYOUT_CENTER_Y);
  parentesco = new FXTextField(papeles, 20, nullptr, 0, kCampo);
  new FXLabel(papeles, "  Porcentaje :", nullptr, LAYOUT_CENTER_Y);
  porcentaje = new FXTextField(papeles, 10, nullptr, 0, kCampo | TEXTFIELD_REAL | JUSTIFY_RIGHT);
  beneficiario = new FXCheckButton(papeles, "  Beneficiario: ", this, ID_PAPEL);
  referencia = new FXCheckButton(papeles, "  Referencia: ", this, ID_PAPEL);
  representante = new FXCheckButton(papeles, "  Representante: ", this, ID_PAPEL);
  cotitular = new FXCheckButton(papeles, "  Cotitular: ", this, ID_PAPEL);
  new FXLabel(papeles, " ");
  if (pos != -1) {
    // A copy is edited, so the list keeps the old entry until setItem. The record must be set
    // before completa, which reads it.
    relacion = solicitud->Relaciones.Item(pos);
  } else {
    relacion.Clear();
    relacion.setIsNew(true);
    relacion.setDeleted(false);
  }
  completa();
}

const char* Relacion_Window::clase() const { return relacion.clase(); }

void Relacion_Window::Read() {
  muestraPersona(relacion, relacion.getSocioID());
  parentesco->setText(relacion.getParentesco());
  porcentaje->setText(FXStringVal(relacion.getPorcentaje()));
  // Only 1 ticks a box; 0 or 2 leaves it unticked, and Update writes back 0 or 1.
  beneficiario->setCheck(relacion.getEsBeneficiario() == 1);
  referencia->setCheck(relacion.getEsReferenciaPersonal() == 1);
  representante->setCheck(relacion.getEsRepresentante() == 1);
  cotitular->setCheck(relacion.getEsCotitular() == 1);
}

void Relacion_Window::Update() {
  // If reading the relationship or the percentage throws, `relacion` is still unchanged.
  revisaCaptura(parentesco->getText().text(), cRelacion::kCaracteresParentesco, "El parentesco");
  relacion.setPorcentaje(numeroCapturado(porcentaje->getText(), "Porcentaje").aReal());
  relacion.setParentesco(parentesco->getText().text());
  relacion.setEsBeneficiario(marcado(beneficiario));
  relacion.setEsReferenciaPersonal(marcado(referencia));
  relacion.setEsRepresentante(marcado(representante));
  relacion.setEsCotitular(marcado(cotitular));
  long socioId = relacion.getSocioID();
  recogePersona(relacion, socioId);
  relacion.setSocioID(socioId);
}

void Relacion_Window::revisa() {
  if (relacion.getRelacionID() > 0) relacion.setIsNew(false);
  relacion.Check();
}

void Relacion_Window::guardaEnLista() {
  // Both tests matter: an entry reopened from place 2 may still be new, yet it must replace place
  // 2 and not be added twice.
  if (relacion.IsNew() && posicion == -1)
    solicitud->Relaciones.Insertar(relacion);
  else
    solicitud->Relaciones.setItem(relacion, posicion);
}

void Relacion_Window::marcaBorradoEnLista() {
  // The marked entry stays at its place, so the positions of the others do not shift.
  relacion.setDeleted(true);
  solicitud->Relaciones.setItem(relacion, posicion);
}
