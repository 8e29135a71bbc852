/*
 * Drives the contract windows as a user would, filling their fields and sending their commands
 * without an event loop. The fixture stores the products, a member and one contract, then logs in.
 * The main test presses the contracts button; handlers registered beforehand stand in for the
 * modal dialogs, the detail's handler running inside the list's, and the stored row is checked
 * once both have closed. The other test works directly on the window for a contract's persons and
 * inspects the contract in memory.
 */
#include "savings/wcontrato.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "members/beneficiario.h"
#include "savings/contrato.h"
#include "savings/wbeneficiariocontrato.h"
#include "savings/wcontratodetalle.h"
#include "shell/cajatest.h"

namespace {

using D = ContratoDetalle_Window;

// One savings product ("AH", whose highest contract number is 41) beside a
// loan payment and a collection charge, and one member ("0001-1"), for a
// user who holds the contracts' module.
class ContratoVentanaTest : public CajaTest {
protected:
  // A fatal failure in the base SetUp only leaves that function, so it has to be tested here
  // before going on. The rows are inserted before the login.
  void SetUp() override {
    CajaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaAdmin(
        "insert into tipomovimiento (tipomovimientoid, desctipomovimiento, aplicasaldo) values ('00', 'Pago "
        "de "
        "prestamo', 'N'), ('AH', 'Ahorro', 'S'), ('0A', 'Gastos de cobranza', 'N')");
    ejecutaAdmin("insert into tiposocio (tiposocioid, descritiposocio) values ('01', 'Ahorrador')");
    // One statement creates the person and passes the generated id to the member, so no second
    // query is needed to find it.
    ejecutaAdmin(
        "with s as (insert into sujeto (paterno, materno, nombre) values ('Perez', 'Luna', 'Rosa') returning"
        " sujetoid) insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta) select sujetoid, "
        "'01',"
        " '0001-1', '2020-01-01' from s");
    ejecutaAdmin(
        "insert into contrato (socioid, tipomovimientoid, fechacontrato, nocontrato, manejo) select socioid,"
        " 'AH', '2020-01-01', 41, 0 from socio");
    ingresaCon({"CTOSCTAS"});
  }
  // Calls the window's handler directly, so its effects are complete when this returns.
  static void manda(FXWindow* ventana, FXSelector id) {
    ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr);
  }
  // A combo box contains a text field of its own. Leaving those out keeps the positions equal to
  // the field constants below, however many combo boxes the dialog has.
  static std::vector<FXTextField*> campos(FXWindow* ventana) {
    return todos<FXTextField>(ventana,
                              [](FXTextField* t) { return !dynamic_cast<FXComboBox*>(t->getParent()); });
  }
  static std::string texto(FXTextField* campo) { return campo->getText().text(); }
};

// Fields of the contract dialog, in order.
enum { kFecha, kNumero, kDepositos, kPeriodo, kVence, kMonto, kTasa, kObs };

