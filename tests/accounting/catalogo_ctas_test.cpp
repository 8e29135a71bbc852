/*
 * Exercises cCatalogo_Ctas, the account record, against a real database: its setters and change
 * flag, Check, and the calls that find, insert, change and delete a row. Records are compared by
 * turning them into a list of texts, so one comparison covers thirteen fields. Some tests also
 * trace the statements sent, to show what travels and that a refused record sends nothing. The
 * last test sends changes the server must refuse and compares the chart before and after. Accounts
 * that serve as parents are inserted before their children, because the server looks the parent
 * up.
 */
#include "accounting/catalogo_ctas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/lista.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

using Campos = std::vector<std::string>;

// A code as the chart keeps it: blank-padded to 24 characters.
std::string relleno(const std::string& codigo) { return codigo + std::string(24 - codigo.size(), ' '); }

// Two fixed decimals let amounts be compared as text: 1500 gives 1500.00, and the grouping digit
// 101 gives 101.00.
std::string numero(double x) {
  char texto[40];
  std::snprintf(texto, sizeof texto, "%.2f", x);
  return texto;
}

// The order matters to the tests: positions 11 and 12 are the year's debits and credits, and
// back() is the credits.
Campos campos(const cCatalogo_Ctas& c) {
  return {c.getCuentaID(),
          c.getCuentaAcumula(),
          c.getIdentificacion(),
          c.getCuentaNombre(),
          c.getTipo_Cta(),
          c.getEstado_Cta(),
          c.getFecha_Estado().AsChar(),
          c.getFecha_Ult_Mov().AsChar(),
          c.getNaturaleza(),
          numero(c.getDigito_Agrupador()),
          numero(c.getSaldo_Inic_Ejer()),
          numero(c.getCargos_Acum_Ejer()),
          numero(c.getAbonos_Acum_Ejer())};
}

// An account with what Check asks for; a parent is given as the chart keeps
// it, padded, the way the chart window takes it from the catalog.
cCatalogo_Ctas nuevaCuenta(const std::string& codigo, const std::string& acumula, const char* tipo,
                           const char* nombre, double saldo = 0) {
  cCatalogo_Ctas c;
  c.setCuentaID(codigo.c_str());
  // An empty parent stays empty; padding it would turn it into a code of 24 blanks.
  c.setCuentaAcumula(acumula.empty() ? "" : relleno(acumula).c_str());
  c.setIdentificacion("0");
  c.setCuentaNombre(nombre);
  c.setTipo_Cta(tipo);
  c.setNaturaleza("D");
  c.setSaldo_Inic_Ejer(saldo);
  c.setIsNew(true);
  return c;
}

class CuentaTest : public BaseDatosTest {
protected:
  // When the code is not stored, the record comes back with the code it was given and IsNew still
  // true, which is how a test tells that a row is gone.
  static cCatalogo_Ctas busca(const std::string& codigo) {
    cCatalogo_Ctas c;
    c.setCuentaID(codigo.c_str());
    c.Find();
    return c;
  }

  static void alta(const std::string& codigo, const std::string& acumula, const char* tipo,
                   const char* nombre, double saldo = 0) {
    cCatalogo_Ctas c = nuevaCuenta(codigo, acumula, tipo, nombre, saldo);
    c.AddNew();
  }

  // The chart as one text, to compare before and after. string_agg gives NULL on an empty table,
  // hence the coalesce; concat_ws skips a NULL parent, so a top account has one part less.
  std::string catalogo() const {
    return valor(
        "select coalesce(string_agg(concat_ws('|', cuentaid, cat_cuentaid, tipo_cta, cuentanombre,"
        " saldo_inic_ejer), ',' order by cuentaid), '') from catalogo_ctas");
  }
};

