#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/captura.h"
#include "support/carpeta.h"
#include "support/disposicion.h"
#include "ventanacaja.h"

namespace {

using Celdas = std::vector<std::string>;

// A teller's whole visit: the member, a deposit of savings that charges
// 4.00 and its VAT, the total, the money with its change, the posting and
// the printed receipt, which is the server's text of that folio.
TEST_F(VentanaCajaTest, DeLaConsultaAlReciboImpreso) {
  CarpetaDeTrabajo carpeta;
  consulta("0001");
  EXPECT_EQ(muestra(ventana, "Folio:"), "1");
  captura(MoviCaja_Window::ID_DEPOSITO, "AH", "250");
  EXPECT_EQ(fila(ventana->tablaMovimientos(), 0), (Celdas{"AH", "Ahorro", "254.64", "0.00"}));
  EXPECT_EQ(muestra(ventana, "TOTAL ......"), "254.64");
  EXPECT_EQ(muestra(ventana, "Comisiones:"), "4.00");
  capturaVentana(*ventana, "movicaja.png");

  std::string cambio;
  cajas();
  registra("300", false, true, &cambio);
  EXPECT_EQ(cajas(), (Cajas{{"MovCaja", "Registrar ?"},
                            {"Pago realizado", "Pulse <ENTER> para continuar ..."},
                            {"MovCaja", "Desea imprimir saldos ?"},
                            {"MovCaja", "Desea imprimir el comprobante ?"}}));
  EXPECT_EQ(cambio, "45.36");
  EXPECT_EQ(carpeta.lee("reporte.txt"), valor("select texto from spfolio(1, 'CA', 0)"));
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
  EXPECT_EQ(filas("select tipomovimientoid, debe, haber, referenciacaja from filamovicaja"),
            (std::vector<Celdas>{{"AH", "254.64", "0.00", "1"}}));
  // The member's account gains the 250.00; the charges come into cash apart.
  EXPECT_EQ(valor("select saldodemovr(socioid, 'AH', '', null) from movicaja"), "250.00");
  EXPECT_EQ(lineasDe(std::stol(valor("select polizaid from movicaja"))),
            (std::vector<LineaPoliza>{{kCaja, "250.00", "0.00"},
                                      {kCaja, "4.64", "0.00"},
                                      {kComision, "0.00", "4.00"},
                                      {kIva, "0.00", "0.64"},
                                      {kAhorro, "0.00", "250.00"}}));
  // Ready for the next member.
  EXPECT_EQ(muestra(ventana, "Folio:"), "2");
  EXPECT_EQ(ventana->campoClave()->getText(), "0001");
  EXPECT_EQ(movcaja.Movimientos.count, 0);
}

// On a 1024x768 screen the teller window shows every key of its tool bar
// whole, nothing laid over it (the date strip once covered F6 to F9), at
// that size and at its own.
TEST_F(VentanaCajaTest, LaBarraSeLeeCompletaEnUnaPantallaDe1024) {
  consulta("0001");
  for (const auto& [ancho, alto] :
       {std::pair{1024, 768}, std::pair{ventana->getDefaultWidth(), ventana->getDefaultHeight()}}) {
    ventana->resize(std::min(ancho, 1024), std::min(alto, 768));
    const std::vector<std::string> fallas = controlesFueraDeVista(*ventana);
    EXPECT_TRUE(fallas.empty()) << ventana->getWidth() << "x" << ventana->getHeight() << ": "
                                << fallas.front();
    FXToolBar* barra = busca<FXToolBar>(ventana);
    ASSERT_NE(barra, nullptr);
    for (FXButton* tecla : todos<FXButton>(barra))
      EXPECT_GE(tecla->getWidth(), tecla->getDefaultWidth()) << tecla->getText().text() << " recortada";
  }
  ventana->resize(1024, 768);
  disponTodo(*ventana);
  capturaVentana(*ventana, "movicaja-1024x768.png");
}

// Movements need a member; an unknown key says so and leaves the window
// ready for another.
TEST_F(VentanaCajaTest, SinSocioNoHayMovimientos) {
  manda(MoviCaja_Window::ID_DEPOSITO);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "Debe primeramente especificar el socio"}}));
  consulta("00019999");
  EXPECT_EQ(ventana->campoNombre()->getText(), "Socio NO ENCONTRADO");
  EXPECT_EQ(ventana->campoClave()->getText(), "0001");
  manda(MoviCaja_Window::ID_DEPOSITO);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "Debe primeramente especificar el socio"}}));
  EXPECT_EQ(movcaja.Movimientos.count, 0);
}

