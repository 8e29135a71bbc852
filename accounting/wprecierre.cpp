/*
 * Offers two commands for one date: running the pre-closing, and exporting a query to reporte.csv
 * and showing it. The base gets a null process, so it makes no accept button and this class adds
 * its own two. The first command goes through the base's corre with the statement from
 * sentencia(). The second calls Genera, which reads the date and the checkbox, queries, writes and
 * closes the file, and tells whether there is a report to show.
 */
#include "accounting/wprecierre.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "accounting/exportaprecorte.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/fecha.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "foundation/wpreview.h"

namespace {

const ProcesoPeriodo_Window::Proceso procesoPrecierre = {
    "Pre-Corte", "Esta Usted seguro de Correr el PROCESO ?", "Pre-Corte", "Transacción Exitosa", true, true};

const char* const kArchivo = "reporte.csv";

}  // namespace

// clang-format off
FXDEFMAP(PreCierre_Window) PreCierre_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, PreCierre_Window::ID_IMPRIME,  PreCierre_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, PreCierre_Window::ID_CONSULTA, PreCierre_Window::onCmdConsulta),
};
// clang-format on

FXIMPLEMENT(PreCierre_Window, ProcesoPeriodo_Window, PreCierre_WindowMap, ARRAYNUMBER(PreCierre_WindowMap))

PreCierre_Window::PreCierre_Window(FXWindow* owner) : ProcesoPeriodo_Window(owner, "Pre-Cierre", nullptr) {
  // ID_IMPRIME has the same value as the base's ID_ACEPTAR; this class's message map is searched
  // first, so the button reaches onCmdImprime.
  boton("&Pre-Cierre", ID_IMPRIME);
  boton("&Consulta", ID_CONSULTA, iconoBuscar());
  // Must be set before campoFecha, which numbers the calendar button from it. The one date takes
  // ID_CONSULTA + 1, just below ID_CONSOLIDADO at ID_CONSULTA + 2; a second date would collide
  // with the checkbox.
  primerCalendario = ID_CONSULTA + 1;
  fecha = campoFecha("Fecha:");
  new FXLabel(campos, "CONSOLIDADO:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  consolidado = new FXCheckButton(campos, FXString::null, this, ID_CONSOLIDADO);
  // campoFecha adds three cells per row: label, field and button. This empty frame is the third
  // cell of the checkbox row.
  new FXFrame(campos, 0);
}

std::string PreCierre_Window::sentencia() const {
  return sqlf("select * from precierre('%s');", fecha->getText());
}

long PreCierre_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  corre(procesoPrecierre, sentencia());
  return 1;
}

long PreCierre_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  getApp()->beginWaitCursor();
  const bool escrito = Genera();
  getApp()->endWaitCursor();
  if (escrito) muestraReporte(this, kArchivo);
  return 1;
}

bool PreCierre_Window::Genera() {
  const date corte = fechaDeTexto(fecha->getText());
  try {
    // The consolidated query takes just year and month, so any day of March 2006 sends 2006 and 3;
    // the other one also takes the date text and the current schema.
    const std::string consulta =
        consolidado->getCheck()
            ? sqlf("select * from precorteconsolidado(%i,%i);", corte.year(), corte.month())
            : sqlf("select * from precorteesquema(esquemaactual(),'%s',%i,%i);", fecha->getText(),
                   corte.year(), corte.month());
    trazaTexto(consulta);
    const Resultado filas = Engine::Busca(consulta, conn);
    // Opening with "w" empties the previous report, so it comes after the query: a query that
    // throws leaves the old file as it was. The pointer closes the file if writing the rows
    // throws.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> archivo(std::fopen(kArchivo, "w"), std::fclose);
    if (!archivo) throw ErrorTexto("No se pudo escribir el archivo reporte.csv");
    escribePrecorte(archivo.get(), filas.get());
    // A full disk shows only when the file is flushed: the export is done
    // when every byte is written and the file closed.
    const bool escrito = std::ferror(archivo.get()) == 0;
    // release() keeps the pointer from closing the file a second time. fclose stands first in the
    // condition so that it runs even when a write error was already seen.
    if (std::fclose(archivo.release()) != 0 || !escrito)
      throw ErrorTexto(
          "No se pudo escribir completo el archivo reporte.csv (¿disco lleno?): el reporte no se generó.");
    trazaTexto("Termina generacion correctamente");
    return true;
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
    return false;
  }
}
