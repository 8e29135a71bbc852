/*
 * Lists the whole bank catalog in reporte.txt, one line per account, with no filters to fill in.
 * Preview and print both work on that file name. Genera refills the shared Catalogo::Bancos and
 * then walks it, so the lines show the balances as just loaded.
 */
#include "reports/wrptbanco.h"

#include "banks/catalogo_bancos.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(RptBanco_Window) RptBanco_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptBanco_Window::ID_PREVIEW,  RptBanco_Window::onCmdPreview),
  FXMAPFUNC(SEL_COMMAND, RptBanco_Window::ID_IMPRIMIR, RptBanco_Window::onCmdImprimir),
  FXMAPFUNC(SEL_SIGNAL,  RptBanco_Window::ID_LAST,     RptBanco_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptBanco_Window, DialogoContable, RptBanco_WindowMap, ARRAYNUMBER(RptBanco_WindowMap))

RptBanco_Window::RptBanco_Window(FXWindow* owner) : DialogoContable(owner, "Reporte Catalogo de banco") {
  // The preview ID goes first here, while matrizComun in the other report windows takes the print
  // ID first.
  matrizAntigua(ID_PREVIEW, ID_IMPRIMIR);
}

long RptBanco_Window::onCmdPreview(FXObject*, FXSelector, void*) {
  consulta("reporte.txt", false);
  return 1;
}

long RptBanco_Window::onCmdImprimir(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

// The catalog is reloaded first: a failed read writes nothing.
void RptBanco_Window::Genera() {
  Catalogo::LoadBancos();
  Reporte reporte(gnombrecaja, "REPORTE DEL CATALOGO DE BANCO", "Banco", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  // The account number first, though the heading names the bank first.
  EscritorReporte escritor(
      {
          {"Numero de cuenta", 15, Formato::Texto, 0, kSinRelleno},
          {"Banco", 25, Formato::Texto, 1, kSinRelleno, 0, 2},
          {"Saldo inicial", 0, Formato::Seis, 2, kSinRelleno},
          {"Saldo final", 0, Formato::Seis, 3, kSinRelleno},
          {"Saldo pendiente", 0, Formato::Seis, 4, kSinRelleno},
      },
      reporte, txt.get(), "reporte.txt");
  reporte.Enc1(kRaya);
  // This heading is typed by hand, not taken from the writer's columns, so a change to the columns
  // must be repeated here.
  reporte.Enc2("Banco  Numero de cuenta  Saldo inicial  Saldo final  Saldo pendiente ");
  reporte.Enc3(kRaya);
  reporte.Begin(txt.get());
  // The values must follow the column indexes 0 to 4; the "Saldo final" column receives the
  // current balance.
  for (const auto& [clave, banco] : Catalogo::Bancos)
    escritor.fila({banco.getNo_Cuenta(), banco.getBanco(), banco.getSaldo_Inicial().sql(),
                   banco.getSaldo_Actual().sql(), banco.getSaldo_Pen().sql()});
  // Written for an empty catalog too, after the headings.
  escritor.linea("\r\n");
  reporte.End(txt.get());
}
