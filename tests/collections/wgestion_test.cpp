#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cobranza.h"
#include "collections/catalogo_cobranza.h"
#include "collections/wcobrolegaldetalle.h"
#include "collections/wgestion.h"
#include "collections/wgestiondetalle.h"
#include "collections/wobssolicitud.h"
#include "foundation/mdiarray.h"
#include "loans/wbusquedaprestamo.h"
#include "members/wdetallesocio.h"

namespace {

// The hub on the fixture's loan, with a loan record as the loan query holds
// it.
class GestionVentanaTest : public VentanaCobranzaTest {
protected:
  cPrestamos prestamoDe(long id) const {
    cPrestamos prestamo;
    prestamo.setPrestamoID(id);
    prestamo.FindID();
    return prestamo;
  }

  // One of each kind of record on the loan or its member, each on its own
  // day, stored out of date order.
  void historiaCompleta() {
    const std::string p = std::to_string(prestamoId);
    ejecuta("insert into tablon (socioid, fechatablon, textotablon, usuarioid) values (" +
            std::to_string(socioId) +
            ", '2024-02-20', 'Nota', 'ana');"
            "insert into cobrolegal (prestamoid, fechacobrolegal, textocobrolegal) values (" +
            p +
            ", '2024-02-10', 'Demanda');"
            "insert into tipoaviso (tipoavisoid, descripciontipoaviso, procedimientoaimprimir, diainicial, "
            "diafinal,"
            " clasificacion) values (1, 'Primer aviso', 'cartaaviso', 1, 60, 'A1');"
            "insert into aviso (tipoavisoid, prestamoid, fechaenvio, diasatrasoprestamo) values (1, " +
            p +
            ", '2024-01-30', 35);"
            "insert into convenio (prestamoid, fechaconvenio, textoconvenio, usuarioid) values (" +
            p +
            ", '2024-01-20', 'Pagara', 'ana');"
            "insert into gestion (prestamoid, fechagestion, tipogestionid, textogestion) values (" +
            p + ", '2024-01-10', 0, 'Llamada al socio')");
  }

