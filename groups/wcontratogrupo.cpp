/*
 * Captures the terms of a new group contract and stores them through the contratogrupo record.
 * That record is not a member of the window, so what it holds can outlast one dialog, and the
 * constructor calls Clear before anything is typed. From there the path is registra, which refuses
 * a record that already has an id, then Update, which copies the form into the record, then
 * AddNew. The loan type and the maturity date are filled on the way by the combo and calendar
 * handlers. The group comes from the chosen contract or, failing that, from the group search.
 */
#include "groups/wcontratogrupo.h"

#include <exception>

#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"
#include "groups/contratogrupo.h"
#include "groups/wbusquedagrupo.h"
#include "groups/wsolicitudgrupal.h"
#include "loans/catalogo_prestamos.h"

namespace {

const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kNumero = kCampo | TEXTFIELD_INTEGER | JUSTIFY_RIGHT;
const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;

FXTextField* campo(FXMatrix* matriz, const char* titulo, int columnas, FXuint estilo) {
  new FXLabel(matriz, titulo, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  return new FXTextField(matriz, columnas, nullptr, 0, estilo);
}

// An empty field counts as 0, the same value Clear writes into the rhythm fields.
int entero(const FXTextField* f) { return FXIntVal(f->getText()); }

// A value the group's statements read, by the chosen contract's number.
int valorDelContrato(const char* formato) {
  // The format must take exactly one integer, the contract number. The result is the first column
  // of the row; no row gives 0, and so does an SQL null, because PQgetvalue returns an empty
  // string for it.
  const Resultado r = Engine::BuscaUnaONinguna(sqlf(formato, numeroContratoSol()), conn);
  return r.filas() > 0 ? FXIntVal(PQgetvalue(r.get(), 0, 0)) : 0;
}

// The chosen contract's group; a group without a contract yet is the one
// chosen in the search.
int grupoDelContrato() {
  const int grupo = valorDelContrato("select grupoid from contratogrupo where contratogrupo=%i;");
  // 0 stands for "no group found", so a real group must have another id. With no row for the
  // contract and iGrupoBusqueda at 17, the answer is 17; with a row naming group 5, it is 5
  // whatever the search left behind.
  return grupo != 0 ? grupo : static_cast<int>(iGrupoBusqueda);
}

}  // namespace

// clang-format off
FXDEFMAP(contratogrupo_Window) contratogrupo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, contratogrupo_Window::ID_AGREGAR,      contratogrupo_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, contratogrupo_Window::ID_CLEAR,        contratogrupo_Window::onCmdClear),
  FXMAPFUNC(SEL_COMMAND, contratogrupo_Window::ID_BORRAR,       contratogrupo_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, contratogrupo_Window::ID_CALENDARIO,   contratogrupo_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, contratogrupo_Window::ID_TIPOPRESTAMO, contratogrupo_Window::onCmdtipoprestamoid),
  FXMAPFUNC(SEL_CLOSE,   0,                                     contratogrupo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(contratogrupo_Window, FXDialogBox, contratogrupo_WindowMap, ARRAYNUMBER(contratogrupo_WindowMap))

contratogrupo_Window::contratogrupo_Window(FXWindow* owner)
    : FXDialogBox(owner, "Contrato del Grupo", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  FXApp* app = getApp();
  iconos[0] = new FXXPMIcon(app, nuevo_icon);
  iconos[1] = new FXXPMIcon(app, borrar_icon);
  iconos[2] = new FXXPMIcon(app, cerrar_icon);
  iconos[3] = new FXXPMIcon(app, ok_icon);
  iconos[4] = new FXXPMIcon(app, calendario);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* caja = new FXGroupBox(marco, "C O N T R A T O S", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL);
  auto* matriz = new FXMatrix(caja, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  integrantes = campo(matriz, "No. de Integrantes:", 5, kNumero);
  new FXLabel(matriz, "Tipo de Prestamo:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  tipos = new FXComboBox(matriz, 30, this, ID_TIPOPRESTAMO, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  tipos->setNumVisible(8);
  amortizaciones = campo(matriz, "No. de Amortizaciones:", 7, kNumero);
  diasCobro = campo(matriz, "Días de Cobro:", 7, kNumero);
  mesesCobro = campo(matriz, "Meses de Cobro:", 7, kNumero);
  diaMesCobro = campo(matriz, "Dias Mes Cobro:", 7, kNumero);
  new FXLabel(matriz, "Fecha:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  auto* fila = new FXHorizontalFrame(matriz, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  fecha = new cFecha(nullptr, fila, 10, nullptr, 0, kCampo);
  new FXButton(fila, FXString::null, iconos[4], this, ID_CALENDARIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  new FXLabel(matriz, "Fecha de Vencimiento:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  vencimiento = new cFecha(nullptr, matriz, 10, nullptr, 0, kCampo);
  monto = campo(matriz, "Monto Grupal:", 12, kCampo | JUSTIFY_RIGHT);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Nuevo\t\tNuevo Contrato", iconos[0], this, ID_CLEAR, kBoton);
  new FXButton(botones, "&Borrar", iconos[1], this, ID_BORRAR, kBoton);
  new FXButton(botones, "&Cerrar", iconos[2], this, FXDialogBox::ID_CANCEL, kBoton);
  new FXButton(botones, "&Generar Solicitudes\t\tRegistrar", iconos[3], this, ID_AGREGAR, kBoton);

  // The combo numbers its items from 0 in the order they are appended, and onCmdtipoprestamoid
  // uses that number as the catalog key. The keys must therefore run 0, 1, 2... in iteration
  // order, or a choice would pick another type's id.
  for (const auto& [posicion, tipo] : Catalogo::TipoPrestamo) tipos->appendItem(tipo.getDescTipoPrestamo());
  try {
    // Clear queries the server, so it can fail. Its query comes last: after a failure the window
    // still opens with the other fields reset and only the member count missing.
    Clear();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
}

contratogrupo_Window::~contratogrupo_Window() {
  for (FXIcon* icono : iconos) delete icono;
}

// A new contract each time: the record's id goes back to 0, so the next
// registration inserts.
void contratogrupo_Window::Clear() {
  contratogrupo.setcontratogrupoid(0);
  for (FXTextField* f : {amortizaciones, diasCobro, mesesCobro, diaMesCobro}) f->setText("0");
  // The id is emptied together with the combo's selection below, because setting the current item
  // from code does not run onCmdtipoprestamoid. Otherwise the last type would be stored with
  // nothing selected.
  tipoprestamoid = FXString::null;
  fecha->setText(FXString::null);
  vencimiento->setText(FXString::null);
  monto->setText(CurrencyField(0.0).asString());
  tipos->setCurrentItem(-1);
  // A count(*) yields one row even for a group without members, so the result is read without
  // checking for rows.
  const Resultado cuantos = Engine::BuscaUna(
      sqlf("select count(*) from integrantesgrupo where grupoid=%i;", grupoDelContrato()), conn);
  integrantes->setText(PQgetvalue(cuantos.get(), 0, 0));
}

void contratogrupo_Window::Update() {
  trazaTexto("entra a update ");
  contratogrupo.setgrupoid(grupoDelContrato());
  // The count is taken from the field as it stands, so a number typed over the one Clear loaded is
  // the one stored.
  contratogrupo.setno_integrantes(entero(integrantes));
  contratogrupo.setno_de_amor(entero(amortizaciones));
  contratogrupo.setdias_de_cobro(entero(diasCobro));
  contratogrupo.setmeses_de_cobro(entero(mesesCobro));
  contratogrupo.setdia_mes_cobro(entero(diaMesCobro));
  contratogrupo.settipoprestamoid(tipoprestamoid.text());
  contratogrupo.setfecha(fechaDeTexto(fecha->getText()));
  contratogrupo.setfechavencimiento(fechaDeTexto(vencimiento->getText()));
  // Amount and balance start equal: a contract for 5000 is stored with 5000 still owed. The
  // contract id is left alone here, since registra relies on it to tell a new record from a stored
  // one.
  const Dinero grupal = montoCapturado(monto->getText(), "Monto Grupal");
  contratogrupo.setmontogrupal(grupal);
  contratogrupo.setsaldogrupal(grupal);
}

// The stored contract is not sent again: "&Nuevo" starts another.
void contratogrupo_Window::registra() {
  // The check comes before Update, so a second press of the button leaves the stored contract's
  // values in the record untouched.
  if (contratogrupo.getcontratogrupoid() != 0)
    throw ErrorTexto("El contrato ya fue registrado; pulse Nuevo para capturar otro");
  trazaTexto("voy a entrar update ");
  Update();
  contratogrupo.AddNew();
  mensajeInformacion(this, MBOX_OK, contratogrupo.clase(), "Transacción exitosa");
}

long contratogrupo_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // Exceptions end in the handler, which reports them; let through, they would unwind the FOX
    // event loop that called it.
    registra();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long contratogrupo_Window::onCmdClear(FXObject*, FXSelector, void*) {
  try {
    Clear();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long contratogrupo_Window::onCmdBorrar(FXObject*, FXSelector, void*) { return 1; }

long contratogrupo_Window::onCmdtipoprestamoid(FXObject*, FXSelector, void*) {
  const auto tipo = Catalogo::TipoPrestamo.find(tipos->getCurrentItem());
  // A position missing from the catalog, such as -1 for no selection, keeps the id chosen before.
  if (tipo != Catalogo::TipoPrestamo.end()) tipoprestamoid = tipo->second.getTipoPrestamoID();
  return 1;
}

// The contract's day from the calendar, and the maturity from it and the
// collection rhythm typed so far.
long contratogrupo_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *fecha);
  // The picked day arrives in the shared gFecha; when that holds no valid date the maturity keeps
  // its text.
  if (!gFecha.valid()) return 1;
  const date vence = vencimientoContrato(gFecha, entero(amortizaciones), entero(diasCobro),
                                         entero(mesesCobro), entero(diaMesCobro));
  // Day and month are padded to two digits: day 5 of month 3 shows as 05/03 followed by the year.
  // Terms changed afterwards do not move this date until the calendar is used again.
  vencimiento->setText(FXStringFormat("%02d/%02d/%04d", vence.day(), vence.month(), vence.year()));
  return 1;
}

// The close request is taken as handled and nothing closes; Cerrar uses ID_CANCEL instead.
long contratogrupo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
