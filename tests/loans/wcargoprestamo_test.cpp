#include "loans/wcargoprestamo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "accounting/catalogo_cuentas.h"
#include "accounting/wbusqueda.h"
#include "foundation/mdiarray.h"
#include "loans/catalogo_prestamos.h"
#include "loans/prestamobd.h"
#include "support/captura.h"
#include "support/respondedor.h"
#include "support/ventanas.h"

// The loan-charge window over the demo chart and the loan types of
// PrestamoBDTest, in the work area of a main window of the test's.
namespace {

constexpr const char* kCuentaComision = "4-02-00-00-00-00-00";
constexpr const char* kCuentaIva = "2-02-02-00-00-00-00";

using Cajas = std::vector<std::pair<std::string, std::string>>;

class VentanaCargoPrestamoTest : public PrestamoBDTest {
protected:
  void SetUp() override {
    PrestamoBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaArchivo("db/demo/30-cuentas.sql");
    Catalogo::LoadCuentas();
    Catalogo::LoadTipoPrestamo();
    cargoprestamo.Clear();
    principal = new FXMainWindow(&app, "Prestamos", nullptr, nullptr, DECOR_ALL, 0, 0, 1100, 760);
    area = new FXMDIClient(principal, LAYOUT_FILL);
    principal->create();
    principal->show();
    ventana = new CargoPrestamo_Window(area, nullptr);
    ventana->show();
  }
  void TearDown() override {
    delete principal;
    Catalogo::Catalogo_Ctas.clear();
    Catalogo::TipoPrestamo.clear();
    Catalogo::CargosPrestamos.clear();
    PrestamoBDTest::TearDown();
  }

  void manda(FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }
  // A drop-down's choice, as a click on its item.
  static void elige(FXComboBox* lista, int posicion) {
    lista->setCurrentItem(posicion);
    lista->getTarget()->handle(lista, FXSEL(SEL_COMMAND, lista->getSelector()), nullptr);
  }
  // The drop-down beside a caption, alone or in a row with its search.
  FXComboBox* desplegado(const char* etiqueta) const {
    FXLabel* e = busca<FXLabel>(ventana, [etiqueta](FXLabel* l) { return l->getText() == etiqueta; });
    FXWindow* junto = e ? e->getNext() : nullptr;
    if (auto* solo = dynamic_cast<FXComboBox*>(junto)) return solo;
    return junto ? dynamic_cast<FXComboBox*>(junto->getFirst()) : nullptr;
  }
  FXCheckButton* casilla(const char* etiqueta) const {
    return dynamic_cast<FXCheckButton*>(etiquetaQueEmpiezaCon(ventana, etiqueta)->getNext());
  }
  Cajas cajas() {
    Cajas mostradas;
    for (const CajaMostrada& caja : respuestas.cajas) mostradas.emplace_back(caja.titulo, caja.texto);
    respuestas.cajas.clear();
    return mostradas;
  }
  // The opening commission of type "F": 2 % on loans up to 50,000.00.
  void llenaRegla() {
    manda(CargoPrestamo_Window::ID_NUEVO);
    teclea(ventana, "Descripcion:", "Comision por apertura");
    elige(desplegado("Tipo de Prestamo:"), CargoPrestamo_Window::FindTipoPrestamoID("F"));
    elige(desplegado("Cta. Contable:"), FindCuenta(kCuentaComision));
    elige(desplegado("Cuenta IVA:"), FindCuenta(kCuentaIva));
    desplegado("Tipo de Cargo:")->setCurrentItem(cCargoPrestamo::ComisionApertura);
    casilla("Por Apertura:")->setCheck(true);
    casilla("Aplica IVA:")->setCheck(true);
    teclea(ventana, "Rango Final :", "50,000");
    teclea(ventana, "Porcentaje :", "2");
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  FXMainWindow* principal = nullptr;
  FXMDIClient* area = nullptr;
  CargoPrestamo_Window* ventana = nullptr;
};

// A rule typed in the window: its faults are named before anything is
// sent; once right, it is stored with its type key padded and listed.
TEST_F(VentanaCargoPrestamoTest, ReglaNuevaDesdeLaVentana) {
  EXPECT_EQ(mdiArray[2], 1);
  llenaRegla();
  teclea(ventana, "Monto :", "5");
  manda(CargoPrestamo_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(),
            (Cajas{{"Error en Validación", "Capture o Porcentaje ó Monto unicamente, Verifique !!!"}}));
  teclea(ventana, "Monto :", "0");
  teclea(ventana, "Rango Inic. :", "50000.01");
  manda(CargoPrestamo_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(),
            (Cajas{{"Error en Validación", "El rango final es menor que el inicial, Verifique !!!"}}));
  EXPECT_EQ(cuenta("cargoprestamo"), 0);

  teclea(ventana, "Rango Inic. :", "0");
  respuestas.respondeSi();
  manda(CargoPrestamo_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"CargoPrestamo", "Registrar ?"}}));
  EXPECT_EQ(
      filas("select tipoprestamoid, rtrim(cuentaid), rtrim(cuentaivaid), tipocargo, apertura, aplicaiva,"
            " poramortizacion, rangofinal, porcentaje from cargoprestamo"),
      (std::vector<std::vector<std::string>>{
          {"F  ", kCuentaComision, kCuentaIva, "0", "1", "1", "0", "50000.00", "2.0000"}}));
  auto* lista = busca<FXList>(ventana);
  ASSERT_EQ(lista->getNumItems(), 1);
  EXPECT_EQ(lista->getCurrentItem(), 0);
  EXPECT_EQ(muestra(ventana, "Identificación:"), "0") << "the field keeps what it showed";
  manda(CargoPrestamo_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), Cajas{}) << "nothing changed, nothing asked";
  capturaVentana(*ventana, "cargoprestamo.png");
  delete ventana;
  EXPECT_EQ(mdiArray[2], 0);
}

