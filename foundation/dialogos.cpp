#include "foundation/dialogos.h"

#include "foundation/cajamensaje.h"
#include "foundation/engine.h"

namespace {

Respondedor* respondedorActual = nullptr;

FXuint cajaReal(TipoCaja tipo, FXWindow* owner, FXuint opciones, const FXString& titulo,
                const FXString& texto) {
  if (owner) {
    CajaMensaje caja(owner, tipo, opciones, titulo, texto);
    return caja.execute(PLACEMENT_OWNER);
  }
  CajaMensaje caja(FXApp::instance(), tipo, opciones, titulo, texto);
  return caja.execute(PLACEMENT_SCREEN);
}

FXuint caja(TipoCaja tipo, FXWindow* owner, FXuint opciones, const FXString& titulo, const FXString& texto) {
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
  return dialogo.execute(placement);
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
