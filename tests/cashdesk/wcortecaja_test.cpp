#include "cashdesk/wcortecaja.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "diacaja.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "support/captura.h"
#include "support/carpeta.h"
#include "support/sucursales.h"
#include "support/ventanas.h"

namespace {

using VentanaDelCorte = CorteCaja_Window;
using Cajas = std::vector<std::pair<std::string, std::string>>;

// The cut dialog over the teller's day, in a one-branch company unless a
// test says otherwise.
class VentanaCorte : public DiaCajaTest {
protected:
  void SetUp() override {
    DiaCajaTest::SetUp();
    if (HasFatalFailure()) return;
    gusomultisucursal = 0;
    copiaCampo(glogin, "cajero");
  }
  void TearDown() override {
    ventana.reset();
    gusomultisucursal = 0;
    DiaCajaTest::TearDown();
  }

  VentanaDelCorte& abre() {
    ventana = std::make_unique<VentanaDelCorte>(app.getRootWindow());
    ventana->create();
    return *ventana;
  }
  void manda(FXSelector id) { ventana->handle(ventana.get(), FXSEL(SEL_COMMAND, id), nullptr); }
  std::string celda(int r, int c) const { return ventana->tabla()->getItemText(r, c).text(); }
  Cajas cajas() {
    Cajas vistas;
    for (const CajaMostrada& c : respuestas.cajas) vistas.emplace_back(c.titulo, c.texto);
    respuestas.cajas.clear();
    return vistas;
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  CarpetaDeTrabajo carpeta;
  std::unique_ptr<VentanaDelCorte> ventana;
};

// It opens on today's cut of the user's series: a table of exactly the rows
// it shows, the report of the same cut, and "&Imprimir" hands that file to
// the spooler without a shell.
TEST_F(VentanaCorte, AbreConElCorteDeHoyYLoImprime) {
  abre();
  EXPECT_EQ(ventana->campoSerie()->getText(), "CA");
  EXPECT_EQ(ventana->tabla()->getNumRows(), 4 + 3 + 3 + 4 + 7);
  EXPECT_EQ(celda(0, 0), "000003-CA");
  EXPECT_EQ(celda(6, 9), "58.00");
  const int caja = ventana->tabla()->getNumRows() - 2;
  EXPECT_EQ(celda(caja, 0), "Total en caja:");
  EXPECT_EQ(celda(caja, 3), "Total en caja:") << "la etiqueta abarca cuatro columnas";
  EXPECT_EQ(celda(caja, 4), "1,998.65");
  const std::string reporte = carpeta.lee("reporte.txt");
  EXPECT_NE(reporte.find("Usuario: cajero Serie: CA"), std::string::npos);
  EXPECT_NE(reporte.find("Total en Caja:      1,998.65"), std::string::npos);
  EXPECT_TRUE(bLocal);
  manda(VentanaDelCorte::ID_IMPRIME);
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
  capturaVentana(*ventana, "cortecaja.png");
}

// The date typed: a two-digit year takes its century, a date without a
// year is refused and nothing is cut.
TEST_F(VentanaCorte, LaFechaTecleadaSeLeeConSuSiglo) {
  abre();
  const std::string hoy = today().AsDMY();
  struct Caso {
    const char* fecha;
    const char* mensaje;
    int filas;
  };
  const Caso casos[] = {
      {"7/11/19", "", 10},
      {"5/3", "La fecha no es valida.", 10},
      {hoy.c_str(), "", 21},
  };
  for (const Caso& c : casos) {
    ventana->campoFecha()->setText(c.fecha);
    manda(VentanaDelCorte::ID_CORTE);
    const Cajas vistas = cajas();
    if (*c.mensaje)
      EXPECT_EQ(vistas, (Cajas{{"Error en Validación", c.mensaje}})) << c.fecha;
    else
      EXPECT_TRUE(vistas.empty()) << c.fecha;
    EXPECT_EQ(ventana->tabla()->getNumRows(), c.filas) << c.fecha;
  }
  ventana->campoFecha()->setText("7/11/19");
  manda(VentanaDelCorte::ID_CORTE);
  EXPECT_NE(carpeta.lee("reporte.txt").find("Fecha: 2019-11-07"), std::string::npos);
}

// The printable cut names the document server of the login, the options,
// the day and the series typed, which cannot change the address.
TEST_F(VentanaCorte, ElCortePdfLlevaOpcionesYSerieCodificada) {
  copiaCampo(gHost, "documentos");
  copiaCampo(gPort, "3000");
  abre();
  ventana->campoFecha()->setText("07/11/2026");
  ventana->campoSerie()->setText("C/");
  ventana->opcionConsolidado()->setCheck(true);
  manda(VentanaDelCorte::ID_IMPRIMEPDF);
  EXPECT_EQ(carpeta.bitacora(),
            "mozilla-firefox\thttp://documentos:3000/imprimircorte/imprimircortec/1/0/2026-11-07/C%2F\n");
}

// A report file that cannot be written is told; the table keeps the cut
// it showed.
TEST_F(VentanaCorte, UnReporteQueNoSeEscribeSeAvisa) {
  abre();
  const int filas = ventana->tabla()->getNumRows();
  ASSERT_EQ(
      std::system(
          ("rm -f " + carpeta.ruta() + "/reporte.txt && mkdir " + carpeta.ruta() + "/reporte.txt").c_str()),
      0);
  manda(VentanaDelCorte::ID_CORTE);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No se pudo crear el archivo reporte.txt."}}));
  EXPECT_EQ(ventana->tabla()->getNumRows(), filas);
}

// Several branches: the cut of the branch chosen in the list, found by its
// place in the directory and not by its place in the list; a branch that
// cannot be linked is told and the dialog goes on on the login branch.
class VentanaCorteSucursales : public VentanaCorte {
protected:
  void SetUp() override {
    VentanaCorte::SetUp();
    if (HasFatalFailure()) return;
    norteConUnDeposito();
    ejecuta("update public.sucursales set posicion = posicion + 5");
    copiaCampo(gPortR, std::getenv("PGPORT"));
    copiaCampo(pgUserR, rolActual.c_str());
    copiaCampo(pgPasswdR, kClave);
    gusomultisucursal = 1;
    copiaCampo(gsucid, "0001");
  }
};

TEST_F(VentanaCorteSucursales, CortaLaSucursalElegidaPorSuLugarEnElDirectorio) {
  abre();
  ASSERT_EQ(ventana->listaSucursales()->getNumItems(), 2);
  // The box shows the login branch, whose cut opened.
  EXPECT_EQ(ventana->listaSucursales()->getCurrentItem(), 0);
  ventana->listaSucursales()->setCurrentItem(1);
  manda(VentanaDelCorte::ID_CORTE);
  EXPECT_TRUE(cajas().empty());
  EXPECT_EQ(celda(0, 4), "00020000001");
  EXPECT_EQ(ventana->tabla()->getNumRows(), 1 + 4 + 7);
  EXPECT_TRUE(bLocal);

  ejecuta(
      "create or replace function norte.serverdate(fecha text) returns integer language sql as 'select 0'");
  manda(VentanaDelCorte::ID_CORTE);
  const Cajas vistas = cajas();
  ASSERT_EQ(vistas.size(), 1u);
  EXPECT_EQ(vistas[0].first, "Error en Validación");
  EXPECT_NE(vistas[0].second.find("La fecha de TU computadora NO COINCIDE con la del SERVIDOR"),
            std::string::npos);
  EXPECT_TRUE(bLocal);
  ventana->listaSucursales()->setCurrentItem(0);
  manda(VentanaDelCorte::ID_CORTE);
  EXPECT_TRUE(cajas().empty());
  EXPECT_EQ(ventana->tabla()->getNumRows(), 21);
}

// "Consolidado" sums both branches in the table and the report.
TEST_F(VentanaCorteSucursales, ElConsolidadoSumaAmbas) {
  abre();
  ventana->opcionConsolidado()->setCheck(true);
  manda(VentanaDelCorte::ID_CORTE);
  EXPECT_TRUE(cajas().empty());
  EXPECT_NE(carpeta.lee("reporte.txt").find("Total de depositos:      2,553.54"), std::string::npos);
}

}  // namespace