TEST_F(CuentaTest, IdaYVueltaConCadaCampo) {
  alta("1-00", "", "C", "Activo");
  alta("1-01", "", "C", "Disponibilidades");

  cCatalogo_Ctas caja;
  caja.setCuentaID("1-01-01");
  caja.setCuentaAcumula(relleno("1-00").c_str());
  caja.setIdentificacion("0");
  caja.setCuentaNombre("Caja de la sucursal O'Higgins");
  caja.setTipo_Cta("A");
  caja.setEstado_Cta("B");
  // Arguments go day, month, year: this is 5 March 2007.
  caja.setFecha_Estado(date(5, 3, 2007));
  caja.setFecha_Ult_Mov(date(30, 6, 2024));
  caja.setNaturaleza("D");
  caja.setDigito_Agrupador(101);
  caja.setSaldo_Inic_Ejer(1500);
  caja.setCargos_Acum_Ejer(250.75);
  caja.setAbonos_Acum_Ejer(100.25);
  caja.setIsNew(true);
  caja.AddNew();
  EXPECT_FALSE(caja.getDataChanged());
  EXPECT_FALSE(caja.IsNew());

  cCatalogo_Ctas leida = busca("1-01-01");
  EXPECT_FALSE(leida.IsNew());
  EXPECT_FALSE(leida.getDataChanged());
  // The year's debits and credits are what the vouchers give, not what was
  // sent: none yet.
  Campos enviada = campos(caja);
  // 250.75 and 100.25 were sent, yet both must read back as 0.00; the other eleven fields must
  // come back as sent.
  enviada[11] = enviada[12] = numero(0);
  EXPECT_EQ(campos(leida), enviada);

  // Changes each field but the code, which is the key Update finds the row by.
  leida.setCuentaAcumula(relleno("1-01").c_str());
  leida.setIdentificacion("5");
  leida.setCuentaNombre("Caja 'chica' de Muñoz");
  leida.setTipo_Cta("C");
  leida.setEstado_Cta("C");
  leida.setFecha_Estado(date(1, 1, 2025));
  leida.setFecha_Ult_Mov(date(15, 1, 2025));
  leida.setNaturaleza("A");
  leida.setDigito_Agrupador(9999);
  // The zero also lets the Delete below pass: the server refuses to delete an account that has a
  // balance.
  leida.setSaldo_Inic_Ejer(0);
  leida.setCargos_Acum_Ejer(0);
  leida.setAbonos_Acum_Ejer(0);
  leida.Update();
  EXPECT_FALSE(leida.getDataChanged());

  const Campos cambiada = campos(busca("1-01-01"));
  EXPECT_EQ(cambiada, campos(leida));
  // Guards the comparison above, which would also hold if the setters had changed nothing.
  EXPECT_NE(cambiada, enviada);

  leida.Delete();
  EXPECT_EQ(campos(leida), cambiada) << "Delete leaves the record as it was";
  EXPECT_TRUE(busca("1-01-01").IsNew());
  EXPECT_EQ(Engine::nivel(), 0);
}

// The code is padded however it was typed, and setting it again unpadded
// counts as a change. An account without a parent sends NULL in its place,
// dates go as year-month-day without leading zeros, amounts with six
// decimals; a code that is not stored leaves the record as it was.
TEST_F(CuentaTest, LaClaveViajaRellenaA24Caracteres) {
  cCatalogo_Ctas c = nuevaCuenta("1101", "", "A", "Caja", 1500);
  EXPECT_EQ(c.getCuentaID(), relleno("1101"));
  // Cleared here so that the next setter alone decides the flag.
  c.setDataChanged(false);
  c.setCuentaID("1101");
  EXPECT_TRUE(c.getDataChanged());
  c.setFecha_Estado(date(5, 3, 2007));
  const Campos antes = campos(c);

  TrazaSentencias traza(conn);
  c.Find();
  EXPECT_TRUE(c.IsNew());
  EXPECT_EQ(campos(c), antes);
  c.AddNew();
  // Find sends one query with no transaction, while AddNew wraps its insert in BEGIN and COMMIT.
  // The date that was not set travels as 1900-1-1, and the balance of 1500 as 1500.00.
  EXPECT_EQ(
      traza.sentencias(),
      (std::vector<std::string>{
          "SELECT * FROM spscatalogo_ctas('1101                    ');",
          "BEGIN;",
          "select spicatalogo_ctas('1101                    ',NULL,'0','Caja','A','','2007-3-5','1900-1-1',"
          "'D',0,1500.00,0.00,0.00);",
          "COMMIT;",
      }));
  // Looked up after the trace is compared, since this search sends a statement of its own.
  EXPECT_EQ(busca("1101").getCuentaID(), relleno("1101"));
}

