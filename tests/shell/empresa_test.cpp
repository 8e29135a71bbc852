/*
 * Runs cEmpresa against a real database and checks the results with direct SQL, so a fault in the
 * class's own reading cannot hide one in its writing. Check is driven from a blank record to a
 * full one, while the saving tests start from completa(), a full record for company 1. Update
 * changes a row that must already exist, Find loads by the id set beforehand, and AddNew and
 * Delete handle the row's creation and removal. The fixture gives each test companies 1 and 2, and
 * the second reveals a write that reaches too far.
 */
#include "shell/empresa.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/conexiones.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

class EmpresaTest : public BaseDatosTest {
protected:
  // The company row and a second row that no save may touch.
  void SetUp() override {
    BaseDatosTest::SetUp();
    ejecuta(
        "insert into empresa (empresaid, nombrecaja, sucid) values (1, 'Caja Uno', '0001'), "
        "(2, 'Otra Caja', '0002')");
  }
  // The cast to text lets dates, integers and decimals be compared as plain strings, in the form
  // the server prints them. The column name is pasted into the statement as it stands, so pass
  // only literal column names.
  std::string columna(const std::string& nombre, int id = 1) {
    return valor("select " + nombre + "::text from empresa where empresaid = " + std::to_string(id));
  }
};

// Filling the record field by field in the order Check tests them brings out
// each message in turn, and the full record passes.
TEST_F(EmpresaTest, CheckDaCadaMensajeEnSuOrden) {
  cEmpresa e;
  // Each pair holds the message expected while a field is still missing and the setter that then
  // supplies it. The lambdas capture e by reference, so they fill the same record that the loop
  // checks.
  const std::pair<const char*, std::function<void()>> pasos[] = {
      {"Falta la capturar el nombre de la caja", [&] { e.setNombreCaja("Caja"); }},
      {"Falta capturar el rfc de la caja", [&] { e.setRFCCaja("CSO980312KT4"); }},
      {"No ha especificado", [&] { e.setSucID("0001"); }},
      {"No ha especificado el interes mimino ", [&] { e.setInteresMinimo(1); }},
      {"No ha especificado el formato de la cuenta", [&] { e.setFormatoCuenta("9-99-99"); }},
      {"No ha especificado si aplica reprocidad", [&] { e.setAplicaReciprocidad("N"); }},
      {"No ha especificado el gerente", [&] { e.setGerente("G"); }},
      {"No ha especificado el presidente de administracion", [&] { e.setPresidenteAdmon("P"); }},
      {"No ha especificado el contador", [&] { e.setContador("C"); }},
      {"No ha especificado la direccion de la caja", [&] { e.setDireccionCaja("D"); }},
      {"No ha especificado el contador de la sucursal", [&] { e.setContadorSucursal("CS"); }},
      {"No ha especificado el nivel de operaciones", [&] { e.setNivelOperaciones("I"); }},
      {"No ha especificado las lineas iniciales ", [&] { e.setLineasIniciales(4); }},
      {"No ha especificado la inversion exenta", [&] { e.setInversionExenta(0); }},
      {"No ha especificado el porcentaje del isr ", [&] { e.setPorcentajeIsrInversion(0.5); }},
      {"Falta capturar el presidente", [&] { e.setCcPresidente("P"); }},
      {"Falta capturar el vicepresidente", [&] { e.setCcVicePresidente("V"); }},
      {"Falta capturar el oficial", [&] { e.setCcOficial("O"); }},
      {"Falta capturar el analista", [&] { e.setCcAnalista("A"); }},
      {"Falta capturar el secretario", [&] { e.setCcSecretario("S"); }},
      {"No ha especificado si bonifica en pago puntual", [&] { e.setBonificaEnPagoPuntual(0); }},
      {"No ha especificado el porcentaje que bonifica", [&] { e.setPorcentajeBonifica(0); }},
      {"No ha especificado si pregunta periodo", [&] { e.setPreguntaPeriodo(0); }},
      {"No ha especificado la sabana", [&] { e.setSabana(0); }},
      {"No ha especificado el iva", [&] { e.setIva(0.16); }},
      {"No ha especificado si recibo con query", [&] { e.setReciboConQuery(0); }},
      {"No ha especificado el alta de sucursales", [&] { e.setAltaSucursales(0); }},
      {"No ha especificado si cobra el dia inicial", [&] { e.setCobraDiaInicial(0); }},
      {"No ha especificado los dias anuales de prestamo", [&] { e.setDiasAnualesPrestamo(360); }},
      {"No ha especificado los dias anuales de inversion", [&] { e.setDiasAnualesInversion(365); }},
      {"No ha especificado los dias anuales de movimiento", [&] { e.setDiasAnualesMov(360); }},
  };
  // Values below zero where zero is allowed.
  e.setInversionExenta(-1);
  // Several steps below supply 0 as the valid value, so these fields must start at -1 for Check to
  // report them as missing.
  e.setBonificaEnPagoPuntual(-1);
  e.setPorcentajeBonifica(-1);
  e.setPreguntaPeriodo(-1);
  e.setSabana(-1);
  e.setIva(-1);
  e.setReciboConQuery(-1);
  e.setAltaSucursales(-1);
  e.setCobraDiaInicial(-1);
  // Check runs before the setter, so the first pass sees no name, the second sees a name but no
  // rfc, and so on. A pair moved out of Check's order fails here.
  for (const auto& [mensaje, corrige] : pasos) {
    try {
      e.Check();
      ADD_FAILURE() << "aceptado sin: " << mensaje;
    } catch (const ErrorTexto& falla) {
      // The comparison is exact, including the trailing space that some of the messages carry.
      EXPECT_STREQ(falla.what(), mensaje);
    }
    // Kept outside the try so that the field is filled even after a wrong message or a missing
    // exception, and the later steps still get a meaningful test.
    corrige();
  }
  EXPECT_TRUE(e.Check());
}

