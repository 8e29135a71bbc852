#include "members/wsolicitudingreso.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/dialogoarchivo.h"
#include "foundation/sql.h"
#include "members/bloquedomicilio.h"
#include "members/solicitudingreso.h"
#include "members/wconyuge.h"
#include "members/wrelacion.h"
#include "ventanasolicitud.h"

namespace {

const std::pair<std::string, std::string> kRegistrarSolicitud = {"Solicitud", "Registrar ?"};
const std::pair<std::string, std::string> kExitoSolicitud = {"Solicitud", "Transacción exitosa"};
const std::pair<std::string, std::string> kGenerar = {"Solicitud", "Generar socio ?"};

class SolicitudIWindowTest : public VentanaSolicitudTest {
protected:
  void SetUp() override {
    VentanaSolicitudTest::SetUp();
    if (HasFatalFailure()) return;
    ventana = new SolicitudIWindow(app.getRootWindow());
    ventana->create();
  }
  void TearDown() override {
    delete ventana;
    VentanaSolicitudTest::TearDown();
  }

  FXTextField* campo(const char* etiqueta) const { return campoDe(ventana, etiqueta); }
  FXComboBox* lista(const char* etiqueta) const { return campoDe<FXComboBox>(ventana, etiqueta); }
  // A field that shares its cell with buttons: the first of the cell.
  FXTextField* campoEnCelda(const char* etiqueta) const {
    return dynamic_cast<FXTextField*>(campoDe<FXWindow>(ventana, etiqueta)->getFirst());
  }
  FXTextField* numero() const { return campoEnCelda("Solicitud:"); }
  // The member key beside the button that generates the member (the page
  // headers show the key too, read-only).
  FXTextField* clave() const {
    FXButton* genera = busca<FXButton>(
        ventana, [](FXButton* b) { return b->getSelector() == SolicitudIWindow::ID_GENERASOCIO; });
    return dynamic_cast<FXTextField*>(genera->getParent()->getFirst());
  }
  FXTextField* paterno() const { return campo("Apellidos:"); }
  FXTextField* materno() const { return dynamic_cast<FXTextField*>(paterno()->getNext()); }
  FXTextField* nacimiento() const { return campoEnCelda("Fech. Nac.:"); }
  FXTextField* conyuge() const { return campoEnCelda("Conyuge:"); }
  FXCheckButton* casilla(const char* texto) const {
    return busca<FXCheckButton>(ventana, [texto](FXCheckButton* c) { return c->getText() == texto; });
  }
  std::vector<FXText*> areas() const { return todos<FXText>(ventana); }
  std::string texto(const char* etiqueta) const { return campo(etiqueta)->getText().text(); }
  std::string elegido(const char* etiqueta) const {
    FXComboBox* l = lista(etiqueta);
    return l->getCurrentItem() < 0 ? "" : l->getItemText(l->getCurrentItem()).trim().text();
  }
  void manda(FXSelector id) { pulsa(ventana, id); }

  // A natural person, single, at the one neighbourhood of postal code 45010
  // (Zapopan), born in Zapopan, with every list answered.
  void llenaPersonaFisica() {
    elige(lista("Persona:"), 0);
    elige(lista("Grupo:"), 1);
    elige(lista("Tipo:"), 0);
    campo("Cta:")->setText("2-01-05");
    paterno()->setText("Gómez");
    materno()->setText("Díaz");
    campo("  Nombre: ")->setText("Emma");
    nacimiento()->setText("31/12/1956");
    campo("Edad:")->setText("68");
    campo("RFC:")->setText("GODE561231GR8");
    campo("CURP:")->setText("GODE561231MJCMZM09");
    llenaDomicilio(ventana);
    elige(lista("Sexo:"), 1);
    campo("Profesión:")->setText("Contadora");
    elige(lista("Estudios:"), 4);
    elige(lista("Ocupación:"), 2);
    elige(lista("Estado Civil:"), 0);
    elige(lista("Regimen:"), 0);
    elige(lista("Casa:"), 1);
    campo("Tiempo:")->setText("10 años");
    elige(lista("Edo. Nac.:"), 13);  // Jalisco
    elige(lista("Cd. Nac.:"), 2);    // Zapopan, after Guadalajara and Tlaquepaque
    elige(lista("Motivo de Ingreso:"), 1);
    elige(lista("      Se entero por:"), 5);
    casilla("")->setCheck(true);
    campo("Cual:")->setText("Caja Popular");
    areas()[0]->setText("Trae comprobante de domicilio  \n");
    casilla("Documentación completa: ")->setCheck(true);
    areas()[1]->setText("Acta de nacimiento");
  }

