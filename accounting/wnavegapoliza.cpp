/*
 * Lets the user pick one voucher among those of a year, period, series and kind. Data targets keep
 * three of the criteria in members, so onCmdFind only translates the kind before Consulta runs the
 * statement and fills the grid. Each row carries its voucher id in a column of zero width;
 * onCmdAceptar reads it from the current row into the global lpolizaid and then closes the dialog.
 */
#include "accounting/wnavegapoliza.h"

#include <cstdlib>

#include "accounting/tablarayada.h"
#include "accounting/tipospoliza.h"
#include "foundation/conexiones.h"
#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/iconos.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

long lpolizaid = 0;

namespace {

const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y;
// The order has to match the headings in preparaTabla; kColumnas, being last, is the number of
// columns, 6.
enum Columna { kFecha, kSerie, kNumero, kTipo, kConcepto, kPolizaID, kColumnas };

// The vouchers of the period, striped light green; the id is hidden.
void preparaTabla(FXTable& tabla, int filas) {
  preparaTablaRayada(
      tabla, filas,
      {{"Fecha", 80}, {"  ", 25}, {"No.", 75}, {"Tipo", 75}, {"Concepto", 340}, {"PolizaID", 0}},
      FXRGB(240, 255, 240));
}

FXTextField* campo(FXComposite* fila, const char* etiqueta, int columnas, FXDataTarget& enlace,
                   FXuint opciones) {
  new FXLabel(fila, etiqueta, nullptr, LAYOUT_CENTER_Y);
  return new FXTextField(fila, columnas, &enlace, FXDataTarget::ID_VALUE, kCampo | opciones);
}

}  // namespace

