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
  // Yes and No, or a question) and the success box, to which a timed
  // process adds its start and end times. A member with its own failure box
  // shows it when the function does not answer 1; the others show that the
  // process was not done in "Error en Validación", as any server refusal.
  struct Proceso {
    const char* tituloPregunta;
    const char* pregunta;
    const char* tituloExito;
    const char* exito;
    bool cronometrado = false;
    bool comoPregunta = false;
    const char* tituloFalla = nullptr;
    const char* falla = nullptr;
  };

protected:
  ProcesoPeriodo_Window() = default;
  // A dialog whose "&Aceptar" runs the process given; `columnas` is the
  // width of the grid of captions and fields. Without a process the member
  // adds its own buttons.
  ProcesoPeriodo_Window(FXWindow* owner, const char* titulo, const Proceso* proceso, int columnas = 3);

  // A button of the member's own, above "&Cerrar", in the order added.
  void boton(const char* texto, FXSelector id, FXIcon* icono = nullptr);
  // Runs the statement the way every member runs its process: the
  // confirmation, the wait cursor, the answer and the box that reports it.
  void corre(const Proceso& proceso, const std::string& sentencia);
  // The find icon, for a member's own button.
  FXIcon* iconoBuscar() const { return iconos[3]; }

  // A date row: caption, a field of 10 characters that starts empty, and
  // the calendar button. Returns the field.
  FXTextField* campoFecha(const char* titulo);

  // The statement the member runs with the values typed.
  virtual std::string sentencia() const = 0;

  FXMatrix* campos = nullptr;
  // The id of the first date field's calendar button; a member whose own
  // buttons take the first ids moves it on before adding its fields.
  FXSelector primerCalendario = ID_CALENDARIO;

private:
  // The first value of the function's answer; 0 when there is none.
  int respuestaDe(const std::string& sentencia);
  // The confirmation; true when the user answered Yes.
  bool confirma(const Proceso& proceso);

  const Proceso* proceso = nullptr;
  std::vector<FXTextField*> fechas;
  std::vector<FXIcon*> iconos;
  FXVerticalFrame* botones = nullptr;
  FXButton* cerrar = nullptr;  // stays the last of the column
};

#endif
