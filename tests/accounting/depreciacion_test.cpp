#include <gtest/gtest.h>
#include <string>

#include "accounting/wdepreciacioncontable.h"
#include "accounting/wdepreciacionfiscal.h"
#include "conactivos.h"

namespace {

// Three assets depreciating from March 2024 by each book method (120,000.00
// at 10 % straight line, 90,000.00 at 20 % by the sum of the years' digits,
// 60,000.00 at 20 % double declining), and a car for the tax depreciation
// (400,000.00 at 25 %, deductible up to 175,000.00), whose book
// depreciation starts only in 2025.
class DepreciacionTest : public ActivosTest {
protected:
  void SetUp() override {
    ActivosTest::SetUp();
    if (HasFatalFailure()) return;
    activo("ESC", 120000, 10, 0, "2024-03-01", 0, 0, "2025-01-01");
    activo("SYD", 90000, 20, 1, "2024-03-05", 0, 0, "2025-01-01");
    activo("DDB", 60000, 20, 2, "2024-03-31", 0, 0, "2025-01-01");
    activo("AUTO", 400000, 25, 0, "2025-01-01", 25, 175000, "2024-03-10");
  }

  void activo(const char* clave, double original, double tasa, int metodo, const char* inicio,
              double tasaFiscal, double maximo, const char* inicioFiscal) {
    ejecutaAdmin(
        "insert into activo (depreciacionid, activoclave, activodescripcion, fecinicio_depconta, "
        "activotasaconta, actmetododepreconta, fecinicio_depfiscal, activotasafiscal, "
        "actmonmaxdedufiscal, montooriginal, monedaid) values (" +
        tipo + ", '" + clave + "', '" + clave + "', '" + inicio + "', " + std::to_string(tasa) + ", " +
        std::to_string(metodo) + ", '" + inicioFiscal + "', " + std::to_string(tasaFiscal) + ", " +
        std::to_string(maximo) + ", " + std::to_string(original) + ", 'MN')");
  }

  // Runs a dialog's voucher for the date typed, answering its question yes.
  template <class Dialogo>
  void corre(const char* fecha) {
    Dialogo dialogo(caja);
    dialogo.create();
    campoDe(&dialogo, "Fecha:")->setText(fecha);
    respuestas.respondeSi();
    manda(&dialogo, ProcesoPeriodo_Window::ID_ACEPTAR);
  }

  // Each asset's accumulated figure of the kind given, by key.
  std::string acumulados(const char* columna) {
    return consulta(std::string("select string_agg(activoclave || '=' || ") + columna +
                    ", ' ' order by activoid) from activo");
  }
  // The voucher lines of the kind given: account, debit and credit.
  std::string lineas() {
    return consulta(
        "select coalesce(string_agg(rtrim(m.cuentaid) || ' ' || m.debe || ' ' || m.haber, '; ' order by "
        "m.nummovimiento), '') from movipolizas m");
  }

