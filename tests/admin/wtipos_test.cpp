// The loan, movement and investment type windows as the administration
// client shows them: with the commission, authorisation, group and
// classification values the tellers' program leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "admintest.h"
#include "loans/wtipoprestamo.h"
#include "savings/wtipoinversion.h"
#include "savings/wtipomovimiento.h"
#include "support/traza.h"

namespace {

// Picks an item as a user does; the window hears of it.
void elige(FXComboBox* desplegado, int posicion) {
  // setCurrentItem changes only the selection. The command is then sent to the target with the
  // drop-down as sender, as a real pick would do.
  desplegado->setCurrentItem(posicion);
  desplegado->getTarget()->handle(desplegado, FXSEL(SEL_COMMAND, desplegado->getSelector()), nullptr);
}

// A check box without a target is only ticked; one with a target also has its command delivered.
void tilda(FXCheckButton* casilla, bool valor) {
  casilla->setCheck(valor);
  if (casilla->getTarget())
    casilla->getTarget()->handle(casilla, FXSEL(SEL_COMMAND, casilla->getSelector()), nullptr);
}

// The control of a kind beside a caption: a caption may name a field on one
// tab and an account on another.
template <class T>
T* junto(const FXWindow* ventana, const char* etiqueta) {
  // Matches the caption exactly and requires the next sibling to be of kind T. In the loan window
  // "Comision:" stands beside both an amount field and an account drop-down, so the caption alone
  // would be ambiguous. A label with no next sibling fails the cast and is skipped.
  FXLabel* encontrada = busca<FXLabel>(
      ventana, [etiqueta](FXLabel* l) { return l->getText() == etiqueta && dynamic_cast<T*>(l->getNext()); });
  return encontrada ? dynamic_cast<T*>(encontrada->getNext()) : nullptr;
}

// A chart of two accounts (one summary, one postable), a formula, a purpose
// and a movement type, over the administration client's main window.
class TiposAdminTest : public CajaAdminTest {
protected:
  void SetUp() override {
    CajaAdminTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into catalogo_ctas (cuentaid, identificacion, cuentanombre, tipo_cta, naturaleza) values"
        " ('1-03-00', '1', 'Cartera de credito', 'C', 'D'), ('1-03-01', '1', 'Cartera vigente', 'A', 'D');"
        "insert into calculo (calculoid, descripcioncalculo, formula) values (901, 'Saldos', 'S*D*T/36000');"
        "insert into finalidades values ('01', 'Consumo');"
        "insert into tipomovimiento (tipomovimientoid, desctipomovimiento) values ('01', 'Ahorro');");
  }
  template <class W>
  W* abre(FXSelector comando, const char* modulo) {
    // The login with the module comes first, since the command is sent to the main window as that
    // user.
    ingresaCon({modulo});
    pulsa(comando);
    // A fatal assertion cannot be used in a function that returns a value, so this check only
    // records the failure. A null result, for no window or one of another class, is left to the
    // callers' ASSERT_NE.
    EXPECT_EQ(ventanas().size(), 1u);
    return ventanas().empty() ? nullptr : dynamic_cast<W*>(ventanas()[0]);
  }
  void manda(FXWindow* ventana, FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }
  // Every account drop-down (the chart has two accounts) but the one left out.
  void eligeCuentas(FXWindow* ventana, int posicion, const FXComboBox* salvo = nullptr) {
    // Account drop-downs are recognised only by holding exactly two items. Adding an account to
    // the fixture's chart would make this match none of them, and another list with two items
    // would be set as well. Position 1 is the postable account, 1-03-01.
    for (FXComboBox* c : todos<FXComboBox>(ventana, [](FXComboBox* c) { return c->getNumItems() == 2; }))
      if (c != salvo) elige(c, posicion);
  }
};

