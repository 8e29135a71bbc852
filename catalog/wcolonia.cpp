/*
 * Runs the window that keeps one city's neighbourhoods: a list on the left, the fields in the
 * middle and the commands on the right. Data moves between three places: the catalog containers,
 * the file-wide record colonia and the window's bound members. Picking a row copies its entry into
 * colonia and Read spreads it over the members; Aceptar copies the members back and inserts or
 * updates. List and combo rows are matched to catalog entries by position alone, so a container
 * and the widget showing it must be refilled together. After an insert, update or delete the list
 * is read again from the server.
 */
#include "catalog/wcolonia.h"

#include <cstdio>
#include <exception>
#include <iterator>

#include "catalog/catalogo.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/parametros.h"

namespace {

// Index in mdiArray of this window's open flag: the constructor sets it to 1 near its end and the
// destructor puts it back to 0.
constexpr int kBandera = 99;
const FXuint kBoton = ICON_BEFORE_TEXT | FRAME_RAISED | FRAME_THICK | LAYOUT_FILL_X;
const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_Y | LAYOUT_FILL_ROW;
// TEXTFIELD_LIMITED makes the column count the maximum length too, so the 5-column C.P. field
// takes no more than five characters.
const FXuint kCampo = TEXTFIELD_NORMAL | TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y;
const FXuint kSelector = COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_ROW;

// Its new mark decides whether Aceptar calls AddNew or Update, so a handler that empties the
// fields or loads a row must leave that mark right.
cColonia colonia;

FXMatrix* grupo(FXComposite* marco, const char* titulo) {
  auto* caja = new FXGroupBox(marco, titulo, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  return new FXMatrix(caja, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL);
}

FXComboBox* selector(FXMatrix* matriz, const char* etiqueta, int visibles, FXObject* destino, FXSelector id) {
  new FXLabel(matriz, etiqueta, nullptr, kEtiqueta);
  auto* combo = new FXComboBox(matriz, 30, destino, id, kSelector);
  combo->setNumVisible(visibles);
  return combo;
}

// The position of the first entry of a catalog map with the id wanted, or 0.
template <class M, class F>
int posicion(const M& mapa, int id, F idDe) {
  // With ids 4, 7 and 9 in map order, 7 gives 1. A missing id and an empty map both give 0, so the
  // result alone does not prove a match.
  int i = 0;
  for (const auto& entrada : mapa) {
    if (idDe(entrada.second) == id) return i;
    ++i;
  }
  return 0;
}

// The inverse of posicion: the id of the entry at a combo row. With ids 4, 7 and 9, row 2 gives 9;
// a row outside the map, such as the -1 of a combo with no current item, gives 0.
template <class M, class F>
auto entrada(const M& mapa, int posicion, F idDe) {
  return posicion >= 0 && posicion < static_cast<int>(mapa.size())
             ? idDe(std::next(mapa.begin(), posicion)->second)
             : 0;
}

void selecciona(FXComboBox* combo, int posicion) {
  // posicion answers 0 even for an empty map, and FOX treats row 0 of an empty combo as an index
  // out of range, hence the test.
  if (combo->getNumItems() > 0) combo->setCurrentItem(posicion);
}

int idEstado(const cEstadoMex& e) { return e.getEstadoMexID(); }
int idCiudad(const cCiudadMex& c) { return c.getCiudadMexID(); }
int idAsentamiento(const cTipoAsentamiento& t) { return t.getTipoAsentamientoID(); }

}  // namespace

// clang-format off
FXDEFMAP(Colonia_Window) Colonia_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Colonia_Window::ID_LISTA,        Colonia_Window::onCmdColonia),
  FXMAPFUNC(SEL_COMMAND, Colonia_Window::ID_ESTADO,       Colonia_Window::onCmdEstado),
  FXMAPFUNC(SEL_COMMAND, Colonia_Window::ID_CIUDAD,       Colonia_Window::onCmdCiudades),
  FXMAPFUNC(SEL_COMMAND, Colonia_Window::ID_ASENTAMIENTO, Colonia_Window::onCmdTipoAsentamiento),
  FXMAPFUNC(SEL_COMMAND, Colonia_Window::ID_NUEVO,        Colonia_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, Colonia_Window::ID_ACEPTAR,      Colonia_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, Colonia_Window::ID_BORRAR,       Colonia_Window::onCmdBorrar),
  FXMAPFUNC(SEL_CLOSE,   0,                               Colonia_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Colonia_Window, FXMDIChild, Colonia_WindowMap, ARRAYNUMBER(Colonia_WindowMap))

