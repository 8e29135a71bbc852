#include "reports/wrptprestamos.h"

#include <cstring>
#include <string>
#include <vector>

#include "foundation/dialogos.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "loans/catalogo_prestamos.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(RptPrestamos_Window) RptPrestamos_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptPrestamos_Window::ID_PREVIEW,  RptPrestamos_Window::onCmdPreview),
  FXMAPFUNC(SEL_COMMAND, RptPrestamos_Window::ID_IMPRIMIR, RptPrestamos_Window::onCmdImprimir),
  FXMAPFUNC(SEL_SIGNAL,  RptPrestamos_Window::ID_SALDO,    RptPrestamos_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptPrestamos_Window, DialogoReporte, RptPrestamos_WindowMap, ARRAYNUMBER(RptPrestamos_WindowMap))

RptPrestamos_Window::RptPrestamos_Window(FXWindow* owner) : DialogoReporte(owner, "Reporte de Prestamos") {
  matrizAntigua(ID_PREVIEW, ID_IMPRIMIR);
  inicial = &texto("De:", 18, TEXTFIELD_LIMITED);
  final = &texto(" A:", 18, TEXTFIELD_LIMITED);
  soloConSaldo = opcion("Solo con Saldo:", ID_SALDO);
}

bool RptPrestamos_Window::Check() {
  const char* mensaje = nullptr;
  if (inicial->valor.empty() || final->valor.empty())
    mensaje = "Debe capturar las referencias de prestamos.";
  else if (std::strcmp(inicial->valor.text(), final->valor.text()) > 0)
    mensaje = "La referencia final debe ser mayor o igual a la referencia inicial.";
  if (mensaje) mensajeError(this, MBOX_OK, "Error en Validación", mensaje);
  return !mensaje;
}

long RptPrestamos_Window::onCmdPreview(FXObject*, FXSelector, void*) {
  if (Check()) consulta();
  return 1;
}

long RptPrestamos_Window::onCmdImprimir(FXObject*, FXSelector, void*) {
  if (Check()) imprime("lpr -l reporte.txt");
  return 1;
}

namespace {

// A row of the catalog's list as the server gave it, so the page and the
// CSV show and total it as any row of a result. Amounts come back as the
// cents they were (the list holds them as doubles); rates keep their six
// decimals.
std::vector<std::string> crudos(const crPrestamo& p) {
  return {p.getReferenciaPrestamo(),          p.getClaveSocioInt(),
          p.getMontoPrestamo().sql(),         p.getSaldoPrestamo().sql(),
          p.getFecha_Otorga().AsChar(),       p.getFecha_Vencimiento().AsChar(),
          std::to_string(p.getTasa_Normal()), std::to_string(p.getTasa_Moratoria()),
          p.getDescripcionEdoCredito(),       p.getUsuarioID()};
}

bool esTotales(const crPrestamo& p) { return std::strncmp(p.getReferenciaPrestamo(), "TOTALES", 7) == 0; }

}  // namespace

// The loans come through the catalog's list of the range ("Solo con
// Saldo:" leaves out those whose balance is 0.00, totals included). The
// server's totals row is not listed: the report sums its own, in cents,
// under the same columns.
void RptPrestamos_Window::Genera() {
  Catalogo::LoadPrestamos(inicial->valor.text(), final->valor.text(), soloConSaldo->getCheck());
  Reporte reporte(gnombrecaja, "REPORTE DE PRESTAMOS", "PRESTAMOS", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv("prestamos.csv");
  EscritorReporte escritor(
      {
          {"Referencia", -18, Formato::Texto, 0, kComillas},
          {"Clave Socio", -15, Formato::Texto, 1, kApostrofo},
          {"Fecha Otorga", -12, Formato::Fecha, 4},
          {"Fecha Venc.", -11, Formato::Fecha, 5},
          {"Monto", 14, Formato::Dinero, 2, kTotaliza},
          {"Saldo", 15, Formato::Dinero, 3, kTotaliza},
          {"Normal", 7, Formato::Tasa, 6},
          {"Mor.", 6, Formato::Tasa, 7},
          {"Estatus", -15, Formato::Texto, 8},
          {"Usuario", -11, Formato::Texto, 9},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "prestamos.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(escritor.encabezados().c_str());
  reporte.Enc3(kRaya);
  reporte.Begin(txt.get());
  auto& prestamos = Catalogo::Prestamos;
  for (int i = 0; i < prestamos.count; ++i) {
    const crPrestamo prestamo = prestamos.Item(i);
    if (esTotales(prestamo)) continue;
    escritor.fila(crudos(prestamo));
  }
  escritor.linea(kRaya);
  escritor.totales("TOTALES", true, true);
  escritor.linea("\r\n");
  reporte.End(txt.get());
}
