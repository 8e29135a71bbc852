#include "reports/wrptlibromayor.h"

#include <vector>

#include "accounting/catalogo_cuentas.h"
#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

namespace {

// An account's line over its periods: code, name and opening balance.
const std::vector<ColumnaReporte> kCuentas = {
    {"Cuenta", -24, Formato::Texto, 0},
    {"Nombre", -45, Formato::Texto, 1},
    {"Saldo Inicial", 20, Formato::Dinero, 2},
};

// Its headings, with the title of the accumulated figures over the last
// two columns of the periods.
std::vector<ColumnaReporte> encabezadoCuentas() {
  std::vector<ColumnaReporte> columnas = kCuentas;
  columnas.push_back({"A  C  U  M  U  L  A  D  O  S", 41, Formato::Texto, -1});
  return columnas;
}

// A period: its month, its movement and balance, and the movement
// accumulated since the account's first period.
const std::vector<ColumnaReporte> kPeriodos = {
    {"Periodo", -28, Formato::Texto, 0}, {"Cargos", 20, Formato::Dinero, 1},
    {"Abonos", 20, Formato::Dinero, 2},  {"Saldo", 20, Formato::Dinero, 3},
    {"Cargos", 20, Formato::Dinero, 4},  {"Abonos", 20, Formato::Dinero, 5},
};

}  // namespace

// clang-format off
FXDEFMAP(RptLibroMayor_Window) RptLibroMayor_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptLibroMayor_Window::ID_IMPRIME,       RptLibroMayor_Window::onCmdImprime),
  FXMAPFUNC(SEL_SIGNAL,   RptLibroMayor_Window::ID_CONSOLIDADO,   RptLibroMayor_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptLibroMayor_Window, DialogoContable, RptLibroMayor_WindowMap,
            ARRAYNUMBER(RptLibroMayor_WindowMap))

RptLibroMayor_Window::RptLibroMayor_Window(FXWindow* owner) : DialogoContable(owner, "Libro Mayor") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  rangoCuentas();
  ejercicio = &numero("Ejercicio:", 4, anioActual());
  periodoInicial = &numero("Del Periodo:", 2, 1);
  periodoFinal = &numero("Al Periodo:", 2, mesActual());
  consolidado = opcion("CONSOLIDADO:", ID_CONSOLIDADO);
}

long RptLibroMayor_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprimeCopias("lpr -l reporte.txt", 1);
  return 1;
}

// The rows of an account come together in period order. Its opening
// balance is worked back from its first row: that period's balance less
// its movement, on the account's natural side (the nature is the rows'
// last column).
void RptLibroMayor_Window::Genera() {
  const int anio = FXIntVal(ejercicio->valor);
  const int desde = periodoValido(periodoInicial->valor);
  const int hasta = periodoValido(periodoFinal->valor);
  const bool todas = consolidado->getCheck() == TRUE;
  const Resultado r = Engine::Busca(sqlTrazada(
      todas ? "select "
              "cuentaid,cuentanombre,periodo,sum(cargosm),sum(abonosm),sum(saldo),sum(cargosa),sum(abonosa),"
              "naturaleza from libromayorc(%i,%i,%i,'%s','%s') group by "
              "cuentaid,cuentanombre,periodo,naturaleza "
              "order by cuentaid,periodo;"
            : "select * from libromayor(%i,%i,%i,'%s','%s');",
      anio, desde, hasta, cuentaInicial->valor, cuentaFinal->valor));
  const int n = r.filas();

  Reporte reporte("", todas ? "LIBRO MAYOR CONSOLIDADO" : "LIBRO MAYOR", "Cuenta", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  EscritorReporte cuentas(kCuentas, reporte, txt.get(), "reporte.txt");
  EscritorReporte periodos(kPeriodos, reporte, txt.get(), "reporte.txt");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      De la Cuenta: %s a la %s, %s-%s de %i",
                              hoyYMD().text(), glogin, cuentaInicial->valor.text(), cuentaFinal->valor.text(),
                              nombreMes(desde), nombreMes(hasta), anio)
                   .text());
  reporte.Enc3(EscritorReporte(encabezadoCuentas(), reporte, txt.get(), "reporte.txt").encabezados().c_str());
  reporte.Enc4(periodos.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());

  FXString actual;
  Dinero cargos, abonos;
  for (int i = 0; i < n; ++i) {
    const Dinero cargosPeriodo = monto(r, i, 3);
    const Dinero abonosPeriodo = monto(r, i, 4);
    const Dinero saldo = monto(r, i, 5);
    if (i == 0 || actual != columna(r, i, 0)) {
      if (i > 0) {
        cuentas.linea(kRaya);
        cuentas.linea(" ");
      }
      actual = columna(r, i, 0);
      // Backwards from the period's balance: the movement taken out again.
      const Dinero inicial = saldo - saldoNatural(columna(r, i, 8), Dinero(), cargosPeriodo, abonosPeriodo);
      cuentas.fila({actual.text(), Catalogo::Cuenta(actual.text()).getCuentaNombre(), inicial.sql()});
      cuentas.linea(" ");
      cargos = abonos = Dinero();
    }
    cargos += cargosPeriodo;
    abonos += abonosPeriodo;
    periodos.fila({nombreMes(FXIntVal(columna(r, i, 2))), cargosPeriodo.sql(), abonosPeriodo.sql(),
                   saldo.sql(), cargos.sql(), abonos.sql()});
  }
  cuentas.linea(kRaya);
  reporte.End(txt.get());
}