// The totals and the member's balances once the receipt is posted: a
// deposit of a type the member holds 1,000.00 of, and a withdrawal of a
// type the member holds nothing of, which gets a row of its own.
TEST_F(VentanaCajaTest, TotalesYSaldosProyectados) {
  cMovCaja previo = recibo({deposito("AI", 1000)});
  previo.AddNew();
  consulta("0001");
  EXPECT_EQ(fila(ventana->tablaSaldos(), 0), (Celdas{"Ahorro infantil", "1,000.00"}));
  EXPECT_EQ(ventana->tablaSaldos()->getNumRows(), 1);
  captura(MoviCaja_Window::ID_DEPOSITO, "AI", "500");
  captura(MoviCaja_Window::ID_RETIRO, "DV", "200");
  EXPECT_EQ(muestra(ventana, "Depositos .."), "500.00");
  EXPECT_EQ(muestra(ventana, "Retiros ...."), "200.00");
  EXPECT_EQ(muestra(ventana, "TOTAL ......"), "300.00");
  EXPECT_EQ(fila(ventana->tablaSaldos(), 0), (Celdas{"Ahorro infantil", "1,500.00"}));
  EXPECT_EQ(fila(ventana->tablaSaldos(), 1), (Celdas{"Devolucion de reciprocidad", "-200.00"}));
  EXPECT_EQ(ventana->tablaSaldos()->getNumRows(), 4);
  EXPECT_EQ(muestra(ventana, "Depositos del mes para IDE:"), "1,000.00");
}

// Balances are as many rows as the member has types, and a line of a new
// type adds one more: no fixed number of slots.
TEST_F(VentanaCajaTest, VeinticincoTiposDeMovimiento) {
  ejecuta(
      sqlf("insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro, "
           "aplicasaldo, aceptadeposito, aceptaretiro)"
           "  select 'X' || chr(65 + n), 'Cuenta ' || chr(65 + n), '%s', '%s', 'S', 'S', 'S' from "
           "generate_series(0, 25) "
           "n",
           kAhorro, kAhorro));
  Catalogo::LoadTipoMovimiento();
  std::vector<cMoviCaja> lineas;
  for (int n = 0; n < 25; ++n)
    lineas.push_back(deposito(("X" + std::string(1, char('A' + n))).c_str(), 10 + n));
  cMovCaja previo = recibo(lineas);
  previo.AddNew();
  consulta("0001");
  EXPECT_EQ(ventana->tablaSaldos()->getNumRows(), 25);
  EXPECT_EQ(fila(ventana->tablaSaldos(), 24), (Celdas{"Cuenta Y", "34.00"}));
  captura(MoviCaja_Window::ID_DEPOSITO, "XZ", "7");
  EXPECT_EQ(ventana->tablaSaldos()->getNumRows(), 26);
  EXPECT_EQ(fila(ventana->tablaSaldos(), 25), (Celdas{"Cuenta Z", "7.00"}));
}

// Nothing is posted or collected unless the teller says yes and the money
// is taken: a "No" and a cancelled payment both keep the receipt as it was
// for another try.
TEST_F(VentanaCajaTest, SinConfirmarOSinPagoNoSeRegistra) {
  consulta("0001");
  captura(MoviCaja_Window::ID_DEPOSITO, "AI", "100");
  respuestas.respondeNo();
  manda(MoviCaja_Window::ID_TOTAL);
  EXPECT_EQ(cuenta("movicaja"), 0);
  EXPECT_EQ(movcaja.Movimientos.count, 1);
  EXPECT_EQ(fila(ventana->tablaMovimientos(), 0), (Celdas{"AI", "Ahorro infantil", "100.00", "0.00"}));
  EXPECT_EQ(muestra(ventana, "TOTAL ......"), "100.00");

  respuestas.respondeSi();
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint { return 0; });
  manda(MoviCaja_Window::ID_TOTAL);
  EXPECT_EQ(cuenta("movicaja"), 0);
  EXPECT_EQ(cuenta("polizas"), 0);
  EXPECT_EQ(movcaja.Movimientos.count, 1);
  EXPECT_EQ(muestra(ventana, "TOTAL ......"), "100.00");
}

