/*
 * Reads an application's scored rows and totals, fills a table with them and writes the same
 * figures to a text report, all inside the dialog's constructor. Printing later only hands the
 * finished file to the spooler, and reporteEscrito, set by the report step, decides whether that
 * may happen. Rows are read by position throughout, so the column list, kTotal, the table filler
 * and the printed line depend on one field order. The table has to be built before any row is
 * filled.
 */
#include "loans/wscoring.h"

#include <cstdlib>
#include <string>

#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "foundation/utf8.h"
#include "loans/solicitudprestamo.h"

// clang-format off
FXDEFMAP(Scoring_Window) Scoring_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       Scoring_Window::ID_IMPRIME, Scoring_Window::onCmdImprime),
  FXMAPFUNC(SEL_DOUBLECLICKED, Scoring_Window::ID_TABLA,   Scoring_Window::onCmdImprime),
  FXMAPFUNC(SEL_CLOSE,         0,                          Scoring_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Scoring_Window, FXDialogBox, Scoring_WindowMap, ARRAYNUMBER(Scoring_WindowMap))

namespace {

// Entry c heads the table column that shows fila[c], so reordering entries here without reordering
// the row's fields would put titles over the wrong values.
const struct {
  const char* titulo;
  int ancho;
} kColumnas[] = {{"#", 20},
                 {"Nombre", 200},
                 {"Monto", 90},
                 {"Genero", 30},
                 {"Edad", 30},
                 {"Estado Civil", 30},
                 {"Dueño,inq.", 30},
                 {"En domi.", 30},
                 {"Telefono Fijo", 30},
                 {"Antigu. negocio", 30},
                 {"Ing.MensVsCred", 30},
                 {"Dep.economicos", 30},
                 {"Calif.Buro", 30},
                 {"Total Scoring", 90}};
// Index of the last of the 14 columns, not a count: loops over the fields run up to and including
// it.
constexpr int kTotal = 13;
const FXColor kBlanco = FXRGB(255, 255, 255);

// The ten points and the total of a row, as the printed line gives them.
std::string puntos(const FilaScoring& fila) {
  std::string texto;
  // Fields 3 to 13 give eleven numbers of seven characters each, 77 in all. atoi keeps only the
  // whole part, so "7.50" prints as 7 and an empty field as 0.
  for (int c = 3; c <= kTotal; ++c) texto += FXStringFormat(" %6i", std::atoi(fila[c].c_str())).text();
  return texto;
}

// With a one-character number the widths add up to 1+1+38+1+15+77 = 133, the length of the dashed
// rule; change one and the heading format must follow.
std::string lineaDe(const char* numero, const std::string& nombre, const FXString& monto,
                    const FilaScoring& fila) {
  return std::string(numero) + " " + formateaTexto("%-38.38s", nombre) + " " +
         FXStringFormat("%15s", monto.text()).text() + puntos(fila);
}

}  // namespace

