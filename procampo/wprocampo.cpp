/*
 * Runs the dialog where a PROCAMPO loan is captured, found, saved, printed and paid off. The form
 * and the global record procampo hold the same loan: Read copies record to widgets, Update copies
 * widgets to record, and Clear resets both. Accepting runs Update and Check, asks, then calls the
 * record's AddNew or Update according to IsNew. The maturity comes from onCmdPrimerPago, and the
 * amount, interest and sum handed over come from the server through onCmdEntregado, so on a new
 * loan those two steps go before accepting, in that order.
 */
#include "procampo/wprocampo.h"

#include <cstdio>
#include <exception>
#include <string>

#include "catalog/catalogo.h"
#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/desplegables.h"
#include "foundation/dialogos.h"
#include "foundation/dinero.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"
#include "loans/catalogo_prestamos.h"
#include "loans/tipoprestamo.h"
#include "members/bloquedomicilio.h"
#include "members/datosgenerales.h"
#include "members/socio.h"
#include "procampo/procampo.h"
#include "procampo/wpagoprocampo.h"

namespace {

// TEXTFIELD_LIMITED makes the column count given to a field its longest input as well: a width of
// 20 admits 20 characters. The other styles build on this one.
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kEntero = kCampo | TEXTFIELD_INTEGER | JUSTIFY_RIGHT;
const FXuint kReal = kCampo | TEXTFIELD_REAL | JUSTIFY_RIGHT;
const FXuint kSoloLectura = kReal | TEXTFIELD_READONLY;

// What the new loans start with: the programme's credit and commissions per
// hectare and per cheque.
const Dinero kCreditoPorHectarea = Dinero::deCentavos(96300);
// Given in cents: 2000 is 20.00 per hectare, the 700 below is 7.00 per cheque, and the 96300 above
// is 963.00 of credit per hectare.
const Dinero kComisionPorHectarea = Dinero::deCentavos(2000);
const Dinero kComisionPorCheque = Dinero::deCentavos(700);

FXLabel* etiqueta(FXComposite* padre, const char* texto) {
  return new FXLabel(padre, texto, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
}

// Creates two widgets, label and field, so inside a matrix each call fills two cells of the row.
FXTextField* campo(FXComposite* padre, const char* titulo, int columnas, FXuint opciones = kCampo,
                   FXObject* destino = nullptr, FXSelector id = 0) {
  etiqueta(padre, titulo);
  return new FXTextField(padre, columnas, destino, id, opciones);
}

FXMatrix* matriz(FXComposite* padre, int columnas) {
  return new FXMatrix(padre, columnas, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
}

// A tab book pairs its children in order, tab then page, so nothing else may be added to the book
// between these two.
FXComposite* hoja(FXTabBook* libro, const char* titulo) {
  new FXTabItem(libro, titulo);
  return new FXVerticalFrame(libro, FRAME_THICK | FRAME_RAISED | LAYOUT_FILL_X | LAYOUT_FILL_Y);
}

// Days and months are not padded: 5 March 2024 gives 5/3/2024.
FXString dmy(const date& fecha) {
  return FXStringFormat("%d/%d/%d", fecha.day(), fecha.month(), fecha.year());
}

// Rates and hectares use this overload, amounts the Dinero one; both give text meant for an
// editable field.
FXString texto(double valor) { return textoReal(valor); }
FXString texto(Dinero valor) { return importeEditable(valor); }

// Used directly where the figure goes into SQL, so the typed number reaches the statement as a
// Decimal and not as a double. The name passed is the field's label.
Decimal numero(const FXTextField* campo, const char* nombre) {
  return numeroCapturado(campo->getText(), nombre);
}
double real(const FXTextField* campo, const char* nombre) { return numero(campo, nombre).aReal(); }
// Empty text gives 0, which onCmdPrimerPago and Check treat as not given.
int entero(const FXTextField* campo) { return FXIntVal(campo->getText()); }

}  // namespace

// clang-format off
FXDEFMAP(ProCampo_Window) ProCampo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_ACEPTAR,             ProCampo_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_BUSCAR,              ProCampo_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_NUEVO,               ProCampo_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_PAGARE,              ProCampo_Window::onCmdPagare),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_CONTRATO,            ProCampo_Window::onCmdContrato),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_SOLICITUD,           ProCampo_Window::onCmdSolicitud),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_TABLAAMOR,           ProCampo_Window::onCmdTablaAmor),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_TIPOPRESTAMO,        ProCampo_Window::onCmdTipo_Prestamo),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_FECHAOTORGA,         ProCampo_Window::onCmdFechaOtorga),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_PRIMERPAGO,          ProCampo_Window::onCmdPrimerPago),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_ENTREGADO,           ProCampo_Window::onCmdEntregado),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_BUSCASOCIO,          ProCampo_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_BUSCASUJETO,         ProCampo_Window::onCmdBusquedaSujeto),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_BUSCAPRODUCTOR,      ProCampo_Window::onCmdBusquedaProductor),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_NACIMIENTO,          ProCampo_Window::onCmdNacimiento),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_NACIMIENTOPRODUCTOR, ProCampo_Window::onCmdNacimientoProductor),
  FXMAPFUNC(SEL_COMMAND, ProCampo_Window::ID_PAGO,                ProCampo_Window::onCmdPago),
  FXMAPFUNC(SEL_CLOSE,   0,                                       ProCampo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(ProCampo_Window, FXDialogBox, ProCampo_WindowMap, ARRAYNUMBER(ProCampo_WindowMap))

ProCampo_Window::ProCampo_Window(FXWindow* owner)
    : FXDialogBox(owner, "ProCampo", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 0, 0, 0, 0, 4,
                  4) {
  // The order fixes the index the builders use: 0 new, 1 find, 2 print, 3 calendar, 4 close, 5
  // accept. The icons must exist before the first builder runs.
  const char** imagenes[] = {nuevo_icon, find_icon, netprint, calendario, cerrar_icon, ok_icon};
  for (int i = 0; i < 6; ++i) iconos[i] = new FXXPMIcon(getApp(), imagenes[i]);

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  construyeIdentificacion(izquierda);
  auto* libro = new FXTabBook(izquierda, nullptr, 0, TABBOOK_NORMAL | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXComposite* pestana = hoja(libro, "&Beneficiario");
  // Beneficiary and producer use the same kind of block; the ids handed over here send this one's
  // buttons to the beneficiary's handlers.
  beneficiario = std::make_unique<DatosGenerales>(pestana, this, ID_BUSCASUJETO, ID_NACIMIENTO);
  domicilio = new BloqueDomicilio(
      new FXGroupBox(pestana, "Domicilio", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X));
  construyeVencimientos(hoja(libro, "&Vencimientos"));
  construyeProductor(hoja(libro, "&Productor"));
  construyeBotones(marco);
  trazaTexto("Llega aqui");

  // The lists are filled before Clear because Clear selects the "PRO" type and the first adviser
  // row in them. Clear also asks the server for a reference, so opening the window already needs
  // the connection.
  llenaListas();
  Clear();
}

ProCampo_Window::~ProCampo_Window() {
  // The buttons only borrow these icons, so they are released here.
  for (FXIcon* icono : iconos) delete icono;
}

void ProCampo_Window::construyeIdentificacion(FXComposite* marco) {
  auto* grupo = new FXGroupBox(marco, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  // Nine columns hold three groups of label, field and search button; adding a widget to this row
  // shifts the ones after it.
  FXMatrix* m = matriz(grupo, 9);
  // Enter on a member key loads the member, on a reference finds the loan,
  // as the magnifiers do.
  socio = campo(m, "Socio:", 15, kCampo | TEXTFIELD_ENTER_ONLY, this, ID_BUSCASOCIO);
  new FXButton(m, FXString::null, iconos[1], this, ID_BUSCASOCIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  // Filled by the searches and by Read, and used as the starting key for the person search; Update
  // does not read it.
  clave = campo(m, "Clave:", 8, kEntero | TEXTFIELD_READONLY);
  new FXButton(m, FXString::null, iconos[1], this, ID_BUSCASUJETO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  referencia = campo(m, "Ref.:", 18, kCampo | TEXTFIELD_ENTER_ONLY, this, ID_BUSCAR);
  new FXButton(m, FXString::null, iconos[1], this, ID_BUSCAR, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  auto* fila = new FXHorizontalFrame(grupo, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  nombre = campo(fila, "Beneficiario:", 60);
  // Display only: it follows the person shown, and Update takes the name from the beneficiary
  // block instead.
  nombre->disable();
}

void ProCampo_Window::construyeVencimientos(FXComposite* pestana) {
  auto* fila = new FXHorizontalFrame(pestana, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXMatrix* m = matriz(new FXGroupBox(fila, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y), 2);
  etiqueta(m, "Tipo de Prestamo:");
  tipos = new FXComboBox(m, 25, this, ID_TIPOPRESTAMO, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  tipos->setNumVisible(8);
  // Builds a label and a date field, with a calendar button when an id is given. The matrix
  // pointer is captured by value here, so the dates go to the left group even though m is reused
  // for the right one below.
  const auto fecha = [this, m](const char* titulo, FXSelector id) {
    etiqueta(m, titulo);
    auto* marco = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    auto* campoFecha = new cFecha(nullptr, marco, 10, nullptr, 0, kCampo);
    if (id) new FXButton(marco, FXString::null, iconos[3], this, id, BUTTON_NORMAL | LAYOUT_CENTER_Y);
    return campoFecha;
  };
  fechaOtorga = fecha("Fecha Otorg.: ", ID_FECHAOTORGA);
  amortizaciones = campo(m, "Amortizaciones:", 3, kEntero);
  meses = campo(m, "Meses:", 2, kEntero);
  periodoDias = campo(m, "Periodo de Dias:", 3, kEntero);
  diaCobro = campo(m, "Dia cobro:", 2, kEntero);
  primerPago = fecha("Fecha 1er Pago:", ID_PRIMERPAGO);
  // Id 0 means no calendar button, and the field is disabled too, because onCmdPrimerPago computes
  // the maturity.
  vencimiento = fecha("Fecha Vencimiento:", 0);
  vencimiento->disable();
  etiqueta(m, "Asesor:");
  asesores = new FXComboBox(m, 25, nullptr, 0, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  asesores->setNumVisible(6);

  m = matriz(new FXGroupBox(fila, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y), 2);
  tasaNormal = campo(m, "Tasa Normal:", 8, kReal);
  tasaMora = campo(m, "Tasa Morat.:", 8, kReal);
  hectareas = campo(m, "No. de hect.:", 16, kReal);
  credXHec = campo(m, "Cred. x Hect.:", 16, kReal);
  // Read-only because onCmdEntregado fills it from the server. It starts at 0, so Check refuses a
  // new loan until the figures have been asked for.
  monto = campo(m, "Monto:", 16, kSoloLectura);
  comXHec = campo(m, "Com. x Hect.:", 16, kReal);
  comXCh = campo(m, "Com. x cheque:", 16, kReal);
  // Can be typed over, but asking for the figures replaces it with the server's fee, or with 0
  // when no adviser is chosen.
  comAsesor = campo(m, "Com. Asesor:", 16, kReal);
  interes = campo(m, "I n t e r e s:", 16, kSoloLectura);
  etiqueta(m, "ENTREGADO:");
  auto* marco = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // This figure is shown through dinero and not in the editable form, so the field goes without
  // the numeric style; montoCapturado has to read that same form back in Update.
  entregado = new FXTextField(marco, 16, nullptr, 0, kCampo | TEXTFIELD_READONLY | JUSTIFY_RIGHT);
  new FXButton(marco, "...", nullptr, this, ID_ENTREGADO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
}

void ProCampo_Window::construyeProductor(FXComposite* pestana) {
  FXMatrix* m = matriz(pestana, 4);
  folio = campo(m, "Folio:", 20);
  noSolicitud = campo(m, "No Solicitud:", 20);
  // Has its own pair of ids, so a search or a birth date picked here does not land in the
  // beneficiary's block.
  productor = std::make_unique<DatosGenerales>(pestana, this, ID_BUSCAPRODUCTOR, ID_NACIMIENTOPRODUCTOR);
  domicilioProductor = new BloqueDomicilio(
      new FXGroupBox(pestana, "Domicilio", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X));
}

FXButton* ProCampo_Window::boton(FXComposite* grupo, const char* texto, FXIcon* icono, FXSelector id,
                                 FXuint opciones) {
  return new FXButton(grupo, texto, icono, this, id,
                      ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X | opciones);
}

void ProCampo_Window::construyeBotones(FXComposite* marco) {
  auto* grupo = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  boton(grupo, "&Nuevo", iconos[0], ID_NUEVO);
  boton(grupo, "&Buscar", iconos[1], ID_BUSCAR);
  pagare = boton(grupo, "&Pagare", nullptr, ID_PAGARE);
  tablaAmor = boton(grupo, "&Amortiz.", iconos[2], ID_TABLAAMOR);
  contrato = boton(grupo, "&Contrato", nullptr, ID_CONTRATO);
  solicitud = boton(grupo, "&Solicitud", nullptr, ID_SOLICITUD);
  pago = boton(grupo, "Pago", nullptr, ID_PAGO);
  // Children packed to the bottom side stack upwards in order of creation, so Aceptar sits lowest
  // with Cerrar above it.
  boton(grupo, "&Aceptar", iconos[5], ID_ACEPTAR, LAYOUT_SIDE_BOTTOM | BUTTON_DEFAULT);
  boton(grupo, "&Cerrar", iconos[4], FXDialogBox::ID_CANCEL, LAYOUT_SIDE_BOTTOM);
  // Documents and payment need a stored loan; Read is what turns these buttons on.
  habilitaDocumentos(false);
  pago->disable();
}

// The rows are added in catalogue order because the selection is later looked up by row, not by
// text.
void ProCampo_Window::llenaListas() {
  tipos->clearItems();
  for (const auto& [posicion, tipo] : Catalogo::TipoPrestamo) tipos->appendItem(tipo.getDescTipoPrestamo());
  asesores->clearItems();
  // Only the advisers are loaded here; the loan types are taken as Catalogo already holds them.
  Catalogo::LoadAsesor();
  // Row 0 stands for no adviser, so real ones start at row 1. onCmdEntregado depends on this when
  // it tests for a row of at least 1.
  asesores->appendItem("<NINGUNO>");
  for (const auto& [posicion, asesor] : Catalogo::Asesores) asesores->appendItem(asesor.getNomAsesor());
}

// A key missing from the catalogue gives 0, the first row, so the list may show another type than
// the loan's. That is why the key is also kept in tipoPrestamo.
int ProCampo_Window::FindTipoPrestamo(const char* clave) {
  const int posicion = posicionEn(Catalogo::TipoPrestamo, [clave](const cTipoPrestamo& t) {
    return mismaClave(t.getTipoPrestamoID(), clave);
  });
  return posicion < 0 ? 0 : posicion;
}

// Id 0, or an adviser no longer in the catalogue, falls back to row 0, "<NINGUNO>".
int ProCampo_Window::FindAsesor(long asesorId) {
  const int posicion =
      posicionEn(Catalogo::Asesores, [asesorId](const cAsesor& a) { return a.getAsesorID() == asesorId; });
  return posicion < 0 ? 0 : posicion;
}

// Sets the row, the key that Update will save and both rates. With no type selected the key is
// empty and the rates are 0, and Check refuses a normal rate of 0.
void ProCampo_Window::eligeTipo(int posicion) {
  situa(tipos, posicion);
  const cTipoPrestamo* tipo = elegido(Catalogo::TipoPrestamo, tipos);
  tipoPrestamo = tipo ? tipo->getTipoPrestamoID() : "";
  tasaNormal->setText(texto(tipo ? tipo->getTasa_Normal() : 0));
  tasaMora->setText(texto(tipo ? tipo->getTasa_Mora() : 0));
}

void ProCampo_Window::habilitaDocumentos(bool si) {
  for (FXButton* b : {pagare, contrato, solicitud, tablaAmor}) si ? b->enable() : b->disable();
}

// A new loan: the reference the server offers, today's grant, the "PRO"
// type's rates and the programme's figures per hectare; no beneficiary, no
// producer. A new loan has nothing to pay off.
void ProCampo_Window::Clear() {
  socio->setText(FXString::null);
  clave->setText("0");
  // Only an offer: the field stays editable, and the record takes whatever reference stands there
  // when the loan is accepted.
  referencia->setText(procampo.NextPrestamo().c_str());
  nombre->setText(FXString::null);
  beneficiario->limpia();
  domicilio->limpia();
  amortizaciones->setText("1");
  const date hoy = today();
  fechaOtorga->setText(FXStringFormat("%02d/%02d/%04d", hoy.day(), hoy.month(), hoy.year()));
  vencimiento->setText(FXString::null);
  // Selecting through eligeTipo rather than situa brings the type's rates along, which a new loan
  // needs.
  eligeTipo(FindTipoPrestamo("PRO"));
  // With both period and collection day at 0 the loan cannot be saved, so the user has to give one
  // of them.
  for (FXTextField* f : {periodoDias, meses, diaCobro, hectareas, comAsesor, interes, monto}) f->setText("0");
  primerPago->setText(FXString::null);
  credXHec->setText(texto(kCreditoPorHectarea));
  comXHec->setText(texto(kComisionPorHectarea));
  comXCh->setText(texto(kComisionPorCheque));
  entregado->setText(FXString::null);
  situa(asesores, 0);
  // Loan and persons are emptied separately. setIsNew must come after Clear, which lowers the
  // flag; in the other order accepting would run Update on loan id 0 instead of AddNew.
  procampo.Clear();
  procampo.LimpiaPersonas();
  procampo.setIsNew(true);
  folio->setText(FXString::null);
  noSolicitud->setText(FXString::null);
  productor->limpia();
  domicilioProductor->limpia();
  habilitaDocumentos(false);
  pago->disable();
}

void ProCampo_Window::Read() {
  // The loan record holds only the member's id, so the key to show is looked up with a separate
  // cSocio that leaves procampo as it was read.
  if (procampo.getSocioID() > 0) {
    cSocio s;
    s.setSocioID(procampo.getSocioID());
    s.FindID();
    socio->setText(s.getClaveSocioInt());
  }
  clave->setText(FXStringVal(static_cast<FXlong>(procampo.getSujetoID())));
  referencia->setText(procampo.getReferenciaPrestamo());
  beneficiario->muestra(procampo.Beneficiario());
  nombre->setText(nombreDe(procampo.Beneficiario()));
  domicilio->muestra(procampo.Beneficiario());
  situa(asesores, FindAsesor(procampo.getAsesorID()));

  amortizaciones->setText(FXStringVal(procampo.getNumero_De_Amor()));
  fechaOtorga->setText(textoFecha(procampo.getFecha_Otorga()));
  vencimiento->setText(textoFecha(procampo.getFecha_Vencimiento()));
  primerPago->setText(textoFecha(procampo.getFecha_1er_Pago()));
  // Only the row is set, not the catalogue's rates: a stored loan shows the rates it was granted
  // with, written just below.
  situa(tipos, FindTipoPrestamo(procampo.getTipoPrestamoID()));
  // Taken from the loan and not from the row, so a type missing from the catalogue survives a save
  // unchanged.
  tipoPrestamo = procampo.getTipoPrestamoID();
  tasaNormal->setText(texto(procampo.getTasa_Normal()));
  tasaMora->setText(texto(procampo.getTasa_Moratoria()));
  periodoDias->setText(FXStringVal(procampo.getDias_De_Cobro()));
  meses->setText(FXStringVal(procampo.getMeses_De_Cobro()));
  diaCobro->setText(FXStringVal(procampo.getDia_Mes_Cobro()));
  hectareas->setText(texto(procampo.getNoHectareas()));
  credXHec->setText(texto(procampo.getCredXHec()));
  monto->setText(texto(procampo.getMontoPrestamo()));
  comXHec->setText(texto(procampo.getComXHec()));
  comXCh->setText(texto(procampo.getComXCh()));
  interes->setText(texto(procampo.getInteres()));
  comAsesor->setText(texto(procampo.getComisionAsesor()));
  entregado->setText(dinero(procampo.getMontoEntregado()));

  folio->setText(procampo.getFolioProductor());
  noSolicitud->setText(procampo.getNoSolicitud());
  productor->muestra(procampo.Productor);
  domicilioProductor->muestra(procampo.Productor);

  habilitaDocumentos(true);
  // Nothing owed, nothing to pay off: a balance of exactly 0 leaves the button disabled.
  procampo.getSaldoPrestamo() > Dinero() ? pago->enable() : pago->disable();
}

// The balance and the last payment date are the server's: a new loan owes
// its amount from its grant date, a stored one keeps what its payments left.
void ProCampo_Window::Update() {
  // Text longer than its column is refused before the record would cut it.
  revisaCaptura(folio->getText().trim().text(), 20, "El folio del productor");
  // The limit of 20 is the size of the record's NoSolicitud field; the two must change together.
  revisaCaptura(noSolicitud->getText().trim().text(), 20, "El número de solicitud");
  // The persons are copied into parts of the same global record, and what these copies change
  // decides whether cProCampo::Update rewrites the person.
  beneficiario->copiaA(procampo.Beneficiario());
  domicilio->recoge(procampo.Beneficiario());

  procampo.setTipoPrestamoID(tipoPrestamo.text());
  procampo.setReferenciaPrestamo(referencia->getText().trim().text());
  // The amount is set on each save; the setter leaves the balance alone when the amount is the one
  // already held.
  procampo.setMontoPrestamo(montoCapturado(monto->getText(), "Monto"));
  procampo.setNumero_De_Amor(entero(amortizaciones));
  const date otorga = fechaTecleada(fechaOtorga->getText());
  procampo.setFecha_Otorga(otorga);
  if (procampo.IsNew()) procampo.setFechaUltimoPago(otorga);
  procampo.setFecha_Vencimiento(fechaTecleada(vencimiento->getText()));
  procampo.setTasa_Normal(real(tasaNormal, "Tasa Normal"));
  procampo.setTasa_Moratoria(real(tasaMora, "Tasa Morat."));
  procampo.setDias_De_Cobro(entero(periodoDias));
  procampo.setMeses_De_Cobro(entero(meses));
  procampo.setDia_Mes_Cobro(entero(diaCobro));
  procampo.setFecha_1er_Pago(fechaTecleada(primerPago->getText()));
  procampo.setNoHectareas(real(hectareas, "No. de hect."));
  procampo.setCredXHec(montoCapturado(credXHec->getText(), "Cred. x Hect."));
  procampo.setComXHec(montoCapturado(comXHec->getText(), "Com. x Hect."));
  procampo.setComXCh(montoCapturado(comXCh->getText(), "Com. x cheque"));
  procampo.setInteres(montoCapturado(interes->getText(), "I n t e r e s"));
  procampo.setComisionAsesor(montoCapturado(comAsesor->getText(), "Com. Asesor"));
  procampo.setMontoEntregado(montoCapturado(entregado->getText(), "ENTREGADO"));
  const cAsesor* asesor = elegido(Catalogo::Asesores, asesores);
  trazaf("Item %i", asesores->getCurrentItem());
  // No adviser is stored as 0, the value FindAsesor turns back into "<NINGUNO>".
  procampo.setAsesorID(asesor ? asesor->getAsesorID() : 0);

  procampo.setFolioProductor(folio->getText().trim().text());
  procampo.setNoSolicitud(noSolicitud->getText().trim().text());
  productor->copiaA(procampo.Productor);
  domicilioProductor->recoge(procampo.Productor);
}

long ProCampo_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // This is the window's Update, which fills procampo from the form; the record's own Update is
    // called further down. Answering no to the question therefore leaves the typed values in the
    // record, though nothing has been stored.
    Update();
    // Checked before asking, so the user is not asked to confirm a loan that would then be
    // refused.
    procampo.Check();
    // Read once, so the question and the operation agree. AddNew lowers the flag, so a second
    // accept on the same form updates the loan instead of storing another.
    const bool nuevo = procampo.IsNew();
    if (pregunta(this, MBOX_YES_NO, procampo.clase(),
                 nuevo ? "Registrar ?" : "Guardar cambios realizados ?") != MBOX_CLICKED_YES)
      return 1;
    nuevo ? procampo.AddNew() : procampo.Update();
    mensajeInformacion(this, MBOX_OK, procampo.clase(), "Transacción exitosa");
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// An empty reference names no loan: it is not searched for.
long ProCampo_Window::onCmdFind(FXObject*, FXSelector, void*) {
  try {
    const FXString buscada = referencia->getText().trim();
    // Find searches by the reference held in the record, so the typed one has to be put there
    // first.
    procampo.setReferenciaPrestamo(buscada.text());
    // Find returns at once on an empty reference and would leave IsNew as the last loan set it, so
    // the flag is raised here to reach the not-found branch.
    if (buscada.empty())
      procampo.setIsNew(true);
    else
      procampo.Find();
    if (procampo.IsNew()) {
      mensajeInformacion(this, MBOX_OK, procampo.clase(), "Registro NO encontrado");
      // Leaves the form ready for a new loan, with the reference the server offers in place of the
      // one typed.
      Clear();
    } else {
      Read();
    }
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Clear asks the server for the next reference, so even emptying the form can fail and needs the
// catch.
long ProCampo_Window::onCmdClear(FXObject*, FXSelector, void*) {
  try {
    Clear();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The text is the server's for the loan shown; a loan without one prints
// nothing rather than another loan's paper.
void ProCampo_Window::imprimeDocumento(const std::string& documento, const char* nombreDocumento) {
  if (documento.empty()) {
    mensajeError(this, MBOX_OK, "Impresora",
                 FXStringFormat("No hay texto para imprimir %s.", nombreDocumento));
    return;
  }
  // Binary mode writes the text byte for byte, without newline conversion. The name is fixed, so
  // each print replaces the previous file in the working directory.
  FILE* archivo = std::fopen("reporte.txt", "wb");
  const bool escrito = archivo && std::fputs(documento.c_str(), archivo) >= 0;
  // Buffered text may only fail to reach the disk on closing, so a failed fclose counts as a
  // failed write; the null pointer carries that to the test below.
  if (archivo && std::fclose(archivo) != 0) archivo = nullptr;
  if (!escrito || !archivo) {
    mensajeError(this, MBOX_OK, "Impresora", "No se pudo escribir el archivo reporte.txt");
    return;
  }
  mensajeInformacion(this, MBOX_OK, "Impresora",
                     FXStringFormat("Prepare su impresora para imprimir %s ...", nombreDocumento));
  // The -l option sends the file on without filtering, so control characters in the text reach the
  // printer.
  imprimeReporte(this, "lpr -l reporte.txt");
}

long ProCampo_Window::onCmdPagare(FXObject*, FXSelector, void*) {
  try {
    // The text is fetched again at each press. For a loan without an id it comes back empty, and
    // imprimeDocumento reports that instead of printing.
    procampo.LoadFormatoPagare(1);
    imprimeDocumento(procampo.getFormatoPagare(), "el pagare");
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long ProCampo_Window::onCmdContrato(FXObject*, FXSelector, void*) {
  try {
    // Follows the same path as the pagare but keeps its text in a separate member, so one document
    // cannot be printed in place of another.
    procampo.LoadFormatoContrato(1);
    imprimeDocumento(procampo.getFormatoContrato(), "el contrato");
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long ProCampo_Window::onCmdSolicitud(FXObject*, FXSelector, void*) {
  try {
    // Fetched before printing for the same reason: imprimeDocumento sees only the string it is
    // given and cannot tell whether it is stale.
    procampo.LoadFormatoSolicitud(1);
    imprimeDocumento(procampo.getFormatoSolicitud(), "la solicitud");
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The credit table of the loan as last read or saved: the amount, what is
// taken from it and what is handed over (the stored figure, not added up
// again here).
long ProCampo_Window::onCmdTablaAmor(FXObject*, FXSelector, void*) {
  FILE* archivo = std::fopen("reporte.txt", "wb");
  if (!archivo) {
    mensajeError(this, MBOX_OK, "Impresora", "No se pudo escribir el archivo reporte.txt");
    return 1;
  }
  // A const view, so building the report cannot change the loan or raise its change flag.
  const cProCampo& p = procampo;
  const cSujeto& persona = p.Beneficiario();
  const std::string raya(133, '-');
  // The headings are set before Begin, which is where the report first receives the file.
  Reporte reporte(gnombrecaja, "TABLA DE CREDITO EN PROGRAMA PROCAMPO", " ", "", "", "", "", "", 0, 0);
  reporte.Enc1(raya.c_str());
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s", today().AsChar(), glogin).text());
  reporte.Enc3(FXStringFormat("Clave Beneficiario: %.6li", p.getSujetoID()).text());
  reporte.Enc4(" ");
  reporte.Enc5(raya.c_str());
  reporte.Begin(archivo);
  // A string holding just the control character DC2 (18), which on many matrix printers ends
  // condensed type. It goes out as a line of its own ahead of the figures.
  const char dc2[] = {18, 0};
  // Figures come from the record, but the name is taken from the form. The commission is stored
  // per hectare, so it alone is multiplied: 20.00 with 10 hectares prints 200.00. The cheque
  // commission, interest and adviser's fee are printed as stored, and so is the total.
  const FXString lineas[] = {
      FXStringFormat(" Prestamo: %18s               Importe: %s", p.getReferenciaPrestamo(),
                     dinero(p.getMontoPrestamo()).text()),
      FXStringFormat("    Clave: %.6li               Nombre: %s", p.getSujetoID(), nombre->getText().text()),
      FXStringFormat("Domicilio: %s %s Col. %s  %s", persona.getCalle(), persona.getNumero_Ext(),
                     persona.getColonia(), persona.getComunidad()),
      " ",
      dc2,
      FXStringFormat("  Fecha de Otorgamiento: %.10s", p.getFecha_Otorga().AsDMY()),
      FXStringFormat("  Fecha de Vencimiento : %.10s", p.getFecha_Vencimiento().AsDMY()),
      FXStringFormat("  Tasa de Interes Anual: %15s", dinero(p.getTasa_Normal()).text()),
      " ",
      " ",
      FXStringFormat("    Numero de Hectareas: %15s", dinero(p.getNoHectareas()).text()),
      FXStringFormat("   Importe por Hectarea: %15s", dinero(p.getCredXHec()).text()),
      FXStringFormat("              M O N T O: %15s", dinero(p.getMontoPrestamo()).text()),
      "** Menos **",
      FXStringFormat(" Comision por Hectareas:-%15s",
                     dinero(p.getComXHec().por(Decimal::deReal(p.getNoHectareas()))).text()),
      FXStringFormat("    Comision por Cheque:-%15s", dinero(p.getComXCh()).text()),
      FXStringFormat(" Interes Cobrado Antic.:-%15s", dinero(p.getInteres()).text()),
      FXStringFormat("        Comisión Asesor:-%15s", dinero(p.getComisionAsesor()).text()),
      "                        ----------------",
      FXStringFormat("   T O T A L  ENTREGADO: %15s", dinero(p.getMontoEntregado()).text()),
  };
  for (const FXString& linea : lineas) reporte.Imprime(archivo, linea.text());
  // End writes through the same file, so it goes before fclose.
  reporte.End(archivo);
  // The file is sent to the printer only if closing it succeeded, because a full disk may show up
  // no earlier than here.
  if (std::fclose(archivo) != 0) {
    mensajeError(this, MBOX_OK, "Impresora", "No se pudo escribir el archivo reporte.txt");
    return 1;
  }
  imprimeReporte(this, "lpr -l reporte.txt");
  return 1;
}

// Changes only the key to be saved; the rates already in the form stay, unlike in eligeTipo.
long ProCampo_Window::onCmdTipo_Prestamo(FXObject*, FXSelector, void*) {
  const cTipoPrestamo* tipo = elegido(Catalogo::TipoPrestamo, tipos);
  tipoPrestamo = tipo ? tipo->getTipoPrestamoID() : "";
  return 1;
}

long ProCampo_Window::onCmdFechaOtorga(FXObject*, FXSelector, void*) {
  eligeFecha(this, *fechaOtorga, "%d/%d/%d");
  return 1;
}

// With no first payment typed, it is proposed from the grant date: the
// period in days after it, else the collection day that many months later;
// the maturity is the same date. A first payment typed opens the calendar.
long ProCampo_Window::onCmdPrimerPago(FXObject*, FXSelector, void*) {
  // A year of at least 1 means the field already holds a date, so the user gets the calendar.
  // Empty the field to have first payment and maturity proposed again.
  if (fechaDeTexto(primerPago->getText()).year() >= 1) {
    eligeFecha(this, *primerPago, "%d/%d/%d");
    return 1;
  }
  date fecha = fechaDeTexto(fechaOtorga->getText());
  // The period in days wins when both are given: a grant on 15/3/2023 with 30 days proposes
  // 14/4/2023.
  if (entero(periodoDias) >= 1) {
    fecha = fecha + entero(periodoDias);
  } else if (entero(diaCobro) >= 1) {
    // The day is set first and the months added after: a grant on 15/3/2023 with day 5 and 3
    // months gives 5/3/2023, then 5/6/2023. With 0 months it would stay at 5/3/2023, before the
    // grant, which Check refuses.
    fecha.set_day(entero(diaCobro));
    fecha = add_months(fecha, entero(meses));
  }
  gFecha = fecha;
  primerPago->setText(dmy(fecha));
  // The maturity repeats the first payment, so the loan is proposed as falling due in one go. The
  // server's figures take this date, so it has to be filled before they are asked for.
  vencimiento->setText(dmy(fecha));
  return 1;
}

// The loan's figures as the server computes them, with the adviser's fee
// when one is chosen.
long ProCampo_Window::onCmdEntregado(FXObject*, FXSelector, void*) {
  try {
    // The inner select yields the adviser's fee, or 0 for row 0, and the lateral join passes it to
    // cifrasprocampo, so the fee shown is the one the figures were computed with. Hectares are
    // sent twice, once for each function.
    const Resultado r = Engine::Busca(
        sqlf("select c.monto, c.interes, a.comision, c.entregado"
             " from (select case when %i = 1 then comisionasesorprocampo(%m) else 0 end as comision) a"
             " cross join lateral cifrasprocampo(%m,%m,%m,fechaprograma('%s'),fechaprograma('%s'),%m,%m,"
             "   a.comision) c",
             asesores->getCurrentItem() >= 1 ? 1 : 0, numero(hectareas, "No. de hect."),
             numero(hectareas, "No. de hect."), montoCapturado(credXHec->getText(), "Cred. x Hect."),
             numero(tasaNormal, "Tasa Normal"), fechaTecleada(fechaOtorga->getText()).AsChar(),
             fechaTecleada(vencimiento->getText()).AsChar(),
             montoCapturado(comXHec->getText(), "Com. x Hect."),
             montoCapturado(comXCh->getText(), "Com. x cheque")),
        connEnUso());
    // Columns follow the select list: 0 amount, 1 interest, 2 adviser's fee, 3 sum handed over.
    // They go only into the form; the record receives them when Update runs.
    const FilaResultado f(r.get(), 0);
    monto->setText(texto(f.monto(0)));
    interes->setText(texto(f.monto(1)));
    comAsesor->setText(texto(f.monto(2)));
    entregado->setText(dinero(f.monto(3)));
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// A member found gives the beneficiary's data; the member is linked to the
// loan only when it belongs to this branch, where the loan is stored.
long ProCampo_Window::onCmdBusquedaSocio(FXObject* origen, FXSelector, void*) {
  try {
    cSocio s;
    // With no member chosen the form stays as it was.
    if (!socioPedido(this, origen, socio, s)) return 1;
    socio->setText(s.getClaveSocioInt());
    beneficiario->muestra(s);
    nombre->setText(nombreDe(s));
    domicilio->muestra(s);
    clave->setText(FXStringVal(static_cast<FXlong>(s.getSujetoID())));
    // Written straight into the record because no widget holds the member's id; the other data
    // wait in the form until Update.
    procampo.setSocioID(bLocal ? s.getSocioID() : 0);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The person found only fills the form. On a new loan its key is not reused: AddNew stores the
// beneficiary as a new person with the data shown.
long ProCampo_Window::onCmdBusquedaSujeto(FXObject*, FXSelector, void*) {
  try {
    cSujeto persona;
    if (!eligePersona(this, clave->getText(), persona)) return 1;
    beneficiario->muestra(persona);
    nombre->setText(nombreDe(persona));
    domicilio->muestra(persona);
    clave->setText(FXStringVal(static_cast<FXlong>(persona.getSujetoID())));
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long ProCampo_Window::onCmdBusquedaProductor(FXObject*, FXSelector, void*) {
  try {
    cSujeto persona;
    // The producer tab shows no person key, so the search starts from an empty one.
    if (!eligePersona(this, FXString::null, persona)) return 1;
    productor->muestra(persona);
    domicilioProductor->muestra(persona);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long ProCampo_Window::onCmdNacimiento(FXObject* origen, FXSelector, void*) {
  beneficiario->eligeNacimiento(this, origen, true, false);
  return 1;
}

long ProCampo_Window::onCmdNacimientoProductor(FXObject* origen, FXSelector, void*) {
  productor->eligeNacimiento(this, origen, true, false);
  return 1;
}

// A loan paid off has nothing more to pay: the button stays off until the
// loan is read again.
long ProCampo_Window::onCmdPago(FXObject*, FXSelector, void*) {
  // The button is enabled only by Read, for a loan with a balance, so the id handed over is that
  // of a stored loan.
  PagoProcampo_Window dialogo(this, procampo.getProCampoID());
  ejecutaModal(dialogo, PLACEMENT_SCREEN);
  // Pagado is asked instead of the modal result, because the dialog also closes as accepted after
  // a refusal or a failure.
  if (dialogo.Pagado()) pago->disable();
  return 1;
}

// Handles the title bar's close request by doing nothing, so a stray click there does not discard
// what was typed; Cerrar still closes the window.
long ProCampo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
