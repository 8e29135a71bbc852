/*
 * Supplies the address-specific half of the detail dialog: the fields, the list rows and the
 * copying between form and record. The base class decides when each method runs, and the record
 * `direcciones` carries the data between the form and the database calls. Rows come from the
 * shared catalogue, which is reloaded for this member at each refill.
 */
#include "members/wdireccionesdetalle.h"

#include "foundation/registro.h"
#include "foundation/sql.h"
#include "members/catalogo_socios.h"

// The message map is empty because the commands are all handled by the base class map.
FXIMPLEMENT(Direccionesadicional_Window, DetalleSocio_Window, nullptr, 0)

Direccionesadicional_Window::Direccionesadicional_Window(FXWindow* owner)
    : DetalleSocio_Window(owner, "Direcciones", "Direcciones") {
  FXMatrix* m = grupo("Direccion");
  prioridad = campo(m, "Prioridad:", 3, TEXTFIELD_REAL | JUSTIFY_RIGHT);
  descripcion = campo(m, "Descripción corta:", 20);
  calle = campo(m, "Calle:", 40);
  numExt = campo(m, "Número Exterior:", 7);
  numInt = campo(m, "Número Interior:", 7);
  colonia = campo(m, "Colonia:", 40);
  comunidad = campo(m, "Comunidad:", 50);
  municipio = campo(m, "Municipio:", 50);
  codigoPostal = campo(m, "Codigo Postal:", 5, TEXTFIELD_REAL | JUSTIFY_RIGHT);
  observaciones = editor(m, "Observaciones:");
  // Last on purpose: it empties the form through vaciaForma, which writes to every field created
  // above.
  completa();
}

std::vector<FXString> Direccionesadicional_Window::renglones() {
  Catalogo::LoadDireccionesadicional(sqlf("SELECT * FROM domicilioadicional where socioid =%li", socioID()));
  std::vector<FXString> texto;
  // The id must open the row because onCmdLista reads it back from there. The widths are minimums:
  // id 42 gets four leading blanks, and a description of 20 characters is shown whole, not cut to
  // 15.
  for (const auto& [clave, fila] : Catalogo::Direccionesadicional)
    texto.push_back(FXStringFormat("%6li %15s", fila.getDomicilioid(), fila.getDescripcion()));
  return texto;
}

void Direccionesadicional_Window::Update() {
  // The colony's field is wider than its column.
  revisaCaptura(colonia->getText().text(), 30, "La colonia");
  // The address id is not copied from the form, which has no field for it; fijaId has already set
  // it, to 0 for a new address or to the id of the row clicked.
  direcciones.setSocioid(socioID());
  direcciones.setPrioridadDomi(FXIntVal(prioridad->getText()));
  direcciones.setCalle(calle->getText().text());
  // A remark over 250 characters throws here, with the member, priority and street already in the
  // record. The next Update writes them again from the form.
  direcciones.setObservacionDomi(observacion(observaciones, 250).text());
  direcciones.setCodigo_Postal(FXIntVal(codigoPostal->getText()));
  direcciones.setDescripcion(descripcion->getText().text());
  direcciones.setNum_ext(numExt->getText().text());
  direcciones.setNum_int(numInt->getText().text());
  direcciones.setColonia(colonia->getText().text());
  direcciones.setComunidad(comunidad->getText().text());
  direcciones.setMunicipio(municipio->getText().text());
  direcciones.setDataChanged(true);
}

// Expects busca to have filled the record. The fields have no message target, so setting their
// text triggers no command.
void Direccionesadicional_Window::muestra() {
  prioridad->setText(FXStringVal(direcciones.getPrioridadDomi()));
  calle->setText(direcciones.getCalle());
  observaciones->setText(direcciones.getObservacionDomi());
  codigoPostal->setText(FXStringVal(direcciones.getCodigo_Postal()));
  descripcion->setText(direcciones.getDescripcion());
  numExt->setText(direcciones.getNum_ext());
  numInt->setText(direcciones.getNum_int());
  colonia->setText(direcciones.getColonia());
  comunidad->setText(direcciones.getComunidad());
  municipio->setText(direcciones.getMunicipio());
}

void Direccionesadicional_Window::vaciaForma() {
  // The numeric fields start at "0", so an untouched one is read as 0 by Update.
  for (FXTextField* f : {prioridad, codigoPostal}) f->setText("0");
  for (FXTextField* f : {descripcion, calle, numExt, numInt, colonia, comunidad, municipio})
    f->setText(FXString::null);
  observaciones->setText(FXString::null);
}
