#include "catalog/wtablas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/cajatest.h"

namespace {

// One member of each shape, and the rest of the members, as a user meets
// them: the captions they show, what their Check says and where they store.
struct Miembro {
  const char* nombre;
  std::function<FXWindow*(Caja*)> abre;
  const char* clase;
  const char* etiquetaClave;
  const char* claveNueva;  // typed by the user; null where the server numbers rows
  const char* ausente;     // a key without a row, for Buscar (map members)
  const char* etiquetaTexto;
  const char* faltaTexto;  // Check's message for an empty text
  const char* tabla;
  const char* columnaTexto;
  const char* modulo;  // the window's key, which the server asks for
};

template <class W>
FXWindow* dialogoDe(Caja* caja) {
  return new W(caja);
}
template <class W>
FXWindow* ventanaDe(Caja* caja) {
  return new W(busca<FXMDIClient>(caja), nullptr);
}

std::ostream& operator<<(std::ostream& os, const Miembro& m) { return os << m.nombre; }

// clang-format off
const Miembro kMiembros[] = {
  {"TipoGarantia", dialogoDe<Tipo_Garantia_Window>, "Tipo de Garantía", "Clave:", "ZQ", "ZZZ",
   "Descripción:", "No ha especificado la descripción", "tipo_garantia", "descripciongarantia", "0209"},
  {"EstadosCredito", dialogoDe<Estados_Credito_Window>, "Estado de Crédito", "Clave:", "ZQ", "ZZZ",
   "Descripción:", "No ha especificado la descripción", "estados_credito", "descripcionedocredito", "0210"},
  {"Finalidades", dialogoDe<Finalidades_Window>, "Finalidad", "Clave:", "ZQ", "ZZZ",
   "Descripción:", "No ha especificado la descripción", "finalidades", "descripcionfinalidad", "0211"},
  {"TipoUsuario", dialogoDe<TipoUsuario_Window>, "Tipo de Usuario", "Identificador:", "ZQ", "ZZZ",
   "Descripción:", "No ha especificado el descripcion", "tipousuario", "descripciontipousuario", "0216"},
  {"ConceptoScoring", dialogoDe<ConceptoScoring_Window>, "Concepto Scoring", "Identificador:", nullptr, "98",
   "Nombre:", "No ha especificado el concepto", "conceptoscoring", "conceptoscoring", "0452"},
  {"Asesor", ventanaDe<Asesor_Window>, "Asesor", "Identificador:", nullptr, "98",
   "Asesor:", "No ha especificado el nombre del asesor", "asesor", "nomasesor", "0434"},
  {"Monedas", ventanaDe<Monedas_Window>, "Moneda", "Moneda:", "ZQ", "ZZ",
   "Descripción:", "No ha especificado la descripción", "moneda", "monedadescri", "0203"},
  {"MotivoBaja", ventanaDe<MotivoBaja_Window>, "MotivoBaja", "Identificador:", nullptr, nullptr,
   "Descripcion:", "No se especifico la descripcion", "motivobaja", "descripcionmotivo", "MOTIVOBAJA"},
  {"ClasificacionCredito", ventanaDe<ClasificacionCredito_Window>, "ClasificacionCredito", "Identificador:",
   nullptr, nullptr, "Descripcion:", "No se especifico la descripcion", "clasificacioncredito", "descripcion", "0208"},
  {"Ocupacion", ventanaDe<Ocupacion_Window>, "Ocupacion", "Identificador:", nullptr, nullptr,
   "Ocupacion:", "No se especifico la descripcion", "ocupacion", "ocupacion", "0450"},
};
// clang-format on

const char* const kTexto = "Peso d'Oro Ñandú";
const char* const kEditado = "Lira d'Oro Ñandú";

class CodigosVentanaTest : public CajaTest, public ::testing::WithParamInterface<Miembro> {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    ingresaCon({GetParam().modulo});
    ventana = GetParam().abre(caja);
    ventana->create();
    panel = busca<PanelCodigo>(ventana);
    ASSERT_NE(panel, nullptr);
    lista = busca<FXList>(ventana);
  }
  void TearDown() override {
    if (dynamic_cast<FXDialogBox*>(ventana)) delete ventana;
    CajaTest::TearDown();
  }
  void manda(FXSelector id) { panel->handle(panel, FXSEL(SEL_COMMAND, id), nullptr); }
  std::string filas() { return consulta(std::string("select count(*) from ") + GetParam().tabla); }
  // Rows holding the text given (which has one quote, doubled here).
  std::string guardadas(const char* texto = kTexto) {
    const Miembro& m = GetParam();
    std::string literal = texto;
    literal.insert(literal.find('\''), "'");
    return consulta(std::string("select count(*) from ") + m.tabla + " where " + m.columnaTexto + " = '" +
                    literal + "'");
  }

