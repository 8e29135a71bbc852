/*
 * Drives the company parameters window of the running program and compares what it shows, asks and
 * writes with the company's row in the database. SetUp completes that row, logs in and opens the
 * window; a test then edits fields found by their captions, calls acepta and checks the recorded
 * message boxes with cajas() and the stored values with columna(). Message boxes are answered by a
 * script, so an answer has to be queued before the action that asks. The last test only captures
 * the tabs and menus as images.
 */
#include "shell/wempresa.h"

#include <gtest/gtest.h>

#include <string>

#include "cajatest.h"
#include "foundation/fecha.h"
#include "foundation/parametros.h"
#include "foundation/wcalendar.h"
#include "support/captura.h"
#include "support/empresa.h"

namespace {

class EmpresaVentanaTest : public CajaTest {
protected:
  // A complete company row, a second row no save may touch, and its window
  // opened by a user who holds its module.
  void SetUp() override {
    CajaTest::SetUp();
    ejecutaAdmin(
        "update empresa set rfccaja = 'CSO980312KT4', interesminimo = 1, cuentaid = '2-02-02', "
        "aplicareciprocidad = 'N', gerente = 'Laura', presidenteadmon = 'Ramon', contador = 'Sofia', "
        "direccioncaja = 'Av. Juarez 118', contadorsucursal = 'Hector', niveloperaciones = 'Nivel I', "
        "lineasiniciales = 4, porcentajeisrinversion = 0.5, ccpresidente = 'P', ccvicepresidente = 'V', "
        "ccoficial = 'O', ccanalista = 'A', ccsecretario = 'S', iva = 0.16, generasocio = 'N', "
        "iniciadevengamiento = '2025-01-01' where empresaid = 1");
    ejecutaAdmin("insert into empresa (empresaid, nombrecaja) values (2, 'Otra Caja')");
    // The whole row is kept as one text, so a save that touched any of its columns would show in a
    // single comparison.
    otraAntes = consulta("select row(e.*)::text from empresa e where empresaid = 2");
    // The row is completed before this point because the login and the window both read it.
    ingresaCon({"0103"});
    pulsa(Caja::ID_PARAMETROS);
    ASSERT_EQ(ventanas().size(), 1u);
    ventana = dynamic_cast<Empresa_Window*>(ventanas()[0]);
    ASSERT_NE(ventana, nullptr);
  }
  FXTextField* campo(const char* titulo) {
    FXTextField* encontrado = campoDe(ventana, titulo);
    EXPECT_NE(encontrado, nullptr) << titulo;
    return encontrado;
  }
  FXCheckButton* casilla(const char* titulo) { return campoDe<FXCheckButton>(ventana, titulo); }
  // Hands the window the accept command itself; it returns once the messages raised on the way
  // have been answered.
  void acepta() { ventana->handle(ventana, FXSEL(SEL_COMMAND, Empresa_Window::ID_ACEPTAR), nullptr); }
  std::string columna(const std::string& nombre) {
    return consulta("select " + nombre + "::text from empresa where empresaid = 1");
  }

  Empresa_Window* ventana = nullptr;
  std::string otraAntes;
};

TEST_F(EmpresaVentanaTest, MuestraLaFilaYSinCambiosNoPreguntaNada) {
  EXPECT_EQ(campo("Nombre Caja:")->getText(), kNombreCaja);
  EXPECT_EQ(campo("IVA:")->getText(), "0.16");
  EXPECT_EQ(campo("Lineas Iniciales:")->getText(), "4");
  EXPECT_EQ(busca<cFecha>(ventana)->getText(), "01/01/2025");
  EXPECT_EQ(busca<FXText>(ventana)->getText(), "Av. Juarez 118");
  EXPECT_FALSE(casilla("Aplica Reciprocidad:")->getCheck());
  acepta();
  EXPECT_TRUE(respuestas.cajas.empty());

  // A row without an accrual date is unchanged as well.
  ejecutaAdmin("update empresa set iniciadevengamiento = null where empresaid = 1");
  // The row was changed behind the window's back, so it is read again; otherwise the window would
  // still hold the earlier date.
  ventana->Load();
  acepta();
  EXPECT_TRUE(respuestas.cajas.empty());
}

TEST_F(EmpresaVentanaTest, ElCalendarioEscribeLaFechaElegida) {
  // Takes the place of the person at the calendar. The date travels both ways through the global
  // gFecha: the window leaves the current one there, and the chosen one is read from it after the
  // dialog answers 1.
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint {
    EXPECT_EQ(gFecha, date(1, 1, 2025));
    gFecha = date(20, 6, 2025);
    return 1;
  });
  ventana->handle(ventana, FXSEL(SEL_COMMAND, Empresa_Window::ID_CALENDARIO), nullptr);
  EXPECT_EQ(busca<cFecha>(ventana)->getText(), "20/06/2025");
}