Colonia_Window::Colonia_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Catalogo de Colonias", nullptr, menu, 0, 20, 20, 680, 350) {
  // The buttons below pick their icons by position in this array, so its order and their indices
  // must change together.
  const char** imagenes[] = {nuevo_icon, borrar_icon, ok_icon, cerrar_icon};
  for (int i = 0; i < 4; ++i) iconos[i] = new FXXPMIcon(getApp(), imagenes[i]);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);

  auto* cajaLista = new FXGroupBox(marco, "Colonia", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y);
  auto* marcoLista =
      new FXVerticalFrame(cajaLista, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  lista = new FXList(marcoLista, this, ID_LISTA,
                     LIST_BROWSESELECT | HSCROLLER_NEVER | LAYOUT_FILL_Y | LAYOUT_FIX_WIDTH, 0, 0, 150);

  auto* centro = new FXVerticalFrame(marco, LAYOUT_FILL);
  FXMatrix* identificacion = grupo(centro, "Identificación");
  new FXLabel(identificacion, "Identificador:", nullptr, kEtiqueta);
  // A data target ties the field to the member in both directions: typing updates the member, and
  // the field redraws itself from it. That is why Read and Clear only assign members and never
  // touch the text fields.
  enlaces[0] = new FXDataTarget(coloniaId);
  new FXTextField(identificacion, 6, enlaces[0], FXDataTarget::ID_VALUE, kCampo | TEXTFIELD_INTEGER);
  FXMatrix* datos = grupo(centro, "Colonia");
  estados = selector(datos, "Estado:", 10, this, ID_ESTADO);
  ciudades = selector(datos, "Ciudad:", 6, this, ID_CIUDAD);
  asentamientos = selector(datos, "Asentamiento:", 6, this, ID_ASENTAMIENTO);
  new FXLabel(datos, "C.P.:", nullptr, kEtiqueta);
  enlaces[1] = new FXDataTarget(cp);
  new FXTextField(datos, 5, enlaces[1], FXDataTarget::ID_VALUE, kCampo | TEXTFIELD_INTEGER);
  new FXLabel(datos, "Colonia:", nullptr, kEtiqueta);
  enlaces[2] = new FXDataTarget(nombre);
  (new FXTextField(datos, 50, enlaces[2], FXDataTarget::ID_VALUE, kCampo | LAYOUT_FILL_X))->setNumColumns(30);

  auto* botones = new FXGroupBox(marco, FXString::null, LAYOUT_FILL_Y);
  new FXButton(botones, "&Nuevo", iconos[0], this, ID_NUEVO, kBoton | BUTTON_DEFAULT);
  new FXButton(botones, "&Borrar", iconos[1], this, ID_BORRAR, kBoton | BUTTON_DEFAULT);
  // Children packed against the bottom stack upwards in creation order, so Cerrar, created first,
  // sits lowest and Aceptar just above it.
  new FXButton(botones, "&Cerrar", iconos[3], this, FXMDIChild::ID_MDI_CLOSE, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Aceptar", iconos[2], this, ID_ACEPTAR,
               kBoton | BUTTON_DEFAULT | LAYOUT_SIDE_BOTTOM);

  for (const auto& e : Catalogo::EstadosMex) estados->appendItem(e.second.getNombreEstadoMex());
  // The window starts on the city in gCiudadMexID. Its record is looked up only to learn the state
  // whose cities fill the second combo.
  cCiudadMex ciudad;
  ciudad.setCiudadMexID(static_cast<int>(gCiudadMexID));
  ciudad.Find();
  std::printf("Leyendo ciudades del estado %d\n", ciudad.getEstadoMexID());
  llenaCiudades(ciudad.getEstadoMexID());
  Catalogo::LoadTipoAsentamientos();
  for (const auto& t : Catalogo::TipoAsentamientos) asentamientos->appendItem(t.second.getAsentamiento());
  std::printf("leyendo colonias de ciudad %ld\n", gCiudadMexID);
  recargaColonias(gCiudadMexID);
  // Runs after the combos are filled, because a combo shows its first item once it has one. With
  // the new mark set next, Aceptar registers a new neighbourhood unless a row is picked first.
  Clear();
  colonia.setIsNew(true);
  std::printf("terminando creacion frm colonia\n");
  // The MDI area is already on screen, so the child has to be created here, once all its widgets
  // exist, before it can take the focus.
  create();
  setFocus();
  mdiArray[kBandera] = 1;
}

