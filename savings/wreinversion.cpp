/*
 * Lists the investments that the database returns for a date and runs two batch processes over the
 * listed rows: paying out those due today, and paying partial interest on others. ResizeTabla
 * fills the table and sets filas; procesa then walks those rows, so a process covers just what the
 * last search listed. The two commands differ in the test and the action they hand to procesa.
 * Each payment runs in its own transaction, so one failure does not undo the payments already
 * made.
 */
#include "savings/wreinversion.h"

#include <exception>

#include "foundation/currency.h"
#include "foundation/date.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"
#include "savings/inversion.h"
#include "savings/movinversion.h"

namespace {

const FXuint kBoton = ICON_ABOVE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;

struct Columna {
  const char* titulo;
  int ancho;
};
const Columna kColumnas[] = {{"Socio", 85},    {"Tipo Inversion", 150},
                             {"Deposito", 90}, {"Vencimiento", 90},
                             {"Interes", 90},  {"Dias", 50},
                             {"T", 20},        {"C", 20},
                             {"ID", 0}};
// This column has width 0, so the id stays out of sight while procesa can read it back from the
// row.
constexpr int kColumnaId = 8;

// The investment of a listed row, as stored now.
cInversion inversionDe(long inversionId) {
  // Loaded afresh for each row, so the tests in procesa see the present due date and not the one
  // listed earlier.
  cInversion inversion;
  inversion.setInversionID(inversionId);
  inversion.Find();
  return inversion;
}

}  // namespace

// clang-format off
FXDEFMAP(ReInversion_Window) ReInversion_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, ReInversion_Window::ID_CALENDARIO, ReInversion_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, ReInversion_Window::ID_FIND,       ReInversion_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND, ReInversion_Window::ID_ACEPTAR,    ReInversion_Window::onCmdAceptar),
  FXMAPFUNC(SEL_COMMAND, ReInversion_Window::ID_REACEPTAR,  ReInversion_Window::onCmdReAceptar),
};
// clang-format on

FXIMPLEMENT(ReInversion_Window, FXMDIChild, ReInversion_WindowMap, ARRAYNUMBER(ReInversion_WindowMap))

ReInversion_Window::ReInversion_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Proceso de ReInversiones", nullptr, menu, 0, 20, 20, 720, 400), enlaceFecha(fecha) {
  // The order matters, as the buttons below pick their icons by index: 0 for the calendar, 1 for
  // "&Buscar", up to 4 for "&Interes".
  const char** imagenes[] = {calendario, find_icon, cerrar_icon, ok_icon, nuevo_icon};
  for (int i = 0; i < 5; ++i) iconos[i] = new FXXPMIcon(getApp(), imagenes[i]);

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupo = new FXGroupBox(izquierda, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X);
  auto* m = new FXMatrix(grupo, 4, MATRIX_BY_COLUMNS);
  new FXLabel(m, "Fecha:");
  // The data target ties the field to fecha, which ResizeTabla reads for its query.
  campoFecha = new cFecha(this, m, 10, &enlaceFecha, FXDataTarget::ID_VALUE);
  new FXButton(m, FXString::null, iconos[0], this, ID_CALENDARIO, BUTTON_NORMAL);
  tabla = new FXTable(izquierda, nullptr, 0, TABLE_COL_SIZABLE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  tabla->setVisibleRows(15);
  tabla->setVisibleColumns(6);
  tabla->setRowHeaderWidth(0);
  tabla->setBackColor(FXRGB(255, 255, 255));
  // The indexes are row and column parity. Both columns of one parity of row get the same colour,
  // which gives striped rows rather than a checkerboard.
  tabla->setCellColor(0, 0, FXRGB(46, 180, 180));
  tabla->setCellColor(1, 0, FXRGB(240, 255, 240));
  tabla->setCellColor(0, 1, FXRGB(46, 180, 180));
  tabla->setCellColor(1, 1, FXRGB(240, 255, 240));

  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Buscar", iconos[1], this, ID_FIND, kBoton);
  new FXButton(botones, "&Cerrar", iconos[2], this, FXMDIChild::ID_MDI_CLOSE, kBoton);
  new FXButton(botones, "&Vencimientos", iconos[3], this, ID_ACEPTAR, kBoton);
  new FXButton(botones, "&Interes ", iconos[4], this, ID_REACEPTAR, kBoton);

  tabla->setTableSize(0, 9);
  for (int c = 0; c < 9; ++c) {
    tabla->setColumnText(c, kColumnas[c].titulo);
    tabla->setColumnWidth(c, kColumnas[c].ancho);
  }
  Clear();
  // The native windows are made after all the widgets exist and before setFocus needs them.
  create();
  setFocus();
  mdiArray[kBandera] = 1;
}

ReInversion_Window::~ReInversion_Window() {
  mdiArray[kBandera] = 0;
  for (FXIcon* icono : iconos) delete icono;
}

// Copies fecha to the field before the calendar opens and back afterwards, so fecha has the chosen
// date at once, without waiting for the data target.
long ReInversion_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  campoFecha->setText(fecha);
  eligeFecha(this, *campoFecha);
  fecha = campoFecha->getText();
  return 1;
}

