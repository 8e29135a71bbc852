/*
 * Runs one edit panel for many code tables: the panel lays out the fields that its TablaCodigo
 * describes and leaves the records to it. Single-line fields write into valores through data
 * targets; Update passes valores on to the table's record, and Read brings the record back. The
 * button handlers combine those steps with the table's Find, AddNew, Update and Delete and reload
 * the list after a write. The dialog and the MDI window only host the panel.
 */
#include "catalog/wcodigos.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/utf8.h"
#include "foundation/ventanamdi.h"
#include "foundation/wcalendar.h"

namespace {

const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_X | LAYOUT_CENTER_Y | LAYOUT_FILL_ROW;
const FXuint kCampo = TEXTFIELD_NORMAL | TEXTFIELD_LIMITED | LAYOUT_CENTER_Y | LAYOUT_FILL_ROW;
const FXuint kBoton = ICON_BEFORE_TEXT | FRAME_RAISED | FRAME_THICK | LAYOUT_FILL_X;

// A titled group holding a grid of captions and fields; with room below the
// grid for a multi-line text when the table has one (a group box gives its
// first filling child all the height).
FXMatrix* grupo(FXComposite* marco, const char* titulo, bool conNotas = false) {
  FXComposite* caja = new FXGroupBox(marco, titulo, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL);
  // The panel's constructor reaches this frame later as the grid's parent and puts the notes in
  // it.
  if (conNotas) caja = new FXVerticalFrame(caja, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  return new FXMatrix(caja, 2, MATRIX_BY_COLUMNS | (conNotas ? LAYOUT_FILL_X : LAYOUT_FILL));
}

}  // namespace

// strtod stops at the first character it cannot use, and only spaces may follow up to the end. The
// text 12 with trailing spaces gives 12; 12a throws because of the a, and an empty text throws
// because nothing was read.
double numeroCapturado(const FXString& texto) {
  const char* inicio = texto.text();
  char* fin = nullptr;
  const double valor = std::strtod(inicio, &fin);
  while (fin && *fin == ' ') ++fin;
  if (fin == inicio || *fin) throw ErrorTexto("El valor capturado no es un número");
  return valor;
}

// A blank text means no date and is not an error. A text read as the year 24 is refused, so a
// shortened year does not end up as a date of the first century.
date fechaCapturada(const FXString& texto) {
  // trim changes the string it is called on, so it works on a copy.
  if (FXString(texto).trim().empty()) return date();
  const date partes = fechaDeTexto(texto);
  if (!partes.valid() || partes.year() < 1000) throw ErrorTexto("La fecha capturada no es válida");
  return date(partes.day(), partes.month(), partes.year());
}

// clang-format off
FXDEFMAP(PanelCodigo) PanelCodigoMap[] = {
  FXMAPFUNC(SEL_COMMAND, PanelCodigo::ID_ACEPTAR, PanelCodigo::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, PanelCodigo::ID_BUSCAR,  PanelCodigo::onCmdFind),
  FXMAPFUNC(SEL_COMMAND, PanelCodigo::ID_NUEVO,   PanelCodigo::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, PanelCodigo::ID_BORRAR,  PanelCodigo::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, PanelCodigo::ID_LISTA,   PanelCodigo::onCmdLista),
  FXMAPFUNC(SEL_COMMAND, PanelCodigo::ID_CALENDARIO, PanelCodigo::onCmdCalendario),
};
// clang-format on

FXIMPLEMENT(PanelCodigo, FXHorizontalFrame, PanelCodigoMap, ARRAYNUMBER(PanelCodigoMap))

PanelCodigo::PanelCodigo(FXComposite* anfitrion, TablaCodigo& tabla, FXSelector cerrar)
    : FXHorizontalFrame(anfitrion, LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4), tabla(&tabla) {
  const TextosCodigo& t = tabla.textos();
  FXApp* app = getApp();
  // The order fixes the indexes used below: 0 accept, 1 find, 2 new, 3 delete, 4 close, 5
  // calendar.
  const char** imagenes[] = {ok_icon, find_icon, nuevo_icon, borrar_icon, cerrar_icon, calendario};
  for (int i = 0; i < 6; ++i) iconos[i] = new FXXPMIcon(app, imagenes[i]);

  auto* cajaLista = new FXGroupBox(this, t.grupoLista, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL);
  auto* marcoLista =
      new FXVerticalFrame(cajaLista, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  lista = new FXList(marcoLista, this, ID_LISTA,
                     LIST_BROWSESELECT | HSCROLLER_NEVER | LAYOUT_FILL_Y | LAYOUT_FIX_WIDTH, 0, 0, 150);

  auto* centro = new FXVerticalFrame(this, LAYOUT_FILL);
  // Without a title for the key group, key and data share one group, which takes the data title or
  // an empty one.
  FXMatrix* matrizClave = grupo(centro, t.grupoClave ? t.grupoClave : t.grupoDatos ? t.grupoDatos : "");
  FXMatrix* matrizDatos =
      t.grupoClave ? grupo(centro, t.grupoDatos, t.etiquetaNotas != nullptr) : matrizClave;
  // The key then becomes the first row of the data grid, since it is created before the other
  // fields.
  if (t.claveEnDatos) matrizClave = matrizDatos;
  // With TEXTFIELD_ENTER_ONLY the field sends its command on Enter and not on losing the focus.
  // The data target still follows the typing through the change messages.
  const FXuint justificaClave =
      tabla.buscaPorClave() ? TEXTFIELD_ENTER_ONLY : TEXTFIELD_ENTER_ONLY | JUSTIFY_RIGHT;
  if (t.formatoFecha) {
    campoFecha(matrizClave, t);
  } else {
    campo(matrizClave, t.etiquetaClave, t.columnasClave, t.columnasClave,
          justificaClave | (tabla.claveDelServidor() ? TEXTFIELD_INTEGER : 0), valores.clave, enlaceClave);
  }
  if (t.etiquetaTexto)
    campo(matrizDatos, t.etiquetaTexto, t.columnasTexto, t.maximoTexto, t.opcionesTexto, valores.texto,
          enlaceTexto);
  if (t.etiquetaTexto2)
    campo(matrizDatos, t.etiquetaTexto2, t.columnasTexto2, t.columnasTexto2, t.opcionesTexto2, valores.texto2,
          enlaceTexto2);
  if (t.etiquetaValor)
    campo(matrizDatos, t.etiquetaValor, 10, t.maximoValor, TEXTFIELD_REAL | JUSTIFY_RIGHT, valores.valor,
          enlaceValor);
  // Null when the table has no reference field, so later uses test it first.
  referencia = tabla.agregaReferencia(matrizDatos, valores.referencia);
  if (t.etiquetaNotas) campoNotas(static_cast<FXComposite*>(matrizDatos->getParent()), t);

  auto* botones = new FXGroupBox(this, FXString::null, LAYOUT_FILL_Y);
  new FXButton(botones, "&Nuevo", iconos[2], this, ID_NUEVO, kBoton | BUTTON_DEFAULT);
  if (tabla.buscaPorClave())
    new FXButton(botones, "&Buscar", iconos[1], this, ID_BUSCAR, kBoton | BUTTON_DEFAULT);
  new FXButton(botones, "&Borrar", iconos[3], this, ID_BORRAR, kBoton | BUTTON_DEFAULT);
  // Sent to the host and not to the panel, with the selector the host gave: ID_CANCEL for the
  // dialog, ID_MDI_CLOSE for the window. Being packed to the bottom before Aceptar, it ends up
  // lowest.
  new FXButton(botones, "&Cerrar", iconos[4], anfitrion, cerrar, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Aceptar", iconos[0], this, ID_ACEPTAR,
               kBoton | BUTTON_DEFAULT | LAYOUT_SIDE_BOTTOM);

  // marcaNuevo has to come after Clear, because clearing a record can drop its new mark, as
  // cValorMensual::Clear does. The first Aceptar then registers a record instead of updating one.
  Load();
  Clear();
  tabla.marcaNuevo();
}

// FOX destroys the child widgets with the panel, but data targets and icons are not widgets and
// have to be deleted here. A link that the table has no field for must be null.
PanelCodigo::~PanelCodigo() {
  delete enlaceClave;
  delete enlaceTexto;
  delete enlaceValor;
  delete enlaceTexto2;
  delete referencia;
  for (FXIcon* icono : iconos) delete icono;
}

FXTextField* PanelCodigo::campo(FXMatrix* matriz, const char* etiqueta, int columnas, int maximo,
                                FXuint opciones, FXString& valor, FXDataTarget*& enlace) {
  // Caption first, field second: the two-column grid places its children in the order they are
  // created.
  new FXLabel(matriz, etiqueta, nullptr, kEtiqueta, 0, 0, 0, 0, 2, 2, 2, 2);
  // The target keeps the address of this member of valores, so the panel may assign to valores but
  // must not move it while the field exists.
  enlace = new FXDataTarget(valor);
  auto* campo = new FXTextField(matriz, maximo, enlace, FXDataTarget::ID_VALUE,
                                kCampo | FRAME_SUNKEN | FRAME_THICK | opciones, 0, 0, 0, 0, 2, 2, 2, 2);
  // The field takes as many characters as its column holds; it shows fewer
  // where the window is narrow.
  campo->setNumColumns(columnas);
  return campo;
}

// A date key: the field and its calendar button share the grid's second
// column.
void PanelCodigo::campoFecha(FXMatrix* matriz, const TextosCodigo& t) {
  new FXLabel(matriz, t.etiquetaClave, nullptr, kEtiqueta, 0, 0, 0, 0, 2, 2, 2, 2);
  auto* marco = new FXHorizontalFrame(matriz, LAYOUT_FILL_ROW | LAYOUT_CENTER_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  enlaceClave = new FXDataTarget(valores.clave);
  fecha = new cFecha(this, marco, t.columnasClave, enlaceClave, FXDataTarget::ID_VALUE,
                     TEXTFIELD_NORMAL | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y);
  new FXButton(marco, FXString::null, iconos[5], this, ID_CALENDARIO,
               FRAME_RAISED | FRAME_THICK | LAYOUT_CENTER_Y);
}

// The multi-line text under the data fields; read and written directly,
// since a data target holds one line.
void PanelCodigo::campoNotas(FXComposite* marco, const TextosCodigo& t) {
  auto* columna = new FXVerticalFrame(marco, LAYOUT_FILL);
  new FXLabel(columna, t.etiquetaNotas, nullptr, JUSTIFY_LEFT, 0, 0, 0, 0, 2, 2, 2, 2);
  auto* borde =
      new FXHorizontalFrame(columna, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  notas = new FXText(borde, nullptr, 0, TEXT_WORDWRAP | HSCROLLER_NEVER | VSCROLLER_NEVER | LAYOUT_FILL, 0, 0,
                     0, 0, 3, 3, 2, 2);
  notas->setVisibleRows(t.filasNotas);
  notas->setVisibleColumns(t.columnasNotas);
}

// The table reads its rows before it gives their captions. List positions have to match the
// table's rows, since onCmdLista passes the position to elige.
void PanelCodigo::Load() {
  lista->clearItems();
  tabla->recarga();
  tabla->textosFilas(*lista);
}

void PanelCodigo::Clear() {
  // Assigned in place, so the data targets keep pointing at the same members and the fields empty
  // themselves on the next GUI update.
  valores = ValoresCodigo();
  // Starts as 0 and not empty, because numeroCapturado throws on an empty text.
  valores.valor = "0";
  if (tabla->claveDelServidor()) valores.clave = "0";
  tabla->limpia(valores);
  if (notas) notas->setText(FXString::null);
  if (referencia) referencia->muestra(0);
}

void PanelCodigo::Read() {
  tabla->lee(valores);
  if (notas) notas->setText(valores.notas);
  if (referencia) referencia->muestra(valores.referencia);
}

// Carries the screen to the record but tells nothing about the outcome; cambio answers whether the
// record differs.
void PanelCodigo::Update() {
  if (notas) {
    // The notes have no data target, so they are fetched here and limited to maximoNotas before
    // the table sees them.
    const FXString escrito = notas->getText();
    valores.notas = primerosCaracteres(escrito.text(), tabla->textos().maximoNotas).c_str();
  }
  tabla->escribe(valores);
}

// A position outside the list is ignored: with 5 items, 0 to 4 are selected, while -1 and 5 do
// nothing. The selection is made without a notification, so onCmdLista does not run and the record
// is not read again.
void PanelCodigo::muestraFila(int fila) {
  if (fila >= 0 && fila < lista->getNumItems()) lista->setCurrentItem(fila);
}

long PanelCodigo::onCmdLista(FXObject*, FXSelector, void*) {
  const int fila = lista->getCurrentItem();
  // The current item is -1 when the list is empty; the record and the fields then stay as they
  // are.
  if (fila < 0) return 0;
  tabla->elige(fila);
  Read();
  return 0;
}

long PanelCodigo::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *fecha, tabla->textos().formatoFecha);
  // Copied by hand so the data target holds the chosen day too; otherwise its next update would
  // put the old text back in the field.
  valores.clave = fecha->getText();
  std::printf("%s\n", valores.clave.text());
  return 1;
}

long PanelCodigo::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  tabla->marcaNuevo();
  return 1;
}

long PanelCodigo::onCmdFind(FXObject*, FXSelector, void*) {
  try {
    tabla->fijaClave(valores);
  } catch (const std::exception& falla) {  // a date that is no day
    reportaFalla(this, falla);
    return 1;
  }
  tabla->Find();
  // After Find, the new mark means that no row has this key.
  if (tabla->esNuevo()) {
    mensajeInformacion(this, MBOX_OK, tabla->clase(), "Registro NO encontrado");
    Clear();
    return 1;
  }
  Read();
  muestraFila(tabla->filaActual(valores));
  return 1;
}

long PanelCodigo::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // A number or date that the table refuses, a failed Check or an error from the server ends in
    // the catch below. The fields are not cleared, so the user can correct them and accept again.
    Update();
    if (!tabla->cambio()) return 1;
    tabla->Check();
    if (tabla->esNuevo()) {
      if (pregunta(this, MBOX_YES_NO, tabla->clase(), "Registrar ?") != MBOX_CLICKED_YES) return 1;
      tabla->AddNew();
      // The key the server answered, taken before the row is looked for in
      // the reloaded list: an edit right after updates this row.
      if (tabla->claveDelServidor()) {
        // Read into a separate object so that only the key is replaced. If the key field held 0
        // and the server answered 17, valores.clave becomes 17 and filaActual looks for that row.
        ValoresCodigo asignados;
        tabla->lee(asignados);
        valores.clave = asignados.clave;
      }
      Load();
      muestraFila(tabla->filaActual(valores));
    } else {
      if (pregunta(this, MBOX_YES_NO, tabla->clase(), "Guardar cambios realizados ?") != MBOX_CLICKED_YES)
        return 1;
      tabla->Update();
      // Taken before Load empties the list, which would lose the position.
      const int fila = lista->getCurrentItem();
      Load();
      muestraFila(fila);
    }
  } catch (const std::exception& falla) {
    std::printf("entrando a error\n");
    reportaFalla(this, falla);
  }
  return 1;
}