// The server's refusal comes before any money changes hands: a withdrawal
// above the balance (999,999.00 with its 4.00 + 0.64 of commission taken
// from the account) is refused with no payment dialog (an unscripted one
// fails the test) and no "Pago realizado"; the receipt stays to be mended.
TEST_F(VentanaCajaTest, UnReciboRechazadoNoSeCobra) {
  consulta("0001");
  captura(MoviCaja_Window::ID_DEPOSITO, "AI", "100");
  captura(MoviCaja_Window::ID_RETIRO, "AH", "999999");
  cajas();
  respuestas.respondeSi();
  manda(MoviCaja_Window::ID_TOTAL);
  EXPECT_EQ(cajas(),
            (Cajas{{"MovCaja", "Registrar ?"},
                   {"Error en Validación", "El retiro de 1,000,003.64 excede el saldo del socio en AH"}}));
  EXPECT_EQ(cuenta("movicaja") + cuenta("polizas") + cuenta("sabana"), 0);
  EXPECT_EQ(movcaja.Movimientos.count, 2);
  EXPECT_EQ(muestra(ventana, "Folio:"), "1");
}

// A full disk on the server reaches the teller in Spanish and posts
// nothing; the receipt stays to be posted again. Only the writing meets
// it, after the cash: the teller is told to give the cash back. The cash
// lines' file is
// made to answer every write as a full disk does (it becomes /dev/full),
// before the teller's session, a new one, opens it.
TEST_F(VentanaCajaTest, UnDiscoLlenoSeDiceEnEspanolYNoGuardaNada) {
  const std::filesystem::path lineas = BaseDatosTest::consulta(
      "select current_setting('data_directory') || '/' || pg_relation_filepath('movicaja')");
  ASSERT_EQ(std::filesystem::file_size(lineas), 0u);
  std::filesystem::remove(lineas);
  std::filesystem::create_symlink("/dev/full", lineas);
  actuaComoCajero();

  consulta("0001");
  captura(MoviCaja_Window::ID_DEPOSITO, "AI", "100");
  cajas();
  respuestas.respondeSi();
  paga("100");
  respuestas.responde(MBOX_CLICKED_OK);
  manda(MoviCaja_Window::ID_TOTAL);
  EXPECT_EQ(cajas(),
            (Cajas{{"MovCaja", "Registrar ?"},
                   {"Pago realizado", "Pulse <ENTER> para continuar ..."},
                   {"Error en Validación",
                    "El servidor se quedó sin espacio en disco: la operación no se guardó. Avise al "
                    "administrador del sistema\nEl recibo no se registró: devuelva al socio el efectivo "
                    "que entregó."}}));
  EXPECT_EQ(BaseDatosTest::consulta("select count(*) from polizas") +
                BaseDatosTest::consulta("select count(*) from sabana"),
            "00");
  EXPECT_EQ(movcaja.Movimientos.count, 1);
  EXPECT_EQ(muestra(ventana, "Folio:"), "1");
}

// A payout's dialog says what the teller hands over, not what the member
// pays; a payment's keeps its captions.
TEST_F(VentanaCajaTest, LaEntregaDiceQueSeEntrega) {
  cMovCaja previo = recibo({deposito("AI", 1000)});
  previo.AddNew();
  consulta("0001");
  captura(MoviCaja_Window::ID_RETIRO, "AI", "400");
  cajas();
  std::vector<std::string> rotulos;
  respuestas.respondeSi();
  respuestas.alEjecutar([&rotulos](FXDialogBox& d) -> FXuint {
    d.create();
    rotulos.push_back(d.getTitle().text());
    for (FXLabel* l : todos<FXLabel>(&d)) rotulos.push_back(l->getText().text());
    teclea(dynamic_cast<Pago_Window&>(d).campoImporte(), "400");
    return 1;
  });
  respuestas.responde(MBOX_CLICKED_OK);
  respuestas.respondeNo();
  respuestas.respondeNo();
  manda(MoviCaja_Window::ID_TOTAL);
  const auto dice = [&rotulos](const char* texto) {
    return std::find(rotulos.begin(), rotulos.end(), texto) != rotulos.end();
  };
  ASSERT_FALSE(rotulos.empty());
  EXPECT_EQ(rotulos[0], "Entrega");
  EXPECT_TRUE(dice("A entregar") && dice("Entregado") && dice("Devuelve"));
  EXPECT_FALSE(dice("Total") || dice("Pagado") || dice("Cambio"));
  EXPECT_EQ(cajas(), (Cajas{{"MovCaja", "Registrar ?"},
                            {"Entrega realizada", "Pulse <ENTER> para continuar ..."},
                            {"MovCaja", "Desea imprimir saldos ?"},
                            {"MovCaja", "Desea imprimir el comprobante ?"}}));
  EXPECT_EQ(valor("select haber from movicaja where referenciacaja = 2"), "400.00");
}