  // Registers the form as it is, answering Yes.
  void registra() {
    respuestas.respondeSi();
    manda(SolicitudIWindow::ID_AGREGAR);
  }

  // The spouse window, scripted: the names typed and accepted.
  void capturaConyuge(const char* nombre, const char* apellido) {
    respuestas.alEjecutar([nombre, apellido](FXDialogBox& d) -> FXuint {
      campoDe(&d, "  Nombre: ")->setText(nombre);
      campoDe(&d, "Apellidos:")->setText(apellido);
      pulsa(&d, Conyuge_Window::ID_AGREGAR);
      return 1;
    });
    manda(SolicitudIWindow::ID_CONYUGE);
  }

  SolicitudIWindow* ventana = nullptr;
};

// A new application opens numbered, with the branch's key start and today.
TEST_F(SolicitudIWindowTest, AbreLimpiaConElNumeroSiguienteYHoy) {
  EXPECT_EQ(numero()->getText(), "1");
  EXPECT_EQ(clave()->getText(), "0001");
  EXPECT_EQ(campoEnCelda("Fecha:")->getText(), today().AsDMY());
  EXPECT_EQ(lista("Grupo:")->getNumItems(), 3);
  EXPECT_EQ(lista("Tipo:")->getNumItems(), 2);
  EXPECT_EQ(lista("Grupo:")->getCurrentItem(), -1);
  EXPECT_EQ(lista("Sexo:")->getCurrentItem(), -1);
}

// Registered ("Registrar ?", "Transacción exitosa"), found again by its
// number with every field as it was typed, turned into a member once.
TEST_F(SolicitudIWindowTest, RegistraBuscaYGeneraElSocioUnaVez) {
  llenaPersonaFisica();
  elige(lista("Estado Civil:"), 1);
  capturaConyuge("Tomás", "Pérez");
  EXPECT_EQ(conyuge()->getText(), "Tomás Pérez ");
  registra();
  EXPECT_EQ(cajas(), (Cajas{kRegistrarSolicitud, kExitoSolicitud}));
  EXPECT_EQ(cuenta("solicitudingreso"), 1);
  EXPECT_EQ(valor("select grupo || '|' || cta || '|' || observaciones || '|' || docfaltante || '|' || "
                  "perteneceaotracaja || otracaja from solicitudingreso"),
            "Mujeres del Centro|2-01-05|Trae comprobante de domicilio|Acta de nacimiento|1Caja Popular");

  manda(SolicitudIWindow::ID_CLEAR);
  EXPECT_EQ(texto("Apellidos:"), "");
  numero()->setText("1");
  manda(SolicitudIWindow::ID_FIND);
  EXPECT_EQ(cajas(), Cajas{});
  EXPECT_EQ(paterno()->getText(), "Gómez");
  EXPECT_EQ(materno()->getText(), "Díaz");
  EXPECT_EQ(texto("  Nombre: "), "Emma");
  EXPECT_EQ(nacimiento()->getText(), "31/12/1956");
  EXPECT_EQ(texto("Edad:"), "68");
  EXPECT_EQ(texto("RFC:"), "GODE561231GR8");
  EXPECT_EQ(texto("CURP:"), "GODE561231MJCMZM09");
  EXPECT_EQ(texto("Cta:"), "2-01-05");
  EXPECT_EQ(elegido("Grupo:"), "Mujeres del Centro");
  EXPECT_EQ(elegido("Persona:"), "Fisica");
  EXPECT_EQ(lista("Tipo:")->getCurrentItem(), 0);
  EXPECT_EQ(texto("          C.P.:"), "45010");
  EXPECT_EQ(elegido("     Estado:"), "Jalisco");
  EXPECT_EQ(elegido("  Municipio:"), "Zapopan");
  EXPECT_NE(elegido("  Colonia:").find("Ciudad Granja"), std::string::npos);
  EXPECT_EQ(texto("        Calle:"), "Av. Patria");
  EXPECT_EQ(texto("    Telefono:"), "33 3615 0000");
  EXPECT_EQ(elegido("Sexo:"), "Femenino");
  EXPECT_EQ(texto("Profesión:"), "Contadora");
  EXPECT_EQ(lista("Estudios:")->getCurrentItem(), 4);
  EXPECT_EQ(lista("Ocupación:")->getCurrentItem(), 2);
  EXPECT_EQ(elegido("Estado Civil:"), "Casado(a)");
  EXPECT_EQ(conyuge()->getText(), "Tomás Pérez ");
  EXPECT_EQ(lista("Regimen:")->getCurrentItem(), 0);
  EXPECT_EQ(lista("Casa:")->getCurrentItem(), 1);
  EXPECT_EQ(texto("Tiempo:"), "10 años");
  EXPECT_EQ(elegido("Edo. Nac.:"), "Jalisco");
  EXPECT_EQ(elegido("Cd. Nac.:"), "Zapopan");
  EXPECT_EQ(lista("Motivo de Ingreso:")->getCurrentItem(), 1);
  EXPECT_EQ(lista("      Se entero por:")->getCurrentItem(), 5);
  EXPECT_TRUE(casilla("")->getCheck());
  EXPECT_EQ(texto("Cual:"), "Caja Popular");
  EXPECT_EQ(areas()[0]->getText(), "Trae comprobante de domicilio");
  EXPECT_TRUE(casilla("Documentación completa: ")->getCheck());
  EXPECT_EQ(areas()[1]->getText(), "Acta de nacimiento");
  EXPECT_EQ(clave()->getText(), "") << "sin socio todavia";

  clave()->setText("00010000007");
  manda(SolicitudIWindow::ID_GENERASOCIO);
  EXPECT_EQ(cajas(), (Cajas{{"Acceso NO AUTORIZADO", "No tiene acceso a la opción ..."}}));
  EXPECT_EQ(cuenta("socio"), 0);

  permiteGenerarSocio();
  respuestas.respondeNo();
  manda(SolicitudIWindow::ID_GENERASOCIO);
  EXPECT_EQ(cuenta("socio"), 0);
  respuestas.respondeSi();
  manda(SolicitudIWindow::ID_GENERASOCIO);
  EXPECT_EQ(cajas(), (Cajas{kGenerar, kGenerar, kExitoSolicitud}));
  EXPECT_EQ(valor("select clavesocioint || ' ' || estatussocio from socio"), "00010000007 1");
  EXPECT_EQ(clave()->getText(), "00010000007");
  FXTextField* estatus = busca<FXTextField>(ventana, [](FXTextField* f) { return f->getText() == "ACTIVO"; });
  EXPECT_NE(estatus, nullptr) << "el encabezado muestra ACTIVO";

  manda(SolicitudIWindow::ID_GENERASOCIO);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación",
                             "Ya se encuentra generado el socio\n\nPara la solicitud seleccionada !!!"}}));
  EXPECT_EQ(cuenta("socio"), 1);
}

