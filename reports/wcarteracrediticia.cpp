#include "reports/wcarteracrediticia.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "accounting/catalogo_cuentas.h"
#include "foundation/date.h"
#include "foundation/dinero.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

namespace {

// The reserve account whose balance the loans' reserves are scaled to.
const char* const kCuentaReserva = "1-06-  -  -  -  -  ";

// The file's fields in their order, each with its heading; the values
// are laid out by the report in the same order.
const std::vector<ColumnaReporte> kCampos = {
    {"Nombre del Acreditado", 0, Formato::Texto, 0, kComillas},
    {"Numero de Socio", 0, Formato::Texto, 1, kComillas | kApostrofo, 15},
    {"No. de Contrato", 0, Formato::Texto, 2, kComillas | kApostrofo, 18},
    {"Tipo de Credito", 0, Formato::Texto, 3, kComillas},
    {"Condiciones de pago", 0, Formato::Texto, 4, kComillas},
    {"Fecha de Otorgamiento", 0, Formato::Fecha, 5},
    {"Monto Original", 0, Formato::Dinero, 6},
    {"Fecha de Vencimiento", 0, Formato::Fecha, 7},
    {"Tasa ordinaria nominal anual", 0, Formato::Tasa, 8},
    {"Tasa Moratoria nominal anual", 0, Formato::Tasa, 9},
    {"No de Pagos Programados", 0, Formato::Cantidad, 10, kSoloDatos, 4},
    {"Frecuencia", 0, Formato::Cantidad, 11, kSoloDatos, 4},
    {"Dias de mora", 0, Formato::Cantidad, 12, kSoloDatos, 4},
    {"Capital vigente", 0, Formato::Dinero, 13},
    {"Capital vencido", 0, Formato::Dinero, 14},
    {"Intereses devengados no cobrados vigente", 0, Formato::Dinero, 15},
    {"Intereses devengados no cobrados vencido", 0, Formato::Dinero, 16},
    {"Intereses devengados no cobrados Cuentas_orden", 0, Formato::Dinero, 17},
    {"Saldo Promedio", 0, Formato::Dinero, 18},
    {"Interes del Mes", 0, Formato::Dinero, 19},
    {"Rva. Preventiva asociada al prestamo", 0, Formato::Dinero, 20},
    {"Rva. 100 o/o intereses trasp. vencidos", 0, Formato::Dinero, 21},
    {"CREDITO REDESCONTADO? RD ó NO", 0, Formato::Texto, 22, kComillas},
    {"CREDITO REGIMEN TRANSITORIO? T ó N", 0, Formato::Texto, 23, kComillas},
    {"Fecha UltimoPago de Capital", 0, Formato::Fecha, 24},
    {"Fecha Ultimo Pago de Interes", 0, Formato::Fecha, 25},
    {"Monto Ultimo Pago Capital", 0, Formato::Dinero, 26},
    {"Monto ult. pago Interes", 0, Formato::Dinero, 27},
    {"Vigente o vencido", 0, Formato::Texto, 28, kComillas},
    {"Renovado reestructurado o normal", 0, Formato::Texto, 29, kComillas},
    {"Num. de reestructuras", 0, Formato::Cantidad, 30, kSoloDatos, 4},
    {"Garantias tipo", 0, Formato::Texto, 31, kComillas},
    {"Valor Garantias", 0, Formato::Dinero, 32},
    {"Formalizado (S/N)", 0, Formato::Texto, 33, kComillas},
    {"Libre de Gravamenes", 0, Formato::Texto, 34, kComillas},
    {"Asegurada ", 0, Formato::Texto, 35, kComillas},
    {"Avaluo Bancario o sofol actualizado", 0, Formato::Texto, 36, kComillas},
};

// Day, month and year of a date typed d/m/y, read by the place of the
// separators; a part missing or not a number reads 0.
struct DiaMesAnio {
  int dia = 0, mes = 0, anio = 0;
};

DiaMesAnio partesDe(const FXString& texto) {
  return {FXIntVal(texto.section('/', 0)), FXIntVal(texto.section('/', 1)), FXIntVal(texto.section('/', 2))};
}

// The totalled amounts, in the order of the totals line.
enum Total {
  kMonto,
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

// The totals line: the totalled amounts and the two rates' sums under
// their fields, the others empty, up to the guarantees' value.
std::vector<ColumnaReporte> camposTotales() {
  std::vector<ColumnaReporte> campos(33, {"", 0, Formato::Texto, -1});
  const int montos[kTotales] = {6, 13, 14, 15, 16, 17, 19, 20, 21, 26, 27, 32};
  for (int t = 0; t < kTotales; ++t) campos[montos[t]] = {"", 0, Formato::Dinero, t};
  campos[8] = {"", 0, Formato::Tasa, kTotales};
  campos[9] = {"", 0, Formato::Tasa, kTotales + 1};
  return campos;
}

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
Dinero CarteraCrediticia_Window::Valor(const char* cuenta) {
  const FXString buscada = FXString(cuenta).trimEnd();
  Dinero valor;
  auto& balanza = Catalogo::RptBalanza;
  for (int i = 0; i < balanza.count; ++i) {
    const cCatalogo_Ctas fila = balanza.Item(i);
    const int orden = compare(FXString(fila.getCuentaID()).trimEnd(), buscada);
    if (orden == 0) {
      valor = Dinero::deReal(fila.getSaldo_Inic_Ejer()) + Dinero::deReal(fila.getCargos_Acum_Ejer()) -
              Dinero::deReal(fila.getAbonos_Acum_Ejer());
      break;
    }
    if (orden > 0) break;
  }
  return valor < Dinero() ? -valor : valor;
}

// The reserves of the pre-closing are scaled so that, over the period,
// they add up to the reserve account's balance V: each is multiplied by
// V / (A + B), A and B the period's two reserve components (0 when they
// add up to 0), in exact decimals and rounded once to cents; the totals
// add the rounded amounts, so they are the column's sum.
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
  const Decimal v = Valor(kCuentaReserva).aDecimal();
  const Resultado sumas = Engine::BuscaUna(sqlTrazada(
      todas ? "select sum(interesdevengadomenoravencido*porcentajeaplicado)+sum(reservacalculada) from "
              "precorteconsolidado(%i,%i);"
            : "select sum(interesdevengadomenoravencido*porcentajeaplicado)+sum(reservacalculada) from "
              "precorte "
              "where ejercicio=%i and periodo=%i;",
      f.anio, f.mes));
  const Decimal reservas = Decimal::deTexto(columna(sumas, 0, 0));
  const auto escala = [&](const Decimal& monto) {
    return reservas.esCero() ? Dinero() : Dinero::redondea(monto * v, reservas);
  };
  const Resultado r = Engine::Busca(
      todas ? sqlTrazada("select * from carterafederacionc(%i,%i);", f.anio, f.mes)
            : sqlTrazada("select * from carterafederacion('%s',%i,%i);", campoFecha->valor, f.anio, f.mes));

