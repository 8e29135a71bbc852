#include "loans/wamortizacion.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "accounting/tablarayada.h"
#include "foundation/currency.h"
#include "foundation/dinero.h"
#include "foundation/engine.h"
#include "foundation/iconos.h"
#include "foundation/launcher.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "loans/tipoprestamo.h"

// clang-format off
FXDEFMAP(Amortizacion_Window) Amortizacion_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       Amortizacion_Window::ID_IMPRIME, Amortizacion_Window::onCmdImprime),
  FXMAPFUNC(SEL_DOUBLECLICKED, Amortizacion_Window::ID_TABLA,   Amortizacion_Window::onCmdImprime),
  FXMAPFUNC(SEL_CLOSE,         0,                               Amortizacion_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,        Amortizacion_Window::ID_QUIT,    Amortizacion_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Amortizacion_Window, FXDialogBox, Amortizacion_WindowMap, ARRAYNUMBER(Amortizacion_WindowMap))

namespace {

// The arrears formula that charges interest on overdue capital.
constexpr int kMoraSobreCapital = 2;

// What the server charges an unpaid instalment on a day besides what it
// was scheduled to owe: its arrears, their VAT, and the VAT of its
// collection charge.
struct CargosDelDia {
  Dinero moratorio, ivaMoratorio, ivaCobranza;
};
// An instalment by its number and due date ("yyyy-mm-dd"), so a table
// generated over a stored loan's never takes the stored rows' figures.
using CuotaClave = std::pair<int, std::string>;

std::string fechaIso(const date& d) {
  return FXStringFormat("%04d-%02d-%02d", d.year(), d.month(), d.day()).text();
}

// The server's figures for every unpaid instalment of a stored loan on a
// day, in one statement; a table not stored (a preview) has none.
std::map<CuotaClave, CargosDelDia> cargosDelDia(const cPrestamos& prestamo, const date& hoy) {
  std::map<CuotaClave, CargosDelDia> cargos;
  if (prestamo.getPrestamoID() < 1) return cargos;
  const Resultado r = Engine::Busca(
      sqlf("select c.numamortizacion, to_char(c.fechadepago, 'YYYY-MM-DD'), c.moratorio, c.ivamoratorio,"
           " ivacargoprestamo(a.prestamoid, null, false, a.cobranza)"
           " from cuotasadeudadas(%li, '%s') c join amortizaciones a on a.amortizacionid = c.amortizacionid",
           prestamo.getPrestamoID(), fechaIso(hoy).c_str()),
      conexionDe(prestamo));
  for (int i = 0; i < r.filas(); ++i) {
    const auto campo = [&](int c) { return std::string(PQgetvalue(r.get(), i, c)); };
    cargos[{std::stoi(campo(0)), campo(1)}] = {Dinero::deTexto(campo(2)), Dinero::deTexto(campo(3)),
                                               Dinero::deTexto(campo(4))};
  }
  return cargos;
}

}  // namespace

// Closes only through "&Cerrar": the window manager's close does nothing.
Amortizacion_Window::Amortizacion_Window(FXWindow* owner, cPrestamos& prestamo)
    : FXDialogBox(owner, "Tabla de Amortizaciones", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 10,
                  10, 10, 10, 4, 4) {
  iconoImprimir = new FXXPMIcon(getApp(), netprint);
  iconoCerrar = new FXXPMIcon(getApp(), cerrar_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL);
  // Eight columns at a time, so the dialog fits the main window.
  tblAmortizaciones = creaTablaRayada(marco, this, ID_TABLA, 14, 8);
  auto* botones = new FXVerticalFrame(marco, LAYOUT_FILL_Y);
  new FXButton(botones, "&Imprimir", iconoImprimir, this, ID_IMPRIME,
               BUTTON_DEFAULT | BUTTON_INITIAL | BUTTON_NORMAL | ICON_ABOVE_TEXT | LAYOUT_FILL_X);
  new FXButton(botones, "&Cerrar", iconoCerrar, this, ID_CANCEL,
               BUTTON_NORMAL | ICON_ABOVE_TEXT | LAYOUT_FILL_X | LAYOUT_BOTTOM);
  llena(prestamo, today());
}

Amortizacion_Window::~Amortizacion_Window() {
  delete iconoImprimir;
  delete iconoCerrar;
}

