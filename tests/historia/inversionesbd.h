#ifndef TESTS_HISTORIA_INVERSIONESBD_H
#define TESTS_HISTORIA_INVERSIONESBD_H

#include <cstdlib>
#include <string>

#include "foundation/sql.h"
#include "historia/reloj.h"
#include "reports/reportebd.h"
#include "savings/catalogo_ahorro.h"
#include "savings/inversionbd.h"
#include "support/sucursales.h"

// An investment report dialog over member "0001" (Juan Perez), the
// company withholding ISR at 0.50 % a year, two investment types in the
// catalog: "PF" of classification 0 and "CA" of classification 1, each
// holding its capital in a term-deposit account of the demo chart, and the
// session's teller series "PR" on the general cash account. Investments are
// opened and paid in on their own days, the cluster's clock moved to each
// (tests/historia/conreloj).
// The certificates' liability, which the fixture adds to the demo chart.
constexpr const char* kCertificados = "2-01-02-02-00-00-00";

template <class Dialogo>
class InversionesBDTest : public ReporteBDTest<Dialogo> {
protected:
  void SetUp() override {
    ReporteBDTest<Dialogo>::SetUp();
    if (this->HasFatalFailure()) return;
    this->ejecutaArchivo("db/demo/30-cuentas.sql");
    this->ejecuta(sqlf(
        "update empresa set calculaisrinversion = 1, porcentajeisrinversion = 0.5 where empresaid = 1;"
        "insert into tipoinversion (tipoinversionid, desctipoinversion, cuentapasivo, clasificacionid) values"
        "  ('PF', 'Plazo fijo', '%s', 0), ('CA', 'Certificado', '%s', 1);"
        "insert into catalogo_ctas (cuentaid, cat_cuentaid, identificacion, cuentanombre, tipo_cta, "
        "naturaleza,"
        "  digito_agrupador) values ('%s', '2-01-02-00-00-00-00', '1', 'Certificados de deposito', 'A', 'A', "
        "202);"
        "insert into parametros (usuarioid, serieuser, cuentacaja) values (session_user, 'PR', '%s')"
        "  on conflict (usuarioid) do update set serieuser = 'PR', cuentacaja = excluded.cuentacaja;",
        kPasivo, kCertificados, kCertificados, kCajaInversion));
    Catalogo::LoadTipoInversiones();
    this->abre();
  }
  void TearDown() override {
    relojEn("");
    ReporteBDTest<Dialogo>::TearDown();
  }

  // The second branch of the directory (tests/support/sucursales.h), with
  // its own chart and teller series, and an investment of 2,000.00 at 6 %
  // for 28 days from 01/06/2025.
  void sucursalNorteConInversion() {
    this->ejecuta(sqlDosSucursales(this->nombreBase, std::getenv("PGHOST")));
    this->ejecuta("set search_path to norte, public");
    this->ejecutaArchivo("db/demo/30-cuentas.sql");
    this->ejecuta(
        sqlf("insert into tipoinversion (tipoinversionid, desctipoinversion, cuentapasivo) values ('PF', "
             "'Plazo fijo', "
             "'%s');"
             "insert into parametros (usuarioid, serieuser, cuentacaja) values (session_user, 'PR', '%s');",
             kPasivo, kCajaInversion));
    abreYDeposita(true, this->consulta("select min(socioid) from socio"), "PF", 1, 2000, 6, "2025-06-01",
                  "2025-06-29");
    this->ejecuta(sqlf("set search_path to %s, public", ReporteBDTest<Dialogo>::esquema()));
  }

  // An investment of the member, numbered by its note `pagare`, stored as
  // the investment window stores it and paid in at the counter on its
  // opening day; answers its id.
  std::string invierte(const char* tipo, int pagare, int capital, int tasa, const char* abre,
                       const char* vence) {
    return abreYDeposita(false, std::to_string(this->socioId), tipo, pagare, capital, tasa, abre, vence);
  }

private:
  // As the program's role, or as the owner where the role holds no module
  // (the other branch's fixture).
  std::string abreYDeposita(bool comoDueno, const std::string& socio, const char* tipo, int pagare,
                            int capital, int tasa, const char* abre, const char* vence) {
    const auto corre = [&](const std::string& sql) {
      return comoDueno ? this->consulta(sql) : this->valor(sql);
    };
    relojEn(abre);
    const std::string id = corre(
        sqlf("select inversionid from spiinversion(%s, '%s', %i, %i, 0, 0, '%s', '%s', '', 0, %i, 0, '', '',"
             " 'N', %i, 0, 0)",
             socio, tipo, pagare, capital, abre, vence, tasa, capital));
    corre(sqlf("select depositoinversion(%s)", id));
    relojEn("");
    return id;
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
