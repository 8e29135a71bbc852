#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <string>
#include <vector>

#include "support/captura.h"
#include "support/traza.h"
#include "ventanacaja.h"

namespace {

// Every voucher id ever drawn is a voucher that stands: no posting was run
// and taken back (a rehearsal draws ids the rollback does not return).
constexpr const char* kSinEnsayos =
    "select pg_sequence_last_value('polizas_polizaid_seq') = max(polizaid) from polizas";

// The quote as the teller's window asks it, and the cash the day's cut
// counts for the receipt once posted: both the hand figure, a deposit's
// commission and VAT in its cash, a withdrawal's out of the account, a
// loan payment what it pays of the loan.
TEST_F(VentanaCajaTest, LaCotizacionEsElEfectivoQueCuentaElCorte) {
  cMovCaja previo = recibo({deposito("AI", 1000), deposito("AH", 504.64)});
  previo.AddNew();
  const long prestamo = prestamoDeMil();
  actuaComoCajero();
  // Before its first instalment falls due, capital alone is a prepayment.
  ejecuta("update parametros set fechacalculo = '2025-01-15'");
  const struct Caso {
    const char* que;
    std::vector<cMoviCaja> lineas;
    const char* efectivo;
  } casos[] = {
      {"un deposito con su comision", {deposito("AH", 254.64)}, "254.64"},
      {"un deposito y un retiro", {deposito("AI", 100.10), retiro("AH", 50.05)}, "50.05"},
      {"solo un retiro", {retiro("AI", 400)}, "-400.00"},
      {"un abono a capital", {pago(prestamo, 200, 0)}, "200.00"},
  };
  for (const Caso& caso : casos) {
    cMovCaja r = recibo(caso.lineas);
    EXPECT_EQ(r.Cotiza().sql(), caso.efectivo) << caso.que;
    r.AddNew();
    EXPECT_EQ(BaseDatosTest::consulta(sqlf("select efectivocaja('CA', array[%li]::bigint[])", r.getFolio())),
              caso.efectivo)
        << caso.que;
  }
  EXPECT_EQ(BaseDatosTest::consulta(kSinEnsayos), "t");
}

// F8: the server quotes the receipt and nothing is written, drawn or held
// open while the teller counts the cash; then it is posted once.
TEST_F(VentanaCajaTest, MientrasSeCuentaNoHayTransaccionYSeRegistraUnaVez) {
  cMovCaja previo = recibo({deposito("AI", 1000)});
  previo.AddNew();
  actuaComoCajero();
  consulta("0001");
  captura(MoviCaja_Window::ID_DEPOSITO, "AH", "250");
  captura(MoviCaja_Window::ID_RETIRO, "AI", "100");
  cajas();
  PGTransactionStatusType estado = PQTRANS_UNKNOWN;
  std::string mientras, cambio;
  respuestas.respondeSi();
  respuestas.alEjecutar([&](FXDialogBox& d) -> FXuint {
    auto& dialogo = dynamic_cast<Pago_Window&>(d);
    dialogo.create();
    estado = PQtransactionStatus(conn);
    mientras =
        BaseDatosTest::consulta("select count(*) || '/' || (select count(*) from foliocaja) from movicaja");
    teclea(dialogo.campoImporte(), "200");
    cambio = dialogo.campoCambio()->getText().text();
    return 1;
  });
  respuestas.responde(MBOX_CLICKED_OK);
  respuestas.respondeNo();
  respuestas.respondeNo();
  manda(MoviCaja_Window::ID_TOTAL);
  EXPECT_EQ(estado, PQTRANS_IDLE);
  EXPECT_EQ(mientras, "1/1");
  // 250.00 + 4.00 + 0.64 - 100.00 = 154.64, paid with 200.00.
  EXPECT_EQ(cambio, "45.36");
  EXPECT_EQ(BaseDatosTest::consulta("select efectivocaja('CA', array[2]::bigint[])"), "154.64");
  EXPECT_EQ(BaseDatosTest::consulta(kSinEnsayos), "t");
}

// F8 on a receipt the server takes: the quote one round trip, the posting
// with its BEGIN and COMMIT another, then the receipt's text, its
// prevention check, and the calculation date and next folio of the window
// cleared for the next member. bench/run-caja sends these same statements
// for each receipt.
TEST_F(VentanaCajaTest, UnF8CotizaEnUnViajeYRegistraEnOtro) {
  actuaComoCajero();
  consulta("0001");
  captura(MoviCaja_Window::ID_DEPOSITO, "AI", "250");
  TrazaSentencias traza(conn);
  registra("250", false, false);
  std::vector<std::string> enviadas = traza.sentencias(TrazaSentencias::PuntosDeGuardado::Incluidos);
  ASSERT_EQ(enviadas.size(), 8u);
  enviadas.resize(6);
  EXPECT_EQ(enviadas, (std::vector<std::string>{"EXECUTE cotizamovcaja", "BEGIN;", "EXECUTE registramovcaja",
                                                "COMMIT;", "select * from spfolio(1,'CA',0);",
                                                "select * from verificaprevencion(1,'CA');"}));
  EXPECT_EQ(traza.viajes(), 6);
}

// Another teller takes the balance while this one hands over the cash: the
// posting is refused, the teller told to get the cash back, and the window
// shows the balance the server now holds (300.00) with the withdrawal
// still captured on it, not the 600.00 it showed before.
TEST_F(VentanaCajaTest, UnRechazoTrasLaEntregaMuestraLosSaldosDelServidor) {
  cMovCaja previo = recibo({deposito("AI", 1000)});
  previo.AddNew();
  actuaComoCajero();
  consulta("0001");
  captura(MoviCaja_Window::ID_RETIRO, "AI", "400");
  ASSERT_EQ(fila(ventana->tablaSaldos(), 0), (std::vector<std::string>{"Ahorro infantil", "600.00"}));
  cajas();
  respuestas.respondeSi();
  respuestas.alEjecutar([this](FXDialogBox& d) -> FXuint {
    ejecutaAdmin(sqlf("select registramovcaja(%li, '[{\"tipo\":\"AI\",\"haber\":700}]', '[]')", socioId));
    auto& dialogo = dynamic_cast<Pago_Window&>(d);
    dialogo.create();
    teclea(dialogo.campoImporte(), "400");
    return 1;
  });
  respuestas.responde(MBOX_CLICKED_OK);
  manda(MoviCaja_Window::ID_TOTAL);
  EXPECT_EQ(cajas(), (Cajas{{"MovCaja", "Registrar ?"},
                            {"Entrega realizada", "Pulse <ENTER> para continuar ..."},
                            {"Error en Validación",
                             "El retiro de 400.00 excede el saldo del socio en AI\nEl recibo no se registró: "
                             "recupere del socio el efectivo que se le entregó."}}));
  EXPECT_EQ(fila(ventana->tablaSaldos(), 0), (std::vector<std::string>{"Ahorro infantil", "-100.00"}));
  EXPECT_EQ(movcaja.Movimientos.count, 1);
  EXPECT_EQ(BaseDatosTest::consulta("select count(*) from movicaja where haber = 400"), "0");
}

// The same withdrawal when the other teller takes the balance before F8:
// the quote refuses it, no cash changes hands, and the window shows the
// balance the server holds (300.00, the withdrawal still captured on it),
// not the 600.00 it read.
TEST_F(VentanaCajaTest, UnRechazoAntesDelEfectivoMuestraLosSaldosDelServidor) {
  cMovCaja previo = recibo({deposito("AI", 1000)});
  previo.AddNew();
  actuaComoCajero();
  consulta("0001");
  captura(MoviCaja_Window::ID_RETIRO, "AI", "400");
  ASSERT_EQ(fila(ventana->tablaSaldos(), 0), (std::vector<std::string>{"Ahorro infantil", "600.00"}));
  ejecutaAdmin(sqlf("select registramovcaja(%li, '[{\"tipo\":\"AI\",\"haber\":700}]', '[]')", socioId));
  cajas();
  respuestas.respondeSi();
  manda(MoviCaja_Window::ID_TOTAL);
  EXPECT_EQ(cajas(), (Cajas{{"MovCaja", "Registrar ?"},
                            {"Error en Validación", "El retiro de 400.00 excede el saldo del socio en AI"}}));
  EXPECT_EQ(fila(ventana->tablaSaldos(), 0), (std::vector<std::string>{"Ahorro infantil", "-100.00"}));
  EXPECT_EQ(movcaja.Movimientos.count, 1);
  EXPECT_EQ(BaseDatosTest::consulta("select count(*) from movicaja where haber = 400"), "0");
}

}  // namespace
