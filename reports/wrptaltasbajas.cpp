/*
 * Lists members' joinings, withdrawals and rejoinings over a period, and the active members as of
 * a date, each to a page and a CSV. The constructors lay out the parameters, the handlers pass on
 * to the base dialog, and Genera queries the server and writes the rows through one table of
 * columns that serves both files. The first report also counts its rows by kind while writing
 * them, and for that it needs the rows sorted by kind.
 */
#include "reports/wrptaltasbajas.h"

#include <cstdio>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"
#include "reports/encabezado.h"
#include "reports/tipos.h"

namespace {

// The count line that closes a group of kind A (joined), B (withdrawn) or
// R (rejoined); none for another kind. The last group's A line reads
// otherwise.
const char* cierreDeGrupo(char clase, bool ultimo) {
  // Each text is a printf format with a single %i for the count, so a new one must keep to that. A
  // null result tells the caller that the kind has no closing line.
  switch (clase) {
    case 'A':
      return ultimo ? "Total     Socios de Nuevo Ingreso %i" : "Total Socios de Nuevo Ingreso %i";
    case 'B':
      return "Total Socios dados de Baja %i";
    case 'R':
      return "Total Socios Reingresados %i";
    default:
      return nullptr;
  }
}

}  // namespace

// clang-format off
FXDEFMAP(RptAltasBajas_Window) RptAltasBajas_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptAltasBajas_Window::ID_IMPRIME,      RptAltasBajas_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  RptAltasBajas_Window::ID_CONSULTA,     RptAltasBajas_Window::onCmdConsulta),
  FXMAPFUNCS(SEL_COMMAND, RptAltasBajas_Window::ID_FECHAINICIAL, RptAltasBajas_Window::ID_FECHAFINAL,
             RptAltasBajas_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,   RptAltasBajas_Window::ID_LAST,         RptAltasBajas_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptAltasBajas_Window, DialogoReporte, RptAltasBajas_WindowMap,
            ARRAYNUMBER(RptAltasBajas_WindowMap))

RptAltasBajas_Window::RptAltasBajas_Window(FXWindow* owner)
    : DialogoReporte(owner, "Altas,Bajas,Reingresos de Socios") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  fechaInicial = &fecha("Fecha Inic.:", ID_FECHAINICIAL);
  fechaFinal = &fecha("Fecha Final:", ID_FECHAFINAL);
  // No map entry answers this list; its choice is read when Genera builds the query.
  tipo = lista("Tipo:", ID_TIPOSOCIO, 20, 4);
  llenaTiposSocio(this, tipo, true);
}

long RptAltasBajas_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  // With -l, lpr lets control characters through to the printer instead of filtering them.
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptAltasBajas_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptAltasBajas_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  // The map sends just the two date ids here, so any id but the first means the final date.
  eligeFecha(FXSELID(sel) == ID_FECHAINICIAL ? *fechaInicial : *fechaFinal);
  return 1;
}

