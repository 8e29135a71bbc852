/*
 * Lists a bank account's movements between two dates with the balance before and after each one.
 * Picking from the list stores the account number in cuenta, and Genera queries with it. The first
 * row answered gives the opening balance; from there Genera carries the balance forward row by
 * row, adds the computed values after the server's columns and lets kMovimientos place them on the
 * page and in the CSV. The order of the rows therefore decides the balances shown.
 */
#include "reports/wrptedobanco.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "banks/catalogo_bancos.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

namespace {

// A movement: the server's columns, then the voucher and the balance
// before it, the amounts and the balance after it, run by the report.
enum { kServidor = 16, kPoliza = kServidor, kAntes, kDebe, kHaber, kSaldo };

// Column numbers below 16 are the server's; kPoliza to kSaldo are 16 to 20, filled by Genera. Only
// Debe and Haber are totalled, since a sum of running balances would mean nothing.
const std::vector<ColumnaReporte> kMovimientos = {
    {"Fecha", -10, Formato::Texto, 0, kComillas | kSinRelleno | kEtiquetaTotales},
    {"Mov.", -30, Formato::Texto, 1, kComillas},
    {"Ref.", 14, Formato::Texto, 2, kComillas | kEncabezadoIzquierda},
    {" ", 1, Formato::Texto, 9, kComillas},
    {"Poliza", 9, Formato::Texto, kPoliza, kComillas},
    {" ", 15, Formato::Dinero, kAntes, kComillas},
    {"Debe", 15, Formato::Dinero, kDebe, kComillas | kTotaliza},
    {"Haber", 15, Formato::Dinero, kHaber, kComillas | kTotaliza},
    {"Saldo", 15, Formato::Dinero, kSaldo, kComillas},
    {"Concepto poliza", 0, Formato::Texto, 10, kComillas | kSoloCsv},
    {"Concepto movipolizas", 0, Formato::Texto, 12, kComillas | kSoloCsv},
    {"Conciliado", 0, Formato::Texto, 14, kComillas | kSoloCsv},
};

// The opening balance, under the balance column.
const std::vector<ColumnaReporte> kSaldoInicial = {
    {"", 117, Formato::Texto, 0, kSoloPagina, 0, 0},
    {"", 15, Formato::Dinero, 1, kSoloPagina, 0, 0},
};

}  // namespace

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
  // The accounts are added in the catalog's own order, and onCmdCuentaBanco looks the position up
  // as a key. Sorting the list or leaving out an entry would select a different account.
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
  // With nothing selected the position is -1; a key that is not in the catalog gives an empty
  // cuenta.
  const auto banco = Catalogo::Bancos.find(cuentaBanco->getCurrentItem());
  cuenta = banco == Catalogo::Bancos.end() ? "" : banco->second.getNo_Cuenta();
  return 1;
}

// The server's first row carries the opening balance; every later row is a
// movement, whose balances the report runs itself.
void RptEdoBanco_Window::Genera() {
  // Whichever statement runs, its row 0 is taken as the opening balance, so the sort by idorden
  // has to leave that row first.
  const Resultado r = Engine::Busca(
      ordenCheque->getCheck()
          ? sqlTrazada("select * from edobanco('%s','%.10s','%.10s') order by idorden,referenciamovi", cuenta,
                       fechaInicial->valor, fechaFinal->valor)
          : sqlTrazada("select * from edobanco('%s','%.10s','%.10s');", cuenta, fechaInicial->valor,
                       fechaFinal->valor));
  const int n = r.filas();
  Reporte reporte(gnombrecaja, "REPORTE DE DIARIO", "Movimientos de Banco", "", "", "", "", "", 0, 0);
  Archivo csv = abreCsv();
  Archivo txt = abreTexto();
  EscritorReporte escritor(kMovimientos, reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(
      FXStringFormat("Fecha: %s   Usuario: %s      De la Cuenta: %s", hoyYMD().text(), glogin, cuenta.text())
          .text());
  reporte.Enc3(
      FXStringFormat("%42sDe la Fecha: %s al %s", "", fechaInicial->valor.text(), fechaFinal->valor.text())
          .text());
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  escritor.finCsv(" ");
  escritor.encabezadosCsv();

  Dinero saldo = n > 0 ? monto(r, 0, 6) : Dinero();
  // This second writer has its own two columns, so 0 and 1 index the pair given here, not the
  // server's row. It gets no CSV handle.
  EscritorReporte(kSaldoInicial, reporte, txt.get(), "reporte.txt")
      .fila({"Saldo Inicial .... ", saldo.sql()});
  escritor.linea(kRaya);
  for (int i = 1; i < n; ++i) {
    const Dinero antes = saldo;
    const Dinero debe = monto(r, i, 4);
    const Dinero haber = monto(r, i, 5);
    // A debit raises the balance and a credit lowers it: from 1000.00, a debit of 200.00 and a
    // credit of 50.00 give 1150.00, which is the next row's antes.
    saldo = antes + debe - haber;
    std::vector<std::string> movimiento = valoresDe(r, i);
    // Cut or filled to exactly 16 values, so the five added next land on indexes 16 to 20. They
    // must be added in the order of the enum.
    movimiento.resize(kServidor);
    // The voucher is two characters, a dash and at least six digits: "D" and "123" give "
    // D-000123".
    movimiento.push_back(FXStringFormat("%2.2s-%.6li", columna(r, i, 7), std::atol(columna(r, i, 8))).text());
    for (const Dinero& valor : {antes, debe, haber, saldo}) movimiento.push_back(valor.sql());
    escritor.fila(movimiento);
  }
  escritor.linea(kRaya);
  escritor.totales("Totales");
  reporte.End(txt.get());
}
