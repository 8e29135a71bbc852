#ifndef TESTS_REPORTS_INVERSIONESBD_H
#define TESTS_REPORTS_INVERSIONESBD_H

#include <cstdlib>
#include <string>

#include "foundation/sql.h"
#include "reportebd.h"
#include "savings/catalogo_ahorro.h"
#include "support/sucursales.h"

// An investment report dialog over member "0001" (Juan Perez), the
// company withholding ISR at 0.50 % a year, and two investment types in the
// catalog: "PF" of classification 0 and "CA" of classification 1.
template <class Dialogo>
class InversionesBDTest : public ReporteBDTest<Dialogo> {
protected:
  void SetUp() override {
    ReporteBDTest<Dialogo>::SetUp();
    if (this->HasFatalFailure()) return;
    this->ejecuta(
        "update empresa set calculaisrinversion = 1, porcentajeisrinversion = 0.5 where empresaid = 1;"
        "insert into tipoinversion (tipoinversionid, desctipoinversion, cuentapasivo, clasificacionid) values"
        "  ('PF', 'Plazo fijo', '2-01-02-01', 0), ('CA', 'Certificado', '2-01-02-02', 1);");
    Catalogo::LoadTipoInversiones();
    this->abre();
  }

  // The second branch of the directory (tests/support/sucursales.h), with
  // an investment of 2,000.00 at 6 % for 28 days from 01/06/2025.
  void sucursalNorteConInversion() const {
    this->ejecuta(sqlDosSucursales(this->nombreBase, std::getenv("PGHOST")));
    this->ejecuta(
        "insert into norte.tipoinversion (tipoinversionid, desctipoinversion) values ('PF', 'Plazo fijo');"
        "insert into norte.inversion (socioid, tipoinversionid, referenciainversion, depositoinversion,"
        "  tasainteresnormalinversion, fechainversion, fechavencimiento)"
        "  select min(socioid), 'PF', 1, 2000, 6, '2025-06-01', '2025-06-29' from norte.socio;");
  }

  // An investment of the member stored straight in the table (no posting),
  // numbered by its note `pagare`; answers its id.
  std::string invierte(const char* tipo, int pagare, int capital, int tasa, const char* abre,
                       const char* vence) {
    return this->consulta(
        sqlf("insert into inversion (socioid, tipoinversionid, referenciainversion, depositoinversion,"
             "  tasainteresnormalinversion, fechainversion, fechavencimiento)"
             "  values (%li, '%s', %i, %i, %i, '%s', '%s') returning inversionid",
             this->socioId, tipo, pagare, capital, tasa, abre, vence));
  }
};

// Whole cents as the reports print money: thousands separated by commas.
inline std::string dineroDe(long long centavos) {
  std::string entero = std::to_string(centavos / 100);
  for (int i = static_cast<int>(entero.size()) - 3; i > 0; i -= 3) entero.insert(static_cast<size_t>(i), ",");
  const std::string cent = std::to_string(100 + centavos % 100).substr(1);
  return entero + "." + cent;
}

#endif
