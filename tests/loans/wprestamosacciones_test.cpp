#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/parametros.h"
#include "loans/waval.h"
#include "loans/wprestamos.h"
#include "members/busqueda.h"
#include "ventanaprestamos.h"

// The loan window's look-ups of member and related person, its
// complementary-data save, its amortization pages and the lock on a loan
// that came from an application.
namespace {

using W = Prestamos_Window;

class PrestamosAccionesTest : public PrestamosVentanaTest {
protected:
  void TearDown() override {
    gModificarprestamo = 0;
    PrestamosVentanaTest::TearDown();
  }
  void busca(const char* referencia) {
    escribe("Ref.:", referencia);
    manda(W::ID_FIND);
  }
  // The next look-up (member or person) answers with the key given; empty:
  // it is closed without a choice.
  void contesta(const std::string& clave) {
    respuestas.alEjecutar([clave](FXDialogBox&) -> FXuint {
      copiaCampo(sbusquedasocio, clave.c_str());
      return clave.empty() ? 0 : 1;
    });
  }
};

// The member look-up starts a new loan for the member picked, with the
// loans that member guarantees; a key that finds no member leaves nothing
// of the member shown before.
TEST_F(PrestamosAccionesTest, LaBusquedaDeSocioEmpiezaUnPrestamoDelElegido) {
  guarda("PR00000001");
  const long avalado = guarda("PR00000002", "00010000002");
  ejecutaAdmin(
      sqlf("insert into avales (prestamoid, socioid, sujetoid, porcentajeavala, relacionconsocio, noaval)"
           " select %li, socioid, sujetoid, 100, 'Vecina', 1 from socio where clavesocioint = '00010000001'",
           avalado));
  abre({"0401"});
  busca("PR00000001");
  const struct Caso {
    const char* clave;
    const char* nombre;
    int avalados;
  } casos[] = {
      {"00010000001", "Rosa Perez Luna", 1}, {"00010000002", "Ana Cruz Diaz", 0}, {"00019999999", "", 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    contesta(c.clave);
    manda(W::ID_BUSQUEDASOCIO);
    EXPECT_EQ(vistas(), Cajas{});
    EXPECT_EQ(texto("Nombre:"), c.nombre);
    EXPECT_NE(texto("Ref.:"), "PR00000001");
    EXPECT_EQ(ventana->tablaAvalados()->getNumRows(), c.avalados);
  }
}

// "&Guardar" stores only the complementary data of a stored loan (the
// related person among them), after its question; a rate typed over the
// loan's stays unsaved. A new loan saves nothing and asks nothing; a
// person look-up closed without a choice changes nothing.
TEST_F(PrestamosAccionesTest, GuardarSoloLosDatosComplementarios) {
  const long id = guarda("PR00000001");
  const std::string ana = consulta("select sujetoid from socio where clavesocioint = '00010000002'");
  const std::string guardado = sqlf(
      "select norenovaciones || ' ' || coalesce(sujetoid::text, '-') || ' ' || tasa_normal"
      " from prestamos where prestamoid = %li",
      id);
  abre({"0401"});
  escribe("Socio:", "00010000001");
  manda(W::ID_GUARDACOMPLEMENTARIOS);
  EXPECT_EQ(vistas(), Cajas{});
  EXPECT_EQ(consulta("select count(*) from prestamos"), "1");

  busca("PR00000001");
  contesta(ana);
  manda(W::ID_BUSQUEDASUJETO);
  EXPECT_EQ(texto("Sujeto Relacionado:"), "Ana Cruz Diaz");
  contesta("");
  manda(W::ID_BUSQUEDASUJETO);
  EXPECT_EQ(texto("Sujeto Relacionado:"), "Ana Cruz Diaz");
  escribe(" No. de Renovaciones:", "3");
  escribe("Tasa Normal:", "30");

  respuestas.respondeNo();
  manda(W::ID_GUARDACOMPLEMENTARIOS);
  EXPECT_EQ(vistas(), (Cajas{{"Prestamo", "Registrar ?"}}));
  EXPECT_EQ(consulta(guardado), "0 - 24.0000");
  respuestas.respondeSi();
  manda(W::ID_GUARDACOMPLEMENTARIOS);
  EXPECT_EQ(vistas(), (Cajas{{"Prestamo", "Registrar ?"}}));
  EXPECT_EQ(consulta(guardado), "3 " + ana + " 24.0000");
}

// Editing and uploading amortizations open their pages for the stored
// loan; without one each says so.
TEST_F(PrestamosAccionesTest, PaginasDeAmortizacionesDelPrestamoRegistrado) {
  abre({"0401"});
  manda(W::ID_EDITAAMOR);
  manda(W::ID_SUBEAMOR);
  EXPECT_EQ(
      vistas(),
      (Cajas{{"Error en Validación", "Debe registrar primeramente el prestamo para editar amortizaciones"},
             {"Error en Validación", "Debe registrar primeramente el prestamo para subir amortizaciones"}}));
  const std::string id = std::to_string(guarda("PR00000001"));
  busca("PR00000001");
  manda(W::ID_EDITAAMOR);
  manda(W::ID_SUBEAMOR);
  EXPECT_EQ(vistas(), Cajas{});
  const std::vector<std::string> lineas = bitacora(2);
  EXPECT_EQ(
      std::set<std::string>(lineas.begin(), lineas.end()),
      (std::set<std::string>{"http://docs.caja:3000/ministrarprestamo/editaramortizacion?prestamoid=" + id,
                             "http://docs.caja:3000/ministrarprestamo/subeamortizacion?prestamoid=" + id}));
}

// A loan that came from an application keeps its amount and schedule
// unless the company allows changes; the lock lasts until the form is
// cleared, and a loan of its own has none.
TEST_F(PrestamosAccionesTest, UnPrestamoDeSolicitudBloqueaMontoYPlazo) {
  const long deSolicitud = guarda("PR00000001");
  guarda("PR00000002");
  ejecutaAdmin(sqlf("update prestamos set solicitudprestamoid = 7 where prestamoid = %li", deSolicitud));
  abre({"0401"});
  const char* const condiciones[] = {
      "M o n t o :", "Amortizaciones:", "Meses:", "Periodo de Dias:", "Dia cobro:"};
  const struct Caso {
    const char* referencia;
    int permite;
    bool bloqueado;
  } casos[] = {{"PR00000001", 0, true}, {"PR00000001", 1, false}, {"PR00000002", 0, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.referencia) + " " + std::to_string(c.permite));
    gModificarprestamo = c.permite;
    manda(W::ID_CLEAR);
    busca(c.referencia);
    for (const char* etiqueta : condiciones)
      EXPECT_EQ(campo(etiqueta)->isEnabled(), !c.bloqueado) << etiqueta;
  }
  gModificarprestamo = 0;
  busca("PR00000001");
  manda(W::ID_CLEAR);
  for (const char* etiqueta : condiciones) EXPECT_TRUE(campo(etiqueta)->isEnabled()) << etiqueta;
}

// A double-click on a guarantor opens the one of that row; deleted there, it
// says so at the next double-click instead of opening again.
TEST_F(PrestamosAccionesTest, UnAvalBorradoLoDiceAlVolverAAbrirlo) {
  const long id = guarda("PR00000001");
  ejecutaAdmin(
      sqlf("insert into avales (prestamoid, socioid, sujetoid, porcentajeavala, relacionconsocio, noaval)"
           " select %li, socioid, sujetoid, 100, 'Vecina', 1 from socio where clavesocioint = '00010000002'",
           id));
  abre({"0401"});
  busca("PR00000001");
  FXTablePos celda;
  celda.row = 0;
  celda.col = 0;
  const auto dobleClic = [&] { hija->handle(hija, FXSEL(SEL_DOUBLECLICKED, W::ID_EDITAVAL), &celda); };
  respuestas.alEjecutar([this](FXDialogBox& dialogo) -> FXuint {
    respuestas.respondeSi();
    dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, Aval_Window::ID_BORRAR), nullptr);
    return 1;
  });
  dobleClic();
  dobleClic();
  EXPECT_EQ(vistas(),
            (Cajas{{"Aval", "Borrar el registro ?"}, {"Error", "El registro ya se encuentra borrado"}}));
}

}  // namespace
