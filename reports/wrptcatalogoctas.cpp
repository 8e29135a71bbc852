#include "reports/wrptcatalogoctas.h"

#include <cstring>
#include <exception>
#include <vector>

#include "accounting/catalogo_cuentas.h"
#include "accounting/wbusqueda.h"
#include "foundation/dialogos.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(RptCatalogoCtas_Window) RptCatalogoCtas_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptCatalogoCtas_Window::ID_CUENTAI,  RptCatalogoCtas_Window::onCmdCuentaI),
  FXMAPFUNC(SEL_COMMAND,  RptCatalogoCtas_Window::ID_CUENTAF,  RptCatalogoCtas_Window::onCmdCuentaF),
  FXMAPFUNCS(SEL_COMMAND, RptCatalogoCtas_Window::ID_BUSCARI,  RptCatalogoCtas_Window::ID_BUSCARF,
             RptCatalogoCtas_Window::onCmdBuscar),
  FXMAPFUNC(SEL_COMMAND,  RptCatalogoCtas_Window::ID_PREVIEW,  RptCatalogoCtas_Window::onCmdPreview),
  FXMAPFUNC(SEL_COMMAND,  RptCatalogoCtas_Window::ID_IMPRIMIR, RptCatalogoCtas_Window::onCmdImprimir),
  FXMAPFUNC(SEL_SIGNAL,   RptCatalogoCtas_Window::ID_LAST,     RptCatalogoCtas_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptCatalogoCtas_Window, DialogoContable, RptCatalogoCtas_WindowMap,
            ARRAYNUMBER(RptCatalogoCtas_WindowMap))

namespace {

const FXint kInterlinea = 10;

// The account a position of the lists names, as the catalog holds it now;
// empty when the chart changed and it names none.
FXString codigoEn(FXint posicion) {
  const auto cuenta = Catalogo::Catalogo_Ctas.find(posicion);
  return cuenta == Catalogo::Catalogo_Ctas.end() ? FXString() : FXString(cuenta->second.getCuentaID());
}

}  // namespace

