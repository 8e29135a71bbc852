#include "loans/wtasa.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/fecha.h"
#include "loans/catalogo_prestamos.h"
#include "shell/cajatest.h"

namespace {

// One kind of product per tab: the type the user picks, the column its key
// lands in, and the tab's type column.
struct Clase {
  int tipo;
  const char* descripcion;
  const char* columna;
};
const Clase kClases[] = {{0, "Automotriz", "tipoprestamoid"},
                         {1, "Ahorro infantil", "tipomovimientoid"},
                         {2, "Plazo fijo", "tipoinversionid"}};
const char* const kColumnas[] = {"tipoprestamoid", "tipomovimientoid", "tipoinversionid"};

std::ostream& operator<<(std::ostream& os, const Clase& c) { return os << c.columna; }

class TasaVentanaTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    // Two types of each kind; the second is the one picked.
    ejecutaAdmin(
        "insert into tipomovimiento (tipomovimientoid, desctipomovimiento) values "
        "('AH', 'Ahorro'), ('AI', 'Ahorro infantil')");
    ejecutaAdmin(
        "insert into tipoinversion (tipoinversionid, desctipoinversion) values "
        "('IN', 'Inversion'), ('PF', 'Plazo fijo')");
    ingresaCon({"0424"});
    // The loan types are injected as the login would have loaded them.
    Catalogo::TipoPrestamo.clear();
    const char* tipos[][2] = {{"PQ", "Personal"}, {"AU", "Automotriz"}};
    int clave = 0;
    for (const auto& t : tipos) {
      cTipoPrestamo tipo;
      tipo.setTipoPrestamoID(t[0]);
      tipo.setDescTipoPrestamo(t[1]);
      Catalogo::TipoPrestamo.emplace(clave++, tipo);
    }
    pulsa(Caja::ID_TASA);
    ASSERT_EQ(ventanas().size(), 1u);
    navegador = dynamic_cast<Tasa_Window*>(ventanas()[0]);
    ASSERT_NE(navegador, nullptr);
  }
  void TearDown() override {
    Catalogo::TipoPrestamo.clear();
    CajaTest::TearDown();
  }
  NuevoTasa_Window* ultimoEditor() {
    NuevoTasa_Window* editor = nullptr;
    for (FXMDIChild* v : ventanas())
      if (auto* e = dynamic_cast<NuevoTasa_Window*>(v)) editor = e;
    return editor;
  }
  NuevoTasa_Window* nuevo(int tipo = 0) {
    busca<FXTabBook>(navegador)->setCurrent(tipo);
    navegador->handle(navegador, FXSEL(SEL_COMMAND, Tasa_Window::ID_NUEVO), nullptr);
    return ultimoEditor();
  }
  NuevoTasa_Window* dobleClic(int tipo, int fila) {
    const size_t antes = ventanas().size();
    FXTablePos posicion{fila, 0};
    navegador->handle(navegador->getTabla(tipo), FXSEL(SEL_DOUBLECLICKED, Tasa_Window::ID_EDIT), &posicion);
    return ventanas().size() > antes ? ultimoEditor() : nullptr;
  }
  void escribe(FXWindow* ventana, FXTextField* campo, const char* texto) {
    ASSERT_NE(campo, nullptr);
    campo->setText(texto);
    campo->getTarget()->handle(campo, FXSEL(SEL_COMMAND, campo->getSelector()), (void*)texto);
    (void)ventana;
  }
  // Fills an editor as a user does: type entry, two days, two rates.
  void llena(NuevoTasa_Window* e, int tipo, const char* inicial, const char* final, const char* normal,
             const char* moratorio) {
    auto* combo = busca<FXComboBox>(e);
    combo->setCurrentItem(tipo);
    e->handle(combo, FXSEL(SEL_COMMAND, NuevoTasa_Window::ID_TIPO), nullptr);
    const auto fechas = todos<cFecha>(e);
    escribe(e, fechas[0], inicial);
    escribe(e, fechas[1], final);
    escribe(e, campoDe(e, "Tasa:"), normal);
    escribe(e, campoDe(e, "Tasa Moratorio:"), moratorio);
  }
  void manda(NuevoTasa_Window* e, FXSelector id) { e->handle(e, FXSEL(SEL_COMMAND, id), nullptr); }
  std::string tasas(const std::string& donde = "true") {
    return consulta("select count(*) from tasa where " + donde);
  }

  Tasa_Window* navegador = nullptr;
};

class TasaDeCadaClaseTest : public TasaVentanaTest, public ::testing::WithParamInterface<Clase> {};

