#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobranza.h"
#include "collections/tablon.h"
#include "foundation/engine.h"

namespace {

using TablonTest = CobranzaTest;

std::string textoDe(const cTablon& t) {
  std::vector<char> texto(static_cast<size_t>(t.getTextoTablon().getLen()));
  return t.getTextoTablon().getTexto(texto.data());
}

// The note the cash desk shows for a member is the newest valid one, its
// line breaks, quotes and backslashes as written; a member without one
// shows nothing.
TEST_F(TablonTest, LaNotaDelSocioEsLaVigenteMasRecienteTalComoSeEscribio) {
  const struct {
    const char* fecha;
    const char* vigente;
    const char* vigencia;
    const char* texto;
  } notas[] = {
      {"2024-01-01", "S", "0000-00-00", "vieja"},
      {"2024-03-01", "S", "2099-12-31", "Cobrar 'antes' \\ de pagar\nLlamar a cobranza"},
      {"2024-04-01", "N", "2099-12-31", "ya no vale"},
      {"2024-05-01", "S", "2024-05-02", "vencida"},
  };
  for (const auto& nota : notas) {
    cTablon t;
    t.setSocioID(socioId);
    t.setFechaTablon(date(nota.fecha));
    t.setTextoTablon(nota.texto);
    t.setVigente(nota.vigente);
    t.setUsuarioID(usuario.c_str());
    t.setFechaVigencia(date(nota.vigencia));
    t.AddNew();
    EXPECT_GT(t.getTablonID(), 0);
  }
  EXPECT_EQ(valor("select count(*) from tablon where fechavigencia is null"), "1");

  cTablon delSocio;
  delSocio.setSocioID(socioId);
  delSocio.FindSocioID();
  EXPECT_FALSE(delSocio.IsNew());
  EXPECT_EQ(textoDe(delSocio), "Cobrar 'antes' \\ de pagar\nLlamar a cobranza");
  EXPECT_STREQ(delSocio.getFechaTablon().AsChar(), "2024-03-01");

  const std::string otro = consulta(
      "insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta) select max(sujetoid), 'SO', "
      "'0002', "
      "'2020-01-01' from sujeto returning socioid");
  cTablon sinNota;
  sinNota.setSocioID(std::stol(otro));
  sinNota.FindSocioID();
  EXPECT_TRUE(sinNota.IsNew());
  cTablon sinSocio;
  sinSocio.FindSocioID();
  EXPECT_FALSE(sinSocio.IsNew());
}

// A note needs its member; a new note is signed by whoever is connected
// and a change keeps the note's writer, whatever user the window holds.
TEST_F(TablonTest, UnaNotaSinSocioNoSeGuardaYUnCambioNoPoneOtroAutor) {
  cTablon sinSocio;
  sinSocio.setTextoTablon("x");
  sinSocio.setVigente("S");
  try {
    sinSocio.AddNew();
    ADD_FAILURE() << "se guardo sin socio";
  } catch (const ErrorTexto& falla) {
    EXPECT_STREQ(falla.what(), "No ha especificado el socio");
  }
  EXPECT_EQ(cuenta("tablon"), 0);

  // ana's note, as her own session leaves it.
  const std::string deAna = consulta(
      "insert into tablon (socioid, fechatablon, textotablon, vigente, usuarioid)"
      " values (" +
      std::to_string(socioId) +
      ", '2024-01-01', 'de ana', 'S', 'ana')"
      " returning tablonid");
  cTablon t;
  t.setTablonID(std::stol(deAna));
  t.Find();
  t.setTextoTablon("cambio");
  t.Update();
  EXPECT_EQ(fila("select usuarioid, textotablon from tablon"), "ana|cambio");

  cTablon propia;
  propia.setSocioID(socioId);
  propia.setVigente("S");
  propia.setUsuarioID("ana");
  propia.setTextoTablon("propia");
  propia.AddNew();
  const std::string firma =
      "select usuarioid, textotablon from tablon where tablonid = " + std::to_string(propia.getTablonID());
  EXPECT_EQ(fila(firma), usuario + "|propia");
  propia.setTextoTablon("otra vez");
  propia.Update();
  EXPECT_EQ(fila(firma), usuario + "|otra vez");
}

}  // namespace
