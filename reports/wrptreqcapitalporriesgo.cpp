/*
 * Draws a regulatory page straight onto a printer, at fixed coordinates, instead of writing a
 * report file. The print handler opens the job, runs the query, sets the font and colours that
 * `encabezado` uses, and then places one row after another, starting a new page when the frame is
 * full. An `EscritorReporte` without a file serves only to format each row as a line of text.
 * Amounts pass through `montoRedondeado` first, so they reach the writer as finished text.
 */
#include "reports/wrptreqcapitalporriesgo.h"

#include <exception>
#include <string>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/dinero.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

// clang-format off
FXDEFMAP(RptReqCapitalPorRiesgo_Window) RptReqCapitalPorRiesgo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptReqCapitalPorRiesgo_Window::ID_IMPRIME,     RptReqCapitalPorRiesgo_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptReqCapitalPorRiesgo_Window::ID_CALENDARIO,  RptReqCapitalPorRiesgo_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptReqCapitalPorRiesgo_Window::ID_CONSOLIDADO, RptReqCapitalPorRiesgo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptReqCapitalPorRiesgo_Window, DialogoContable, RptReqCapitalPorRiesgo_WindowMap,
            ARRAYNUMBER(RptReqCapitalPorRiesgo_WindowMap))

namespace {

// The rows stand 6 units apart inside the ruled frame, from y 80 to 470.
const FXint kPrimeraFila = 80;
// The last height at which a row may stand, just above the frame's bottom at 475. A page holds
// (470 - 80) / 6 + 1 = 66 rows.
const FXint kUltimaFila = 470;
const FXint kInterlinea = 6;

struct Texto {
  FXint x, y;
  const char* texto;
};
// The texts at x 485 and 545 begin 5 units to the right of the column rules `encabezado` draws at
// 480 and 540; moving a rule means moving its texts too.
const Texto kEncabezado[] = {
    {400, 20, "Reporte Regulatorio de Capital por Riesgos"},
    {400, 25, "Subreporte: Requerimiento de Capital por riesgos M.N."},
    {400, 30, "R21 A 2111"},
    {25, 42, "Concepto"},
    {485, 42, "Montos y Saldos"},
    {485, 47, "Requerimientos"},
    {485, 52, "de"},
    {485, 57, "Capitalizacion"},
    {485, 62, "      (t)"},
    {545, 42, "Indicadores"},
    {545, 47, "Requerimientos"},
    {545, 52, "de"},
    {545, 57, "Capitalizacion 1/"},
    {545, 62, "      (u)"},
};

void dibuja(FXDC& dc, FXint x, FXint y, const FXString& texto) {
  dc.drawText(x, y, texto.text(), texto.length());
}

}  // namespace

FXString montoRedondeado(const char* monto) {
  const Decimal exacto = Decimal::deTexto(monto);
  // The test is on the exact value, so only a true zero is blank: 0.30 goes on and comes out as
  // "0".
  if (exacto.esCero()) return " ";
  // A hundredth of the amount rounded once to cents is the amount in whole
  // pesos.
  const long long pesos = Dinero::redondea(exacto, Decimal(100, 0)).centavos();
  // Back to cents to use the money format, whose decimals are then cut off. For 1234567.89 the
  // hundredth rounds to 12345.68, that is 1234568 cents; read as pesos and formatted, it gives
  // "1,234,568.00" and returns "1,234,568".
  const std::string texto = Dinero::deCentavos(pesos * 100).texto();
  return texto.substr(0, texto.find('.')).c_str();
}

RptReqCapitalPorRiesgo_Window::RptReqCapitalPorRiesgo_Window(FXWindow* owner)
    : DialogoContable(owner, "Requerimiento de Capital") {
  // ID_IMPRIME is inherited from `DialogoContable`; the 0 stands where other dialogs give their
  // consult id, as this one has no consult handler.
  matrizComun(ID_IMPRIME, 0);
  fechaCorte = &fecha("Fecha:", ID_CALENDARIO);
  consolidado = opcion("CONSOLIDADO:", ID_CONSOLIDADO);
  fuente = new FXFont(getApp(), "helvica", 6, FXFont::Normal, FXFont::Straight);
}