  FXWindow* ventana = nullptr;
  PanelCodigo* panel = nullptr;
  FXList* lista = nullptr;
};

TEST_P(CodigosVentanaTest, BuscaRegistraYBorraUnaFila) {
  const Miembro& m = GetParam();
  const std::string antes = filas();
  if (m.ausente) {
    teclea(ventana, m.etiquetaClave, m.ausente);
    manda(PanelCodigo::ID_BUSCAR);
    EXPECT_EQ(cajas(), (Cajas{{m.clase, "Registro NO encontrado"}}));
    EXPECT_EQ(muestra(ventana, m.etiquetaTexto), "");
    respuestas.cajas.clear();
  }

  // A missing text is refused before anything reaches the server.
  manda(PanelCodigo::ID_NUEVO);
  if (m.claveNueva) teclea(ventana, m.etiquetaClave, m.claveNueva);
  teclea(ventana, m.etiquetaTexto, "");
  teclea(ventana, m.etiquetaTexto, "x");
  teclea(ventana, m.etiquetaTexto, "");
  manda(PanelCodigo::ID_ACEPTAR);
  // (A new sorted-list row with no text differs in nothing from a cleared one.)
  EXPECT_EQ(cajas(), (m.ausente ? Cajas{{"Error en Validación", m.faltaTexto}} : Cajas{}));
  EXPECT_EQ(filas(), antes);

  // Answered no, nothing is stored; yes stores the row and shows it current.
  respuestas.cajas.clear();
  teclea(ventana, m.etiquetaTexto, kTexto);
  respuestas.respondeNo();
  manda(PanelCodigo::ID_ACEPTAR);
  EXPECT_EQ(filas(), antes);
  respuestas.respondeSi();
  manda(PanelCodigo::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{m.clase, "Registrar ?"}, {m.clase, "Registrar ?"}}));
  EXPECT_EQ(guardadas(), "1");
  ASSERT_GE(lista->getCurrentItem(), 0);
  EXPECT_EQ(lista->getItemText(lista->getCurrentItem()).trim(), kTexto);
  if (!m.claveNueva) {
    EXPECT_NE(muestra(ventana, m.etiquetaClave), "0") << "la clave que dio el servidor";
  }

  // Edited right away, the row just stored is the one changed.
  respuestas.cajas.clear();
  teclea(ventana, m.etiquetaTexto, kEditado);
  respuestas.respondeSi();
  manda(PanelCodigo::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{m.clase, "Guardar cambios realizados ?"}}));
  EXPECT_EQ(guardadas(kEditado), "1");
  EXPECT_EQ(guardadas(), "0");
  teclea(ventana, m.etiquetaTexto, kTexto);
  respuestas.respondeSi();
  manda(PanelCodigo::ID_ACEPTAR);
  EXPECT_EQ(guardadas(), "1");
  EXPECT_EQ(filas(), std::to_string(std::stoi(antes) + 1));

  // Picking the row shows it back unchanged, with its key.
  panel->handle(lista, FXSEL(SEL_COMMAND, PanelCodigo::ID_LISTA), nullptr);
  EXPECT_EQ(FXString(muestra(ventana, m.etiquetaTexto).c_str()).trimEnd(), kTexto);
  if (!m.claveNueva) {
    EXPECT_NE(muestra(ventana, m.etiquetaClave), "0");
  }

  // Delete asks; no keeps the row, yes removes exactly that row.
  respuestas.cajas.clear();
  respuestas.respondeNo();
  manda(PanelCodigo::ID_BORRAR);
  EXPECT_EQ(guardadas(), "1");
  respuestas.respondeSi();
  manda(PanelCodigo::ID_BORRAR);
  EXPECT_EQ(cajas(), (Cajas{{m.clase, "Borrar el registro ?"}, {m.clase, "Borrar el registro ?"}}));
  EXPECT_EQ(guardadas(), "0");
  EXPECT_EQ(filas(), antes);
  EXPECT_EQ(muestra(ventana, m.etiquetaTexto), "");
}

