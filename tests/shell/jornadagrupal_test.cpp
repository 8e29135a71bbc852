#include <fxkeys.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/date.h"
#include "groups/wpagogrupal.h"
#include "groups/wsolicitudgrupal.h"
#include "jornadatest.h"
#include "loans/wsolicitudprestamo.h"
#include "members/bloquedomicilio.h"
#include "support/captura.h"
#include "support/teclado.h"

namespace {

using W = SolicitudPrestamo_Window;

// A member of the new group: how the search finds it, its RFC, its place
// in the group and what it borrows.
struct Integrante {
  const char* filtro;
  const char* rfc;
  const char* cargo;
  const char* monto;
};

// Three of the demo's members: two with loans of their own already, and
// the one still without a group.
const Integrante kIntegrantes[] = {{"Santiago", "SALR910912TT1", "Presidenta", "3000"},
                                   {"Cruz", "MACJ790630KL8", "Tesorera", "2000"},
                                   {"Pedro", "RAVP680101QW2", "Integrante", "1500.50"}};

// The demo's manager works a group's loans through the menus: the group and
// its members, its contract, each member's application authorised and
// turned into a loan, the payout and the first instalment at the counter.
class JornadaGrupalTest : public JornadaTest {
protected:
  JornadaGrupalTest() : JornadaTest("gerente") {}

  // The group search played as a user does: the filter typed, Enter, the
  // first row, "&Aceptar".
  void buscaGrupo(const char* filtro) {
    alAbrir([filtro](FXDialogBox& busqueda) {
      llena(&busqueda, "Filtro Grupo:", filtro);
      pulsaTecla(busqueda, KEY_Return);
      FXList* lista = busca<FXList>(&busqueda);
      ASSERT_GT(lista->getNumItems(), 0) << filtro;
      clic(*lista, 5, 5);
      clicEnMedio(boton(&busqueda, "Aceptar"));
    });
  }

  // "Socio-Cliente › Grupos": the group saved, then each member added from
  // "Integrantes › Agregar" by its key and Enter.
  void formaElGrupo() {
    menu("Socio-Cliente", "Grupos");
    FXMDIChild* grupos = ventanaAbierta(area(), Caja::ID_GRUPOS);
    ASSERT_NE(grupos, nullptr);
    llena(grupos, "Grupo:", "LAS PALMAS");
    respuestas.respondeSi();
    clicEnMedio(boton(grupos, "Aceptar"));
    alAbrir([this](FXDialogBox& integrantes) {
      for (const Integrante& i : kIntegrantes) {
        const std::string clave = claveDe(i.rfc);
        alAbrir([&clave, &i](FXDialogBox& forma) {
          llena(&forma, "Clave:", clave.c_str());
          pulsaTecla(forma, KEY_Return);
          eligeEn(&forma, "Puesto en el grupo:", i.cargo);
          clicEnMedio(boton(&forma, "Aceptar"));
          clicEnMedio(boton(&forma, "Cerrar"));
        });
        clicEnMedio(boton(&integrantes, "Agregar"));
      }
      capturaVentana(integrantes, "jornada-integrantes.png");
      clicEnMedio(boton(&integrantes, "Cerrar"));
    });
    clicEnMedio(boton(grupos, "Integrantes"));
    cierraVentanas();
  }

  // "Prestamos › Solicitud grupal": the group found, and its contract of
  // four instalments every 30 days from the delivery for 6,500.50.
  void registraContrato(const date& entrega) {
    alAbrir([this, entrega](FXDialogBox& solicitud) {
      buscaGrupo("PALMAS");
      clicEnMedio(botonDe(&solicitud, Solicitudgrupal_Window::ID_BUSCAGRUPO));
      EXPECT_EQ(muestra(&solicitud, "Grupo:"), "         0 | LAS PALMAS");
      alAbrir([entrega](FXDialogBox& contrato) {
        EXPECT_EQ(muestra(&contrato, "No. de Integrantes:"), "3");
        eligeEn(&contrato, "Tipo de Prestamo:", "Garantia de ahorro (insolutos)");
        llena(&contrato, "No. de Amortizaciones:", "4");
        llena(&contrato, "Días de Cobro:", "30");
        llena(&contrato, "Fecha:", entrega.AsDMY());
        llena(&contrato, "Fecha de Vencimiento:", (entrega + 120).AsDMY());
        llena(&contrato, "Monto Grupal:", "6500.50");
        clicEnMedio(boton(&contrato, "Generar Solicitudes"));
        clicEnMedio(boton(&contrato, "Cerrar"));
      });
      clicEnMedio(boton(&solicitud, "Solicitud Nueva"));
      clicEnMedio(boton(&solicitud, "Cerrar"));
    });
    menu("Prestamos", "Solicitud grupal");
  }

