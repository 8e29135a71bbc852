/*
 * Edits one collection action that the caller holds and passes by pointer, so the record must
 * outlive the dialog. The constructor builds the widgets, shows the loan, and then fills the
 * fields with defaults for a new action or with the record's own values. What the user types stays
 * in the widgets until ID_AGREGAR, when onCmdAgregar copies it to the record and gives
 * guardaDetalle a callback that inserts or updates. A loan picked by search is different: its id
 * goes to the record at once.
 */
#include "collections/wgestiondetalle.h"

#include "foundation/date.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"

// clang-format off
FXDEFMAP(GestionDetalle_Window) GestionDetalle_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, GestionDetalle_Window::ID_AGREGAR,          GestionDetalle_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, GestionDetalle_Window::ID_CALENDARIO,       GestionDetalle_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, GestionDetalle_Window::ID_BUSQUEDASOCIO,    GestionDetalle_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND, GestionDetalle_Window::ID_BUSQUEDAPRESTAMO, GestionDetalle_Window::onCmdBusquedaPrestamo),
  FXMAPFUNC(SEL_CLOSE,   0,                                          GestionDetalle_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(GestionDetalle_Window, FXDialogBox, GestionDetalle_WindowMap,
            ARRAYNUMBER(GestionDetalle_WindowMap))

GestionDetalle_Window::GestionDetalle_Window(FXWindow* owner, cGestion* registro, int modo)
    : FXDialogBox(owner, "Gestion", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, DEFAULT_PAD,
                  DEFAULT_PAD, DEFAULT_PAD, DEFAULT_PAD, 4, 4),
      gestion(registro) {
  // The widgets must exist first: prestamo is null until construye creates it, and both fill
  // methods write into the fields.
  construye();
  prestamo->muestra(gestion->getPrestamoID());
  if (modo == -1)
    muestraNueva();
  else
    muestraGestion();
}

// The focus is set after the base create, when the key field has its window on the display.
void GestionDetalle_Window::create() {
  FXDialogBox::create();
  prestamo->clave()->setFocus();
}

void GestionDetalle_Window::construye() {
  // The icons are used by position below (0 search, 1 calendar, 2 close, 3 accept), so a change in
  // this list must be matched there.
  iconos = creaIconos(getApp(), {find_icon, calendario, cerrar_icon, ok_icon});
  FXHorizontalFrame* marco = nullptr;
  FXMatrix* grid = gridDetalle(this, marco);
  prestamo =
      std::make_unique<PrestamoDetalle>(grid, iconos[0].get(), this, ID_BUSQUEDASOCIO, ID_BUSQUEDAPRESTAMO);
  // Entries follow the order of cGestion::Tipos, and onCmdAgregar stores the position as the type
  // id. Reordering that array would therefore change what stored ids mean.
  tipo = listaFija(filaDetalle(grid, "Tipo de Gestión:"), this, ID_TIPO, 5);
  for (const char* etiqueta : cGestion::Tipos) tipo->appendItem(etiqueta);
  tipo->setCurrentItem(-1);
  fecha = campoFecha(filaDetalle(grid, "Fecha:"), this, iconos[1].get(), ID_CALENDARIO);
  realizo = new FXTextField(filaDetalle(grid, "Realizo:"), 40, nullptr, 0,
                            TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  texto = areaDetalle(grid, "Gestión:", 4, 80);
  resultado = areaDetalle(grid, "Resolución:", 4, 80);
  botonesDetalle(
      marco, this,
      {{"&Cerrar", iconos[2].get(), FXDialogBox::ID_CANCEL}, {"&Aceptar", iconos[3].get(), ID_AGREGAR}});
}

void GestionDetalle_Window::muestraNueva() {
  trazaf("NUEVA GESTION %li", gestion->getPrestamoID());
  fecha->setText(textoDeFecha(today()));
  // The flag sends onCmdAgregar to AddNew, whatever id the record holds.
  gestion->setIsNew(true);
  realizo->setText(loginConectado().c_str());
}

void GestionDetalle_Window::muestraGestion() {
  trazaf("EDITAR GESTION %li", gestion->getPrestamoID());
  realizo->setText(gestion->getRealiza());
  // Both texts are loaded by calls of their own, which must come before the getters below.
  gestion->LoadTextoGestion();
  gestion->LoadTextoResultado();
  texto->setText(textoDe(gestion->getTextoGestion()));
  resultado->setText(textoDe(gestion->getTextoResultado()));
  fecha->setText(textoDeFecha(gestion->getFechaGestion()));
  tipo->setCurrentItem(entradaDeLista(*tipo, gestion->getTipoGestionID()));
}

long GestionDetalle_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  // A failed check returns before anything is copied, so the record stays as it was.
  if (!realizoCabe(*this, *realizo)) return 1;
  gestion->setFechaGestion(fechaDeTexto(fecha->getText()));
  gestion->setTextoGestion(texto->getText().text());
  gestion->setTextoResultado(resultado->getText().text());
  gestion->setRealiza(realizo->getText().text());
  gestion->setTipoGestionID(tipo->getCurrentItem());
  // An update needs both a record not flagged as new and an id other than 0; otherwise the action
  // is inserted.
  const bool existente = !gestion->IsNew() && gestion->getGestionID() != 0;
  guardaDetalle(*this, gestion->clase(), existente, [this, existente] {
    if (existente)
      gestion->Update();
    else
      gestion->AddNew();
  });
  return 1;
}

long GestionDetalle_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *fecha);
  return 1;
}

long GestionDetalle_Window::onCmdBusquedaSocio(FXObject* origen, FXSelector, void*) {
  prestamo->buscaSocio(this, origen);
  return 1;
}

long GestionDetalle_Window::onCmdBusquedaPrestamo(FXObject*, FXSelector, void*) {
  // An empty result leaves the action on the loan it already had.
  if (const auto elegido = prestamo->buscaPrestamo(this)) gestion->setPrestamoID(*elegido);
  return 1;
}

// Returning 1 marks the close request as handled, so the title bar's close button does nothing and
// the dialog is left through its own buttons.
long GestionDetalle_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
