/*
 * Drives the guarantor dialog through its own widgets and commands, then checks the list handed to
 * it and the message boxes it raised. A test opens the dialog with index -1 for a new guarantor or
 * with the position of a listed one, fills fields found by their label, presses a command and
 * reads the outcome. Answers to a confirmation, a calendar or a search have to be queued before
 * the command that asks for them. A second fixture adds a database with two branches and asks
 * which loans a typed name guarantees, in one branch or in both.
 */
#include "loans/waval.h"

#include <fxkeys.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "loans/aval.h"
#include "members/busqueda.h"
#include "members/ventanasolicitud.h"
#include "support/sucursales.h"
#include "support/teclado.h"

namespace {

// The guarantor dialog over a list its test owns, as the application and
// loan windows open it.
class AvalVentanaTest : public VentanaSolicitudTest {
protected:
  static std::string texto(const FXWindow* v, const char* etiqueta) {
    return campoDe(v, etiqueta)->getText().text();
  }
  // The second surname is reached as the widget right after the labelled first one, so the two
  // must stay adjacent on the form; otherwise the cast yields null or another field.
  static FXTextField* materno(const FXWindow* v) {
    return dynamic_cast<FXTextField*>(campoDe(v, "Apellidos:")->getNext());
  }
  // The label leads to a container, not to a text field, so the date entry is taken as its first
  // child.
  static FXTextField* nacimiento(const FXWindow* v) {
    return dynamic_cast<FXTextField*>(campoDe<FXWindow>(v, "Fech. Nac.:")->getFirst());
  }
  static FXComboBox* desplegable(const FXWindow* v, const char* etiqueta) {
    return campoDe<FXComboBox>(v, etiqueta);
  }

  // A guarantor that passes every check: a person typed, with an address.
  static void llenaAval(FXWindow* v, int numero = 1) {
    // The number is the one value a caller can vary; the ordering test passes 3 and 9 to see where
    // the entry lands.
    campoDe(v, "No.:")->setText(FXStringVal(numero));
    campoDe(v, "  Porcentaje :")->setText("50");
    campoDe(v, "Relacion con el acreditado")->setText("Hermano");
    campoDe(v, "Apellidos:")->setText("Ruiz");
    materno(v)->setText("Soto");
    campoDe(v, "  Nombre: ")->setText("Ana");
    // The address typed here gives the street "Av. Patria", which the test of member keys expects
    // back when no member is loaded.
    llenaDomicilio(v);
  }

  // A list with guarantors numbered as given, their answers the first of
  // each list and no person yet.
  static void numera(lista<cAval>& avales, std::initializer_list<int> numeros) {
    // No surname or name is set, so accepting one of these entries unedited is refused; the test
    // of "&Borrar" relies on that. The relation "aval n" tells the entries apart after a change.
    for (int n : numeros) {
      cAval a;
      a.setNoAval(n);
      a.setRelacionConSocio(("aval " + std::to_string(n)).c_str());
      a.setPorcentajeAvala(10);
      for (auto responde : {&cAval::setGenero, &cAval::setEstadoCivil, &cAval::setTipoVivienda,
                            &cAval::setTiempoEnTrabajo, &cAval::setCalificacionBuro})
        (a.*responde)(0);
      avales.Insertar(a);
    }
  }