// Lines go only to the member shown: once a receipt is posted the window
// holds no member, and a key typed but not looked up is not one either. A
// deposit captured then (the 250.50 that never reached the next receipt:
// it went to the last member's lines, which the next look-up dropped) is
// refused with a word.
TEST_F(VentanaCajaTest, SoloElSocioMostradoRecibeMovimientos) {
  CarpetaDeTrabajo carpeta;
  consulta("0001");
  captura(MoviCaja_Window::ID_DEPOSITO, "AI", "100");
  registra("100", false, false);
  cajas();
  manda(MoviCaja_Window::ID_DEPOSITO);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "Debe primeramente especificar el socio"}}));
  consulta("0001");
  ventana->campoClave()->setText("00010000002");
  manda(MoviCaja_Window::ID_DEPOSITO);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "Debe primeramente especificar el socio"}}));
  EXPECT_EQ(movcaja.Movimientos.count, 0);
  consulta("0001");
  captura(MoviCaja_Window::ID_DEPOSITO, "AI", "250.50");
  EXPECT_EQ(movcaja.Movimientos.count, 1);
  EXPECT_EQ(muestra(ventana, "TOTAL ......"), "250.50");
}

// A receipt whose withdrawals equal its deposits takes no money and is
// still posted once confirmed.
TEST_F(VentanaCajaTest, UnReciboEnCerosNoPideDinero) {
  CarpetaDeTrabajo carpeta;
  consulta("0001");
  captura(MoviCaja_Window::ID_DEPOSITO, "AI", "100");
  captura(MoviCaja_Window::ID_RETIRO, "AI", "100");
  cajas();
  registra(nullptr, false, false);
  EXPECT_EQ(cajas(), (Cajas{{"MovCaja", "Registrar ?"},
                            {"MovCaja", "Desea imprimir saldos ?"},
                            {"MovCaja", "Desea imprimir el comprobante ?"}}));
  EXPECT_EQ(cuenta("movicaja"), 2);
  EXPECT_NE(carpeta.lee("reporte.txt"), "");
}

// A member on the prevention list: the receipt is posted, the teller is
// told of the alert, and the browser gets the alert's page of that folio.
TEST_F(VentanaCajaTest, UnaAlertaDePrevencionAbreSuPagina) {
  CarpetaDeTrabajo carpeta;
  copiaCampo(gHost, "documentos");
  copiaCampo(gPort, "8080");
  ejecuta(
      "insert into listaprevencion (paterno, nombre, lista) values ('Perez', 'Juan', 'PERSONAS BLOQUEADAS')");
  consulta("0001");
  captura(MoviCaja_Window::ID_DEPOSITO, "AI", "100");
  cajas();
  registra("100", false, false);
  const Cajas vistas = cajas();
  ASSERT_FALSE(vistas.empty());
  EXPECT_EQ(vistas.back(), (std::pair<std::string, std::string>{
                               "Error en Validación",
                               "Verifique su enlace al navegador, alerta operacion PERSONAS BLOQUEADAS "}));
  EXPECT_NE(carpeta.bitacora().find("mozilla-firefox\thttp://documentos:8080/alertapdl/alertapdlc/1/1/CA\n"),
            std::string::npos)
      << carpeta.bitacora();
  EXPECT_EQ(cuenta("movicaja"), 1);
}

// A click, or a double click, on a row of the loans table that holds no
// loan opens nothing, no box titled "ERROR" among them.
TEST_F(VentanaCajaTest, UnaFilaVaciaDeLosPrestamosNoAbreNada) {
  prestamoDeMil();
  consulta("0001");
  ASSERT_EQ(ventana->tablaPrestamos()->getItemText(0, 0), "PR00000009");
  cajas();
  FXTablePos vacia{2, 0};
  for (const FXuint evento : {SEL_CLICKED, SEL_DOUBLECLICKED})
    ventana->handle(ventana->tablaPrestamos(), FXSEL(evento, MoviCaja_Window::ID_TABLAPRESTAMOS), &vacia);
  EXPECT_TRUE(cajas().empty());
}

}  // namespace