TEST_P(TasaDeCadaClaseTest, SeRegistraApareceEnSuPestanaSeAbreCambiaYBorra) {
  const Clase& c = GetParam();
  NuevoTasa_Window* editor = nuevo(c.tipo);
  ASSERT_NE(editor, nullptr);
  llena(editor, 1, "01/01/2024", "31/12/2024", "2.5", "4");
  respuestas.respondeNo();
  manda(editor, NuevoTasa_Window::ID_ACEPTAR);
  EXPECT_EQ(tasas(), "0");
  respuestas.respondeSi();
  manda(editor, NuevoTasa_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tasa", "Registrar ?"}, {"Tasa", "Registrar ?"}}));
  // Its own kind's key, a blank in the other two.
  std::string donde =
      "fechainicial = '2024-01-01' and fechafinal = '2024-12-31' and tasanormal = 2.5 and "
      "tasamoratorio = 4";
  for (const char* columna : kColumnas)
    donde += std::string(" and ") + (columna == std::string(c.columna)
                                         ? "trim(" + std::string(columna) + ") <> ''"
                                         : "trim(" + std::string(columna) + ") = ''");
  EXPECT_EQ(tasas(donde), "1");

  // Its tab lists it, with the type's description; the other tabs do not.
  FXTable* propia = navegador->getTabla(c.tipo);
  EXPECT_EQ(propia->getItemText(0, 0), "01/01/2024");
  EXPECT_EQ(propia->getItemText(0, 2), c.descripcion);
  EXPECT_EQ(propia->getItemText(0, 3), "2.5000");
  for (int otra = 0; otra < 3; ++otra)
    if (otra != c.tipo) {
      EXPECT_EQ(navegador->getTabla(otra)->getItemText(0, 0), "") << otra;
    }

  // A further change to the rate just stored updates it.
  respuestas.cajas.clear();
  escribe(editor, campoDe(editor, "Tasa:"), "2.75");
  respuestas.respondeSi();
  manda(editor, NuevoTasa_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tasa", "Guardar cambios realizados ?"}}));
  EXPECT_EQ(tasas(), "1");
  EXPECT_EQ(tasas("tasanormal = 2.75"), "1");

  // Double-clicking the row opens that rate; outside the rows, nothing.
  EXPECT_EQ(dobleClic(c.tipo, -1), nullptr);
  NuevoTasa_Window* abierto = dobleClic(c.tipo, 0);
  ASSERT_NE(abierto, nullptr);
  EXPECT_EQ(busca<FXComboBox>(abierto)->getText(), c.descripcion);
  app.forceRefresh();
  EXPECT_EQ(todos<cFecha>(abierto)[1]->getText(), "31/12/2024");

  // Delete asks; no keeps it, yes removes it and the tab no longer lists it.
  respuestas.cajas.clear();
  respuestas.respondeNo();
  manda(abierto, NuevoTasa_Window::ID_BORRAR);
  EXPECT_EQ(tasas(), "1");
  respuestas.respondeSi();
  manda(abierto, NuevoTasa_Window::ID_BORRAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tasa", "Borrar el registro ?"}, {"Tasa", "Borrar el registro ?"}}));
  EXPECT_EQ(tasas(), "0");
  EXPECT_EQ(propia->getItemText(0, 0), "");
}

INSTANTIATE_TEST_SUITE_P(Clases, TasaDeCadaClaseTest, ::testing::ValuesIn(kClases),
                         [](const auto& info) { return std::string(info.param.columna); });

// Refused with a message, nothing stored: a start after the end, a rate that
// is not a number, a rate without a type.
TEST_F(TasaVentanaTest, RechazaLoQueNoEsUnaTasa) {
  struct Caso {
    int tipo;
    const char* inicial;
    const char* final;
    const char* normal;
    const char* mensaje;
  };
  const Caso casos[] = {
      {0, "01/02/2024", "31/01/2024", "2", "La fecha inicial no puede ser posterior a la fecha final"},
      {0, "01/01/2024", "31/01/2024", "dos", "El valor capturado no es un número"},
      {-1, "01/01/2024", "31/01/2024", "2", "No ha especificado el tipo de prestamo"},
  };
  for (const Caso& c : casos) {
    NuevoTasa_Window* editor = nuevo();
    respuestas.cajas.clear();
    llena(editor, c.tipo, c.inicial, c.final, c.normal, "1");
    if (c.tipo < 0) busca<FXComboBox>(editor)->setText(FXString::null);
    manda(editor, NuevoTasa_Window::ID_ACEPTAR);
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", c.mensaje}})) << c.mensaje;
  }
  EXPECT_EQ(tasas(), "0");
}

}  // namespace
