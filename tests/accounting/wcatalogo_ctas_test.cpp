#include "accounting/wcatalogo_ctas.h"

#include <gtest/gtest.h>

#include <string>

#include "accounting/posicioncuenta.h"
#include "foundation/sql.h"
#include "foundation/utf8.h"
#include "ventanacontable.h"

namespace {

class VentanaCuentasTest : public VentanaContableTest {
protected:
  void SetUp() override {
    VentanaContableTest::SetUp();
    if (HasFatalFailure()) return;
    abre();
  }
  void abre() {
    delete ventana;
    ventana = new Catalogo_Ctas_Window(area, nullptr);
    ventana->show();
  }

  using VentanaContableTest::manda;
  void manda(FXSelector id) { VentanaContableTest::manda(ventana, id); }
  FXComboBox* lista(const char* etiqueta) { return campoDe<FXComboBox>(ventana, etiqueta); }
  FXComboBox* acumula() {
    return dynamic_cast<FXComboBox*>(campoDe<FXHorizontalFrame>(ventana, "Acumula a:")->getFirst());
  }
  // The account chosen in the list, as the cache holds it.
  void eligeCuenta(const char* codigo) {
    const int fila = posicionCuenta(formateaTexto("%-24s", codigo).c_str());
    ASSERT_GE(fila, 0) << codigo;
    ventana->getCuentas()->setCurrentItem(fila);
    manda(Catalogo_Ctas_Window::ID_CUENTA);
  }
  // A new account typed in the form: class Activo, nature Deudor, type
  // 0 Afectable or 1 Acumulable.
  void tecleaCuenta(const char* codigo, int tipo, const char* nombre) {
    manda(Catalogo_Ctas_Window::ID_NUEVO);
    escribe(busca<FXTextField>(ventana), codigo);
    elige(lista("Rubro:"), 0);
    elige(lista("Tipo:"), tipo);
    elige(lista("Naturaleza:"), 0);
    busca<FXText>(ventana)->setText(nombre);
  }
  std::string columnas(const char* codigo) {
    return valor(
        std::string("select concat_ws(' ', rtrim(cat_cuentaid), identificacion, cuentanombre, tipo_cta, "
                    "naturaleza, saldo_inic_ejer, cargos_acum_ejer) from catalogo_ctas where cuentaid = '") +
        codigo + "'");
  }

  Catalogo_Ctas_Window* ventana = nullptr;
};

const std::pair<std::string, std::string> kRegistrar = {"Cuenta", "Registrar ?"};
const std::pair<std::string, std::string> kExito = {"Cuenta", "Transacción exitosa"};

// A code of blanks is as empty as none; a missing type is named; an
// accumulating account and a postable one under it are stored, and the new
// account is the list's current row.
TEST_F(VentanaCuentasTest, AltaDeUnaAcumulableYDeSuSubcuenta) {
  eligeCuenta("1101");
  EXPECT_EQ(busca<FXText>(ventana)->getText(), "Caja chica");
  manda(Catalogo_Ctas_Window::ID_NUEVO);
  manda(Catalogo_Ctas_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado la cuenta."}}));
  escribe(busca<FXTextField>(ventana), "1200");
  manda(Catalogo_Ctas_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado el tipo de cuenta"}}));

  tecleaCuenta("1200", 1, "Activo fijo");
  respuestas.respondeSi();
  manda(Catalogo_Ctas_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{kRegistrar, kExito}));
  EXPECT_EQ(columnas("1200"), "0 Activo fijo C D 0.00 0.00");
  FXList* cuentas = ventana->getCuentas();
  EXPECT_EQ(cuentas->getItemText(cuentas->getCurrentItem()).trim(), "1200");

  tecleaCuenta("1201", 0, "Mobiliario y equipo");
  const int padre = posicionCuenta(formateaTexto("%-24s", "1200").c_str());
  elige(acumula(), padre + 1);
  respuestas.respondeSi();
  manda(Catalogo_Ctas_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{kRegistrar, kExito}));
  EXPECT_EQ(columnas("1201"), "1200 0 Mobiliario y equipo A D 0.00 0.00");
  EXPECT_EQ(acumula()->getCurrentItem(), padre + 1);
}

// The year's balances are the books': shown, never typed, and a change of
// name keeps what the books hold now (the opening balance and the vouchers
// posted since), not what the window read earlier.
TEST_F(VentanaCuentasTest, GuardarNoDevuelveLosSaldosDelEjercicio) {
  eligeCuenta("1101");
  EXPECT_FALSE(campoDe(ventana, "Saldo Inic. Ejer.:")->isEnabled());
  // Meanwhile the opening balance is set and a voucher debits 10.00.
  ejecuta("update catalogo_ctas set saldo_inic_ejer = 750 where cuentaid = '1101'");
  ejecuta(
      "with p as (insert into polizas (serie, numero_poliza, ejercicio, periodo, fecha, tipo_poliza)"
      " values ('A1', 1, extract(year from current_date), extract(month from current_date), current_date, "
      "'D')"
      " returning polizaid)"
      " insert into movipolizas (referencia_pol, cuentaid, debe, haber)"
      " select polizaid, '1101', 10, 0 from p union all select polizaid, '2101', 0, 10 from p");
  busca<FXText>(ventana)->setText("Caja chica de la sucursal");
  respuestas.respondeSi();
  manda(Catalogo_Ctas_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Cuenta", "Guardar cambios realizados ?"}, kExito}));
  EXPECT_EQ(columnas("1101"), "1100 0 Caja chica de la sucursal A D 750.00 10.00");
}

// With branches enabled the "C" button posts the new account to every
// branch of the directory; without them there is no such button.
TEST_F(VentanaCuentasTest, ConSucursalesLaCuentaLlegaACadaUna) {
  auto botonC = [this] { return busca<FXButton>(ventana, [](FXButton* b) { return b->getText() == "C"; }); };
  EXPECT_EQ(botonC(), nullptr);
  ejecuta(
      sqlf("insert into public.sucursales (sucid, nombre, basedatos, esquema, posicion) values"
           " ('0001', 'Centro', '%s', 'centro', 0), ('0002', 'Norte', '%s', 'norte', 1)",
           nombreBase, nombreBase));
  gAltaSucursales = 1;
  abre();
  ASSERT_NE(botonC(), nullptr);
  tecleaCuenta("1300", 1, "Otros activos");
  respuestas.respondeSi();
  manda(Catalogo_Ctas_Window::ID_ALTASUCURSALES);
  EXPECT_EQ(cajas(),
            (Cajas{{"Cuenta",
                    "Se dara de alta la cuenta en las Sucursales\n\nAsegurese de tener conexión a cada una "
                    "de ellas antes de correr el ALTA ..."},
                   kExito}));
  EXPECT_EQ(
      valor("select concat_ws('/', (select cuentanombre from centro.catalogo_ctas where cuentaid = '1300'), "
            "(select cuentanombre from norte.catalogo_ctas where cuentaid = '1300'))"),
      "Otros activos/Otros activos");
}

}  // namespace