TEST_F(EmpresaVentanaTest, UnDatoQueFaltaSeMuestraYNoSeEscribeNada) {
  campo("Nombre Caja:")->setText("");
  acepta();
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "Falta la capturar el nombre de la caja"}}));
  EXPECT_EQ(columna("nombrecaja"), kNombreCaja);
  // The refused text stays on the window as typed; the stored name is not put back over it.
  EXPECT_EQ(campo("Nombre Caja:")->getText(), "");
}

// The branch's address longer than its column is refused, never cut.
TEST_F(EmpresaVentanaTest, UnaDireccionMasLargaQueSuColumnaNoSeEscribe) {
  // One character more than the 100 the column takes.
  busca<FXText>(ventana)->setText(FXString('d', 101));
  acepta();
  EXPECT_EQ(cajas(),
            (Cajas{{"Error en Validación", "La dirección de la caja no puede pasar de 100 caracteres"}}));
  EXPECT_EQ(columna("direccioncaja"), "Av. Juarez 118");
}

// Every text setting is as wide as its column: a longer one is refused
// naming its field, and no setting is written.
TEST_F(EmpresaVentanaTest, UnTextoMasLargoQueSuColumnaNoSeEscribe) {
  // The texts are each one character too long: 5 for 4, 25 for 24, 81 for 80 and 51 for 50. The
  // name ends in an accented letter, which takes two bytes in UTF-8, while the message speaks of
  // characters.
  const struct {
    const char* campo;
    std::string texto;
    const char* mensaje;
  } casos[] = {
      {"Suc:", "00012", "El campo \"Suc\" no puede pasar de 4 caracteres"},
      {"Formato Cuenta   :", "9-99-99-99-99-99-99-99-99",
       "El campo \"Formato Cuenta\" no puede pasar de 24 caracteres"},
      {"Nombre Caja:", std::string(79, 'c') + "ón",
       "El campo \"Nombre Caja\" no puede pasar de 80 caracteres"},
      {"Secretario:", std::string(51, 's'), "El campo \"Secretario\" no puede pasar de 50 caracteres"},
  };
  const std::string antes = consulta("select row(e.*)::text from empresa e where empresaid = 1");
  for (const auto& caso : casos) {
    const std::string previo = campo(caso.campo)->getText().text();
    // A valid change goes along with the bad one, so an untouched row proves that nothing was
    // saved, not merely that the long text was left out.
    campo("Gerente:")->setText("Otra gerente");
    campo(caso.campo)->setText(caso.texto.c_str());
    acepta();
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", caso.mensaje}})) << caso.campo;
    respuestas.cajas.clear();
    EXPECT_EQ(consulta("select row(e.*)::text from empresa e where empresaid = 1"), antes) << caso.campo;
    // Puts the field back so that the next case is refused for its own field and not for this one.
    campo(caso.campo)->setText(previo.c_str());
  }
}

