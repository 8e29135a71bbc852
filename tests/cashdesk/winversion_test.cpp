#include "cashdesk/winversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cashdesk/winversiondetalle.h"
#include "cashdesk/wpago.h"
#include "cashdesk/wsimulainversion.h"
#include "foundation/currency.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "savings/inversion.h"
#include "savings/inversionbd.h"
#include "shell/cajatest.h"
#include "support/carpeta.h"
#include "support/ventanas.h"

namespace {

using W = Inversion_Window;

// The member "0001" with two investments: one 91 days old whose deposit was
// posted, one 10 days old not yet paid in; the dialog opened by a user who
// holds the investments' module.
class InversionVentanaTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaArchivo("db/demo/30-cuentas.sql");
    ejecuta(productosDeInversion("session_user"));
    for (const char* alta : {"10000, 91", "5000, 10"})
      ejecuta(std::string(
                  "insert into inversion (socioid, tipoinversionid, referenciainversion, depositoinversion,"
                  " fechainversion, fechavencimiento, fechapagoinversion, tasainteresnormalinversion)"
                  " select max(socioid), 'PF', siguientepagare(0), d, current_date - dias,"
                  " current_date - dias + 91, current_date - dias, 9 from socio, (values (") +
              alta + ")) v (d, dias) group by d, dias;");
    ejecuta("select depositoinversion(min(inversionid)) from inversion;");
    ingresaCon({"030810"});
    ejecutaAdmin(sqlf("update parametros set serieuser = 'CA', cuentacaja = '%s' where usuarioid = '%s'",
                      kCajaInversion, usuario));
    copiaCampo(serie_user, "CA");
  }
  static void manda(FXWindow* ventana, FXSelector id) {
    ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr);
  }
  static void dobleClic(FXWindow* ventana, int fila) {
    FXTablePos celda{fila, 0};
    ventana->handle(ventana, FXSEL(SEL_DOUBLECLICKED, W::ID_TABLA), &celda);
  }
  // The detail of the investment at `fila` of the member's list (-1: a new
  // one) opened from the list, given to `usa`.
  void abreDetalle(int fila, const std::function<void(InversionDetalle_Window&)>& usa) {
    Inversion_Window inversiones(caja);
    busca<FXTextField>(&inversiones)->setText("0001");
    manda(&inversiones, W::ID_FIND);
    cInversion elegida;
    if (fila < 0)
      elegida.setSocioID(inversion.getSocioID());
    else
      elegida = inversion.Inversiones.Item(fila);
    InversionDetalle_Window detalle(&inversiones, &elegida, fila);
    usa(detalle);
  }
  // Runs a money command on the investment at `fila`, answering yes, and
  // pays or cancels at the counter; answers the total the payment dialog
  // asked for (0 when it never opened).
  double liquida(int fila, FXSelector comando, bool paga) {
    double pedido = 0;
    abreDetalle(fila, [&](InversionDetalle_Window& detalle) {
      respuestas.respondeSi();
      respuestas.alEjecutar([&](FXDialogBox&) -> FXuint {
        pedido = lTotal;
        return paga ? 1 : 0;
      });
      manda(&detalle, comando);
    });
    return pedido;
  }
  std::string estado() {
    return consulta(
        "select string_agg(concat_ws(' ', depositoinversion, tasainteresnormalinversion), ', '"
        " order by inversionid) from inversion");
  }
};

// "&Nuevo" needs a member first; a posted investment is shown but an
// "&Aceptar" on it changes nothing; the separator and totals rows open
// nothing.
TEST_F(InversionVentanaTest, SinSocioNoHayNuevaYUnaInversionConMovimientoNoCambia) {
  const std::string antes = estado();
  respuestas.alEjecutar([this](FXDialogBox& d) -> FXuint {
    d.create();
    manda(&d, W::ID_NUEVO);
    EXPECT_EQ(cajas(), (Cajas{{"Error", "Debe seleccionarse primeramente el Socio."}}));
    FXTextField* clave = busca<FXTextField>(&d);
    clave->setText("0001");
    manda(&d, W::ID_FIND);
    FXTable* tabla = busca<FXTable>(&d);
    EXPECT_EQ(tabla->getNumRows(), 4);
    EXPECT_EQ(std::string(tabla->getItemText(0, 8).text()), "91");

    respuestas.cajas.clear();
    for (int fila : {2, 3}) dobleClic(&d, fila);
    EXPECT_TRUE(cajas().empty());

    respuestas.alEjecutar([](FXDialogBox& detalle) -> FXuint {
      detalle.create();
      manda(&detalle, InversionDetalle_Window::ID_AGREGAR);
      return 1;
    });
    dobleClic(&d, 0);
    EXPECT_EQ(
        cajas(),
        (Cajas{{"Inversión", "La inversión ya no puede tener cambios, ya tiene movimiento en caja !!!"}}));
    return 0;
  });
  pulsa(Caja::ID_INVERSION);
  EXPECT_EQ(estado(), antes);
}

