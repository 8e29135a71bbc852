/*
 * Shows one overdue notice in a dialog, takes down the answer to it and prints its letter. The
 * constructor loads the letter kinds, builds the widgets and then fills them, in that order,
 * because the fill looks up the kind and writes through the widget pointers. The edits wait in the
 * widgets until onCmdAgregar puts them into the opener's record and updates it. Printing leaves
 * the form alone: the letter goes from the record to a text file, and that file goes to lpr.
 */
#include "collections/wavisodetalle.h"

#include <cstdio>
#include <string>

#include "collections/catalogo_cobranza.h"
#include "collections/detallecobranza.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"

// clang-format off
FXDEFMAP(AvisoDetalle_Window) AvisoDetalle_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, AvisoDetalle_Window::ID_AGREGAR,    AvisoDetalle_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, AvisoDetalle_Window::ID_IMPRIMIR,   AvisoDetalle_Window::onCmdImprimir),
  FXMAPFUNC(SEL_COMMAND, AvisoDetalle_Window::ID_CALENDARIO, AvisoDetalle_Window::onCmdCalendario),
  FXMAPFUNC(SEL_CLOSE,   0,                                  AvisoDetalle_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(AvisoDetalle_Window, FXDialogBox, AvisoDetalle_WindowMap, ARRAYNUMBER(AvisoDetalle_WindowMap))

namespace {

const char* const kArchivoAviso = "aviso.txt";

// The status codes in the order of the status list.
const char* const kEstatus[] = {"1", "2", "3"};

// True only if each byte was written and the close went well too, since fclose flushes what is
// still buffered and a full disk may show only there. The close stands first in the last test, so
// the file is closed even after a short write.
bool escribeArchivo(const char* ruta, const std::string& texto) {
  FILE* archivo = std::fopen(ruta, "w");
  if (!archivo) return false;
  const bool completo = std::fwrite(texto.data(), 1, texto.size(), archivo) == texto.size();
  return std::fclose(archivo) == 0 && completo;
}

// One read-only text of the notice.
FXTextField* dato(FXMatrix* grid, const char* titulo, int columnas) {
  auto* campo = new FXTextField(filaDetalle(grid, titulo), columnas, nullptr, 0,
                                TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK);
  campo->disable();
  return campo;
}

}  // namespace

AvisoDetalle_Window::AvisoDetalle_Window(FXWindow* owner, cAviso* registro)
    : FXDialogBox(owner, "Aviso", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, DEFAULT_PAD,
                  DEFAULT_PAD, DEFAULT_PAD, DEFAULT_PAD, 4, 4),
      aviso(registro) {
  Catalogo::LoadTipoAvisos();
  construye();
  muestraAviso();
}

void AvisoDetalle_Window::construye() {
  iconos = creaIconos(getApp(), {netprint, cerrar_icon, ok_icon, calendario});

  FXHorizontalFrame* marco = nullptr;
  FXMatrix* grid = gridDetalle(this, marco);

  // The order of these fields is the order of the texts in muestraAviso: 0 is the member's key, 4
  // the days, 5 the overdue capital, 6 the overdue interest. The kind of notice is a list and
  // takes no place in datos.
  datos.push_back(dato(grid, "Socio:", 18));
  datos.push_back(dato(grid, "Nombre:", 50));
  datos.push_back(dato(grid, "Ref.:", 18));
  datos.push_back(dato(grid, "Fecha:", 10));
  datos.push_back(dato(grid, "Dias Atraso:", 4));
  tipo = new FXComboBox(filaDetalle(grid, "Aviso:"), 40, nullptr, 0,
                        COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  tipo->disable();
  datos.push_back(dato(grid, "Capital Vencido:", 15));
  datos.push_back(dato(grid, "Interés Vencido:", 15));
  FXHorizontalFrame* fila = filaDetalle(grid, "Contestación:");
  contestacion = new cFecha(this, fila, 10);
  botonDeFila(fila, iconos[3].get(), this, ID_CALENDARIO);
  estatus = new FXComboBox(filaDetalle(grid, "Estatus:"), 12, this, ID_ESTATUS,
                           COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  // These entries go with kEstatus by position: "Contestado", at position 1, is stored as "2".
  for (const char* entrada : {"Vigente", "Contestado", "Caduco"}) estatus->appendItem(entrada);
  estatus->setNumVisible(5);
  observaciones = areaDetalle(grid, "Observaciones:", 5, 50);

  botonesDetalle(marco, this,
                 {{"&Imprimir", iconos[0].get(), ID_IMPRIMIR},
                  {"&Cerrar", iconos[1].get(), FXDialogBox::ID_CANCEL},
                  {"&Aceptar", iconos[2].get(), ID_AGREGAR}});
}

void AvisoDetalle_Window::muestraAviso() {
  cTipoAviso tipoAviso;
  // A kind that is not found leaves the disabled list empty.
  if (Catalogo::BuscaTipoAviso(aviso->getTipoAvisoID(), tipoAviso)) {
    tipo->appendItem(tipoAviso.getDescripcionTipoAviso());
    tipo->setCurrentItem(0);
  }
  // A code outside kEstatus shows as the first entry; a stored "3" matches at position 2 and
  // selects "Caduco".
  estatus->setCurrentItem(0);
  for (int i = 0; i < 3; ++i)
    if (std::string(aviso->getEstatusAviso()) == kEstatus[i]) estatus->setCurrentItem(i);
  const date enviado = aviso->getFechaEnvio();
  const FXString textos[] = {aviso->getClaveSocioInt(),
                             aviso->getNombreSocio(),
                             aviso->getReferenciaPresamo(),
                             enviado.valid() ? enviado.AsChar() : "",
                             FXStringVal(aviso->getDiasAtrasoPrestamo()),
                             dinero(aviso->getCapitalVencido()),
                             dinero(aviso->getInteresVencido())};
  // The loop is bounded by datos, not by textos, so a field added in construye needs its text
  // added above or this reads past the end of the array.
  for (size_t i = 0; i < datos.size(); ++i) datos[i]->setText(textos[i]);
  contestacion->setText(textoDeFecha(aviso->getFechaContestacion()));
  observaciones->setText(textoDe(aviso->getObservacionesAviso()));
}

long AvisoDetalle_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  const FXint elegido = estatus->getCurrentItem();
  // With nothing selected the list answers -1, which would index before the array, so it counts as
  // the first status.
  const char* codigo = kEstatus[elegido < 0 ? 0 : elegido];
  const date respuesta = fechaDeTexto(contestacion->getText());
  // The date is written back as it was understood, before it is checked: 5 March 2024 shows as
  // 05/03/2024.
  contestacion->setText(
      FXStringFormat("%02d/%02d/%04d", respuesta.day(), respuesta.month(), respuesta.year()));
  const FXString notas = observaciones->getText();
  if (!respuesta.valid()) {
    mensajeInformacion(this, MBOX_OK, aviso->clase(), "No ha seleccionado la fecha de contestación.");
    return 1;
  }
  // The record changes only inside this function, so a date refused above leaves it untouched. The
  // values are captured by reference and must still be alive when it runs.
  guardaDetalle(*this, aviso->clase(), true, [&] {
    aviso->setObservacionesAviso(notas.text());
    aviso->setEstatusAviso(codigo);
    aviso->setFechaContestacion(respuesta);
    aviso->Update();
  });
  return 1;
}

long AvisoDetalle_Window::onCmdImprimir(FXObject*, FXSelector, void*) {
  // A notice with an id below 1 prints nothing and gives no message.
  if (aviso->getAvisoID() < 1) return 1;
  try {
    imprime();
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The letter goes to the file exactly as the server wrote it. Without a
// letter, or without the file, nothing is printed.
void AvisoDetalle_Window::imprime() {
  trazaTexto("Mandar impresion");
  aviso->LoadTextoAviso();
  const std::string* carta = aviso->getTextoAviso();
  // The text has to be loaded before this pointer is asked for; null means there is no letter.
  if (!carta) {
    mensajeInformacion(this, MBOX_OK, aviso->clase(), "El aviso no tiene texto para imprimir.");
    return;
  }
  if (!escribeArchivo(kArchivoAviso, *carta)) {
    mensajeError(this, MBOX_OK, aviso->clase(),
                 "No se pudo escribir el archivo aviso.txt: no se imprimió el aviso.");
    return;
  }
  trazaTexto("Genera bien archivo de Aviso");
  mensajeInformacion(
      this, MBOX_OK, aviso->clase(),
      "Inserte el formato de Aviso para realizar la impresión\n\nVerifique su impresora ...\n");
  // The -l option makes lpr pass the file on without reformatting it. The file name is spelled out
  // here and must stay the same as kArchivoAviso.
  imprimeReporte(this, "lpr -l aviso.txt");
}

long AvisoDetalle_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *contestacion);
  return 1;
}

// Claims the close message and does nothing, so the window's close box does not end the dialog;
// "&Cerrar" does, through ID_CANCEL.
long AvisoDetalle_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
