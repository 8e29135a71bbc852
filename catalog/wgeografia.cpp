/*
 * Plugs the states and the cities into the shared code-table panel, as two dialogs that differ
 * only in the table they pass to it. Each table joins a file-wide record, its catalog map and
 * small functions that read and write the record's fields. The city table adds a state picker: the
 * user's choice goes into the panel's reference value, and escribe carries it from there to the
 * city record. The picker can also open the states' dialog on top of the cities' one, which works
 * on a separate table and record.
 */
#include "catalog/wgeografia.h"

#include <iterator>

#include "catalog/catalogo.h"
#include "catalog/fichacodigo.h"
#include "foundation/dialogos.h"

namespace {

cEstadoMex estadomex;
cCiudadMex ciudadmex;

const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_X | LAYOUT_CENTER_Y | LAYOUT_FILL_ROW;

// The picker row of the state with that identifier; the first row when no
// state has it.
int FindEstado(int estadoMexId) {
  int fila = 0;
  for (const auto& entrada : Catalogo::EstadosMex) {
    // With ids 4, 7 and 9 in map order, 7 gives row 1, while 5 gives row 0, the same as 4.
    if (entrada.second.getEstadoMexID() == estadoMexId) return fila;
    ++fila;
  }
  return 0;
}

// The city's state: a choice from the states' catalog, kept as the state's
// identifier (a stored identifier no state has stays as it was until the
// user picks one), and "..." to maintain the states without leaving.
class SelectorEstado : public FXObject, public CampoReferencia {
  FXDECLARE(SelectorEstado)

public:
  SelectorEstado(FXMatrix* datos, int& estadoMexId);
  void muestra(int estadoMexId) override;
  long onCmdEstados(FXObject*, FXSelector, void*);
  long onCmdEstado(FXObject*, FXSelector, void*);
  // The names are close: ID_ESTADOS comes from the combo box when a state is picked, ID_ESTADO
  // from the "..." button.
  enum { ID_ESTADOS = 1, ID_ESTADO };

protected:
  SelectorEstado() = default;

private:
  void llena();

