#include "reports/wrptcatalogoctas.h"

#include <gtest/gtest.h>

#include <string>

#include "accounting/wbusqueda.h"
#include "reportecontable.h"

namespace {

class RptCatalogoCtasTest : public ReporteContableTest<RptCatalogoCtas_Window> {
protected:
  void SetUp() override {
    ReporteContableTest::SetUp();
    if (HasFatalFailure()) return;
    abre();
  }
  void elige(FXComboBox* lista, FXint posicion, FXSelector id) {
    lista->setCurrentItem(posicion);
    manda(id);
  }
};

// The range is checked before anything is written.
TEST_F(RptCatalogoCtasTest, CheckPideUnRangoEnOrden) {
  struct Caso {
    FXint inicial, final;
    const char* mensaje;
  };
  for (const Caso& c : {Caso{-1, -1, "No ha seleccionado La cuenta final."},
                        Caso{0, -1, "La cuenta final debe ser mayor o igual a la cuenta inicial."},
                        Caso{5, 3, "La cuenta final debe ser mayor o igual a la cuenta inicial."}}) {
    SCOPED_TRACE(c.mensaje);
    elige(ventana->getCuentaI(), c.inicial, RptCatalogoCtas_Window::ID_CUENTAI);
    elige(ventana->getCuentaF(), c.final, RptCatalogoCtas_Window::ID_CUENTAF);
    manda(RptCatalogoCtas_Window::ID_PREVIEW);
    ASSERT_EQ(respuestas.cajas.size(), 1u);
    EXPECT_EQ(respuestas.cajas.front().titulo, "Error en Validación");
    EXPECT_EQ(respuestas.cajas.front().texto, c.mensaje);
    respuestas.cajas.clear();
    EXPECT_EQ(carpeta.lee("reporte.txt"), "");
  }
}

// Only an end account: every account up to it. An account found with the
// look-up bounds the range as the same account chosen in the list.
TEST_F(RptCatalogoCtasTest, ListaLasCuentasDelRango) {
  elige(ventana->getCuentaF(), FindCuenta("1-01-01-03-00-00-00"), RptCatalogoCtas_Window::ID_CUENTAF);
  previsualiza(RptCatalogoCtas_Window::ID_PREVIEW);
  EXPECT_NE(lineaCon("reporte.txt", "1-00-00-00-00-00-00       Activo"), "") << carpeta.lee("reporte.txt");
  EXPECT_NE(lineaCon("reporte.txt", "Fondo fijo de caja"), "");
  EXPECT_EQ(lineaCon("reporte.txt", "1-01-02-00-00-00-00"), "");
  EXPECT_NE(carpeta.lee("reporte.txt").find("Fondo fijo de caja\r\n\r\n\r\n"), std::string::npos);

  respuestas.alEjecutar([](FXDialogBox&) {
    std::strcpy(sbusqueda, "1-01-01-02-00-00-00");
    return 1u;
  });
  manda(RptCatalogoCtas_Window::ID_BUSCARI);
  EXPECT_EQ(ventana->getCuentaI()->getCurrentItem(), FindCuenta("1-01-01-02-00-00-00"));
  previsualiza(RptCatalogoCtas_Window::ID_PREVIEW);
  EXPECT_EQ(lineaCon("reporte.txt", "Caja general"), "");
  EXPECT_NE(lineaCon("reporte.txt", "Caja de ventanilla"), "");
  EXPECT_NE(lineaCon("reporte.txt", "Fondo fijo de caja"), "");
}

// A name longer than its column is cut by characters: an accented letter at
// the cut stays whole.
TEST_F(RptCatalogoCtasTest, ElNombreSeCortaPorCaracteres) {
  const std::string nombre = std::string(49, 'x') + "óyz";
  ejecuta("update catalogo_ctas set cuentanombre = '" + nombre + "' where cuentaid = '1-01-01-03-00-00-00'");
  elige(ventana->getCuentaF(), FindCuenta("1-01-01-03-00-00-00"), RptCatalogoCtas_Window::ID_CUENTAF);
  previsualiza(RptCatalogoCtas_Window::ID_PREVIEW);
  EXPECT_NE(carpeta.lee("reporte.txt").find(std::string(49, 'x') + "ó\r\n"), std::string::npos)
      << carpeta.lee("reporte.txt");
}

// The whole chart printed to a file: it goes on to a second page, and the
// last account is there.
TEST_F(RptCatalogoCtasTest, ImprimeEnVariasPaginas) {
  elige(ventana->getCuentaI(), 0, RptCatalogoCtas_Window::ID_CUENTAI);
  elige(ventana->getCuentaF(), ventana->getCuentaF()->getNumItems() - 1, RptCatalogoCtas_Window::ID_CUENTAF);
  const std::string salida = imprimeEnArchivo(RptCatalogoCtas_Window::ID_IMPRIMIR);
  EXPECT_EQ(paginas(salida), 2) << salida.substr(0, 2000);
  EXPECT_NE(salida.find("6-02-02-00-00-00-00"), std::string::npos);
  EXPECT_NE(salida.find("1-00-00-00-00-00-00"), std::string::npos);
}

}  // namespace