  static void dobleClic(Gestion_Window& hub, int fila) {
    FXTablePos celda{fila, 5};
    hub.handle(hub.tabla(), FXSEL(SEL_DOUBLECLICKED, Gestion_Window::ID_TABLA), &celda);
  }
};

// The five kinds in date order with their labels; a double click opens
// each row's own dialog on its record, and the empty last row a legal
// record not yet stored, which needs a loan to be saved even when nothing
// in it was touched (the kinds of process loaded, as the program holds
// them, leave its kind unchanged).
TEST_F(GestionVentanaTest, LaHistoriaMuestraCadaClaseYAbreSuDialogo) {
  historiaCompleta();
  ejecuta("insert into tipoprocesolegal (tipoprocesolegalid, descripcion) values (10, 'Ejecutivo')");
  Catalogo::LoadTipoProcesoLegal();
  Gestion_Window hub(app.getRootWindow(), prestamoDe(prestamoId), "0001");
  EXPECT_STREQ(sgClaveSocioInt, "0001");
  FXTable* tabla = hub.tabla();
  ASSERT_EQ(tabla->getNumRows(), 6);
  std::vector<std::string> filas;
  for (int i = 0; i < 6; ++i)
    filas.push_back(std::string(tabla->getItemText(i, 3).text()) + " " + tabla->getItemText(i, 4).text());
  EXPECT_EQ(filas, (std::vector<std::string>{"10/01/2024 Gestion Llamada Telefonica", "20/01/2024 Convenio",
                                             "30/01/2024 Aviso", "10/02/2024 Cobro Legal",
                                             "20/02/2024 Tablon", " "}));

  std::vector<std::string> abiertos;
  const auto anota = [&](const char* campo) {
    respuestas.alEjecutar([&abiertos, campo](FXDialogBox& d) -> FXuint {
      auto* area = control<FXText>(&d, campo);
      abiertos.push_back(std::string(d.getClassName()) + ": " +
                         (area ? area->getText().text() : texto(&d, campo)));
      return 0;
    });
  };
  for (const char* campo : {"Gestión:", "Convenio:", "Dias Atraso:", "Descripcion:", "Convenio:"}) {
    anota(campo);
    dobleClic(hub, static_cast<int>(abiertos.size()));
  }
  EXPECT_EQ(abiertos,
            (std::vector<std::string>{"GestionDetalle_Window: Llamada al socio",
                                      "ConvenioDetalle_Window: Pagara", "AvisoDetalle_Window: 35",
                                      "CobroLegalDetalle_Window: Demanda", "TablonDetalle_Window: Nota"}));

  respuestas.alEjecutar([this](FXDialogBox& d) -> FXuint {
    EXPECT_EQ(texto(&d, "Ref.:"), "");
    respuestas.respondeSi();
    manda(d, CobroLegalDetalle_Window::ID_AGREGAR);
    return 0;
  });
  dobleClic(hub, 5);
  EXPECT_EQ(cajas(), (Cajas{{"Cobro legal", "Registrar ?"},
                            {"Error en Validación", "No ha especificado el prestamo"}}));
  EXPECT_EQ(cuenta("cobrolegal"), 1);
}

// A loan without history keeps the empty table; a new action saved from
// the hub shows in it at once.
TEST_F(GestionVentanaTest, UnaAccionNuevaApareceEnLaHistoria) {
  Gestion_Window hub(app.getRootWindow(), prestamoDe(prestamoId), "0001");
  EXPECT_EQ(hub.tabla()->getNumRows(), 20);
  respuestas.alEjecutar([this](FXDialogBox& d) -> FXuint {
    control(&d, "Fecha:")->setText("1/2/2024");
    control<FXComboBox>(&d, "Tipo de Gestión:")->setCurrentItem(3);
    respuestas.respondeSi();
    manda(d, GestionDetalle_Window::ID_AGREGAR);
    return 1;
  });
  manda(hub, Gestion_Window::ID_NUEVOGESTION);
  ASSERT_EQ(hub.tabla()->getNumRows(), 2);
  EXPECT_EQ(hub.tabla()->getItemText(0, 4), "Gestion Visita");
}

// A new action with no kind chosen stores -1 and the date as typed; an
// edit answered no changes nothing; the loan search needs the member first
// and then gives the action its loan.
TEST_F(GestionVentanaTest, LaAccionGuardaFechaTipoYPrestamoComoSeCapturan) {
  cGestion gestion;
  gestion.setPrestamoID(prestamoId);
  {
    GestionDetalle_Window dialogo(app.getRootWindow(), &gestion, -1);
    dialogo.create();
    EXPECT_EQ(texto(&dialogo, "Cliente:"), "0001");
    EXPECT_EQ(texto(&dialogo, "Nombre:"), "Juan Perez ");
    EXPECT_EQ(texto(&dialogo, "Ref.:"), "PR00000001");
    EXPECT_EQ(texto(&dialogo, "Realizo:"), usuario);
    EXPECT_EQ(elegido(&dialogo, "Tipo de Gestión:"), "");
    control(&dialogo, "Fecha:")->setText("5/3/2024");
    control<FXText>(&dialogo, "Gestión:")->setText("Visita 'al socio'");
    respuestas.respondeSi();
    manda(dialogo, GestionDetalle_Window::ID_AGREGAR);
    EXPECT_EQ(cajas(), (Cajas{{"Gestion", "Registrar ?"}, {"Gestion", "Transacción exitosa"}}));
  }
  const std::string guardada = "2024-03-05|-1|" + usuario + "|Visita 'al socio'";
  EXPECT_EQ(fila("select fechagestion, tipogestionid, realiza, textogestion from gestion"), guardada);

  cGestion leida;
  leida.setGestionID(gestion.getGestionID());
  leida.Find();
  {
    GestionDetalle_Window dialogo(app.getRootWindow(), &leida, 1);
    EXPECT_EQ(texto(&dialogo, "Fecha:"), "05/03/2024");
    control<FXText>(&dialogo, "Gestión:")->setText("Otra cosa");
    respuestas.respondeNo();
    manda(dialogo, GestionDetalle_Window::ID_AGREGAR);
    EXPECT_EQ(cajas(), (Cajas{{"Gestion", "Guardar cambios realizados ?"}}));
  }
  EXPECT_EQ(fila("select fechagestion, tipogestionid, realiza, textogestion from gestion"), guardada);

  cGestion sinPrestamo;
  GestionDetalle_Window dialogo(app.getRootWindow(), &sinPrestamo, -1);
  manda(dialogo, GestionDetalle_Window::ID_BUSQUEDAPRESTAMO);
  EXPECT_EQ(cajas(), (Cajas{{"Error", "Debe capturar primeramente el cliente."}}));
  control(&dialogo, "Cliente:")->setText("0001");
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint {
    copiaCampo(sReferenciaPrestamo, "PR00000001");
    return 1;
  });
  manda(dialogo, GestionDetalle_Window::ID_BUSQUEDAPRESTAMO);
  EXPECT_EQ(texto(&dialogo, "Ref.:"), "PR00000001");
  EXPECT_EQ(sinPrestamo.getPrestamoID(), prestamoId);
}