  FXComboBox* estados = nullptr;
  // Points at the variable handed to the constructor, which must therefore outlive the picker.
  // Only onCmdEstados writes through it.
  int* estadoMexId = nullptr;
};

// clang-format off
FXDEFMAP(SelectorEstado) SelectorEstadoMap[] = {
  FXMAPFUNC(SEL_COMMAND, SelectorEstado::ID_ESTADOS, SelectorEstado::onCmdEstados),
  FXMAPFUNC(SEL_COMMAND, SelectorEstado::ID_ESTADO,  SelectorEstado::onCmdEstado),
};
// clang-format on

FXIMPLEMENT(SelectorEstado, FXObject, SelectorEstadoMap, ARRAYNUMBER(SelectorEstadoMap))

SelectorEstado::SelectorEstado(FXMatrix* datos, int& estadoMexId) : estadoMexId(&estadoMexId) {
  new FXLabel(datos, "Estado:", nullptr, kEtiqueta, 0, 0, 0, 0, 2, 2, 2, 2);
  // The matrix gives each child one cell, so the combo and its button share a frame to stand
  // together beside the label.
  auto* marco = new FXHorizontalFrame(datos, LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
  estados = new FXComboBox(marco, 2, this, ID_ESTADOS, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK, 0, 0, 0,
                           0, 2, 2, 1, 1);
  estados->setNumVisible(10);
  new FXButton(marco, "...", nullptr, this, ID_ESTADO, BUTTON_NORMAL | BUTTON_DEFAULT | LAYOUT_RIGHT, 0, 0, 0,
               0, 2, 2, 2, 2);
  llena();
}

void SelectorEstado::llena() {
  // Rows follow the order of the map, which FindEstado and onCmdEstados rely on to go from id to
  // row and back.
  estados->clearItems();
  for (const auto& entrada : Catalogo::EstadosMex) estados->appendItem(entrada.second.getNombreEstadoMex());
}

void SelectorEstado::muestra(int estadoMexId) {
  // Row -1 leaves the combo without a choice, for id 0 or an empty catalog. Only the display
  // changes: with an unknown id 5 the first row shows, but the stored 5 stays until the user
  // picks.
  estados->setCurrentItem(estadoMexId == 0 || estados->getNumItems() == 0 ? -1 : FindEstado(estadoMexId));
}

long SelectorEstado::onCmdEstados(FXObject*, FXSelector, void*) {
  const int fila = estados->getCurrentItem();
  // A combo with no current item reports -1, and then the stored identifier is left alone.
  if (fila >= 0 && fila < static_cast<int>(Catalogo::EstadosMex.size()))
    *estadoMexId = std::next(Catalogo::EstadosMex.begin(), fila)->second.getEstadoMexID();
  return 1;
}

long SelectorEstado::onCmdEstado(FXObject*, FXSelector, void*) {
  // The picker is not a window itself, so the combo's top-level window serves as owner.
  EstadoMex_Window dialogo(estados->getShell());
  ejecutaModal(dialogo, PLACEMENT_SCREEN);
  // The dialog may have added, changed or removed states, so the map is read again first and the
  // rows rebuilt from it; otherwise a row could stand for the wrong state.
  Catalogo::LoadEstadosMex();
  llena();
  return 1;
}

TextosCodigo textosLugar(const char* titulo, const char* datos) {
  // The values fill TextosCodigo in declaration order: the title serves as list caption too, the
  // identifier gets 2 columns, and the first text is a code of 3 columns and at most 3 characters.
  // The name therefore goes in the second text field.
  TextosCodigo t{titulo, titulo, "Identificación", datos, "Identificador:", 2, "Clave:", 3, 3};
  t.etiquetaTexto2 = "Nombre:";
  t.columnasTexto2 = 20;
  t.opcionesTexto2 = JUSTIFY_LEFT;
  return t;
}

// The panel handles keys as text while the record keeps an integer, so the key functions convert
// both ways: "12" is stored as 12 and shown as "12" again.
TablaMapa<cEstadoMex> tablaEstadoMex({textosLugar("Estados", "Datos del Estado"), estadomex,
                                      &Catalogo::LoadEstadosMex,
                                      [](const cEstadoMex& r) { return FXStringVal(r.getEstadoMexID()); },
                                      [](cEstadoMex& r, const FXString& v) { r.setEstadoMexID(FXIntVal(v)); },
                                      [](const cEstadoMex& r) { return r.getClaveEstadoMex(); },
                                      [](cEstadoMex& r, const char* v) { r.setClaveEstadoMex(v); }, nullptr,
                                      nullptr, [](const cEstadoMex& r) { return r.getNombreEstadoMex(); },
                                      [](cEstadoMex& r, const char* v) { r.setNombreEstadoMex(v); }, nullptr,
                                      nullptr, [](const cEstadoMex& r) { return r.getNombreEstadoMex(); }},
                                     Catalogo::EstadosMex, true);

// The cities' table adds the state picker and carries the state's
// identifier between the record and the values.
class TablaCiudad : public TablaMapa<cCiudadMex> {
public:
  using TablaMapa<cCiudadMex>::TablaMapa;
  // The reference passed in is the panel's own value, so a pick lands there directly and reaches
  // the record only through escribe.
  CampoReferencia* agregaReferencia(FXMatrix* datos, int& estadoMexId) override {
    return new SelectorEstado(datos, estadoMexId);
  }
  void lee(ValoresCodigo& v) const override {
    // The base class handles the fields both tables have; the state is added after it. Here and in
    // escribe the state goes through ciudadmex by name, so this class fits only a table built on
    // that record.
    TablaMapa<cCiudadMex>::lee(v);
    v.referencia = ciudadmex.getEstadoMexID();
  }
  void escribe(const ValoresCodigo& v) override {
    TablaMapa<cCiudadMex>::escribe(v);
    ciudadmex.setEstadoMexID(v.referencia);
  }
};

TablaCiudad tablaCiudadMex({textosLugar("Ciudad", "Datos de la Ciudad"), ciudadmex,
                            &Catalogo::LoadCiudadesMex,
                            [](const cCiudadMex& r) { return FXStringVal(r.getCiudadMexID()); },
                            [](cCiudadMex& r, const FXString& v) { r.setCiudadMexID(FXIntVal(v)); },
                            [](const cCiudadMex& r) { return r.getClaveCiudadMex(); },
                            [](cCiudadMex& r, const char* v) { r.setClaveCiudadMex(v); }, nullptr, nullptr,
                            [](const cCiudadMex& r) { return r.getNombreCiudadMex(); },
                            [](cCiudadMex& r, const char* v) { r.setNombreCiudadMex(v); }, nullptr, nullptr,
                            [](const cCiudadMex& r) { return r.getNombreCiudadMex(); }},
                           Catalogo::CiudadesMex, true);

}  // namespace

// Every instance of a dialog works on the same file-wide table, and so on the same current record.
EstadoMex_Window::EstadoMex_Window(FXWindow* duenio) : DialogoCodigo(duenio, tablaEstadoMex) {}
CiudadMex_Window::CiudadMex_Window(FXWindow* duenio) : DialogoCodigo(duenio, tablaCiudadMex) {}
