/*
 * Writes two reports that the database hands over as one finished text: a member's consultation
 * and a search of persons by name. Genera sends the field values to a server function, takes row
 * 0, column 0 of the answer through textoUnico and puts it in reporte.txt, the file the print
 * commands give to lpr. With no row, an empty text is written. The search commands only fill the
 * fields; the query waits for Genera.
 */
#include "reports/wrptconsultasocio.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/traza.h"
#include "members/busqueda.h"
#include "members/sujeto.h"
#include "members/wbusquedasujeto.h"

namespace {

// The statement's one text, or nothing when it answers no row.
const char* textoUnico(const Resultado& r) { return r.filas() > 0 ? columna(r, 0, 0) : ""; }

}  // namespace

// clang-format off
FXDEFMAP(RptConsultaSocio_Window) RptConsultaSocio_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptConsultaSocio_Window::ID_IMPRIME,  RptConsultaSocio_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptConsultaSocio_Window::ID_CONSULTA, RptConsultaSocio_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptConsultaSocio_Window::ID_SOCIO,    RptConsultaSocio_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND, RptConsultaSocio_Window::ID_FECHA,    RptConsultaSocio_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptConsultaSocio_Window::ID_LAST,     RptConsultaSocio_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptConsultaSocio_Window, DialogoReporte, RptConsultaSocio_WindowMap,
            ARRAYNUMBER(RptConsultaSocio_WindowMap))

RptConsultaSocio_Window::RptConsultaSocio_Window(FXWindow* owner)
    : DialogoReporte(owner, "Reporte de Consulta Socio") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  socio = &texto("Socio:", 24, 0, ID_SOCIO);
  fecha = &DialogoReporte::fecha("Fecha:", ID_FECHA);
}

long RptConsultaSocio_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptConsultaSocio_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptConsultaSocio_Window::onCmdBusquedaSocio(FXObject*, FXSelector, void*) {
  buscaSocio(*socio);
  return 1;
}

long RptConsultaSocio_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fecha);
  return 1;
}

void RptConsultaSocio_Window::Genera() {
  const Resultado r =
      Engine::Busca(sqlTrazada("select * from consultasocio('%s','%s');", socio->valor, fecha->valor), conn);
  // textoUnico returns a bare pointer, so the result it was read from stays in r until fputs is
  // done. The temporary file object lives to the end of the statement and is destroyed after the
  // write.
  std::fputs(textoUnico(r), abreTexto().get());
}

// clang-format off
FXDEFMAP(Sujeto_Window) Sujeto_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Sujeto_Window::ID_IMPRIME,     Sujeto_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, Sujeto_Window::ID_CONSULTA,    Sujeto_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, Sujeto_Window::ID_SUJETO,      Sujeto_Window::onCmdBusquedaSujeto),
  FXMAPFUNC(SEL_SIGNAL,  Sujeto_Window::ID_CONSOLIDADO, Sujeto_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Sujeto_Window, DialogoReporte, Sujeto_WindowMap, ARRAYNUMBER(Sujeto_WindowMap))

Sujeto_Window::Sujeto_Window(FXWindow* owner) : DialogoReporte(owner, "Busqueda Sujeto") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  // Of the three name fields only this one is given an id, so the search starts from it, though it
  // fills all three.
  nombre = &texto("Nombre:", 40, 0, ID_SUJETO);
  paterno = &texto("Paterno:", 20);
  materno = &texto("Materno:", 20);
  consolidado = opcion("CONSOLIDADO:", ID_CONSOLIDADO);
}

// The listing goes to the spooler as it comes, without the laser
// printer's prefix.
long Sujeto_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long Sujeto_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

// A cancelled search, or an id that names no person, empties the names.
long Sujeto_Window::onCmdBusquedaSujeto(FXObject*, FXSelector, void*) {
  try {
    cSujeto persona;
    // The search window leaves the chosen id in this shared buffer. Clearing it first keeps an
    // earlier pick from being read again; if it is still empty afterwards, atol gives 0.
    sbusquedasocio[0] = '\0';
    BusquedaSujeto_Window busqueda(this);
    ejecutaModal(busqueda, PLACEMENT_CURSOR);
    persona.leePersona(std::atol(sbusquedasocio));
    // The fields change only after the person has been read: if the search or the read throws,
    // they keep their earlier texts and the message is shown.
    nombre->valor = persona.getNombre();
    paterno->valor = persona.getPaterno();
    materno->valor = persona.getMaterno();
  } catch (const std::exception& falla) {
    mensajeError(this, MBOX_OK, "Error", falla.what());
  }
  return 1;
}

void Sujeto_Window::Genera() {
  // Both statements take the same four texts in the same order, so the box changes just the
  // function that is asked.
  const Resultado r =
      Engine::Busca(sqlTrazada(consolidado->getCheck() ? "SELECT * FROM spssujetoc('%s','%s','%s','%s');"
                                                       : "SELECT * FROM spssujeto('%s','%s','%s','%s');",
                               nombre->valor, paterno->valor, materno->valor, ""),
                    conn);
  // abreCsv is given the page's file name here, because onCmdImprime prints reporte.txt.
  std::fputs(textoUnico(r), abreCsv("reporte.txt").get());
}
