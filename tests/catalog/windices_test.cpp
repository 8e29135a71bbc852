#include "catalog/windices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/date.h"
#include "foundation/fecha.h"
#include "foundation/wcalendar.h"
#include "shell/cajatest.h"

namespace {

// Each period table as its window shows it: the key the user types, the
// list line of that row and where the row lands.
struct Indice {
  const char* nombre;
  std::function<FXMDIChild*(FXMDIClient*)> abre;
  const char* clase;
  const char* fecha;          // a day key, or null for a year and a month
  const char* etiquetaValor;  // null: the day is the whole row
  const char* linea;          // the list's line of the row
  const char* tabla;
  const char* dondeEsta;  // the row's condition
  const char* columnaValor;
  const char* modulo;  // the window's key, which the server asks for
};

template <class W>
FXMDIChild* abre(FXMDIClient* area) {
  return new W(area, nullptr);
}

std::ostream& operator<<(std::ostream& os, const Indice& i) { return os << i.nombre; }

// clang-format off
const Indice kIndices[] = {
  {"Udis", abre<Udis_Window>, "Udis", "5/3/2031", "Valor :", "05/03/2031", "udis", "fecha = '2031-03-05'",
   "valor", "0427"},
  {"Inpc", abre<Inpc_Window>, "Inpc", nullptr, "Valor :", "2031  3", "inpc", "ano = 2031 and mes = 3",
   "inpc", "0428"},
  {"Recargos", abre<Recargos_Window>, "Recargos", nullptr, "Porcentaje :", "2031  3", "recargos",
   "ano = 2031 and mes = 3", "porcentaje", "0429"},
  {"Inabil", abre<Inabil_Window>, "Inabil", "05/03/2031", nullptr, "05/03/2031", "inabil",
   "fecha = '2031-03-05'", nullptr, "0448"},
};
// clang-format on

class IndiceVentanaTest : public CajaTest, public ::testing::WithParamInterface<Indice> {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    ingresaCon({GetParam().modulo});
    ventana = GetParam().abre(busca<FXMDIClient>(caja));
    panel = busca<PanelCodigo>(ventana);
    lista = busca<FXList>(ventana);
    ASSERT_NE(panel, nullptr);
  }
  void escribe(FXTextField* campo, const char* texto) {
    ASSERT_NE(campo, nullptr);
    campo->setText(texto);
    campo->getTarget()->handle(campo, FXSEL(SEL_COMMAND, campo->getSelector()), (void*)texto);
  }
  void escribe(const char* etiqueta, const char* texto) { escribe(campoDe(ventana, etiqueta), texto); }
  std::string muestra(FXTextField* campo) {
    app.forceRefresh();
    return campo->getText().text();
  }
  // Types the row's key: its day, or March 2031.
  void escribeClave(const char* dia) {
    if (GetParam().fecha) {
      escribe(busca<cFecha>(ventana), dia);
    } else {
      escribe("Año:", "2031");
      escribe("Mes:", dia);
    }
  }
  void escribeClave() { escribeClave(GetParam().fecha ? GetParam().fecha : "3"); }
  void manda(FXSelector id) { panel->handle(panel, FXSEL(SEL_COMMAND, id), nullptr); }
  std::string cuenta(const char* condicion = nullptr) {
    return consulta(std::string("select count(*) from ") + GetParam().tabla + " where " +
                    (condicion ? condicion : GetParam().dondeEsta));
  }

  FXMDIChild* ventana = nullptr;
  PanelCodigo* panel = nullptr;
  FXList* lista = nullptr;
};

