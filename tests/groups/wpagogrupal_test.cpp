#include "groups/wpagogrupal.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cashdesk/wfechacal.h"
#include "cashdesk/wpago.h"
#include "foundation/date.h"
#include "foundation/fecha.h"
#include "foundation/parametros.h"
#include "groups/wahorrogrupo.h"
#include "groups/wbusquedagrupo.h"
#include "groups/wcancelafoliogrupal.h"
#include "pagogrupalbd.h"
#include "support/captura.h"
#include "support/respondedor.h"
#include "support/ventanas.h"

namespace {

// The sheet over the group payment's fixture, the contract chosen as the
// group search hands it back, the cash taken in the payment dialog. Every
// box is answered by script.
class VentanaPagoGrupalTest : public PagoGrupalBDTest {
protected:
  using Cajas = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override {
    PagoGrupalBDTest::SetUp();
    if (HasFatalFailure()) return;
    gSabana = 0;
    gfoliopdf = 0;
    ejecuta("update empresa set sabana = 0");
    // The teller's keys: the counter and the group payment.
    otorgaModulos(rolActual, {"0601", "0602"});
    copiaCampo(sbusquedagrupo, "LOS PINOS");
    copiaCampo(sContrato, std::to_string(contrato).c_str());
    principal = new FXMainWindow(&app, "Caja", nullptr, nullptr, DECOR_ALL, 0, 0, 1200, 800);
    principal->create();
    hoja = new Pagogrupal_Window(principal);
    hoja->create();
  }
  void TearDown() override {
    delete hoja;
    delete principal;
    PagoGrupalBDTest::TearDown();
  }

  void manda(FXSelector id, void* dato = nullptr) { hoja->handle(hoja, FXSEL(SEL_COMMAND, id), dato); }
  Cajas cajas() {
    Cajas mostradas;
    for (const CajaMostrada& caja : respuestas.cajas) mostradas.emplace_back(caja.titulo, caja.texto);
    respuestas.cajas.clear();
    return mostradas;
  }
  // The group chosen in the search and the amount typed, then calculated.
  void calcula(const char* abono, int tipo = kAbono) {
    respuestas.alEjecutar([](FXDialogBox&) -> FXuint { return 1; });
    campoDe<FXTextField>(hoja, "Abono:")->setText(abono);
    busca<FXComboBox>(hoja)->setCurrentItem(tipo);
    manda(Pagogrupal_Window::ID_BUSCAGRUPO);
  }
  std::string total(int i) const { return hoja->campoTotal(i)->getText().text(); }
  std::vector<std::string> columna(int c) const {
    std::vector<std::string> textos;
    for (int f = 0; f < hoja->tablaPagos()->getNumRows(); ++f)
      textos.push_back(hoja->tablaPagos()->getItemText(f, c).text());
    return textos;
  }
  // A double click on a member's row, the deposit typed and accepted.
  void deposita(int fila, const char* importe) {
    respuestas.alEjecutar([importe](FXDialogBox& d) -> FXuint {
      d.create();
      campoDe<FXTextField>(&d, "Deposito:")->setText(importe);
      return d.handle(&d, FXSEL(SEL_COMMAND, Ahorrogrupo_Window::ID_AGREGAR), nullptr);
    });
    FXTablePos pos{fila, 5};
    hoja->handle(hoja->tablaPagos(), FXSEL(SEL_DOUBLECLICKED, Pagogrupal_Window::ID_TABLA), &pos);
  }
  // The payment dialog: the total it was opened with, paid in full, its box
  // acknowledged.
  void paga(std::string* cobrado) {
    respuestas.alEjecutar([cobrado](FXDialogBox& d) -> FXuint {
      auto& dialogo = dynamic_cast<Pago_Window&>(d);
      dialogo.create();
      *cobrado = muestra(&dialogo, "Total");
      teclea(dialogo.campoImporte(), "99999");
      return 1;
    });
    respuestas.responde(MBOX_CLICKED_OK);
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  FXMainWindow* principal = nullptr;
  Pagogrupal_Window* hoja = nullptr;
};

// Nothing is calculated nor applied before a group is chosen.
TEST_F(VentanaPagoGrupalTest, SinGrupoNoCalculaNiAplica) {
  for (const FXSelector comando : {Pagogrupal_Window::ID_FIND, Pagogrupal_Window::ID_APLICAR}) {
    manda(comando);
    EXPECT_EQ(cajas(), (Cajas{{"Error", "Debe seleccionarse primeramente el grupo."}}));
  }
  EXPECT_EQ(cuenta("foliogrupal"), 0);
}

// The split shown row by row with its totals; a savings deposit captured
// twice for one member warns once and counts the last one only.
TEST_F(VentanaPagoGrupalTest, ElCalculoMuestraElRepartoYElAhorroCapturado) {
  debeSoloCapital(prestamos[0], "500");
  debeSoloCapital(prestamos[1], "300");
  debeSoloCapital(prestamos[2], "200");
  calcula("800");
  EXPECT_EQ(columna(9), (std::vector<std::string>{"400.00", "240.00", "160.00", "", ""}));
  EXPECT_EQ(columna(11), (std::vector<std::string>{"0002", "0003", "0004", "", ""}));
  EXPECT_EQ(total(0), "800.00");
  EXPECT_EQ(total(7), "800.00");
  deposita(1, "250");
  deposita(1, "100");
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "Ya capturaste ahorro para ese socio"}}));
  EXPECT_EQ(columna(5)[1], "100.00");
  EXPECT_EQ(total(3), "100.00");
  EXPECT_EQ(total(7), "900.00");
  capturaVentana(*hoja, "pagogrupal.png");
}

