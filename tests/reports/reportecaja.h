#ifndef TESTS_REPORTS_REPORTECAJA_H
#define TESTS_REPORTS_REPORTECAJA_H

#include <initializer_list>
#include <string>
#include <vector>

#include "cashdesk/cajabd.h"
#include "foundation/date.h"
#include "reportebd.h"

// A report dialog over the cash desk's database: members of its own, each
// with a birth date, and receipts posted for them as the counter posts
// them (dated today).
template <class Dialogo>
class ReporteCajaTest : public ReporteBDTest<Dialogo, CajaBDTest> {
protected:
  // Reciprocity ("RG") takes deposits here, so the reports have a second
  // savings balance the counter can fill.
  void SetUp() override {
    ReporteBDTest<Dialogo, CajaBDTest>::SetUp();
    if (this->HasFatalFailure()) return;
    this->ejecuta("update tipomovimiento set aceptadeposito = 'S' where tipomovimientoid = 'RG'");
  }
  long socio(const char* clave, const char* nombre, const char* nacimiento = "1980-01-01") {
    return std::stol(this->consulta(
        sqlf("with p as (insert into sujeto (paterno, nombre, fechanacimiento) values ('Ruiz', '%s', '%s')"
             " returning sujetoid) insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)"
             " select sujetoid, 'SO', '%s', '2020-01-01' from p returning socioid",
             nombre, nacimiento, clave)));
  }
  // Posts one receipt of the member with the lines given; its folio.
  long registra(long socio, std::initializer_list<cMoviCaja> lineas) {
    const long anterior = this->socioId;
    this->socioId = socio;
    std::vector<cMoviCaja> conSocio;
    for (cMoviCaja l : lineas) {
      l.setSocioID(socio);
      conSocio.push_back(l);
    }
    cMovCaja r = this->recibo(conSocio);
    this->socioId = anterior;
    r.AddNew();
    return r.getFolio();
  }
  // "RG" becomes the movement type of an investment type, so its lines are
  // term investments.
  void rgComoInversion() const {
    this->ejecuta(
        "insert into tipoinversion (tipoinversionid, desctipoinversion, tipomovimientoid) values ('PF', "
        "'Plazo', "
        "'RG')");
  }
  std::string imprime() {
    this->manda(Dialogo::ID_IMPRIME);
    EXPECT_TRUE(this->respuestas.cajas.empty());
    return this->carpeta.lee("reporte.txt");
  }
};

// Today as the cash reports show a date.
inline std::string hoy() { return today().AsDMY(); }

#endif
