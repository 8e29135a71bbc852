#ifndef TESTS_LOANS_VENTANAPRESTAMOS_H
#define TESTS_LOANS_VENTANAPRESTAMOS_H

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/date.h"
#include "foundation/mdiarray.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "loans/wprestamos.h"
#include "shell/cajatest.h"

// The code tables a loan needs (two types, two guarantees, the credit
// statuses "VIG" and "008", purposes, formulas, classifications, borrower
// types), a member with a guarantor member, and a user logged in with the
// module keys the test gives. The document server is docs.caja:3000 and
// the stand-in browser logs what it is handed.
class PrestamosVentanaTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaAdmin(
        "update empresa set iva = 0.16, modificatasas = 1 where empresaid = 1;"
        "insert into calculo (calculoid, descripcioncalculo, formula) values (1, 'Normal', 'saldo'),"
        "  (2, 'Moratorio', 'saldo');"
        "insert into finalidades values ('CON', 'Consumo'), ('VIV', 'Vivienda');"
        "insert into tipo_garantia values ('AVL', 'Aval'), ('HIP', 'Hipotecaria');"
        "insert into estados_credito values ('VIG', 'Vigente'), ('008', 'Cerrado');"
        "insert into clasificacioncredito (descripcion) values ('Consumo'), ('Vivienda');"
        "insert into tipoacreditador (descripciontipoacreditado) values ('Persona fisica'), ('Persona "
        "moral');"
        "insert into tipoprestamo (tipoprestamoid, desctipoprestamo, tasa_normal, tasa_mora, "
        "aplicaivaprestamo,"
        "  calculonormalid, calculomoraid, clavefinalidad, montominimo, montomaximo, plazomaximo,"
        "  periododiasdefault, estatus, metodoamortizacion) values"
        "  ('F', 'Pagos fijos', 24, 36, 'S', 1, 2, 'CON', 1000, 50000, 800, 30, 1, 'F'),"
        "  ('G', 'Saldos globales', 30, 40, 'S', 1, 2, 'VIV', 1000, 50000, 800, 14, 1, 'G');"
        "insert into tiposocio (tiposocioid, descritiposocio) values ('01', 'Ahorrador');"
        "with s as (insert into sujeto (paterno, materno, nombre) values ('Perez ', 'Luna', 'Rosa ')"
        "  returning sujetoid) insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)"
        "  select sujetoid, '01', '00010000001', '2020-01-01' from s;"
        "with s as (insert into sujeto (paterno, materno, nombre) values ('Cruz', 'Diaz', 'Ana')"
        "  returning sujetoid) insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)"
        "  select sujetoid, '01', '00010000002', '2020-01-01' from s;");
    char plantilla[] = "/tmp/coop-prestamos-XXXXXX";
    dir = mkdtemp(plantilla);
    setenv("STANDIN_LOG", (dir + "/bitacora").c_str(), 1);
  }
  void TearDown() override {
    CajaTest::TearDown();
    unsetenv("STANDIN_LOG");
    if (!dir.empty()) std::system(("rm -rf " + dir).c_str());
  }

  // Logs in with the keys given and opens the loan window.
  void abre(const std::vector<std::string>& claves) {
    abreCon(claves, Caja::ID_PRESTAMOS);
    ventana = dynamic_cast<Prestamos_Window*>(hija);
    ASSERT_NE(ventana, nullptr);
  }
  // Logs in with the keys given and opens the work window of a command.
  void abreCon(const std::vector<std::string>& claves, FXSelector comando) {
    ingresaCon(claves);
    copiaCampo(gHost, "docs.caja");
    copiaCampo(gPort, "3000");
    pulsa(comando);
    ASSERT_EQ(ventanas().size(), 1u);
    hija = ventanas()[0];
  }

  // A loan stored by the server for a member: 12 monthly instalments of a
  // loan of type F granted on 20/3/2025.
  long guarda(const char* referencia, const char* clave = "00010000001", const char* estatus = "VIG") {
    return std::stol(consulta(
        sqlf("select spiprestamos('%s',12000,12000,12,'2025-03-20','2026-03-20','F',24,36,"
             "(select socioid from socio where clavesocioint = '%s'),0,1,20,'2025-04-20','AVL',0,'%s',"
             "'CON',1,2,0,NULL,0,0,0,1,0,1,'2025-03-20','NO',0,0,0,0)",
             referencia, clave, estatus)));
  }

  FXTextField* campo(const char* etiqueta) const { return campoDe(hija, etiqueta); }
  FXComboBox* lista(const char* etiqueta) const { return campoDe<FXComboBox>(hija, etiqueta); }
  std::string texto(const char* etiqueta) const { return campo(etiqueta)->getText().text(); }
  void escribe(const char* etiqueta, const char* valor) { campo(etiqueta)->setText(valor); }
  void manda(FXSelector id) { hija->handle(hija, FXSEL(SEL_COMMAND, id), nullptr); }
  void elige(const char* etiqueta, int posicion, FXSelector id = 0) {
    lista(etiqueta)->setCurrentItem(posicion);
    if (id) manda(id);
  }
  // Caption and text of each box since the last call.
  Cajas vistas() {
    Cajas c = cajas();
    respuestas.cajas.clear();
    return c;
  }

  // The lines the stand-in programs logged, waiting a little for them.
  std::vector<std::string> bitacora(size_t esperadas) const {
    std::vector<std::string> lineas;
    for (int i = 0; i < 60 && lineas.size() < esperadas; ++i) {
      if (i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      lineas.clear();
      std::ifstream archivo(dir + "/bitacora");
      for (std::string l; std::getline(archivo, l);) lineas.push_back(l.substr(l.find('\t') + 1));
    }
    return lineas;
  }

  Prestamos_Window* ventana = nullptr;
  FXMDIChild* hija = nullptr;
  std::string dir;
};

// Today as the loan windows show a date.
inline std::string hoy() {
  const date d = today();
  return FXStringFormat("%02d/%02d/%04d", d.day(), d.month(), d.year()).text();
}

#endif
