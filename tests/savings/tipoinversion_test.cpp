/*
 * Checks the rules an investment type must meet, first in memory and then against the database.
 * The in-memory tests start from one valid record, spoil a single value and compare the text Check
 * throws with the one expected. The database test writes a type, finds it again, updates it, loads
 * it through the catalogue and deletes it, each step relying on the row the step before left. It
 * also calls the server function directly, to show that the limits are enforced there without the
 * record's help.
 */
#include "savings/tipoinversion.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "accounting/catalogo_cuentas.h"
#include "foundation/sql.h"
#include "savings/catalogo_ahorro.h"
#include "support/basedatos.h"
#include "support/cuentasencatalogo.h"

namespace {

// Turns the outcome of Check into a string that can be compared: empty when it returns, the text
// of the ErrorTexto when it throws. Another kind of exception passes through and fails the test.
std::string mensajeDeCheck(const cTipoInversion& t) {
  try {
    t.Check();
    return "";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

// A type that passes every test.
cTipoInversion valido() {
  // The classification is left as the constructor sets it, which Check accepts; the table of cases
  // has to set -1 to get it refused.
  cTipoInversion t;
  t.setTipoInversionID("PF");
  t.setDescTipoInversion("Plazo fijo");
  t.setTasa_Normal(9);
  t.setPlazo(90);
  t.setPlazoMax(360);
  t.setMontoMin(1000);
  t.setMontoMax(50000);
  // The setters share one signature, so the list deduces a single pointer-to-member type and one
  // loop fills the seven accounts. A setter with another parameter type would not compile here.
  for (auto set : {&cTipoInversion::setCuentaPasivo, &cTipoInversion::setCuentaPasivoVencida,
                   &cTipoInversion::setCuentaIntInver, &cTipoInversion::setCuentaIntInverNoCob,
                   &cTipoInversion::setCuentaIvaInver, &cTipoInversion::setCuentaRiesgoCred,
                   &cTipoInversion::setCuentaProvisionISR})
    (t.*set)(kAfec);
  t.setAplicaIvaInversion("N");
  t.setCalculoID(1);
  return t;
}

// Pairs the exact text expected from Check with the change that provokes it. The change receives a
// fresh valid record, so cases don't affect one another and can be added in any position.
struct Caso {
  const char* mensaje;
  std::function<void(cTipoInversion&)> estropea;
};

using TipoInv = cTipoInversion;

// Each case spoils one value of a valid type; Check names that fault. Where
// two tests compete (an empty account before an earlier non-postable one),
// the order shows.
TEST(TipoInversion, CheckNombraCadaFalta) {
  // Named so that it lives until the test ends; an unnamed temporary would be destroyed at the end
  // of this statement, before Check runs.
  const CuentasEnCatalogo cuentas;
  const std::vector<Caso> casos = {
      {"No ha especificado la descripción", [](TipoInv& t) { t.setDescTipoInversion(""); }},
      {"La tasa debe ser mayor a 0", [](TipoInv& t) { t.setTasa_Normal(0); }},
      {"La tasa debe ser mayor a 0", [](TipoInv& t) { t.setTasa_Normal(-1); }},
      {"El plazo minimo debe ser mayor que 0", [](TipoInv& t) { t.setPlazo(0); }},
      {"No ha especificado la cuenta de deposito", [](TipoInv& t) { t.setCuentaPasivo(""); }},
      {"La cuenta de pasivo debe ser afectable", [](TipoInv& t) { t.setCuentaPasivo(kAcum); }},
      {"No ha especificado la cuenta de retiro", [](TipoInv& t) { t.setCuentaPasivoVencida(""); }},
      {"La cuenta de pasivo vencida debe ser afectable", [](TipoInv& t) { t.setCuentaPasivoVencida(kAcum); }},
      {"No ha especificado la cuenta de int. pagado", [](TipoInv& t) { t.setCuentaIntInver(""); }},
      {"No ha especificado la cuenta de provision de ISR",
       [](TipoInv& t) { t.setCuentaProvisionISR(""), t.setCuentaIntInver(kAcum); }},
      {"La cuenta de interes de la inversión debe ser afectable",
       [](TipoInv& t) { t.setCuentaIntInver(kAcum); }},
      {"No ha especificado la cuenta de int. cobrado", [](TipoInv& t) { t.setCuentaIntInverNoCob(""); }},
      {"La cuenta de int. inversion no cobrado debe ser afectable",
       [](TipoInv& t) { t.setCuentaIntInverNoCob(kAcum); }},
      {"No ha especificado la cuenta de iva del movimiento", [](TipoInv& t) { t.setCuentaIvaInver(""); }},
      {"La cuenta de iva de la inversion debe ser afectable", [](TipoInv& t) { t.setCuentaIvaInver(kAcum); }},
      {"Falta capturar Cuenta de riesgo crediticio", [](TipoInv& t) { t.setCuentaRiesgoCred(""); }},
      {"La cuenta de riesgo crediticio debe ser afectable", [](TipoInv& t) { t.setCuentaRiesgoCred(kAcum); }},
      {"No ha seleccionado la formula para calculo del interes", [](TipoInv& t) { t.setCalculoID(0); }},
      {"La cuenta de provision de ISR debe ser afectable",
       [](TipoInv& t) { t.setCuentaProvisionISR(kAcum); }},
      {"No ha especificado la Clasificación del Tipo de Inversión",
       [](TipoInv& t) { t.setClasificacionID(-1); }},
      {"El monto maximo debe ser mayor que 0", [](TipoInv& t) { t.setMontoMax(0); }},
      {"El monto minimo debe ser mayor que 0", [](TipoInv& t) { t.setMontoMin(0); }},
      {"El monto minimo no puede ser mayor al monto maximo", [](TipoInv& t) { t.setMontoMin(50000.01); }},
      {"El plazo maximo debe ser mayor que 0", [](TipoInv& t) { t.setPlazoMax(0); }},
  };
  // The base record must pass first, otherwise a case could report a fault it did not cause.
  EXPECT_EQ(mensajeDeCheck(valido()), "");
  for (size_t i = 0; i < casos.size(); ++i) {
    TipoInv t = valido();
    casos[i].estropea(t);
    // Several cases share a text, such as the rates 0 and -1, so the index is printed to tell
    // which one failed.
    EXPECT_EQ(mensajeDeCheck(t), casos[i].mensaje) << "caso " << i;
  }
  TipoInv sinClave = valido();
  // The key is emptied through Clear because its setter pads what it is given with blanks.
  sinClave.Clear();
  EXPECT_EQ(mensajeDeCheck(sinClave), "No se especifico la clave");
}

TEST(TipoInversion, CheckAceptaLimitesEnElBorde) {
  const CuentasEnCatalogo cuentas;
  TipoInv iguales = valido();
  // Equal limits pass, 50000 against 50000, while 50000.01 in the table above is refused: only a
  // strictly greater minimum is a fault.
  iguales.setMontoMin(50000);
  EXPECT_EQ(mensajeDeCheck(iguales), "");
  TipoInv normal = valido();
  // Zero is a valid classification, and an account code absent from the catalogue passes too; the
  // account is refused when it is empty or is found as one that can't be posted to.
  normal.setClasificacionID(0);
  normal.setCuentaPasivo("NO-EN-CATALOGO");
  EXPECT_EQ(mensajeDeCheck(normal), "");
}

TEST(TipoInversion, LaClaveSeGuardaRellenaYCuentaComoCambio) {
  TipoInv t;
  t.setTipoInversionID("A");
  EXPECT_STREQ(t.getTipoInversionID(), "A  ");
  t.setDataChanged(false);
  // The stored key is "A  " and the new value "A", so the two differ and the record counts as
  // changed although the key ends up the same.
  t.setTipoInversionID("A");
  EXPECT_TRUE(t.getDataChanged());
  TipoInv nada;
  nada.AddNew();  // unchanged: nothing is sent, nothing is checked
}

using TipoInversionBD = BaseDatosTest;

// The server refuses what the record refuses, and a written type reads back
// whole, its limits included.
TEST_F(TipoInversionBD, SeGuardaCambiaYBorraComoElServidorLoExige) {
  ejecuta(
      "insert into calculo (descripcioncalculo, formula) values ('Interes', 'saldoinsoluto*dias/36000');");
  // The server assigns the id, so the highest one is read back and replaces the fixed 1 that
  // valido sets.
  const int calculo = std::stoi(valor("select max(calculoid) from calculo"));
  TipoInv t = valido();
  t.setCalculoID(calculo);
  // The apostrophe proves that the key is quoted when written and when searched. At three
  // characters it also fills the key, so no padding is added.
  t.setTipoInversionID("P'F");
  t.AddNew();
  TipoInv leido;
  leido.setTipoInversionID("P'F");
  leido.Find();
  ASSERT_FALSE(leido.IsNew());
  EXPECT_STREQ(leido.getDescTipoInversion(), "Plazo fijo");
  EXPECT_EQ(leido.getMontoMax().sql(), "50000.00");
  EXPECT_EQ(leido.getMontoMin().sql(), "1000.00");
  EXPECT_EQ(leido.getPlazoMax(), 360);

  // Changes only the record in memory. The call below is built from its own literals and the
  // formula's id, so this amount doesn't reach the server.
  leido.setMontoMin(60000);
  try {
    // The record would refuse first; the server refuses the same on its own.
    const Resultado r = Engine::Ejecuta(
        sqlf("select sputipoinversion('P''F','','',%i,'','','','','X',9,90,'N',0,0,'','',0,100,"
             "200,10);",
             calculo),
        conn);
    // Reached only if the server raises nothing; FAIL then leaves the test at once.
    FAIL() << "el servidor acepto un minimo mayor al maximo";
  } catch (const ErrorTexto& e) {
    EXPECT_STREQ(e.what(), "El monto minimo no puede ser mayor al monto maximo");
  }
  // Back under the stored maximum of 50000, so that Update passes the same rule.
  leido.setMontoMin(2000);
  leido.Update();
  EXPECT_EQ(valor("select montomin from tipoinversion where tipoinversionid = 'P''F'"), "2000.00");

  // The catalogue has to be loaded while the row exists, hence before the delete.
  Catalogo::LoadTipoInversiones();
  EXPECT_STREQ(Catalogo::TipoInversion("P'F").getDescTipoInversion(), "Plazo fijo");
  leido.Delete();
  EXPECT_EQ(cuenta("tipoinversion"), 0);
}

}  // namespace