// A new calculation date is the server's for the split: the sheet shown at
// the old one is calculated again (its captured savings dropped, as any
// calculation drops them) and shows the date; the date dialog closed
// without a new date leaves the sheet as it was.
TEST_F(VentanaPagoGrupalTest, UnaNuevaFechaDeCalculoVuelveACalcularLaHoja) {
  otorgaModulos(rolActual, {"0601", "0602", "FECHACAL"});
  debeSoloCapital(prestamos[0], "500");
  debeSoloCapital(prestamos[1], "300");
  debeSoloCapital(prestamos[2], "200");
  calcula("800");
  deposita(1, "100");
  const auto cambiaFecha = [this](const char* nueva) {
    respuestas.alEjecutar([nueva](FXDialogBox& d) -> FXuint {
      if (nueva) {
        busca<cFecha>(&d)->setText(nueva);
        d.handle(&d, FXSEL(SEL_COMMAND, FechaCal_Window::ID_ACEPTAR), nullptr);
      }
      return 0;
    });
    manda(Pagogrupal_Window::ID_FECHACAL);
  };
  cambiaFecha(nullptr);
  EXPECT_EQ(columna(5)[1], "100.00");
  EXPECT_EQ(total(7), "900.00");
  const date manana = today() + 1;
  const std::string texto = manana.AsDMY();
  cambiaFecha(texto.c_str());
  EXPECT_EQ(cajas(), (Cajas{{"Fecha de cálculo", "La fecha de cálculo ha sido actualizada"}}));
  EXPECT_EQ(campoDe<FXTextField>(hoja, "Fecha:")->getText(), texto.c_str());
  EXPECT_EQ(columna(5)[1], "0.00");
  EXPECT_EQ(total(3), "0.00");
  EXPECT_EQ(total(7), "800.00");
}

// Applying: the cash dialog takes the total with the savings, "No" stores
// nothing, "Yes" stores every member under the folio drawn.
TEST_F(VentanaPagoGrupalTest, AplicarCobraYRegistraSoloConfirmado) {
  debeSoloCapital(prestamos[0], "500");
  debeSoloCapital(prestamos[1], "300");
  debeSoloCapital(prestamos[2], "200");
  const long recibos = cuenta("movicaja");
  calcula("1000");
  deposita(0, "40");
  std::string cobrado;
  respuestas.respondeNo();
  manda(Pagogrupal_Window::ID_APLICAR);
  EXPECT_EQ(cajas(), (Cajas{{"Pagogrupal", "Desea realizar el pago?"}})) << "sin dinero de por medio";
  EXPECT_EQ(cuenta("foliogrupal") + cuenta("movicaja") - recibos, 0);
  respuestas.respondeSi();
  paga(&cobrado);
  manda(Pagogrupal_Window::ID_APLICAR);
  EXPECT_EQ(cobrado, "1,040.00");
  EXPECT_EQ(cajas(), (Cajas{{"Pagogrupal", "Desea realizar el pago?"},
                            {"Pago realizado", "Pulse <ENTER> para continuar ..."},
                            {"Pago Exitoso", "Debe imprimir el recibo grupal."}}));
  EXPECT_EQ(muestra(hoja, "Folio:"), "1");
  EXPECT_EQ(valor("select string_agg(saldoprestamo::text, ' ' order by prestamoid) from prestamos"),
            "0.00 0.00 0.00");
  EXPECT_EQ(valor("select sumafoliogrupal(1, 'CA')"), "1040.00");
  const FXButton* aplicar =
      busca<FXButton>(hoja, [](FXButton* b) { return b->getText() == "Aplicar el pago"; });
  ASSERT_NE(aplicar, nullptr);
  EXPECT_FALSE(aplicar->isEnabled());
}

// A disbursement pays the capital out: no cheque or till paid the three
// loans of 10,000.00 out, so it hands over all of them, 30,000.00.
TEST_F(VentanaPagoGrupalTest, UnDesembolsoEntregaElCapitalDeCadaPrestamo) {
  std::string cobrado;
  calcula("0", kDesembolso);
  respuestas.respondeSi();
  respuestas.alEjecutar([&cobrado](FXDialogBox& d) -> FXuint {
    d.create();
    cobrado = muestra(&d, "A entregar");
    return 0;
  });
  manda(Pagogrupal_Window::ID_APLICAR);
  // The payout dialog shows the amount handed over without its sign.
  EXPECT_EQ(total(0), "30,000.00");
  EXPECT_EQ(cobrado, "30,000.00");
}

