/*
 * Runs the window that withdraws and re-admits members, plus two functions that other windows can
 * share. Each command reads the key field and finds the member afresh through buscaSocio, so a key
 * edited after the last search is the one acted on. Between commands the window holds only the
 * chosen reason, motivoElegido, which muestraSocio resets and the combo box sets. Status changes
 * go through cambiaEstatusSocio, which refuses, asks, writes and reports in that order; exceptions
 * from the withdrawal, re-admission and print commands end in reportaFalla.
 */
#include "members/wbajasocio.h"

#include <cstdio>

#include "catalog/catalogo.h"
#include "foundation/conexiones.h"
#include "foundation/date.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/reporte.h"
#include "members/busqueda.h"
#include "members/socio.h"
#include "members/solicitudingreso.h"
#include "members/wbusquedasocio.h"

namespace {

const char* const kError = "Error en Validación";
const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;

// The member key is 15 characters wherever it is kept, the search included.
constexpr int kLargoClave = sizeof(sbusquedasocio) - 1;

FXLabel* etiqueta(FXComposite* matriz, const char* titulo) {
  return new FXLabel(matriz, titulo, nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_CENTER_Y);
}

// A field with a button beside it, as the second column of the grid.
FXHorizontalFrame* conBoton(FXComposite* matriz) {
  return new FXHorizontalFrame(matriz, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
}

}  // namespace

// clang-format off
FXDEFMAP(Baja_Window) Baja_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Baja_Window::ID_BUSQUEDASOCIO, Baja_Window::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND, Baja_Window::ID_MOTIVOBAJA,    Baja_Window::onCmdMotivoBaja),
  FXMAPFUNC(SEL_COMMAND, Baja_Window::ID_BAJA,          Baja_Window::onCmdBaja),
  FXMAPFUNC(SEL_COMMAND, Baja_Window::ID_REINGRESO,     Baja_Window::onCmdReingreso),
  FXMAPFUNC(SEL_COMMAND, Baja_Window::ID_IMPRIMEBAJA,   Baja_Window::onCmdImprimeBaja),
  FXMAPFUNC(SEL_CLOSE,   0,                             Baja_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Baja_Window, FXDialogBox, Baja_WindowMap, ARRAYNUMBER(Baja_WindowMap))

