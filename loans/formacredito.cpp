/*
 * Fills the tables, runs the guarantor dialogs and handles the PROCAMPO tab for windows that edit
 * a credit. The table functions size the table first and then write titles and cells, so each call
 * redraws from scratch. The tab's field pointers stay null until construye runs, so it has to come
 * before the tab's other methods; calcula then takes what was typed, asks the server for the
 * figures and writes them back, and cifras and folioCapturado read the tab for the caller. The
 * last function is plain date arithmetic and touches no widget.
 */
#include "loans/formacredito.h"

#include <cstdio>
#include <string>

#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/dinero.h"
#include "foundation/engine.h"
#include "foundation/fecha.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "loans/formaprestamo.h"
#include "loans/waval.h"

namespace {

// Columns are numbered in the order of the list, from 0. The table must already have that many
// columns, which is why the callers set its size before calling this.
void titulos(FXTable* tabla, std::initializer_list<std::pair<const char*, int>> columnas) {
  int c = 0;
  for (const auto& [titulo, ancho] : columnas) {
    tabla->setColumnText(c, titulo);
    tabla->setColumnWidth(c++, ancho);
  }
}

}  // namespace

void muestraAvales(FXTable* tabla, lista<cAval>& avales) {
  tabla->clearItems();
  tabla->setTableSize(avales.count, 3);
  titulos(tabla, {{"No", 30}, {"Nombre", 320}, {"%", 50}});
  for (int i = 0; i < avales.count; ++i) {
    const cAval aval = avales.Item(i);
    // The number shown is the position in the list plus one, so the guarantor at index 0 reads as
    // 1. The table row and the list index stay equal, which lets a selected row be passed to
    // editaAval as it is.
    tabla->setItemText(i, 0, FXStringVal(i + 1));
    tabla->setItemJustify(i, 0, FXTableItem::RIGHT);
    tabla->setItemText(i, 1,
                       FXStringFormat("%s %s %s", aval.getNombre(), aval.getPaterno(), aval.getMaterno()));
    tabla->setItemJustify(i, 1, FXTableItem::LEFT);
    tabla->setItemText(i, 2, FXStringVal(aval.getPorcentajeAvala(), 8));
    tabla->setItemJustify(i, 2, FXTableItem::RIGHT);
    // Hatching starts at column 1, so the row number stays plain.
    if (aval.Deleted())
      for (int c = 1; c < 3; ++c) tabla->setItemStipple(i, c, STIPPLE_HORZ);
  }
}

void vaciaAvalados(FXTable* tabla) {
  tabla->clearItems();
  tabla->setTableSize(0, 6);
  titulos(tabla,
          {{"Socio", 100}, {"Nombre", 240}, {"Monto", 75}, {"Saldo", 75}, {"Atraso", 50}, {"Prestamo", 75}});
}

// Emptying the table first leaves it with titles and 0 rows, so the insert below gives exactly one
// row per result row, and an empty result leaves just the titles.
void llenaAvalados(FXTable* tabla, long socioId, PGconn* conexion) {
  vaciaAvalados(tabla);
  const std::string consulta = sqlf("select * from spsavalados(%li);", socioId);
  std::puts(consulta.c_str());
  const Resultado filas = Engine::Busca(consulta, conexion);
  tabla->insertRows(0, filas.filas());
  // Maps each table column to a result column. The second result column goes last, under
  // "Prestamo", and the ones after it move one place left: table column 2, "Monto", reads result
  // column 3. A change in the column order of spsavalados has to be matched here.
  const int columnas[] = {0, 2, 3, 4, 5, 1};
  for (int r = 0; r < filas.filas(); ++r)
    for (int c = 0; c < 6; ++c) {
      const char* valor = PQgetvalue(filas.get(), r, columnas[c]);
      // These are table columns, not result columns: 2 is "Monto" and 3 is "Saldo", the two shown
      // as currency.
      const bool dinero = c == 2 || c == 3;
      tabla->setItemText(r, c, dinero ? CurrencyField(FXString(valor)).get() : FXString(valor));
      tabla->setItemJustify(r, c, c == 1 || c == 5 ? FXTableItem::LEFT : FXTableItem::RIGHT);
    }
}

void nuevoAval(FXWindow* duenio, lista<cAval>& avales) {
  try {
    // Index -1 stands for no existing row; editaAval passes a real one to the same dialog.
    Aval_Window dialogo(duenio, &avales, -1);
    ejecutaModal(dialogo);
  } catch (const ErrorTexto& falla) {
    reportaFalla(duenio, falla);
  }
}

