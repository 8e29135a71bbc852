/*
 * Shows the interest rates of loans, movements and investments in three tabs and edits one rate at
 * a time in a second window. The number 0, 1 or 2 ties everything together: it is the tab, the
 * index into kPestanas, the argument of LoadTasas and the key a rate carries. A double click or
 * the new button opens NuevoTasa_Window with a rate id and that number. The editor moves values
 * between its text strings and a cTasa record with Read and Update, and after a save or delete
 * asks the list, if it is open, to reload.
 */
#include "catalog/wtasa.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

#include "catalog/catalogo.h"
#include "catalog/wcodigos.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/wcalendar.h"
#include "loans/catalogo_prestamos.h"
#include "savings/catalogo_ahorro.h"

namespace {

// The list window's slot in mdiArray, set to 1 while it is open and back to 0 on destruction.
constexpr int kBandera = 94;
// The fewest rows a table shows, filled or not.
constexpr int kFilas = 20;
const FXuint kBoton = ICON_BEFORE_TEXT | FRAME_RAISED | FRAME_THICK | LAYOUT_FILL_X;
const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_Y | LAYOUT_FILL_ROW;
const FXuint kCampo = TEXTFIELD_NORMAL | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y;

// The type keys a rate of each kind can carry, with their descriptions, in
// the order of the kind's catalog map: entry i of the selector is key i.
using Tipos = std::vector<std::pair<FXString, FXString>>;
// Reads the catalog maps as they stand and loads nothing; a number other than 0, 1 or 2 gives an
// empty list.
Tipos tiposDe(int tipo) {
  Tipos tipos;
  if (tipo == 0)
    for (const auto& entrada : Catalogo::TipoPrestamo)
      tipos.emplace_back(entrada.second.getTipoPrestamoID(), entrada.second.getDescTipoPrestamo());
  if (tipo == 1)
    for (const auto& entrada : Catalogo::TipoMovimiento)
      tipos.emplace_back(entrada.second.getTipoMovimientoID(), entrada.second.getDescTipoMovimiento());
  if (tipo == 2)
    for (const auto& entrada : Catalogo::TipoInversiones)
      tipos.emplace_back(entrada.second.getTipoInversionID(), entrada.second.getDescTipoInversion());
  return tipos;
}

// The key of the rate's own kind; the other two hold a blank.
const char* claveDe(const cTasa& tasa, int tipo) {
  return tipo == 0   ? tasa.getTipoPrestamoID()
         : tipo == 1 ? tasa.getTipoMovimientoID()
                     : tasa.getTipoInversionID();
}

// Finds a key's position in the selector, or -1 when it is absent. Both sides are trimmed because
// keys may be padded: "01 " matches "01".
int posicionDe(const Tipos& tipos, const char* clave) {
  const FXString buscada = FXString(clave).trim();
  for (size_t i = 0; i < tipos.size(); ++i)
    if (FXString(tipos[i].first).trim() == buscada) return static_cast<int>(i);
  return -1;
}

struct Pestana {
  const char* titulo;
  // Each column's title with its least width in pixels.
  std::vector<std::pair<const char*, int>> columnas;
};
// Indexed by kind, so the order must agree with tiposDe and claveDe. Only loans have a fifth
// column, the late-payment rate.
const Pestana kPestanas[] = {
    {"&Tasa Prestamo",
     {{"Fecha Inicial", 80},
      {"Fecha Final", 80},
      {"Tipo Prestamo", 100},
      {"Tasa Normal", 100},
      {"Tasa Moratorio", 100}}},
    {"&Movimiento", {{"Fecha Inicial", 80}, {"Fecha Final", 80}, {"Tipo Movimiento", 100}, {"Tasa", 100}}},
    {"&Tasa Inversion",
     {{"Fecha Inicial", 80}, {"Fecha Final", 80}, {"Tipo Inversion", 100}, {"Tasa Normal", 100}}},
};

FXString textoFecha(const date& fecha) {
  // Years 1900 and 0 stand for no date and give an empty text.
  return fecha.year() == 1900 || fecha.year() == 0 ? FXString() : FXString(fecha.AsDMY());
}

// Titles and widths of a kind's columns; resizing a table forgets both. A
// column is never narrower than its title.
void encabeza(FXTable* tabla, int tipo) {
  const auto& columnas = kPestanas[tipo].columnas;
  for (size_t c = 0; c < columnas.size(); ++c) {
    const FXint columna = static_cast<FXint>(c);
    tabla->setColumnText(columna, columnas[c].first);
    // The 12 pixels leave a margin around the title: one 95 pixels wide needs 107 and widens a
    // column of 100, while one of 60 needs 72 and leaves a column of 80 alone.
    const FXint titulo = tabla->getColumnHeader()->getFont()->getTextWidth(columnas[c].first) + 12;
    tabla->setColumnWidth(columna, std::max(columnas[c].second, titulo));
  }
}

// The list window that editors refresh, or null when none is open; an editor can outlive the list.
Tasa_Window* abierto = nullptr;

}  // namespace

