#include "loans/wamortizacion.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "prestamobd.h"
#include "support/captura.h"
#include "support/respondedor.h"
#include "support/ventanas.h"

namespace {

// A loan of type "F" at an arrears rate of 36 with four instalments, each a
// case of the overdue rule, shown with the company's VAT at 16 %.
class AmortizacionVentanaTest : public PrestamoBDTest {
protected:
  void SetUp() override {
    PrestamoBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into calculo (calculoid, descripcioncalculo, formula) values"
        " (1, 'Sobre saldos', 'saldo'), (2, 'Sobre capital vencido', 'saldo') on conflict do nothing");
    gIVA = 0.16;
    prestamo.setTipoPrestamoID("F");
    prestamo.setReferenciaPrestamo("PR00000007");
    prestamo.setTasa_Moratoria(36);
    const date hoy = today();
    // due, capital, paid, interest, VAT, total, collection
    const struct {
      date vence;
      double capital, pagado, interes, iva, total, cobranza;
    } filas[] = {
        {hoy - 3, 2000, 0, 100, 16, 2116, 10},   // overdue: 3 days
        {hoy, 1000, 0, 50, 8, 1058, 0},          // due today: not overdue
        {hoy - 30, 1000, 1000, 50, 8, 1058, 5},  // its capital paid
        {hoy - 1, 500, 0, 0, 0, 500, 0},         // overdue without VAT
    };
    int n = 0;
    for (const auto& f : filas) {
      cAmortizaciones a;
      a.setNumAmortizacion(++n);
      a.setFechaDePago(f.vence);
      a.setImporteAmortizacion(f.capital);
      a.setAbonoPagado(f.pagado);
      a.setInteresNormal(f.interes);
      a.setIva(f.iva);
      a.setTotalPago(f.total);
      a.setCobranza(f.cobranza);
      prestamo.Amortizaciones.Insertar(a);
    }
  }
  void TearDown() override {
    gIVA = 0;
    PrestamoBDTest::TearDown();
  }

  // Days, arrears, VAT and total of a row.
  static std::string columnas(FXTable* t, int fila) {
    std::string s;
    for (int c : {4, 5, 6, 8}) s += std::string(t->getItemText(fila, c).text()) + "|";
    return s;
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  cPrestamos prestamo;
};

// Arrears run only under the formula on overdue capital: capital pending x
// days x rate / 36000, their VAT added to a row that has VAT, and the total
// settles the instalment, its arrears, its collection charge and the VAT of
// both. Overdue is counted to the day the table opens.
TEST_F(AmortizacionVentanaTest, LasCuotasVencidasSumanMoratorioSoloConLaFormulaSobreCapital) {
  struct Caso {
    int formula;
    const char* filas[4];
  };
  const Caso casos[] = {
      {2, {"3|6.00|16.96|2,134.56|", "||8.00|1,058.00|", "||8.00|1,058.00|", "1|0.50|0.00|500.58|"}},
      {1, {"3||16.00|2,127.60|", "||8.00|1,058.00|", "||8.00|1,058.00|", "1||0.00|500.00|"}},
  };
  for (const Caso& caso : casos) {
    ejecuta("update tipoprestamo set calculomoraid = " + std::to_string(caso.formula) +
            " where tipoprestamoid = 'F'");
    Amortizacion_Window dialogo(app.getRootWindow(), prestamo);
    dialogo.create();
    if (caso.formula == 2) capturaVentana(dialogo, "tabla-amortizaciones.png");
    FXTable* t = dialogo.tabla();
    ASSERT_EQ(t->getNumRows(), 4);
    ASSERT_EQ(t->getNumColumns(), 18);
    EXPECT_STREQ(t->getColumnText(17).text(), "Seguro Pagado");
    EXPECT_STREQ(t->getItemText(0, 1).text(), FXStringFormat("%02d/%02d/%04d", (today() - 3).day(),
                                                             (today() - 3).month(), (today() - 3).year())
                                                  .text());
    for (int fila = 0; fila < 4; ++fila)
      EXPECT_EQ(columnas(t, fila), caso.filas[fila]) << "formula " << caso.formula << " fila " << fila;
    EXPECT_EQ(dialogo.handle(&dialogo, FXSEL(SEL_CLOSE, 0), nullptr), 1)
        << "el cierre de la ventana no hace nada";
  }
}

// The page of a loan's table goes by its reference, encoded; a preview of an
// application without a loan by the application.
TEST_F(AmortizacionVentanaTest, LaImpresionVaAlServidorDeDocumentos) {
  copiaCampo(gHost, "docs.caja");
  copiaCampo(gPort, "3000");
  prestamo.setReferenciaPrestamo("PR 1/2");
  {
    Amortizacion_Window dialogo(app.getRootWindow(), prestamo);
    EXPECT_STREQ(dialogo.direccionImpresion().text(),
                 "http://docs.caja:3000/imprimiramortizacion/imprimiramortizacionc/1/PR%201%2F2");
  }
  prestamo.setReferenciaPrestamo("");
  prestamo.setSolicitudPrestamoID(41);
  Amortizacion_Window dialogo(app.getRootWindow(), prestamo);
  EXPECT_STREQ(dialogo.direccionImpresion().text(),
               "http://docs.caja:3000/imprimiramortizacion/imprimiramortizacionc/2/41");
}

}  // namespace
