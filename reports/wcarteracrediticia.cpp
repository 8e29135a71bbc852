#include "reports/wcarteracrediticia.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "accounting/catalogo_cuentas.h"
#include "foundation/camposcsv.h"
#include "foundation/date.h"
#include "foundation/dinero.h"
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

// A bare amount keeps six decimals, as the file was always written.
std::string seisDecimales(Dinero monto) { return monto.sql() + "0000"; }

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
  FXString encabezado;
  for (const char* nombre : kEncabezados)
    encabezado += (encabezado.empty() ? "\"" : ",\"") + FXString(nombre) + "\"";
  std::fprintf(csv.get(), "%s\n", encabezado.text());
  std::array<Dinero, kTotales> totales{};
  Decimal tasas, tasasMoratorias;
  for (int i = 0; i < r.filas(); ++i) {
    auto x = [&](int col) { return Dinero::deTexto(columna(r, i, col)); };
    auto exacto = [&](int col) { return Decimal::deTexto(columna(r, i, col)); };
    auto texto = [&](int col) { return FXString(columna(r, i, col)); };
    auto fechaEn = [&](int col) { return fechaDMY(columna(r, i, col)); };
    auto entero = [&](int col) { return std::atol(columna(r, i, col)); };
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
    const auto m = [&](Total t) { return seisDecimales(fila[t]); };
    escribeCsv(csv.get(),
               "\"%s\",\"%15s\",\"'%18s\",\"%s\",\"%s\",%.10s,%s,%.10s,%f,%f,%4li,%4li,%4li,%s,%s,%s,%s,%s,"
               "%s,%s,%s,%s,"
               "\"%s\",\"%s\",%.10s,%.10s,%s,%s,\"%s\",\"%s\",%4li,\"%s\",%s,\"%s\",\"%s\",\"%s\",\"%s\"\n",
               texto(28).text(), texto(0).text(), texto(1).text(), texto(21).text(), texto(45).text(),
               fechaEn(39).text(), m(kMonto).c_str(), fechaEn(23).text(), exacto(26).aReal(),
               exacto(27).aReal(), entero(38), entero(47), entero(5), m(kCapitalVigente).c_str(),
               m(kCapitalVencido).c_str(), m(kDevengadoVigente).c_str(), m(kDevengadoVencido).c_str(),
               m(kCuentasOrden).c_str(), seisDecimales(saldoPromedio).c_str(), m(kInteresMes).c_str(),
               m(kReserva).c_str(), m(kReservaIntereses).c_str(), texto(48).text(), "N", fechaEn(35).text(),
               fechaEn(37).text(), m(kPagoCapital).c_str(), m(kPagoInteres).c_str(), texto(49).text(),
               texto(46).text(), entero(50), texto(51).text(), m(kGarantia).c_str(), " ", " ", " ", " ");
  }
  const auto t = [&](Total k) { return seisDecimales(totales[k]); };
  escribeCsv(csv.get(), ",,,,,,%s,,%f,%f,,,,%s,%s,%s,%s,%s,,%s,%s,%s,,,,,%s,%s,,,,,%s\n", t(kMonto).c_str(),
             tasas.aReal(), tasasMoratorias.aReal(), t(kCapitalVigente).c_str(), t(kCapitalVencido).c_str(),
             t(kDevengadoVigente).c_str(), t(kDevengadoVencido).c_str(), t(kCuentasOrden).c_str(),
             t(kInteresMes).c_str(), t(kReserva).c_str(), t(kReservaIntereses).c_str(),
             t(kPagoCapital).c_str(), t(kPagoInteres).c_str(), t(kGarantia).c_str());
  std::puts("Termina generacion correctamente");
}