long PanelCodigo::onCmdBorrar(FXObject*, FXSelector, void*) {
  try {
    // The row is read again by the key on screen, so the question is asked over the stored record
    // that would go and not over unsaved edits.
    tabla->fijaClave(valores);
    tabla->Find();
    Read();
    // No row has this key: the panel is emptied without a question and nothing is sent.
    if (tabla->esNuevo()) {
      Clear();
      return 1;
    }
    if (pregunta(this, MBOX_YES_NO, tabla->clase(), "Borrar el registro ?") != MBOX_CLICKED_YES) return 1;
    tabla->Delete();
    // The list is reloaded first, then the panel is left ready for a new record, as at the start.
    Load();
    Clear();
    tabla->marcaNuevo();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// clang-format off
FXDEFMAP(DialogoCodigo) DialogoCodigoMap[] = {
  FXMAPFUNC(SEL_CLOSE, 0, DialogoCodigo::onCmdQuit),
};
FXDEFMAP(VentanaCodigo) VentanaCodigoMap[] = {
  FXMAPFUNC(SEL_CLOSE, 0, VentanaCodigo::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(DialogoCodigo, FXDialogBox, DialogoCodigoMap, ARRAYNUMBER(DialogoCodigoMap))
FXIMPLEMENT(VentanaCodigo, FXMDIChild, VentanaCodigoMap, ARRAYNUMBER(VentanaCodigoMap))

DialogoCodigo::DialogoCodigo(FXWindow* duenio, TablaCodigo& tabla)
    : FXDialogBox(duenio, tabla.textos().titulo, DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 0, 0,
                  0, 0, 4, 4) {
  // Cerrar sends ID_CANCEL, which FOX dialogs answer by ending.
  panel = new PanelCodigo(this, tabla, FXDialogBox::ID_CANCEL);
}

// A window-manager close leaves the dialog open: Cerrar ends it.
long DialogoCodigo::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

VentanaCodigo::VentanaCodigo(FXMDIClient* area, FXMDIMenu* menu, TablaCodigo& tabla, FXint ancho, FXint alto,
                             int bandera, const char* traza)
    : FXMDIChild(area, tabla.textos().titulo, nullptr, menu, 0, 20, 20, ancho, alto), bandera(bandera) {
  panel = new PanelCodigo(this, tabla, FXMDIChild::ID_MDI_CLOSE);
  creceAlContenido(*this);
  if (traza) std::printf("%s\n", traza);
  // The window is built while the application is already running, so it has to create itself and
  // its children before it can take the focus.
  create();
  setFocus();
  // Marks the window as open until the destructor sets the entry back to 0, so bandera must be a
  // valid index of mdiArray.
  mdiArray[bandera] = 1;
}

VentanaCodigo::~VentanaCodigo() { mdiArray[bandera] = 0; }

// Returning 1 tells FOX that the message has been handled, although nothing is closed.
long VentanaCodigo::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
