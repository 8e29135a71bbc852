#ifndef TESTS_SUPPORT_RESPONDEDOR_H
#define TESTS_SUPPORT_RESPONDEDOR_H

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "foundation/dialogos.h"

struct CajaMostrada {
  TipoCaja tipo;
  std::string titulo;
  std::string texto;
};

// Answers the program's boxes and dialogs from a script while it exists, and
// records every box shown. An unscripted question or dialog fails the test.
class RespondedorGuionado : public Respondedor {
public:
  RespondedorGuionado() { instalaRespondedor(this); }
  ~RespondedorGuionado() override { instalaRespondedor(nullptr); }
  RespondedorGuionado(const RespondedorGuionado&) = delete;
  RespondedorGuionado& operator=(const RespondedorGuionado&) = delete;

  void responde(FXuint respuesta) { respuestas.push_back(respuesta); }
  void respondeSi() { responde(MBOX_CLICKED_YES); }
  void respondeNo() { responde(MBOX_CLICKED_NO); }
  // The next modal dialog is handed to this function instead of being run.
  void alEjecutar(std::function<FXuint(FXDialogBox&)> guion) { guiones.push_back(std::move(guion)); }

  FXuint caja(TipoCaja tipo, FXuint opciones, const FXString& titulo, const FXString& texto) override;
  FXuint ejecuta(FXDialogBox& dialogo) override;

  std::vector<CajaMostrada> cajas;

private:
  std::deque<FXuint> respuestas;
  std::deque<std::function<FXuint(FXDialogBox&)>> guiones;
};

#endif
