/*
 * Lays out the loans at a given date grouped by type, with subtotals and a grand total that come
 * from the server. The dialog supplies the date, the balance filter and an optional type, whose
 * key is stored when the user picks it. Genera walks the result once, and the first column of a
 * row decides whether it is printed as a loan or as a sum. Two writers with different column
 * layouts share one report and one text file, so their lines follow each other in the order of the
 * result.
 */
#include "reports/wrptprestamosxt.h"

#include <cstdlib>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "loans/catalogo_prestamos.h"
#include "reports/columnasreporte.h"

namespace {

// Positions start at 1 because position 0 holds the row's class, which Genera reads and does not
// print. The widths of the first three columns fix the 70 blanks that open kSuma: 15 + 18 + 35 =
// 68, plus the two gaps between them. Change one and the sums no longer stand under Monto and
// Saldo.
const std::vector<ColumnaReporte> kPrestamos = {
    {"Socio", 15, Formato::Texto, 1, kEncabezadoIzquierda},
    {"Prestamo", 18, Formato::Texto, 2, kEncabezadoIzquierda},
    {"Nombre", -35, Formato::Texto, 8},
    {"Monto", 17, Formato::Dinero, 3},
    {"Saldo", 17, Formato::Dinero, 4},
    {"Tip", 3, Formato::Texto, 5},
    {"Otorga", 10, Formato::Fecha, 6, kSinRelleno},
    {"Venc.", 10, Formato::Fecha, 7, kSinRelleno},
};

// A type's subtotal, or the grand total, under the amounts.
const std::vector<ColumnaReporte> kSuma = {
    {"", 70, Formato::Texto, -1},
    {"", 17, Formato::Dinero, 0},
    {"", 17, Formato::Dinero, 1},
    {"", 3, Formato::Texto, -1},
};

}  // namespace

// clang-format off
FXDEFMAP(RptPrestamosXT_Window) RptPrestamosXT_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptPrestamosXT_Window::ID_IMPRIME,      RptPrestamosXT_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptPrestamosXT_Window::ID_CONSULTA,     RptPrestamosXT_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptPrestamosXT_Window::ID_CALENDARIO,   RptPrestamosXT_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND, RptPrestamosXT_Window::ID_TIPOPRESTAMO, RptPrestamosXT_Window::onCmdTipoPrestamo),
  FXMAPFUNC(SEL_SIGNAL,  RptPrestamosXT_Window::ID_SALDO,        RptPrestamosXT_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptPrestamosXT_Window, DialogoReporte, RptPrestamosXT_WindowMap,
            ARRAYNUMBER(RptPrestamosXT_WindowMap))

RptPrestamosXT_Window::RptPrestamosXT_Window(FXWindow* owner) : DialogoReporte(owner, "Prestamos X Tipo") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  fechaCorte = &fecha("Fecha :", ID_CALENDARIO);
  soloConSaldo = opcion("Solo Con Saldo:", ID_SALDO);
  tipo = lista("Tipo:", ID_TIPOPRESTAMO, 10, 8);
  // The catalog's keys are its row numbers, so an item's index is its key.
  for (const auto& [clave, tipoPrestamo] : Catalogo::TipoPrestamo)
    tipo->appendItem(tipoPrestamo.getDescTipoPrestamo());
  // No type is selected at first, which agrees with tipoElegido being empty.
  tipo->setCurrentItem(-1);
}

long RptPrestamosXT_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  imprime("lpr -l reporte.txt");
  return 1;
}

long RptPrestamosXT_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta();
  return 1;
}

long RptPrestamosXT_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*fechaCorte);
  return 1;
}

long RptPrestamosXT_Window::onCmdTipoPrestamo(FXObject*, FXSelector, void*) {
  // With no item selected the index is -1; a key the catalog does not hold leaves tipoElegido as
  // it was.
  const auto elegido = Catalogo::TipoPrestamo.find(tipo->getCurrentItem());
  if (elegido != Catalogo::TipoPrestamo.end()) tipoElegido = elegido->second.getTipoPrestamoID();
  return 1;
}

// The server lists the loans (with a type chosen only its loans, without
// subtotals), each type's subtotal and the grand total of the loans it
// listed, in its last row; the report only lays them out.
void RptPrestamosXT_Window::Genera() {
  // The check box goes as 1 or 0 and the type as its key, not as the description shown in the
  // list.
  const Resultado r =
      Engine::Busca(sqlTrazada("select * from reporteprestamosxtipo('%s',%i,'%s');", fechaCorte->valor,
                               soloConSaldo->getCheck() ? 1 : 0, tipoElegido.text()));
  const int n = r.filas();
  Reporte reporte(gnombrecaja, "X Tipo", "Finalidad", "", "", "", "", "", 0, 0);
  Archivo txt = abreTexto();
  EscritorReporte escritor(kPrestamos, reporte, txt.get(), "reporte.txt");
  EscritorReporte sumas(kSuma, reporte, txt.get(), "reporte.txt");
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s", hoyYMD().text(), glogin).text());
  reporte.Enc3(FXStringFormat("A la Fecha: %s ", fechaCorte->valor.text()).text());
  reporte.Enc4(escritor.encabezados().c_str());
  reporte.Enc5(kRaya);
  reporte.Begin(txt.get());

  auto suma = [&](Dinero otorgado, Dinero saldo) {
    sumas.linea(kRaya);
    // The two amounts form a row of their own, so kSuma reads them at positions 0 and 1, not at
    // the 3 and 4 they have in the query.
    sumas.fila({otorgado.sql(), saldo.sql()});
  };
  for (int i = 0; i < n; ++i) {
    // Class 0 is a loan, 1 a type's subtotal, and another number the grand total. Rows of classes
    // 0, 0, 1, 2 print two loans, a dashed subtotal with a blank line after it, then the dashed
    // grand total.
    const int clase = std::atoi(columna(r, i, 0));
    if (clase == 0) {
      escritor.fila(r, i);
      continue;
    }
    suma(monto(r, i, 3), monto(r, i, 4));
    if (clase == 1) sumas.linea(" ");
  }
  reporte.End(txt.get());
}
