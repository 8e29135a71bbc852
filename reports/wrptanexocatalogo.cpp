#include "reports/wrptanexocatalogo.h"

#include <cstring>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"

namespace {

// An account line: the code, an asterisk before the name of a postable
// account, the name, its type and the month's and the year's movement.
// The grouped spreadsheet ends its lines with one more field, empty.
enum { kCuenta, kMarca, kNombre, kTipo, kMensual, kAcumulado };

const std::vector<ColumnaReporte> kCuentas = {
    {"Cuenta", 24, Formato::Texto, kCuenta, kEncabezadoIzquierda | kComillas, 24},
    {"", 1, Formato::Texto, kMarca, kSoloPagina, 0, 0},
    {"Nombre", -29, Formato::Texto, kNombre, kComillas, 24, 0},
    {"Tipo", 4, Formato::Texto, kTipo, kComillas, 2},
    {"Mensual", 15, Formato::Dinero, kMensual},
    {"Acumulado", 15, Formato::Dinero, kAcumulado},
};

std::vector<ColumnaReporte> cuentasAgrupadas() {
  std::vector<ColumnaReporte> columnas = kCuentas;
  columnas.push_back({"", 0, Formato::Texto, -1, kSoloCsv});
  return columnas;
}

}  // namespace

// clang-format off
FXDEFMAP(RptAnexoCatalogo_Window) RptAnexoCatalogo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptAnexoCatalogo_Window::ID_IMPRIME,       RptAnexoCatalogo_Window::onCmdImprime),
  FXMAPFUNC(SEL_SIGNAL,   RptAnexoCatalogo_Window::ID_CONSOLIDADA,   RptAnexoCatalogo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptAnexoCatalogo_Window, DialogoContable, RptAnexoCatalogo_WindowMap,
            ARRAYNUMBER(RptAnexoCatalogo_WindowMap))

RptAnexoCatalogo_Window::RptAnexoCatalogo_Window(FXWindow* owner)
    : DialogoContable(owner, "Anexos del Catalogo") {
  FXMatrix* matriz = matrizComun(ID_IMPRIME, ID_CONSULTA);
  rangoCuentas();
  ejercicio = &numero("Ejercicio:", 4, anioActual());
  periodo = &numero("Periodo:", 2, mesActual());
  soloConMov = opcion("Solo con mov.:", ID_SOLOCONMOV);
  consolidada = opcion("CONSOLIDADA:", ID_CONSOLIDADA);
  // Grouping codes run to three digits, as in the trial balance.
  digito = &numero("Digito Agrupador:", 3, 0);
  numCopias = copias(matriz);
}

long RptAnexoCatalogo_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprimeCopias("lpr -l reporte.txt", numCopias->getValue());
  return 1;
}

// The server's totals row is not shown: the totals are the report's own
// sums over the postable accounts of the range, whatever the level shown.
// Both figures stand on the debit side (debits − credits, a credit-natured
// opening balance counted negative), so the totals are the books' check
// figure: nil when the range's entries balance.
void RptAnexoCatalogo_Window::Genera() {
  const int mes = periodoValido(periodo->valor);
  const int anio = FXIntVal(ejercicio->valor);
  const int nivel = FXIntVal(digito->valor);
  const bool conMovimiento = soloConMov->getCheck() == TRUE;
  const bool consolidado = consolidada->getCheck() == TRUE;
  const Resultado r = Engine::Busca(
      consolidado ? sqlTrazada("select * from consolidabalanza(%i,%i);", anio, mes)
                  : sentenciaBalanzaSucursal(cuentaInicial->valor, cuentaFinal->valor, anio, mes));
  const int n = r.filas();

  Reporte reporte(gnombrecaja,
                  consolidado ? "ANEXOS DEL CATALOGO CONSOLIDADO" : "ANEXOS DEL CATALOGO DE SUCURSAL",
                  "Cuenta", "", "", "", "", "", 0, 0);
  // This report never carries the laser printer's prefix.
  Archivo txt = abreCsv("reporte.txt");
  Archivo csv = abreCsv();
  Archivo bza = abreCsv("bzaacum.csv");
  EscritorReporte escritor(kCuentas, reporte, txt.get(), "reporte.txt", csv.get(), "reporte.csv");
  EscritorReporte agrupada(cuentasAgrupadas(), bza.get(), "bzaacum.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      De la Cuenta: %s a la %s, %s-%i", hoyYMD().text(),
                              glogin, cuentaInicial->valor.text(), cuentaFinal->valor.text(), nombreMes(mes),
                              anio)
                   .text());
  reporte.Enc3(kRaya);
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  escritor.encabezadosCsv();
  escritor.finCsv(" ");
  agrupada.finCsv(" ");

  const FXString desde = codigo24(cuentaInicial->valor);
  const FXString hasta = codigo24(cuentaFinal->valor);
  Dinero sumaMensual, sumaAcumulado;
  for (int i = 0; i < n - 1; ++i) {
    const char* cuenta = columna(r, i, 0);
    if (std::strcmp(cuenta, desde.text()) < 0 || std::strcmp(cuenta, hasta.text()) > 0) continue;
    const char* tipo = columna(r, i, 4);
    const bool afectable = std::strcmp(tipo, "A") == 0;
    const int grupo = FXIntVal(columna(r, i, 9));
    const Dinero inicial = monto(r, i, 10);
    const Dinero cargos = monto(r, i, 11);
    const Dinero abonos = monto(r, i, 12);
    const Dinero mensual = cargos - abonos;
    const Dinero acumulado = (std::strcmp(columna(r, i, 8), "D") == 0 ? inicial : -inicial) + mensual;
    if (afectable) {
      sumaMensual += mensual;
      sumaAcumulado += acumulado;
    }
    if (nivel != 0 && grupo != nivel) continue;
    const std::vector<std::string> fila = {cuenta, afectable ? "*" : " ", columna(r, i, 3),
                                           tipo,   mensual.sql(),         acumulado.sql()};
    if (!afectable && grupo == nivel) agrupada.fila(fila);
    if (!conMovimiento || inicial != Dinero() || cargos != Dinero() || abonos != Dinero() ||
        acumulado != Dinero())
      escritor.fila(fila);
  }
  if (n > 0) {
    escritor.linea(kRaya);
    escritor.fila({"Totales", " ", "", "", sumaMensual.sql(), sumaAcumulado.sql()}, false);
  }
  reporte.End(txt.get());
}
