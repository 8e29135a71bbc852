/*
 * Drives the range window and its sub-range dialog through FOX messages, and checks the result in
 * the table cells, the message boxes and the database rows. Answers for dialogs and questions are
 * queued in respuestas before the command that opens them, because that command runs them before
 * it returns. A sub-range goes from the dialog into the window's table and reaches the database
 * only when the range is saved. Standard output is captured around the window's work, and what the
 * commands print collects in salida.
 */
#include "accounting/wrango.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounting/rango.h"
#include "accounting/wsubrango.h"
#include "shell/cajatest.h"
#include "support/captura.h"
#include "support/traza.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// What the sub-range dialog is given: both accounts, the operation's
// position (-1: none chosen) and the factor as typed.
struct Captura {
  const char* de;
  const char* a;
  int operacion;
  const char* factor;
};

// The range window of a user who keeps the chart (0202).
class RangoVentanaTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    if (HasFatalFailure()) return;
    ingresaCon({"0202"});
    if (HasFatalFailure()) return;
    CaptureStdout();
    ventana = new Rango_Window(busca<FXMDIClient>(caja), nullptr);
    GetCapturedStdout();
    tabla = busca<FXTable>(ventana);
  }
  // The window goes before the base class tears down, since a FOX parent deletes the children it
  // still has. After an early return from SetUp the pointer is null and the delete does nothing.
  void TearDown() override {
    CaptureStdout();
    delete ventana;
    GetCapturedStdout();
    CajaTest::TearDown();
  }

  void manda(FXSelector id) {
    // GoogleTest allows one stdout capture at a time, so a dialog script running inside this call
    // must use handle directly, not manda or dobleClic.
    CaptureStdout();
    ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr);
    salida += GetCapturedStdout();
  }
  // The next sub-range dialog gets these values and "&Aceptar"; a refusal
  // leaves it to be closed.
  void capturaSubRango(const Captura& c) {
    // The values are copied because the script runs later, when the window opens the dialog.
    respuestas.alEjecutar([c](FXDialogBox& dialogo) -> FXuint {
      dialogo.create();
      // The first two text fields are the accounts and the last is the factor; any in between are
      // ignored.
      const std::vector<FXTextField*> campos = todos<FXTextField>(&dialogo);
      teclea(campos[0], c.de);
      teclea(campos[1], c.a);
      busca<FXComboBox>(&dialogo)->setCurrentItem(c.operacion);
      teclea(campos.back(), c.factor);
      capturaVentana(dialogo, "subrango.png");
      dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, SubRango_Window::ID_AGREGAR), nullptr);
      return 1;
    });
  }
  void nuevoSubRango(const Captura& c) {
    capturaSubRango(c);
    manda(Rango_Window::ID_NUEVOSUBRANGO);
  }
  void dobleClic(int fila) {
    FXTablePos celda{fila, 0};
    CaptureStdout();
    ventana->handle(tabla, FXSEL(SEL_DOUBLECLICKED, Rango_Window::ID_TABLA), &celda);
    salida += GetCapturedStdout();
  }
  // The next sub-range dialog is answered "&Borrar" and Yes.
  void borraSubRango(int fila) {
    respuestas.alEjecutar([this](FXDialogBox& dialogo) -> FXuint {
      // Yes is queued before the message is sent, since the question comes up while "&Borrar" is
      // being handled.
      respuestas.respondeSi();
      dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, SubRango_Window::ID_BORRAR), nullptr);
      return 1;
    });
    dobleClic(fila);
  }
  std::vector<std::string> filaTabla(int fila) {
    std::vector<std::string> celdas;
    for (int c = 0; c < 4; ++c) celdas.push_back(tabla->getItemText(fila, c).text());
    return celdas;
  }
  // Gives the stored sub-ranges in subrangoid order, such as "1-02..1-09 1 x0.5", or an empty
  // string when there are none. The cast to float8 drops trailing zeros from the factor.
  std::string guardados() {
    return consulta(
        "select coalesce(string_agg(rangoinicial || '..' || rangofinal || ' ' || operacion || ' x' || "
        "factor::float8,"
        " ', ' order by subrangoid), '') from subrango");
  }
  // Clears the boxes it returns, so each check sees only those shown since the last one.
  Cajas cajasNuevas() {
    Cajas mostradas = cajas();
    respuestas.cajas.clear();
    return mostradas;
  }

  Rango_Window* ventana = nullptr;
  FXTable* tabla = nullptr;
  std::string salida;
};

