#ifndef TESTS_REPORTS_PROCAMPOBD_H
#define TESTS_REPORTS_PROCAMPOBD_H

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "foundation/sql.h"
#include "reportebd.h"

// A PROCAMPO report dialog over loans and pay-offs stored straight in their
// tables (loan type "F", no postings), from 1 February 2024.
template <class Dialogo>
class ProcampoReporteTest : public ReporteBDTest<Dialogo> {
protected:
  void SetUp() override {
    ReporteBDTest<Dialogo>::SetUp();
    if (this->HasFatalFailure()) return;
    this->ejecutaArchivo("db/demo/30-cuentas.sql");
    this->abre();
  }

  // A loan of `monto` owing `saldo`, granted on the date to a borrower of
  // that name; answers its id.
  std::string presta(const char* referencia, const char* nombre, int monto, int saldo, const char* otorga) {
    return this->consulta(sqlf(
        "with p as (insert into sujeto (nombre, paterno) values ('%s', 'Ramirez') returning sujetoid)"
        " insert into procampo (tipoprestamoid, sujetoid, referenciaprestamo, montoprestamo, saldoprestamo,"
        "  fecha_otorga, tasa_normal) select 'F', sujetoid, '%s', %i, %i, '%s', 18 from p"
        " returning procampoid",
        nombre, referencia, monto, saldo, otorga));
  }

  // A pay-off of the loan on the date, with a voucher of its own: cash
  // debited, the portfolio credited.
  void paga(const std::string& procampoId, const char* fecha, double total) const {
    this->ejecuta(
        sqlf("with p as (insert into polizas (serie, numero_poliza, ejercicio, periodo, fecha, tipo_poliza)"
             "  values ('PR', %s, 2024, extract(month from date '%s'), '%s', 'I') returning polizaid),"
             " l as (insert into movipolizas (referencia_pol, cuentaid, debe, haber)"
             "  select polizaid, c.cuenta, c.debe, c.haber from p, (values ('1-01-01-01-00-00-00', %.2f, 0),"
             "  ('1-03-02-01-00-00-00', 0, %.2f)) c (cuenta, debe, haber))"
             " insert into pagosprocampo (procampoid, fechapago, capital, total, polizaid, serie)"
             " select %s, '%s', %.2f, %.2f, polizaid, 'PR' from p",
             procampoId, fecha, fecha, total, total, procampoId, fecha, total, total));
  }

  // The report kept with the tests under that name.
  static std::string esperado(const char* nombre) {
    std::ifstream archivo(std::string(TEST_SOURCE_DIR) + "/reports/esperados/" + nombre, std::ios::binary);
    std::stringstream todo;
    todo << archivo.rdbuf();
    return todo.str();
  }

  // The report file with what changes from run to run masked: today's date
  // and time of printing and the user.
  std::string sinFechas(const std::string& texto) const {
    const std::regex impresion("Fecha de Impresion: [0-9/]{10}  [0-9:]{8} [AP]M");
    const std::regex hoy("Fecha: [0-9]{4}-[0-9]{2}-[0-9]{2}   Usuario: [^ \r]*");
    return std::regex_replace(std::regex_replace(texto, impresion, "Fecha de Impresion: <fecha>"), hoy,
                              "Fecha: <hoy>   Usuario: <usuario>");
  }
};

#endif
