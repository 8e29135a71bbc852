/*
 * Drives the account search dialog by sending it the messages a user's actions would cause, with
 * no event loop. The chart is a small one placed in the shared catalog, and the code travels both
 * ways through sbusqueda: it is the preset when the dialog opens and the result when it is
 * accepted. The last tests cover the callers' functions, eligeCuenta and FindCuenta, and the
 * length limit of the code field.
 */
#include "accounting/wbusqueda.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounting/catalogo_cuentas.h"
#include "accounting/cuenta.h"
#include "foundation/registro.h"
#include "support/ventanas.h"

namespace {

// Pads a code with blanks to 24 characters, so "1101" gets 20. The code must not be longer than
// that: the subtraction is unsigned and would wrap around.
std::string codigo(const std::string& c) { return c + std::string(24 - c.size(), ' '); }

// A small chart in the catalog, in the order the server would give it; the
// search reads nothing else.
class BusquedaCuentaTest : public VentanaTest {
protected:
  void SetUp() override {
    Catalogo::Catalogo_Ctas.clear();
    const std::vector<std::pair<const char*, const char*>> cuentas = {
        {"1", "Activo"},
        {"1101", "Caja general de la sucursal centro y anexos"},
        {"1102", "Bancos"},
        {"2", "Pasivo"},
        {"2101", "Depositos de ahorro"},
        {"5101", "CAJA chica"},
    };
    for (const auto& [clave, nombre] : cuentas) {
      cCatalogo_Ctas c;
      c.setCuentaID(clave);
      c.setCuentaNombre(nombre);
      // The key is the size before insertion, so accounts get 0 to 5 in order, the same numbers as
      // the rows the tests expect: 2101 is row 4.
      Catalogo::Catalogo_Ctas[static_cast<int>(Catalogo::Catalogo_Ctas.size())] = c;
    }
  }
  void TearDown() override {
    // Null if the test opened no dialog or has already deleted it; deleting null does nothing.
    delete dialogo;
    Catalogo::Catalogo_Ctas.clear();
  }

  void abre(const std::string& preset) {
    // The preset has to be in place before the dialog is built. A dialog already open must be
    // deleted first, since its pointer is overwritten here.
    copiaCampo(sbusqueda, preset.c_str());
    dialogo = new Busqueda_Window(app.getRootWindow());
    dialogo->create();
  }
  FXList* lista() const { return busca<FXList>(dialogo); }
  FXTextField* buscar() const { return campoDe(dialogo, "Buscar: "); }
  // Found by position, as the second text field of the dialog; a field added ahead of it would be
  // taken for the filter.
  FXTextField* filtro() const { return todos<FXTextField>(dialogo)[1]; }
  void manda(FXSelector tipo, FXSelector id) { dialogo->handle(dialogo, FXSEL(tipo, id), nullptr); }
  // One keystroke at the end of the "Buscar: " field.
  void teclea(const char* texto) {
    buscar()->setText(buscar()->getText() + texto);
    manda(SEL_CHANGED, Busqueda_Window::ID_BUSCAR);
  }
  void elige(int fila) {
    // Setting the current item from code does not notify the dialog, so the command a click would
    // cause is sent by hand.
    lista()->setCurrentItem(fila);
    manda(SEL_COMMAND, Busqueda_Window::ID_LISTA);
  }
  std::string fila(int i) const { return lista()->getItemText(i).text(); }

