/*
 * Shows what it takes to settle a loan, takes the amount and terms of a larger one, and on
 * acceptance registers the new loan and settles the old. The balance and dues are copied into
 * members when the form is filled, so the total shown, the check on the amount and the final
 * settlement use the same figures. The working copy starts as the stored current loan and is
 * turned into the new one only when the user accepts. Form errors raised as ErrorTexto are
 * reported by the handlers, and the dialog stays open.
 */
#include "loans/wsobreprestamo.h"

#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/desplegables.h"
#include "foundation/dialogos.h"
#include "foundation/dinero.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/sql.h"
#include "foundation/wcalendar.h"
#include "loans/catalogo_prestamos.h"

// clang-format off
FXDEFMAP(SobrePrestamo_Window) SobrePrestamo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, SobrePrestamo_Window::ID_AGREGAR,      SobrePrestamo_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, SobrePrestamo_Window::ID_CALCULA,      SobrePrestamo_Window::onCmdCalcula),
  FXMAPFUNC(SEL_COMMAND, SobrePrestamo_Window::ID_CALENDARIO,   SobrePrestamo_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, SobrePrestamo_Window::ID_TIPOPRESTAMO, SobrePrestamo_Window::onCmdTipoPrestamo),
  FXMAPFUNC(SEL_CLOSE,   0,                                     SobrePrestamo_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  SobrePrestamo_Window::ID_QUIT,         SobrePrestamo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(SobrePrestamo_Window, FXDialogBox, SobrePrestamo_WindowMap, ARRAYNUMBER(SobrePrestamo_WindowMap))

namespace {

const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kCifra = kCampo | JUSTIFY_RIGHT;
const FXuint kEtiqueta = JUSTIFY_RIGHT | LAYOUT_FILL_X | LAYOUT_CENTER_Y;

// Adds the label first and the field second, because a two-column matrix places its children in
// the order they are created, row by row.
FXTextField* campo(FXComposite* grilla, const char* etiqueta, int ancho, FXuint opciones) {
  new FXLabel(grilla, etiqueta, nullptr, kEtiqueta);
  return new FXTextField(grilla, ancho, nullptr, 0, opciones);
}

// Day, month and year without padding: 5 March 2024 becomes "5/3/2024", the same pattern the
// calendar button passes on.
FXString sinCeros(const date& fecha) {
  return FXStringFormat("%d/%d/%d", fecha.day(), fecha.month(), fecha.year());
}

// The type of that key, else the first: the type shown is the type used.
int posicionDeTipo(const std::string& clave) {
  // A negative position means no type has that key. The result serves as a combo box index, which
  // holds because llena appends the types in catalogue order.
  const int p = posicionEn(Catalogo::TipoPrestamo, [&](const cTipoPrestamo& t) {
    return mismaClave(t.getTipoPrestamoID(), clave.c_str());
  });
  return p < 0 ? 0 : p;
}

}  // namespace

SobrePrestamo_Window::SobrePrestamo_Window(FXWindow* owner, cPrestamos* actual)
    : FXDialogBox(owner, "Sobre-Prestamo", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 0, 0, 0, 0,
                  4, 4),
      actual(actual) {
  // The icons come before construye, whose buttons take them, and construye comes before llena,
  // which writes into the fields it creates.
  iconoAceptar = new FXXPMIcon(getApp(), ok_icon);
  iconoCerrar = new FXXPMIcon(getApp(), cerrar_icon);
  iconoCalendario = new FXXPMIcon(getApp(), calendario);
  construye();
  llena();
}

// The buttons only borrow these icons, so they are freed here.
SobrePrestamo_Window::~SobrePrestamo_Window() {
  delete iconoAceptar;
  delete iconoCerrar;
  delete iconoCalendario;
}

void SobrePrestamo_Window::construye() {
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* grupoActual =
      new FXGroupBox(izquierda, "Prestamo Actual", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* g = new FXMatrix(grupoActual, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  txtReferencia = campo(g, "Ref.:", 18, kCampo | TEXTFIELD_READONLY);
  txtDiasInt = campo(g, "Dias Int.:", 4, kCifra);
  txtCapital = campo(g, "Capital:", 15, kCifra);
  txtInteres = campo(g, "Interes:", 15, kCifra);
  txtMoratorio = campo(g, "Moratorio:", 15, kCifra);
  txtIva = campo(g, "IVA", 15, kCifra);
  txtTotal = campo(g, "TOTAL", 15, kCifra | TEXTFIELD_READONLY);
  new FXLabel(g, "M O N T O", nullptr, kEtiqueta);
  // The frame holds field and button together as one matrix cell; added separately, the button
  // would push every later label and field one column over.
  auto* filaMonto = new FXHorizontalFrame(g, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0);
  txtMonto = new FXTextField(filaMonto, 15, nullptr, 0, kCifra | TEXTFIELD_REAL);
  new FXButton(filaMonto, "...", nullptr, this, ID_CALCULA, BUTTON_NORMAL);
  txtSobrante = campo(g, "Sobrante", 15, kCifra | TEXTFIELD_READONLY);
  // txtMonto is left out on purpose of this list: it is the one field in this group the user types
  // in.
  for (FXTextField* t :
       {txtReferencia, txtDiasInt, txtCapital, txtInteres, txtMoratorio, txtIva, txtTotal, txtSobrante})
    t->disable();

  auto* grupoNuevo =
      new FXGroupBox(izquierda, "Sobre-Prestamo", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  g = new FXMatrix(grupoNuevo, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  txtMontoNuevo = campo(g, "M O N T O", 15, kCifra | TEXTFIELD_REAL);
  txtMontoNuevo->disable();
  txtReferenciaNueva = campo(g, "Ref.:", 18, kCampo);
  new FXLabel(g, "1er Pago:", nullptr, kEtiqueta);
  auto* filaFecha = new FXHorizontalFrame(g, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0);
  txtPrimerPago = new cFecha(this, filaFecha, 10, nullptr, 0, kCampo);
  new FXButton(filaFecha, "", iconoCalendario, this, ID_CALENDARIO, BUTTON_NORMAL);
  new FXLabel(g, "Tipo de", nullptr, kEtiqueta);
  new FXLabel(g, "Prestamo ", nullptr, JUSTIFY_LEFT);
  cmbTipo = new FXComboBox(grupoNuevo, 30, this, ID_TIPOPRESTAMO,
                           COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  cmbTipo->setNumVisible(8);

  auto* botones = new FXGroupBox(marco, "", FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Cerrar", iconoCerrar, this, ID_CANCEL, BUTTON_NORMAL | LAYOUT_FILL_X);
  // As default and initial button, this one answers the Enter key.
  new FXButton(botones, "&Aceptar", iconoAceptar, this, ID_AGREGAR,
               BUTTON_DEFAULT | BUTTON_INITIAL | BUTTON_NORMAL | LAYOUT_FILL_X);
}

// The current loan as stored now, with the dues its window computed.
void SobrePrestamo_Window::llena() {
  trabajo.setReferenciaPrestamo(actual->getReferenciaPrestamo());
  trabajo.Find();
  // Taken out of trabajo now, since preparaNuevo later rewrites that object as the new loan while
  // the settlement still needs the old balance.
  saldo = trabajo.getSaldoPrestamo();
  interes = actual->getInteres();
  moratorio = actual->getMoratorio();
  iva = actual->getIva();
  txtReferencia->setText(actual->getReferenciaPrestamo());
  txtDiasInt->setText(FXStringVal(actual->getDiasInt()));
  txtCapital->setText(dinero(saldo));
  txtInteres->setText(dinero(interes));
  txtMoratorio->setText(dinero(moratorio));
  txtIva->setText(dinero(iva));
  txtTotal->setText(dinero(total()));
  txtMonto->setText("0");
  txtMontoNuevo->setText("0");
  txtSobrante->setText("");
  FXString nueva(actual->NextPrestamo());
  // Trailing blanks are trimmed before the suffix, so "1234 " would give "1234S". The user can
  // still edit the result.
  txtReferenciaNueva->setText(nueva.trimEnd() + "S");
  // The first payment is proposed eight days from today: on 1 March it reads 9 March.
  gFecha = today() + 8;
  txtPrimerPago->setText(sinCeros(gFecha));
  for (const auto& [posicion, tipo] : Catalogo::TipoPrestamo) cmbTipo->appendItem(tipo.getDescTipoPrestamo());
  tipoPrestamoId = actual->getTipoPrestamoRES();
  situa(cmbTipo, posicionDeTipo(tipoPrestamoId));
  // Read back from the combo box because the wanted key may not be in the catalogue. Position 0 is
  // then selected, and without this step the stored key would differ from the type on screen.
  if (const cTipoPrestamo* tipo = elegido(Catalogo::TipoPrestamo, cmbTipo))
    tipoPrestamoId = tipo->getTipoPrestamoID();
  std::printf("tipo reestructurado:%s\n", tipoPrestamoId.c_str());
}

// The amount takes the focus once the dialog is on screen.
void SobrePrestamo_Window::create() {
  FXDialogBox::create();
  txtMonto->setFocus();
}

Dinero SobrePrestamo_Window::calcula() {
  // Comes first so that an amount refused with ErrorTexto leaves both result fields as they were.
  const Dinero monto = montoCapturado(txtMonto->getText(), "M O N T O");
  txtMontoNuevo->setText(txtMonto->getText());
  // With a total of 8,000, typing 10,000 shows 2,000 left over and 7,000 shows a negative 1,000;
  // the shortfall is refused only in onCmdAgregar.
  txtSobrante->setText(dinero(monto - total()));
  return monto;
}

long SobrePrestamo_Window::onCmdCalcula(FXObject*, FXSelector, void*) {
  try {
    calcula();
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long SobrePrestamo_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *txtPrimerPago, "%d/%d/%d");
  return 1;
}

long SobrePrestamo_Window::onCmdTipoPrestamo(FXObject*, FXSelector, void*) {
  // With nothing selected the previous type key is kept.
  if (const cTipoPrestamo* tipo = elegido(Catalogo::TipoPrestamo, cmbTipo))
    tipoPrestamoId = tipo->getTipoPrestamoID();
  return 1;
}

// The working copy becomes the new loan; its guarantors are the current
// loan's, new for it and marked as over-loan guarantees.
void SobrePrestamo_Window::preparaNuevo(Dinero monto) {
  // Fields not set in this method keep the current loan's values loaded by llena, so anything that
  // must differ in the new loan has to be set here.
  trabajo.setIsNew(true);
  trabajo.setPrestamoID(0);
  trabajo.setReferenciaPrestamo(txtReferenciaNueva->getText().text());
  trabajo.setTipoPrestamoID(tipoPrestamoId.c_str());
  trabajo.setMontoPrestamo(monto);
  trabajo.setFecha_Otorga(today());
  trabajo.setReferenciaPrestamoOrigen(actual->getReferenciaPrestamo());
  const std::string consulta = sqlf(
      "select coalesce(tipoprestamores,'') from tipoprestamo where tipoprestamoid='%s';", tipoPrestamoId);
  std::printf("tipo reestructurado:%s\n", consulta.c_str());
  const Resultado res = Engine::Busca(consulta, connEnUso());
  // A null column, through coalesce, and a type with no row both end as an empty text.
  trabajo.setTipoPrestamoRES(res.filas() ? PQgetvalue(res.get(), 0, 0) : "");
  trabajo.setFecha_1er_Pago(fechaTecleada(txtPrimerPago->getText()));
  // If no type is selected, the rates copied from the current loan stay in place.
  if (const cTipoPrestamo* tipo = elegido(Catalogo::TipoPrestamo, cmbTipo)) {
    trabajo.setTasa_Normal(tipo->getTasa_Normal());
    trabajo.setTasa_Moratoria(tipo->getTasa_Mora());
  }
  for (int i = 0; i < trabajo.Avales.count; ++i) {
    cAval aval = trabajo.Avales.Item(i);
    aval.setPrestamoID(0);
    aval.setEsSobrePrestamo(1);
    aval.setIsNew(true);
    // The edited guarantor is a local copy, so it has to be stored back at its index or the
    // changes are lost.
    trabajo.Avales.setItem(aval, i);
  }
  // Last, once amount, dates, type, rates and guarantors are in place on the working copy.
  trabajo.GeneraTabla();
}

// An amount under what settles the current loan is refused: the old loan
// would be paid with money the new one does not lend.
long SobrePrestamo_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // Recomputed from the field, so the amount is current even if the "..." button was not pressed
    // after the last edit.
    const Dinero monto = calcula();
    // An amount equal to the total is accepted and leaves nothing over.
    if (monto < total()) {
      mensajeError(this, MBOX_OK, "Error en Validación",
                   "El monto del Sobre-Prestamo no alcanza a liquidar el TOTAL del prestamo actual");
      return 1;
    }
    preparaNuevo(monto);
    if (!trabajo.getDataChanged() || !trabajo.Check() || !trabajo.IsNew()) return 1;
    // Answering no writes nothing; the working copy is already changed, but the next acceptance
    // sets it again from the form.
    if (pregunta(this, MBOX_YES_NO, trabajo.clase(), "Registrar ?") != MBOX_CLICKED_YES) return 1;
    const date otorga = trabajo.getFecha_Otorga();
    std::printf("Iniciando sobreprestamo ...%s\n", otorga.AsDMY());
    {
      // Both writes share this transaction, and an exception from either one skips Confirma. The
      // block ends before the success message, so the transaction is not held open while the user
      // reads it.
      Transaccion transaccion;
      trabajo.setEsSobrePrestamo(1);
      trabajo.AddNew();
      std::printf("Saldando prestamo anterior ...%s\n", otorga.AsDMY());
      // Follows AddNew, so the old loan is settled against the reference of a loan already added.
      actual->SobrePrestamo(saldo, interes, moratorio, iva, trabajo.getReferenciaPrestamo());
      transaccion.Confirma();
    }
    mensajeInformacion(this, MBOX_OK, trabajo.clase(), "Transacción exitosa");
    // Ends the dialog as accepted, which tells the caller apart from a cancel. Only the successful
    // path gets here.
    handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Takes both the close request and ID_QUIT and does nothing with them, so neither discards the
// form; "&Cerrar" goes through ID_CANCEL instead.
long SobrePrestamo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
