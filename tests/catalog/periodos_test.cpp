/*
 * Exercises the records tied to dates and months: rates, surcharges, the inpc index and
 * non-working days. The tests set up a record, capture both standard output and the statement
 * trace around a write, and then query the tables. Some writes echo their statement to standard
 * output, so captures are used to compare that echo or just to swallow it. Every CaptureStdout has
 * to be closed by GetCapturedStdout before the next one starts, since googletest allows a single
 * capture at a time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fichas.h"
#include "foundation/conexiones.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

using PeriodosTest = BaseDatosTest;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

// Gives a complete rate that passes Check, so each test changes only the field it is about. The
// arguments of date go day, month, year: date(31, 12, 2024) travels as '2024-12-31'.
cTasa tasaDe2024() {
  cTasa t;
  t.setTipoPrestamoID("P1");
  t.setTipoInversionID("I1");
  t.setTipoMovimientoID("M1");
  t.setFechaInicial(date(1, 1, 2024));
  t.setFechaFinal(date(31, 12, 2024));
  t.setTasaNormal(12.5);
  t.setTasaMoratorio(36);
  return t;
}

TEST_F(PeriodosTest, UnaTasaViajaConSusFechasYSigueNuevaTrasRegistrarse) {
  cTasa t = tasaDe2024();
  t.setIsNew(true);
  TrazaSentencias traza(conn);
  CaptureStdout();
  t.AddNew();
  const std::string alta = "SELECT spitasa('P1','I1','M1','2024-01-01','2024-12-31',12.5,36);";
  // Only the insert is echoed; BEGIN and COMMIT appear in the trace alone.
  EXPECT_EQ(GetCapturedStdout(), alta + "\n");
  EXPECT_EQ(traza.sentencias(), (std::vector<std::string>{"BEGIN;", alta, "COMMIT;"}));
  // AddNew clears the change flag but leaves the record new, so a caller that picks between AddNew
  // and Update by IsNew will insert again.
  EXPECT_TRUE(t.IsNew());
  EXPECT_FALSE(t.getDataChanged());
  const long primera = t.getTasaID();

  // Chosen again by IsNew, a further change registers another rate.
  t.setTasaNormal(13);
  if (t.IsNew()) t.AddNew();
  // The second save took another id and left the first row in place, hence two rows with the same
  // period.
  EXPECT_NE(t.getTasaID(), primera);
  EXPECT_EQ(cuenta("tasa"), 2);
  EXPECT_EQ(valor("select string_agg(fechainicial || '..' || fechafinal, ',') from tasa"),
            "2024-01-01..2024-12-31,2024-01-01..2024-12-31");
}

// A rate that ends before it starts would never apply: refused. Without an
// end it is open.
TEST_F(PeriodosTest, UnaTasaQueEmpiezaDespuesDeTerminarNoPasaLaRevision) {
  cTasa t = tasaDe2024();
  t.setFechaInicial(date(1, 1, 2025));
  // The inner try compares the message and then rethrows, because EXPECT_THROW must still see the
  // exception leave the block.
  EXPECT_THROW(
      {
        try {
          t.Check();
        } catch (const ErrorTexto& e) {
          EXPECT_STREQ(e.what(), "La fecha inicial no puede ser posterior a la fecha final");
          throw;
        }
      },
      ErrorTexto);
  t.setFechaFinal(date());
  EXPECT_TRUE(t.Check());
  // The end date is still empty here, so it is the missing start alone that makes Check throw.
  t.setFechaInicial(date());
  EXPECT_THROW(t.Check(), ErrorTexto);
}

TEST_F(PeriodosTest, LosRecargosDejanRastroDeSuAltaYElInpcNo) {
  cRecargos recargo;
  recargo.setAno(2024);
  recargo.setMes(3);
  recargo.setPorcentaje(1.5);
  cInpc inpc;
  inpc.setAno(2024);
  inpc.setMes(3);
  inpc.setInpc(133.975);
  TrazaSentencias traza(conn);
  CaptureStdout();
  recargo.AddNew();
  inpc.AddNew();
  // Both records write in a transaction of their own, but only the surcharge echoes its statement;
  // the index stays silent.
  EXPECT_EQ(GetCapturedStdout(), "select spirecargos(2024,3,1.5);\n");
  EXPECT_EQ(traza.sentencias(),
            (std::vector<std::string>{"BEGIN;", "select spirecargos(2024,3,1.5);", "COMMIT;", "BEGIN;",
                                      "select spiinpc(2024,3,133.975);", "COMMIT;"}));
}

// The client lets any month through its Check; the tables refuse those
// outside 1..12 and the server says why.
TEST_F(PeriodosTest, UnMesFueraDelAnoLoRechazaLaBaseDeDatos) {
  const struct Caso {
    const char* que;
    std::function<void(int mes)> alta;
  } casos[] = {
      {"inpc",
       [](int mes) {
         cInpc r;
         r.setAno(2024);
         r.setMes(mes);
         r.setInpc(134);
         EXPECT_TRUE(r.Check());
         r.AddNew();
       }},
      {"recargos",
       [](int mes) {
         cRecargos r;
         r.setAno(2024);
         r.setMes(mes);
         r.setPorcentaje(1.47);
         EXPECT_TRUE(r.Check());
         r.AddNew();
       }},
  };
  for (const Caso& c : casos) {
    // One month above the range and one below it; both pass Check and must be stopped by the
    // database.
    for (int mes : {13, 0}) {
      CaptureStdout();
      try {
        c.alta(mes);
        ADD_FAILURE() << c.que << " " << mes;
      } catch (const ErrorTexto& e) {
        const std::string esperado =
            "El mes " + std::to_string(mes) + " no es valido: debe estar entre 1 y 12";
        // Searched as a part of the text, so the server's message may carry more around it.
        EXPECT_NE(std::string(e.what()).find(esperado), std::string::npos) << e.what();
      }
      // Reached whether or not the write threw, as the exception is caught above; otherwise the
      // next turn would open a second capture.
      GetCapturedStdout();
    }
  }
  EXPECT_EQ(cuenta("inpc"), 0);
  EXPECT_EQ(cuenta("recargos"), 0);
}

// The day read from the table is the one Update moves, also when the record
// is a copy of a catalog entry, as the window uses it.
TEST_F(PeriodosTest, CambiarUnDiaInhabilMueveElDiaLeido) {
  ejecuta("insert into inabil values ('2024-12-24'), ('2024-12-31');");
  const Resultado r = Engine::Ejecuta("SELECT * FROM inabil order by fecha;");
  cInabil delCatalogo;
  // Row 0 is 2024-12-24 because the query orders by date. The result r stays in scope while Fill
  // reads the row.
  delCatalogo.Fill(0);

  cInabil dia = delCatalogo;
  dia.setFecha(date(25, 12, 2024));
  TrazaSentencias traza(conn);
  CaptureStdout();
  dia.Update();
  // The where clause carries the day that was read, not the one just set, so the copy must have
  // taken that original day along with the visible one.
  const std::string cambio = "update inabil set fecha='2024-12-25' where fecha='2024-12-24';";
  EXPECT_EQ(GetCapturedStdout(), cambio + "\n");
  EXPECT_EQ(traza.sentencias(), (std::vector<std::string>{"BEGIN;", cambio, "COMMIT;"}));
  EXPECT_EQ(valor("select string_agg(fecha::text, ',' order by fecha) from inabil"), "2024-12-25,2024-12-31");

  // Moved again, from where it now is.
  dia.setFecha(date(26, 12, 2024));
  CaptureStdout();
  // The first Update also has to renew the remembered day: this one looks for 2024-12-25, and with
  // the old 2024-12-24 it would find no row.
  dia.Update();
  GetCapturedStdout();
  EXPECT_EQ(valor("select string_agg(fecha::text, ',' order by fecha) from inabil"), "2024-12-26,2024-12-31");
}

TEST_F(PeriodosTest, CambiarUnDiaQueYaNoEstaEsUnaFalla) {
  ejecuta("insert into inabil values ('2024-12-24');");
  cInabil dia;
  dia.setFecha(date(24, 12, 2024));
  CaptureStdout();
  dia.Find();
  // Removes the row behind the record's back, after Find has already remembered its day.
  ejecuta("delete from inabil;");
  dia.setFecha(date(25, 12, 2024));
  try {
    dia.Update();
    ADD_FAILURE();
  } catch (const ErrorTexto& e) {
    // The message names the remembered day, the 24th, and not the new one, the 25th.
    EXPECT_STREQ(e.what(), "El dia 24/12/2024 no esta registrado como inhabil");
  }
  GetCapturedStdout();
  // The change is still pending after the failure, so the flag must not be cleared.
  EXPECT_TRUE(dia.getDataChanged());
  EXPECT_EQ(cuenta("inabil"), 0);
}

}  // namespace
