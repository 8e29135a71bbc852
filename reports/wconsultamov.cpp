#include "reports/wconsultamov.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/camposcsv.h"
#include "foundation/conexiones.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "reports/columnasreporte.h"
#include "reports/tipos.h"
#include "savings/catalogo_ahorro.h"
#include "savings/consultamov.h"

// clang-format off
FXDEFMAP(ConsultaMov_Window) ConsultaMov_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  ConsultaMov_Window::ID_IMPRIME,      ConsultaMov_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND,  ConsultaMov_Window::ID_BUSCAR,       ConsultaMov_Window::onCmdBuscar),
  FXMAPFUNCS(SEL_COMMAND, ConsultaMov_Window::ID_SOCIOINICIAL, ConsultaMov_Window::ID_SOCIOFINAL,
             ConsultaMov_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND,  ConsultaMov_Window::ID_RESUMIDO,     ConsultaMov_Window::onCmdQuit),
  FXMAPFUNC(SEL_COMMAND,  ConsultaMov_Window::ID_FECHA,        ConsultaMov_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND,  ConsultaMov_Window::ID_TODOS,        ConsultaMov_Window::onCmdTodos),
  FXMAPFUNC(SEL_SIGNAL,   ConsultaMov_Window::ID_CONSOLIDADO,  ConsultaMov_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(ConsultaMov_Window, DialogoReporte, ConsultaMov_WindowMap, ARRAYNUMBER(ConsultaMov_WindowMap))

ConsultaMov_Window::ConsultaMov_Window(FXWindow* owner)
    : DialogoReporte(owner, "Consulta de Saldo de Movimentos") {
  const FXMatrix* matriz = matrizComun(ID_IMPRIME, ID_BUSCAR);
  // The preview button of this query, in the column beside the matrix,
  // reads "&Buscar".
  for (FXWindow* boton = matriz->getNext()->getFirst(); boton; boton = boton->getNext())
    if (boton->getSelector() == ID_BUSCAR) static_cast<FXButton*>(boton)->setText("&Buscar");
  socioInicial = &texto("Del Socio:", 15, TEXTFIELD_LIMITED, ID_SOCIOINICIAL);
  socioFinal = &texto("Al Socio:", 15, TEXTFIELD_LIMITED, ID_SOCIOFINAL);
  todos = opcion("TODOS", ID_TODOS);
  const char* const etiquetas[] = {"Movimiento 1:", "Movimiento 2:", "Movimiento 3:", "Movimiento 4:"};
  for (int i = 0; i < 4; ++i) {
    movimientos[i] = lista(etiquetas[i], ID_MOVIMIENTO1 + i, 25, 10);
    llenaTiposMovimiento(movimientos[i], true, false);
  }
  resumido = opcion("Resumido", ID_RESUMIDO);
  fecha = &DialogoReporte::fecha("A la Fecha:", ID_FECHA);
  consolidado = opcion("CONSOLIDADO:", ID_CONSOLIDADO);
}

long ConsultaMov_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  getApp()->beginWaitCursor();
  imprime("lpr -l reporte.txt");
  getApp()->endWaitCursor();
  return 1;
}

long ConsultaMov_Window::onCmdBuscar(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long ConsultaMov_Window::onCmdBusquedaSocio(FXObject*, FXSelector sel, void*) {
  buscaSocio(FXSELID(sel) == ID_SOCIOINICIAL ? *socioInicial : *socioFinal);
  return 1;
}

// The summary takes every type: the four lists have no say then.
long ConsultaMov_Window::onCmdTodos(FXObject*, FXSelector, void*) {
  trazaTexto("ChkTodos");
  for (FXComboBox* combo : movimientos) {
    if (todos->getCheck())
      combo->disable();
    else
      combo->enable();
  }
  return 1;
}

long ConsultaMov_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fecha);
  return 1;
}

void ConsultaMov_Window::Genera() {
  Reporte reporte("DAZI VERORAR TELVANO", "REPORTE DE CORTE DE CAJA", "Tipo Movimiento - Folio", "", "", "",
                  "", "", 0, 0);
  if (todos->getCheck())
    resumenPorTipo(reporte);
  else
    ladoALado(reporte);
}