TEST_P(CodigosVentanaTest, SinCambiosNoPreguntaNada) {
  manda(PanelCodigo::ID_NUEVO);
  manda(PanelCodigo::ID_ACEPTAR);
  EXPECT_TRUE(respuestas.cajas.empty());
}

INSTANTIATE_TEST_SUITE_P(Miembros, CodigosVentanaTest, ::testing::ValuesIn(kMiembros),
                         [](const auto& info) { return std::string(info.param.nombre); });

class CodigosComandoTest : public CajaTest {};

// The commands of the main window open their window; the currency value
// refuses what is not a number.
TEST_F(CodigosComandoTest, LosComandosAbrenSuVentana) {
  ingresaCon({"0209", "0210", "0211", "0434", "MOTIVOBAJA"});
  const std::pair<FXSelector, std::function<bool(FXWindow*)>> modales[] = {
      {Caja::ID_TIPOGARANTIA, [](FXWindow* w) { return dynamic_cast<Tipo_Garantia_Window*>(w); }},
      {Caja::ID_ESTADOSCREDITO, [](FXWindow* w) { return dynamic_cast<Estados_Credito_Window*>(w); }},
      {Caja::ID_FINALIDADES, [](FXWindow* w) { return dynamic_cast<Finalidades_Window*>(w); }},
  };
  for (const auto& [id, esDelTipo] : modales) {
    bool abierto = false;
    respuestas.alEjecutar([&](FXDialogBox& d) -> FXuint {
      abierto = esDelTipo(&d);
      return 0;
    });
    pulsa(id);
    EXPECT_TRUE(abierto) << id;
  }
  pulsa(Caja::ID_ASESOR);
  pulsa(Caja::ID_MOTIVOBAJA);
  ASSERT_EQ(ventanas().size(), 2u);
  EXPECT_NE(dynamic_cast<Asesor_Window*>(ventanas()[0]), nullptr);
  EXPECT_NE(dynamic_cast<MotivoBaja_Window*>(ventanas()[1]), nullptr);
  EXPECT_TRUE(respuestas.cajas.empty());
}

TEST_F(CodigosComandoTest, ElValorDeLaMonedaNoAceptaTexto) {
  ingresaCon({});
  auto* ventana = new Monedas_Window(busca<FXMDIClient>(caja), nullptr);
  teclea(ventana, "Moneda:", "QX");
  teclea(ventana, "Descripción:", "Quetzal");
  teclea(ventana, "Valor :", "12,5x");
  PanelCodigo* panel = busca<PanelCodigo>(ventana);
  panel->handle(panel, FXSEL(SEL_COMMAND, PanelCodigo::ID_ACEPTAR), nullptr);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El valor capturado no es un número"}}));
  EXPECT_EQ(consulta("select count(*) from moneda where monedaid = 'QX'"), "0");
}

}  // namespace
