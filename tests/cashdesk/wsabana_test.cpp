#include "cashdesk/wsabana.h"

#include <fxkeys.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "banks/catalogo_bancos.h"
#include "cashdesk/wcobro.h"
#include "support/captura.h"
#include "support/carpeta.h"
#include "ventanacaja.h"

namespace {

// A cell of a table of the count: its row and what the teller types there
// (pieces for a banknote or coin, the amount for a cheque or transfer).
struct Celda {
  int fila;
  const char* texto;
};

void llena(FXTable* tabla, const std::vector<Celda>& celdas) {
  for (const Celda& c : celdas) tabla->setItemText(c.fila, c.fila >= 14 ? 2 : 1, c.texto);
}

// A tally row as "code/pieces/amount/direction".
std::vector<std::string> filasDe(cMovCaja& recibo) {
  std::vector<std::string> filas;
  for (int i = 0; i < recibo.Sabana.count; ++i) {
    const cSabana s = recibo.Sabana.Item(i);
    char texto[64];
    std::snprintf(texto, sizeof texto, "%d/%d/%s/%d", s.getDenominacionID(), s.getCantidad(),
                  s.getValor().sql().c_str(), s.getEntradaSalida());
    filas.push_back(texto);
  }
  return filas;
}

class SabanaTest : public VentanaTest {
protected:
  void SetUp() override {
    gSabana = 1;
    principal = new FXMainWindow(&app, "Caja", nullptr, nullptr, DECOR_ALL, 0, 0, 1000, 700);
    principal->create();
  }
  void TearDown() override {
    delete principal;
    gSabana = 0;
  }

  // The total settled at the counter with the count given; "&Aceptar"
  // pressed once, as the dialog cannot end otherwise.
  bool cobra(double monto, const std::vector<Celda>& paga, const std::vector<Celda>& entrega,
             const char* concepto = "") {
    respuestas.alEjecutar([&](FXDialogBox& d) -> FXuint {
      auto& sabana = dynamic_cast<Sabana_Window&>(d);
      sabana.create();
      llena(sabana.tablaPaga(), paga);
      llena(sabana.tablaEntrega(), entrega);
      sabana.campoConcepto()->setText(concepto);
      sabana.handle(&sabana, FXSEL(SEL_COMMAND, Sabana_Window::ID_ACEPTAR), nullptr);
      return sabana.aceptada() ? 1 : 0;
    });
    return cobraEnCaja(principal, Dinero::deReal(monto), &recibo);
  }
  std::vector<std::pair<std::string, std::string>> cajas() {
    std::vector<std::pair<std::string, std::string>> mostradas;
    for (const CajaMostrada& caja : respuestas.cajas) mostradas.emplace_back(caja.titulo, caja.texto);
    respuestas.cajas.clear();
    return mostradas;
  }