// The form's checks stop the save at the first missing answer, showing the
// page that holds it, and a legal person skips those only a natural person
// has.
TEST_F(SolicitudIWindowTest, LasRevisionesDetienenYLaPersonaMoralLasSalta) {
  manda(SolicitudIWindow::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado el tipo de persona juridica."}}));

  llenaPersonaFisica();
  elige(lista("Grupo:"), -1);
  manda(SolicitudIWindow::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado el grupo"}}));

  elige(lista("Grupo:"), 0);
  elige(lista("Estado Civil:"), 1);
  manda(SolicitudIWindow::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado el cónyuge y es casado"}}));
  // Each missing answer is shown on its page: the spouse on the second, the
  // surname on the first.
  FXSwitcher* paginas = busca<FXSwitcher>(ventana);
  EXPECT_EQ(paginas->getCurrent(), 1);
  paterno()->setText("");
  manda(SolicitudIWindow::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado el apellido paterno"}}));
  EXPECT_EQ(paginas->getCurrent(), 0);
  paterno()->setText("Gómez");

  elige(lista("Persona:"), 1);
  for (const char* control : {"Edad:", "CURP:", "Profesión:", "Tiempo:"})
    EXPECT_FALSE(campo(control)->isEnabled()) << control;
  for (const char* control : {"Sexo:", "Ocupación:", "Casa:", "Estado Civil:", "Estudios:", "Regimen:"})
    EXPECT_FALSE(lista(control)->isEnabled()) << control;
  EXPECT_EQ(elegido("Sexo:"), "No aplica");
  EXPECT_EQ(elegido("Estado Civil:"), "No aplica");
  campo("Tiempo:")->setText("");
  respuestas.respondeNo();
  manda(SolicitudIWindow::ID_AGREGAR);
  EXPECT_EQ(cajas(), Cajas{kRegistrarSolicitud}) << "la persona moral pasa las revisiones";
  EXPECT_EQ(cuenta("solicitudingreso"), 0) << "No no guarda nada";
}

// Documents need a stored application; a prevention-list hit saves, closes
// and hands the alert page to the browser.
TEST_F(SolicitudIWindowTest, DocumentosYAlertaDeListaDePrevencion) {
  manda(SolicitudIWindow::ID_EMPLEO);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "Debe seleccionar primeramente la Solicitud."}}));

  ejecuta("insert into listaprevencion (rfc, lista) values ('GODE561231GR8', 'OFAC')");
  llenaPersonaFisica();
  registra();
  EXPECT_EQ(cajas(), (Cajas{kRegistrarSolicitud,
                            kExitoSolicitud,
                            {"Error en Validación",
                             "Verifique su enlace al navegador, alerta sujeto en lista "
                             "ENCONTRADO"}}));
  EXPECT_EQ(cuenta("solicitudingreso"), 1);
  // The browser starts without being waited for: the alert's launch is
  // logged before the next one starts, so the order of the lines is fixed.
  EXPECT_EQ(bitacora(1),
            std::vector<std::string>{"mozilla-firefox\thttp://docs.caja:8080/alertapdl/alertalistapdlc/1/1"});
  manda(SolicitudIWindow::ID_EMPLEO);
  EXPECT_EQ(bitacora(2),
            (std::vector<std::string>{
                "mozilla-firefox\thttp://docs.caja:8080/alertapdl/alertalistapdlc/1/1",
                "mozilla-firefox\thttp://docs.caja:8080/conoceatucliente/datosempleo?nosolicitud=1"}));
}

