#include <fxkeys.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "caminotest.h"
#include "cashdesk/wcortecaja.h"
#include "cashdesk/wmovicaja.h"
#include "foundation/FXCalendar.h"
#include "foundation/wcalendar.h"
#include "loans/wamortizacion.h"
#include "loans/wsolicitudprestamo.h"
#include "members/bloquedomicilio.h"
#include "members/busqueda.h"
#include "support/captura.h"
#include "support/teclado.h"

namespace {

using W = SolicitudPrestamo_Window;

// A member's loan from the application to the money paid out, through the
// windows with keys and clicks only, as the demo's manager: the
// application with a guarantor, saved; found again, authorised and turned
// into a loan; its schedule; the disbursement at the teller's window. The
// database holds the loan, its schedule, the disbursement's voucher and
// the cash paid.
TEST_F(CaminoPrestamoTest, DeLaSolicitudAlDesembolso) {
  const std::string socio = consulta(
      "select clavesocioint from socio s join sujeto p using (sujetoid) where p.rfc = 'SALR910912TT1'");
  const std::string aval = consulta(
      "select clavesocioint from socio s join sujeto p using (sujetoid) where p.rfc = 'RAVP680101QW2'");

  // The application.
  menu("Prestamos", "Solicitud de Crédito");
  W* ventana = solicitud();
  ASSERT_NE(ventana, nullptr);
  buscaSocio("Santiago");
  clicEnMedio(botonDe(ventana, W::ID_BUSQUEDASOCIO));
  EXPECT_EQ(vistas(), Cajas{});
  EXPECT_EQ(muestra(ventana, "Socio"), socio);

  pestana(ventana, "Trabajo");
  llena(ventana, "Empresa:", "Mercado Benito Juárez");
  BloqueDomicilio* trabajo = ventana->domicilioTrabajo();
  llena(trabajo, "          C.P.:", "68000");
  clicEnMedio(boton(trabajo, "..."));
  llena(trabajo, "        Calle:", "20 de Noviembre");
  EXPECT_EQ(vistas(), Cajas{});

  pestana(ventana, "Crédito");
  eligeEn(ventana, "Tiempo en domicilio:", "c) 2 a 5");
  eligeEn(ventana, "En trabajo-negocio:", "c) 2 a 5");
  eligeEn(ventana, "Calificación Buro:", "Adecuado");
  llena(ventana, "Dep. economicos:", "1");
  eligeEn(ventana, "Tipo:", "Ordinario (pagos fijos)");
  eligeEn(ventana, "Garantia:", "Aval");
  llena(ventana, "Monto:", "12000");
  llena(ventana, "A Cubrir en:", "12");
  llena(ventana, "Periodo de Dias:", "30");
  const date hoy = today();
  llena(ventana, "Entrega:", hoy.AsDMY());
  clicEnMedio(botonDe(ventana, W::ID_CAL_PRIMERPAGO));
  EXPECT_FALSE(muestra(ventana, "1er. Pago:").empty());

  pestana(ventana, "Avales");
  alAbrir([&aval](FXDialogBox& d) {
    llena(&d, "Clave:", aval.c_str());
    llena(&d, "No.:", "1");
    llena(&d, "  Porcentaje :", "100");
    llena(&d, "Relacion con el acreditado", "Vecino");
    clicEnMedio(boton(&d, "Aceptar"));
  });
  clicEnMedio(boton(ventana, "Nuevo"));
  EXPECT_EQ(vistas(), Cajas{});
  capturaVentana(*ventana, "camino-solicitud.png");

  respuestas.respondeSi();
  clicEnMedio(boton(ventana, "Aceptar"));
  EXPECT_EQ(vistas(), (Cajas{{"Solicitud", "Registrar ?"}, {"Solicitud", "Transacción exitosa"}}));
  const std::string numero = consulta("select max(nosolicitud) from solicitudprestamo");
  EXPECT_EQ(consulta("select count(*) from avales a join solicitudprestamo s using (solicitudprestamoid)"
                     " where s.nosolicitud = " +
                     numero),
            "1");

  // Found again, authorised by the committee and turned into a loan.
  menu("Prestamos", "Solicitud de Crédito");
  ventana = solicitud();
  ASSERT_NE(ventana, nullptr);
  llena(ventana, "Solicitud:", numero.c_str());
  pulsaTecla(*caja, KEY_Return);
  EXPECT_EQ(vistas(), Cajas{});
  EXPECT_EQ(muestra(ventana, "Socio"), socio);
  pestana(ventana, "Comite");
  eligeEn(ventana, "Resolución:", "AUTORIZADO");
  const std::string referencia = muestra(ventana, "Prestamo:");
  EXPECT_FALSE(referencia.empty());
  respuestas.respondeSi();
  clicEnMedio(boton(ventana, "Genera Prestamo"));
  EXPECT_EQ(vistas(), (Cajas{{"Prestamo", "Registrar ?"}, {"Prestamo", "Transacción exitosa"}}));
  EXPECT_EQ(consulta("select montoprestamo || ' ' || saldoprestamo || ' ' || numero_de_amor from prestamos"
                     " where referenciaprestamo = '" +
                     referencia + "'"),
            "12000.00 12000.00 12");
  EXPECT_EQ(consulta("select count(*) || ' ' || sum(importeamortizacion) from amortizaciones a"
                     " join prestamos p using (prestamoid) where p.referenciaprestamo = '" +
                     referencia + "'"),
            "12 12000.00");

  // The schedule, as the officer shows it to the member.
  pestana(ventana, "Crédito");
  int renglones = 0;
  alAbrir([&renglones](FXDialogBox& d) {
    renglones = dynamic_cast<Amortizacion_Window&>(d).tabla()->getNumRows();
    capturaVentana(d, "camino-tabla.png");
    d.hide();
  });
  clicEnMedio(boton(ventana, "Tabla Amortización"));
  EXPECT_EQ(vistas(), Cajas{});
  EXPECT_GE(renglones, 12);
  ventana->handle(ventana, FXSEL(SEL_COMMAND, FXMDIChild::ID_MDI_CLOSE), nullptr);

  // The disbursement at the teller's window: the member, F5, "RM",
  // "Concepto >>", the loan, "&Aceptar", F8.
  std::string total;
  alAbrir([&](FXDialogBox& d) {
    auto& ventanilla = dynamic_cast<MoviCaja_Window&>(d);
    ventanilla.campoClave()->setText("");
    escribe(*ventanilla.campoClave(), socio.c_str());
    pulsaTecla(*ventanilla.campoClave(), KEY_Return);
    EXPECT_EQ(ventanilla.campoNombre()->getText(), "Rosa Santiago López");
    alAbrir([&referencia](FXDialogBox& captura) {
      escribe(captura, "RM");
      clicEnMedio(boton(&captura, "Concepto >>"));
      disponTodo(captura);
      eligeEn(&captura, "Prestamo:", referencia.c_str());
      capturaVentana(captura, "camino-desembolso.png");
      clicEnMedio(boton(&captura, "Aceptar"));
    });
    pulsaTecla(d, KEY_F5);
    total = muestra(&d, "TOTAL ......");
    capturaVentana(d, "camino-caja.png");
    // The payout dialog: the teller types what is handed over.
    respuestas.respondeSi();
    alAbrir([](FXDialogBox& pago) {
      escribe(pago, "11791.20");
      pulsaTecla(pago, KEY_Return);
    });
    respuestas.responde(MBOX_CLICKED_OK);
    respuestas.respondeNo();
    respuestas.respondeNo();
    pulsaTecla(d, KEY_F8);
    pulsaTecla(d, KEY_Escape);
  });
  pulsaTecla(*caja, KEY_F4);
  EXPECT_EQ(vistas(), (Cajas{{"MovCaja", "Registrar ?"},
                             {"Entrega realizada", "Pulse <ENTER> para continuar ..."},
                             {"MovCaja", "Desea imprimir saldos ?"},
                             {"MovCaja", "Desea imprimir el comprobante ?"}}));

  // 12,000.00 paid out, less the opening commission of 1.5 % (180.00) and
  // its 16 % VAT (28.80): 11,791.20 leaves the manager's till.
  EXPECT_EQ(total, "-11,791.20");
  const std::string prestamo =
      "(select prestamoid from prestamos where referenciaprestamo = '" + referencia + "')";
  EXPECT_EQ(consultaFilas("select rtrim(tipomovimientoid), debe, haber from movicaja where prestamoid = " +
                          prestamo + " order by movicajaid"),
            (std::vector<std::vector<std::string>>{{"RM", "0.00", "12000.00"}, {"0B", "208.80", "0.00"}}));
  EXPECT_EQ(consultaFilas("select rtrim(m.cuentaid), sum(m.debe), sum(m.haber) from movipolizas m"
                          " where m.referencia_pol in (select polizaid from movicaja where prestamoid = " +
                          prestamo + ") group by 1 order by 1"),
            (std::vector<std::vector<std::string>>{{"1-01-01-01-00-00-00", "208.80", "12000.00"},
                                                   {"1-03-02-01-00-00-00", "12000.00", "0.00"},
                                                   {"2-02-02-00-00-00-00", "0.00", "28.80"},
                                                   {"4-02-00-00-00-00-00", "0.00", "180.00"}}));
}

// The manager's cash cut over the demo: the branch list offers the demo's
// branches and shows the login branch, whose cut it opens on; the calendar
// opens on the date the field shows, today.
TEST_F(CaminoPrestamoTest, ElCorteDeCajaOfreceLasSucursalesYAbreElCalendarioEnSuFecha) {
  std::vector<std::string> sucursales;
  std::string fecha;
  std::string elegida;
  int anio = 0, mes = 0, dia = 0;
  alAbrir([&](FXDialogBox& d) {
    auto& corte = dynamic_cast<CorteCaja_Window&>(d);
    FXComboBox* lista = corte.listaSucursales();
    for (int i = 0; i < lista->getNumItems(); ++i) sucursales.push_back(lista->getItemText(i).text());
    elegida = lista->getText().text();
    fecha = muestra(&d, "Fecha:");
    alAbrir([&](FXDialogBox& calendario) {
      dynamic_cast<Calendario_Window&>(calendario).getCalendario()->getDate(anio, mes, dia);
      capturaVentana(calendario, "corte-calendario.png");
      clicEnMedio(boton(&calendario, "Cerrar"));
    });
    clicEnMedio(botonDe(&d, CorteCaja_Window::ID_CALENDARIO));
    capturaVentana(d, "corte.png");
    clicEnMedio(boton(&d, "Cerrar"));
  });
  menu("Caja", "Corte de Caja");
  EXPECT_EQ(vistas(), Cajas{});
  EXPECT_EQ(sucursales, (std::vector<std::string>{"Centro", "Norte"}));
  EXPECT_EQ(elegida, "Centro");
  const date hoy = today();
  EXPECT_EQ(fecha, hoy.AsDMY());
  EXPECT_EQ(std::vector<int>({anio, mes, dia}), std::vector<int>({hoy.year(), hoy.month(), hoy.day()}));
}

}  // namespace

