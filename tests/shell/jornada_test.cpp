#include <fxkeys.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cashdesk/wcortecaja.h"
#include "cashdesk/wmovicaja.h"
#include "foundation/dinero.h"
#include "jornadatest.h"
#include "support/captura.h"
#include "support/carpeta.h"
#include "support/teclado.h"

namespace {

// A partial payment at the counter: the teller reads the interest, the
// late interest and their VAT the partial-payment dialog shows due, and
// takes them and 100.00 more, all of which goes to the capital. The
// receipt is printed, reprinted the same with F11, refused to the teller
// at F12, and cancelled by the supervisor, who connects at the same
// counter: the loan owes again what it owed, and a reversing voucher gives
// every account back what the receipt's voucher moved.
TEST_F(JornadaTest, UnAbonoParcialSeReimprimeYLoCancelaLaSupervisora) {
  CarpetaDeTrabajo carpeta;
  const std::string clave = claveDe("MACJ790630KL8");
  const std::string supervisora = usuarioComo("supervisor");
  // 8,000.00 in twelve instalments, the first paid: 8,000.00 - 666.67.
  const std::string saldo =
      "select saldoprestamo from prestamos where socioid = (select socioid from socio where clavesocioint = "
      "'" +
      clave + "')";
  ASSERT_EQ(valor(saldo), "7333.33");
  std::string folio, recibo, reimpreso, pago, capital, total, saldoTrasPago;
  std::vector<std::string> debido;  // interest, late interest, their VAT
  Filas lineas, poliza;
  Cajas cobro, negado, cancelado;
  alAbrir([&](FXDialogBox& d) {
    auto& ventanilla = dynamic_cast<MoviCaja_Window&>(d);
    consultaSocio(ventanilla, clave);
    EXPECT_EQ(ventanilla.campoNombre()->getText(), "José Luis Martínez Cruz");
    folio = muestra(&d, "Folio:");
    clicEnCelda(*ventanilla.tablaPrestamos(), 0, 0);
    alAbrir([&](FXDialogBox& abono) {
      Dinero suma = Dinero::deTexto("100.00");
      for (const char* renglon : {"Interes Normal:", "Interes Moratorio:", "I.V.A.:"}) {
        debido.push_back(muestra(&abono, renglon));
        suma = suma + Dinero::deTexto(debido.back());
      }
      pago = suma.texto();
      llena(&abono, "**** PAGO ****", pago.c_str());
      clicEnMedio(boton(&abono, "Distribuye"));
      capital = pagado(&abono, "Capital:");
      capturaVentana(abono, "jornada-abono.png");
      clicEnMedio(boton(&abono, "Aceptar"));
    });
    pulsaTecla(d, KEY_F6);
    capturaVentana(d, "jornada-tras-abono.png");
    total = muestra(&d, "TOTAL ......");
    registra(d, pago.c_str());
    cobro = vistas();
    recibo = carpeta.lee("reporte.txt");
    lineas = lineasNuevas();
    poliza = polizaDe("movicajaid > " + desde);
    saldoTrasPago = valor(saldo);

    // F11: the folio typed, "&Aceptar".
    alAbrir([&folio](FXDialogBox& reimpresion) {
      llena(&reimpresion, "*Folio inicial:", folio.c_str());
      clicEnMedio(boton(&reimpresion, "Aceptar"));
    });
    pulsaTecla(d, KEY_F11);
    reimpreso = carpeta.lee("reporte.txt");
    capturaVentana(d, "jornada-reimpresion.png");
    pulsaTecla(d, KEY_F12);
    negado = vistas();
    pulsaTecla(d, KEY_Escape);
  });
  menu("Caja", "Registro de Movimientos");

  EXPECT_EQ(capital, "100.00");
  EXPECT_EQ(total, pago);
  EXPECT_EQ(cobro, (Cajas{{"MovCaja", "Registrar ?"},
                          {"Pago realizado", "Pulse <ENTER> para continuar ..."},
                          {"MovCaja", "Desea imprimir saldos ?"},
                          {"MovCaja", "Desea imprimir el comprobante ?"}}));
  // The VAT is 16 % of both interests, rounded half-up once.
  const long long intereses =
      Dinero::deTexto(debido.at(0)).centavos() + Dinero::deTexto(debido.at(1)).centavos();
  EXPECT_EQ(Dinero::deTexto(debido.at(2)).centavos(), (intereses * 16 + 50) / 100);
  EXPECT_EQ(lineas, (Filas{{"00", "A", Dinero::deTexto(pago).sql(), "0.00"}}));
  EXPECT_EQ(saldoTrasPago, "7233.33");
  EXPECT_EQ(poliza, (Filas{{"1-01-01-02-00-00-00", Dinero::deTexto(pago).sql(), "0.00"},
                           {"1-03-02-02-00-00-00", "0.00", "100.00"},
                           {"2-02-02-00-00-00-00", "0.00", Dinero::deTexto(debido[2]).sql()},
                           {"4-01-01-00-00-00-00", "0.00", Dinero::deTexto(debido[0]).sql()},
                           {"4-01-02-00-00-00-00", "0.00", Dinero::deTexto(debido[1]).sql()}}));
  EXPECT_NE(recibo.find("RECIBO DE CAJA  Folio: CA-" + folio), std::string::npos) << recibo;
  EXPECT_NE(recibo.find("00 Pago de prestamo"), std::string::npos) << recibo;
  EXPECT_NE(recibo.find("Total del recibo" + std::string(44 - pago.size(), ' ') + pago), std::string::npos)
      << recibo;
  EXPECT_EQ(reimpreso, recibo);
  EXPECT_EQ(carpeta.bitacora(2), "lpr\t-l\treporte.txt\nlpr\treporte.txt\n");
  EXPECT_EQ(negado, (Cajas{{"Acceso NO AUTORIZADO", "No tiene acceso a la opción ..."}}));

  // The supervisor connects at the same counter and cancels the folio.
  alAbrir([this, &supervisora](FXDialogBox& d) {
    llena(&d, "Login:", supervisora.c_str());
    llena(&d, "Password:", kClave);
    pulsaTecla(d, KEY_Return);
  });
  menu("Inicio", "Conectar");
  EXPECT_EQ(vistas(), (Cajas{{"Validando usuario", "Bienvenido " + supervisora +
                                                       " tu contraseña es valida hasta el 31-12-2099 "}}));
  alAbrir([&](FXDialogBox& d) {
    alAbrir([&folio](FXDialogBox& cancelacion) {
      llena(&cancelacion, "Serie:", "CA");
      llena(&cancelacion, "Folio :", folio.c_str());
      capturaVentana(cancelacion, "jornada-cancelacion.png");
      clicEnMedio(boton(&cancelacion, "Aceptar"));
    });
    respuestas.respondeSi();
    respuestas.responde(MBOX_CLICKED_OK);
    pulsaTecla(d, KEY_F12);
    cancelado = vistas();
    pulsaTecla(d, KEY_Escape);
  });
  menu("Caja", "Registro de Movimientos");
  EXPECT_EQ(
      cancelado,
      (Cajas{{"MoviCaja", "Registrar la Cancelación del Movimiento\n\nSocio: " + clave + "\nTotal: " + pago},
             {"MoviCaja", "Transacción exitosa"}}));
  EXPECT_EQ(lineasNuevas(), (Filas{{"00", "C", Dinero::deTexto(pago).sql(), "0.00"}}));
  EXPECT_EQ(valor(saldo), "7333.33");
  EXPECT_EQ(filas("select rtrim(m.cuentaid), m.debe, m.haber from movipolizas m join polizas p"
                  " on p.polizaid = m.referencia_pol where p.concepto_poliza = 'Cancelacion del folio CA-" +
                  folio + "' order by 1"),
            (Filas{{"1-01-01-02-00-00-00", "0.00", Dinero::deTexto(pago).sql()},
                   {"1-03-02-02-00-00-00", "100.00", "0.00"},
                   {"2-02-02-00-00-00-00", Dinero::deTexto(debido[2]).sql(), "0.00"},
                   {"4-01-01-00-00-00-00", Dinero::deTexto(debido[0]).sql(), "0.00"},
                   {"4-01-02-00-00-00-00", Dinero::deTexto(debido[1]).sql(), "0.00"}}));
}

// The day's cash at the counter: a deposit of 250.50 to one member's
// savings and a withdrawal of 100.00 from another's; the cut of the
// teller's series shows both and the till's cash; the members' balances
// report, consulted, is saved in its files.
TEST_F(JornadaTest, ElCorteYElReporteDelDia) {
  CarpetaDeTrabajo carpeta;
  const std::string lopez = claveDe("LOGM850214AB3");
  Cajas vistosEnCaja;
  alAbrir([&](FXDialogBox& d) {
    auto& ventanilla = dynamic_cast<MoviCaja_Window&>(d);
    consultaSocio(ventanilla, lopez);
    vistas();
    alCapturar("AV", "250.50");
    pulsaTecla(d, KEY_F4);
    registra(d, "300");
    consultaSocio(ventanilla, lopez);
    vistas();
    alCapturar("AV", "100");
    pulsaTecla(d, KEY_F5);
    registra(d, "100");
    vistosEnCaja = vistas();
    pulsaTecla(d, KEY_Escape);
  });
  menu("Caja", "Registro de Movimientos");
  Filas corte;
  alAbrir([&](FXDialogBox& d) {
    clicEnMedio(boton(&d, "Buscar"));
    FXTable* tabla = dynamic_cast<CorteCaja_Window&>(d).tabla();
    for (int r = 0; r < tabla->getNumRows(); ++r) {
      corte.emplace_back();
      for (int c = 0; c < tabla->getNumColumns(); ++c)
        corte.back().push_back(tabla->getItemText(r, c).text());
    }
    capturaVentana(d, "jornada-corte.png");
    clicEnMedio(boton(&d, "Cerrar"));
  });
  menu("Caja", "Corte de Caja");
  std::string vista;
  alAbrir([&](FXDialogBox& d) {
    llena(&d, "Del Socio:", lopez.c_str());
    llena(&d, "Al Socio:", lopez.c_str());
    eligeEn(&d, "Movimiento 1:", "AV Ahorro a la vista");
    llena(&d, "A la Fecha:", today().AsDMY());
    alAbrir([&vista](FXDialogBox& previa) {
      FXText* texto = busca<FXText>(&previa);
      vista = texto ? texto->getText().text() : "(sin texto)";
      capturaVentana(previa, "jornada-reporte.png");
      pulsaTecla(previa, KEY_Escape);
    });
    clicEnMedio(boton(&d, "Buscar"));
    clicEnMedio(boton(&d, "Cerrar"));
  });
  menu("Caja", "Reporte de Movimientos");
  EXPECT_EQ(vistosEnCaja, (Cajas{{"MovCaja", "Registrar ?"},
                                 {"Entrega realizada", "Pulse <ENTER> para continuar ..."},
                                 {"MovCaja", "Desea imprimir saldos ?"},
                                 {"MovCaja", "Desea imprimir el comprobante ?"}}));
  EXPECT_EQ(lineasNuevas(), (Filas{{"AV", "A", "250.50", "0.00"}, {"AV", "A", "0.00", "100.00"}}));
  EXPECT_EQ(polizaDe("movicajaid > " + desde), (Filas{{"1-01-01-02-00-00-00", "250.50", "100.00"},
                                                      {"2-01-01-01-00-00-00", "100.00", "250.50"}}));

  // The cut: the two receipts under their type with its balance; the
  // demo's receipts of the day took in 4,800.00 and paid out 300.00.
  Filas ahorroVista, totales;
  for (const std::vector<std::string>& fila : corte) {
    if (fila.size() < 13) continue;
    if (fila[2] == "AV") ahorroVista.push_back({fila[2], fila[4], fila[11], fila[12]});
    if (fila[0].rfind("Total ", 0) == 0) totales.push_back({fila[0], fila[4]});
  }
  EXPECT_EQ(ahorroVista, (Filas{{"AV", lopez, "250.50", "0.00"}, {"AV", lopez, "0.00", "100.00"}}));
  EXPECT_EQ(totales, (Filas{{"Total de depositos:", "5,050.50"},
                            {"Total de retiros:", "400.00"},
                            {"Total en caja:", "4,650.50"}}));

  // The report as previewed, and as saved for a spreadsheet.
  EXPECT_NE(vista.find(lopez + " María Elena López Garcí       150.50 " + today().AsDMY()), std::string::npos)
      << vista;
  EXPECT_NE(vista.find("TOTALES .........        150.50"), std::string::npos) << vista;
  EXPECT_EQ(carpeta.lee("reporte.csv"), "\"'    " + lopez + "\",\"María Elena López Garcí\",150.500000," +
                                            today().AsDMY() + ",0.000000, ,0.000000, ,0.000000, \n");
  EXPECT_EQ(vistas(), Cajas{});
}

}  // namespace
