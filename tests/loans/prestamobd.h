#ifndef TESTS_LOANS_PRESTAMOBD_H
#define TESTS_LOANS_PRESTAMOBD_H

#include <cstdio>
#include <string>

#include "foundation/conexiones.h"
#include "foundation/sql.h"
#include "support/basedatos.h"

// Whole cents: a / b rounded half-up (a >= 0, b > 0), and the server's text
// of an amount.
using Centavos = long long;
inline Centavos divide(Centavos a, Centavos b) { return (2 * a + b) / (2 * b); }
inline std::string pesos(Centavos c) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%lld.%02lld", c / 100, c % 100);
  return texto;
}

// A database with what a loan needs: the company's VAT at 16 %, one loan
// type per amortization method ("F" fixed instalment, "I" saldos insolutos,
// "G" saldos globales; VAT applied, amounts 1,000.00 to 50,000.00, a year
// and a month at most), and one member.
class PrestamoBDTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into empresa (empresaid, iva) values (1, 0.16) on conflict (empresaid) do update set iva = "
        "0.16;"
        "insert into tipoprestamo (tipoprestamoid, desctipoprestamo, aplicaivaprestamo, montominimo, "
        "montomaximo,"
        "  estatus, plazomaximo, avalesminimos, metodoamortizacion) values"
        "  ('F', 'Pagos fijos', 'S', 1000, 50000, 1, 396, 0, 'F'),"
        "  ('I', 'Saldos insolutos', 'S', 1000, 50000, 1, 396, 0, 'I'),"
        "  ('G', 'Saldos globales', 'S', 1000, 50000, 1, 396, 0, 'G');"
        "insert into tiposocio (tiposocioid, descritiposocio) values ('SO', 'Socio') on conflict do nothing;"
        "insert into sujeto (paterno, nombre) values ('Perez', 'Juan');"
        "insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)"
        "  select max(sujetoid), 'SO', '0001', '2020-01-01' from sujeto;");
    socioId = std::stol(valor("select max(socioid) from socio"));
  }

  // Stores a monthly loan of 10,000.00 at 24 % (arrears 36 %), 12
  // instalments from 1 February 2027, granted on 1 January 2027.
  long otorgaPrestamo(const char* tipo = "F", const char* referencia = "PR00000001") const {
    return otorgaPrestamoEn(2027, tipo, referencia);
  }

  // The same loan granted on 1 January of another year.
  long otorgaPrestamoEn(int anio, const char* tipo = "F", const char* referencia = "PR00000001") const {
    return std::stol(valor(otorgamiento(anio, tipo, referencia)));
  }
  std::string otorgamiento(int anio, const char* tipo = "F", const char* referencia = "PR00000001") const {
    return sqlf(
        "select spiprestamos('%s',10000,10000,12,'%i-01-01','%i-01-01','%s',24,36,%li,0,1,1,'%i-02-01',"
        "'HIP',0,'VIG','CON',1,2,0,NULL,0,0,0,0,0,0,'%i-01-01','N',0,0,0,0)",
        referencia, anio, anio + 1, tipo, socioId, anio, anio);
  }

  long socioId = 0;
};

#endif
