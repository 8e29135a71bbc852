/*
 * Builds the loan window: the member and loan fields on top, a tab book with the loan's terms, and
 * a column of command buttons, whose messages the map routes to handlers. The constructor makes
 * the icons, then the controls, then fills the lists, sets which fields may be edited and clears
 * the form; each step uses what the ones before it made. Lists follow their catalogs' order, so a
 * position stands for an entry. An mdiArray slot tells the rest of the program whether the window
 * exists.
 */
#include "loans/wprestamos.h"

#include <cstdio>

#include "catalog/catalogo.h"
#include "foundation/conexiones.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/parametros.h"
#include "loans/catalogo_prestamos.h"
#include "loans/formaprestamo.h"

// clang-format off
FXDEFMAP(Prestamos_Window) Prestamos_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_AGREGAR,               Prestamos_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_FIND,                  Prestamos_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_CLEAR,                 Prestamos_Window::onCmdClear),
  FXMAPFUNCS(SEL_COMMAND,      Prestamos_Window::ID_IMPRIME_CONTRATO,      Prestamos_Window::ID_IMPRIME_FORMATO5, Prestamos_Window::onCmdImprimir),
  FXMAPFUNC(SEL_DOUBLECLICKED, Prestamos_Window::ID_EDITAVAL,              Prestamos_Window::onCmdEditAval),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_TIPOPRESTAMO,          Prestamos_Window::onCmdTipo_Prestamo),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_TIPOGARANTIA,          Prestamos_Window::onCmdTipo_Garantia),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_ESTATUS,               Prestamos_Window::onCmdEstatusPrestamo),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_FINALIDAD,             Prestamos_Window::onCmdFinalidad),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_PRIMERPAGO,            Prestamos_Window::onCmdPrimerPago),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_TABLAAMOR,             Prestamos_Window::onCmdTablaAmor),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_CAL_OTORGA,            Prestamos_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_CAL_PRIMERPAGO,        Prestamos_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_CAL_VALUACION,         Prestamos_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_CAL_REGISTRO,          Prestamos_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_TIPOCOBRO,             Prestamos_Window::onCmdCalculoNormal),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_FORMULA,               Prestamos_Window::onCmdCalculoNormal),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_FORMULAMORA,           Prestamos_Window::onCmdCalculoMoratorio),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_BUSQUEDASOCIO,         Prestamos_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_PANEL,                 Prestamos_Window::onCmdPanel),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_NUEVOAVAL,             Prestamos_Window::onCmdNuevoAval),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_BUSQUEDAPRESTAMO,      Prestamos_Window::onCmdBusquedaPrestamo),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_SOBREPRESTAMO,         Prestamos_Window::onCmdSobrePrestamo),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_MINISTRACION,          Prestamos_Window::onCmdMinistracion),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_EDITAAMOR,             Prestamos_Window::onCmdEditaAmor),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_SUBEAMOR,              Prestamos_Window::onCmdSubeAmor),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_BUSQUEDASUJETO,        Prestamos_Window::onCmdBusquedaSujeto),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_GUARDACOMPLEMENTARIOS, Prestamos_Window::onCmdGuardaComplementarios),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_SEMANAL,               Prestamos_Window::onCmdTablaAmorSemanal),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_QUINCENAL,             Prestamos_Window::onCmdTablaAmorQuincenal),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_GARANTIA,              Prestamos_Window::onCmdGarantia),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_CALPROCAMPO,           Prestamos_Window::onCmdCalProcampo),
  FXMAPFUNC(SEL_COMMAND,       Prestamos_Window::ID_CASTIGO,               Prestamos_Window::onCmdCastigo),
  FXMAPFUNC(SEL_CLOSE,         0,                                          Prestamos_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,        Prestamos_Window::ID_QUIT,                  Prestamos_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Prestamos_Window, FXMDIChild, Prestamos_WindowMap, ARRAYNUMBER(Prestamos_WindowMap))

using namespace forma;

namespace {

// The registry flag that keeps the loan window unique; the credit-line list
// reads it too.
constexpr int kBanderaPrestamos = 32;

// Indexes into `iconos`. The names must keep the order of `imagenes` in the constructor: Aceptar
// is 0 and gets ok_icon, Calendario is 6 and gets the seventh image. A new icon needs a place in
// both, and the loop count raised.
enum Icono { Aceptar, Cerrar, Nuevo, Buscar, Imprimir, Tabla, Calendario };

}  // namespace

