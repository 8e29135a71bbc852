/*
 * Edits a member's note that the caller holds and passes by pointer. The constructor reloads the
 * user list, builds the widgets, and either clears the note for a new entry or shows the one
 * given. A member search writes the member id to the note immediately, while the other fields
 * reach it through copiaALaNota when ID_AGREGAR is sent. guardaDetalle then receives the callback
 * that inserts or updates.
 */
#include "collections/wtablondetalle.h"

#include "catalog/logins.h"
#include "collections/detallecobranza.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"
#include "members/datosgenerales.h"
#include "members/socio.h"

// clang-format off
FXDEFMAP(TablonDetalle_Window) TablonDetalle_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, TablonDetalle_Window::ID_AGREGAR,            TablonDetalle_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, TablonDetalle_Window::ID_CALENDARIO,         TablonDetalle_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, TablonDetalle_Window::ID_CALENDARIOVIGENCIA, TablonDetalle_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, TablonDetalle_Window::ID_BUSQUEDASOCIO,      TablonDetalle_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_CLOSE,   0,                                           TablonDetalle_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(TablonDetalle_Window, FXDialogBox, TablonDetalle_WindowMap, ARRAYNUMBER(TablonDetalle_WindowMap))

TablonDetalle_Window::TablonDetalle_Window(FXWindow* owner, cTablon* registro, int modo)
    : FXDialogBox(owner, "Tablon", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE),
      logins(Catalogo::RecargaLogins()),
      tablon(registro) {
  // The widgets come first because both branches write into them. For a new note the flag is set
  // after Clear, so it holds whatever Clear resets.
  construye();
  if (modo == -1) {
    tablon->Clear();
    tablon->setIsNew(true);
    muestraEntrada(*realizo, loginConectado().c_str());
    vigente->setCheck(true);
  } else {
    muestraNota();
  }
}

// The key field takes the focus once it exists on the display.
void TablonDetalle_Window::create() {
  FXDialogBox::create();
  clave->setFocus();
}

void TablonDetalle_Window::construye() {
  // Later code picks icons by position: 0 search, 1 calendar, 2 close, 3 accept. Both date rows
  // share icon 1.
  iconos = creaIconos(getApp(), {find_icon, calendario, cerrar_icon, ok_icon});

  FXHorizontalFrame* marco = nullptr;
  FXMatrix* grid = gridDetalle(this, marco);

  FXHorizontalFrame* fila = filaDetalle(grid, "Socio:");
  clave = campoClaveSocio(fila, iconos[0].get(), this, ID_BUSQUEDASOCIO);
  nombre = new FXTextField(filaDetalle(grid, "Nombre:"), 50, nullptr, 0,
                           TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK);
  // The name is for display only; copiaALaNota does not read it.
  nombre->disable();
  fila = filaDetalle(grid, "Fecha:");
  fecha = new cFecha(this, fila, 10);
  // The two calendar buttons differ only in their ids, which onCmdCalendario uses to choose the
  // field.
  botonDeFila(fila, iconos[1].get(), this, ID_CALENDARIO);
  fila = filaDetalle(grid, "Vigencia:");
  vigencia = new cFecha(this, fila, 10);
  botonDeFila(fila, iconos[1].get(), this, ID_CALENDARIOVIGENCIA);
  realizo = listaRealizo(filaDetalle(grid, "Realizo:"), logins);
  vigente = new FXCheckButton(filaDetalle(grid, "Vigente:"), FXString::null, this, ID_VIGENTE);
  texto = areaDetalle(grid, "Convenio:", 8, 80);

  botonesDetalle(
      marco, this,
      {{"&Cerrar", iconos[2].get(), FXDialogBox::ID_CANCEL}, {"&Aceptar", iconos[3].get(), ID_AGREGAR}});
}

void TablonDetalle_Window::muestraNota() {
  trazaf("%li", tablon->getSocioID());
  cSocio socio;
  // The note supplies only the member id, so the member is looked up to get the key and the name
  // shown.
  socio.setSocioID(tablon->getSocioID());
  socio.FindID();
  clave->setText(socio.getClaveSocioInt());
  nombre->setText(FXStringFormat("%s %s %s", socio.getNombre(), socio.getPaterno(), socio.getMaterno()));
  muestraEntrada(*realizo, tablon->getUsuarioID());
  texto->setText(textoDe(tablon->getTextoTablon()));
  fecha->setText(textoDeFecha(tablon->getFechaTablon()));
  vigencia->setText(textoDeFecha(tablon->getFechaVigencia()));
  // Only an exact "S" ticks the box; any other value shows the note as not in force. copiaALaNota
  // writes back "S" or "N".
  vigente->setCheck(std::string(tablon->getVigente()) == "S");
}

// A note whose writer is not listed (or a new one whose user is missing
// from the catalog) is stored under the logged-in user.
void TablonDetalle_Window::copiaALaNota() {
  tablon->setFechaTablon(fechaDeTexto(fecha->getText()));
  tablon->setFechaVigencia(fechaDeTexto(vigencia->getText()));
  tablon->setTextoTablon(texto->getText().text());
  tablon->setVigente(vigente->getCheck() ? "S" : "N");
  // The list gives -1 when nothing is selected, and asking for the text of that item would be out
  // of range.
  const FXint actual = realizo->getCurrentItem();
  tablon->setUsuarioID(actual < 0 ? loginConectado().c_str() : realizo->getItemText(actual).text());
  trazaTexto(tablon->getUsuarioID());
}

long TablonDetalle_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  // The copy is made before guardaDetalle runs, so the caller's note carries the edits even if
  // they are not stored.
  copiaALaNota();
  // A note flagged as new, or one whose id is 0, is inserted; the others are updated.
  const bool existente = !tablon->IsNew() && tablon->getTablonID() != 0;
  guardaDetalle(*this, tablon->clase(), existente, [this, existente] {
    if (existente)
      tablon->Update();
    else
      tablon->AddNew();
  });
  return 1;
}

long TablonDetalle_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  // The selector packs the message type and the sender's id together. FXSELID extracts the id:
  // ID_CALENDARIOVIGENCIA picks the expiry field and ID_CALENDARIO the note's date.
  eligeFecha(this, FXSELID(sel) == ID_CALENDARIOVIGENCIA ? *vigencia : *fecha);
  return 1;
}

long TablonDetalle_Window::onCmdBusquedaSocio(FXObject* origen, FXSelector, void*) {
  cSocio socio;
  // Without a member the handler stops here, leaving the fields and the note's member id
  // unchanged.
  if (!socioPedido(this, origen, clave, socio)) return 1;
  clave->setText(socio.getClaveSocioInt());
  nombre->setText(socio.getNombre());
  // The id is stored here because copiaALaNota does not take the member from the key field.
  tablon->setSocioID(socio.getSocioID());
  return 1;
}

// With the close request consumed here, the title bar's button has no effect; "&Cerrar" leaves
// through ID_CANCEL.
long TablonDetalle_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