  Archivo csv = abreCsv();
  EscritorReporte hoja(kCampos, csv.get(), "reporte.csv");
  hoja.encabezadosCsv();
  std::array<Dinero, kTotales> totales{};
  Decimal tasas, tasasMoratorias;
  for (int i = 0; i < r.filas(); ++i) {
    auto x = [&](int col) { return Dinero::deTexto(columna(r, i, col)); };
    auto exacto = [&](int col) { return Decimal::deTexto(columna(r, i, col)); };
    const std::array<Dinero, kTotales> fila = {x(22),
                                               x(18),
                                               x(19),
                                               x(54),
                                               x(55),
                                               x(44) + x(11),
                                               x(13) + x(10) + x(43) + x(11) + x(44) - x(53),
                                               escala(exacto(9)),
                                               escala(exacto(6) * exacto(10)),
                                               x(12),
                                               x(13),
                                               x(52)};
    for (int t = 0; t < kTotales; ++t) totales[t] += fila[t];
    tasas = tasas + exacto(26);
    tasasMoratorias = tasasMoratorias + exacto(27);
    const Dinero saldoPromedio = (x(18) + x(19) + x(10) + x(43)).entre(Decimal(f.dia, 0));
    const auto campo = [&](int col) -> std::string { return columna(r, i, col); };
    const auto m = [&](Total t) { return fila[t].sql(); };
    hoja.fila({campo(28),
               campo(0),
               campo(1),
               campo(21),
               campo(45),
               campo(39),
               m(kMonto),
               campo(23),
               campo(26),
               campo(27),
               campo(38),
               campo(47),
               campo(5),
               m(kCapitalVigente),
               m(kCapitalVencido),
               m(kDevengadoVigente),
               m(kDevengadoVencido),
               m(kCuentasOrden),
               saldoPromedio.sql(),
               m(kInteresMes),
               m(kReserva),
               m(kReservaIntereses),
               campo(48),
               "N",
               campo(35),
               campo(37),
               m(kPagoCapital),
               m(kPagoInteres),
               campo(49),
               campo(46),
               campo(50),
               campo(51),
               m(kGarantia),
               " ",
               " ",
               " ",
               " "});
  }
  std::vector<std::string> suma;
  for (const Dinero& total : totales) suma.push_back(total.sql());
  suma.push_back(std::to_string(tasas.aReal()));
  suma.push_back(std::to_string(tasasMoratorias.aReal()));
  EscritorReporte(camposTotales(), csv.get(), "reporte.csv").fila(suma);
  std::puts("Termina generacion correctamente");
}
