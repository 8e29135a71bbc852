#ifndef TESTS_CASHDESK_DIACAJA_H
#define TESTS_CASHDESK_DIACAJA_H

#include <cstdlib>
#include <string>

#include "cajabd.h"
#include "foundation/sql.h"
#include "support/sucursales.h"

// A teller's day on series "CA", figured by hand, its loan paid out from
// the general till. Collection charges ("0A") post to the commission
// account.
//   folio 1: savings deposit 1,000.00 paying 4.00 commission and 0.64 VAT
//            (savings charge a fixed 4.00 with VAT 16 %), and a
//            collection charge of 58.00 that names no loan, so bears no
//            VAT whatever the line says;
//   folio 2: savings withdrawal 300.00, paying 4.00 and 0.64 too;
//   folio 3: loan payment in the loan's order, on a calculation date
//            10 days after its first instalment fell due (11 February
//            2025): arrears 745.60 x 36 % x 10 / 360 = 7.456 -> 7.46,
//            interest 200.00, their VAT 32.00 + 1.1936 -> 1.19 = 33.19,
//            and capital 1,000.00 (745.60 due, 254.40 ahead): 1,240.65;
//   folio 4: savings deposit 500.00, cancelled;
//   folio 5: savings deposit 70.00, of yesterday.
// The cut of today: loan payments 1,000.00 / 200.00 / 7.46 / 0.00 /
// 33.19; charges 58.00; savings deposits 995.36 and withdrawals 304.64
// (what the account took), net 690.72, with 8.00 of commission and 1.28
// of VAT. Received 1,240.65 + 1,058.00 + the withdrawal's 4.64 of charges
// = 2,303.29, paid out 304.64, in the drawer 1,998.65.
class DiaCajaTest : public CajaBDTest {
protected:
  void SetUp() override {
    CajaBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        sqlf("insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro,"
             "  cuentacomision, cuentaivacomision, aplicasaldo, aceptadeposito)"
             "  values ('0A', 'Gastos de cobranza', '%s', '%s', '%s', '%s', 'N', 'S');",
             kComision, kComision, kComision, kIva));
    ejecuta("update tipomovimiento set comision = 4, porivacomision = 16 where tipomovimientoid = 'AH'");
    Catalogo::LoadTipoMovimiento();
    prestamo = otorgaYEntregaEn(2025);
    cMoviCaja cargo = deposito("0A", 58);
    cargo.setIvaComisiones(8);
    const auto registra = [this](const std::vector<cMoviCaja>& lineas) {
      cMovCaja r = recibo(lineas);
      r.AddNew();
    };
    registra({deposito("AH", 1000, 4, 0.64), cargo});
    registra({retiro("AH", 300)});
    diaDeCalculo("2025-02-11");
    registra({pago(prestamo, 1000, 200, 7.46, 33.19)});
    diaDeCalculo(nullptr);
    registra({deposito("AH", 500)});
    registra({deposito("AH", 70)});
    ejecuta(
        "update movicaja set estatusmovicaja = 'C' where referenciacaja = 4;"
        "update movicaja set fecha = current_date - 1 where referenciacaja = 5;");
  }

  // The branch "norte" in the directory beside this one, with the chart, the
  // savings type and one deposit of 250.25 of its member on series "CA"
  // today.
  void norteConUnDeposito() {
    ejecuta(sqlDosSucursales(nombreBase, std::getenv("PGHOST")));
    ejecuta("set search_path to norte, public");
    ejecutaArchivo("db/demo/30-cuentas.sql");
    ejecuta(
        sqlf("insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro,"
             " aplicasaldo, aceptadeposito, aceptaretiro) values ('AH', 'Ahorro', '%s', '%s', 'S', 'S', 'S');"
             "insert into parametros (usuarioid, serieuser, cuentacaja) values (session_user, 'CA', '%s');"
             "select registramovcaja(socioid, '[{\"tipo\":\"AH\",\"debe\":250.25}]', '[]')"
             "  from socio where clavesocioint = '00020000001';"
             "delete from parametros where usuarioid = session_user",
             kAhorro, kAhorro, kCaja));
    ejecuta("set search_path to centro, public");
  }

  long prestamo = 0;
};

#endif
