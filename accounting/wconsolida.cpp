/*
 * Keeps the catalog of consolidation connections: lists, adds, changes and deletes them. Data
 * targets tie the text fields to the window's members; Read copies the shared record consolida
 * into those members and Update copies them back. Saving and deleting act on consolida and then
 * reload Catalogo::Consolidas and the list together, since a position in one is used as a position
 * in the other. The record's IsNew flag decides whether a save adds or updates.
 */
#include "accounting/wconsolida.h"

#include <exception>

#include "accounting/catalogo_rangos.h"
#include "accounting/consolida.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/traza.h"

namespace {

const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
// TEXTFIELD_LIMITED turns the column count into a maximum length: "Vigente" takes one character,
// and the branch at most six, so no more than 999999.
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;

}  // namespace

// clang-format off
FXDEFMAP(Consolida_Window) Consolida_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Consolida_Window::ID_AGREGAR,   Consolida_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, Consolida_Window::ID_CLEAR,     Consolida_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, Consolida_Window::ID_BORRAR,    Consolida_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, Consolida_Window::ID_CONSOLIDA, Consolida_Window::onCmdConsolida),
  FXMAPFUNC(SEL_CLOSE,   0,                              Consolida_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  0,                              Consolida_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Consolida_Window, FXMDIChild, Consolida_WindowMap, ARRAYNUMBER(Consolida_WindowMap))