TEST_F(CuentaTest, CheckDiceCadaMensajeEnOrdenSinEnviarNada) {
  cCatalogo_Ctas c;
  // Wrong values rather than missing ones: type B and heading 7 must draw the same messages as an
  // empty field.
  c.setTipo_Cta("B");
  c.setIdentificacion("7");
  c.setDataChanged(false);
  TrazaSentencias traza(conn);
  // An unchanged record is not written, even when it would fail Check.
  c.AddNew();
  c.Update();
  c.AddNewSucursales();

  c.setDataChanged(true);
  // A step holds the message expected now and the correction that gets past it. The same record
  // goes through the steps, so their order is the order in which Check looks at the fields;
  // swapping two would fail.
  const struct Paso {
    const char* mensaje;
    std::function<void(cCatalogo_Ctas&)> corrige;
  } pasos[] = {
      {"No ha especificado la cuenta.", [](cCatalogo_Ctas& r) { r.setCuentaID("6101"); }},
      {"No ha especificado el tipo de cuenta", [](cCatalogo_Ctas& r) { r.setTipo_Cta("C"); }},
      {"No ha especificado la Naturaleza", [](cCatalogo_Ctas& r) { r.setNaturaleza("A"); }},
      {"No ha especificado el Rubro de la cuenta", [](cCatalogo_Ctas& r) { r.setIdentificacion("6"); }},
      {"No ha especificado el nombre de la cuenta", [](cCatalogo_Ctas& r) { r.setCuentaNombre("Orden"); }},
  };
  for (const Paso& paso : pasos) {
    try {
      c.AddNew();
      ADD_FAILURE() << "sin el mensaje: " << paso.mensaje;
    } catch (const ErrorTexto& e) {
      EXPECT_STREQ(e.what(), paso.mensaje);
    }
    paso.corrige(c);
  }
  EXPECT_TRUE(c.Check());
  // A refused AddNew keeps the change flag, so the record can be corrected and sent again.
  EXPECT_TRUE(c.getDataChanged());
  EXPECT_TRUE(traza.sentencias().empty());
  EXPECT_EQ(Engine::nivel(), 0);
}

TEST(Cuenta, UnSetterMarcaElCambioSoloCuandoElValorCambia) {
  // There is no 31 February. Such a date counts as a change even when the record already holds the
  // same one, unlike a valid date.
  const date invalida(31, 2, 2024);
  const struct Caso {
    const char* que;
    std::function<void(cCatalogo_Ctas&)> cambia;
    bool cambio;
  } casos[] = {
      {"el mismo tipo", [](cCatalogo_Ctas& c) { c.setTipo_Cta("A"); }, false},
      {"el mismo saldo", [](cCatalogo_Ctas& c) { c.setSaldo_Inic_Ejer(1500); }, false},
      {"la misma fecha", [](cCatalogo_Ctas& c) { c.setFecha_Estado(date(5, 3, 2007)); }, false},
      {"la misma fecha invalida", [&](cCatalogo_Ctas& c) { c.setFecha_Ult_Mov(invalida); }, true},
      {"otro nombre", [](cCatalogo_Ctas& c) { c.setCuentaNombre("Caja general"); }, true},
  };
  for (const Caso& caso : casos) {
    // A fresh record per case, with the flag cleared after the dates are set, so it shows what one
    // setter did.
    cCatalogo_Ctas c = nuevaCuenta("1101", "", "A", "Caja", 1500);
    c.setFecha_Estado(date(5, 3, 2007));
    c.setFecha_Ult_Mov(invalida);
    c.setDataChanged(false);
    caso.cambia(c);
    EXPECT_EQ(c.getDataChanged(), caso.cambio) << caso.que;
  }
}