bool editaAval(FXWindow* duenio, lista<cAval>& avales, int fila) {
  // The range is checked before Item is called, so a table with no current row (-1) ends here
  // quietly.
  if (fila < 0 || fila >= avales.count) return false;
  if (avales.Item(fila).Deleted()) {
    mensajeError(duenio, MBOX_OK, "Error", "El registro ya se encuentra borrado");
    return false;
  }
  try {
    Aval_Window dialogo(duenio, &avales, fila);
    ejecutaModal(dialogo);
    // The dialog's own result is not looked at: true means it ran without an ErrorTexto, not that
    // something was changed.
    return true;
  } catch (const ErrorTexto& falla) {
    reportaFalla(duenio, falla);
    return false;
  }
}

void PestanaProcampo::construye(FXComposite* pagina, FXObject* destino, FXSelector id, FXIcon* icono) {
  using namespace forma;
  // Two pairs make six cells to a row, filled from left to right, so folio and hectareas share the
  // first row and the order of these calls is the layout.
  FXMatrix* g = grilla(pagina, 2);
  folio = campo(g, "Folio No.:", 20);
  hectareas = campo(g, "No. de hect.:", 16, kReal);
  credxhec = campo(g, "Cred. x Hect.:", 16, kReal);
  monto = campo(g, "Monto:", 16, kReal | TEXTFIELD_READONLY);
  comxhec = campo(g, "Com. x Hect.:", 16, kReal);
  comxch = campo(g, "Com. x cheque:", 16, kReal);
  comasesor = campo(g, "Com. Asesor:", 16, kReal);
  interes = campo(g, "I n t e r e s:", 16, kReal | TEXTFIELD_READONLY);
  entregado = campo(g, "ENTREGADO:", 16, kCampo | TEXTFIELD_READONLY | JUSTIFY_RIGHT);
  // Nine fields take 27 cells, four full rows and half of a fifth. This blank label takes the
  // caption cell that follows, so the button lands in the field column.
  new FXLabel(g, "");
  new FXButton(g, "&Calcula Prestamo", icono, destino, id, kComando);
}

void PestanaProcampo::muestraCreditoPorHectarea() {
  const char* consulta = "select creditoxhec from parametrosprocampo;";
  std::puts(consulta);
  const Resultado r = Engine::Busca(consulta, conn);
  muestraReal(credxhec, r.filas() ? FilaResultado(r.get(), 0).monto(0) : Dinero());
}

// Hectares go into the statement as an exact Decimal, not through the double of realDe. The fifth
// figure, column 4, is written twice: to entregado and to the loan's amount field. The interes
// field is left as it was.
void PestanaProcampo::calcula(FXTextField* montoPrestamo) {
  std::puts("Calculando prestamo procampo");
  const Resultado r =
      Engine::Busca(sqlf("select * from cifrasprocampoprestamo(%m,%m)", numeroDe(hectareas, "No. de hect."),
                         montoCapturado(credxhec->getText(), "Cred. x Hect.")),
                    connEnUso());
  const FilaResultado f(r.get(), 0);
  for (const auto& [campo, columna] : {std::pair<FXTextField*, int>{monto, 0},
                                       {comxhec, 1},
                                       {comxch, 2},
                                       {comasesor, 3},
                                       {entregado, 4},
                                       {montoPrestamo, 4}})
    muestraReal(campo, f.monto(columna));
}

std::string PestanaProcampo::folioCapturado() const {
  const std::string texto = folio->getText().text();
  revisaCaptura(texto, 23, "El folio PROCAMPO");
  return texto;
}

PestanaProcampo::Cifras PestanaProcampo::cifras() const {
  // The order must match the members of Cifras. A braced list is evaluated from left to right, so
  // the fields are also checked in this order.
  return {realDe(hectareas, "No. de hect."), montoDe(credxhec, "Cred. x Hect."),
          montoDe(monto, "Monto PROCAMPO"),  montoDe(comxhec, "Com. x Hect."),
          montoDe(comxch, "Com. x cheque"),  montoDe(comasesor, "Com. Asesor"),
          montoDe(interes, "I n t e r e s"), montoDe(entregado, "ENTREGADO")};
}

// A period in days wins over a day of the month. With delivery on 20 March, dias 30 gives 19
// April; with dias 0 and diaCobro 5 the result is 5 April. The loop steps the day down until it
// exists in the delivery month, and only then moves one month on.
date primerPagoPorOmision(const date& entrega, int dias, int diaCobro) {
  if (dias > 0) return entrega + dias;
  if (diaCobro <= 0) return entrega;
  for (int d = diaCobro; d > 0; --d)
    if (date(d, entrega.month(), entrega.year()).valid())
      return add_months(date(d, entrega.month(), entrega.year()), 1);
  return entrega;
}