// The window owns the font, which is why the class forbids copying: two copies would delete it
// twice. After the default constructor the pointer is null and the delete does nothing.
RptReqCapitalPorRiesgo_Window::~RptReqCapitalPorRiesgo_Window() { delete fuente; }

long RptReqCapitalPorRiesgo_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fechaCorte);
  return 1;
}

// Needs a page already begun, the font created and both colours set. Font, colours and line width
// are set on each call, so a new page does not depend on what was left from the one before.
void RptReqCapitalPorRiesgo_Window::encabezado(FXDC& dc) const {
  dc.setFont(fuente);
  dc.setForeground(frente);
  dc.setBackground(fondo);
  dc.setLineWidth(0);
  for (const Texto& t : kEncabezado) dibuja(dc, t.x, t.y, t.texto);
  dibuja(
      dc, 20, 30,
      FXStringFormat("%s %s", "Subreporte: Requerimiento de capital por riesgos", fechaCorte->valor.text()));
  // The frame spans x 20 to 605 and y 35 to 475; the line at 70 parts the headings from the rows,
  // and the two verticals run its full height.
  dc.drawRectangle(20, 35, 585, 440);
  dc.drawLine(20, 70, 605, 70);
  dc.drawLine(480, 35, 480, 475);
  dc.drawLine(540, 35, 540, 475);
}

// Every row is drawn: past the frame's last line a new page repeats the
// heading block. A failed statement ends the job and shows the server's
// text.
long RptReqCapitalPorRiesgo_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  FXPrinter impresora;
  FXDCPrint dc(getApp());
  // Leaving here is free of cleanup: neither the wait cursor nor the query has started.
  if (!iniciaImpresion(dc, impresora)) return 1;
  getApp()->beginWaitCursor();
  Resultado r;
  try {
    r = Engine::Busca(sqlTrazada("select * from r21('%10.10s','%s');", fechaCorte->valor,
                                 consolidado->getCheck() ? "S" : "N"));
  } catch (const std::exception& falla) {
    // No page has been begun yet, so only the job is closed. The wait cursor is removed before the
    // message, which waits for the user.
    dc.endPrint();
    getApp()->endWaitCursor();
    mensajeError(this, MBOX_OK, "Error", falla.what());
    return 1;
  }
  // The font must be created before `encabezado` selects it, and the colours, which start at 0,
  // must hold black on white by then.
  fuente->create();
  frente = FXRGB(0, 0, 0);
  fondo = FXRGB(255, 255, 255);
  FXuint pagina = 1;
  dc.beginPage(pagina);
  encabezado(dc);
  // The concept cut (by characters) to its width, the amount in whole
  // pesos, the indicator with four decimals.
  const EscritorReporte escritor({{"Concepto", -125, Formato::Texto, 0},
                                  {"Monto", 16, Formato::Texto, 1},
                                  {"Indicador", 16, Formato::Cuatro, 2}},
                                 nullptr, "");
  FXint y = kPrimeraFila;
  for (int i = 0; i < r.filas(); ++i) {
    // Tested before drawing, so a page is added only if a row still needs it: 66 rows fill one
    // page and the 67th opens the second.
    if (y > kUltimaFila) {
      dc.endPage();
      dc.beginPage(++pagina);
      encabezado(dc);
      y = kPrimeraFila;
    }
    // The indicator goes on the first row alone.
    std::string linea = escritor.lineaDe(
        {columna(r, i, 0), montoRedondeado(columna(r, i, 1)).text(), i == 0 ? columna(r, i, 2) : ""});
    // Drops the trailing padding. For a line of blanks alone the search gives `npos`, which plus 1
    // wraps to 0, and the whole line is erased.
    linea.erase(linea.find_last_not_of(' ') + 1);
    dibuja(dc, 25, y, linea.c_str());
    y += kInterlinea;
  }
  // Closes the page left open by the loop; with no rows that is a first page with headings alone.
  dc.endPage();
  dc.endPrint();
  getApp()->endWaitCursor();
  return 1;
}
