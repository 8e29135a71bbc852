/*
 * Closes an accounting period or opens it again from one dialog. Year and month start at today's
 * and are read back from the two text fields on each press, so no other copy of them is kept.
 * Closing runs the statement built by sentencia, after a warning if the month has not ended;
 * opening builds its own UPDATE. Both pass their statement, with a Proceso that holds the texts,
 * to the inherited corre.
 */
#include "accounting/wcierre.h"

#include <cstdlib>

#include "foundation/date.h"
#include "foundation/dialogos.h"
#include "foundation/sql.h"

namespace {

const char* const kPregunta = "Esta Usted seguro de Correr el PROCESO ?";

const ProcesoPeriodo_Window::Proceso procesoCierre = {"Cierre de Periodo",
                                                      kPregunta,
                                                      "Cierre",
                                                      "Transacción Exitosa",
                                                      true,
                                                      true,
                                                      "Error",
                                                      "No se realizo el cierre del periodo"};

// The reopening answers a row only when the period exists.
const ProcesoPeriodo_Window::Proceso procesoApertura = {"Abrir el Periodo",
                                                        kPregunta,
                                                        "Cierre",
                                                        "Transacción Exitosa",
                                                        true,
                                                        true,
                                                        nullptr,
                                                        "El periodo no existe: no hay nada que abrir"};

// An integer field of the width given that takes at most that many digits.
FXTextField* campoEntero(FXComposite* campos, const char* titulo, int digitos, int valor) {
  new FXLabel(campos, titulo, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  auto* campo = new FXTextField(campos, digitos, nullptr, 0,
                                TEXTFIELD_INTEGER | TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  campo->setText(FXStringVal(valor));
  return campo;
}

}  // namespace

// clang-format off
FXDEFMAP(Cierre_Window) Cierre_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Cierre_Window::ID_CIERRA, Cierre_Window::onCmdCierra),
  FXMAPFUNC(SEL_COMMAND, Cierre_Window::ID_ABRE,   Cierre_Window::onCmdAbre),
};
// clang-format on

FXIMPLEMENT(Cierre_Window, ProcesoPeriodo_Window, Cierre_WindowMap, ARRAYNUMBER(Cierre_WindowMap))

Cierre_Window::Cierre_Window(FXWindow* owner)
    : ProcesoPeriodo_Window(owner, "Cierre de Periodo", nullptr, 4) {
  // Left untouched, the fields name the running month, which onCmdCierra counts as unfinished and
  // asks about.
  const date hoy = today();
  ejercicio = campoEntero(campos, "Ejercicio:", 4, hoy.year());
  periodo = campoEntero(campos, "Periodo:", 2, hoy.month());
  boton("Abre", ID_ABRE);
  // ID_CIERRA has the same value as the base's ID_ACEPTAR. FOX searches this class's map before
  // the base's, so the press arrives at onCmdCierra.
  boton("Cie&rre", ID_CIERRA);
}

// The year and period as typed, as integers.
std::string Cierre_Window::sentencia() const {
  // The year goes first: 2024 and 3 ask for generasaldos(2024,3). An empty field counts as 0.
  return sqlf("select * from generasaldos(%i,%i);", std::atoi(ejercicio->getText().text()),
              std::atoi(periodo->getText().text()));
}

// A month closed before its last day leaves out what is still to be posted
// in it: the user is warned first, and "No" closes nothing.
long Cierre_Window::onCmdCierra(FXObject*, FXSelector, void*) {
  const int anio = std::atoi(ejercicio->getText().text());
  const int mes = std::atoi(periodo->getText().text());
  const date hoy = today();
  // With today in March 2024, 3/2024, 4/2024 and 1/2025 bring up the warning, while 2/2024 does
  // not. A month outside 1 to 12 skips the question and goes to the server as typed.
  const bool sinTerminar =
      mes >= 1 && mes <= 12 && (anio > hoy.year() || (anio == hoy.year() && mes >= hoy.month()));
  if (sinTerminar && mensajeAdvertencia(this, MBOX_YES_NO, "Cierre de Periodo",
                                        FXStringFormat("El periodo %02d/%04d no ha terminado: hoy es %s.\n"
                                                       "¿Desea cerrarlo de todos modos?",
                                                       mes, anio, hoy.AsDMY())) != MBOX_CLICKED_YES)
    return 1;
  corre(procesoCierre, sentencia());
  return 1;
}

long Cierre_Window::onCmdAbre(FXObject*, FXSelector, void*) {
  // No date check here: any year and month are sent. "returning 1" makes the UPDATE answer a row
  // for a period it changed and none when nothing matched, which is what separates success from
  // "El periodo no existe".
  corre(procesoApertura, sqlf("UPDATE periodo SET estatus='A' where ejercicio=%i and periodo=%i returning 1;",
                              std::atoi(ejercicio->getText().text()), std::atoi(periodo->getText().text())));
  return 1;
}
