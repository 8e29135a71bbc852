/*
 * Lets the user enter or edit one contract that belongs to the caller, which must keep it alive
 * while the dialog is open. The constructor builds the tabs and then either loads a stored
 * contract and shows it with Read, or empties both contract and fields. Read copies the contract
 * into the fields and Update copies the fields back; only onCmdAgregar saves. The attached persons
 * skip that copying, since their dialog is handed the contract itself. The product to save is held
 * in claveMovimiento, not taken from the combo box.
 */
#include "savings/wcontratodetalle.h"

#include <cstring>
#include <exception>

#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/launcher.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"
#include "members/tablabeneficiarios.h"
#include "savings/catalogo_ahorro.h"
#include "savings/contrato.h"
#include "savings/wbeneficiariocontrato.h"

namespace {

// TEXTFIELD_LIMITED makes the column count of a field also the most characters it accepts, so
// changing a width changes what can be typed.
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kNumero = kCampo | TEXTFIELD_INTEGER | JUSTIFY_RIGHT;
const FXuint kReal = kCampo | TEXTFIELD_REAL | JUSTIFY_RIGHT;
const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;

// Adds exactly two children, a label and a field, which fill one row of the two-column matrix.
// Anything else placed in that matrix must also come in pairs or the later rows shift.
FXTextField* fila(FXMatrix* m, const char* etiqueta, int columnas, FXuint opciones) {
  new FXLabel(m, etiqueta, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  return new FXTextField(m, columnas, nullptr, 0, opciones);
}

}  // namespace

// clang-format off
FXDEFMAP(ContratoDetalle_Window) ContratoDetalle_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       ContratoDetalle_Window::ID_TIPOMOVIMIENTO,    ContratoDetalle_Window::onCmdTipoMovimiento),
  FXMAPFUNCS(SEL_COMMAND,       ContratoDetalle_Window::ID_CALCONTRATO,       ContratoDetalle_Window::ID_CALVENCIMIENTO, ContratoDetalle_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND,       ContratoDetalle_Window::ID_PERIODO,           ContratoDetalle_Window::onCmdPeriodo),
  FXMAPFUNC(SEL_COMMAND,       ContratoDetalle_Window::ID_NUEVOBENEFICIARIO, ContratoDetalle_Window::onCmdNuevoBeneficiario),
  FXMAPFUNC(SEL_DOUBLECLICKED, ContratoDetalle_Window::ID_TABLA,             ContratoDetalle_Window::onCmdEditBeneficiario),
  FXMAPFUNC(SEL_COMMAND,       ContratoDetalle_Window::ID_AGREGAR,           ContratoDetalle_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND,       ContratoDetalle_Window::ID_IMPRIMIR,          ContratoDetalle_Window::onCmdImprimir),
  FXMAPFUNC(SEL_CLOSE,         0,                                            ContratoDetalle_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(ContratoDetalle_Window, FXDialogBox, ContratoDetalle_WindowMap,
            ARRAYNUMBER(ContratoDetalle_WindowMap))

ContratoDetalle_Window::ContratoDetalle_Window(FXWindow* owner, cContrato* elContrato, int indice)
    : FXDialogBox(owner, "Contrato", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE), contrato(elContrato) {
  // The position in this array is the index used for iconos further down: 0 accept, 1 close, 2
  // calendar, 3 new, 4 print. A new image belongs at the end, with the array size and the loop
  // bound raised to match.
  const char** imagenes[] = {ok_icon, cerrar_icon, calendario, nuevo_icon, netprint};
  for (int i = 0; i < 5; ++i) iconos[i] = new FXXPMIcon(getApp(), imagenes[i]);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  auto* pestanas = new FXTabBook(marco, nullptr, 0, TABBOOK_NORMAL | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  new FXTabItem(pestanas, "&Datos Generales");
  auto* hoja = new FXVerticalFrame(pestanas, FRAME_RAISED | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupo = new FXGroupBox(hoja, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X);
  auto* m = new FXMatrix(grupo, 2, MATRIX_BY_COLUMNS);
  new FXLabel(m, "Tipo de Contrato:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  tipos = new FXComboBox(m, 2, this, ID_TIPOMOVIMIENTO, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  tipos->setNumVisible(6);
  new FXLabel(m, "Manejo:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  manejo = new FXComboBox(m, 2, nullptr, 0, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  manejo->setNumVisible(6);
  for (const char* nombre : cContrato::kManejos) manejo->appendItem(nombre);
  new FXLabel(m, "Fecha Contrato:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  // The date field and its button share a frame so that together they take a single cell of the
  // matrix.
  auto* celdaContrato = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  fechaContrato = new cFecha(this, celdaContrato, 10, nullptr, 0, kCampo);
  new FXButton(celdaContrato, FXString::null, iconos[2], this, ID_CALCONTRATO, BUTTON_NORMAL);
  numero = fila(m, "No. de Contrato:", 10, kNumero);
  // The user cannot type here; the number is set only from code, by Read or when a product is
  // chosen.
  numero->disable();
  depositos = fila(m, "Num. depositos:", 6, kNumero);
  new FXLabel(m, "Periodo días:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  auto* celdaPeriodo = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  periodo = new FXTextField(celdaPeriodo, 6, nullptr, 0, kNumero);
  new FXButton(celdaPeriodo, "...", nullptr, this, ID_PERIODO, BUTTON_NORMAL);
  new FXLabel(m, "Fecha Vencimiento:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  auto* celdaVence = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  fechaVencimiento = new cFecha(this, celdaVence, 10, nullptr, 0, kCampo);
  new FXButton(celdaVence, FXString::null, iconos[2], this, ID_CALVENCIMIENTO, BUTTON_NORMAL);
  monto = fila(m, "Monto:", 10, kReal);
  tasa = fila(m, "Tasa del contrato:", 6, kReal);
  obs = fila(m, "Obs:", 40, kCampo);

  tabla = hojaBeneficiarios(pestanas, this, ID_TABLA, ID_NUEVOBENEFICIARIO, iconos[3]);

  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Cerrar", iconos[1], this, FXDialogBox::ID_CANCEL, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Aceptar", iconos[0], this, ID_AGREGAR,
               kBoton | LAYOUT_SIDE_BOTTOM | BUTTON_DEFAULT);
  new FXButton(botones, "&Imprimir", iconos[4], this, ID_IMPRIMIR,
               kBoton | LAYOUT_SIDE_BOTTOM | BUTTON_DEFAULT);

  // A contract is over a savings product: a type that keeps the member's
  // balance. Each entry remembers its place in the catalog.
  for (const auto& [posicion, tipo] : Catalogo::TipoMovimiento)
    if (std::strcmp(tipo.getAplicaSaldo(), "S") == 0)
      tipos->appendItem(tipo.getDescTipoMovimiento(), reinterpret_cast<void*>(static_cast<FXival>(posicion)));
  if (indice != -1) {
    // A stored contract is loaded again by Find, so the dialog does not depend on how complete the
    // caller's list row is. If the load fails, the failure is reported and Read still shows what
    // the contract holds.
    contrato->setIsNew(false);
    try {
      contrato->Find();
    } catch (const std::exception& falla) {
      reportaFalla(this, falla);
    }
    Read();
  } else {
    // The caller passes the member inside the contract, and the contract's Clear would lose it, so
    // the id is saved first and put back afterwards.
    const long socio = contrato->getSocioID();
    contrato->Clear();
    contrato->setSocioID(socio);
    contrato->setIsNew(true);
    contrato->setDeleted(false);
    Clear();
  }
}

ContratoDetalle_Window::~ContratoDetalle_Window() {
  // FOX controls do not own the icons they show, so the dialog deletes them itself. The calendar
  // icon is shared by two buttons but is held once in the array, so it is deleted once.
  for (FXIcon* icono : iconos) delete icono;
}

void ContratoDetalle_Window::Clear() {
  for (FXTextField* campo : {fechaContrato, fechaVencimiento, numero, periodo, depositos, monto})
    campo->setText(FXString::null);
  tasa->setText("0");
  // In a FOX combo box -1 means that no entry is current, so a new contract starts with neither
  // product nor holding mode chosen.
  tipos->setCurrentItem(-1);
  manejo->setCurrentItem(-1);
  contrato->setIsNew(true);
  ResizeTabla();
}

// A holding mode or product the lists have no entry for shows none.
void ContratoDetalle_Window::Read() {
  const cContrato& c = *contrato;
  fechaContrato->setText(c.getFechaContrato().AsDMY());
  fechaVencimiento->setText(c.getFechaven().AsDMY());
  numero->setText(FXStringVal(static_cast<FXlong>(c.getNoContrato())));
  periodo->setText(FXStringVal(c.getPeriodo()));
  depositos->setText(FXStringVal(c.getNumdeposito()));
  tasa->setText(textoReal(c.getTasaContrato()));
  monto->setText(importeEditable(c.getMonto()));
  // The combo entries were added in the order of kManejos, so the holding mode is also the entry's
  // index. The range test keeps a stored value outside that table from being used as an index.
  manejo->setCurrentItem(c.getManejo() >= 0 && c.getManejo() < cContrato::kNumManejos ? c.getManejo() : -1);
  const int tipo = Catalogo::PosicionTipoMovimiento(c.getTipoMovimientoID());
  // Entries are found by the catalog position stored with them, because the list leaves out
  // products that keep no balance. If catalog positions 0, 2 and 5 qualify, position 5 is entry 2.
  tipos->setCurrentItem(tipos->findItemByData(reinterpret_cast<void*>(static_cast<FXival>(tipo))));
  // Kept apart from the combo box, so a contract whose product is not listed still saves with its
  // own code unless another product is chosen.
  claveMovimiento = c.getTipoMovimientoID();
  obs->setText(c.getObs());
  ResizeTabla();
}

// A text longer than the notes' room is refused, never cut.
void ContratoDetalle_Window::Update() {
  // Runs before the first setter, so refused notes leave the contract as it was.
  revisaCaptura(obs->getText().text(), 43, "Las observaciones");
  cContrato& c = *contrato;
  c.setTipoMovimientoID(claveMovimiento.text());
  c.setFechaContrato(fechaTecleada(fechaContrato->getText()));
  c.setFechaven(fechaTecleada(fechaVencimiento->getText()));
  c.setNoContrato(FXLongVal(numero->getText()));
  c.setObs(obs->getText().text());
  c.setEstatusContrato(1);
  // With nothing chosen this stores -1, which Read shows again as no entry.
  c.setManejo(manejo->getCurrentItem());
  // Empty text converts to 0 here, and likewise for the number of deposits.
  c.setPeriodo(FXIntVal(periodo->getText()));
  c.setTasaContrato(numeroCapturado(tasa->getText(), "Tasa del contrato").aReal());
  c.setMonto(montoCapturado(monto->getText(), "Monto"));
  c.setNumdeposito(FXIntVal(depositos->getText()));
}

// The number shown is only a proposal: the server draws the stored one.
long ContratoDetalle_Window::onCmdTipoMovimiento(FXObject*, FXSelector, void*) {
  const int elegido = tipos->getCurrentItem();
  if (elegido < 0) return 1;
  const auto tipo =
      Catalogo::TipoMovimiento.find(static_cast<int>(reinterpret_cast<FXival>(tipos->getItemData(elegido))));
  if (tipo == Catalogo::TipoMovimiento.end()) return 1;
  // The code is taken before the server is asked for a number, so the choice stands even when that
  // request fails and the number field keeps its old text.
  claveMovimiento = tipo->second.getTipoMovimientoID();
  try {
    const long siguiente = cContrato::NextNoContrato(claveMovimiento.text());
    trazaTexto(std::to_string(siguiente));
    numero->setText(FXStringVal(static_cast<FXlong>(siguiente)));
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Serves both calendar buttons. The message map binds the range from ID_CALCONTRATO to
// ID_CALVENCIMIENTO, so the two must stay adjacent in the enum; an id put between them would land
// here and be treated as the due date.
long ContratoDetalle_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  eligeFecha(this, FXSELID(sel) == ID_CALCONTRATO ? *fechaContrato : *fechaVencimiento, "%d/%d/%d");
  return 1;
}

long ContratoDetalle_Window::onCmdPeriodo(FXObject*, FXSelector, void*) {
  // Works from what is typed in the fields, not from the contract, and replaces the due date
  // shown. Later changes to the start date, period or deposits do not move it until the button is
  // pressed again.
  const date vence = cContrato::Vencimiento(fechaTecleada(fechaContrato->getText()),
                                            FXIntVal(periodo->getText()), FXIntVal(depositos->getText()));
  fechaVencimiento->setText(vence.AsDMY());
  return 1;
}

void ContratoDetalle_Window::abreBeneficiario(int posicion) {
  {
    BeneficiarioContrato_Window dialogo(this, contrato, posicion);
    ejecutaModal(dialogo);
  }
  // Set even if the person's dialog was cancelled. The persons are held in a list of their own,
  // and this mark makes the contract count as changed when only that list was touched.
  contrato->setDataChanged(true);
  ResizeTabla();
}

long ContratoDetalle_Window::onCmdNuevoBeneficiario(FXObject*, FXSelector, void*) {
  abreBeneficiario(-1);
  return 1;
}

long ContratoDetalle_Window::onCmdEditBeneficiario(FXObject*, FXSelector, void* ptr) {
  const int fila = beneficiarioElegido(this, tabla, ptr, contrato->Beneficiarios());
  // A negative row means that no person was picked; it must stop here, because abreBeneficiario
  // takes -1 as a request for a new one.
  if (fila >= 0) abreBeneficiario(fila);
  return 1;
}

long ContratoDetalle_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // An id of 0 means the contract has never been stored, so it is treated as new whatever mark
    // it arrived with.
    if (contrato->getContratoID() == 0) contrato->setIsNew(true);
    // The dialog's own Update, which fills the contract from the fields. It has to precede Check,
    // which looks at the contract and knows nothing of the fields.
    Update();
    contrato->Check();
    if (!contrato->IsNew() && contrato->getContratoID() != 0) {
      contrato->Update();
    } else if (pregunta(this, MBOX_YES_NO, contrato->clase(), "Registrar ?") == MBOX_CLICKED_YES) {
      contrato->AddNew();
      mensajeInformacion(this, MBOX_OK, contrato->clase(), "Transacción exitosa");
    }
    // An exception from any step above jumps past this line, so the dialog stays open with the
    // typed values for another try.
    handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The document names one contract: its movement type with its number.
long ContratoDetalle_Window::onCmdImprimir(FXObject*, FXSelector, void*) {
  if (contrato->getContratoID() < 1) {
    mensajeError(this, MBOX_OK, "Error en Validación", "Debe seleccionar primeramente el Contrato.");
    return 1;
  }
  // Type and number come from the contract, so edits not yet accepted do not affect the document.
  // The type is encoded because a code may be padded with a blank, as in "A ", and a raw blank
  // cannot stand in an address.
  const FXString direccion =
      direccionDocumento("/contratomovimiento/imprimircontratomovimiento?tipomovimiento=" +
                         codificaParte(contrato->getTipoMovimientoID()) +
                         "&nocontrato=" + FXStringVal(static_cast<FXlong>(contrato->getNoContrato())));
  trazaTexto(direccion.text());
  muestraDocumento(this, direccion);
  return 1;
}

// Returning 1 marks the close request as handled without closing anything, so the title bar's
// close box has no effect. The "&Cerrar" button leaves through ID_CANCEL instead.
long ContratoDetalle_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

void ContratoDetalle_Window::ResizeTabla() { muestraBeneficiarios(tabla, contrato->Beneficiarios()); }
