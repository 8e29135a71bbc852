/*
 * Drives collection actions and legal records through their setters, AddNew, Find and Update, then
 * checks the outcome with SQL on the fixture's connection, so an error in a getter can't hide one
 * in a setter. The refusal tests expect an ErrorTexto or a server message and confirm that the
 * rows stayed as they were. The permission test needs a second login, because the rights it checks
 * belong to the connected role. The last test fills the Catalogo lists, which are shared and not
 * tied to any window or record.
 */
#include <gtest/gtest.h>

#include <string>

#include "cobranza.h"
#include "collections/catalogo_cobranza.h"
#include "collections/cobrolegal.h"
#include "collections/gestion.h"
#include "foundation/engine.h"
#include "foundation/fecha.h"
#include "foundation/sql.h"

namespace {

using GestionTest = CobranzaTest;

// getTexto is given no size, so getLen must cover everything it writes. The result owns its
// characters and outlives copia, which is freed on return.
std::string textoDe(const Texto& texto) {
  std::vector<char> copia(static_cast<size_t>(texto.getLen()));
  return texto.getTexto(copia.data());
}

// Both records store what they are given whole (quotes, backslashes, a line
// break, thousands of characters), read it back by id, and a change of
// every column goes through the plain update; a date left empty is stored
// as none, not refused.
TEST_F(GestionTest, AccionYCobroLegalSeGuardanLeenYCambianEnteros) {
  // 5016 characters: 5000 x, then quotes, one backslash and a line break, the ones that break a
  // badly quoted statement.
  const std::string largo = std::string(5000, 'x') + " 'fin' \\ \nultima";
  // Lawyer 9 is for the insert and 7 for the later change; a legal record naming a lawyer who
  // isn't in this table is refused.
  ejecuta("insert into abogados (abogadoid, nombre) values (7, 'Lic. Uno'), (9, 'Lic. Dos')");

  cGestion gestion;
  gestion.setPrestamoID(prestamoId);
  // Day, month, year: this is 5 March, stored as 2024-03-05.
  gestion.setFechaGestion(date(5, 3, 2024));
  gestion.setTipoGestionID(-1);
  gestion.setRealiza("ana");
  gestion.setTextoGestion(largo.c_str());
  gestion.setTextoResultado("Promete pagar");
  gestion.AddNew();
  // AddNew puts the new id in the object. The reads below search by it, so the test stops here
  // without one.
  ASSERT_GT(gestion.getGestionID(), 0);
  EXPECT_FALSE(gestion.getDataChanged());

  cCobroLegal cobro;
  cobro.setPrestamoID(prestamoId);
  cobro.setAbogadoID(9);
  cobro.setFechaCobroLegal(date(6, 3, 2024));
  cobro.setTipoCobroLegalID(2);
  cobro.setRealiza("ana");
  cobro.setTextoCobroLegal(largo.c_str());
  cobro.AddNew();
  ASSERT_GT(cobro.getCobroLegalID(), 0);
  // The text is plain ASCII, so the server's count of characters equals size(), which counts
  // bytes.
  EXPECT_EQ(
      fila("select prestamoid, fechagestion, tipogestionid, realiza, length(textogestion), textoresultado"
           " from gestion"),
      std::to_string(prestamoId) + "|2024-03-05|-1|ana|" + std::to_string(largo.size()) + "|Promete pagar");
  // The server compares the whole text itself and answers t, which also needs sqlf to escape the
  // quotes and the backslash correctly.
  EXPECT_EQ(fila("select abogadoid, fechacobrolegal, tipocobrolegalid, realiza, textocobrolegal = " +
                 sqlf("'%s'", largo) + " from cobrolegal"),
            "9|2024-03-06|2|ana|t");

  // A fresh object, so whatever it holds after Find came from the row and not from the setters
  // above.
  cGestion leida;
  leida.setGestionID(gestion.getGestionID());
  leida.Find();
  EXPECT_FALSE(leida.IsNew());
  EXPECT_EQ(textoDe(leida.getTextoGestion()), largo);
  leida.setFechaGestion(fechaDeTexto(""));
  leida.setTipoGestionID(3);
  leida.setTextoResultado("Vino 'el lunes'");
  leida.Update();
  // No where clause is needed: the table holds just the row stored above.
  EXPECT_EQ(fila("select fechagestion is null, tipogestionid, textoresultado from gestion"),
            "t|3|Vino 'el lunes'");

  cCobroLegal leido;
  leido.setCobroLegalID(cobro.getCobroLegalID());
  leido.Find();
  EXPECT_EQ(leido.getAbogadoID(), 9);
  EXPECT_EQ(textoDe(leido.getTextoCobroLegal()), largo);
  leido.setAbogadoID(7);
  leido.setFechaCobroLegal(date(1, 4, 2024));
  leido.setTextoResultado("Sentencia");
  leido.Update();
  EXPECT_EQ(fila("select abogadoid, fechacobrolegal, textoresultado from cobrolegal"),
            "7|2024-04-01|Sentencia");

  // Only one action exists, so its id plus 100 matches nothing. Find doesn't throw then; the
  // object just stays new.
  cGestion ninguna;
  ninguna.setGestionID(gestion.getGestionID() + 100);
  ninguna.Find();
  EXPECT_TRUE(ninguna.IsNew());
}

// What each record refuses before or on the server, with nothing stored.
TEST_F(GestionTest, SinPrestamoOConAbogadoInexistenteNoSeGuardaNada) {
  cGestion sinPrestamo;
  sinPrestamo.setTextoGestion("x");
  sinPrestamo.setTipoGestionID(1);
  cCobroLegal legalSinPrestamo;
  legalSinPrestamo.setTipoCobroLegalID(1);
  cCobroLegal abogadoFalso;
  abogadoFalso.setPrestamoID(prestamoId);
  abogadoFalso.setAbogadoID(99);
  struct Caso {
    const char* nombre;
    std::function<void()> guarda;
    const char* mensaje;
  };
  // The lambdas capture the three records by reference, so the records must outlive the loop that
  // calls them.
  const Caso casos[] = {
      {"accion sin prestamo", [&] { sinPrestamo.AddNew(); }, "No ha especificado el prestamo"},
      {"legal sin prestamo", [&] { legalSinPrestamo.AddNew(); }, "No ha especificado el prestamo"},
      {"abogado que no existe", [&] { abogadoFalso.AddNew(); }, "No existe el abogado 99"},
  };
  for (const Caso& caso : casos) {
    try {
      caso.guarda();
      // Reached only when the save didn't throw; the case name tells which of the three got
      // through.
      ADD_FAILURE() << caso.nombre;
    } catch (const ErrorTexto& falla) {
      EXPECT_STREQ(falla.what(), caso.mensaje) << caso.nombre;
    }
  }
  EXPECT_EQ(cuenta("gestion") + cuenta("cobrolegal"), 0);
}

// A user without the collection module writes nothing, not even with psql:
// neither the insert functions nor the plain updates the windows send
// (actions, legal records, application remarks). With it, the updates go.
TEST_F(GestionTest, SinElModuloDeCobranzaNadieEscribeNiConPsql) {
  // One row of each kind must exist beforehand, so that finding 'antes' afterwards proves the
  // updates were refused and didn't merely match nothing.
  ejecuta("insert into gestion (prestamoid, textogestion) values (" + std::to_string(prestamoId) +
          ", 'antes');"
          "insert into cobrolegal (prestamoid, textocobrolegal) values (" +
          std::to_string(prestamoId) +
          ", 'antes');"
          "insert into solicitudingreso (nosolicitud, sujetoid, socioid, observaciones)"
          "  select 1, max(sujetoid), " +
          std::to_string(socioId) + ", 'antes' from sujeto");
  // Roles belong to the whole PostgreSQL server, not to one database, so the name is built from
  // nombreBase.
  const std::string rol = nombreBase + "_cob";
  ejecuta("create role " + rol + " login password 'Clave.2025' in role usuarios");
  auto conexion = conecta(rol, "Clave.2025");
  ASSERT_EQ(PQstatus(conexion.get()), CONNECTION_OK);
  // Gives the server's primary message, or an empty string when the statement went through. The
  // search path goes along each time because this session has its own. The message must be copied
  // before PQclear, which frees the memory it points to.
  const auto intenta = [&](const std::string& sentencia) {
    PGresult* r = PQexec(conexion.get(),
                         ("set search_path to " + std::string(esquema()) + ", public;" + sentencia).c_str());
    std::string mensaje =
        PQresultStatus(r) == PGRES_FATAL_ERROR ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : "";
    PQclear(r);
    return mensaje;
  };
  const std::string prestamo = std::to_string(prestamoId);
  const std::string sentencias[] = {
      "update gestion set textogestion = 'despues'",
      "update cobrolegal set textocobrolegal = 'despues'",
      "update solicitudingreso set observaciones = 'despues'",
      "select * from spigestion(" + prestamo + ",'2024-03-05',0,'x','y','z')",
      "select * from spicobrolegal(" + prestamo + ",'0','2024-03-05',0,'x','y','z')",
  };
  for (const std::string& sentencia : sentencias)
    EXPECT_EQ(intenta(sentencia), "Acceso NO AUTORIZADO") << sentencia;
  // A different refusal: here PostgreSQL's own privileges stop the change of the id, not the
  // module check.
  EXPECT_EQ(intenta("update gestion set gestionid = 5"), "permission denied for table gestion");
  EXPECT_EQ(fila("select g.textogestion, l.textocobrolegal from gestion g, cobrolegal l"), "antes|antes");

  // Module '0602' may already be there, hence the on conflict. The connection opened earlier stays
  // in use, so the new permission has to count without logging in again.
  ejecuta(
      "insert into modulo (clavemodulo, descripcionmodulo) values ('0602', 'Consulta') on conflict do "
      "nothing;"
      "insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('0602', '" +
      rol + "', 'S')");
  // The first three sentences are the updates; keep them first in the array, as this loop picks
  // them by index.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(intenta(sentencias[i]), "") << sentencias[i];
  EXPECT_EQ(fila("select g.textogestion, l.textocobrolegal from gestion g, cobrolegal l"), "despues|despues");
  conexion.reset();
  // PostgreSQL won't drop a role that still holds privileges, so drop owned has to come first.
  ejecuta("drop owned by " + rol + "; drop role " + rol);
}

// Lawyers and kinds of process are keyed by their position in id order,
// whatever order the rows were stored in: a legal record's kind is that
// position.
TEST_F(GestionTest, ElCatalogoOrdenaAbogadosYProcesosPorSuId) {
  // Both pairs are inserted with the higher id first, so reading them in storage order would fail
  // the checks below.
  ejecuta(
      "insert into abogados (abogadoid, nombre) values (9, 'Lic. Nueve'), (3, 'Lic. Tres');"
      "insert into tipoprocesolegal (tipoprocesolegalid, descripcion) values (20, 'Oral'), (10, "
      "'Ejecutivo')");
  Catalogo::LoadAbogado();
  Catalogo::LoadTipoProcesoLegal();
  // Stops here on a wrong size, before the at() calls could throw.
  ASSERT_EQ(Catalogo::Abogado.size(), 2u);
  EXPECT_EQ(Catalogo::Abogado.at(0).getAbogadoID(), 3);
  EXPECT_STREQ(Catalogo::Abogado.at(1).getNombre(), "Lic. Nueve");
  ASSERT_EQ(Catalogo::TipoProcesoLegal.size(), 2u);
  EXPECT_STREQ(Catalogo::TipoProcesoLegal.at(0).getDescripcion(), "Ejecutivo");
  // Id 20 sits at position 1, so a legal record of kind 1 means 'Oral', not id 1.
  EXPECT_EQ(Catalogo::TipoProcesoLegal.at(1).getTipoProcesoLegalID(), 20);
}

}  // namespace