// A function name is only one the server can run as a charge function: a
// statement in its place is refused by the server and nothing runs.
TEST_F(VentanaCargoPrestamoTest, UnaFuncionQueNoLoEsSeRechaza) {
  llenaRegla();
  casilla("Cacular Por Función:")->setCheck(true);
  teclea(ventana, "Función:", "x(1); drop table cargoprestamo; --");
  respuestas.respondeSi();
  manda(CargoPrestamo_Window::ID_ACEPTAR);
  const Cajas mostradas = cajas();
  ASSERT_EQ(mostradas.size(), 2u);
  EXPECT_EQ(mostradas[1].first, "Error en Validación");
  EXPECT_NE(mostradas[1].second.find("no existe en la sucursal"), std::string::npos) << mostradas[1].second;
  EXPECT_EQ(cuenta("cargoprestamo"), 0);
}

// "&Buscar" finds a rule by its id and reads it into the form; an id that
// is not there says so; "&Borrar" asks and deletes.
TEST_F(VentanaCargoPrestamoTest, BuscaYBorraPorIdentificacion) {
  manda(CargoPrestamo_Window::ID_BUSCAR);
  EXPECT_EQ(cajas(), (Cajas{{"CargoPrestamo", "Registro NO encontrado"}})) << "id 0 at opening";
  const std::string id =
      valor(sqlf("select spicargoprestamo('G','%s','Seguro de vida',1,1,0,0,99999,0,12.5,0,0,'','%s')",
                 kCuentaComision, kCuentaIva));
  manda(CargoPrestamo_Window::ID_NUEVO);
  teclea(ventana, "Identificación:", id.c_str());
  manda(CargoPrestamo_Window::ID_BUSCAR);
  EXPECT_EQ(cajas(), Cajas{});
  EXPECT_EQ(muestra(ventana, "Descripcion:"), "Seguro de vida");
  EXPECT_EQ(muestra(ventana, "Monto :"), "12.50");
  EXPECT_EQ(desplegado("Tipo de Cargo:")->getCurrentItem(), cCargoPrestamo::Seguro);
  EXPECT_EQ(desplegado("Tipo de Prestamo:")->getCurrentItem(), CargoPrestamo_Window::FindTipoPrestamoID("G"));
  EXPECT_TRUE(casilla("Por Amortizacion:")->getCheck());

  teclea(ventana, "Identificación:", "999");
  manda(CargoPrestamo_Window::ID_BUSCAR);
  EXPECT_EQ(cajas(), (Cajas{{"CargoPrestamo", "Registro NO encontrado"}}));
  EXPECT_EQ(muestra(ventana, "Descripcion:"), "");

  teclea(ventana, "Identificación:", id.c_str());
  respuestas.respondeSi();
  manda(CargoPrestamo_Window::ID_BORRAR);
  EXPECT_EQ(cajas(), (Cajas{{"CargoPrestamo", "Borrar el registro ?"}}));
  EXPECT_EQ(cuenta("cargoprestamo"), 0);
}

}  // namespace
