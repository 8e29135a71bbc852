/*
 * Drives the over-loan dialog against a test database, from the amounts it shows to the rows it
 * leaves. The fixture stores a delivered loan with known dues and a guarantor, then loads it into
 * the object that each dialog receives by pointer. The tests type into fields found by their
 * labels and send commands straight to the window. Scripted answers stand in for the user at the
 * message boxes, whose texts are recorded for checking. One test covers the remainder and the
 * refusal of a short amount, the other the joint storing of new loan and settlement.
 */
#include "loans/wsobreprestamo.h"

#include <gtest/gtest.h>

#include <string>

#include "cashdesk/cajabd.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "loans/catalogo_prestamos.h"
#include "support/captura.h"
#include "support/respondedor.h"
#include "support/ventanas.h"

namespace {

// A loan of 3,000.00, paid out from the general till, whose first instalment fell due five days ago with
// 150.00 of interest (24.00 of VAT) and no arrears rate, with one
// guarantor; its dues are today's. The teller's till and series post the
// settlement.
class SobrePrestamoTest : public CajaBDTest {
protected:
  void SetUp() override {
    CajaBDTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the inserts below would run on a half-prepared fixture.
    if (HasFatalFailure()) return;
    const date otorga = today() - 25;
    // The function's result is the new loan's key, kept because the later updates and checks
    // address the old loan by it.
    viejo = std::stol(valor(
        sqlf("select spiprestamos('PR00000001',3000,3000,12,'%s','%s','F',24,0,%li,0,1,%i,'%s','HIP',0,'VIG',"
             "'CON',1,2,0,NULL,0,0,0,0,0,0,'%s','N',0,0,0,0)",
             otorga.AsChar(), (otorga + 360).AsChar(), socioId, otorga.day(), (today() - 5).AsChar(),
             otorga.AsChar())));
    entrega("PR00000001", socioId, 3000);
    // Fixing interest and VAT on every instalment, zero on all but the first, makes the settlement
    // a known sum: 3,000.00 + 150.00 + 24.00 = 3,174.00.
    ejecuta(
        sqlf("update amortizaciones set interesnormal = case numamortizacion when 1 then 150 else 0 end,"
             " iva = case numamortizacion when 1 then 24 else 0 end,"
             " fechadepago = case numamortizacion when 1 then current_date - 5 else fechadepago end"
             " where prestamoid = %li",
             viejo));
    // The guarantor as the loan's checks want one: with an address and
    // scoring answers.
    ejecuta(
        "insert into estadomex (claveestadomex, nombreestadomex) values ('OAX', 'Oaxaca');"
        "insert into ciudadmex (estadomexid, claveciudadmex, nombreciudadmex) select estadomexid, '067', "
        "'Oaxaca'"
        "  from estadomex;"
        "insert into tipoasentamiento (asentamiento) values ('Colonia');"
        "insert into colonia (ciudadmexid, nombrecolonia, cp, tipoasentamientoid)"
        "  select ciudadmexid, 'Centro', 68000, tipoasentamientoid from ciudadmex, tipoasentamiento;"
        "insert into sujeto (paterno, nombre) values ('Lopez', 'Ana');"
        "insert into domicilio (ciudadmexid, sujetoid, calle, coloniaid)"
        "  select ciudadmexid, (select max(sujetoid) from sujeto), 'Hidalgo', coloniaid from colonia;");
    // Here max(sujetoid) stands for the guarantor inserted just before, so no other person may be
    // added in between. The scoring insert takes every row of avales and relies on this one being
    // alone there.
    ejecuta(
        sqlf("insert into avales (prestamoid, sujetoid, porcentajeavala, relacionconsocio, noaval)"
             " select %li, max(sujetoid), 100, 'Hermana', 1 from sujeto;"
             "insert into scoring (avalid, genero, estadocivil, tipovivienda, tiempoendomicilio,"
             "  tiempoentrabajo, ingresomensual, egresomensual, dependienteseconomicos, calificacionburo)"
             " select avalid, 1, 1, 1, 1, 1, 10000, 5000, 0, 1 from avales",
             viejo));
    Catalogo::LoadTipoPrestamo();
    // The loan is read only after its dues and guarantor are in place; a failed look-up stops the
    // test here instead of handing the dialog an empty loan.
    actual.setReferenciaPrestamo("PR00000001");
    actual.Find();
    ASSERT_FALSE(actual.IsNew());
  }
  void TearDown() override {
    // The catalogue, series and till account are globals that outlive the fixture, so they are
    // emptied lest the next test inherit them.
    Catalogo::TipoPrestamo.clear();
    serie_user[0] = gcuentacaja[0] = '\0';
    CajaBDTest::TearDown();
  }

