/*
 * Exercises the static containers and helpers of Catalogo against a database filled from the demo
 * scripts. Loading is compared with row counts taken by SQL, and further cases cover the load
 * flag, transactions and a failed BEGIN. The rest checks lookups in loaded containers, amounts
 * written in words and time conversion. The containers and the load flag are shared by the whole
 * process, so the fixture resets the flag around each test.
 */
#include "catalog/catalogo.h"

#include <gtest/gtest.h>

#include <string>

#include "accounting/catalogo_cuentas.h"
#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "shell/catalogo_usuarios.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

class CatalogoTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so it is checked here before
    // any script runs.
    if (HasFatalFailure()) return;
    for (const char* demo : {"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/25-usuarios.sql",
                             "db/demo/30-cuentas.sql"})
      ejecutaArchivo(demo);
    ejecuta("insert into asesor (nomasesor) values ('Ana'), ('Beto'), ('Carla')");
    ejecuta("insert into motivobaja (descripcionmotivo) values ('Cambio de domicilio'), ('Defuncion')");
    Catalogo::setLoad(false);
  }
  void TearDown() override {
    // The flag outlives the fixture; left set, it would make the next Load return without reading.
    Catalogo::setLoad(false);
    BaseDatosTest::TearDown();
  }
  size_t filas(const char* tabla) { return static_cast<size_t>(cuenta(tabla)); }
};

TEST_F(CatalogoTest, LoadLlenaCadaContenedorConLasFilasDeSuTabla) {
  CaptureStdout();
  Catalogo::Load();
  const std::string salida = GetCapturedStdout();

  EXPECT_EQ(Catalogo::Catalogo_Ctas.size(), filas("catalogo_ctas"));
  EXPECT_EQ(Catalogo::Monedas.size(), filas("moneda"));
  EXPECT_EQ(Catalogo::Tipo_Garantia.size(), filas("tipo_garantia"));
  EXPECT_EQ(Catalogo::Estados_Credito.size(), filas("estados_credito"));
  EXPECT_EQ(Catalogo::Finalidades.size(), filas("finalidades"));
  EXPECT_EQ(Catalogo::EstadosMex.size(), filas("estadomex"));
  EXPECT_EQ(Catalogo::CiudadesMex.size(), filas("ciudadmex"));
  EXPECT_EQ(Catalogo::TiposSocios.size(), filas("tiposocio"));
  EXPECT_EQ(Catalogo::TiposUsuarios.size(), filas("tipousuario"));
  EXPECT_EQ(Catalogo::Modulos.size(), filas("modulo"));
  EXPECT_EQ(Catalogo::Usuarios.size(), filas("usuario"));
  EXPECT_EQ(Catalogo::Calculos.size(), filas("calculo"));
  EXPECT_EQ(Catalogo::Asesores.size(), filas("asesor"));
  EXPECT_EQ(Catalogo::Udis.size(), filas("udis"));
  EXPECT_EQ(Catalogo::Inpc.size(), filas("inpc"));
  EXPECT_EQ(Catalogo::Recargos.size(), filas("recargos"));
  EXPECT_EQ(Catalogo::TipoAsentamientos.size(), filas("tipoasentamiento"));
  EXPECT_EQ(Catalogo::Inabiles.size(), filas("inabil"));
  EXPECT_EQ(Catalogo::ConceptosScoring.size(), filas("conceptoscoring"));
  // These containers are lists with a count member, unlike the ones above, which offer size(); the
  // cast keeps both sides of the comparison unsigned.
  EXPECT_EQ(static_cast<size_t>(Catalogo::Colonias.count), filas("colonia"));
  EXPECT_EQ(static_cast<size_t>(Catalogo::MotivosBaja.count), filas("motivobaja"));
  EXPECT_EQ(static_cast<size_t>(Catalogo::ClasificacionCreditos.count), filas("clasificacioncredito"));
  EXPECT_EQ(static_cast<size_t>(Catalogo::TipoAcreditadosR.count), filas("tipoacreditador"));
  EXPECT_EQ(static_cast<size_t>(Catalogo::Ocupaciones.count), filas("ocupacion"));
  // Equal counts would also hold if both sides were empty, so some tables are required to have
  // rows.
  EXPECT_GT(Catalogo::EstadosMex.size(), 0u);
  EXPECT_GT(Catalogo::Usuarios.size(), 0u);
  EXPECT_GT(Catalogo::Modulos.size(), 0u);
  EXPECT_GT(Catalogo::Colonias.count, 0);

  // Advisers are keyed from 1; cities come in name order.
  ASSERT_EQ(Catalogo::Asesores.size(), 3u);
  EXPECT_EQ(Catalogo::Asesores.begin()->first, 1);
  EXPECT_STREQ(Catalogo::Asesores[3].getNomAsesor(), "Carla");
  EXPECT_EQ(Catalogo::Asesores.count(0), 0u);
  EXPECT_LE(std::string(Catalogo::CiudadesMex.begin()->second.getNombreCiudadMex()),
            std::string(Catalogo::CiudadesMex.rbegin()->second.getNombreCiudadMex()));

  // Progress texts and traced statements.
  EXPECT_EQ(salida.rfind("0\n1\n", 0), 0u) << salida;
  EXPECT_NE(salida.find("13     \nLeyendo ciudades\n"), std::string::npos);
  EXPECT_NE(salida.find("12     \nSELECT * FROM spsestadomex(0);\n"), std::string::npos);
  EXPECT_NE(salida.find("26     SELECT * FROM spsudis('1900-01-01');\n"), std::string::npos);
  EXPECT_NE(salida.find("24     SELECT * FROM spsmotivobaja(0);\n"), std::string::npos);
  EXPECT_NE(salida.find("31     SELECT * FROM inabil;\n"), std::string::npos);
  EXPECT_EQ(salida.find("spsmoneda"), std::string::npos) << "the currencies' loader does not trace";
}

