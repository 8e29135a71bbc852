/*
 * Times work by its fastest run, counts a query's rows, and fills a form field found by a
 * depth-first walk of the window tree.
 */
#include "bench/medicion.h"

#include <algorithm>
#include <chrono>

#include "foundation/engine.h"

double mejor(int vueltas, const std::function<void()>& trabajo) {
  // Returned as is when vueltas is zero or negative.
  double resultado = 1e100;
  for (int i = 0; i < vueltas; ++i) {
    const auto inicio = std::chrono::steady_clock::now();
    trabajo();
    resultado =
        std::min(resultado, std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  return resultado;
}

long filas(const std::string& consulta) { return Engine::Busca(consulta).filas(); }

bool escribe(FXWindow* raiz, const char* etiqueta, const char* texto) {
  for (FXWindow* w = raiz->getFirst(); w; w = w->getNext()) {
    auto* rotulo = dynamic_cast<FXLabel*>(w);
    // Only the label's immediate next sibling counts as its field.
    auto* campo =
        rotulo && rotulo->getText() == etiqueta ? dynamic_cast<FXTextField*>(w->getNext()) : nullptr;
    if (campo) {
      campo->setText(texto);
      // setText alone does not notify the target, so the command is sent by hand.
      if (campo->getTarget())
        campo->getTarget()->handle(campo, FXSEL(SEL_COMMAND, campo->getSelector()), const_cast<char*>(texto));
      return true;
    }
    if (escribe(w, etiqueta, texto)) return true;
  }
  return false;
}
