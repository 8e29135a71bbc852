#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cajabd.h"
#include "foundation/respaldo.h"

namespace {

// Cancelling a receipt puts each loan it touched back as the receipt found
// it, row for row, and refuses while anything was done to the loan since.
class CancelacionPrestamo : public CajaBDTest {
protected:
  void SetUp() override {
    CajaBDTest::SetUp();
    if (HasFatalFailure()) return;
    tipoSinIva();
  }
  // A loan of 10,000.00 at 24 % in 12 monthly instalments from February
  // 2025, no VAT, paid out at the counter unless told not to: the one the
  // next steps work on, paid on its first instalment's due date.
  void otorga(const char* clave, bool entregado = true) {
    referencia = clave;
    prestamo = entregado ? otorgaYEntregaEn(2025, "E", clave) : otorgaPrestamoEn(2025, "E", clave);
    diaDeCalculo("2025-02-01");
  }

  std::string movidoDespues() const {
    return "El prestamo " + referencia +
           " tiene movimientos posteriores al folio: cancele primero esos movimientos";
  }
  cMoviCaja interes(double importe) const { return pago(prestamo, 0, importe); }
  // The first instalment whole, on its due date (745.60 + 200.00), and a
  // month later, on the second's, 10.00 of the second's interest: the one
  // row the later receipt touches.
  cMoviCaja primeraCuota() const { return pago(prestamo, 745.60, 200); }
  long diezDeLaSegunda() {
    diaDeCalculo("2025-03-01");
    return registraRecibo({interes(10)});
  }

  // The instalments a receipt's copy of the loan holds, by number.
  std::string cuotasCopiadas(long folio) {
    return consulta(sqlf(
        "select coalesce(string_agg(c ->> 'numamortizacion', ',' order by (c ->> 'numamortizacion')::int), "
        "'-') from prestamorecibo r, json_array_elements(r.antes -> 'amortizaciones') c"
        " where r.seriecaja = 'CA' and r.referenciacaja = %li",
        folio));
  }