  // Numbers in list order, each followed by a blank: entries 2 and 4 give "2 4 ", and an empty
  // list gives an empty string.
  static std::string numeros(lista<cAval>& avales) {
    std::string orden;
    for (int i = 0; i < avales.count; ++i) orden += std::to_string(avales.Item(i).getNoAval()) + " ";
    return orden;
  }
};

// What a new guarantor shows, and what it stores untouched.
TEST_F(AvalVentanaTest, UnAvalNuevoEmpiezaConIngresosDeUnPesoYLaPrimeraRespuesta) {
  // The list is declared before the dialog, so it is destroyed after it and the pointer the dialog
  // was given stays valid for the dialog's whole life.
  lista<cAval> avales;
  Aval_Window ventana(app.getRootWindow(), &avales, -1);
  ventana.create();
  EXPECT_EQ(texto(&ventana, "Ingresos:"), "1.00");
  EXPECT_EQ(texto(&ventana, "Egresos:"), "1.00");
  for (const char* pregunta : {"Genero:", "Estado Civil:", "Vivienda:", "Años en domicilio:",
                               "Años en negocio:", "Calificación Buro:"})
    EXPECT_EQ(desplegable(&ventana, pregunta)->getCurrentItem(), 0) << pregunta;
  // Unlike the questions above, the address has no default: -1 means nothing is selected, and the
  // user has to choose.
  EXPECT_EQ(desplegable(&ventana, "  Municipio:")->getCurrentItem(), -1);
  EXPECT_EQ(desplegable(&ventana, "  Colonia:")->getCurrentItem(), -1);

  llenaAval(&ventana);
  pulsa(&ventana, Aval_Window::ID_AGREGAR);
  // An empty set of boxes means the accept passed every check without a message. Reading the boxes
  // also takes them away, so each check covers what happened since the one before.
  EXPECT_EQ(cajas(), Cajas{});
  ASSERT_EQ(avales.count, 1);
  const cAval guardado = avales.Item(0);
  EXPECT_TRUE(guardado.IsNew());
  // Zero is the position of the first answer, so six untouched questions add up to 0.
  EXPECT_EQ(guardado.getGenero() + guardado.getEstadoCivil() + guardado.getTipoVivienda() +
                guardado.getTiempoEnDomicilio() + guardado.getTiempoEnTrabajo() +
                guardado.getCalificacionBuro(),
            0);
  EXPECT_EQ(guardado.getIngresoMensual().sql(), "1.00");
  EXPECT_STREQ(guardado.getNombre(), "Ana");
  EXPECT_GT(guardado.getColoniaID(), 0);
  // The person was typed and not loaded from a member, which is stored as member id 0.
  EXPECT_EQ(guardado.getSocioID(), 0);
}

// Each value the guarantor cannot take, spoiled alone on a form that
// passes: its message, the dialog open and the list untouched.
TEST_F(AvalVentanaTest, UnAvalRechazadoDiceQueFaltaYNoTocaLaLista) {
  // The percentage has three kinds of refusal. "0" is a number but counts as not given; an empty
  // text and "5O", with a letter O, are not numbers, and the message ends with the text as typed;
  // "100.5" is a number above the limit of 100.
  const struct Caso {
    const char* falta;
    std::function<void(FXWindow*)> estropea;
  } casos[] = {
      {"No ha especificado el No. de Aval", [](FXWindow* v) { campoDe(v, "No.:")->setText("0"); }},
      {"No se especifico el porcentaje del aval",
       [](FXWindow* v) { campoDe(v, "  Porcentaje :")->setText("0"); }},
      {"El campo \"Porcentaje\" no tiene un número válido: ",
       [](FXWindow* v) { campoDe(v, "  Porcentaje :")->setText(""); }},
      {"El campo \"Porcentaje\" no tiene un número válido: 5O",
       [](FXWindow* v) { campoDe(v, "  Porcentaje :")->setText("5O"); }},
      {"El Porcentaje debe ser entre 1 y 100",
       [](FXWindow* v) { campoDe(v, "  Porcentaje :")->setText("100.5"); }},
      {"No ha especificado la relacion con el Socio",
       [](FXWindow* v) { campoDe(v, "Relacion con el acreditado")->setText(""); }},
      {"No ha especificado el apellido paterno", [](FXWindow* v) { campoDe(v, "Apellidos:")->setText(""); }},
      {"No ha especificado el nombre", [](FXWindow* v) { campoDe(v, "  Nombre: ")->setText(""); }},
      {"No se especifico la ciudad",
       [](FXWindow* v) {
         // All three lists are cleared to get the message about the city. With the neighbourhood
         // alone cleared, as in the next case, the message is the one about the neighbourhood.
         for (const char* l : {"     Estado:", "  Municipio:", "  Colonia:"})
           desplegable(v, l)->setCurrentItem(-1);
       }},
      {"No se especifico la Colonia", [](FXWindow* v) { desplegable(v, "  Colonia:")->setCurrentItem(-1); }},
      {"No se especifico la calle", [](FXWindow* v) { campoDe(v, "        Calle:")->setText(""); }},
      {"La fecha de nacimiento no es válida: 31/02/1970",
       [](FXWindow* v) { nacimiento(v)->setText("31/02/1970"); }},
      {"No ha especificado el Genero", [](FXWindow* v) { desplegable(v, "Genero:")->setCurrentItem(-1); }},
      {"No ha especificado la calificación del Buro",
       [](FXWindow* v) { desplegable(v, "Calificación Buro:")->setCurrentItem(-1); }},
      // Text longer than its column is refused, never cut.
      {"La relación con el acreditado no puede pasar de 20 caracteres",
       [](FXWindow* v) { campoDe(v, "Relacion con el acreditado")->setText("Hermano de la esposa."); }},
      {"El teléfono 1 no puede pasar de 20 caracteres",
       [](FXWindow* v) { campoDe(v, "Telefono 1:")->setText("443 111 22 33 ext 1234"); }},
      {"El teléfono 2 no puede pasar de 20 caracteres",
       [](FXWindow* v) { campoDe(v, "Telefono 2:")->setText("443 111 22 33 ext 1234"); }},
      {"La fuente de ingreso no puede pasar de 30 caracteres",
       [](FXWindow* v) {
         // This text has 42 characters for a limit of 30. Other cases sit closer to the edge: the
         // relation has 21 for 20, the activity 31 for 30 and the observation 256 for 255.
         campoDe(v, "Fuente Ingreso:")->setText("Venta de ropa en el tianguis de los martes");
       }},
      {"La actividad no puede pasar de 30 caracteres",
       [](FXWindow* v) { campoDe(v, "Actividad:")->setText("Comerciante de ropa y calzado ñ"); }},
      {"La observación no puede pasar de 255 caracteres",
       [](FXWindow* v) { busca<FXText>(v)->setText(FXString('o', 256)); }},
  };
  // One list serves all the cases. An entry wrongly accepted would stay in it and change the
  // expected "4 " for that case and the ones after it.
  lista<cAval> avales;
  numera(avales, {4});
  for (const Caso& caso : casos) {
    // A new dialog for each case keeps a spoiled field from reaching the next one.
    Aval_Window ventana(app.getRootWindow(), &avales, -1);
    ventana.create();
    // A created window is not yet shown, so without this call the later check that the dialog is
    // still open would fail.
    ventana.show();
    llenaAval(&ventana);
    caso.estropea(&ventana);
    pulsa(&ventana, Aval_Window::ID_AGREGAR);
    // Exactly one box is expected, so checking stops at the first failure: with the whole address
    // cleared the city is reported and the missing neighbourhood is not.
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", caso.falta}}));
    EXPECT_TRUE(ventana.shown()) << caso.falta;
    EXPECT_EQ(numeros(avales), "4 ") << caso.falta;
  }
}

// Birth dates: a two-digit year takes the century rule, an empty date is
// none; the calendar gives the age in completed years and the RFC alone.
TEST_F(AvalVentanaTest, FechaDeNacimientoEdadYRfc) {
  const struct {
    const char* tecleada;
    date guardada;
  } casos[] = {{"1/1/70", date(1, 1, 1970)}, {"", date()}, {"29/02/2000", date(29, 2, 2000)}};
  for (const auto& caso : casos) {
    lista<cAval> avales;
    Aval_Window ventana(app.getRootWindow(), &avales, -1);
    ventana.create();
    llenaAval(&ventana);
    // The date is typed after the form is filled and just before accepting, so it is the accept
    // that has to read the text. 29/02/2000 is a real day because 2000 is a leap year.
    nacimiento(&ventana)->setText(caso.tecleada);
    pulsa(&ventana, Aval_Window::ID_AGREGAR);
    // Stops here if the accept was refused, since reading the first item of an empty list would be
    // meaningless.
    ASSERT_EQ(avales.count, 1) << caso.tecleada;
    EXPECT_TRUE(avales.Item(0).getFechaNacimiento() == caso.guardada) << caso.tecleada;
  }

  lista<cAval> avales;
  Aval_Window ventana(app.getRootWindow(), &avales, -1);
  ventana.create();
  // The names go in before the calendar is used because the RFC is built from them and the date: G
  // and O from Gómez, D from Díaz and E from Emma, without accents, then 561231 for 31/12/1956.
  campoDe(&ventana, "Apellidos:")->setText("Gómez");
  materno(&ventana)->setText("Díaz");
  campoDe(&ventana, "  Nombre: ")->setText("Emma");
  campoDe(&ventana, "CURP:")->setText("GODE561231MJCMZM09");
  // Queues the date the calendar will return; it has to be set before the command that opens the
  // calendar.
  calendarioDa(date(31, 12, 1956));
  pulsa(&ventana, Aval_Window::ID_CALENDARIO);
  EXPECT_EQ(nacimiento(&ventana)->getText(), "31/12/1956");
  // The expected age is worked out from today, so the test holds in any year. With this birthday
  // it would be 68 on 30/12/2025 and 69 a day later.
  EXPECT_EQ(texto(&ventana, "Edad:"), std::to_string(aniosCumplidos(date(31, 12, 1956), today())));
  EXPECT_EQ(texto(&ventana, "RFC:"), "GODE561231GR8");
  // The CURP typed before the calendar was used must come through unchanged, although the RFC
  // beside it was filled in.
  EXPECT_EQ(texto(&ventana, "CURP:"), "GODE561231MJCMZM09");
}

// A new guarantor goes in number order; an edited one keeps its place.
TEST_F(AvalVentanaTest, ElNumeroOrdenaAlNuevoPeroNoMueveAlEditado) {
  lista<cAval> avales;
  numera(avales, {2, 4});
  {
    // Each dialog lives in its own block, so the first is gone before the second opens on the same
    // list.
    Aval_Window ventana(app.getRootWindow(), &avales, -1);
    ventana.create();
    llenaAval(&ventana, 3);
    pulsa(&ventana, Aval_Window::ID_AGREGAR);
  }
  EXPECT_EQ(numeros(avales), "2 3 4 ");
  {
    // Index 0 opens guarantor 2. Renumbered to 9 it would sort last, yet it has to stay first.
    Aval_Window ventana(app.getRootWindow(), &avales, 0);
    ventana.create();
    llenaAval(&ventana, 9);
    pulsa(&ventana, Aval_Window::ID_AGREGAR);
  }
  EXPECT_EQ(cajas(), Cajas{});
  EXPECT_EQ(numeros(avales), "9 3 4 ");
  // The name shows that the whole entry was replaced, not just its number.
  EXPECT_STREQ(avales.Item(0).getNombre(), "Ana");
}

// "&Borrar" marks a listed entry as it was when the dialog opened, even
// after a refused accept changed the guarantor; on a new one it does
// nothing. The window manager's close leaves the dialog open.
TEST_F(AvalVentanaTest, BorrarMarcaLaEntradaComoEstabaYCerrarNoCierra) {
  lista<cAval> avales;
  numera(avales, {1, 2});
  {
    // Index 1 is guarantor 2, whose relation is "aval 2" in the list.
    Aval_Window ventana(app.getRootWindow(), &avales, 1);
    ventana.create();
    campoDe(&ventana, "Relacion con el acreditado")->setText("Otro");
    // Refused for want of a surname, but by then the dialog has already met the relation "Otro";
    // the delete that follows must not carry it into the list.
    pulsa(&ventana, Aval_Window::ID_AGREGAR);
    respuestas.respondeSi();
    pulsa(&ventana, Aval_Window::ID_BORRAR);
  }
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado el apellido paterno"},
                            {"Aval", "Borrar el registro ?"}}));
  // Deleting marks the entry and leaves it in the list, so the count stays at 2.
  ASSERT_EQ(avales.count, 2);
  EXPECT_TRUE(avales.Item(1).Deleted());
  EXPECT_STREQ(avales.Item(1).getRelacionConSocio(), "aval 2");
  EXPECT_FALSE(avales.Item(0).Deleted());

  Aval_Window nuevo(app.getRootWindow(), &avales, -1);
  nuevo.create();
  nuevo.show();
  llenaAval(&nuevo);
  // A yes is queued although no question is expected: if the dialog did ask, the deletion would go
  // ahead and show in the checks below.
  respuestas.respondeSi();
  pulsa(&nuevo, Aval_Window::ID_BORRAR);
  // Sends the dialog the close message directly, as if the user had used the title bar.
  nuevo.handle(&nuevo, FXSEL(SEL_CLOSE, 0), nullptr);
  EXPECT_TRUE(nuevo.shown());
  EXPECT_EQ(avales.count, 2);
  EXPECT_FALSE(avales.Item(0).Deleted());
}

