/*
 * Stores a member's extra phones and addresses in the test database and reads them back through
 * the shared Catalogo lists. The fixture inserts a person and then a member, whose id the stored
 * records carry. Each test first has an incomplete AddNew refused, then stores complete records
 * and loads the catalog with a query on that member.
 */
#include <gtest/gtest.h>

#include "foundation/conexiones.h"
#include "foundation/sql.h"
#include "members/catalogo_socios.h"
#include "members/direccionesdetalle.h"
#include "members/telefonosdetalle.h"
#include "socios.h"

namespace {

class AdicionalesTest : public SociosTest {
protected:
  void SetUp() override {
    SociosTest::SetUp();
    if (HasFatalFailure()) return;
    const std::string persona =
        consulta("insert into sujeto (paterno, nombre) values ('Ruiz', 'Ana') returning sujetoid");
    // The person goes in first, because the member row refers to it by the id that the first
    // insert returns.
    socio =
        std::stol(consulta("insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta) values (" +
                           persona + ", '01', '00010000009', '2024-01-01') returning socioid"));
  }
  long socio = 0;
};

TEST_F(AdicionalesTest, UnTelefonoSeGuardaCambiaYBorraYElCatalogoLosListaEnOrden) {
  cTelefonosadicional vacio;
  vacio.setSocioID(socio);
  try {
    vacio.AddNew();
    FAIL();
  } catch (const ErrorTexto& e) {
    EXPECT_STREQ(e.what(), "No ha especificado el telefono.");
  }
  // Both phones have priority 2 and the lower number goes in second, so finding 9515162000 at
  // position 0 shows that the list is not sorted by number. The quotes in the note must survive
  // the trip into SQL text and back.
  for (const char* numero : {"9515162000", "9511234567"}) {
    cTelefonosadicional t;
    t.setSocioID(socio);
    t.setPrioridad(2);
    t.setTelefono(numero);
    t.setObservacion("Recados con Doña 'Chela'");
    t.AddNew();
    EXPECT_GT(t.getTelefonoAdicionalID(), 0);
  }
  Catalogo::LoadTelefonosadicional(sqlf("SELECT * FROM telefonosadicional where socioid =%li", socio));
  ASSERT_EQ(Catalogo::Telefonosadicional.size(), 2u);
  cTelefonosadicional t = Catalogo::Telefonosadicional.at(0);
  EXPECT_STREQ(t.getTelefono(), "9515162000");
  EXPECT_STREQ(t.getObservacion(), "Recados con Doña 'Chela'");

  t.setTelefono("9510000000");
  t.Update();
  // A fresh object that knows only the id can get the new number only from the database.
  cTelefonosadicional leido;
  leido.setTelefonoAdicionalID(t.getTelefonoAdicionalID());
  leido.Find();
  EXPECT_STREQ(leido.getTelefono(), "9510000000");
  leido.Delete();
  EXPECT_EQ(cuenta("telefonosadicional"), 1);
}

TEST_F(AdicionalesTest, UnaDireccionSeGuardaYLaCargaInicialVaciaElCatalogo) {
  cDireccionesadicional d;
  d.setSocioid(socio);
  try {
    d.AddNew();
    FAIL();
  } catch (const ErrorTexto& e) {
    EXPECT_STREQ(e.what(), "No ha especificado la descripcion corta.");
  }
  d.setDescripcion("Casa de la suegra");
  d.setCalle("Calle 5 de Mayo");
  d.setCodigo_Postal(68050);
  d.setMunicipio("Santa Lucía del Camino");
  d.AddNew();
  EXPECT_GT(d.getDomicilioid(), 0);
  Catalogo::LoadDireccionesadicional(sqlf("SELECT * FROM domicilioadicional where socioid =%li", socio));
  ASSERT_EQ(Catalogo::Direccionesadicional.size(), 1u);
  EXPECT_STREQ(Catalogo::Direccionesadicional.at(0).getMunicipio(), "Santa Lucía del Camino");
  EXPECT_EQ(Catalogo::Direccionesadicional.at(0).getCodigo_Postal(), 68050);

  // The login's step inside an open transaction neither fails nor spoils it.
  Transaccion transaccion;
  Catalogo::VaciaDireccionesadicional();
  EXPECT_TRUE(Catalogo::Direccionesadicional.empty());
  // PostgreSQL rejects further statements in a transaction once one has failed, so a row coming
  // back here proves that emptying the catalog left no error behind.
  EXPECT_EQ(Engine::Ejecuta("select 1;").filas(), 1);
  transaccion.Confirma();
}

}  // namespace