// "Mov. Caja" collects the stored deposit and its IDE (2 % of its 5,000.00
// in cash, the member's 10,000.00 of the month passing the exempt 0.00);
// only once the money is taken do the vouchers stay, and from then on the
// investment counts as paid in. A cancelled payment leaves nothing posted.
// The posted deposit prints its receipt and, the member being on the
// prevention list, opens the alert's page of its folio.
TEST_F(InversionVentanaTest, MovCajaRegistraElDepositoSoloConElDinero) {
  CarpetaDeTrabajo carpeta;
  copiaCampo(gHost, "documentos");
  copiaCampo(gPort, "8080");
  ejecutaAdmin(
      "update empresa set poride = 0.02, ideexento = 0;"
      "update inversion set depositoneto = 5000, ide = 100 where not exists"
      " (select 1 from movinversion m where m.inversionid = inversion.inversionid);"
      "insert into listaprevencion (paterno, nombre, lista) select j.paterno, j.nombre, 'PERSONAS BLOQUEADAS'"
      "  from socio s join sujeto j using (sujetoid) where s.clavesocioint = '0001'");
  const std::string antes = estado() + consulta("select count(*) from movinversion");
  EXPECT_DOUBLE_EQ(liquida(1, InversionDetalle_Window::ID_MOVCAJA, false), 5100);
  EXPECT_EQ(estado() + consulta("select count(*) from movinversion"), antes);
  EXPECT_EQ(cajas(), (Cajas{{"Inversión", "Realizar Mov. Caja de la inversión"}}));

  respuestas.cajas.clear();
  EXPECT_DOUBLE_EQ(liquida(1, InversionDetalle_Window::ID_MOVCAJA, true), 5100);
  EXPECT_EQ(cajas(), (Cajas{{"Inversión", "Realizar Mov. Caja de la inversión"},
                            {"Impresión", "Prepare su impresora para la emisión del comprobante de caja ..."},
                            {"Error en Validación",
                             "Verifique su enlace al navegador, alerta operacion PERSONAS BLOQUEADAS "},
                            {"Inversión", "Transacción exitosa"}}));
  EXPECT_EQ(consulta("select string_agg(rtrim(tipomovimientoid) || ' ' || deposito, ', ' order by"
                     " tipomovimientoid desc) from movinversion m join inversion i using (inversionid)"
                     " where i.depositoinversion = 5000"),
            "IN 5000.00, ID 100.00");
  const std::string folio = consulta("select max(folio) from movinversion");
  const std::string recibo = carpeta.lee("reporte.txt");
  EXPECT_NE(recibo.find("Folio: CA-" + folio), std::string::npos) << recibo;
  EXPECT_NE(recibo.find("5,100.00"), std::string::npos) << recibo;
  EXPECT_EQ(carpeta.bitacoraOrdenada(2),
            "lpr\t-l\treporte.txt\nmozilla-firefox\thttp://documentos:8080/alertapdl/alertapdlc/1/" + folio +
                "/CA\n");
  EXPECT_EQ(consulta("select spspolizainversion(max(inversionid)) from inversion"), "1");
}

// The interest to date less its ISR (227.50 - 12.47), then at maturity the
// capital alone, since that interest is paid: each withdrawal only once the
// teller paid it out, and a cancelled payment changes nothing.
TEST_F(InversionVentanaTest, LosRetirosPaganInteresYCapitalUnaVezYSoloConElDinero) {
  CarpetaDeTrabajo carpeta;
  const std::string antes = estado() + consulta("select count(*) from movinversion");
  EXPECT_DOUBLE_EQ(liquida(0, InversionDetalle_Window::ID_RETIROINTERES, false), 215.03);
  EXPECT_EQ(estado() + consulta("select count(*) from movinversion"), antes);

  respuestas.cajas.clear();
  EXPECT_DOUBLE_EQ(liquida(0, InversionDetalle_Window::ID_RETIROINTERES, true), 215.03);
  EXPECT_DOUBLE_EQ(liquida(0, InversionDetalle_Window::ID_RETIROINVERSION, true), 10000);
  const std::pair<std::string, std::string> impresion{
      "Impresión", "Prepare su impresora para la emisión del comprobante de caja ..."};
  EXPECT_EQ(cajas(), (Cajas{{"Inversión", "Retirar Interes"},
                            impresion,
                            {"Inversión", "Transacción exitosa"},
                            {"Inversión", "Retirar Inversión"},
                            impresion,
                            {"Inversión", "Transacción exitosa"}}));
  EXPECT_EQ(carpeta.bitacora(2), "lpr\treporte.txt\nlpr\treporte.txt\n");
  EXPECT_NE(carpeta.lee("reporte.txt").find("10,000.00"), std::string::npos) << carpeta.lee("reporte.txt");
  EXPECT_EQ(consulta("select concat_ws(' ', retiroinversion, interesinversion, isr) from inversion"
                     " where depositoinversion = 10000"),
            "10000.00 227.50 12.47");
}

