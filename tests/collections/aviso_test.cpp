#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobranza.h"
#include "collections/aviso.h"
#include "collections/catalogo_cobranza.h"
#include "collections/tipoaviso.h"
#include "foundation/engine.h"
#include "support/empresa.h"

namespace {

// Two notice types (the second, to guarantors only, first in the table)
// and a notice of the first on the loan.
class AvisoTest : public CobranzaTest {
protected:
  void SetUp() override {
    CobranzaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta("update empresa set nombrecaja = " + nombreCajaSql() +
            " where empresaid = 1;"
            "insert into tipoaviso (tipoavisoid, descripciontipoaviso, procedimientoaimprimir, diainicial, "
            "diafinal,"
            "  clasificacion, parasocio, paraaval) values"
            "  (7, 'Aviso a avales', 'cartaaviso', 61, 90, 'A3', 0, 1),"
            "  (3, 'Primer aviso', 'cartaaviso', 1, 60, 'A1', 1, 0);");
    avisoId = std::stol(consulta(
        "insert into aviso (tipoavisoid, prestamoid, fechaenvio, diasatrasoprestamo,"
        " amortizacionesvencidas, capitalvencido, interesvencido, estatusaviso) values (3, " +
        std::to_string(prestamoId) + ", '2024-02-20', 35, 2, 12345.60, 1000.05, '2') returning avisoid"));
  }

  cTipoAviso tipoCompleto() const {
    cTipoAviso t;
    t.setDescripcionTipoAviso("Tercer aviso");
    t.setProcedimientoAImprimir("cartaaviso");
    t.setDiaInicial(10);
    t.setDiaFinal(20);
    t.setClasificacion("A9");
    t.setParaSocio(1);
    return t;
  }

