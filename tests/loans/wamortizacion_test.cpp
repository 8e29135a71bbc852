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

// A stored loan of type "F" at an arrears rate of 36, the company's VAT at
// 16 %, its first four instalments each a case of the overdue rule; the
// teller reads it as the cash desk does.
class AmortizacionVentanaTest : public PrestamoBDTest {
protected:
  void SetUp() override {
    PrestamoBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into calculo (calculoid, descripcioncalculo, formula) values"
        " (1, 'Sobre saldos', 'saldo'), (2, 'Sobre capital vencido', 'saldo') on conflict do nothing");
    const date otorga = today() - 40;
    const long id = std::stol(valor(sqlf(
        "select spiprestamos('PR00000007',3000,3000,12,'%s','%s','F',24,36,%li,0,1,%i,'%s','HIP',0,'VIG',"
        "'CON',1,2,0,NULL,0,0,0,0,0,0,'%s','N',0,0,0,0)",
        otorga.AsChar(), (otorga + 360).AsChar(), socioId, otorga.day(), (today() - 30).AsChar(),
        otorga.AsChar())));
    // number, days before today it fell due, capital, capital paid,
    // arrears paid, interest, VAT, total, collection
    ejecuta(sqlf(
        "update amortizaciones a set fechadepago = current_date - f.dias, importeamortizacion = f.capital,"
        " abonopagado = f.pagado, moratoriopagado = f.mora, interesnormal = f.interes, iva = f.iva,"
        " totalpago = f.total, cobranza = f.cobranza"
        " from (values (1, 3, 2000, 0, 0, 100, 16, 2116, 10),"          // overdue 3 days
        "              (2, 0, 1000, 0, 0, 50, 8, 1058, 0),"             // due today: not overdue
        "              (3, 30, 1000, 1000, 0, 50, 8, 1058, 5),"         // its capital paid
        "              (4, 1, 500, 0, 0, 0, 0, 500, 0),"                // overdue, no VAT on the row
        "              (5, 2, 1234.56, 0, 0.40, 0, 0, 1234.56, 0.05))"  // part of its arrears paid
        "   as f(n, dias, capital, pagado, mora, interes, iva, total, cobranza)"
        " where a.prestamoid = %li and a.numamortizacion = f.n",
        id));
    actuaComoCajero();
    prestamo.setReferenciaPrestamo("PR00000007");
    prestamo.Find();
    ASSERT_FALSE(prestamo.IsNew());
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

// Arrears show only under the formula on overdue capital, as the server
// charges them: capital pending x days x rate / 36000 rounded half-up, less
// the arrears paid; their VAT (16 %, rounded once) is added to a row that
// has VAT, and the total settles the instalment, its arrears, its
// collection charge and the VAT of both. Overdue is counted to the day the
// table opens.
TEST_F(AmortizacionVentanaTest, LasCuotasVencidasSumanMoratorioSoloConLaFormulaSobreCapital) {
  struct Caso {
    int formula;
    const char* filas[5];
  };
  const Caso casos[] = {
      // 2,000 x 3 x 36 / 36000 = 6.00, VAT 0.96; collection 10 + 1.60.
      // 500 x 1 x 36 / 36000 = 0.50, VAT 0.08.
      // 1,234.56 x 2 x 36 / 36000 = 2.46912 -> 2.47, less 0.40 = 2.07,
      // VAT 0.3312 -> 0.33; collection 0.05, VAT 0.008 -> 0.01.
      {2,
       {"3|6.00|16.96|2,134.56|", "||8.00|1,058.00|", "||8.00|1,058.00|", "1|0.50|0.00|500.58|",
        "2|2.07|0.00|1,237.02|"}},
      {1,
       {"3||16.00|2,127.60|", "||8.00|1,058.00|", "||8.00|1,058.00|", "1||0.00|500.00|",
        "2||0.00|1,234.62|"}},
  };
  for (const Caso& caso : casos) {
    ejecutaAdmin("update tipoprestamo set calculomoraid = " + std::to_string(caso.formula) +
                 " where tipoprestamoid = 'F'");
    Amortizacion_Window dialogo(app.getRootWindow(), prestamo);
    dialogo.create();
    if (caso.formula == 2) capturaVentana(dialogo, "tabla-amortizaciones.png");
    FXTable* t = dialogo.tabla();
    ASSERT_EQ(t->getNumRows(), 12);
    ASSERT_EQ(t->getNumColumns(), 18);
    EXPECT_STREQ(t->getColumnText(17).text(), "Seguro Pagado");
    EXPECT_STREQ(t->getItemText(0, 1).text(), FXStringFormat("%02d/%02d/%04d", (today() - 3).day(),
                                                             (today() - 3).month(), (today() - 3).year())
                                                  .text());
    for (int fila = 0; fila < 5; ++fila)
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