TEST_F(CatalogoTest, UnSegundoLoadSinSetLoadNoLeeNada) {
  CaptureStdout();
  Catalogo::Load();
  GetCapturedStdout();
  // Recording begins after the first Load, so an empty trace shows that the second one sent
  // nothing.
  TrazaSentencias traza(conn);
  CaptureStdout();
  Catalogo::Load();
  EXPECT_EQ(GetCapturedStdout(), "");
  EXPECT_TRUE(traza.sentencias().empty());
}

TEST_F(CatalogoTest, LosCargadoresConTransaccionNoCierranLaDelLlamador) {
  TrazaSentencias traza(conn);
  Catalogo::LoadMonedas();
  // With no transaction open the loader brings its own: BEGIN, the read, COMMIT.
  ASSERT_EQ(traza.sentencias().size(), 3u);
  EXPECT_EQ(traza.sentencias().front(), "BEGIN;");
  EXPECT_EQ(traza.sentencias().back(), "COMMIT;");

  {
    // Inside the caller's transaction the loader must neither commit nor roll back. The inserted
    // currency serves as proof: leaving this block undoes it, so the count of "ZZ" is 0
    // afterwards, while a COMMIT by the loader would have kept it.
    Transaccion deshecha;
    const Resultado r = Engine::Ejecuta("select spimoneda('ZZ', 'Prueba', 1)");
    Catalogo::LoadMonedas();
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_INTRANS);
  }
  EXPECT_EQ(valor("select count(*) from moneda where monedaid = 'ZZ'"), "0");
}

