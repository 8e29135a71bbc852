#include <gtest/gtest.h>

#include <cstdlib>

#include "catalog/catalogo.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/programa.h"
#include "foundation/registro.h"
#include "members/catalogo_socios.h"
#include "members/socio.h"
#include "members/wbusquedasocio.h"
#include "members/wbusquedasujeto.h"
#include "shell/sesiontest.h"
#include "support/captura.h"
#include "support/sucursales.h"
#include "support/traza.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// The program logged in at centro as a real user, with norte in the branch
// directory; each branch has members of its own.
class BusquedaTest : public SesionTest {
protected:
  void SetUp() override {
    SesionTest::SetUp();
    if (HasFatalFailure()) return;
    usuario = creaUsuario("b");
    ejecutaAdmin(sqlDosSucursales(nombreBase, std::getenv("PGHOST")));
    copiaCampo(gHost, std::getenv("PGHOST"));
    copiaCampo(gPortR, std::getenv("PGPORT"));
    copiaCampo(pgUserR, usuario.c_str());
    copiaCampo(pgPasswdR, kClave);
    gusomultisucursal = 0;
    Catalogo::SociosCaja.clear();
    copiaCampo(sbusquedasocio, "escrito");
  }
  void TearDown() override {
    gusomultisucursal = 0;
    SesionTest::TearDown();
  }

  static void manda(BusquedaPersonas_Window& d, FXSelector tipo, FXSelector id) {
    d.handle(&d, FXSEL(tipo, id), nullptr);
  }
  static void escribe(BusquedaPersonas_Window& d, const char* texto) {
    d.campoBusqueda()->setText(texto);
    manda(d, SEL_CHANGED, BusquedaPersonas_Window::ID_BUSCAR);
  }
  static void filtra(BusquedaPersonas_Window& d, const char* texto) {
    d.campoFiltro()->setText(texto);
    manda(d, SEL_COMMAND, BusquedaPersonas_Window::ID_FILTRO);
  }
  static void elige(BusquedaPersonas_Window& d, int fila) {
    d.lista()->setCurrentItem(fila);
    manda(d, SEL_COMMAND, BusquedaPersonas_Window::ID_LISTA);
  }
  // The columns are counted in characters: an accented name takes as many
  // places as its letters.
  static std::string renglon(const std::string& clave, const std::string& nombre, const std::string& estatus,
                             int acentos) {
    return clave + std::string(13 - clave.size(), ' ') + nombre +
           std::string(41 - nombre.size() + acentos, ' ') + estatus + std::string(20 - estatus.size(), ' ');
  }

  std::string usuario;
};

// A filter lists the matching members in the dialog's columns; a click
// takes the member's key and "&Aceptar" hands it back, "&Cerrar" leaves
// what the caller wrote. Without branches the combo stays empty and only
// the catalogue is read.
TEST_F(BusquedaTest, UnFiltroListaLosSociosYLaEleccionDevuelveSoloLaClave) {
  BusquedaSocio_Window dialogo(app.getRootWindow());
  dialogo.create();
  EXPECT_EQ(dialogo.sucursales()->getNumItems(), 0);
  std::vector<std::string> enviadas;
  {
    TrazaSentencias traza(conn);
    filtra(dialogo, "LOPEZ");
    enviadas = traza.sentencias();
  }
  EXPECT_EQ(enviadas,
            (std::vector<std::string>{"BEGIN;", "SELECT * FROM spssociocajaf('LOPEZ');", "COMMIT;"}));
  ASSERT_EQ(dialogo.lista()->getNumItems(), 2);
  EXPECT_EQ(dialogo.lista()->getItemText(0).text(),
            renglon("00010000001", "María Elena López García", "ACTIVO", 3));
  EXPECT_EQ(dialogo.lista()->getItemText(1).text(), renglon("00010000002", "José Lopez Cruz", "ACTIVO", 1));
  EXPECT_FALSE(dialogo.campoBusqueda()->isEnabled());

  manda(dialogo, SEL_COMMAND, FXDialogBox::ID_CANCEL);
  EXPECT_STREQ(sbusquedasocio, "escrito");
  elige(dialogo, 1);
  EXPECT_STREQ(dialogo.campoBusqueda()->getText().text(), "00010000002");
  manda(dialogo, SEL_COMMAND, BusquedaPersonas_Window::ID_ACEPTAR);
  EXPECT_STREQ(sbusquedasocio, "00010000002");
  EXPECT_EQ(dialogo.handle(&dialogo, FXSEL(SEL_CLOSE, 0), nullptr), 1)
      << "el cierre de la ventana no hace nada";
}

