#ifndef TESTS_REPORTS_PROCAMPOBD_H
#define TESTS_REPORTS_PROCAMPOBD_H

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "foundation/sql.h"
#include "procampo/entregaprocampo.h"
#include "procampo/procampo.h"
#include "reportebd.h"

// A PROCAMPO report dialog over loans of type "F" (18 %, arrears 30 %, VAT
// 16 %) made through their operations: granted as the PROCAMPO window
// stores them, handed over by cheque on their grant day as the bank window
// hands them over (entregaprocampo.h), and paid off at the teller's window
// on the day typed, into the general cash account, from 1 February 2024.
template <class Dialogo>
class ProcampoReporteTest : public ReporteBDTest<Dialogo, EntregaProcampo<PrestamoBDTest>> {
protected:
  void SetUp() override {
    ReporteBDTest<Dialogo, EntregaProcampo<PrestamoBDTest>>::SetUp();
    if (this->HasFatalFailure()) return;
    this->ejecutaArchivo("db/demo/30-cuentas.sql");
    this->ejecuta(
        "update tipoprestamo set cuentaactivo = '1-03-02-01-00-00-00', cuentaintnormal = "
        "'4-01-01-00-00-00-00',"
        "  cuentaintmora = '4-01-02-00-00-00-00', cuentaiva = '2-02-02-00-00-00-00' where tipoprestamoid = "
        "'F';"
        "insert into parametros (usuarioid, serieuser, cuentacaja) values (session_user, 'PR',"
        "  '1-01-01-01-00-00-00') on conflict (usuarioid) do update set serieuser = 'PR',"
        "  cuentacaja = excluded.cuentacaja;");
    this->abre();
  }

  // A loan of `monto` (one hectare at that credit, no commissions) granted
  // on the day (yyyy-mm-dd) to a borrower of that name, due the day given
  // or 60 days later, its interest to maturity taken in advance as the
  // server figures it; handed over that day. Answers its id.
  long presta(const char* referencia, const char* nombre, int monto, const char* otorga,
              const char* vence = nullptr) {
    const std::string sujeto = this->consulta(
        sqlf("insert into sujeto (nombre, paterno) values ('%s', 'Ramirez') returning sujetoid", nombre));
    const std::string vencimiento =
        vence ? std::string(vence) : this->valor(sqlf("select (date '%s' + 60)::text", otorga));
    const long id = std::stol(
        this->valor(sqlf("select spiprocampo('F', 0, %s, '%s', %i, %i, 1, '%s', '%s', 18, 30, 60, 0, 0, "
                         "'%s', '%s', 1, %i, 0, 0,"
                         " c.interes, c.entregado) from cifrasprocampo(1, %i, 18, '%s', '%s', 0, 0, 0) c",
                         sujeto.c_str(), referencia, monto, monto, otorga, vencimiento.c_str(),
                         vencimiento.c_str(), otorga, monto, monto, otorga, vencimiento.c_str())));
    this->entrega(id);
    return id;
  }

  // The loan paid off on the day (dd/mm/yyyy) as the pay-off dialog sends
  // it.
  static void liquida(long procampoid, const char* fecha) { cProCampo().Pago(procampoid, fecha); }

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
