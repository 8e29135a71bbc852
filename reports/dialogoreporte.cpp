/*
 * Builds report dialogs from captioned rows bound to strings, and runs each report through one
 * path, genera. A layout method must be called before the row builders, which add to the matrix it
 * stores. A run clears the file-level record, calls the subclass's Genera, and learns from the
 * closing of each Archivo whether its file was written whole. Only after a successful run does
 * consulta open the preview or imprime call the spooler. That record is shared by all the dialogs,
 * so runs must not overlap.
 */
#include "reports/dialogoreporte.h"

#include <cstring>
#include <ctime>
#include <exception>
#include <string>
#include <vector>

#include "foundation/currency.h"
#include "foundation/date.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/registro.h"
#include "foundation/reporte.h"
#include "foundation/wcalendar.h"
#include "foundation/wpreview.h"
#include "loans/wbusquedaprestamo.h"
#include "members/busqueda.h"
#include "members/wbusquedasocio.h"

namespace {

const FXuint kBoton = ICON_BEFORE_TEXT | FRAME_RAISED | FRAME_THICK | LAYOUT_FILL_X;
const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_CENTER_Y | LAYOUT_FILL_ROW;
const FXuint kCampo = FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y | LAYOUT_FILL_COLUMN;

// The first report file of the run whose writing failed; empty while none.
std::string archivoIncompleto;
// The files the run wrote whole, named under the preview.
std::vector<FXString> archivosEscritos;

}  // namespace

const char* const kRaya =
    "-------------------------------------------------------------------------------------------------"
    "------------------------------------";

// clang-format off
FXDEFMAP(DialogoReporte) DialogoReporteMap[] = {
  FXMAPFUNC(SEL_CLOSE, 0, DialogoReporte::onCmdQuit),
};
// clang-format on

FXIMPLEMENT_ABSTRACT(DialogoReporte, FXDialogBox, DialogoReporteMap, ARRAYNUMBER(DialogoReporteMap))

DialogoReporte::DialogoReporte(FXWindow* owner, const char* titulo)
    : FXDialogBox(owner, titulo, DECOR_TITLE | DECOR_BORDER, 0, 0, 0, 0, 6, 6, 6, 6, 4, 4) {
  iconoCerrar = new FXXPMIcon(getApp(), cerrar_icon);
  iconoBuscar = new FXXPMIcon(getApp(), buscar_icon);
  iconoCalendario = new FXXPMIcon(getApp(), calendario);
}

DialogoReporte::~DialogoReporte() {
  // FOX buttons do not own their icons, so the dialog frees them; after the default constructor
  // they are null and delete does nothing.
  delete iconoCerrar;
  delete iconoBuscar;
  delete iconoCalendario;
}

FXMatrix* DialogoReporte::matrizComun(FXSelector idImprime, FXSelector idConsulta, const char* imprime) {
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL);
  matriz = new FXMatrix(marco, 3, MATRIX_BY_COLUMNS | LAYOUT_FILL);
  auto* botones = new FXVerticalFrame(marco, LAYOUT_FILL_Y);
  new FXButton(botones, imprime, nullptr, this, idImprime, kBoton | BUTTON_DEFAULT);
  if (idConsulta) new FXButton(botones, "&Consulta", iconoBuscar, this, idConsulta, kBoton | BUTTON_DEFAULT);
  // ID_CANCEL is handled by FXDialogBox itself, so this button needs no entry in the message map.
  new FXButton(botones, "&Cerrar", iconoCerrar, this, ID_CANCEL, kBoton | LAYOUT_SIDE_BOTTOM);
  return matriz;
}

FXMatrix* DialogoReporte::matrizAntigua(FXSelector idPreview, FXSelector idImprime) {
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL);
  auto* grupo = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL);
  // With two columns there is no cell for a look-up button, and the row builders that check the
  // column count leave it out.
  matriz = new FXMatrix(grupo, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL);
  auto* botones = new FXGroupBox(marco, FXString::null, LAYOUT_FILL_Y);
  new FXButton(botones, "&Cerrar", iconoCerrar, this, ID_CANCEL, kBoton);
  new FXButton(botones, "Pre&view", nullptr, this, idPreview, kBoton);
  new FXButton(botones, "&Imprimir", nullptr, this, idImprime, kBoton);
  return matriz;
}