// The catalog loads the whole chart with two blanks; accounts come in code
// order byte by byte, blanks included, the order a sorted list keeps.
TEST_F(CuentaTest, LaSentenciaDeTodasLasFilasDaCadaCuentaEnOrdenDeCodigo) {
  // Inserted out of order, so a sorted answer can't come from the order of insertion.
  alta("2", "", "A", "Pasivo");
  alta("11", "", "C", "Caja");
  alta("1101", "11", "A", "Caja general");
  alta("1-01", "", "A", "Bancos");

  const Resultado r = Engine::Ejecuta("SELECT * FROM spscatalogo_ctas('  ');");
  Campos leidas;
  lista<cCatalogo_Ctas> ordenada;
  // Rows are read from last to first, which makes Insertar do the sorting itself; putting codes at
  // the front of leidas restores the order the server gave.
  for (int fila = PQntuples(res) - 1; fila >= 0; --fila) {
    cCatalogo_Ctas c;
    // Both flags are set the wrong way round so that Fill has to clear them.
    c.setDataChanged(true);
    c.setIsNew(true);
    c.Fill(fila);
    EXPECT_FALSE(c.getDataChanged());
    EXPECT_FALSE(c.IsNew());
    leidas.insert(leidas.begin(), c.getCuentaID());
    ordenada.Insertar(c);
  }
  // In bytes a blank comes before the hyphen and the hyphen before the digits: 1-01 goes before
  // 11, and 11 followed by blanks before 1101.
  const Campos esperadas = {relleno("1-01"), relleno("11"), relleno("1101"), relleno("2")};
  EXPECT_EQ(leidas, esperadas);
  Campos enLista;
  for (int i = 0; i < ordenada.count; ++i) enLista.push_back(ordenada.Item(i).getCuentaID());
  EXPECT_EQ(enLista, esperadas);
  EXPECT_STREQ(ordenada.Item(1).getCuentaAcumula(), "") << "no parent reads as an empty code";
  EXPECT_EQ(ordenada.Item(2).getCuentaAcumula(), relleno("11"));
}

// Report queries may return a NULL date: the record keeps the one it held.
TEST_F(CuentaTest, UnaFechaNulaConservaLaQueTenia) {
  cCatalogo_Ctas c;
  c.setFecha_Estado(date(5, 3, 2007));
  c.setCuentaAcumula("11");
  // The literal columns have no names of their own, so Fill must take the values by position, in
  // the same order as the thirteen fields compared here.
  const Resultado r = Engine::Ejecuta(
      "select '1101'::char(24), null::char(24), '0', 'Caja', 'A', 'A', null::text, '2024-06-30', 'D',"
      " 101, 1.5, 2.25, 3.75;");
  c.Fill(0);
  EXPECT_EQ(c.getFecha_Estado(), date(5, 3, 2007));
  EXPECT_EQ(c.getFecha_Ult_Mov(), date(30, 6, 2024));
  // A NULL parent, unlike a NULL date, does replace the old value: 11 becomes empty.
  EXPECT_STREQ(c.getCuentaAcumula(), "");
  EXPECT_EQ(campos(c).back(), "3.75");
}

// The window sends no state and the empty date for a new account: the
// server opens it active today, without a movement yet, and a later change
// that sends no date keeps the stored one.
TEST_F(CuentaTest, UnaCuentaSinEstadoNiFechasAbreActivaHoy) {
  alta("1101", "", "A", "Caja");
  cCatalogo_Ctas leida = busca("1101");
  EXPECT_STREQ(leida.getEstado_Cta(), "A");
  EXPECT_EQ(leida.getFecha_Estado(), today());
  // No movement yet reads back as the empty date.
  EXPECT_EQ(leida.getFecha_Ult_Mov(), date());

  // Only the name changes here; the blank state and the empty date must leave the stored A and
  // today's date alone.
  leida.setEstado_Cta("");
  leida.setFecha_Estado(date());
  leida.setCuentaNombre("Caja general");
  leida.Update();
  const cCatalogo_Ctas cambiada = busca("1101");
  EXPECT_STREQ(cambiada.getCuentaNombre(), "Caja general");
  EXPECT_STREQ(cambiada.getEstado_Cta(), "A");
  EXPECT_EQ(cambiada.getFecha_Estado(), today());
}