// A member of this branch is the guarantor as the member file has it; a
// key of another branch keeps what was typed, with no member id.
TEST_F(AvalVentanaTest, LaClaveDeUnSocioDeEstaSucursalTraeSuPersona) {
  // One statement creates the person, an address and the member, passing the new person's id along
  // with "returning". PostgreSQL runs the address insert to its end even though nothing reads from
  // it. The address takes its city and neighbourhood from postal code 45010.
  ejecuta(
      "with p as (insert into sujeto (paterno, materno, nombre) values ('Mendoza', 'Luna', 'Luisa') "
      "returning "
      "sujetoid), d as (insert into domicilio (ciudadmexid, sujetoid, calle, codpostal, coloniaid) select "
      "c.ciudadmexid, p.sujetoid, 'Hidalgo 5', c.cp, c.coloniaid from p, colonia c where c.cp = 45010) "
      "insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta) select sujetoid, '01', "
      "'00010000077', '2024-05-01' from p");
  // The server assigns the member id, so it is read back by key for the comparison.
  const long socio = std::stol(valor("select socioid from socio where clavesocioint = '00010000077'"));
  const struct {
    const char* clave;
    long socioId;
    const char* paterno;
    const char* calle;
  } casos[] = {{"00010000077", socio, "Mendoza", "Hidalgo 5"}, {"00020000077", 0, "Ruiz", "Av. Patria"}};
  for (const auto& caso : casos) {
    lista<cAval> avales;
    Aval_Window ventana(app.getRootWindow(), &avales, -1);
    ventana.create();
    llenaAval(&ventana);
    // The key is typed over a form already filled for Ruiz, and no search is pressed: the accept
    // itself looks the member up. For 00010000077 the surname becomes Mendoza; for 00020000077
    // Ruiz stays, and in both cases the key is stored as typed.
    campoDe(&ventana, "Clave:")->setText(caso.clave);
    pulsa(&ventana, Aval_Window::ID_AGREGAR);
    EXPECT_EQ(cajas(), Cajas{}) << caso.clave;
    ASSERT_EQ(avales.count, 1) << caso.clave;
    const cAval a = avales.Item(0);
    EXPECT_EQ(a.getSocioID(), caso.socioId);
    EXPECT_STREQ(a.getClaveSocioIntaval(), caso.clave);
    EXPECT_STREQ(a.getPaterno(), caso.paterno);
    EXPECT_STREQ(a.getCalle(), caso.calle);
  }
}

