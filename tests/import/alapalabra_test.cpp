#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/importar.h"
#include "importarbd.h"

namespace {

using FilasPalabra = std::vector<std::vector<std::string>>;

// Credit on your word as the import window grants it: the lines staged and
// granted in one transaction, by the user with the import module. Types
// "F" at 24 %, "I" at 18 % with insurance of 15.00 and compulsory savings
// of 1 % per instalment, "G" at 30 %; VAT 16 %.
class CreditoPalabraTest : public ImportarBDTest {
protected:
  void SetUp() override {
    ImportarBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "update tipoprestamo set tasa_normal = case tipoprestamoid when 'F' then 24 when 'I' then 18 else 30 "
        "end,"
        "  tasa_mora = 36;"
        "insert into cargoprestamo (tipoprestamoid, cuentaid, descripcioncargo, tipocargo, poramortizacion,"
        "  rangoinicial, rangofinal, porcentaje, montocargo, cuentaivaid) values"
        "  ('I', '1-01-01-01-00-00-00', 'Seguro', 1, 1, 0, 50000, 0, 15, '1-01-01-01-00-00-00'),"
        "  ('I', '1-01-01-01-00-00-00', 'Ahorro', 2, 1, 0, 50000, 1, 0, '1-01-01-01-00-00-00');");
  }

  struct Linea {
    const char* clave;
    const char* tipo;
    const char* plazo;
    double monto;
    const char* fecha;
    const char* finalidad;
  };

  long otorga(const std::vector<Linea>& lineas) {
    cImportar importar;
    Transaccion t;
    importar.Delete_AlaPalabra();
    for (const Linea& l : lineas) importar.AddNew(l.clave, l.tipo, l.plazo, l.monto, l.fecha, l.finalidad);
    const long otorgados = importar.Importa_AlaPalabra();
    t.Confirma();
    return otorgados;
  }

  std::string rechazo(const std::vector<Linea>& lineas) {
    try {
      otorga(lineas);
    } catch (const ErrorTexto& e) {
      return e.what();
    }
    ADD_FAILURE() << "el archivo no se rechazo";
    return "";
  }

  // A loan's stored table, without the ids.
  FilasPalabra tabla(const std::string& referencia) {
    return filas(
        "select a.numamortizacion, a.fechadepago, a.importeamortizacion, a.interesnormal, a.iva, "
        "a.saldo_absoluto,"
        " a.totalpago, a.seguro, a.ahorro, a.ultimoabono, a.claveestadocredito, a.tipoprestamoid,"
        " a.tasamoratoriaentera from amortizaciones a join prestamos p using (prestamoid)"
        " where p.referenciaprestamo = '" +
        referencia + "' order by a.numamortizacion");
  }
};

// Three loans, one of each method, with their half cents and last-row
// remainders: each stored table equals the one the loan record stores for
// a loan of the same terms, and the figures below are worked by hand.
TEST_F(CreditoPalabraTest, CadaTablaEsLaDelRegistroDePrestamos) {
  EXPECT_EQ(otorga({{"0001", "F", "12", 5000.00, "01/12/2026", "CON"},
                    {"0001", "I", "4", 1000.50, "31/10/2026", ""},
                    {"0001", "G", "3", 1000.10, "15/11/2026", ""}}),
            3);
  EXPECT_EQ(cuenta("apalabra"), 0);
  const FilasPalabra prestamos = filas(
      "select referenciaprestamo, montoprestamo, numero_de_amor, fecha_otorga, fecha_vencimiento, "
      "tipoprestamoid,"
      " tasa_normal, tasa_moratoria, socioid, dias_de_cobro, meses_de_cobro, dia_mes_cobro, fecha_1er_pago,"
      " clavegarantia, clavefinalidad from prestamos order by referenciaprestamo");
  ASSERT_EQ(prestamos.size(), 3u);
  EXPECT_EQ(prestamos[1][4], "2027-02-28") << "el dia 31 se ajusta al fin de febrero";
  EXPECT_EQ(prestamos[1][13], "QUI");

  const FilasPalabra fijo = tabla("PR00000001");
  ASSERT_EQ(fijo.size(), 12u);
  // 5,000.00 x 0.02 / (1 - 1.02^-12) = 472.798 -> 472.80; interest
  // 5,000.00 x 2 % = 100.00, VAT 16.00.
  EXPECT_EQ(fijo[0],
            (std::vector<std::string>{"1", "2027-01-01", "372.80", "100.00", "16.00", "4627.20", "488.80",
                                      "0.00", "0.00", "2026-12-01", "2", "F  ", "360000"}));
  EXPECT_EQ(fijo[11][5], "0.00");

  // 1,000.50 / 4 = 250.125 -> 250.13, the last 1,000.50 - 3 x 250.13 =
  // 250.11; interest 1,000.50 x 1.5 % = 15.0075 -> 15.01, VAT 2.4016 ->
  // 2.40; then 750.37 x 1.5 % = 11.25555 -> 11.26. Savings 1 % of
  // 1,000.50 = 10.005 -> 10.01.
  const FilasPalabra insolutos = tabla("PR00000002");
  ASSERT_EQ(insolutos.size(), 4u);
  const FilasPalabra esperadosInsolutos = {
      {"1", "2026-11-30", "250.13", "15.01", "2.40", "750.37", "267.54", "15.00", "10.01"},
      {"2", "2026-12-31", "250.13", "11.26", "1.80", "500.24", "263.19", "15.00", "10.01"},
      {"3", "2027-01-31", "250.13", "7.50", "1.20", "250.11", "258.83", "15.00", "10.01"},
      {"4", "2027-02-28", "250.11", "3.75", "0.60", "0.00", "254.46", "15.00", "10.01"}};
  for (size_t k = 0; k < insolutos.size(); ++k)
    EXPECT_EQ(FilasPalabra::value_type(insolutos[k].begin(), insolutos[k].begin() + 9),
              esperadosInsolutos[k]);

  // The term's interest 1,000.10 x 2.5 % x 3 = 75.0075 -> 75.01, spread
  // 25.00, 25.00 and the rest 25.01; capital 333.37 twice and 333.36.
  const FilasPalabra globales = tabla("PR00000003");
  ASSERT_EQ(globales.size(), 3u);
  EXPECT_EQ((std::vector<std::string>{globales[0][2], globales[0][3], globales[2][2], globales[2][3],
                                      globales[2][4]}),
            (std::vector<std::string>{"333.37", "25.00", "333.36", "25.01", "4.00"}));

  // The loan record, as a loan officer saves it, for the same terms.
  const std::string oficial = creaUsuario("pr");
  otorgaModulos(oficial, {"0401"});
  actuaComo(oficial);
  for (const auto& p : prestamos) {
    SCOPED_TRACE(p[0]);
    const std::string copia = "X" + p[0];
    BaseDatosTest::valor(
        sqlf("select spiprestamos('%s',%s,%s,%s,'%s','%s','%s',%s,%s,%s,%s,%s,%s,'%s','QUI',0,'VIG','%s',"
             "0,0,0,NULL,0,0,0,0,0,0,'','N',0,0,0,0)",
             copia.c_str(), p[1].c_str(), p[1].c_str(), p[2].c_str(), p[3].c_str(), p[4].c_str(),
             p[5].c_str(), p[6].c_str(), p[7].c_str(), p[8].c_str(), p[9].c_str(), p[10].c_str(),
             p[11].c_str(), p[12].c_str(), p[14].c_str()));
    EXPECT_EQ(tabla(copia), tabla(p[0]));
    EXPECT_EQ(consulta("select fecha_vencimiento from prestamos where referenciaprestamo = '" + copia + "'"),
              p[4]);
  }
}