TEST_P(IndiceVentanaTest, BuscaRegistraCambiaYBorraUnPeriodo) {
  const Indice& m = GetParam();
  const std::string antes = cuenta("true");
  escribeClave();
  manda(PanelCodigo::ID_BUSCAR);
  EXPECT_EQ(cajas(), (Cajas{{m.clase, "Registro NO encontrado"}}));
  if (m.fecha) {
    EXPECT_EQ(muestra(busca<cFecha>(ventana)), "");
  } else {  // a cleared month is today's
    EXPECT_EQ(muestra(campoDe(ventana, "Año:")), std::to_string(today().year()));
    EXPECT_EQ(muestra(campoDe(ventana, "Mes:")), std::to_string(today().month()));
  }

  // No stores nothing; yes stores the row and makes its line current.
  respuestas.cajas.clear();
  escribeClave();
  if (m.etiquetaValor) escribe(m.etiquetaValor, "1.5");
  respuestas.respondeNo();
  manda(PanelCodigo::ID_ACEPTAR);
  EXPECT_EQ(cuenta(), "0");
  respuestas.respondeSi();
  manda(PanelCodigo::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{m.clase, "Registrar ?"}, {m.clase, "Registrar ?"}}));
  EXPECT_EQ(cuenta(), "1");
  ASSERT_GE(lista->getCurrentItem(), 0);
  EXPECT_EQ(lista->getItemText(lista->getCurrentItem()), m.linea);

  if (m.etiquetaValor) {
    // A picked row takes a new value after the question.
    panel->handle(lista, FXSEL(SEL_COMMAND, PanelCodigo::ID_LISTA), nullptr);
    respuestas.cajas.clear();
    escribe(m.etiquetaValor, "2.25");
    respuestas.respondeSi();
    manda(PanelCodigo::ID_ACEPTAR);
    EXPECT_EQ(cajas(), (Cajas{{m.clase, "Guardar cambios realizados ?"}}));
    EXPECT_EQ(cuenta((std::string(m.dondeEsta) + " and " + m.columnaValor + " = 2.25").c_str()), "1");
  }

  // Delete asks; no keeps the row, yes removes it and nothing else.
  respuestas.cajas.clear();
  escribeClave();
  respuestas.respondeNo();
  manda(PanelCodigo::ID_BORRAR);
  EXPECT_EQ(cuenta(), "1");
  respuestas.respondeSi();
  manda(PanelCodigo::ID_BORRAR);
  EXPECT_EQ(cajas(), (Cajas{{m.clase, "Borrar el registro ?"}, {m.clase, "Borrar el registro ?"}}));
  EXPECT_EQ(cuenta(), "0");
  EXPECT_EQ(cuenta("true"), antes);
}

// A value that is not a number, or a day that does not exist, is refused
// with a message and nothing is stored.
TEST_P(IndiceVentanaTest, RechazaValoresQueNoSonNumeroNiFecha) {
  const Indice& m = GetParam();
  const std::string antes = cuenta("true");
  if (m.etiquetaValor) {
    escribeClave();
    escribe(m.etiquetaValor, "1,5x");
    manda(PanelCodigo::ID_ACEPTAR);
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El valor capturado no es un número"}}));
  }
  if (m.fecha) {
    respuestas.cajas.clear();
    escribeClave("31/02/2031");
    if (m.etiquetaValor) escribe(m.etiquetaValor, "1");
    manda(PanelCodigo::ID_ACEPTAR);
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "La fecha capturada no es válida"}}));
  }
  EXPECT_EQ(cuenta("true"), antes);
}

INSTANTIATE_TEST_SUITE_P(Indices, IndiceVentanaTest, ::testing::ValuesIn(kIndices),
                         [](const auto& info) { return std::string(info.param.nombre); });

class IndicesComandoTest : public CajaTest {};

// The calendar of a day key writes the picked day back in the window's own
// format: blank-padded for the UDI, zero-padded for the non-working days.
TEST_F(IndicesComandoTest, ElCalendarioEscribeElDiaElegido) {
  ingresaCon({});
  FXMDIClient* area = busca<FXMDIClient>(caja);
  const std::pair<FXMDIChild*, const char*> casos[] = {{new Udis_Window(area, nullptr), " 5/ 3/2006"},
                                                       {new Inabil_Window(area, nullptr), "05/03/2006"}};
  for (const auto& [ventana, esperado] : casos) {
    respuestas.alEjecutar([](FXDialogBox&) -> FXuint {
      gFecha = date(5, 3, 2006);
      return 1;
    });
    PanelCodigo* panel = busca<PanelCodigo>(ventana);
    panel->handle(panel, FXSEL(SEL_COMMAND, PanelCodigo::ID_CALENDARIO), nullptr);
    EXPECT_EQ(std::string(busca<cFecha>(ventana)->getText().text()), esperado);
    ventana->handle(ventana, FXSEL(SEL_COMMAND, FXMDIChild::ID_MDI_CLOSE), nullptr);
  }
}

// The main window opens each by its command id, under its module key.
TEST_F(IndicesComandoTest, LosComandosAbrenSuVentana) {
  ingresaCon({"0427", "0428", "0429", "0448"});
  const FXSelector ids[] = {Caja::ID_UDIS, Caja::ID_INPC, Caja::ID_RECARGOS, Caja::ID_INABIL};
  for (FXSelector id : ids) {
    pulsa(id);
    ASSERT_EQ(ventanas().size(), 1u) << id;
    pulsa(id);  // the shared flag keeps a second one out
    EXPECT_EQ(ventanas().size(), 1u) << id;
    cierraVentanas();
  }
  EXPECT_TRUE(respuestas.cajas.empty());
}

}  // namespace