// The member search closed without a choice still shows the member the
// key names; the person search closed so reads nothing as a person.
TEST_F(AvalVentanaTest, BusquedasCerradasSinElegir) {
  ejecuta(
      "with p as (insert into sujeto (paterno, nombre) values ('Mendoza', 'Luisa') returning sujetoid) "
      "insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta) select sujetoid, '01', "
      "'00010000077', '2024-05-01' from p");
  // A person without a member row. The id is used below as a key that would name somebody real if
  // the dialog looked it up.
  const std::string otraPersona = consulta(
      "insert into sujeto (paterno, nombre) values ('Nadie', 'Nunca') "
      "returning sujetoid");
  lista<cAval> avales;
  Aval_Window ventana(app.getRootWindow(), &avales, -1);
  ventana.create();
  campoDe(&ventana, "Clave:")->setText("00010000077");
  // Answers the search dialog with 0, which is what a dialog returns when it is closed without
  // accepting.
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint { return 0; });
  pulsa(&ventana, Aval_Window::ID_BUSQUEDASOCIO);
  EXPECT_EQ(texto(&ventana, "Clave:"), "00010000077");
  EXPECT_EQ(texto(&ventana, "Apellidos:"), "Mendoza");
  EXPECT_TRUE(bLocal);

  campoDe(&ventana, "Clave:")->setText(otraPersona.c_str());
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint { return 0; });
  pulsa(&ventana, Aval_Window::ID_BUSQUEDASUJETO);
  // Mendoza is left from the first search. "Nadie" here would mean that the cancelled search had
  // still read the key as a person's id.
  EXPECT_EQ(texto(&ventana, "Apellidos:"), "Mendoza");
}