Colonia_Window::~Colonia_Window() {
  mdiArray[kBandera] = 0;
  // FOX destroys child widgets with their parent, but data targets and icons belong to whoever
  // made them.
  for (FXDataTarget* enlace : enlaces) delete enlace;
  for (FXIcon* icono : iconos) delete icono;
}

void Colonia_Window::llenaCiudades(int estadoMexId) {
  // Replaces the shared CiudadesMex map, then rebuilds the combo from it in the same order, so
  // that a combo row can be turned back into a city id.
  Catalogo::LoadCiudadesXEdo(estadoMexId);
  ciudades->clearItems();
  for (const auto& c : Catalogo::CiudadesMex) ciudades->appendItem(c.second.getNombreCiudadMex());
  // The first city appended shows as if chosen; blanking the text leaves the choice visibly open.
  ciudades->setText(FXString::null);
}

// The list follows the table: every fill reads the city's neighbourhoods
// again from the server.
void Colonia_Window::recargaColonias(long ciudad) {
  // Remembered so that an update or a delete can read the same city again, whatever city the
  // fields hold by then.
  ciudadListada = ciudad;
  Catalogo::LoadColoniaCD(ciudad);
  Load();
}

void Colonia_Window::Load() {
  lista->clearItems();
  std::printf("Realizando Load\n");
  // Row i must stay entry i of ColoniasFiltro: onCmdColonia and seleccionaColonia use the row
  // number as the index.
  for (int i = 0; i < Catalogo::ColoniasFiltro.count; ++i)
    lista->appendItem(Catalogo::ColoniasFiltro.Item(i).getNombreColonia());
}

void Colonia_Window::Clear() {
  // Empties only what the window shows. The record colonia keeps its contents and marks, so
  // callers that want a new entry also call setIsNew(true).
  coloniaId = ciudadMexId = cp = tipoAsentamientoId = 0;
  nombre = FXString::null;
  estados->setText(FXString::null);
  ciudades->setText(FXString::null);
  asentamientos->setText(FXString::null);
}

void Colonia_Window::Read() {
  // A neighbourhood stores its city but not its state, so the city is looked up first to find the
  // state's row.
  cCiudadMex ciudad;
  ciudad.setCiudadMexID(colonia.getCiudadMexID());
  ciudad.Find();
  selecciona(estados, posicion(Catalogo::EstadosMex, ciudad.getEstadoMexID(), idEstado));
  coloniaId = static_cast<FXint>(colonia.getColoniaID());
  ciudadMexId = colonia.getCiudadMexID();
  nombre = colonia.getNombreColonia();
  cp = static_cast<FXint>(colonia.getCP());
  tipoAsentamientoId = colonia.getTipoAsentamientoID();
  selecciona(ciudades, posicion(Catalogo::CiudadesMex, ciudadMexId, idCiudad));
  selecciona(asentamientos, posicion(Catalogo::TipoAsentamientos, tipoAsentamientoId, idAsentamiento));
}

// Makes the listed neighbourhood of that id the current record and row.
void Colonia_Window::seleccionaColonia(long id) {
  for (int i = 0; i < Catalogo::ColoniasFiltro.count; ++i) {
    const cColonia& c = Catalogo::ColoniasFiltro.Item(i);
    std::printf("%d\t%ld\t%ld\n", coloniaId, c.getColoniaID(), c.getCP());
    if (c.getColoniaID() != id) continue;
    // Setting the row from code sends no command, so onCmdColonia does not run and the record has
    // to be copied here. When no entry has the id, both the row and the record stay as they were.
    lista->setCurrentItem(i);
    colonia = c;
    return;
  }
}

