/*
 * Builds the loan application window, fills its lists and resets it to an empty application. The
 * constructor works in a fixed order: icons, widgets, catalog lists, then Clear, because each step
 * uses pointers or items the one before it has set. Buttons, combos and tables send their messages
 * to the window itself, and the message map routes them by id; two ranges of ids share one handler
 * each, so the order of the id enum is part of the routing. What the form knows is spread over the
 * widgets, the record in solicitud and some plain members, and Clear has to reset all three
 * together.
 */
#include "loans/wsolicitudprestamo.h"

#include <cstdio>

#include "catalog/catalogo.h"
#include "foundation/conexiones.h"
#include "foundation/desplegables.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/parametros.h"
#include "loans/catalogo_prestamos.h"
#include "loans/formaprestamo.h"
#include "members/bloquedomicilio.h"

// clang-format off
FXDEFMAP(SolicitudPrestamo_Window) SolicitudPrestamo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_AGREGAR,           SolicitudPrestamo_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_FIND,              SolicitudPrestamo_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_CLEAR,             SolicitudPrestamo_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_TIPOPRESTAMO,      SolicitudPrestamo_Window::onCmdTipoPrestamo),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_TIPOGARANTIA,      SolicitudPrestamo_Window::onCmdTipo_Garantia),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_FINALIDAD,         SolicitudPrestamo_Window::onCmdFinalidad),
  FXMAPFUNCS(SEL_COMMAND,      SolicitudPrestamo_Window::ID_CAL_FECHA,
                               SolicitudPrestamo_Window::ID_CAL_COMITE,        SolicitudPrestamo_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_TABLAAMOR,         SolicitudPrestamo_Window::onCmdTablaAmor),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_BUSQUEDASOCIO,     SolicitudPrestamo_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_BUSQUEDAPRESTAMO,  SolicitudPrestamo_Window::onCmdBusquedaPrestamo),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_BUSQUEDASOLICITUD, SolicitudPrestamo_Window::onCmdBusquedaSolicitud),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_PANEL,             SolicitudPrestamo_Window::onCmdPanel),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_NUEVOAVAL,         SolicitudPrestamo_Window::onCmdNuevoAval),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_RESOLUCION,        SolicitudPrestamo_Window::onCmdResolucion),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_GENERAPRESTAMO,    SolicitudPrestamo_Window::onCmdGeneraPrestamo),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_GENERALINEA,       SolicitudPrestamo_Window::onCmdGeneraLinea),
  FXMAPFUNCS(SEL_COMMAND,      SolicitudPrestamo_Window::ID_IMPRIMIRSOLICITUD,
                               SolicitudPrestamo_Window::ID_ANALISIS,          SolicitudPrestamo_Window::onCmdDocumento),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_CAPACIDADPAGO,     SolicitudPrestamo_Window::onCmdCapacidadPago),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_CANCELAR,          SolicitudPrestamo_Window::onCmdCancelar),
  FXMAPFUNC(SEL_DOUBLECLICKED, SolicitudPrestamo_Window::ID_EDITAVAL,          SolicitudPrestamo_Window::onCmdEditAval),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_HOJA,              SolicitudPrestamo_Window::onCmdHoja),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_SUSTITUIRHOJA,     SolicitudPrestamo_Window::onCmdSustituirHoja),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_SCORING,           SolicitudPrestamo_Window::onCmdScoring),
  FXMAPFUNC(SEL_CLOSE,         0,                                              SolicitudPrestamo_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,        SolicitudPrestamo_Window::ID_QUIT,              SolicitudPrestamo_Window::onCmdQuit),
  FXMAPFUNC(SEL_COMMAND,       SolicitudPrestamo_Window::ID_CALPROCAMPO,       SolicitudPrestamo_Window::onCmdCalProcampo),
};
// clang-format on

FXIMPLEMENT(SolicitudPrestamo_Window, FXMDIChild, SolicitudPrestamo_WindowMap,
            ARRAYNUMBER(SolicitudPrestamo_WindowMap))

using namespace forma;

