/*
 * Exercises the investment type window from opening to deletion, comparing its boxes, its list and
 * the stored row. SetUp stores the accounts, formula, movement type and the type "PF" before the
 * window opens. Tests fill the form by caption, usually through llenaNuevo after ID_CLEAR, and
 * then send the save command. A refused save leaves the form as typed, so a test can correct one
 * field and send again. Boxes accumulate until cleared, and a yes is queued before a command that
 * asks.
 */
#include "savings/wtipoinversion.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "foundation/mdiarray.h"
#include "savings/catalogo_ahorro.h"
#include "shell/cajatest.h"

namespace {

using VentanaTipoInversion = TipoInversion_Window;

// A chart of two accounts (one summary, one postable), one formula, one
// movement type and one investment type "PF" with its limits, and the
// window opened through its command by a user who holds its module.
class TipoInversionVentanaTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into catalogo_ctas (cuentaid, identificacion, cuentanombre, tipo_cta, naturaleza) values"
        " ('2-01-00', '2', 'Captacion', 'C', 'A'), ('2-01-02', '2', 'Inversiones a plazo', 'A', 'A');"
        "insert into calculo (calculoid, descripcioncalculo, formula) values (901, 'Interes', 'S*D*T/36000');"
        "insert into tipomovimiento (tipomovimientoid, desctipomovimiento) values ('AH', 'Ahorro');"
        "insert into tipoinversion (tipoinversionid, desctipoinversion, tasa_normal, plazo, plazomax, "
        "montomin,"
        " montomax, calculoid) values ('PF', 'Plazo fijo', 9, 90, 360, 1000, 500000, 901);");
    ingresaCon({"0212"});
    pulsa(Caja::ID_TIPOINVERSION);
    // These assertions guard the index and the pointer used next; a failure here ends SetUp, and
    // the test body does not run.
    ASSERT_EQ(ventanas().size(), 1u);
    ventana = dynamic_cast<VentanaTipoInversion*>(ventanas()[0]);
    ASSERT_NE(ventana, nullptr);
    lista = busca<FXList>(ventana);
  }

  void manda(FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }
  // The drop-down is changed silently, so its command is sent to the window separately.
  static void elige(FXComboBox* desplegado, int posicion) {
    desplegado->setCurrentItem(posicion);
    desplegado->getTarget()->handle(desplegado, FXSEL(SEL_COMMAND, desplegado->getSelector()), nullptr);
  }
  FXComboBox* desplegableDe(const char* etiqueta) { return campoDe<FXComboBox>(ventana, etiqueta); }
  // Puts all seven account rows on the same account. Position 0 is the summary account 2-01-00 and
  // position 1 the postable 2-01-02, so 1 gives a valid form.
  void eligeCuentas(int posicion) {
    for (const char* fila : {"Pasivo:", "Interes devengado:", "Interes:", "Interes No Cobrado:", "Cta. IDE:",
                             "Cuenta ISR:", "Provision ISR:"})
      elige(desplegableDe(fila), posicion);
  }
  // Everything a new type needs but its amount limits and maximum term.
  void llenaNuevo() {
    teclea(ventana, "Tipo de Inversión:", "CA");
    // The apostrophe checks that the text reaches the database intact and does not end the SQL
    // literal early.
    teclea(ventana, "Descripción:", "Certificado d'Aportacion");
    teclea(ventana, "Tasa Normal:", "7.25");
    teclea(ventana, "Plazo:", "30");
    eligeCuentas(1);
    elige(desplegableDe("Calculo Interes:"), 0);
    elige(desplegableDe("Mov.:"), 0);
    elige(desplegableDe("Clasificación:"), 1);
  }

  VentanaTipoInversion* ventana = nullptr;
  FXList* lista = nullptr;
};

TEST_F(TipoInversionVentanaTest, UnaSolaVentanaConLaListaDeTipos) {
  EXPECT_EQ(mdiArray[VentanaTipoInversion::kBandera], 1);
  pulsa(Caja::ID_TIPOINVERSION);
  EXPECT_EQ(ventanas().size(), 1u);
  ASSERT_EQ(lista->getNumItems(), 1);
  EXPECT_EQ(lista->getItemText(0), "Plazo fijo");
  // Closing has to bring the flag back to 0, just as opening set it to 1.
  cierraVentanas();
  EXPECT_EQ(mdiArray[VentanaTipoInversion::kBandera], 0);
}