// Rows come grouped by type; each group closes with its subtotal, a line
// of its own under the rows. The spreadsheet stays empty here.
void ConsultaMov_Window::resumenPorTipo(Reporte& reporte) {
  const Resultado r = Engine::Busca(sqlTrazada("select * from spsaldosdemovimientos('%s','%s','%s');",
                                               socioInicial->valor, socioFinal->valor, fecha->valor),
                                    conn);
  Archivo txt = abreCsv("reporte.txt");
  Archivo csv = abreCsv();
  EscritorReporte escritor(
      {
          {"TM", 2, Formato::Texto, 0},
          {"Socio", 15, Formato::Texto, 1, kEncabezadoIzquierda},
          {"Nombre", -40, Formato::Texto, 2},
          {"Saldo", 15, Formato::Dinero, 3},
          {"Ult.Mov.", 10, Formato::Texto, 4},
      },
      reporte, txt.get(), "reporte.txt");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s", hoyYMD().text(), glogin).text());
  reporte.Enc3(FXStringFormat("%42sA la Fecha: %s", "", fecha->valor.text()).text());
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  Dinero suma;
  auto subtotal = [&] {
    escritor.linea(kRaya);
    escritor.linea(FXStringFormat("SubTotal  %15s", suma.texto().c_str()).text());
    escritor.linea(" ");
    suma = Dinero();
  };
  for (int i = 0; i < r.filas(); ++i) {
    if (i > 0 && std::strcmp(columna(r, i, 0), columna(r, i - 1, 0)) != 0) subtotal();
    escritor.fila(r, i);
    suma += monto(r, i, 3);
  }
  if (r.filas() > 0) subtotal();
  reporte.End(txt.get());
}

// The query's last row, under the greatest key, holds the totals; with
// Resumido only they reach the text, while the CSV keeps every member.
void ConsultaMov_Window::ladoALado(Reporte& reporte) {
  FXString tipos[4];
  for (int i = 0; i < 4; ++i) tipos[i] = tipoMovimientoElegido(movimientos[i]);
  Catalogo::LoadConsultaMov(socioInicial->valor.text(), socioFinal->valor.text(), tipos[0].text(),
                            tipos[1].text(), tipos[2].text(), tipos[3].text(), fecha->valor.text(),
                            consolidado->getCheck());
  ::lista<cConsultaMov>& filas = Catalogo::ConsultaMov;
  Archivo txt = abreCsv("reporte.txt");
  Archivo csv = abreCsv();
  FXString descripciones[4];
  for (int i = 0; i < 4; ++i) descripciones[i] = Catalogo::TipoMovi(tipos[i].text()).getDescTipoMovimiento();
  reporte.Enc1(kRaya);
  reporte.Enc2(
      FXStringFormat("Fecha: %s   Usuario: %s   A la Fecha: %s", hoyYMD().text(), glogin, fecha->valor.text())
          .text());
  reporte.Enc3(kRaya);
  reporte.Enc4(FXStringFormat("%-15s %-23s %.12s %10s %.12s %10s %.12s %10s %.12s %s", "Socio", "Nombre",
                              descripciones[0].text(), "Ult.Mov.", descripciones[1].text(), "Ult.Mov.",
                              descripciones[2].text(), "Ult.Mov.", descripciones[3].text(), "U.Mov.")
                   .text());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());
  const bool soloTotales = resumido->getCheck();
  for (int i = 0; i < filas.count - 1; ++i) {
    const cConsultaMov fila = filas.Item(i);
    FXString saldos[4], fechas[4];
    for (int t = 0; t < 4; ++t) {
      saldos[t] = Dinero::deReal(fila.getSaldo(t)).texto().c_str();
      fechas[t] = fila.getFecha(t).AsDMY();
    }
    if (!soloTotales)
      reporte.Imprime(txt.get(),
                      FXStringFormat("%15s %-23.23s %12s %10s %12s %10s %12s %10s %12s %10s",
                                     fila.getClaveSocioInt(), fila.getNombreSocio(), saldos[0].text(),
                                     fechas[0].text(), saldos[1].text(), fechas[1].text(), saldos[2].text(),
                                     fechas[2].text(), saldos[3].text(), fechas[3].text())
                          .text());
    escribeCsv(csv.get(), "\"%15s\",\"%-23.23s\",%f,%.10s,%f,%.10s,%f,%.10s,%f,%.10s\n",
               fila.getClaveSocioInt(), fila.getNombreSocio(), fila.getSaldo(0), fechas[0].text(),
               fila.getSaldo(1), fechas[1].text(), fila.getSaldo(2), fechas[2].text(), fila.getSaldo(3),
               fechas[3].text());
  }
  csv.reset();
  std::string totales[4];
  for (int t = 0; t < 4; ++t)
    totales[t] =
        (filas.count > 0 ? Dinero::deReal(filas.Item(filas.count - 1).getSaldo(t)) : Dinero()).texto();
  reporte.Imprime(txt.get(), kRaya);
  reporte.Imprime(txt.get(), FXStringFormat("%15s %23.23s %12s %10s %12s %10s %12s %10s %12s %10s", " ",
                                            "TOTALES ......... ", totales[0].c_str(), " ", totales[1].c_str(),
                                            " ", totales[2].c_str(), " ", totales[3].c_str(), " ")
                                 .text());
  reporte.End(txt.get());
  filas.RemoverTodos();
}