Baja_Window::Baja_Window(FXWindow* owner)
    : FXDialogBox(owner, "Baja de Socios", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  // The buttons below pick their icons by position: 0 search, 1 print, 2 close. The window owns
  // them and deletes them in its destructor.
  iconos = {new FXXPMIcon(getApp(), buscar_icon), new FXXPMIcon(getApp(), docs),
            new FXXPMIcon(getApp(), cerrar_icon)};
  iconos[1]->scale(16, 16);  // the size of the other buttons' icons
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupo = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* matriz = new FXMatrix(grupo, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);

  etiqueta(matriz, "Socio:");
  FXHorizontalFrame* fila = conBoton(matriz);
  // Enter on a member key shows the member, as the magnifier does.
  clave = new FXTextField(fila, 24, this, ID_BUSQUEDASOCIO, kCampo | TEXTFIELD_ENTER_ONLY);
  new FXButton(fila, FXString::null, iconos[0], this, ID_BUSQUEDASOCIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);

  etiqueta(matriz, "Nombre:");
  nombre = new FXTextField(matriz, 50, nullptr, 0, kCampo | TEXTFIELD_READONLY);
  nombre->disable();

  etiqueta(matriz, "Socio Activo:");
  activo = new FXCheckButton(matriz, FXString::null);
  activo->disable();

  // The date stored with the withdrawal is always the day it is confirmed,
  // so the field only shows it.
  etiqueta(matriz, "Fecha Baja:");
  fechaBaja = new FXTextField(matriz, 10, nullptr, 0, kCampo | TEXTFIELD_READONLY);
  fechaBaja->disable();

  etiqueta(matriz, "Motivo Baja:");
  motivos = new FXComboBox(matriz, 30, this, ID_MOTIVOBAJA, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  motivos->setNumVisible(5);
  lista<cMotivoBaja>& razones = Catalogo::MotivosBaja;
  // Reasons are appended in catalogue order, so a combo position is also a catalogue index.
  // muestraSocio and onCmdMotivoBaja rely on that; sorting the combo alone would attach the wrong
  // reason to a withdrawal.
  for (int i = 0; i < razones.count; ++i) motivos->appendItem(razones.Item(i).getDescripcionMotivo());
  motivos->setCurrentItem(-1);

  auto* botones = new FXVerticalFrame(marco, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "Baja", nullptr, this, ID_BAJA, BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXButton(botones, "Reactivar", nullptr, this, ID_REINGRESO, BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXButton(botones, "&Imprimir", iconos[1], this, ID_IMPRIMEBAJA, BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXButton(botones, "&Cerrar", iconos[2], this, FXDialogBox::ID_CANCEL, BUTTON_NORMAL | LAYOUT_FILL_X);

  bLocal = true;
  // The key starts with the branch code, leaving only the member's own part to type.
  clave->setText(gsucid);
}

void Baja_Window::create() {
  FXDialogBox::create();
  // Position 5 is where the member's own part of the key begins. This waits for the base create(),
  // since focus needs the window to exist.
  clave->setCursorPos(5);
  clave->setFocus();
}

Baja_Window::~Baja_Window() {
  bLocal = true;
  for (FXIcon* icono : iconos) delete icono;
}

// A key longer than any member's finds none, rather than the member of its
// first characters.
void Baja_Window::buscaSocio(cSocio& socio) const {
  FXString texto = clave->getText();
  // trim() changes texto itself, so the key searched below has no outer blanks. With a limit of
  // 15, a key of 16 characters returns here and leaves socio as the caller built it.
  if (texto.trim().count() > kLargoClave) return;
  socio.setClaveSocioInt(texto.text());
  socio.Find();
}

// Enter on a key typed looks it up; the magnifier (or Enter on no key)
// searches from it. A key that finds no member shows none.
long Baja_Window::onCmdBusquedaSocio(FXObject* origen, FXSelector, void*) {
  // Both the key field and the magnifier send this command; the sender tells them apart. Enter on
  // a blank field counts as not typed and opens the search.
  const bool tecleada = origen == clave && !clave->getText().trim().empty();
  if (!tecleada) {
    // sbusquedasocio carries the key both ways: it gives the search its starting text and is read
    // back into the field afterwards. Cutting to 15 characters keeps the copy within that buffer.
    copiaCampo(sbusquedasocio, clave->getText().trim().left(kLargoClave).text());
    {
      BusquedaSocio_Window busqueda(this);
      ejecutaModal(busqueda);
    }
    clave->setText(sbusquedasocio);
  }
  cSocio socio;
  buscaSocio(socio);
  // Only a typed key earns the message; coming back from the search without a member just leaves
  // the fields empty. Either way muestraSocio runs, so no earlier member stays on screen.
  if (tecleada && socio.getSocioID() <= 0)
    mensajeError(this, MBOX_OK, "Error en Validación", "No existe el socio " + clave->getText().trim());
  muestraSocio(socio);
  return 1;
}

// Shows the member found. Only a withdrawn member shows (and holds as
// chosen) its stored reason, which no withdrawal can take since the member
// is out already; anyone else shows none, so a withdrawal always takes a
// reason picked now, never an earlier member's or an earlier withdrawal's.
void Baja_Window::muestraSocio(const cSocio& socio) {
  FXString texto;
  texto.format("%s %s %s", socio.getNombre(), socio.getPaterno(), socio.getMaterno());
  nombre->setText(texto.trim());
  // Status 1 and 3 count as active, 3 being what a re-admission writes; 2 is withdrawn.
  activo->setCheck(socio.getEstatusSocio() == 1 || socio.getEstatusSocio() == 3);
  // Zero matches no reason in the loop below. A re-admitted member (status 3) whose record still
  // holds reason 4 gives 0 here, so the combo stays empty and a new withdrawal has to pick one.
  const int guardado = socio.getEstatusSocio() == 2 ? socio.getMotivoBajaID() : 0;
  motivoElegido = 0;
  motivos->setCurrentItem(-1);
  lista<cMotivoBaja>& razones = Catalogo::MotivosBaja;
  for (int i = 0; i < motivos->getNumItems(); ++i)
    if (guardado > 0 && razones.Item(i).getMotivoBajaID() == guardado) {
      motivos->setCurrentItem(i);
      motivoElegido = guardado;
    }
  fechaBaja->setText(fechaEspecificada(socio.getFechaBaja()) ? socio.getFechaBaja().AsDMY() : "");
}

long Baja_Window::onCmdMotivoBaja(FXObject*, FXSelector, void*) {
  const int posicion = motivos->getCurrentItem();
  // Stores the reason's id, not its position; 0 means none picked, and onCmdBaja refuses it.
  motivoElegido = posicion < 0 ? 0 : Catalogo::MotivosBaja.Item(posicion).getMotivoBajaID();
  return 1;
}

long Baja_Window::onCmdBaja(FXObject*, FXSelector, void*) {
  try {
    cSocio socio;
    buscaSocio(socio);
    // The reason is checked before the member, so with both missing the user is told about the
    // reason first.
    if (motivoElegido < 1) {
      mensajeInformacion(this, MBOX_OK, socio.clase(), "No ha especificado el motivo de la baja");
      return 1;
    }
    // Set on the local record only: it reaches the database with the status in cambiaEstatusSocio,
    // and is dropped if the user says no.
    socio.setMotivoBajaID(motivoElegido);
    cambiaEstatus(socio, socio.getEstatusSocio() == 2 ? "El socio ya se encuentra dado de baja" : nullptr,
                  "¿Esta Usted seguro que desea realizar la BAJA del Socio?", 2);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Baja_Window::onCmdReingreso(FXObject*, FXSelector, void*) {
  try {
    cSocio socio;
    buscaSocio(socio);
    // A key without a member also gets this refusal, but cambiaEstatusSocio replaces it with the
    // request to select a member.
    cambiaEstatus(socio, socio.getEstatusSocio() != 2 ? "El socio NO se encuentra dado de BAJA" : nullptr,
                  "¿Esta Usted seguro que desea realizar el REINGRESO del Socio?", 3);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

bool cambiaEstatusSocio(FXWindow* owner, cSocio& socio, const char* negativa, const char* confirmacion,
                        int estatus) {
  // A missing member takes precedence over the caller's refusal, whose status test means nothing
  // on an empty record.
  if (socio.getSocioID() < 1) negativa = "Debe seleccionar primeramente al socio.";
  if (negativa) {
    mensajeError(owner, MBOX_OK, kError, negativa);
    return false;
  }
  if (pregunta(owner, MBOX_YES_NO, socio.clase(), confirmacion) != MBOX_CLICKED_YES) return false;
  socio.setEstatusSocio(estatus);
  // Only status 2 dates the withdrawal; any other status passed in dates the admission, so a new
  // status would need its own case here.
  if (estatus == 2)
    socio.setFechaBaja(today());
  else
    socio.setFechaAlta(today());
  // If the write throws, neither the success message nor the true answer is reached, and the
  // exception goes on to the caller.
  socio.Update();
  mensajeInformacion(owner, MBOX_OK, socio.clase(), "Transacción exitosa");
  return true;
}

void Baja_Window::cambiaEstatus(cSocio& socio, const char* negativa, const char* confirmacion, int estatus) {
  // The fields are refreshed only after a write; a refusal or a "no" leaves them as they were, the
  // picked reason included.
  if (cambiaEstatusSocio(this, socio, negativa, confirmacion, estatus)) muestraSocio(socio);
}

void imprimeFormatoBaja(FXWindow* owner, long solicitudIngresoId) {
  cSolicitudIngreso solicitud;
  solicitud.setSolicitudIngresoID(solicitudIngresoId);
  if (solicitudIngresoId > 0) solicitud.LoadFormatoBaja();
  // One test covers two cases: an id of 0 or less, where nothing was loaded, and an application
  // whose stored form is empty.
  if (!*solicitud.getFormatoBaja()) {
    mensajeError(owner, MBOX_OK, kError, "Debe seleccionar primeramente la Solicitud.");
    return;
  }
  FILE* archivo = abreReporte();
  if (!archivo) throw ErrorTexto("No se puede abrir archivo: reporte.txt");
  std::fputs(solicitud.getFormatoBaja(), archivo);
  // The file is closed before the print command is handed over, so that lpr finds the whole text.
  // Its -l option passes control characters through instead of filtering them.
  cierraReporte(archivo);
  imprimeReporte(owner, "lpr -l reporte.txt");
}

long Baja_Window::onCmdImprimeBaja(FXObject*, FXSelector, void*) {
  try {
    cSocio socio;
    buscaSocio(socio);
    // An id of 0 makes imprimeFormatoBaja show its message instead of loading anything.
    imprimeFormatoBaja(this, socio.getSocioID() > 0 ? socio.getSolicitudIngresoID() : 0);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Answering 1 marks the close request as handled, so closing from the title bar leaves the window
// open; the "&Cerrar" button leaves through ID_CANCEL.
long Baja_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