DialogoReporte::Parametro& DialogoReporte::texto(const char* etiqueta, FXint columnas, FXuint opciones,
                                                 FXSelector idBoton, FXIcon* icono) {
  // Each parameter has its own heap object because the data target keeps the address of its string
  // and callers keep references; both must survive the vector growing.
  parametros.push_back(std::make_unique<Parametro>());
  Parametro& p = *parametros.back();
  p.etiqueta = etiqueta;
  p.destino.connect(p.valor);
  new FXLabel(matriz, etiqueta, nullptr, kEtiqueta);
  p.campo = new FXTextField(matriz, columnas, &p.destino, FXDataTarget::ID_VALUE, kCampo | opciones);
  if (matriz->getNumColumns() > 2) {
    // The third cell is filled in either case, as the matrix places children in order and a gap
    // would shift the rows after it.
    if (idBoton)
      new FXButton(matriz, FXString::null, icono ? icono : iconoBuscar, this, idBoton,
                   FRAME_RAISED | FRAME_THICK);
    else
      new FXFrame(matriz, 0);
  }
  return p;
}

// The calendar button is added without looking at the column count, so this row needs a matrix of
// three columns.
DialogoReporte::Parametro& DialogoReporte::fecha(const char* etiqueta, FXSelector idCalendario) {
  parametros.push_back(std::make_unique<Parametro>());
  Parametro& p = *parametros.back();
  p.etiqueta = etiqueta;
  p.destino.connect(p.valor);
  new FXLabel(matriz, etiqueta, nullptr, kEtiqueta);
  p.campo = new cFecha(this, matriz, 10, &p.destino, FXDataTarget::ID_VALUE, TEXTFIELD_NORMAL | kCampo);
  new FXButton(matriz, FXString::null, iconoCalendario, this, idCalendario, FRAME_RAISED | FRAME_THICK);
  return p;
}

FXCheckButton* DialogoReporte::opcion(const char* etiqueta, FXSelector id) {
  new FXLabel(matriz, etiqueta, nullptr, kEtiqueta);
  auto* caja = new FXCheckButton(matriz, FXString::null, this, id, CHECKBUTTON_NORMAL | LAYOUT_CENTER_Y);
  if (matriz->getNumColumns() > 2) new FXFrame(matriz, 0);
  return caja;
}

FXComboBox* DialogoReporte::eleccion(const char* etiqueta, FXSelector id,
                                     std::initializer_list<const char*> palabras) {
  // The drop-down is as tall as the list of words: three words show three rows, with no scrolling.
  auto* combo = lista(etiqueta, id, 10, static_cast<FXint>(palabras.size()));
  for (const char* palabra : palabras) combo->appendItem(palabra);
  combo->setCurrentItem(0);
  return combo;
}

FXComboBox* DialogoReporte::lista(const char* etiqueta, FXSelector id, FXint columnas, FXint visibles) {
  new FXLabel(matriz, etiqueta, nullptr, kEtiqueta);
  auto* combo = new FXComboBox(matriz, columnas, this, id,
                               COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y);
  combo->setNumVisible(visibles);
  if (matriz->getNumColumns() > 2) new FXFrame(matriz, 0);
  return combo;
}

const FXString& DialogoReporte::parametro(const char* etiqueta) const {
  // The whole caption must match, colon included, and the first match wins. An unknown caption
  // gives an empty string, static because a reference to it is returned.
  for (const auto& p : parametros)
    if (std::strcmp(p->etiqueta, etiqueta) == 0) return p->valor;
  static const FXString ninguno;
  return ninguno;
}

// Takes the place of the base class's close handling; 1 tells FOX the message is dealt with.
long DialogoReporte::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

// The search keeps 15 characters; a longer key typed here reaches it cut,
// and a cancelled search leaves the field as it was typed.
void DialogoReporte::buscaSocio(Parametro& socio) {
  // The shared buffer carries the key into the search and the answer back, so it is filled before
  // the window opens and read only after it is accepted.
  copiaCampo(sbusquedasocio, socio.valor.text());
  BusquedaSocio_Window busqueda(this);
  if (ejecutaModal(busqueda, PLACEMENT_CURSOR)) socio.valor = sbusquedasocio;
}

