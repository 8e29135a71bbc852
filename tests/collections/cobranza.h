#ifndef TESTS_COLLECTIONS_COBRANZA_H
#define TESTS_COLLECTIONS_COBRANZA_H

#include <string>
#include <utility>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "loans/prestamobd.h"
#include "support/ventanas.h"

// A granted loan of the loan fixture's member, two application users
// ("ana" and "cajero", the logged-in one) and the toolkit with every box
// answered by script.
class CobranzaTest : public PrestamoBDTest {
protected:
  void SetUp() override {
    PrestamoBDTest::SetUp();
    if (HasFatalFailure()) return;
    prestamoId = otorgaPrestamo();
    ejecuta(
        "insert into tipousuario (tipousuarioid) values ('CAJ') on conflict do nothing;"
        "insert into usuario (usuarioid, tipousuarioid, sujetoid)"
        "  select u, 'CAJ', max(sujetoid) from sujeto, (values ('ana'), ('cajero')) as l (u) group by u;");
    copiaCampo(glogin, "cajero");
  }

  using Cajas = std::vector<std::pair<std::string, std::string>>;
  // Caption and text of each box shown since the last call.
  Cajas cajas() {
    Cajas mostradas;
    for (const CajaMostrada& caja : respuestas.cajas) mostradas.emplace_back(caja.titulo, caja.texto);
    respuestas.cajas.clear();
    return mostradas;
  }

  // One row of a query, its columns joined by "|".
  std::string fila(const std::string& consulta) const {
    const auto todas = filas(consulta);
    if (todas.empty()) return "";
    std::string unida;
    for (size_t i = 0; i < todas.front().size(); ++i) unida += (i ? "|" : "") + todas.front()[i];
    return unida;
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  long prestamoId = 0;
};

#endif
