/*
 * Edits dated variable rates through one record, tasainteres, and five strings that data targets
 * tie to the fields. Picking a list row fetches the record by its number and Read copies it to the
 * strings; saving goes the other way, with Update filling the record, Check judging it, and AddNew
 * or the record's own Update storing it before the list is reloaded. The new-record state of
 * tasainteres decides between insert and change, so the form opens, and goes on after a deletion
 * or a press of the new button, with a fresh record.
 */
#include "admin/wtipotasainteres.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "admin/catalogo_tasas.h"
#include "catalog/wcodigos.h"
#include "foundation/dialogos.h"
#include "foundation/wcalendar.h"

// clang-format off
FXDEFMAP(TipoTasaInteres_Window) TipoTipoTasaInteres_Window[] = {
  FXMAPFUNC(SEL_CLOSE, 0, TipoTasaInteres_Window::onCmdQuit),
  FXMAPFUNC(SEL_COMMAND, TipoTasaInteres_Window::ID_ACEPTAR,           TipoTasaInteres_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, TipoTasaInteres_Window::ID_NUEVO,             TipoTasaInteres_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, TipoTasaInteres_Window::ID_CALENDARIO_INICIO, TipoTasaInteres_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, TipoTasaInteres_Window::ID_CALENDARIO_FINAL,  TipoTasaInteres_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, TipoTasaInteres_Window::ID_BORRAR,            TipoTasaInteres_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, TipoTasaInteres_Window::ID_LISTA,             TipoTasaInteres_Window::onCmdLista),
};
// clang-format on

FXIMPLEMENT(TipoTasaInteres_Window, FXDialogBox, TipoTipoTasaInteres_Window,
            ARRAYNUMBER(TipoTipoTasaInteres_Window))

namespace {
const FXuint kCampo = TEXTFIELD_NORMAL | TEXTFIELD_LIMITED | LAYOUT_CENTER_Y;

// %g keeps up to six significant digits and drops trailing zeros: 8.50 shows as 8.5 and 0 as 0.
FXString textoValor(double valor) { return FXStringFormat("%g", valor); }
}  // namespace