  // "Prestamos › Solicitud de Crédito": the member's application under the
  // group's contract, saved; found again by its number and Enter,
  // authorised and turned into its loan. Answers the loan's reference.
  std::string solicitaYGenera(const Integrante& integrante, const date& entrega) {
    menu("Prestamos", "Solicitud de Crédito");
    W* ventana = solicitud();
    if (!ventana) return "(sin ventana)";
    buscaSocio(integrante.filtro);
    clicEnMedio(botonDe(ventana, W::ID_BUSQUEDASOCIO));
    EXPECT_EQ(muestra(ventana, "Socio"), claveDe(integrante.rfc));
    EXPECT_EQ(muestra(ventana, "Grupo:"), "LAS PALMAS");
    EXPECT_EQ(muestra(ventana, "Contrato Grupal:"), "2");

    pestana(ventana, "Trabajo");
    llena(ventana, "Empresa:", "Tejidos del Sur");
    BloqueDomicilio* trabajo = ventana->domicilioTrabajo();
    llena(trabajo, "          C.P.:", "68000");
    clicEnMedio(boton(trabajo, "..."));
    llena(trabajo, "        Calle:", "Juarez 40");

    pestana(ventana, "Crédito");
    eligeEn(ventana, "Tiempo en domicilio:", "c) 2 a 5");
    eligeEn(ventana, "En trabajo-negocio:", "c) 2 a 5");
    eligeEn(ventana, "Calificación Buro:", "Adecuado");
    eligeEn(ventana, "Tipo:", "Garantia de ahorro (insolutos)");
    eligeEn(ventana, "Garantia:", "Aval");
    llena(ventana, "Monto:", integrante.monto);
    llena(ventana, "A Cubrir en:", "4");
    llena(ventana, "Periodo de Dias:", "30");
    llena(ventana, "Entrega:", entrega.AsDMY());
    llena(ventana, "1er. Pago:", today().AsDMY());
    respuestas.respondeSi();
    clicEnMedio(boton(ventana, "Aceptar"));
    EXPECT_EQ(vistas(), (Cajas{{"Solicitud", "Registrar ?"}, {"Solicitud", "Transacción exitosa"}}))
        << integrante.rfc;
    const std::string numero = valor("select max(nosolicitud) from solicitudprestamo");

    menu("Prestamos", "Solicitud de Crédito");
    ventana = solicitud();
    if (!ventana) return "(sin ventana)";
    llena(ventana, "Solicitud:", numero.c_str());
    pulsaTecla(*caja, KEY_Return);
    pestana(ventana, "Comite");
    eligeEn(ventana, "Resolución:", "AUTORIZADO");
    const std::string referencia = muestra(ventana, "Prestamo:");
    respuestas.respondeSi();
    clicEnMedio(boton(ventana, "Genera Prestamo"));
    EXPECT_EQ(vistas(), (Cajas{{"Prestamo", "Registrar ?"}, {"Prestamo", "Transacción exitosa"}}))
        << integrante.rfc;
    cierraVentanas();
    return referencia;
  }

  // "Caja › Pago grupal": the group found, the kind of payment chosen with
  // the arrow keys, "Aplicar el pago", yes, the cash typed in the dialog
  // that shows it beside its caption. Answers what the sheet's total and
  // the cash dialog showed.
  std::vector<std::string> pagaEnCaja(const char* clase, const char* rotulo, const char* efectivo) {
    std::vector<std::string> mostrado;
    alAbrir([&](FXDialogBox& hoja) {
      buscaGrupo("PALMAS");
      clicEnMedio(botonDe(&hoja, Pagogrupal_Window::ID_BUSCAGRUPO));
      EXPECT_EQ(muestra(&hoja, "Grupo:"), "         2 | LAS PALMAS");
      FXComboBox* tipo = busca<FXComboBox>(&hoja);
      for (int i = 0; i < tipo->getNumItems() && tipo->getText() != clase; ++i) pulsaTecla(*tipo, KEY_Down);
      mostrado.push_back(dynamic_cast<Pagogrupal_Window&>(hoja).campoTotal(7)->getText().text());
      capturaVentana(hoja, (std::string("jornada-grupo-") + clase + ".png").c_str());
      respuestas.respondeSi();
      alAbrir([&](FXDialogBox& pago) {
        mostrado.push_back(muestra(&pago, rotulo));
        escribe(pago, efectivo);
        pulsaTecla(pago, KEY_Return);
      });
      respuestas.responde(MBOX_CLICKED_OK);
      clicEnMedio(boton(&hoja, "Aplicar el pago"));
      mostrado.push_back(muestra(&hoja, "Folio:"));
      clicEnMedio(boton(&hoja, "Cerrar"));
    });
    menu("Caja", "Pago grupal");
    return mostrado;
  }