// A fresh window registers a type once its limits are typed; a type chosen
// before and then "&Nuevo" leaves none of its limits behind.
TEST_F(TipoInversionVentanaTest, UnTipoNuevoLlevaSusPropiosLimites) {
  lista->setCurrentItem(0);
  manda(VentanaTipoInversion::ID_LISTA);
  // The stored maximum must be on screen first; otherwise the 0 after ID_CLEAR would not prove
  // that anything was reset.
  EXPECT_EQ(muestra(ventana, "Monto Maximo:"), "500000.00");
  manda(VentanaTipoInversion::ID_CLEAR);
  EXPECT_EQ(muestra(ventana, "Monto Maximo:"), "0");
  llenaNuevo();
  // llenaNuevo leaves the limits out, so the maximum is still 0 and the save stops there.
  manda(VentanaTipoInversion::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El monto maximo debe ser mayor que 0"}}));

  respuestas.cajas.clear();
  teclea(ventana, "Monto Maximo:", "100000");
  // Above the maximum of 100000 on purpose; lowering it to 500 further down is the only correction
  // the save then needs.
  teclea(ventana, "Monto Minimo:", "200000");
  teclea(ventana, "Plazo Maximo:", "180");
  manda(VentanaTipoInversion::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El monto minimo no puede ser mayor al monto maximo"}}));

  respuestas.cajas.clear();
  teclea(ventana, "Monto Minimo:", "500");
  respuestas.respondeSi();
  manda(VentanaTipoInversion::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Inversión", "Registrar ?"}}));
  EXPECT_EQ(
      consulta(
          "select concat_ws('|', tipoinversionid, desctipoinversion, tasa_normal, plazo,"
          " rtrim(cuentapasivo), rtrim(cuentaprovisionisr), calculoid, tipomovimientoid, clasificacionid,"
          " montomin, montomax, plazomax) from tipoinversion where tipoinversionid = 'CA'"),
      "CA |Certificado d'Aportacion|7.250000|30|2-01-02|2-01-02|901|AH|1|500.00|100000.00|180");
  ASSERT_EQ(lista->getNumItems(), 2);
  EXPECT_EQ(lista->getItemText(lista->getCurrentItem()), "Certificado d'Aportacion");
}

// Both limits are read as amounts, thousands separators included; text
// that is not one is refused naming its field, and nothing is stored.
TEST_F(TipoInversionVentanaTest, LosLimitesSonImportesOSeRechazan) {
  // Each round starts from a clean form and spoils one limit while the other stays valid, so the
  // box must name the spoiled field. The name has no colon because it serves both for the caption
  // and for the message.
  for (const char* campo : {"Monto Minimo", "Monto Maximo"}) {
    manda(VentanaTipoInversion::ID_CLEAR);
    llenaNuevo();
    teclea(ventana, "Monto Maximo:", "100,000");
    teclea(ventana, "Monto Minimo:", "1,234.56");
    teclea(ventana, "Plazo Maximo:", "180");
    teclea(ventana, (std::string(campo) + ":").c_str(), "12abc");
    manda(VentanaTipoInversion::ID_AGREGAR);
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", std::string("El campo \"") + campo +
                                                          "\" no tiene un importe válido: 12abc"}}));
    // Only "PF" from the fixture is there.
    EXPECT_EQ(cuenta("tipoinversion"), 1) << campo;
    respuestas.cajas.clear();
  }
  // The form still holds the last round, in which just the maximum was wrong; the minimum typed as
  // 1,234.56 is kept and stored as 1234.56.
  teclea(ventana, "Monto Maximo:", "1,234,567.89");
  respuestas.respondeSi();
  manda(VentanaTipoInversion::ID_AGREGAR);
  EXPECT_EQ(
      consulta("select concat_ws('|', montomin, montomax) from tipoinversion where tipoinversionid = 'CA'"),
      "1234.56|1234567.89");
}

TEST_F(TipoInversionVentanaTest, LaTasaYUnaCuentaAcumulativaSeRechazan) {
  manda(VentanaTipoInversion::ID_CLEAR);
  llenaNuevo();
  teclea(ventana, "Monto Maximo:", "100000");
  teclea(ventana, "Monto Minimo:", "500");
  teclea(ventana, "Plazo Maximo:", "180");
  // The rest of the form is valid, so the rate is the one thing to refuse. Once it is 5, moving
  // the interest row to the summary account gives the second refusal.
  teclea(ventana, "Tasa Normal:", "0");
  manda(VentanaTipoInversion::ID_AGREGAR);
  teclea(ventana, "Tasa Normal:", "5");
  elige(desplegableDe("Interes:"), 0);
  manda(VentanaTipoInversion::ID_AGREGAR);
  // Both refusals are compared together, in the order they came up.
  EXPECT_EQ(cajas(),
            (Cajas{{"Error en Validación", "La tasa debe ser mayor a 0"},
                   {"Error en Validación", "La cuenta de interes de la inversión debe ser afectable"}}));
  EXPECT_EQ(cuenta("tipoinversion"), 1);
}

TEST_F(TipoInversionVentanaTest, BuscarYBorrarPorClave) {
  teclea(ventana, "Tipo de Inversión:", "ZZ");
  manda(VentanaTipoInversion::ID_FIND);
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Inversión", "Registro NO encontrado"}}));
  respuestas.cajas.clear();
  // A successful find raises no box; it fills the form and moves the list to the type, which is
  // the one ID_BORRAR then deletes.
  teclea(ventana, "Tipo de Inversión:", "PF");
  manda(VentanaTipoInversion::ID_FIND);
  EXPECT_EQ(muestra(ventana, "Descripción:"), "Plazo fijo");
  EXPECT_EQ(lista->getCurrentItem(), 0);
  respuestas.respondeSi();
  manda(VentanaTipoInversion::ID_BORRAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Inversión", "Borrar el registro ?"}}));
  // The row and its list entry both have to go, so the window does not offer a type that no longer
  // exists.
  EXPECT_EQ(cuenta("tipoinversion"), 0);
  EXPECT_EQ(lista->getNumItems(), 0);
}

}  // namespace
