/*
 * Shows the cash cut of a series and day, writes it to a text report and sends it to print. Corte
 * is the centre: it links the chosen branch, has Catalogo load the movements, lets armaCorte lay
 * them out, and gives the same result to the report and then to the table. The constructor runs it
 * once for today, and afterwards only the search button does. Plain printing sends the file
 * already on disk, whereas the PDF is asked of the document server from the fields as they stand.
 * The shared `bLocal` must be true again whenever control leaves the window's work.
 */
#include "cashdesk/wcortecaja.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

#include "accounting/tablarayada.h"
#include "cashdesk/armacorte.h"
#include "cashdesk/catalogo_caja.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/enlace.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/launcher.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"
#include "reports/dialogoreporte.h"

namespace {

// Serves both as the height asked for the table and as the number of blank rows it starts with.
constexpr int kFilasVisibles = 20;
// Six columns in view keep the dialog within a 1024x768 screen; the rest
// scroll into view.
constexpr int kColumnasVisibles = 6;
const FXColor kRayaPar = FXRGB(250, 250, 255);
const FXColor kRayaNon = FXRGB(210, 210, 255);

// The columns of the cut and their widths in pixels, each wide enough for
// its heading and its widest text (a folio "000001-CA", an 11-character
// member key, a three-character loan type, an amount below a million).
void preparaTabla(FXTable& tabla, int filas) {
  // muestraCorte fills cells by position, so the order of these headings must match the order of
  // `celdas` in each FilaCorte.
  preparaTablaRayada(tabla, filas,
                     {{"Folio", 70},
                      {"Referencia", 75},
                      {"T", 23},
                      {" ", 30},
                      {"Socio", 95},
                      {"Fecha", 70},
                      {"Capital", 75},
                      {"Interes", 75},
                      {"Moratorio", 75},
                      {"Gtos Cob/Comision", 105},
                      {"IVA / ISR", 75},
                      {"Deposito", 75},
                      {"Retiro", 75}},
                     kRayaPar, kRayaNon, 5);
}

// Makes a table row look like a ruled line by hatching its cells and shrinking its height to
// `alto` pixels. Both `desde` and `hasta` are included.
void raya(FXTable& tabla, int fila, int desde, int hasta, int alto) {
  for (int c = desde; c <= hasta; ++c) tabla.setItemStipple(fila, c, STIPPLE_HORZ);
  tabla.setRowHeight(fila, alto);
}

// The table holds exactly the rows of the cut.
void muestraCorte(FXTable& tabla, const CorteArmado& corte) {
  trazaTexto("Inicio Table ");
  // The loop below writes only cells that have text, so it counts on this call to leave nothing of
  // the cut shown before.
  preparaTabla(tabla, static_cast<int>(corte.tabla.size()));
  trazaTexto("Termino Table ");
  for (int r = 0; r < static_cast<int>(corte.tabla.size()); ++r) {
    const FilaCorte& fila = corte.tabla[static_cast<size_t>(r)];
    for (int c = 0; c < kColumnasCorte; ++c)
      if (!fila.celdas[static_cast<size_t>(c)].empty())
        tabla.setItemText(r, c, fila.celdas[static_cast<size_t>(c)]);
    switch (fila.estilo) {
      case EstiloFilaCorte::Normal:
        tabla.setItemJustify(r, 0, FXTableItem::LEFT);
        tabla.setItemJustify(r, 4, FXTableItem::LEFT);
        break;
      case EstiloFilaCorte::Raya:
        // Column 6 is "Capital", the first of the amounts, so the line runs under the figures
        // only. The line for totals differs just in height, 10 pixels against 5.
        raya(tabla, r, 6, kColumnasCorte - 1, 5);
        break;
      case EstiloFilaCorte::RayaTotal:
        raya(tabla, r, 6, kColumnasCorte - 1, 10);
        break;
      case EstiloFilaCorte::Resumen: {
        // One item across the first four columns holds the label.
        FXTableItem* etiqueta = tabla.getItem(r, 0);
        // Repeating the item of column 0 in columns 1 to 3 is what makes FXTable draw them as one
        // cell. The item must exist by then, which is why this follows the loop that writes the
        // texts.
        for (int c = 1; c < 4; ++c) tabla.setItem(r, c, etiqueta);
        tabla.setItemJustify(r, 0, FXTableItem::RIGHT);
        break;
      }
      case EstiloFilaCorte::RayaResumen:
        // Here the line covers only column 4, the first one to the right of the label that spans
        // columns 0 to 3.
        raya(tabla, r, 4, 4, 10);
        break;
    }
  }
}

// "reporte.txt" holds the cut whole, or the user is told it could not be
// written.
void escribeReporte(const CorteArmado& corte, const date& fecha) {
  Archivo archivo = abreTexto();
  Reporte reporte("", "", "", "", "", "", "", "", 0, 0);
  // The five heading lines are set before Begin, which is the first call to receive the file.
  reporte.Enc1(kRaya);
  reporte.Enc2(
      FXStringFormat("Fecha: %.10s   Usuario: %s Serie: %s", fecha.AsChar(), glogin, serie_user).text());
  reporte.Enc3(kRaya);
  reporte.Enc4(
      "   Folio Referen.  T    Socio             Fecha     Capital     Interes   Moratorio   Cobranza    "
      "I.V.A.  "
      "   Deposito       Retiro");
  reporte.Enc5(kRaya);
  reporte.Begin(archivo.get());
  for (const FXString& linea : corte.reporte) reporte.Imprime(archivo.get(), linea.text());
  reporte.End(archivo.get());
  // The error flag has to be read while the stream is still open. The result of fclose counts as
  // well, because buffered text may fail only when it is flushed, for instance on a full disk.
  // release() gives up ownership first, so the file is not closed a second time.
  const bool escrito = std::ferror(archivo.get()) == 0;
  if (std::fclose(archivo.release()) != 0 || !escrito)
    throw ErrorTexto("No se pudo escribir el archivo reporte.txt.");
}

}  // namespace

