/*
 * Builds the import window and carries out its reading half. A chosen file goes through
 * onCmdImporta to leeArchivo, which validates it whole and then shows its lines, stages and reads
 * back the group applications, or loads the blacklist at once. The result stays in `archivo`, and
 * `leido` names its format only when there is something to post; the posting methods start from
 * those two. The progress bar is shared by reading and posting through avanza.
 */
#include "import/wimportar.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/cursorespera.h"
#include "foundation/dialogoarchivo.h"
#include "foundation/dialogos.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/traza.h"
#include "foundation/ventanamdi.h"
#include "import/importar.h"

namespace {

const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | BUTTON_DEFAULT | LAYOUT_FILL_X;
// The preview keeps at least this many rows, so a short or cleared file still fills the grid.
constexpr int kFilasVisibles = 13;
constexpr int kColumnas = 8;

// The position in this list is cast to Formato and also picks the headings in kColumnasLineas, so
// the three orders must change together.
const char* const kFormatos[] = {"Crédito a la Palabra", "Movimientos de Caja",
                                 "Solicitudes Créditos Grupales", "Pagos Referenciados", "Listas negras"};
// These follow the column order of tmpalta, because muestraGrupos reads its `select *` by
// position; their number also sets how many columns are shown.
const char* const kColumnasGrupo[] = {"*",        "Grupo", "Nombre",  "Paterno", "Materno",
                                      "FechaNac", "CP",    "Colonia", "Calle",   "NoExt"};
// The headings of the formats the program reads, by their fields.
const std::vector<const char*> kColumnasLineas[] = {
    {"Clave", "Tipo", "Plazo", "Monto", "Fecha", "Finalidad"},
    {"Clave", "Tipo", "Concepto", "Fecha", "Importe"},
    {},
    {"Referencia", "Clave", "Importe", "Fecha", "Ref. Banco", "Cargos", "Operación"},
};
const char* const kSinFormato = "Elija primero el formato del archivo.";

}  // namespace

// clang-format off
FXDEFMAP(Importar_Window) Importar_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Importar_Window::ID_ACEPTAR, Importar_Window::onCmdAceptar),
  FXMAPFUNC(SEL_COMMAND, Importar_Window::ID_IMPORTA, Importar_Window::onCmdImporta),
  FXMAPFUNC(SEL_COMMAND, Importar_Window::ID_DETENER, Importar_Window::onCmdDetener),
  FXMAPFUNC(SEL_SIGNAL,  Importar_Window::ID_SENAL,   Importar_Window::onCmdQuit),
  FXMAPFUNC(SEL_CLOSE,   0,                           Importar_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Importar_Window, FXMDIChild, Importar_WindowMap, ARRAYNUMBER(Importar_WindowMap))

