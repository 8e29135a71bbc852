#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

#include "support/demo.h"
#include "support/rolprueba.h"

namespace {

// The writers of money the users may still run, called by the demo's
// teller and manager with real rows and changed amounts: each refuses in
// its own words and nothing of the books moves.
class EscritoresDineroTest : public DemoSucursalTest {
protected:
  void SetUp() override {
    DemoSucursalTest::SetUp();
    if (HasFatalFailure()) return;
    cargaDemoCaja();
    // The demo's loans paid out by cheque and their paid first instalments,
    // which the writers must not touch.
    cargaDemo({"db/demo/55-bancos.sql", "db/demo/55-entregas.sql", "db/demo/66-abonos.sql"});
  }

  // Every row of the books a writer could touch.
  std::string libros() {
    return valor(
        "select md5(concat_ws('|', (select string_agg(m::text, ',' order by movicajaid) from movicaja m), "
        "(select string_agg(m::text, ',' order by nummovimiento) from movipolizas m), "
        "(select string_agg(p::text, ',' order by prestamoid) from prestamos p), "
        "(select string_agg(a::text, ',' order by amortizacionid) from amortizaciones a), "
        "(select string_agg(g::text, ',' order by pagoprestamoid) from pagoprestamo g)))");
  }
};

// The loan call with the amount and member given, every other field as
// stored: what the loan window would send.
std::string cambiaPrestamo(const std::string& monto, const std::string& socio) {
  return "select spuprestamos(referenciaprestamo, " + monto +
         ", saldoprestamo, numero_de_amor, fecha_otorga::text, fecha_vencimiento::text, tipoprestamoid, "
         "tasa_normal, tasa_moratoria, " +
         socio +
         ", dias_de_cobro, meses_de_cobro, dia_mes_cobro, fecha_1er_pago::text, clavegarantia, "
         "monto_garantia, "
         "claveestadocredito, clavefinalidad, prestamoid, calculonormalid, calculomoratorioid, "
         "solicitudprestamoid, norenovaciones, formalizado, condicionid, clasificacioncreditoid, sujetoid, "
         "tipoacreditadoid, fechavaluaciongarantia::text, prestamodescontado, comision, tipocobrocomision, "
         "ahorrocompromiso, interesanticipado) from prestamos where referenciaprestamo = 'PR00000002'";
}

// The same call with the opening commission given instead of the stored one.
std::string conComision(const std::string& comision) {
  std::string sql = cambiaPrestamo("montoprestamo", "socioid");
  const std::string columna = " comision, tipocobrocomision";
  return sql.replace(sql.find(columna), columna.size(), " " + comision + ", tipocobrocomision");
}

TEST_F(EscritoresDineroTest, CadaEscritorRechazaLoQueCambiaDinero) {
  // Receipt CA-1's cash line (1,500.00 of member 1) and member 2's loan of
  // 8,000.00 that has payments.
  const std::string caja =
      valor("select movipolizaid from movicaja where seriecaja = 'CA' and referenciacaja = 1");
  const std::string pagado =
      "El prestamo PR00000002 ya tiene pagos: su tabla de amortizaciones no puede cambiar";
  const std::string entregado =
      "El prestamo PR00000002 ya fue entregado: no puede cambiar su monto, su socio ni su tipo";
  const std::string automatica =
      "La poliza " + valor("select polizaid from movicaja where movipolizaid = " + caja) +
      " es de un recibo de caja: no se modifica a mano; se corrige deshaciendo la operacion";
  const std::string cuota = "from amortizaciones where prestamoid = 2 order by numamortizacion desc limit 1";
  const struct Caso {
    const char* que;
    std::string sql, mensaje;
  } casos[] = {
      {"bajar el prestamo de 8,000.00 a 1,000.00", cambiaPrestamo("1000", "socioid"), entregado},
      {"pasar el prestamo al socio 1", cambiaPrestamo("montoprestamo", "1"), entregado},
      {"subir la comision del prestamo entregado en 100.00", conComision("comision + 100"),
       "El prestamo PR00000002 ya fue entregado: use un sobreprestamo, el cambio de tipo o el castigo"},
      {"borrar el prestamo", "select spdprestamos('PR00000002')",
       "El prestamo PR00000002 ya tiene pagos: no puede borrarse"},
      {"bajar la linea de caja del recibo a 10.00",
       "select spumovipoliza(nummovimiento, referencia_pol, cuentaid, referencia_mov, tipo_mov, 10, haber, "
       "diario_mov, identific_descr, descripcion) from movipolizas where nummovimiento = " +
           caja,
       automatica},
      {"borrar la linea de caja del recibo", "select spdmovipolizas(" + caja + ")", automatica},
      {"agregar 2,500.00 a la poliza del recibo",
       "select spimovipoliza(referencia_pol, cuentaid, '', '', 2500, 0, '', '', 'x') from movipolizas "
       "where nummovimiento = " +
           caja,
       automatica},
      {"bajar una cuota en 500.00",
       "select spuamortizacion(amortizacionid, prestamoid, numamortizacion, fechadepago::text, "
       "importeamortizacion - 500, interesnormal, saldo_absoluto, claveestadocredito, 0, 0, '', iva, "
       "totalpago) " +
           cuota,
       pagado},
      {"borrar una cuota", "select spdamortizaciones(amortizacionid) " + cuota, pagado},
  };
  // The manager holds every module and meets each function's own refusal;
  // the teller, holding none of these windows, is stopped at the gate.
  const std::string antes = libros();
  const auto gerente = como("gerente");
  const auto cajero = como("cajero");
  for (const auto& [rol, delGerente] : {std::pair{gerente.get(), true}, std::pair{cajero.get(), false}}) {
    const ConexionPropia c = rol->conecta();
    for (const Caso& caso : casos) {
      PGresult* r = PQexec(c.get(), caso.sql.c_str());
      const char* estado = PQresultErrorField(r, PG_DIAG_SQLSTATE);
      const char* mensaje = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
      EXPECT_STREQ(estado ? estado : "", "P0001") << rol->usuario() << ": " << caso.que;
      EXPECT_EQ(mensaje ? mensaje : "", delGerente ? caso.mensaje : "Acceso NO AUTORIZADO")
          << rol->usuario() << ": " << caso.que;
      PQclear(r);
    }
  }
  EXPECT_EQ(libros(), antes);
  // What the window sends unchanged still saves.
  EXPECT_EQ(RolPrueba::corre(gerente->conecta().get(), cambiaPrestamo("montoprestamo", "socioid")), "");
}

}  // namespace
