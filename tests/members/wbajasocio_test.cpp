#include "members/wbajasocio.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalog/catalogo.h"
#include "foundation/conexiones.h"
#include "foundation/date.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "members/busqueda.h"
#include "shell/sesiontest.h"
#include "support/carpeta.h"
#include "ventanasocios.h"

namespace {

// Two members on file (one with its application), three withdrawal reasons
// in the catalog, and the dialog open in a folder of its own, where the
// form is written and the stand-in spooler logs what it is handed.
class BajaTest : public VentanaSociosTest {
protected:
  void SetUp() override {
    VentanaSociosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into motivobaja (motivobajaid, descripcionmotivo) values (1, 'Cambio de domicilio'), "
        "(2, 'Defuncion'), (3, 'Voluntaria')");
    Catalogo::LoadMotivosBaja();
    conSolicitud = socio("00010000001", "Ana");
    const std::string solicitud =
        consulta("insert into solicitudingreso (nosolicitud, sujetoid) values (1, " +
                 valor("select sujetoid from socio where socioid = " + conSolicitud) +
                 ") returning solicitudingresoid");
    ejecuta("update socio set solicitudingresoid = " + solicitud + " where socioid = " + conSolicitud);
    sinSolicitud = socio("00010000002", "Luis");

    copiaCampo(gsucid, "0001");
    gReportesLaser = 0;
    bLocal = false;  // as a branch link would leave it
    ventana = new Baja_Window(app.getRootWindow());
    ventana->create();
  }
  void TearDown() override {
    delete ventana;
    VentanaSociosTest::TearDown();
  }

  // A member with a complete person, as the person's update needs.
  std::string socio(const char* clave, const char* nombre) {
    cSujeto persona;
    llenaPersona(persona, nombre);
    persona.AddNew();
    return consulta("insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta) values (" +
                    std::to_string(persona.getSujetoID()) + ", '01', '" + clave +
                    "', '2020-02-03') returning socioid");
  }

  void manda(FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }
  // The member search hands back the key given.
  void buscaSocio(const char* clave) {
    respuestas.alEjecutar([clave](FXDialogBox&) -> FXuint {
      copiaCampo(sbusquedasocio, clave);
      return 1;
    });
    manda(Baja_Window::ID_BUSQUEDASOCIO);
  }
  void eligeMotivo(int posicion) {
    busca<FXComboBox>(ventana)->setCurrentItem(posicion);
    manda(Baja_Window::ID_MOTIVOBAJA);
  }
  std::string columnas(const std::string& socioid) {
    return valor(
        "select estatussocio || ' ' || fechaalta || ' ' || coalesce(fechabaja::text, '-') || ' ' || "
        "coalesce(motivobajaid::text, '-') from socio where socioid = " +
        socioid);
  }
  FXTextField* clave() { return busca<FXTextField>(ventana); }
  std::string campo(const char* titulo) { return campoDe(ventana, titulo)->getText().text(); }
  static std::string hoy() { return today().AsChar(); }

  Baja_Window* ventana = nullptr;
  std::string conSolicitud, sinSolicitud;
  CarpetaDeTrabajo carpeta;
};

const std::pair<std::string, std::string> kExitoSocio = {"Socio", "Transacción exitosa"};
const std::pair<std::string, std::string> kPreguntaBaja = {
    "Socio", "¿Esta Usted seguro que desea realizar la BAJA del Socio?"};

// The window opens on the login branch with the branch code as the start
// of a key; the look-up shows the member; "Baja" asks for a reason first,
// then asks, then stores status, today's date and the reason; a second
// "Baja" is refused; "Reactivar" sets the status and admission date and
// keeps the withdrawal.
TEST_F(BajaTest, BajaPreguntaGuardaYNoSeRepiteYElReingresoLaConserva) {
  EXPECT_TRUE(bLocal);
  EXPECT_EQ(clave()->getText(), "0001");
  EXPECT_EQ(busca<FXComboBox>(ventana)->getNumItems(), 3);

  buscaSocio("00010000001");
  EXPECT_EQ(campo("Nombre:"), "Ana O'Higgins Núñez \\ Peña");
  EXPECT_TRUE(busca<FXCheckButton>(ventana)->getCheck());
  EXPECT_EQ(busca<FXComboBox>(ventana)->getCurrentItem(), -1);

  manda(Baja_Window::ID_REINGRESO);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El socio NO se encuentra dado de BAJA"}}));
  manda(Baja_Window::ID_BAJA);
  EXPECT_EQ(cajas(), (Cajas{{"Socio", "No ha especificado el motivo de la baja"}}));

  eligeMotivo(2);
  respuestas.respondeNo();
  manda(Baja_Window::ID_BAJA);
  EXPECT_EQ(cajas(), Cajas{kPreguntaBaja});
  EXPECT_EQ(columnas(conSolicitud), "1 2020-02-03 - 0");

  respuestas.respondeSi();
  manda(Baja_Window::ID_BAJA);
  EXPECT_EQ(cajas(), (Cajas{kPreguntaBaja, kExitoSocio}));
  EXPECT_EQ(columnas(conSolicitud), "2 2020-02-03 " + hoy() + " 3");
  EXPECT_EQ(campo("Fecha Baja:"), today().AsDMY()) << "la fecha guardada";
  EXPECT_FALSE(busca<FXCheckButton>(ventana)->getCheck());

  manda(Baja_Window::ID_BAJA);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El socio ya se encuentra dado de baja"}}));

  respuestas.respondeSi();
  manda(Baja_Window::ID_REINGRESO);
  EXPECT_EQ(cajas(),
            (Cajas{{"Socio", "¿Esta Usted seguro que desea realizar el REINGRESO del Socio?"}, kExitoSocio}));
  EXPECT_EQ(columnas(conSolicitud), "3 " + hoy() + " " + hoy() + " 3");
  EXPECT_EQ(columnas(sinSolicitud), "1 2020-02-03 - 0");

  // Re-admitted, the member can be withdrawn again, for a reason picked
  // now: the first withdrawal's is not taken again.
  EXPECT_EQ(busca<FXComboBox>(ventana)->getCurrentItem(), -1);
  manda(Baja_Window::ID_BAJA);
  EXPECT_EQ(cajas(), (Cajas{{"Socio", "No ha especificado el motivo de la baja"}}));
  eligeMotivo(0);
  respuestas.respondeSi();
  manda(Baja_Window::ID_BAJA);
  EXPECT_EQ(cajas(), (Cajas{kPreguntaBaja, kExitoSocio}));
  EXPECT_EQ(columnas(conSolicitud), "2 " + hoy() + " " + hoy() + " 1");
}

