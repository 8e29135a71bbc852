#include "reports/wrptbalanza.h"

#include <cstdio>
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
// account, the name, its type (in the CSV alone) and the four amounts.
enum { kCuenta, kMarca, kNombre, kTipo, kInicial, kCargos, kAbonos, kFinal };

const std::vector<ColumnaReporte> kCuentas = {
    {"Cuenta", 24, Formato::Texto, kCuenta, kEncabezadoIzquierda | kComillas | kApostrofo, 24},
    {"", 1, Formato::Texto, kMarca, kSoloPagina, 0, 0},
    {"Nombre", -29, Formato::Texto, kNombre, kComillas, 29, 0},
    {"Tipo", 2, Formato::Texto, kTipo, kSoloCsv | kComillas, 2},
    {"Saldo Inicial", 18, Formato::Dinero, kInicial},
    {"Debe", 18, Formato::Dinero, kCargos},
    {"Haber", 18, Formato::Dinero, kAbonos},
    {"Saldo Final", 18, Formato::Dinero, kFinal},
};

// The totals, on the page debits and credits under their columns (once
// with the amounts 18 wide and once 15 wide), in both spreadsheets the
// name, debits and credits among blank fields of the account line's shape.
std::vector<ColumnaReporte> totalesPagina(int ancho) {
  return {{"", 24, Formato::Texto, -1},    {"", -29, Formato::Texto, 0},    {"", ancho, Formato::Texto, -1},
          {"", ancho, Formato::Dinero, 1}, {"", ancho, Formato::Dinero, 2}, {"", ancho, Formato::Texto, -1}};
}

const std::vector<ColumnaReporte> kTotalesCsv = {
    {"", 24, Formato::Texto, -1, kComillas | kApostrofo, 24},
    {"", 24, Formato::Texto, 0, kComillas, 24},
    {"", 2, Formato::Texto, -1, kComillas, 2},
    {"", 2, Formato::Texto, -1, kComillas, 2},
    {"", 18, Formato::Dinero, 1},
    {"", 18, Formato::Dinero, 2},
    {"", 2, Formato::Texto, -1, kComillas, 2},
};

}  // namespace

// clang-format off
FXDEFMAP(RptBalanza_Window) RptBalanza_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  RptBalanza_Window::ID_IMPRIME,       RptBalanza_Window::onCmdImprime),
  FXMAPFUNC(SEL_SIGNAL,   RptBalanza_Window::ID_ACUMULADA,     RptBalanza_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptBalanza_Window, DialogoContable, RptBalanza_WindowMap, ARRAYNUMBER(RptBalanza_WindowMap))

RptBalanza_Window::RptBalanza_Window(FXWindow* owner) : DialogoContable(owner, "Balanza de Comprobación") {
  FXMatrix* matriz = matrizComun(ID_IMPRIME, ID_CONSULTA);
  rangoCuentas();
  ejercicio = &numero("Ejercicio:", 4, anioActual());
  periodo = &numero("Periodo:", 2, mesActual());
  soloConMov = opcion("Solo con mov.:", ID_SOLOCONMOV);
  consolidada = opcion("CONSOLIDADA:", ID_CONSOLIDADA);
  acumulada = opcion("Acumulada:", ID_ACUMULADA);
  // Grouping codes run to three digits (100 to 702 in the demo's chart).
  digito = &numero("Digito Agrupador:", 3, 0);
  numCopias = copias(matriz);
}

long RptBalanza_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprimeCopias("lpr -l reporte.txt", numCopias->getValue());
  return 1;
}

