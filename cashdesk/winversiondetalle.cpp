/*
 * Edits one investment through the caller's pointer. The constructor builds the controls and fills
 * them with Clear for a new record or Read for a stored one; Update copies them back into the
 * record, in memory, before a command stores, cancels or withdraws. The chosen type lives both in
 * `claveTipo` and in the combo, and it sets maturity and rate. The commands that move money go
 * through liquida, which posts and settles inside one transaction and then reloads, prints and
 * closes. A command that fails there reports the error and leaves the dialog open.
 */
#include "cashdesk/winversiondetalle.h"

#include <exception>

#include "cashdesk/consultascaja.h"
#include "cashdesk/movcaja.h"
#include "cashdesk/wcobro.h"
#include "catalog/permisosmodulos.h"
#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/dinero.h"
#include "foundation/engine.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/launcher.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"
#include "members/tablabeneficiarios.h"
#include "members/wbeneficiario.h"
#include "savings/catalogo_ahorro.h"
#include "savings/inversion.h"

namespace {

// An amount in an editable field: plain digits, which the field reads back.
FXString textoMonto(Dinero monto) { return monto.sql().c_str(); }

// TEXTFIELD_LIMITED caps the input at the column count, so the widths given to the fields are also
// input limits: 4 characters for the term, 14 for a deposit.
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kNumero = kCampo | TEXTFIELD_INTEGER | JUSTIFY_RIGHT;
const FXuint kReal = kCampo | TEXTFIELD_REAL | JUSTIFY_RIGHT;
// The teller cannot type in these, but the code fills them, and Update reads the IDE and the net
// deposit back from their text.
const FXuint kLectura = FRAME_SUNKEN | FRAME_THICK | TEXTFIELD_READONLY | JUSTIFY_RIGHT;
const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
const FXuint kCombo = COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK;

// Adds exactly two children, label and field, which fill one row of the two-column matrix. The
// matrix owns them, so nothing here is deleted by hand.
FXTextField* fila(FXMatrix* m, const char* etiqueta, int columnas, FXuint opciones) {
  new FXLabel(m, etiqueta, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  return new FXTextField(m, columnas, nullptr, 0, opciones);
}

FXComboBox* combo(FXMatrix* m, const char* etiqueta, FXObject* destino, FXSelector id,
                  std::initializer_list<const char*> opciones) {
  new FXLabel(m, etiqueta, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  auto* c = new FXComboBox(m, 30, destino, id, kCombo);
  for (const char* opcion : opciones) c->appendItem(opcion);
  // Two options show two rows and five or more show six. An empty list would show none, which is
  // why the type combo, filled later, sets its own number.
  c->setNumVisible(opciones.size() > 4 ? 6 : static_cast<int>(opciones.size()));
  c->setCurrentItem(-1);
  return c;
}

FXString fechaTexto(const date& fecha) {
  return FXStringFormat("%02d/%02d/%04d", fecha.day(), fecha.month(), fecha.year());
}

// Turns a stored value outside the list into -1, nothing selected, so that no invalid index
// reaches the combo. With 3 items, 2 stays 2 and 3 becomes -1.
int itemValido(const FXComboBox* c, int item) { return item >= 0 && item < c->getNumItems() ? item : -1; }

}  // namespace

// clang-format off
FXDEFMAP(InversionDetalle_Window) InversionDetalle_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       InversionDetalle_Window::ID_AGREGAR,           InversionDetalle_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND,       InversionDetalle_Window::ID_TIPOINVERSION,     InversionDetalle_Window::onCmdTipoInversion),
  FXMAPFUNC(SEL_COMMAND,       InversionDetalle_Window::ID_PLAZO,             InversionDetalle_Window::onCmdPlazo),
  FXMAPFUNCS(SEL_COMMAND,       InversionDetalle_Window::ID_CALINVERSION,      InversionDetalle_Window::ID_CALVENCIMIENTO, InversionDetalle_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND,       InversionDetalle_Window::ID_NUEVOBENEFICIARIO, InversionDetalle_Window::onCmdNuevoBeneficiario),
  FXMAPFUNC(SEL_DOUBLECLICKED, InversionDetalle_Window::ID_TABLA,             InversionDetalle_Window::onCmdEditBeneficiario),
  FXMAPFUNC(SEL_COMMAND,       InversionDetalle_Window::ID_CANCELAR,          InversionDetalle_Window::onCmdCancelar),
  FXMAPFUNC(SEL_COMMAND,       InversionDetalle_Window::ID_EFECTIVO,          InversionDetalle_Window::onCmdEfectivo),
  FXMAPFUNC(SEL_COMMAND,       InversionDetalle_Window::ID_MOVCAJA,           InversionDetalle_Window::onCmdRegistraPoliza),
  FXMAPFUNC(SEL_COMMAND,       InversionDetalle_Window::ID_RETIROINVERSION,   InversionDetalle_Window::onCmdRetiroInversion),
  FXMAPFUNC(SEL_COMMAND,       InversionDetalle_Window::ID_RETIROINTERES,     InversionDetalle_Window::onCmdRetiroInteres),
  FXMAPFUNC(SEL_COMMAND,       InversionDetalle_Window::ID_REINVERSION,       InversionDetalle_Window::onCmdReinversion),
  FXMAPFUNCS(SEL_COMMAND,       InversionDetalle_Window::ID_PAGARE,            InversionDetalle_Window::ID_PLANPAGOS,      InversionDetalle_Window::onCmdDocumento),
  FXMAPFUNC(SEL_CLOSE,         0,                                             InversionDetalle_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(InversionDetalle_Window, FXDialogBox, InversionDetalle_WindowMap,
            ARRAYNUMBER(InversionDetalle_WindowMap))

InversionDetalle_Window::InversionDetalle_Window(FXWindow* owner, cInversion* laInversion, int indice)
    : FXDialogBox(owner, "Inversión", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE), inversion(laInversion) {
  // The order fixes the indexes used below: 0 accept, 1 close, 2 calendar, 3 new beneficiary.
  const char** imagenes[] = {ok_icon, cerrar_icon, calendario, nuevo_icon};
  for (int i = 0; i < 4; ++i) iconos[i] = new FXXPMIcon(getApp(), imagenes[i]);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  auto* pestanas = new FXTabBook(marco, nullptr, 0, TABBOOK_NORMAL | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // FXTabBook pairs its children, a tab item followed by its page, so the page has to be created
  // right after its tab.
  new FXTabItem(pestanas, "&Datos Generales");
  auto* hoja = new FXVerticalFrame(pestanas, FRAME_RAISED | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* m = new FXMatrix(hoja, 2, MATRIX_BY_COLUMNS);
  clasificacion = combo(m, "Clasificación:", nullptr, 0, {"Inversión Normal", "Certificado Aportacion"});
  new FXLabel(m, "Plazo:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  // The frame makes field and button a single matrix cell; added directly they would take two and
  // shift the rows after them.
  auto* celdaPlazo = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  plazo = new FXTextField(celdaPlazo, 4, nullptr, 0, kNumero);
  new FXButton(celdaPlazo, "...", nullptr, this, ID_PLAZO, BUTTON_NORMAL);
  tipos = combo(m, "Tipo de Inversión:", this, ID_TIPOINVERSION, {});
  tipos->setNumVisible(6);
  // Items are appended in catalog order, and later the item index itself is looked up as the
  // catalog key. The keys therefore have to run 0, 1, 2 and so on without a gap for combo and
  // catalog to agree.
  for (const auto& [posicion, tipo] : Catalogo::TipoInversiones)
    tipos->appendItem(FXStringFormat("%s %s", tipo.getTipoInversionID(), tipo.getDescTipoInversion()));
  tipos->setCurrentItem(-1);
  manejo = combo(m, "Tipo de cuenta:", nullptr, 0, {"Titular", "Mancomunada", "Indistinta"});
  manejo->setNumVisible(6);
  efectivo = fila(m, "Deposito efectivo:", 14, kReal);
  documentos = fila(m, "Deposito documentos:", 14, kReal);
  new FXButton(m, "Calcular IDE", nullptr, this, ID_EFECTIVO, BUTTON_NORMAL);
  // Fills the cell beside the button; without it each label after this would land in the column of
  // the fields.
  new FXLabel(m, FXString::null);
  ide = fila(m, "IDE:", 12, kLectura);
  neto = fila(m, "Deposito Neto:", 12, kLectura);
  new FXLabel(m, "Fecha Inversión:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  auto* celdaInversion = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  fechaInversion = new cFecha(this, celdaInversion, 10, nullptr, 0, kCampo);
  auto* calInversion = new FXButton(celdaInversion, FXString::null, iconos[2], this, ID_CALINVERSION);
  new FXLabel(m, "Fecha Vencimiento de Inversión:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  auto* celdaVence = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  fechaVencimiento = new cFecha(this, celdaVence, 10, nullptr, 0, kCampo);
  auto* calVence = new FXButton(celdaVence, FXString::null, iconos[2], this, ID_CALVENCIMIENTO);
  tasa = fila(m, "Tasa Interes Normal:", 6, kReal);
  new FXLabel(m, FXString::null);
  automatica = new FXCheckButton(m, "Reinversión Automatica");
  reinversion = combo(
      m, "Tipo Reinversion:", nullptr, 0,
      {"Depositar Capital e interes a movimientos", "Reinvertir Capital e interes",
       "Reinvertir Capital y pasar interes a movimientos", "Pago de Interes Parcial y pasar a movimientos"});
  pagare = fila(m, "No. de Pagare:", 6, kNumero);
  interes = fila(m, "Interés Generado:", 14, kLectura);
  depositoInteres = fila(m, "Depósito+Interés:", 14, kLectura);
  total = fila(m, "Total:", 14, kLectura);
  total->setText(CurrencyField(0.0));

  tabla = hojaBeneficiarios(pestanas, this, ID_TABLA, ID_NUEVOBENEFICIARIO, iconos[3]);

  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  // The message map has no entry for ID_CANCEL, so FXDialogBox's own handler gets it and ends the
  // modal loop.
  new FXButton(botones, "&Cerrar", iconos[1], this, FXDialogBox::ID_CANCEL, kBoton);
  new FXButton(botones, "&Aceptar", iconos[0], this, ID_AGREGAR, kBoton | BUTTON_DEFAULT);
  new FXFrame(botones, LAYOUT_FIX_HEIGHT, 0, 0, 0, 12);
  new FXButton(botones, "Plan Pagos", nullptr, this, ID_PLANPAGOS, kBoton);
  // Renewal is the maturity run's; from here it is only announced.
  auto* renueva = new FXButton(botones, "Reinv&ersión", nullptr, this, ID_REINVERSION, kBoton);
  renueva->disable();
  auto* retiroInteres = new FXButton(botones, "Retiro &Interes", nullptr, this, ID_RETIROINTERES, kBoton);
  auto* retiro = new FXButton(botones, "&Retiro Inversión", nullptr, this, ID_RETIROINVERSION, kBoton);
  auto* movCaja = new FXButton(botones, "Mov. Caja", nullptr, this, ID_MOVCAJA, kBoton);
  new FXHorizontalSeparator(botones);
  auto* cancelar = new FXButton(botones, "Cancelar", nullptr, this, ID_CANCELAR, kBoton);
  new FXButton(botones, "Pagare", nullptr, this, ID_PAGARE, kBoton);
  new FXButton(botones, "Certificado", nullptr, this, ID_CERTIFICADO, kBoton);

  // Without this permission the teller cannot edit maturity or rate, yet both still change:
  // disabled fields accept setText, and aplicaTipo and Update fill them from the type.
  if (!permitemod.Acceso(glogin, "MTAINV"))
    for (FXWindow* w : {static_cast<FXWindow*>(fechaVencimiento), static_cast<FXWindow*>(calVence),
                        static_cast<FXWindow*>(tasa)})
      w->disable();
  if (indice == -1) {
    // The member set by the caller is read before the record is cleared and restored after it,
    // because the IDE is worked out for that member.
    const long socio = inversion->getSocioID();
    inversion->Clear();
    inversion->setSocioID(socio);
    inversion->setIsNew(true);
    inversion->setDeleted(false);
    for (FXButton* b : {cancelar, movCaja, retiro, retiroInteres}) b->disable();
    // The dialog's own Clear, not the record's. It comes after the record is prepared, since it
    // asks the record for the next note number.
    Clear();
    return;
  }
  inversion->setIsNew(false);
  // Stays false when the reload fails: the error is shown and the dialog still opens, with both
  // withdrawals disabled.
  bool poliza = false;
  try {
    inversion->Find();
    poliza = inversion->PolizaGenerada();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  // Has to follow Find and precede the commands, because Update overwrites the record's deposit
  // and IDE with what the fields hold.
  depositoGuardado = inversion->getDepositoInversion();
  ideGuardado = inversion->getIde();
  // Capital from maturity on; interest inside the payment window of days
  // after the last interest payment.
  const date hoy = today();
  const int diasDelPago = dif_dates(inversion->getFechaPagoInversion(), hoy);
  // Both ends count. With a period of 30 and 5 payment days, interest can be withdrawn from day 30
  // to day 35 after the last payment, but not on day 29 or 36.
  const bool pagaInteres = gretirainteresinversion == 1 && diasDelPago >= gperiodopagoinversion &&
                           diasDelPago <= gperiodopagoinversion + gdiaspagoinversion;
  if (poliza) {
    for (FXWindow* w :
         {static_cast<FXWindow*>(efectivo), static_cast<FXWindow*>(neto), static_cast<FXWindow*>(ide),
          static_cast<FXWindow*>(fechaInversion), static_cast<FXWindow*>(calInversion),
          static_cast<FXWindow*>(tipos), static_cast<FXWindow*>(cancelar), static_cast<FXWindow*>(movCaja)})
      w->disable();
    // The maturity day itself already allows the withdrawal.
    if (hoy < inversion->getFechaVencimiento()) retiro->disable();
    if (!pagaInteres) retiroInteres->disable();
  } else {
    for (FXButton* b : {retiro, retiroInteres}) b->disable();
  }
  Read();
}

// FOX deletes child windows with their parent but not the icons they show. The array starts out
// null, so an object built by the default constructor can be destroyed too.
InversionDetalle_Window::~InversionDetalle_Window() {
  for (FXIcon* icono : iconos) delete icono;
}

// Scans the catalog for an exact match, so blanks at the end of the code matter; Read trims them
// before calling.
int InversionDetalle_Window::FindTipoInversion(const char* clave) {
  for (const auto& [posicion, tipo] : Catalogo::TipoInversiones)
    if (FXString(tipo.getTipoInversionID()) == clave) return posicion;
  return 0;
}

void InversionDetalle_Window::Clear() {
  plazo->setText("0");
  claveTipo = FXString::null;
  tipos->setCurrentItem(-1);
  // Zeros rather than blanks, because calculaNeto and Update read these fields back as amounts.
  for (FXTextField* campo : {neto, efectivo, ide, documentos}) campo->setText("0");
  for (FXTextField* campo : {fechaInversion, fechaVencimiento, interes, depositoInteres})
    campo->setText(FXString::null);
  tasa->setText("0");
  try {
    // Only a proposal: the field can be edited, and Update stores the number it then holds. If the
    // query fails, the error is shown and the rest of the form is still reset.
    pagare->setText(FXStringVal(static_cast<FXlong>(inversion->NextNoPagare())));
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  reinversion->setCurrentItem(-1);
  manejo->setCurrentItem(-1);
  automatica->setCheck(false);
  ResizeTabla();
}

void InversionDetalle_Window::Read() {
  const cInversion& inv = *inversion;
  claveTipo = inv.getTipoInversionID();
  claveTipo.trimEnd();
  const int posicion = FindTipoInversion(claveTipo.text());
  tipos->setCurrentItem(itemValido(tipos, posicion));
  // The classification is not taken from the investment but from its type in the catalog; a type
  // not found leaves the combo as it was.
  const auto tipo = Catalogo::TipoInversiones.find(posicion);
  if (tipo != Catalogo::TipoInversiones.end())
    clasificacion->setCurrentItem(itemValido(clasificacion, tipo->second.getClasificacionID()));
  manejo->setCurrentItem(itemValido(manejo, inv.getManejo()));
  neto->setText(textoMonto(inv.getDepositoInversion()));
  fechaInversion->setText(fechaTexto(inv.getFechaInversion()));
  fechaVencimiento->setText(fechaTexto(inv.getFechaVencimiento()));
  reinversion->setCurrentItem(itemValido(reinversion, inv.getNoDeRenovaciones()));
  tasa->setText(textoReal(inv.getTasaInteresNormalInversion()));
  automatica->setCheck(FXString(inv.getReinversionAutomatica()) == "S");
  // The record's DepositoNeto holds the cash part: Update fills it from this field, while the net
  // amount goes to DepositoInversion.
  efectivo->setText(textoMonto(inv.getDepositoNeto()));
  // The documents amount is not read from the record but worked back. With the IDE deducted, cash
  // 1000, documents 500 and IDE 20 give a net of 1480, and 20 + 1480 - 1000 returns the 500.
  documentos->setText(textoMonto(inv.getIde() + inv.getDepositoInversion() - inv.getDepositoNeto()));
  ide->setText(textoMonto(inv.getIde()));
  pagare->setText(FXStringVal(static_cast<FXlong>(inv.getReferenciaInversion())));
  interes->setText(CurrencyField(inv.getInteresInversion()));
  depositoInteres->setText(dinero(inv.getDepositoInversion() + inv.getInteresInversion()));
  // The term is worked out from the two dates: the 1st to the 29th of a month shows 28.
  plazo->setText(FXStringVal(dif_dates(inv.getFechaInversion(), inv.getFechaVencimiento())));
  ResizeTabla();
}

// A new investment's maturity follows its type; a stored one keeps the
// typed date. The payment dates start at the opening date.
void InversionDetalle_Window::Update() {
  // Thrown before the record is touched; the commands that call Update catch it and report it.
  if (claveTipo.empty()) throw std::runtime_error("No ha especificado el tipo de inversión");
  cInversion& inv = *inversion;
  // The combo's selection wins over the code kept so far. Without a selection the earlier code
  // stays, as when a stored type was not shown.
  const auto tipo = Catalogo::TipoInversiones.find(tipos->getCurrentItem());
  if (tipo != Catalogo::TipoInversiones.end()) claveTipo = tipo->second.getTipoInversionID();
  inv.setTipoInversionID(claveTipo.text());
  // Refreshes the net deposit from cash, documents and the IDE now shown, so the line below does
  // not store a total from before the last edit. The IDE itself is not worked out again.
  calculaNeto();
  inv.setDepositoInversion(montoCapturado(neto->getText(), "Deposito Neto"));
  const date apertura = fechaTecleada(fechaInversion->getText());
  inv.setFechaInversion(apertura);
  if (inv.IsNew()) {
    inv.setFechaPagoInversion(apertura);
    inv.setFechaPagoAnterior(apertura);
    inv.setFechaVencimiento(fechaTecleada(fechaVencimiento->getText()));
    if (tipo != Catalogo::TipoInversiones.end()) {
      // The days are the typed term or the type's longest one, by configuration. For an opening on
      // 1 March, 28 typed days give 29 March, while a longest term of 30 gives 31 March. Without a
      // catalog entry the typed maturity stands.
      const int dias = gManejoplazoinversion == 1 ? FXIntVal(plazo->getText()) : tipo->second.getPlazoMax();
      inv.setFechaVencimiento(apertura + dias);
      fechaVencimiento->setText(inv.getFechaVencimiento().AsDMY());
      // Goes through the field because the rate is read from there further down; with the setting
      // other than 0 the typed rate is kept.
      if (gModificarInversion == 0) tasa->setText(textoReal(tipo->second.getTasa_Normal()));
    }
  } else {
    inv.setFechaVencimiento(fechaTecleada(fechaVencimiento->getText()));
  }
  inv.setSerieInversion(serie_user);
  inv.setRetiroInversion(0);
  inv.setUltimaRenovacion(apertura);
  // No selection (-1) is stored as 0, the first option; the same goes for the account type below.
  inv.setNoDeRenovaciones(reinversion->getCurrentItem() < 0 ? 0 : reinversion->getCurrentItem());
  inv.setManejo(manejo->getCurrentItem() < 0 ? 0 : manejo->getCurrentItem());
  inv.setTasaInteresNormalInversion(numeroCapturado(tasa->getText(), "Tasa Interes Normal").aReal());
  inv.setReinversionAutomatica(automatica->getCheck() ? "S" : "N");
  inv.setDepositoNeto(montoCapturado(efectivo->getText(), "Deposito efectivo"));
  inv.setIde(montoCapturado(ide->getText(), "IDE"));
  inv.setInversionanteriorID(0);
  inv.setReferenciaInversion(FXLongVal(pagare->getText()));
}

long InversionDetalle_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    Update();
    inversion->Check();
    if (inversion->IsNew()) {
      // Answering no stores nothing, but the dialog closes all the same. The ID is not set then,
      // so the list window adds no row.
      if (pregunta(this, MBOX_YES_NO, "Inversión", "Registrar ?") == MBOX_CLICKED_YES) {
        inversion->AddNew();
        mensajeInformacion(this, MBOX_OK, "Inversión", "Transacción exitosa");
      }
    } else if (!inversion->PolizaGenerada()) {
      // The record's Update, which stores it, not the dialog's. The voucher was asked for again
      // just before, as one may have been made since the dialog opened.
      inversion->Update();
      mensajeInformacion(this, MBOX_OK, "Inversión", "Transacción exitosa");
    } else {
      mensajeInformacion(this, MBOX_OK, "Inversión",
                         "La inversión ya no puede tener cambios, ya tiene movimiento en caja !!!");
    }
    // Ends the modal loop as accepted. An exception skips this, so the dialog stays open with what
    // was typed.
    handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

void InversionDetalle_Window::calculaNeto() {
  const Dinero deposito = montoCapturado(efectivo->getText(), "Deposito efectivo") +
                          montoCapturado(documentos->getText(), "Deposito documentos");
  // Cash 1000, documents 500 and IDE 20 give 1480 when the setting is 1 or more, and 1500
  // otherwise.
  neto->setText(
      textoMonto(deposito - (gDesglosaideIN >= 1 ? montoCapturado(ide->getText(), "IDE") : Dinero())));
}

// Only cash bears the IDE, counted against the member's cash deposits
// already made.
long InversionDetalle_Window::onCmdEfectivo(FXObject*, FXSelector, void*) {
  try {
    ide->setText(textoMonto(
        IdeInversion(inversion->getSocioID(), montoCapturado(efectivo->getText(), "Deposito efectivo"))));
    // Has to follow the IDE's setText, because the net is worked out from the text of that field.
    calculaNeto();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

void InversionDetalle_Window::liquida(const std::function<PagoInversion()>& postea, bool deposito) {
  long folio = 0;
  {
    Transaccion transaccion;
    // The posting comes in as a function so that it runs inside the transaction just opened; a
    // result worked out by the caller would fall outside it.
    const PagoInversion pago = postea();
    cMovCaja recibo;
    recibo.setFolio(pago.folio);
    // Returning here, or an exception from the posting, leaves the block without Confirma, so the
    // posting is not committed. The dialog stays open and nothing is printed.
    if (!cobraEnCaja(this, pago.pagado, &recibo)) return;
    transaccion.Confirma();
    folio = pago.folio;
  }
  // Placed after the block so that the record is reloaded once the transaction is over, replacing
  // the values Update put in memory.
  inversion->Find();
  // The movement stands: a receipt or check that fails is told, not undone.
  try {
    // An ErrorTexto from either call is shown and the success message still follows; other
    // exceptions go up to the command's own catch.
    imprimeRecibo(folio, deposito);
    if (deposito) revisaPrevencion(folio);
  } catch (const ErrorTexto& e) {
    mensajeError(this, MBOX_OK, "Error en Validación", e.what());
  }
  mensajeInformacion(this, MBOX_OK, "Inversión", "Transacción exitosa");
  handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
}

// A deposit's receipt goes to the receipt printer in its long form, a
// withdrawal's in the plain one (warned before it is read); or the
// document server shows it.
void InversionDetalle_Window::imprimeRecibo(long folio, bool deposito) {
  const auto avisa = [this] {
    mensajeInformacion(this, MBOX_OK, "Impresión",
                       "Prepare su impresora para la emisión del comprobante de caja ...");
  };
  if (!deposito) avisa();
  // With the document server in use no file is written and lpr is not run.
  if (gfoliopdf != 0) {
    muestraDocumento(this, direccionDocumento(FXStringFormat("/imprimirfolio/imprimirfolioc/0/%li/", folio) +
                                              codificaParte(serie_user)));
    return;
  }
  // The file must be complete before lpr reads it. The name is fixed, so each receipt replaces the
  // one before.
  escribeArchivo("reporte.txt", textoRecibo(folio, serie_user, false));
  if (deposito) avisa();
  // With -l, lpr passes the file on as already formatted, without filtering; the plain form lets
  // the print system format the text.
  imprimeReporte(this, deposito ? "lpr -l reporte.txt" : "lpr reporte.txt");
}

void InversionDetalle_Window::revisaPrevencion(long folio) {
  const std::string alerta = prevencionRecibo(folio, serie_user);
  // Any answer other than exactly this word counts as an alert and opens its page.
  if (alerta == "NORMAL") return;
  mensajeError(this, MBOX_OK, "Error en Validación",
               ("Verifique su enlace al navegador, alerta operacion " + alerta + " ").c_str());
  const FXString direccion =
      direccionDocumento(FXStringFormat("/alertapdl/alertapdlc/1/%li/", folio) + codificaParte(serie_user));
  // Traced before it is opened, so the address is on record even if showing the document fails.
  trazaTexto(direccion.text());
  muestraDocumento(this, direccion);
}

// Posts the deposit and IDE stored when the dialog opened; the member pays
// both in.
long InversionDetalle_Window::onCmdRegistraPoliza(FXObject*, FXSelector, void*) {
  if (pregunta(this, MBOX_YES_NO, "Inversión", "Realizar Mov. Caja de la inversión") != MBOX_CLICKED_YES)
    return 1;
  try {
    const long id = inversion->getInversionID();
    // The braces evaluate left to right, so the deposit is posted before the amount is added up. A
    // net deposit of 1480 with an IDE of 20 collects 1500; the positive sign means money taken in.
    liquida([&] { return PagoInversion{DepositaInversion(id), depositoGuardado + ideGuardado}; }, true);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long InversionDetalle_Window::onCmdRetiroInversion(FXObject*, FXSelector, void*) {
  try {
    // Run to validate the fields before anything is paid; the withdrawal itself receives just the
    // ID.
    Update();
    if (inversion->EsGarantia()) {
      mensajeError(this, MBOX_OK, "Error Validación", "La inversión AVALA un prestamo no liquidado.");
      return 1;
    }
    inversion->Check();
    if (pregunta(this, MBOX_YES_NO, "Inversión", "Retirar Inversión") != MBOX_CLICKED_YES) {
      // Declining closes the dialog as cancelled, whereas a guarantee or an error leaves it open.
      handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_CANCEL), nullptr);
      return 1;
    }
    const long id = inversion->getInversionID();
    liquida(
        [id] {
          const PagoInversion pago = RetiraInversion(id);
          // The sign is turned because liquida pays out negative amounts: 1500 withdrawn is passed
          // on as -1500.
          return PagoInversion{pago.folio, -pago.pagado};
        },
        false);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Nothing to pay (interest to date 0) leaves the dialog open without a word.
long InversionDetalle_Window::onCmdRetiroInteres(FXObject*, FXSelector, void*) {
  try {
    const long id = inversion->getInversionID();
    // Decides only whether there is something to pay. The amount settled is the one the withdrawal
    // answers inside the transaction.
    const Dinero interesALaFecha = InteresALaFecha(id);
    Update();
    inversion->Check();
    if (interesALaFecha <= Dinero()) return 1;
    if (pregunta(this, MBOX_YES_NO, "Inversión", "Retirar Interes") != MBOX_CLICKED_YES) {
      handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_CANCEL), nullptr);
      return 1;
    }
    liquida(
        [id] {
          const PagoInversion pago = RetiraInteresInversion(id, false);
          return PagoInversion{pago.folio, -pago.pagado};
        },
        false);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long InversionDetalle_Window::onCmdReinversion(FXObject*, FXSelector, void*) {
  mensajeInformacion(this, MBOX_OK, "Inversión", "No implementada por el momento ...");
  return 1;
}

// The note, the certificate or the payment plan of a stored investment.
long InversionDetalle_Window::onCmdDocumento(FXObject*, FXSelector sel, void*) {
  // The address is built from the ID, so without a stored record the buttons do nothing.
  if (inversion->IsNew() || inversion->getInversionID() == 0) return 1;
  // Depends on the enum order: note 1, certificate 2, payment plan 3. The message map routes that
  // whole range here, so an ID added between them would change the numbers.
  const int documento = FXSELID(sel) - ID_PAGARE + 1;
  const FXString direccion =
      direccionDocumento(FXStringFormat("/imprimirinversion/imprimirinversionc/%li/%d",
                                        static_cast<long>(inversion->getInversionID()), documento));
  trazaTexto(direccion.text());
  muestraDocumento(this, direccion);
  return 1;
}

void InversionDetalle_Window::aplicaTipo() {
  const auto tipo = Catalogo::TipoInversiones.find(tipos->getCurrentItem());
  // Returns without touching anything until a type has been chosen, so picking an opening date
  // first is harmless to maturity and rate.
  if (claveTipo.empty() || tipo == Catalogo::TipoInversiones.end()) return;
  const int dias = gManejoplazoinversion == 1 ? FXIntVal(plazo->getText()) : tipo->second.getPlazoMax();
  // Needs the opening date already in its field, which is why the callers run the date picker
  // before this method.
  inversion->setFechaVencimiento(fechaTecleada(fechaInversion->getText()) + dias);
  fechaVencimiento->setText(inversion->getFechaVencimiento().AsDMY());
  // Replaces a typed rate whatever the configuration says, so a different rate has to be entered
  // after the type and the date are picked.
  tasa->setText(textoReal(tipo->second.getTasa_Normal()));
  inversion->setTasaInteresNormalInversion(tipo->second.getTasa_Normal());
}

long InversionDetalle_Window::onCmdTipoInversion(FXObject*, FXSelector, void*) {
  const auto tipo = Catalogo::TipoInversiones.find(tipos->getCurrentItem());
  if (tipo == Catalogo::TipoInversiones.end()) return 1;
  // Set before aplicaTipo, which does nothing while the code is empty.
  claveTipo = tipo->second.getTipoInversionID();
  eligeFecha(this, *fechaInversion, "%d/%d/%d");
  aplicaTipo();
  return 1;
}

// The first type whose term and amount limits hold the typed ones.
long InversionDetalle_Window::onCmdPlazo(FXObject*, FXSelector, void*) {
  const int dias = FXIntVal(plazo->getText());
  // Uses the net field as shown, so the amounts have to be calculated before a type is searched.
  const Dinero deposito = montoCapturado(neto->getText(), "Deposito Neto");
  for (const auto& [posicion, tipo] : Catalogo::TipoInversiones) {
    // Both term limits count, but the lower amount is excluded. For 28 to 30 days and 1000 to
    // 5000, a 30-day deposit of 5000 fits and one of exactly 1000 does not. Without a match
    // nothing changes.
    if (tipo.getPlazo() <= dias && dias <= tipo.getPlazoMax() && tipo.getMontoMin() < deposito &&
        deposito <= tipo.getMontoMax()) {
      claveTipo = tipo.getTipoInversionID();
      // Selecting from code does not send the combo's command, so the date and the type's terms
      // are applied explicitly below.
      tipos->setCurrentItem(itemValido(tipos, posicion));
      eligeFecha(this, *fechaInversion, "%d/%d/%d");
      aplicaTipo();
      break;
    }
  }
  return 1;
}

long InversionDetalle_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  if (FXSELID(sel) == ID_CALINVERSION) {
    eligeFecha(this, *fechaInversion, "%d/%d/%d");
    aplicaTipo();
  } else {
    // Changes this date alone. Update keeps it for a stored investment, while a new one with a
    // catalog type gets its maturity worked out again.
    eligeFecha(this, *fechaVencimiento, "%d/%d/%d");
  }
  return 1;
}

void InversionDetalle_Window::abreBeneficiario(int posicion) {
  {
    // The dialog works directly on the record's list; -1 asks for a new beneficiary, other values
    // are positions in that list.
    Beneficiario_Window dialogo(this, &inversion->Beneficiarios, posicion);
    ejecutaModal(dialogo);
  }
  // Marked as changed even if the dialog was closed without an edit, since its result is not
  // looked at.
  inversion->setDataChanged(true);
  ResizeTabla();
}

long InversionDetalle_Window::onCmdNuevoBeneficiario(FXObject*, FXSelector, void*) {
  abreBeneficiario(-1);
  return 1;
}

long InversionDetalle_Window::onCmdEditBeneficiario(FXObject*, FXSelector, void* ptr) {
  const int fila = beneficiarioElegido(this, tabla, ptr, inversion->Beneficiarios);
  // A negative position means no beneficiary was picked, and nothing opens.
  if (fila >= 0) abreBeneficiario(fila);
  return 1;
}

// Only a stored investment nothing was paid into can be cancelled.
long InversionDetalle_Window::onCmdCancelar(FXObject*, FXSelector, void*) {
  try {
    Update();
    if (!inversion->Check() || inversion->IsNew() || inversion->getInversionID() == 0 ||
        inversion->PolizaGenerada())
      return 1;
    if (pregunta(this, MBOX_YES_NO, "Inversión", "Esta Usted seguro que desea CANCELAR la inversión") ==
        MBOX_CLICKED_YES) {
      // Zeroed after the dialog's Update, which would otherwise fill the deposit and rate again
      // from the fields. The record is not removed but stored with no amounts, and the list window
      // then refuses to open it.
      inversion->setDepositoInversion(0);
      inversion->setRetiroInversion(0);
      inversion->setInteresInversion(0);
      inversion->setUltimaRenovacion(today());
      inversion->setTasaInteresNormalInversion(0);
      inversion->Update();
      mensajeInformacion(this, MBOX_OK, "Inversión", "Transacción exitosa");
    }
    // Reached after either answer, so declining closes the dialog too, without storing.
    handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Returning 1 marks the window manager's close request as handled, so it does not close the
// dialog; the Cerrar button does.
long InversionDetalle_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

// Redraws from the record's own list, so it has to be called after each change to the
// beneficiaries.
void InversionDetalle_Window::ResizeTabla() { muestraBeneficiarios(tabla, inversion->Beneficiarios); }
