#include "banks/wmovibanco.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "support/captura.h"
#include "ventanabancos.h"

namespace {

class VentanaMoviBancoTest : public VentanaBancosTest {
protected:
  void SetUp() override {
    VentanaBancosTest::SetUp();
    if (HasFatalFailure()) return;
    ventana = new MoviBanco_Window(principal);
    ventana->create();
  }
  void TearDown() override {
    delete ventana;
    gFormatoPoliza = 0;
    VentanaBancosTest::TearDown();
  }

  void manda(FXSelector id) { VentanaBancosTest::manda(ventana, id); }
  FXListBox* lista(int cual) { return todos<FXListBox>(ventana)[cual]; }
  FXTextField* cantidad() {
    return dynamic_cast<FXTextField*>(etiquetaQueEmpiezaCon(ventana, "C A N T I D A D")->getPrev());
  }

  // A cheque of 2,750.00 for the rent, typed as a user does: the account,
  // the kind (which proposes the cheque's number), the amount and the bank
  // line built from it, the rent line, the texts; then saved.
  void registraCheque() {
    elige(lista(0), 0);
    elige(lista(1), 1);
    teclea(cantidad(), "2,750.00");
    teclea(ventana, "No.", "");
    linea(1, cuentasBanco::renta, 2750, 0);
    busca<FXText>(ventana)->setText("Pago de renta de enero   ");
    teclea(ventana, "Beneficiario:", "Inmobiliaria del Valle");
    respuestas.respondeSi();
    manda(MoviBanco_Window::ID_ACEPTAR);
  }

  MoviBanco_Window* ventana = nullptr;
};

// The cheque proposes the account's next number, stores the voucher with
// its movement, and the account's balance follows; the window shows the
// movement as stored.
TEST_F(VentanaMoviBancoTest, RegistraUnChequeConSuPoliza) {
  elige(lista(0), 0);
  EXPECT_EQ(muestra(ventana, "Saldo Actual: "), "10,000.00");
  elige(lista(1), 1);
  EXPECT_EQ(muestra(ventana, "Ref.:"), "CH-00118");
  respuestas.cajas.clear();
  registraCheque();
  EXPECT_EQ(cajas(),
            (Cajas{{"Movimiento de Banco", "Registrar ?"}, {"Movimiento de Banco", "Transacción exitosa"}}));
  EXPECT_EQ(valor("select referenciamovi || ' ' || concepto || ' ' || postfechado from movibanco"),
            "CH-00118 Pago de renta de enero N");
  EXPECT_EQ(valor("select nocheque from banco"), "119");
  EXPECT_EQ(saldo(), "7250.00");
  EXPECT_EQ(muestra(ventana, "Saldo Actual: "), "7,250.00");
  EXPECT_EQ(muestra(ventana, "Poliza: "), "1");
  EXPECT_FALSE(campoDe(ventana, "Ref.:")->isEnabled());
  capturaVentana(*ventana, "movibanco.png");
}

// Printing: refused before the save; the text form goes to the spooler
// with "-l" and is removed; a second print asks first; the reconciled mark
// stays as it was.
TEST_F(VentanaMoviBancoTest, ImprimeElChequeComoTexto) {
  manda(MoviBanco_Window::ID_CHEQUE);
  EXPECT_EQ(cajas(), (Cajas{{"Error Validación", "Debe registrar antes de imprimir ..."}}));

  ejecuta("alter table movibanco alter column movibancoid restart with 4567");
  registraCheque();
  cajas();
  gFormatoPoliza = 1;
  char carpeta[] = "/tmp/cheques.XXXXXX";
  ASSERT_NE(mkdtemp(carpeta), nullptr);
  const std::string bitacora = std::string(carpeta) + "/lpr.log";
  const std::string antes = std::getenv("PATH");
  setenv("PATH", (std::string(TEST_SUPPORT_BIN) + ":" + antes).c_str(), 1);
  setenv("STANDIN_LOG", bitacora.c_str(), 1);
  char original[4096];
  ASSERT_NE(getcwd(original, sizeof original), nullptr);
  ASSERT_EQ(chdir(carpeta), 0);

  respuestas.respondeSi();
  manda(MoviBanco_Window::ID_CHEQUE);
  EXPECT_EQ(cajas(),
            (Cajas{{"Impresión de Cheque", "Verifique su impresora ...\nSe imprimira el cheque: CH-00118"}}));
  std::ifstream leida(bitacora);
  std::stringstream texto;
  texto << leida.rdbuf();
  EXPECT_EQ(texto.str(), "lpr\t-l\tID004567.txt\n");
  EXPECT_NE(access("ID004567.txt", F_OK), 0) << "el archivo queda";
  EXPECT_EQ(valor("select impreso || conciliado from movibanco"), "SN");

  respuestas.respondeNo();
  manda(MoviBanco_Window::ID_VALE);
  const Cajas segunda = cajas();
  ASSERT_EQ(segunda.size(), 1u);
  EXPECT_EQ(segunda[0].first, "REIMPRESION DE CHEQUE");

  ASSERT_EQ(chdir(original), 0);
  setenv("PATH", antes.c_str(), 1);
  unsetenv("STANDIN_LOG");
  std::remove(bitacora.c_str());
  rmdir(carpeta);
}

// Cancelling gives the credit back to the account once and cancels the
// voucher; a second cancellation is refused and the balance stays.
TEST_F(VentanaMoviBancoTest, CancelarRegresaElSaldoUnaVez) {
  manda(MoviBanco_Window::ID_CANCELAR);
  EXPECT_EQ(cajas(), Cajas{});
  registraCheque();
  cajas();
  respuestas.respondeSi();
  manda(MoviBanco_Window::ID_CANCELAR);
  EXPECT_EQ(cajas(), (Cajas{{"CANCELACIÓN", "Esta Usted seguro que desea CANCELAR el movimiento ... ?"},
                            {"Movimiento de Banco", "Transacción exitosa"}}));
  EXPECT_EQ(saldo(), "10000.00");
  EXPECT_EQ(valor("select cancelada from polizas"), "t");
  respuestas.respondeSi();
  manda(MoviBanco_Window::ID_CANCELAR);
  const Cajas segunda = cajas();
  ASSERT_EQ(segunda.size(), 2u);
  EXPECT_EQ(segunda[1].first, "Error en Validación");
  EXPECT_EQ(saldo(), "10000.00");
}

// The search needs an account; a consecutive not stored is reported.
TEST_F(VentanaMoviBancoTest, BusquedaSinCuentaYConsecutivoInexistente) {
  manda(MoviBanco_Window::ID_BUSQUEDA);
  EXPECT_EQ(cajas(), (Cajas{{"Movimiento de Banco", "Debe Seleccionar la Cuenta Bancaria"}}));
  elige(lista(0), 0);
  teclea(todos<FXTextField>(ventana)[1], "5");
  manda(MoviBanco_Window::ID_BUSCAR);
  EXPECT_EQ(cajas(), (Cajas{{"Movimiento de Banco", "Registro NO encontrado"}}));
}

}  // namespace
