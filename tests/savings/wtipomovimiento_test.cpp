#include "savings/wtipomovimiento.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "foundation/mdiarray.h"
#include "savings/catalogo_ahorro.h"
#include "shell/cajatest.h"

namespace {

using W = TipoMovimiento_Window;

// Positions of the fixture's chart in the catalog (it lists by code).
constexpr int kAcumula = 0;
constexpr int kAhorro = 1;
constexpr int kIntereses = 2;

// A chart of three accounts and one movement type ("AH", every account on
// the savings account, with a commission group of the administration
// client's), and the window opened through its command by a user who holds
// its module.
class TipoMovimientoVentanaTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into catalogo_ctas (cuentaid, identificacion, cuentanombre, tipo_cta, naturaleza) values"
        " ('2-01-00', '2', 'Captacion', 'C', 'A'),"
        " ('2-01-01', '2', 'Ahorro a la vista', 'A', 'A'),"
        " ('5-01-01', '5', 'Intereses sobre ahorro', 'A', 'D')");
    const std::string ahorro = "rpad('2-01-01', 24)";
    ejecuta("insert into tipomovimiento values ('AH', " + ahorro + ", " + ahorro + ", " + ahorro + ", " +
            ahorro + ", " + ahorro + ", " + ahorro + ", 'Ahorro', 'S', 'D', 'S', 'S', 2, '', '', 'N', " +
            ahorro + ", 15.50, 1.5, 16, '4-02', '2-02', 1)");
  }
  void abre(const std::vector<std::string>& claves = {"0207"}) {
    ingresaCon(claves);
    pulsa(Caja::ID_TIPOMOVIMIENTO);
    ASSERT_EQ(ventanas().size(), 1u);
    ventana = dynamic_cast<W*>(ventanas()[0]);
    ASSERT_NE(ventana, nullptr);
    lista = busca<FXList>(ventana);
  }

  void manda(FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }
  // Picks an item as a user does; the window hears of it.
  static void elige(FXComboBox* desplegado, int posicion) {
    desplegado->setCurrentItem(posicion);
    desplegado->getTarget()->handle(desplegado, FXSEL(SEL_COMMAND, desplegado->getSelector()), nullptr);
  }
  std::vector<FXComboBox*> cuentas() { return todos<FXComboBox>(ventana); }
  // A check box stands after its caption.
  FXCheckButton* casilla(const char* etiqueta) {
    return dynamic_cast<FXCheckButton*>(
        busca<FXLabel>(ventana, [etiqueta](FXLabel* l) { return l->getText() == etiqueta; })->getNext());
  }
  void tilda(const char* etiqueta, bool valor) {
    FXCheckButton* c = casilla(etiqueta);
    c->setCheck(valor);
    if (c->getTarget()) c->getTarget()->handle(c, FXSEL(SEL_COMMAND, c->getSelector()), nullptr);
  }
  std::string columna(const char* nombre, const char* clave) {
    return consulta(std::string("select ") + nombre +
                    "::text from tipomovimiento where tipomovimientoid = '" + clave + "'");
  }
  // Everything a new type needs.
  void llenaNuevo(const char* codigo) {
    manda(W::ID_CLEAR);
    teclea(ventana, "Tipo de Movimiento:", codigo);
    teclea(ventana, "Descripción:", "Ahorro d'Infantil");
    tilda("   Aplica al Saldo:", true);
    tilda("   Acepta Depositos:", true);
    for (FXComboBox* fila : cuentas()) elige(fila, kAhorro);
    teclea(ventana, "Tipo Poliza:", "D");
    teclea(ventana, "Tasa Interes:", "3.25");
  }

  W* ventana = nullptr;
  FXList* lista = nullptr;
};

TEST_F(TipoMovimientoVentanaTest, SinElModuloNoSeAbre) {
  ingresaCon({"0208"});
  pulsa(Caja::ID_TIPOMOVIMIENTO);
  EXPECT_TRUE(ventanas().empty());
  EXPECT_EQ(cajas(), (Cajas{{"Acceso NO AUTORIZADO", "No tiene acceso a la opción ..."}}));
}

TEST_F(TipoMovimientoVentanaTest, ElComandoAbreUnaSolaVentanaConLaListaDeTipos) {
  abre();
  EXPECT_EQ(mdiArray[W::kBandera], 1);
  pulsa(Caja::ID_TIPOMOVIMIENTO);
  EXPECT_EQ(ventanas().size(), 1u);
  ASSERT_EQ(lista->getNumItems(), 1);
  EXPECT_EQ(lista->getItemText(0), "Ahorro");
  EXPECT_TRUE(tipomovimiento.IsNew());
  ASSERT_EQ(cuentas().size(), 9u);
  // The code cut to 18 characters, two blanks, the name cut to 29.
  EXPECT_EQ(cuentas()[0]->getItemText(kAhorro),
            FXString("2-01-01") + FXString(' ', 13) + "Ahorro a la vista");
  for (FXComboBox* fila : cuentas()) EXPECT_EQ(fila->getCurrentItem(), -1);
  cierraVentanas();
  EXPECT_EQ(mdiArray[W::kBandera], 0);
}

