/*
 * Shows and edits one voucher in an MDI child window. The data live in the global poliza with its
 * static line map, and in the window's members, which data targets tie to most fields. Read copies
 * the voucher out to the window, Update gathers the header back into poliza, and Clear empties the
 * window and the line map. Each voucher line takes two grid rows, drawn and totalled by
 * dibujaLineas.
 */
#include "accounting/wpoliza.h"

#include <cstdio>

#include "accounting/catalogo_cuentas.h"
#include "accounting/posicioncuenta.h"
#include "accounting/tablarayada.h"
#include "accounting/tipospoliza.h"
#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/traza.h"

// It outlives the window and keeps its last voucher, so the constructor has to reset its new flag
// and its id.
cPoliza poliza;

namespace {

// This window's slot in mdiArray: 1 from the end of the constructor until the destructor sets it
// back to 0.
constexpr int kBandera = 31;
// Has to equal the number of headings in preparaTabla.
constexpr int kColumnas = 6;
const FXuint kDerecha = JUSTIFY_RIGHT | LAYOUT_FILL_X | LAYOUT_CENTER_Y;
const FXuint kIzquierda = JUSTIFY_LEFT | LAYOUT_CENTER_Y;
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y;

// FXMatrix gives each child one cell, so widgets that share a cell, such as a field and its
// button, go inside a frame.
FXHorizontalFrame* celda(FXComposite* matriz) {
  return new FXHorizontalFrame(matriz, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
}

FXTextField* campo(FXComposite* padre, int columnas, FXDataTarget& enlace, FXuint opciones) {
  return new FXTextField(padre, columnas, &enlace, FXDataTarget::ID_VALUE, kCampo | opciones);
}

// 5 March 2024 becomes 05/03/2024, ten characters, the width of the date field. Update turns the
// same text back into a date through fechaDeTexto.
FXString fechaDMY(const date& d) { return FXStringFormat("%02d/%02d/%04d", d.day(), d.month(), d.year()); }

// The name of the line's account as the chart's cache holds it; an account
// missing from the cache shows no name rather than another account's.
FXString nombreCuenta(const char* cuentaid) {
  // The sign is tested first because at() throws for a position that the cache doesn't hold.
  const int posicion = posicionCuenta(cuentaid);
  return posicion < 0 ? FXString() : FXString(Catalogo::Catalogo_Ctas.at(posicion).getCuentaNombre());
}

}  // namespace

// clang-format off
FXDEFMAP(Poliza_Window) Poliza_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       Poliza_Window::ID_ACEPTAR,    Poliza_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND,       Poliza_Window::ID_NUEVO,      Poliza_Window::onCmdNuevo),
  FXMAPFUNC(SEL_COMMAND,       Poliza_Window::ID_SIGUIENTE,  Poliza_Window::onCmdSiguiente),
  FXMAPFUNC(SEL_COMMAND,       Poliza_Window::ID_BUSCAR,     Poliza_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND,       Poliza_Window::ID_BUSQUEDA,   Poliza_Window::onCmdBusqueda),
  FXMAPFUNC(SEL_COMMAND,       Poliza_Window::ID_TIPOPOLIZA, Poliza_Window::onCmdTipoPoliza),
  FXMAPFUNC(SEL_COMMAND,       Poliza_Window::ID_CALENDARIO, Poliza_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND,       Poliza_Window::ID_NUEVOMOV,   Poliza_Window::onCmdNewMov),
  FXMAPFUNC(SEL_DOUBLECLICKED, Poliza_Window::ID_TABLA,      Poliza_Window::onCmdEditMov),
  FXMAPFUNC(SEL_COMMAND,       Poliza_Window::ID_NAVEGA,     Poliza_Window::onCmdNavega),
  FXMAPFUNC(SEL_COMMAND,       Poliza_Window::ID_POLIZASIG,  Poliza_Window::onCmdPolizaSig),
  FXMAPFUNC(SEL_COMMAND,       Poliza_Window::ID_POLIZAANT,  Poliza_Window::onCmdPolizaAnt),
  FXMAPFUNC(SEL_COMMAND,       Poliza_Window::ID_COPIAR,     Poliza_Window::onCmdCopiar),
  FXMAPFUNC(SEL_COMMAND,       Poliza_Window::ID_PREPOLIZA,  Poliza_Window::onCmdPrePoliza),
  FXMAPFUNC(SEL_COMMAND,       Poliza_Window::ID_CANCELAR,   Poliza_Window::onCmdCancelar),
  FXMAPFUNC(SEL_COMMAND,       Poliza_Window::ID_IMPRIMIR,   Poliza_Window::onCmdImprimir),
};
// clang-format on

