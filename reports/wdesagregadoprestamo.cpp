/*
 * Shows one loan's pre-closing rows in a table and writes the same rows to reporte.txt and the
 * CSV. The constructor builds the widgets and then runs Genera, so the query, the files and the
 * table are done before the dialog is shown. Genera formats the cells itself and hands the raw
 * rows to the writer for the files. The print button then just sends the reporte.txt that is on
 * disk.
 */
#include "reports/wdesagregadoprestamo.h"

#include <array>
#include <cstdio>
#include <exception>
#include <string>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

namespace {

constexpr int kColumnas = 9;

struct Columna {
  const char* titulo;
  FXint ancho;
  FXuint alineacion;
};

// Kept in the order of the query's columns, as Genera uses one index for the result, the table
// cell and the alignment here. A column added to this table needs kColumnas raised and a matching
// column in the query.
const Columna kTabla[kColumnas] = {
    {"Fecha", 90, FXTableItem::LEFT},
    {"Referencia", 100, FXTableItem::LEFT},
    {"Dias mora", 35, FXTableItem::LEFT},
    {"Capital Vigente", 110, FXTableItem::LEFT},
    {"Capital Vencido", 110, FXTableItem::LEFT},
    {"Interes Vigente", 110, FXTableItem::LEFT},
    {"Interes Vencido", 110, FXTableItem::RIGHT},
    {"Reservas requeridas", 110, FXTableItem::RIGHT},
    {"Reservas cubiertas", 110, FXTableItem::RIGHT},
};

}  // namespace

// clang-format off
FXDEFMAP(Desagregadoprestamo_Window) Desagregadoprestamo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Desagregadoprestamo_Window::ID_IMPRIME, Desagregadoprestamo_Window::onCmdImprime),
  FXMAPFUNC(SEL_SIGNAL,  Desagregadoprestamo_Window::ID_SENAL,   Desagregadoprestamo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Desagregadoprestamo_Window, DialogoReporte, Desagregadoprestamo_WindowMap,
            ARRAYNUMBER(Desagregadoprestamo_WindowMap))

Desagregadoprestamo_Window::Desagregadoprestamo_Window(FXWindow* owner, const cPrestamos& prestamo)
    : DialogoReporte(owner, "Desagregado de Cartera"),
      prestamoID(prestamo.getPrestamoID()),
      socioID(prestamo.getSocioID()) {
  trazaf("%li  El prestamoid ke aparece al inicio", prestamoID);
  trazaf("%li  El ID del socio ke aparece al inicio ", socioID);
  iconoSalir = new FXXPMIcon(getApp(), cerrar_icon);
  iconoImprimir = new FXXPMIcon(getApp(), netprint);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* derecha = new FXVerticalFrame(marco, LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4);
  const FXuint boton = ICON_BEFORE_TEXT | FRAME_RAISED | FRAME_THICK | LAYOUT_FILL_X;
  new FXButton(derecha, "&Imprimir", iconoImprimir, this, ID_IMPRIME, boton | BUTTON_DEFAULT);
  new FXButton(derecha, "&Cerrar", iconoSalir, this, ID_CANCEL, boton | LAYOUT_SIDE_BOTTOM);
  tabla = new FXTable(izquierda, this, ID_TABLA,
                      TABLE_COL_SIZABLE | TABLE_ROW_SIZABLE | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL, 0, 0,
                      0, 0, 2, 2, 2, 2);
  tabla->setVisibleRows(20);
  tabla->setVisibleColumns(8);
  tabla->setTableSize(20, kColumnas);
  tabla->setBackColor(FXRGB(255, 255, 255));
  tabla->setCellColor(0, 0, FXRGB(250, 250, 255));
  tabla->setCellColor(0, 1, FXRGB(250, 250, 255));
  tabla->setCellColor(1, 0, FXRGB(210, 210, 255));
  tabla->setCellColor(1, 1, FXRGB(210, 210, 255));
  tabla->setRowHeaderWidth(5);
  // Set before the query, so the table has its titles even when Genera fails early.
  columnas();
  try {
    // Comes last because it fills tabla and reads prestamoID. A virtual call made in a constructor
    // runs this class's own Genera, even while a derived dialog is being built.
    Genera();
  } catch (const std::exception& falla) {
    // Shown over the owner, as this dialog is not on screen yet. The exception stops here so that
    // the dialog can still open; had the constructor thrown, its destructor would not run and the
    // two icons would not be freed.
    mensajeError(owner, MBOX_OK, "Error", falla.what());
  }
}

Desagregadoprestamo_Window::~Desagregadoprestamo_Window() {
  // A FOX button does not own its icon, so the dialog frees both. The default constructor leaves
  // them null, which delete accepts.
  delete iconoImprimir;
  delete iconoSalir;
}

// Puts the titles and widths of kTabla on the headers. It has to run again after setTableSize,
// which rebuilds them.
void Desagregadoprestamo_Window::columnas() {
  for (int c = 0; c < kColumnas; ++c) {
    tabla->setColumnText(c, kTabla[c].titulo);
    tabla->setColumnWidth(c, kTabla[c].ancho);
  }
}

// Prints the file written when the dialog opened; nothing is asked again.
long Desagregadoprestamo_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  if (!mandaImprimir("lpr -l reporte.txt"))
    mensajeError(this, MBOX_OK, "Error", "No se pudo mandar el reporte a la impresora.");
  return 1;
}

// The loan of a linked branch is read through that branch's connection.
void Desagregadoprestamo_Window::Genera() {
  // Asked before anything is opened or resized, so a query that throws leaves the files and the
  // table as they were.
  const Resultado r = Engine::Busca(sqlTrazada("select * from movimientosprecierre(%li);", prestamoID));
  const int n = r.filas();
  Reporte reporte(gnombrecaja, "REPORTE DE MOVIMIENTOS PRECIERRE", "Fecha", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  EscritorReporte escritor(
      {
          {"Fecha", -10, Formato::Fecha, 0, kSinRelleno},
          {"Referencia", -15, Formato::Texto, 1, kSinRelleno},
          {"Dias", -9, Formato::Texto, 2, kSinRelleno},
          {"Capital Vigente", 15, Formato::Dinero, 3},
          {"Capital Vencido", 15, Formato::Dinero, 4},
          {"Interes Vigente", 15, Formato::Dinero, 5},
          {"Interes Vencido", 15, Formato::Dinero, 6},
          {"Reservas Req.", 15, Formato::Dinero, 7},
          {"Reservas Cubiertas", 15, Formato::Dinero, 8},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      ", hoyYMD().text(), glogin).text());
  reporte.Enc3("  ");
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());

  // Leaves ten empty rows under the data: 3 pre-closings give a table of 13 rows. Resizing also
  // discards the old cells and headers, hence the call to columnas that follows.
  tabla->setTableSize(n + 10, kColumnas);
  columnas();
  for (int i = 0; i < n; ++i) {
    const FXString fecha = fechaDMY(columna(r, i, 0));
    for (int c = 0; c < kColumnas; ++c) {
      // Column 0 shows the converted date, 1 and 2 the server's text as it comes, and 3 to 8 the
      // amount as money text.
      const FXString valor = c == 0  ? fecha
                             : c < 3 ? FXString(columna(r, i, c))
                                     : FXString(monto(r, i, c).texto().c_str());
      tabla->setItemText(i, c, valor);
      tabla->setItemJustify(i, c, kTabla[c].alineacion);
    }
    // The writer takes the row as the server sent it and applies its own formats, so a change to
    // the cell text above does not reach the files.
    escritor.fila(r, i);
  }
  reporte.End(txt.get());
}
