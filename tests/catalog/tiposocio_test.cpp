/*
 * Checks that a long remark on a member type is stored, updated and read back in full, looking at
 * both the row and the statement sent.
 */
#include <gtest/gtest.h>

#include <string>

#include "fichas.h"
#include "foundation/conexiones.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

using TipoSocioTest = BaseDatosTest;

// Remarks longer than 200 characters survive an update as they survive the
// insert.
TEST_F(TipoSocioTest, LasObservacionesLargasNoSeCortanAlGuardarCambios) {
  std::string largas;
  while (largas.size() < 230) largas += "Aporta cada quincena; ";
  // Eleven repeats of 22 characters make 242, trimmed here to 230.
  largas.resize(230);

  cTipoSocio t;
  t.setTipoSocioID("A");
  t.setDescriTipoSocio("Socio activo");
  t.setObservaciones(largas.c_str());
  t.AddNew();
  EXPECT_EQ(valor("select observaciones from tiposocio"), largas);

  // Six letters replace six, so the length stays 230.
  largas.replace(0, 6, "Ahorra");
  t.setObservaciones(largas.c_str());
  TrazaSentencias traza(conn);
  t.Update();
  EXPECT_EQ(traza.sentencias().at(1), "select sputiposocio('A ','Socio activo','" + largas + "');");
  cTipoSocio leido;
  leido.setTipoSocioID("A");
  leido.Find();
  EXPECT_EQ(leido.getObservaciones(), largas);
}

}  // namespace