FXIMPLEMENT(Poliza_Window, FXMDIChild, Poliza_WindowMap, ARRAYNUMBER(Poliza_WindowMap))

Poliza_Window::Poliza_Window(FXMDIClient* client, FXMDIMenu* menu)
    : FXMDIChild(client, "Polizas", nullptr, menu, 0, 0, 0, 815, 500) {
  // The order fixes the indexes used below: 0 reference, 1 number, 2 year, 3 period; then come 4
  // series, 5 date and 6 last user.
  FXint* enteros[] = {&referencia, &numero, &ejercicio, &periodo};
  for (int i = 0; i < 4; ++i) enlaces[i].connect(*enteros[i]);
  enlaces[4].connect(serie);
  enlaces[5].connect(fecha);
  enlaces[6].connect(ultimoUsuario);
  const char** imagenes[] = {calendario, find_icon, nuevo_icon, siguiente_icon, cerrar_icon, ok_icon};
  for (int i = 0; i < 6; ++i) iconos[i] = new FXXPMIcon(getApp(), imagenes[i]);

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);

  auto* identificacion = new FXGroupBox(izquierda, "Identificación de la Poliza",
                                        GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  // Children fill the cells row by row, nine to a row. The first row reaches nine with an empty
  // frame and an empty label; a widget added or removed without balancing its row shifts
  // everything after it.
  auto* matriz = new FXMatrix(identificacion, 9, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(matriz, "Fecha:", nullptr, kDerecha);
  FXHorizontalFrame* c = celda(matriz);
  campoFecha = new cFecha(this, c, 10, &enlaces[5], FXDataTarget::ID_VALUE, kCampo);
  new FXButton(c, FXString::null, iconos[0], this, ID_CALENDARIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  new FXLabel(matriz, "Tipo:", nullptr, kDerecha);
  c = celda(matriz);
  tipos = new FXComboBox(c, 7, this, ID_TIPOPOLIZA,
                         COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y);
  tipos->setNumVisible(kTiposPoliza);
  for (const char* nombre : kNombresTipoPoliza) tipos->appendItem(nombre);
  new FXButton(c, FXString::null, iconos[1], this, ID_BUSQUEDA, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  new FXFrame(matriz, LAYOUT_FILL_X);
  new FXLabel(matriz, "No.", nullptr, kIzquierda);
  campoNumero = campo(matriz, 10, enlaces[1], TEXTFIELD_INTEGER | JUSTIFY_RIGHT);
  avisoCancelada = new FXLabel(matriz, FXString::null, nullptr, kIzquierda);
  avisoCancelada->setTextColor(FXRGB(200, 0, 0));
  new FXLabel(matriz, FXString::null);

  new FXLabel(matriz, "Ejercicio:", nullptr, kDerecha);
  // Disabled because the year isn't typed: Update takes it from the date.
  campo(matriz, 4, enlaces[2], TEXTFIELD_INTEGER | JUSTIFY_RIGHT)->disable();
  new FXLabel(matriz, "Periodo:", nullptr, kDerecha);
  FXTextField* campoPeriodo = campo(matriz, 2, enlaces[3], TEXTFIELD_INTEGER | JUSTIFY_RIGHT);
  // With gPreguntaPeriodo at 0 Update derives the period from the date, so a typed one would be
  // ignored. The setting is read here once, when the window opens.
  if (gPreguntaPeriodo == 0) campoPeriodo->disable();
  new FXLabel(matriz, "Ser.-Ref.:", nullptr, kDerecha);
  campo(matriz, 2, enlaces[4], JUSTIFY_LEFT);
  campo(matriz, 10, enlaces[0], JUSTIFY_RIGHT)->disable();
  new FXLabel(matriz, "Ult.Modifico", nullptr, kIzquierda);
  campo(matriz, 20, enlaces[6], JUSTIFY_LEFT)->disable();

  auto* filaConcepto = new FXHorizontalFrame(identificacion, LAYOUT_FILL_X);
  new FXLabel(filaConcepto, "Concepto:", nullptr, JUSTIFY_LEFT | LAYOUT_TOP);
  auto* marcoConcepto =
      new FXHorizontalFrame(filaConcepto, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  // No data target is tied to this text, so Clear, Read and Update move the concept by hand.
  textoConcepto = new FXText(marcoConcepto, nullptr, 0,
                             TEXT_WORDWRAP | VSCROLLER_NEVER | HSCROLLER_NEVER | LAYOUT_FILL_X);
  textoConcepto->setVisibleRows(2);
  textoConcepto->setVisibleColumns(55);

  auto* movimientos =
      new FXGroupBox(izquierda, "Movimientos de la Poliza", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL);
  // The foot (add a line, the totals) is packed first, at the bottom: the
  // grid takes what is left.
  auto* pie = new FXHorizontalFrame(movimientos, LAYOUT_SIDE_BOTTOM | LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  botonAgregar = new FXButton(pie, "Agregar", nullptr, this, ID_NUEVOMOV, BUTTON_NORMAL);
  // LAYOUT_RIGHT packs from the right edge inwards: the spacer comes first, then the credit total,
  // and the debit total ends up on its left, in the order of the grid's columns.
  new FXLabel(pie, " ", nullptr, LAYOUT_RIGHT);
  totalHaber = new FXLabel(pie, FXString::null, nullptr, FRAME_SUNKEN | JUSTIFY_RIGHT | LAYOUT_RIGHT);
  totalDebe = new FXLabel(pie, FXString::null, nullptr, FRAME_SUNKEN | JUSTIFY_RIGHT | LAYOUT_RIGHT);
  new FXHorizontalSeparator(movimientos, SEPARATOR_GROOVE | LAYOUT_SIDE_BOTTOM | LAYOUT_FILL_X);
  tabla = creaTablaRayada(movimientos, this, ID_TABLA, 10, kColumnas);

  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  const FXuint kBoton = BUTTON_NORMAL | LAYOUT_FILL_X | ICON_BEFORE_TEXT;
  new FXButton(botones, "&Nuevo", iconos[2], this, ID_NUEVO, kBoton);
  new FXButton(botones, "&Buscar", iconos[1], this, ID_BUSCAR, kBoton);
  new FXButton(botones, "&Siguiente", iconos[3], this, ID_SIGUIENTE, kBoton);
  const std::pair<const char*, FXSelector> sinIcono[] = {
      {"&Pol.Sig.", ID_POLIZASIG}, {"&Pol.Ant.", ID_POLIZAANT}, {"&Imprimir", ID_IMPRIMIR},
      {"&Navega", ID_NAVEGA},      {"&Copiar", ID_COPIAR},      {"PrePoliza", ID_PREPOLIZA},
      {"&Cancelar", ID_CANCELAR}};
  for (const auto& [texto, id] : sinIcono) new FXButton(botones, texto, nullptr, this, id, kBoton);
  // Packed from the bottom up, so the first one created is the lowest: Cerrar at the foot, Aceptar
  // just above it.
  new FXButton(botones, "&Cerrar", iconos[4], this, FXMDIChild::ID_MDI_CLOSE, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Aceptar", iconos[5], this, ID_ACEPTAR, kBoton | LAYOUT_SIDE_BOTTOM);

  // Clear writes to the grid, the totals, the kind list, the notice and the add button, so it can
  // run only after all of them exist.
  Clear();
  // The window starts a new voucher, which has no id yet: cancelling or
  // printing can't reach the voucher the window showed when last open.
  poliza.setIsNew(true);
  poliza.setPolizaID(0);
  trazaTexto("terminando creacion frm poliza");
  create();
  reservaAnchoCancelada();
  setFocus();
  mdiArray[kBandera] = 1;
}

Poliza_Window::~Poliza_Window() {
  mdiArray[kBandera] = 0;
  // The line map is static and would otherwise keep this voucher's lines after the window is gone.
  cPoliza::MoviPolizas.clear();
  bLocal = true;
  for (FXIcon* icono : iconos) delete icono;
}

// The lines' grid: two rows a line, striped light grey.
void Poliza_Window::preparaTabla(int filas) {
  // dibujaLineas addresses the columns by number, 0 to 5, in this order.
  preparaTablaRayada(
      *tabla, filas,
      {{" #", 22}, {"Cuenta", 190}, {"Nombre", 200}, {"Ref.", 65}, {"Debe", 85}, {"Haber", 85}},
      FXRGB(240, 240, 240));
}

// Resets the window and the shared line map but leaves the header held in poliza untouched;
// whoever starts a new voucher resets its flag and id separately, as the constructor does.
void Poliza_Window::Clear() {
  bLocal = true;
  referencia = numero = ejercicio = periodo = 0;
  campoNumero->enable();
  tipoOrigen = "P";
  // No kind is chosen yet: the empty letter goes with the list set to no entry further down.
  tipo = "";
  textoConcepto->setText(FXString::null);
  fecha = fechaDMY(today());
  serie = serie_user;
  // The last user belongs to the voucher shown before.
  ultimoUsuario = "";
  totalDebe->setText("           0.00");
  totalHaber->setText("           0.00");
  preparaTabla(50);
  // Fifty rows make 25 lines, numbered on the first row of each pair: row 0 shows 1 and row 48
  // shows 25.
  for (int fila = 0; fila < 50; fila += 2) tabla->setItemText(fila, 0, FXStringVal(fila / 2 + 1));
  tipos->setCurrentItem(-1);
  cPoliza::MoviPolizas.clear();
  muestraCancelada(false);
}

// A cancelled voucher says so in its header, and its lines can no longer be
// added to or opened for change.
// The notice's column is as wide as "CANCELADA" from the start, so showing
// it never shifts the fields beside it. Fonts measure only once created.
void Poliza_Window::reservaAnchoCancelada() {
  const FXString texto = avisoCancelada->getText();
  avisoCancelada->setText("CANCELADA");
  avisoCancelada->setWidth(avisoCancelada->getDefaultWidth());
  // Without the fixed width the layout would ask the label for its default width, and the empty
  // text put back next would narrow the column.
  avisoCancelada->setLayoutHints(avisoCancelada->getLayoutHints() | LAYOUT_FIX_WIDTH);
  avisoCancelada->setText(texto);
}

void Poliza_Window::muestraCancelada(bool si) {
  // Read and Clear both come through here, so the flag, the notice and the add button change
  // together.
  cancelada = si;
  avisoCancelada->setText(si ? "CANCELADA" : "");
  si ? botonAgregar->disable() : botonAgregar->enable();
}

// Expects poliza and its line map to be loaded already; it copies them to the window and returns 1
// in every case.
int Poliza_Window::Read() {
  referencia = poliza.getReferencia();
  serie = poliza.getSerie();
  tipoOrigen = poliza.getTipo();
  numero = poliza.getNumero_Poliza();
  // The number of a voucher on display can't be retyped; Clear opens the field again.
  campoNumero->disable();
  ejercicio = poliza.getEjercicio();
  periodo = poliza.getPeriodo();
  textoConcepto->setText(poliza.getConcepto_Poliza());
  fecha = fechaDMY(poliza.getFecha());
  tipo = poliza.getTipo_Poliza();
  // Update sends the letter in tipo, not the list's entry, so a kind that the list lacks still
  // goes back unchanged.
  const int posicion = posicionTipoPoliza(poliza.getTipo_Poliza());
  if (posicion >= 0) tipos->setCurrentItem(posicion);

  const int lineas = static_cast<int>(cPoliza::MoviPolizas.size());
  // At least ten lines are laid out: 3 lines give 20 rows, 12 lines give 24.
  preparaTabla(lineas > 10 ? 2 * lineas : 20);
  dibujaLineas(true);
  // Numbers the empty places after the last line. With 3 lines, rows 6 to 18 show 4 to 10;
  // dibujaLineas has already numbered the first three.
  for (int linea = lineas; 2 * linea < 20; ++linea) tabla->setItemText(2 * linea, 0, FXStringVal(linea + 1));
  // An id of 0 means a voucher not yet saved, which has no last user to show.
  ultimoUsuario = poliza.getPolizaID() > 0 ? poliza.getUltimoUsuario() : "";
  muestraCancelada(poliza.getCancelada());
  return 1;
}

// A grid too short for the lines grows first.
void Poliza_Window::dibujaLineas(bool numera) {
  // Draws the lines in the map's order and adds them up as it goes. Lines marked deleted are drawn
  // too; the zero amounts that the line dialog gives them leave the totals unchanged.
  const int lineas = static_cast<int>(cPoliza::MoviPolizas.size());
  if (tabla->getNumRows() < 2 * lineas) preparaTabla(2 * lineas);
  Dinero cargos, abonos;
  // The first of a line's two rows: the third line has fila 4, shows number 4 / 2 + 1 = 3 and puts
  // its description in row 5.
  int fila = 0;
  for (const auto& [clave, linea] : cPoliza::MoviPolizas) {
    if (numera) tabla->setItemText(fila, 0, FXStringVal(fila / 2 + 1));
    tabla->setItemText(fila, 1, linea.getCuentaID());
    tabla->setItemJustify(fila, 1, FXTableItem::LEFT | FXTableItem::CENTER_Y);
    tabla->setItemText(fila, 2, nombreCuenta(linea.getCuentaID()));
    tabla->setItemJustify(fila, 2, FXTableItem::LEFT | FXTableItem::CENTER_Y);
    tabla->setItemText(fila, 3, linea.getReferencia_Mov());
    tabla->setItemText(fila, 4, dinero(linea.getDebe()));
    tabla->setItemText(fila, 5, dinero(linea.getHaber()));
    tabla->setItemText(fila + 1, 1, linea.getDescripcion());
    tabla->setItemJustify(fila + 1, 1, FXTableItem::LEFT | FXTableItem::CENTER_Y);
    cargos += linea.getDebe();
    abonos += linea.getHaber();
    fila += 2;
  }
  totalDebe->setText(FXStringFormat("%13s", dinero(cargos).text()));
  totalHaber->setText(FXStringFormat("%13s", dinero(abonos).text()));
}

// The period follows the date unless the company lets the user give it;
// the year always follows the date.
void Poliza_Window::Update() {
  // These setters run before the concept is checked, so when revisaCaptura refuses it poliza
  // already holds part of the window; the caller must not go on to save.
  poliza.setReferencia(referencia);
  poliza.setSerie(serie.text());
  poliza.setTipo(tipoOrigen.text());
  poliza.setNumero_Poliza(numero);
  poliza.setTipo_Poliza(tipo.text());
  FXString concepto = textoConcepto->getText();
  // Trailing blanks go first, so they don't count towards the 255 characters allowed.
  concepto.trimEnd();
  revisaCaptura(concepto.text(), 255, "El concepto");
  poliza.setConcepto_Poliza(concepto.text());
  const date dia = fechaDeTexto(fecha);
  poliza.setFecha(dia);
  poliza.setFecha_Fin_Aceptacion(dia);
  poliza.setEjercicio(dia.year());
  // A date of 15/03/2024 gives year 2024 and period 3; if the company asks for the period, a typed
  // 13 is stored as it is. Only poliza changes here: the window shows the new year and period
  // after the next Read.
  poliza.setPeriodo(gPreguntaPeriodo == 0 ? dia.month() : periodo);
}

// Both tests must hold. The constructor marks the voucher new and sets its id to 0, so a window
// just opened answers false.
bool Poliza_Window::guardada() const { return !poliza.IsNew() && poliza.getPolizaID() > 0; }