TEST_F(EmpresaVentanaTest, GuardaCadaCampoSoloEnLaFilaDeLaEmpresaTrasPreguntar) {
  campo("Gerente:")->setText("Ana 'la' Ruiz");
  campo("% Bonifica:")->setText("2.75");
  campo("Dias Anuales Mov:")->setText("365");
  busca<cFecha>(ventana)->setText("15/03/2025");
  casilla("Aplica Reciprocidad:")->setCheck(true);
  casilla("Sabana:")->setCheck(true);
  casilla("Cobra en dia inicial:")->setCheck(true);

  // Answering no writes nothing but keeps the edits on the window, so the second acepta asks the
  // same question again and saves them without any retyping.
  respuestas.respondeNo();
  acepta();
  const std::pair<std::string, std::string> pregunta = {"Empresa", "Guardar cambios realizados ?"};
  EXPECT_EQ(cajas(), Cajas{pregunta});
  EXPECT_EQ(columna("gerente"), "Laura");

  respuestas.cajas.clear();
  respuestas.respondeSi();
  acepta();
  EXPECT_EQ(cajas(), (Cajas{pregunta, {"Parametros", "Transacción exitosa"}}));
  EXPECT_EQ(columna("gerente"), "Ana 'la' Ruiz");
  EXPECT_EQ(columna("porcentajebonifica"), "2.7500");
  EXPECT_EQ(columna("diasanualesmov"), "365");
  // Typed as day, month and year, 15/03/2025, and stored as a date.
  EXPECT_EQ(columna("iniciadevengamiento"), "2025-03-15");
  // The check boxes are not stored alike: this column holds the letter S, the two below hold 1.
  EXPECT_EQ(columna("aplicareciprocidad"), "S");
  EXPECT_EQ(columna("sabana"), "1");
  EXPECT_EQ(columna("cobrardiainicial"), "1");
  EXPECT_EQ(consulta("select row(e.*)::text from empresa e where empresaid = 2"), otraAntes);
}

// The ledger account is not on the window: a row without one is saved all
// the same, and keeps what it holds.
TEST_F(EmpresaVentanaTest, UnaFilaSinCuentaSeGuardaYLaConserva) {
  ejecutaAdmin("update empresa set cuentaid = '' where empresaid = 1");
  // Load takes in the empty account, so the save below works from a row that has none.
  ventana->Load();
  campo("Gerente:")->setText("Marta");
  respuestas.respondeSi();
  acepta();
  EXPECT_EQ(cajas(),
            (Cajas{{"Empresa", "Guardar cambios realizados ?"}, {"Parametros", "Transacción exitosa"}}));
  EXPECT_EQ(columna("gerente"), "Marta");
  EXPECT_EQ(columna("cuentaid"), "");
}

// The login copies the row into memory: a change shows at the next login.
TEST_F(EmpresaVentanaTest, ElSiguienteIngresoLeeLosNuevosParametros) {
  campo("Nombre Caja:")->setText("Caja Renovada");
  campo("IVA:")->setText("0.08");
  respuestas.respondeSi();
  acepta();
  // Saving leaves the copy in memory as it was; it changes only with the login that follows.
  EXPECT_STREQ(gnombrecaja, kNombreCaja);
  // The login's answers are prepared before the command, since the command itself opens the dialog
  // that needs them.
  respondeIngreso(kClave);
  pulsa(Caja::ID_CONECTAR);
  EXPECT_STREQ(gnombrecaja, "Caja Renovada");
  EXPECT_DOUBLE_EQ(gIVA, 0.08);
}

TEST_F(EmpresaVentanaTest, SeVeComoLosParametrosDeLaEmpresa) {
  FXTabBook* pestanas = busca<FXTabBook>(ventana);
  const char* nombres[] = {"empresa", "contables", "calculo", "funcionarios", "impresion"};
  // The names follow the order of the tabs, since the index both selects the tab and names its
  // image.
  for (int i = 0; i < 5; ++i) {
    pestanas->setCurrent(i);
    capturaVentana(*caja, std::string("empresa-") + nombres[i] + ".png");
  }
  int panel = 0;
  // The menus are opened one at a time and closed once captured. The images are numbered from 1,
  // and the final count of 12 has to change whenever a menu pane is added or removed.
  for (FXMenuPane* menu : todos<FXMenuPane>(busca<FXMenuBar>(caja))) {
    menu->popup(nullptr, 40, 40);
    capturaVentana(*menu, "menu-" + std::to_string(++panel) + ".png");
    menu->popdown();
  }
  EXPECT_EQ(panel, 12);
}

}  // namespace
