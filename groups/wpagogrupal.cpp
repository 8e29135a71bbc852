#include "groups/wpagogrupal.h"

#include <fxkeys.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cashdesk/consultascaja.h"
#include "cashdesk/movcaja.h"
#include "cashdesk/wcobro.h"
#include "cashdesk/wfechacal.h"
#include "catalog/autoriza.h"
#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/date.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/launcher.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/reporte.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "groups/pagogrupal.h"
#include "groups/tablagrupo.h"
#include "groups/wahorrogrupo.h"
#include "groups/wbusquedagrupo.h"
#include "groups/wcancelafoliogrupal.h"

namespace {

const FXColor kPar = FXRGB(184, 228, 163);
constexpr int kColumnas = 15;
constexpr int kAhorro = 3, kTotal = 7;
enum Columna { kNum = 0, kFecha = 1, kCapital = 2, kColAhorro = 5, kClave = 11, kTA = 13, kRef = 14 };

const std::initializer_list<ColumnaTabla> kEncabezados = {
    {"Num.", 40},   {"Fecha", 80},  {"Capital", 80}, {"Interes", 80}, {"Moratorio", 80},
    {"Ahorro", 80}, {"Cargo", 80},  {"Seguro", 80},  {"IVA", 80},     {"Total", 80},
    {"Grupo", 100}, {"Clave", 100}, {"Nombre", 110}, {"TA", 30},      {"Referencia", 100}};

bool alineadaALaIzquierda(int columna) { return columna == kNum || columna >= 10; }

// A sheet amount is the server's, so only a typed one can be refused.

}  // namespace

