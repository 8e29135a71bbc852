#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "reportebd.h"
#include "reports/wrptaltasbajas.h"
#include "reports/wrptcatalogosocio.h"
#include "reports/wrptconsultasocio.h"
#include "support/sucursales.h"
#include "support/ventanas.h"

namespace {

// A member of type `tipo` joined on `alta`; withdrawn on `baja` when given
// (status 2), else in force.
std::string sqlSocio(const char* clave, const char* nombre, const char* tipo, const char* alta,
                     const char* baja = nullptr) {
  return sqlf(
      "with p as (insert into sujeto (paterno, nombre) values ('Ruiz', '%s') returning sujetoid)"
      " insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta, fechabaja, estatussocio)"
      " select sujetoid, '%s', '%s', '%s', nullif('%s', '')::date, %i from p;",
      nombre, tipo, clave, alta, baja ? baja : "", baja ? 2 : 1);
}

template <class Dialogo>
class ReporteSociosTest : public ReporteBDTest<Dialogo> {
protected:
  std::string imprime() {
    this->manda(Dialogo::ID_IMPRIME);
    EXPECT_TRUE(this->respuestas.cajas.empty());
    return this->carpeta.lee("reporte.txt");
  }
};

// Two members joined in March and one withdrew: the joined close with their
// count, and the last group with its own.
using AltasBajasTest = ReporteSociosTest<RptAltasBajas_Window>;

TEST_F(AltasBajasTest, CadaGrupoCierraConSuCuenta) {
  ejecuta(sqlSocio("0101", "Ana", "SO", "2026-03-01") + sqlSocio("0102", "Beto", "SO", "2026-03-05") +
          sqlSocio("0103", "Caro", "SO", "2019-01-01", "2026-03-10"));
  abre();
  teclea(ventana, "Fecha Inic.:", "01/03/2026");
  teclea(ventana, "Fecha Final:", "31/03/2026");
  const std::string texto = imprime();
  const size_t altas = texto.find(std::string(133, '-') + "\r\nTotal Socios de Nuevo Ingreso 2\r\n \r\n");
  const size_t bajas = texto.find(std::string(133, '-') + "\r\nTotal Socios dados de Baja 1\r\n \r\n");
  ASSERT_NE(altas, std::string::npos) << texto;
  ASSERT_NE(bajas, std::string::npos) << texto;
  EXPECT_LT(texto.find("0102"), altas);
  EXPECT_LT(altas, texto.find("0103 "));
  EXPECT_LT(texto.find("0103 "), bajas);
  EXPECT_EQ(texto.find("0001 "), std::string::npos) << "joined in 2020";
  EXPECT_NE(texto.find("10/03/2026 B\r\n"), std::string::npos) << texto;
  EXPECT_EQ(veces(carpeta.lee("reporte.csv"), "\n"), 3u);
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// Only joined members: the closing line of that group reads apart.
TEST_F(AltasBajasTest, UnSoloGrupoDeAltasCierraConSuTexto) {
  ejecuta(sqlSocio("0101", "Ana", "SO", "2026-03-01"));
  abre();
  teclea(ventana, "Fecha Inic.:", "01/03/2026");
  teclea(ventana, "Fecha Final:", "31/03/2026");
  EXPECT_NE(imprime().find("Total     Socios de Nuevo Ingreso 1\r\n"), std::string::npos);
}

// Three members in the key range give three labels; the member outside the
// range and the server's closing row give none.
using EtiquetasTest = ReporteSociosTest<RptEtiquetas_Window>;

TEST_F(EtiquetasTest, UnaEtiquetaPorSocioDelRango) {
  ejecuta(sqlSocio("0201", "Ana", "SO", "2021-01-01") + sqlSocio("0202", "Beto", "SO", "2021-01-01") +
          sqlSocio("0203", "Caro", "SO", "2021-01-01") + sqlSocio("0204", "Dora", "SO", "2021-01-01"));
  abre();
  teclea(ventana, "Del Socio:", "0201");
  teclea(ventana, "Al Socio:", "0203");
  const std::string texto = imprime();
  EXPECT_EQ(veces(texto, " \n\r\n"), 6u) << texto;
  EXPECT_NE(texto.find("0202               Beto Ruiz"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("0204"), std::string::npos);
  EXPECT_EQ(texto.find("Etiquetas"), std::string::npos);
  EXPECT_EQ(carpeta.lee("reporte.csv"), "");
}

// "<TODOS>" lists every member type; one type only its members.
using CatalogoSocioTest = ReporteSociosTest<RptCatalogoSocio_Window>;

TEST_F(CatalogoSocioTest, TodosListaCadaTipo) {
  ejecuta("insert into tiposocio (tiposocioid, descritiposocio) values ('AM', 'Menor');" +
          sqlSocio("0301", "Ana", "AM", "2021-01-01"));
  abre();
  FXComboBox* tipo = ventana->getTipo();
  ASSERT_EQ(tipo->getNumItems(), 3);
  EXPECT_EQ(tipo->getItemText(2), "<TODOS>");
  EXPECT_EQ(tipo->getCurrentItem(), -1);
  teclea(ventana, "Fecha Ingreso Hasta:", "31/12/2021");
  struct Caso {
    int elegido;
    bool ana, juan;
  };
  for (const Caso& caso : {Caso{2, true, true}, Caso{0, true, false}, Caso{1, false, true}}) {
    tipo->setCurrentItem(caso.elegido);
    const std::string texto = imprime();
    EXPECT_EQ(texto.find("Ana Ruiz") != std::string::npos, caso.ana) << caso.elegido;
    EXPECT_EQ(texto.find("Juan Perez") != std::string::npos, caso.juan) << caso.elegido;
  }
  EXPECT_NE(carpeta.lee("reporte.csv").find("\"'0001           \",\"Juan Perez"), std::string::npos);
}

// A member-type list that cannot be loaded is shown; the dialog opens with
// an empty list.
TEST_F(CatalogoSocioTest, UnaCargaFallidaDeTiposSeMuestra) {
  ejecuta("alter function spstiposocio(text) rename to spstiposocio_fuera");
  abre();
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error");
  EXPECT_EQ(ventana->getTipo()->getNumItems(), 0);
}

// The consultation is the server's text as it comes; a key that names no
// member gives an empty report.
using ConsultaSocioTest = ReporteSociosTest<RptConsultaSocio_Window>;

TEST_F(ConsultaSocioTest, EscribeElTextoDelServidor) {
  abre();
  teclea(ventana, "Socio:", "0001");
  const std::string texto = imprime();
  EXPECT_EQ(texto.rfind("Socio: 0001  Juan Perez\nTipo: Socio   Estatus: ACTIVO\n", 0), 0u) << texto;
  teclea(ventana, "Socio:", "9999");
  EXPECT_EQ(imprime(), "");
}

// Consolidated, the persons of every branch are listed under their branch;
// a cancelled person search empties the names.
using SujetoTest = ReporteSociosTest<Sujeto_Window>;

TEST_F(SujetoTest, ConsolidadoListaCadaSucursal) {
  ejecuta(sqlDosSucursales(nombreBase, std::getenv("PGHOST")));
  abre();
  teclea(ventana, "Paterno:", "lopez");
  const std::string local = imprime();
  EXPECT_NE(local.find("María Elena López García"), std::string::npos) << local;
  EXPECT_EQ(local.find("Juan Carlos"), std::string::npos);
  ventana->getConsolidado()->setCheck(true);
  const std::string todas = imprime();
  EXPECT_NE(todas.find("\nNorte        "), std::string::npos) << todas;
  EXPECT_NE(todas.find("Juan Carlos López Mendoza"), std::string::npos);
  EXPECT_NE(todas.find("Personas: 3\n"), std::string::npos);

  respuestas.alEjecutar([](FXDialogBox&) { return 0u; });
  manda(Sujeto_Window::ID_SUJETO);
  EXPECT_EQ(ventana->parametro("Paterno:"), "");
}

// Active members: a member whose loan has an instalment past due on the
// date is left out; before it fell due the member is listed.
using SocioActivoTest = ReporteSociosTest<RptSocioActivo_Window>;

TEST_F(SocioActivoTest, UnPrestamoVencidoLoDejaFuera) {
  otorgaPrestamo();
  abre();
  teclea(ventana, "Fecha Inic.:", "15/01/2027");
  EXPECT_NE(imprime().find("0001            Juan Perez"), std::string::npos);
  teclea(ventana, "Fecha Inic.:", "15/03/2027");
  EXPECT_EQ(imprime().find("Juan Perez"), std::string::npos);
}

}  // namespace
