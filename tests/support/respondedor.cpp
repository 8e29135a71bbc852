/*
 * Stands in for the user with two separate first-in, first-out queues, one of answers for boxes
 * and one of functions for dialogs.
 */
#include "support/respondedor.h"

#include <gtest/gtest.h>

FXuint RespondedorGuionado::caja(TipoCaja tipo, FXuint, const FXString& titulo, const FXString& texto) {
  cajas.push_back({tipo, titulo.text(), texto.text()});
  // Notices use up queued answers too, so the script must follow the order of all boxes, not just
  // questions.
  if (!respuestas.empty()) {
    const FXuint respuesta = respuestas.front();
    respuestas.pop_front();
    return respuesta;
  }
  if (tipo == TipoCaja::Pregunta) {
    ADD_FAILURE() << "pregunta sin respuesta en el guion: " << texto.text();
    return MBOX_CLICKED_NO;
  }
  return MBOX_CLICKED_OK;
}

FXuint RespondedorGuionado::ejecuta(FXDialogBox& dialogo) {
  if (guiones.empty()) {
    ADD_FAILURE() << "dialogo sin guion: " << dialogo.getTitle().text();
    return 0;
  }
  auto guion = std::move(guiones.front());
  guiones.pop_front();
  return guion(dialogo);
}
