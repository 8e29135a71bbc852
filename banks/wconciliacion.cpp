/*
 * Reconciles one bank account over a range of dates. A search asks the server for the movements
 * and the opening figures, fills the grid and sets the running totals. From then on the grid
 * itself holds the state: a double click flips the mark in its cell and moves the totals, and
 * accepting reads the marks and ids back from the cells to store them. Nothing reaches the
 * database before that, so a new search drops marks that were not accepted. The count in
 * movimientos ties the steps together, since it tells real rows from the blank ones of an empty
 * grid.
 */
#include "banks/wconciliacion.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <string>

#include "banks/catalogo_bancos.h"
#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"

namespace {

const FXuint kBoton = ICON_BEFORE_TEXT | FRAME_RAISED | FRAME_THICK | LAYOUT_FILL_X;
// These positions are used both to fill the grid and to read it back, so they must agree with the
// order of columnas and of the fields the search returns.
constexpr int kColumnaMarca = 6;
constexpr int kColumnaId = 7;

struct Columna {
  const char* titulo;
  int ancho;
};
// A width of 0 hides a column. The first hidden one carries the movement's id, which onCmdAceptar
// needs to store the mark.
const Columna columnas[] = {{"Fecha", 80}, {"Movimiento", 90}, {"Ref.", 70}, {"Beneficiario", 160},
                            {"Debe", 90},  {"Haber", 90},      {"*", 20},    {"", 0},
                            {"", 0}};

}  // namespace

// clang-format off
FXDEFMAP(Conciliacion_Window) Conciliacion_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,      Conciliacion_Window::ID_BUSCAR,       Conciliacion_Window::onCmdFind),
  FXMAPFUNC(SEL_DOUBLECLICKED, Conciliacion_Window::ID_TABLA,       Conciliacion_Window::onCmdConcilia),
  FXMAPFUNC(SEL_COMMAND,      Conciliacion_Window::ID_ACEPTAR,      Conciliacion_Window::onCmdAceptar),
  FXMAPFUNC(SEL_COMMAND,      Conciliacion_Window::ID_CALENDARIODE, Conciliacion_Window::onCmdCalendario),
  FXMAPFUNC(SEL_COMMAND,      Conciliacion_Window::ID_CALENDARIOA,  Conciliacion_Window::onCmdCalendario),
  FXMAPFUNC(SEL_CLOSE,        0,                                    Conciliacion_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Conciliacion_Window, FXDialogBox, Conciliacion_WindowMap, ARRAYNUMBER(Conciliacion_WindowMap))