namespace {

// Indexes into iconos. The order must match the imagenes array in the constructor: Buscar is 3, so
// iconos[Buscar] is the icon made from find_icon.
enum Icono { Aceptar, Cerrar, Nuevo, Buscar, Imprimir, Tabla, Calendario, Otros };

// Shared by the multi-line notes. Word wrap keeps long lines visible without horizontal scrolling,
// and LAYOUT_FILL lets the note grow beyond the rows and columns that nota asks for.
const FXuint kNota = TEXT_WORDWRAP | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL;
const FXColor kVerdeClaro = FXRGB(240, 255, 240);

// The rows and columns only set the preferred size. The parent owns the widget, so callers keep
// the pointer but never delete it.
FXText* nota(FXComposite* padre, int filas, int columnas) {
  auto* texto = new FXText(padre, nullptr, 0, kNota);
  texto->setVisibleRows(filas);
  texto->setVisibleColumns(columnas);
  return texto;
}

// The default stretches the group across the page but not down it. Callers that need height as
// well pass LAYOUT_FILL, and the button column passes LAYOUT_FILL_Y.
FXGroupBox* grupo(FXComposite* padre, const char* titulo, FXuint opciones = LAYOUT_FILL_X) {
  return new FXGroupBox(padre, titulo, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | opciones);
}

// For lists whose items are fixed in the code rather than read from a catalog. Items go in as
// given, so their order here is their index in the combo: with {"Pendiente", "Rechazado",
// "AUTORIZADO"}, index 0 is "Pendiente". With the default null destino, choosing an item sends no
// message; the resolution list is the one that passes a target.
FXComboBox* listaFija(FXComposite* grilla, const char* etiqueta, int visibles,
                      std::initializer_list<const char*> items, FXObject* destino = nullptr,
                      FXSelector id = 0) {
  FXComboBox* combo = desplegable(grilla, etiqueta, visibles, destino, id);
  for (const char* item : items) combo->appendItem(item);
  return combo;
}

// The table must already have three columns, so both callers run setTableSize(5, 3) first. The
// widths are in pixels and add up to 670.
void titulosComite(FXTable* tabla) {
  const std::pair<const char*, int> columnas[] = {{"No", 30}, {"Titulo", 320}, {"Nombre", 320}};
  for (int c = 0; c < 3; ++c) {
    tabla->setColumnText(c, columnas[c].first);
    tabla->setColumnWidth(c, columnas[c].second);
  }
}

}  // namespace

// Runs when the window is opened. Everything below depends on its order: buttons take their icons
// as they are built, llenaListas appends to combos that construye has created, and Clear writes to
// nearly every widget.
SolicitudPrestamo_Window::SolicitudPrestamo_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Solicitud de Prestamo", nullptr, menu, 0, 0, 0, 800, 500) {
  // In the order of the Icono enum. A new icon needs an entry here, one at the same place in the
  // enum, and a larger count in both the loop and the iconos member.
  const char** imagenes[] = {ok_icon,  cerrar_icon, nuevo_icon, find_icon,
                             netprint, table_amor,  calendario, otros};
  for (int i = 0; i < 8; ++i) iconos[i] = new FXXPMIcon(getApp(), imagenes[i]);
  construye();
  llenaListas();
  std::puts("inicio load");
  std::puts("end load");
  Clear();
  std::puts("terminando creacion frm solicitud prestamo");
  // Set last on purpose or not, the position matters: if building throws, the destructor does not
  // run, and a flag raised earlier would stay at 1 with no window behind it.
  mdiArray[kBandera] = 1;
}

// Lowers the flag the constructor raised, so the registry again shows no open window. FOX buttons
// only borrow their icons, so the window frees them here; the child widgets are deleted afterwards
// by the base class destructor.
SolicitudPrestamo_Window::~SolicitudPrestamo_Window() {
  mdiArray[kBandera] = 0;
  bLocal = true;
  for (FXIcon* icono : iconos) delete icono;
}

