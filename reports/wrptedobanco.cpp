#include "reports/wrptedobanco.h"

#include <cstdio>
#include <cstdlib>

#include "banks/catalogo_bancos.h"
#include "foundation/camposcsv.h"
#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"

// clang-format off
FXDEFMAP(RptEdoBanco_Window) RptEdoBanco_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptEdoBanco_Window::ID_IMPRIME,      RptEdoBanco_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptEdoBanco_Window::ID_CUENTABANCO,  RptEdoBanco_Window::onCmdCuentaBanco),
  FXMAPFUNC(SEL_SIGNAL,   RptEdoBanco_Window::ID_ORDENCHEQUE,  RptEdoBanco_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptEdoBanco_Window, DialogoContable, RptEdoBanco_WindowMap, ARRAYNUMBER(RptEdoBanco_WindowMap))

// The account list is wide enough for a whole account number.
RptEdoBanco_Window::RptEdoBanco_Window(FXWindow* owner) : DialogoContable(owner, "Movimientos de Banco") {
  FXMatrix* matriz = matrizComun(ID_IMPRIME, ID_CONSULTA);
  new FXLabel(matriz, "Cuenta:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y | LAYOUT_FILL_ROW);
  cuentaBanco = new FXComboBox(matriz, 15, this, ID_CUENTABANCO,
                               COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y);
  for (const auto& [clave, banco] : Catalogo::Bancos) cuentaBanco->appendItem(banco.getNo_Cuenta());
  cuentaBanco->setNumVisible(5);
  cuentaBanco->setCurrentItem(-1);
  new FXFrame(matriz, 0);
  rangoFechas();
  ordenCheque = opcion("Ordenado x Cheque:", ID_ORDENCHEQUE);
}

long RptEdoBanco_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

// The list shows the catalog's accounts in key order, so the position
// chosen is the key; a catalog reloaded meanwhile without it leaves none.
long RptEdoBanco_Window::onCmdCuentaBanco(FXObject*, FXSelector, void*) {
  const auto banco = Catalogo::Bancos.find(cuentaBanco->getCurrentItem());
  cuenta = banco == Catalogo::Bancos.end() ? "" : banco->second.getNo_Cuenta();
  return 1;
}

// The server's first row carries the opening balance; every later row is a
// movement, whose balances the report runs itself.
void RptEdoBanco_Window::Genera() {
  const Resultado r = Engine::Busca(
      ordenCheque->getCheck()
          ? sqlTrazada("select * from edobanco('%s','%.10s','%.10s') order by idorden,referenciamovi", cuenta,
                       fechaInicial->valor, fechaFinal->valor)
          : sqlTrazada("select * from edobanco('%s','%.10s','%.10s');", cuenta, fechaInicial->valor,
                       fechaFinal->valor));
  const int n = r.filas();
  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE DIARIO", "Movimientos de Banco", "", "", "", "", "", 0,
                  0);
  Archivo csv = abreCsv();
  Archivo txt = abreTexto();
  reporte.Enc1(kRaya);
  reporte.Enc2(
      FXStringFormat("Fecha: %s   Usuario: %s      De la Cuenta: %s", hoyYMD().text(), glogin, cuenta.text())
          .text());
  reporte.Enc3(
      FXStringFormat("%42sDe la Fecha: %s al %s", "", fechaInicial->valor.text(), fechaFinal->valor.text())
          .text());
  reporte.Enc4(FXStringFormat("%-10.10s %-30.30s %-14s %1s %9.9s %15s %15s %15s %15s", "Fecha", "Mov.",
                              "Ref.", " ", "Poliza", " ", "Debe", "Haber", "Saldo")
                   .text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  std::fputs(
      "\"Fecha\",\"Mov.\",\"Ref.\",\" \",\"Poliza\",\" \",\"Debe\",\"Haber\",\"Saldo\",\"Concepto poliza\","
      "\"Concepto movipolizas\",\"Conciliado\" \n",
      csv.get());

  Dinero saldo = n > 0 ? monto(r, 0, 6) : Dinero();
  reporte.Imprime(txt.get(),
                  FXStringFormat("%117s%15.15s", "Saldo Inicial .... ", saldo.texto().c_str()).text());
  reporte.Imprime(txt.get(), kRaya);
  Dinero sumaDebe, sumaHaber;
  for (int i = 1; i < n; ++i) {
    const Dinero antes = saldo;
    const Dinero debe = monto(r, i, 4);
    const Dinero haber = monto(r, i, 5);
    saldo = antes + debe - haber;
    sumaDebe += debe;
    sumaHaber += haber;
    const FXString poliza = FXStringFormat("%2.2s-%.6li", columna(r, i, 7), std::atol(columna(r, i, 8)));
    const FXString montos[] = {antes.texto().c_str(), debe.texto().c_str(), haber.texto().c_str(),
                               saldo.texto().c_str()};
    reporte.Imprime(txt.get(),
                    FXStringFormat("%.10s %-30.30s %14.14s %1s %9.9s %15s %15s %15s %15s", columna(r, i, 0),
                                   columna(r, i, 1), columna(r, i, 2), columna(r, i, 9), poliza.text(),
                                   montos[0].text(), montos[1].text(), montos[2].text(), montos[3].text())
                        .text());
    escribeCsv(csv.get(),
               "\"%.10s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\" \n",
               columna(r, i, 0), columna(r, i, 1), columna(r, i, 2), columna(r, i, 9), poliza.text(),
               montos[0].text(), montos[1].text(), montos[2].text(), montos[3].text(), columna(r, i, 10),
               columna(r, i, 12), columna(r, i, 14));
  }
  reporte.Imprime(txt.get(), kRaya);
  reporte.Imprime(txt.get(),
                  FXStringFormat("%10.10s %30.30s %14.14s %1.1s %9.9s %15.15s %15s %15s %15s", "Totales", " ",
                                 " ", " ", " ", " ", sumaDebe.texto().c_str(), sumaHaber.texto().c_str(), " ")
                      .text());
  reporte.End(txt.get());
}
