/*
 * Works the agreement, notice and note dialogs as a user would: it fills controls found by their
 * labels, sends the button's command and compares the message boxes shown, then the stored row.
 * Answers to questions are queued in respuestas before the command, since the dialog asks while
 * the command is still running. Each dialog edits a record owned by the test through a pointer, so
 * the record must outlive it and holds the new id after a save. Printing is checked through the
 * files and the command log left in carpeta.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "cobranza.h"
#include "collections/wavisodetalle.h"
#include "collections/wconveniodetalle.h"
#include "collections/wtablondetalle.h"
#include "members/busqueda.h"

namespace {

// Title and text of one box, in the form that cajas() returns them.
const std::pair<std::string, std::string> kExitoConvenio = {"Convenio", "Transacción exitosa"};

// The agreement the collection window opens on its loan: every field is
// stored as typed and shown so when it opens again.
TEST_F(VentanaCobranzaTest, UnConvenioNuevoSeRegistraYReabreComoSeGuardo) {
  cConvenio convenio;
  convenio.setPrestamoID(prestamoId);
  convenio.setUsuarioID(glogin);
  convenio.setFechaConvenio(date(10, 6, 2024));
  {
    // With -1 the dialog registers a new record and asks "Registrar ?"; with 1 it edits a stored
    // one and asks whether to save the changes.
    ConvenioDetalle_Window dialogo(app.getRootWindow(), &convenio, -1);
    dialogo.create();
    EXPECT_EQ(texto(&dialogo, "Socio:"), "0001");
    EXPECT_EQ(texto(&dialogo, "Nombre:"), "Juan");
    EXPECT_EQ(texto(&dialogo, "Ref.:"), "PR00000001");
    EXPECT_EQ(texto(&dialogo, "Fecha:"), "10/06/2024");
    EXPECT_EQ(elegido(&dialogo, "Realizo:"), usuario);
    EXPECT_FALSE(control<FXComboBox>(&dialogo, "Realizo:")->isEnabled()) << "nadie firma por otro";
    // The place is stored as its list position, so item 1 becomes lugar 1, while the action chosen
    // next is stored as its text, "Restructura Credito".
    control<FXComboBox>(&dialogo, "Lugar:")->setCurrentItem(1);
    control<FXComboBox>(&dialogo, "Accion:")->setCurrentItem(3);
    control(&dialogo, "Vigencia:")->setText("30/06/2024");
    control(&dialogo, "Fecha Negociar:")->setText("10/06/2024");
    control(&dialogo, "Hora Negociar:")->setText("12:30");
    control<FXText>(&dialogo, "Convenio:")->setText("Pagara en junio");
    respuestas.respondeSi();
    manda(dialogo, ConvenioDetalle_Window::ID_AGREGAR);
    // Reading the boxes also empties the list, so each check sees only those shown since the
    // previous one.
    EXPECT_EQ(cajas(), (Cajas{{"Convenio", "Registrar ?"}, kExitoConvenio}));
  }
  // vigente is S although the test never touched the check box: a new agreement starts out valid.
  EXPECT_EQ(fila("select fechaconvenio, textoconvenio, vigente, usuarioid, lugar, fechavigencia, accion, "
                 "fechanegociar, horanegociar from convenio"),
            "2024-06-10|Pagara en junio|S|" + usuario + "|1|2024-06-30|Restructura Credito|2024-06-10|12:30");

  // Read afresh by id, so the second dialog shows what the database holds and not what the first
  // one left in memory.
  cConvenio leido;
  leido.setConvenioID(convenio.getConvenioID());
  leido.Find();
  ConvenioDetalle_Window dialogo(app.getRootWindow(), &leido, 1);
  dialogo.create();
  EXPECT_EQ(texto(&dialogo, "Socio:"), "0001");
  EXPECT_EQ(texto(&dialogo, "Ref.:"), "PR00000001");
  EXPECT_EQ(texto(&dialogo, "Fecha:"), "10/06/2024");
  EXPECT_EQ(texto(&dialogo, "Vigencia:"), "30/06/2024");
  EXPECT_EQ(texto(&dialogo, "Fecha Negociar:"), "10/06/2024");
  EXPECT_EQ(texto(&dialogo, "Hora Negociar:"), "12:30");
  EXPECT_EQ(elegido(&dialogo, "Lugar:"), "Visita ");
  EXPECT_EQ(elegido(&dialogo, "Accion:"), "Restructura Credito");
  EXPECT_EQ(elegido(&dialogo, "Realizo:"), usuario);
  EXPECT_TRUE(control<FXCheckButton>(&dialogo, "Vigente:")->getCheck());
  EXPECT_EQ(control<FXText>(&dialogo, "Convenio:")->getText(), "Pagara en junio");
}

// Without a loan nothing is stored and the dialog stays open; without a
// place the agreement stores -1; an empty validity is no date, shown empty;
// the last action reopens selected; a change keeps the agreement's user.
TEST_F(VentanaCobranzaTest, SinPrestamoNoSeGuardaYLoNoElegidoQuedaVacio) {
  cConvenio sinPrestamo;
  {
    ConvenioDetalle_Window dialogo(app.getRootWindow(), &sinPrestamo, -1);
    dialogo.create();
    respuestas.respondeSi();
    manda(dialogo, ConvenioDetalle_Window::ID_AGREGAR);
    // The question comes before the validation, so even a record that can't be saved needs its yes
    // queued.
    EXPECT_EQ(cajas(), (Cajas{{"Convenio", "Registrar ?"},
                              {"Error en Validación", "No ha especificado el prestamo"}}));
    EXPECT_EQ(cuenta("convenio"), 0);
    // The dialog is still usable after the refusal. Its loan search depends on the member, and
    // none has been entered.
    manda(dialogo, ConvenioDetalle_Window::ID_BUSQUEDAPRESTAMO);
    EXPECT_EQ(cajas(), (Cajas{{"Error", "Debe capturar primeramente el socio."}}));
  }

  cConvenio convenio;
  convenio.setPrestamoID(prestamoId);
  convenio.setFechaConvenio(date(10, 6, 2024));
  {
    ConvenioDetalle_Window dialogo(app.getRootWindow(), &convenio, -1);
    dialogo.create();
    // Only the action is chosen; place, validity and negotiation date stay as the dialog opened
    // them, to see what each one stores.
    control<FXComboBox>(&dialogo, "Accion:")->setCurrentItem(5);
    respuestas.respondeSi();
    manda(dialogo, ConvenioDetalle_Window::ID_AGREGAR);
  }
  // The blanks after "Abona a Capital" are part of the stored text, and the reopened list must
  // match them to select the item.
  EXPECT_EQ(fila("select lugar, fechavigencia is null, fechanegociar is null, accion from convenio"),
            "-1|t|t|Abona a Capital    ");

  // Puts another user on the row, so that a save signing it with the connected user would show.
  ejecuta("update convenio set usuarioid = 'ana'");
  cConvenio leido;
  leido.setConvenioID(convenio.getConvenioID());
  leido.Find();
  ConvenioDetalle_Window dialogo(app.getRootWindow(), &leido, 1);
  dialogo.create();
  EXPECT_EQ(texto(&dialogo, "Vigencia:"), "");
  EXPECT_EQ(elegido(&dialogo, "Lugar:"), "");
  EXPECT_EQ(elegido(&dialogo, "Accion:"), "Abona a Capital    ");
  EXPECT_EQ(elegido(&dialogo, "Realizo:"), "ana");
  // Drops the boxes left by the registration above, so the next check sees only those of the edit.
  cajas();
  respuestas.respondeSi();
  manda(dialogo, ConvenioDetalle_Window::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Convenio", "Guardar cambios realizados ?"}, kExitoConvenio}));
  EXPECT_EQ(fila("select usuarioid, lugar from convenio"), "ana|-1");
}

// A failed reload of the users builds no dialog: the failure goes to the
// opener, whose handler shows it.
TEST_F(VentanaCobranzaTest, SiLosUsuariosNoCarganNoSeAbreNingunDialogo) {
  // With the function renamed, the query that loads the users fails on the server. Both
  // constructors run that load, so the exception leaves before there is a window to show.
  ejecuta("alter function spsusuario(text) rename to spsusuario_fuera");
  cConvenio convenio;
  cTablon tablon;
  EXPECT_THROW(ConvenioDetalle_Window(app.getRootWindow(), &convenio, -1), ErrorTexto);
  EXPECT_THROW(TablonDetalle_Window(app.getRootWindow(), &tablon, -1), ErrorTexto);
}

// A notice at status 2 with its amounts: the answer date must be a real
// day; a good one is stored with the status kept.
TEST_F(VentanaCobranzaTest, UnAvisoSoloGuardaUnaFechaDeContestacionReal) {
  // The notice below refers to type 1, so the type has to be stored first.
  ejecuta(
      "insert into tipoaviso (tipoavisoid, descripciontipoaviso, procedimientoaimprimir, diainicial, "
      "diafinal,"
      " clasificacion, parasocio, paraaval) values (1, 'Primer aviso', 'cartaaviso', 1, 60, 'A1', 1, 0)");
  const std::string id = consulta(
      "insert into aviso (tipoavisoid, prestamoid, fechaenvio, diasatrasoprestamo,"
      " capitalvencido, interesvencido, estatusaviso) values (1, " +
      std::to_string(prestamoId) + ", '2024-02-20', 35, 12345.60, 10, '2') returning avisoid");
  cAviso aviso;
  aviso.setAvisoID(std::stol(id));
  aviso.Find();
  AvisoDetalle_Window dialogo(app.getRootWindow(), &aviso);
  dialogo.create();
  // Status '2' in the row is shown by its label.
  EXPECT_EQ(elegido(&dialogo, "Estatus:"), "Contestado");
  EXPECT_EQ(elegido(&dialogo, "Aviso:"), "Primer aviso");
  // Shown with a thousands separator; the last check makes sure the stored amount is still
  // 12345.60 after saving.
  EXPECT_EQ(texto(&dialogo, "Capital Vencido:"), "12,345.60");
  // The sending date appears in the database's form, year first, unlike the answer date further
  // down, which is shown day first.
  EXPECT_EQ(texto(&dialogo, "Fecha:"), "2024-02-20");
  EXPECT_EQ(texto(&dialogo, "Dias Atraso:"), "35");

  // February 2024 has 29 days. The dialog rewrites the text as 31/02/2024 but refuses it before
  // asking anything, so no answer is queued here.
  control(&dialogo, "Contestación:")->setText("31/2/2024");
  manda(dialogo, AvisoDetalle_Window::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Aviso", "No ha seleccionado la fecha de contestación."}}));
  EXPECT_EQ(texto(&dialogo, "Contestación:"), "31/02/2024");
  EXPECT_EQ(valor("select fechacontestacion is null from aviso"), "t");

  // Day first: 5 March, rewritten as 05/03/2024 and stored as 2024-03-05.
  control(&dialogo, "Contestación:")->setText("5/3/2024");
  control<FXText>(&dialogo, "Observaciones:")->setText("Vino 'el lunes'");
  respuestas.respondeSi();
  manda(dialogo, AvisoDetalle_Window::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Aviso", "Guardar cambios realizados ?"}, {"Aviso", "Transacción exitosa"}}));
  EXPECT_EQ(texto(&dialogo, "Contestación:"), "05/03/2024");
  EXPECT_EQ(fila("select fechacontestacion, estatusaviso, observacionesaviso, capitalvencido from aviso"),
            "2024-03-05|2|Vino 'el lunes'|12345.60");
}

// "&Imprimir" writes the letter as the server wrote it and spools it; with
// no letter, or no file, it says so and prints nothing.
TEST_F(VentanaCobranzaTest, ImprimirMandaLaCartaSoloCuandoHayCartaYArchivo) {
  // Each type names the server function that writes its letter. Type 2 points at one returning
  // null, which gives a notice with no letter; type 1 has a real one.
  ejecuta(std::string("create function ") + esquema() +
          ".cartanula(p_avisoid bigint) returns text language sql stable as $$ select null::text "
          "$$;"
          "insert into tipoaviso (tipoavisoid, descripciontipoaviso, procedimientoaimprimir, diainicial, "
          "diafinal,"
          " clasificacion, parasocio, paraaval) values (1, 'Primer aviso', 'cartaaviso', 1, 60, 'A1', 1, 0),"
          " (2, 'Sin carta', 'cartanula', 1, 60, 'A1', 1, 0)");
  // Stores a notice of the given type on the fixture's loan and returns it as Find read it, ready
  // for a dialog.
  const auto avisoDe = [&](int tipo) {
    cAviso aviso;
    aviso.setAvisoID(std::stol(consulta(
        "insert into aviso (tipoavisoid, prestamoid, fechaenvio, diasatrasoprestamo) "
        "values (" +
        std::to_string(tipo) + ", " + std::to_string(prestamoId) + ", '2024-02-20', 35) returning avisoid")));
    aviso.Find();
    return aviso;
  };
  cAviso sinCarta = avisoDe(2);
  {
    AvisoDetalle_Window dialogo(app.getRootWindow(), &sinCarta);
    manda(dialogo, AvisoDetalle_Window::ID_IMPRIMIR);
  }
  EXPECT_EQ(cajas(), (Cajas{{"Aviso", "El aviso no tiene texto para imprimir."}}));

  cAviso conCarta = avisoDe(1);
  AvisoDetalle_Window dialogo(app.getRootWindow(), &conCarta);
  // A directory with the file's name makes opening it for writing fail, even for a user whom file
  // permissions wouldn't stop.
  ASSERT_EQ(mkdir("aviso.txt", 0700), 0);
  manda(dialogo, AvisoDetalle_Window::ID_IMPRIMIR);
  EXPECT_EQ(cajas(),
            (Cajas{{"Aviso", "No se pudo escribir el archivo aviso.txt: no se imprimió el aviso."}}));
  // The log of commands is still empty: neither the missing letter nor the failed file reached the
  // printer.
  EXPECT_EQ(carpeta.lee("bitacora"), "");

  // With the directory gone the same dialog prints, so the earlier failure left nothing behind
  // that blocks a second try.
  ASSERT_EQ(rmdir("aviso.txt"), 0);
  manda(dialogo, AvisoDetalle_Window::ID_IMPRIMIR);
  EXPECT_EQ(cajas(), (Cajas{{"Aviso",
                             "Inserte el formato de Aviso para realizar la impresión\n\nVerifique su "
                             "impresora ...\n"}}));
  // The file must equal, character for character, the letter the server gives for this notice.
  EXPECT_EQ(carpeta.lee("aviso.txt"),
            valor("select textoaviso from textoaviso(" + std::to_string(conCarta.getAvisoID()) + ")"));
  // One command with its arguments separated by tabs: a single print job for the file just
  // written.
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\taviso.txt\n");
}

// A note needs its member, chosen through the search; its text keeps its
// line breaks; it is stored under the logged-in user, the list's current
// one.
TEST_F(VentanaCobranzaTest, UnaNotaSeGuardaParaElSocioBuscadoYConElUsuarioConectado) {
  cTablon tablon;
  TablonDetalle_Window dialogo(app.getRootWindow(), &tablon, -1);
  dialogo.create();
  EXPECT_EQ(elegido(&dialogo, "Realizo:"), usuario);
  control(&dialogo, "Fecha:")->setText("1/2/2024");
  // In this dialog too, the label "Convenio:" marks the text area, here holding the note.
  control<FXText>(&dialogo, "Convenio:")->setText("Pasar a cobranza\nantes de pagar");
  respuestas.respondeSi();
  manda(dialogo, TablonDetalle_Window::ID_AGREGAR);
  EXPECT_EQ(cajas(),
            (Cajas{{"Tablon", "Registrar ?"}, {"Error en Validación", "No ha especificado el socio"}}));

  control(&dialogo, "Socio:")->setText("00");
  // Takes the place of the user in the search dialog: it leaves the chosen key in the shared
  // sbusquedasocio and returns 1, as if accepted. It must be queued before the search command,
  // which runs that dialog.
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint {
    copiaCampo(sbusquedasocio, "0001");
    return 1;
  });
  manda(dialogo, TablonDetalle_Window::ID_BUSQUEDASOCIO);
  EXPECT_EQ(texto(&dialogo, "Socio:"), "0001");
  EXPECT_EQ(texto(&dialogo, "Nombre:"), "Juan");
  // The earlier yes was used up by the refused attempt, so this one needs its own.
  respuestas.respondeSi();
  manda(dialogo, TablonDetalle_Window::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Tablon", "Registrar ?"}, {"Tablon", "Transacción exitosa"}}));
  // The date typed as 1/2/2024 is 1 February. The validity was never filled in, so it is stored as
  // null.
  EXPECT_EQ(
      fila("select socioid, fechatablon, textotablon, vigente, usuarioid, fechavigencia is null from tablon"),
      std::to_string(socioId) + "|2024-02-01|Pasar a cobranza\nantes de pagar|S|" + usuario + "|t");

  // Found by member and not by id, then opened with 1 as a stored note.
  cTablon delSocio;
  delSocio.setSocioID(socioId);
  delSocio.FindSocioID();
  TablonDetalle_Window otra(app.getRootWindow(), &delSocio, 1);
  otra.create();
  // A reopened note shows the full name with a trailing blank, while the search above filled in
  // just "Juan".
  EXPECT_EQ(texto(&otra, "Nombre:"), "Juan Perez ");
  EXPECT_EQ(texto(&otra, "Fecha:"), "01/02/2024");
  EXPECT_EQ(control<FXText>(&otra, "Convenio:")->getText(), "Pasar a cobranza\nantes de pagar");
}

}  // namespace
