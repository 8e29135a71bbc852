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

using W = ProcesoPeriodo_Window;

// clang-format off
FXDEFMAP(ProcesoPeriodo_Window) ProcesoPeriodo_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,  W::ID_ACEPTAR,    W::onCmdAceptar),
  FXMAPFUNCS(SEL_COMMAND, W::ID_CALENDARIO, W::ID_LAST - 1, W::onCmdCalendario),
  FXMAPFUNC(SEL_CLOSE,    0,                W::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,   0,                W::onCmdQuit),
};
// clang-format on

FXIMPLEMENT_ABSTRACT(ProcesoPeriodo_Window, FXDialogBox, ProcesoPeriodo_WindowMap,
                     ARRAYNUMBER(ProcesoPeriodo_WindowMap))

ProcesoPeriodo_Window::ProcesoPeriodo_Window(FXWindow* owner, const char* titulo, const Proceso& proceso)
    : FXDialogBox(owner, titulo, DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE), proceso(&proceso) {
  for (const char** imagen : {calendario, ok_icon, cerrar_icon})
    iconos.push_back(new FXXPMIcon(getApp(), imagen));
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupo = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  campos = new FXMatrix(grupo, 3, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  auto* botones = new FXVerticalFrame(marco, LAYOUT_FILL_Y);
  const FXuint boton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;
  new FXButton(botones, "&Aceptar", iconos[1], this, ID_ACEPTAR, boton | BUTTON_DEFAULT | BUTTON_INITIAL);
  new FXButton(botones, "&Cerrar", iconos[2], this, FXDialogBox::ID_CANCEL, boton | LAYOUT_SIDE_BOTTOM);
}

ProcesoPeriodo_Window::~ProcesoPeriodo_Window() {
  for (FXIcon* icono : iconos) delete icono;
}

FXTextField* ProcesoPeriodo_Window::campoFecha(const char* titulo) {
  new FXLabel(campos, titulo, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  auto* campo = new cFecha(this, campos, 10, nullptr, 0, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  campo->setNumColumns(10);
  new FXButton(campos, FXString::null, iconos[0], this,
               ID_CALENDARIO + static_cast<FXSelector>(fechas.size()), BUTTON_NORMAL | LAYOUT_CENTER_Y);
  fechas.push_back(campo);
  return campo;
}

int ProcesoPeriodo_Window::respuestaDe(const std::string& sentencia) {
  trazaTexto(sentencia);
  getApp()->beginWaitCursor();
  struct Fin {
    FXApp* app;
    ~Fin() { app->endWaitCursor(); }
  } fin{getApp()};
  const Resultado resultado = Engine::Busca(sentencia, conn);
  return resultado.filas() > 0 ? std::atoi(PQgetvalue(resultado.get(), 0, 0)) : 0;
}

// The statement is built before the question, from the values as they
// stand when "&Aceptar" is pressed.
long ProcesoPeriodo_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  try {
    const std::string texto = sentencia();
    if (mensajeAdvertencia(this, MBOX_YES_NO, proceso->tituloPregunta, proceso->pregunta) != MBOX_CLICKED_YES)
      return 1;
    if (respuestaDe(texto) != 1) throw ErrorTexto("El proceso no se realizo");
    mensajeInformacion(this, MBOX_OK, proceso->tituloExito, proceso->exito);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long ProcesoPeriodo_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  const size_t i = FXSELID(sel) - ID_CALENDARIO;
  if (i < fechas.size()) eligeFecha(this, *fechas[i]);
  return 1;
}

long ProcesoPeriodo_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