// Lays out two columns: the header and tab book on the left, which take the spare width, and the
// command buttons on the right. Children appear in the order they are created, so the order of the
// calls is the order of the tabs on screen. The puts calls only trace progress to standard output.
void SolicitudPrestamo_Window::construye() {
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2);
  construyeEncabezado(izquierda);
  auto* libro = new FXTabBook(izquierda, this, ID_PANEL, TABBOOK_NORMAL | LAYOUT_FILL);
  construyeGenerales(libro);
  std::puts("Tab de trabajo");
  construyeTrabajo(libro);
  std::puts("tab 3");
  construyeIngresos(libro);
  std::puts("tab4");
  construyeCredito(libro);

  std::puts("tab 5");
  auto* avales = pestana(libro, "&Avales");
  // A double click on a row arrives as SEL_DOUBLECLICKED with ID_EDITAVAL and goes to
  // onCmdEditAval. The "Avalados" table below has a null target, so it only displays.
  tblAvales = tabla(avales, this, ID_EDITAVAL, 7, 3, kVerdeClaro);
  // kComando with its horizontal stretch bit masked out, so the button keeps its natural width
  // instead of spanning the page.
  new FXButton(avales, "&Nuevo", iconos[Nuevo], this, ID_NUEVOAVAL, kComando & ~LAYOUT_FILL_X);
  std::puts("tab 7");
  tblAvalados = tabla(pestana(libro, "Avalados"), nullptr, 0, 7, 6, kVerdeClaro);

  // tabProcampo is held by value, but its field pointers are set only by this call. Clear writes
  // through them, so this must run before the first Clear.
  tabProcampo.construye(grupo(pestana(libro, "Procampo"), ""), this, ID_CALPROCAMPO, iconos[Aceptar]);

  FXMatrix* g = grilla(grupo(pestana(libro, "Revolvente"), ""), 2);
  txtDiaCorte = campo(g, "Dia corte:", 5, kReal);
  txtPagoMinimo = campo(g, "Porcentaje pago minimo:", 7, kReal);
  txtDiaPago = campo(g, "Dia pago:", 5, kReal);
  txtGastosCobranza = campo(g, "Gastos cobranza:", 15, kReal);
  txtLimite = campo(g, "Limite de crédito:", 15, kReal);

  std::puts("tab6");
  construyeComite(libro);

  auto* botones =
      new FXVerticalFrame(grupo(marco, "", LAYOUT_FILL_Y), LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2);
  new FXButton(botones, "&Nuevo", iconos[Nuevo], this, ID_CLEAR, kComando);
  new FXButton(botones, "&Buscar", iconos[Buscar], this, ID_FIND, kComando);
  // This button and btnAceptar are kept in members because Clear has to enable them again; the
  // other buttons of the column need no pointer.
  btnCancelar = new FXButton(botones, "Cancelar", nullptr, this, ID_CANCELAR, kComando);
  // ID_MDI_CLOSE has no entry in this window's own map, so the message falls through to the
  // FXMDIChild handler.
  new FXButton(botones, "&Cerrar", iconos[Cerrar], this, ID_MDI_CLOSE, kComando);
  btnAceptar = new FXButton(botones, "&Aceptar", iconos[Aceptar], this, ID_AGREGAR, kComando);
}

// Builds the two header rows that stay visible above the tabs. The member field and its magnifier
// send the same id, while the application field sends ID_FIND and its magnifier
// ID_BUSQUEDASOLICITUD, so those two reach different handlers.
void SolicitudPrestamo_Window::construyeEncabezado(FXComposite* padre) {
  auto* encabezado = new FXVerticalFrame(grupo(padre, ""), LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2);
  auto* fila = new FXHorizontalFrame(encabezado, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0);
  new FXLabel(fila, "Solicitud:", nullptr, LAYOUT_CENTER_Y);
  // Enter on a number finds its application, as "&Buscar" does.
  txtNoSolicitud = new FXTextField(fila, 10, this, ID_FIND, kEntero | TEXTFIELD_ENTER_ONLY);
  new FXButton(fila, "", iconos[Buscar], this, ID_BUSQUEDASOLICITUD, BUTTON_NORMAL);
  new FXLabel(fila, gclientesocio, nullptr, LAYOUT_CENTER_Y);
  // Enter on a member key loads the member, as the magnifier does.
  txtSocio = new FXTextField(fila, 15, this, ID_BUSQUEDASOCIO, kCampo | TEXTFIELD_ENTER_ONLY);
  new FXButton(fila, "", iconos[Buscar], this, ID_BUSQUEDASOCIO, BUTTON_NORMAL);
  txtNombre = new FXTextField(fila, 35, nullptr, 0, kCampo | LAYOUT_FILL_X);
  // Display only: the name is not typed here but follows from the member that is loaded.
  txtNombre->disable();
  fila = new FXHorizontalFrame(encabezado, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0);
  new FXLabel(fila, "Fecha:", nullptr, LAYOUT_CENTER_Y);
  txtFecha = new cFecha(this, fila, 10, nullptr, 0, kCampo);
  new FXButton(fila, "", iconos[Calendario], this, ID_CAL_FECHA, BUTTON_NORMAL);
  new FXLabel(fila, "Prestamo:", nullptr, LAYOUT_CENTER_Y);
  // With no target, Enter in this field sends nothing; the loan search starts from the button
  // beside it.
  txtPrestamo = new FXTextField(fila, 18, nullptr, 0, kCampo | TEXTFIELD_ENTER_ONLY);
  new FXButton(fila, "", iconos[Buscar], this, ID_BUSQUEDAPRESTAMO, BUTTON_NORMAL);
}