// A check whose look-up cannot run says so and never passes for "no
// duplicate" or "not on the list": the duplicate check stops the save, the
// list check, run after the save, shows the failure instead of nothing.
TEST_F(SolicitudIWindowTest, UnaRevisionQueNoPuedeCorrerLoDiceYNoDejaPasar) {
  struct Caso {
    const char* funcion;  // renamed away for the case
    bool guarda;
  } casos[] = {
      {"verisolicitudingreso", false},
      {"verificalistaprevencion", true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.funcion);
    ejecuta(sqlf("alter function %s rename to fuera_de_servicio", caso.funcion));
    llenaPersonaFisica();
    registra();
    const Cajas mostradas = cajas();
    ASSERT_EQ(mostradas.size(), caso.guarda ? 3u : 1u);
    EXPECT_EQ(mostradas.back().first, "Error en Validación");
    EXPECT_NE(mostradas.back().second.find(caso.funcion), std::string::npos) << mostradas.back().second;
    if (caso.guarda) {
      EXPECT_EQ(mostradas[1], kExitoSolicitud);
    }
    ejecuta(sqlf("alter function fuera_de_servicio rename to %s", caso.funcion));
    EXPECT_EQ(cuenta("solicitudingreso"), caso.guarda ? 1 : 0);
  }
}

// A relation accepted in its window is listed, and saved with the
// application; a removed one stays listed, hatched, until the save.
TEST_F(SolicitudIWindowTest, LasRelacionesSeListanYSeGuardanConLaSolicitud) {
  respuestas.alEjecutar([](FXDialogBox& d) -> FXuint {
    campoDe(&d, "Parentesco:")->setText("Hija");
    campoDe(&d, "  Porcentaje :")->setText("100");
    busca<FXCheckButton>(&d)->setCheck(true);
    campoDe(&d, "Apellidos:")->setText("Gómez");
    campoDe(&d, "  Nombre: ")->setText("Lucía");
    llenaDomicilio(&d);
    pulsa(&d, Relacion_Window::ID_AGREGAR);
    return 1;
  });
  manda(SolicitudIWindow::ID_NUEVARELACION);
  FXTable* tabla = busca<FXTable>(ventana);
  ASSERT_EQ(tabla->getNumRows(), 1);
  EXPECT_EQ(tabla->getItemText(0, 0), "Lucía Gómez ");
  EXPECT_EQ(tabla->getItemText(0, 1), "Hija");
  EXPECT_EQ(tabla->getItemText(0, 2), "Beneficiario");

  llenaPersonaFisica();
  registra();
  EXPECT_EQ(cajas(), (Cajas{kRegistrarSolicitud, kExitoSolicitud}));
  EXPECT_EQ(valor("select r.parentesco || ' ' || r.porcentaje::float8 || ' ' || s.nombre from relacion r "
                  "join sujeto s using (sujetoid)"),
            "Hija 100 Lucía");
}