// The window opens on the list with no type chosen, as its empty form shows
// none; a three-letter key in capitals fits its field whole.
TEST_F(TiposAdminTest, ElTipoDePrestamoAbreSinTipoElegidoYSuClaveCabe) {
  // Stored before the window opens, so that the list already holds it when first shown.
  ejecuta("insert into tipoprestamo (tipoprestamoid, desctipoprestamo) values ('ORD', 'Ordinario')");
  auto* ventana = abre<TipoPrestamo_Window>(admin::Caja::ID_TIPOPRESTAMOS, "0208");
  ASSERT_NE(ventana, nullptr);
  auto* lista = busca<FXList>(ventana);
  ASSERT_EQ(lista->getNumItems(), 1);
  // FXList keeps the current item and the selection apart, so both are checked: -1 means no
  // current item, and row 0 must not be highlighted either.
  EXPECT_EQ(lista->getCurrentItem(), -1);
  EXPECT_FALSE(lista->isItemSelected(0));
  EXPECT_EQ(muestra(ventana, "Clave:"), "");
  lista->setCurrentItem(0);
  // The list is passed as sender because the pick was set without a notification.
  ventana->handle(lista, FXSEL(SEL_COMMAND, TipoPrestamo_Window::ID_TIPOPRESTAMO), nullptr);
  EXPECT_EQ(muestra(ventana, "Clave:"), "ORD");
  FXTextField* clave = campoDe(ventana, "Clave:");
  // The width needed is the text in the field's own font plus the padding and the border on both
  // sides.
  EXPECT_GE(clave->getDefaultWidth(), clave->getFont()->getTextWidth("ORD") + clave->getPadLeft() +
                                          clave->getPadRight() + 2 * clave->getBorderWidth());
}

class TipoPrestamoAdminTest : public TiposAdminTest {
protected:
  using W = TipoPrestamo_Window;
  void SetUp() override {
    TiposAdminTest::SetUp();
    if (HasFatalFailure()) return;
    ventana = abre<W>(admin::Caja::ID_TIPOPRESTAMOS, "0208");
    ASSERT_NE(ventana, nullptr);
  }
  // Everything a new type needs, with key 7, but the account left out.
  void llenaNuevo(const FXComboBox* sinCuenta = nullptr) {
    // Clearing first removes what an earlier case typed, so the form ends up the same however
    // often this is called. The commission fields are not filled in here; tests that need them
    // type them afterwards.
    manda(ventana, W::ID_CLEAR);
    teclea(ventana, "Clave:", "7");
    teclea(ventana, "Descripción:", "Credito grupal");
    // The account passed in is skipped and stays as the clearing left it, which is how a test
    // leaves one account missing.
    eligeCuentas(ventana, 1, sinCuenta);
    elige(campoDe<FXComboBox>(ventana, "Calculo Normal de Default:"), 0);
    elige(campoDe<FXComboBox>(ventana, "Calculo Morat. de Default:"), 0);
    elige(campoDe<FXComboBox>(ventana, "Finalidad de Default:"), 0);
    teclea(ventana, "Dias para traspasar a Vencida:", "90");
    teclea(ventana, "Monto Minimo:", "1000");
    teclea(ventana, "Clasificacion Contable SITI:", "130101");
  }
  // Takes SQL column expressions as text and joins their values with "|". concat_ws skips nulls,
  // so a null column would shorten the result instead of leaving an empty place. Padding blanks
  // are kept, which is why callers trim the accounts with rtrim.
  std::string columnas(const char* lista) {
    return consulta(std::string("select concat_ws('|', ") + lista +
                    ") from tipoprestamo where tipoprestamoid = '7'");
  }

  W* ventana = nullptr;
};

TEST_F(TipoPrestamoAdminTest, LosParametrosYLasCuentasDeComisionSoloEnAdmin) {
  FXTabBook* pestanas = busca<FXTabBook>(ventana);
  std::vector<std::string> titulos;
  for (FXTabItem* t : todos<FXTabItem>(pestanas)) titulos.push_back(t->getText().text());
  EXPECT_EQ(titulos,
            (std::vector<std::string>{"Generales", "Parametros", "Activo", "Pasivo", "Resultados", "Orden"}));
  // Looked up by kind as well as caption, because the amount fields carry the same captions as
  // these accounts.
  EXPECT_NE(junto<FXComboBox>(ventana, "Comision:"), nullptr);
  EXPECT_NE(junto<FXComboBox>(ventana, "IVA Comision:"), nullptr);
  EXPECT_NE(junto<FXComboBox>(ventana, "Gtos. de Otorgamiento.:"), nullptr);
  EXPECT_NE(campoDe<FXCheckButton>(ventana, "Prestamo Grupal:"), nullptr);
  // The VAT switch stays with the general data; the limits move to their tab.
  const auto pagina = [pestanas](const char* etiqueta) {
    // Climbs from the label to the ancestor that is a direct child of the tab book. Tabs and pages
    // alternate among those children, so halving the index gives the page number: children 2 and 3
    // both give 1. A caption that is not found gives -1.
    FXWindow* w = busca<FXLabel>(pestanas, [etiqueta](FXLabel* l) { return l->getText() == etiqueta; });
    while (w && w->getParent() != pestanas) w = w->getParent();
    return w ? pestanas->indexOfChild(w) / 2 : -1;
  };
  EXPECT_EQ(pagina("Aplica IVA:"), 0);
  EXPECT_EQ(pagina("Monto Maximo:"), 1);
}

