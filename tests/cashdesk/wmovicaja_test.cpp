#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/captura.h"
#include "support/carpeta.h"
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
  EXPECT_EQ(filas("select tipomovimientoid, debe, haber, referenciacaja from movicaja"),
            (std::vector<Celdas>{{"AH", "254.64", "0.00", "1"}}));
  EXPECT_EQ(lineasDe(std::stol(valor("select polizaid from movicaja"))),
            (std::vector<LineaPoliza>{{kCaja, "254.64", "0.00"},
                                      {kComision, "0.00", "4.00"},
                                      {kIva, "0.00", "0.64"},
                                      {kAhorro, "0.00", "250.00"}}));
  // Ready for the next member.
  EXPECT_EQ(muestra(ventana, "Folio:"), "2");
  EXPECT_EQ(ventana->campoClave()->getText(), "0001");
  EXPECT_EQ(movcaja.Movimientos.count, 0);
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

}  // namespace
