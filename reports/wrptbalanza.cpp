#include "reports/wrptbalanza.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/camposcsv.h"
#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"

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
  std::printf("realiza bien el query recupera --> %i\n", n);

  Reporte reporte("DAZI VERORAR TELVANO", titulo, "Cuenta", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  Archivo csv = abreCsv();
  Archivo bza = abreCsv("bzaacum.csv");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s      De la Cuenta: %s a la %s, %s-%i", hoyYMD().text(),
                              glogin, cuentaInicial->valor.text(), cuentaFinal->valor.text(), nombreMes(mes),
                              anio)
                   .text());
  reporte.Enc3(kRaya);
  reporte.Enc4(FXStringFormat("%-24s %-29s %18s %18s %18s %18s", "Cuenta", "Nombre", "Saldo Inicial", "Debe",
                              "Haber", "Saldo Final")
                   .text());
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
    const Dinero inicial = monto(r, i, 10);
    const Dinero cargos = monto(r, i, 11);
    const Dinero abonos = monto(r, i, 12);
    if (std::strcmp(tipo, "A") == 0) {
      sumaCargos += cargos;
      sumaAbonos += abonos;
    }
    const int grupo = FXIntVal(columna(r, i, 9));
    if (nivel != 0 && grupo > nivel) continue;
    const char* nombre = columna(r, i, 3);
    const Dinero final = saldoNatural(columna(r, i, 8), inicial, cargos, abonos);
    const bool sinMovimiento = inicial == Dinero() && cargos == Dinero() && abonos == Dinero();
    const FXString linea = FXStringFormat(std::strcmp(tipo, "A") == 0 ? "%24s*%-29.29s %18s %18s %18s %18s"
                                                                      : "%24s %-29.29s %18s %18s %18s %18s",
                                          cuenta, nombre, inicial.texto().c_str(), cargos.texto().c_str(),
                                          abonos.texto().c_str(), final.texto().c_str());
    const char* formatoCsv = "\"'%24s\",\"%29s\",\"%2s\",%f,%f,%f,%f%s\n";
    if (!sinMovimiento)
      escribeCsv(csv.get(), formatoCsv, cuenta, nombre, tipo, inicial.aReal(), cargos.aReal(), abonos.aReal(),
                 final.aReal(), "");
    if (grupo == nivel)
      escribeCsv(bza.get(), formatoCsv, cuenta, nombre, tipo, inicial.aReal(), cargos.aReal(), abonos.aReal(),
                 final.aReal(), " ");
    if (!conMovimiento || !sinMovimiento || final != Dinero()) reporte.Imprime(txt.get(), linea.text());
  }
  if (n > 0) {
    const char* nombre = columna(r, n - 1, 3);
    const FXString cargos = sumaCargos.texto().c_str();
    const FXString abonos = sumaAbonos.texto().c_str();
    reporte.Imprime(txt.get(), kRaya);
    reporte.Imprime(txt.get(), FXStringFormat("%24s %-29.29s %18s %18s %18s %18s", " ", nombre, " ",
                                              cargos.text(), abonos.text(), " ")
                                   .text());
    reporte.Imprime(txt.get(), FXStringFormat("%24s %-29.29s %15s %15s %15s %15s", " ", nombre, " ",
                                              cargos.text(), abonos.text(), " ")
                                   .text());
    for (FILE* archivo : {csv.get(), bza.get()})
      escribeCsv(archivo, "\"'%24s\",\"%24s\",\"%2s\",\"%2s\",%f,%f,\"%2s\" \n", "  ", nombre, " ", " ",
                 sumaCargos.aReal(), sumaAbonos.aReal(), " ");
  }
  reporte.End(txt.get());
}