  // The cash lines of a group folio taken today (the demo's own receipts
  // carry folios of the same numbers).
  std::string delFolio(const std::string& folio) {
    return "referenciacaja = " + folio + " and movicajaid > " + desde;
  }
  // A member's cash lines of the folio: type, debit, credit.
  Filas lineasDelFolio(const std::string& folio, const char* rfc) {
    return filas(
        "select rtrim(m.tipomovimientoid), sum(m.debe), sum(m.haber) from movicaja m join socio s using "
        "(socioid) join sujeto p using (sujetoid) where m." +
        delFolio(folio) + " and p.rfc = '" + rfc + "' group by 1 order by 1");
  }
  Filas polizaDelFolio(const std::string& folio) { return polizaDe(delFolio(folio)); }
};

// Amounts of 3,000.00, 2,000.00 and 1,500.50 (6,500.50) at 18 % a year on
// balances, delivered 30 days ago: the payout hands over all of it. The
// first instalment of each, due today, is a quarter of its capital
// (1,500.50 / 4 = 375.125, so 375.13), 30 days' interest (1.5 %: 45.00,
// 30.00, 22.5075 so 22.51) and 16 % VAT on it (7.20, 4.80, 3.6016 so
// 3.60): 802.20 + 534.80 + 401.24 = 1,738.24 at the counter.
TEST_F(JornadaGrupalTest, UnGrupoDeTresDeLaSolicitudAlPagoEnCaja) {
  const date entrega = today() - 30;
  formaElGrupo();
  EXPECT_EQ(vistas(), (Cajas{{"Grupo", "Registrar ?"},
                             {"Nuevo integrante", "Integrante agregado pulse cerrar."},
                             {"Nuevo integrante", "Integrante agregado pulse cerrar."},
                             {"Nuevo integrante", "Integrante agregado pulse cerrar."}}));
  EXPECT_EQ(
      filas("select p.rfc, c.descripcion from integrantesgrupo i join grupo g using (grupoid)"
            " join cargogrupo c on c.cargogrupoid = i.cargoid join socio s using (socioid)"
            " join sujeto p using (sujetoid) where g.grupo = 'LAS PALMAS' order by i.integrantesgrupoid"),
      (Filas{
          {"SALR910912TT1", "Presidenta"}, {"MACJ790630KL8", "Tesorera"}, {"RAVP680101QW2", "Integrante"}}));

  registraContrato(entrega);
  EXPECT_EQ(vistas(), (Cajas{{"contratogrupo", "Transacción exitosa"}}));
  EXPECT_EQ(filas("select k.contratogrupo, k.tipoprestamoid, k.no_de_amor, k.montogrupal, k.no_integrantes"
                  " from contratogrupo k join grupo g using (grupoid) where g.grupo = 'LAS PALMAS'"),
            (Filas{{"2", "AHO", "4", "6500.50", "3"}}));

  for (const Integrante& integrante : kIntegrantes) {
    EXPECT_FALSE(solicitaYGenera(integrante, entrega).empty()) << integrante.rfc;
    if (HasFailure()) return;
  }
  const std::string delContrato =
      "from prestamos p join contratogrupo k on k.contratogrupoid = p.contratogrupoid where k.contratogrupo "
      "= 2";
  EXPECT_EQ(
      filas("select p.montoprestamo, p.saldoprestamo " + delContrato + " order by p.montoprestamo desc"),
      (Filas{{"3000.00", "3000.00"}, {"2000.00", "2000.00"}, {"1500.50", "1500.50"}}));

  const std::vector<std::string> desembolso = pagaEnCaja("Desembolso", "A entregar", "6500.50");
  ASSERT_EQ(desembolso.size(), 3u);
  EXPECT_EQ(desembolso[1], "6,500.50");
  EXPECT_EQ(polizaDelFolio(desembolso[2]),
            (Filas{{"1-01-01-01-00-00-00", "0.00", "6500.50"}, {"1-03-02-02-00-00-00", "6500.50", "0.00"}}));
  vistas();

  const std::vector<std::string> abono = pagaEnCaja("Abono", "Total", "1800");
  ASSERT_EQ(abono.size(), 3u);
  EXPECT_EQ(abono[0], "1,738.24");
  EXPECT_EQ(abono[1], "1,738.24");
  EXPECT_EQ(vistas(), (Cajas{{"Pagogrupal", "Desea realizar el pago?"},
                             {"Pago realizado", "Pulse <ENTER> para continuar ..."},
                             {"Pago Exitoso", "Debe imprimir el recibo grupal."}}));
  // Per member: its instalment's capital, interest and VAT.
  const Filas cuotas[] = {{{"00", "802.20", "0.00"}}, {{"00", "534.80", "0.00"}}, {{"00", "401.24", "0.00"}}};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(lineasDelFolio(abono[2], kIntegrantes[i].rfc), cuotas[i]) << kIntegrantes[i].rfc;
  EXPECT_EQ(filas("select p.saldoprestamo " + delContrato + " order by p.montoprestamo desc"),
            (Filas{{"2250.00"}, {"1500.00"}, {"1125.37"}}));
  // The till takes the whole; the loans' asset gives up the capital, the
  // income and the VAT accounts take the rest.
  EXPECT_EQ(polizaDelFolio(abono[2]), (Filas{{"1-01-01-01-00-00-00", "1738.24", "0.00"},
                                             {"1-03-02-02-00-00-00", "0.00", "1625.13"},
                                             {"2-02-02-00-00-00-00", "0.00", "15.60"},
                                             {"4-01-01-00-00-00-00", "0.00", "97.51"}}));
}

}  // namespace
