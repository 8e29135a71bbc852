/*
 * Drives the promotion type window and the enrolment window with commands and typed fields, then
 * compares the boxes raised, the widgets and the stored rows. SetUp stores the catalogue rows and
 * logs in; a test then opens its window with abre, fills it in and sends the save command. A
 * command is handled before the call returns, so the yes to a confirmation, or the handler for a
 * dialog, has to be in place beforehand. Boxes pile up in respuestas.cajas until a test clears
 * them.
 */
#include "savings/wpromocion.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "foundation/mdiarray.h"
#include "savings/catalogo_ahorro.h"
#include "savings/wtipopromocion.h"
#include "shell/cajatest.h"
#include "support/captura.h"

namespace {

using T = TipoPromocion_Window;
using P = Promocion_Window;

// Two movement types, one promotion type ("Verano" on "IN", without an end
// date) and one member ("0001-1"), for a user who holds both promotion
// modules.
class PromocionVentanaTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so this one has to stop by
    // itself before it uses the database.
    if (HasFatalFailure()) return;
    ejecutaAdmin(
        "insert into tipomovimiento (tipomovimientoid, desctipomovimiento) values ('AH', 'Ahorro ordinario'),"
        " ('IN', 'Inversion a plazo')");
    ejecutaAdmin(
        "insert into tipopromocion (tipomovimientoid, fechainicial, condicion, estatus, descripcion) values"
        " ('IN', '2026-03-01', 'Saldo minimo de 1,000', 0, 'Verano')");
    ejecutaAdmin("insert into tiposocio (tiposocioid, descritiposocio) values ('01', 'Ahorrador')");
    // The person is inserted first and the id it returns feeds the member row, so no id is written
    // into the test.
    ejecutaAdmin(
        "with s as (insert into sujeto (paterno, materno, nombre) values ('Perez', 'Luna', 'Rosa') returning"
        " sujetoid) insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta) select sujetoid, "
        "'01',"
        " '0001-1', '2020-01-01' from s");
    ingresaCon({"0420", "0421"});
  }
  // Returns null when the command did not add exactly one window, or when the newest window is not
  // a V; callers assert on the result before using it.
  template <class V>
  V* abre(FXSelector comando) {
    const size_t antes = ventanas().size();
    pulsa(comando);
    if (ventanas().size() != antes + 1) return nullptr;
    return dynamic_cast<V*>(ventanas().back());
  }
  static void manda(FXWindow* ventana, FXSelector id) {
    ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr);
  }
  // setCurrentItem on its own sends no message, so the command a user's pick would send is passed
  // to the target by hand.
  static void elige(FXComboBox* desplegado, int posicion) {
    desplegado->setCurrentItem(posicion);
    desplegado->getTarget()->handle(desplegado, FXSEL(SEL_COMMAND, desplegado->getSelector()), nullptr);
  }
  // The window's own text fields in order, not those inside drop-downs.
  static FXTextField* campo(FXWindow* ventana, int i) {
    // A combo box holds a text field of its own, and the filter on the parent keeps it from
    // shifting the positions. The index is not checked, so i must be below the number of fields
    // left.
    return todos<FXTextField>(ventana,
                              [](FXTextField* t) { return !dynamic_cast<FXComboBox*>(t->getParent()); })[i];
  }
  // The parameter hides the inherited method of the same name, hence the explicit this.
  std::string columna(const std::string& consulta) { return this->consulta(consulta); }
  void pinta(FXWindow& ventana, const char* png) {
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
      app.forceRefresh();
      app.runWhileEvents();
      app.repaint();
      usleep(20000);
    }
    capturaVentana(ventana, png);
  }
};

// The fields of the type window, in order: id, description, start, end.
enum { kId, kDescripcion, kInicio, kFinal };

// Registered once, the window edits the stored type: a second "&Aceptar"
// saves the change and never inserts another. A start date of 1 January
// 1900 is no date; a condition longer than its column is refused, not cut.
TEST_F(PromocionVentanaTest, UnTipoRegistradoSeEditaYNoSeDuplica) {
  T* ventana = abre<T>(Caja::ID_TIPOPROMOCION);
  ASSERT_NE(ventana, nullptr);
  EXPECT_EQ(mdiArray[T::kBandera], 1);
  FXList* lista = busca<FXList>(ventana);
  ASSERT_EQ(lista->getNumItems(), 1);
  std::vector<FXComboBox*> desplegables = todos<FXComboBox>(ventana);
  ASSERT_EQ(desplegables.size(), 2u);

  manda(ventana, T::ID_CLEAR);
  elige(desplegables[0], 0);
  teclea(campo(ventana, kDescripcion), "Invierno");
  campo(ventana, kInicio)->setText("01/01/1900");
  // 84 characters is one more than the column takes. The start date is already unusable here, yet
  // the only box is about the condition, which shows that the condition is checked first.
  busca<FXText>(ventana)->setText(FXString('x', 84));
  desplegables[1]->setCurrentItem(0);
  manda(ventana, T::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "La condición no puede pasar de 83 caracteres"}}));

  respuestas.cajas.clear();
  // The line break is part of the test: it has to come back unchanged in the stored condition.
  busca<FXText>(ventana)->setText("Deposito de 500\ncada mes");
  manda(ventana, T::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado la fecha de incio"}}));

  respuestas.cajas.clear();
  campo(ventana, kInicio)->setText("1/12/24");  // a two-digit year under 25 is 20xx
  respuestas.respondeSi();
  manda(ventana, T::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"TipoPromocion", "Registrar ?"}}));
  // concat_ws skips nulls, so without the coalesce a missing end date would drop out of the text
  // instead of reading "sin fin". The start date is read day first: 1/12/24 becomes 2024-12-01.
  EXPECT_EQ(
      columna("select concat_ws('|', tipomovimientoid, fechainicial, coalesce(fechafinal::text, 'sin fin'),"
              " condicion, estatus) from tipopromocion where descripcion = 'Invierno'"),
      "AH|2024-12-01|sin fin|Deposito de 500\ncada mes|0");
  ASSERT_EQ(lista->getNumItems(), 2);
  // The new type is left selected after "Verano", so the next save applies to it.
  EXPECT_EQ(lista->getCurrentItem(), 1);

  respuestas.cajas.clear();
  campo(ventana, kFinal)->setText("28/02/2027");
  respuestas.respondeSi();
  manda(ventana, T::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"TipoPromocion", "Guardar cambios realizados ?"}}));
  EXPECT_EQ(columna("select count(*) from tipopromocion"), "2");
  EXPECT_EQ(columna("select fechafinal from tipopromocion where descripcion = 'Invierno'"), "2027-02-28");
}