// An overdue instalment (capital pending, due before today) shows its days
// overdue; under the arrears formula on capital, the arrears the server
// charges it today, and what settles it today: the instalment with the
// arrears, the collection charge and the VAT of both, as the server has
// them.
void Amortizacion_Window::llena(cPrestamos& prestamo, const date& hoy) {
  referencia = prestamo.getReferenciaPrestamo();
  solicitudPrestamoId = prestamo.getSolicitudPrestamoID();
  cTipoPrestamo tipo;
  tipo.setTipoPrestamoID(prestamo.getTipoPrestamoID());
  tipo.Find();
  prestamo.cSocio::setSocioID(prestamo.getSocioID());
  prestamo.cSocio::FindID();

  const auto cargos = cargosDelDia(prestamo, hoy);
  const int filas = prestamo.Amortizaciones.count;
  preparaTablaRayada(*tblAmortizaciones, filas,
                     {{"# ", 25},
                      {"Fecha", 80},
                      {"Capital", 95},
                      {"Interes", 95},
                      {"Dias", 35},
                      {"Moratorio", 75},
                      {"IVA", 95},
                      {"Saldo Absoluto", 95},
                      {"Pago Total", 95},
                      {"Cobranza", 95},
                      {"Ahorro", 95},
                      {"Seguro", 95},
                      {"Capital Pagado", 95},
                      {"Int Pagado", 95},
                      {"Mora Pagado", 95},
                      {"Cobran Pagado", 95},
                      {"Ahorro Pagado", 95},
                      {"Seguro Pagado", 95}},
                     FXRGB(240, 240, 255));
  tblAmortizaciones->setCellColor(0, 1, FXRGB(210, 210, 255));
  for (int i = 0; i < filas; ++i) {
    const cAmortizaciones a = prestamo.Amortizaciones.Item(i);
    const date vence = a.getFechaDePago();
    tblAmortizaciones->setItemText(i, 0, FXStringVal(i + 1));
    tblAmortizaciones->setItemText(
        i, 1, FXStringFormat("%02d/%02d/%04d", vence.day(), vence.month(), vence.year()));
    const Dinero capital = a.getImporteAmortizacion();
    const std::pair<int, Dinero> montos[] = {{2, capital},
                                             {3, a.getInteresNormal()},
                                             {7, a.getSaldo_Absoluto()},
                                             {9, a.getCobranza()},
                                             {10, a.getAhorro()},
                                             {11, a.getSeguro()},
                                             {12, a.getAbonoPagado()},
                                             {13, a.getInteresPagado()},
                                             {14, a.getMoraPagado()},
                                             {15, a.getCobranzaPagado()},
                                             {16, a.getAhorroPagado()},
                                             {17, a.getSeguroPagado()}};
    for (const auto& [columna, monto] : montos) tblAmortizaciones->setItemText(i, columna, dinero(monto));

    Dinero iva = a.getIva();
    Dinero total = a.getTotalPago();
    const auto cargo = cargos.find({a.getNumAmortizacion(), fechaIso(vence)});
    if (capital - a.getAbonoPagado() > Dinero() && vence < hoy) {
      tblAmortizaciones->setItemText(i, 4, FXStringVal(dif_dates(vence, hoy)));
      if (cargo != cargos.end()) {
        const CargosDelDia& c = cargo->second;
        Dinero moratorio, ivaMoratorio;
        if (tipo.getCalculoMoraID() == kMoraSobreCapital) {
          moratorio = c.moratorio;
          ivaMoratorio = c.ivaMoratorio;
          tblAmortizaciones->setItemText(i, 5, moratorio.texto().c_str());
          std::printf("%li\n", tipo.getCalculoMoraID());
        }
        if (iva > Dinero()) iva += ivaMoratorio;
        total += moratorio + ivaMoratorio + a.getCobranza() + c.ivaCobranza;
      }
    }
    tblAmortizaciones->setItemText(i, 6, iva.texto().c_str());
    tblAmortizaciones->setItemText(i, 8, total.texto().c_str());
  }
}

FXString Amortizacion_Window::direccionImpresion() const {
  if (!referencia.empty())
    return direccionDocumento("/imprimiramortizacion/imprimiramortizacionc/1/" + codificaParte(referencia));
  return direccionDocumento(
      FXStringFormat("/imprimiramortizacion/imprimiramortizacionc/2/%li", solicitudPrestamoId));
}

long Amortizacion_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  std::printf("%li\n", solicitudPrestamoId);
  const FXString direccion = direccionImpresion();
  std::printf("%s\n", direccion.text());
  muestraDocumento(this, direccion);
  return 1;
}

long Amortizacion_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
