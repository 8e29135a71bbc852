#include "savings/wcontrato.h"

#include <fxkeys.h>

#include <exception>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/traza.h"
#include "members/datosgenerales.h"
#include "savings/wcontratodetalle.h"

cContratos contrato;

namespace {

using W = Contrato_Window;

const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;

}  // namespace

// clang-format off
FXDEFMAP(Contrato_Window) Contrato_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       W::ID_BUSCASOCIO, W::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND,       W::ID_FIND,       W::onCmdFind),
  FXMAPFUNC(SEL_COMMAND,       W::ID_NUEVO,      W::onCmdNuevoContrato),
  FXMAPFUNC(SEL_DOUBLECLICKED, W::ID_TABLA,      W::onCmdEditContrato),
  FXMAPFUNC(SEL_CLOSE,         0,                W::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Contrato_Window, FXDialogBox, Contrato_WindowMap, ARRAYNUMBER(Contrato_WindowMap))

Contrato_Window::Contrato_Window(FXWindow* owner)
    : FXDialogBox(owner, "Contratos", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  iconos[0] = new FXXPMIcon(getApp(), find_icon);
  iconos[1] = new FXXPMIcon(getApp(), nuevo_icon);
  iconos[2] = new FXXPMIcon(getApp(), cerrar_icon);
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* grupo =
      new FXGroupBox(izquierda, "Identificación", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* m = new FXMatrix(grupo, 4, MATRIX_BY_COLUMNS);
  new FXLabel(m, "Socio:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  clave = new FXTextField(m, 15, nullptr, 0, TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK);
  new FXButton(m, FXString::null, iconos[0], this, ID_BUSCASOCIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  nombre = new FXTextField(m, 50, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK);
  nombre->disable();
  auto* marcoTabla = new FXVerticalFrame(
      izquierda, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  tabla = new FXTable(marcoTabla, this, ID_TABLA,
                      TABLE_COL_SIZABLE | TABLE_ROW_SIZABLE | TABLE_READONLY | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  tabla->setVisibleRows(10);
  tabla->setVisibleColumns(6);
  new FXButton(izquierda, "&Nuevo", iconos[1], this, ID_NUEVO, ICON_BEFORE_TEXT | BUTTON_NORMAL);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Buscar", iconos[0], this, ID_FIND, kBoton);
  new FXButton(botones, "&Cerrar", iconos[2], this, FXDialogBox::ID_CANCEL, kBoton | LAYOUT_SIDE_BOTTOM);
  getAccelTable()->addAccel(MKUINT(KEY_F3, 0), this, FXSEL(SEL_COMMAND, ID_FIND));

  clave->setText(gsucid);
  clave->setCursorPos(5);
  clave->setInitial(true);
  Clear();
}

Contrato_Window::~Contrato_Window() {
  contrato.Contratos().RemoverTodos();
  for (FXIcon* icono : iconos) delete icono;
}

// The dialog works on the login branch; the key and member of the last use
// stay in `contrato` until a search replaces them.
void Contrato_Window::Clear() {
  bLocal = true;
  nombre->setText(FXString::null);
  contrato.Contratos().RemoverTodos();
  contrato.setIsNew(true);
  ResizeTabla();
}

bool Contrato_Window::buscaSocio() {
  cSocio& socio = contrato.Socio();
  socio.Clear();
  contrato.setClaveSocioInt(clave->getText().text());
  socio.setClaveSocioInt(clave->getText().text());
  socio.Find();
  trazaTexto("SocioID==" + std::to_string(socio.getSocioID()));
  if (socio.getSocioID() == 0) return false;
  nombre->setText(FXStringFormat("%s %s %s", socio.getNombre(), socio.getPaterno(), socio.getMaterno()));
  contrato.Find();
  ResizeTabla();
  return true;
}

long Contrato_Window::onCmdBusquedaSocio(FXObject*, FXSelector, void*) {
  try {
    cSocio elegido;
    if (eligeSocio(this, clave->getText(), elegido)) clave->setText(elegido.getClaveSocioInt());
    buscaSocio();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Contrato_Window::onCmdFind(FXObject*, FXSelector, void*) {
  try {
    if (!buscaSocio()) mensajeInformacion(this, MBOX_OK, "Socio", "Socio NO ENCONTRADO");
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Contrato_Window::onCmdNuevoContrato(FXObject*, FXSelector, void*) {
  if (contrato.Socio().getSocioID() < 1) {
    mensajeInformacion(this, MBOX_OK, "Error", "Debe seleccionarse primeramente el Socio.");
    return 1;
  }
  cContrato nuevo;
  nuevo.setSocioID(contrato.Socio().getSocioID());
  {
    ContratoDetalle_Window detalle(this, &nuevo, -1);
    ejecutaModal(detalle);
  }
  if (nuevo.getContratoID() != 0) contrato.Contratos().Insertar(nuevo);
  ResizeTabla();
  return 1;
}

long Contrato_Window::onCmdEditContrato(FXObject*, FXSelector, void* ptr) {
  const FXTablePos* celda = static_cast<const FXTablePos*>(ptr);
  const int fila = celda ? celda->row : tabla->getCurrentRow();
  lista<cContrato>& contratos = contrato.Contratos();
  if (fila >= 0 && fila < contratos.count) {
    cContrato elegido = contratos.Item(fila);
    {
      ContratoDetalle_Window detalle(this, &elegido, fila);
      ejecutaModal(detalle);
    }
    contratos.setItem(elegido, fila);
  }
  ResizeTabla();
  return 1;
}

long Contrato_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

// One row a contract, then a separator row and an empty one.
void Contrato_Window::ResizeTabla() {
  lista<cContrato>& contratos = contrato.Contratos();
  tabla->setTableSize(contratos.count + 2, 6);
  tabla->setBackColor(FXRGB(255, 255, 255));
  tabla->setCellColor(0, 0, FXRGB(184, 228, 163));
  tabla->setCellColor(1, 0, FXRGB(240, 255, 240));
  tabla->setCellColor(0, 1, FXRGB(184, 228, 163));
  tabla->setCellColor(1, 1, FXRGB(240, 255, 240));
  const struct {
    const char* titulo;
    int ancho;
  } columnas[] = {{"Fecha", 90}, {"Tipo Contrato", 200}, {"NoContrato", 90},
                  {"Obs", 90},   {"Manejo", 90},         {"Estatus", 50}};
  for (int c = 0; c < 6; ++c) {
    tabla->setColumnText(c, columnas[c].titulo);
    tabla->setColumnWidth(c, columnas[c].ancho);
  }
  tabla->setRowHeaderWidth(0);
  for (int i = 0; i < contratos.count; ++i) {
    const cContrato c = contratos.Item(i);
    tabla->setItemText(i, 0, c.getFechaContrato().AsDMY());
    tabla->setItemText(i, 1, c.getTipoMovimientoID());
    tabla->setItemText(i, 2, FXStringFormat("%05li", c.getNoContrato()));
    tabla->setItemJustify(i, 2, FXTableItem::RIGHT);
    tabla->setItemText(i, 3, c.getObs());
    tabla->setItemText(i, 4, cContrato::nombreManejo(c.getManejo()));
    tabla->setItemText(i, 5, FXStringVal(c.getEstatusContrato()));
    for (int col : {0, 1, 3, 4, 5}) tabla->setItemJustify(i, col, FXTableItem::LEFT);
  }
  for (int c = 0; c < 6; ++c) tabla->setItemStipple(contratos.count, c, STIPPLE_HORZ);
  tabla->setRowHeight(contratos.count, 5);
}