// A type without an end date, picked and saved, goes with the form that
// has none.
TEST_F(PromocionVentanaTest, UnTipoSinFechaFinalSeGuardaSinElla) {
  T* ventana = abre<T>(Caja::ID_TIPOPROMOCION);
  ASSERT_NE(ventana, nullptr);
  FXList* lista = busca<FXList>(ventana);
  // Moving the current item does not notify the window; the command that follows makes it load the
  // type.
  lista->setCurrentItem(0);
  manda(ventana, T::ID_TIPOPROMOCION);
  EXPECT_EQ(muestra(ventana, "Descripcion:"), "Verano");
  // "IN" is the second of the two movement types, hence position 1.
  EXPECT_EQ(todos<FXComboBox>(ventana)[0]->getCurrentItem(), 1);
  // A null end date is shown as a single blank, not as empty text, and saving that blank must
  // store null again.
  EXPECT_EQ(std::string(campo(ventana, kFinal)->getText().text()), " ");
  teclea(campo(ventana, kDescripcion), "Verano 2026");
  respuestas.respondeSi();
  manda(ventana, T::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"TipoPromocion", "Guardar cambios realizados ?"}}));
  EXPECT_EQ(
      columna("select concat_ws('|', descripcion, coalesce(fechafinal::text, 'sin fin')) from tipopromocion"),
      "Verano 2026|sin fin");
}

// A member enrolled through the dialog lists as "Vigente"; the dialog always
// enrols into the promotion chosen in the window.
TEST_F(PromocionVentanaTest, UnaInscripcionGuardadaSeListaVigente) {
  P* ventana = abre<P>(Caja::ID_PROMOCION);
  ASSERT_NE(ventana, nullptr);
  FXTable* tabla = busca<FXTable>(ventana);
  // The table starts with 20 rows before a promotion is chosen; choosing one without members
  // brings it down to 0.
  EXPECT_EQ(tabla->getNumRows(), 20);
  elige(busca<FXComboBox>(ventana), 0);
  EXPECT_EQ(tabla->getNumRows(), 0);

  // Registered before ID_NUEVO is sent, because the dialog is run inside that command. The handler
  // plays the user: it saves after each field it fills, so each refusal names the next thing
  // missing.
  respuestas.alEjecutar([this](FXDialogBox& d) -> FXuint {
    d.create();
    // The promotion comes from the window behind, so its drop-down cannot be changed here.
    EXPECT_FALSE(todos<FXComboBox>(&d)[0]->isEnabled());
    manda(&d, PromocionSocio_Window::ID_AGREGAR);
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado la fecha de alta"}}));
    campo(&d, 1)->setText("02/03/2026");
    manda(&d, PromocionSocio_Window::ID_AGREGAR);
    campo(&d, 0)->setText("0001-1");
    manda(&d, PromocionSocio_Window::ID_AGREGAR);
    todos<FXComboBox>(&d)[1]->setCurrentItem(0);
    respuestas.respondeSi();
    manda(&d, PromocionSocio_Window::ID_AGREGAR);
    return 1;
  });
  manda(ventana, P::ID_NUEVO);
  // Nothing is cleared on the way, so the list holds the three refusals in the order of the
  // checks, date, member and status, and then the confirmation.
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado la fecha de alta"},
                            {"Error en Validación", "No ha especificado el socio"},
                            {"Error en Validación", "No ha especificado el Estatus"},
                            {"Promocion", "Registrar ?"}}));
  ASSERT_EQ(tabla->getNumRows(), 1);
  EXPECT_EQ(std::string(tabla->getItemText(0, 0).text()), "0001-1");
  EXPECT_EQ(std::string(tabla->getItemText(0, 1).text()), "Rosa Perez Luna");
  EXPECT_EQ(std::string(tabla->getItemText(0, 2).text()), "02/03/2026");
  EXPECT_EQ(std::string(tabla->getItemText(0, 3).text()), "Vigente");
  // The inner select works as a single value because the fixture has just one promotion type; "t"
  // is how PostgreSQL writes true.
  EXPECT_EQ(columna("select tipopromocionid = (select tipopromocionid from tipopromocion) from promocion"),
            "t");
}

}  // namespace
