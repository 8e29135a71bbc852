/*
 * Exercises the investment list and its detail window on two investments of one member. The
 * fixture stores them with dates relative to today, posts the deposit of the first and logs in.
 * Finding the member in the list window fills the shared inversion object, from which the tests
 * take the member's id and the stored investments, so that search comes before a detail window is
 * built. The tests cover the lock on posted investments, the IDE calculation, the document pages
 * opened in a browser and optional screenshots.
 */
#include "savings/winversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/parametros.h"
#include "inversionbd.h"
#include "savings/inversion.h"
#include "savings/winversiondetalle.h"
#include "shell/cajatest.h"
#include "support/captura.h"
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
    // Each text is an amount and an age in days, spliced into the values list. The first
    // investment matures today, 91 days after it was made, the second in 81 days. Grouping by both
    // values lets max(socioid) stand beside them and still gives one row.
    for (const char* alta : {"10000, 91", "5000, 10"})
      ejecuta(std::string(
                  "insert into inversion (socioid, tipoinversionid, referenciainversion, depositoinversion,"
                  " fechainversion, fechavencimiento, fechapagoinversion, tasainteresnormalinversion)"
                  " select max(socioid), 'PF', siguientepagare(0), d, current_date - dias,"
                  " current_date - dias + 91, current_date - dias, 9 from socio, (values (") +
              alta + ")) v (d, dias) group by d, dias;");
    // The lowest id is the first one inserted, the 10,000, so the order of the loop above decides
    // which investment is posted.
    ejecuta("select depositoinversion(min(inversionid)) from inversion;");
    ingresaCon({"030810"});
  }
  static void manda(FXWindow* ventana, FXSelector id) {
    ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr);
  }
  // FOX passes the cell that was clicked as the event's data, so a position is built here; it
  // needs to live only during the call.
  static void dobleClic(FXWindow* ventana, int fila) {
    FXTablePos celda{fila, 0};
    ventana->handle(ventana, FXSEL(SEL_DOUBLECLICKED, W::ID_TABLA), &celda);
  }
  // Joins the amounts and rates in order of id, so one comparison covers both investments. A
  // change in another column would not show.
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
    // Two investments, then the separator and the totals, which are rows 2 and 3.
    EXPECT_EQ(tabla->getNumRows(), 4);
    // The first row is the older investment, and this column gives its age in days.
    EXPECT_EQ(std::string(tabla->getItemText(0, 8).text()), "91");

    respuestas.cajas.clear();
    for (int fila : {2, 3}) dobleClic(&d, fila);
    EXPECT_TRUE(cajas().empty());

    // Registered only now, since the double clicks on rows 2 and 3 must not open a dialog.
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

// "Calcular IDE" taxes only the cash, counted with the member's cash
// deposit already posted today (10,000.00), over 15,000.00 exempt at 2 %;
// the net deposit keeps the IDE only when the company deducts it.
TEST_F(InversionVentanaTest, CalcularIdeCuentaLosDepositosDelDia) {
  // With 10,000 already posted today, 1,000 in cash makes 11,000, under the exemption, so there is
  // no IDE. With 20,000 the total is 30,000, and 2 % of the 15,000 in excess is 300. The 500 in
  // documents adds to the deposit but not to the taxed sum, giving 20,500 net, or 20,200 when the
  // IDE is taken off.
  gIdeExento = 15000;
  gPorIde = 0.02;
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
  // Has to come before the member's id is read from inversion just below.
  manda(&inversiones, W::ID_FIND);
  cInversion nueva;
  nueva.setSocioID(inversion.getSocioID());
  InversionDetalle_Window detalle(&inversiones, &nueva, -1);
  for (const auto& caso : casos) {
    // Set before the command, which recalculates both the IDE and the net deposit on the same
    // detail window.
    gDesglosaideIN = caso.desglosa;
    campoDe(&detalle, "Deposito efectivo:")->setText(caso.efectivo);
    campoDe(&detalle, "Deposito documentos:")->setText(caso.documentos);
    manda(&detalle, InversionDetalle_Window::ID_EFECTIVO);
    EXPECT_DOUBLE_EQ(FXDoubleVal(campoDe(&detalle, "IDE:")->getText()), caso.ide) << caso.efectivo;
    EXPECT_DOUBLE_EQ(FXDoubleVal(campoDe(&detalle, "Deposito Neto:")->getText()), caso.neto)
        << caso.efectivo << " " << caso.desglosa;
  }
  EXPECT_TRUE(cajas().empty());
}

// The note, certificate and payment plan open the stored investment's
// pages; a new investment has none yet.
TEST_F(InversionVentanaTest, LosDocumentosAbrenLaPaginaDeLaInversionGuardada) {
  CarpetaDeTrabajo carpeta;
  // Host and port form the start of the page address expected at the end.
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
    // Runs before the stored investment so that a page opened by mistake would appear in the log
    // and break the final comparison. The block closes this window before the next one is built.
    InversionDetalle_Window detalle(&inversiones, &nueva, -1);
    for (FXSelector id : documentos) manda(&detalle, id);
  }
  // A copy of the second investment, declared before the window so that it outlives the pointer
  // the window is given.
  cInversion guardada = inversion.Inversiones.Item(1);
  InversionDetalle_Window detalle(&inversiones, &guardada, 1);
  for (FXSelector id : documentos) manda(&detalle, id);
  // The browsers start in the background, in no fixed order.
  std::vector<std::string> abiertas;
  // Three lines are requested, one for each document of the stored investment.
  std::istringstream lineas(carpeta.bitacora(3));
  for (std::string linea; std::getline(lineas, linea);) abiertas.push_back(linea);
  std::sort(abiertas.begin(), abiertas.end());
  // The pages share the investment's id and differ only in the last number, so sorting the log
  // puts them in the order 1, 2, 3.
  const std::string pagina = "mozilla-firefox\thttp://docs.caja:3000/imprimirinversion/imprimirinversionc/" +
                             std::to_string(guardada.getInversionID()) + "/";
  EXPECT_EQ(abiertas, (std::vector<std::string>{pagina + "1", pagina + "2", pagina + "3"}));
}

TEST_F(InversionVentanaTest, SeVenComoLasInversiones) {
  // The rest only writes two images and makes no checks of its own, so it is left to runs that ask
  // for captures.
  SOLO_SI_SE_PIDEN_CAPTURAS();
  Inversion_Window inversiones(caja);
  busca<FXTextField>(&inversiones)->setText("0001");
  manda(&inversiones, W::ID_FIND);
  capturaVentana(inversiones, "inversiones.png");
  cInversion elegida = inversion.Inversiones.Item(1);
  InversionDetalle_Window detalle(&inversiones, &elegida, 1);
  capturaVentana(detalle, "inversiondetalle.png");
}

}  // namespace