// What the dialog and the window refuse, each with its message; nothing is
// stored.
TEST_F(RangoVentanaTest, LoQueSeRechazaConSuMensaje) {
  // Each of these two captures breaks a single rule, so its message can only come from that rule.
  nuevoSubRango({"1-01", "1-02", 0, "0"});
  nuevoSubRango({"1-01", "1-02", -1, "1"});
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Error en Validación", "No ha especificado el factor"},
                                  {"Error en Validación", "No ha seleccionado la operación"}}));
  EXPECT_EQ(tabla->getNumRows(), 0);

  // A valid sub-range leaves the missing name as the reason for refusal, which comes before any
  // "Registrar ?" question.
  nuevoSubRango({"1-01", "1-02", 0, "1"});
  manda(Rango_Window::ID_AGREGAR);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Error en Validación", "No se especifico el nombre del Rango"}}));
  EXPECT_NE(salida.find("entrando a error"), std::string::npos);
  EXPECT_EQ(consulta("select count(*) from rango"), "0");
}

// A stored range with one new, one kept and one deleted sub-range is saved
// in one transaction; the deleted row stays hatched until then and cannot
// be edited; saving again changes nothing.
TEST_F(RangoVentanaTest, GuardaElRangoConSusSubRangos) {
  teclea(ventana, "Rango:", "Capital");
  nuevoSubRango({"1-01", "1-01", 0, "1"});
  // Operation position 1 is stored as 1 and shown as "-"; position 0 is shown as "+".
  nuevoSubRango({"1-02", "1-09", 1, "0.5"});
  EXPECT_EQ(filaTabla(1), (std::vector<std::string>{"1-02", "1-09", "-", "0.5"}));
  respuestas.respondeSi();
  manda(Rango_Window::ID_AGREGAR);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Rango", "Registrar ?"}}));
  EXPECT_EQ(guardados(), "1-01..1-01 0 x1, 1-02..1-09 1 x0.5");
  ASSERT_EQ(busca<FXList>(ventana)->getNumItems(), 1);
  EXPECT_EQ(busca<FXList>(ventana)->getCurrentItem(), 0);

  borraSubRango(1);
  EXPECT_EQ(tabla->getItemStipple(1, 0), STIPPLE_HORZ);
  capturaVentana(*ventana, "rango.png");
  // No dialog script is queued here: the deleted row must answer with the error box alone.
  dobleClic(1);
  EXPECT_EQ(cajasNuevas(),
            (Cajas{{"SubRango", "Borrar el registro ?"}, {"Error", "El registro ya se encuentra borrado"}}));
  nuevoSubRango({"2", "2-99", 0, "2"});
  // The new sub-range shows in row 0, yet it is stored last by subrangoid, as the check after
  // saving shows.
  EXPECT_EQ(filaTabla(0), (std::vector<std::string>{"2", "2-99", "+", "2"}));
  {
    TrazaSentencias traza(conn);
    respuestas.respondeSi();
    manda(Rango_Window::ID_AGREGAR);
    const std::vector<std::string> sentencias = traza.sentencias();
    ASSERT_GE(sentencias.size(), 2u);
    int begins = 0, commits = 0;
    for (const std::string& s : sentencias) {
      // Each comparison adds 0 or 1, so the sums count the exact BEGIN and COMMIT statements.
      begins += s == "BEGIN;";
      commits += s == "COMMIT;";
    }
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(commits, 1);
  }
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Rango", "Guardar cambios realizados ?"}}));
  EXPECT_EQ(guardados(), "1-01..1-01 0 x1, 2..2-99 0 x2");
  EXPECT_EQ(tabla->getNumRows(), 2);

  respuestas.respondeSi();
  manda(Rango_Window::ID_AGREGAR);
  EXPECT_EQ(guardados(), "1-01..1-01 0 x1, 2..2-99 0 x2");
  EXPECT_EQ(consulta("select count(*) from rango"), "1");
}

// "&Buscar" before any range was read finds nothing; choosing a range in
// the list reads it with its sub-ranges.
TEST_F(RangoVentanaTest, BuscarYElegirEnLaLista) {
  manda(Rango_Window::ID_FIND);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Rango", "Registro NO encontrado"}}));
  // One statement stores both rows, passing the new rangoid to the sub-range; "returning 1" gives
  // the query a value to return.
  consulta(
      "with r as (insert into rango (nombrerango) values ('Pasivo') returning rangoid)"
      " insert into subrango (rangoid, rangoinicial, rangofinal, operacion, factor)"
      " select rangoid, '2', '2-99', 1, 0.25 from r returning 1");
  CaptureStdout();
  // The range was inserted behind the window's back, so the list must be reloaded before it can be
  // chosen.
  ventana->Load();
  FXList* lista = busca<FXList>(ventana);
  lista->setCurrentItem(0);
  // setCurrentItem does not notify by default, so the command is sent by hand.
  ventana->handle(lista, FXSEL(SEL_COMMAND, Rango_Window::ID_RANGO), nullptr);
  GetCapturedStdout();
  EXPECT_EQ(muestra(ventana, "Rango:"), "Pasivo");
  ASSERT_EQ(tabla->getNumRows(), 1);
  EXPECT_EQ(filaTabla(0), (std::vector<std::string>{"2", "2-99", "-", "0.25"}));
  EXPECT_FALSE(rango.getDataChanged());
}

}  // namespace