// A withdrawal takes the reason picked after the look-up: neither one picked
// for an earlier member nor the reason a re-admitted member left with the
// first time. A withdrawn member shows the stored reason and date.
TEST_F(BajaTest, LaBajaTomaSoloElMotivoElegidoTrasLaBusqueda) {
  ejecuta("update socio set estatussocio = 2, fechabaja = '2024-05-06', motivobajaid = 2 where socioid = " +
          conSolicitud);
  ejecuta("update socio set estatussocio = 3, fechabaja = '2023-01-02', motivobajaid = 3 where socioid = " +
          sinSolicitud);
  eligeMotivo(2);
  buscaSocio("00010000002");
  EXPECT_EQ(busca<FXComboBox>(ventana)->getCurrentItem(), -1);
  respuestas.respondeSi();
  manda(Baja_Window::ID_BAJA);
  EXPECT_EQ(cajas(), (Cajas{{"Socio", "No ha especificado el motivo de la baja"}}));
  EXPECT_EQ(columnas(sinSolicitud), "3 2020-02-03 2023-01-02 3");

  buscaSocio("00010000001");
  EXPECT_EQ(busca<FXComboBox>(ventana)->getCurrentItem(), 1);
  EXPECT_EQ(campo("Fecha Baja:"), "06/05/2024");
  manda(Baja_Window::ID_BAJA);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El socio ya se encuentra dado de baja"}}));

  // A key no member has: the reason is asked first, then the member.
  buscaSocio("00019999999");
  EXPECT_EQ(campo("Nombre:"), "");
  EXPECT_EQ(campo("Fecha Baja:"), "");
  manda(Baja_Window::ID_REINGRESO);
  eligeMotivo(0);
  manda(Baja_Window::ID_BAJA);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "Debe seleccionar primeramente al socio."},
                            {"Error en Validación", "Debe seleccionar primeramente al socio."}}));
  EXPECT_EQ(busca<FXComboBox>(ventana)->getNumItems(), 3) << "las busquedas no agregan motivos";
}

// The form the database writes goes to reporte.txt and the spooler is
// handed "-l reporte.txt"; a member without application prints nothing.
TEST_F(BajaTest, ImprimeElFormatoDeBajaSoloConSolicitud) {
  clave()->setText("00010000002");
  manda(Baja_Window::ID_IMPRIMEBAJA);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "Debe seleccionar primeramente la Solicitud."}}));
  EXPECT_NE(access("reporte.txt", F_OK), 0);

  gReportesLaser = 1;
  copiaCampo(gLetraChicaLaser, "\x1b(s16.66H");
  clave()->setText("00010000001");
  manda(Baja_Window::ID_IMPRIMEBAJA);
  EXPECT_TRUE(cajas().empty());
  const std::string formato = carpeta.lee("reporte.txt");
  EXPECT_EQ(formato.rfind("\x1b(s16.66HSOLICITUD DE BAJA DE SOCIO\nSocio: 00010000001", 0), 0u) << formato;
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// The close box does nothing; closing goes back to the login branch even
// after the member search linked another.
TEST_F(BajaTest, AlCerrarVuelveALaSucursalPropia) {
  EXPECT_EQ(ventana->handle(ventana, FXSEL(SEL_CLOSE, 0), nullptr), 1);
  bLocal = false;
  delete ventana;
  ventana = nullptr;
  EXPECT_TRUE(bLocal);
}

}  // namespace