// clang-format off
FXDEFMAP(CorteCaja_Window) CorteCaja_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       CorteCaja_Window::ID_IMPRIME,    CorteCaja_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,       CorteCaja_Window::ID_IMPRIMEPDF, CorteCaja_Window::onCmdImprimepdf),
  FXMAPFUNC(SEL_COMMAND,       CorteCaja_Window::ID_CORTE,      CorteCaja_Window::onCmdCorte),
  FXMAPFUNC(SEL_COMMAND,       CorteCaja_Window::ID_CALENDARIO, CorteCaja_Window::onCmdCalendario),
  FXMAPFUNC(SEL_DOUBLECLICKED, CorteCaja_Window::ID_TABLA,      CorteCaja_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,       CorteCaja_Window::ID_RESUMIDO,   CorteCaja_Window::onCmdQuit),
  FXMAPFUNC(SEL_CLOSE,         0,                               CorteCaja_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(CorteCaja_Window, FXDialogBox, CorteCaja_WindowMap, ARRAYNUMBER(CorteCaja_WindowMap))

CorteCaja_Window::CorteCaja_Window(FXWindow* owner)
    : FXDialogBox(owner, "Corte de Caja", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  // The builders pick icons by position: 0 and 1 for the two print buttons, 2 for search, 3 for
  // close and 4 for the calendar. The list must therefore be filled before they run, and its order
  // kept. The print image appears twice so that each entry is its own object, deleted once by the
  // destructor.
  for (const char** imagen : {netprint, netprint, find_icon, cerrar_icon, calendario})
    iconos.push_back(new FXXPMIcon(getApp(), imagen, FXRGB(192, 192, 192), IMAGE_ALPHACOLOR));
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  construyeBotones(marco);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  construyeFiltros(izquierda);
  tblCorte = creaTablaRayada(izquierda, this, ID_TABLA, kFilasVisibles, kColumnasVisibles);
  // Sets the column widths, which the sum just below needs.
  preparaTabla(*tblCorte, kFilasVisibles);
  // The table asks for the room its first columns take, not the toolkit's
  // default column width times their number.
  FXint ancho = 0;
  for (int c = 0; c < kColumnasVisibles; ++c) ancho += tblCorte->getColumnWidth(c);
  // The widths in view add up to 70+75+23+30+95+70 = 363. Integer division by 6 gives 60, which
  // would ask for only 360 pixels; adding 1 gives 61, or 366 in all, so the last column is not
  // clipped.
  tblCorte->setDefColumnWidth(ancho / kColumnasVisibles + 1);
  txtSerie->setText(serie_user);
  const date hoy = today();
  txtFecha->setText(hoy.AsDMY());
  // Runs before the branch list is filled. With `posiciones` still empty, enlazaElegida links
  // nothing, and the opening cut is the login branch's.
  Corte(serie_user, hoy);
  bLocal = true;
  if (gusomultisucursal == 1) llenaSucursales();
}

// The next window starts on the login branch.
CorteCaja_Window::~CorteCaja_Window() {
  bLocal = true;
  for (FXIcon* icono : iconos) delete icono;
}

void CorteCaja_Window::construyeFiltros(FXComposite* padre) {
  auto* grupo = new FXGroupBox(padre, "Corte de Caja", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* fila = new FXHorizontalFrame(grupo, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(fila, "Sucursal: ", nullptr, LAYOUT_CENTER_Y);
  // Wide enough to read a branch's name.
  cmbSucursal = new FXComboBox(fila, 10, this, ID_OPCION, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  new FXLabel(fila, "Serie:", nullptr, LAYOUT_CENTER_Y);
  txtSerie = new FXTextField(fila, 2, nullptr, 0, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  new FXLabel(fila, "Fecha:", nullptr, LAYOUT_CENTER_Y);
  txtFecha = new cFecha(this, fila, 10, nullptr, 0, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  new FXButton(fila, FXString::null, iconos[4], this, ID_CALENDARIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  new FXLabel(fila, "Resumido", nullptr, LAYOUT_CENTER_Y);
  chkResumido =
      new FXCheckButton(fila, FXString::null, this, ID_RESUMIDO, CHECKBUTTON_NORMAL | LAYOUT_CENTER_Y);
  new FXLabel(fila, "Consolidado", nullptr, LAYOUT_CENTER_Y);
  // Neither this box nor the branch list reloads the cut when changed; Corte reads their state the
  // next time it runs.
  chkConsolidado =
      new FXCheckButton(fila, FXString::null, this, ID_OPCION, CHECKBUTTON_NORMAL | LAYOUT_CENTER_Y);
}

// Packed first on the right, so the buttons keep their place however the
// table grows.
void CorteCaja_Window::construyeBotones(FXComposite* padre) {
  auto* botones = new FXVerticalFrame(padre, LAYOUT_RIGHT | LAYOUT_FILL_Y);
  const FXuint estilo = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
  new FXButton(botones, "&Imprimir", iconos[0], this, ID_IMPRIME, estilo);
  new FXButton(botones, "&Imprimir PDF", iconos[1], this, ID_IMPRIMEPDF, estilo);
  new FXButton(botones, "&Buscar", iconos[2], this, ID_CORTE, estilo);
  // Uses the dialog's own cancel message, which ends the modal run without passing through
  // onCmdQuit.
  new FXButton(botones, "&Cerrar", iconos[3], this, FXDialogBox::ID_CANCEL, estilo | LAYOUT_BOTTOM);
}

// Each entry remembers its branch's place in the directory, which is what
// the link asks for. The login branch, whose cut opens, shows chosen: a
// blank box read as an empty list.
void CorteCaja_Window::llenaSucursales() {
  try {
    const Resultado sucursales = Engine::Busca(sqlf("SELECT * FROM spssucursal(%i);", 0), conn);
    for (int i = 0; i < sucursales.filas(); ++i) {
      const FilaResultado fila(sucursales.get(), i);
      cmbSucursal->appendItem(fila.texto(1));
      // Added right after the list entry, so entry i of the box and `posiciones[i]` mean the same
      // branch; sorting or skipping in only one of them would link the wrong branch.
      posiciones.push_back(fila.entero(3));
      if (std::strncmp(fila.texto(0), gsucid, 4) == 0) entradaPropia = i;
    }
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  cmbSucursal->setNumVisible(10);
  // If no row matched the login branch, `entradaPropia` is still -1 and the box shows no choice.
  cmbSucursal->setCurrentItem(entradaPropia);
  trazaf("Valor de cmbSucursal 2=%d", cmbSucursal->getCurrentItem());
}

// With positions 3, 7 and 9 and the login branch at entry 1, choosing entry 2 links position 9,
// while choosing entry 1 links nothing and just marks the session local.
bool CorteCaja_Window::enlazaElegida() {
  const int elegida = cmbSucursal->getCurrentItem();
  trazaf("Valor de cmbSucursal 3 =%d", elegida);
  // Without multi-branch use, or with no valid entry chosen, there is nothing to link, and that
  // counts as success so the cut goes ahead.
  if (gusomultisucursal != 1 || elegida < 0 || elegida >= static_cast<int>(posiciones.size())) return true;
  if (elegida == entradaPropia) {
    bLocal = true;
    return true;
  }
  return EnlazaSucursal(this, posiciones[static_cast<size_t>(elegida)], gHost);
}

void CorteCaja_Window::Corte(const char* serieCorte, const date& fechaCorte) {
  try {
    if (enlazaElegida()) {
      if (chkConsolidado->getCheck())
        Catalogo::LoadCorteCajaC(serieCorte, fechaCorte, gcuentacaja);
      else
        Catalogo::LoadCorteCaja(serieCorte, fechaCorte, gcuentacaja);
      // `corte` is still used after the shared list is emptied on the next line, so it must hold
      // its own texts and not point into Catalogo::CorteCaja.
      const CorteArmado corte = armaCorte(Catalogo::CorteCaja, chkResumido->getCheck());
      Catalogo::CorteCaja.RemoverTodos();
      // Written before the table is touched: if the file fails, the exception skips muestraCorte
      // and the table keeps the previous cut.
      escribeReporte(corte, fechaCorte);
      muestraCorte(*tblCorte, corte);
    }
  } catch (const std::exception& falla) {
    // A load that failed halfway may have left rows in the shared list; they are dropped so that
    // they do not mix with the next cut.
    Catalogo::CorteCaja.RemoverTodos();
    reportaFalla(this, falla);
  }
  // Placed after the try so that it runs after success, a failed link and an exception alike.
  bLocal = true;
}

void CorteCaja_Window::Cortepdf(const char* serieCorte, const date& fechaCorte) {
  // The path carries the consolidated flag, the summary flag, the date and the series, in that
  // order; a consolidated cut in full gives 1 and then 0. The series is typed by the user, so it
  // is encoded before it joins the address.
  const FXString ruta =
      FXStringFormat("/imprimircorte/imprimircortec/%i/%i/%10s/", chkConsolidado->getCheck() ? 1 : 0,
                     chkResumido->getCheck() ? 1 : 0, fechaCorte.AsChar()) +
      codificaParte(serieCorte);
  const FXString url = direccionDocumento(ruta);
  trazaf("%s\n%s", fechaCorte.AsChar(), url.text());
  muestraDocumento(this, url);
}

// `leida` is assigned only when the date is whole, so callers must test the answer before using
// it. Success also moves the shared `gFecha` to that day.
bool CorteCaja_Window::leeFecha(date& leida) {
  const std::optional<date> tecleada = fechaCompleta(txtFecha->getText());
  if (!tecleada) {
    mensajeError(this, MBOX_OK, "Error en Validación", "La fecha no es valida.");
    return false;
  }
  leida = *tecleada;
  gFecha = leida;
  trazaTexto(leida.AsChar());
  return true;
}

// Prints the report left by the last cut, also on a double click in the table. Fields changed
// since then have no effect until the search button is pressed.
long CorteCaja_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  if (!Reporte().Imprimir())
    mensajeError(this, MBOX_OK, "Error", "No se pudo mandar el reporte a la impresora.");
  return 1;
}

long CorteCaja_Window::onCmdImprimepdf(FXObject*, FXSelector, void*) {
  date leida;
  if (leeFecha(leida)) Cortepdf(txtSerie->getText().text(), leida);
  return 1;
}

long CorteCaja_Window::onCmdCorte(FXObject*, FXSelector, void*) {
  date leida;
  if (leeFecha(leida)) Corte(txtSerie->getText().text(), leida);
  return 1;
}

long CorteCaja_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *txtFecha, "%d/%d/%d");
  return 1;
}

// Returning 1 marks the close request as handled, so the title bar does not close the window. The
// "Resumido" box sends its message here too, so toggling it only sets `bLocal`.
long CorteCaja_Window::onCmdQuit(FXObject*, FXSelector, void*) {
  bLocal = true;
  return 1;
}
