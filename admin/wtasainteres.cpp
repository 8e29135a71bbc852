/*
 * Runs the dialog that lists the kinds of variable rate and adds, changes or deletes them with one
 * server function, told what to do by a letter: a lists, b inserts, c deletes, d modifies. Load
 * fills Catalogo::TipoTasaInteres and the list from it, Read copies a picked row into the fields,
 * and the save and delete handlers send the fields back through ejecuta, then reload. The list row
 * serves as the catalog's key, so Load must come before Read.
 */
#include "admin/wtasainteres.h"

#include <cstdio>
#include <exception>

#include "admin/catalogo_tasas.h"
#include "foundation/dialogos.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

// clang-format off
FXDEFMAP(TasaInteres_Window) TasaInteres_WindowMap[] = {
  FXMAPFUNC(SEL_CLOSE, 0, TasaInteres_Window::onCmdQuit),
  FXMAPFUNC(SEL_COMMAND, TasaInteres_Window::ID_ACEPTAR, TasaInteres_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, TasaInteres_Window::ID_NUEVO,   TasaInteres_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, TasaInteres_Window::ID_BORRAR,  TasaInteres_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, TasaInteres_Window::ID_LISTA,   TasaInteres_Window::onCmdTasaInteres),
};
// clang-format on

FXIMPLEMENT(TasaInteres_Window, FXDialogBox, TasaInteres_WindowMap, ARRAYNUMBER(TasaInteres_WindowMap))

namespace {
// The description column's width.
const size_t kCaracteresDescripcion = 259;
}  // namespace

TasaInteres_Window::TasaInteres_Window(FXWindow* duenio) : DialogoTasa(duenio, "Tipo Tasa Variables") {
  enlaceTipo = new FXDataTarget(tipo);
  construyeLista(ID_LISTA);

  auto* centro = new FXVerticalFrame(marco(), LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  auto* parametros = new FXGroupBox(centro, "Parametros", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* matriz = new FXMatrix(parametros, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  etiquetaTasa(matriz, "TipoTasaVariable:");
  new FXTextField(matriz, 4, enlaceTipo, FXDataTarget::ID_VALUE,
                  TEXTFIELD_NORMAL | TEXTFIELD_LIMITED | TEXTFIELD_ENTER_ONLY | LAYOUT_CENTER_Y, 0, 0, 0, 0,
                  2, 2, 2, 2);
  auto* observaciones =
      new FXGroupBox(centro, "Observaciones", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL);
  auto* columna = new FXVerticalFrame(observaciones, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  etiquetaTasa(columna, "Descripcion:");
  auto* borde =
      new FXHorizontalFrame(columna, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  texto = new FXText(borde, nullptr, 0, TEXT_WORDWRAP | HSCROLLER_NEVER | VSCROLLER_NEVER | LAYOUT_FILL);
  texto->setVisibleRows(2);
  texto->setVisibleColumns(40);

  construyeBotones(ID_NUEVO, ID_BORRAR, ID_ACEPTAR);
  // Read(0) looks in the catalog that Load fills and writes into the text and the list, so the
  // widgets and Load have to come before it.
  Load();
  Read(0);
}

// The data target is no child widget, so the window's own cleanup does not delete it.
TasaInteres_Window::~TasaInteres_Window() { delete enlaceTipo; }

void TasaInteres_Window::Load() {
  lista->clearItems();
  Catalogo::LoadTipoTasa("SELECT * FROM subtipotasa('a','null','null','null');");
  // Read later takes the row number as the catalog key, so the keys must match the order of these
  // appends.
  for (const auto& [fila, tipoTasa] : Catalogo::TipoTasaInteres) lista->appendItem(tipoTasa.getTipotasa());
}

// A row the catalog does not hold (no kinds at all) leaves the fields as
// they are.
void TasaInteres_Window::Read(int fila) {
  const auto elegido = Catalogo::TipoTasaInteres.find(fila);
  if (elegido == Catalogo::TipoTasaInteres.end()) return;
  // leido keeps the code as stored while tipo follows what is typed in its bound field; the two
  // part as soon as the code is edited.
  leido = elegido->second.getTipotasa();
  tipo = leido;
  texto->setText(elegido->second.getDescripcion());
  lista->setCurrentItem(fila);
}

void TasaInteres_Window::Clear() {
  tipo = FXString::null;
  descripcion = FXString::null;
  texto->setText(FXString::null);
}

// The text widget has no data target, unlike the code field, so the handlers call this before they
// look at descripcion.
void TasaInteres_Window::Update() { descripcion = texto->getText(); }

bool TasaInteres_Window::ejecuta(const char* accion, const char* anterior) {
  try {
    revisaCaptura(descripcion.text(), kCaracteresDescripcion, "La descripción");
    const std::string sentencia = sqlf("SELECT * FROM subtipotasa('%s','%s','%s','%s');", accion,
                                       claveTipoTasa(tipo.text()), descripcion, anterior);
    std::printf("%s\n", sentencia.c_str());
    // The statement's answer refills the catalog but not the list, which is why the handlers call
    // Load after a true result.
    Catalogo::LoadTipoTasa(sentencia);
    return true;
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
    Load();  // the failed statement emptied the catalog
    return false;
  }
}

long TasaInteres_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  Update();
  if (descripcion.empty()) {
    mensajeInformacion(this, MBOX_OK, "Mensaje", "Los  campos estan vacios ");
  } else if (nuevo) {
    if (!ejecuta("b", "null")) return 1;
    mensajeInformacion(this, MBOX_OK, "Mensaje", "Se ha insertado la tasa correctamente ");
  } else {
    if (pregunta(this, MBOX_YES_NO, "Modifica tasa", "Esta seguro que quiere modificar la tasa") !=
        MBOX_CLICKED_YES)
      return 1;
    // Sending leido as the fourth argument lets the code itself change: pick AB, type AC, and the
    // call carries d, the key made from AC, the description and AB. A failure returns before
    // Clear, so what was typed stays for another try.
    if (!ejecuta("d", leido.text())) return 1;
  }
  Load();
  Clear();
  nuevo = false;
  return 1;
}

long TasaInteres_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  nuevo = true;
  return 1;
}

long TasaInteres_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  Update();
  if (descripcion.empty()) {
    mensajeInformacion(this, MBOX_OK, "Mensaje", "No hay nada que borrar ");
    return 1;
  }
  if (pregunta(this, MBOX_YES_NO, "Elimina tasa", "Esta seguro de eliminar la tasa") != MBOX_CLICKED_YES)
    return 1;
  if (!ejecuta("c", "null")) return 1;
  Load();
  Clear();
  return 1;
}

long TasaInteres_Window::onCmdTasaInteres(FXObject*, FXSelector, void*) {
  Read(lista->getCurrentItem());
  return 0;
}