// "Realizo:" longer than its column is refused by both dialogs before their
// question, never cut, and nothing is stored.
TEST_F(GestionVentanaTest, UnRealizoMasLargoQueSuColumnaNoSeGuarda) {
  const FXString largo('r', 41);
  cGestion gestion;
  gestion.setPrestamoID(prestamoId);
  GestionDetalle_Window accion(app.getRootWindow(), &gestion, -1);
  accion.create();
  control(&accion, "Realizo:")->setText(largo);
  manda(accion, GestionDetalle_Window::ID_AGREGAR);
  cCobroLegal cobro;
  cobro.setPrestamoID(prestamoId);
  CobroLegalDetalle_Window legal(app.getRootWindow(), &cobro, -1);
  legal.create();
  control(&legal, "Realizo:")->setText(largo);
  manda(legal, CobroLegalDetalle_Window::ID_AGREGAR);
  EXPECT_EQ(cajas(), Cajas(2, {"Error en Validación", "Quien realizó no puede pasar de 40 caracteres"}));
  EXPECT_EQ(fila("select (select count(*) from gestion) + (select count(*) from cobrolegal)"), "0");
}

// The kind stored is the list position, the lawyer its own id; the loan
// member's extra phones are listed; an edit keeps the lawyer when none is
// chosen and shows its kind.
TEST_F(GestionVentanaTest, ElCobroLegalGuardaPosicionDelProcesoEIdDelAbogado) {
  ejecuta(
      "insert into abogados (abogadoid, nombre) values (7, 'Lic. Uno'), (9, 'Lic. Dos');"
      "insert into tipoprocesolegal (tipoprocesolegalid, descripcion) values (10, 'Ejecutivo'), (20, 'Oral'),"
      " (30, 'Pagare');"
      "insert into telefonosadicional (socioid, telefono) values (" +
      std::to_string(socioId) + ", '4431112233'), (" + std::to_string(socioId) + ", '5550001')");
  Catalogo::LoadAbogado();
  Catalogo::LoadTipoProcesoLegal();
  cCobroLegal cobro;
  cobro.setPrestamoID(prestamoId);
  {
    CobroLegalDetalle_Window dialogo(app.getRootWindow(), &cobro, -1);
    auto* telefonos = control<FXComboBox>(&dialogo, "Télefonos:");
    ASSERT_EQ(telefonos->getNumItems(), 2);
    EXPECT_EQ(telefonos->getItemText(0), "     4431112233");
    EXPECT_EQ(telefonos->getItemText(1), "        5550001");
    control<FXComboBox>(&dialogo, "Tipo Procesal:")->setCurrentItem(2);
    auto* abogados = control<FXComboBox>(&dialogo, "Abogado:");
    abogados->setCurrentItem(1);
    dialogo.handle(abogados, FXSEL(SEL_COMMAND, CobroLegalDetalle_Window::ID_BUSQUEDAABOGADO), nullptr);
    respuestas.respondeSi();
    manda(dialogo, CobroLegalDetalle_Window::ID_AGREGAR);
    EXPECT_EQ(cajas(), (Cajas{{"Cobro legal", "Registrar ?"}, {"Cobro legal", "Transacción exitosa"}}));
  }
  EXPECT_EQ(fila("select tipocobrolegalid, abogadoid, realiza from cobrolegal"), "2|9|" + usuario);

  cCobroLegal leido;
  leido.setCobroLegalID(cobro.getCobroLegalID());
  leido.Find();
  CobroLegalDetalle_Window dialogo(app.getRootWindow(), &leido, 1);
  EXPECT_EQ(elegido(&dialogo, "Tipo Procesal:"), "Pagare");
  EXPECT_EQ(elegido(&dialogo, "Abogado:"), "");
  control<FXText>(&dialogo, "Resolución:")->setText("Sentencia");
  respuestas.respondeSi();
  manda(dialogo, CobroLegalDetalle_Window::ID_AGREGAR);
  EXPECT_EQ(fila("select tipocobrolegalid, abogadoid, textoresultado from cobrolegal"), "2|9|Sentencia");
}