Consolida_Window::Consolida_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Catalogo de Consolidaciones", nullptr, menu, 0, 20, 20, 680, 350) {
  // The buttons below pick their icons by position, 0 to 3, so this order must match theirs.
  for (const char** imagen : {nuevo_icon, borrar_icon, cerrar_icon, ok_icon})
    iconos.push_back(new FXXPMIcon(getApp(), imagen));
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);

  auto* conexiones = new FXGroupBox(marco, "Conexiones", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y);
  auto* hundido =
      new FXVerticalFrame(conexiones, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  lista = new FXList(hundido, this, ID_CONSOLIDA,
                     LIST_BROWSESELECT | HSCROLLING_OFF | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 0, 0, 150, 0);

  auto* centro = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  const auto campo = [this](FXMatrix* matriz, const char* titulo, int columnas, auto& valor, FXuint tipo) {
    new FXLabel(matriz, titulo, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
    // The target keeps a reference to valor, so valor must be a member that lives as long as the
    // window. Typing changes the member, and a value assigned to the member appears in the field
    // at FOX's next interface update.
    enlaces.push_back(new FXDataTarget(valor));
    new FXTextField(matriz, columnas, enlaces.back(), FXDataTarget::ID_VALUE, kCampo | tipo);
  };
  auto* identificacion =
      new FXGroupBox(centro, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* id = new FXMatrix(identificacion, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  campo(id, "Sucursal:", 6, sucursal, TEXTFIELD_INTEGER);
  auto* parametros = new FXGroupBox(centro, "Parametros", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* datos = new FXMatrix(parametros, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  campo(datos, "Servidor:", 40, host, 0);
  campo(datos, "Base Datos:", 20, baseDatos, 0);
  campo(datos, "Esquema:", 20, esquema, 0);
  campo(datos, "Usuario:", 20, usuario, 0);
  campo(datos, "Password:", 20, password, TEXTFIELD_PASSWD);
  campo(datos, "Vigente:", 1, vigente, 0);

  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Nuevo", iconos[0], this, ID_CLEAR, kBoton);
  new FXButton(botones, "&Borrar", iconos[1], this, ID_BORRAR, kBoton);
  new FXButton(botones, "&Cerrar", iconos[2], this, FXMDIChild::ID_MDI_CLOSE, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Aceptar", iconos[3], this, ID_AGREGAR, kBoton | LAYOUT_SIDE_BOTTOM);

  Load();
  Clear();
  // consolida does not belong to the window and may still hold a row from earlier use; without
  // this, a first save could take the update branch.
  consolida.setIsNew(true);
  trazaTexto("terminando creacion frm consolida");
  // FOX needs the explicit create() for a window built while the program is already running; only
  // then can it take the focus.
  create();
  setFocus();
  mdiArray[kBandera] = 1;
}

Consolida_Window::~Consolida_Window() {
  mdiArray[kBandera] = 0;
  // Targets and icons are not child windows, so FOX does not delete them with the window.
  for (FXDataTarget* enlace : enlaces) delete enlace;
  for (FXIcon* icono : iconos) delete icono;
}

void Consolida_Window::Clear() {
  // Only the window's members are emptied. consolida keeps its data and its flag, so a caller that
  // starts a new record must also call setIsNew(true).
  sucursal = 0;
  host = baseDatos = esquema = usuario = password = vigente = FXString::null;
}

void Consolida_Window::Load() {
  lista->clearItems();
  Catalogo::LoadConsolidas();
  // Items are appended in catalog order, which keeps list index i equal to Consolidas.Item(i).
  for (int i = 0; i < Catalogo::Consolidas.count; ++i)
    lista->appendItem(Catalogo::Consolidas.Item(i).getBaseDatos());
}

void Consolida_Window::Read() {
  sucursal = static_cast<FXint>(consolida.getSucursalID());
  host = consolida.getHost();
  baseDatos = consolida.getBaseDatos();
  esquema = consolida.getEsquema();
  usuario = consolida.getUsuarioDB();
  password = consolida.getPasswordDB();
  vigente = consolida.getVigente();
}

void Consolida_Window::Update() {
  consolida.setSucursalID(sucursal);
  consolida.setHost(host.text());
  consolida.setBaseDatos(baseDatos.text());
  consolida.setEsquema(esquema.text());
  consolida.setUsuarioDB(usuario.text());
  consolida.setPasswordDB(password.text());
  consolida.setVigente(vigente.text());
}

void Consolida_Window::eligeSucursal(long buscada) {
  for (int i = 0; i < Catalogo::Consolidas.count; ++i) {
    if (Catalogo::Consolidas.Item(i).getSucursalID() != buscada) continue;
    consolida = Catalogo::Consolidas.Item(i);
    Read();
    // Neither call notifies the target by default, so onCmdConsolida does not run; that is why the
    // record and the fields are filled above.
    lista->setCurrentItem(i);
    lista->selectItem(i);
    return;
  }
}

void Consolida_Window::guarda() {
  Update();
  // Without changes there is neither a question nor a write.
  if (!consolida.getDataChanged()) return;
  // Checked before the question, so an exception from here reaches onCmdAgregar with nothing asked
  // or written.
  consolida.Check();
  if (consolida.IsNew()) {
    if (pregunta(this, MBOX_YES_NO, consolida.clase(), "Registrar ?") != MBOX_CLICKED_YES) return;
    consolida.AddNew();
  } else {
    if (pregunta(this, MBOX_YES_NO, consolida.clase(), "Guardar cambios realizados ?") != MBOX_CLICKED_YES)
      return;
    // The record's own Update, which stores the row; the window's Update above only copied the
    // fields into it.
    consolida.Update();
  }
  // The row as the server keeps it, without its password.
  const long guardada = consolida.getSucursalID();
  // The reload must come first, because eligeSucursal searches the catalog. If branch 7 was just
  // added and comes back as the fourth row, the search stops at i = 3 and selects item 3.
  Load();
  eligeSucursal(guardada);
}

long Consolida_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    guarda();
  } catch (const std::exception& falla) {
    // The exception ends here, so it does not unwind through FOX's event dispatch.
    reportaFalla(this, falla);
  }
  return 1;
}

long Consolida_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  consolida.setIsNew(true);
  return 1;
}

long Consolida_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  try {
    // The row is looked up by the branch in the field, whatever the list has selected, and Read
    // shows it before the user is asked to delete it.
    consolida.setSucursalID(sucursal);
    consolida.Find();
    Read();
    // Still new after Find means that no row was found: the fields are emptied and nothing is
    // deleted.
    if (consolida.IsNew()) {
      Clear();
    } else if (pregunta(this, MBOX_YES_NO, consolida.clase(), "Borrar el registro ?") == MBOX_CLICKED_YES) {
      consolida.Delete();
      Load();
      Clear();
      // The deleted row must not be saved as an update, so the next save is made to add.
      consolida.setIsNew(true);
    }
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The list goes on with the click too.
long Consolida_Window::onCmdConsolida(FXObject*, FXSelector, void*) {
  const int posicion = lista->getCurrentItem();
  // An empty list has -1 as its current item; record and fields then stay as they are.
  if (posicion >= 0 && posicion < Catalogo::Consolidas.count) {
    consolida = Catalogo::Consolidas.Item(posicion);
    Read();
    consolida.setDataChanged(false);
    // A row taken from the catalog is already stored, so a later save must go through guarda's
    // update branch.
    consolida.setIsNew(false);
  }
  return 0;
}

long Consolida_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
