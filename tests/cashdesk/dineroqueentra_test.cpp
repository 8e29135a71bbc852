/*
 * Sends the server statements it must refuse and compares each answer with the exact Spanish
 * message expected. The fixture loads the demo's cash data, and the test takes a member from it to
 * build the statements, which then run one after another on a single connection of the manager's
 * role. A digest of four tables, taken before the first statement and again after the last, shows
 * whether any of them left a trace.
 */
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>
#include <string>

#include "support/demo.h"
#include "support/rolprueba.h"

namespace {

// Amounts and texts as they enter the server, from every door money comes
// through, as the demo's manager sends them: a fraction of a cent is
// refused, never rounded (0.005 as much as 0.004), more than a money column
// holds is refused in Spanish, a line is a deposit or a withdrawal, a
// concept has one limit. Nothing is stored by a refused call.
class DineroQueEntraTest : public DemoSucursalTest {
protected:
  // A fatal failure in the base set-up returns only from that function, so it is tested here
  // before the demo data is loaded on top of it.
  void SetUp() override {
    DemoSucursalTest::SetUp();
    if (HasFatalFailure()) return;
    cargaDemoCaja();
  }

  // Digests the rows of the four tables as text, so a changed column counts as much as an added
  // row. An empty table aggregates to null, which concat_ws skips instead of making the whole
  // digest null.
  std::string libros() {
    return valor(
        "select md5(concat_ws('|', (select string_agg(m::text, ',' order by movicajaid) from movicaja m), "
        "(select string_agg(m::text, ',' order by nummovimiento) from movipolizas m), "
        "(select string_agg(s::text, ',' order by sujetoid) from sujeto s), "
        "(select string_agg(p::text, ',') from precorte p)))");
  }
};

TEST_F(DineroQueEntraTest, CadaPuertaRechazaLoQueNoEsDinero) {
  const auto gerente = como("gerente");
  const std::string socio = valor("select socioid from socio order by socioid limit 1");
  const std::string clave = valor("select clavesocioint from socio order by socioid limit 1");
  const std::string hoy = valor("select to_char(current_date, 'DD/MM/YYYY')");
  const auto recibo = [&](const std::string& lineas) {
    return "select folio from registramovcaja(" + socio + ", '" + lineas + "', '[]')";
  };
  // The amount goes in without quotes, so 0.005 and 1e20 reach the server as numeric literals, not
  // as text.
  const auto importado = [&](const std::string& concepto, const std::string& monto) {
    return "select imp_movimiento('" + clave + "', 'AH', '" + concepto + "', '" + hoy + "', " + monto + ")";
  };
  // The name and CURP cases sit one character past their limits, 41 against 40 and 22 against 21.
  // The month to come is counted from the first of the current one: run on 31 January, it gives
  // 01/02.
  const struct Caso {
    const char* que;
    std::string sql, mensaje;
  } casos[] = {
      {"medio centavo al recibo", recibo(R"([{"tipo":"AH","debe":0.005}])"),
       "Un importe del movimiento de caja tiene fracciones de centavo"},
      {"menos de medio centavo al recibo", recibo(R"([{"tipo":"AH","debe":0.004}])"),
       "Un importe del movimiento de caja tiene fracciones de centavo"},
      {"1e20 al recibo", recibo(R"([{"tipo":"AH","debe":1e20}])"),
       "Un importe del movimiento de caja excede el maximo de 999,999,999,999.99"},
      {"deposito y retiro en una linea", recibo(R"([{"tipo":"AH","debe":10,"haber":5}])"),
       "Un movimiento de caja es deposito o retiro: no puede llevar los dos"},
      {"medio centavo importado", importado("x", "0.005"), "La cantidad tiene fracciones de centavo"},
      {"1e20 importado", importado("x", "1e20"), "La cantidad excede el maximo de 999,999,999,999.99"},
      {"un concepto de 300 importado", importado(std::string(300, 'c'), "10"),
       "El concepto no puede tener mas de 244 caracteres: tiene 300"},
      {"el precierre de un mes por venir",
       "select precierre(to_char(date_trunc('month', current_date) + interval '1 month', 'DD/MM/YYYY'))",
       "El precierre del " +
           valor("select to_char(date_trunc('month', current_date) + interval '1 month', 'DD/MM/YYYY')") +
           " es de un mes que aun no llega"},
      {"un apellido de 41", "select spisujeto(repeat('x', 41), '', 'Ana', '', '', 0, '', '')",
       "El apellido paterno no puede tener mas de 40 caracteres: tiene 41"},
      {"una CURP de 22", "select spisujeto('Paz', '', 'Ana', '', repeat('C', 22), 0, '', '')",
       "La CURP no puede tener mas de 21 caracteres: tiene 22"},
  };
  const std::string antes = libros();
  const ConexionPropia c = gerente->conecta();
  // A mismatch does not stop the loop, so the remaining cases and the digest are still checked;
  // the case's label tells which one failed.
  for (const Caso& caso : casos) EXPECT_EQ(RolPrueba::corre(c.get(), caso.sql), caso.mensaje) << caso.que;
  EXPECT_EQ(libros(), antes);
}

}  // namespace