// A file with a refused row grants nothing and takes no reference; each
// refused line is named with the reason the loan would give, the first
// reason of a row with several.
TEST_F(CreditoPalabraTest, UnRenglonRechazadoNoOtorgaNada) {
  const Linea buena = {"0001", "F", "12", 5000, "01/12/2026", ""};
  struct Caso {
    Linea mala;
    const char* mensaje;
  };
  const Caso casos[] = {
      {{"0099", "Z", "0", 5000, "01/12/2026", ""}, "No existe el socio 0099"},
      {{"0001", "Z", "12", 5000, "01/12/2026", ""}, "No existe el tipo de prestamo Z"},
      {{"0001", "F", "doce", 0, "01/12/2999", ""}, "El monto del prestamo debe ser mayor a 0"},
      {{"0001", "F", "doce", 5000, "01/12/2999", ""}, "El plazo doce no es un numero de pagos"},
      {{"0001", "F", "0", 5000, "01/12/2999", ""}, "Fecha de otorgamiento incorrecta"},
      {{"0001", "F", "0", 5000, "01/12/2026", "CONSUMO"}, "El numero de amortizaciones debe ser mayor a 0"},
      {{"0001", "F", "1201", 5000, "01/12/2026", ""}, "El numero de amortizaciones no puede exceder 1200"},
      {{"0001", "F", "12", 5000, "01/12/2026", "CONSUMO"}, "La finalidad excede 6 caracteres"},
  };
  const std::string antes = huellaImportacion();
  for (const Caso& c : casos) {
    EXPECT_EQ(rechazo({buena, c.mala}), std::string("Línea 2: ") + c.mensaje);
    EXPECT_EQ(huellaImportacion(), antes) << c.mensaje;
  }
  EXPECT_EQ(rechazo({buena, casos[0].mala, buena, casos[7].mala}),
            "Línea 2: No existe el socio 0099\nLínea 4: La finalidad excede 6 caracteres");
  // A long file of bad rows: the first twenty, and how many more.
  std::string veinte;
  for (int linea = 1; linea <= 20; ++linea)
    veinte +=
        (linea > 1 ? "\nLínea " : "Línea ") + std::to_string(linea) + ": No existe el tipo de prestamo Z";
  EXPECT_EQ(rechazo(std::vector<Linea>(23, casos[1].mala)), veinte + "\n... y 3 más");
  EXPECT_EQ(huellaImportacion(), antes);

  // A reference the counter would hand out, which the loan record gave a
  // loan by hand.
  consulta(otorgamiento(2026, "F", "PR00000002"));
  EXPECT_EQ(rechazo({buena, buena}), "Línea 2: Ya existe el prestamo PR00000002");
  EXPECT_EQ(valor("select ultimo from contadorprestamos"), "0");
}

}  // namespace