  FXMainWindow* principal = nullptr;
  cMovCaja recibo;
};

// The count settles a collection when the member paid at least the amount
// and got back the change exactly; a payout when what is handed over, less
// what was paid in, is the amount to the cent, however small. Only a
// settled count adds rows: paid in first, then handed back.
TEST_F(SabanaTest, SoloUnaCuentaQueCuadraAgregaSusFilas) {
  using Cajas = std::vector<std::pair<std::string, std::string>>;
  const Cajas sinEntregar{{"1. Error en Pago", "La cantidad entregada es incorrecta !!!"}};
  const Cajas pagoCorto{{"1. Error en Pago", "La cantidad pagada es menor al monto a cobrar !!!"}};
  const Cajas retiroMal{{"2. Error en Pago", "La cantidad entregada es incorrecta !!!"}};
  const Cajas vacia{{"1. Error en Pago", "No se permite sabana sin movimientos !"}};
  struct Caso {
    double monto;
    std::vector<Celda> paga, entrega;
    Cajas cajas;
    std::vector<std::string> filas;
  };
  const Caso casos[] = {
      {80, {{3, "1"}}, {{5, "1"}}, {}, {"4/1/100.00/0", "6/1/20.00/1"}},
      {80, {{3, "1"}}, {}, sinEntregar, {}},
      {80, {{3, "1"}}, {{5, "2"}}, sinEntregar, {}},
      {80, {}, {}, vacia, {}},
      {80, {{4, "1"}}, {}, pagoCorto, {}},
      {80.01, {{4, "1"}, {6, "3"}}, {}, pagoCorto, {}},
      {150, {{3, "1"}, {4, "1"}}, {}, {}, {"4/1/100.00/0", "5/1/50.00/0"}},
      {0.30, {{11, "1"}, {12, "1"}}, {}, {}, {"12/1/0.20/0", "13/1/0.10/0"}},
      {-500, {}, {{3, "4"}}, retiroMal, {}},
      {-300, {}, {{3, "3"}}, {}, {"4/3/300.00/1"}},
      {-300, {{4, "1"}}, {{3, "3"}, {4, "1"}}, {}, {"4/3/300.00/1", "5/1/50.00/0", "5/1/50.00/1"}},
      {-0.10, {}, {{11, "1"}}, retiroMal, {}},
      {-0.10, {}, {{12, "1"}}, {}, {"13/1/0.10/1"}},
      {-0.05, {}, {}, vacia, {}},
  };
  for (const Caso& c : casos) {
    recibo.Sabana.RemoverTodos();
    const bool cobrado = cobra(c.monto, c.paga, c.entrega);
    EXPECT_EQ(cajas(), c.cajas) << c.monto;
    EXPECT_EQ(cobrado, c.cajas.empty()) << c.monto;
    EXPECT_EQ(filasDe(recibo), c.filas) << c.monto;
  }
}

// A concept longer than its column is refused, not cut; a count taken
// again replaces the rows of the one before.
TEST_F(SabanaTest, ElConceptoLargoSeRechazaYUnaCuentaNuevaReemplaza) {
  const std::string largo(51, 'x');
  EXPECT_FALSE(cobra(1500, {{14, "1,500.00"}}, {}, largo.c_str()));
  EXPECT_EQ(cajas(), (std::vector<std::pair<std::string, std::string>>{
                         {"Error en Validación", "El concepto no puede pasar de 50 caracteres"}}));
  EXPECT_TRUE(cobra(1500, {{14, "1,500.00"}}, {}, "Cheque de nomina"));
  EXPECT_TRUE(cobra(1500, {{0, "1"}, {2, "2"}, {4, "2"}}, {}));
  EXPECT_EQ(filasDe(recibo), (std::vector<std::string>{"1/1/1000.00/0", "3/2/400.00/0", "5/2/100.00/0"}));
}

// What the teller sees while counting: each row's amount in ten places,
// the totals and the change; a document's count follows its amount; the
// denominations stay what they are whatever is typed over them.
TEST_F(SabanaTest, LaCuentaMuestraLoQueSuma) {
  Sabana_Window sabana(principal, Dinero::deCentavos(15000), &recibo);
  sabana.create();
  sabana.show(PLACEMENT_SCREEN);
  FXTable* paga = sabana.tablaPaga();
  llena(paga, {{2, "1"}, {14, "1,500.00"}});
  paga->setItemText(2, 0, "2000.00");
  sabana.handle(paga, FXSEL(SEL_CHANGED, Sabana_Window::ID_TABLAPAGA), nullptr);
  capturaVentana(sabana, "sabana.png");
  EXPECT_EQ(paga->getItemText(2, 2), "    200.00");
  EXPECT_EQ(paga->getItemText(2, 0), " 200.00");
  EXPECT_EQ(paga->getItemText(14, 1), "1");
  EXPECT_EQ(paga->getItemText(14, 2), "   1500.00");
  EXPECT_EQ(sabana.campoPaga()->getText(), "1,700.00");
  EXPECT_EQ(sabana.campoCambio()->getText(), "1,550.00");

  llena(paga, {{14, ""}, {2, "-3"}});
  llena(sabana.tablaEntrega(), {{13, "7"}});
  sabana.handle(paga, FXSEL(SEL_CHANGED, Sabana_Window::ID_TABLAPAGA), nullptr);
  sabana.handle(sabana.tablaEntrega(), FXSEL(SEL_SELECTED, Sabana_Window::ID_TABLAENTREGA), nullptr);
  EXPECT_EQ(paga->getItemText(14, 1), "0");
  EXPECT_EQ(paga->getItemText(2, 1), "0");
  EXPECT_EQ(sabana.campoPaga()->getText(), "0.00");
  EXPECT_EQ(sabana.campoCambio()->getText(), "0.00");
  EXPECT_EQ(sabana.campoEntrega()->getText(), "0.07");

  sabana.handle(&sabana, FXSEL(SEL_COMMAND, Sabana_Window::ID_BORRAR), nullptr);
  EXPECT_EQ(sabana.campoEntrega()->getText(), "0.00");
  EXPECT_EQ(sabana.tablaEntrega()->getItemText(13, 1), "0");
}

// Neither Escape nor the window manager ends the count.
TEST_F(SabanaTest, NoSeCierraSinCuadrar) {
  Sabana_Window sabana(principal, Dinero::deCentavos(-30000), &recibo);
  sabana.create();
  sabana.show(PLACEMENT_SCREEN);
  EXPECT_EQ(sabana.handle(&sabana, FXSEL(SEL_CLOSE, 0), nullptr), 1);
  FXEvent escape;
  escape.type = SEL_KEYPRESS;
  escape.code = FX::KEY_Escape;
  escape.state = 0;
  sabana.handle(&sabana, FXSEL(SEL_KEYPRESS, 0), &escape);
  EXPECT_TRUE(sabana.shown());
  EXPECT_EQ(recibo.Sabana.count, 0);
}

// The teller's total with the company counting by denomination: the count
// goes with the receipt, stamped with its member, series, folio and date,
// in the posting's transaction. A posting the server refuses asks for no
// count; one refused after the count stores no row, and the next count is
// the one stored.
class SabanaCajaTest : public VentanaCajaTest {
protected:
  void SetUp() override {
    VentanaCajaTest::SetUp();
    if (HasFatalFailure()) return;
    gSabana = 1;
    ejecuta(
        "update empresa set sabana = 1;"
        "insert into banco (no_cuenta, cuentaid, banco, fecha_inicio, saldo_inicial, saldo_pen, serie, "
        "nocheque)"
        "  values ('0147852369', '1-01-02-01-00-00-00', 'BBVA', current_date, 0, 0, 'CH', 1)"
        "  on conflict do nothing;");
    Catalogo::LoadBancos();
  }

