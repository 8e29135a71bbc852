#include "cashdesk/wabonoparcial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cajabd.h"
#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "loans/consultasabono.h"
#include "support/captura.h"
#include "support/respondedor.h"
#include "support/ventanas.h"

// The partial-payment dialog over a stored loan: what it shows on opening,
// the lines it hands the receipt, and what the posting of those lines
// leaves on the loan. The loan of PrestamoBDTest granted on 1 January 2026
// (10,000.00, fixed instalment 945.60), seen on 1 February, when its first
// instalment (capital 745.60, interest 200.00, VAT 32.00) falls due.
namespace {

using Filas = std::vector<std::vector<std::string>>;

class AbonoParcialTest : public CajaBDTest {
protected:
  void SetUp() override {
    CajaBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        sqlf("insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro,"
             "  cuentacomision, cuentaivacomision, aplicasaldo, cuentaorden, cuentaordendeudor, "
             "cuentaordenacredor, aceptadeposito, aceptaretiro)"
             "  values ('0A', 'Cobranza', '%s', '', '', '%s', 'N', 'N', '', '', 'S', 'N'),"
             "  ('0B', 'Comision', '%s', '', '', '%s', 'N', 'N', '', '', 'S', 'N'),"
             "  ('0C', 'Seguro', '%s', '', '', '%s', 'N', 'N', '', '', 'S', 'N'),"
             "  ('AG', 'Ahorro en garantia', '%s', '%s', '', '', 'S', 'N', '', '', 'S', 'S');"
             "update tipoprestamo set clavemovigarantia = 'AG' where tipoprestamoid = 'F';",
             kComision, kIva, kComision, kIva, kComision, kIva, kAhorro, kAhorro));
    Catalogo::LoadTipoMovimiento();
    Catalogo::LoadTipoPrestamo();
    id = otorgaYEntregaEn(2026);
    fechaCalculo("2026-02-01");
    gIVA = 0.16;
    // The loan's dues are those of the teller's calculation date; the
    // teller holds the counter's key alone.
    copiaCampo(glogin, valor("select session_user").c_str());
    otorgaModulos(rolActual, {"0601"});
    recibo.setSocioID(socioId);
  }
  void TearDown() override {
    gIVA = 0;
    gBonificaEnPagoPuntual = 0;
    gPorcentajeBonifica = 0;
    glogin[0] = '\0';
    CajaBDTest::TearDown();
  }
  void fechaCalculo(const char* fecha) const {
    ejecuta(sqlf("update parametros set fechacalculo = '%s' where usuarioid = session_user", fecha));
  }
  // The first instalment's charges and interest, as the case wants them.
  void primeraAmortizacion(const char* asignaciones) const {
    ejecuta(
        sqlf("update amortizaciones set %s where prestamoid = %li and numamortizacion = 1", asignaciones, id)
            .c_str());
  }
  void permiteBonificar() { otorgaModulos(rolActual, {"0601", "BONIFICA"}); }
  cPrestamos& prestamo() {
    actual.setReferenciaPrestamo("PR00000001");
    actual.Find();
    return actual;
  }
  std::vector<std::string> lineas() {
    std::vector<std::string> vistas;
    for (int i = 0; i < recibo.Movimientos.count; ++i) {
      const cMoviCaja l = recibo.Movimientos.Item(i);
      vistas.push_back(std::string(l.getTipoMovimientoID()) + " " + CurrencyField(l.getDebe()).get().text() +
                       " " + CurrencyField(l.getIvaComisiones()).get().text());
    }
    return vistas;
  }
  static void pulsa(FXWindow* d, FXSelector id) { d->handle(d, FXSEL(SEL_COMMAND, id), nullptr); }
  static std::string pagado(FXWindow* d, const char* etiqueta) {
    FXTextField* adeudo = campoDe(d, etiqueta);
    return adeudo ? static_cast<FXTextField*>(adeudo->getNext())->getText().text() : "(sin campo)";
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  long id = 0;
  cPrestamos actual;
  cMovCaja recibo;
  MontosCaja montos;
};

// The dues on opening: the balance as capital, the charges the server
// computes (collection with the company's VAT), the punctual-payment bonus
// of 5 % of 84.90 rounded half-up on its decimal value, and the discount
// number only for a user holding "BONIFICA".
TEST_F(AbonoParcialTest, AlAbrirMuestraLoQueDebe) {
  primeraAmortizacion("interesnormal = 84.90, cobranza = 100");
  ejecuta("update empresa set bonificaenpagopuntual = 1, porcentajebonifica = 5");
  gBonificaEnPagoPuntual = 1;
  {
    AbonoParcial_Window dialogo(app.getRootWindow(), prestamo(), recibo, montos);
    dialogo.create();
    capturaVentana(dialogo, "abonoparcial.png");
    EXPECT_EQ(muestra(&dialogo, "Capital:"), "10,000.00");
    EXPECT_EQ(muestra(&dialogo, "Interes Normal:"), "84.90");
    EXPECT_EQ(muestra(&dialogo, "Cobranza:"), "100.00");
    EXPECT_EQ(muestra(&dialogo, "IVA Cobranza:"), "16.00");
    EXPECT_EQ(muestra(&dialogo, "Bonifica Automatica:"), "      4.25");
    EXPECT_TRUE(campoDe(&dialogo, "Bonifica Automatica:")->isEnabled());
    EXPECT_FALSE(campoDe(&dialogo, "Autoriza Bonifica No.:")->isEnabled());
    EXPECT_FALSE(campoDe(&dialogo, "Amortizaciones a pagar")->isEnabled());
  }
  permiteBonificar();
  AbonoParcial_Window dialogo(app.getRootWindow(), prestamo(), recibo, montos);
  EXPECT_TRUE(campoDe(&dialogo, "Autoriza Bonifica No.:")->isEnabled());
  EXPECT_TRUE(respuestas.cajas.empty());
}

// "&Aceptar" before any split posts nothing; one that paid only a charge
// appends nothing either (the charge never goes without its payment).
TEST_F(AbonoParcialTest, SinPagoNoSeAgregaNada) {
  primeraAmortizacion("cobranza = 60");
  ejecuta("update empresa set abonointeres = 1");
  AbonoParcial_Window dialogo(app.getRootWindow(), prestamo(), recibo, montos);
  pulsa(&dialogo, AbonoParcial_Window::ID_AGREGAR);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
  EXPECT_EQ(respuestas.cajas[0].texto, "La cantidad debe ser mayor a 0");

  teclea(&dialogo, "**** PAGO ****", "50");
  pulsa(&dialogo, AbonoParcial_Window::ID_DISTRIBUYE);
  EXPECT_EQ(pagado(&dialogo, "Cobranza:"), "43.10");
  EXPECT_EQ(pagado(&dialogo, "IVA Cobranza:"), "6.90");
  pulsa(&dialogo, AbonoParcial_Window::ID_AGREGAR);
  EXPECT_EQ(respuestas.cajas.back().texto, "La cantidad debe ser mayor a 0");
  pulsa(&dialogo, AbonoParcial_Window::ID_AGREGAR);
  EXPECT_TRUE(lineas().empty());
}

// 1,100.00 pays the collection charge 10.00 with its 1.60 of VAT, the
// interest 200.00 with its 32.00, the instalment's capital 745.60, the
// savings 25.00, and the rest 85.80 on capital: 831.40. The receipt gets
// the payment, the collection line and the savings line of the type's
// guarantee movement; posted, the loan owes exactly what was left.
TEST_F(AbonoParcialTest, ElPagoLlegaAlReciboYAlPrestamo) {
  primeraAmortizacion("cobranza = 10, ahorro = 25");
  AbonoParcial_Window dialogo(app.getRootWindow(), prestamo(), recibo, montos);
  teclea(&dialogo, "**** PAGO ****", "1,100.00");
  pulsa(&dialogo, AbonoParcial_Window::ID_DISTRIBUYE);
  EXPECT_TRUE(respuestas.cajas.empty());
  EXPECT_EQ(pagado(&dialogo, "Capital:"), "831.40");
  EXPECT_EQ(pagado(&dialogo, "Ahorro:"), "25.00");
  pulsa(&dialogo, AbonoParcial_Window::ID_AGREGAR);
  EXPECT_EQ(lineas(), (std::vector<std::string>{"00 1,063.40 0.00", "0A 11.60 1.60", "AG 25.00 0.00"}));
  EXPECT_DOUBLE_EQ(montos.SaldoNuevo.asDouble(), 9168.60);

  sabanaDelEfectivo(recibo);
  recibo.AddNew();
  EXPECT_EQ(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", id)), "9168.60");
  EXPECT_EQ(filas(sqlf("select claveestadocredito, cobranzapagado, ahorropagado from amortizaciones"
                       " where prestamoid = %li and numamortizacion = 1",
                       id)),
            (Filas{{"LIQ", "10.00", "25.00"}}));
  EXPECT_EQ(filas(sqlf("select * from verificacobranza(%li, 0)", id)), (Filas{{"0.00", "0.00"}}));
  EXPECT_EQ(valor("select count(*) from polizas where cuadrada(polizaid) = 0"), "0");
  EXPECT_EQ(valor("select sum(debe) - sum(haber) from movipolizas"), "0.00");
}

// A concept longer than its 255 characters is refused before any line
// reaches the receipt; one of 255, accents included, goes whole.
TEST_F(AbonoParcialTest, UnConceptoMasLargoQueSuColumnaNoLlegaAlRecibo) {
  const std::string concepto = std::string(253, 'c') + "ón";
  AbonoParcial_Window dialogo(app.getRootWindow(), prestamo(), recibo, montos);
  teclea(&dialogo, "**** PAGO ****", "1,000.00");
  pulsa(&dialogo, AbonoParcial_Window::ID_DISTRIBUYE);
  busca<FXText>(&dialogo)->setText((concepto + "!").c_str());
  pulsa(&dialogo, AbonoParcial_Window::ID_AGREGAR);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
  EXPECT_EQ(respuestas.cajas[0].texto, "El concepto no puede pasar de 255 caracteres");
  EXPECT_TRUE(lineas().empty());

  busca<FXText>(&dialogo)->setText(concepto.c_str());
  pulsa(&dialogo, AbonoParcial_Window::ID_AGREGAR);
  ASSERT_FALSE(lineas().empty());
  EXPECT_EQ(recibo.Movimientos.Item(0).getConcepto(), concepto);
}

// "&Liquidar" asks for the balance, the interest and the insurance of the
// instalments due and in course with its VAT; posted, the loan is settled
// and the insurance reaches its rule's accounts.
TEST_F(AbonoParcialTest, LaLiquidacionDejaElPrestamoEnCero) {
  primeraAmortizacion("seguro = 12");
  ejecuta(
      "select spicargoprestamo('F','2-02-03-00-00-00-00','Seguro',1,1,0,0,99999,0,0,1,0,'',"
      "'2-02-01-00-00-00-00')");
  AbonoParcial_Window dialogo(app.getRootWindow(), prestamo(), recibo, montos);
  pulsa(&dialogo, AbonoParcial_Window::ID_LIQUIDAR);
  EXPECT_EQ(muestra(&dialogo, "**** PAGO ****"), "10,245.92");
  EXPECT_EQ(pagado(&dialogo, "IVA Seguro:"), "1.92");
  pulsa(&dialogo, AbonoParcial_Window::ID_AGREGAR);
  EXPECT_EQ(lineas(), (std::vector<std::string>{"00 10,232.00 0.00", "0C 13.92 1.92"}));
  EXPECT_DOUBLE_EQ(montos.SaldoNuevo.asDouble(), 0);
  sabanaDelEfectivo(recibo);
  recibo.AddNew();
  EXPECT_EQ(filas(sqlf("select saldoprestamo, claveestadocredito from prestamos where prestamoid = %li", id)),
            (Filas{{"0.00", "LIQ"}}));
  // The insurance goes to its rule's accounts, not to the insurance type's.
  EXPECT_EQ(filas("select rtrim(cuentaid), debe, haber from movipolizas where referencia_pol ="
                  " (select polizaid from movicaja where tipomovimientoid = '0C') order by nummovimiento"),
            (Filas{{kCaja, "13.92", "0.00"},
                   {"2-02-01-00-00-00-00", "0.00", "1.92"},
                   {"2-02-03-00-00-00-00", "0.00", "12.00"}}));
}

// An officer's discount of this loan forgives what it says, is used up by
// the posting and shows in the month's pre-closing (of the loan paid out);
// the same number again discounts nothing.
TEST_F(AbonoParcialTest, LaBonificacionAutorizadaSeUsaUnaVez) {
  ejecuta(sqlf("insert into autorizabonificacion (numero, prestamoid, bonnormal) values (31, %li, 50)", id));
  permiteBonificar();
  ejecuta(
      sqlf("update tipoprestamo set ordendeudornormalbonificado = '%s', ordenacredornormalbonificado = '%s'",
           kOrdenDeudor, kOrdenAcreedor));
  AbonoParcial_Window dialogo(app.getRootWindow(), prestamo(), recibo, montos);
  teclea(&dialogo, "Autoriza Bonifica No.:", "31");
  teclea(&dialogo, "**** PAGO ****", "1000");
  pulsa(&dialogo, AbonoParcial_Window::ID_DISTRIBUYE);
  EXPECT_EQ(pagado(&dialogo, "Interes Normal:"), "150.00");
  EXPECT_EQ(pagado(&dialogo, "I.V.A.:"), "24.00");
  EXPECT_EQ(dialogo.montosPorAplicar().Bonificacion, Dinero::deCentavos(5000));
  EXPECT_EQ(dialogo.montosPorAplicar().Autorizacion, 31);
  pulsa(&dialogo, AbonoParcial_Window::ID_AGREGAR);
  sabanaDelEfectivo(recibo);
  recibo.AddNew();
  EXPECT_EQ(valor("select usada from autorizabonificacion where numero = 31"), "t");
  EXPECT_EQ(valor("select bonificacion || ' ' || autorizacionbonificacion from movicaja where "
                  "tipomovimientoid = '00'"),
            "50.00 31");
  // The month's pre-closing, the manager's, counts the interest the
  // discount forgave.
  const std::string gerente = creaUsuario("ge");
  otorgaModulos(gerente, {"0905"});
  actuaComo(gerente);
  valor("select precierre(to_char(current_date, 'YYYY-MM-DD'))");
  EXPECT_EQ(valor(sqlf("select bonificacionintenperiodo || ' ' || bonificacionmorenperiodo from precorte"
                       " where prestamoid = %li",
                       id)),
            "50.00 0.00");

  cMovCaja otro;
  otro.setSocioID(socioId);
  AbonoParcial_Window segundo(app.getRootWindow(), prestamo(), otro, montos);
  teclea(&segundo, "Autoriza Bonifica No.:", "31");
  teclea(&segundo, "**** PAGO ****", "100");
  pulsa(&segundo, AbonoParcial_Window::ID_DISTRIBUYE);
  EXPECT_EQ(segundo.montosPorAplicar().Bonificacion, Dinero());
  EXPECT_EQ(segundo.montosPorAplicar().Autorizacion, 0);
}

// A payment typed that is not an amount is refused naming the field; the
// split is not asked for and nothing reaches the receipt.
TEST_F(AbonoParcialTest, UnPagoQueNoEsImporteNoSeReparte) {
  AbonoParcial_Window dialogo(app.getRootWindow(), prestamo(), recibo, montos);
  for (const char* tecleado : {"abc", "1.000,50", "$100"}) {
    respuestas.cajas.clear();
    teclea(&dialogo, "**** PAGO ****", tecleado);
    pulsa(&dialogo, AbonoParcial_Window::ID_DISTRIBUYE);
    ASSERT_EQ(respuestas.cajas.size(), 1u) << tecleado;
    EXPECT_EQ(respuestas.cajas[0].texto,
              std::string("El campo \"PAGO\" no tiene un importe válido: ") + tecleado);
    EXPECT_EQ(pagado(&dialogo, "Capital:"), "") << tecleado;
  }
  pulsa(&dialogo, AbonoParcial_Window::ID_AGREGAR);
  EXPECT_TRUE(lineas().empty());
}

// The punctual payment the windows show is the server's, worked by hand:
// the company's percentage of the interest rounded half-up once, the VAT
// at the loan's 16 % on what is paid, nothing with arrears or while the
// company grants no bonus.
TEST_F(AbonoParcialTest, ElPagoPuntualEsElDelServidor) {
  const struct {
    int otorga;
    const char *porcentaje, *interes, *moratorio, *iva, *esperado;
  } casos[] = {
      {1, "20", "750.00", "0", "120.00", "t 600.00 150.00 96.00"},
      // 10 % of 333.33 is 33.333; the 300.00 paid carry 48.00 of VAT.
      {1, "10", "333.33", "0", "53.33", "t 300.00 33.33 48.00"},
      // 12.5 % of 100.04 is 12.505, half a cent up; 87.53 × 16 % is 14.0048.
      {1, "12.5", "100.04", "0", "16.01", "t 87.53 12.51 14.00"},
      {1, "20", "750.00", "0.01", "120.00", "f 750.00 0.00 120.00"},
      {0, "20", "750.00", "0", "120.00", "f 750.00 0.00 120.00"},
  };
  for (const auto& c : casos) {
    ejecuta(sqlf("update empresa set bonificaenpagopuntual = %i, porcentajebonifica = %s", c.otorga,
                 c.porcentaje));
    EXPECT_EQ(valor(sqlf("select concat_ws(' ', aplica, interes, bonificacion, iva)"
                         " from pagopuntual(%li, %s, %s, %s)",
                         id, c.interes, c.moratorio, c.iva)),
              c.esperado)
        << c.porcentaje << " " << c.interes << " " << c.moratorio;
  }
}

// Every payment from 0.01 to 700.00, typed as the teller types it, read by
// the payment field, sent as the window sends it and split by the server
// on the dues of 15 February (collection 10.00 with its VAT, 14 days of
// arrears, the instalment's interest): the lines the window builds from
// each answer carry the server's figures to the cent and add up to the
// payment. The payments up to 11.60 pay the collection charge alone, and
// the window refuses them whole, as it refuses any charge without its
// payment.
TEST_F(AbonoParcialTest, SetentaMilPagosSonLosDelServidor) {
  fechaCalculo("2026-02-15");
  primeraAmortizacion("cobranza = 10");
  ejecuta("update empresa set abonointeres = 1");
  std::vector<Dinero> tecleados;
  std::string pagos;
  for (long long centavos = 1; centavos <= 70000; ++centavos) {
    tecleados.push_back(montoCapturado(Dinero::deCentavos(centavos).texto().c_str(), "PAGO"));
    pagos += sqlf(centavos == 1 ? "%m" : ",%m", tecleados.back());
  }
  const Resultado repartos = Engine::Busca(
      sqlf("with a as materialized (select * from adeudoabono(%li))"
           " select r.* from a cross join unnest(array[",
           id) +
          pagos +
          "]::numeric[]) with ordinality p(pago, n)"
          " cross join lateral repartoabono(p.pago, a.cobranza, a.ivacobranza, a.comision, a.ivacomision,"
          "   a.moratorio, a.normal, a.ivainteres, a.seguro, a.ivaseguro, a.capital, a.ahorro, a.tasainteres,"
          "   a.tasacargos) r order by p.n",
      connEnUso());
  ASSERT_EQ(repartos.filas(), 70000);
  const cPrestamos& elPrestamo = prestamo();
  for (int i = 0; i < repartos.filas(); ++i) {
    const FilaResultado fila(repartos.get(), i);
    const Dinero& tecleado = tecleados[static_cast<size_t>(i)];
    cMovCaja enCaja;
    enCaja.setSocioID(socioId);
    if (tecleado <= Dinero::deCentavos(1160)) {
      ASSERT_EQ(fila.monto(0) + fila.monto(1), tecleado) << tecleado.texto();
      try {
        agregaLineasAbono(enCaja, elPrestamo, montosDelReparto(fila), "");
        FAIL() << "aceptado: " << tecleado.texto();
      } catch (const ErrorTexto& error) {
        ASSERT_STREQ(error.what(), "La cantidad debe ser mayor a 0") << tecleado.texto();
      }
      ASSERT_EQ(enCaja.Movimientos.count, 0) << tecleado.texto();
      continue;
    }
    agregaLineasAbono(enCaja, elPrestamo, montosDelReparto(fila), "");
    const cMoviCaja pago = enCaja.Movimientos.Item(0);
    const auto texto = [](Dinero monto) { return monto.sql(); };
    const std::string leido = texto(pago.getCobranza()) + " " + texto(pago.getIvaCobranza()) + " " +
                              texto(pago.getIntMoratorio()) + " " + texto(pago.getIntNormal()) + " " +
                              texto(pago.getIva()) + " " + texto(pago.getCapital());
    const std::string servidor = std::string(fila.texto(0)) + " " + fila.texto(1) + " " + fila.texto(4) +
                                 " " + fila.texto(5) + " " + fila.texto(6) + " " + fila.texto(9);
    ASSERT_EQ(leido, servidor) << tecleado.texto();
    Dinero enLineas;
    for (int l = 0; l < enCaja.Movimientos.count; ++l) enLineas += enCaja.Movimientos.Item(l).getDebe();
    ASSERT_EQ(enLineas, tecleado) << tecleado.texto();
  }
}

// Eight tellers pay a collection charge of 1.00 (and its 0.16 of VAT) on
// the same loan at once, on the first instalment's due date, when its
// 8.00 of collection is owed; then, its 200.00 of interest and 32.00 of VAT
// paid, eight tellers pay 100.00 of capital at once, in the loan's order
// now that nothing before capital is owed. The loan's lock makes each
// round apply in turn: 8.00 of collection paid and exactly 800.00 of
// capital less.
TEST_F(AbonoParcialTest, OchoCajerosSobreUnPrestamo) {
  primeraAmortizacion("cobranza = 8");
  fechaCalculo(
      valor(sqlf("select fechadepago from amortizaciones where prestamoid = %li and numamortizacion = 1", id))
          .c_str());
  const auto ochoALaVez = [&](const std::string& lineas) {
    const auto fallas = enParalelo(8, [&](int, const Corre& corre) { corre(registroDe(socioId, lineas)); });
    for (const std::string& falla : fallas) EXPECT_EQ(falla, "");
  };
  ochoALaVez(sqlf(R"([{"tipo":"0A","debe":1.16,"ivacomisiones":0.16,"prestamoid":%li}])", id));
  const std::string interes =
      sqlf(R"([{"tipo":"00","debe":232,"intnormal":200,"iva":32,"prestamoid":%li}])", id);
  ASSERT_EQ(error(registroDe(socioId, interes)), "");
  ochoALaVez(sqlf(R"([{"tipo":"00","debe":100,"capital":100,"prestamoid":%li}])", id));
  EXPECT_EQ(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", id)), "9200.00");
  EXPECT_EQ(
      valor(sqlf("select cobranzapagado from amortizaciones where prestamoid = %li and numamortizacion = 1",
                 id)),
      "8.00");
  EXPECT_EQ(valor("select count(*) from polizas where cuadrada(polizaid) = 0"), "0");
}

}  // namespace