// clang-format off
FXDEFMAP(NavegaPoliza_Window) NavegaPoliza_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       NavegaPoliza_Window::ID_BUSCAR,  NavegaPoliza_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND,       NavegaPoliza_Window::ID_ACEPTAR, NavegaPoliza_Window::onCmdAceptar),
  FXMAPFUNC(SEL_DOUBLECLICKED, NavegaPoliza_Window::ID_TABLA,   NavegaPoliza_Window::onCmdAceptar),
  FXMAPFUNC(SEL_CLOSE,         0,                               NavegaPoliza_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,        NavegaPoliza_Window::ID_QUIT,    NavegaPoliza_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(NavegaPoliza_Window, FXDialogBox, NavegaPoliza_WindowMap, ARRAYNUMBER(NavegaPoliza_WindowMap))

NavegaPoliza_Window::NavegaPoliza_Window(FXWindow* owner)
    : FXDialogBox(owner, FXString::null, DECOR_BORDER),
      ejercicio(today().year()),
      periodo(today().month()),
      enlaceEjercicio(ejercicio),
      enlacePeriodo(periodo),
      enlaceSerie(serie) {
  const char** imagenes[] = {find_icon, cerrar_icon, ok_icon};
  for (int i = 0; i < 3; ++i) iconos[i] = new FXXPMIcon(getApp(), imagenes[i]);

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* grupo = new FXGroupBox(izquierda, "Polizas", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* fila = new FXHorizontalFrame(grupo, LAYOUT_FILL_X);
  campo(fila, "Ejercicio:", 4, enlaceEjercicio, TEXTFIELD_INTEGER | JUSTIFY_RIGHT);
  campo(fila, "Periodo:", 2, enlacePeriodo, TEXTFIELD_INTEGER | JUSTIFY_RIGHT);
  campo(fila, "Serie:", 2, enlaceSerie, JUSTIFY_LEFT);
  new FXLabel(fila, "Tipo:", nullptr, LAYOUT_CENTER_Y);
  // No handler is mapped for ID_TIPO: a choice takes effect when onCmdFind reads the list.
  tipos =
      new FXComboBox(fila, 8, this, ID_TIPO, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y);
  tipos->setNumVisible(4);
  for (const char* nombre : kNombresTipoPoliza) tipos->appendItem(nombre);
  // Added after the named kinds so that it lands at position kTiposPoliza, the one onCmdFind tests
  // for.
  tipos->appendItem("<TODAS>");

  tabla = creaTablaRayada(izquierda, this, ID_TABLA, 20, kColumnas);
  preparaTabla(*tabla, 0);

  auto* botones = new FXVerticalFrame(marco, LAYOUT_FILL_Y);
  const FXuint kBoton = BUTTON_NORMAL | LAYOUT_FILL_X | ICON_BEFORE_TEXT;
  new FXButton(botones, "&Buscar", iconos[0], this, ID_BUSCAR, kBoton);
  new FXButton(botones, "&Cerrar", iconos[1], this, FXDialogBox::ID_CANCEL, kBoton);
  new FXButton(botones, "&Aceptar", iconos[2], this, ID_ACEPTAR, kBoton);
}

// The buttons don't own their icons, so they are deleted here.
NavegaPoliza_Window::~NavegaPoliza_Window() {
  for (FXIcon* icono : iconos) delete icono;
}

// With no entry chosen the kind stays as it was.
long NavegaPoliza_Window::onCmdFind(FXObject*, FXSelector, void*) {
  const int elegido = tipos->getCurrentItem();
  // The letters run parallel to the names in the list, so the position chosen is also the index of
  // the letter.
  if (elegido >= 0 && elegido < kTiposPoliza) tipo = kLetrasTipoPoliza[elegido];
  if (elegido == kTiposPoliza) tipo = " ";  // <TODAS>
  Consulta();
  return 1;
}

// Always on the login branch; a failed statement leaves the table empty.
void NavegaPoliza_Window::Consulta() {
  // Year 2024, period 3, kind D and a blank series give spnavega(2024,3,'D','  ').
  const std::string consulta =
      sqlf("select * from spnavega(%i,%i,'%s','%s');", ejercicio, periodo, tipo.text(), serie.text());
  trazaTexto(consulta);
  const Resultado polizas = Engine::Busca(consulta, conn);
  // The grid gets its rows before the loop, since setItemText needs a cell that exists.
  preparaTabla(*tabla, polizas.filas());
  for (int f = 0; f < polizas.filas(); ++f) {
    PGresult* r = polizas.get();
    // The numbers passed to PQgetvalue are column positions in what spnavega returns: 0 id, 1
    // number, 3 series, 4 date, 5 kind, 6 concept. A change in that function's column order must
    // be repeated here.
    tabla->setItemText(f, kFecha, date(PQgetvalue(r, f, 4)).AsDMY());
    tabla->setItemText(f, kSerie, PQgetvalue(r, f, 3));
    tabla->setItemText(f, kNumero, PQgetvalue(r, f, 1));
    tabla->setItemText(f, kTipo, nombreTipoPoliza(PQgetvalue(r, f, 5)));
    tabla->setItemJustify(f, kTipo, FXTableItem::LEFT | FXTableItem::CENTER_Y);
    tabla->setItemText(f, kConcepto, PQgetvalue(r, f, 6));
    tabla->setItemJustify(f, kConcepto, FXTableItem::LEFT | FXTableItem::CENTER_Y);
    tabla->setItemText(f, kPolizaID, PQgetvalue(r, f, 0));
  }
}

// Without a row there is nothing to choose: the dialog stays open.
long NavegaPoliza_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  // The current row is -1 while the grid is empty, which the next test catches along with a row
  // beyond the end.
  const int fila = tabla->getCurrentRow();
  if (fila < 0 || fila >= tabla->getNumRows()) return 1;
  // The id is set before ID_ACCEPT ends the dialog, so the caller finds it as soon as the dialog
  // returns.
  lpolizaid = std::atol(tabla->getItemText(fila, kPolizaID).text());
  trazaf("La polizaid ===%li", lpolizaid);
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

// Returning 1 reports the message as handled, so a close request from the window manager doesn't
// cancel the dialog; the buttons do that.
long NavegaPoliza_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
