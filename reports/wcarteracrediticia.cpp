#include "reports/wcarteracrediticia.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "accounting/catalogo_cuentas.h"
#include "foundation/camposcsv.h"
#include "foundation/date.h"
#include "foundation/traza.h"

namespace {

// The reserve account whose balance the loans' reserves are scaled to.
const char* const kCuentaReserva = "1-06-  -  -  -  -  ";

const char* const kEncabezados[] = {"Nombre del Acreditado",
                                    "Numero de Socio",
                                    "No. de Contrato",
                                    "Tipo de Credito",
                                    "Condiciones de pago",
                                    "Fecha de Otorgamiento",
                                    "Monto Original",
                                    "Fecha de Vencimiento",
                                    "Tasa ordinaria nominal anual",
                                    "Tasa Moratoria nominal anual",
                                    "No de Pagos Programados",
                                    "Frecuencia",
                                    "Dias de mora",
                                    "Capital vigente",
                                    "Capital vencido",
                                    "Intereses devengados no cobrados vigente",
                                    "Intereses devengados no cobrados vencido",
                                    "Intereses devengados no cobrados Cuentas_orden",
                                    "Saldo Promedio",
                                    "Interes del Mes",
                                    "Rva. Preventiva asociada al prestamo",
                                    "Rva. 100 o/o intereses trasp. vencidos",
                                    "CREDITO REDESCONTADO? RD ó NO",
                                    "CREDITO REGIMEN TRANSITORIO? T ó N",
                                    "Fecha UltimoPago de Capital",
                                    "Fecha Ultimo Pago de Interes",
                                    "Monto Ultimo Pago Capital",
                                    "Monto ult. pago Interes",
                                    "Vigente o vencido",
                                    "Renovado reestructurado o normal",
                                    "Num. de reestructuras",
                                    "Garantias tipo",
                                    "Valor Garantias",
                                    "Formalizado (S/N)",
                                    "Libre de Gravamenes",
                                    "Asegurada ",
                                    "Avaluo Bancario o sofol actualizado"};

// Day, month and year of a date typed d/m/y, read by the place of the
// separators; a part missing or not a number reads 0.
struct DiaMesAnio {
  int dia = 0, mes = 0, anio = 0;
};

DiaMesAnio partesDe(const FXString& texto) {
  return {FXIntVal(texto.section('/', 0)), FXIntVal(texto.section('/', 1)), FXIntVal(texto.section('/', 2))};
}

// The fourteen totalled fields, in the order of the totals line.
enum Total {
  kMonto,
  kTasa,
  kTasaMoratoria,
  kCapitalVigente,
  kCapitalVencido,
  kDevengadoVigente,
  kDevengadoVencido,
  kCuentasOrden,
  kInteresMes,
  kReserva,
  kReservaIntereses,
  kPagoCapital,
  kPagoInteres,
  kGarantia,
  kTotales
};

}  // namespace

// clang-format off
FXDEFMAP(CarteraCrediticia_Window) CarteraCrediticia_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, CarteraCrediticia_Window::ID_IMPRIME,    CarteraCrediticia_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, CarteraCrediticia_Window::ID_CONSULTA,   CarteraCrediticia_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, CarteraCrediticia_Window::ID_CALENDARIO, CarteraCrediticia_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  CarteraCrediticia_Window::ID_OPCION,     CarteraCrediticia_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(CarteraCrediticia_Window, DialogoReporte, CarteraCrediticia_WindowMap,
            ARRAYNUMBER(CarteraCrediticia_WindowMap))

CarteraCrediticia_Window::CarteraCrediticia_Window(FXWindow* owner)
    : DialogoReporte(owner, "Cartera Crediticia") {
  matrizComun(ID_IMPRIME, ID_CONSULTA, "&Imprime");
  campoFecha = &fecha("Fecha:", ID_CALENDARIO);
  consolidado = opcion("CONSOLIDADO:", ID_OPCION);
}

long CarteraCrediticia_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  getApp()->beginWaitCursor();
  imprime("lpr -l reporte.csv");
  getApp()->endWaitCursor();
  return 1;
}

long CarteraCrediticia_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta("reporte.csv");
  return 1;
}

long CarteraCrediticia_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*campoFecha);
  return 1;
}

// Codes compare byte by byte without their trailing blanks: the server
// pads them to the column's width.
CurrencyField CarteraCrediticia_Window::Valor(const char* cuenta) {
  const FXString buscada = FXString(cuenta).trimEnd();
  double valor = 0;
  auto& balanza = Catalogo::RptBalanza;
  for (int i = 0; i < balanza.count; ++i) {
    const cCatalogo_Ctas fila = balanza.Item(i);
    const int orden = compare(FXString(fila.getCuentaID()).trimEnd(), buscada);
    if (orden == 0) {
      valor = fila.getSaldo_Inic_Ejer() + fila.getCargos_Acum_Ejer() - fila.getAbonos_Acum_Ejer();
      break;
    }
    if (orden > 0) break;
  }
  return CurrencyField(valor < 0 ? -valor : valor);
}