// The report prints an action of any length whole, in lines of 100
// characters, the resolution in the same column; the member form covers
// every loan; an unwritable file is said, not previewed.
TEST_F(GestionVentanaTest, ElReporteImprimeCadaTextoEnteroYElDeTodoCubreCadaPrestamo) {
  const std::string accion = std::string(100, 'a') + std::string(100, 'b') + std::string(50, 'c');
  const long otro = otorgaPrestamo("F", "PR00000002");
  ejecuta(
      "insert into gestion (prestamoid, fechagestion, tipogestionid, textogestion, textoresultado) values (" +
      std::to_string(prestamoId) + ", '2024-01-10', 0, '" + accion + "', 'Pagara'), (" +
      std::to_string(otro) + ", '2024-01-11', 3, 'Del otro prestamo', '')");
  Gestion_Window hub(app.getRootWindow(), prestamoDe(prestamoId), "0001");
  int vistas = 0;
  const auto cuentaVista = [&vistas](FXDialogBox&) -> FXuint {
    ++vistas;
    return 0;
  };
  respuestas.alEjecutar(cuentaVista);
  manda(hub, Gestion_Window::ID_REPORTE);
  const std::string reporte = carpeta.lee("reporte.txt");
  const std::string sangria(32, ' ');
  const auto renglon = [](const std::string& texto) {
    return texto + std::string(100 - texto.size(), ' ') + "\r\n";
  };
  EXPECT_NE(reporte.find("10/01/2024 Gestion Llamada Tele " + renglon(std::string(100, 'a')) + sangria +
                         renglon(std::string(100, 'b')) + sangria + renglon(std::string(50, 'c')) +
                         std::string(19, ' ') + "Resolución:  " + renglon("Pagara")),
            std::string::npos)
      << reporte;
  EXPECT_NE(reporte.find("Socio: 0001  Nombre: Juan Perez   Prestamo: PR00000001"), std::string::npos);
  EXPECT_EQ(reporte.find("Del otro prestamo"), std::string::npos);

  respuestas.alEjecutar(cuentaVista);
  manda(hub, Gestion_Window::ID_REPORTETODO);
  EXPECT_NE(carpeta.lee("reporte.txt").find("Del otro prestamo"), std::string::npos);
  EXPECT_EQ(vistas, 2);

  ASSERT_EQ(unlink("reporte.txt"), 0);
  ASSERT_EQ(mkdir("reporte.txt", 0700), 0);
  manda(hub, Gestion_Window::ID_REPORTE);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No se pudo crear el archivo reporte.txt."}}));
  EXPECT_EQ(vistas, 2);
  ASSERT_EQ(rmdir("reporte.txt"), 0);
}

