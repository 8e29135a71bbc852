#ifndef TESTS_SAVINGS_INVERSIONBD_H
#define TESTS_SAVINGS_INVERSIONBD_H

#include <libpq-fe.h>

#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/sql.h"
#include "support/basedatos.h"

// Accounts of the demo chart the investments post to.
constexpr const char* kCajaInversion = "1-01-01-01-00-00-00";
constexpr const char* kPasivo = "2-01-02-01-00-00-00";
constexpr const char* kInteresPagado = "5-01-02-00-00-00-00";
constexpr const char* kInteresPorPagar = "2-01-03-00-00-00-00";
constexpr const char* kIsr = "2-02-01-00-00-00-00";
constexpr const char* kIde = "2-02-03-00-00-00-00";
constexpr const char* kCuentaAhorro = "2-01-01-01-00-00-00";

// Over the demo chart: a teller's series "PR" on the general cash account
// for the user named (an SQL expression), a savings movement type "AH",
// the term type "PF" (rate 9 %, 90 to 360 days, 1,000.00 to 1,000,000.00)
// posting to postable accounts (its accrued interest to a payable apart
// from the interest expense), the company's ISR at 0.50 % a year withheld,
// and one member "0001".
inline std::string productosDeInversion(const std::string& usuario) {
  return "insert into parametros (usuarioid, serieuser, cuentacaja) values (" + usuario + ", 'PR', '" +
         kCajaInversion +
         "') on conflict (usuarioid) do update set serieuser = 'PR', cuentacaja = excluded.cuentacaja;" +
         sqlf(
             "insert into empresa (empresaid, calculaisrinversion, porcentajeisrinversion) values (1, 1, 0.5)"
             "  on conflict (empresaid) do update set calculaisrinversion = 1, porcentajeisrinversion = 0.5;"
             "insert into calculo (descripcioncalculo, formula) values ('Interes', "
             "'saldoinsoluto*dias*tasanormal/36000');"
             "insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito)"
             "  values ('AH', 'Ahorro', '%s');"
             "insert into tipoinversion (tipoinversionid, desctipoinversion, cuentapasivo, "
             "cuentapasivovencida,"
             "  cuentaintinver, cuentaintinvernocob, cuentaivainver, cuentariesgocred, cuentaprovisionisr, "
             "calculoid,"
             "  tasa_normal, plazo, plazomax, montomin, montomax, aplicaisr, tipomovimientoid)"
             "  select 'PF', 'Plazo fijo', '%s', '%s', '%s', '%s', '%s', '%s', '%s', max(calculoid), 9, 90, "
             "360, 1000,"
             "  1000000, 1, 'AH' from calculo;"
             "insert into tiposocio (tiposocioid, descritiposocio) values ('SO', 'Socio') on conflict do "
             "nothing;"
             "insert into sujeto (paterno, nombre) values ('Perez', 'Juan');"
             "insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)"
             "  select max(sujetoid), 'SO', '0001', '2020-01-01' from sujeto;",
             kCuentaAhorro, kPasivo, kPasivo, kInteresPagado, kInteresPorPagar, kIde, kIsr, kIsr);
}

// A database with the products above for the session's user.
class InversionBDTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaArchivo("db/demo/30-cuentas.sql");
    ejecuta(productosDeInversion("session_user"));
    socioId = std::stol(valor("select max(socioid) from socio"));
  }

  // An investment of the member stored straight in the table (no posting):
  // `capital` at `tasa` % from `dias` days ago to `vence` days from today,
  // with the reinvestment choice given.
  long invierte(double capital, double tasa, int dias, int vence = 0, int eleccion = 0) {
    return std::stol(consulta(
        sqlf("insert into inversion (socioid, tipoinversionid, referenciainversion, depositoinversion,"
             "  fechainversion, fechavencimiento, fechapagoinversion, tasainteresnormalinversion, "
             "noderenovaciones)"
             "  values (%li, 'PF', siguientepagare(0), %.2f, current_date - %i, current_date + %i, "
             "current_date - %i,"
             "  %f, %i) returning inversionid",
             socioId, capital, dias, vence, dias, tasa, eleccion)));
  }

  // The same, with its deposit posted.
  long inviertePagada(double capital, double tasa, int dias, int vence = 0, int eleccion = 0) {
    const long id = invierte(capital, tasa, dias, vence, eleccion);
    valor(sqlf("select depositoinversion(%li)", id));
    return id;
  }

  // Lines of every voucher the investment's postings wrote, as "account
  // debit credit", in the order they were stored.
  std::vector<std::vector<std::string>> lineas(long polizaId) const {
    return filas(
        sqlf("select rtrim(cuentaid), debe, haber from movipolizas where referencia_pol = %li"
             " order by nummovimiento",
             polizaId));
  }

  long socioId = 0;
};

#endif