// The reserves of the pre-closing are scaled so that, over the period,
// they add up to the reserve account's balance V: factor V / (A + B), A
// and B the period's two reserve components (0 when they add up to 0).
void CarteraCrediticia_Window::Genera() {
  const DiaMesAnio f = partesDe(campoFecha->valor);
  if (f.anio < 1 || !date(f.dia, f.mes, f.anio).valid())
    throw ErrorTexto("Debe capturar una fecha válida (dd/mm/aaaa) para la cartera crediticia.");
  const bool todas = consolidado->getCheck();
  Catalogo::RptBalanza.RemoverTodos();
  if (todas)
    Catalogo::LoadRptBalanzaC(f.anio, f.mes);
  else
    Catalogo::LoadRptBalanza("1-06", "1-06-99", f.anio, f.mes);
  const double v = Valor(kCuentaReserva).asDouble();
  const Resultado sumas = Engine::BuscaUna(sqlTrazada(
      todas ? "select sum(interesdevengadomenoravencido*porcentajeaplicado),sum(reservacalculada) from "
              "precorteconsolidado(%i,%i);"
            : "select sum(interesdevengadomenoravencido*porcentajeaplicado),sum(reservacalculada) from "
              "precorte "
              "where ejercicio=%i and periodo=%i;",
      f.anio, f.mes));
  const double reservas = importe(sumas, 0, 0) + importe(sumas, 0, 1);
  const double factor = reservas != 0 ? v / reservas : 0;
  const Resultado r = Engine::Busca(
      todas ? sqlTrazada("select * from carterafederacionc(%i,%i);", f.anio, f.mes)
            : sqlTrazada("select * from carterafederacion('%s',%i,%i);", campoFecha->valor, f.anio, f.mes));

  Archivo csv = abreCsv();
  FXString encabezado;
  for (const char* nombre : kEncabezados)
    encabezado += (encabezado.empty() ? "\"" : ",\"") + FXString(nombre) + "\"";
  std::fprintf(csv.get(), "%s\n", encabezado.text());
  std::array<double, kTotales> totales{};
  for (int i = 0; i < r.filas(); ++i) {
    auto x = [&](int col) { return importe(r, i, col); };
    auto texto = [&](int col) { return FXString(columna(r, i, col)); };
    auto fechaEn = [&](int col) { return fechaDMY(columna(r, i, col)); };
    auto entero = [&](int col) { return std::atol(columna(r, i, col)); };
    const std::array<double, kTotales> fila = {x(22),
                                               x(26),
                                               x(27),
                                               x(18),
                                               x(19),
                                               x(54),
                                               x(55),
                                               x(44) + x(11),
                                               x(13) + x(10) + x(43) + x(11) + x(44) - x(53),
                                               x(9) * factor,
                                               x(6) * x(10) * factor,
                                               x(12),
                                               x(13),
                                               x(52)};
    for (int t = 0; t < kTotales; ++t) totales[t] += fila[t];
    const double saldoPromedio = (x(18) + x(19) + x(10) + x(43)) / f.dia;
    escribeCsv(csv.get(),
               "\"%s\",\"%15s\",\"'%18s\",\"%s\",\"%s\",%.10s,%f,%.10s,%f,%f,%4li,%4li,%4li,%f,%f,%f,%f,%f,"
               "%f,%f,%f,%f,"
               "\"%s\",\"%s\",%.10s,%.10s,%f,%f,\"%s\",\"%s\",%4li,\"%s\",%f,\"%s\",\"%s\",\"%s\",\"%s\"\n",
               texto(28).text(), texto(0).text(), texto(1).text(), texto(21).text(), texto(45).text(),
               fechaEn(39).text(), fila[kMonto], fechaEn(23).text(), fila[kTasa], fila[kTasaMoratoria],
               entero(38), entero(47), entero(5), fila[kCapitalVigente], fila[kCapitalVencido],
               fila[kDevengadoVigente], fila[kDevengadoVencido], fila[kCuentasOrden], saldoPromedio,
               fila[kInteresMes], fila[kReserva], fila[kReservaIntereses], texto(48).text(), "N",
               fechaEn(35).text(), fechaEn(37).text(), fila[kPagoCapital], fila[kPagoInteres],
               texto(49).text(), texto(46).text(), entero(50), texto(51).text(), fila[kGarantia], " ", " ",
               " ", " ");
  }
  const auto& t = totales;
  escribeCsv(csv.get(), ",,,,,,%f,,%f,%f,,,,%f,%f,%f,%f,%f,,%f,%f,%f,,,,,%f,%f,,,,,%f\n", t[kMonto], t[kTasa],
             t[kTasaMoratoria], t[kCapitalVigente], t[kCapitalVencido], t[kDevengadoVigente],
             t[kDevengadoVencido], t[kCuentasOrden], t[kInteresMes], t[kReserva], t[kReservaIntereses],
             t[kPagoCapital], t[kPagoInteres], t[kGarantia]);
  std::puts("Termina generacion correctamente");
}