  Busqueda_Window* dialogo = nullptr;
};

TEST_F(BusquedaCuentaTest, OpensOnTheCodeHandedIn) {
  struct Caso {
    std::string preset;
    int fila;
  };
  // Only the full padded code is found. An empty, unknown or unpadded preset leaves the first row
  // current.
  for (const Caso& caso : {Caso{codigo("2101"), 4}, Caso{"", 0}, Caso{codigo("9999"), 0}, Caso{"2101", 0}}) {
    SCOPED_TRACE(caso.preset);
    abre(caso.preset);
    EXPECT_EQ(lista()->getNumItems(), 6);
    EXPECT_EQ(lista()->getCurrentItem(), caso.fila);
    delete dialogo;
    // Without this TearDown would delete the last dialog a second time.
    dialogo = nullptr;
  }
}

TEST_F(BusquedaCuentaTest, RowsShowCodeAndNameCut) {
  abre("");
  // The name is cut to 29 characters; a shorter one, like Bancos below, is not padded.
  EXPECT_EQ(fila(1), codigo("1101") + " Caja general de la sucursal c");
  EXPECT_EQ(fila(2), codigo("1102") + " Bancos");
}

TEST_F(BusquedaCuentaTest, TypingMovesToTheFirstMatchingCodeAndTakesBackAMiss) {
  abre("");
  teclea("2");
  EXPECT_EQ(lista()->getCurrentItem(), 3);
  teclea("1");
  EXPECT_EQ(lista()->getCurrentItem(), 4);
  // No code starts with "21Z", so the dialog removes the Z and stays on the row that "21" had
  // reached.
  teclea("Z");
  EXPECT_EQ(buscar()->getText(), "21");
  EXPECT_EQ(lista()->getCurrentItem(), 4);

  // Typing alone chooses nothing: accepting hands back an empty code.
  manda(SEL_COMMAND, Busqueda_Window::ID_ACEPTAR);
  EXPECT_STREQ(sbusqueda, "");
}

TEST_F(BusquedaCuentaTest, ChoosingARowHandsBackThePaddedCode) {
  abre("");
  elige(2);
  EXPECT_EQ(buscar()->getText(), codigo("1102").c_str());
  manda(SEL_COMMAND, Busqueda_Window::ID_ACEPTAR);
  EXPECT_EQ(sbusqueda, codigo("1102"));
}

TEST_F(BusquedaCuentaTest, FilterIsCaseSensitiveAndEndsTheTypingSearch) {
  abre("");
  // The trailing blanks are not part of the match: the name has a single blank after "Caja". "CAJA
  // chica" is left out by its capitals.
  filtro()->setText("Caja  ");
  manda(SEL_COMMAND, Busqueda_Window::ID_FILTRO);
  ASSERT_EQ(lista()->getNumItems(), 1);
  // Filtered rows put two blanks between code and name, where the full list puts one.
  EXPECT_EQ(fila(0), codigo("1101") + "  Caja general de la sucursal c");
  EXPECT_FALSE(buscar()->isEnabled());
  // Row 0 of the filtered list is row 1 of the chart, so the code handed back must follow the
  // filtered rows.
  elige(0);
  manda(SEL_COMMAND, Busqueda_Window::ID_ACEPTAR);
  EXPECT_EQ(sbusqueda, codigo("1101"));
}

// The caller's side: a closed search keeps the caller's code, an accepted
// one gives the row chosen; the list positions ignore the padding.
TEST_F(BusquedaCuentaTest, CallersGetTheirCodeBackWhenClosed) {
  // The script stands in for running the dialog: returning 0 closes it without a choice, 1 accepts
  // it.
  respuestas.alEjecutar([](FXDialogBox&) { return 0u; });
  EXPECT_EQ(eligeCuenta(app.getRootWindow(), "1102"), "1102");
  respuestas.alEjecutar([](FXDialogBox& d) {
    busca<FXList>(&d)->setCurrentItem(5);
    d.handle(&d, FXSEL(SEL_COMMAND, Busqueda_Window::ID_LISTA), nullptr);
    d.handle(&d, FXSEL(SEL_COMMAND, Busqueda_Window::ID_ACEPTAR), nullptr);
    return 1u;
  });
  const FXString elegida = eligeCuenta(app.getRootWindow(), "1102");
  EXPECT_EQ(elegida, codigo("5101").c_str());
  EXPECT_EQ(FindCuenta(elegida.text()), 5);
  EXPECT_EQ(FindCuenta("5101"), 5);
  // An unknown code gives 0, which is also the position of the first account.
  EXPECT_EQ(FindCuenta("7777"), 0);
}

// The code field refuses, as typed or pasted, a text longer than a code.
TEST_F(VentanaTest, AccountCodeFieldRefusesMoreThanACode) {
  FXDialogBox dialogo(app.getRootWindow(), "Cuenta");
  auto* campo = new cCuenta(&dialogo, &dialogo, 24, nullptr, 0, TEXTFIELD_LIMITED | TEXTFIELD_OVERSTRIKE);
  dialogo.create();
  // Asks the field about a proposed text, as FOX does before changing it: 0 lets it in and 1
  // refuses it.
  const auto propone = [campo](const std::string& texto) {
    return campo->handle(campo, FXSEL(SEL_VERIFY, 0), const_cast<char*>(texto.c_str()));
  };
  EXPECT_EQ(propone(""), 0);
  EXPECT_EQ(propone(std::string(24, '9')), 0);
  EXPECT_EQ(propone("1-01/a b*"), 0);
  EXPECT_EQ(propone(std::string(25, '9')), 1);
  std::string acentos;
  // 24 letters but 48 bytes in UTF-8: the limit counts characters, not bytes.
  for (int i = 0; i < 24; ++i) acentos += "ñ";
  EXPECT_EQ(propone(acentos), 0);

  campo->setText(std::string(24, '1').c_str());
  // The cursor goes to the end, where overstrike has nothing to replace and the keystroke would
  // make a 25th character.
  campo->setCursorPos(24);
  campo->handle(campo, FXSEL(SEL_COMMAND, FXTextField::ID_INSERT_STRING), const_cast<char*>("2"));
  EXPECT_EQ(campo->getText(), std::string(24, '1').c_str());
  campo->setText("11");
  // A paste that is too long is refused whole, not cut to what would fit.
  campo->handle(campo, FXSEL(SEL_COMMAND, FXTextField::ID_INSERT_STRING),
                const_cast<char*>(std::string(30, '3').c_str()));
  EXPECT_EQ(campo->getText(), "11");
}

}  // namespace