// Enter in the key loads the member it names, as the magnifier does; a key
// that names none says so and shows nothing.
TEST_F(AvalVentanaTest, EnterEnLaClaveTraeAlSocio) {
  ejecuta(
      "with p as (insert into sujeto (paterno, nombre) values ('Mendoza', 'Luisa') returning sujetoid) "
      "insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta) select sujetoid, '01', "
      "'00010000077', '2024-05-01' from p");
  lista<cAval> avales;
  Aval_Window ventana(app.getRootWindow(), &avales, -1);
  ventana.create();
  FXTextField* clave = campoDe(&ventana, "Clave:");
  // The unknown key goes first, while the form is empty, so an empty surname afterwards shows that
  // nothing was loaded.
  clave->setText("00010000099");
  pulsaTecla(*clave, KEY_Return);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No existe el socio 00010000099"}}));
  EXPECT_EQ(texto(&ventana, "Apellidos:"), "");
  clave->setText("00010000077");
  pulsaTecla(*clave, KEY_Return);
  EXPECT_EQ(cajas(), Cajas{});
  EXPECT_EQ(texto(&ventana, "Apellidos:"), "Mendoza");
  EXPECT_EQ(texto(&ventana, "  Nombre: "), "Luisa");
}

// A postal code with one neighbourhood picks it with its state and city;
// an unknown one says so.
TEST_F(AvalVentanaTest, CodigoPostal) {
  lista<cAval> avales;
  Aval_Window ventana(app.getRootWindow(), &avales, -1);
  ventana.create();
  llenaDomicilio(&ventana);
  EXPECT_EQ(desplegable(&ventana, "  Colonia:")->getCurrentItem(), 0);
  EXPECT_GE(desplegable(&ventana, "     Estado:")->getCurrentItem(), 0);
  EXPECT_GE(desplegable(&ventana, "  Municipio:")->getCurrentItem(), 0);
  campoDe(&ventana, "          C.P.:")->setText("99999");
  // The postal code command belongs to the address block inside the dialog, so it is sent to that
  // block and not to the dialog.
  pulsa(busca<BloqueDomicilio>(&ventana), BloqueDomicilio::ID_CP);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El Codigo Postal capturado no existe, Verifique !!!"}}));
}