  const Cajas kPregunta{
      {"Generar Poliza",
       "Antes de correr el proceso debio haber dado de alta todos sus activos adquiridos hasta "
       "la fecha capturada\n\nEsta Usted seguro de Correr el PROCESO \n\nQue generara la "
       "poliza de Depreciación Mensual de Activos ?"}};
};

TEST_F(DepreciacionTest, MarzoPostaCadaMetodoEnUnaPolizaCuadradaUnaSolaVez) {
  corre<PolizaDepreciacionContable_Window>("31/03/2024");
  Cajas esperadas = kPregunta;
  esperadas.push_back({"Depreciación", "Transacción Exitosa"});
  EXPECT_EQ(cajasNuevas(), esperadas);
  EXPECT_EQ(acumulados("actdepreacumconta"), "ESC=1000.00 SYD=2500.00 DDB=2000.00 AUTO=0.00");
  EXPECT_EQ(
      consulta("select serie || ' ' || tipo_poliza || ' ' || fecha || ' ' || ejercicio || '/' || periodo "
               "from polizas"),
      "A1 D 2024-03-31 2024/3");
  EXPECT_EQ(lineas(), std::string(kGasto) + " 5500.00 0.00; " + kAcumulada + " 0.00 5500.00");

  // Again for March: nothing left to post, and the user is told.
  corre<PolizaDepreciacionContable_Window>("15/3/2024");
  esperadas = kPregunta;
  esperadas.push_back({"Error en Validación", "No hay depreciación contable pendiente en 03/2024"});
  EXPECT_EQ(cajasNuevas(), esperadas);
  EXPECT_EQ(consulta("select count(*) from polizas"), "1");
  EXPECT_EQ(acumulados("actdepreacumconta"), "ESC=1000.00 SYD=2500.00 DDB=2000.00 AUTO=0.00");

  // April, still the assets' first year, adds the same amounts.
  corre<PolizaDepreciacionContable_Window>("30/04/2024");
  EXPECT_EQ(acumulados("actdepreacumconta"), "ESC=2000.00 SYD=5000.00 DDB=4000.00 AUTO=0.00");
  EXPECT_EQ(consulta("select count(*) from polizas"), "2");
}

// Cancelling a month's voucher takes its amounts back from the assets and
// the month can be posted again; an earlier month is refused while a
// later one stands, naming the voucher to cancel first.
TEST_F(DepreciacionTest, CancelarLaPolizaDevuelveElMesYSusAcumulados) {
  corre<PolizaDepreciacionContable_Window>("31/03/2024");
  corre<PolizaDepreciacionContable_Window>("30/04/2024");
  otorga({"0304", "0444"});
  const std::string marzo = consulta("select min(polizaid) from polizas");
  const std::string abril = consulta("select max(polizaid) from polizas");
  EXPECT_EQ(error("select cancelapoliza(" + marzo + ")"),
            "La poliza es de una depreciación con meses posteriores: cancele primero la poliza " + abril);
  valor("select cancelapoliza(" + abril + ")");
  EXPECT_EQ(acumulados("actdepreacumconta"), "ESC=1000.00 SYD=2500.00 DDB=2000.00 AUTO=0.00");
  cajasNuevas();
  corre<PolizaDepreciacionContable_Window>("30/04/2024");
  Cajas esperadas = kPregunta;
  esperadas.push_back({"Depreciación", "Transacción Exitosa"});
  EXPECT_EQ(cajasNuevas(), esperadas);
  EXPECT_EQ(acumulados("actdepreacumconta"), "ESC=2000.00 SYD=5000.00 DDB=4000.00 AUTO=0.00");
  EXPECT_EQ(consulta("select count(*) filter (where cancelada) || '/' || count(*) from polizas"), "1/3");
}

// An asset whose month is on the books keeps its value and accumulated
// depreciation: an edit of either is refused naming the operation that
// moves them, its description is no money; once the month's voucher is
// cancelled the asset may change again.
TEST_F(DepreciacionTest, UnActivoDepreciadoSoloCambiaConSusPolizas) {
  // What the asset window requires of every save, which the fixture left out.
  ejecutaAdmin("update activo set localizacion = 'Oficina', activonoserie = 'S-1'");
  corre<PolizaDepreciacionContable_Window>("31/03/2024");
  otorga({"0303", "0304", "0444"});
  const std::string marzo = consulta("select polizaid from polizas");
  const auto edita = [this](const std::string& valor, const std::string& acumulado,
                            const std::string& nombre) {
    return error(
        "select spuactivo(a.activoid, a.depreciacionid, a.activoclave, " + nombre + ", " + valor +
        ", a.porcenvidautil, a.valormercado, a.localizacion, a.activonoserie, a.fecinicio_depconta::text,"
        " a.activotasaconta, " +
        acumulado +
        ", a.actmetododepreconta, a.fecinicio_depfiscal::text, a.actdeduccioninme, a.activotasafiscal,"
        " a.actdepreacumfiscal, a.actmetododeprefiscal, a.actmonmaxdedufiscal, a.montooriginal, a.monedaid,"
        " a.departamento) from activo a where a.activoclave = 'ESC'");
  };
  const std::string mensaje =
      "El activo ESC ya tiene depreciaciones: use la cancelacion de sus polizas de depreciacion";
  EXPECT_EQ(edita("1000", "0", "a.activodescripcion"), mensaje);
  EXPECT_EQ(edita("a.activo_valor", "0", "a.activodescripcion"), mensaje);
  EXPECT_EQ(edita("1000", "a.actdepreacumconta", "a.activodescripcion"), mensaje);
  EXPECT_EQ(acumulados("actdepreacumconta"), "ESC=1000.00 SYD=2500.00 DDB=2000.00 AUTO=0.00");
  EXPECT_EQ(edita("a.activo_valor", "a.actdepreacumconta", "'Escritorio'"), "");
  valor("select cancelapoliza(" + marzo + ")");
  EXPECT_EQ(edita("1000", "0", "a.activodescripcion"), "");
}

// A year on (the figures as twelve months left them) each method moves to
// its second year: the digits fall to 4/15 and the declining balance works
// on the year's lower book value; the car's book depreciation, begun in
// January, runs straight line.
TEST_F(DepreciacionTest, ElSegundoAnioSigueElMetodoDeCadaActivo) {
  ejecutaAdmin(
      "update activo set actdepreacumconta = case activoclave when 'SYD' then 30000 when 'DDB' then "
      "24000 else 12000 end where activoclave <> 'AUTO'");
  corre<PolizaDepreciacionContable_Window>("31/03/2025");
  EXPECT_EQ(acumulados("actdepreacumconta"), "ESC=13000.00 SYD=32000.00 DDB=25200.00 AUTO=8333.33");
}

TEST_F(DepreciacionTest, LaFiscalEsLineaRectaSobreElMaximoDeducible) {
  corre<PolizaDepreciacionFiscal_Window>("31/03/2024");
  Cajas esperadas = kPregunta;
  esperadas.push_back({"Depreciación", "Transacción Exitosa"});
  EXPECT_EQ(cajasNuevas(), esperadas);
  EXPECT_EQ(acumulados("actdepreacumfiscal"), "ESC=0.00 SYD=0.00 DDB=0.00 AUTO=3645.83");
  EXPECT_EQ(acumulados("actdepreacumconta"), "ESC=0.00 SYD=0.00 DDB=0.00 AUTO=0.00");
  EXPECT_EQ(lineas(), std::string(kOrdenDeudora) + " 3645.83 0.00; " + kOrdenDeudora + " 0.00 3645.83");
}

// A closed period refuses the run whole: no voucher, no asset changed.
TEST_F(DepreciacionTest, UnPeriodoCerradoSeRechazaSinTocarNingunActivo) {
  ejecutaAdmin("insert into periodo (ejercicio, periodo, estatus) values (2024, 3, 'C')");
  corre<PolizaDepreciacionContable_Window>("31/03/2024");
  Cajas esperadas = kPregunta;
  esperadas.push_back({"Error en Validación", "El periodo 3/2024 esta cerrado"});
  EXPECT_EQ(cajasNuevas(), esperadas);
  EXPECT_EQ(consulta("select count(*) from polizas"), "0");
  EXPECT_EQ(acumulados("actdepreacumconta"), "ESC=0.00 SYD=0.00 DDB=0.00 AUTO=0.00");
}

TEST_F(DepreciacionTest, ContestarNoNoCorreNada) {
  PolizaDepreciacionContable_Window dialogo(caja);
  dialogo.create();
  campoDe(&dialogo, "Fecha:")->setText("31/03/2024");
  respuestas.respondeNo();
  manda(&dialogo, ProcesoPeriodo_Window::ID_ACEPTAR);
  EXPECT_EQ(cajasNuevas(), kPregunta);
  EXPECT_EQ(consulta("select count(*) from polizas"), "0");
}

}  // namespace