// The administration client's search has no branch to choose, even where
// the cooperative links several: it lists its own branch's members.
TEST_F(BusquedaTest, EnElClienteDeAdministracionSoloBuscaEnSuSucursal) {
  gusomultisucursal = 1;
  fijaPrograma(Programa::admin);
  BusquedaSocio_Window dialogo(app.getRootWindow());
  dialogo.create();
  EXPECT_EQ(dialogo.sucursales(), nullptr);
  EXPECT_EQ(campoDe<FXComboBox>(&dialogo, "Sucursal: "), nullptr);

  filtra(dialogo, "lopez");
  fijaPrograma(Programa::cordala);
  EXPECT_TRUE(bLocal);
  EXPECT_TRUE(respuestas.cajas.empty());
  ASSERT_EQ(dialogo.lista()->getNumItems(), 2);
  EXPECT_EQ(dialogo.lista()->getItemText(0).text(),
            renglon("00010000001", "María Elena López García", "ACTIVO", 3));
  EXPECT_FALSE(dialogo.campoBusqueda()->isEnabled());
  manda(dialogo, SEL_COMMAND, BusquedaPersonas_Window::ID_ACEPTAR);
  EXPECT_STREQ(sbusquedasocio, "") << "sin renglon elegido";
}

// The whole member list is read again only when someone was admitted
// after the last reading.
TEST_F(BusquedaTest, LaListaDeSociosSeReleeSoloConAltasNuevas) {
  Catalogo::ActualizacionSocios = 0;
  const long ultimaAlta = std::stol(valor("select extract(epoch from max(fechaalta))::bigint from socio"));
  CaptureStdout();
  Catalogo::LoadSociosCaja();
  EXPECT_EQ(GetCapturedStdout(),
            std::string("Ultima actualizacion socios --> ") + Catalogo::TimeStampToStr(ultimaAlta) + "\n");
  EXPECT_EQ(Catalogo::ActualizacionSocios, ultimaAlta);
  EXPECT_EQ(Catalogo::SociosCaja.size(), 2u);

  Catalogo::SociosCaja.clear();
  {
    TrazaSentencias traza(conn);
    Catalogo::LoadSociosCaja();
    EXPECT_EQ(traza.sentencias().size(), 1u);
  }
  EXPECT_TRUE(Catalogo::SociosCaja.empty()) << "nada nuevo: no se relee";

  ejecuta("delete from socio");
  Catalogo::ActualizacionSocios = 0;
  CaptureStdout();
  Catalogo::LoadSociosCaja();
  EXPECT_EQ(GetCapturedStdout(), "") << "sin socios no hay fecha que guardar";
  EXPECT_EQ(Catalogo::ActualizacionSocios, 0);
}

// A character that makes the key match no member is taken back; a key of
// the catalogue that the list does not show selects nothing.
TEST_F(BusquedaTest, UnaTeclaQueNoCoincideSeQuita) {
  BusquedaSocio_Window dialogo(app.getRootWindow());
  dialogo.create();
  escribe(dialogo, "0");
  EXPECT_STREQ(dialogo.campoBusqueda()->getText().text(), "") << "catalogo vacio";

  Catalogo::LoadSociosCajaF("");
  escribe(dialogo, "00010000002");
  EXPECT_EQ(dialogo.lista()->getCurrentItem(), -1);
  escribe(dialogo, "0001X");
  EXPECT_STREQ(dialogo.campoBusqueda()->getText().text(), "0001");

  filtra(dialogo, "");
  escribe(dialogo, " 00010000002 ");
  EXPECT_EQ(dialogo.lista()->getCurrentItem(), 1);
}