Prestamos_Window::Prestamos_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Prestamos", nullptr, menu, 0, 2, 2, 780, 420) {
  const char** imagenes[] = {ok_icon, cerrar_icon, nuevo_icon, find_icon, netprint, table_amor, calendario};
  for (int i = 0; i < 7; ++i) iconos[i] = new FXXPMIcon(getApp(), imagenes[i]);
  // The buttons take their icons while being built, so the icons come first; the lists can be
  // filled once their controls exist.
  construye();
  llenaListas();
  // The parameter decides whether rates and formula can be typed over. Any value but 1 locks them.
  const bool modificaTasas = gModificaTasas == 1;
  // The casts give the braced list one element type; with text fields and combo boxes mixed the
  // loop would not compile.
  for (FXWindow* w : {static_cast<FXWindow*>(txtTasaNormal), static_cast<FXWindow*>(txtTasaMoratoria),
                      static_cast<FXWindow*>(cmbFormula)})
    modificaTasas ? w->enable() : w->disable();
  // Disabled whatever the parameter says. The default-interest formula is in this group, so a
  // gModificaTasas of 1 does not open it along with the normal one.
  for (FXWindow* w : {static_cast<FXWindow*>(txtReferenciaLinea), static_cast<FXWindow*>(txtNombre),
                      static_cast<FXWindow*>(txtVencimiento), static_cast<FXWindow*>(cmbFormulaMora)})
    w->disable();
  Clear();
  // Comes after Clear, so the button starts enabled whatever state Clear leaves it in.
  btnSobrePrestamo->enable();
  std::puts("terminando creacion frm prestamo");
  mdiArray[kBanderaPrestamos] = 1;
}

// The member key takes the focus once the window is on screen.
void Prestamos_Window::create() {
  // The base class creates the window and its children first; the focus is set afterwards. The
  // constructor does not call create(), so whoever builds the window has to.
  FXMDIChild::create();
  txtSocio->setFocus();
}

Prestamos_Window::~Prestamos_Window() {
  mdiArray[kBanderaPrestamos] = 0;
  bLocal = true;
  // A menu pane is a popup whose parent is the root window, so it does not go with this window's
  // children. It is deleted before the icons, because its buttons show one of them.
  delete menuImprimir;
  for (FXIcon* icono : iconos) delete icono;
}