TEST_F(CatalogoTest, UnBeginRechazadoVaciaElMapaYLanzaSuTexto) {
  Catalogo::LoadMonedas();
  ASSERT_FALSE(Catalogo::Monedas.empty());
  PGconn* vigente = conn;
  // Without a connection the BEGIN cannot succeed. The map was filled just before, so finding it
  // empty at the end is the work of the failed load.
  conn = nullptr;
  try {
    Catalogo::LoadMonedas();
    // ADD_FAILURE lets the test go on to restore conn; FAIL would return at once and leave it null
    // for TearDown.
    ADD_FAILURE() << "debia fallar";
  } catch (const ErrorTexto& e) {
    EXPECT_STREQ(e.what(), "Error al cargar catalogo de monedas.");
  }
  conn = vigente;
  EXPECT_TRUE(Catalogo::Monedas.empty());
}

TEST_F(CatalogoTest, CiudadesYColoniasDeLosFormulariosDeDomicilio) {
  // The state with most cities is chosen so that the filtered load has rows to count.
  const std::string estado =
      valor("select estadomexid from ciudadmex group by estadomexid order by count(*) desc limit 1");
  Catalogo::LoadCiudadesXEdo(std::stoi(estado));
  // The filtered load uses the same container as Load, which must now hold this state's cities
  // alone.
  EXPECT_EQ(
      Catalogo::CiudadesMex.size(),
      static_cast<size_t>(std::stol(valor("select count(*) from ciudadmex where estadomexid = " + estado))));

  const std::string ciudad =
      valor("select ciudadmexid from colonia group by ciudadmexid order by count(*) desc limit 1");
  CaptureStdout();
  Catalogo::LoadColoniaCD(std::stol(ciudad));
  EXPECT_EQ(GetCapturedStdout(), "SELECT * FROM spscolonias(" + ciudad + ");\n");
  EXPECT_EQ(Catalogo::ColoniasFiltro.count,
            std::stoi(valor("select count(*) from colonia where ciudadmexid = " + ciudad)));
  // Compares each neighbourhood with the one before it, so the loop starts at 1 and a list of one
  // passes.
  for (int i = 1; i < Catalogo::ColoniasFiltro.count; ++i)
    EXPECT_LE(std::string(Catalogo::ColoniasFiltro.Item(i - 1).getNombreColonia()),
              std::string(Catalogo::ColoniasFiltro.Item(i).getNombreColonia()));

  const std::string cp = valor("select cp from colonia limit 1");
  CaptureStdout();
  Catalogo::LoadColoniaCP(std::stol(cp));
  GetCapturedStdout();
  EXPECT_EQ(Catalogo::ColoniasFiltro.count,
            std::stoi(valor("select count(*) from colonia where cp = " + cp)));
  // The list still holds the previous search, so a postal code without matches has to empty it.
  Catalogo::LoadColoniaCP(99999);
  EXPECT_EQ(Catalogo::ColoniasFiltro.count, 0);
}

TEST_F(CatalogoTest, CantidadConLetraComoEnLosCheques) {
  // The rows cover the irregular forms: CIEN alone but CIENTO UN for 101, UN MIL for 1000, and DE
  // before PESOS when nothing follows the millions, as in 1000000 but not in 1001000. As doubles,
  // 516.16 and 777777777.77 lie slightly below their written value, so cutting the cents instead
  // of rounding them would give 15 and 76.
  struct Caso {
    double importe;
    const char* letra;
  } casos[] = {
      {0, "CERO PESOS 00/100 M.N."},
      {1, "UN PESO 00/100 M.N."},
      {15, "QUINCE PESOS 00/100 M.N."},
      {21, "VEINTIUN PESOS 00/100 M.N."},
      {100, "CIEN PESOS 00/100 M.N."},
      {101, "CIENTO UN PESOS 00/100 M.N."},
      {1000, "UN MIL PESOS 00/100 M.N."},
      {1001, "UN MIL UN PESOS 00/100 M.N."},
      {1234.50, "UN MIL DOSCIENTOS TREINTA Y CUATRO PESOS 50/100 M.N."},
      {21000, "VEINTIUN MIL PESOS 00/100 M.N."},
      {516.16, "QUINIENTOS DIECISEIS PESOS 16/100 M.N."},
      {1000000, "UN MILLON DE PESOS 00/100 M.N."},
      {1001000, "UN MILLON UN MIL PESOS 00/100 M.N."},
      {2000000.99, "DOS MILLONES DE PESOS 99/100 M.N."},
      {777777777.77,
       "SETECIENTOS SETENTA Y SIETE MILLONES SETECIENTOS SETENTA Y SIETE MIL SETECIENTOS "
       "SETENTA Y SIETE PESOS 77/100 M.N."},
  };
  for (const Caso& c : casos) EXPECT_STREQ(Catalogo::CantidadConLetra(c.importe), c.letra) << c.importe;
  // The shared text holds the last conversion, here the final row of the table.
  EXPECT_STREQ(Catalogo::CantidadLetra,
               "SETECIENTOS SETENTA Y SIETE MILLONES SETECIENTOS SETENTA Y SIETE MIL "
               "SETECIENTOS SETENTA Y SIETE PESOS 77/100 M.N.");
}