// A refused write throws the server's message with the caller's transaction
// open; the rollback leaves the chart as it was.
TEST_F(CuentaTest, ElServidorRechazaLoQueDesordenariaElCatalogo) {
  // The cases lean on these rows: 1 is a summary with a child that has a balance, 2 takes postings
  // and so can't be a parent, and 3 has a summary below it to close a circle with.
  alta("1", "", "C", "Activo");
  alta("1-01", "1", "A", "Caja", 100);
  alta("2", "", "A", "Pasivo");
  alta("3", "", "C", "Capital");
  alta("3-01", "3", "C", "Capital contribuido");
  const std::string antes = catalogo();

  const struct Caso {
    const char* que;
    std::function<void()> opera;
    const char* mensaje;
  } casos[] = {
      {"codigo repetido", [] { nuevaCuenta("2", "", "A", "Otro pasivo").AddNew(); }, "Ya existe la cuenta 2"},
      // The record refuses a code of blanks itself; the server does too.
      {"codigo de blancos",
       [] {
         ejecutaEscritura("select spicatalogo_ctas('" + std::string(24, ' ') +
                          "',NULL,'0','Sin codigo','A','','','','D',0,0,0,0);");
       },
       "No ha especificado la cuenta."},
      {"acumula a una que no existe", [] { nuevaCuenta("4", "9", "A", "Huerfana").AddNew(); },
       "No existe la cuenta acumuladora 9"},
      {"acumula a una afectable", [] { nuevaCuenta("2-01", "2", "A", "Ahorro").AddNew(); },
       "La cuenta acumuladora 2 debe ser acumulable"},
      {"acumula a si misma", [] { nuevaCuenta("5", "5", "C", "Circular").AddNew(); },
       "La cuenta 5 no puede acumular a si misma"},
      {"acumula a su subcuenta",
       [] {
         // Account 3-01 already adds up into 3, so hanging 3 from it would make a loop.
         cCatalogo_Ctas c = busca("3");
         c.setCuentaAcumula(relleno("3-01").c_str());
         c.Update();
       },
       "La cuenta 3 no puede acumular a una de sus subcuentas"},
      {"cambio de una que no existe", [] { nuevaCuenta("8", "", "A", "Nada").Update(); },
       "No existe la cuenta 8"},
      {"acumuladora vuelta afectable",
       [] {
         cCatalogo_Ctas c = busca("1");
         c.setTipo_Cta("A");
         c.Update();
       },
       "La cuenta 1 tiene cuentas que acumulan a ella: debe ser acumulable"},
      {"digito agrupador de cinco cifras",
       [] {
         // One digit too many: 9999 is the highest value the server takes.
         cCatalogo_Ctas c = nuevaCuenta("6", "", "A", "Orden");
         c.setDigito_Agrupador(12345);
         c.AddNew();
       },
       "El digito agrupador debe ser un numero entero de 0 a 9999"},
      {"borrar una acumuladora", [] { busca("1").Delete(); },
       "La cuenta 1 tiene cuentas que acumulan a ella: no se puede borrar"},
      {"borrar una con saldo", [] { busca("1-01").Delete(); },
       "La cuenta 1-01 tiene saldo en el ejercicio: no se puede borrar"},
      {"borrar una que no existe", [] { nuevaCuenta("8", "", "A", "Nada").Delete(); },
       "No existe la cuenta 8"},
  };
  for (const Caso& caso : casos) {
    try {
      caso.opera();
      ADD_FAILURE() << caso.que;
    } catch (const ErrorTexto& e) {
      // Looks for the message inside the text, because the error may carry more than the server's
      // sentence.
      EXPECT_NE(std::string(e.what()).find(caso.mensaje), std::string::npos) << caso.que << ": " << e.what();
    }
    // Checked after each case so that a transaction left open is blamed on the case that left it
    // and not on the next one.
    EXPECT_EQ(Engine::nivel(), 0) << caso.que;
  }
  // Compares code, parent, type, name and balance of the whole chart, so a refused case that still
  // wrote one of them shows here.
  EXPECT_EQ(catalogo(), antes);
}

}  // namespace
