#include "reports/wrptbanco.h"

#include "banks/catalogo_bancos.h"
#include "foundation/reporte.h"

// clang-format off
FXDEFMAP(RptBanco_Window) RptBanco_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptBanco_Window::ID_PREVIEW,  RptBanco_Window::onCmdPreview),
  FXMAPFUNC(SEL_COMMAND, RptBanco_Window::ID_IMPRIMIR, RptBanco_Window::onCmdImprimir),
  FXMAPFUNC(SEL_SIGNAL,  RptBanco_Window::ID_LAST,     RptBanco_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptBanco_Window, DialogoContable, RptBanco_WindowMap, ARRAYNUMBER(RptBanco_WindowMap))

RptBanco_Window::RptBanco_Window(FXWindow* owner) : DialogoContable(owner, "Reporte Catalogo de banco") {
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
  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DEL CATALOGO DE BANCO", "Banco", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  reporte.Enc1(kRaya);
  reporte.Enc2("Banco  Numero de cuenta  Saldo inicial  Saldo final  Saldo pendiente ");
  reporte.Enc3(kRaya);
  reporte.Begin(txt.get());
  for (const auto& [clave, banco] : Catalogo::Bancos)
    reporte.Imprime(txt.get(),
                    FXStringFormat("%.15s  %.25s %f %f %f", banco.getNo_Cuenta(), banco.getBanco(),
                                   banco.getSaldo_Inicial(), banco.getSaldo_Actual(), banco.getSaldo_Pen())
                        .text());
  reporte.Imprime(txt.get(), "\r\n");
  reporte.End(txt.get());
}
