/*
 * Shows a payment agreement together with the member and reference of its loan, and stores the
 * form on accept. A new agreement and a stored one both pass through muestraPrestamo, which reads
 * the loan by the id in the agreement, so the opener must have set that id. The edits stay in the
 * widgets until onCmdAgregar, where copiaAlConvenio checks and copies them before guardaDetalle is
 * handed the insert or the update. The member's key, the name and the reference are for display:
 * nothing copies them back to the agreement.
 */
#include "collections/wconveniodetalle.h"

#include "catalog/logins.h"
#include "collections/detallecobranza.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/registro.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"
#include "members/datosgenerales.h"
#include "members/socio.h"

// clang-format off
FXDEFMAP(ConvenioDetalle_Window) ConvenioDetalle_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, ConvenioDetalle_Window::ID_AGREGAR,            ConvenioDetalle_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, ConvenioDetalle_Window::ID_CALENDARIO,         ConvenioDetalle_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, ConvenioDetalle_Window::ID_CALENDARIOVIGENCIA, ConvenioDetalle_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, ConvenioDetalle_Window::ID_CALENDARIONEGOCIAR, ConvenioDetalle_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, ConvenioDetalle_Window::ID_BUSQUEDASOCIO,      ConvenioDetalle_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND, ConvenioDetalle_Window::ID_BUSQUEDAPRESTAMO,   ConvenioDetalle_Window::onCmdBusquedaPrestamo),
  FXMAPFUNC(SEL_CLOSE,   0,                                             ConvenioDetalle_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(ConvenioDetalle_Window, FXDialogBox, ConvenioDetalle_WindowMap,
            ARRAYNUMBER(ConvenioDetalle_WindowMap))

namespace {

// The position is the value stored as the place: 0 for the office, 1 for a visit.
const char* const kLugares[] = {"Oficina", "Visita "};

}  // namespace

ConvenioDetalle_Window::ConvenioDetalle_Window(FXWindow* owner, cConvenio* registro, int modo)
    : FXDialogBox(owner, "Convenio", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, DEFAULT_PAD,
                  DEFAULT_PAD, DEFAULT_PAD, DEFAULT_PAD, 4, 4),
      logins(Catalogo::RecargaLogins()),
      convenio(registro) {
  construye();
  if (modo == -1)
    muestraNuevo();
  else
    muestraConvenio();
}

// The key field takes the focus once it exists on the display.
void ConvenioDetalle_Window::create() {
  FXDialogBox::create();
  clave->setFocus();
}

void ConvenioDetalle_Window::construye() {
  iconos = creaIconos(getApp(), {find_icon, calendario, cerrar_icon, ok_icon});
  FXIcon* buscar = iconos[0].get();
  FXIcon* calendarioIcono = iconos[1].get();

  FXHorizontalFrame* marco = nullptr;
  FXMatrix* grid = gridDetalle(this, marco);

  FXHorizontalFrame* fila = filaDetalle(grid, "Socio:");
  clave = campoClaveSocio(fila, buscar, this, ID_BUSQUEDASOCIO);
  nombre = new FXTextField(filaDetalle(grid, "Nombre:"), 50, nullptr, 0,
                           TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK);
  fila = filaDetalle(grid, "Ref.:");
  referencia = new FXTextField(fila, 18, nullptr, 0, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  botonDeFila(fila, buscar, this, ID_BUSQUEDAPRESTAMO);
  fecha = campoFecha(filaDetalle(grid, "Fecha:"), this, calendarioIcono, ID_CALENDARIO);
  vigencia = campoFecha(filaDetalle(grid, "Vigencia:"), this, calendarioIcono, ID_CALENDARIOVIGENCIA);
  // The user selected here is only shown; copiaAlConvenio takes the user of a new agreement from
  // the login.
  realizo = listaRealizo(filaDetalle(grid, "Realizo:"), logins);
  lugar = listaFija(filaDetalle(grid, "Lugar:"), this, ID_LUGAR, 3, {kLugares[0], kLugares[1]});
  accion = listaFija(filaDetalle(grid, "Accion:"), this, ID_ACCION, 5, {});
  // The labels go in by their order in Acciones, so that an index into that array is also a
  // position in this list, as muestraConvenio needs.
  for (const char* etiqueta : cConvenio::Acciones) accion->appendItem(etiqueta);
  accion->setCurrentItem(-1);
  fechaNegociar =
      campoFecha(filaDetalle(grid, "Fecha Negociar:"), this, calendarioIcono, ID_CALENDARIONEGOCIAR);
  new FXLabel(grid, "Hora Negociar:", nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_CENTER_Y);
  // The limited style holds the typing to the 5 columns, enough for 10:30. The check in
  // copiaAlConvenio is given the same 5, and the two should change together.
  horaNegociar = new FXTextField(grid, 5, nullptr, 0, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  vigente = new FXCheckButton(filaDetalle(grid, "Vigente:"), FXString::null, this, ID_VIGENTE);
  texto = areaDetalle(grid, "Convenio:", 8, 80);

  botonesDetalle(
      marco, this,
      {{"&Cerrar", iconos[2].get(), FXDialogBox::ID_CANCEL}, {"&Aceptar", iconos[3].get(), ID_AGREGAR}});
}

// The loan's member and reference, read by the loan of the agreement.
void ConvenioDetalle_Window::muestraPrestamo() {
  // FindID takes no argument and goes by the id set here, so the order of these two lines matters.
  prestamo.setPrestamoID(convenio->getPrestamoID());
  prestamo.FindID();
  clave->setText(prestamo.getClaveSocioInt());
  nombre->setText(prestamo.getNombre());
  referencia->setText(prestamo.getReferenciaPrestamo());
}

void ConvenioDetalle_Window::muestraConvenio() {
  muestraPrestamo();
  // A stored place other than 0 or 1 shows as no selection: a 2 becomes -1.
  lugar->setCurrentItem(convenio->getLugar() == 0 || convenio->getLugar() == 1 ? convenio->getLugar() : -1);
  // The stored action reads by its first 18 characters, so a label stored
  // without its trailing blanks still finds its entry.
  const FXString guardada = FXString(convenio->getAccion()).left(18);
  // An action that matches no label shows as the first entry. The loop does not stop at a match,
  // so among labels alike in their first 18 characters the last would be selected.
  accion->setCurrentItem(0);
  for (int i = 0; i < cConvenio::kAcciones; ++i)
    if (FXString(cConvenio::Acciones[i]).left(18) == guardada) accion->setCurrentItem(i);
  muestraEntrada(*realizo, convenio->getUsuarioID());
  texto->setText(textoDe(convenio->getTextoConvenio()));
  fecha->setText(textoDeFecha(convenio->getFechaConvenio()));
  vigencia->setText(textoDeFecha(convenio->getFechaVigencia()));
  fechaNegociar->setText(textoDeFecha(convenio->getFechaNegociar()));
  horaNegociar->setText(convenio->getHoraNegociar());
  // Only "S" ticks the box. The std::string makes this a comparison of characters instead of
  // addresses.
  vigente->setCheck(std::string(convenio->getVigente()) == "S");
}

void ConvenioDetalle_Window::muestraNuevo() {
  trazaf("NUEVO CONVENIO %li", convenio->getPrestamoID());
  muestraPrestamo();
  // The date comes from the record as the opener prepared it, not from the clock. The two other
  // dates start without a value from here.
  fecha->setText(textoDeFecha(convenio->getFechaConvenio()));
  // The flag decides two things on accept: the agreement is recorded under the logged-in user, and
  // it is inserted.
  convenio->setIsNew(true);
  muestraEntrada(*realizo, loginConectado().c_str());
  vigente->setCheck(true);
}

// The form's values into the agreement. A new agreement is recorded under
// the logged-in user; a stored one keeps the user who made it.
void ConvenioDetalle_Window::copiaAlConvenio() {
  // The check comes before the setters, so a time it refuses leaves the record as it was.
  revisaCaptura(horaNegociar->getText().text(), 5, "La hora de negociación");
  convenio->setFechaConvenio(fechaDeTexto(fecha->getText()));
  convenio->setFechaVigencia(fechaDeTexto(vigencia->getText()));
  convenio->setFechaNegociar(fechaDeTexto(fechaNegociar->getText()));
  convenio->setTextoConvenio(texto->getText().text());
  // The same two letters are read back in muestraConvenio, where anything but "S" leaves the box
  // clear.
  convenio->setVigente(vigente->getCheck() ? "S" : "N");
  convenio->setLugar(lugar->getCurrentItem());
  trazaf("lugar  %i", lugar->getCurrentItem());
  // getItemText needs a valid position, so no selection is caught first and stored as an empty
  // text. Otherwise the whole label is stored.
  convenio->setAccion(accion->getCurrentItem() < 0 ? ""
                                                   : accion->getItemText(accion->getCurrentItem()).text());
  // This is the opposite of the test for existente in onCmdAgregar. The two must agree, or an
  // inserted agreement could miss its user.
  if (convenio->IsNew() || convenio->getConvenioID() == 0) convenio->setUsuarioID(loginConectado().c_str());
  convenio->setHoraNegociar(horaNegociar->getText().text());
  trazaTexto(convenio->getUsuarioID());
}

long ConvenioDetalle_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // The record takes the form's values before guardaDetalle runs, so it keeps them in memory
    // even if nothing is then stored. A failure here is reported and the dialog stays open.
    copiaAlConvenio();
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
    return 1;
  }
  // An agreement is updated only if it is not flagged as new and has an id; with id 0 there is no
  // row to update, so it is inserted.
  const bool existente = !convenio->IsNew() && convenio->getConvenioID() != 0;
  guardaDetalle(*this, convenio->clase(), existente, [this, existente] {
    if (existente)
      convenio->Update();
    else
      convenio->AddNew();
  });
  return 1;
}

long ConvenioDetalle_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  // The three calendar buttons share this handler, and the id in the selector tells which date to
  // fill. The default case is the agreement's own date, ID_CALENDARIO.
  switch (FXSELID(sel)) {
    case ID_CALENDARIOVIGENCIA:
      eligeFecha(this, *vigencia);
      break;
    case ID_CALENDARIONEGOCIAR:
      eligeFecha(this, *fechaNegociar);
      break;
    default:
      eligeFecha(this, *fecha);
  }
  return 1;
}

// Shows the member chosen; the agreement stays on its loan.
long ConvenioDetalle_Window::onCmdBusquedaSocio(FXObject* origen, FXSelector, void*) {
  cSocio socio;
  // When no member results from the search, the key and name shown stay as they are.
  if (!socioPedido(this, origen, clave, socio)) return 1;
  clave->setText(socio.getClaveSocioInt());
  nombre->setText(socio.getNombre());
  return 1;
}

// The loan of an agreement comes from its opener until the loan search
// dialog exists; the button only asks for the member first.
long ConvenioDetalle_Window::onCmdBusquedaPrestamo(FXObject*, FXSelector, void*) {
  if (clave->getText().empty()) mensajeError(this, MBOX_OK, "Error", "Debe capturar primeramente el socio.");
  return 1;
}

// Swallows the close message, so the window's close box has no effect and the dialog ends through
// its buttons.
long ConvenioDetalle_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
