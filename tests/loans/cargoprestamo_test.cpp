/*
 * Tests the loan-charge rule at three levels: the record's Check in memory, its storage through
 * AddNew, Find, Update and Delete, and the stored functions that repeat the checks on the server.
 * The memory test of Check starts from reglaCompleta and spoils it row by row. The database tests
 * run on a fixture that first creates one fit charge function and several unfit ones. Refusals are
 * compared by message text, with an empty string meaning acceptance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/engine.h"
#include "loans/cargoprestamo.h"
#include "loans/catalogo_prestamos.h"
#include "loans/prestamobd.h"
#include "support/cuentasencatalogo.h"

// The loan-charge rule: its checks, its storage, and the functions a rule
// may name.
namespace {

// Check refuses by throwing ErrorTexto. A plain false comes back as the word false, so a refusal
// without a message cannot pass for acceptance.
std::string mensajeDeCheck(const cCargoPrestamo& c) {
  try {
    return c.Check() ? "" : "false";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

// Passes Check as it stands: it has a percentage of 1.5 and leaves the amount unset, since a rule
// may not carry both.
cCargoPrestamo reglaCompleta() {
  cCargoPrestamo c;
  c.setTipoPrestamoID("F");
  c.setCuentaID(kAfec);
  c.setCuentaIVAID("IVA");
  c.setDescripcionCargo("Comision por apertura");
  c.setTipoCargo(cCargoPrestamo::ComisionApertura);
  c.setApertura(1);
  c.setRangoInicial(0);
  c.setRangoFinal(50000);
  c.setPorcentaje(1.5);
  c.setAplicaIva(1);
  return c;
}

// Each fault is named in the record's order; the first one wins.
TEST(CargoPrestamo, CheckNombraLaPrimeraFaltaEnOrden) {
  const CuentasEnCatalogo cuentas;
  // Rows with two faults fix the order: type, account, IVA account, postable account, description,
  // range, then percentage against amount. For instance, a final range of -1 with an amount of 5
  // beside the 1.5 percent reports the range. Equal limits of 1000 pass, and the IVA account is
  // required even with AplicaIva at 0.
  const struct {
    void (*cambia)(cCargoPrestamo&);
    const char* mensaje;
  } casos[] = {
      {[](cCargoPrestamo&) {}, ""},
      {[](cCargoPrestamo& c) { c.setMontoCargo(100); },
       "Capture o Porcentaje ó Monto unicamente, Verifique !!!"},
      {[](cCargoPrestamo& c) { c.setMontoCargo(-100); }, ""},
      {[](cCargoPrestamo& c) { c.setPorcentaje(0); }, ""},
      {[](cCargoPrestamo& c) { c.setRangoInicial(2000), c.setRangoFinal(1999.99); },
       "El rango final es menor que el inicial, Verifique !!!"},
      {[](cCargoPrestamo& c) { c.setRangoInicial(1000), c.setRangoFinal(1000); }, ""},
      {[](cCargoPrestamo& c) { c.setRangoFinal(-1), c.setMontoCargo(5); },
       "El rango final es menor que el inicial, Verifique !!!"},
      {[](cCargoPrestamo& c) { c.setDescripcionCargo(""), c.setRangoFinal(-1); },
       "No ha especificado la Descripción del Cargo"},
      {[](cCargoPrestamo& c) { c.setCuentaID(kAcum), c.setDescripcionCargo(""); },
       "La cuenta contable asociada debe ser afectable"},
      {[](cCargoPrestamo& c) { c.setCuentaID("NO ESTA EN EL CATALOGO"); }, ""},
      {[](cCargoPrestamo& c) { c.setAplicaIva(0), c.setCuentaIVAID(""), c.setCuentaID(kAcum); },
       "No ha especificado la cuenta contable para el IVA"},
      {[](cCargoPrestamo& c) { c.setCuentaID(""), c.setCuentaIVAID(""); },
       "No ha especificado la cuenta contable"},
      {[](cCargoPrestamo& c) { c = cCargoPrestamo(), c.setCuentaID(""); },
       "No se especifico el Tipo de Prestamo"},
  };
  for (const auto& caso : casos) {
    // A fresh rule for each row, so one row's faults don't reach the next.
    cCargoPrestamo c = reglaCompleta();
    caso.cambia(c);
    EXPECT_EQ(mensajeDeCheck(c), caso.mensaje);
  }
}

// The loan-type key is kept padded, as the table stores it; setting the
// stored key again changes nothing.
TEST(CargoPrestamo, LaClaveDelTipoSeGuardaConBlancos) {
  cCargoPrestamo c;
  c.setTipoPrestamoID("A");
  EXPECT_STREQ(c.getTipoPrestamoID(), "A  ");
  EXPECT_TRUE(c.getDataChanged());
  // Cleared by hand because the first set raised it; if it is up again below, the second set did
  // it.
  c.setDataChanged(false);
  c.setTipoPrestamoID("A  ");
  EXPECT_FALSE(c.getDataChanged());
}

class CargoPrestamoBD : public PrestamoBDTest {
protected:
  // A failed ASSERT in the parent's SetUp leaves just that function, so the failure is tested for
  // before running SQL on an incomplete setup. Of the four functions comisionfija is the fit one;
  // the others miss one condition each: volatile, a text argument, or the public schema.
  void SetUp() override {
    PrestamoBDTest::SetUp();
    if (HasFatalFailure()) return;
    // The functions go to the branch, where a rule may find them; the
    // first of the path is the shared schema.
    ejecuta(sqlf(
        "insert into tipoprestamo (tipoprestamoid, desctipoprestamo) values ('A', 'Tipo A');"
        "create function %s.comisionfija(p bigint) returns numeric language sql stable as 'select 25.505';"
        "create function %s.comisionvolatil(p bigint) returns numeric language sql volatile as 'select 1.0';"
        "create function %s.comisiontexto(p text) returns numeric language sql stable as 'select 1.0';"
        "create function public.comisionpublica(p bigint) returns numeric language sql stable as 'select "
        "1.0';",
        esquema(), esquema(), esquema()));
  }
  // Tries to store a rule that names the function and returns the server's error, or an empty
  // string when it is accepted, in which case the rule stays in the table.
  std::string falla(const char* funcion) const {
    return error(
        sqlf("select spicargoprestamo('F','1','Por funcion',0,0,1,0,99999,0,0,0,1,'%s','2')", funcion));
  }
};

// A stored rule reads back as written, its type key padded; an update
// changes it, a delete removes it; a rule that isn't there leaves the
// record's fields alone and marks it new.
TEST_F(CargoPrestamoBD, SeGuardaSeLeeSeCambiaYSeBorra) {
  cCargoPrestamo c = reglaCompleta();
  c.setTipoPrestamoID("A");
  c.setFuncion("");
  c.AddNew();
  ASSERT_GT(c.getCargoPrestamoID(), 0);
  EXPECT_FALSE(c.getDataChanged());
  EXPECT_EQ(filas(sqlf("select tipoprestamoid, porcentaje, rangofinal, apertura, aplicaiva from cargoprestamo"
                       " where cargoprestamoid = %i",
                       c.getCargoPrestamoID())),
            (std::vector<std::vector<std::string>>{{"A  ", "1.5000", "50000.00", "1", "1"}}));

  cCargoPrestamo leida;
  leida.setCargoPrestamoID(c.getCargoPrestamoID());
  leida.Find();
  EXPECT_STREQ(leida.getTipoPrestamoID(), "A  ");
  EXPECT_STREQ(leida.getCuentaIVAID(), "IVA");
  EXPECT_DOUBLE_EQ(leida.getPorcentaje(), 1.5);
  // The percentage goes to 0 along with the new amount, because a rule with both 1.5 percent and
  // 250 is one Check refuses.
  leida.setPorcentaje(0);
  leida.setMontoCargo(250);
  leida.Update();
  EXPECT_EQ(valor("select montocargo from cargoprestamo"), "250.00");

  Catalogo::LoadCargosPrestamos();
  ASSERT_EQ(Catalogo::CargosPrestamos.size(), 1u);
  EXPECT_EQ(Catalogo::CargosPrestamos.at(0).getMontoCargo().sql(), "250.00");

  leida.Delete();
  EXPECT_EQ(cuenta("cargoprestamo"), 0);
  leida.Find();
  EXPECT_TRUE(leida.IsNew());
  EXPECT_STREQ(leida.getDescripcionCargo(), "Comision por apertura");
}

// A rule may name only a function of the branch that takes the loan and
// answers an amount without writing: anything else is refused before
// anything runs, and valorfuncion refuses it too.
TEST_F(CargoPrestamoBD, SoloAceptaUnaFuncionDeCargoDeLaSucursal) {
  for (const char* funcion : {"x(1); drop table cargoprestamo; --", "comisionvolatil", "comisiontexto",
                              "comisionpublica", "pg_catalog.abs", "noexiste", ""}) {
    EXPECT_NE(falla(funcion).find("no existe en la sucursal"), std::string::npos) << funcion;
  }
  EXPECT_EQ(cuenta("cargoprestamo"), 0) << "the table is still there, and empty";
  EXPECT_NE(
      error("select valorfuncion(1, 'x(1); drop table cargoprestamo; --')").find("no existe en la sucursal"),
      std::string::npos);
  // Comes after the empty-table check because this name is accepted and stores a rule.
  EXPECT_EQ(falla("comisionfija"), "");
  EXPECT_EQ(valor("select valorfuncion(1, 'comisionfija')"), "25.505");

  // The flag decides: at 1 the function is called and gives 25.505; at 0 the answer is 0 whatever
  // the name, so even the drop text raises no error.
  cCargoPrestamo c;
  c.setCalculoPorFuncion(1);
  EXPECT_DOUBLE_EQ(c.getValorFuncion(1, "comisionfija"), 25.505);
  c.setCalculoPorFuncion(0);
  EXPECT_DOUBLE_EQ(c.getValorFuncion(1, "x(1); drop table cargoprestamo; --"), 0) << "no statement runs";
}

// The server refuses what the record refuses, in Spanish.
TEST_F(CargoPrestamoBD, ElServidorRevisaLoQueRevisaElRegistro) {
  // These go straight to spicargoprestamo, so the record's Check has no part in the answer. A
  // blank IVA account counts as missing, and an unknown loan type or charge type is named in its
  // message.
  const struct {
    const char* argumentos;
    const char* mensaje;
  } casos[] = {
      {"'',  '1','d',0,0,1,0,1,0,0,0,0,'','2'", "No se especifico el Tipo de Prestamo"},
      {"'Z', '1','d',0,0,1,0,1,0,0,0,0,'','2'", "No existe el tipo de prestamo Z"},
      {"'F', '', 'd',0,0,1,0,1,0,0,0,0,'','2'", "No ha especificado la cuenta contable"},
      {"'F', '1','d',0,0,1,0,1,0,0,0,0,'',' '", "No ha especificado la cuenta contable para el IVA"},
      {"'F', '1','', 0,0,1,0,1,0,0,0,0,'','2'", "No ha especificado la Descripción del Cargo"},
      {"'F', '1','d',0,0,1,2000,1999.99,0,0,0,0,'','2'",
       "El rango final es menor que el inicial, Verifique !!!"},
      {"'F', '1','d',0,0,1,0,1,1.5,100,0,0,'','2'", "Capture o Porcentaje ó Monto unicamente, Verifique !!!"},
      {"'F', '1','d',7,0,1,0,1,0,0,0,0,'','2'", "El tipo de cargo 7 no existe"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(error(std::string("select spicargoprestamo(") + caso.argumentos + ")"), caso.mensaje);
  EXPECT_EQ(cuenta("cargoprestamo"), 0);
  // A charge type of -1 is accepted where 7 is refused. It runs after the count because it stores
  // a row.
  EXPECT_EQ(error("select spicargoprestamo('F','1','Sin tipo',-1,0,1,0,1,0,0,0,0,'','2')"), "");
}

}  // namespace
