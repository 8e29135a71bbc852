#include "foundation/dialogos.h"

#include "foundation/cajamensaje.h"
#include "foundation/engine.h"

namespace {

Respondedor* respondedorActual = nullptr;

// A closed dialog leaves the windows under it to be drawn again: they are,
// before the caller goes on with work that keeps the loop from them.
FXuint despeja(FXApp* app, FXuint respuesta) {
  app->flush(true);
  app->repaint();
  return respuesta;
}

// Over its owner, or centred on the screen when it has none.
template <class Caja, class... Argumentos>
FXuint ejecutaCaja(FXWindow* owner, const Argumentos&... argumentos) {
  if (owner) {
    Caja caja(owner, argumentos...);
    return despeja(caja.getApp(), caja.execute(PLACEMENT_OWNER));
  }
  Caja caja(FXApp::instance(), argumentos...);
  return despeja(caja.getApp(), caja.execute(PLACEMENT_SCREEN));
}

FXuint cajaReal(TipoCaja tipo, FXWindow* owner, FXuint opciones, const FXString& titulo,
                const FXString& texto) {
  if (opciones == MBOX_OK && esTextoLargo(texto)) {
    ejecutaCaja<CajaTextoLargo>(owner, tipo, titulo, texto);
    return MBOX_CLICKED_OK;
  }
  return ejecutaCaja<CajaMensaje>(owner, tipo, opciones, titulo, texto);
}

// A box captioned "ERROR" (in any case) tells of a fault, whichever call
// showed it: its icon says so too.
TipoCaja tipoPorTitulo(TipoCaja tipo, const FXString& titulo) {
  return tipo == TipoCaja::Informacion && comparecase(titulo, "ERROR") == 0 ? TipoCaja::Error : tipo;
}

FXuint caja(TipoCaja dado, FXWindow* owner, FXuint opciones, const FXString& titulo, const FXString& texto) {
  const TipoCaja tipo = tipoPorTitulo(dado, titulo);
  if (respondedorActual) return respondedorActual->caja(tipo, opciones, titulo, texto);
  return cajaReal(tipo, owner, opciones, titulo, texto);
}

}  // namespace

void instalaRespondedor(Respondedor* respondedor) { respondedorActual = respondedor; }

FXuint mensajeError(FXWindow* owner, FXuint opciones, const FXString& titulo, const FXString& texto) {
  return caja(TipoCaja::Error, owner, opciones, titulo, texto);
}

FXuint mensajeAdvertencia(FXWindow* owner, FXuint opciones, const FXString& titulo, const FXString& texto) {
  return caja(TipoCaja::Advertencia, owner, opciones, titulo, texto);
}

FXuint mensajeInformacion(FXWindow* owner, FXuint opciones, const FXString& titulo, const FXString& texto) {
  return caja(TipoCaja::Informacion, owner, opciones, titulo, texto);
}

FXuint pregunta(FXWindow* owner, FXuint opciones, const FXString& titulo, const FXString& texto) {
  return caja(TipoCaja::Pregunta, owner, opciones, titulo, texto);
}

FXuint ejecutaModal(FXDialogBox& dialogo, FXuint placement) {
  if (respondedorActual) return respondedorActual->ejecuta(dialogo);
  return despeja(dialogo.getApp(), dialogo.execute(placement));
}

void reportaFalla(FXWindow* owner, const std::exception& falla) {
  mensajeError(owner, MBOX_OK, "Error en Validación", falla.what());
}

void Aplicacion::reporta(const std::exception& falla) { reportaFalla(getActiveWindow(), falla); }

bool Aplicacion::getNextEvent(FXRawEvent& evento, bool bloquea) {
  try {
    return FXApp::getNextEvent(evento, bloquea);
  } catch (const ErrorTexto& falla) {
    reporta(falla);
    return false;
  }
}

bool Aplicacion::dispatchEvent(FXRawEvent& evento) {
  try {
    return FXApp::dispatchEvent(evento);
  } catch (const ErrorTexto& falla) {
    reporta(falla);
    return true;
  }
}