// One person guaranteeing one loan in each branch.
class AvalaTest : public AvalVentanaTest {
protected:
  // A fatal failure in the base SetUp returns from that function alone, so it is tested for before
  // more data is loaded. The loans come last because they need the branch schemas and their
  // members.
  void SetUp() override {
    AvalVentanaTest::SetUp();
    if (HasFatalFailure()) return;
    // The directory's branches bring their own member types.
    ejecuta("delete from tiposocio");
    ejecuta(sqlDosSucursales(nombreBase, std::getenv("PGHOST")));
    for (const char* e : {"centro", "norte"}) ejecuta(prestamoAvalado(e));
  }

  // A loan of the branch's first member, 2,500.00 left, its first
  // instalment ten days overdue, guaranteed by Rosa Paz.
  static std::string prestamoAvalado(const std::string& e) {
    // A template in which "E." stands for the branch's schema and "REF" for the loan reference.
    // Due dates are relative to current_date, so the instalment is ten days overdue whenever the
    // test runs.
    std::string sql = R"(
      insert into E.tipoprestamo (tipoprestamoid, desctipoprestamo, estatus) values ('F', 'Fijos', 1);
      insert into E.prestamos (tipoprestamoid, socioid, referenciaprestamo, montoprestamo, saldoprestamo,
                               numero_de_amor, fecha_otorga, tasa_normal, tasa_moratoria)
        select 'F', min(socioid), 'REF', 3000, 2500, 2, current_date - 40, 12, 18 from E.socio;
      insert into E.amortizaciones (prestamoid, numamortizacion, fechadepago, importeamortizacion)
        select prestamoid, 1, current_date - 10, 1500 from E.prestamos;
      with p as (insert into E.sujeto (paterno, materno, nombre) values ('Paz', 'Rey', 'Rosa') returning sujetoid)
      insert into E.avales (prestamoid, sujetoid, porcentajeavala, relacionconsocio, noaval)
        select r.prestamoid, p.sujetoid, 100, 'Amiga', 1 from p, E.prestamos r;)";
    // Replaces each mark throughout the text, resuming after the inserted value so that it is not
    // scanned again. For "centro", E.prestamos becomes centro.prestamos and REF becomes C-0001.
    // The search is case-sensitive, which leaves column names such as referenciaprestamo alone.
    for (const auto& [marca, valor] :
         {std::pair<std::string, std::string>{"REF", e == "centro" ? "C-0001" : "N-0001"}, {"E.", e + "."}})
      for (size_t i = sql.find(marca); i != std::string::npos; i = sql.find(marca, i + valor.size()))
        sql.replace(i, marca.size(), valor);
    return sql;
  }

  // Asks by name alone, with no key and no person loaded. Second surname and name are fixed, so
  // the first surname decides whether Rosa Paz Rey is found. Taking the boxes on return keeps one
  // question's answer out of the next.
  Cajas pregunta(const char* paterno, FXSelector id) {
    lista<cAval> avales;
    Aval_Window ventana(app.getRootWindow(), &avales, -1);
    ventana.create();
    campoDe(&ventana, "Apellidos:")->setText(paterno);
    materno(&ventana)->setText("Rey");
    campoDe(&ventana, "  Nombre: ")->setText("Rosa");
    pulsa(&ventana, id);
    return cajas();
  }
};