// The folio's total is shown before the question; "Yes" cancels it once.
// An unknown or cancelled folio is not found; without "CANFGRUPO" the
// dialog does not open.
TEST_F(VentanaPagoGrupalTest, CancelarUnFolioMuestraSuTotalYPideConfirmar) {
  debeSoloCapital(prestamos[0], "600");
  debeSoloCapital(prestamos[1], "300.75");
  debeSoloCapital(prestamos[2], "200");
  aplica(kAbono, filasDe(kAbono, 1040.75));
  manda(Pagogrupal_Window::ID_CANCELA);
  EXPECT_EQ(cajas(), (Cajas{{"Acceso NO AUTORIZADO", "No tiene acceso a la opción ..."}}));

  otorgaModulos(rolActual, {"0601", "0602", "CANFGRUPO"});
  Cancelafoliogrupal_Window dialogo(hoja);
  dialogo.create();
  campoDe<FXTextField>(&dialogo, "Folio :")->setText("1");
  respuestas.responde(MBOX_CLICKED_NO);
  dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, Cancelafoliogrupal_Window::ID_CANCELARMOV), nullptr);
  EXPECT_EQ(muestra(&dialogo, "Total:"), "1,040.75");
  EXPECT_EQ(valor("select cancelado from foliogrupal"), "f");
  respuestas.respondeSi();
  dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, Cancelafoliogrupal_Window::ID_CANCELARMOV), nullptr);
  EXPECT_EQ(cajas(), (Cajas{{"Cancela Folio Grupal", "Registrar la Cancelación del Movimiento"},
                            {"Cancela Folio Grupal", "Registrar la Cancelación del Movimiento"},
                            {"Cancela Folio Grupal", "Transacción exitosa"}}));
  EXPECT_EQ(valor("select cancelado from foliogrupal"), "t");
  for (const char* folio : {"1", "7"}) {
    campoDe<FXTextField>(&dialogo, "Folio :")->setText(folio);
    dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, Cancelafoliogrupal_Window::ID_CANCELARMOV), nullptr);
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No se encontro el folio especificado"}})) << folio;
  }
}

// The quote holds nothing while the teller counts: no transaction open, no
// folio drawn. Another receipt of the series takes the folio and settles
// one of the loans meanwhile: the posting, one round trip with its COMMIT,
// is refused whole, the teller told what happened and what to do with the
// cash, and the sheet asks the server again, which now refuses the amount
// typed (only 500.00 is owed).
TEST_F(VentanaPagoGrupalTest, UnPagoRechazadoTrasElCobroDiceQueHacerYRecalcula) {
  debeSoloCapital(prestamos[0], "500");
  debeSoloCapital(prestamos[1], "300");
  debeSoloCapital(prestamos[2], "200");
  calcula("1000");
  PGTransactionStatusType estado = PQTRANS_UNKNOWN;
  std::string folios;
  respuestas.respondeSi();
  respuestas.alEjecutar([&](FXDialogBox& d) -> FXuint {
    estado = PQtransactionStatus(conn);
    folios = BaseDatosTest::consulta("select count(*) from foliogrupal") + "/" +
             BaseDatosTest::consulta("select count(*) from foliocaja where serie = 'CA'");
    ejecuta(
        sqlf("select registramovcaja(socioid, '[{\"tipo\":\"00\",\"prestamoid\":%li,\"capital\":500,"
             "\"debe\":500}]', '[]') from prestamos where prestamoid = %li",
             prestamos[0], prestamos[0]));
    auto& dialogo = dynamic_cast<Pago_Window&>(d);
    dialogo.create();
    teclea(dialogo.campoImporte(), "1000");
    return 1;
  });
  respuestas.responde(MBOX_CLICKED_OK);
  manda(Pagogrupal_Window::ID_APLICAR);
  EXPECT_EQ(estado, PQTRANS_IDLE);
  EXPECT_EQ(folios, "0/0");
  EXPECT_EQ(
      cajas(),
      (Cajas{{"Pagogrupal", "Desea realizar el pago?"},
             {"Pago realizado", "Pulse <ENTER> para continuar ..."},
             {"Error en Validación",
              "El pago grupal no se registró: Otro recibo de la serie CA tomo el folio 1 mientras se "
              "cobraba.\nDevuelva al grupo el efectivo que entregó, revise el pago que la hoja muestra ahora "
              "y aplíquelo de nuevo."},
             {"Error en Validación", "El abono de 1,000.00 excede el adeudo del grupo de 500.00"}}));
  EXPECT_EQ(cuenta("foliogrupal"), 0);
  EXPECT_EQ(muestra(hoja, "Folio:"), "2");
}

}  // namespace
