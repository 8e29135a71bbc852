/*
 * Drives the phone and address dialogs of a member against a test database, sending them the
 * commands their controls would send and then checking widgets, message boxes and tables. The
 * fixture creates two members and puts the key of one in a global before a dialog is built, since
 * the dialog takes its member from there. Answers to a question box are queued before the command
 * that opens it, and reading the boxes with cajas() also empties the record, so each check covers
 * what was shown since the last one. Table counts include the row of the other member.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/registro.h"
#include "members/wdireccionesdetalle.h"
#include "members/wtelefonosdetalle.h"
#include "shell/sesiontest.h"
#include "ventanasocios.h"

namespace {

// A member with one phone and one address on file, another member with
// one of each, and the key of the first in the collection window's global.
class DetalleSocioTest : public VentanaSociosTest {
protected:
  void SetUp() override {
    VentanaSociosTest::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this test the
    // inserts would run on a half-prepared fixture.
    if (HasFatalFailure()) return;
    socio = socioNuevo("00010000001");
    otro = socioNuevo("00010000002");
    // Only the second member gets rows here. An empty list on opening therefore shows that the
    // dialog filters by member, and both tables start at a count of 1.
    ejecuta("insert into telefonosadicional (socioid, prioridad, telefono, observacion) values (" + otro +
            ", 1, '5550000', 'ajeno')");
    ejecuta("insert into domicilioadicional (socioid, prioridad, descripcion_corta) values (" + otro +
            ", 1, 'Ajena')");
    copiaCampo(sgClaveSocioInt, "00010000001");
  }

  // The person goes in first because the member row needs its sujetoid. The id comes back as text,
  // ready to be joined into later statements.
  std::string socioNuevo(const char* clave) {
    const std::string persona =
        consulta("insert into sujeto (paterno, nombre) values ('Ruiz', 'Ana') returning sujetoid");
    return consulta("insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta) values (" + persona +
                    ", '01', '" + clave + "', '2024-01-01') returning socioid");
  }

  // Calling the handler directly needs no event loop: the command has run to its end, boxes
  // included, when this returns.
  static void manda(DetalleSocio_Window& d, FXSelector id) { d.handle(&d, FXSEL(SEL_COMMAND, id), nullptr); }
  // In FOX, setCurrentItem does not notify the target by default, so the list's command is sent by
  // hand to load the row into the form.
  static void elige(DetalleSocio_Window& d, int fila) {
    d.lista()->setCurrentItem(fila);
    manda(d, DetalleSocio_Window::ID_LISTA);
  }
  static std::vector<std::string> filas(DetalleSocio_Window& d) {
    std::vector<std::string> texto;
    for (int i = 0; i < d.lista()->getNumItems(); ++i) texto.push_back(d.lista()->getItemText(i).text());
    return texto;
  }
  // Fatal assertions need a void function, so a missing title is reported by its label and the
  // null still goes back to the caller.
  static FXTextField* campo(DetalleSocio_Window& d, const char* titulo) {
    FXTextField* encontrado = campoDe(&d, titulo);
    EXPECT_NE(encontrado, nullptr) << titulo;
    return encontrado;
  }
  // The condition enters the SQL as it stands and should match one row, as when the member owns
  // only the record just added.
  std::string id(const std::string& tabla, const std::string& columnaId, const std::string& donde) {
    return valor("select " + columnaId + " from " + tabla + " where " + donde);
  }

  std::string socio, otro;
};

const std::pair<std::string, std::string> kRegistrarTelefono = {"Telefonoadicional", "Registrar ?"};
const std::pair<std::string, std::string> kGuardar = {"Telefonoadicional", "Guardar cambios realizados ?"};
const std::pair<std::string, std::string> kExitoTelefono = {"Telefonoadicional", "Transacción exitosa"};

// Opening lists only the member's phones; an empty number is refused; the
// first accept inserts, the second changes the same row; the remark is
// stored without trailing blanks; the list shows each phone once.
TEST_F(DetalleSocioTest, UnTelefonoSeInsertaYLuegoSeCambiaSinDuplicarse) {
  Telefonosadicional_Window dialogo(app.getRootWindow());
  dialogo.create();
  EXPECT_TRUE(filas(dialogo).empty());

  // No answer is queued: the check on the number comes before the question, so the error is the
  // only box.
  manda(dialogo, DetalleSocio_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado el telefono."}}));

  campo(dialogo, "Telefono:")->setText("3336150000");
  campo(dialogo, "Prioridad:")->setText("2");
  // The quotes and the backslash must reach the column unchanged, while the blanks and newlines
  // after the backslash are dropped.
  busca<FXText>(&dialogo)->setText("llamar 'tarde' \\ \n \n");
  respuestas.respondeNo();
  manda(dialogo, DetalleSocio_Window::ID_ACEPTAR);
  // The one row is the other member's: No stored nothing, and the form keeps its values for the
  // next accept.
  EXPECT_EQ(cuenta("telefonosadicional"), 1);
  respuestas.respondeSi();
  manda(dialogo, DetalleSocio_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{kRegistrarTelefono, kRegistrarTelefono, kExitoTelefono}));
  const std::string nuevo = id("telefonosadicional", "telefonoadicionalid", "socioid = " + socio);
  EXPECT_EQ(valor("select prioridad || '|' || telefono || '|' || observacion from telefonosadicional where "
                  "telefonoadicionalid = " +
                  nuevo),
            "2|3336150000|llamar 'tarde' \\");
  // Both parts are right-aligned: an id of 2 gives five blanks and the digit, then a separating
  // blank, five more blanks and the ten-digit number.
  EXPECT_EQ(filas(dialogo),
            std::vector<std::string>{FXStringFormat("%6s %15s", nuevo.c_str(), "3336150000").text()});
  EXPECT_EQ(dialogo.lista()->getCurrentItem(), 0);

  // Nothing is picked again: the dialog remembers the row it has just inserted, so this accept
  // asks to save changes instead of to register.
  campo(dialogo, "Telefono:")->setText("3336150001");
  respuestas.respondeSi();
  manda(dialogo, DetalleSocio_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{kGuardar, kExitoTelefono}));
  EXPECT_EQ(cuenta("telefonosadicional"), 2);
  EXPECT_EQ(valor("select telefono from telefonosadicional where telefonoadicionalid = " + nuevo),
            "3336150001");
  EXPECT_EQ(filas(dialogo).size(), 1u);
}

// A picked phone is shown and changed; "&Nuevo" forgets it, so "&Borrar"
// then deletes nothing; picked again, "&Borrar" deletes it and empties the
// form.
TEST_F(DetalleSocioTest, NuevoOlvidaElTelefonoMostradoYBorrarSoloBorraElElegido) {
  // The equal numbers differ in priority and remark, which tells the rows apart. The test relies
  // on the second one inserted being listed second, although its priority is lower.
  ejecuta("insert into telefonosadicional (socioid, prioridad, telefono, observacion) values (" + socio +
          ", 3, '4440001', 'casa'), (" + socio + ", 1, '4440001', 'otra')");
  Telefonosadicional_Window dialogo(app.getRootWindow());
  dialogo.create();
  ASSERT_EQ(filas(dialogo).size(), 2u);
  elige(dialogo, 1);
  EXPECT_EQ(campo(dialogo, "Telefono:")->getText(), "4440001");
  EXPECT_EQ(campo(dialogo, "Prioridad:")->getText(), "1");
  EXPECT_EQ(busca<FXText>(&dialogo)->getText(), "otra");

  manda(dialogo, DetalleSocio_Window::ID_NUEVO);
  EXPECT_EQ(campo(dialogo, "Telefono:")->getText(), "");
  respuestas.respondeSi();
  // The question still appears and is answered Yes, but no record is selected, so the three rows
  // remain: two of this member and one of the other.
  manda(dialogo, DetalleSocio_Window::ID_BORRAR);
  EXPECT_EQ(cajas(), (Cajas{{"Telefonoadicional", "Borrar el registro ?"}}));
  EXPECT_EQ(cuenta("telefonosadicional"), 3);

  // A second phone with the same number: the first of them is highlighted.
  campo(dialogo, "Telefono:")->setText("4440001");
  respuestas.respondeSi();
  manda(dialogo, DetalleSocio_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{kRegistrarTelefono, kExitoTelefono}));
  EXPECT_EQ(filas(dialogo).size(), 3u);
  EXPECT_EQ(dialogo.lista()->getCurrentItem(), 0);

  // Picking the row loads that record, so the delete has a known target and not the phone just
  // added.
  elige(dialogo, 0);
  respuestas.respondeSi();
  manda(dialogo, DetalleSocio_Window::ID_BORRAR);
  // The table held four rows, three of this member and one of the other, and loses exactly one.
  EXPECT_EQ(cuenta("telefonosadicional"), 3);
  EXPECT_EQ(filas(dialogo).size(), 2u);
  EXPECT_EQ(campo(dialogo, "Telefono:")->getText(), "");
  EXPECT_EQ(dialogo.handle(&dialogo, FXSEL(SEL_CLOSE, 0), nullptr), 1) << "el cierre no hace nada";
}

// A remark longer than its column is refused, not cut; a key no member has
// leaves nothing to list and the server refuses the insert.
TEST_F(DetalleSocioTest, UnaObservacionLargaOUnSocioInexistenteNoGuardanNada) {
  {
    Telefonosadicional_Window dialogo(app.getRootWindow());
    dialogo.create();
    campo(dialogo, "Telefono:")->setText("5551234");
    // One character over the limit of 250, the shortest remark that must be refused.
    busca<FXText>(&dialogo)->setText(FXString('n', 251));
    manda(dialogo, DetalleSocio_Window::ID_ACEPTAR);
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "Las observaciones admiten hasta 250 caracteres."}}));
  }
  copiaCampo(sgClaveSocioInt, "00019999999");
  Telefonosadicional_Window dialogo(app.getRootWindow());
  dialogo.create();
  EXPECT_EQ(dialogo.socioID(), 0);
  EXPECT_TRUE(filas(dialogo).empty());
  campo(dialogo, "Telefono:")->setText("5551234");
  respuestas.respondeSi();
  manda(dialogo, DetalleSocio_Window::ID_ACEPTAR);
  // Fatal, because the next lines index the second box. The record is read directly since only
  // part of the server's message is compared.
  ASSERT_EQ(respuestas.cajas.size(), 2u);
  EXPECT_EQ(respuestas.cajas[1].titulo, "Error en Validación");
  EXPECT_NE(respuestas.cajas[1].texto.find("No existe el socio 0"), std::string::npos)
      << respuestas.cajas[1].texto;
  EXPECT_EQ(cuenta("telefonosadicional"), 1);
}

// A colony longer than its column (the field shows 40 characters, the
// column holds 30) is refused, never cut, and nothing is stored.
TEST_F(DetalleSocioTest, UnaColoniaMasLargaQueSuColumnaNoSeGuarda) {
  const long antes = cuenta("domicilioadicional");
  Direccionesadicional_Window dialogo(app.getRootWindow());
  dialogo.create();
  campo(dialogo, "Descripción corta:")->setText("Casa");
  // This is 31 characters, one over the column's 30 yet within the 40 the field shows. The
  // description is filled in first so that its own check does not stop the save earlier.
  campo(dialogo, "Colonia:")->setText("Fraccionamiento Lomas del Río Ñ");
  manda(dialogo, DetalleSocio_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "La colonia no puede pasar de 30 caracteres"}}));
  EXPECT_EQ(cuenta("domicilioadicional"), antes);
}

// Addresses: the description is required; an address with only its
// description is accepted, listed in full and not highlighted; a second
// accept changes it; "&Nuevo" then "&Borrar" deletes nothing.
TEST_F(DetalleSocioTest, UnaDireccionSeInsertaCambiaYNuevoLaOlvida) {
  Direccionesadicional_Window dialogo(app.getRootWindow());
  dialogo.create();
  EXPECT_TRUE(filas(dialogo).empty());
  manda(dialogo, DetalleSocio_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado la descripcion corta."}}));

  campo(dialogo, "Descripción corta:")->setText("Casa de la suegra");
  respuestas.respondeSi();
  manda(dialogo, DetalleSocio_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(),
            (Cajas{{"Direccionadicional", "Registrar ?"}, {"Direccionadicional", "Transacción exitosa1"}}));
  const std::string nuevo = id("domicilioadicional", "domicilioadicionalid", "socioid = " + socio);
  // The description has 17 characters, and %15s is a minimum width, so it is listed whole.
  EXPECT_EQ(filas(dialogo),
            std::vector<std::string>{FXStringFormat("%6s %15s", nuevo.c_str(), "Casa de la suegra").text()});
  // With no row highlighted, the change below can only find its record through the id the dialog
  // kept from the insert.
  EXPECT_EQ(dialogo.lista()->getCurrentItem(), -1);

  campo(dialogo, "Calle:")->setText("Hidalgo");
  campo(dialogo, "Número Exterior:")->setText("12");
  campo(dialogo, "Municipio:")->setText("Tlaquepaque");
  campo(dialogo, "Codigo Postal:")->setText("45500");
  respuestas.respondeSi();
  manda(dialogo, DetalleSocio_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Direccionadicional", "Guardar cambios realizados ?"},
                            {"Direccionadicional", "Transacción exitosa"}}));
  EXPECT_EQ(cuenta("domicilioadicional"), 2);
  // In SQL, joining with a null gives null, so this single comparison fails if one of the four
  // columns was left unset.
  EXPECT_EQ(valor("select calle || '|' || numero_ext || '|' || municipio || '|' || codpostal from "
                  "domicilioadicional where domicilioadicionalid = " +
                  nuevo),
            "Hidalgo|12|Tlaquepaque|45500");

  manda(dialogo, DetalleSocio_Window::ID_NUEVO);
  respuestas.respondeSi();
  manda(dialogo, DetalleSocio_Window::ID_BORRAR);
  EXPECT_EQ(cuenta("domicilioadicional"), 2);

  // "&Nuevo" cleared the form but not the list, so row 0 is still the stored address, and picking
  // it makes it the one to delete.
  elige(dialogo, 0);
  EXPECT_EQ(campo(dialogo, "Calle:")->getText(), "Hidalgo");
  EXPECT_EQ(campo(dialogo, "Codigo Postal:")->getText(), "45500");
  respuestas.respondeSi();
  manda(dialogo, DetalleSocio_Window::ID_BORRAR);
  EXPECT_EQ(cuenta("domicilioadicional"), 1);
  EXPECT_TRUE(filas(dialogo).empty());
}

}  // namespace
