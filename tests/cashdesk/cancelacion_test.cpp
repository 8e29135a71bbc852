#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cajabd.h"
#include "cashdesk/wcancelamovimiento.h"
#include "foundation/respaldo.h"
#include "support/captura.h"
#include "ventanacaja.h"

namespace {

using Filas = std::vector<std::vector<std::string>>;

class Cancelacion : public CajaBDTest {
protected:
  // What a receipt can change of a loan and of the member's balances.
  Filas estado(long prestamo) const {
    Filas todo = filas(
        sqlf("select numamortizacion, abonopagado, interespagado, moratoriopagado, moratoriodevengado, "
             "moratoriodesde,"
             " claveestadocredito, ultimoabono, interesnormal from amortizaciones where prestamoid = %li"
             " union all select 0, saldoprestamo, comisionpagada, 0, 0, fechaultimopago, claveestadocredito, "
             "null, 0"
             " from prestamos where prestamoid = %li order by 1",
             prestamo, prestamo));
    for (auto& fila : filas(sqlf("select tipomovimientoid, saldo from spssaldosmov(%li)", socioId)))
      todo.push_back(fila);
    return todo;
  }
  // A voucher's lines with debit and credit swapped.
  std::vector<LineaPoliza> invertida(long poliza) const {
    std::vector<LineaPoliza> lineas = lineasDe(poliza);
    for (LineaPoliza& l : lineas) std::swap(l[1], l[2]);
    return lineas;
  }
};

// A receipt with a savings deposit and a loan payment (on the first
// instalment's due date, its 200.00 of interest and 100.00 of capital) is
// undone whole: the loan and its instalments, and the member's balances,
// are as before it; each of its vouchers is mirrored by a balanced voucher
// of today; its lines stand cancelled by the user who did it. Nothing is
// deleted.
TEST_F(Cancelacion, DeshaceElReciboEntero) {
  tipoSinIva();
  const long prestamo = otorgaYEntregaEn(2025, "E");
  diaDeCalculo("2025-02-01");
  registraRecibo({deposito("AH", 1000)});
  const Filas antes = estado(prestamo);
  const long folio = registraRecibo({deposito("AH", 500), pago(prestamo, 100, 200)});
  ASSERT_NE(estado(prestamo), antes);
  const long vouchers = cuenta("polizas");

  EXPECT_EQ(cancelaRecibo(folio), "");
  EXPECT_EQ(estado(prestamo), antes);
  EXPECT_EQ(valor(sqlf("select string_agg(distinct estatusmovicaja || '/' || usuariocancela || '/' ||"
                       " (fechacancela is not null), ',') from movicaja where referenciacaja = %li",
                       folio)),
            "C/" + valor("select session_user") + "/true");
  EXPECT_EQ(valor(sqlf("select count(*) from movicaja where referenciacaja = %li", folio)), "2");
  const Filas reversas = filas(
      "select r.polizaid, r.reversaid, cuadrada(r.reversaid), z.fecha = current_date, z.serie"
      " from polizareversa r join polizas z on z.polizaid = r.reversaid order by 1");
  ASSERT_EQ(reversas.size(), 2u);
  EXPECT_EQ(cuenta("polizas"), vouchers + 2);
  for (const auto& r : reversas) {
    EXPECT_EQ(lineasDe(std::stol(r[1])), invertida(std::stol(r[0]))) << r[0];
    EXPECT_EQ(r[2] + r[3] + r[4], "1tCA") << r[0];
  }

  const std::string huellaAntes = huella();
  EXPECT_EQ(cancelaRecibo(folio), sqlf("El folio CA-%li ya esta cancelado", folio));
  EXPECT_EQ(cancelaRecibo(99), "No se encontro el folio especificado !!!");
  EXPECT_EQ(huella(), huellaAntes);
  EXPECT_EQ(cuenta("polizareversa"), 2);
}

// A loan changed by a later receipt is not rolled back under it: the later
// one is cancelled first, then the earlier, and the loan is as it began.
TEST_F(Cancelacion, LosPagosDeUnPrestamoSeCancelanDelUltimoAlPrimero) {
  tipoSinIva();
  const long prestamo = otorgaYEntregaEn(2025, "E");
  diaDeCalculo("2025-02-01");
  const Filas inicial = estado(prestamo);
  const long primero = registraRecibo({pago(prestamo, 100, 200)});
  const long segundo = registraRecibo({pago(prestamo, 200, 0)});
  EXPECT_EQ(
      cancelaRecibo(primero),
      "El prestamo PR00000001 tiene movimientos posteriores al folio: cancele primero esos movimientos");
  EXPECT_EQ(cancelaRecibo(segundo), "");
  EXPECT_EQ(cancelaRecibo(primero), "");
  EXPECT_EQ(estado(prestamo), inicial);
}

// A receipt's voucher, and the reversal its cancellation wrote, go only
// with the receipt: cancelled alone from the voucher window, they would
// take the deposit out of the ledger (or put it back) while the member's
// balance and the till still say otherwise. No voucher is cancelled.
TEST_F(Cancelacion, LaPolizaDeUnReciboSoloSeCancelaConElRecibo) {
  const long folio = registraRecibo({deposito("AH", 500)});
  const std::string poliza = valor(sqlf("select polizaid from movicaja where referenciacaja = %li", folio));
  const auto cancelaPoliza = [this](const std::string& id) {
    return error("select cancelapoliza(" + id + ")");
  };
  EXPECT_EQ(cancelaPoliza(poliza), "La poliza " + poliza + " es del folio CA-" + std::to_string(folio) +
                                       ": se cancela cancelando el folio");
  ASSERT_EQ(cancelaRecibo(folio), "");
  const std::string reversa = valor("select reversaid from polizareversa where polizaid = " + poliza);
  for (const std::string& id : {poliza, reversa})
    EXPECT_EQ(cancelaPoliza(id), "La poliza " + id + " es del folio CA-" + std::to_string(folio) +
                                     ": se cancela cancelando el folio");
  EXPECT_EQ(valor("select count(*) from polizas where cancelada"), "0");
}

// A deposit of 500.00 of which 300.00 was drawn since cannot be cancelled
// (the member would hold -300.00) until the withdrawal is; then both go.
TEST_F(Cancelacion, UnDepositoYaRetiradoSeCancelaDespuesDelRetiro) {
  const long depositado = registraRecibo({deposito("AH", 500)});
  const long retirado = registraRecibo({retiro("AH", 300)});
  const std::string antes = huella();
  EXPECT_EQ(cancelaRecibo(depositado),
            sqlf("Cancelar el folio CA-%li deja al socio con saldo negativo en AH: cancele "
                 "primero los retiros posteriores",
                 depositado));
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(cancelaRecibo(retirado), "");
  EXPECT_EQ(cancelaRecibo(depositado), "");
  EXPECT_EQ(valor(sqlf("select coalesce(sum(saldo), 0) from spssaldosmov(%li)", socioId)), "0");
}

// Each loan payment of the counter is one row of the loan's payment history
// (folio, split, the calculation date and the date of the payment before),
// which the recovery report and the position at a date read. In the loan's
// order: on 1 February 2025, the day it falls due, the first instalment
// whole (745.60 of capital, 200.00 of interest); on the 2nd, 200.00 of
// capital ahead. The loan was paid out today: it has no position before.
// Cancelling the second receipt takes its row away with it.
TEST_F(Cancelacion, ElPagoQuedaEnLaHistoriaDelPrestamoHastaQueSeCancela) {
  tipoSinIva();
  const long prestamo = otorgaPrestamoEn(2025, "E");
  const auto historia = [this] {
    return filas(
        "select referenciapagoprestamo, seriepagoprestamo, capitalpagoprestamo, interespagoprestamo,"
        " moratoriospagoprestamo, ivapagoprestamo, to_char(fechapago, 'YYYY-MM-DD'),"
        " to_char(fechapagoanterior, 'YYYY-MM-DD') from pagoprestamo order by pagoprestamoid");
  };
  const auto recuperado = [this] {
    return valor("select capital || '/' || interes from recuperacion(null, null, '', '')");
  };
  const auto saldoAl = [this, prestamo](int diasAtras) {
    return valor(sqlf("select saldo from posicionprestamos(current_date - %i) where prestamoid = %li",
                      diasAtras, prestamo));
  };
  registraRecibo({desembolso("PR00000001", 10000)});
  diaDeCalculo("2025-02-01");
  const long primero = registraRecibo({pago(prestamo, 745.60, 200)});
  diaDeCalculo("2025-02-02");
  const long segundo = registraRecibo({pago(prestamo, 200, 0)});
  EXPECT_EQ(
      historia(),
      (Filas{{std::to_string(primero), "CA", "745.60", "200.00", "0.00", "0.00", "2025-02-01", "2025-01-01"},
             {std::to_string(segundo), "CA", "200.00", "0.00", "0.00", "0.00", "2025-02-02", "2025-02-01"}}));
  EXPECT_EQ(recuperado(), "945.60/200.00");
  EXPECT_EQ(valor(sqlf("select count(*) from posicionprestamos(current_date - 1) where prestamoid = %li",
                       prestamo)),
            "0");
  EXPECT_EQ(saldoAl(0), "9054.40");

  EXPECT_EQ(cancelaRecibo(segundo), "");
  EXPECT_EQ(historia(), (Filas{{std::to_string(primero), "CA", "745.60", "200.00", "0.00", "0.00",
                                "2025-02-01", "2025-01-01"}}));
  EXPECT_EQ(recuperado(), "745.60/200.00");
  EXPECT_EQ(saldoAl(0), "9254.40");
}

// A disbursement cancelled gives the loan's amount back to be paid out
// again: neither the original nor its reversal counts as disbursed.
TEST_F(Cancelacion, ElDesembolsoCanceladoNoCuentaComoEntregado) {
  otorgaPrestamoEn(2025);
  const long folio = registraRecibo({desembolso("PR00000001", 10000)});
  EXPECT_EQ(valor("select suma from sumaactivoprestamo('PR00000001')"), "10000.00");
  EXPECT_EQ(cancelaRecibo(folio), "");
  EXPECT_EQ(valor("select suma from sumaactivoprestamo('PR00000001')"), "0");
  EXPECT_NE(registraRecibo({desembolso("PR00000001", 10000)}), 0);
}

// The database refuses whoever lacks the key, and of two tellers
// cancelling one receipt at once one succeeds and the other is told it is
// cancelled already.
TEST_F(Cancelacion, SoloUnaCancelacionYSoloConLaClave) {
  const long folio = registraRecibo({deposito("AH", 500)});
  const std::string cajero = rolActual;
  const std::string sinCancelar = creaUsuario("sc");
  otorgaModulos(sinCancelar, {"0601"});
  actuaComo(sinCancelar);
  const std::string sinClave = cancelaRecibo(folio);
  actuaComo(cajero);
  EXPECT_EQ(sinClave, "Acceso NO AUTORIZADO");

  const std::vector<std::string> fallas = enParalelo(2, [folio](int, const Corre& corre) {
    corre("begin");
    corre(sqlf("select spcancelamovimiento('CA', %li)", folio));
    corre("select pg_sleep(0.2)");
    corre("commit");
  });
  ASSERT_EQ(fallas[0].empty() + fallas[1].empty(), 1);
  EXPECT_NE((fallas[0] + fallas[1]).find(sqlf("El folio CA-%li ya esta cancelado", folio)),
            std::string::npos);
  EXPECT_EQ(cuenta("polizareversa"), 1);
}

// The dialog looks the folio up among today's receipts of the teller's
// till, shows its member and total (what it took in less what it paid
// out) and cancels it once the teller confirms.
class CancelacionVentana : public VentanaCajaTest {
protected:
  void SetUp() override {
    VentanaCajaTest::SetUp();
    if (HasFatalFailure()) return;
    dialogo = new CancelaMovimiento_Window(principal, false);
    dialogo->create();
  }
  void TearDown() override {
    delete dialogo;
    VentanaCajaTest::TearDown();
  }
  void acepta(const char* folio) {
    dialogo->campoFolio()->setText(folio);
    dialogo->handle(dialogo, FXSEL(SEL_COMMAND, CancelaMovimiento_Window::ID_CANCELARMOV), nullptr);
  }
  std::string estatus() const {
    return valor("select string_agg(distinct estatusmovicaja, ',') from movicaja");
  }

