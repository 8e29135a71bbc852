/*
 * Checks three records kept with a loan: its guarantee, its documentation and the income data. The
 * first two tests need no database and walk a record through its Check, where mending one fault
 * must bring out the next message. The others run on BaseDatosTest: they save a record, compare
 * the SQL sent with an exact text, then read it back through a second, empty object, so that what
 * is compared comes from the database and not from memory. Refusals by the server must arrive as
 * ErrorTexto.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "loans/datoingreso.h"
#include "loans/documentacion.h"
#include "loans/garantia.h"
#include "support/basedatos.h"
#include "support/pasoscheck.h"
#include "support/traza.h"

namespace {

// The pairs hold the message expected and the change that mends it, so their order must follow the
// order of the rules in Check. The last change sets 31 February 2024, which is no calendar day;
// the saving test below shows what is sent for such a date.
TEST(Documentacion, CheckEnOrden) {
  cDocumentacion d;
  d.setFechaNotificacion(date(""));  // year 0
  revisaEnOrden<cDocumentacion>(
      d, {{"No se especifico si la documentación del socio es completa o no",
           [](cDocumentacion& r) { r.setDocuCompletaSocio("N"); }},
          {"No ha especificado la documentación faltante del socio",
           [](cDocumentacion& r) { r.setDocuFaltanteSocio("Comprobante de domicilio"); }},
          {"No se especifico si la documentaciónn del prestamo es completa o no",
           [](cDocumentacion& r) { r.setDocuCompletaPres("N"); }},
          {"No ha espeficidado la fecha de notificación",
           [](cDocumentacion& r) { r.setFechaNotificacion(date(31, 2, 2024)); }}});
}

TEST(DatoIngreso, CheckEnOrdenYLosCerosPasan) {
  // The six values of -1 mark income, other income, dependents, expenses, savings and marital
  // status as not given. Zero can't serve for that, because it is a valid answer: the steps below
  // mend these faults with 0.
  cDatoIngreso d(0, "", "", "", -1, -1, -1, -1, -1, -1, false, false);
  revisaEnOrden<cDatoIngreso>(
      d,
      {{"No se ha especificado la ocupacion", [](cDatoIngreso& r) { r.setOcupacion("Chofer"); }},
       {"No se ha especificado los ingresos mensuales", [](cDatoIngreso& r) { r.setIngresosMensuales(0); }},
       {"No se ha especificado", [](cDatoIngreso& r) { r.setOtrosIngresos(0); }},
       {"No se ha especificado el numero de dependientes", [](cDatoIngreso& r) { r.setNo_Dependientes(0); }},
       {"No se ha especificado el Total de Egresos", [](cDatoIngreso& r) { r.setTotalEgresos(0); }},
       {"No se ha especificado el Ahorro Mensual", [](cDatoIngreso& r) { r.setAhorroMensual(0); }},
       {"No se ha especificado el estado civil", [](cDatoIngreso& r) { r.setEstadoCivil(0); }}});
}

using ExpedienteTest = BaseDatosTest;

// Written, read back and changed; the further id 0 travels as NULL and the
// dates as ten characters.
TEST_F(ExpedienteTest, GarantiaIdaYVuelta) {
  cGarantia g;
  g.setPrestamoID(300);
  g.setNoHip("H-12");
  g.setFolio("Folio de O'Hara");
  g.setFechaRegistro(date(5, 3, 2024));
  g.setFechaVencimiento(date(5, 3, 2034));
  g.setDescripcion("Casa habitacion");
  {
    // The inner block ends the trace before the reads that follow, so the list holds just what
    // AddNew sent. Index 1 is used because another statement goes out ahead of the insert.
    TrazaSentencias traza(conn);
    g.AddNew();
    EXPECT_EQ(traza.sentencias().at(1),
              "select spigarantia(NULL,300,NULL,'H-12','Folio de O''Hara','2024-03-05','2034-03-05',"
              "'Casa habitacion');");
  }
  // AddNew clears the changed flag but leaves the id at 0, so this object can't tell which row it
  // became. That is why the test goes on with a second object found through the loan.
  EXPECT_EQ(g.getGarantiaID(), 0) << "the id drawn is not read back";
  EXPECT_FALSE(g.getDataChanged());

  cGarantia leida;
  leida.setPrestamoID(300);
  leida.FindPorPrestamo();
  ASSERT_FALSE(leida.IsNew());
  EXPECT_STREQ(leida.getFolio(), "Folio de O'Hara");
  EXPECT_TRUE(leida.getFechaVencimiento() == date(5, 3, 2034));
  EXPECT_EQ(leida.getOtroID(), 0);
  leida.setDescripcion("Terreno");
  leida.Update();
  // In SQL, joining text with NULL gives NULL, so coalesce turns the missing id into a word that
  // can be compared. It also proves that Update kept the NULL and didn't write 0.
  EXPECT_EQ(valor("select descripcion || '|' || coalesce(otroid::text, 'NULL') from garantias"),
            "Terreno|NULL");

  cGarantia deSolicitud;
  deSolicitud.setPrestamoID(300);
  TrazaSentencias traza(conn);
  deSolicitud.FindPorSolicitud();  // no application id: nothing is sent
  EXPECT_TRUE(traza.sentencias().empty());
}

TEST_F(ExpedienteTest, DocumentacionIdaYVueltaEHistorial) {
  cDocumentacion d;
  d.setDocuCompletaSocio("N");
  d.setDocuFaltanteSocio("Acta de nacimiento");
  d.setDocuCompletaPres("S");
  d.setFechaNotificacion(date(31, 2, 2024));  // not a date: goes as 1900-1-1
  {
    TrazaSentencias traza(conn);
    d.AddNew();
    EXPECT_EQ(traza.sentencias().at(1),
              "select spidocumentacion( 'N','Acta de nacimiento','S','','1900-1-1' );");
  }
  // Unlike the guarantee, this record gets its new id from AddNew, and the Update and Find below
  // depend on it.
  ASSERT_GT(d.getDocumentacionID(), 0);
  d.setDocuFaltantePres("Pagare");
  {
    TrazaSentencias traza(conn);
    d.Update();
    const std::string cambio = traza.sentencias().at(1);
    // On update the text travels padded with blanks to 254 characters: the 18 of "Acta de
    // nacimiento" and 236 spaces. The read further down expects it without the padding.
    EXPECT_NE(cambio.find("'Acta de nacimiento" + std::string(254 - 18, ' ') + "'"), std::string::npos)
        << cambio;
  }
  // The note mixes double quotes, single quotes and a final backslash, which must come back
  // unchanged. No Update follows, so GuardaHistorial has to store it by itself.
  d.GuardaHistorial("Se llamo a \"Ana\" y dijo 'manana'\\");
  cDocumentacion leida;
  leida.setDocumentacionID(d.getDocumentacionID());
  leida.Find();
  EXPECT_STREQ(leida.getDocuFaltanteSocio(), "Acta de nacimiento");
  EXPECT_STREQ(leida.getDocuFaltantePres(), "Pagare");
  EXPECT_STREQ(leida.getHistorial(), "Se llamo a \"Ana\" y dijo 'manana'\\");
  leida.HistoricoDefault();
  EXPECT_STRNE(leida.getHistorial(), "");

  cDocumentacion invalida = leida;
  invalida.setDocuCompletaSocio("X");  // the server refuses it, and says so
  EXPECT_THROW(invalida.Update(), ErrorTexto);
}

// Amounts travel with two decimals; the server refuses what the client's
// Check would (a negative income) and the refusal reaches the caller.
TEST_F(ExpedienteTest, DatoIngresoIdaYVueltaYRechazos) {
  cDatoIngreso d(0, "Luz O'Campo", "Taller", "Mecanico", 12500.5, 0, 2, 8000, 1500.25, 1, true, true);
  {
    TrazaSentencias traza(conn);
    d.AddNew();
    // Amounts are filled up to two decimals, 12500.5 becoming 12500.50, and the apostrophe is
    // doubled. The id and the two flags given to the constructor are not among the arguments.
    EXPECT_EQ(traza.sentencias().at(1),
              "select spidatoingreso('Luz O''Campo','Taller','Mecanico',12500.50,0.00,2,8000.00,1500.25,1);");
  }
  ASSERT_GT(d.getDatoIngresoID(), 0);
  cDatoIngreso leido;
  leido.setDatoIngresoID(d.getDatoIngresoID());
  leido.Find();
  EXPECT_STREQ(leido.getNombreDelConyuge(), "Luz O'Campo");
  EXPECT_EQ(leido.getAhorroMensual().sql(), "1500.25");

  // These go straight to the server and so bypass the record's Check: a negative income, an empty
  // occupation, and an update of an id that has no row. The count after them shows that the
  // refused inserts left nothing.
  for (const char* sentencia :
       {"select spidatoingreso('','','Chofer',-1,0,0,0,0,0);", "select spidatoingreso('','','',1,0,0,0,0,0);",
        "select spudatoingreso(999999,'','','Chofer',1,0,0,0,0,0);"})
    EXPECT_THROW(Engine::Ejecuta(sentencia), ErrorTexto) << sentencia;
  EXPECT_EQ(cuenta("datoingreso"), 1);

  leido.Delete();
  EXPECT_EQ(cuenta("datoingreso"), 0);
  // A second delete finds no row, and that counts as an error and not as a silent success.
  EXPECT_THROW(leido.Delete(), ErrorTexto) << "a row already deleted";
}

}  // namespace
