#include "reports/wrptlibromayor.h"

#include <cstdio>

#include "accounting/catalogo_cuentas.h"
#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"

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
  std::printf("realiza bien el query recuperara --> %i\n", n);

  Reporte reporte("", todas ? "LIBRO MAYOR CONSOLIDADO" : "LIBRO MAYOR", "Cuenta", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      De la Cuenta: %s a la %s, %s-%s de %i",
                              hoyYMD().text(), glogin, cuentaInicial->valor.text(), cuentaFinal->valor.text(),
                              nombreMes(desde), nombreMes(hasta), anio)
                   .text());
  reporte.Enc3(FXStringFormat("%-24s %-50.50s   %-15.15s          %s", "Cuenta", "Nombre", "Saldo Inicial",
                              "A  C  U  M  U  L  A  D  O  S")
                   .text());
  reporte.Enc4(FXStringFormat("%-28.28s %20s %20s %20s %20s %20s", "Periodo", "Cargos", "Abonos", "Saldo",
                              "Cargos", "Abonos")
                   .text());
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
        reporte.Imprime(txt.get(), kRaya);
        reporte.Imprime(txt.get(), " ");
      }
      actual = columna(r, i, 0);
      // Backwards from the period's balance: the movement taken out again.
      const Dinero inicial = saldo - saldoNatural(columna(r, i, 8), Dinero(), cargosPeriodo, abonosPeriodo);
      reporte.Imprime(txt.get(), FXStringFormat("%-24s %-45.45s %20s", actual.text(),
                                                Catalogo::Cuenta(actual.text()).getCuentaNombre(),
                                                inicial.texto().c_str())
                                     .text());
      reporte.Imprime(txt.get(), " ");
      cargos = abonos = Dinero();
    }
    cargos += cargosPeriodo;
    abonos += abonosPeriodo;
    reporte.Imprime(txt.get(),
                    FXStringFormat("%-28.28s %20s %20s %20s %20s %20s", nombreMes(FXIntVal(columna(r, i, 2))),
                                   cargosPeriodo.texto().c_str(), abonosPeriodo.texto().c_str(),
                                   saldo.texto().c_str(), cargos.texto().c_str(), abonos.texto().c_str())
                        .text());
  }
  reporte.Imprime(txt.get(), kRaya);
  reporte.End(txt.get());
}
