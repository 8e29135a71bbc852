/*
 * Checks the calendar dialog that eligeFecha opens for a date field. It starts on the field's
 * date, or on today when the text is no valid date, and the field is rewritten in the requested
 * format when there is a valid date to write. Each test first registers a function with
 * respuestas.alEjecutar; it receives the dialog when eligeFecha executes it, inspects or drives
 * it, and returns the dialog's result, 1 for accepted and 0 for closed. The field is checked after
 * eligeFecha returns.
 */
#include "foundation/wcalendar.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/FXCalendar.h"
#include "foundation/fecha.h"
#include "foundation/jDate.h"
#include "support/captura.h"
#include "support/ventanas.h"

namespace {

// A window with a date field and the calendar button beside it.
class CalendarioVentanaTest : public VentanaTest {
protected:
  void SetUp() override {
    principal = new FXMainWindow(&app, "Caja");
    campo = new cFecha(principal, principal, 10, nullptr, 0, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
    principal->create();
  }
  // A FOX window deletes its child widgets, so campo goes with principal and needs no delete of
  // its own.
  void TearDown() override { delete principal; }

  // Without leading zeros, so 5 March 2005 gives 5/3/2005.
  static std::string fecha(const FXCalendar& calendario) {
    int y, m, d;
    calendario.getDate(y, m, d);
    return std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(y);
  }
  // Day buttons live in the calendar's grid.
  static FXButton* diaMarcado(const FXCalendar& calendario) {
    // The marked day is known by its red text; a disabled button does not count, whatever its
    // colour.
    return busca<FXButton>(busca<FXMatrix>(&calendario), [](FXButton* boton) {
      return boton->isEnabled() && boton->getTextColor() == FXRGB(255, 0, 0);
    });
  }
  static FXButton* botonDia(const FXCalendar& calendario, const char* dia) {
    return busca<FXButton>(busca<FXMatrix>(&calendario),
                           [dia](FXButton* boton) { return boton->getText() == dia; });
  }

  FXMainWindow* principal = nullptr;
  cFecha* campo = nullptr;
};

TEST_F(CalendarioVentanaTest, AbiertoEnUnaFechaYCerradoDejaLaFechaRellena) {
  campo->setText("5/3/2005");
  respuestas.alEjecutar([&](FXDialogBox& dialogo) -> FXuint {
    Calendario_Window& ventana = dynamic_cast<Calendario_Window&>(dialogo);
    EXPECT_EQ(fecha(*ventana.getCalendario()), "5/3/2005");
    FXButton* marcado = diaMarcado(*ventana.getCalendario());
    // The pointer is tested first, so a calendar without a marked day fails the check instead of
    // crashing the test.
    EXPECT_TRUE(marcado && marcado->getText() == "5");
    return 0;
  });
  eligeFecha(principal, *campo);
  // Closing keeps the date but still writes it back, in the default format with two digits for day
  // and month.
  EXPECT_STREQ(campo->getText().text(), "05/03/2005");
}

TEST_F(CalendarioVentanaTest, UnaFechaInvalidaAbreEnHoyYCerrarLaDevuelveIgual) {
  campo->setText("31/02/2005");
  // A default jDate holds today's date, where the calendar must open because 31 February does not
  // exist.
  const jDate hoy;
  respuestas.alEjecutar([&](FXDialogBox& dialogo) -> FXuint {
    const FXCalendar& calendario = *dynamic_cast<Calendario_Window&>(dialogo).getCalendario();
    EXPECT_EQ(fecha(calendario), std::to_string(hoy.day()) + "/" + std::to_string(hoy.month()) + "/" +
                                     std::to_string(hoy.year()));
    return 0;
  });
  eligeFecha(principal, *campo);
  // Today's date must not replace what was typed: the text comes back unchanged.
  EXPECT_STREQ(campo->getText().text(), "31/02/2005");
}

TEST_F(CalendarioVentanaTest, AceptarPoneElDiaElegidoEnGFechaYEnElCampo) {
  campo->setText("5/3/2005");
  respuestas.alEjecutar([&](FXDialogBox& dialogo) -> FXuint {
    Calendario_Window& ventana = dynamic_cast<Calendario_Window&>(dialogo);
    FXCalendar& calendario = *ventana.getCalendario();
    // The day's button goes as the sender, as in a real click, because the message itself carries
    // no day.
    calendario.handle(botonDia(calendario, "20"), FXSEL(SEL_COMMAND, FXCalendar::ID_DAY), nullptr);
    // Moving a month on keeps the chosen day: 20 March becomes 20 April, the date expected below
    // in gFecha and in the field.
    calendario.handle(&calendario, FXSEL(SEL_COMMAND, FXCalendar::ID_NEXTMONTH), nullptr);
    EXPECT_EQ(ventana.handle(&ventana, FXSEL(SEL_COMMAND, Calendario_Window::ID_ACEPTAR), nullptr), 1);
    return 1;
  });
  eligeFecha(principal, *campo);
  EXPECT_EQ(gFecha.day(), 20);
  EXPECT_EQ(gFecha.month(), 4);
  EXPECT_EQ(gFecha.year(), 2005);
  EXPECT_STREQ(campo->getText().text(), "20/04/2005");
}

TEST_F(CalendarioVentanaTest, AlgunasVentanasEscribenSinCeros) {
  campo->setText("05/03/2005");
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint { return 0; });
  // The format applies even though the dialog was only closed, so the zeros typed in the field
  // disappear.
  eligeFecha(principal, *campo, "%d/%d/%d");
  EXPECT_STREQ(campo->getText().text(), "5/3/2005");
}

TEST_F(CalendarioVentanaTest, SeVeComoUnCalendario) {
  campo->setText("5/3/2005");
  respuestas.alEjecutar([&](FXDialogBox& dialogo) -> FXuint {
    FXCalendar& calendario = *dynamic_cast<Calendario_Window&>(dialogo).getCalendario();
    dialogo.create();
    dialogo.show(PLACEMENT_SCREEN);
    // Each picture is written only when COOP_CAPTURAS names a folder.
    capturaVentana(dialogo, "calendario.png");
    // The default size is what the contents ask for, so a dialog at least that large cuts nothing
    // off. The height is checked again after each change of month.
    EXPECT_GE(dialogo.getWidth(), dialogo.getDefaultWidth());
    EXPECT_GE(dialogo.getHeight(), dialogo.getDefaultHeight());

    // July 2005 needs all six rows, May 2005 leaves the first one blank:
    // both fit the dialog as it was sized for March.
    calendario.setDate(2005, 7, 5);
    capturaVentana(dialogo, "calendario-julio.png");
    EXPECT_GE(dialogo.getHeight(), dialogo.getDefaultHeight());
    calendario.setDate(2005, 5, 5);
    capturaVentana(dialogo, "calendario-mayo.png");
    EXPECT_GE(dialogo.getHeight(), dialogo.getDefaultHeight());

    // A window manager's close request changes nothing; Cerrar ends it.
    EXPECT_EQ(dialogo.handle(&dialogo, FXSEL(SEL_CLOSE, 0), nullptr), 1);
    EXPECT_TRUE(dialogo.shown());
    // FXDialogBox's own cancel message, which hides the dialog, unlike the close request above.
    dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, FXDialogBox::ID_CANCEL), nullptr);
    EXPECT_FALSE(dialogo.shown());
    return 0;
  });
  eligeFecha(principal, *campo);
  EXPECT_STREQ(campo->getText().text(), "05/03/2005");
}

}  // namespace