Importar_Window::Importar_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Importación de Archivos", nullptr, menu, 0, 5, 5, 750, 400) {
  enlaceNombre.connect(nombreArchivo);
  // The order matters: the buttons below take the close icon as 0 and the accept icon as 1.
  for (const char** imagen : {cerrar_icon, ok_icon}) iconos.push_back(new FXXPMIcon(getApp(), imagen));
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  cerrar = new FXButton(botones, "&Cerrar", iconos[0], this, FXMDIChild::ID_MDI_CLOSE, kBoton);
  aceptar = new FXButton(botones, "&Aceptar", iconos[1], this, ID_ACEPTAR, kBoton);
  aceptar->disable();
  detener = new FXButton(botones, "&Detener", nullptr, this, ID_DETENER, kBoton);
  detener->disable();

  auto* superior = new FXGroupBox(izquierda, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X);
  matriz = new FXMatrix(superior, 5, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(matriz, "Formato:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  formato = new FXComboBox(matriz, 26, this, ID_SENAL, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  formato->setNumVisible(6);
  for (const char* item : kFormatos) formato->appendItem(item);
  // Nothing is selected at the start, which is what hayFormato tests for; the user has to choose a
  // format on purpose.
  formato->setCurrentItem(-1);
  new FXLabel(matriz, "   ");
  new FXButton(matriz, "Selecciona Archivo", nullptr, this, ID_IMPORTA,
               BUTTON_NORMAL | BUTTON_DEFAULT | LAYOUT_CENTER_Y);
  // The field is tied to `nombreArchivo` through the data target, so leeArchivo assigns the string
  // and refreshes the field without setting its text.
  campoArchivo = new FXTextField(matriz, 35, &enlaceNombre, FXDataTarget::ID_VALUE,
                                 TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  barra = new FXProgressBar(
      superior, nullptr, 0,
      PROGRESSBAR_HORIZONTAL | PROGRESSBAR_PERCENTAGE | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);

  auto* inferior = new FXGroupBox(izquierda, FXString::null, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* hundido = new FXHorizontalFrame(inferior, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y,
                                        0, 0, 0, 0, 0, 0, 0, 0);
  tabla = new FXTable(hundido, this, ID_SENAL,
                      TABLE_COL_SIZABLE | TABLE_ROW_SIZABLE | TABLE_READONLY | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  tabla->setVisibleRows(kFilasVisibles);
  tabla->setVisibleColumns(kColumnas);
  tabla->setBackColor(FXRGB(255, 255, 255));
  // The toolkit takes these four colors by even or odd row and column. Both columns of a pair are
  // equal, so the table shows bands by row.
  tabla->setCellColor(0, 0, FXRGB(150, 228, 120));
  tabla->setCellColor(0, 1, FXRGB(150, 228, 120));
  tabla->setCellColor(1, 0, FXRGB(240, 255, 240));
  tabla->setCellColor(1, 1, FXRGB(240, 255, 240));
  tabla->setRowHeaderWidth(45);
  limpiaVista(kFilasVisibles, kColumnas);

  trazaTexto("terminando creacion frm importar");
  creceAlContenido(*this);
  // The window is made while the application is already running, so its server-side resources must
  // be created here.
  create();
  setFocus();
  // Marks the window as open in the shared array; the destructor clears the mark.
  mdiArray[kBandera] = 1;
}

Importar_Window::~Importar_Window() {
  mdiArray[kBandera] = 0;
  // Buttons do not own their icons in this toolkit, so the window deletes them.
  for (FXIcon* icono : iconos) delete icono;
}

long Importar_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

long Importar_Window::onCmdImporta(FXObject*, FXSelector, void*) {
  // Events are still taken while a posting runs, so a new read must be turned away here or it
  // would replace `archivo` under the posting.
  if (posteando || !hayFormato()) return 1;
  DialogoArchivo dialogo(this, "Importar Archivo");
  dialogo.setPatternList("Excel csv (*.csv)\nArchivos Texto (*.txt)");
  dialogo.setCurrentPattern(0);
  if (ejecutaModal(dialogo) == 0) return 0;
  const FXString ruta = dialogo.getFilename();
  fxmessage("Archivo=\"%s\"\n", ruta.text());
  if (ruta.empty()) return 0;
  try {
    leeArchivo(ruta);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

bool Importar_Window::hayFormato() {
  if (formato->getCurrentItem() >= 0) return true;
  mensajeInformacion(this, MBOX_OK, "Importar", kSinFormato);
  return false;
}

void Importar_Window::leeArchivo(const FXString& ruta) {
  if (!hayFormato()) return;
  const auto elegido = static_cast<Formato>(formato->getCurrentItem());
  // What an earlier read left is neither shown nor posted any more.
  leido = Formato::Ninguno;
  archivo = ArchivoLeido();
  aceptar->disable();
  limpiaVista(kFilasVisibles, kColumnas);
  nombreArchivo = ruta;
  campoArchivo->forceRefresh();
  avanza(0, 1);

  const CursorDeEspera espera(getApp());
  ArchivoLeido nuevo = leeArchivoImportado(ruta.text(), elegido);
  if (!nuevo.errores.empty()) {
    mensajeError(
        this, MBOX_OK, "Error en Validación",
        ("El archivo tiene renglones con errores; no se importó nada.\n" + listaRenglones(nuevo.errores))
            .c_str());
    return;
  }
  // Kept only once the whole file has no errors; a faulty one leaves `archivo` empty and the
  // accept button disabled.
  archivo = std::move(nuevo);
  // The blacklist is committed during the read itself, so `leido` stays at Ninguno and there is
  // nothing left to accept.
  if (elegido == Formato::ListasNegras) return cargaLista();
  if (elegido == Formato::SolicitudesGrupales) {
    muestraGrupos();
  } else {
    muestraLineas(elegido);
  }
  // A group file from which the server read back no rows arrives here with its content cleared by
  // muestraGrupos, and so is not offered for posting.
  if (archivo.lineas.empty() && archivo.contenido.empty()) return;
  // Set after the preview has succeeded: an exception while showing the file leaves it unavailable
  // for posting.
  leido = elegido;
  aceptar->enable();
}

void Importar_Window::limpiaVista(int filas, int columnas) {
  tabla->setTableSize(filas, columnas);
  // Headings are blanked one by one, so those of an earlier format do not remain over columns the
  // next one leaves unused.
  for (int c = 0; c < columnas; ++c) tabla->setColumnText(c, FXString::null);
}

// The toolkit writes the bar's percentage into a few bytes and keeps a
// progress above a lowered total: a new total starts from no progress, and
// the progress never passes its total.
void Importar_Window::avanza(int hecho, int total) {
  // An empty total counts as 1, which avoids a bar with a total of zero.
  const auto tope = static_cast<FXuint>(std::max(total, 1));
  const auto avance = static_cast<FXuint>(std::clamp(hecho, 0, static_cast<int>(tope)));
  if (barra->getTotal() != tope) {
    barra->setProgress(0);
    barra->setTotal(tope);
  }
  // Repainted every hundredth step: a long file is not slowed by its bar.
  const FXuint paso = std::max(1u, tope / 100);
  // With a total of 2500 the step is 25, so the bar is painted at 25, 50 and so on; below 200 the
  // step is 1 and each call paints. The final value is let through even when it is not a multiple
  // of the step.
  if (avance != tope && avance % paso != 0) return;
  barra->setProgress(avance);
  barra->repaint();
  getApp()->flush();
}

// `titulos` may be shorter than the table but not longer: the caller sizes the table first.
void Importar_Window::titulaColumnas(const std::vector<const char*>& titulos) {
  for (int c = 0; c < static_cast<int>(titulos.size()); ++c)
    tabla->setColumnText(c, titulos[static_cast<size_t>(c)]);
}

void Importar_Window::muestraLineas(Formato elegido) {
  const Disposicion& d = disposicionDe(elegido);
  const int lineas = static_cast<int>(archivo.lineas.size());
  // One row more than the lines leaves room for the total. Three lines use rows 0 to 2 and the
  // total goes in row 3, within the 13 kept as a minimum.
  limpiaVista(std::max(lineas + 1, kFilasVisibles), kColumnas);
  titulaColumnas(kColumnasLineas[static_cast<int>(elegido)]);
  long long centavos = 0;
  for (int r = 0; r < lineas; ++r) {
    const LineaLeida& linea = archivo.lineas[static_cast<size_t>(r)];
    tabla->setRowText(r, FXStringVal(r + 1));
    for (int c = 0; c < d.campos; ++c) {
      tabla->setItemText(r, c, linea.campos[static_cast<size_t>(c)].c_str());
      const bool importe = c == d.importe && d.importeOpcional < 0;
      tabla->setItemJustify(r, c, (importe ? FXTableItem::RIGHT : FXTableItem::LEFT) | FXTableItem::CENTER_Y);
    }
    Dinero importe;
    // A closing line, or an amount that cannot be read, adds nothing to the total. The sum is kept
    // in whole cents, so it gathers no rounding error.
    if (!linea.final && leeImporte(linea.campos[static_cast<size_t>(d.importe)], importe))
      centavos += importe.centavos();
    avanza(r + 1, lineas);
  }
  // The referenced payments show no total: each carries two amounts.
  if (d.importeOpcional >= 0) return;
  tabla->setItemText(lineas, d.importe, dinero(Dinero::deCentavos(centavos)));
  tabla->setItemJustify(lineas, d.importe, FXTableItem::RIGHT | FXTableItem::CENTER_Y);
}

void Importar_Window::muestraGrupos() {
  cImportar importar;
  // The rows as the server reads them back. The read is undone: the
  // posting loads the file again together with its processing.
  Transaccion lectura;
  // Has to come before the load: the select below has no condition, so rows staged earlier would
  // be shown as part of this file.
  importar.DeleteGrupal();
  importar.ImportaGrupo(archivo.contenido);
  const Resultado filas = Engine::Busca(sqlTrazada("select * from tmpalta;"), conn);
  const int n = filas.filas();
  if (n == 0) {
    // Tells leeArchivo that there is nothing to post.
    archivo.contenido.clear();
    return;
  }
  trazaTexto("j===" + std::to_string(n));
  const int columnas = static_cast<int>(std::size(kColumnasGrupo));
  limpiaVista(std::max(n, kFilasVisibles), columnas);
  titulaColumnas({std::begin(kColumnasGrupo), std::end(kColumnasGrupo)});
  for (int c = 0; c < columnas; ++c) tabla->setColumnWidth(c, c == 0 ? 10 : 80);
  for (int r = 0; r < n; ++r) {
    tabla->setRowText(r, FXStringVal(r + 1));
    for (int c = 0; c < columnas; ++c) tabla->setItemText(r, c, PQgetvalue(filas.get(), r, c));
    avanza(r + 1, n);
  }
}

void Importar_Window::cargaLista() {
  trazaTexto("llega aqui listas negras");
  cImportar importar;
  // The deletion and the load share one transaction, so a failed load does not leave the list
  // emptied.
  Transaccion carga;
  importar.DeleteLista();
  trazaTexto("Pase listas negras");
  importar.ImportaLista(archivo.contenido);
  carga.Confirma();
  avanza(1, 1);
}
