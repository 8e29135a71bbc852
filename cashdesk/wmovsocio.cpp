/*
 * Shows a member's cash movements in a striped table and writes the same movements to a text
 * report and a comma-separated file. abreMovSocio runs the window modally; its constructor builds
 * the widgets and calls Genera, which reads the movements, writes both files and only then fills
 * the table. A failure on the way is reported and leaves the table without rows. The loan
 * reference is taken from the shared sReferenciaPrestamo, so a caller that wants one loan's
 * statement sets it before opening the window.
 */
#include "cashdesk/wmovsocio.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "accounting/tablarayada.h"
#include "cashdesk/movimientossocio.h"
#include "foundation/camposcsv.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/utf8.h"
#include "loans/wbusquedaprestamo.h"
#include "reports/dialogoreporte.h"

namespace {

// This must equal the number of headings in preparaTabla and of cells built in Genera, since the
// fill loop runs up to it.
constexpr int kColumnas = 9;

// Sets headings, widths and colours along with the row count, so it is called again whenever the
// number of rows changes.
void preparaTabla(FXTable& tabla, int filas) {
  preparaTablaRayada(tabla, filas,
                     {{"Fecha", 78},
                      {"Poliza", 78},
                      {"Folio", 78},
                      {"TM", 25},
                      {"Movimiento", 140},
                      {"Referencia", 140},
                      {"Deposito", 80},
                      {"Retiro", 80},
                      {"Saldo", 80}},
                     FXRGB(250, 250, 255), FXRGB(210, 210, 255), 5);
}

// Widths and cuts of the printed columns count characters.
std::string corta(const FXString& texto, const char* formato) { return formateaTexto(formato, texto.text()); }

void cierra(Archivo& archivo, const char* ruta) {
  // The error flag has to be read before fclose, after which the stream may not be touched. The
  // close is checked as well, because buffered text may reach the disk only then; release keeps
  // the owner from closing the file a second time.
  const bool escrito = std::ferror(archivo.get()) == 0;
  if (std::fclose(archivo.release()) != 0 || !escrito)
    throw ErrorTexto(std::string("No se pudo escribir el archivo ") + ruta + ".");
}

// The text report and the comma-separated file of the statement; the latter
// has no heading line and no balance.
void escribeArchivos(const std::vector<MovimientoSocio>& movimientos, const char* claveSocio) {
  Archivo texto = abreTexto("reporte.txt");
  Archivo csv = abreCsv("reporte.csv");
  Reporte reporte(gnombrecaja, "REPORTE DE MOVIMIENTOS DE SOCIO", "Fecha", "", "", "", "", "", 0, 0);
  reporte.Enc1(kRaya);
  reporte.Enc2(
      FXStringFormat("Fecha: %s   Usuario: %s      Socio: %s", today().AsChar(), glogin, claveSocio).text());
  reporte.Enc3("  ");
  reporte.Enc4(FXStringFormat("%-10s %-9s %-9s %2s %-30s %-18s %15s %15s %15s", "Fecha", "Poliza", "Folio",
                              "TM", "Movimiento", "Referencia", "Deposito", "Retiro", "Saldo")
                   .text());
  reporte.Enc5(kRaya);
  reporte.Begin(texto.get());
  for (const MovimientoSocio& m : movimientos) {
    reporte.Imprime(
        texto.get(),
        FXStringFormat("%.10s %.9s %.9s %2s %s %s %15s %15s %15s", m.fecha.text(), m.poliza.text(),
                       m.folio.text(), m.tipo.text(), corta(m.descripcion, "%.30s").c_str(),
                       corta(m.referencia, "%.18s").c_str(), dinero(m.deposito).text(),
                       dinero(m.retiro).text(), dinero(m.saldo).text())
            .text());
    // Description and reference are quoted because they may hold commas. The reference keeps up to
    // 30 characters here against 18 in the report. Four zeros are appended to each amount's text,
    // so 150.00 would become 150.000000; this relies on that text having a decimal part.
    std::fprintf(csv.get(), "%s,%.9s,%.9s,%2s,\"%s\",\"%s\",%s0000,%s0000\n", m.fecha.text(), m.poliza.text(),
                 m.folio.text(), m.tipo.text(),
                 csvEntreComillas(corta(m.descripcion, "%.30s").c_str()).text(),
                 csvEntreComillas(corta(m.referencia, "%.30s").c_str()).text(), m.deposito.sql().c_str(),
                 m.retiro.sql().c_str());
  }
  reporte.End(texto.get());
  // Both files are closed explicitly so that a failed write is thrown to Genera instead of being
  // lost in a destructor.
  cierra(texto, "reporte.txt");
  cierra(csv, "reporte.csv");
}

}  // namespace