// clang-format off
FXDEFMAP(Tasa_Window) Tasa_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,      Tasa_Window::ID_NUEVO, Tasa_Window::onCmdNuevo),
  FXMAPFUNC(SEL_DOUBLECLICKED, Tasa_Window::ID_EDIT, Tasa_Window::onCmdEdit),
  FXMAPFUNC(SEL_CLOSE,        0,                     Tasa_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Tasa_Window, FXMDIChild, Tasa_WindowMap, ARRAYNUMBER(Tasa_WindowMap))

Tasa_Window::Tasa_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Tasa", nullptr, menu, 0, 2, 2, 735, 420), area(area), menu(menu) {
  std::printf("entrando a crear dialogo\n");
  iconoNuevo = new FXXPMIcon(getApp(), nuevo_icon);
  iconoCerrar = new FXXPMIcon(getApp(), cerrar_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  pestanas = new FXTabBook(marco, nullptr, 0, LAYOUT_FILL);
  for (int tipo = 0; tipo < 3; ++tipo) {
    const Pestana& p = kPestanas[tipo];
    // FXTabBook pairs its children in turn, a tab and then its page, so the sheet must be created
    // right after its tab.
    new FXTabItem(pestanas, p.titulo);
    auto* hoja = new FXVerticalFrame(pestanas, FRAME_RAISED | LAYOUT_FILL);
    // The table reports to this window under ID_EDIT, and its double click arrives at onCmdEdit.
    FXTable* tabla = new FXTable(hoja, this, ID_EDIT, TABLE_COL_SIZABLE | TABLE_READONLY | LAYOUT_FILL);
    tabla->setTableSize(kFilas, static_cast<FXint>(p.columnas.size()));
    tabla->setVisibleRows(11);
    // Hides the row numbers.
    tabla->setRowHeaderWidth(0);
    // Comes after setTableSize, which would discard the headings.
    encabeza(tabla, tipo);
    tablas[tipo] = tabla;
    new FXButton(hoja, "&Nuevo", iconoNuevo, this, ID_NUEVO, kBoton | LAYOUT_FILL_X);
  }
  auto* botones = new FXGroupBox(marco, FXString::null, LAYOUT_FILL_Y);
  new FXButton(botones, "&Cerrar", iconoCerrar, this, FXMDIChild::ID_MDI_CLOSE, kBoton | LAYOUT_SIDE_BOTTOM);
  Load();
  abierto = this;
  std::printf("terminando creacion y fijando foco del dialogo WTASA\n");
  // The application is already running, so the window has to create its own server-side resources,
  // once all its children exist.
  create();
  setFocus();
  mdiArray[kBandera] = 1;
}

Tasa_Window::~Tasa_Window() {
  mdiArray[kBandera] = 0;
  abierto = nullptr;
  // The buttons only refer to the icons, so the window that made them deletes them.
  delete iconoNuevo;
  delete iconoCerrar;
}

// Static, so an editor needs no pointer to the list; without an open list it does nothing.
void Tasa_Window::recargaAbierto() {
  if (abierto) abierto->Load();
}

void Tasa_Window::Load() {
  for (int tipo = 0; tipo < 3; ++tipo) llenaTabla(tipo);
}