// clang-format off
FXDEFMAP(Pagogrupal_Window) Pagogrupal_WindowMap[] = {
  FXMAPFUNC(SEL_DOUBLECLICKED, Pagogrupal_Window::ID_TABLA,      Pagogrupal_Window::onCmdEditAhorro),
  FXMAPFUNC(SEL_COMMAND,       Pagogrupal_Window::ID_BUSCAGRUPO, Pagogrupal_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND,       Pagogrupal_Window::ID_APLICAR,    Pagogrupal_Window::onCmdNuevaPagogrupal),
  FXMAPFUNC(SEL_COMMAND,       Pagogrupal_Window::ID_RECIBO,     Pagogrupal_Window::onCmdRecibo),
  FXMAPFUNC(SEL_COMMAND,       Pagogrupal_Window::ID_FIND,       Pagogrupal_Window::onCmdFind),
  FXMAPFUNC(SEL_COMMAND,       Pagogrupal_Window::ID_FECHACAL,   Pagogrupal_Window::onCmdFechaCal),
  FXMAPFUNC(SEL_COMMAND,       Pagogrupal_Window::ID_CANCELA,    Pagogrupal_Window::onCmdCancela),
  FXMAPFUNC(SEL_CLOSE,         0,                                Pagogrupal_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Pagogrupal_Window, FXDialogBox, Pagogrupal_WindowMap, ARRAYNUMBER(Pagogrupal_WindowMap))

Pagogrupal_Window::Pagogrupal_Window(FXWindow* owner)
    : FXDialogBox(owner, "Pago grupal", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  FXApp* app = getApp();
  const char** imagenes[] = {find_icon, buscar_icon, ok_icon, netprint, calendario, borrar_icon, cerrar_icon};
  for (int i = 0; i < 7; ++i) iconos[i] = new FXXPMIcon(app, imagenes[i]);
  const FXuint kMostrado = FRAME_SUNKEN | FRAME_THICK;
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* columna = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* caja = new FXGroupBox(columna, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* fila = new FXHorizontalFrame(caja, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(fila, "Grupo:", nullptr, LAYOUT_CENTER_Y);
  // The group's text is up to 49 characters; 30 show, so the sheet fits.
  grupo = new FXTextField(fila, 30, nullptr, 0, kMostrado | TEXTFIELD_READONLY);
  new FXButton(fila, FXString::null, iconos[0], this, ID_BUSCAGRUPO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  new FXLabel(fila, "Contrato:", nullptr, LAYOUT_CENTER_Y);
  contrato = new FXTextField(fila, 10, nullptr, 0, kMostrado);
  contrato->disable();
  new FXLabel(fila, "Folio:", nullptr, LAYOUT_CENTER_Y);
  folio = new FXTextField(fila, 10, nullptr, 0, kMostrado | TEXTFIELD_INTEGER | JUSTIFY_RIGHT);
  new FXLabel(fila, "Fecha:", nullptr, LAYOUT_CENTER_Y);
  fecha = new FXTextField(fila, 10, nullptr, 0, kMostrado);
  fecha->disable();
  tabla = creaTablaRayada(columna, this, ID_TABLA, 15, 9);
  // Nine columns of the amounts' width, not of the toolkit's default.
  tabla->setDefColumnWidth(80);
  preparaTablaGrupo(*tabla, 10, kEncabezados, kPar);
  auto* pie = new FXHorizontalFrame(columna, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  for (FXTextField*& total : totales) {
    total = new FXTextField(pie, 10, nullptr, 0, kMostrado | JUSTIFY_RIGHT | LAYOUT_CENTER_Y);
    total->disable();
  }
  // The button, amount and kind go on a row of their own: beside the totals
  // the sheet would not fit the main window.
  auto* importe = new FXHorizontalFrame(columna, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  aplicar = new FXButton(importe, "&Aplicar el pago", iconos[2], this, ID_APLICAR,
                         ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_CENTER_Y);
  aplicar->disable();
  new FXLabel(importe, "Abono:", nullptr, LAYOUT_CENTER_Y);
  abono =
      new FXTextField(importe, 12, nullptr, 0, kMostrado | TEXTFIELD_REAL | JUSTIFY_RIGHT | LAYOUT_CENTER_Y);
  tipo = new FXComboBox(importe, 10, this, ID_FIND,
                        COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y);
  tipo->appendItem("Abono");
  tipo->appendItem("Liquida");
  tipo->appendItem("Desembolso");
  tipo->setNumVisible(3);
  tipo->setCurrentItem(kAbono);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
  new FXButton(botones, "&Buscar", iconos[1], this, ID_FIND, kBoton);
  new FXButton(botones, "&Recibo Grupal", iconos[3], this, ID_RECIBO, kBoton);
  new FXButton(botones, "&Fecha de Cálculo", iconos[4], this, ID_FECHACAL, kBoton);
  new FXButton(botones, "Can&celar folio", iconos[5], this, ID_CANCELA, kBoton);
  new FXButton(botones, "&Cerrar", iconos[6], this, FXDialogBox::ID_CANCEL, kBoton);
  new FXLabel(botones, "Bonifica #:", nullptr, JUSTIFY_LEFT);
  bonifica = new FXTextField(botones, 10, nullptr, 0, kMostrado | TEXTFIELD_REAL | JUSTIFY_RIGHT);
  getAccelTable()->addAccel(MKUINT(KEY_F3, 0), this, FXSEL(SEL_COMMAND, ID_FIND));
  Clear();
}

Pagogrupal_Window::~Pagogrupal_Window() {
  for (FXIcon* icono : iconos) delete icono;
}

void Pagogrupal_Window::Clear() {
  fecha->setText(fechaCalculo(glogin).c_str());
  folio->setText(FXStringVal(pagogrupal.NextFolio()));
  grupo->setText(FXString::null);
  abono->setText("0");
}

bool Pagogrupal_Window::hayGrupo() {
  if (!grupo->getText().empty()) return true;
  mensajeInformacion(this, MBOX_OK, "Error", "Debe seleccionarse primeramente el grupo.");
  return false;
}

int Pagogrupal_Window::tipoPago() const { return tipo->getCurrentItem(); }

Dinero Pagogrupal_Window::bonificacion() const { return montoCapturado(bonifica->getText(), "Bonifica #"); }

void Pagogrupal_Window::muestraTotales() {
  for (int i = 0; i < 8; ++i) totales[i]->setText(dinero(sumas[i]));
}

// Captured savings are dropped: the rows come back from the server.
void Pagogrupal_Window::ResizeTabla() {
  const int numero = numeroDeContrato(sContrato);
  const Dinero importe = montoCapturado(abono->getText(), "Abono");
  const Resultado filas = pagogrupal.Calcula(numero, tipoPago(), importe, bonificacion());
  const int n = filas.filas();
  if (n > 0) {
    preparaTablaGrupo(*tabla, n + 2, kEncabezados, kPar);
    for (int i = 0; i < n; ++i) {
      const FilaResultado f(filas.get(), i);
      for (int c = 0; c < kColumnas; ++c) {
        tabla->setItemText(i, c, c == kFecha ? date(f.texto(c)).AsDMY() : f.texto(c));
        if (alineadaALaIzquierda(c)) tabla->setItemJustify(i, c, FXTableItem::LEFT);
      }
    }
    integrantes = n;
  }
  const Resultado suma = pagogrupal.Totales(numero, tipoPago(), importe, bonificacion());
  for (int i = 0; i < 8; ++i) sumas[i] = FilaResultado(suma.get(), 0).monto(i);
  muestraTotales();
  aplicar->enable();
  trazaTexto("Termina llenado de tabla ");
}

void Pagogrupal_Window::calcula() {
  if (!hayGrupo()) return;
  try {
    ResizeTabla();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
}

// The group changes with the row chosen, even when the search is then
// closed without accepting.
long Pagogrupal_Window::onCmdBusquedaSocio(FXObject*, FXSelector, void*) {
  {
    Busquedagrupo_Window busqueda(this);
    ejecutaModal(busqueda);
  }
  grupo->setText(sbusquedagrupo);
  contrato->setText(sContrato);
  trazaf("Valor de contrato %s", sContrato);
  calcula();
  return 1;
}

long Pagogrupal_Window::onCmdFind(FXObject*, FXSelector, void*) {
  bLocal = true;
  calcula();
  return 1;
}

// A second deposit for a member replaces the first, after a warning.
long Pagogrupal_Window::onCmdEditAhorro(FXObject*, FXSelector, void* dato) {
  const FXTablePos* pos = static_cast<const FXTablePos*>(dato);
  const int r = pos ? pos->row : tabla->getCurrentRow();
  if (r < 0 || r >= integrantes || tabla->getItemText(r, kClave).empty()) return 1;
  const Dinero anterior = montoCapturado(tabla->getItemText(r, kColAhorro), "Ahorro");
  if (anterior > Dinero()) {
    sumas[kAhorro] -= anterior;
    sumas[kTotal] -= anterior;
    mensajeError(this, MBOX_OK, "Error en Validación", "Ya capturaste ahorro para ese socio");
  }
  {
    Ahorrogrupo_Window deposito(this, true, tabla->getItemText(r, kClave).text(),
                                tabla->getItemText(r, kTA).text());
    ejecutaModal(deposito, PLACEMENT_SCREEN);
  }
  const Dinero ahorro = comoDinero(fdepahorro);
  sumas[kAhorro] += ahorro;
  sumas[kTotal] += ahorro;
  muestraTotales();
  tabla->setItemText(r, kColAhorro, dinero(ahorro));
  return 1;
}

long Pagogrupal_Window::onCmdNuevaPagogrupal(FXObject*, FXSelector, void*) {
  if (!hayGrupo()) return 1;
  try {
    aplica();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The cash settled is what the server counts for the folio (a
// disbursement pays its capital out). Nothing is stored unless the teller
// confirms, the server accepts the rows and then the cash changes hands;
// then every row, the bonus and the tally go in one transaction under the
// folio drawn then.
void Pagogrupal_Window::aplica() {
  folio->setText(FXStringVal(pagogrupal.NextFolio()));
  if (pregunta(this, MBOX_YES_NO, pagogrupal.clase(), "Desea realizar el pago?") != MBOX_CLICKED_YES) return;
  const int numero = numeroDeContrato(sContrato);
  const int n =
      pagogrupal.Calcula(numero, tipoPago(), montoCapturado(abono->getText(), "Abono"), bonificacion())
          .filas();
  if (n == 0) return;
  std::vector<FilaPagoGrupal> filas;
  for (int i = 0; i < n && i < integrantes; ++i) {
    FilaPagoGrupal fila;
    fila.clave = tabla->getItemText(i, kClave).text();
    fila.referencia = tabla->getItemText(i, kRef).text();
    fila.tipoMovimiento = tabla->getItemText(i, kTA).text();
    Dinero* importes[] = {&fila.capital, &fila.interes, &fila.moratorio, &fila.ahorro,
                          &fila.cargo,   &fila.seguro,  &fila.iva};
    for (int c = 0; c < 7; ++c)
      *importes[c] =
          montoCapturado(tabla->getItemText(i, kCapital + c), (kEncabezados.begin() + kCapital + c)->titulo);
    filas.push_back(fila);
  }
  std::string envio = sqlf("%i %i %m", numero, tipoPago(), bonificacion());
  for (const FilaPagoGrupal& f : filas)
    envio += sqlf(";%s %s %s %m %m %m %m %m %m %m", f.clave, f.referencia, f.tipoMovimiento, f.capital,
                  f.interes, f.moratorio, f.ahorro, f.cargo, f.seguro, f.iva);
  const std::string clave = reenvio.para(envio);
  // A payment whose answer was lost may have stood: it is not taken again.
  if (reenvio.reenviada()) {
    const long registrado = pagogrupal.FolioDeLaClave(clave);
    if (registrado != 0) {
      reenvio.olvida();
      folio->setText(FXStringVal(registrado));
      aplicar->disable();
      mensajeInformacion(
          this, MBOX_OK, "Pago Exitoso",
          sqlf("El pago ya quedó registrado con el folio %li.\nDebe imprimir el recibo grupal.", registrado)
              .c_str());
      return;
    }
  }
  // The server's quote before the cash: a payment it refuses is never
  // taken, and the cash is the server's for the rows, not the sheet's sums.
  const Dinero enCaja = pagogrupal.Cotiza(numero, tipoPago(), filas, bonificacion());
  trazaTexto("Empezando sabana");
  const long tomado = FXLongVal(folio->getText());
  cMovCaja recibo;
  recibo.setIsNew(true);
  recibo.setFolio(tomado);
  if (!cobraEnCaja(this, enCaja, &recibo)) return;
  try {
    pagogrupal.Aplica(numero, tipoPago(), filas, bonificacion(), recibo, enCaja, tomado, clave);
  } catch (const ConexionPerdida&) {
    throw;
  } catch (const ErrorTexto& e) {
    noRegistrado(e, enCaja);
    return;
  }
  reenvio.olvida();
  aplicar->disable();
  mensajeInformacion(this, MBOX_OK, "Pago Exitoso", "Debe imprimir el recibo grupal.");
}

// Refused after the cash changed hands (a loan moved, another posting took
// the folio): the teller hears that nothing stood, which way the cash goes
// back and what to do, and the sheet shows the server's figures again.
void Pagogrupal_Window::noRegistrado(const ErrorTexto& e, Dinero cobrado) {
  const char* regreso = cobrado < Dinero() ? "Recupere del grupo el efectivo que se le entregó"
                                           : "Devuelva al grupo el efectivo que entregó";
  mensajeError(this, MBOX_OK, "Error en Validación",
               (std::string("El pago grupal no se registró: ") + e.what() + ".\n" + regreso +
                ", revise el pago que la hoja muestra ahora y aplíquelo de nuevo.")
                   .c_str());
  calcula();
  folio->setText(FXStringVal(pagogrupal.NextFolio()));
}

// The document server finds the receipt by its folio; the text receipt is
// the server's for the folio of the field, which may be any earlier one.
long Pagogrupal_Window::onCmdRecibo(FXObject*, FXSelector, void*) {
  if (grupo->getText().empty()) return 1;
  trazaTexto("Entrando a Imprimir Recibo.");
  try {
    if (gfoliopdf != 0) {
      const FXString direccion = direccionDocumento("/imprimirfoliogrupo/imprimirfoliogrupoc/" +
                                                    codificaParte(folio->getText().trim()));
      trazaTexto(direccion.text());
      muestraDocumento(this, direccion);
      return 1;
    }
    const Resultado texto =
        Engine::Busca(sqlf("select * from spfoliogrupal(%li);", FXLongVal(folio->getText())), connEnUso());
    FILE* archivo = std::fopen("reporte.txt", "w");
    if (!archivo) throw ErrorTexto("No se pudo escribir reporte.txt");
    if (texto.filas() > 0) std::fputs(FilaResultado(texto.get(), 0).texto(0), archivo);
    cierraReporte(archivo);
    imprimeReporte(this, "lpr reporte.txt");
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The server splits at the user's calculation date: a sheet calculated at
// another one is calculated again, so what it shows is what it would post.
long Pagogrupal_Window::onCmdFechaCal(FXObject*, FXSelector, void*) {
  const FXString antes = fecha->getText();
  fecha->setText(cambiaFechaCalculo(this, antes));
  if (fecha->getText() != antes && !grupo->getText().empty()) calcula();
  return 1;
}

long Pagogrupal_Window::onCmdCancela(FXObject*, FXSelector, void*) {
  if (!autoriza(this, "CANFGRUPO")) return 1;
  Cancelafoliogrupal_Window cancela(this);
  ejecutaModal(cancela, PLACEMENT_SCREEN);
  return 1;
}

long Pagogrupal_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