// Registered once: the window then edits the stored type, so a second
// "&Aceptar" with a change asks to save it and never inserts it twice.
TEST_F(TipoMovimientoVentanaTest, UnTipoRegistradoSeEditaYNoSeDuplica) {
  abre();
  manda(W::ID_CLEAR);
  teclea(ventana, "Tipo de Movimiento:", "N");
  manda(W::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado la descripción"}}));

  respuestas.cajas.clear();
  llenaNuevo("N");
  respuestas.respondeSi();
  manda(W::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Movimiento", "Registrar ?"}}));
  EXPECT_EQ(
      columna("concat_ws('|', tipomovimientoid, desctipomovimiento, aplicasaldo, aceptadeposito,"
              " aceptaretiro, tasainteres, rtrim(cuentadeposito), rtrim(cuentaordendeudor), cuentaorden,"
              " tipopoliza)",
              "N"),
      "N |Ahorro d'Infantil|S|S|N|3.250000|2-01-01|2-01-01|N|D");
  ASSERT_EQ(lista->getNumItems(), 2);
  EXPECT_EQ(lista->getCurrentItem(), 1);
  EXPECT_FALSE(tipomovimiento.IsNew());

  respuestas.cajas.clear();
  teclea(ventana, "Descripción:", "Ahorro infantil");
  respuestas.respondeSi();
  manda(W::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Movimiento", "Guardar cambios realizados ?"}}));
  EXPECT_EQ(cuenta("tipomovimiento"), 2);
  EXPECT_EQ(columna("desctipomovimiento", "N"), "Ahorro infantil");
  EXPECT_EQ(lista->getItemText(1), FXString("Ahorro infantil"));
}

// Picked from the list the type shows whole; unchanged it saves nothing;
// changed it saves only what the window edits: the commission amount and
// accounts stay as stored.
TEST_F(TipoMovimientoVentanaTest, ActualizarConservaLaComision) {
  abre();
  lista->setCurrentItem(0);
  manda(W::ID_LISTA);
  EXPECT_EQ(muestra(ventana, "Tipo de Movimiento:"), "AH");
  EXPECT_EQ(muestra(ventana, "Tasa Interes:"), "2");
  EXPECT_TRUE(casilla("   Aplica al Saldo:")->getCheck());
  EXPECT_FALSE(casilla("   Maneja Cuentas Orden:")->getCheck());
  EXPECT_EQ(cuentas()[0]->getCurrentItem(), kAhorro);
  EXPECT_EQ(cuentas()[8]->getCurrentItem(), 0) << "an empty account shows the chart's first";
  manda(W::ID_AGREGAR);
  EXPECT_TRUE(cajas().empty());

  teclea(ventana, "Descripción:", "Ahorro ordinario");
  elige(cuentas()[2], kIntereses);
  respuestas.respondeSi();
  manda(W::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Movimiento", "Guardar cambios realizados ?"}}));
  EXPECT_EQ(columna("concat_ws('|', desctipomovimiento, rtrim(cuentaintpagado), cuentaordendeudor, comision,"
                    " porcomision, porivacomision, cuentacomision, cuentaivacomision, desglosaiva)",
                    "AH"),
            "Ahorro ordinario|5-01-01||15.50|1.500000|16.000000|4-02|2-02|1");
  EXPECT_EQ(Catalogo::TipoMovi("AH").getComision().sql(), "15.50");
}

TEST_F(TipoMovimientoVentanaTest, BuscarYBorrarPorClave) {
  abre();
  teclea(ventana, "Tipo de Movimiento:", "ZZ");
  manda(W::ID_FIND);
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Movimiento", "Registro NO encontrado"}}));
  EXPECT_EQ(muestra(ventana, "Tipo de Movimiento:"), "");

  respuestas.cajas.clear();
  teclea(ventana, "Tipo de Movimiento:", "AH");
  manda(W::ID_FIND);
  EXPECT_TRUE(cajas().empty());
  EXPECT_EQ(muestra(ventana, "Descripción:"), "Ahorro");
  EXPECT_EQ(lista->getCurrentItem(), 0);

  // A type a rate names stays, with the server's reason.
  ejecutaAdmin(
      "insert into tasa (tipoprestamoid, tipoinversionid, tipomovimientoid, fechainicial, tasanormal,"
      " tasamoratorio) values ('', '', 'AH', '2026-01-01', 2, 0)");
  respuestas.respondeSi();
  manda(W::ID_BORRAR);
  ASSERT_EQ(cajas().size(), 2u);
  EXPECT_EQ(cajas()[1].first, "Error en Validación");
  EXPECT_NE(cajas()[1].second.find("El tipo de movimiento AH está en uso"), std::string::npos);
  EXPECT_EQ(cuenta("tipomovimiento"), 1);

  respuestas.cajas.clear();
  ejecutaAdmin("delete from tasa");
  respuestas.respondeSi();
  manda(W::ID_BORRAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Movimiento", "Borrar el registro ?"}}));
  EXPECT_EQ(cuenta("tipomovimiento"), 0);
  EXPECT_EQ(lista->getNumItems(), 0);
  EXPECT_EQ(muestra(ventana, "Descripción:"), "");
}

}  // namespace
