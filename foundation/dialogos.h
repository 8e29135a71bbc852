#ifndef FOUNDATION_DIALOGOS_H
#define FOUNDATION_DIALOGOS_H

#include <fx.h>

#include <exception>

// Every message box, question and modal dialog of the program goes through
// here, so a test can answer them instead of a person.

enum class TipoCaja { Error, Advertencia, Informacion, Pregunta };

class Respondedor {
public:
  virtual ~Respondedor() = default;
  // Answers a box as FXMessageBox would (MBOX_CLICKED_...).
  virtual FXuint caja(TipoCaja tipo, FXuint opciones, const FXString& titulo, const FXString& texto) = 0;
  // Runs a modal dialog as FXDialogBox::execute would (1 accepted, 0 cancelled).
  virtual FXuint ejecuta(FXDialogBox& dialogo) = 0;
};

// Installs a responder in place of the real boxes; null brings them back.
void instalaRespondedor(Respondedor* respondedor);

// The text is always shown literally, never read as a format.
FXuint mensajeError(FXWindow* owner, FXuint opciones, const FXString& titulo, const FXString& texto);
FXuint mensajeAdvertencia(FXWindow* owner, FXuint opciones, const FXString& titulo, const FXString& texto);
FXuint mensajeInformacion(FXWindow* owner, FXuint opciones, const FXString& titulo, const FXString& texto);
FXuint pregunta(FXWindow* owner, FXuint opciones, const FXString& titulo, const FXString& texto);
FXuint ejecutaModal(FXDialogBox& dialogo, FXuint placement = PLACEMENT_CURSOR);

// The common failure handler of a command: shows the text in the box titled
// "Error en Validación". The failed command's guards have already rolled
// its writes back; a handler never ends a transaction it did not open.
void reportaFalla(FXWindow* owner, const std::exception& falla);

// The program's application object. A failure no handler caught is handled
// the same way over the active window where the toolkit hands out an event
// (input, timers, chores), and the loop goes on: input never ends the
// program. Letting it pass would leave the toolkit's modal loops behind.
class Aplicacion : public FXApp {
public:
  using FXApp::FXApp;

protected:
  bool getNextEvent(FXRawEvent& evento, bool bloquea = true) override;
  bool dispatchEvent(FXRawEvent& evento) override;

private:
  void reporta(const std::exception& falla);
};

#endif