// The call page opens for a loan, never for none.
TEST_F(GestionVentanaTest, LaLlamadaAbreLaPaginaDelPrestamo) {
  copiaCampo(gHost, "docs.caja");
  copiaCampo(gPort, "3000");
  cPrestamos sinPrestamo;
  {
    Gestion_Window hub(app.getRootWindow(), sinPrestamo, "0001");
    manda(hub, Gestion_Window::ID_LLAMADA);
  }
  EXPECT_EQ(carpeta.lee("bitacora"), "");
  cPrestamos prestamo;
  prestamo.setPrestamoID(2048);
  Gestion_Window hub(app.getRootWindow(), prestamo, "0001");
  manda(hub, Gestion_Window::ID_LLAMADA);
  EXPECT_EQ(carpeta.bitacora(),
            "mozilla-firefox\thttp://docs.caja:3000/generarllamada/generarllamada?prestamoid=2048\n");
}

// The remarks are read and written on the login branch even while another
// is linked, stored without trailing blank lines and whole however long; a
// member without an application is told so; the window flag goes back to
// what it was.
TEST_F(GestionVentanaTest, LasObservacionesSeGuardanEnLaSucursalPropia) {
  ejecuta(
      "insert into solicitudingreso (nosolicitud, sujetoid, socioid, observaciones)"
      "  select 1, max(sujetoid), " +
      std::to_string(socioId) + ", 'Buen pagador' from sujeto");
  enlazaSucursal();
  PQclear(PQexec(connR, "set search_path to norte, public"));
  mdiArray[ObsSolicitud_Window::kRegistro] = 1;
  {
    ObsSolicitud_Window dialogo(app.getRootWindow(), socioId);
    auto* area = busca<FXText>(&dialogo);
    EXPECT_EQ(area->getText(), "Buen pagador");
    area->setText("Linea 1\nLinea 2  \n\n \t\n");
    respuestas.respondeSi();
    manda(dialogo, ObsSolicitud_Window::ID_AGREGAR);
    EXPECT_EQ(cajas(), (Cajas{{"Aviso", "Registrar ?"}, {"Solicitud", "Transacción exitosa"}}));
  }
  EXPECT_EQ(mdiArray[ObsSolicitud_Window::kRegistro], 1);
  EXPECT_EQ(valor("select observaciones from solicitudingreso"), "Linea 1\nLinea 2");

  mdiArray[ObsSolicitud_Window::kRegistro] = 0;
  const std::string largo = std::string(3000, 'x') + "\n'y' \\ " + std::string(3000, 'z');
  {
    ObsSolicitud_Window dialogo(app.getRootWindow(), socioId);
    EXPECT_EQ(mdiArray[ObsSolicitud_Window::kRegistro], 1);
    busca<FXText>(&dialogo)->setText(largo.c_str());
    respuestas.respondeSi();
    manda(dialogo, ObsSolicitud_Window::ID_AGREGAR);
  }
  EXPECT_EQ(mdiArray[ObsSolicitud_Window::kRegistro], 0);
  ObsSolicitud_Window releida(app.getRootWindow(), socioId);
  EXPECT_EQ(busca<FXText>(&releida)->getText(), largo.c_str());
  cajas();

  ObsSolicitud_Window sinSolicitud(app.getRootWindow(), socioId + 1000);
  respuestas.respondeSi();
  manda(sinSolicitud, ObsSolicitud_Window::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Aviso", "Registrar ?"},
                            {"Error en Validación",
                             "El socio no tiene solicitud de ingreso: no se guardaron las observaciones."}}));
}

}  // namespace