long Colonia_Window::onCmdColonia(FXObject*, FXSelector, void*) {
  const int fila = lista->getCurrentItem();
  if (fila < 0 || fila >= Catalogo::ColoniasFiltro.count) return 0;
  colonia = Catalogo::ColoniasFiltro.Item(fila);
  Read();
  // The record now equals a stored row: unchanged, so Aceptar has nothing to save yet, and not
  // new, so a later save goes to Update.
  colonia.setDataChanged(false);
  colonia.setIsNew(false);
  return 0;
}

long Colonia_Window::onCmdEstado(FXObject*, FXSelector, void*) {
  llenaCiudades(entrada(Catalogo::EstadosMex, estados->getCurrentItem(), idEstado));
  return 1;
}

long Colonia_Window::onCmdCiudades(FXObject*, FXSelector, void*) {
  ciudadMexId = entrada(Catalogo::CiudadesMex, ciudades->getCurrentItem(), idCiudad);
  return 1;
}

long Colonia_Window::onCmdTipoAsentamiento(FXObject*, FXSelector, void*) {
  tipoAsentamientoId = entrada(Catalogo::TipoAsentamientos, asentamientos->getCurrentItem(), idAsentamiento);
  return 1;
}

long Colonia_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  colonia.setIsNew(true);
  return 1;
}

long Colonia_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // The members go into the record before it is asked whether anything changed; if nothing did,
    // the command ends without a check or a question.
    colonia.setCiudadMexID(ciudadMexId);
    colonia.setNombreColonia(nombre.text());
    colonia.setCP(cp);
    colonia.setTipoAsentamientoID(tipoAsentamientoId);
    if (!colonia.getDataChanged()) return 1;
    // Runs before the question, so a record that Check rejects by throwing goes straight to the
    // catch and the user is never asked to confirm it.
    colonia.Check();
    if (colonia.IsNew()) {
      if (pregunta(this, MBOX_YES_NO, colonia.clase(), "Registrar ?") != MBOX_CLICKED_YES) return 1;
      colonia.AddNew();
      coloniaId = static_cast<FXint>(colonia.getColoniaID());
      std::printf("colonia dada de alta %d\n", coloniaId);
      // The list moves to the new neighbourhood's own city, which may differ from the one listed
      // until now, so that its row can be found.
      recargaColonias(colonia.getCiudadMexID());
      seleccionaColonia(coloniaId);
      std::printf("La coloniaID es = %d", coloniaId);
    } else {
      if (pregunta(this, MBOX_YES_NO, colonia.clase(), "Guardar cambios realizados ?") != MBOX_CLICKED_YES)
        return 1;
      colonia.Update();
      const long id = colonia.getColoniaID();
      // An update stays on the listed city. If the list shows city 5 and the neighbourhood was
      // moved to city 8, its id is no longer listed and seleccionaColonia changes nothing.
      recargaColonias(ciudadListada);
      seleccionaColonia(id);
    }
  } catch (const std::exception& falla) {
    std::printf("entrando a error\n");
    reportaFalla(this, falla);
  }
  return 1;
}

long Colonia_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  try {
    // The identifier field, not the list row, names the record to delete, so a typed number works
    // as well as a picked row.
    colonia.setColoniaID(coloniaId);
    colonia.Find();
    // A record still marked new after Find counts as not found: the fields are emptied and nothing
    // is deleted.
    if (colonia.IsNew()) {
      Clear();
      return 1;
    }
    // Shows the record found, so the user sees what the question is about. Answering no leaves it
    // loaded in the fields.
    Read();
    if (pregunta(this, MBOX_YES_NO, colonia.clase(), "Borrar el registro ?") != MBOX_CLICKED_YES) return 1;
    colonia.Delete();
    recargaColonias(ciudadListada);
    Clear();
    colonia.setIsNew(true);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Colonia_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