// Each row carries its rate's id as the data of its first cell; the columns
// show only what the user reads.
void Tasa_Window::llenaTabla(int tipo) {
  FXTable* tabla = tablas[tipo];
  // The three kinds share the one map Catalogo::Tasas, so a kind is loaded and copied into its
  // table before the next one is loaded.
  Catalogo::LoadTasas(tipo);
  const Tipos tipos = tiposDe(tipo);
  // Three rates still give 20 rows, and 35 rates give 35.
  const FXint filas = std::max<FXint>(kFilas, static_cast<FXint>(Catalogo::Tasas.size()));
  tabla->setTableSize(filas, tabla->getNumColumns());
  encabeza(tabla, tipo);
  FXint fila = 0;
  for (const auto& entrada : Catalogo::Tasas) {
    const cTasa& t = entrada.second;
    const int posicion = posicionDe(tipos, claveDe(t, tipo));
    tabla->setItemText(fila, 0, textoFecha(t.getFechaInicial()));
    // The id itself is stored as the pointer's value and is never dereferenced; onCmdEdit casts it
    // back.
    tabla->setItemData(fila, 0, reinterpret_cast<void*>(t.getTasaID()));
    tabla->setItemText(fila, 1, textoFecha(t.getFechaFinal()));
    // A key that is not in the catalog is shown as it is, trimmed, in place of a description.
    tabla->setItemText(fila, 2, posicion >= 0 ? tipos[posicion].second : FXString(claveDe(t, tipo)).trim());
    tabla->setItemText(fila, 3, FXStringFormat("%.4f", t.getTasaNormal()));
    // The other two tables have four columns, so writing column 4 there would be out of range.
    if (tipo == 0) tabla->setItemText(fila, 4, FXStringFormat("%.4f", t.getTasaMoratorio()));
    ++fila;
  }
}

// The current tab supplies the kind. The editor becomes a child of the MDI area, which owns it, so
// no pointer is kept here.
void Tasa_Window::abreEditor(long tasaId) {
  auto* editor = new NuevoTasa_Window(area, menu, tasaId, pestanas->getCurrent());
  editor->show();
}

long Tasa_Window::onCmdNuevo(FXObject*, FXSelector, void*) {
  std::printf("%d\n", pestanas->getCurrent());
  // An id that is not positive asks for a blank editor.
  abreEditor(-1);
  return 1;
}

long Tasa_Window::onCmdEdit(FXObject* emisor, FXSelector, void* dato) {
  auto* tabla = dynamic_cast<FXTable*>(emisor);
  const auto* posicion = static_cast<FXTablePos*>(dato);
  // The message is taken as handled without action when the sender is not a table or the position
  // lies outside its rows.
  if (!tabla || !posicion || posicion->row < 0 || posicion->row >= tabla->getNumRows()) return 1;
  // A filler row has no data, so its id reads as 0 and the editor opens blank, as with the new
  // button.
  abreEditor(reinterpret_cast<long>(tabla->getItemData(posicion->row, 0)));
  return 1;
}

// Returning 1 marks the message as handled; nothing else is done.
long Tasa_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