  // Finds a field by the label just before it or, when the field is the first child of its parent,
  // by the label before that parent. Where a label repeats, cual picks the occurrence counting
  // from 0. The result is null if there is none: texto turns that into a readable mismatch, but a
  // direct setText needs the field to exist.
  static FXTextField* campo(FXWindow* d, const char* etiqueta, int cual = 0) {
    auto campos = todos<FXTextField>(d, [&](FXTextField* t) {
      auto* e = dynamic_cast<FXLabel*>(t->getPrev() ? t->getPrev() : t->getParent()->getPrev());
      return e && e->getText() == etiqueta;
    });
    return cual < static_cast<int>(campos.size()) ? campos[cual] : nullptr;
  }
  static void pulsa(FXWindow* d, FXSelector id) { d->handle(d, FXSEL(SEL_COMMAND, id), nullptr); }
  static std::string texto(FXTextField* t) { return t ? t->getText().text() : "(sin campo)"; }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  // The dialogs hold a pointer to this loan, so it lives in the fixture and outlasts them.
  cPrestamos actual;
  long viejo = 0;
};

// The dialog shows what settles the current loan; "..." and "&Aceptar" give
// the remainder of the amount typed, and an amount under the TOTAL is
// refused before anything is asked or stored.
TEST_F(SobrePrestamoTest, ElSobranteYUnMontoQueNoLiquida) {
  SobrePrestamo_Window dialogo(app.getRootWindow(), &actual);
  dialogo.create();
  capturaVentana(dialogo, "sobreprestamo.png");
  EXPECT_EQ(texto(campo(&dialogo, "TOTAL")), "3,174.00");
  EXPECT_EQ(texto(campo(&dialogo, "Capital:")), "3,000.00");
  EXPECT_EQ(texto(campo(&dialogo, "Interes:")), "150.00");
  EXPECT_EQ(texto(campo(&dialogo, "IVA")), "24.00");
  // Both loans have a "Ref.:" field; index 1 is the second, the new loan's.
  EXPECT_EQ(texto(campo(&dialogo, "Ref.:", 1)), "PR00000002S");
  EXPECT_EQ(
      texto(campo(&dialogo, "1er Pago:")),
      FXStringFormat("%d/%d/%d", (today() + 8).day(), (today() + 8).month(), (today() + 8).year()).text());

  const long prestamos = cuenta("prestamos");
  struct Caso {
    const char* monto;
    const char* sobrante;
  };
  // The remainder is the amount less 3,174.00, and it may be negative: 3,000.00 gives -174.00.
  // Calculating shows it without any refusal.
  for (const Caso& caso : {Caso{"4000", "826.00"}, Caso{"3174", "0.00"}, Caso{"3000", "-174.00"}}) {
    campo(&dialogo, "M O N T O")->setText(caso.monto);
    pulsa(&dialogo, SobrePrestamo_Window::ID_CALCULA);
    EXPECT_EQ(texto(campo(&dialogo, "Sobrante")), caso.sobrante) << caso.monto;
  }
  // Calculating with 4000 leaves 826.00 on display, so the 0.00 expected after accepting can only
  // come from a fresh calculation. The extra 0.004 must vanish in rounding to cents, still
  // counting as the exact TOTAL.
  campo(&dialogo, "M O N T O")->setText("4000");
  pulsa(&dialogo, SobrePrestamo_Window::ID_CALCULA);
  campo(&dialogo, "M O N T O")->setText("3174.004");
  respuestas.respondeNo();
  pulsa(&dialogo, SobrePrestamo_Window::ID_AGREGAR);
  ASSERT_FALSE(respuestas.cajas.empty());
  EXPECT_EQ(respuestas.cajas.back().texto, "Registrar ?") << "el TOTAL justo liquida";
  EXPECT_EQ(cuenta("prestamos"), prestamos) << "con No nada se guarda";
  EXPECT_EQ(texto(campo(&dialogo, "Sobrante")), "0.00") << "recalculado al aceptar";
  // Emptied so that the single box expected next proves the refusal came without the question.
  respuestas.cajas.clear();
  campo(&dialogo, "M O N T O")->setText("3174.00");
  pulsa(&dialogo, SobrePrestamo_Window::ID_CALCULA);
  campo(&dialogo, "M O N T O")->setText("3000");
  pulsa(&dialogo, SobrePrestamo_Window::ID_AGREGAR);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
  EXPECT_EQ(respuestas.cajas[0].texto,
            "El monto del Sobre-Prestamo no alcanza a liquidar el TOTAL del prestamo actual");
  EXPECT_EQ(texto(campo(&dialogo, "Sobrante")), "-174.00");
  EXPECT_EQ(cuenta("prestamos"), prestamos);
}

// "Transacción exitosa" leaves the old loan settled and the new one an
// over-loan from it, with the guarantor copied; when the settlement fails
// the new loan goes too.
TEST_F(SobrePrestamoTest, ElNuevoPrestamoYLaLiquidacionVanJuntos) {
  const long prestamos = cuenta("prestamos");
  {
    // This dialog takes its amounts while 150.00 of interest is still due; the update after it
    // lowers the stored figure to 100.00, so the two disagree on accepting.
    SobrePrestamo_Window dialogo(app.getRootWindow(), &actual);
    dialogo.create();
    // Paid meanwhile elsewhere: the amounts shown would pay more than is owed.
    ejecuta(
        sqlf("update amortizaciones set interesnormal = 100 where prestamoid = %li and numamortizacion = 1",
             viejo));
    campo(&dialogo, "M O N T O")->setText("4000");
    respuestas.respondeSi();
    pulsa(&dialogo, SobrePrestamo_Window::ID_AGREGAR);
    // The first box is the question and the second the error, so the failure comes after the user
    // has agreed; the unchanged counts of loans and guarantors show that nothing of the new loan
    // stayed.
    ASSERT_EQ(respuestas.cajas.size(), 2u);
    EXPECT_EQ(respuestas.cajas[1].titulo, "Error en Validación");
    EXPECT_EQ(
        respuestas.cajas[1].texto,
        "El sobre-prestamo paga 150.00 de interes del prestamo PR00000001 y el servidor calcula 100.00");
    EXPECT_EQ(cuenta("prestamos"), prestamos);
    EXPECT_EQ(cuenta("avales"), 1);
  }
  // Puts the interest back before a new dialog reads the loan, so shown and stored amounts agree
  // this time.
  ejecuta(sqlf("update amortizaciones set interesnormal = 150 where prestamoid = %li and numamortizacion = 1",
               viejo));
  respuestas.cajas.clear();
  SobrePrestamo_Window dialogo(app.getRootWindow(), &actual);
  dialogo.create();
  campo(&dialogo, "M O N T O")->setText("4000");
  respuestas.respondeSi();
  pulsa(&dialogo, SobrePrestamo_Window::ID_AGREGAR);
  ASSERT_EQ(respuestas.cajas.size(), 2u);
  EXPECT_EQ(respuestas.cajas[1].texto, "Transacción exitosa");
  EXPECT_EQ(
      valor(sqlf("select saldoprestamo || ' ' || claveestadocredito from prestamos where prestamoid = %li",
                 viejo)),
      "0.00 LIQ");
  EXPECT_EQ(
      valor("select montoprestamo || ' ' || essobreprestamo || ' ' || referenciaprestamoorigen || ' ' ||"
            " (fecha_otorga = current_date) from prestamos where referenciaprestamo = 'PR00000002S'"),
      "4000.00 1 PR00000001 true");
  // One row means the guarantor was copied once, and the flag marks the copy as belonging to an
  // over-loan.
  EXPECT_EQ(
      valor(
          "select count(*) || ' ' || min(a.essobreprestamo) from avales a join prestamos p using (prestamoid)"
          " where p.referenciaprestamo = 'PR00000002S'"),
      "1 1");
}

}  // namespace