// Each row: what the form lacks or holds wrong, and the record's message;
// nothing reaches the server.
TEST_F(TipoPrestamoAdminTest, UnTipoIncompletoSeRechazaSinEscribir) {
  struct Caso {
    const char* etiqueta;
    const char* valor;
    const char* mensaje;
  };
  // Each row spoils one field of an otherwise complete form, so the message can only come from
  // that field.
  const Caso casos[] = {
      {"Descripción:", "", "No ha capturado la descripción"},
      {"Monto Minimo:", "0", "El monto minimo debe ser mayo que cero"},
      {"Comision:", "-1", "La comision no puede ser negativa"},
      {"IVA Comision:", "-0.5", "El IVA de la comision no puede ser negativo"},
      {"Nivel Autorizacion:", "-2", "El nivel de autorizacion no puede ser negativo"},
      {"Reciprocidad:", "-3", "La reciprocidad no puede ser negativa"},
      {"Clasificacion Contable SITI:", "", "Falta capturar la Cuenta de clasificacion contable"},
  };
  manda(ventana, W::ID_CLEAR);
  // With the whole form empty, the description is the first thing complained about.
  manda(ventana, W::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha capturado la descripción"}})) << "a fresh window";
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.etiqueta);
    respuestas.cajas.clear();
    // The form is filled again on every turn; otherwise the wrong value of the previous case would
    // be reported instead. No answer is queued, since the refusal comes before the question.
    llenaNuevo();
    teclea(ventana, caso.etiqueta, caso.valor);
    manda(ventana, W::ID_AGREGAR);
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", caso.mensaje}}));
  }
  respuestas.cajas.clear();
  // Here the values are all valid and a single account is missing, so the check on the accounts is
  // reached.
  llenaNuevo(junto<FXComboBox>(ventana, "IVA Comision:"));
  manda(ventana, W::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "Falta capturar la Cuenta del IVA de la Comision"}}));
  EXPECT_EQ(cuenta("tipoprestamo"), 0);
}

