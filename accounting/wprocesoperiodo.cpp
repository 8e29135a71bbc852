/*
 * Provides the common dialog for processes that run as one SQL statement over dates. A derived
 * class adds its fields with campoFecha and its buttons with boton, and builds the statement in
 * sentencia(). Accepting passes that statement to corre, which asks for confirmation, runs it
 * through respuestaDe and shows the outcome; an answer of 1 means success. Calendar buttons carry
 * consecutive ids, which onCmdCalendario turns back into positions in fechas.
 */
#include "accounting/wprocesoperiodo.h"

#include <cstdlib>
#include <exception>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"

// clang-format off
FXDEFMAP(ProcesoPeriodo_Window) ProcesoPeriodo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, ProcesoPeriodo_Window::ID_ACEPTAR,    ProcesoPeriodo_Window::onCmdAceptar),
  FXMAPFUNCS(SEL_COMMAND, ProcesoPeriodo_Window::ID_CALENDARIO, ProcesoPeriodo_Window::ID_LAST - 1, ProcesoPeriodo_Window::onCmdCalendario),
  FXMAPFUNC(SEL_CLOSE,   0,                                    ProcesoPeriodo_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  0,                                    ProcesoPeriodo_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT_ABSTRACT(ProcesoPeriodo_Window, FXDialogBox, ProcesoPeriodo_WindowMap,
                     ARRAYNUMBER(ProcesoPeriodo_WindowMap))

ProcesoPeriodo_Window::ProcesoPeriodo_Window(FXWindow* owner, const char* titulo, const Proceso* proceso,
                                             int columnas)
    : FXDialogBox(owner, titulo, DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE), proceso(proceso) {
  // The order matters, as the icons are used by position: 0 calendar, 1 accept, 2 close, 3 find.
  for (const char** imagen : {calendario, ok_icon, cerrar_icon, find_icon})
    iconos.push_back(new FXXPMIcon(getApp(), imagen));
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupo = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  campos = new FXMatrix(grupo, columnas, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  botones = new FXVerticalFrame(marco, LAYOUT_FILL_Y);
  // Without a process there is no accept button, and the derived class adds its own. boton tests
  // cerrar, which must still be null at this point.
  if (proceso) boton("&Aceptar", ID_ACEPTAR, iconos[1]);
  cerrar = new FXButton(botones, "&Cerrar", iconos[2], this, FXDialogBox::ID_CANCEL,
                        ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X | LAYOUT_SIDE_BOTTOM);
}

// Adds a button above the close button. The first one is recognised by the number of children: 0
// while the close button does not exist, 1 once it does. So in a dialog without a process, the
// first button added by the derived class sees 1 child and becomes the default, and the next sees
// 2 and does not.
void ProcesoPeriodo_Window::boton(const char* texto, FXSelector id, FXIcon* icono) {
  // The first button of the process is the default one.
  const FXuint inicial = botones->numChildren() == (cerrar ? 1 : 0) ? BUTTON_DEFAULT | BUTTON_INITIAL : 0;
  auto* nuevo = new FXButton(botones, texto, icono, this, id,
                             ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X | inicial);
  // A new button is appended after the close button; reparenting it before cerrar keeps the close
  // button last.
  if (cerrar) nuevo->reparent(botones, cerrar);
}

ProcesoPeriodo_Window::~ProcesoPeriodo_Window() {
  for (FXIcon* icono : iconos) delete icono;
}

FXTextField* ProcesoPeriodo_Window::campoFecha(const char* titulo) {
  new FXLabel(campos, titulo, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  auto* campo = new cFecha(this, campos, 10, nullptr, 0, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  campo->setNumColumns(10);
  // The id is the first calendar id plus the dates added so far, so the first date gets an offset
  // of 0. The field must be stored in fechas after this, or the ids would be one too high.
  new FXButton(campos, FXString::null, iconos[0], this,
               primerCalendario + static_cast<FXSelector>(fechas.size()), BUTTON_NORMAL | LAYOUT_CENTER_Y);
  fechas.push_back(campo);
  return campo;
}

// Returns the first column of the first row as a number. No rows, a null or text that is not a
// number all give 0, which corre takes as not done.
int ProcesoPeriodo_Window::respuestaDe(const std::string& sentencia) {
  trazaTexto(sentencia);
  getApp()->beginWaitCursor();
  // The destructor restores the cursor on every way out, also when the query throws.
  struct Fin {
    FXApp* app;
    ~Fin() { app->endWaitCursor(); }
  } fin{getApp()};
  const Resultado resultado = Engine::Busca(sentencia, conn);
  return resultado.filas() > 0 ? std::atoi(PQgetvalue(resultado.get(), 0, 0)) : 0;
}

bool ProcesoPeriodo_Window::confirma(const Proceso& p) {
  const FXuint respuesta = p.comoPregunta
                               ? pregunta(this, MBOX_YES_NO, p.tituloPregunta, p.pregunta)
                               : mensajeAdvertencia(this, MBOX_YES_NO, p.tituloPregunta, p.pregunta);
  // Closing the box without an answer counts as no.
  return respuesta == MBOX_CLICKED_YES;
}

// The time a process starts or ends, as its success box shows it.
static FXString hora() { return FXSystem::time("%d/%m/%Y  %I:%M:%S %p", FXSystem::now()); }

void ProcesoPeriodo_Window::corre(const Proceso& p, const std::string& sentencia) {
  try {
    if (!confirma(p)) return;
    // Taken after the confirmation, so the time the user spends on the question is not counted as
    // part of the process.
    const FXString inicio = hora();
    const int respuesta = respuestaDe(sentencia);
    const FXString termino = hora();
    if (respuesta != 1) {
      // A process with a failure title shows its own message box. One without it throws, so its
      // text, or the general one, is reported by the catch below.
      if (!p.tituloFalla) throw ErrorTexto(p.falla ? p.falla : "El proceso no se realizo");
      mensajeInformacion(this, MBOX_OK, p.tituloFalla, p.falla);
      return;
    }
    FXString exito = p.exito;
    if (p.cronometrado) exito += "\n\nInicio.......  " + inicio + "\nTermino...  " + termino;
    mensajeInformacion(this, MBOX_OK, p.tituloExito, exito);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
}

// The statement is built before the question, from the values as they
// stand when "&Aceptar" is pressed.
long ProcesoPeriodo_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  // Dialogs built with a null process start their work from their own commands.
  if (!proceso) return 1;
  // sentencia() runs before corre is entered, so what it throws is not covered by the try inside
  // corre.
  try {
    corre(*proceso, sentencia());
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long ProcesoPeriodo_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  // An id below the first calendar id wraps to a huge unsigned value, so the single comparison
  // rejects ids on both sides. With one date, offset 0 opens the calendar and offset 1 does
  // nothing.
  const size_t i = FXSELID(sel) - primerCalendario;
  if (i < fechas.size()) eligeFecha(this, *fechas[i]);
  return 1;
}

// Swallows the close request in derived dialogs too, unless their own map handles it; the close
// button sends ID_CANCEL instead.
long ProcesoPeriodo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