void SolicitudPrestamo_Window::construyeGenerales(FXTabBook* libro) {
  auto* pagina = pestana(libro, "&Generales");
  auto* persona = new FXVerticalFrame(grupo(pagina, ""), LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2);
  // Three columns filled left to right, so the caption and both surnames share one row. The later
  // grids reuse g, which is only a cursor: the matrices belong to persona.
  FXMatrix* g = new FXMatrix(persona, 3, MATRIX_BY_COLUMNS, 0, 0, 0, 0, 2, 2, 2, 2, 4, 2);
  new FXLabel(g, "Apellidos:", nullptr, kEtiqueta);
  txtPaterno = new FXTextField(g, 20, nullptr, 0, kCampo);
  txtMaterno = new FXTextField(g, 20, nullptr, 0, kCampo);
  g = grilla(persona, 1);
  txtNombrePersona = campo(g, "Nombre: ", 40);
  txtRazonSocial = campo(g, "Raz. Soc.: ", 60);
  g = grilla(persona, 4);
  txtRfc = campo(g, "RFC:", 15);
  txtCurp = campo(g, "CURP:", 20);
  // campoFecha hands back only the date field, so the widget created right after it is reached
  // below through getNext().
  txtNacimiento = campoFecha(g, "Fech. Nac.:", this, ID_CAL_NACIMIENTO, iconos[Calendario]);
  txtEdad = campo(g, "Edad:", 2, kEntero);
  // The applicant's data comes from the member's record, so the page shows it without letting it
  // be edited. The list type is spelled out because it mixes FXTextField, cFecha and FXWindow
  // pointers, from which the compiler cannot deduce one element type.
  for (FXWindow* w :
       std::initializer_list<FXWindow*>{txtPaterno, txtMaterno, txtNombrePersona, txtRazonSocial, txtRfc,
                                        txtCurp, txtNacimiento, txtNacimiento->getNext(), txtEdad})
    w->disable();
  casa = new BloqueDomicilio(grupo(pagina, "Domicilio"));
  // The home address is part of the same read-only data. The work address built in
  // construyeTrabajo is the same kind of block but stays editable.
  casa->soloLectura();
}

void SolicitudPrestamo_Window::construyeTrabajo(FXTabBook* libro) {
  auto* pagina = pestana(libro, "&Trabajo");
  FXMatrix* g = grilla(pagina, 1);
  txtEmpresa = campo(g, "Empresa:", 60);
  txtJefe = campo(g, "Jefe:", 50);
  trabajo = new BloqueDomicilio(grupo(pagina, "Domicilio"));
  auto* verificacion = new FXHorizontalFrame(grupo(pagina, "", LAYOUT_FILL), LAYOUT_FILL);
  chkVerificado = new FXCheckButton(verificacion, "Verificado", nullptr, 0, CHECKBUTTON_NORMAL | LAYOUT_TOP);
  txtInvestigacion = nota(verificacion, 3, 30);
  std::puts("fin trabajo");
}

