#ifndef TESTS_MEMBERS_VENTANASOCIOS_H
#define TESTS_MEMBERS_VENTANASOCIOS_H

#include <string>
#include <utility>
#include <vector>

#include "socios.h"
#include "support/ventanas.h"

// The members fixture for a window: the toolkit application and every box
// answered by script.
class VentanaSociosTest : public SociosTest {
protected:
  using Cajas = std::vector<std::pair<std::string, std::string>>;
  // Caption and text of each box shown since the last call.
  Cajas cajas() {
    Cajas mostradas;
    for (const CajaMostrada& caja : respuestas.cajas) mostradas.emplace_back(caja.titulo, caja.texto);
    respuestas.cajas.clear();
    return mostradas;
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
};

#endif
