#include "cashdesk/wfechacal.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/fecha.h"
#include "foundation/wcalendar.h"
#include "shell/cajatest.h"

namespace {

const std::vector<std::pair<std::string, std::string>> kActualizada = {
    {"Fecha de cálculo", "La fecha de cálculo ha sido actualizada"}};

// A teller holding "FECHACAL", logged in with a calculation date of its own,
// beside another user whose row no one else may change.
class FechaCalTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    otro = creaUsuario("o");
    ejecutaAdmin("update parametros set fechacalculo = '2001-01-01' where usuarioid = '" + otro + "'");
    ingresaCon({"FECHACAL"});
    ejecutaAdmin("update parametros set fechacalculo = '2020-06-30' where usuarioid = '" + usuario + "'");
  }

  std::string fechaDe(const std::string& rol) {
    return consulta("select coalesce(fechacalculo::text, 'ninguna') from parametros where usuarioid = '" +
                    rol + "'");
  }

  // Runs the dialog from its opener, typing each date and accepting it, and
  // then closing it as the user does; answers what the opener shows then.
  FXString abreYAcepta(const std::vector<const char*>& fechas, const FXString& mostrada = "30/06/2020") {
    respuestas.alEjecutar([fechas](FXDialogBox& dialogo) -> FXuint {
      for (const char* fecha : fechas) {
        busca<cFecha>(&dialogo)->setText(fecha);
        dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, FechaCal_Window::ID_ACEPTAR), nullptr);
      }
      return 0;
    });
    return cambiaFechaCalculo(caja, mostrada);
  }

  std::string otro;
};

TEST_F(FechaCalTest, AbreEnLaFechaDeHoy) {
  FechaCal_Window dialogo(caja);
  const date hoy = today();
  EXPECT_EQ(busca<cFecha>(&dialogo)->getText(),
            FXStringFormat("%02d/%02d/%4d", hoy.day(), hoy.month(), hoy.year()));
}

TEST_F(FechaCalTest, LaFechaAceptadaSeGuardaEnLaFilaPropiaYLaMuestraElQueAbrio) {
  EXPECT_EQ(abreYAcepta({"15/03/2007"}), "15/03/2007");
  EXPECT_EQ(cajas(), kActualizada);
  EXPECT_EQ(fechaDe(usuario), "2007-03-15");
  EXPECT_EQ(fechaDe(otro), "2001-01-01");
}

TEST_F(FechaCalTest, UnaFechaSinCerosSeGuardaYSeMuestraComoSeEscribio) {
  EXPECT_EQ(abreYAcepta({"5/3/2007"}), "5/3/2007");
  EXPECT_EQ(fechaDe(usuario), "2007-03-05");
}

TEST_F(FechaCalTest, AceptarDosVecesDejaLaSegunda) {
  EXPECT_EQ(abreYAcepta({"15/03/2007", "16/03/2007"}), "16/03/2007");
  EXPECT_EQ(cajas(), (Cajas{kActualizada[0], kActualizada[0]}));
  EXPECT_EQ(fechaDe(usuario), "2007-03-16");
}

TEST_F(FechaCalTest, CerrarSinAceptarNoCambiaNada) {
  EXPECT_EQ(abreYAcepta({}), "30/06/2020");
  EXPECT_TRUE(cajas().empty());
  EXPECT_EQ(fechaDe(usuario), "2020-06-30");
}

TEST_F(FechaCalTest, UnaFechaQueNoLoEsSeRechazaSinGuardarNada) {
  for (const char* mala : {"31/02/2007", "15/03", "15/03/", "", "0/3/2007", "1/13/2007"}) {
    respuestas.cajas.clear();
    EXPECT_EQ(abreYAcepta({mala}), "30/06/2020") << mala;
    EXPECT_EQ(cajas(), (Cajas{{"Fecha de cálculo",
                               "La fecha de cálculo no es una fecha válida: escríbala como dd/mm/aaaa"}}))
        << mala;
    EXPECT_EQ(fechaDe(usuario), "2020-06-30") << mala;
  }
}

// The update reaches no row when the user has no parameters: that is no
// success, and the opener keeps its date.
TEST_F(FechaCalTest, UnaActualizacionSinFilaMuestraElErrorYElQueAbrioConservaSuFecha) {
  ejecutaAdmin("delete from parametros where usuarioid = '" + usuario + "'");
  EXPECT_EQ(abreYAcepta({"15/03/2007"}), "30/06/2020");
  EXPECT_EQ(cajas(),
            (Cajas{{"Error en Validación",
                    "El usuario no tiene parámetros registrados: la fecha de cálculo no se guardó"}}));
}

TEST_F(FechaCalTest, SinElDerechoNoSeAbre) {
  otorga({});
  EXPECT_EQ(cambiaFechaCalculo(caja, "30/06/2020"), "30/06/2020");
  EXPECT_EQ(cajas(), (Cajas{{"Acceso NO AUTORIZADO", "No tiene acceso a la opción ..."}}));
}

TEST_F(FechaCalTest, ElCalendarioEscribeElDiaElegido) {
  FechaCal_Window dialogo(caja);
  busca<cFecha>(&dialogo)->setText("15/03/2007");
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint {
    EXPECT_EQ(gFecha, date(15, 3, 2007));
    gFecha = date(2, 4, 2007);
    return 1;
  });
  dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, FechaCal_Window::ID_CALENDARIO), nullptr);
  EXPECT_EQ(busca<cFecha>(&dialogo)->getText(), "2/4/2007");
}

// The program's session is the teller's own: a plain statement changes no
// calculation date, another's or its own; only the dialog's function does.
TEST_F(FechaCalTest, ElServidorNoDejaCambiarLaFilaDeOtroUsuario) {
  for (const std::string& sql :
       {"update parametros set fechacalculo = '2030-01-01' where usuarioid = '" + otro + "'",
        "update parametros set fechacalculo = '2030-01-01' where usuarioid = '" + usuario + "'",
        std::string("update parametros set serieuser = 'ZZ'")}) {
    PGresult* r = PQexec(conn, sql.c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_FATAL_ERROR) << sql;
    PQclear(r);
  }
  EXPECT_EQ(fechaDe(otro), "2001-01-01");
  EXPECT_EQ(fechaDe(usuario), "2020-06-30");
}

}  // namespace
