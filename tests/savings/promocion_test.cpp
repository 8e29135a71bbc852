/*
 * Checks how promotion types and member enrolments are validated, stored, reloaded and updated.
 * The first two tests need no fixture: they fill objects field by field and compare the message of
 * their check. The other two save through the objects, then confirm the result by tracing the SQL
 * sent on the fixture's connection and by querying the tables directly. A type has to be saved
 * before a member can be enrolled, because the enrolment carries the id the type receives on
 * saving.
 */
#include "savings/promocion.h"

#include <gtest/gtest.h>

#include <string>

#include "ahorrobd.h"
#include "foundation/conexiones.h"
#include "savings/catalogo_ahorro.h"
#include "savings/tipopromocion.h"
#include "support/mensajecheck.h"
#include "support/traza.h"

namespace {

TEST(TipoPromocion, CheckReportaLaPrimeraFalta) {
  // Each row fills in at least as much as the one before, so the expected message also fixes the
  // order of the checks. An unset date, 1 January 1900 and an empty date all count as missing.
  // Status -1 is missing too, while 0 is a real value: with it the check moves on to the
  // description.
  struct Caso {
    const char* movimiento;
    date inicio;
    const char* condicion;
    int estatus;
    const char* descripcion;
    const char* falta;
  } casos[] = {
      {"", date(), "", -1, "", "No ha especificado el Tipo de movimiento"},
      {"AH", date(), "", -1, "", "No ha especificado la fecha de incio"},
      {"AH", date(1, 1, 1900), "", -1, "", "No ha especificado la fecha de incio"},
      {"AH", date(""), "", -1, "", "No ha especificado la fecha de incio"},
      {"AH", date(1, 3, 2026), "", -1, "", "No ha especificado la condicion"},
      {"AH", date(1, 3, 2026), "Saldo minimo", -1, "", "No ha especificado el Estatus"},
      {"AH", date(1, 3, 2026), "Saldo minimo", 0, "", "No ha especificado la descripcion"},
      {"AH", date(1, 3, 2026), "Saldo minimo", 2, "Verano", ""},
  };
  for (const Caso& caso : casos) {
    cTipoPromocion t;
    t.setTipoMovimientoID(caso.movimiento);
    t.setFechaInicial(caso.inicio);
    t.setCondicion(caso.condicion);
    t.setEstatus(caso.estatus);
    t.setDescripcion(caso.descripcion);
    EXPECT_EQ(mensajeDeCheck(t), caso.falta) << caso.falta;
  }
}

// Same scheme as for the types: here 0 stands for a missing type or member, and -1 for a missing
// status. The last row sets no leaving date and still passes, so that date is optional.
TEST(Promocion, CheckReportaLaPrimeraFalta) {
  struct Caso {
    int tipo;
    date alta;
    long socio;
    int estatus;
    const char* falta;
  } casos[] = {
      {0, date(), 0, -1, "No ha especificado el Tipo de promocion"},
      {3, date(), 0, -1, "No ha especificado la fecha de alta"},
      {3, date(1, 1, 1900), 0, -1, "No ha especificado la fecha de alta"},
      {3, date(2, 3, 2026), 0, -1, "No ha especificado el socio"},
      {3, date(2, 3, 2026), 9, -1, "No ha especificado el Estatus"},
      {3, date(2, 3, 2026), 9, 1, ""},
  };
  for (const Caso& caso : casos) {
    cPromocion p;
    p.setTipoPromocionID(caso.tipo);
    p.setFechaAlta(caso.alta);
    p.setSocioID(caso.socio);
    p.setEstatus(caso.estatus);
    EXPECT_EQ(mensajeDeCheck(p), caso.falta) << caso.falta;
  }
}

class PromocionTest : public ContratosTest {
protected:
  // Builds a type in memory only; the caller saves it with AddNew. Status 0 is valid, and the end
  // date is the one part, besides the description, that varies between tests.
  static cTipoPromocion tipo(const char* descripcion, date fin) {
    cTipoPromocion t;
    t.setTipoMovimientoID("AH");
    t.setFechaInicial(date(1, 3, 2026));
    t.setFechaFinal(fin);
    // The comma and the apostrophe are deliberate test data: the apostrophe must be doubled in the
    // SQL sent and come back single when read.
    t.setCondicion("Saldo minimo de 1,000 con ahorro de O'Brien");
    t.setEstatus(0);
    t.setDescripcion(descripcion);
    return t;
  }
};

// Without an end date the type travels with the zero date, is stored with
// none, and is updated with the form that has none; with one, the other.
TEST_F(PromocionTest, ElTipoSinFechaFinalUsaLaFormaSinElla) {
  cTipoPromocion t = tipo("Verano", date(""));
  {
    // The inner block limits the trace to this one save, which must send exactly three statements;
    // only the second, the function call, is compared.
    TrazaSentencias traza(conn);
    t.AddNew();
    ASSERT_EQ(traza.sentencias().size(), 3u);
    EXPECT_EQ(traza.sentencias()[1],
              "SELECT spitipopromocion('AH','2026-03-01','0000-00-00','Saldo minimo de 1,000 con ahorro de "
              "O''Brien',0,'Verano');");
  }
  ASSERT_GT(t.getTipoPromocionID(), 0);
  EXPECT_EQ(valor("select fechafinal is null from tipopromocion"), "t");

  // A fresh object holding just the id, so whatever it shows after Find came from the database.
  cTipoPromocion leido;
  leido.setTipoPromocionID(t.getTipoPromocionID());
  leido.Find();
  EXPECT_FALSE(leido.IsNew());
  EXPECT_EQ(leido.getFechaFinal().year(), 0);
  EXPECT_STREQ(leido.getCondicion(), "Saldo minimo de 1,000 con ahorro de O'Brien");
  leido.setEstatus(1);
  {
    TrazaSentencias traza(conn);
    leido.Update();
    ASSERT_EQ(traza.sentencias().size(), 3u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the statement begins with this text. The condition follows the start date directly, which
    // shows that no end date was passed.
    EXPECT_EQ(
        traza.sentencias()[1].rfind(
            "SELECT sputipopromocion(" + std::to_string(t.getTipoPromocionID()) + ",'AH','2026-03-01','Saldo",
            0),
        0u)
        << traza.sentencias()[1];
  }
  leido.setFechaFinal(date(31, 8, 2026));
  leido.Update();
  // The status 1 set before the earlier update must survive this one, which changes only the end
  // date.
  EXPECT_EQ(valor("select concat_ws('|', estatus, fechafinal) from tipopromocion"), "1|2026-08-31");

  // The catalog keeps the types by id.
  tipo("Invierno", date(31, 1, 2027)).AddNew();
  Catalogo::LoadTipoPromociones();
  ASSERT_EQ(Catalogo::TipoPromociones.count, 2);
  // "Verano" was saved first and comes first, although "Invierno" precedes it alphabetically.
  EXPECT_STREQ(Catalogo::TipoPromociones.Item(0).getDescripcion(), "Verano");
  EXPECT_STREQ(Catalogo::TipoPromociones.Item(1).getDescripcion(), "Invierno");
  // The catalog outlives the test, so it is emptied to keep these rows from reaching later ones.
  Catalogo::TipoPromociones.RemoverTodos();
}

// An enrolment saved lists as "Vigente" among the promotion's members; one
// loaded without a leaving date is updated with the form that has none; a
// type with members cannot be deleted.
TEST_F(PromocionTest, UnaInscripcionGuardadaSeListaYElTipoNoSeBorra) {
  cTipoPromocion t = tipo("Verano", date(""));
  t.AddNew();
  cPromocion p;
  p.setTipoPromocionID(t.getTipoPromocionID());
  p.setSocioID(socioId);
  p.setFechaAlta(date(2, 3, 2026));
  p.setEstatus(0);
  p.setIsNew(true);
  p.AddNew();
  ASSERT_GT(p.getPromocionID(), 0);
  EXPECT_EQ(valor("select fechabaja is null from promocion"), "t") << "1900-01-01 is no date";
  // concat_ws skips nulls, so a null column would shorten the text and fail the comparison.
  EXPECT_EQ(valor("select concat_ws('|', clavesocioint, nombre, fechaalta, estatus, promocionid) from "
                  "spspromocionxtipo(" +
                  std::to_string(t.getTipoPromocionID()) + ")"),
            "0001-1|Rosa Perez Luna|2026-03-02|0|" + std::to_string(p.getPromocionID()));

  cPromocion leida;
  leida.setPromocionID(p.getPromocionID());
  leida.Find();
  EXPECT_FALSE(leida.IsNew());
  EXPECT_EQ(leida.getSocioID(), socioId);
  leida.setEstatus(1);
  {
    TrazaSentencias traza(conn);
    leida.Update();
    ASSERT_EQ(traza.sentencias().size(), 3u);
    EXPECT_EQ(traza.sentencias()[1], "SELECT spupromocion(" + std::to_string(p.getPromocionID()) + "," +
                                         std::to_string(t.getTipoPromocionID()) + "," +
                                         std::to_string(socioId) + ",'2026-03-02',1);");
  }
  try {
    t.Delete();
    // Reached only when Delete returns without throwing.
    ADD_FAILURE() << "borrada con socios inscritos";
  } catch (const ErrorTexto& e) {
    EXPECT_NE(std::string(e.what()).find("tiene socios inscritos y no puede borrarse"), std::string::npos)
        << e.what();
  }
  // The refused deletion must leave the type's row in place.
  EXPECT_EQ(cuenta("tipopromocion"), 1);
}

}  // namespace