  // F8 answered: yes to posting and the count; `mientras` runs while the
  // count is on screen.
  void registraContando(
      const std::vector<Celda>& paga, const std::vector<Celda>& entrega,
      std::function<void()> mientras = [] {}) {
    respuestas.respondeSi();
    respuestas.alEjecutar([paga, entrega, mientras](FXDialogBox& d) -> FXuint {
      mientras();
      auto& sabana = dynamic_cast<Sabana_Window&>(d);
      sabana.create();
      sabana.cuentas()->setCurrentItem(1);
      sabana.handle(sabana.cuentas(), FXSEL(SEL_COMMAND, Sabana_Window::ID_CUENTABANCO), nullptr);
      sabana.campoReferencia()->setText("REF-77");
      sabana.campoConcepto()->setText("Cheque de nomina");
      llena(sabana.tablaPaga(), paga);
      llena(sabana.tablaEntrega(), entrega);
      sabana.handle(&sabana, FXSEL(SEL_COMMAND, Sabana_Window::ID_ACEPTAR), nullptr);
      return sabana.aceptada() ? 1 : 0;
    });
  }
};

TEST_F(SabanaCajaTest, ElReciboGuardaSuCuentaAlRegistrarse) {
  CarpetaDeTrabajo carpeta;
  consulta("0001");
  captura(MoviCaja_Window::ID_DEPOSITO, "AH", "250");
  ASSERT_EQ(muestra(ventana, "TOTAL ......"), "254.64");
  const std::string sinCuenta = "update tipomovimiento set cuentadeposito = '' where tipomovimientoid = 'AH'";
  ejecuta(sinCuenta);
  cajas();
  // No count scripted: opening it would fail the test.
  respuestas.respondeSi();
  manda(MoviCaja_Window::ID_TOTAL);
  EXPECT_EQ(cajas(), (Cajas{{"MovCaja", "Registrar ?"},
                            {"Error en Validación", "No ha seleccionado la cuenta contable"}}));

  // Accepted before the count, refused after it.
  ejecuta(sqlf("update tipomovimiento set cuentadeposito = '%s' where tipomovimientoid = 'AH'", kAhorro));
  registraContando({{3, "3"}}, {{5, "2"}, {7, "1"}, {11, "1"}, {12, "1"}, {13, "6"}},
                   [this, sinCuenta] { ejecuta(sinCuenta); });
  manda(MoviCaja_Window::ID_TOTAL);
  EXPECT_EQ(cajas(), (Cajas{{"MovCaja", "Registrar ?"},
                            {"Error en Validación",
                             "No ha seleccionado la cuenta contable\nEl recibo no se "
                             "registró: devuelva al socio el efectivo que entregó."}}));
  EXPECT_EQ(valor("select count(*) from sabana"), "0");
  EXPECT_EQ(valor("select count(*) from movicaja"), "0");

  ejecuta(sqlf("update tipomovimiento set cuentadeposito = '%s' where tipomovimientoid = 'AH'", kAhorro));
  registraContando({{14, "200.00"}, {4, "1"}, {7, "1"}}, {{11, "1"}, {12, "1"}, {13, "6"}});
  respuestas.respondeNo();
  respuestas.respondeNo();
  manda(MoviCaja_Window::ID_TOTAL);
  EXPECT_EQ(cajas(), (Cajas{{"MovCaja", "Registrar ?"},
                            {"MovCaja", "Desea imprimir saldos ?"},
                            {"MovCaja", "Desea imprimir el comprobante ?"}}));
  EXPECT_EQ(
      filas("select denominacionid, cantidad, valor, entradasalida, socioid = " + std::to_string(socioId) +
            ", seriecaja, referenciacaja, fecha = current_date, nocta, referenciabanco, banco"
            "  from sabana order by sabanaid"),
      (std::vector<std::vector<std::string>>{
          {"5", "1", "50.00", "0", "t", "CA", "1", "t", "", "", ""},
          {"8", "1", "5.00", "0", "t", "CA", "1", "t", "", "", ""},
          {"12", "1", "0.20", "1", "t", "CA", "1", "t", "", "", ""},
          {"13", "1", "0.10", "1", "t", "CA", "1", "t", "", "", ""},
          {"14", "6", "0.06", "1", "t", "CA", "1", "t", "", "", ""},
          {"15", "1", "200.00", "0", "t", "CA", "1", "t", "0147852369", "REF-77", "Cheque de nomina"}}));
  EXPECT_EQ(valor("select count(*) from movicaja where referenciacaja = 1"), "1");
}

}  // namespace