// Income goes in the left half of the grid and expenses in the right, so the fields are created
// alternately, one of each per row. Changing the order of two calls moves a field to the other
// half.
void SolicitudPrestamo_Window::construyeIngresos(FXTabBook* libro) {
  auto* pagina = pestana(libro, "&Ingresos");
  auto* arriba = new FXHorizontalFrame(pagina, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  FXMatrix* g = grilla(arriba, 2);
  // The heading row is made by hand as two groups of three cells: button, "Ingresos", filler, then
  // filler, "Egresos", filler. The capacity entry further down also takes three, with its "..."
  // button in the third. A missing filler would shift every field after it.
  new FXButton(g, "Análisis de Crédito", iconos[Otros], this, ID_ANALISIS, BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXLabel(g, "Ingresos");
  nada(g);
  nada(g);
  new FXLabel(g, "Egresos");
  nada(g);
  txtSueldo = campo(g, "Sueldo:", 12, kReal);
  txtGastosOrdinarios = campo(g, "Gastos Ordinarios:", 12, kReal);
  txtSueldoConyuge = campo(g, "Sueldo Conyuge:", 12, kReal);
  txtOtrosGastos = campo(g, "Otros Gastos:", 12, kReal);
  txtOtrosIngresos = campo(g, "Otros Ingresos:", 12, kReal);
  txtOtrosAbonos = campo(g, "Otros Abonos:", 12, kReal);
  txtTotalIngresos = campo(g, "Total:", 12, kReal);
  txtTotalEgresos = campo(g, "Total:", 12, kReal);
  txtValorPropiedades = campo(g, "Valor Propiedades:", 12, kReal);
  txtTotalDeudas = campo(g, "Total Deudas:", 12, kReal);
  new FXLabel(g, "Capacidad Pago:", nullptr, kEtiqueta);
  txtCapacidadPago = new FXTextField(g, 12, nullptr, 0, kReal);
  new FXButton(g, "...", nullptr, this, ID_CAPACIDADPAGO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  txtPorcentajeCapacidad = campo(g, "% Cap.Pago:", 12, kReal);
  // These four are calculated, not typed. The totals come from the amounts above, and the "..."
  // button asks for the capacity.
  for (FXTextField* t : {txtTotalIngresos, txtTotalEgresos, txtCapacidadPago, txtPorcentajeCapacidad})
    t->disable();
  auto* observacion = new FXVerticalFrame(arriba, LAYOUT_FILL, 0, 0, 0, 0, 4, 0, 0, 0);
  new FXLabel(observacion, "Observación Ingresos");
  txtObsIngresos = nota(observacion, 4, 25);

  auto* estadisticos = new FXHorizontalFrame(grupo(pagina, "Datos Estadisticos", LAYOUT_FILL), LAYOUT_FILL);
  g = grilla(estadisticos, 2);
  txtFechaIngreso = campo(g, "Fecha Ingreso:", 10);
  txtPrestamosAnteriores = campo(g, "Prestamos Anteriores:", 3, kEntero);
  txtUltimoPrestamo = campo(g, "Ult. Prestamo:", 10);
  cmbCumplimiento =
      listaFija(g, "Cumplimiento:", 6,
                {"Pago Antes del Vencimiento", "Pago Despues del Vencimiento", "TIENE CREDITOS NO PAGADOS"});
  txtNotaEstadistica = nota(estadisticos, 3, 30);
  // Statistics read from the member's file, so they are shown but cannot be changed here.
  for (FXWindow* w : std::initializer_list<FXWindow*>{txtFechaIngreso, txtPrestamosAnteriores,
                                                      txtUltimoPrestamo, cmbCumplimiento, txtNotaEstadistica})
    w->disable();
}

// Builds the scoring data, the product and its terms, and the buttons for the papers. The type,
// purpose and guarantee combos start empty, since llenaListas fills them later, and each sends its
// own id when an item is chosen.
void SolicitudPrestamo_Window::construyeCredito(FXTabBook* libro) {
  auto* pagina = pestana(libro, "&Crédito");
  // One list for both combos, so an index means the same span in each: 2 is "c) 2 a 5" for the
  // home and for the job.
  const std::initializer_list<const char*> tiempos = {"a) Menos de 1", "b) 1 a 2", "c) 2 a 5", "d) Mas de 5"};
  FXMatrix* g = grilla(grupo(pagina, ""), 3);
  cmbTiempoDomicilio = listaFija(g, "Tiempo en domicilio:", 4, tiempos);
  cmbTiempoTrabajo = listaFija(g, "En trabajo-negocio:", 4, tiempos);
  // The button takes one cell and the two fillers complete its group of three, so "Dep.
  // economicos:" starts a new row.
  new FXButton(g, "&Scoring", nullptr, this, ID_SCORING, kComando);
  nada(g);
  nada(g);
  txtDependientes = campo(g, "Dep. economicos:", 2, kEntero);
  cmbBuro =
      listaFija(g, "Calificación Buro:", 4, {"Adecuado", "Suficiente", "No hay historial", "Rechazado"});
  // ID_GARANTIA lies between ID_IMPRIMIRSOLICITUD and ID_ANALISIS in the enum, so this button is
  // answered by onCmdDocumento, like the papers below.
  new FXButton(g, "Control de Garantias", iconos[Otros], this, ID_GARANTIA, kComando);

  g = grilla(grupo(pagina, ""), 2);
  cmbTipo = desplegable(g, "Tipo:", 6, this, ID_TIPOPRESTAMO);
  txtMonto = campo(g, "Monto:", 15, kReal);
  cmbFinalidad = desplegable(g, "Finalidad:", 6, this, ID_FINALIDAD);
  cmbGarantia = desplegable(g, "Garantia:", 6, this, ID_TIPOGARANTIA);
  txtAbonos = campo(g, "A Cubrir en:", 3, kEntero);
  txtMeses = campo(g, "Meses:", 2, kEntero);
  txtDias = campo(g, "Periodo de Dias:", 3, kEntero);
  txtDiaCobro = campo(g, "Dia cobro:", 2, kEntero);
  txtTasaNormal = campo(g, "Tasa Normal:", 10, kReal);
  txtTasaMoratorio = campo(g, "Moratorio:", 10, kReal);
  txtResultado = campoFecha(g, "Resultado:", this, ID_CAL_RESULTADO, iconos[Calendario]);
  // Delivery stands before first payment on the form, but ID_CAL_PRIMERPAGO comes before
  // ID_CAL_ENTREGA in the enum. The id, not the place on the page, tells onCmdCalendario which
  // date is meant.
  txtEntrega = campoFecha(g, "Entrega:", this, ID_CAL_ENTREGA, iconos[Calendario]);
  txtPrimerPago = campoFecha(g, "1er. Pago:", this, ID_CAL_PRIMERPAGO, iconos[Calendario]);
  txtUltimoPago = campo(g, "Ult. Pago:", 10);
  txtGrupo = campo(g, "Grupo:", 25);
  txtContratoGrupo = campo(g, "Contrato Grupal:", 10, kEntero);
  for (FXTextField* t : {txtUltimoPago, txtGrupo, txtContratoGrupo}) t->disable();
  // The rates can be typed only when gModificaTasas is exactly 1; 0, 2 or any other value locks
  // both. This is decided once, while the window is built: Clear empties the two fields but does
  // not look at the setting again.
  for (FXTextField* t : {txtTasaNormal, txtTasaMoratorio}) gModificaTasas == 1 ? t->enable() : t->disable();

  // Eight buttons in four columns give two rows. The five with the print icon use consecutive ids
  // inside the range mapped to onCmdDocumento, so an id put between them in the enum would go to
  // that handler too.
  auto* papeles = new FXMatrix(pagina, 4, MATRIX_BY_COLUMNS | LAYOUT_FILL_X | PACK_UNIFORM_WIDTH);
  new FXButton(papeles, "&Tabla Amortización", iconos[Tabla], this, ID_TABLAAMOR, kComando);
  new FXButton(papeles, "&Solicitud", iconos[Imprimir], this, ID_IMPRIMIRSOLICITUD, kComando);
  new FXButton(papeles, "&Prepagare", iconos[Imprimir], this, ID_IMPRIMIRPAGARE, kComando);
  new FXButton(papeles, "&Contrato Prenda", iconos[Imprimir], this, ID_CONTRATOPRENDA, kComando);
  new FXButton(papeles, "Aval 1", iconos[Imprimir], this, ID_IMPRIMIRAVAL1, kComando);
  new FXButton(papeles, "Riesgo Común", iconos[Imprimir], this, ID_IMPRIMIRAVAL2, kComando);
  new FXButton(papeles, "Hoja", nullptr, this, ID_HOJA, kComando);
  new FXButton(papeles, "Sust.Hoja", nullptr, this, ID_SUSTITUIRHOJA, kComando);
}

void SolicitudPrestamo_Window::construyeComite(FXTabBook* libro) {
  auto* pagina = pestana(libro, "&Comite");
  auto* caja = grupo(pagina, "", LAYOUT_FILL);
  FXMatrix* g = grilla(caja, 3);
  txtActa = campo(g, "Acta No.:", 10);
  txtFechaComite = campoFecha(g, "De Fecha:", this, ID_CAL_COMITE, iconos[Calendario]);
  // "Pendiente" must stay first, because Clear selects index 0 for a new application. The wording
  // of "AUTORIZADO" matters as well, since generating a loan or a line depends on that resolution.
  cmbResolucion =
      listaFija(g, "Resolución:", 6, {"Pendiente", "Rechazado", "AUTORIZADO"}, this, ID_RESOLUCION);
  auto* fila = new FXHorizontalFrame(caja, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* observaciones = new FXVerticalFrame(fila, LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(observaciones, "Observaciones:");
  txtObservaciones = nota(observaciones, 3, 30);
  tblComite = tabla(fila, this, ID_COMITE, 5, 3, kVerdeClaro);
  // The size is set before the headings, because titulosComite writes to columns 0 to 2 and they
  // must exist.
  tblComite->setTableSize(5, 3);
  titulosComite(tblComite);
  auto* generacion = new FXHorizontalFrame(pagina, LAYOUT_FILL_X | PACK_UNIFORM_WIDTH);
  btnGeneraLinea = new FXButton(generacion, "Genera &Linea", iconos[Aceptar], this, ID_GENERALINEA, kComando);
  btnGeneraPrestamo =
      new FXButton(generacion, "&Genera Prestamo", iconos[Aceptar], this, ID_GENERAPRESTAMO, kComando);
}

// Each catalog list once, in the catalog's row order, so item p is the
// entry at p; a later reload of the catalog does not change an open window.
void SolicitudPrestamo_Window::llenaListas() {
  // Only appends, so this must run once per window: a second call would list every entry twice and
  // break the match between item and catalog position.
  for (const auto& [posicion, garantia] : Catalogo::Tipo_Garantia)
    cmbGarantia->appendItem(garantia.getDescripcionGarantia());
  for (const auto& [posicion, tipo] : Catalogo::TipoPrestamo) cmbTipo->appendItem(tipo.getDescTipoPrestamo());
  for (const auto& [posicion, finalidad] : Catalogo::Finalidades)
    cmbFinalidad->appendItem(finalidad.getDescripcionFinalidad());
  std::puts("tamaño combos");
}

// Changing tabs needs no work of its own. Returning 1 tells FOX the message has been handled.
long SolicitudPrestamo_Window::onCmdPanel(FXObject*, FXSelector, void*) { return 1; }

// Answers both SEL_CLOSE and the ID_QUIT signal, reporting them as handled and doing nothing else.
long SolicitudPrestamo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

// clearItems removes the columns and their headings along with the cells, so the five empty rows
// and the titles have to be laid out again, in this order.
void SolicitudPrestamo_Window::vaciaComite() {
  tblComite->clearItems();
  tblComite->setTableSize(5, 3);
  titulosComite(tblComite);
}

// Leaves the form as a new application, whatever it held before. It runs at the end of the
// constructor and needs every tab built, since it writes through their pointers without checking
// for null.
void SolicitudPrestamo_Window::Clear() {
  bLocal = true;
  txtNombre->setText("");
  // The cast selects the FXint form of FXStringVal. Setting the text from code sends no message,
  // so the number shown does not start the search that Enter would.
  txtNoSolicitud->setText(FXStringVal(static_cast<FXint>(solicitud.NextSolicitudPrestamo())));
  txtSocio->setText("");
  muestraFecha(txtFecha, today());
  txtPrestamo->setText("");

  // A braced list in a range loop needs a single element type, so the cFecha pointers are cast to
  // their FXTextField base. The same is done in the list of dates below.
  for (FXTextField* t : {txtPaterno, txtMaterno, txtNombrePersona, txtRazonSocial, txtRfc, txtCurp,
                         static_cast<FXTextField*>(txtNacimiento)})
    t->setText("");
  muestraEntero(txtEdad, 0);
  std::puts("clear sujeto");
  casa->limpia();
  std::puts("clear domicilio");

  txtEmpresa->setText("");
  txtJefe->setText("");
  trabajo->limpia();
  chkVerificado->setCheck(FALSE);
  txtInvestigacion->setText("");
  std::puts("clear trabajo actual");

  // Whole-number fields such as txtAbonos, txtMeses and txtDias are zeroed here with the same
  // helper as the amounts. A numeric field added to a tab has to be added here too, or it keeps
  // the figure of the previous application.
  for (FXTextField* t : {txtSueldo,
                         txtSueldoConyuge,
                         txtOtrosIngresos,
                         txtTotalIngresos,
                         txtGastosOrdinarios,
                         txtOtrosGastos,
                         txtOtrosAbonos,
                         txtTotalEgresos,
                         txtValorPropiedades,
                         txtTotalDeudas,
                         txtCapacidadPago,
                         txtPorcentajeCapacidad,
                         txtMonto,
                         txtAbonos,
                         txtDias,
                         txtMeses,
                         txtDiaCobro,
                         txtDependientes,
                         txtContratoGrupo,
                         txtPrestamosAnteriores,
                         txtDiaCorte,
                         txtPagoMinimo,
                         txtDiaPago,
                         txtGastosCobranza,
                         txtLimite,
                         tabProcampo.hectareas,
                         tabProcampo.monto,
                         tabProcampo.comxhec,
                         tabProcampo.comxch,
                         tabProcampo.comasesor,
                         tabProcampo.interes,
                         tabProcampo.entregado})
    muestraReal(t, 0);
  // These are left blank rather than set to 0, the two rates included.
  for (FXTextField* t : {txtFechaIngreso, txtUltimoPrestamo, txtTasaNormal, txtTasaMoratorio,
                         static_cast<FXTextField*>(txtResultado), static_cast<FXTextField*>(txtEntrega),
                         static_cast<FXTextField*>(txtPrimerPago), txtUltimoPago, txtGrupo, txtActa,
                         static_cast<FXTextField*>(txtFechaComite), tabProcampo.folio})
    t->setText("");
  for (FXText* t : {txtNotaEstadistica, txtObsIngresos, txtObservaciones}) t->setText("");
  // In FOX lists -1 means no current item, so nothing is preselected; the resolution instead
  // starts at index 0, "Pendiente".
  for (FXComboBox* c :
       {cmbCumplimiento, cmbTipo, cmbFinalidad, cmbGarantia, cmbTiempoDomicilio, cmbTiempoTrabajo, cmbBuro})
    situa(c, -1);
  situa(cmbResolucion, 0);
  // The combos hold only descriptions, while the codes behind them live in these members. They
  // must be emptied together with the combos, or the codes of the previous application would
  // remain behind lists that look unselected.
  tipoPrestamoId.clear();
  claveFinalidad.clear();
  claveGarantia.clear();
  periodoPagoId = 0;
  // The committee names have no field on the form. Each reset copies them again from the globals,
  // replacing whatever the previous application left.
  presidente = gccpresidente;
  vicePresidente = gccvicepresidente;
  oficialCredito = gccoficial;
  analistaCredito = gccanalista;
  secretario = gccsecretario;

  // cSocio is a base of the record with a Clear of its own, so the qualified call resets the
  // member part explicitly. setIsNew comes after both, so neither can undo it.
  solicitud.Clear();
  solicitud.cSocio::Clear();
  solicitud.setIsNew(true);
  // A new application is pending, so there is nothing to generate a loan or a credit line from
  // yet.
  btnGeneraPrestamo->disable();
  btnGeneraLinea->disable();

  // Must come after the loop that zeroes the Procampo fields, or anything it writes there would be
  // overwritten with 0.
  tabProcampo.muestraCreditoPorHectarea();

  // Turned back on here so that the state left by the previous application does not carry over.
  btnCancelar->enable();
  btnAceptar->enable();
  // The list is emptied before ResizeTabla, which draws the guarantor table from it; the other way
  // round, the old guarantors would stay on screen.
  solicitud.Avales.RemoverTodos();
  ResizeTabla();
  vaciaAvalados(tblAvalados);
  vaciaComite();
}
