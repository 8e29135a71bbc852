/*
 * Produces three member reports: a catalogue up to a date, the share capital by member type, and
 * address labels for a range of keys. The constructors keep pointers to their fields, and Genera
 * reads them when it runs, makes one query and passes the rows through EscritorReporte into
 * reporte.txt, which the print commands send to lpr. The two listings also fill reporte.csv from
 * the same column table; they set the headings, call Begin, write the rows and call End, in that
 * order.
 */
#include "reports/wrptcatalogosocio.h"

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"
#include "reports/encabezado.h"
#include "reports/tipos.h"

// clang-format off
FXDEFMAP(RptCatalogoSocio_Window) RptCatalogoSocio_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptCatalogoSocio_Window::ID_IMPRIME,  RptCatalogoSocio_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptCatalogoSocio_Window::ID_CONSULTA, RptCatalogoSocio_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptCatalogoSocio_Window::ID_FECHA,    RptCatalogoSocio_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptCatalogoSocio_Window::ID_LAST,     RptCatalogoSocio_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptCatalogoSocio_Window, DialogoReporte, RptCatalogoSocio_WindowMap,
            ARRAYNUMBER(RptCatalogoSocio_WindowMap))

RptCatalogoSocio_Window::RptCatalogoSocio_Window(FXWindow* owner)
    : DialogoReporte(owner, "Reporte de Catalogo de Socios") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  // The call is qualified because the member fecha hides the base class's method of that name. The
  // address of the field it returns is kept, so Genera and the calendar command work on the same
  // one.
  fecha = &DialogoReporte::fecha("Fecha Ingreso Hasta:", ID_FECHA);
  tipo = lista("Tipo:", ID_TIPOSOCIO, 20, 4);
  // The list has to exist before it is filled. The last argument is true here and false in
  // RptParteSocial_Window: this report can take all types at once, that one takes a single type.
  llenaTiposSocio(this, tipo, true);
}

long RptCatalogoSocio_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptCatalogoSocio_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptCatalogoSocio_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fecha);
  return 1;
}

// The page shows key, name, address and city; the CSV adds the
// neighbourhood, the dates of joining and leaving, the kind and the status.
void RptCatalogoSocio_Window::Genera() {
  // The format fixes both widths: ten characters for the date and two for the type, cut when
  // longer and padded with blanks on the left when shorter, so a type of "A" would go as " A".
  const Resultado r = Engine::Busca(
      sqlTrazada("select * from spcatalogosocio('%10.10s','%2.2s');", fecha->valor, tipoSocioElegido(tipo)),
      conn);
  Reporte reporte(gnombrecaja, "REPORTE DE CATALOG DE SOCIOS ", "Por tipo de socio", "", "", "", "", "", 0,
                  0);
  // Both files are declared before the writer that borrows their handles, so they are destroyed
  // after it and stay open until End has run.
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  // The number after the format is the result column, so this table depends on the column order of
  // spcatalogosocio. The four page columns take 15 + 40 + 55 + 15 = 125 characters before any
  // separators; the entries with kSoloCsv have page width 0.
  EscritorReporte escritor(
      {
          {"Socio", -15, Formato::Texto, 0, kComillas | kApostrofo, -15},
          {"Nombre", -40, Formato::Texto, 1, kComillas, -60},
          {"Dirección", -55, Formato::Texto, 2, kComillas, -80},
          {"Colonia", 0, Formato::Texto, 3, kComillas | kSoloCsv, -20},
          {"Ciudad", -15, Formato::Texto, 4, kComillas, -20},
          {"Ingreso", 0, Formato::Fecha, 5, kSoloCsv, 10},
          {"Baja", 0, Formato::Fecha, 6, kSoloCsv, 10},
          {"Tipo", 0, Formato::Texto, 7, kSoloCsv},
          {"Estatus", 0, Formato::Texto, 8, kSoloCsv, 3},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  // The writer supplies the column titles, so they follow the same table as the rows. The headings
  // must be set before Begin starts the page. FXStringFormat takes C variable arguments, which is
  // why the date goes in through text().
  encabezado(reporte, FXStringFormat("A la Fecha: %s", fecha->valor.text()), escritor.encabezados().c_str());
  reporte.Begin(txt.get());
  for (int i = 0; i < r.filas(); ++i) escritor.fila(r, i);
  reporte.End(txt.get());
}

// clang-format off
FXDEFMAP(RptParteSocial_Window) RptParteSocial_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptParteSocial_Window::ID_IMPRIME,  RptParteSocial_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptParteSocial_Window::ID_CONSULTA, RptParteSocial_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptParteSocial_Window::ID_FECHA,    RptParteSocial_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptParteSocial_Window::ID_CUBIERTA, RptParteSocial_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptParteSocial_Window, DialogoReporte, RptParteSocial_WindowMap,
            ARRAYNUMBER(RptParteSocial_WindowMap))

RptParteSocial_Window::RptParteSocial_Window(FXWindow* owner) : DialogoReporte(owner, "Reporte de Socios") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  fecha = &DialogoReporte::fecha("A la Fecha:", ID_FECHA);
  tipo = lista("Tipo:", ID_TIPOSOCIO, 20, 4);
  // This class's map has no SEL_COMMAND entry for the box; Genera reads its state when the query
  // is built.
  cubierta = opcion("Parte Social Cubierta:", ID_CUBIERTA);
  llenaTiposSocio(this, tipo, false);
}

