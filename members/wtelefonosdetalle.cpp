/*
 * Edits a member's additional telephones on top of the detail window it derives from. renglones()
 * reloads the shared catalogue for the current member and turns it into list lines, while
 * muestra(), vaciaForma() and Update() work between the controls and the one record in telefonos.
 * filaAgregada() searches that same catalogue, so it finds a saved telephone only once the
 * catalogue has been loaded with it.
 */
#include "members/wtelefonosdetalle.h"

#include <cstring>

#include "foundation/sql.h"
#include "members/catalogo_socios.h"

FXIMPLEMENT(Telefonosadicional_Window, DetalleSocio_Window, nullptr, 0)

Telefonosadicional_Window::Telefonosadicional_Window(FXWindow* owner)
    : DetalleSocio_Window(owner, "Telefonos", "Telefonos") {
  telefono = campo(grupo("Telefono"), "Telefono:", 15, TEXTFIELD_REAL | JUSTIFY_RIGHT);
  FXMatrix* datos = grupo("Datos del telefono");
  prioridad = campo(datos, "Prioridad:", 3, TEXTFIELD_REAL | JUSTIFY_RIGHT);
  observaciones = editor(datos, "Observaciones:");
  completa();
}

std::vector<FXString> Telefonosadicional_Window::renglones() {
  Catalogo::LoadTelefonosadicional(sqlf("SELECT * FROM telefonosadicional where socioid =%li", socioID()));
  std::vector<FXString> texto;
  // An ID of 42 is padded on the left to six places and the telephone to fifteen.
  for (const auto& [clave, fila] : Catalogo::Telefonosadicional)
    texto.push_back(FXStringFormat("%6li %15s", fila.getTelefonoAdicionalID(), fila.getTelefono()));
  return texto;
}

void Telefonosadicional_Window::Update() {
  telefonos.setSocioID(socioID());
  telefonos.setPrioridad(FXIntVal(prioridad->getText()));
  telefonos.setTelefono(telefono->getText().text());
  telefonos.setObservacion(observacion(observaciones, 250).text());
  telefonos.setDataChanged(true);
}

void Telefonosadicional_Window::muestra() {
  telefono->setText(telefonos.getTelefono());
  prioridad->setText(FXStringVal(telefonos.getPrioridad()));
  observaciones->setText(telefonos.getObservacion());
}

void Telefonosadicional_Window::vaciaForma() {
  telefono->setText(FXString::null);
  prioridad->setText("0");
  observaciones->setText(FXString::null);
}

// The first row, from the top, with the number just saved.
int Telefonosadicional_Window::filaAgregada() const {
  int fila = 0;
  // Rows are counted in map order, the order in which renglones() lists them; -1 means that no
  // telephone matches.
  for (const auto& [clave, registro] : Catalogo::Telefonosadicional) {
    if (std::strcmp(registro.getTelefono(), telefonos.getTelefono()) == 0) return fila;
    ++fila;
  }
  return -1;
}