// A pledged investment is refused before any question; a "No" closes the
// dialog; an investment not paid in pays no interest. None posts anything.
TEST_F(InversionVentanaTest, UnRetiroRehusadoNoRegistraNada) {
  ejecutaAdmin(
      "insert into tipoprestamo (tipoprestamoid, desctipoprestamo) values ('F', 'Consumo');"
      "insert into prestamos (tipoprestamoid, socioid, referenciaprestamo, montoprestamo, saldoprestamo,"
      "  numero_de_amor, fecha_otorga, tasa_normal, tasa_moratoria)"
      "  select 'F', max(socioid), 'PR1', 1000, 500, 1, current_date, 10, 10 from socio;"
      "insert into garantiainversion select min(inversionid), max(prestamoid) from inversion, prestamos;");
  const std::string antes = estado() + consulta("select count(*) from movinversion");
  abreDetalle(0, [](InversionDetalle_Window& detalle) {
    manda(&detalle, InversionDetalle_Window::ID_RETIROINVERSION);
  });
  EXPECT_EQ(cajas(), (Cajas{{"Error Validación", "La inversión AVALA un prestamo no liquidado."}}));

  ejecutaAdmin("delete from garantiainversion");
  respuestas.cajas.clear();
  abreDetalle(0, [this](InversionDetalle_Window& detalle) {
    detalle.getOwner()->create();
    detalle.create();
    detalle.show();
    respuestas.respondeNo();
    manda(&detalle, InversionDetalle_Window::ID_RETIROINVERSION);
    EXPECT_FALSE(detalle.shown());
  });
  EXPECT_EQ(cajas(), (Cajas{{"Inversión", "Retirar Inversión"}}));

  respuestas.cajas.clear();
  abreDetalle(1, [this](InversionDetalle_Window& detalle) {
    respuestas.respondeSi();
    manda(&detalle, InversionDetalle_Window::ID_RETIROINTERES);
  });
  EXPECT_EQ(cajas(), (Cajas{{"Inversión", "Retirar Interes"},
                            {"Error en Validación", "La inversión no tiene movimiento en caja"}}));
  EXPECT_EQ(estado() + consulta("select count(*) from movinversion"), antes);
}

// Which money commands a state allows: none for a new investment, the
// deposit for one not paid in, the capital from maturity on and the
// interest inside the payment window (90 to 95 days after the last
// interest payment) for a posted one.
TEST_F(InversionVentanaTest, LosMovimientosSeHabilitanPorElEstado) {
  gretirainteresinversion = 1;
  gdiaspagoinversion = 5;
  struct Caso {
    int fila, periodo;
    const char* cambio;
    bool movCaja, retiro, interes;
  };
  const Caso casos[] = {
      {-1, 90, "", false, false, false},
      {1, 90, "", true, false, false},
      {0, 90, "", false, true, true},
      {0, 92, "", false, true, false},
      {0, 86, "", false, true, true},
      {0, 85, "", false, true, false},
      // A third one stored and paid in as the programs do, opened with the
      // first, 91 days ago, but for 92 days: it lists second and matures
      // tomorrow.
      {1, 90,
       "select depositoinversion(i.inversionid) from socio s, spiinversion(s.socioid, 'PF',"
       " siguientepagare(0), 10000, 0, 0, (current_date - 91)::text, (current_date + 1)::text, '', 0, 9, 0,"
       " (current_date - 91)::text, '', 'N', 10000, 0, 0) i"
       " where s.socioid = (select max(socioid) from socio)",
       false, false, true},
  };
  const auto habilitado = [](InversionDetalle_Window& d, const char* texto) {
    FXButton* b = busca<FXButton>(&d, [texto](FXButton* x) { return x->getText() == texto; });
    EXPECT_NE(b, nullptr) << texto;
    return b && b->isEnabled();
  };
  for (const Caso& c : casos) {
    gperiodopagoinversion = c.periodo;
    if (*c.cambio) ejecutaAdmin(c.cambio);
    abreDetalle(c.fila, [&](InversionDetalle_Window& d) {
      EXPECT_EQ(habilitado(d, "Mov. Caja"), c.movCaja) << c.fila << " " << c.periodo;
      EXPECT_EQ(habilitado(d, "Retiro Inversión"), c.retiro) << c.fila << " " << c.periodo;
      EXPECT_EQ(habilitado(d, "Retiro Interes"), c.interes) << c.fila << " " << c.periodo;
      EXPECT_FALSE(habilitado(d, "Reinversión"));
    });
  }
}