  long avisoId = 0;
};

// Each missing piece of a notice type is named, in this order; the final
// day may equal the initial one but not come before it.
TEST_F(AvisoTest, UnTipoDeAvisoIncompletoDiceQueLeFalta) {
  const struct {
    void (*cambia)(cTipoAviso&);
    const char* mensaje;
  } casos[] = {
      {[](cTipoAviso& t) { t.setDescripcionTipoAviso(""); }, "No se especifico la descripción para el aviso"},
      {[](cTipoAviso& t) { t.setProcedimientoAImprimir(""); },
       "No ha especificado el procedimiento de impresión"},
      {[](cTipoAviso& t) { t.setDiaInicial(0); }, "No ha especificado el dia inicial"},
      {[](cTipoAviso& t) { t.setDiaFinal(0); }, "No ha especificado el dia final"},
      {[](cTipoAviso& t) { t.setDiaFinal(9); }, "El dia final no puede ser menor que el dia inicial"},
      {[](cTipoAviso& t) { t.setClasificacion(""); }, "No se especifico la clasificación para el aviso"},
      {[](cTipoAviso& t) { t.setParaSocio(0); }, "No se ha especificado para quien es el aviso"},
      {[](cTipoAviso& t) { t.setDescripcionTipoAviso(""), t.setParaSocio(0); },
       "No se especifico la descripción para el aviso"},
  };
  for (const auto& caso : casos) {
    cTipoAviso t = tipoCompleto();
    caso.cambia(t);
    try {
      t.AddNew();
      ADD_FAILURE() << caso.mensaje;
    } catch (const ErrorTexto& falla) {
      EXPECT_STREQ(falla.what(), caso.mensaje);
    }
  }
  cTipoAviso mismoDia = tipoCompleto();
  mismoDia.setDiaFinal(10);
  mismoDia.AddNew();
  EXPECT_GT(mismoDia.getTipoAvisoID(), 0);
  EXPECT_EQ(cuenta("tipoaviso"), 3);
}

// The printing procedure is only a name to look up: a function of the
// branch that writes letters. Anything else is refused and never run.
TEST_F(AvisoTest, ElProcedimientoDeImpresionSoloNombraUnaCartaDeLaSucursal) {
  // The branch's own schema: the session's path starts elsewhere in tests.
  ejecuta(std::string("create function ") + esquema() +
          ".cartacorta(p_avisoid bigint) returns text language sql stable as "
          "$$ select 'Aviso ' || p_avisoid $$");
  for (const char* procedimiento :
       {"spdaviso", "cletra", "pg_sleep", "cartaaviso(1); delete from aviso; --", "no_existe"}) {
    cTipoAviso t = tipoCompleto();
    t.setProcedimientoAImprimir(procedimiento);
    try {
      t.AddNew();
      ADD_FAILURE() << procedimiento;
    } catch (const ErrorTexto& falla) {
      EXPECT_NE(std::string(falla.what()).find("no es una carta de aviso"), std::string::npos)
          << falla.what();
    }
  }
  EXPECT_EQ(cuenta("tipoaviso"), 2);
  EXPECT_EQ(cuenta("aviso"), 1);

  ejecuta("update tipoaviso set procedimientoaimprimir = 'cartacorta' where tipoavisoid = 3");
  cAviso aviso;
  aviso.setAvisoID(avisoId);
  aviso.LoadTextoAviso();
  ASSERT_NE(aviso.getTextoAviso(), nullptr);
  EXPECT_EQ(*aviso.getTextoAviso(), "Aviso " + std::to_string(avisoId));
  ejecuta("update tipoaviso set procedimientoaimprimir = 'spdaviso' where tipoavisoid = 3");
  cAviso otro;
  otro.setAvisoID(avisoId);
  EXPECT_THROW(otro.LoadTextoAviso(), ErrorTexto);
  EXPECT_EQ(otro.getTextoAviso(), nullptr);
  EXPECT_EQ(cuenta("aviso"), 1);
}

// The standard letter names the member, the loan and the overdue amounts in
// figures and in words.
TEST_F(AvisoTest, LaCartaNombraAlSocioElPrestamoYLosMontosConLetra) {
  cAviso aviso;
  aviso.setAvisoID(avisoId);
  aviso.LoadTextoAviso();
  ASSERT_NE(aviso.getTextoAviso(), nullptr);
  const std::string& carta = *aviso.getTextoAviso();
  for (const std::string& parte : std::vector<std::string>{
           std::string(kNombreCaja) + "\nFecha: 20/02/2024\n\nPRIMER AVISO\n", "Socio: 0001 Juan Perez\n",
           "prestamo PR00000001", "35 dias de atraso y 2 amortizaciones vencidas",
           "Capital vencido: $12,345.60 (DOCE MIL TRESCIENTOS CUARENTA Y CINCO PESOS 60/100 M.N.)",
           "Interes vencido: $1,000.05 (UN MIL PESOS 05/100 M.N.)", "Total vencido:   $13,345.65"})
    EXPECT_NE(carta.find(parte), std::string::npos) << parte << "\n" << carta;
}

// A notice reads with its member, loan and type; its update keeps the
// amounts to the cent and the remarks as typed.
TEST_F(AvisoTest, UnAvisoSeLeeConSusDatosYSeActualizaAlCentavo) {
  cAviso aviso;
  aviso.setAvisoID(avisoId);
  aviso.Find();
  EXPECT_STREQ(aviso.getClaveSocioInt(), "0001");
  EXPECT_STREQ(aviso.getNombreSocio(), "Juan Perez");
  EXPECT_STREQ(aviso.getReferenciaPresamo(), "PR00000001");
  EXPECT_STREQ(aviso.getDescripcionTipoAviso(), "Primer aviso");
  EXPECT_STREQ(aviso.getEstatusAviso(), "2");
  EXPECT_EQ(aviso.getCapitalVencido().sql(), "12345.60");
  EXPECT_FALSE(aviso.getFechaContestacion().valid());

  aviso.setObservacionesAviso("Dijo 'mañana' \\ o el lunes");
  aviso.setFechaContestacion(date(5, 3, 2024));
  aviso.setEstatusAviso("3");
  aviso.Update();
  EXPECT_EQ(fila("select fechacontestacion, fechaenvio, capitalvencido, interesvencido, observacionesaviso, "
                 "estatusaviso from aviso"),
            "2024-03-05|2024-02-20|12345.60|1000.05|Dijo 'mañana' \\ o el lunes|3");

  cAviso ninguno;
  ninguno.setAvisoID(avisoId + 100);
  ninguno.Find();
  EXPECT_TRUE(ninguno.IsNew());
}

// The catalog keeps the types in id order and finds one by its id.
TEST_F(AvisoTest, ElCatalogoOrdenaLosTiposYLosEncuentraPorSuId) {
  Catalogo::LoadTipoAvisos();
  ASSERT_EQ(Catalogo::TipoAvisos.count, 2);
  EXPECT_EQ(Catalogo::TipoAvisos.Item(0).getTipoAvisoID(), 3);
  cTipoAviso encontrado;
  ASSERT_TRUE(Catalogo::BuscaTipoAviso(7, encontrado));
  EXPECT_STREQ(encontrado.getDescripcionTipoAviso(), "Aviso a avales");
  EXPECT_FALSE(Catalogo::BuscaTipoAviso(5, encontrado));
}

}  // namespace