TEST_F(TipoPrestamoAdminTest, UnTipoNuevoGuardaLaComisionElGrupoYLaClasificacion) {
  llenaNuevo();
  teclea(ventana, "Comision:", "150.5");
  teclea(ventana, "IVA Comision:", "16");
  teclea(ventana, "Reciprocidad:", "2.5");
  teclea(ventana, "Nivel Autorizacion:", "3");
  tilda(campoDe<FXCheckButton>(ventana, "Prestamo Grupal:"), true);
  respuestas.respondeSi();
  manda(ventana, W::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Prestamo", "Registrar ?"}}));
  // The typed 150.5 comes back as 150.50, the key 7 as "7  " with its padding, and the ticked
  // group box as 1.
  EXPECT_EQ(columnas("tipoprestamoid, comision, ivacomision, rtrim(cuentacomision), rtrim(cuentaivacomision),"
                     " nivelautorizacion, reciprocidad, prestamogrupal, clasificacioncontable"),
            "7  |150.50|16.00|1-03-01|1-03-01|3|2.50|1|130101");
  // After the insert the shared record counts as stored, so the next save from the same form is an
  // update.
  EXPECT_FALSE(tipoprestamo.IsNew());
}

// Changing only the commission runs the function and the update in one
// transaction; when the update fails, neither stays.
TEST_F(TipoPrestamoAdminTest, CambiarLaComisionEsUnaSolaTransaccion) {
  llenaNuevo();
  respuestas.respondeSi();
  manda(ventana, W::ID_AGREGAR);
  // The rest of the test changes this row, so it stops here if the row was not stored.
  ASSERT_EQ(cuenta("tipoprestamo"), 1);

  respuestas.cajas.clear();
  teclea(ventana, "Comision:", "75");
  respuestas.respondeSi();
  {
    TrazaSentencias traza(conn);
    manda(ventana, W::ID_AGREGAR);
    const std::vector<std::string> enviadas = traza.sentencias();
    // The function call carries the padded key, and the commission travels in the separate update
    // as 75.00. Finding COMMIT shows that the save closed its own transaction.
    EXPECT_TRUE(contiene(enviadas, "select sputipoprestamo('7  '"));
    EXPECT_TRUE(contiene(enviadas, "comision=75.00,"));
    EXPECT_TRUE(contiene(enviadas, "COMMIT"));
  }
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Prestamo", "Guardar cambios realizados ?"}}));
  EXPECT_EQ(columnas("comision"), "75.00");

  respuestas.cajas.clear();
  // The constraint accepts the stored 0.00 and rejects the 500 typed below, so the failure happens
  // inside the save and not in the form's checks.
  ejecutaAdmin("alter table tipoprestamo add constraint reciprocidadmenor check (reciprocidad < 100)");
  teclea(ventana, "Descripción:", "Otro nombre");
  teclea(ventana, "Reciprocidad:", "500");
  respuestas.respondeSi();
  manda(ventana, W::ID_AGREGAR);
  // The size is asserted before the second box is read; the first is the question.
  ASSERT_EQ(cajas().size(), 2u);
  EXPECT_EQ(cajas()[1].first, "Error en Validación");
  // The new description was valid, yet the old one is still there: the failed update took back the
  // whole save.
  EXPECT_EQ(columnas("desctipoprestamo, reciprocidad"), "Credito grupal|0.00");
}

// A formula or purpose the cache does not hold shows no item and is saved
// as it was read, never as the list's first.
TEST_F(TipoPrestamoAdminTest, UnaFormulaQueNoEstaEnElCatalogoSeConserva) {
  llenaNuevo();
  respuestas.respondeSi();
  manda(ventana, W::ID_AGREGAR);
  // These rows are added after the window opened, so its drop-downs do not list them.
  ejecutaAdmin("insert into calculo (calculoid, descripcioncalculo, formula) values (977, 'Nueva', 'S*D')");
  ejecutaAdmin("insert into finalidades values ('09', 'Vivienda')");
  // No condition is needed, as the table holds only the type saved above.
  ejecutaAdmin("update tipoprestamo set calculomoraid = 977, clavefinalidad = '09'");
  // Clearing and then finding by key loads the row again with the values just written behind the
  // window's back.
  manda(ventana, W::ID_CLEAR);
  teclea(ventana, "Clave:", "7");
  manda(ventana, W::ID_FIND);
  EXPECT_EQ(campoDe<FXComboBox>(ventana, "Calculo Morat. de Default:")->getCurrentItem(), -1);
  teclea(ventana, "Descripción:", "Credito renombrado");
  respuestas.respondeSi();
  manda(ventana, W::ID_AGREGAR);
  // Only the description changed; 977 and "09 " survive although neither could be shown as an
  // item.
  EXPECT_EQ(columnas("desctipoprestamo, calculomoraid, clavefinalidad"), "Credito renombrado|977|09 ");
}

class TipoMovimientoAdminTest : public TiposAdminTest {
protected:
  using W = TipoMovimiento_Window;
  void SetUp() override {
    TiposAdminTest::SetUp();
    if (HasFatalFailure()) return;
    ventana = abre<W>(admin::Caja::ID_TIPOMOVIMIENTO, "0207");
    ASSERT_NE(ventana, nullptr);
  }
  // The captions are matched exactly, so the leading blanks that callers pass are part of the key.
  FXCheckButton* casilla(const char* etiqueta) { return junto<FXCheckButton>(ventana, etiqueta); }
  // The amount leads the cell of the two rates.
  FXTextField* cuota() {
    // The caption stands beside a frame, so the frame is found first and its first child is the
    // amount field.
    return dynamic_cast<FXTextField*>(junto<FXHorizontalFrame>(ventana, "  Cuota Comision:")->getFirst());
  }
  // An account's drop-down shares a cell with its search button.
  FXComboBox* cuentaDe(const char* etiqueta) {
    return dynamic_cast<FXComboBox*>(junto<FXHorizontalFrame>(ventana, etiqueta)->getFirst());
  }
  // The amount is typed through cuota() and the other fields by caption, since only the amount has
  // a frame between it and its label.
  void llenaNuevo(const FXComboBox* sinCuenta = nullptr) {
    manda(ventana, W::ID_CLEAR);
    teclea(ventana, "Tipo de Movimiento:", "CM");
    teclea(ventana, "Descripción:", "Ahorro con comision");
    for (const char* c : {"   Aplica al Saldo:", "   Acepta Depositos:"}) tilda(casilla(c), true);
    eligeCuentas(ventana, 1, sinCuenta);
    teclea(ventana, "Tipo Poliza:", "D");
    teclea(ventana, "Tasa Interes:", "2");
    teclea(cuota(), "12.5");
    teclea(ventana, "% Comision:", "2");
    teclea(ventana, "    % IVA Comision:", "16");
  }

  W* ventana = nullptr;
};

TEST_F(TipoMovimientoAdminTest, LaComisionSeEnviaSeGuardaYNoSeDuplica) {
  llenaNuevo();
  tilda(casilla("   Desglosa IVA:"), true);
  respuestas.respondeSi();
  {
    TrazaSentencias traza(conn);
    manda(ventana, W::ID_AGREGAR);
    const std::vector<std::string> enviadas = traza.sentencias();
    // The amount is sent with two decimals, 12.50, while the rates go as typed, 2 and 16; the
    // account between them and the 'N' is padded with blanks.
    EXPECT_TRUE(contiene(enviadas, "'N','1-03-01                 ',12.50,2,16,'1-03-01"));
    // The closing argument is the 1 of the ticked "Desglosa IVA" box.
    EXPECT_TRUE(contiene(enviadas, "',1);"));
  }
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Movimiento", "Registrar ?"}}));
  EXPECT_EQ(
      consulta("select concat_ws('|', comision, porcomision, porivacomision, rtrim(cuentacomision),"
               " rtrim(cuentaivacomision), desglosaiva) from tipomovimiento where tipomovimientoid = 'CM'"),
      "12.50|2.000000|16.000000|1-03-01|1-03-01|1");

  respuestas.cajas.clear();
  // The form still holds the type just saved, so changing the amount alone leads to the question
  // for changes and not to a second insert.
  teclea(cuota(), "20");
  respuestas.respondeSi();
  manda(ventana, W::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tipo de Movimiento", "Guardar cambios realizados ?"}}));
  // The two rows are the fixture's '01' and the new CM; a duplicate would make three.
  EXPECT_EQ(cuenta("tipomovimiento"), 2);
  EXPECT_EQ(consulta("select comision from tipomovimiento where tipomovimientoid = 'CM'"), "20.00");
}

TEST_F(TipoMovimientoAdminTest, SinCuentaDeComisionNoSeEnviaNada) {
  // Every account but the commission's is chosen, so the refusal names that one. No answer is
  // queued because no question may come.
  llenaNuevo(cuentaDe("Cta. Comision:"));
  manda(ventana, W::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "Falta capturar Cuenta de Comision"}}));
  // The one row left is the fixture's '01'.
  EXPECT_EQ(cuenta("tipomovimiento"), 1);
}

