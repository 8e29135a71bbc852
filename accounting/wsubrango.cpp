/*
 * Edits one sub-range, two accounts with an operation and a factor, in a dialog. The constructor
 * prepares an empty one or takes the entry at indice from the caller's list; data targets tie the
 * text fields to cuentas and factor, while the operation is read from the combo box. Aceptar runs
 * Update and Check and then inserts or replaces the entry, Borrar puts it back marked deleted, and
 * both close through ID_ACCEPT. The dialog holds a plain pointer to the list, so the list must
 * outlive it.
 */
#include "accounting/wsubrango.h"

#include <exception>

#include "accounting/wbusqueda.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/traza.h"

namespace {

const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
const FXuint kCampo = TEXTFIELD_LIMITED | TEXTFIELD_ENTER_ONLY | FRAME_SUNKEN | FRAME_THICK;

}  // namespace

// clang-format off
FXDEFMAP(SubRango_Window) SubRango_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  SubRango_Window::ID_AGREGAR,         SubRango_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND,  SubRango_Window::ID_BORRAR,          SubRango_Window::onCmdBorrar),
  FXMAPFUNCS(SEL_COMMAND, SubRango_Window::ID_BUSCACUENTA,     SubRango_Window::ID_BUSCACUENTA + 1,
                          SubRango_Window::onCmdBusquedaCuenta),
  FXMAPFUNC(SEL_CLOSE,    0,                                   SubRango_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,   0,                                   SubRango_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(SubRango_Window, FXDialogBox, SubRango_WindowMap, ARRAYNUMBER(SubRango_WindowMap))

SubRango_Window::SubRango_Window(FXWindow* owner, lista<cSubRango>* subRangos, int indice)
    : FXDialogBox(owner, "Sub-Rango", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE),
      subRangos(subRangos),
      indice(indice) {
  for (const char** imagen : {find_icon, borrar_icon, cerrar_icon, ok_icon})
    iconos.push_back(new FXXPMIcon(getApp(), imagen));
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupo = new FXGroupBox(izquierda, "Sub-Rango", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* matriz = new FXMatrix(grupo, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  // Makes a data target for a variable, keeps it for the destructor to delete and hands it to the
  // field. The variable must last as long as the field, as the members used here do.
  const auto enlaza = [this](auto& valor) {
    enlaces.push_back(new FXDataTarget(valor));
    return enlaces.back();
  };
  const char* titulos[] = {"De:", "A:"};
  // The number i picks the caption, the string in cuentas and the search button's id, from which
  // onCmdBusquedaCuenta gets the row back.
  for (int i = 0; i < 2; ++i) {
    new FXLabel(matriz, titulos[i], nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
    auto* renglon = new FXHorizontalFrame(matriz, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
    new FXTextField(renglon, 24, enlaza(cuentas[i]), FXDataTarget::ID_VALUE, kCampo | JUSTIFY_LEFT);
    new FXButton(renglon, FXString::null, iconos[0], this, ID_BUSCACUENTA + i, BUTTON_NORMAL);
  }
  new FXLabel(matriz, "Operación:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  operacion = new FXComboBox(matriz, 10, this, ID_OPERACION, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  operacion->setNumVisible(5);
  // The row is the operation's code, 0 for Suma and 1 for Resta, which the range window draws as +
  // and -, so this order must stay.
  operacion->appendItem("Suma");
  operacion->appendItem("Resta");
  // A new sub-range starts with no operation chosen, as Clear does not touch the combo box.
  operacion->setCurrentItem(-1);
  new FXLabel(matriz, "Factor:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  new FXTextField(matriz, 10, enlaza(factor), FXDataTarget::ID_VALUE,
                  kCampo | TEXTFIELD_REAL | JUSTIFY_RIGHT);

  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Borrar", iconos[1], this, ID_BORRAR, kBoton);
  new FXButton(botones, "&Cerrar", iconos[2], this, FXDialogBox::ID_CANCEL, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Aceptar", iconos[3], this, ID_AGREGAR, kBoton | LAYOUT_SIDE_BOTTOM);

  if (indice == -1) {
    subrango.Clear();
    subrango.setIsNew(true);
    subrango.setDeleted(false);
    Clear();
  } else {
    // From here the edits go to subrango and reach the list through setItem.
    subrango = subRangos->Item(indice);
    Read();
  }
}

// The targets and icons are not child widgets, so FOX does not delete them with the dialog.
SubRango_Window::~SubRango_Window() {
  for (FXDataTarget* enlace : enlaces) delete enlace;
  for (FXIcon* icono : iconos) delete icono;
}

void SubRango_Window::Clear() {
  cuentas[0] = cuentas[1] = FXString::null;
  factor = 1;
}

void SubRango_Window::Read() {
  cuentas[0] = subrango.getRangoInicial();
  cuentas[1] = subrango.getRangoFinal();
  // A code beyond the rows shows as nothing chosen: with two rows, 1 selects Resta and 2 becomes
  // -1.
  operacion->setCurrentItem(subrango.getOperacion() < operacion->getNumItems() ? subrango.getOperacion()
                                                                               : -1);
  factor = subrango.getFactor();
}

void SubRango_Window::Update() {
  subrango.setRangoInicial(cuentas[0].text());
  subrango.setRangoFinal(cuentas[1].text());
  // Stores -1 when nothing is chosen.
  subrango.setOperacion(operacion->getCurrentItem());
  subrango.setFactor(factor);
}

long SubRango_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    Update();
    subrango.Check();
  } catch (const std::exception& falla) {
    // The dialog stays open with what was typed, and the list is untouched.
    reportaFalla(this, falla);
    return 1;
  }
  // An entry added earlier may still be marked new when it is opened again; its index sends it to
  // setItem, so it is replaced and not inserted twice.
  if (subrango.IsNew() && indice == -1) {
    trazaTexto("INSERTANDO RANGO");
    subRangos->Insertar(subrango);
  } else {
    subRangos->setItem(subrango, indice);
  }
  handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  return 1;
}

// A sub-range that is not in the list yet has nothing to mark.
long SubRango_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  if (pregunta(this, MBOX_YES_NO, subrango.clase(), "Borrar el registro ?") != MBOX_CLICKED_YES ||
      indice == -1)
    return 1;
  // The entry is marked and put back instead of removed, so the range still has it when it is
  // saved.
  subrango.setDeleted(true);
  subRangos->setItem(subrango, indice);
  handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  return 1;
}

long SubRango_Window::onCmdBusquedaCuenta(FXObject*, FXSelector sel, void*) {
  // Two ids are mapped here, so the difference is 0 or 1: ID_BUSCACUENTA + 1 gives the account
  // under "A:". Being a reference, cuenta changes the string the field is tied to.
  FXString& cuenta = cuentas[FXSELID(sel) - ID_BUSCACUENTA];
  cuenta = eligeCuenta(this, cuenta);
  return 1;
}

// Answering 1 ends the close request here; the dialog is left through its own buttons.
long SubRango_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