TEST_F(AvalaTest, AvalaEnEstaSucursalYEnTodas) {
  EXPECT_EQ(
      pregunta("Paz", Aval_Window::ID_AVALA),
      (Cajas{{"Error en Validación",
              "C-0001  Socio: 00010000001 María Elena López García  Saldo: 2,500.00  Dias de atraso: 10"}}));
  // Across branches each loan gets its own line, headed by the branch name, all in a single box.
  EXPECT_EQ(pregunta("Paz", Aval_Window::ID_AVALAC),
            (Cajas{{"Error en Validación",
                    "Centro: C-0001  Socio: 00010000001 María Elena López García  Saldo: 2,500.00  Dias de "
                    "atraso: 10\n"
                    "Norte: N-0001  Socio: 00020000001 Juan Carlos López Mendoza  Saldo: 2,500.00  Dias de "
                    "atraso: 10"}}));
  for (FXSelector id : {Aval_Window::ID_AVALA, Aval_Window::ID_AVALAC})
    EXPECT_EQ(pregunta("Nadie", id),
              (Cajas{{"Error en Validación", "No avala a ningún prestamo actualmente."}}));

  // With the function renamed the server call fails, which must be told apart from a person who
  // guarantees nothing.
  ejecuta("alter function spsavala(text, text, text, text) rename to spsavala_fuera");
  const Cajas falla = pregunta("Paz", Aval_Window::ID_AVALA);
  // The count is asserted first because the next line reads the first box.
  ASSERT_EQ(falla.size(), 1u);
  EXPECT_NE(falla[0].second.find("spsavala"), std::string::npos) << falla[0].second;
}

}  // namespace
