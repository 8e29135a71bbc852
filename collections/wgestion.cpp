/*
 * Lists collection history in a table and opens the dialog that belongs to each kind of record. A
 * row carries what is needed to open it again: the kind as a label and the record's id in a column
 * of width 0, both read back from the table by editaFila. Database work and dialogs run inside
 * abre, which turns a failure into a message, and after the dialog for a new record
 * muestraPrestamo is called again. The same kind of history rows, for the loan or for the whole
 * member, can also go to a text report.
 */
#include "collections/wgestion.h"

#include <cstdlib>

#include "collections/aviso.h"
#include "collections/cobrolegal.h"
#include "collections/convenio.h"
#include "collections/gestion.h"
#include "collections/tablon.h"
#include "collections/wavisodetalle.h"
#include "collections/wcobrolegaldetalle.h"
#include "collections/wconveniodetalle.h"
#include "collections/wgestiondetalle.h"
#include "collections/wobssolicitud.h"
#include "collections/wtablondetalle.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/launcher.h"
#include "foundation/registro.h"
#include "foundation/traza.h"
#include "foundation/wpreview.h"
#include "members/wdetallesocio.h"
#include "members/wdireccionesdetalle.h"
#include "members/wtelefonosdetalle.h"

// clang-format off
FXDEFMAP(Gestion_Window) Gestion_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       Gestion_Window::ID_NUEVOGESTION,  Gestion_Window::onCmdNuevoGestion),
  FXMAPFUNC(SEL_COMMAND,       Gestion_Window::ID_NUEVOCONVENIO, Gestion_Window::onCmdNuevoConvenio),
  FXMAPFUNC(SEL_COMMAND,       Gestion_Window::ID_REPORTE,       Gestion_Window::onCmdNuevoAviso),
  FXMAPFUNC(SEL_COMMAND,       Gestion_Window::ID_NUEVOTABLON,   Gestion_Window::onCmdNuevoTablon),
  FXMAPFUNC(SEL_COMMAND,       Gestion_Window::ID_OBSERVACIONES, Gestion_Window::onCmdObservaciones),
  FXMAPFUNC(SEL_DOUBLECLICKED, Gestion_Window::ID_TABLA,         Gestion_Window::onCmdEditGestion),
  FXMAPFUNC(SEL_COMMAND,       Gestion_Window::ID_CONSULTATODO,  Gestion_Window::onCmdConsultaTodo),
  FXMAPFUNC(SEL_COMMAND,       Gestion_Window::ID_REPORTETODO,   Gestion_Window::onCmdReporteTodo),
  FXMAPFUNC(SEL_COMMAND,       Gestion_Window::ID_TELEFONOS,     Gestion_Window::onCmdTelefonos),
  FXMAPFUNC(SEL_COMMAND,       Gestion_Window::ID_DIRECCIONES,   Gestion_Window::onCmdDirecciones),
  FXMAPFUNC(SEL_COMMAND,       Gestion_Window::ID_LLAMADA,       Gestion_Window::onCmdLlamada),
  FXMAPFUNC(SEL_COMMAND,       Gestion_Window::ID_JUDICIAL,      Gestion_Window::onCmdJudicial),
  FXMAPFUNC(SEL_CLOSE,         0,                                Gestion_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Gestion_Window, FXDialogBox, Gestion_WindowMap, ARRAYNUMBER(Gestion_WindowMap))

namespace {

constexpr int kColumnas = 7;
constexpr int kColumnaFecha = 3;
constexpr int kColumnaTipo = 4;
constexpr int kColumnaTexto = 5;
constexpr int kColumnaId = 6;
const char* const kEncabezados[kColumnas] = {"Cliente", "Nombre", "Prestamo", "Fecha", "TipoGestion", "", ""};
// A width of 0 hides a column while its cells keep their text. The id column depends on this: the
// user does not see it, but editaFila reads it.
const int kAnchos[kColumnas] = {0, 0, 0, 80, 120, 500, 0};

void encabeza(FXTable& tabla) {
  for (int c = 0; c < kColumnas; ++c) {
    tabla.setColumnText(c, kEncabezados[c]);
    tabla.setColumnWidth(c, kAnchos[c]);
  }
  tabla.setRowHeaderWidth(5);
}

// The leading whole number of a text, as atol reads it.
long numeroDe(const FXString& texto) { return std::atol(texto.text()); }

}  // namespace