// Without a member there is nothing to search in; a search in which nothing
// is picked leaves the field as it was typed.
void DialogoReporte::buscaPrestamo(const Parametro& socio, Parametro& prestamo) {
  if (socio.valor.empty()) {
    mensajeError(this, MBOX_OK, "Error", "Debe capturar primeramente el socio.");
    return;
  }
  copiaCampo(sReferenciaPrestamo, prestamo.valor.text());
  prestamo.valor = eligePrestamo(this, socio.valor.text());
}

// The leading :: calls the free function; without it the name would resolve to this method.
void DialogoReporte::eligeFecha(Parametro& fecha) {
  ::eligeFecha(this, *fecha.campo);
  // The calendar works on the field, so its text is copied at once for a report run right
  // afterwards.
  fecha.valor = fecha.campo->getText();
}

bool DialogoReporte::genera() {
  // Both records outlive a run; without clearing them, an earlier failure would make this run fail
  // too.
  archivoIncompleto.clear();
  archivosEscritos.clear();
  try {
    Genera();
  } catch (const std::exception& falla) {
    mensajeError(this, MBOX_OK, tituloFalla, falla.what());
    return false;
  }
  // A deleter cannot report by throwing, so Genera may return normally although a file closed
  // badly. Files held as locals in Genera are closed by now, which settles the record.
  if (archivoIncompleto.empty()) return true;
  mensajeError(this, MBOX_OK, tituloFalla,
               ("No se pudo escribir completo el archivo " + archivoIncompleto +
                " (¿disco lleno?): el reporte no se generó.")
                   .c_str());
  return false;
}

bool DialogoReporte::consulta(const char* archivo, bool esperaCursor) {
  if (esperaCursor) getApp()->beginWaitCursor();
  const bool hecho = genera();
  // The wait cursor ends before the preview opens, and after a failed run as well, because genera
  // turns standard exceptions into false.
  if (esperaCursor) getApp()->endWaitCursor();
  if (hecho) muestraReporte(this, archivo, archivosEscritos);
  return hecho;
}

void DialogoReporte::imprime(const char* comando) {
  // A failed run has already shown its own message, so the printer message appears only when the
  // spooling fails.
  if (genera() && !mandaImprimir(comando))
    mensajeError(this, MBOX_OK, "Error", "No se pudo mandar el reporte a la impresora.");
}

void CierraArchivo::operator()(FILE* f) const {
  // The error flag has to be read before fclose, after which the stream no longer exists.
  const bool fallaEscritura = std::ferror(f) != 0;
  // fclose flushes what is still buffered, so a short report may meet a full disk only here.
  if (std::fclose(f) != 0 || fallaEscritura) {
    // Keeps the first failed file, the one genera names, even if others fail later in the run.
    if (archivoIncompleto.empty()) archivoIncompleto = ruta;
  } else {
    archivosEscritos.emplace_back(ruta.c_str());
  }
}

Archivo abreTexto(const char* ruta) {
  // unique_ptr does not call its deleter on null, so a file that could not be opened enters
  // neither record.
  Archivo archivo(abreReporte(ruta), CierraArchivo{ruta});
  if (!archivo) throw ErrorTexto(std::string("No se pudo crear el archivo ") + ruta + ".");
  return archivo;
}

Archivo abreCsv(const char* ruta) {
  Archivo archivo(std::fopen(ruta, "w"), CierraArchivo{ruta});
  if (!archivo) throw ErrorTexto(std::string("No se pudo crear el archivo ") + ruta + ".");
  return archivo;
}

// The pointer belongs to the result and is valid only while that lives; an SQL null reads as an
// empty string.
const char* columna(const Resultado& r, int fila, int col) { return PQgetvalue(r.get(), fila, col); }

Dinero monto(const Resultado& r, int fila, int col) { return Dinero::deTexto(columna(r, fila, col)); }

FXString fechaDMY(const char* texto) {
  // Null and empty text both stop here, so date is not asked to parse them.
  if (!texto || !*texto) return " ";
  return date(texto).AsDMY();
}

FXString hoyYMD() {
  const std::time_t ahora = std::time(nullptr);
  // Ten characters for the date and one for the terminator.
  char texto[11];
  std::strftime(texto, sizeof texto, "%Y-%m-%d", std::localtime(&ahora));
  return texto;
}
