#ifndef TESTS_COLLECTIONS_COBRANZA_H
#define TESTS_COLLECTIONS_COBRANZA_H

#include <string>
#include <utility>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "loans/prestamobd.h"
#include "support/carpeta.h"
#include "support/ventanas.h"

// A granted loan of the loan fixture's member, two application users
// ("ana" and `usuario`, the program's role, logged in) and the toolkit with
// every box answered by script.
class CobranzaTest : public PrestamoBDTest {
protected:
  void SetUp() override {
    PrestamoBDTest::SetUp();
    if (HasFatalFailure()) return;
    prestamoId = otorgaPrestamo();
    usuario = rolActual;
    ejecuta(
        "insert into tipousuario (tipousuarioid) values ('CAJ') on conflict do nothing;"
        "insert into usuario (usuarioid, tipousuarioid, sujetoid)"
        "  select u, 'CAJ', max(sujetoid) from sujeto, (values ('ana'), ('" +
        usuario + "')) as l (u) group by u;");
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
  std::string usuario;
};

// The control beside a caption: the next widget, or the first one of the
// row's frame when the control has a button after it.
template <class T = FXTextField>
T* control(const FXWindow* ventana, const char* titulo) {
  FXLabel* etiqueta = busca<FXLabel>(ventana, [titulo](FXLabel* l) { return l->getText() == titulo; });
  FXWindow* siguiente = etiqueta ? etiqueta->getNext() : nullptr;
  if (auto* encontrado = dynamic_cast<T*>(siguiente)) return encontrado;
  return siguiente ? dynamic_cast<T*>(siguiente->getFirst()) : nullptr;
}

inline std::string texto(const FXWindow* ventana, const char* titulo) {
  auto* campo = control(ventana, titulo);
  return campo ? campo->getText().text() : "<sin campo>";
}

inline std::string elegido(const FXWindow* ventana, const char* titulo) {
  auto* lista = control<FXComboBox>(ventana, titulo);
  if (!lista) return "<sin lista>";
  return lista->getCurrentItem() < 0 ? "" : lista->getItemText(lista->getCurrentItem()).text();
}

inline void manda(FXDialogBox& dialogo, FXSelector id) {
  dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, id), nullptr);
}

// Window tests in a folder of their own, where printing writes its files
// and the stand-in spooler logs its calls.
class VentanaCobranzaTest : public CobranzaTest {
protected:
  CarpetaDeTrabajo carpeta;
};

#endif