Gestion_Window::Gestion_Window(FXWindow* owner, const cPrestamos& prestamo, const char* claveSocio)
    : FXDialogBox(owner, "Gestion", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, DEFAULT_PAD,
                  DEFAULT_PAD, DEFAULT_PAD, DEFAULT_PAD, 4, 4),
      prestamoid(prestamo.getPrestamoID()),
      socioid(prestamo.getSocioID()) {
  trazaf("Prestamo: %li", prestamoid);
  trazaf("Socio: %li", socioid);
  // The key is kept for the history of the whole member; an empty one also stops the phone and
  // address buttons.
  copiaCampo(sgClaveSocioInt, claveSocio);
  construye();
  muestraPrestamo();
}

void Gestion_Window::construye() {
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
  auto* grupo = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  tblGestion =
      new FXTable(grupo, this, ID_TABLA,
                  TABLE_COL_SIZABLE | TABLE_ROW_SIZABLE | TABLE_READONLY | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  tblGestion->setBackColor(FXRGB(255, 255, 255));
  tblGestion->setVisibleRows(15);
  // Wide enough for the date, the label and the short text side by side.
  tblGestion->setVisibleColumns(7);
  // The table opens with 20 blank rows; muestra sets the size again when there is history to show.
  tblGestion->setTableSize(20, kColumnas);
  encabeza(*tblGestion);
  auto* botones = new FXVerticalFrame(marco, LAYOUT_FILL_Y | PACK_UNIFORM_WIDTH, 0, 0, 0, 0, 0, 0, 0, 0);
  // Each id needs an entry in the message map above. ID_CANCEL has none there, so "&Cerrar" falls
  // through to FXDialogBox, which ends the dialog.
  const std::pair<const char*, FXSelector> comandos[] = {
      {"&Gestion", ID_NUEVOGESTION},     {"&Convenio", ID_NUEVOCONVENIO},
      {"&Tablon", ID_NUEVOTABLON},       {"&Cobro Judicial", ID_JUDICIAL},
      {"&Reporte", ID_REPORTE},          {"&Consulta Todo", ID_CONSULTATODO},
      {"&Reporte Todo", ID_REPORTETODO}, {"&Telefonos", ID_TELEFONOS},
      {"&Direcciones", ID_DIRECCIONES},  {"&Observaciones", ID_OBSERVACIONES},
      {"&Llamada", ID_LLAMADA},          {"&Cerrar", FXDialogBox::ID_CANCEL}};
  for (const auto& [texto, id] : comandos)
    new FXButton(botones, texto, nullptr, this, id, BUTTON_NORMAL | LAYOUT_FILL_X);
}

void Gestion_Window::muestra(const std::vector<FilaHistorial>& filas) {
  // An empty history changes nothing, so the rows already in the table stay.
  if (filas.empty()) return;
  // One row more than the history is made and left blank: 3 records give 4 rows, and a double
  // click on the last one starts from an empty row. Setting the size drops the old cells and
  // headings, so encabeza has to follow.
  tblGestion->setTableSize(static_cast<FXint>(filas.size()) + 1, kColumnas);
  encabeza(*tblGestion);
  for (FXint i = 0; i < static_cast<FXint>(filas.size()); ++i) {
    const FilaHistorial& fila = filas[i];
    const date fecha(fila.fecha.c_str());
    // The array only points at the texts, which stay alive through the inner loop while
    // setItemText copies them into the cells. A date that was not specified shows as one blank.
    // The order is that of the column constants.
    const char* textos[kColumnas] = {fila.claveSocio.c_str(), fila.nombre.c_str(),
                                     fila.referencia.c_str(), fechaEspecificada(fecha) ? fecha.AsDMY() : " ",
                                     fila.tipo.c_str(),       fila.texto.c_str(),
                                     fila.id.c_str()};
    for (int c = 0; c < kColumnas; ++c) {
      tblGestion->setItemText(i, c, textos[c]);
      if (c < kColumnaId) tblGestion->setItemJustify(i, c, FXTableItem::LEFT | FXTableItem::CENTER_Y);
    }
  }
}

// Keeps an ErrorTexto from passing out of a message handler into the toolkit. The rest of the
// action is skipped, so a failure before the refresh leaves the table as it was. Other kinds of
// exception are not caught here.
void Gestion_Window::abre(const std::function<void()>& accion) {
  try {
    accion();
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
}

long Gestion_Window::onCmdNuevoGestion(FXObject*, FXSelector, void*) {
  abre([this] {
    // The dialog keeps a pointer to this local record, so the record is declared first and
    // destroyed last, and the modal run ends before either goes away.
    cGestion gestion;
    gestion.setPrestamoID(prestamoid);
    GestionDetalle_Window dialogo(this, &gestion, -1);
    ejecutaModal(dialogo, PLACEMENT_SCREEN);
    muestraPrestamo();
  });
  return 1;
}

long Gestion_Window::onCmdNuevoConvenio(FXObject*, FXSelector, void*) {
  abre([this] {
    cConvenio convenio;
    // The dialog's constructor looks up the loan by this id and shows the date set below, so the
    // record must be prepared before the dialog is built.
    convenio.setPrestamoID(prestamoid);
    convenio.setUsuarioID(loginConectado().c_str());
    convenio.setFechaConvenio(today());
    ConvenioDetalle_Window dialogo(this, &convenio, -1);
    ejecutaModal(dialogo, PLACEMENT_SCREEN);
    muestraPrestamo();
  });
  return 1;
}

long Gestion_Window::onCmdNuevoTablon(FXObject*, FXSelector, void*) {
  abre([this] {
    // Unlike the other new records, this one is given no loan id.
    cTablon tablon;
    TablonDetalle_Window dialogo(this, &tablon, -1);
    ejecutaModal(dialogo, PLACEMENT_SCREEN);
    muestraPrestamo();
  });
  return 1;
}

long Gestion_Window::onCmdJudicial(FXObject*, FXSelector, void*) {
  abre([this] {
    cCobroLegal cobro;
    // The dialog queries the phones of the loan's member while it is being constructed, so the
    // loan must be set by then.
    cobro.setPrestamoID(prestamoid);
    CobroLegalDetalle_Window dialogo(this, &cobro, -1);
    ejecutaModal(dialogo, PLACEMENT_SCREEN);
    muestraPrestamo();
  });
  return 1;
}

long Gestion_Window::onCmdEditGestion(FXObject*, FXSelector, void* dato) {
  // For a double click the table sends the cell position as the message data. A negative row means
  // no cell, and nothing is opened.
  const auto* celda = static_cast<const FXTablePos*>(dato);
  if (celda && celda->row >= 0) abre([this, fila = celda->row] { editaFila(fila); });
  return 1;
}

// The row's record, found by its id, in its own dialog; an empty row is a
// legal record not yet stored.
void Gestion_Window::editaFila(int fila) {
  // A blank cell reads as 0, so a blank row gives id 0.
  const long id = numeroDe(tblGestion->getItemText(fila, kColumnaId));
  const ClaseHistorial clase = claseDe(tblGestion->getItemText(fila, kColumnaTipo).text());
  // Agreements and notices are tested first, so the check on the row's text further down does not
  // apply to them.
  if (clase == ClaseHistorial::Convenio) {
    cConvenio convenio;
    convenio.setConvenioID(id);
    convenio.Find();
    ConvenioDetalle_Window dialogo(this, &convenio, 1);
    ejecutaModal(dialogo);
  } else if (clase == ClaseHistorial::Aviso) {
    cAviso aviso;
    aviso.setAvisoID(id);
    aviso.Find();
    AvisoDetalle_Window dialogo(this, &aviso);
    ejecutaModal(dialogo);
  } else if (numeroDe(tblGestion->getItemText(fila, kColumnaTexto)) < 0) {
    // A text that starts with a negative number opens nothing: "-1" reads as -1 and stops here,
    // while a text that starts with a word reads as 0 and goes on.
    return;
  } else if (clase == ClaseHistorial::Tablon) {
    cTablon tablon;
    tablon.setTablonID(id);
    tablon.Find();
    TablonDetalle_Window dialogo(this, &tablon, 1);
    ejecutaModal(dialogo, PLACEMENT_SCREEN);
    // Returns before the refresh at the end, so the table keeps the rows it was showing.
    return;
  } else if (clase == ClaseHistorial::Gestion) {
    cGestion gestion;
    gestion.setGestionID(id);
    gestion.Find();
    GestionDetalle_Window dialogo(this, &gestion, 1);
    ejecutaModal(dialogo);
  } else {
    // Whatever is left lands here, a blank row included. The dialog inserts a record whose id is
    // 0, even though it is opened with modo 1.
    cCobroLegal cobro;
    cobro.setCobroLegalID(static_cast<int>(id));
    cobro.Find();
    CobroLegalDetalle_Window dialogo(this, &cobro, 1);
    ejecutaModal(dialogo);
  }
  muestraPrestamo();
}

long Gestion_Window::onCmdConsultaTodo(FXObject*, FXSelector, void*) {
  // The rows may come from several loans of the member. They can still be opened, since editaFila
  // goes by the id in the row and not by prestamoid.
  abre([this] { muestra(historialDeSocio(sgClaveSocioInt)); });
  return 1;
}

long Gestion_Window::onCmdNuevoAviso(FXObject*, FXSelector, void*) {
  // No notice is created here: the loan's history is written as a report and shown.
  abre([this] { reporte(historialDePrestamo(prestamoid)); });
  return 1;
}

long Gestion_Window::onCmdReporteTodo(FXObject*, FXSelector, void*) {
  abre([this] { reporte(historialDeSocio(sgClaveSocioInt)); });
  return 1;
}

void Gestion_Window::reporte(const std::vector<FilaHistorial>& filas) {
  // The file must be complete before it is shown. muestraReporte is not told its name, so a change
  // to the name here has to be matched there.
  escribeHistorial("reporte.txt", filas, today());
  muestraReporte(this);
}

long Gestion_Window::onCmdTelefonos(FXObject*, FXSelector, void*) {
  // Without a member's key the button does nothing and gives no message.
  if (!*sgClaveSocioInt) return 1;
  abre([this] {
    Telefonosadicional_Window telefonos(this);
    ejecutaModal(telefonos, PLACEMENT_SCREEN);
  });
  return 1;
}

long Gestion_Window::onCmdDirecciones(FXObject*, FXSelector, void*) {
  if (!*sgClaveSocioInt) return 1;
  abre([this] {
    Direccionesadicional_Window direcciones(this);
    ejecutaModal(direcciones, PLACEMENT_SCREEN);
  });
  return 1;
}

long Gestion_Window::onCmdObservaciones(FXObject*, FXSelector, void*) {
  abre([this] {
    // This dialog goes by the member's id taken from the loan, not by the key, so an empty key
    // does not stop it.
    ObsSolicitud_Window observaciones(this, socioid);
    ejecutaModal(observaciones);
  });
  return 1;
}

// The address is built to the length it needs, its query value encoded.
long Gestion_Window::onCmdLlamada(FXObject*, FXSelector, void*) {
  // Without a loan there is nothing to ask the server for. With loan 42 the path below ends in
  // prestamoid=42.
  if (prestamoid < 1) return 1;
  const FXString direccion =
      direccionDocumento("/generarllamada/generarllamada?prestamoid=" + FXStringFormat("%ld", prestamoid));
  trazaf("%s %s %s", direccion.text(), gHost, gPort);
  muestraDocumento(this, direccion);
  return 1;
}

// Answers the close message without acting on it, so the window's close box does nothing and
// "&Cerrar" is the way out.
long Gestion_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