// clang-format off
FXDEFMAP(NuevoTasa_Window) NuevoTasa_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, NuevoTasa_Window::ID_ACEPTAR,           NuevoTasa_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, NuevoTasa_Window::ID_NUEVO,             NuevoTasa_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, NuevoTasa_Window::ID_BORRAR,            NuevoTasa_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, NuevoTasa_Window::ID_CALENDARIO_INICIAL, NuevoTasa_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, NuevoTasa_Window::ID_CALENDARIO_FINAL,  NuevoTasa_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, NuevoTasa_Window::ID_TIPO,              NuevoTasa_Window::onCmdTipo),
  FXMAPFUNC(SEL_CLOSE,   0,                                      NuevoTasa_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(NuevoTasa_Window, FXMDIChild, NuevoTasa_WindowMap, ARRAYNUMBER(NuevoTasa_WindowMap))

NuevoTasa_Window::NuevoTasa_Window(FXMDIClient* area, FXMDIMenu* menu, long tasaId, int tipo)
    : FXMDIChild(area, FXString::null, nullptr, menu, 0, 20, 20, 550, 200), tipo(tipo) {
  // The order fixes the indexes used below: 0 accept, 1 new, 2 delete, 3 close, 4 calendar.
  const char** imagenes[] = {ok_icon, nuevo_icon, borrar_icon, cerrar_icon, calendario};
  for (int i = 0; i < 5; ++i) iconos[i] = new FXXPMIcon(getApp(), imagenes[i]);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  auto* matriz = new FXMatrix(marco, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL);
  new FXLabel(matriz, "Tipo:", nullptr, kEtiqueta);
  tipos = new FXComboBox(matriz, 30, this, ID_TIPO,
                         COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_ROW);
  tipos->setNumVisible(10);
  // Items are added in key order without sorting, because elegido is used later as an index into
  // the same list.
  for (const auto& t : tiposDe(tipo)) tipos->appendItem(t.second);
  inicial = campoFecha(matriz, "Fecha Inicial:", fechaInicial, enlaces[0], ID_CALENDARIO_INICIAL);
  final = campoFecha(matriz, "Fecha Final:", fechaFinal, enlaces[1], ID_CALENDARIO_FINAL);
  campo(matriz, "Tasa:", tasaNormal, enlaces[2]);
  campo(matriz, "Tasa Moratorio:", tasaMoratorio, enlaces[3]);

  auto* botones = new FXGroupBox(marco, FXString::null, LAYOUT_FILL_Y);
  new FXButton(botones, "&Nuevo", iconos[1], this, ID_NUEVO, kBoton | BUTTON_DEFAULT);
  new FXButton(botones, "&Borrar", iconos[2], this, ID_BORRAR, kBoton | BUTTON_DEFAULT);
  new FXButton(botones, "&Cerrar", iconos[3], this, FXMDIChild::ID_MDI_CLOSE, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Aceptar", iconos[0], this, ID_ACEPTAR,
               kBoton | BUTTON_DEFAULT | LAYOUT_SIDE_BOTTOM);

  // Only a positive id names a stored rate; -1 and 0 both start a new one.
  if (tasaId > 0) {
    tasa.setTasaID(tasaId);
    tasa.Find();
    Read();
  } else {
    Clear();
    // Marks the record for onCmdAgregar to add, since Clear resets only the window's fields.
    tasa.setIsNew(true);
  }
  create();
  setFocus();
}

NuevoTasa_Window::~NuevoTasa_Window() {
  // Neither the data targets nor the icons belong to the widgets that use them, so they are
  // released here.
  for (FXDataTarget* enlace : enlaces) delete enlace;
  for (FXIcon* icono : iconos) delete icono;
}

// Adds a label and a numeric field, which fill one row of the two-column matrix. The data target
// keeps the string and the field in step, and is returned through enlace so the destructor can
// delete it.
FXTextField* NuevoTasa_Window::campo(FXMatrix* matriz, const char* etiqueta, FXString& valor,
                                     FXDataTarget*& enlace) {
  new FXLabel(matriz, etiqueta, nullptr, kEtiqueta);
  enlace = new FXDataTarget(valor);
  return new FXTextField(matriz, 10, enlace, FXDataTarget::ID_VALUE,
                         kCampo | TEXTFIELD_LIMITED | TEXTFIELD_REAL | JUSTIFY_RIGHT);
}

FXTextField* NuevoTasa_Window::campoFecha(FXMatrix* matriz, const char* etiqueta, FXString& valor,
                                          FXDataTarget*& enlace, FXSelector calendario) {
  new FXLabel(matriz, etiqueta, nullptr, kEtiqueta);
  // The frame holds the date field and its calendar button in a single matrix cell; without it the
  // button would push later labels out of their column.
  auto* fila = new FXHorizontalFrame(matriz, LAYOUT_FILL_ROW | LAYOUT_CENTER_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  enlace = new FXDataTarget(valor);
  auto* fecha = new cFecha(this, fila, 10, enlace, FXDataTarget::ID_VALUE, kCampo);
  new FXButton(fila, FXString::null, iconos[4], this, calendario,
               FRAME_RAISED | FRAME_THICK | LAYOUT_CENTER_Y);
  return fecha;
}

// Copies the record into the window's strings and finds the selector entry for its key.
void NuevoTasa_Window::Read() {
  fechaInicial = textoFecha(tasa.getFechaInicial());
  fechaFinal = textoFecha(tasa.getFechaFinal());
  tasaNormal = FXStringVal(tasa.getTasaNormal());
  tasaMoratorio = FXStringVal(tasa.getTasaMoratorio());
  elegido = posicionDe(tiposDe(tipo), claveDe(tasa, tipo));
  if (elegido >= 0) {
    tipos->setCurrentItem(elegido);
  } else {
    // With an unknown key the selector is left blank, so it does not show an entry the rate does
    // not have.
    tipos->setText(FXString::null);
  }
}

// Resets the fields only; callers that want a new rate must also clear the record and mark it as
// new.
void NuevoTasa_Window::Clear() {
  fechaInicial = fechaFinal = FXString::null;
  tasaNormal = tasaMoratorio = "0";
  elegido = -1;
  tipos->setText(FXString::null);
}

// The chosen entry is key i of the kind's catalog map; a rate carries the
// key of its own kind and a blank in the other two.
void NuevoTasa_Window::fijaTipo() {
  // An index of -1, or one past the list, yields an empty key.
  const Tipos lista = tiposDe(tipo);
  const FXString clave =
      elegido >= 0 && elegido < static_cast<FXint>(lista.size()) ? lista[elegido].first : "";
  tasa.setTipoPrestamoID(tipo == 0 ? clave.text() : " ");
  tasa.setTipoMovimientoID(tipo == 1 ? clave.text() : " ");
  tasa.setTipoInversionID(tipo == 2 ? clave.text() : " ");
}

// The reverse of Read: passes the captured texts to the record, converting dates and numbers. It
// saves nothing.
void NuevoTasa_Window::Update() {
  fijaTipo();
  tasa.setFechaInicial(fechaCapturada(fechaInicial));
  tasa.setFechaFinal(fechaCapturada(fechaFinal));
  tasa.setTasaNormal(numeroCapturado(tasaNormal));
  tasa.setTasaMoratorio(numeroCapturado(tasaMoratorio));
}

long NuevoTasa_Window::onCmdTipo(FXObject*, FXSelector, void*) {
  elegido = tipos->getCurrentItem();
  fijaTipo();
  return 1;
}

long NuevoTasa_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    Update();
    // Nothing changed means no question and no write.
    if (!tasa.getDataChanged()) return 1;
    // Runs before the question, so if it throws, the failure is reported without asking the user
    // to confirm.
    tasa.Check();
    if (tasa.IsNew()) {
      if (pregunta(this, MBOX_YES_NO, tasa.clase(), "Registrar ?") != MBOX_CLICKED_YES) return 1;
      tasa.AddNew();
      // The rate now exists: a further change updates it instead of adding
      // a second one.
      tasa.setIsNew(false);
    } else {
      if (pregunta(this, MBOX_YES_NO, tasa.clase(), "Guardar cambios realizados ?") != MBOX_CLICKED_YES)
        return 1;
      // This is the record's Update, which saves; the one called above is the window's own, which
      // only collects the fields.
      tasa.Update();
    }
    // Reached after an add or a save, but not after a refusal or an exception.
    Tasa_Window::recargaAbierto();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Empties the window and the record together, so the next accept adds a rate instead of changing
// the one shown before.
long NuevoTasa_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  tasa.Clear();
  tasa.setIsNew(true);
  return 1;
}

long NuevoTasa_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  try {
    // Looks the rate up again, and Read then shows the stored values, so the user confirms what
    // will be deleted and not unsaved edits.
    tasa.Find();
    // Without a stored rate there is nothing to delete, and only the fields are emptied.
    if (tasa.getTasaID() <= 0 || tasa.IsNew()) {
      Clear();
      return 1;
    }
    Read();
    if (pregunta(this, MBOX_YES_NO, tasa.clase(), "Borrar el registro ?") != MBOX_CLICKED_YES) return 1;
    tasa.Delete();
    // The same reset as onCmdClear, so accepting afterwards cannot update the deleted rate.
    Clear();
    tasa.Clear();
    tasa.setIsNew(true);
    Tasa_Window::recargaAbierto();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long NuevoTasa_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  // Both calendar buttons share this handler, and the selector's id tells them apart.
  const bool esInicial = FXSELID(sel) == ID_CALENDARIO_INICIAL;
  FXTextField* campo = esInicial ? inicial : final;
  // After the choice the field's text is copied into the string by hand, because Update reads the
  // strings and not the widgets.
  eligeFecha(this, *campo);
  (esInicial ? fechaInicial : fechaFinal) = campo->getText();
  std::printf("%s\n", campo->getText().text());
  return 1;
}

// Answers the message as handled and does nothing more, as in the list window.
long NuevoTasa_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
