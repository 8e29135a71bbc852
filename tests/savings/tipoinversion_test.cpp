#include "savings/tipoinversion.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "accounting/catalogo_cuentas.h"
#include "foundation/sql.h"
#include "savings/catalogo_ahorro.h"
#include "support/basedatos.h"

namespace {

std::string mensajeDeCheck(const cTipoInversion& t) {
  try {
    t.Check();
    return "";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

// The cached chart of the Check tests: "ACUM" rolls others up (type "B"),
// "AFEC" takes postings (type "A"); any other code is unknown and passes.
const char* const kAcum = "ACUM                    ";
const char* const kAfec = "AFEC                    ";

class CuentasEnCatalogo {
public:
  CuentasEnCatalogo() {
    Catalogo::Catalogo_Ctas.clear();
    agrega(0, kAcum, "B");
    agrega(1, kAfec, "A");
  }
  ~CuentasEnCatalogo() { Catalogo::Catalogo_Ctas.clear(); }

private:
  static void agrega(int posicion, const char* codigo, const char* tipo) {
    cCatalogo_Ctas cuenta;
    cuenta.setCuentaID(codigo);
    cuenta.setTipo_Cta(tipo);
    Catalogo::Catalogo_Ctas[posicion] = cuenta;
  }
};

// A type that passes every test.
cTipoInversion valido() {
  cTipoInversion t;
  t.setTipoInversionID("PF");
  t.setDescTipoInversion("Plazo fijo");
  t.setTasa_Normal(9);
  t.setPlazo(90);
  t.setPlazoMax(360);
  t.setMontoMin(1000);
  t.setMontoMax(50000);
  for (auto set : {&cTipoInversion::setCuentaPasivo, &cTipoInversion::setCuentaPasivoVencida,
                   &cTipoInversion::setCuentaIntInver, &cTipoInversion::setCuentaIntInverNoCob,
                   &cTipoInversion::setCuentaIvaInver, &cTipoInversion::setCuentaRiesgoCred,
                   &cTipoInversion::setCuentaProvisionISR})
    (t.*set)(kAfec);
  t.setAplicaIvaInversion("N");
  t.setCalculoID(1);
  return t;
}

struct Caso {
  const char* mensaje;
  std::function<void(cTipoInversion&)> estropea;
};

using T = cTipoInversion;

// Each case spoils one value of a valid type; Check names that fault. Where
// two tests compete (an empty account before an earlier non-postable one),
// the order shows.
TEST(TipoInversion, CheckNombraCadaFalta) {
  const CuentasEnCatalogo cuentas;
  const std::vector<Caso> casos = {
      {"No ha especificado la descripción", [](T& t) { t.setDescTipoInversion(""); }},
      {"La tasa debe ser mayor a 0", [](T& t) { t.setTasa_Normal(0); }},
      {"La tasa debe ser mayor a 0", [](T& t) { t.setTasa_Normal(-1); }},
      {"El plazo minimo debe ser mayor que 0", [](T& t) { t.setPlazo(0); }},
      {"No ha especificado la cuenta de deposito", [](T& t) { t.setCuentaPasivo(""); }},
      {"La cuenta de pasivo debe ser afectable", [](T& t) { t.setCuentaPasivo(kAcum); }},
      {"No ha especificado la cuenta de retiro", [](T& t) { t.setCuentaPasivoVencida(""); }},
      {"La cuenta de pasivo vencida debe ser afectable", [](T& t) { t.setCuentaPasivoVencida(kAcum); }},
      {"No ha especificado la cuenta de int. pagado", [](T& t) { t.setCuentaIntInver(""); }},
      {"No ha especificado la cuenta de provision de ISR",
       [](T& t) { t.setCuentaProvisionISR(""), t.setCuentaIntInver(kAcum); }},
      {"La cuenta de interes de la inversión debe ser afectable", [](T& t) { t.setCuentaIntInver(kAcum); }},
      {"No ha especificado la cuenta de int. cobrado", [](T& t) { t.setCuentaIntInverNoCob(""); }},
      {"La cuenta de int. inversion no cobrado debe ser afectable",
       [](T& t) { t.setCuentaIntInverNoCob(kAcum); }},
      {"No ha especificado la cuenta de iva del movimiento", [](T& t) { t.setCuentaIvaInver(""); }},
      {"La cuenta de iva de la inversion debe ser afectable", [](T& t) { t.setCuentaIvaInver(kAcum); }},
      {"Falta capturar Cuenta de riesgo crediticio", [](T& t) { t.setCuentaRiesgoCred(""); }},
      {"La cuenta de riesgo crediticio debe ser afectable", [](T& t) { t.setCuentaRiesgoCred(kAcum); }},
      {"No ha seleccionado la formula para calculo del interes", [](T& t) { t.setCalculoID(0); }},
      {"La cuenta de provision de ISR debe ser afectable", [](T& t) { t.setCuentaProvisionISR(kAcum); }},
      {"No ha especificado la Clasificación del Tipo de Inversión", [](T& t) { t.setClasificacionID(-1); }},
      {"El monto maximo debe ser mayor que 0", [](T& t) { t.setMontoMax(0); }},
      {"El monto minimo debe ser mayor que 0", [](T& t) { t.setMontoMin(0); }},
      {"El monto minimo no puede ser mayor al monto maximo", [](T& t) { t.setMontoMin(50000.01); }},
      {"El plazo maximo debe ser mayor que 0", [](T& t) { t.setPlazoMax(0); }},
  };
  EXPECT_EQ(mensajeDeCheck(valido()), "");
  for (size_t i = 0; i < casos.size(); ++i) {
    T t = valido();
    casos[i].estropea(t);
    EXPECT_EQ(mensajeDeCheck(t), casos[i].mensaje) << "caso " << i;
  }
  T sinClave = valido();
  sinClave.Clear();
  EXPECT_EQ(mensajeDeCheck(sinClave), "No se especifico la clave");
}

TEST(TipoInversion, CheckAceptaLimitesEnElBorde) {
  const CuentasEnCatalogo cuentas;
  T iguales = valido();
  iguales.setMontoMin(50000);
  EXPECT_EQ(mensajeDeCheck(iguales), "");
  T normal = valido();
  normal.setClasificacionID(0);
  normal.setCuentaPasivo("NO-EN-CATALOGO");
  EXPECT_EQ(mensajeDeCheck(normal), "");
}

TEST(TipoInversion, LaClaveSeGuardaRellenaYCuentaComoCambio) {
  T t;
  t.setTipoInversionID("A");
  EXPECT_STREQ(t.getTipoInversionID(), "A  ");
  t.setDataChanged(false);
  t.setTipoInversionID("A");
  EXPECT_TRUE(t.getDataChanged());
  T nada;
  nada.AddNew();  // unchanged: nothing is sent, nothing is checked
}

using TipoInversionBD = BaseDatosTest;

// The server refuses what the record refuses, and a written type reads back
// whole, its limits included.
TEST_F(TipoInversionBD, SeGuardaCambiaYBorraComoElServidorLoExige) {
  ejecuta(
      "insert into calculo (descripcioncalculo, formula) values ('Interes', 'saldoinsoluto*dias/36000');");
  const int calculo = std::stoi(valor("select max(calculoid) from calculo"));
  T t = valido();
  t.setCalculoID(calculo);
  t.setTipoInversionID("P'F");
  t.AddNew();
  T leido;
  leido.setTipoInversionID("P'F");
  leido.Find();
  ASSERT_FALSE(leido.IsNew());
  EXPECT_STREQ(leido.getDescTipoInversion(), "Plazo fijo");
  EXPECT_DOUBLE_EQ(leido.getMontoMax(), 50000);
  EXPECT_DOUBLE_EQ(leido.getMontoMin(), 1000);
  EXPECT_EQ(leido.getPlazoMax(), 360);

  leido.setMontoMin(60000);
  try {
    // The record would refuse first; the server refuses the same on its own.
    const Resultado r = Engine::Ejecuta(
        sqlf("select sputipoinversion('P''F','','',%i,'','','','','X',9,90,'N',0,0,'','',0,100,"
             "200,10);",
             calculo),
        conn);
    FAIL() << "el servidor acepto un minimo mayor al maximo";
  } catch (const ErrorTexto& e) {
    EXPECT_STREQ(e.what(), "El monto minimo no puede ser mayor al monto maximo");
  }
  leido.setMontoMin(2000);
  leido.Update();
  EXPECT_EQ(valor("select montomin from tipoinversion where tipoinversionid = 'P''F'"), "2000.00");

  Catalogo::LoadTipoInversiones();
  EXPECT_STREQ(Catalogo::TipoInversion("P'F").getDescTipoInversion(), "Plazo fijo");
  leido.Delete();
  EXPECT_EQ(cuenta("tipoinversion"), 0);
}

}  // namespace
