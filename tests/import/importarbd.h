#ifndef TESTS_IMPORT_IMPORTARBD_H
#define TESTS_IMPORT_IMPORTARBD_H

#include <fstream>
#include <string>

#include "cashdesk/cajabd.h"
#include "support/carpeta.h"

// The cash desk's fixture with the company taking cash through the payment
// dialog, a working folder for the files and "recibo.txt", and a lending
// group "Mujeres del Centro" with a contract of twelve monthly payments of
// loan type "F".
class ImportarBDTest : public CajaBDTest {
protected:
  void SetUp() override {
    CajaBDTest::SetUp();
    if (HasFatalFailure()) return;
    gSabana = 0;
    ejecuta(
        "update empresa set sabana = 0;"
        "insert into cargogrupo (descripcion) values ('Presidenta'), ('Integrante');"
        "insert into grupo (grupo) values ('Mujeres del Centro');"
        "insert into contratogrupo (grupoid, contratogrupo, tipoprestamoid, no_de_amor, meses_de_cobro,"
        "  dia_mes_cobro, fecha, fechavencimiento, montogrupal, saldogrupal, claveestadocredito)"
        "  select grupoid, 7, 'F', 12, 1, 5, '2026-01-05', '2027-01-05', 45000, 45000, 'VIG' from grupo;");
  }

  // A file of the working folder with that text, by its full path.
  std::string archivo(const std::string& texto, const std::string& nombre = "archivo.csv") const {
    const std::string ruta = carpeta.ruta() + "/" + nombre;
    std::ofstream(ruta, std::ios::binary) << texto;
    return ruta;
  }

  // Receipt lines, vouchers, loans, applications, prevention list and
  // staged rows: what an import may leave.
  std::string huellaImportacion() const {
    return huella() + "|" +
           valor(
               "select (select count(*) from prestamos) || '/' || (select count(*) from solicitudprestamo) "
               "|| '/'"
               " || (select count(*) from integrantesgrupo) || '/' || (select count(*) from listaprevencion) "
               "||"
               " '/' || (select count(*) from apalabra) + (select count(*) from tmpalta) +"
               " (select count(*) from tmplistanegra)");
  }

  CarpetaDeTrabajo carpeta;
};

#endif