// "Calcular IDE" taxes only the cash, counted with the member's cash
// deposit already posted today (10,000.00), over 15,000.00 exempt at 2 %;
// the net deposit keeps the IDE only when the company deducts it.
TEST_F(InversionVentanaTest, CalcularIdeCuentaLosDepositosDelDia) {
  ejecuta("update empresa set ideexento = 15000, poride = 0.02");
  const struct {
    int desglosa;
    const char *efectivo, *documentos;
    double ide, neto;
  } casos[] = {
      {1, "1000", "0", 0, 1000},
      {1, "20000", "500", 300, 20200},
      {0, "20000", "500", 300, 20500},
  };
  Inversion_Window inversiones(caja);
  busca<FXTextField>(&inversiones)->setText("0001");
  manda(&inversiones, W::ID_FIND);
  cInversion nueva;
  nueva.setSocioID(inversion.getSocioID());
  InversionDetalle_Window detalle(&inversiones, &nueva, -1);
  for (const auto& caso : casos) {
    gDesglosaideIN = caso.desglosa;
    campoDe(&detalle, "Deposito efectivo:")->setText(caso.efectivo);
    campoDe(&detalle, "Deposito documentos:")->setText(caso.documentos);
    manda(&detalle, InversionDetalle_Window::ID_EFECTIVO);
    EXPECT_EQ(montoCapturado(campoDe(&detalle, "IDE:")->getText(), "IDE").sql(),
              Dinero::deReal(caso.ide).sql())
        << caso.efectivo;
    EXPECT_EQ(montoCapturado(campoDe(&detalle, "Deposito Neto:")->getText(), "Deposito Neto").sql(),
              Dinero::deReal(caso.neto).sql())
        << caso.efectivo << " " << caso.desglosa;
  }
  EXPECT_TRUE(cajas().empty());
}

// The simulator adds the server's IDE on what passes 15,000.00 exempt at
// 2 %, as if nothing were deposited this month (10,000.00 was today);
// 15,000.25 bears half a cent, which goes up.
TEST_F(InversionVentanaTest, ElSimuladorSumaElImpuestoSobreLoQueExcedeLoExento) {
  ejecuta("update empresa set ideexento = 15000, poride = 0.02");
  SimulaInversion_Window simulador(caja);
  simulador.create();
  const struct {
    const char *invertir, *depositar;
  } casos[] = {{"25,000", "25,200.00"}, {"15000.25", "15,000.26"}, {"15000", "15,000.00"}, {"0", "0.00"}};
  for (const auto& c : casos) {
    campoDe(&simulador, "A Invertir:")->setText(c.invertir);
    manda(&simulador, SimulaInversion_Window::ID_ACEPTAR);
    EXPECT_EQ(campoDe(&simulador, "Depositar:")->getText(), c.depositar) << c.invertir;
  }
  campoDe(&simulador, "A Invertir:")->setText("12abc");
  manda(&simulador, SimulaInversion_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas().size(), 1u);
}

// The note, certificate and payment plan open the stored investment's
// pages; a new investment has none yet.
TEST_F(InversionVentanaTest, LosDocumentosAbrenLaPaginaDeLaInversionGuardada) {
  CarpetaDeTrabajo carpeta;
  copiaCampo(gHost, "docs.caja");
  copiaCampo(gPort, "3000");
  Inversion_Window inversiones(caja);
  busca<FXTextField>(&inversiones)->setText("0001");
  manda(&inversiones, W::ID_FIND);
  const FXSelector documentos[] = {InversionDetalle_Window::ID_PAGARE,
                                   InversionDetalle_Window::ID_CERTIFICADO,
                                   InversionDetalle_Window::ID_PLANPAGOS};
  cInversion nueva;
  nueva.setSocioID(inversion.getSocioID());
  {
    InversionDetalle_Window detalle(&inversiones, &nueva, -1);
    for (FXSelector id : documentos) manda(&detalle, id);
  }
  cInversion guardada = inversion.Inversiones.Item(1);
  InversionDetalle_Window detalle(&inversiones, &guardada, 1);
  for (FXSelector id : documentos) manda(&detalle, id);
  // The browsers start in the background, in no fixed order.
  std::vector<std::string> abiertas;
  std::istringstream lineas(carpeta.bitacora(3));
  for (std::string linea; std::getline(lineas, linea);) abiertas.push_back(linea);
  std::sort(abiertas.begin(), abiertas.end());
  const std::string pagina = "mozilla-firefox\thttp://docs.caja:3000/imprimirinversion/imprimirinversionc/" +
                             std::to_string(guardada.getInversionID()) + "/";
  EXPECT_EQ(abiertas, (std::vector<std::string>{pagina + "1", pagina + "2", pagina + "3"}));
}

}  // namespace