// Text longer than its column is refused naming the field, and nothing is
// saved, in the form and in the relation dialog; characters are counted,
// not bytes, so 40 with an accent fit a 40-character column whole.
TEST_F(SolicitudIWindowTest, UnTextoMasLargoQueSuColumnaSeRechazaSinGuardar) {
  const std::string profesion = std::string(38, 'a') + "ón";
  const struct {
    const char* campo;
    std::string texto;
    const char* mensaje;
  } casos[] = {
      {"Cta:", std::string(26, '1'), "La cuenta no puede pasar de 25 caracteres"},
      {"Profesión:", profesion + "a", "La profesión no puede pasar de 40 caracteres"},
      {"Tiempo:", "Más de quince años", "El tiempo en el domicilio no puede pasar de 15 caracteres"},
      {"Cual:", std::string(41, 'c'), "La otra caja no puede pasar de 40 caracteres"},
  };
  llenaPersonaFisica();
  for (const auto& caso : casos) {
    const std::string antes = texto(caso.campo);
    campo(caso.campo)->setText(caso.texto.c_str());
    manda(SolicitudIWindow::ID_AGREGAR);
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", caso.mensaje}})) << caso.campo;
    EXPECT_EQ(cuenta("solicitudingreso"), 0) << caso.campo;
    campo(caso.campo)->setText(antes.c_str());
  }

  respuestas.alEjecutar([](FXDialogBox& d) -> FXuint {
    campoDe(&d, "Parentesco:")->setText("Sobrina por parte de madre");
    campoDe(&d, "  Porcentaje :")->setText("100");
    campoDe(&d, "Apellidos:")->setText("Gómez");
    campoDe(&d, "  Nombre: ")->setText("Lucía");
    llenaDomicilio(&d);
    pulsa(&d, Relacion_Window::ID_AGREGAR);
    return 0;
  });
  manda(SolicitudIWindow::ID_NUEVARELACION);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El parentesco no puede pasar de 23 caracteres"}}));
  EXPECT_EQ(busca<FXTable>(ventana)->getNumRows(), 0);

  campo("Profesión:")->setText(profesion.c_str());
  registra();
  EXPECT_EQ(cajas(), (Cajas{kRegistrarSolicitud, kExitoSolicitud}));
  EXPECT_EQ(valor("select profesion from solicitudingreso"), profesion);
}

// A picture needs a stored application; once stored it is shown again when
// the application is found, from the file the record wrote in TMPDIR.
TEST_F(SolicitudIWindowTest, LaFotoPideLaSolicitudGuardadaYVuelveAlBuscarla) {
  const std::string jpg = dir + "/retrato.jpg";
  ASSERT_EQ(std::system(("convert -size 24x32 xc:steelblue " + jpg).c_str()), 0);
  const auto eligeArchivo = [this, jpg](bool acepta) {
    respuestas.alEjecutar([jpg, acepta](FXDialogBox& d) -> FXuint {
      dynamic_cast<DialogoArchivo&>(d).setFilename(jpg.c_str());
      return acepta ? 1 : 0;
    });
    manda(SolicitudIWindow::ID_CAPTURAFOTO);
  };
  // The pictures are only read through the application's functions: the
  // count is the superuser's.
  const auto fotos = [this] { return std::stol(consulta("select count(*) from foto")); };
  FXImageView* foto = busca<FXImageView>(ventana);
  eligeArchivo(false);
  EXPECT_EQ(cajas(), Cajas{});
  eligeArchivo(true);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "Debe estar registrada primeramente la Solicitud."}}));
  EXPECT_EQ(fotos(), 0);

  llenaPersonaFisica();
  registra();
  cajas();
  numero()->setText("1");
  manda(SolicitudIWindow::ID_FIND);
  eligeArchivo(true);
  EXPECT_EQ(cajas(), Cajas{});
  EXPECT_EQ(fotos(), 1);
  EXPECT_NE(foto->getImage(), nullptr);
  manda(SolicitudIWindow::ID_CLEAR);
  EXPECT_EQ(foto->getImage(), nullptr);
  numero()->setText("1");
  manda(SolicitudIWindow::ID_FIND);
  EXPECT_NE(foto->getImage(), nullptr);
}

}  // namespace