  CancelaMovimiento_Window* dialogo = nullptr;
};

// The receipt: 500.00 of savings and, on the first instalment's due
// date, 200.00 of its interest and 100.00 of capital, 800.00 in all. The
// loan's payout, of the general till, stands throughout.
TEST_F(CancelacionVentana, ConfirmaAntesDeCancelar) {
  const std::string kPregunta = "Registrar la Cancelación del Movimiento\n\nSocio: 0001\nTotal: 800.00";
  tipoSinIva();
  const long prestamo = otorgaYEntregaEn(2025, "E");
  diaDeCalculo("2025-02-01");
  cMovCaja r = recibo({deposito("AH", 500), pago(prestamo, 100, 200)});
  r.AddNew();
  EXPECT_EQ(dialogo->campoSerie()->getText(), "CA");
  capturaVentana(*dialogo, "cancelamovimiento.png");

  acepta("7");
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No se encontro el folio especificado !!!"}}));

  respuestas.respondeNo();
  acepta("1");
  EXPECT_EQ(cajas(), (Cajas{{"MoviCaja", kPregunta}}));
  EXPECT_EQ(dialogo->campoSocio()->getText(), "0001");
  EXPECT_EQ(dialogo->campoTotal()->getText().text(), std::string("800.00"));
  EXPECT_EQ(estatus(), "A");

  respuestas.respondeSi();
  acepta("1");
  EXPECT_EQ(cajas(), (Cajas{{"MoviCaja", kPregunta}, {"MoviCaja", "Transacción exitosa"}}));
  EXPECT_EQ(estatus(), "A,C");

  respuestas.respondeSi();
  acepta("1");
  EXPECT_EQ(cajas(),
            (Cajas{{"MoviCaja", kPregunta}, {"Error en Validación", "El folio CA-1 ya esta cancelado"}}));
}

// F12 and F11 of the teller window open cancellation and reprint only for
// a user with their keys.
TEST_F(CancelacionVentana, LasTeclasDelCajeroPidenSuClave) {
  const std::string login = glogin;
  copiaCampo(glogin, "cajero");
  manda(MoviCaja_Window::ID_CANCELAMOV);
  manda(MoviCaja_Window::ID_REIMPRESION);
  EXPECT_EQ(cajas(), (Cajas{{"Acceso NO AUTORIZADO", "No tiene acceso a la opción ..."},
                            {"Acceso NO AUTORIZADO", "No tiene acceso a la opción ..."}}));
  ejecuta(
      "insert into modulo values ('CANCMOV', 'Cancelar recibo'), ('REIMPRE', 'Reimprimir recibo')"
      "  on conflict do nothing;"
      "insert into permisomodulo (usuarioid, clavemodulo, permiso) values ('cajero', 'CANCMOV', 'S'),"
      "  ('cajero', 'REIMPRE', 'S');");
  std::vector<std::string> abiertos;
  for (int i = 0; i < 2; ++i)
    respuestas.alEjecutar([&abiertos](FXDialogBox& d) -> FXuint {
      abiertos.push_back(d.getClassName());
      return 0;
    });
  manda(MoviCaja_Window::ID_CANCELAMOV);
  manda(MoviCaja_Window::ID_REIMPRESION);
  copiaCampo(glogin, login.c_str());
  EXPECT_EQ(abiertos, (std::vector<std::string>{"CancelaMovimiento_Window", "ReimprimeMov_Window"}));
  EXPECT_EQ(cajas(), Cajas{});
}

}  // namespace