TEST_F(CatalogoTest, EstadoDeCreditoPorSuClaveComoSeGuarda) {
  Catalogo::LoadEstadosCredito();
  ASSERT_FALSE(Catalogo::Estados_Credito.empty());
  const cEstados_Credito primero = Catalogo::Estados_Credito.begin()->second;
  EXPECT_STREQ(Catalogo::EstadoCredito(primero.getClaveEstadoCredito()).getDescripcionEdoCredito(),
               primero.getDescripcionEdoCredito());
  // An unknown key yields a record with an empty description; no exception is thrown.
  EXPECT_STREQ(Catalogo::EstadoCredito("no existe").getDescripcionEdoCredito(), "");
}

TEST(CatalogoHora, TimeStampToStrEscribeElAnioCompleto) {
  // The conversions depend on the process's time zone, so it is fixed to UTC first. For example,
  // 1183000000 is 13692 days plus 11200 seconds, and those seconds are 03:06:40.
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_STREQ(Catalogo::TimeStampToStr(0), "1970-01-01 00:00:00");
  EXPECT_STREQ(Catalogo::TimeStampToStr(946684799), "1999-12-31 23:59:59");
  EXPECT_STREQ(Catalogo::TimeStampToStr(1183000000), "2007-06-28 03:06:40");
  CaptureStdout();
  EXPECT_EQ(Catalogo::StrToTimeStamp("2007-06-28 03:06:40"), 1183000000L);
  EXPECT_NE(GetCapturedStdout().find("Año 2007\nMes 6\nDia 28\n"), std::string::npos);
}

}  // namespace

namespace {

class CuentasCatalogoTest : public CatalogoTest {};

TEST_F(CuentasCatalogoTest, EsAfectableYCuentaSegunElCatalogo) {
  Catalogo::LoadCuentas();
  ASSERT_EQ(Catalogo::Catalogo_Ctas.size(), filas("catalogo_ctas"));
  const std::string afectable =
      valor("select cuentaid from catalogo_ctas where tipo_cta = 'A' order by 1 limit 1");
  const std::string acumulativa =
      valor("select cuentaid from catalogo_ctas where tipo_cta <> 'A' order by 1 limit 1");
  EXPECT_TRUE(Catalogo::EsAfectable(afectable.c_str()));
  EXPECT_FALSE(Catalogo::EsAfectable(acumulativa.c_str()));
  // An account missing from the catalog counts as postable.
  EXPECT_TRUE(Catalogo::EsAfectable("9-99-99-99-99-99-99"));
  EXPECT_STREQ(Catalogo::Cuenta(afectable.c_str()).getCuentaID(), afectable.c_str());
  EXPECT_STREQ(Catalogo::Cuenta("no existe").getCuentaID(), "");

  // With nothing loaded even the summary account, refused above, is accepted. A refusal needs the
  // account to be found, so LoadCuentas has to run before the answer means anything.
  Catalogo::Catalogo_Ctas.clear();
  EXPECT_TRUE(Catalogo::EsAfectable(acumulativa.c_str()));
}

}  // namespace