void ReInversion_Window::ResizeTabla() {
  // Today passes and tomorrow is refused. The return comes before the query, so the table and
  // filas keep the former list together.
  if (date(fecha.text()) > today()) {
    mensajeError(this, MBOX_OK, "Error", "No debe seleccionar fechas futuras !!!");
    return;
  }
  // The format gives the text exactly ten characters: a shorter one is padded with blanks on the
  // left, a longer one is cut.
  const std::string consulta = sqlf("SELECT * FROM spsinversiond('%10.10s');", fecha.text());
  trazaTexto(consulta);
  const Resultado r = Engine::Busca(consulta, conn);
  // The row count is kept because procesa uses it as its limit; it has to match the table's size.
  filas = r.filas();
  tabla->setTableSize(filas, 9);
  // Resizing the table rebuilds its headers, so titles and widths are set again after each search.
  for (int c = 0; c < 9; ++c) {
    tabla->setColumnText(c, kColumnas[c].titulo);
    tabla->setColumnWidth(c, kColumnas[c].ancho);
  }
  for (int i = 0; i < filas; ++i) {
    // The result's column order is not the table's: result column 0, the id, goes to the
    // zero-width column, and column 7 goes second.
    const FilaResultado fila(r.get(), i);
    tabla->setItemText(i, 0, fila.texto(1));
    tabla->setItemText(i, 1, fila.texto(7));
    tabla->setItemText(i, 2, dinero(fila.monto(2)));
    tabla->setItemText(i, 3, fila.texto(3));
    tabla->setItemText(i, 4, dinero(fila.monto(5)));
    tabla->setItemText(i, 5, fila.texto(6));
    tabla->setItemText(i, kColumnaId, fila.texto(0));
    for (int c : {0, 1}) tabla->setItemJustify(i, c, FXTableItem::LEFT | FXTableItem::CENTER_Y);
  }
}

// Ignores its arguments, which lets procesa call it with nulls to refresh the list.
long ReInversion_Window::onCmdFind(FXObject*, FXSelector, void*) {
  try {
    ResizeTabla();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// After a yes, takes the listed rows in order, loads each investment, asks procede whether it
// qualifies and hands its id to liquida. An exception while loading or testing one row is reported
// and the loop goes on with the next.
template <class Procede, class Liquida>
void ReInversion_Window::procesa(const char* texto, Procede procede, Liquida liquida) {
  if (pregunta(this, MBOX_YES_NO, "Inversión", texto) != MBOX_CLICKED_YES) return;
  getApp()->beginWaitCursor();
  for (int i = 0; i < filas; ++i) {
    const long id = FXLongVal(tabla->getItemText(i, kColumnaId));
    trazaf("Procesando InversionID--> %li", id);
    try {
      if (procede(inversionDe(id))) liquida(id);
    } catch (const std::exception& falla) {
      reportaFalla(this, falla);
    }
  }
  getApp()->endWaitCursor();
  mensajeInformacion(this, MBOX_OK, "Inversión", "Transacción exitosa");
  // The list is searched again only after the loop, which reads ids by row and would lose its
  // place if the table changed under it.
  onCmdFind(nullptr, 0, nullptr);
}

long ReInversion_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  // Taken once, so all rows are compared with the same day even if the run passes midnight. What
  // counts is a due date equal to today, whatever date the list was searched for.
  const date hoy = today();
  procesa(
      "Correr el proceso de vencimientos?",
      [hoy](const cInversion& inversion) { return inversion.getFechaVencimiento() == hoy; },
      [this](long id) { RetiroInversion(id); });
  return 1;
}

long ReInversion_Window::onCmdReAceptar(FXObject*, FXSelector, void*) {
  const date hoy = today();
  procesa(
      "Correr el deposito de interes parcial?",
      [hoy](const cInversion& inversion) {
        // All three conditions must hold. With the parameter at 1 and getNoDeRenovaciones at 3, an
        // investment due tomorrow qualifies, while one due today is left to onCmdAceptar.
        return inversion.getFechaVencimiento() != hoy && gretirainteresinversion == 1 &&
               inversion.getNoDeRenovaciones() == 3;
      },
      [this](long id) { RetiroInteres(id); });
  return 1;
}

// The payout and what follows it commit or roll back together; one that
// fails is reported and the others go on.
void ReInversion_Window::RetiroInversion(long inversionId) {
  try {
    // Declared inside the try, so on an exception it is destroyed, and the work undone, before the
    // handler reports the failure. Confirma has to stay the last step.
    Transaccion transaccion;
    VenceInversion(inversionId);
    transaccion.Confirma();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
}

void ReInversion_Window::RetiroInteres(long inversionId) {
  trazaf("RETIRANDO INTERES INVERSION -->%li", inversionId);
  try {
    // Without interest above Dinero() there is nothing to pay, and the method returns before
    // opening a transaction.
    if (InteresALaFecha(inversionId) <= Dinero()) return;
    Transaccion transaccion;
    RetiraInteresInversion(inversionId, true);
    transaccion.Confirma();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
}