long RptParteSocial_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptParteSocial_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptParteSocial_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fecha);
  return 1;
}

void RptParteSocial_Window::Genera() {
  // The arguments run type, flag, date, not date first as in the catalogue. A ticked box goes as
  // 1, an empty one as 0.
  const Resultado r =
      Engine::Busca(sqlTrazada("select * from spsocioxtipo('%2.2s',%i,'%10.10s');", tipoSocioElegido(tipo),
                               cubierta->getCheck() ? 1 : 0, fecha->valor),
                    conn);
  trazaf("%i", r.filas());
  Reporte reporte(gnombrecaja, "REPORTE DE PARTE SOCIAL DE SOCIOS", "Clave de Socio", "", "", "", "", "", 0,
                  0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  EscritorReporte escritor(
      {
          {"Socio", -15, Formato::Texto, 0, kComillas | kApostrofo},
          {"Nombre", -80, Formato::Texto, 1, kComillas},
          {"Tipo", 0, Formato::Texto, 2, kComillas | kSoloCsv},
          {"Descripción", 0, Formato::Texto, 3, kComillas | kSoloCsv},
          {"Estatus", 0, Formato::Cantidad, 4, kSoloCsv},
          {"Ingreso", 0, Formato::Texto, 5, kComillas | kSoloCsv},
          {"RFC", 0, Formato::Texto, 6, kComillas | kSoloCsv},
          {"P.Social", 15, Formato::Dinero, 7},
          {"Cubierta", 0, Formato::Texto, 8, kSoloCsv},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  encabezado(reporte, FXStringFormat("A la Fecha: %s", fecha->valor.text()), escritor.encabezados().c_str());
  reporte.Begin(txt.get());
  for (int i = 0; i < r.filas(); ++i) escritor.fila(r, i);
  reporte.End(txt.get());
}

// clang-format off
FXDEFMAP(RptEtiquetas_Window) RptEtiquetas_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptEtiquetas_Window::ID_IMPRIME,      RptEtiquetas_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptEtiquetas_Window::ID_CONSULTA,     RptEtiquetas_Window::onCmdConsulta),
  FXMAPFUNCS(SEL_COMMAND, RptEtiquetas_Window::ID_SOCIOINICIAL, RptEtiquetas_Window::ID_SOCIOFINAL,
             RptEtiquetas_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_SIGNAL,   RptEtiquetas_Window::ID_LAST,         RptEtiquetas_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptEtiquetas_Window, DialogoReporte, RptEtiquetas_WindowMap, ARRAYNUMBER(RptEtiquetas_WindowMap))

RptEtiquetas_Window::RptEtiquetas_Window(FXWindow* owner) : DialogoReporte(owner, "Impresión de etiquetas") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  // The map binds the search to the span of ids from ID_SOCIOINICIAL to ID_SOCIOFINAL, so the two
  // must stay next to each other in the enum; an id put between them would start a member search
  // too.
  socioInicial = &texto("Del Socio:", 15, TEXTFIELD_LIMITED, ID_SOCIOINICIAL);
  socioFinal = &texto("Al Socio:", 15, TEXTFIELD_LIMITED, ID_SOCIOFINAL);
}

long RptEtiquetas_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptEtiquetas_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptEtiquetas_Window::onCmdBusquedaSocio(FXObject*, FXSelector sel, void*) {
  buscaSocio(FXSELID(sel) == ID_SOCIOINICIAL ? *socioInicial : *socioFinal);
  return 1;
}

// Labels go two lines each, without the first page's header; the server's
// last row closes the list and is no label.
void RptEtiquetas_Window::Genera() {
  const Resultado r = Engine::Busca(
      sqlTrazada("select * from imprimeetiquetas('%s','%s');", socioInicial->valor, socioFinal->valor), conn);
  Reporte reporte(gnombrecaja, "REPORTE DE CREDITOS POR DIA", "Fecha", "", "", "", "", "", 0, 0);
  reporte.Enc1(kRaya);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  // Each line ends in a line feed of its own before the page's: the
  // label stock takes a blank line between lines. It is kept after the
  // result's columns.
  const int alFinal = PQnfields(r.get());
  // Columns count from 0, so alFinal is the first index past the result: with 6 columns they are 0
  // to 5 and the line feed is value 6. The loop below has to append it at that place.
  const ColumnaReporte finDeLinea = {"", 0, Formato::Texto, alFinal, kSinRelleno};
  // Both label writers share one page and one file, so the lines come out in the order of the fila
  // calls. Neither gets a CSV handle, and result column 0 is not printed.
  EscritorReporte nombre({{"", -18, Formato::Texto, 1}, {"", -80, Formato::Texto, 2}, finDeLinea}, reporte,
                         txt.get(), "reporte.txt");
  EscritorReporte domicilio(
      {{"", -30, Formato::Texto, 3}, {"", -10, Formato::Texto, 4}, {"", -20, Formato::Texto, 5}, finDeLinea},
      reporte, txt.get(), "reporte.txt");
  // Four rows give three labels; one row or none gives no labels, as the bound is then 0 or -1.
  for (int i = 0; i < r.filas() - 1; ++i) {
    std::vector<std::string> etiqueta = valoresDe(r, i);
    etiqueta.emplace_back("\n");
    nombre.fila(etiqueta);
    domicilio.fila(etiqueta);
  }
  reporte.End(txt.get());
}