// With several branches the combo lists them; the branch chosen is linked
// through the program's branch link, its members are listed, and the
// caller's look-up of the key chosen reads the member there. The password
// never reaches standard output.
TEST_F(BusquedaTest, UnSocioDeOtraSucursalSeEncuentraPorElEnlace) {
  gusomultisucursal = 1;
  BusquedaSocio_Window dialogo(app.getRootWindow());
  dialogo.create();
  ASSERT_EQ(dialogo.sucursales()->getNumItems(), 2);
  EXPECT_STREQ(dialogo.sucursales()->getItemText(1).text(), "Norte");
  dialogo.sucursales()->setCurrentItem(1);

  testing::internal::CaptureStdout();
  filtra(dialogo, "lopez");
  const std::string salida = testing::internal::GetCapturedStdout();
  EXPECT_EQ(salida.find(kClave), std::string::npos) << salida;
  EXPECT_FALSE(bLocal);
  EXPECT_TRUE(respuestas.cajas.empty());
  ASSERT_EQ(dialogo.lista()->getNumItems(), 1);
  elige(dialogo, 0);
  manda(dialogo, SEL_COMMAND, BusquedaPersonas_Window::ID_ACEPTAR);
  EXPECT_STREQ(sbusquedasocio, "00020000001");

  cSocio socio;
  socio.setClaveSocioInt(sbusquedasocio);
  socio.Find();
  EXPECT_FALSE(socio.IsNew());
  EXPECT_STREQ(socio.getNombre(), "Juan Carlos");
  EXPECT_STREQ(socio.getMaterno(), "Mendoza");
}

// A branch that cannot be linked is shown in the validation box and the
// search stays on the login's branch.
TEST_F(BusquedaTest, UnEnlaceFallidoSeMuestraYSigueEnLaSucursalPropia) {
  ejecutaAdmin("update public.sucursales set basedatos = 'no_existe' where posicion = 1");
  gusomultisucursal = 1;
  BusquedaSocio_Window dialogo(app.getRootWindow());
  dialogo.create();
  dialogo.sucursales()->setCurrentItem(1);
  filtra(dialogo, "lopez");
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
  EXPECT_TRUE(bLocal);
  EXPECT_EQ(dialogo.lista()->getNumItems(), 0);
}

// The person search hands back the id right-aligned in six columns, and a
// wider id whole, never its first digits (another person's id); an empty
// filter lists nothing and keeps the catalogue.
TEST_F(BusquedaTest, LaBusquedaDePersonasDevuelveElIdCompleto) {
  ejecuta(
      "insert into sujeto (sujetoid, paterno, materno, nombre) values (42, 'Díaz', 'Ortiz', 'Ana Sofía'), "
      "(123456, 'Ruiz', 'Paz', 'Beatriz'), (1234567, 'Ruiz', 'Paz', 'Bertha')");
  const struct Caso {
    const char* filtro;
    const char* renglon;
    const char* elegido;
  } casos[] = {
      {"ana", "    42 Ana Sofía Díaz Ortiz", "    42"},
      {"bertha", "1234567 Bertha Ruiz Paz", "1234567"},
  };
  for (const Caso& c : casos) {
    BusquedaSujeto_Window dialogo(app.getRootWindow());
    dialogo.create();
    filtra(dialogo, c.filtro);
    ASSERT_EQ(dialogo.lista()->getNumItems(), 1) << c.filtro;
    EXPECT_STREQ(dialogo.lista()->getItemText(0).text(), c.renglon);
    elige(dialogo, 0);
    manda(dialogo, SEL_COMMAND, BusquedaPersonas_Window::ID_ACEPTAR);
    EXPECT_STREQ(sbusquedasocio, c.elegido);
  }

  BusquedaSujeto_Window otro(app.getRootWindow());
  otro.create();
  escribe(otro, "B");
  EXPECT_STREQ(otro.campoBusqueda()->getText().text(), "B") << "el catalogo guarda el filtro anterior";
  filtra(otro, "");
  EXPECT_EQ(otro.lista()->getNumItems(), 0);
  EXPECT_EQ(Catalogo::Sujetos.size(), 1u);
}

TEST_F(BusquedaTest, SeVeComoUnaBusqueda) {
  gusomultisucursal = 1;
  BusquedaSocio_Window socios(app.getRootWindow());
  socios.create();
  filtra(socios, "");
  socios.show(PLACEMENT_SCREEN);
  capturaVentana(socios, "busqueda-socios.png");
  EXPECT_GE(socios.getWidth(), socios.getDefaultWidth());

  BusquedaSujeto_Window personas(app.getRootWindow());
  personas.create();
  filtra(personas, "o");
  personas.show(PLACEMENT_SCREEN);
  capturaVentana(personas, "busqueda-personas.png");
  EXPECT_GE(personas.getWidth(), personas.getDefaultWidth());
}

}  // namespace