// A member's contracts listed, a new one proposed the next number, its
// maturity computed, refused without a holding mode and then registered:
// it shows at once with the number the server stored.
TEST_F(ContratoVentanaTest, UnContratoNuevoSeNumeraSeVenceYSeRegistra) {
  // Registered before the button is pressed, because the dialog opens and runs within that press.
  respuestas.alEjecutar([this](FXDialogBox& d) -> FXuint {
    d.create();
    std::vector<FXTextField*> clave = campos(&d);
    clave[0]->setText("0001-9");
    manda(&d, Contrato_Window::ID_FIND);
    EXPECT_EQ(cajas(), (Cajas{{"Socio", "Socio NO ENCONTRADO"}}));
    clave[0]->setText("0001-1");
    manda(&d, Contrato_Window::ID_FIND);
    EXPECT_EQ(texto(clave[1]), "Rosa Perez Luna");
    FXTable* tabla = busca<FXTable>(&d);
    // One contract gives three rows: the table has two more than there are contracts, and so four
    // once the second is registered.
    EXPECT_EQ(tabla->getNumRows(), 3);
    EXPECT_EQ(std::string(tabla->getItemText(0, 2).text()), "00041");

    // The inner handler must be in place before ID_NUEVO is sent, since that command opens the
    // detail dialog.
    respuestas.alEjecutar([this](FXDialogBox& detalle) -> FXuint {
      detalle.create();
      std::vector<FXTextField*> f = campos(&detalle);
      // Only the savings product is offered.
      FXComboBox* tipo = todos<FXComboBox>(&detalle)[0];
      EXPECT_EQ(tipo->getNumItems(), 1);
      EXPECT_EQ(std::string(tipo->getItem(0).text()), "Ahorro");
      // Selecting an item from code doesn't notify the target in FOX, so the command is sent by
      // hand to make the dialog propose the number, 41 + 1 = 42.
      tipo->setCurrentItem(0);
      manda(&detalle, D::ID_TIPOMOVIMIENTO);
      EXPECT_EQ(texto(f[kNumero]), "42");
      f[kFecha]->setText("15/1/2006");
      f[kPeriodo]->setText("30");
      // Four periods of 30 days are 120 days, and 15 January 2006 plus 120 days is 15 May. Four
      // calendar months give the same date, so this case doesn't tell the two apart.
      f[kDepositos]->setText("4");
      manda(&detalle, D::ID_PERIODO);
      EXPECT_EQ(texto(f[kVence]), "15/05/2006");
      f[kObs]->setText("Cuenta de O'Brien");
      // Sent without a holding mode: the refusal leaves the dialog and its values as they were,
      // and the second attempt only adds the mode.
      manda(&detalle, D::ID_AGREGAR);
      todos<FXComboBox>(&detalle)[1]->setCurrentItem(2);
      // The answer has to be prepared before the command, which asks for confirmation while it
      // runs.
      respuestas.respondeSi();
      manda(&detalle, D::ID_AGREGAR);
      return 1;
    });
    // Drops the box about the unknown member, so the list compared below holds only those of the
    // new contract.
    respuestas.cajas.clear();
    manda(&d, Contrato_Window::ID_NUEVO);
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado el tipo de manejo"},
                              {"Contrato", "Registrar ?"},
                              {"Contrato", "Transacción exitosa"}}));
    EXPECT_EQ(tabla->getNumRows(), 4);
    EXPECT_EQ(std::string(tabla->getItemText(1, 2).text()), "00042");
    EXPECT_EQ(std::string(tabla->getItemText(1, 4).text()), "Indistinta");
    return 0;
  });
  pulsa(Caja::ID_CONTRATO);
  EXPECT_EQ(
      consulta(
          "select concat_ws('|', nocontrato, fechaven, obs, manejo) from contrato where nocontrato = 42"),
      "42|2006-05-15|Cuenta de O'Brien|2");
}

// A person's share must lie between 1 and 100: 0 and 150 are refused and
// nothing is listed; 50 goes into the contract's list with its roles.
TEST_F(ContratoVentanaTest, UnaPersonaDelContratoSeRevisaYSeLista) {
  cContrato nuevo;
  // The index -1 stands for a person not yet in the contract's list, so accepting appends one.
  BeneficiarioContrato_Window ventana(caja, &nuevo, -1);
  ventana.create();
  // Fields are found by their label, spaces included; a change to the label in the window has to
  // be repeated here.
  campoDe(&ventana, "   Relación con el Socio :")->setText("Hija");
  busca<FXCheckButton>(&ventana, [](FXCheckButton* c) {
    return c->getText() == "  Representante: ";
  })->setCheck(true);
  for (const char* fueraDeRango : {"0", "150"}) {
    campoDe(&ventana, "Porcentaje :")->setText(fueraDeRango);
    // Emptied on each round, otherwise the second value would find the first one's box as well.
    respuestas.cajas.clear();
    manda(&ventana, BeneficiarioContrato_Window::ID_AGREGAR);
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El % debe ser entre 1 y 100"}})) << fueraDeRango;
    EXPECT_EQ(nuevo.Beneficiarios().count, 0) << fueraDeRango;
  }

  campoDe(&ventana, "Porcentaje :")->setText("50");
  respuestas.cajas.clear();
  manda(&ventana, BeneficiarioContrato_Window::ID_AGREGAR);
  EXPECT_EQ(cajas(), Cajas{});
  // Stops here if the list is empty, because the next line takes its first item.
  ASSERT_EQ(nuevo.Beneficiarios().count, 1);
  const cBeneficiario& listado = nuevo.Beneficiarios().Item(0);
  EXPECT_EQ(listado.getPorcentajeBeneficiario(), 50);
  EXPECT_STREQ(listado.getParentesco(), "Hija");
  EXPECT_EQ(listado.getEsRepresentante(), 1);
  // Only the representative box was ticked, so the two roles are shown to be stored separately.
  EXPECT_EQ(listado.getEsBeneficiario(), 0);
}

}  // namespace
