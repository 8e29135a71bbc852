#ifndef TESTS_HISTORIA_PRESTAMOSDE2026_H
#define TESTS_HISTORIA_PRESTAMOSDE2026_H

#include <gtest/gtest.h>

#include "foundation/sql.h"
#include "historia/cajaendia.h"

// A member's loans made on their own days, the cluster's clock moved to
// each (tests/historia/conreloj), every step through the operation the
// program runs: four loans of 10,000.00 at 24 % (arrears 36 %, VAT 16 %),
// 12 monthly instalments from 01/02/2026, granted on 01/01/2026.
// Instalment 1 is 745.60 of capital and 200.00 of interest (VAT 32.00),
// instalment 2 760.51 and 185.09 (VAT 29.61).
// - 01/01: PR00000001 to PR00000003 paid out at the counter; PR00000004
//   never is: it is in no portfolio at any date.
// - 01/02: PR00000001 pays instalment 1; PR00000002 pays instalment 1 and
//   2,000.00 of capital ahead, which pays the last instalments, so
//   instalment 2 is owed from 01/03 on.
// - 01/03: PR00000001 pays instalment 2.
// - 10/03: PR00000001 moves from type "F" to "I" (both post to the same
//   accounts: no voucher, the history alone keeps the old type).
// - 20/03: PR00000003, which paid nothing, is written off.
class PrestamosDe2026Test : public CajaEnDiaTest {
protected:
  void SetUp() override {
    CajaEnDiaTest::SetUp();
    if (HasFatalFailure()) return;
    enDia("2026-01-01");
    const long alDia = otorgaPrestamoEn(2026, "F", "PR00000001");
    const long adelantado = otorgaPrestamoEn(2026, "F", "PR00000002");
    const long castigado = otorgaPrestamoEn(2026, "F", "PR00000003");
    otorgaPrestamoEn(2026, "F", "PR00000004");
    for (const char* prestamo : {"PR00000001", "PR00000002", "PR00000003"}) desembolsa(prestamo);
    enDia("2026-02-01");
    paga(alDia, "745.60", "200.00", "32.00");
    paga(adelantado, "2745.60", "200.00", "32.00");
    enDia("2026-03-01");
    paga(alDia, "760.51", "185.09", "29.61");
    enDia("2026-03-10");
    ASSERT_EQ(error(sqlf("select cambiartipo(%li, 'F', 'I')", alDia)), "");
    enDia("2026-03-20");
    ASSERT_EQ(error(sqlf("select castigoprestamo(%li)", castigado)), "");
    enDia("");
  }
};

#endif