Scoring_Window::Scoring_Window(FXWindow* owner, cSolicitudPrestamo* solicitud)
    : FXDialogBox(owner, "Tabla de Scoring", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  std::vector<FilaScoring> filas;
  std::optional<FilaScoring> totales;
  try {
    filas = filasScoring(solicitud->getSolicitudPrestamoID());
    totales = totalesScoring(solicitud->getSolicitudPrestamoID());
  } catch (const std::exception& falla) {
    // Construction goes on after a failed read with whatever had arrived: rows may be present
    // while totales is still empty.
    reportaFalla(owner, falla);
  }
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  construyeTabla(
      new FXVerticalFrame(marco, FRAME_SUNKEN | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0),
      static_cast<int>(filas.size()));
  for (size_t i = 0; i < filas.size(); ++i) llenaFila(static_cast<int>(i), filas[i], false);
  // The totals go in the row after the last detail, index filas.size(), which construyeTabla
  // reserved.
  if (totales) llenaFila(static_cast<int>(filas.size()), *totales, true);
  escribeReporte(solicitud->getMontoSolicitado(), filas, totales);

  iconoImprimir = new FXXPMIcon(getApp(), netprint);
  iconoCerrar = new FXXPMIcon(getApp(), cerrar_icon);
  auto* botones = new FXVerticalFrame(marco, LAYOUT_FILL_Y);
  new FXButton(botones, "&Imprimir", iconoImprimir, this, ID_IMPRIME, BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXButton(botones, "&Cerrar", iconoCerrar, this, FXDialogBox::ID_CANCEL, BUTTON_NORMAL | LAYOUT_FILL_X);
}

// FOX buttons do not own their icons, so the dialog frees them.
Scoring_Window::~Scoring_Window() {
  delete iconoImprimir;
  delete iconoCerrar;
}

void Scoring_Window::construyeTabla(FXComposite* padre, int detalles) {
  tabla = new FXTable(padre, this, ID_TABLA,
                      TABLE_COL_SIZABLE | TABLE_ROW_SIZABLE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // One row more than the details, for the totals; without totals it stays blank. Cells can only
  // be set once the table has this size.
  tabla->setTableSize(detalles + 1, static_cast<int>(std::size(kColumnas)));
  // The toolkit sizes a table by its default column width: the mean of
  // the columns shown at first makes it as wide as they are.
  constexpr int kVisibles = 12;
  int ancho = 0;
  // The first twelve widths are 20+200+90 and nine of 30, 580 in all, so the default becomes
  // 580/12 = 48 in whole pixels.
  for (int c = 0; c < kVisibles; ++c) ancho += kColumnas[c].ancho;
  tabla->setDefColumnWidth(ancho / kVisibles);
  tabla->setVisibleRows(detalles + 1);
  tabla->setVisibleColumns(kVisibles);
  tabla->setBackColor(kBlanco);
  // FOX picks a cell's colour by whether its row and column are even or odd, so these four
  // settings stripe the whole table: tinted even rows, white odd ones.
  tabla->setCellColor(0, 0, FXRGB(240, 240, 255));
  tabla->setCellColor(0, 1, FXRGB(210, 210, 255));
  tabla->setCellColor(1, 0, kBlanco);
  tabla->setCellColor(1, 1, kBlanco);
  tabla->setRowHeaderWidth(0);
  for (int c = 0; c < static_cast<int>(std::size(kColumnas)); ++c) {
    tabla->setColumnText(c, kColumnas[c].titulo);
    tabla->setColumnWidth(c, kColumnas[c].ancho);
  }
}

// Amounts as money text; the totals row shows no count and its average
// total as money text, like the amount.
void Scoring_Window::llenaFila(int renglon, const FilaScoring& fila, bool totales) {
  for (int c = 0; c <= kTotal; ++c) {
    FXString texto = fila[c].c_str();
    if (c == 2 || (totales && c == kTotal)) texto = dinero(Dinero::deTexto(fila[c]));
    if (totales && c == 0) texto = FXString::null;
    if (totales && c == 1) texto = "TOTALES";
    tabla->setItemText(renglon, c, texto);
    tabla->setItemJustify(renglon, c, c == 1 ? FXTableItem::LEFT : FXTableItem::RIGHT);
  }
}

// The heading's amount is each person's share of the amount asked for;
// with no one scored it is the whole amount.
void Scoring_Window::escribeReporte(Dinero monto, const std::vector<FilaScoring>& filas,
                                    const std::optional<FilaScoring>& totales) {
  FILE* archivo = abreReporte();
  if (!archivo) {
    // The owner is the parent of the message because this runs from the constructor, before the
    // dialog itself is on screen. Returning here leaves reporteEscrito false, which blocks
    // printing.
    mensajeError(getOwner(), MBOX_OK, "Error en Validación", "No se puede abrir archivo: reporte.txt");
    return;
  }
  const std::string guiones(133, '-');
  // The empty case also avoids dividing by zero. An amount of 30,000 with four scored people gives
  // 7,500.
  const Dinero importe =
      filas.empty() ? monto : monto.entre(Decimal(static_cast<long long>(filas.size()), 0));
  const FXString encabezado =
      FXStringFormat("%1s %-38.38s %15.15s %6.6s %6.6s %6.6s %6.6s %6.6s %6.6s %6.6s %6.6s %6.6s %6.6s %6.6s",
                     "N", "Nombre", "Monto", "Sexo", "Edad", "EdoCivil", "Viv", "EnDom", "Tel", "EnTrab",
                     "IngVsCred", "Dep.", "Buro", "Total");
  Reporte reporte(gnombrecaja, "SCORING", "No. de Integrante", guiones.c_str(),
                  FXStringFormat("Importe: %18s", dinero(importe).text()).text(), " ", encabezado.text(),
                  guiones.c_str(), 0, 0);
  reporte.Begin(archivo);
  for (const FilaScoring& fila : filas)
    reporte.Imprime(archivo,
                    lineaDe(fila[0].c_str(), fila[1], dinero(Dinero::deTexto(fila[2])), fila).c_str());
  reporte.Imprime(archivo, guiones.c_str());
  if (totales) {
    trazaf("Totales Scoring %i", std::atoi((*totales)[kTotal].c_str()));
    reporte.Imprime(archivo,
                    lineaDe(" ", "TOTALES", dinero(Dinero::deTexto((*totales)[2])), *totales).c_str());
  }
  reporte.End(archivo);
  try {
    cierraReporte(archivo);
    // Set only after the file has closed without an error; if cierraReporte throws, the flag stays
    // false.
    reporteEscrito = true;
  } catch (const ErrorTexto& falla) {
    mensajeError(getOwner(), MBOX_OK, "Error en Validación", falla.what());
  }
}

// A report cut short is never sent: the print says why instead.
long Scoring_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  if (!reporteEscrito) {
    mensajeError(this, MBOX_OK, "Error en Impresión",
                 "El reporte no quedó escrito completo: no se envió a la impresora.");
    return 1;
  }
  // The -l option sends the file as already formatted, without filtering.
  imprimeReporte(this, "lpr -l reporte.txt");
  return 1;
}

// Returning 1 marks the window manager's close request as handled without closing anything; the
// "&Cerrar" button, wired to ID_CANCEL, ends the dialog.
long Scoring_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