// The lists are wide enough for the code and the start of the name.
RptCatalogoCtas_Window::RptCatalogoCtas_Window(FXWindow* owner)
    : DialogoContable(owner, "Reporte Catalogo de Ctas") {
  FXMatrix* matriz = matrizAntigua(ID_PREVIEW, ID_IMPRIMIR);
  auto fila = [&](const char* etiqueta, FXSelector idLista, FXSelector idBuscar) {
    new FXLabel(matriz, etiqueta, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
    auto* marco = new FXHorizontalFrame(matriz, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
    auto* lista = new FXComboBox(marco, 40, this, idLista, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
    for (const auto& [clave, cuenta] : Catalogo::Catalogo_Ctas)
      lista->appendItem(FXStringFormat("%.18s  %.29s", cuenta.getCuentaID(), cuenta.getCuentaNombre()));
    lista->setNumVisible(10);
    lista->setCurrentItem(-1);
    new FXButton(marco, FXString::null, iconoBuscar, this, idBuscar, FRAME_RAISED | FRAME_THICK);
    return lista;
  };
  cuentaI = fila("De:", ID_CUENTAI, ID_BUSCARI);
  cuentaF = fila(" A:", ID_CUENTAF, ID_BUSCARF);
  fuente = new FXFont(getApp(), "courier", 8, FXFont::Normal, FXFont::Straight);
}

RptCatalogoCtas_Window::~RptCatalogoCtas_Window() { delete fuente; }

long RptCatalogoCtas_Window::onCmdCuentaI(FXObject*, FXSelector, void*) {
  codigoI = codigoEn(cuentaI->getCurrentItem());
  return 1;
}

long RptCatalogoCtas_Window::onCmdCuentaF(FXObject*, FXSelector, void*) {
  codigoF = codigoEn(cuentaF->getCurrentItem());
  return 1;
}

// The code chosen is the bound even when the catalog does not hold it; the
// list then stands on its first account.
long RptCatalogoCtas_Window::onCmdBuscar(FXObject*, FXSelector sel, void*) {
  const bool inicial = FXSELID(sel) == ID_BUSCARI;
  FXString& codigo = inicial ? codigoI : codigoF;
  FXComboBox* lista = inicial ? cuentaI : cuentaF;
  codigo = eligeCuenta(this, codigo);
  const int posicion = FindCuenta(codigo.text());
  if (posicion < lista->getNumItems()) lista->setCurrentItem(posicion);
  return 1;
}

bool RptCatalogoCtas_Window::Check() {
  const char* falla = nullptr;
  if (cuentaI->getCurrentItem() > cuentaF->getCurrentItem())
    falla = "La cuenta final debe ser mayor o igual a la cuenta inicial.";
  else if (cuentaF->getCurrentItem() < 0)
    falla = "No ha seleccionado La cuenta final.";
  if (falla) mensajeError(this, MBOX_OK, "Error en Validación", falla);
  return falla == nullptr;
}

long RptCatalogoCtas_Window::onCmdPreview(FXObject*, FXSelector, void*) {
  if (Check()) consulta("reporte.txt", false);
  return 1;
}

// Codes compare byte by byte, trailing blanks aside: a code chosen in the
// look-up bounds the range as the same code chosen in the list.
std::vector<FXString> RptCatalogoCtas_Window::lineas() {
  Catalogo::LoadCuentas();
  const FXString desde = FXString(codigoI).trimEnd();
  const FXString hasta = FXString(codigoF).trimEnd();
  // The code and the name as they come, each cut (by characters) to its
  // width.
  const EscritorReporte escritor({{"Cuenta", 24, Formato::Texto, 0, kSinRelleno},
                                  {"Nombre de la Cuenta", 50, Formato::Texto, 1, kSinRelleno, 0, 2}},
                                 nullptr, "");
  std::vector<FXString> resultado;
  for (const auto& [clave, cuenta] : Catalogo::Catalogo_Ctas) {
    const char* codigo = cuenta.getCuentaID();
    const FXString propio = FXString(codigo).trimEnd();
    if (std::strcmp(propio.text(), desde.text()) >= 0 && std::strcmp(propio.text(), hasta.text()) <= 0)
      resultado.push_back(escritor.lineaDe({codigo, cuenta.getCuentaNombre()}).c_str());
  }
  return resultado;
}

void RptCatalogoCtas_Window::Genera() {
  const std::vector<FXString> listado = lineas();
  Reporte reporte(gnombrecaja, "REPORTE DEL CATALOGO DE CUENTAS", "Cuenta", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  reporte.Enc1(kRaya);
  reporte.Enc2("Cuenta  Nombre de la Cuenta");
  reporte.Enc3(kRaya);
  reporte.Begin(txt.get());
  for (const FXString& linea : listado) reporte.Imprime(txt.get(), linea.text());
  reporte.Imprime(txt.get(), "\r\n");
  reporte.End(txt.get());
}

// The chart is read before the job begins, so a failed read leaves no job
// half printed; a listing longer than a page goes on to the next.
long RptCatalogoCtas_Window::onCmdImprimir(FXObject*, FXSelector, void*) {
  if (!Check()) return 1;
  std::vector<FXString> listado;
  try {
    listado = lineas();
  } catch (const std::exception& falla) {
    mensajeError(this, MBOX_OK, "Error", falla.what());
    return 1;
  }
  FXPrinter impresora;
  FXDCPrint dc(getApp());
  if (!iniciaImpresion(dc, impresora)) return 1;
  fuente->create();
  frente = FXRGB(255, 0, 0);
  fondo = FXRGB(0, 0, 255);
  const FXint alto = static_cast<FXint>(impresora.mediaheight - impresora.topmargin - impresora.bottommargin);
  FXuint pagina = 0;
  FXint y = alto;
  for (const FXString& linea : listado) {
    if (y + kInterlinea > alto) {
      if (pagina > 0) dc.endPage();
      dc.beginPage(++pagina);
      dc.setFont(fuente);
      dc.setForeground(frente);
      dc.setBackground(fondo);
      y = kInterlinea;
    }
    dc.drawText(20, y, linea.text(), linea.length());
    y += kInterlinea;
  }
  if (pagina == 0) dc.beginPage(++pagina);
  dc.endPage();
  dc.endPrint();
  return 1;
}