// clang-format off
FXDEFMAP(MovSocio_Window) MovSocio_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, MovSocio_Window::ID_IMPRIME, MovSocio_Window::onCmdImprime),
  FXMAPFUNC(SEL_CLOSE,   0,                           MovSocio_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(MovSocio_Window, FXDialogBox, MovSocio_WindowMap, ARRAYNUMBER(MovSocio_WindowMap))

MovSocio_Window::MovSocio_Window(FXWindow* owner, const char* claveSocio, const char* tipo)
    : FXDialogBox(owner, "Consulta Movimientos de Caja", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  // The buttons only borrow these icons, so the window keeps the pointers and deletes them in its
  // destructor.
  iconos[0] = new FXXPMIcon(getApp(), netprint, FXRGB(192, 192, 192), IMAGE_ALPHACOLOR);
  iconos[1] = new FXXPMIcon(getApp(), cerrar_icon, FXRGB(192, 192, 192), IMAGE_ALPHACOLOR);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* botones = new FXVerticalFrame(marco, LAYOUT_RIGHT | LAYOUT_FILL_Y);
  const FXuint estilo = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
  new FXButton(botones, "&Imprimir", iconos[0], this, ID_IMPRIME, estilo);
  // ID_CANCEL is handled by FXDialogBox itself, which ends the modal run.
  new FXButton(botones, "&Cerrar", iconos[1], this, FXDialogBox::ID_CANCEL, estilo | LAYOUT_BOTTOM);
  tblMovimientos = creaTablaRayada(marco, nullptr, 0, 20, 8);
  preparaTabla(*tblMovimientos, 20);
  // The statement is read before the window is first shown. Genera catches its own failures, so
  // construction completes even when the reading fails.
  Genera(claveSocio, tipo);
}

MovSocio_Window::~MovSocio_Window() {
  for (FXIcon* icono : iconos) delete icono;
}

void MovSocio_Window::Genera(const char* claveSocio, const char* tipo) {
  // Rows are dropped first, so a failed reading shows an empty table and not the placeholder rows.
  preparaTabla(*tblMovimientos, 0);
  try {
    const std::vector<MovimientoSocio> movimientos =
        leeMovimientosSocio(claveSocio, tipo, sReferenciaPrestamo);
    escribeArchivos(movimientos, claveSocio);
    // The comparison goes through std::string so that it compares the text and not the two
    // pointers. Only a statement of a single type shows balances.
    const bool conSaldo = std::string(tipo) != kTodosLosTipos;
    preparaTabla(*tblMovimientos, static_cast<int>(movimientos.size()));
    for (int r = 0; r < static_cast<int>(movimientos.size()); ++r) {
      const MovimientoSocio& m = movimientos[static_cast<size_t>(r)];
      const FXString celdas[kColumnas] = {m.fecha,
                                          m.poliza,
                                          m.folio,
                                          m.tipo,
                                          m.descripcion,
                                          m.referencia,
                                          dinero(m.deposito),
                                          dinero(m.retiro),
                                          conSaldo ? dinero(m.saldo) : ""};
      for (int c = 0; c < kColumnas; ++c) {
        tblMovimientos->setItemText(r, c, celdas[c]);
        // The first six columns are text and the last three, from index 6, are amounts aligned to
        // the right.
        tblMovimientos->setItemJustify(r, c, c < 6 ? FXTableItem::LEFT : FXTableItem::RIGHT);
      }
    }
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
}

long MovSocio_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  // Printing uses a fresh Reporte and does not read the movements again.
  if (!Reporte().Imprimir())
    mensajeError(this, MBOX_OK, "Error", "No se pudo mandar el reporte a la impresora.");
  return 1;
}

// Returning 1 marks the close request as handled, so FOX's default closing does not run and the
// dialog stays open; it is left through its Close button.
long MovSocio_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

// Without a key no window opens. The window lives on this stack frame, which is enough because
// ejecutaModal returns only when the dialog has ended.
void abreMovSocio(FXWindow* owner, const FXString& claveSocio, const char* tipo) {
  if (claveSocio.empty()) return;
  MovSocio_Window estado(owner, claveSocio.text(), tipo);
  ejecutaModal(estado, PLACEMENT_SCREEN);
}