// A row of an unknown kind after a group is printed but counted nowhere.
void RptAltasBajas_Window::Genera() {
  // The sort by tipo comes first because a group is closed as soon as the kind changes; rows of
  // one kind that lay apart would be counted as separate groups. The two dates only order the rows
  // within a kind.
  const Resultado r = Engine::Busca(
      sqlTrazada("select * from altasbajas('%10.10s','%10.10s','%2.2s') order by tipo,fechabaja,fechaalta;",
                 fechaInicial->valor, fechaFinal->valor, tipoSocioElegido(tipo)),
      conn);
  const int n = r.filas();
  trazaf("%i", n);
  Reporte reporte(gnombrecaja, "REPORTE DE ALTAS,BAJAS,REINGRESOS DE SOCIOS", "Fecha", "", "", "", "", "", 0,
                  0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  // The last column has no heading and shows the kind itself, the same position 4 that the
  // grouping below reads.
  EscritorReporte escritor(
      {
          {"Socio", -15, Formato::Texto, 0, kComillas | kApostrofo, 15},
          {"Nombre", -80, Formato::Texto, 1, kComillas, 80},
          {"Alta", -10, Formato::Fecha, 2, kSoloDatos, 10},
          {"Baja", 10, Formato::Fecha, 3, kEncabezadoIzquierda, 10},
          {"", -1, Formato::Texto, 4},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  encabezado(reporte,
             FXStringFormat("De la Fecha: %s al %s", fechaInicial->valor.text(), fechaFinal->valor.text()),
             escritor.encabezados().c_str());
  reporte.Begin(txt.get());
  // Returns whether a closing line was written, and the loop moves on to the next group only if it
  // was. The format is checked before the rule is drawn, so a kind without a closing line leaves
  // nothing on the page.
  auto cierra = [&](char clase, int cuenta, bool ultimo) {
    const char* formato = cierreDeGrupo(clase, ultimo);
    if (!formato) return false;
    escritor.linea(kRaya);
    escritor.linea(FXStringFormat(formato, cuenta).text());
    escritor.linea(" ");
    return true;
  };
  // Row 0 is read only if there is one. Without rows the kind stays at the null character, and
  // neither the loop nor the last close uses it.
  char clase = n > 0 ? columna(r, 0, 4)[0] : '\0';
  // Starts at 0 because the first row always matches the kind taken from it and counts itself in
  // the loop.
  int cuenta = 0;
  for (int i = 0; i < n; ++i) {
    const char claseFila = columna(r, i, 4)[0];
    if (claseFila == clase) {
      ++cuenta;
    } else if (cierra(clase, cuenta, false)) {
      clase = claseFila;
      // The row that closed the old group already belongs to the new one, hence 1. Kinds A, A, B
      // count to 2, close with that figure at the B, start again at 1 and close with 1 after the
      // loop.
      cuenta = 1;
    }
    escritor.fila(r, i);
  }
  // No later row closes the last group, so it is done here; the true flag changes the wording for
  // kind A alone. An empty result gets no count line.
  if (n > 0) cierra(clase, cuenta, true);
  reporte.End(txt.get());
}

// clang-format off
FXDEFMAP(RptSocioActivo_Window) RptSocioActivo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptSocioActivo_Window::ID_IMPRIME,  RptSocioActivo_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptSocioActivo_Window::ID_CONSULTA, RptSocioActivo_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptSocioActivo_Window::ID_FECHA,    RptSocioActivo_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptSocioActivo_Window::ID_LAST,     RptSocioActivo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptSocioActivo_Window, DialogoReporte, RptSocioActivo_WindowMap,
            ARRAYNUMBER(RptSocioActivo_WindowMap))

RptSocioActivo_Window::RptSocioActivo_Window(FXWindow* owner) : DialogoReporte(owner, "Socios Activos") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  // The qualified name is needed because the field fecha hides the base's method of the same name.
  fecha = &DialogoReporte::fecha("Fecha Inic.:", ID_FECHA);
}

long RptSocioActivo_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr reporte.txt");
  return 1;
}

long RptSocioActivo_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptSocioActivo_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fecha);
  return 1;
}

void RptSocioActivo_Window::Genera() {
  const Resultado r = Engine::Busca(sqlTrazada("select * from spsocioactivo('%.10s');", fecha->valor), conn);
  Reporte reporte(gnombrecaja, "REPORTE DE SOCIOS ACTIVOS SIN CARTERA VENCIDA", "Socio", "", "", "", "", "",
                  0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  EscritorReporte escritor(
      {
          {"Socio", -15, Formato::Texto, 0, kComillas | kApostrofo},
          {"Nombre", -50, Formato::Texto, 1, kComillas},
          {"Dirección", -65, Formato::Texto, 2, kComillas},
      },
      reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  encabezado(reporte, FXStringFormat("A la Fecha: %s", fecha->valor.text()), escritor.encabezados().c_str());
  reporte.Begin(txt.get());
  // Rows keep the server's order and nothing is summed; with no rows the page holds only its
  // heading.
  for (int i = 0; i < r.filas(); ++i) escritor.fila(r, i);
  reporte.End(txt.get());
}
