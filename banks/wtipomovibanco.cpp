/*
 * Lists the kinds of bank movement and lets the user create, change, find and delete them. Typed
 * text reaches the strings through data targets; Update checks it and copies it to the global
 * tipomovibanco, and Read copies that record back to the fields. The list and the map
 * Catalogo::TipoMoviBancos are refilled together by Load, because a map key doubles as a list row
 * number.
 */
#include "banks/wtipomovibanco.h"

#include <cstdio>

#include "banks/catalogo_bancos.h"
#include "foundation/campoclave.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/ventanacatalogo.h"
#include "foundation/ventanamdi.h"

cTipoMoviBanco tipomovibanco;

namespace {

const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_Y | LAYOUT_FILL_ROW;
// TEXTFIELD_LIMITED makes a field's column count its maximum length too, so the widths 2 and 30
// below match the limits Update checks.
const FXuint kCampo = TEXTFIELD_NORMAL | TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y;
// Slot in mdiArray that holds 1 while this window exists and 0 after its destruction.
constexpr int kBandera = 3;

}  // namespace

// clang-format off
FXDEFMAP(TipoMoviBanco_Window) TipoMoviBanco_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, TipoMoviBanco_Window::ID_ACEPTAR, TipoMoviBanco_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, TipoMoviBanco_Window::ID_BUSCAR,  TipoMoviBanco_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND, TipoMoviBanco_Window::ID_NUEVO,   TipoMoviBanco_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, TipoMoviBanco_Window::ID_BORRAR,  TipoMoviBanco_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, TipoMoviBanco_Window::ID_LISTA,   TipoMoviBanco_Window::onCmdTipoMoviBanco),
  FXMAPFUNC(SEL_COMMAND, TipoMoviBanco_Window::ID_SIGNO,   TipoMoviBanco_Window::onCmdOperacionSumaResta),
  FXMAPFUNC(SEL_CLOSE,   0,                                TipoMoviBanco_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(TipoMoviBanco_Window, FXMDIChild, TipoMoviBanco_WindowMap, ARRAYNUMBER(TipoMoviBanco_WindowMap))

TipoMoviBanco_Window::TipoMoviBanco_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Catalogo Movimientos Bancarios", nullptr, menu, 0, 20, 20, 650, 180) {
  FXApp* app = getApp();
  const char** imagenes[] = {nuevo_icon, find_icon, borrar_icon, cerrar_icon, ok_icon};
  for (int i = 0; i < 5; ++i) iconos[i] = new FXXPMIcon(app, imagenes[i]);

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  lista = listaDeCatalogo(marco, "Movimiento", this, 150);

  auto* centro = new FXVerticalFrame(marco, LAYOUT_FILL);
  auto* cajaClave =
      new FXGroupBox(centro, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* matrizClave = new FXMatrix(cajaClave, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(matrizClave, "Clave:", nullptr, kEtiqueta);
  enlaceClave = new FXDataTarget(clave);
  // With TEXTFIELD_ENTER_ONLY the field sends its command on Enter, not when it loses the focus.
  new CampoClave(matrizClave, 2, enlaceClave, FXDataTarget::ID_VALUE, kCampo | TEXTFIELD_ENTER_ONLY);
  auto* cajaDatos =
      new FXGroupBox(centro, "Datos del Movimiento", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL);
  auto* matriz = new FXMatrix(cajaDatos, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL);
  new FXLabel(matriz, "Descripción:", nullptr, kEtiqueta);
  enlaceDescripcion = new FXDataTarget(descripcion);
  new FXTextField(matriz, 30, enlaceDescripcion, FXDataTarget::ID_VALUE, kCampo);
  new FXLabel(matriz, "Incrementar Saldo:", nullptr, kEtiqueta);
  incrementa =
      new FXCheckButton(matriz, FXString::null, this, ID_SIGNO, CHECKBUTTON_NORMAL | LAYOUT_CENTER_Y);

  comandosDeCatalogo(marco, this, iconos);

  Load();
  Clear();
  // Clear resets only the fields, and the global record may still hold data from an earlier
  // window, so it is marked new separately.
  tipomovibanco.setIsNew(true);
  std::printf("terminando creacion frm tipomovibanco\n");
  creceAlContenido(*this);
  // FOX needs an explicit create for a window built while the application is already running.
  create();
  setFocus();
  mdiArray[kBandera] = 1;
}

TipoMoviBanco_Window::~TipoMoviBanco_Window() {
  mdiArray[kBandera] = 0;
  // Data targets and icons are not child widgets, so FOX does not delete them with the window.
  delete enlaceClave;
  delete enlaceDescripcion;
  for (FXIcon* icono : iconos) delete icono;
}

void TipoMoviBanco_Window::Load() {
  lista->clearItems();
  Catalogo::LoadTipoMoviBancos();
  for (const auto& [fila, t] : Catalogo::TipoMoviBancos) lista->appendItem(t.getDescriTipoMoviBanco());
}

// The minus sign and the unchecked button must agree, since the button changes signo only when
// clicked.
void TipoMoviBanco_Window::Clear() {
  clave = descripcion = "";
  signo = "-";
  incrementa->setCheck(false);
}

void TipoMoviBanco_Window::Read() {
  clave = tipomovibanco.getTipoMoviBancoID();
  descripcion = tipomovibanco.getDescriTipoMoviBanco();
  signo = tipomovibanco.getOperacionSumaResta();
  incrementa->setCheck(signo == "+");
}

// Both checks come before the first setter, so one that throws leaves the record untouched.
void TipoMoviBanco_Window::Update() {
  revisaCaptura(clave.text(), 2, "La clave");
  revisaCaptura(descripcion.text(), 30, "La descripción");
  tipomovibanco.setTipoMoviBancoID(clave.text());
  tipomovibanco.setDescriTipoMoviBanco(descripcion.text());
  tipomovibanco.setOperacionSumaResta(signo.text());
}

// Selects the row whose key matches; without a match the selection stays as it was.
void TipoMoviBanco_Window::muestraFila(const char* buscada) {
  for (const auto& [fila, t] : Catalogo::TipoMoviBancos)
    if (FXString(t.getTipoMoviBancoID()) == buscada) {
      lista->setCurrentItem(fila);
      return;
    }
}

long TipoMoviBanco_Window::onCmdOperacionSumaResta(FXObject*, FXSelector, void*) {
  signo = incrementa->getCheck() ? "+" : "-";
  return 1;
}

long TipoMoviBanco_Window::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  tipomovibanco.setIsNew(true);
  return 1;
}

long TipoMoviBanco_Window::onCmdFind(FXObject*, FXSelector, void*) {
  tipomovibanco.setTipoMoviBancoID(clave.text());
  tipomovibanco.Find();
  if (tipomovibanco.IsNew()) {
    mensajeInformacion(this, MBOX_OK, tipomovibanco.clase(), "Registro NO encontrado");
    // The typed key is wiped as well, while the record stays marked new.
    Clear();
    return 1;
  }
  Read();
  muestraFila(tipomovibanco.getTipoMoviBancoID());
  return 1;
}

long TipoMoviBanco_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    Update();
    // Reloading empties the list, so the saved kind is located again by key rather than by its
    // former position.
    guardaEnCatalogo(
        this, lista, tipomovibanco, [this] { Load(); },
        [this] { muestraFila(tipomovibanco.getTipoMoviBancoID()); });
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long TipoMoviBanco_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  try {
    // The key in the field decides what is deleted, not the row selected in the list.
    tipomovibanco.setTipoMoviBancoID(clave.text());
    borraDeCatalogo(
        this, tipomovibanco, [this] { Read(); }, [this] { Clear(); }, [this] { Load(); });
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Copies the record from the loaded map without calling Find. With no current item the index is
// -1, which matches no row, and nothing changes.
long TipoMoviBanco_Window::onCmdTipoMoviBanco(FXObject*, FXSelector, void*) {
  const auto fila = Catalogo::TipoMoviBancos.find(lista->getCurrentItem());
  if (fila == Catalogo::TipoMoviBancos.end()) return 1;
  tipomovibanco = fila->second;
  Read();
  // A record just taken from the catalogue has no edits yet.
  tipomovibanco.setDataChanged(false);
  return 1;
}

// Answering SEL_CLOSE with 1 marks it as handled, and FOX then leaves the window open.
long TipoMoviBanco_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