  long prestamo = 0;
  std::string referencia;
};

// The receipt keeps the loan row and the instalments it changed (capital
// 100.00 and interest 200.00 land on the first), not the other eleven, and
// the loan's digest as it left it; the cancellation puts every row back to
// the byte.
TEST_F(CancelacionPrestamo, GuardaLoQueCambioYDevuelveElPrestamoEntero) {
  otorga("PR00000001");
  const std::string inicial = filasDelPrestamo(prestamo);
  const long folio = registraRecibo({pago(prestamo, 100, 200)});
  EXPECT_EQ(cuotasCopiadas(folio), "1");
  EXPECT_EQ(
      consulta(sqlf("select (antes -> 'prestamos' -> 0 ->> 'saldoprestamo') || '/' ||"
                    " json_array_length(antes -> 'prestamos') || '/' || (huella = huellaprestamo(prestamoid))"
                    " from prestamorecibo where seriecaja = 'CA' and referenciacaja = %li",
                    folio)),
      "10000.00/1/true");
  ASSERT_NE(filasDelPrestamo(prestamo), inicial);
  EXPECT_EQ(cancelaRecibo(folio), "");
  EXPECT_EQ(filasDelPrestamo(prestamo), inicial);
}

// Whatever changed the loan after the receipt stops its cancellation, the
// instalments the receipt did not change included, and the refusal leaves
// the loan as it was: a later payment that pays only the second
// instalment's interest (the first receipt paid the first instalment
// whole), a write-off, and an instalment moved by the loan officer after a
// disbursement that changed no instalment.
TEST_F(CancelacionPrestamo, UnCambioPosteriorDetieneLaCancelacion) {
  struct Caso {
    const char* referencia;
    bool entregado;
    const char* nombre;
    std::function<std::vector<cMoviCaja>()> recibo;
    const char* copiadas;
    std::function<void()> despues;
  };
  const std::vector<Caso> casos = {
      {"PR00000001", true, "abono de la cuota siguiente",
       [this] { return std::vector<cMoviCaja>{primeraCuota()}; }, "1", [this] { diezDeLaSegunda(); }},
      {"PR00000002", true, "castigo", [this] { return std::vector<cMoviCaja>{pago(prestamo, 100, 200)}; },
       "1",
       [this] {
         ejecuta(
             "update tipoprestamo set cuentariesgocred = '1-05-01-00-00-00-00',"
             " cuentariesgocredres = '5-02-00-00-00-00-00'");
         ASSERT_EQ(error(sqlf("select castigoprestamo(%li)", prestamo)), "");
       }},
      {"PR00000003", false, "cuota movida tras el desembolso",
       [this] { return std::vector<cMoviCaja>{desembolso("PR00000003", 10000)}; }, "-",
       [this] {
         ASSERT_EQ(
             error(sqlf("select spuamortizacion(a.amortizacionid, a.prestamoid, a.numamortizacion,"
                        " to_char(a.fechadepago + 1, 'YYYY-MM-DD'), a.importeamortizacion, a.interesnormal,"
                        " a.saldo_absoluto, a.claveestadocredito, 0, 0, to_char(a.ultimoabono, 'YYYY-MM-DD'),"
                        " a.iva, a.totalpago) from amortizaciones a where a.prestamoid = %li"
                        " and a.numamortizacion = 12",
                        prestamo)),
             "");
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    otorga(caso.referencia, caso.entregado);
    const long folio = registraRecibo(caso.recibo());
    EXPECT_EQ(cuotasCopiadas(folio), caso.copiadas);
    caso.despues();
    const std::string movido = filasDelPrestamo(prestamo);
    EXPECT_EQ(cancelaRecibo(folio), movidoDespues());
    EXPECT_EQ(filasDelPrestamo(prestamo), movido);
  }
}

// A later receipt cancelled first, the earlier one cancels too and the loan
// is as before both: the second receipt's interest (10.00 of the second
// instalment) touched a row the first receipt's copy does not hold.
TEST_F(CancelacionPrestamo, CanceladoElPosteriorSeCancelaElAnterior) {
  otorga("PR00000001");
  const std::string inicial = filasDelPrestamo(prestamo);
  const long primero = registraRecibo({primeraCuota()});
  const std::string pagado = filasDelPrestamo(prestamo);
  const long segundo = diezDeLaSegunda();
  EXPECT_EQ(cuotasCopiadas(segundo), "2");
  EXPECT_EQ(cancelaRecibo(primero), movidoDespues());
  EXPECT_EQ(cancelaRecibo(segundo), "");
  EXPECT_EQ(filasDelPrestamo(prestamo), pagado);
  EXPECT_EQ(cancelaRecibo(primero), "");
  EXPECT_EQ(filasDelPrestamo(prestamo), inicial);
}

// Receipts stored before the digest kept the loan whole before and after
// the payment: as json text, every column of every row, and before that as
// jsonb, the rows without the columns derived from others (fotoprestamo's
// form, which the column kept when it became json). Such a receipt,
// written here the way the program wrote it then (its copies taken just
// before and just after the receipt, which is what the program did inside
// it), still cancels: not while a later receipt moved the loan, and once
// that one is cancelled, back to the loan before it.
TEST_F(CancelacionPrestamo, LasCopiasEnterasDeAntesSeCancelanIgual) {
  struct Forma {
    const char* referencia;
    const char* nombre;
    std::function<std::string(long)> copia;
  };
  const std::vector<Forma> formas = {
      {"PR00000001", "json",
       [](long id) {
         return sqlf(
             "json_build_object("
             "'prestamos', (select coalesce(json_agg(p), '[]') from prestamos p where p.prestamoid = %li),"
             "'amortizaciones', (select coalesce(json_agg(a order by a.amortizacionid), '[]')"
             "                     from amortizaciones a where a.prestamoid = %li),"
             "'autorizabonificacion', (select coalesce(json_agg(b order by b.numero), '[]')"
             "                           from autorizabonificacion b where b.prestamoid = %li))",
             id, id, id);
       }},
      {"PR00000002", "jsonb", [](long id) { return sqlf("fotoprestamo(%li)::json", id); }},
  };
  for (const Forma& forma : formas) {
    SCOPED_TRACE(forma.nombre);
    otorga(forma.referencia);
    const std::string copia = forma.copia(prestamo);
    const std::string inicial = filasDelPrestamo(prestamo);
    ejecutaAdmin("create table copiaprevia as select " + copia + " as antes");
    const long folio = registraRecibo({pago(prestamo, 100, 200)});
    ejecutaAdmin("update prestamorecibo set antes = (select antes from copiaprevia), despues = " + copia +
                 ", huella = null where referenciacaja = " + std::to_string(folio));
    ejecutaAdmin("drop table copiaprevia");
    EXPECT_EQ(cuotasCopiadas(folio), "1,2,3,4,5,6,7,8,9,10,11,12");

    const long segundo = registraRecibo({pago(prestamo, 200, 0)});
    EXPECT_EQ(cancelaRecibo(folio), movidoDespues());
    EXPECT_EQ(cancelaRecibo(segundo), "");
    EXPECT_EQ(cancelaRecibo(folio), "");
    EXPECT_EQ(filasDelPrestamo(prestamo), inicial);
  }
}

}  // namespace
