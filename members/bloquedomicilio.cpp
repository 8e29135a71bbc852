/*
 * Builds the address block of a form and keeps its state, city and neighbourhood lists in step
 * with each other and with the postal code. The lists hold only texts: a picked position becomes a
 * record by looking it up in the Catalogo caches, which every form shares, so the right state or
 * city must be loaded before a position is used. muestra fills the block from an address and
 * recoge writes it back, with ciudad and nombreColonia keeping what no text field shows.
 * construyeNacimiento adds an optional state and city of birth served by the same handlers.
 */
#include "members/bloquedomicilio.h"

#include <string>

#include "catalog/catalogo.h"
#include "foundation/dialogos.h"
#include "foundation/fuentefija.h"
#include "foundation/traza.h"
#include "foundation/utf8.h"
#include "members/domicilio.h"

namespace {

const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kLista = COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK;
const char* const kCiudad = "%s";
// Pads on the left and cuts at 38 characters: "Toluca" gets 32 leading spaces.
const char* const kCiudadNacimiento = "%38.38s";

// The number is a count of columns: children fill the rows from left to right, so the order in
// which widgets are created is the layout.
FXMatrix* grid(FXComposite* padre, int columnas) {
  return new FXMatrix(padre, columnas, MATRIX_BY_COLUMNS | LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
}

FXLabel* etiqueta(FXComposite* padre, const char* texto) {
  return new FXLabel(padre, texto, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
}

// A list as wide as given, whatever the width of its items, so long names
// never push the form past its window. An item wider than the list shows
// its start, but a neighbourhood shows its end: its name is right-justified
// in a wide column, and the postal code already stands in its own field.
class ListaDomicilio : public FXComboBox {
public:
  ListaDomicilio(FXComposite* padre, int ancho, FXObject* destino, FXSelector id, bool alFinal)
      : FXComboBox(padre, 1, destino, id, kLista | LAYOUT_FIX_WIDTH | LAYOUT_FILL_X, 0, 0, ancho),
        alFinal(alFinal) {}
  // Call it after each change of the shown text. The field is a protected member of FXComboBox, so
  // scrolling it takes a subclass.
  void muestraElegido() {
    const FXint posicion = alFinal ? field->getText().length() : 0;
    field->setCursorPos(posicion);
    field->makePositionVisible(posicion);
  }

private:
  bool alFinal;
};

// Lists given to elige() must be made here: it casts them to ListaDomicilio, which the returned
// type does not reveal.
FXComboBox* listaDe(FXComposite* padre, int ancho, FXObject* destino, FXSelector id, bool alFinal = false) {
  auto* lista = new ListaDomicilio(padre, ancho, destino, id, alFinal);
  lista->setNumVisible(10);
  return lista;
}

// Lists keep no item picked until the user or a look-up picks one; a
// position the list does not hold picks none.
void elige(FXComboBox* lista, int posicion) {
  if (posicion < 0 || posicion >= lista->getNumItems()) posicion = -1;
  lista->setCurrentItem(posicion);
  // With no item picked the field is blanked as well, so it cannot go on showing the last choice.
  if (posicion < 0) lista->setText(FXString::null);
  static_cast<ListaDomicilio*>(lista)->muestraElegido();
}

void vacia(FXComboBox* lista) {
  lista->clearItems();
  elige(lista, -1);
}

void listaEstados(FXComboBox* lista) {
  // The states are appended in map order because estadoElegido() uses the list position as the
  // map's key; sorting or skipping one here would break that.
  for (const auto& [clave, estado] : Catalogo::EstadosMex) lista->appendItem(estado.getNombreEstadoMex());
  elige(lista, -1);
}

// "  Colonia:" items: postal code, name and settlement type in columns.
FXString textoColonia(const cColonia& colonia) {
  // The map's keys run one behind the ids: type 3 is found under key 2. An unknown type leaves its
  // column blank.
  const auto tipo = Catalogo::TipoAsentamientos.find(colonia.getTipoAsentamientoID() - 1);
  const char* asentamiento = tipo == Catalogo::TipoAsentamientos.end() ? "" : tipo->second.getAsentamiento();
  FXString texto;
  // The columns are 5, 45 and 20 characters wide, 72 with the two spaces between them, so code
  // 1000 is shown with one leading space.
  texto.format("%5li %s %s", colonia.getCP(), formateaTexto("%45.45s", colonia.getNombreColonia()).c_str(),
               formateaTexto("%20.20s", asentamiento).c_str());
  return texto;
}

}  // namespace

// clang-format off
FXDEFMAP(BloqueDomicilio) BloqueDomicilioMap[] = {
  FXMAPFUNCS(SEL_COMMAND, BloqueDomicilio::ID_ESTADO, BloqueDomicilio::ID_ESTADO_NAC, BloqueDomicilio::onCmdEstados),
  FXMAPFUNCS(SEL_COMMAND, BloqueDomicilio::ID_CIUDAD, BloqueDomicilio::ID_CIUDAD_NAC, BloqueDomicilio::onCmdCiudades),
  FXMAPFUNC(SEL_COMMAND,  BloqueDomicilio::ID_COLONIA,                                BloqueDomicilio::onCmdColonia),
  FXMAPFUNC(SEL_COMMAND,  BloqueDomicilio::ID_CP,                                     BloqueDomicilio::onCmdCP),
};
// clang-format on

FXIMPLEMENT(BloqueDomicilio, FXVerticalFrame, BloqueDomicilioMap, ARRAYNUMBER(BloqueDomicilioMap))

BloqueDomicilio::BloqueDomicilio(FXComposite* padre, const OpcionesDomicilio& opciones, FXuint estilo)
    : FXVerticalFrame(padre, estilo, 0, 0, 0, 0, 0, 0, 0, 0), opciones(opciones) {
  FXMatrix* m = grid(this, 5);
  etiqueta(m, "          C.P.:");
  // Enter in the code looks it up as "..." does.
  codigoPostal =
      new FXTextField(m, 5, this, ID_CP, kCampo | TEXTFIELD_INTEGER | JUSTIFY_RIGHT | TEXTFIELD_ENTER_ONLY);
  // Must stay the next widget created after the code field, because soloLectura() reaches it
  // through codigoPostal->getNext().
  new FXButton(m, "...", nullptr, this, ID_CP, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  etiqueta(m, "     Estado:");
  estados = listaDe(m, 180, this, ID_ESTADO);

  m = grid(this, 2);
  etiqueta(m, "  Municipio:");
  ciudades = listaDe(m, 380, this, ID_CIUDAD);
  etiqueta(m, "  Colonia:");
  colonias = listaDe(m, 380, this, ID_COLONIA, true);
  // The columns made by textoColonia() line up only in a fixed-width font.
  if (opciones.coloniaFija) {
    fuente = fuenteFija(getApp());
    colonias->setFont(fuente);
  }

  // Street and community under the lists, numbers and phone in pairs: the
  // block fits the narrow forms too.
  etiqueta(m, "        Calle:");
  calle = new FXTextField(m, 30, nullptr, 0, kCampo);
  etiqueta(m, "Comunidad:");
  comunidad = new FXTextField(m, 30, nullptr, 0, kCampo);

  m = grid(this, 4);
  etiqueta(m, "      No.Ext.:");
  numeroExt = new FXTextField(m, 10, nullptr, 0, kCampo);
  etiqueta(m, "      No.Int.:");
  numeroInt = new FXTextField(m, 10, nullptr, 0, kCampo);
  etiqueta(m, "    Telefono:");
  telefono = new FXTextField(m, 20, nullptr, 0, kCampo);

  // Only the states are listed at the start; cities wait for a state, and neighbourhoods for a
  // city or a postal code.
  listaEstados(estados);
}

// The lists use the font without owning it, so the block frees it.
BloqueDomicilio::~BloqueDomicilio() { delete fuente; }

// Adds four widgets to the caller's matrix, whose column count decides how they fall. The other
// methods test the birth lists for null, so a form may leave this call out.
void BloqueDomicilio::construyeNacimiento(FXComposite* matriz) {
  etiqueta(matriz, "Edo. Nac.:");
  estadosNacimiento = listaDe(matriz, 180, this, ID_ESTADO_NAC);
  etiqueta(matriz, "Cd. Nac.:");
  ciudadesNacimiento = listaDe(matriz, 320, this, ID_CIUDAD_NAC);
  if (fuente) ciudadesNacimiento->setFont(fuente);
  listaEstados(estadosNacimiento);
}

// An empty field gives 0, which onCmdCP treats as no code.
int BloqueDomicilio::getCodigoPostal() const { return FXIntVal(codigoPostal->getText()); }

// False both when the birth lists were never built and when nothing is picked in them.
bool BloqueDomicilio::hayCiudadNacimientoElegida() const {
  return ciudadesNacimiento && ciudadesNacimiento->getCurrentItem() >= 0;
}

// Counts through the cities now in the cache, so their state must be loaded first. An id not among
// them gives 0, the first city.
int BloqueDomicilio::FindCiudad(int ciudadMexId) {
  int posicion = 0;
  for (const auto& [clave, c] : Catalogo::CiudadesMex) {
    if (c.getCiudadMexID() == ciudadMexId) return posicion;
    ++posicion;
  }
  return 0;
}

// With nothing picked the position is -1, which is no key of the map, and the answer is 0 for "no
// state".
int BloqueDomicilio::estadoElegido(const FXComboBox* lista) {
  const auto estado = Catalogo::EstadosMex.find(lista->getCurrentItem());
  return estado == Catalogo::EstadosMex.end() ? 0 : estado->second.getEstadoMexID();
}

// Loading replaces the cached cities for the address and birth lists alike. With no state picked
// the list just ends up empty.
void BloqueDomicilio::listaCiudades(FXComboBox* estado, FXComboBox* lista, const char* formato) {
  lista->clearItems();
  const int estadoId = estadoElegido(estado);
  if (estadoId > 0) {
    Catalogo::LoadCiudadesXEdo(estadoId);
    for (const auto& [clave, c] : Catalogo::CiudadesMex)
      lista->appendItem(formateaTexto(formato, c.getNombreCiudadMex()).c_str());
  }
  elige(lista, -1);
}

// Item i of the list is row i of ColoniasFiltro; onCmdColonia and recoge depend on this match.
void BloqueDomicilio::listaColonias() {
  colonias->clearItems();
  lista<cColonia>& filas = Catalogo::ColoniasFiltro;
  for (int i = 0; i < filas.count; ++i) colonias->appendItem(textoColonia(filas.Item(i)));
  elige(colonias, -1);
}

// Callers hold only a city's id, so its state is read from the city's own record.
int BloqueDomicilio::estadoDeCiudad(int ciudadMexId) {
  cCiudadMex c;
  c.setCiudadMexID(ciudadMexId);
  c.Find();
  return c.getEstadoMexID();
}

// The state must be picked before the cities are listed, because listaCiudades() reads the pick.
// State id 9 stands at position 8; an id outside the list leaves both lists without a pick and
// returns false.
bool BloqueDomicilio::eligeCiudad(int ciudadMexId, int estadoMexId, FXComboBox* estado, FXComboBox* lista,
                                  const char* formato) {
  elige(estado, estadoMexId - 1);
  listaCiudades(estado, lista, formato);
  if (estado->getCurrentItem() < 0) return false;
  elige(lista, FindCiudad(ciudadMexId));
  return true;
}

long BloqueDomicilio::onCmdEstados(FXObject*, FXSelector sel, void*) {
  if (FXSELID(sel) == ID_ESTADO_NAC) {
    listaCiudades(estadosNacimiento, ciudadesNacimiento, kCiudadNacimiento);
    return 1;
  }
  listaCiudades(estados, ciudades, kCiudad);
  // The neighbourhoods listed belong to a city of the previous state.
  vacia(colonias);
  return 1;
}

long BloqueDomicilio::onCmdCiudades(FXObject*, FXSelector sel, void*) {
  const bool nacimiento = FXSELID(sel) == ID_CIUDAD_NAC;
  FXComboBox* estado = nacimiento ? estadosNacimiento : estados;
  FXComboBox* lista = nacimiento ? ciudadesNacimiento : ciudades;
  const int estadoId = estadoElegido(estado);
  // The other pair of lists may have loaded another state's cities since this list was filled, and
  // the position would then name a wrong city.
  if (estadoId > 0) Catalogo::LoadCiudadesXEdo(estadoId);
  const auto elegida = Catalogo::CiudadesMex.find(lista->getCurrentItem());
  if (elegida == Catalogo::CiudadesMex.end()) return 1;
  const int ciudadId = elegida->second.getCiudadMexID();
  if (nacimiento) {
    // A birth city has no neighbourhoods to list, so its id is just remembered.
    ciudadNacimiento = ciudadId;
    return 1;
  }
  ciudad = ciudadId;
  Catalogo::LoadColoniaCD(ciudad);
  listaColonias();
  return 1;
}

long BloqueDomicilio::onCmdColonia(FXObject*, FXSelector, void*) {
  const int posicion = colonias->getCurrentItem();
  // The shared cache may hold fewer rows now than when the list was filled.
  if (posicion < 0 || posicion >= Catalogo::ColoniasFiltro.count) return 1;
  static_cast<ListaDomicilio*>(colonias)->muestraElegido();
  const cColonia colonia = Catalogo::ColoniasFiltro.Item(posicion);
  // The listener, if one is set, runs before the code and city below change, so it must work from
  // the id it is given.
  if (alElegirColonia) alElegirColonia(colonia.getColoniaID());
  // Setting the text from code sends no command, so this does not start a postal-code look-up.
  codigoPostal->setText(FXStringVal(static_cast<FXint>(colonia.getCP())));
  ciudad = colonia.getCiudadMexID();
  return 1;
}

long BloqueDomicilio::onCmdCP(FXObject*, FXSelector, void*) {
  const int cp = getCodigoPostal();
  if (cp <= 0) return 1;
  Catalogo::LoadColoniaCP(cp);
  // Emptied before the result is tested, so an unknown code does not leave the old neighbourhoods
  // on show.
  vacia(colonias);
  lista<cColonia>& filas = Catalogo::ColoniasFiltro;
  if (filas.count == 0) {
    mensajeError(this, MBOX_OK, "Error en Validación", "El Codigo Postal capturado no existe, Verifique !!!");
    return 1;
  }
  listaColonias();
  // The neighbourhoods may lie in several cities: the last by name decides
  // which one the lists show.
  const int ciudadDeLaUltima = filas.Item(filas.count - 1).getCiudadMexID();
  // A pick made from code does not run onCmdColonia, so neither ciudad nor the listener learns of
  // it; recoge() reads it from the list instead.
  if (filas.count == 1) elige(colonias, 0);
  const int estadoId = estadoDeCiudad(ciudadDeLaUltima);
  trazaf("EstadoMexID %i", estadoId);
  eligeCiudad(ciudadDeLaUltima, estadoId, estados, ciudades, kCiudad);
  return 1;
}

void BloqueDomicilio::muestra(const cDomicilio& domicilio) {
  codigoPostal->setText(FXStringVal(static_cast<FXint>(domicilio.getCodPostal())));
  ciudad = domicilio.getCiudadMexID();
  calle->setText(domicilio.getCalle());
  numeroExt->setText(domicilio.getNumero_Ext());
  numeroInt->setText(domicilio.getNumero_Int());
  comunidad->setText(domicilio.getComunidad());
  telefono->setText(domicilio.getTelDomicilio());
  // No widget shows this name; it is kept so that recoge() can write it back.
  nombreColonia = domicilio.getColonia();

  const int estadoId = estadoDeCiudad(ciudad);
  trazaf("EstadoMexID --> %i", estadoId);
  trazaf("ciudadid ---> %i", ciudad);
  if (eligeCiudad(ciudad, estadoId, estados, ciudades, kCiudad)) trazaTexto("asigno ciudad");
  // Done before the city is tested, so an address without one does not keep the previous address's
  // neighbourhoods.
  vacia(colonias);
  if (ciudad <= 0) return;
  Catalogo::LoadColoniaCD(ciudad);
  listaColonias();
  lista<cColonia>& filas = Catalogo::ColoniasFiltro;
  // An address whose neighbourhood is not among the city's rows shows the first one; with no rows
  // at all, elige() turns 0 into no pick.
  int posicion = 0;
  for (int i = 0; i < filas.count; ++i)
    if (filas.Item(i).getColoniaID() == domicilio.getColoniaID()) {
      posicion = i;
      break;
    }
  elige(colonias, posicion);
}

void BloqueDomicilio::recoge(cDomicilio& domicilio) {
  domicilio.setCalle(calle->getText().text());
  domicilio.setNumero_Ext(numeroExt->getText().text());
  domicilio.setNumero_Int(numeroInt->getText().text());
  domicilio.setColonia(nombreColonia.text());
  domicilio.setComunidad(comunidad->getText().text());
  domicilio.setTelDomicilio(telefono->getText().text());

  const int cp = getCodigoPostal();
  domicilio.setCodPostal(cp);
  // The city the user sees picked wins over the one last remembered: a
  // postal-code look-up picks a city without making it the address's.
  const int estadoId = estadoElegido(estados);
  // The position in the city list means something only against the cities of the state shown, so
  // they are loaded again.
  if (estadoId > 0) Catalogo::LoadCiudadesXEdo(estadoId);
  const auto elegida = Catalogo::CiudadesMex.find(ciudades->getCurrentItem());
  if (estadoId > 0 && elegida != Catalogo::CiudadesMex.end()) ciudad = elegida->second.getCiudadMexID();
  domicilio.setCiudadMexID(ciudad);

  // Reload the neighbourhoods the list was filled from: another form may
  // have replaced them since.
  Catalogo::LoadColoniaCP(cp);
  lista<cColonia>& filas = Catalogo::ColoniasFiltro;
  // The list was filled either by postal code or by city. If it holds 120 items and the code gives
  // 3 rows, it came from the city, whose rows are loaded instead.
  if (colonias->getNumItems() != filas.count) Catalogo::LoadColoniaCD(ciudad);
  // Written before the early return below, so it stands when nothing is picked. Without this
  // option the address keeps the neighbourhood id it had.
  if (opciones.sinColoniaEsMenosUno) domicilio.setColoniaID(-1);
  const int posicion = colonias->getCurrentItem();
  if (posicion < 0 || posicion >= filas.count) return;
  const cColonia colonia = filas.Item(posicion);
  domicilio.setColoniaID(colonia.getColoniaID());
  // The picked neighbourhood has the last word on the city, replacing the one set above; this
  // matters when a postal code spans several cities.
  domicilio.setCiudadMexID(colonia.getCiudadMexID());
}

void BloqueDomicilio::limpia() {
  for (FXTextField* campo : {codigoPostal, calle, numeroExt, numeroInt, comunidad, telefono})
    campo->setText(FXString::null);
  ciudad = 0;
  nombreColonia = FXString::null;
  // The states are the same for every address, so only the pick goes; the two lists that depend on
  // it are emptied.
  elige(estados, -1);
  vacia(ciudades);
  vacia(colonias);
  if (estadosNacimiento) {
    ciudadNacimiento = 0;
    elige(estadosNacimiento, -1);
    vacia(ciudadesNacimiento);
  }
}

void BloqueDomicilio::soloLectura() {
  // The last entry is the "..." button beside the code. The birth lists are not included and stay
  // enabled.
  for (FXWindow* w :
       std::initializer_list<FXWindow*>{codigoPostal, estados, ciudades, colonias, calle, numeroExt,
                                        numeroInt, comunidad, telefono, codigoPostal->getNext()})
    w->disable();
}

void BloqueDomicilio::muestraNacimiento(int ciudadMexId) {
  // The id is remembered even when the form has no birth lists to show it in.
  ciudadNacimiento = ciudadMexId;
  if (estadosNacimiento)
    eligeCiudad(ciudadMexId, estadoDeCiudad(ciudadMexId), estadosNacimiento, ciudadesNacimiento,
                kCiudadNacimiento);
}
