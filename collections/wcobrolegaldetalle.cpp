/*
 * Edits the opener's legal collection record in a dialog and inserts or updates it on accept. The
 * constructor builds the widgets, fills the lists and only then shows a new record or a stored
 * one, since showing a record selects entries in lists that must already be filled. The loan
 * search and the lawyer list write to the record at once, while the other values stay in the
 * widgets until onCmdAgregar. The lawyer is remembered in abogadoElegido, because the list opens
 * with no entry selected and cannot tell which one the record has.
 */
#include "collections/wcobrolegaldetalle.h"

#include "collections/catalogo_cobranza.h"
#include "foundation/date.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"
#include "members/catalogo_socios.h"

// clang-format off
FXDEFMAP(CobroLegalDetalle_Window) CobroLegalDetalle_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, CobroLegalDetalle_Window::ID_AGREGAR,          CobroLegalDetalle_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, CobroLegalDetalle_Window::ID_CALENDARIO,       CobroLegalDetalle_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, CobroLegalDetalle_Window::ID_BUSQUEDASOCIO,    CobroLegalDetalle_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND, CobroLegalDetalle_Window::ID_BUSQUEDAPRESTAMO, CobroLegalDetalle_Window::onCmdBusquedaPrestamo),
  FXMAPFUNC(SEL_COMMAND, CobroLegalDetalle_Window::ID_BUSQUEDAABOGADO,  CobroLegalDetalle_Window::onCmdBusquedaAbogado),
  FXMAPFUNC(SEL_CLOSE,   0,                                             CobroLegalDetalle_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(CobroLegalDetalle_Window, FXDialogBox, CobroLegalDetalle_WindowMap,
            ARRAYNUMBER(CobroLegalDetalle_WindowMap))

CobroLegalDetalle_Window::CobroLegalDetalle_Window(FXWindow* owner, cCobroLegal* registro, int modo)
    : FXDialogBox(owner, "Cobro Legal Detalle", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0,
                  DEFAULT_PAD, DEFAULT_PAD, DEFAULT_PAD, DEFAULT_PAD, 4, 4),
      cobro(registro),
      abogadoElegido(registro->getAbogadoID()) {
  construye();
  llenaListas();
  trazaf("%i", modo);
  cobro->setAbogadoID(abogadoElegido);
  prestamo->muestra(cobro->getPrestamoID());
  if (modo == -1)
    muestraNuevo();
  else
    muestraCobro();
}

void CobroLegalDetalle_Window::create() {
  FXDialogBox::create();
  // The focus is set after the base create, once the widgets have their windows.
  prestamo->clave()->setFocus();
}

void CobroLegalDetalle_Window::construye() {
  // The icons are used below by their position in this list: 0 search, 1 calendar, 2 close, 3
  // accept.
  iconos = creaIconos(getApp(), {find_icon, calendario, cerrar_icon, ok_icon});
  FXHorizontalFrame* marco = nullptr;
  FXMatrix* grid = gridDetalle(this, marco);
  prestamo =
      std::make_unique<PrestamoDetalle>(grid, iconos[0].get(), this, ID_BUSQUEDASOCIO, ID_BUSQUEDAPRESTAMO);
  tipo = listaFija(filaDetalle(grid, "Tipo Procesal:"), this, ID_TIPO, 5);
  telefonos = listaFija(filaDetalle(grid, "Télefonos:"), this, ID_TELEFONOS, 5);
  fecha = campoFecha(filaDetalle(grid, "Fecha:"), this, iconos[1].get(), ID_CALENDARIO);
  realizo = new FXTextField(filaDetalle(grid, "Realizo:"), 40, nullptr, 0,
                            TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  abogados = listaFija(filaDetalle(grid, "Abogado:"), this, ID_BUSQUEDAABOGADO, 18);
  descripcion = areaDetalle(grid, "Descripcion:", 4, 80);
  resultado = areaDetalle(grid, "Resolución:", 4, 80);
  botonesDetalle(
      marco, this,
      {{"&Cerrar", iconos[2].get(), FXDialogBox::ID_CANCEL}, {"&Aceptar", iconos[3].get(), ID_AGREGAR}});
}

// The loan member's extra phones (read afresh into the catalog), the
// lawyers and the kinds of process, each in key order.
void CobroLegalDetalle_Window::llenaListas() {
  // The phones are found through the loan's member, so the record needs its loan id before the
  // dialog is constructed.
  Catalogo::LoadTelefonosadicional(
      sqlf("SELECT * FROM telefonosadicional where socioid in (select socioid from prestamos where "
           "prestamoid=%li);",
           cobro->getPrestamoID()));
  // The format pads on the left to 15 characters: a phone of 10 digits gets 5 leading blanks.
  for (const auto& [clave, telefono] : Catalogo::Telefonosadicional)
    telefonos->appendItem(FXStringFormat("%15s", telefono.getTelefono()));
  telefonos->setCurrentItem(telefonos->getNumItems() > 0 ? 0 : -1);
  // onCmdBusquedaAbogado uses the position in this list as the catalog key. That holds while the
  // keys run 0, 1, 2 and so on and no entry is left out or sorted differently here.
  for (const auto& [clave, abogado] : Catalogo::Abogado) abogados->appendItem(abogado.getNombre());
  abogados->setCurrentItem(-1);
  for (const auto& [clave, proceso] : Catalogo::TipoProcesoLegal) tipo->appendItem(proceso.getDescripcion());
  tipo->setCurrentItem(-1);
}

void CobroLegalDetalle_Window::muestraNuevo() {
  trazaf("NUEVA COBRO LEGAL %li", cobro->getPrestamoID());
  fecha->setText(textoDeFecha(today()));
  // The flag is what sends onCmdAgregar to AddNew instead of Update.
  cobro->setIsNew(true);
  realizo->setText(loginConectado().c_str());
}

// The lawyer list is left on no lawyer: the record keeps its own until
// another is chosen.
void CobroLegalDetalle_Window::muestraCobro() {
  trazaf("EDITAR COBRO LEGAL %li", cobro->getPrestamoID());
  realizo->setText(cobro->getRealiza());
  // The two long texts are loaded by calls of their own, which must come before their getters
  // below.
  cobro->LoadTextoCobroLegal();
  cobro->LoadTextoResultado();
  descripcion->setText(textoDe(cobro->getTextoCobroLegal()));
  resultado->setText(textoDe(cobro->getTextoResultado()));
  fecha->setText(textoDeFecha(cobro->getFechaCobroLegal()));
  tipo->setCurrentItem(entradaDeLista(*tipo, cobro->getTipoCobroLegalID()));
}

long CobroLegalDetalle_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  // A name that does not fit ends the handler before the record is touched.
  if (!realizoCabe(*this, *realizo)) return 1;
  cobro->setFechaCobroLegal(fechaDeTexto(fecha->getText()));
  cobro->setTextoCobroLegal(descripcion->getText().text());
  cobro->setTextoResultado(resultado->getText().text());
  cobro->setRealiza(realizo->getText().text());
  // The kind is kept as its position in the list: 0 for the first entry, -1 when none is chosen.
  cobro->setTipoCobroLegalID(tipo->getCurrentItem());
  cobro->setAbogadoID(abogadoElegido);
  // Both conditions are needed: a record with id 0 has no row to update, so it is inserted even
  // when its new flag is off.
  const bool existente = !cobro->IsNew() && cobro->getCobroLegalID() != 0;
  guardaDetalle(*this, cobro->clase(), existente, [this, existente] {
    if (existente) {
      cobro->Update();
    } else {
      // Stored or refused: one left as it came, with no loan, is not a save.
      cobro->setDataChanged(true);
      cobro->AddNew();
    }
  });
  return 1;
}

long CobroLegalDetalle_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *fecha);
  return 1;
}

long CobroLegalDetalle_Window::onCmdBusquedaSocio(FXObject* origen, FXSelector, void*) {
  prestamo->buscaSocio(this, origen);
  return 1;
}

long CobroLegalDetalle_Window::onCmdBusquedaPrestamo(FXObject*, FXSelector, void*) {
  // Without a loan chosen the result is empty and the record stays on the loan it had.
  if (const auto elegido = prestamo->buscaPrestamo(this)) cobro->setPrestamoID(*elegido);
  return 1;
}

long CobroLegalDetalle_Window::onCmdBusquedaAbogado(FXObject*, FXSelector, void*) {
  // With no entry selected the key is -1; a key the catalog lacks leaves the lawyer as it was.
  const auto abogado = Catalogo::Abogado.find(abogados->getCurrentItem());
  if (abogado == Catalogo::Abogado.end()) return 1;
  // What is stored is the lawyer's own id, not the position in the list. It is remembered because
  // onCmdAgregar sets it on the record again.
  abogadoElegido = abogado->second.getAbogadoID();
  cobro->setAbogadoID(abogadoElegido);
  return 1;
}

// The window's close box is answered here with nothing done, so the dialog is left through its
// buttons.
long CobroLegalDetalle_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
