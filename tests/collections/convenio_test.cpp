#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobranza.h"
#include "collections/convenio.h"
#include "foundation/engine.h"
#include "foundation/sql.h"

namespace {

using ConvenioTest = CobranzaTest;

cConvenio convenioDe(long prestamo, const std::string& usuario) {
  cConvenio c;
  c.setPrestamoID(prestamo);
  c.setFechaConvenio(date(10, 6, 2024));
  c.setTextoConvenio("Pagara 'en junio' \\ sin falta\n2a linea");
  c.setVigente("S");
  c.setUsuarioID(usuario.c_str());
  c.setLugar(-1);
  c.setFechaVigencia(date(30, 6, 2024));
  c.setAccion(cConvenio::Acciones[5]);
  c.setFechaNegociar(date(10, 6, 2024));
  c.setHoraNegociar("12:30");
  return c;
}

// What is stored comes back whole: the text with quotes, backslashes and a
// line break, the action's trailing blanks, no place (-1); a date never
// typed is no date.
TEST_F(ConvenioTest, UnConvenioGuardadoSeLeeIgualPorSuIdYPorSuPrestamo) {
  cConvenio nuevo = convenioDe(prestamoId, usuario);
  nuevo.setFechaVigencia(date("0000-00-00"));
  nuevo.AddNew();
  ASSERT_GT(nuevo.getConvenioID(), 0);
  EXPECT_FALSE(nuevo.getDataChanged());
  EXPECT_EQ(fila("select fechavigencia is null, lugar, accion, usuarioid from convenio"),
            "t|-1|Abona a Capital    |" + usuario);

  for (const bool porPrestamo : {false, true}) {
    cConvenio leido;
    if (porPrestamo) {
      leido.setPrestamoID(prestamoId);
      leido.FindPrestamoID();
    } else {
      leido.setConvenioID(nuevo.getConvenioID());
      leido.Find();
    }
    EXPECT_EQ(leido.getConvenioID(), nuevo.getConvenioID());
    EXPECT_FALSE(leido.IsNew());
    std::vector<char> texto(static_cast<size_t>(leido.getTextoConvenio().getLen()));
    EXPECT_STREQ(leido.getTextoConvenio().getTexto(texto.data()), "Pagara 'en junio' \\ sin falta\n2a linea");
    EXPECT_STREQ(leido.getAccion(), "Abona a Capital    ");
    EXPECT_EQ(leido.getLugar(), -1);
    EXPECT_FALSE(leido.getFechaVigencia().valid());
    EXPECT_STREQ(leido.getFechaNegociar().AsChar(), "2024-06-10");
    EXPECT_STREQ(leido.getHoraNegociar(), "12:30");
  }
}

// A loan without agreement leaves the record as constructed; no loan (or a
// negative one) sends nothing.
TEST_F(ConvenioTest, SinConvenioElRegistroQuedaComoSeConstruyo) {
  const long otro = otorgaPrestamo("F", "PR00000002");
  convenioDe(prestamoId, usuario).AddNew();
  cConvenio c;
  c.setPrestamoID(otro);
  c.FindPrestamoID();
  EXPECT_EQ(c.getConvenioID(), 0);
  EXPECT_TRUE(c.IsNew());
  EXPECT_STREQ(c.getAccion(), "");
  EXPECT_STREQ(c.getFechaVigencia().AsChar(), "1900-01-01");
  for (const long prestamo : {0L, -3L}) {
    cConvenio vacio;
    vacio.setPrestamoID(prestamo);
    vacio.FindPrestamoID();
    EXPECT_FALSE(vacio.IsNew()) << prestamo;
  }
}

// The loan's agreement is the newest one in force.
TEST_F(ConvenioTest, ElConvenioDelPrestamoEsElVigenteMasReciente) {
  for (const char* alta : {"2024-01-01", "2024-03-01", "2024-05-01"}) {
    cConvenio c = convenioDe(prestamoId, usuario);
    c.setFechaConvenio(date(alta));
    c.setVigente(std::string(alta) == "2024-05-01" ? "N" : "S");
    c.AddNew();
  }
  cConvenio c;
  c.setPrestamoID(prestamoId);
  c.FindPrestamoID();
  EXPECT_STREQ(c.getFechaConvenio().AsChar(), "2024-03-01");
}

// Nothing is stored without a loan; a stored agreement keeps the user who
// made it whatever user a change sends.
TEST_F(ConvenioTest, SinPrestamoNoSeGuardaYUnCambioConservaAlUsuario) {
  cConvenio sinPrestamo = convenioDe(0, usuario);
  try {
    sinPrestamo.AddNew();
    ADD_FAILURE() << "se guardo sin prestamo";
  } catch (const ErrorTexto& falla) {
    EXPECT_STREQ(falla.what(), "No ha especificado el prestamo");
  }
  EXPECT_EQ(cuenta("convenio"), 0);

  cConvenio c = convenioDe(prestamoId, usuario);
  c.AddNew();
  c.setUsuarioID("ana");
  c.setLugar(1);
  c.Update();
  EXPECT_EQ(fila("select usuarioid, lugar from convenio"), usuario + "|1");
}

// A value longer than its field is refused with a message that names it,
// never cut.
TEST_F(ConvenioTest, UnValorDelServidorMasAnchoQueSuCampoSeRechaza) {
  const struct {
    const char* columnas;
    const char* mensaje;
  } casos[] = {
      {"'SS','cajero',0,null,'','',''", "La vigencia del convenio no puede pasar de 1 caracteres"},
      {"'S','"
       "usuario-de-veintidos-c"
       "',0,null,'','',''",
       "El usuario del convenio no puede pasar de 21 caracteres"},
      {"'S','cajero',0,null,'','','12:300'",
       "La hora de negociación del convenio no puede pasar de 5 caracteres"},
  };
  for (const auto& caso : casos) {
    const Resultado fila =
        Engine::Busca(std::string("select 1::bigint, 2::bigint, null::date, 'x', ") + caso.columnas);
    cConvenio c;
    try {
      c.Fill(0);
      ADD_FAILURE() << caso.columnas;
    } catch (const ErrorTexto& falla) {
      EXPECT_STREQ(falla.what(), caso.mensaje);
    }
  }
}

// The writing functions check on the server what the window checks: the
// collection module; the agreement is signed by whoever is connected,
// whatever user the window holds.
TEST_F(ConvenioTest, ElServidorExigeElModuloYFirmaConElUsuarioConectado) {
  const std::string rol = nombreBase + "_cob";
  ejecuta("create role " + rol + " login password 'Clave.2025' in role usuarios");
  const std::string llamada =
      "select spiconvenio(" + std::to_string(prestamoId) + ",'2024-06-10','texto','S',0,'','','','')";
  auto conexion = conecta(rol, "Clave.2025");
  ASSERT_EQ(PQstatus(conexion.get()), CONNECTION_OK);
  const auto intenta = [&] {
    PGresult* r = PQexec(conexion.get(),
                         ("set search_path to " + std::string(esquema()) + ", public;" + llamada).c_str());
    std::string mensaje =
        PQresultStatus(r) == PGRES_FATAL_ERROR ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : "";
    PQclear(r);
    return mensaje;
  };
  EXPECT_EQ(intenta(), "Acceso NO AUTORIZADO");
  EXPECT_EQ(cuenta("convenio"), 0);
  ejecuta(
      "insert into modulo (clavemodulo, descripcionmodulo) values ('0602', 'Consulta') on conflict do "
      "nothing;"
      "insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('0602', '" +
      rol + "', 'S')");
  EXPECT_EQ(intenta(), "");
  EXPECT_EQ(fila("select usuarioid from convenio"), rol);
  conexion.reset();
  ejecuta("drop owned by " + rol + "; drop role " + rol);
}

// Dates and hours staff would call slips are refused by the server, in
// Spanish, and nothing is stored: an agreement valid, or negotiated, before
// the day it was made; an hour that is no clock time. A notice whose days
// overdue fall outside its type's range is refused the same way.
TEST_F(ConvenioTest, ElServidorRechazaFechasYHorasSinSentido) {
  const std::string rol = nombreBase + "_fec";
  ejecuta(
      "create role " + rol +
      " login password 'Clave.2025' in role usuarios;"
      "insert into modulo (clavemodulo, descripcionmodulo) values ('0602', 'Consulta') on conflict do "
      "nothing;"
      "insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('0602', '" +
      rol +
      "', 'S');"
      "insert into tipoaviso (tipoavisoid, descripciontipoaviso, procedimientoaimprimir, diainicial, "
      "diafinal,"
      "  clasificacion, parasocio, paraaval) values (3, 'Primer aviso', 'cartaaviso', 1, 30, 'A1', 1, 0)");
  auto conexion = conecta(rol, "Clave.2025");
  ASSERT_EQ(PQstatus(conexion.get()), CONNECTION_OK);
  const auto mensaje = [&](const std::string& sentencia) {
    PGresult* r = PQexec(conexion.get(),
                         ("set search_path to " + std::string(esquema()) + ", public;" + sentencia).c_str());
    std::string texto =
        PQresultStatus(r) == PGRES_FATAL_ERROR ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : "";
    PQclear(r);
    return texto;
  };
  const std::string convenio =
      "select spiconvenio(" + std::to_string(prestamoId) + ",'2024-06-10','texto','S',0,'%s','','%s','%s')";
  const std::string aviso =
      "select spiaviso(3," + std::to_string(prestamoId) + ",'2024-06-10','',%s,1,100,10,'','1')";
  struct Caso {
    std::string sentencia;
    const char* mensaje;
  };
  const std::vector<Caso> casos = {
      {sqlf(convenio.c_str(), "2024-06-09", "", ""),
       "La vigencia del convenio no puede ser anterior a la fecha del convenio"},
      {sqlf(convenio.c_str(), "", "2024-06-09", ""),
       "La fecha a negociar no puede ser anterior a la fecha del convenio"},
      {sqlf(convenio.c_str(), "", "", "99:99"),
       "Hora invalida: 99:99 (escribala como hh:mm, de 00:00 a 23:59)"},
      {sqlf(convenio.c_str(), "", "", "24:00"),
       "Hora invalida: 24:00 (escribala como hh:mm, de 00:00 a 23:59)"},
      {sqlf(aviso.c_str(), "31"),
       "Los 31 dias de atraso del prestamo estan fuera del rango del tipo de aviso (1 a 30 dias)"},
  };
  for (const Caso& c : casos) EXPECT_EQ(mensaje(c.sentencia), c.mensaje) << c.sentencia;
  EXPECT_EQ(cuenta("convenio") + cuenta("aviso"), 0);
  EXPECT_EQ(mensaje(sqlf(convenio.c_str(), "2024-06-10", "2024-06-10", "9:05")), "");
  EXPECT_EQ(mensaje(sqlf(aviso.c_str(), "30")), "");
  EXPECT_EQ(cuenta("convenio") + cuenta("aviso"), 2);
  conexion.reset();
  ejecuta("drop owned by " + rol + "; drop role " + rol);
}

}  // namespace