// The text values include quotes, a backslash and a line break to exercise escaping on the way to
// the database. The day counts 360, 365 and 366 differ, so a swap between those columns would
// show.
cEmpresa completa() {
  return cEmpresa(1, 7, "2-02-02", "Caja 'La Paz'", "CSO980312KT4", "0001", "h\\1", 1.25, "9-99-99", "S",
                  "Gerente", "Presidente", "Contador", "Calle 5\nCentro", "Contador Suc", "Nivel II", 4,
                  date(15, 3, 2025), "S", 1, 25000.5, 0.6, "Cc P", "Cc V", "Cc O", "Cc A", "Cc S", 1, 2.5, 1,
                  1, 0.16, 1, 1, 1, 360, 365, 366, "N1", "E2", true, false);
}

TEST_F(EmpresaTest, GuardarCambiaSoloLaFilaDeLaEmpresaYLaLeeIgual) {
  // Casting the whole row to one string catches a change in any column of the other company, not
  // just in those named in this test.
  const std::string otraAntes = valor("select row(e.*)::text from empresa e where empresaid = 2");
  cEmpresa e = completa();
  e.Update();
  EXPECT_FALSE(e.getDataChanged());
  EXPECT_EQ(valor("select row(e.*)::text from empresa e where empresaid = 2"), otraAntes);
  EXPECT_EQ(columna("nombrecaja"), "Caja 'La Paz'");
  // The C++ literal is h, one backslash and 1; the backslash must be stored as a character and not
  // read as an escape.
  EXPECT_EQ(columna("historial"), "h\\1");
  EXPECT_EQ(columna("iniciadevengamiento"), "2025-03-15");
  EXPECT_EQ(columna("diasanualesmov"), "366");
  // The value set was 25000.5; the column's two decimals give the final zero in the text.
  EXPECT_EQ(columna("inversionexenta"), "25000.50");
  // Not written by a save.
  EXPECT_EQ(columna("cuentaid"), "");
  EXPECT_EQ(columna("domicilioid"), "0");

  // A new object with only its id set, so the values checked below can only have come from the
  // database.
  cEmpresa leida;
  leida.setEmpresaID(1);
  leida.Find();
  EXPECT_FALSE(leida.getIsNew());
  EXPECT_FALSE(leida.getDataChanged());
  EXPECT_STREQ(leida.getDireccionCaja(), "Calle 5\nCentro");
  EXPECT_EQ(leida.getIniciaDevengamiento(), date(15, 3, 2025));
  EXPECT_DOUBLE_EQ(leida.getPorcentajeIsrInversion(), 0.6);
  EXPECT_STREQ(leida.getGeneraSocio(), "S");
  EXPECT_STREQ(leida.getEntidadCiti(), "E2");
  EXPECT_EQ(leida.getCobraDiaInicial(), 1);

  // The same values again change nothing and send nothing.
  leida.setNombreCaja("Caja 'La Paz'");
  leida.setIva(0.16);
  // Started after Find and the setters, so an empty trace speaks for Update alone.
  TrazaSentencias traza(conn);
  leida.Update();
  EXPECT_TRUE(traza.sentencias().empty());
}

TEST_F(EmpresaTest, SinLaFilaDeLaEmpresaGuardarFallaYNoToca) {
  // With row 1 gone, Update has no row to change and must fail rather than create one.
  ejecuta("delete from empresa where empresaid = 1");
  cEmpresa e = completa();
  EXPECT_THROW(
      {
        try {
          e.Update();
        } catch (const ErrorTexto& falla) {
          EXPECT_STREQ(falla.what(), "No estan capturados los parametros de la empresa");
          // Rethrown after its message is checked, because EXPECT_THROW must still see the
          // exception leave the block.
          throw;
        }
      },
      ErrorTexto);
  EXPECT_EQ(columna("nombrecaja", 2), "Otra Caja");
}

TEST_F(EmpresaTest, FindSinIdNoEnviaNadaYAltaYBajaPorSusFunciones) {
  cEmpresa e;
  {
    // The inner scope ends this trace before the second Find, which does have an id to look for.
    TrazaSentencias traza(conn);
    e.Find();
    EXPECT_TRUE(traza.sentencias().empty());
  }
  e.setEmpresaID(9);
  e.Find();
  // An id without a row is not an error: Find leaves the record marked as new.
  EXPECT_TRUE(e.getIsNew());

  cEmpresa nueva = completa();
  // completa() carries id 1, which is taken, so a free id must be set before AddNew.
  nueva.setEmpresaID(3);
  nueva.AddNew();
  // Unlike Update, which leaves cuentaid alone, AddNew stores it.
  EXPECT_EQ(columna("cuentaid", 3), "2-02-02");
  EXPECT_EQ(columna("iniciadevengamiento", 3), "2025-03-15");
  nueva.Delete();
  // Two rows remain, the ones the fixture inserted, so Delete removed just the added one.
  EXPECT_EQ(cuenta("empresa"), 2);
}

}  // namespace
