#ifndef TESTS_IMPORT_IMPORTARBD_H
#define TESTS_IMPORT_IMPORTARBD_H

#include <fstream>
#include <string>
#include <vector>

#include "cashdesk/cajabd.h"
#include "support/carpeta.h"

// The cash desk's fixture with the company taking cash through the payment
// dialog, a working folder for the files and "recibo.txt", and a lending
// group "Mujeres del Centro" with a contract of twelve monthly payments of
// loan type "F"; the program's connection is a user's with the import
// module.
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
    // The program runs as a user who holds the import window's module and
    // the cash desk's, whose receipts an import posts.
    const std::string importador = creaUsuario("im");
    otorgaModulos(importador, {"IMPOR", "0601"});
    actuaComo(importador);
  }

  // A loan of the fixture's member granted on 1 January of the year given,
  // by the owner (the importer may not grant), and paid out from the
  // general till: an import takes payments only of a loan paid out.
  // Answers the loan.
  long prestamoEntregado(int anio, const char* referencia = "PR00000001") {
    const long id = std::stol(consulta(otorgamiento(anio, "F", referencia)));
    entrega(referencia, socioId);
    return id;
  }

  // What an import left, read as the superuser: the staging tables are the
  // program's to write, not to read back.
  std::string valor(const std::string& sql) { return consulta(sql); }
  std::vector<std::vector<std::string>> filas(const std::string& sql) { return consultaFilas(sql); }
  long cuenta(const std::string& tabla) { return std::stol(consulta("select count(*) from " + tabla)); }

  // A file of the working folder with that text, by its full path.
  std::string archivo(const std::string& texto, const std::string& nombre = "archivo.csv") const {
    const std::string ruta = carpeta.ruta() + "/" + nombre;
    std::ofstream(ruta, std::ios::binary) << texto;
    return ruta;
  }

  // Receipt lines, vouchers, loans, applications, prevention list and
  // staged rows: what an import may leave.
  std::string huellaImportacion() {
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
