#ifndef TESTS_ACCOUNTING_CONPERIODOS_H
#define TESTS_ACCOUNTING_CONPERIODOS_H

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "accounting/catalogo_cuentas.h"
#include "shell/cajatest.h"
#include "support/ventanas.h"

// The demo chart, one member, a consumer loan type that accrues into the
// demo's receivable and income accounts and passes to past-due after 90
// days, and a user of series A1 holding the modules of every month and
// year process, logged in.
class PeriodosTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaArchivo("db/demo/30-cuentas.sql");
    ejecuta(
        "insert into finalidades (clavefinalidad, descripcionfinalidad) values ('CON', 'CONSUMO');"
        "insert into tipoprestamo (tipoprestamoid, desctipoprestamo, estatus, diastraspasoavencida, "
        "  cuentaintnormalnocob, cuentaintdevnocobres) values ('CON', 'Consumo', 1, 90, "
        "  '1-06-01-00-00-00-00', '4-01-01-00-00-00-00');"
        "insert into tiposocio (tiposocioid, descritiposocio) values ('SO', 'Socio') on conflict do nothing;"
        "insert into sujeto (paterno, materno, nombre) values ('Perez', 'Luna', 'Juan');"
        "insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)"
        "  select max(sujetoid), 'SO', '0001', '2020-01-01' from sujeto;");
    ingresaCon({"0306", "0312", "0313", "0903", "0904", "0905", "0906"});
    Catalogo::Catalogo_Ctas.clear();
    Catalogo::LoadCuentas();
  }

  // A loan of the member with its balance, rate and grant date, and one
  // instalment of the whole balance due on the date given.
  void prestamo(const char* referencia, double saldo, double tasa, const char* otorga, const char* vence) {
    ejecutaAdmin(
        "insert into prestamos (tipoprestamoid, socioid, clavefinalidad, referenciaprestamo, "
        "montoprestamo, saldoprestamo, numero_de_amor, fecha_otorga, fecha_vencimiento, tasa_normal, "
        "tasa_moratoria) select 'CON', max(socioid), 'CON', '" +
        std::string(referencia) + "', " + std::to_string(saldo) + ", " + std::to_string(saldo) + ", 1, '" +
        otorga + "', '" + vence + "', " + std::to_string(tasa) + ", 0 from socio;" +
        "insert into amortizaciones (prestamoid, numamortizacion, fechadepago, importeamortizacion) "
        "select prestamoid, 1, '" +
        vence + "', saldoprestamo from prestamos where referenciaprestamo = '" + referencia + "'");
  }

  // A voucher of the administrator's, dated on the date given, moving the
  // amount from the second account to the first.
  void poliza(const char* fecha, const char* cargo, const char* abono, const char* importe) {
    ejecutaAdmin(std::string("with p as (select polizaautomatica('A1', '") + fecha +
                 "', 'prueba') as id) select lineapolizaautomatica(id, '" + cargo + "', " + importe +
                 ", 0, 'x'), lineapolizaautomatica(id, '" + abono + "', 0, " + importe + ", 'x') from p");
  }

  // The lines of every voucher of the concept given: account, debit, credit.
  std::string lineas(const std::string& concepto) {
    return consulta(
        "select coalesce(string_agg(rtrim(m.cuentaid) || ' ' || m.debe || ' ' || m.haber, '; ' order by "
        "m.nummovimiento), '') from movipolizas m join polizas p on p.polizaid = m.referencia_pol where "
        "p.concepto_poliza like '" +
        concepto + "%'");
  }

  static void manda(FXObject* ventana, FXSelector id) {
    ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr);
  }

  // Caption and text of each box shown since the last call; a timed
  // success box's two times, when they read as "31/01/2008  09:05:07 PM",
  // show as " (con horas)".
  Cajas cajasNuevas() {
    static const std::regex kHoras(
        "\n\nInicio\\.{7}  \\d\\d/\\d\\d/\\d{4}  \\d\\d:\\d\\d:\\d\\d [AP]M\n"
        "Termino\\.\\.\\.  \\d\\d/\\d\\d/\\d{4}  \\d\\d:\\d\\d:\\d\\d [AP]M$");
    Cajas mostradas;
    for (const auto& [titulo, texto] : cajas())
      mostradas.emplace_back(titulo, std::regex_replace(texto, kHoras, " (con horas)"));
    respuestas.cajas.clear();
    return mostradas;
  }
};

#endif
