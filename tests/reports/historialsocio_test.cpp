#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loans/prestamobd.h"
#include "support/basedatos.h"

namespace {

using Filas = std::vector<std::vector<std::string>>;

// Four members admitted, withdrawn and re-admitted by the manager through
// the member functions the windows call, in 2026:
//   0301 Ana   joins 01/07, withdraws 01/12;
//   0302 Beto  joins 10/08, withdraws 15/09, is re-admitted 20/11;
//   0303 Caro  joins, withdraws and is re-admitted on 20/10;
//   0304 Dora  joins 10/12.
class HistorialSocioTest : public PrestamoBDTest {
protected:
  void SetUp() override {
    PrestamoBDTest::SetUp();
    if (HasFatalFailure()) return;
    for (const char* nombre : {"Ana", "Beto", "Caro", "Dora"})
      ejecuta(sqlf("insert into sujeto (paterno, nombre) values ('Ruiz', '%s');", nombre));
    actuaComoGerente();
    alta("0301", "Ana", "2026-07-01");
    alta("0302", "Beto", "2026-08-10");
    cambia("0302", "2026-08-10", "2026-09-15", 2);
    alta("0303", "Caro", "2026-10-20");
    cambia("0303", "2026-10-20", "2026-10-20", 2);
    cambia("0303", "2026-10-20", "2026-10-20", 3);
    cambia("0302", "2026-11-20", "2026-09-15", 3);
    cambia("0301", "2026-07-01", "2026-12-01", 2);
    alta("0304", "Dora", "2026-12-10");
  }

  void alta(const char* clave, const char* nombre, const char* fecha) {
    valor(
        sqlf("select spisocio((select sujetoid from sujeto where nombre = '%s'), 'SO', '%s', '%s', "
             "'1900-01-01', 0, 0)",
             nombre, clave, fecha));
  }
  // The withdrawal (status 2) and re-admission (3) windows write the whole
  // member row with its new dates.
  void cambia(const char* clave, const char* alta, const char* baja, int estatus) {
    valor(
        sqlf("select spusocio(s.socioid, s.sujetoid, s.tiposocioid, s.clavesocioint, '%s', '%s', %i, 0, 1) "
             "from socio s where s.clavesocioint = '%s'",
             alta, baja, estatus, clave));
  }

  Filas altasBajas(const char* desde, const char* hasta) {
    return filas(
        sqlf("select clavesocio, tipo, fechaalta, fechabaja from altasbajas('%s', '%s', '') "
             "where clavesocio like '030%%' order by tipo, fechabaja, fechaalta, clavesocio",
             desde, hasta));
  }
  std::string activos(const char* fecha) {
    return valor(
        sqlf("select string_agg(clavesocio, ' ' order by clavesocio) from spsocioactivo('%s') "
             "where clavesocio like '030%%'",
             fecha));
  }
  std::string catalogo(const char* fecha) {
    return valor(
        sqlf("select string_agg(clavesocio || ':' || estatus, ' ' order by clavesocio) "
             "from spcatalogosocio('%s', '') where clavesocio like '030%%'",
             fecha));
  }
};

// Each move shows in the range it happened in, whatever came after: Ana's
// July join after her December withdrawal, Beto's join and withdrawal after
// his re-admission, and Caro's three moves of one day.
TEST_F(HistorialSocioTest, AltasBajasListaCadaMovimientoEnSuPeriodo) {
  EXPECT_EQ(altasBajas("01/07/2026", "30/09/2026"), (Filas{{"0301", "A", "2026-07-01", ""},
                                                           {"0302", "A", "2026-08-10", ""},
                                                           {"0302", "B", "2026-08-10", "2026-09-15"}}));
  EXPECT_EQ(altasBajas("01/10/2026", "31/12/2026"), (Filas{{"0303", "A", "2026-10-20", ""},
                                                           {"0304", "A", "2026-12-10", ""},
                                                           {"0303", "B", "2026-10-20", "2026-10-20"},
                                                           {"0301", "B", "2026-07-01", "2026-12-01"},
                                                           {"0303", "R", "2026-10-20", ""},
                                                           {"0302", "R", "2026-11-20", ""}}));
}

// Active members and the catalogue's status as each stood on the date:
// 30/09 Ana joined, Beto withdrawn; 15/11 Caro re-admitted too; 10/12 Ana
// withdrawn, Beto re-admitted, Dora joined.
TEST_F(HistorialSocioTest, EstatusALaFecha) {
  EXPECT_EQ(activos("30/09/2026"), "0301");
  EXPECT_EQ(catalogo("30/09/2026"), "0301:1 0302:2");
  EXPECT_EQ(activos("15/11/2026"), "0301 0303");
  EXPECT_EQ(catalogo("15/11/2026"), "0301:1 0302:2 0303:3");
  EXPECT_EQ(activos("10/12/2026"), "0302 0303 0304");
  EXPECT_EQ(catalogo("10/12/2026"), "0301:2 0302:3 0303:3 0304:1");
}

// A database whose members were stored before the history was kept gets
// it once at install from the member rows: a join and a withdrawal as they
// were; a re-admitted member's first join, overwritten in its row, is not
// made up.
TEST_F(HistorialSocioTest, LaInstalacionLlenaElHistorialDeLoGuardado) {
  const std::string historial =
      "select so.clavesocioint || ' ' || h.movimiento || ' ' || h.fecha from historialsocio h "
      "join socio so on so.socioid = h.socioid where so.clavesocioint like '030%' "
      "order by so.clavesocioint, h.historialsocioid";
  ejecutaAdmin("delete from historialsocio");
  ejecutaArchivo("db/members/historial.sql");
  ejecutaArchivo("db/members/historial.sql");
  EXPECT_EQ(consultaFilas(historial), (Filas{{"0301 A 2026-07-01"},
                                             {"0301 B 2026-12-01"},
                                             {"0302 B 2026-09-15"},
                                             {"0302 R 2026-11-20"},
                                             {"0303 B 2026-10-20"},
                                             {"0303 R 2026-10-20"},
                                             {"0304 A 2026-12-10"}}));
}

}  // namespace