// Lays out the whole window from top to bottom, left to right. The order of creation is the order
// on screen and in the matrices, so moving a line moves its control. `g` is reused for one grid
// after another: a field lands in the grid it names at that moment.
void Prestamos_Window::construye() {
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2);

  auto* identificacion =
      new FXGroupBox(izquierda, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  // Six columns: label, field and magnifier, twice, fill the first row, and "Ref Linea:" starts
  // the second.
  auto* id = new FXMatrix(identificacion, 6, MATRIX_BY_COLUMNS | LAYOUT_FILL_X, 0, 0, 0, 0, 2, 2, 2, 2, 4, 2);
  new FXLabel(id, "Socio:", nullptr, kEtiqueta);
  // Enter on a member key loads the member, on a reference finds the loan,
  // as the magnifiers and "&Buscar" do.
  txtSocio = new FXTextField(id, 15, this, ID_BUSQUEDASOCIO, kCampo | TEXTFIELD_ENTER_ONLY);
  new FXButton(id, "", iconos[Buscar], this, ID_BUSQUEDASOCIO, BUTTON_NORMAL);
  new FXLabel(id, "Ref.:", nullptr, kEtiqueta);
  txtReferencia = new FXTextField(id, 18, this, ID_FIND, kCampo | TEXTFIELD_ENTER_ONLY);
  // Differs from Enter in the field beside it: this button sends the message of the loan look-up,
  // the field that of the direct search.
  new FXButton(id, "", iconos[Buscar], this, ID_BUSQUEDAPRESTAMO, BUTTON_NORMAL);
  new FXLabel(id, "Ref Linea:", nullptr, kEtiqueta);
  // No target, and disabled by the constructor: the user reads it but does not type here.
  txtReferenciaLinea = new FXTextField(id, 18, nullptr, 0, kCampo);
  auto* filaNombre = new FXHorizontalFrame(identificacion, LAYOUT_FILL_X, 0, 0, 0, 0, 2, 2, 0, 0, 4, 0);
  // The stretch flag is taken off the label so that the name field gets the spare width.
  new FXLabel(filaNombre, "Nombre:", nullptr, kEtiqueta & ~LAYOUT_FILL_X);
  txtNombre = new FXTextField(filaNombre, 50, nullptr, 0, kCampo | LAYOUT_FILL_X);

  auto* libro = new FXTabBook(izquierda, this, ID_PANEL, TABBOOK_NORMAL | LAYOUT_FILL);

  auto* condiciones = pestana(libro, "&Condiciones");
  auto* g = grilla(new FXGroupBox(condiciones, "", FRAME_GROOVE | LAYOUT_FILL_X), 2);
  txtMonto = campo(g, "M o n t o :", 16, kReal);
  txtFechaOtorga = campoFecha(g, "Fech. Otorg.", this, ID_CAL_OTORGA, iconos[Calendario]);
  txtTasaNormal = campo(g, "Tasa Normal:", 8, kReal);
  txtTasaMoratoria = campo(g, "Tasa Morat.:", 8, kReal);
  txtComision = campo(g, "% Comisión:", 8, kReal);
  // The positions run from 0, at granting, through 1, with the first instalment, to 2, at
  // maturity. This list and the formula list below send different ids that the map leads to the
  // same handler.
  cmbTipoCobro = desplegable(g, "Tipo de cobro comisión:", 3, this, ID_TIPOCOBRO);
  for (const char* cobro : {"Al Otorgamiento", "A la primer amortización ", "Al vencimiento"})
    cmbTipoCobro->appendItem(cobro);
  cmbFormula = desplegable(g, "Formula:", 5, this, ID_FORMULA);
  cmbFormulaMora = desplegable(g, "Formula Mora:", 5, this, ID_FORMULAMORA);
  chkInteresAnticipado = marca(g, "Interes Anticipado:");
  txtAhorroCompromiso = campo(g, "Ahorro Compromiso:", 8, kReal);
  g = grilla(new FXGroupBox(condiciones, "Clasificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X),
             2);
  cmbTipo = desplegable(g, "Tipo:", 8, this, ID_TIPOPRESTAMO);
  cmbFinalidad = desplegable(g, "Finalidad:", 8, this, ID_FINALIDAD);
  cmbEstatus = desplegable(g, "Estatus:", 4, this, ID_ESTATUS);

  auto* vencimientos = new FXHorizontalFrame(pestana(libro, "&Vencimientos"), LAYOUT_FILL);
  g = grilla(new FXGroupBox(vencimientos, "", FRAME_GROOVE | LAYOUT_FILL_Y), 1);
  txtAmortizaciones = campo(g, "Amortizaciones:", 3, kEntero);
  txtMeses = campo(g, "Meses:", 2, kEntero);
  txtDiasDeCobro = campo(g, "Periodo de Dias:", 3, kEntero);
  txtDiaDeCobro = campo(g, "Dia cobro:", 2, kEntero);
  // Besides the calendar's message this date is given ID_PRIMERPAGO, which the map sends to
  // onCmdPrimerPago; the other date fields go without such an id.
  txtPrimerPago =
      campoFecha(g, "Fecha 1er Pago:", this, ID_CAL_PRIMERPAGO, iconos[Calendario], ID_PRIMERPAGO);
  txtVencimiento = campoFecha(g, "Fecha Vencimiento:", nullptr, 0, iconos[Calendario]);
  // This date has no target for its calendar, so the widget campoFecha places right after the
  // field is hidden. It is reached as the next sibling, which ties this line to the order in which
  // campoFecha creates its parts.
  txtVencimiento->getNext()->hide();
  new FXButton(g, "Semanal", nullptr, this, ID_SEMANAL, BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXButton(g, "Quincenal", nullptr, this, ID_QUINCENAL, BUTTON_NORMAL | LAYOUT_FILL_X);
  // Two buttons and this filler take the three cells of a label, field and button row, so the next
  // control starts a row of its own.
  nada(g);
  g = grilla(new FXGroupBox(vencimientos, "", FRAME_GROOVE | LAYOUT_FILL), 1);
  cmbGarantia = desplegable(g, "Garantia:", 8, this, ID_TIPOGARANTIA);
  txtMontoGarantia = campo(g, "Monto:", 12, kReal);
  new FXButton(g, "Control de Garantias", nullptr, this, ID_GARANTIA, BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXLabel(g, " ");
  nada(g);
  txtAutorizacionBuro = campo(g, "Autorización Buró/Circulo:", 20);
  txtFechaRegistro = campoFecha(g, "Fecha de Registro Buro:", this, ID_CAL_REGISTRO, iconos[Calendario]);

  auto* avales = pestana(libro, "&Avales");
  // A double click on this table sends ID_EDITAVAL, which opens the way to onCmdEditAval. The
  // "Avalados" table further down has no target and so just displays its rows.
  tblAvales = tabla(avales, this, ID_EDITAVAL, 7, 3);
  btnNuevoAval = new FXButton(avales, "&Nuevo", iconos[Nuevo], this, ID_NUEVOAVAL, kComando & ~LAYOUT_FILL_X);

  auto* formalizado = pestana(libro, "&Formalizado");
  g = grilla(formalizado, 1);
  txtRenovaciones = campo(g, " No. de Renovaciones:", 2, kEntero);
  chkFormalizado = marca(g, "Prestamo Formalizado:");
  // Five entries, positions 0 to 4, with four visible at a time. It has no target, so a choice
  // triggers nothing and stays in the control until it is read.
  cmbCondicion = desplegable(g, "Condición:", 4);
  for (const char* condicion :
       {"No aplica (operaciones fuera de balance)", "Pago unico de principal e intereses",
        "Pago unico de principal y pagos periodicos de intereses",
        "Pagos periodicos de principal e intereses", "Revolvente"})
    cmbCondicion->appendItem(condicion);
  new FXLabel(g, "Sujeto Relacionado:", nullptr, kEtiqueta);
  txtSujeto = new FXTextField(g, 40, nullptr, 0, kCampo);
  new FXButton(g, "", iconos[Buscar], this, ID_BUSQUEDASUJETO, BUTTON_NORMAL);
  cmbTipoAcreditado = desplegable(g, "Tipo de relacion:", 8);
  txtFechaValuacion =
      campoFecha(g, "Fecha de Valuación Garantia", this, ID_CAL_VALUACION, iconos[Calendario]);
  txtDescontado = campo(g, "Prestamo Redescontado con Fira:", 2);
  cmbClasificacion = desplegable(g, "Clasificación de credito:", 4);
  // This page has its own save message, apart from the ID_AGREGAR that "&Aceptar" sends for the
  // loan.
  new FXButton(new FXGroupBox(formalizado, "", FRAME_GROOVE | LAYOUT_FILL_X), "&Guardar", iconos[Aceptar],
               this, ID_GUARDACOMPLEMENTARIOS, kComando & ~LAYOUT_FILL_X);

  tblAvalados = tabla(pestana(libro, "Avalados"), nullptr, 0, 7, 6);

  tabProcampo.construye(pestana(libro, "Procampo"), this, ID_CALPROCAMPO, iconos[Aceptar]);

  g = grilla(pestana(libro, "Revolvente"), 2);
  txtDiaCorte = campo(g, "Dia Corte:", 4, kReal);
  txtPagoMinimo = campo(g, "Porcentaje pago minimo:", 5, kReal);
  txtDiaPago = campo(g, "Dia pago:", 4, kReal);
  txtGastosCobranza = campo(g, "Gastos cobranza:", 15, kReal);
  txtLimiteCredito = campo(g, "Limite crédito:", 15, kReal);

  auto* comandos = new FXGroupBox(marco, "", FRAME_GROOVE | LAYOUT_FILL_Y);
  auto* botones = new FXVerticalFrame(comandos, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2);
  new FXButton(botones, "&Nuevo", iconos[Nuevo], this, ID_CLEAR, kComando);
  new FXButton(botones, "&Buscar", iconos[Buscar], this, ID_FIND, kComando);
  menuImprimir = new FXMenuPane(this);
  // In each text the part before the tab is the button's label and the part after it the tooltip.
  const char* documentos[] = {
      "Contrato\tImprime Formato del contrato",     "Pagare \tImprime Formato del Pagare",
      "C. Avales \tImprime Formato avales",         "V A L E  \tImprime Vale de Caja",
      "Formato 4\tImprime Formato datos generales", "Formato 5\tImprime Formato avales"};
  // Button n sends ID_IMPRIME_CONTRATO + n: "Contrato" adds 0, "Formato 5" adds 5. The map sends
  // the whole range up to ID_IMPRIME_FORMATO5 to onCmdImprimir, so the ids must be consecutive and
  // in the order of `documentos`. A further document needs an id inside that range and a higher
  // loop limit.
  for (int n = 0; n < 6; ++n)
    new FXButton(menuImprimir, documentos[n], iconos[Imprimir], this, ID_IMPRIME_CONTRATO + n,
                 BUTTON_TOOLBAR | ICON_BEFORE_TEXT | JUSTIFY_LEFT | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0,
                 0, 90, 25);
  new FXMenuButton(
      botones, "&Pagare", iconos[Imprimir], menuImprimir,
      MENUBUTTON_DOWN | FRAME_RAISED | FRAME_THICK | ICON_BEFORE_TEXT | LAYOUT_FILL_X | LAYOUT_FIX_HEIGHT, 0,
      0, 80, 25);
  btnSobrePrestamo =
      new FXButton(botones, "&Reestructuras\nRenovaciones", nullptr, this, ID_SOBREPRESTAMO, kComando);
  new FXButton(botones, "&Ministracion", nullptr, this, ID_MINISTRACION, kComando);
  new FXButton(botones, "Cas&tigo", nullptr, this, ID_CASTIGO, kComando);
  // ID_MDI_CLOSE is handled by FXMDIChild itself, so it needs no entry in this window's map.
  new FXButton(botones, "&Cerrar", iconos[Cerrar], this, ID_MDI_CLOSE, kComando);
  btnAceptar = new FXButton(botones, "&Aceptar", iconos[Aceptar], this, ID_AGREGAR, kComando);
  new FXButton(botones, "&Amortiz.", iconos[Tabla], this, ID_TABLAAMOR, kComando);
  new FXButton(botones, "&Edita Amort", iconos[Tabla], this, ID_EDITAAMOR, kComando);
  new FXButton(botones, "&Sube Amort", iconos[Tabla], this, ID_SUBEAMOR, kComando);
}

// Each list once, in the catalog's row order, so item p is the entry at p.
void Prestamos_Window::llenaListas() {
  // The lists are not emptied first, so this may run just once per window; a second call would
  // double the entries and break the match between position and catalog.
  for (const auto& [posicion, garantia] : Catalogo::Tipo_Garantia)
    cmbGarantia->appendItem(garantia.getDescripcionGarantia());
  for (const auto& [posicion, tipo] : Catalogo::TipoPrestamo) cmbTipo->appendItem(tipo.getDescTipoPrestamo());
  for (const auto& [posicion, finalidad] : Catalogo::Finalidades)
    cmbFinalidad->appendItem(finalidad.getDescripcionFinalidad());
  for (const auto& [posicion, estado] : Catalogo::Estados_Credito)
    cmbEstatus->appendItem(estado.getDescripcionEdoCredito());
  // One catalog feeds both formula lists, so the same position means the same calculation for
  // normal and for default interest.
  for (const auto& [posicion, calculo] : Catalogo::Calculos) {
    cmbFormula->appendItem(calculo.getDescripcionCalculo());
    cmbFormulaMora->appendItem(calculo.getDescripcionCalculo());
  }
  // This catalog and the next are read by count and index from 0, unlike the ones above, yet the
  // position rule is the same.
  for (int i = 0; i < Catalogo::ClasificacionCreditos.count; ++i)
    cmbClasificacion->appendItem(Catalogo::ClasificacionCreditos.Item(i).getDescripcion());
  for (int i = 0; i < Catalogo::TipoAcreditadosR.count; ++i) {
    std::puts("Insertando tipoacreditador");
    cmbTipoAcreditado->appendItem(Catalogo::TipoAcreditadosR.Item(i).getDescripcionTipoAcreditado());
  }
  // Must follow the filling, because the first item appended becomes current by itself. The last
  // two lists were filled in `construye` and are reset here with the others, so the form opens
  // with nothing preselected.
  for (FXComboBox* c : {cmbGarantia, cmbTipo, cmbFinalidad, cmbEstatus, cmbFormula, cmbFormulaMora,
                        cmbClasificacion, cmbTipoAcreditado, cmbTipoCobro, cmbCondicion})
    c->setCurrentItem(-1);
}

// The tab book reports each page change here. Returning 1 marks the message as handled; no page
// needs work when it comes into view.
long Prestamos_Window::onCmdPanel(FXObject*, FXSelector, void*) { return 1; }

long Prestamos_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