Conciliacion_Window::Conciliacion_Window(FXWindow* duenio)
    : FXDialogBox(duenio, "Conciliación Bancaria", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 4,
                  4, 4, 4, 4, 4) {
  FXApp* app = getApp();
  // The order fixes the indexes used below: 0 find, 1 close, 2 accept, 3 calendar.
  const char** imagenes[] = {find_icon, cerrar_icon, ok_icon, calendario};
  for (int i = 0; i < 4; ++i) iconos[i] = new FXXPMIcon(app, imagenes[i]);

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* caja = new FXGroupBox(izquierda, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X);
  auto* fila = new FXMatrix(caja, 8, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(fila, "Cuenta:");
  cuentas = new FXComboBox(fila, 12, nullptr, 0, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  cuentas->setNumVisible(5);
  for (const auto& [clave, b] : Catalogo::Bancos) cuentas->appendItem(b.getNo_Cuenta());
  // Starts with no account selected, and onCmdFind does nothing until one is picked.
  cuentas->setCurrentItem(-1);
  new FXLabel(fila, "De:");
  desde = new cFecha(this, fila, 10, nullptr, 0, TEXTFIELD_NORMAL | FRAME_SUNKEN | FRAME_THICK);
  new FXButton(fila, FXString::null, iconos[3], this, ID_CALENDARIODE, FRAME_RAISED | FRAME_THICK);
  new FXLabel(fila, "A:");
  hasta = new cFecha(this, fila, 10, nullptr, 0, TEXTFIELD_NORMAL | FRAME_SUNKEN | FRAME_THICK);
  new FXButton(fila, FXString::null, iconos[3], this, ID_CALENDARIOA, FRAME_RAISED | FRAME_THICK);

  auto* marcoTabla =
      new FXVerticalFrame(izquierda, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL, 0, 0, 0, 0, 0, 0, 0, 0);
  tabla = new FXTable(marcoTabla, this, ID_TABLA, TABLE_READONLY | LAYOUT_FILL);
  tabla->setRowHeaderWidth(0);
  tabla->setBackColor(FXRGB(255, 255, 255));
  // FOX takes these coordinates as even or odd, not as single cells. Both column values get the
  // same colour for a given row, so the grid is striped by rows.
  tabla->setCellColor(0, 0, FXRGB(238, 203, 173));
  tabla->setCellColor(1, 0, FXRGB(255, 239, 219));
  tabla->setCellColor(0, 1, FXRGB(238, 203, 173));
  tabla->setCellColor(1, 1, FXRGB(255, 239, 219));
  tabla->setVisibleRows(17);
  tabla->setVisibleColumns(6);
  preparaTabla(17);

  auto* matriz = new FXMatrix(izquierda, 2, MATRIX_BY_COLUMNS | LAYOUT_RIGHT);
  const char* etiquetas[] = {"Saldo Inicial:", "Depositos:", "Retiros:", "Saldo Final:"};
  for (int i = 0; i < 4; ++i) {
    new FXLabel(matriz, etiquetas[i]);
    saldos[i] = new FXTextField(matriz, 25, nullptr, 0,
                                TEXTFIELD_NORMAL | JUSTIFY_RIGHT | FRAME_SUNKEN | FRAME_THICK);
    // Disabled because the figures are worked out in muestraSaldos and not typed.
    saldos[i]->disable();
  }

  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Buscar", iconos[0], this, ID_BUSCAR, kBoton);
  new FXButton(botones, "&Cerrar", iconos[1], this, FXDialogBox::ID_CANCEL, kBoton | LAYOUT_SIDE_BOTTOM);
  new FXButton(botones, "&Aceptar", iconos[2], this, ID_ACEPTAR,
               kBoton | BUTTON_DEFAULT | LAYOUT_SIDE_BOTTOM);
}

Conciliacion_Window::~Conciliacion_Window() {
  // The buttons only refer to their icons, one of them shared by both calendar buttons, so the
  // window deletes each icon once.
  for (FXIcon* icono : iconos) delete icono;
}

void Conciliacion_Window::preparaTabla(int filas) {
  // Resizing a FOX table discards its items and headers. That is why titles and widths are set
  // again here, and why callers must fill the cells afterwards.
  tabla->setTableSize(filas, 9);
  for (int c = 0; c < 9; ++c) {
    tabla->setColumnText(c, columnas[c].titulo);
    tabla->setColumnWidth(c, columnas[c].ancho);
  }
}

// A mark "N" is drawn crossed, so what is still to reconcile stands out.
void Conciliacion_Window::marca(int fila, bool conciliado) {
  tabla->setItemText(fila, kColumnaMarca, conciliado ? "S" : "N");
  tabla->setItemStipple(fila, kColumnaMarca, conciliado ? STIPPLE_NONE : STIPPLE_CROSSDIAG);
}

void Conciliacion_Window::muestraSaldos() {
  // The final balance is derived and not stored: an opening 1,000 with deposits of 300 and
  // withdrawals of 200 shows 1,100.
  const Dinero valores[] = {saldoInicial, depositos, retiros, saldoInicial + depositos - retiros};
  for (int i = 0; i < 4; ++i) saldos[i]->setText(dinero(valores[i]));
}

long Conciliacion_Window::onCmdFind(FXObject*, FXSelector, void*) {
  const int elegida = cuentas->getCurrentItem();
  if (elegida < 0) return 1;
  try {
    const FXString cuenta = cuentas->getItemText(elegida);
    // The dates travel as text cut to ten characters, the length that the calendar's format
    // produces: 2 + 1 + 2 + 1 + 4.
    const std::string consulta = sqlf("select * from conciliabanco('%s','%.10s','%.10s');", cuenta,
                                      desde->getText(), hasta->getText());
    trazaTexto(consulta);
    const Resultado filas = Engine::Busca(consulta, conn);
    // Set only after the query has succeeded. If it throws, the previous rows and their count stay
    // together, so accepting would still match what the grid shows.
    movimientos = filas.filas();
    if (movimientos == 0) {
      preparaTabla(17);
      for (int f = 0; f < 16; ++f)
        for (int c = 0; c < 9; ++c) tabla->setItemText(f, c, FXString::null);
    } else {
      preparaTabla(movimientos);
      for (int f = 0; f < movimientos; ++f) {
        const FilaResultado r(filas.get(), f);
        tabla->setItemText(f, 0, r.texto(0));
        for (int c = 1; c <= 3; ++c) {
          tabla->setItemText(f, c, r.texto(c));
          tabla->setItemJustify(f, c, FXTableItem::LEFT | FXTableItem::CENTER_Y);
        }
        tabla->setItemJustify(f, 0, FXTableItem::LEFT | FXTableItem::CENTER_Y);
        for (int c = 4; c <= 5; ++c) {
          // onCmdConcilia reads these amounts back from the cells, so their text must stay in a
          // form that montoCapturado accepts.
          tabla->setItemText(f, c, dinero(r.monto(c)));
          tabla->setItemJustify(f, c, FXTableItem::RIGHT | FXTableItem::CENTER_Y);
        }
        // Only the first character counts, and whatever is not S is shown as still to reconcile.
        marca(f, *r.texto(6) == 'S');
        tabla->setItemText(f, kColumnaId, r.texto(7));
      }
    }
    const std::string cifras =
        sqlf("select saldoinicial,deposito,retiro from saldosconciliabanco('%s','%.10s','%.10s')", cuenta,
             desde->getText(), hasta->getText());
    trazaTexto(cifras);
    const Resultado leidas = Engine::BuscaUnaONinguna(cifras, conn);
    // Cleared before the row is read, so an answer without rows shows zeros and not the figures of
    // the previous search.
    saldoInicial = depositos = retiros = Dinero();
    if (leidas.filas() > 0) {
      const FilaResultado fila(leidas.get(), 0);
      saldoInicial = fila.monto(0);
      depositos = fila.monto(1);
      retiros = fila.monto(2);
    }
    muestraSaldos();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The figures follow the mark: reconciling a row adds its amounts,
// undoing it takes them off. A position outside the rows changes nothing.
long Conciliacion_Window::onCmdConcilia(FXObject*, FXSelector, void* dato) {
  const auto* posicion = static_cast<const FXTablePos*>(dato);
  // The event brings the cell that was clicked; without one, the table's current row is used.
  const int fila = posicion ? posicion->row : tabla->getCurrentRow();
  if (fila < 0 || fila >= tabla->getNumRows()) return 1;
  // The direction comes from the mark in the cell. With deposits at 1,000, a row marked N with 500
  // in Debe takes them to 1,500 and becomes S; a second double click brings back 1,000 and N.
  const bool conciliar = tabla->getItemText(fila, kColumnaMarca) == "N";
  const Dinero debe = montoCapturado(tabla->getItemText(fila, 4), "Debe");
  const Dinero haber = montoCapturado(tabla->getItemText(fila, 5), "Haber");
  depositos += conciliar ? debe : -debe;
  retiros += conciliar ? haber : -haber;
  marca(fila, conciliar);
  muestraSaldos();
  return 1;
}

// Every loaded row's mark in one transaction: one refused write stores no
// mark at all, and success is shown only once the commit went through.
long Conciliacion_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  if (pregunta(this, MBOX_YES_NO, "Conciliacion", "Registrar Cambios") != MBOX_CLICKED_YES) return 1;
  try {
    Transaccion transaccion;
    // Runs to movimientos and not to the table's row count, because an empty result still leaves
    // blank rows in the grid.
    for (int f = 0; f < movimientos; ++f) {
      const std::string sentencia =
          sqlf("select * from spuconciliabanco('%s',%li);", tabla->getItemText(f, kColumnaMarca),
               std::atol(tabla->getItemText(f, kColumnaId).text()));
      ejecutaEscritura(sentencia, conn);
      trazaTexto(sentencia);
    }
    transaccion.Confirma();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
    return 1;
  }
  mensajeInformacion(this, MBOX_OK, "Conciliación", "Transacción exitosa");
  return 1;
}

long Conciliacion_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  // Both calendar buttons arrive here, and the id inside the selector tells which date field to
  // fill.
  eligeFecha(this, FXSELID(sel) == ID_CALENDARIODE ? *desde : *hasta, "%02d/%02d/%04d");
  return 1;
}

// The close request is taken as handled, so the dialog is left through its buttons.
long Conciliacion_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