namespace {

// A day at the counter through the menus and keys only: the teller window
// from "Caja › Registro de Movimientos"; a member's key and Enter; a click
// on a loan fills "Pago de Amortización", "Registrar" adds the full dues;
// F4 a savings deposit of 250.50 typed in its dialog; F8 with the money
// typed; then a withdrawal above the balance, refused before any money is
// asked for. The books hold the payment and the deposit, nothing of the
// refused withdrawal.
TEST_F(CaminoPrestamoTest, UnDiaEnLaCajaPorMenusYTeclas) {
  const std::string clave = consulta(
      "select clavesocioint from socio s join sujeto p using (sujetoid) where p.rfc = 'LOGM850214AB3'");
  const std::string prestamos =
      "(select prestamoid from prestamos where socioid = (select socioid from socio "
      "where clavesocioint = '" +
      clave + "'))";
  const std::string pagadasAntes =
      consulta("select count(*) from amortizaciones where abonopagado > 0 and prestamoid in " + prestamos);
  const std::string nuevos = "movicajaid > " + consulta("select coalesce(max(movicajaid), 0) from movicaja");
  const Cajas aviso = {
      {"Tablon de Aviso", "Socio con convenio de pago.\nPasar con cobranza antes de operar."}};
  std::string capital, total;
  Cajas rechazo;
  alAbrir([&](FXDialogBox& d) {
    auto& ventanilla = dynamic_cast<MoviCaja_Window&>(d);
    ventanilla.campoClave()->setText("");
    escribe(*ventanilla.campoClave(), clave.c_str());
    pulsaTecla(*ventanilla.campoClave(), KEY_Return);
    EXPECT_EQ(ventanilla.campoNombre()->getText(), "María Elena López García");
    EXPECT_EQ(vistas(), aviso) << "el tablón de la socia";

    clicEnCelda(*ventanilla.tablaPrestamos(), 0, 0);
    capital = muestra(&d, "Capital:");
    clicEnMedio(boton(&d, "Registrar"));
    alCapturar("AV", "250.50");
    pulsaTecla(d, KEY_F4);
    total = muestra(&d, "TOTAL ......");
    capturaVentana(d, "dia-caja.png");
    respuestas.respondeSi();
    alAbrir([](FXDialogBox& pago) {
      escribe(pago, "99999");
      pulsaTecla(pago, KEY_Return);
    });
    respuestas.responde(MBOX_CLICKED_OK);
    respuestas.respondeNo();
    respuestas.respondeNo();
    pulsaTecla(d, KEY_F8);
    vistas();

    // The withdrawal the balance cannot cover: no payout dialog is opened
    // (an unscripted one fails the test).
    ventanilla.campoClave()->setText("");
    escribe(*ventanilla.campoClave(), clave.c_str());
    pulsaTecla(*ventanilla.campoClave(), KEY_Return);
    EXPECT_EQ(vistas(), aviso);
    alCapturar("AV", "999999");
    pulsaTecla(d, KEY_F5);
    respuestas.respondeSi();
    pulsaTecla(d, KEY_F8);
    rechazo = vistas();
    pulsaTecla(d, KEY_Escape);
  });
  menu("Caja", "Registro de Movimientos");
  EXPECT_FALSE(capital.empty()) << "el clic en el prestamo llena el pago";
  EXPECT_NE(capital, "0.00");
  EXPECT_EQ(consulta("select count(*) from movicaja where tipomovimientoid = 'AV' and debe >= 250.50 and " +
                     nuevos),
            "1");
  EXPECT_GT(std::stoi(consulta(
                "select count(*) from amortizaciones where abonopagado > 0 and prestamoid in " + prestamos)),
            std::stoi(pagadasAntes));
  EXPECT_EQ(
      consulta("select to_char(sum(debe) - sum(haber), 'FM999,999,990.00') from movicaja where " + nuevos),
      total);
  ASSERT_EQ(rechazo.size(), 2u);
  EXPECT_EQ(rechazo[0], (std::pair<std::string, std::string>{"MovCaja", "Registrar ?"}));
  EXPECT_EQ(rechazo[1].second.rfind("El retiro de 999,999.00 excede el saldo del socio", 0), 0u)
      << rechazo[1].second;
  EXPECT_EQ(consulta("select count(*) from movicaja where haber >= 999999 and " + nuevos), "0");
}

}  // namespace
