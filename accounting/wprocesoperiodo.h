#ifndef ACCOUNTING_WPROCESOPERIODO_H
#define ACCOUNTING_WPROCESOPERIODO_H

#include <fx.h>

#include <string>
#include <vector>

// The family of the month and year processes: a small modal dialog that
// gathers its parameters in a grid of caption and field, asks for
// confirmation and runs one stored function on the login's connection; the
// function does all the work in that one statement, so it is written whole
// or not at all. Its first value 1 means success; any other answer, or the
// server's refusal, is shown in "Error en Validación".
class ProcesoPeriodo_Window : public FXDialogBox {
  FXDECLARE_ABSTRACT(ProcesoPeriodo_Window)

public:
  ~ProcesoPeriodo_Window() override;
  ProcesoPeriodo_Window(const ProcesoPeriodo_Window&) = delete;
  ProcesoPeriodo_Window& operator=(const ProcesoPeriodo_Window&) = delete;

  // "&Aceptar": the member's own process.
  long onCmdAceptar(FXObject*, FXSelector, void*);
  // The date picker of the date field beside the button.
  long onCmdCalendario(FXObject*, FXSelector, void*);
  // The window manager's close request: handled, nothing else.
  long onCmdQuit(FXObject*, FXSelector, void*);

  // The calendar buttons take the ids from ID_CALENDARIO on, one per date
  // field in the order the fields are added.
  enum { ID_ACEPTAR = FXDialogBox::ID_LAST, ID_CALENDARIO, ID_LAST = ID_CALENDARIO + 4 };

  // What a member shows around its run: the confirmation (a warning with
  // Yes and No) and the success box.
  struct Proceso {
    const char* tituloPregunta;
    const char* pregunta;
    const char* tituloExito;
    const char* exito;
  };

protected:
  ProcesoPeriodo_Window() = default;
  ProcesoPeriodo_Window(FXWindow* owner, const char* titulo, const Proceso& proceso);

  // A date row: caption, a field of 10 characters that starts empty, and
  // the calendar button. Returns the field.
  FXTextField* campoFecha(const char* titulo);

  // The statement the member runs with the values typed.
  virtual std::string sentencia() const = 0;

  FXMatrix* campos = nullptr;

private:
  // The first value of the function's answer; 0 when there is none.
  int respuestaDe(const std::string& sentencia);

  const Proceso* proceso = nullptr;
  std::vector<FXTextField*> fechas;
  std::vector<FXIcon*> iconos;
};

#endif