TEST_F(TiposAdminTest, ElTipoDeInversionRevisaSusLimites) {
  auto* ventana = abre<TipoInversion_Window>(admin::Caja::ID_TIPOINVERSION, "0212");
  ASSERT_NE(ventana, nullptr);
  teclea(ventana, "Tipo de Inversión:", "PF");
  teclea(ventana, "Descripción:", "Plazo fijo");
  teclea(ventana, "Tasa Normal:", "7");
  teclea(ventana, "Plazo:", "30");
  // Accounts and catalogues are filled in so that a missing choice is not reported in place of the
  // limits.
  eligeCuentas(ventana, 1);
  elige(campoDe<FXComboBox>(ventana, "Calculo Interes:"), 0);
  elige(campoDe<FXComboBox>(ventana, "Mov.:"), 0);
  elige(campoDe<FXComboBox>(ventana, "Clasificación:"), 0);
  // The only contradiction is 5000 as minimum against 1000 as maximum; the term of 30 stays within
  // its maximum of 90.
  teclea(ventana, "Monto Minimo:", "5000");
  teclea(ventana, "Monto Maximo:", "1000");
  teclea(ventana, "Plazo Maximo:", "90");
  manda(ventana, TipoInversion_Window::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El monto minimo no puede ser mayor al monto maximo"}}));
  EXPECT_EQ(cuenta("tipoinversion"), 0);
}

}  // namespace