TipoTasaInteres_Window::TipoTasaInteres_Window(FXWindow* duenio) : DialogoTasa(duenio, "Tasas Variables") {
  construyeLista(ID_LISTA);

  auto* centro = new FXVerticalFrame(marco(), LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  auto* fechas = new FXGroupBox(centro, "Fechas", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* matrizFechas = new FXMatrix(fechas, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  campo(matrizFechas, "Tipo Tasa:", 5, TEXTFIELD_ENTER_ONLY, tipo, enlaces[0]);
  fechaInicio = campoFecha(matrizFechas, "Fecha Inicio:", inicio, enlaces[1], ID_CALENDARIO_INICIO);
  fechaFinal = campoFecha(matrizFechas, "Fecha Final:", final, enlaces[2], ID_CALENDARIO_FINAL);
  auto* parametros = new FXGroupBox(centro, "Parametros", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL);
  auto* matrizValores = new FXMatrix(parametros, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  campo(matrizValores, "Valor 1:", 20, TEXTFIELD_REAL | JUSTIFY_RIGHT, valor1, enlaces[3]);
  campo(matrizValores, "Valor 2:", 20, TEXTFIELD_REAL | JUSTIFY_RIGHT, valor2, enlaces[4]);

  construyeBotones(ID_NUEVO, ID_BORRAR, ID_ACEPTAR);
  Load();
  Clear();
  nuevoRegistro();
  std::printf("terminando creacion frm tasavariable\n");
}

TipoTasaInteres_Window::~TipoTasaInteres_Window() {
  for (FXDataTarget* enlace : enlaces) delete enlace;
}

FXTextField* TipoTasaInteres_Window::campo(FXMatrix* matriz, const char* etiqueta, int columnas,
                                           FXuint opciones, FXString& valor, FXDataTarget*& enlace) {
  etiquetaTasa(matriz, etiqueta);
  // The target keeps the address of valor, not a copy, so valor has to be a member that lives as
  // long as the field. The target goes into the caller's slot for the destructor to delete.
  enlace = new FXDataTarget(valor);
  return new FXTextField(matriz, columnas, enlace, FXDataTarget::ID_VALUE,
                         kCampo | FRAME_SUNKEN | FRAME_THICK | opciones, 0, 0, 0, 0, 2, 2, 2, 2);
}

// The date field and its calendar button share the grid's second column.
cFecha* TipoTasaInteres_Window::campoFecha(FXMatrix* matriz, const char* etiqueta, FXString& valor,
                                           FXDataTarget*& enlace, FXSelector calendario) {
  etiquetaTasa(matriz, etiqueta);
  auto* fila = new FXHorizontalFrame(matriz, LAYOUT_CENTER_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  enlace = new FXDataTarget(valor);
  auto* fecha =
      new cFecha(this, fila, 10, enlace, FXDataTarget::ID_VALUE, kCampo | FRAME_SUNKEN | FRAME_THICK);
  new FXButton(fila, FXString::null, iconoCalendario(), this, calendario,
               FRAME_RAISED | FRAME_THICK | LAYOUT_CENTER_Y);
  return fecha;
}

void TipoTasaInteres_Window::nuevoRegistro() {
  tasainteres = cTasaInteres();
  tasainteres.setIsNew(true);
}

void TipoTasaInteres_Window::Load() {
  lista->clearItems();
  Catalogo::LoadTasas("SELECT * FROM spstasavariable(0);");
  // The number goes first because onCmdLista reads it back from the item's text: rate 12 of kind
  // AB becomes 12, a space and AB padded on the left to ten places, and atoi stops at the space
  // and gives 12.
  for (const auto& [fila, tasa] : Catalogo::TasaInteres)
    lista->appendItem(FXStringFormat("%i %10s", tasa.getTasainteresId(), tasa.getTipotasa()));
}

void TipoTasaInteres_Window::Clear() {
  tipo = inicio = final = FXString::null;
  valor1 = valor2 = textoValor(0);
}

void TipoTasaInteres_Window::Read() {
  tipo = FXString(tasainteres.getTipotasa()).trimEnd();
  inicio = tasainteres.getFechainicial().AsDMY();
  final = tasainteres.getFechafinal().AsDMY();
  valor1 = textoValor(tasainteres.getValor1());
  valor2 = textoValor(tasainteres.getValor2());
}

// Every field is read before the record takes any: a wrong one changes
// nothing.
void TipoTasaInteres_Window::Update() {
  const date desde = fechaCapturada(inicio);
  const date hasta = fechaCapturada(final);
  const double primero = numeroCapturado(valor1);
  const double segundo = numeroCapturado(valor2);
  tasainteres.setTipotasa(tipo.text());
  tasainteres.setFechainicial(desde);
  tasainteres.setFechafinal(hasta);
  tasainteres.setValor1(primero);
  tasainteres.setValor2(segundo);
}

int TipoTasaInteres_Window::filaDelRegistro() const {
  // The catalog key is taken as the list row, which holds while the list and the catalog come from
  // the same Load. A result of -1 leaves the list with no current item.
  for (const auto& [fila, tasa] : Catalogo::TasaInteres)
    if (tasa.getTasainteresId() == tasainteres.getTasainteresId()) return fila;
  return -1;
}

long TipoTasaInteres_Window::onCmdLista(FXObject*, FXSelector, void*) {
  const int actual = lista->getCurrentItem();
  if (actual < 0) return 1;
  const int id = std::atoi(lista->getItemText(actual).text());
  std::printf("tasaid:%i\n", id);
  try {
    tasainteres.setTasainteresId(id);
    tasainteres.Find();
    // Read comes after Find, so the fields change only once the row has been fetched without an
    // exception.
    Read();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long TipoTasaInteres_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  nuevoRegistro();
  return 1;
}

long TipoTasaInteres_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  const bool esInicio = FXSELID(sel) == ID_CALENDARIO_INICIO;
  cFecha* campoElegido = esInicio ? fechaInicio : fechaFinal;
  // The string is set along with the field, since the data target writes its string back into the
  // field at the next GUI update and would otherwise restore the old date.
  eligeFecha(this, *campoElegido);
  (esInicio ? inicio : final) = campoElegido->getText();
  return 1;
}

long TipoTasaInteres_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // Whatever Update or Check throws ends in the catch before any question is asked. An unchanged
    // record returns without a message.
    Update();
    if (!tasainteres.getDataChanged()) return 1;
    tasainteres.Check();
    if (tasainteres.IsNew()) {
      if (pregunta(this, MBOX_YES_NO, tasainteres.clase(), "Registrar ?") != MBOX_CLICKED_YES) return 1;
      tasainteres.AddNew();
      Load();
      // A reload may place the new rate anywhere, so its row is found by number; that needs AddNew
      // to have left the new number in the record.
      lista->setCurrentItem(filaDelRegistro());
    } else {
      if (pregunta(this, MBOX_YES_NO, tasainteres.clase(), "Guardar cambios realizados ?") !=
          MBOX_CLICKED_YES)
        return 1;
      tasainteres.Update();
      // The row is noted before Load empties the list and restored only if it still exists: row 4
      // comes back when five rows remain, but not when four do, as rows count from 0.
      const int fila = lista->getCurrentItem();
      Load();
      if (fila < lista->getNumItems()) lista->setCurrentItem(fila);
    }
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long TipoTasaInteres_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  if (pregunta(this, MBOX_YES_NO, tasainteres.clase(), "Borrar el registro ?") != MBOX_CLICKED_YES) return 1;
  try {
    tasainteres.Delete();
    // Reached only when Delete did not throw; after a failure the fields stay as they were.
    Load();
    Clear();
    nuevoRegistro();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}