// The server gives the accounts in code order and its totals row last; the
// report filters the code range and the grouping level itself, so the range
// holds for the consolidated and accumulated variants too.
void RptBalanza_Window::Genera() {
  const int mes = periodoValido(periodo->valor);
  const int anio = FXIntVal(ejercicio->valor);
  const int nivel = FXIntVal(digito->valor);
  const bool conMovimiento = soloConMov->getCheck() == TRUE;
  const char* titulo;
  std::string sentencia;
  if (consolidada->getCheck()) {
    titulo = acumulada->getCheck() ? "BALANZA DE COMPROBACION CONSOLIDADA ACUMULADA"
                                   : "BALANZA DE COMPROBACION CONSOLIDADO";
    sentencia = sqlTrazada(acumulada->getCheck() ? "select * from consolidabalanzaacum(%i,%i);"
                                                 : "select * from consolidabalanza(%i,%i);",
                           anio, mes);
  } else if (acumulada->getCheck()) {
    titulo = "BALANZA DE COMPROBACION DE SUCURSAL ACUMULADA";
    sentencia = sqlTrazada("select * from balanzaacum(%i,%i);", anio, mes);
  } else {
    titulo = "BALANZA DE COMPROBACION DE SUCURSAL";
    sentencia = sentenciaBalanzaSucursal(cuentaInicial->valor, cuentaFinal->valor, anio, mes);
  }
  const Resultado r = Engine::Busca(sentencia);
  const int n = r.filas();

  Reporte reporte(gnombrecaja, titulo, "Cuenta", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  Archivo bza = abreCsv("bzaacum.csv");
  // The page and the two spreadsheets each choose their own accounts.
  EscritorReporte pagina(kCuentas, reporte, txt.get(), "reporte.txt");
  EscritorReporte hoja(kCuentas, csv.get(), "reporte.csv");
  EscritorReporte agrupada(kCuentas, bza.get(), "bzaacum.csv");
  agrupada.finCsv(" ");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      De la Cuenta: %s a la %s, %s-%i", hoyYMD().text(),
                              glogin, cuentaInicial->valor.text(), cuentaFinal->valor.text(), nombreMes(mes),
                              anio)
                   .text());
  reporte.Enc3(kRaya);
  reporte.Enc4(pagina.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());

  // An empty bound leaves that end of the range open, as the server reads it.
  const FXString desde = codigo24(cuentaInicial->valor);
  const FXString hasta = codigo24(cuentaFinal->valor);
  const bool sinDesde = cuentaInicial->valor.trim().empty();
  const bool sinHasta = cuentaFinal->valor.trim().empty();
  // The totals are those of the accounts listed: the postable accounts of
  // the range, whatever the level shown. The server's totals row covers the
  // whole chart, which under a range would not add up to the lines above.
  Dinero sumaCargos, sumaAbonos;
  for (int i = 0; i < n - 1; ++i) {
    const char* cuenta = columna(r, i, 0);
    if ((!sinDesde && std::strcmp(cuenta, desde.text()) < 0) ||
        (!sinHasta && std::strcmp(cuenta, hasta.text()) > 0))
      continue;
    const char* tipo = columna(r, i, 4);
    const bool afectable = std::strcmp(tipo, "A") == 0;
    const Dinero inicial = monto(r, i, 10);
    const Dinero cargos = monto(r, i, 11);
    const Dinero abonos = monto(r, i, 12);
    if (afectable) {
      sumaCargos += cargos;
      sumaAbonos += abonos;
    }
    const int grupo = FXIntVal(columna(r, i, 9));
    if (nivel != 0 && grupo > nivel) continue;
    const Dinero final = saldoNatural(columna(r, i, 8), inicial, cargos, abonos);
    const bool sinMovimiento = inicial == Dinero() && cargos == Dinero() && abonos == Dinero();
    const std::vector<std::string> fila = {
        cuenta,        afectable ? "*" : " ", columna(r, i, 3), tipo,
        inicial.sql(), cargos.sql(),          abonos.sql(),     final.sql()};
    if (!sinMovimiento) hoja.fila(fila);
    if (grupo == nivel) agrupada.fila(fila);
    if (!conMovimiento || !sinMovimiento || final != Dinero()) pagina.fila(fila);
  }
  if (n > 0) {
    const std::vector<std::string> totales = {columna(r, n - 1, 3), sumaCargos.sql(), sumaAbonos.sql()};
    pagina.linea(kRaya);
    for (int ancho : {18, 15})
      EscritorReporte(totalesPagina(ancho), reporte, txt.get(), "reporte.txt").fila(totales);
    const auto totalCsv = [&](FILE* archivo, const char* ruta) {
      EscritorReporte escritor(kTotalesCsv, archivo, ruta);
      escritor.finCsv(" ");
      escritor.fila(totales);
    };
    totalCsv(csv.get(), "reporte.csv");
    totalCsv(bza.get(), "bzaacum.csv");
  }
  reporte.End(txt.get());
}
