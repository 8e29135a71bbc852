#include "foundation/dialogos.h"

#include <gtest/gtest.h>

#include "foundation/engine.h"
#include "foundation/sql.h"
#include "support/basedatos.h"
#include "support/respondedor.h"

namespace {

class DialogosTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    tablasPropias("create table recibo (id serial primary key, importe numeric(14,2) not null)");
  }
  // The shape of every posting command: ask, then write in one transaction,
  // and on failure roll back and show the text.
  void registra(const char* importe) {
    if (pregunta(nullptr, MBOX_YES_NO, "Recibo", "Registrar ?") != MBOX_CLICKED_YES) return;
    try {
      Transaccion t;
      const Resultado r = Engine::Ejecuta(sqlf("insert into recibo (importe) values ('%s');", importe));
      t.Confirma();
    } catch (const std::exception& e) {
      reportaFalla(nullptr, e);
    }
  }
  RespondedorGuionado respuestas;
};

TEST_F(DialogosTest, ContestarNoDejaLaBaseSinCambios) {
  respuestas.respondeNo();
  registra("100.00");
  EXPECT_EQ(cuenta("recibo"), 0);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].tipo, TipoCaja::Pregunta);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Recibo");
  EXPECT_EQ(respuestas.cajas[0].texto, "Registrar ?");

  respuestas.respondeSi();
  registra("100.00");
  EXPECT_EQ(cuenta("recibo"), 1);
}

TEST_F(DialogosTest, UnaFallaSeMuestraLiteralYRevierte) {
  respuestas.respondeSi();
  registra("cien %s pesos");
  EXPECT_EQ(cuenta("recibo"), 0);
  EXPECT_EQ(Engine::nivel(), 0);
  ASSERT_EQ(respuestas.cajas.size(), 2u);
  EXPECT_EQ(respuestas.cajas[1].tipo, TipoCaja::Error);
  EXPECT_EQ(respuestas.cajas[1].titulo, "Error en Validación");
  EXPECT_NE(respuestas.cajas[1].texto.find("cien %s pesos"), std::string::npos);
}

}  // namespace

namespace {

// A box captioned "ERROR", in any case, carries the error icon whichever
// call showed it; any other caption keeps the kind it was shown as.
TEST(DialogosTituloTest, ErrorLlevaSuIcono) {
  RespondedorGuionado respuestas;
  mensajeInformacion(nullptr, MBOX_OK, "ERROR", "Apague primero la memoria de movimientos");
  mensajeInformacion(nullptr, MBOX_OK, "Error", "Debe seleccionarse primeramente el grupo.");
  mensajeInformacion(nullptr, MBOX_OK, "Importar", "Transacción exitosa");
  mensajeAdvertencia(nullptr, MBOX_OK, "ERROR", "Aviso");
  ASSERT_EQ(respuestas.cajas.size(), 4u);
  EXPECT_EQ(respuestas.cajas[0].tipo, TipoCaja::Error);
  EXPECT_EQ(respuestas.cajas[1].tipo, TipoCaja::Error);
  EXPECT_EQ(respuestas.cajas[2].tipo, TipoCaja::Informacion);
  EXPECT_EQ(respuestas.cajas[3].tipo, TipoCaja::Advertencia);
}

}  // namespace
