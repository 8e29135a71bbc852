/*
 * Shows a report file in a text view with its path below. The constructor builds the widgets and
 * then runs carga, which reads the whole file, cleans it with limpiaReporte and sizes the window
 * from the cleaned text through anchoPara. A file that cannot be opened or held in memory gives an
 * error message, and the window still opens, empty. muestraReporte wraps all this in one modal
 * call.
 */
#include "foundation/wpreview.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "foundation/dialogos.h"
#include "foundation/traza.h"

// clang-format off
FXDEFMAP(Preview_Window) Preview_WindowMap[] = {
  FXMAPFUNC(SEL_CLOSE, 0, Preview_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Preview_Window, FXDialogBox, Preview_WindowMap, ARRAYNUMBER(Preview_WindowMap))

Preview_Window::Preview_Window(FXWindow* owner, const FXString& path, const std::vector<FXString>& otros)
    : FXDialogBox(owner, "Reporte", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4) {
  trazaTexto("entrando a preview");
  // Packed first, so the text takes what is left above it.
  FXHorizontalFrame* pie =
      new FXHorizontalFrame(this, LAYOUT_SIDE_BOTTOM | LAYOUT_FILL_X, 0, 0, 0, 0, 4, 0, 0, 0);
  new FXButton(pie, "&Cerrar", nullptr, this, FXDialogBox::ID_CANCEL, BUTTON_NORMAL | LAYOUT_RIGHT, 0, 0, 0,
               0, 16, 16, 2, 2);
  archivos =
      new FXLabel(pie, rutasDeArchivos(path, otros), nullptr, JUSTIFY_LEFT | LAYOUT_LEFT | LAYOUT_CENTER_Y);
  FXHorizontalFrame* marco =
      new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  texto = new FXText(marco, this, ID_TEXTO, TEXT_SHOWACTIVE | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 3, 3,
                     2, 2);
  texto->setHiliteMatchTime(2000);
  texto->setBarColumns(0);
  texto->setScrollStyle(texto->getScrollStyle() | SCROLLERS_DONT_TRACK);
  // Comes last because carga fills and measures the text view built above.
  carga(owner, path);
}

// The font is still null when carga gave up early, which delete accepts.
Preview_Window::~Preview_Window() { delete fuente; }

// Only Cerrar and Escape end the preview.
long Preview_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

// Errors are shown over `owner`, as this window is still being constructed and is not on the
// screen yet.
void Preview_Window::carga(FXWindow* owner, const FXString& path) {
  FILE* archivo = std::fopen(path.text(), "rb");
  if (!archivo) {
    mensajeError(owner, MBOX_OK, "Error de Archivo", "No se puede abrir archivo: " + path);
    return;
  }
  const FXlong largo = FXStat::size(path);
  FXchar* datos = nullptr;
  // The extra byte keeps the request above zero for an empty file.
  if (!FXMALLOC(&datos, FXchar, largo + 1)) {
    mensajeError(owner, MBOX_OK, "Error leer archivo",
                 FXStringFormat("Muy grande: %s (%lld bytes)", path.text(), static_cast<long long>(largo)));
    std::fclose(archivo);
    return;
  }
  getApp()->beginWaitCursor();
  const size_t leidos = std::fread(datos, 1, static_cast<size_t>(largo), archivo);
  std::fclose(archivo);

  FXFontDesc descripcion{};
  // The struct starts zeroed and the copy stops one short of its end, so the name is sure to end
  // in a NUL.
  std::strncpy(descripcion.face, "courier [adobe]", sizeof descripcion.face - 1);
  // FOX takes font sizes in tenths of a point, so this is 9 points.
  descripcion.size = 90;
  descripcion.weight = FXFont::Medium;
  descripcion.slant = FXFont::Straight;
  descripcion.setwidth = 0;
  descripcion.encoding = FONTENCODING_DEFAULT;
  descripcion.flags = FXFont::Fixed;
  fuente = new FXFont(getApp(), descripcion);
  texto->setFont(fuente);
  // The count really read is passed on, not the file's size, so a short read shows no unset bytes.
  // The result is a separate string, which lets `datos` be freed below.
  const FXString limpio = limpiaReporte(datos, static_cast<FXint>(leidos));
  texto->setText(limpio, FALSE);
  texto->setEditable(FALSE);
  FXFREE(&datos);
  resize(anchoPara(limpio), 550);
  getApp()->endWaitCursor();
}

// Wide enough for the report's widest line (133 columns in the wide
// reports) where the screen allows it, never narrower than 750.
FXint Preview_Window::anchoPara(const FXString& reporte) {
  FXint columnas = 0;
  for (FXint inicio = 0; inicio < reporte.length();) {
    FXint fin = reporte.find('\n', inicio);
    // A last line without a line feed is measured too, up to the end of the text.
    if (fin < 0) fin = reporte.length();
    columnas = FXMAX(columnas, fin - inicio);
    inicio = fin + 1;
  }
  // FOX can measure text only with a created font, and the window's own creation would come too
  // late for this.
  fuente->create();
  const FXint marco = texto->verticalScrollBar()->getDefaultWidth() + 40;
  const FXint ancho = columnas * fuente->getTextWidth("M", 1) + marco;
  // With letters 7 pixels wide and a `marco` of 55, 133 columns need 986 pixels, while 80 need 615
  // and are raised to 750. The screen's width is applied last and so has the final word.
  return FXMIN(FXMAX(ancho, 750), getRoot()->getWidth());
}

void muestraReporte(FXWindow* owner, const FXString& path, const std::vector<FXString>& otros) {
  Preview_Window vista(owner, path, otros);
  ejecutaModal(vista, PLACEMENT_SCREEN);
}

FXString rutasDeArchivos(const FXString& path, const std::vector<FXString>& otros) {
  const FXString propio = FXPath::absolute(path);
  FXString rutas = propio;
  int cuantos = 1;
  for (const FXString& otro : otros) {
    // Both paths are made absolute before comparing, so the report is not named twice when `otros`
    // holds it under a relative name.
    if (FXPath::absolute(otro) == propio) continue;
    rutas += ", " + FXPath::absolute(otro);
    ++cuantos;
  }
  return (cuantos == 1 ? "Archivo: " : "Archivos: ") + rutas;
}

FXString limpiaReporte(const FXchar* datos, FXint largo) {
  FXString limpio;
  // The output is never longer than the input, so `largo` is room enough; the string is cut to `n`
  // at the end.
  limpio.length(largo);
  FXint n = 0;
  for (FXint i = 0; i < largo; ++i) {
    const FXchar c = datos[i];
    // A printer sequence (the laser printer's small print) is skipped whole:
    // escape, then every character up to its terminator, a capital letter.
    if (c == '\x1b') {
      while (i + 1 < largo && !(datos[i + 1] >= '@' && datos[i + 1] <= '^')) ++i;
      // Steps onto the terminator, and the loop's own increment then passes it: for ESC ( 1 0 H
      // the search stops at 0 and this moves to H. A sequence with no terminator swallows the rest
      // of the text.
      ++i;
      continue;
    }
    if (c == '\r' || c == '\x12' || c == '\x0f' || c == '\f') continue;
    // Blank lines stay: only the white space within the line goes.
    if (c == '\n') {
      while (n > 0 && limpio[n - 1] != '\n' && std::isspace(static_cast<unsigned char>(limpio[n - 1]))) --n;
    }
    // The trimming above moved `n` back over characters already written, so the line feed
    // overwrites them: "ab  \n" becomes "ab\n". Blanks after the last line feed are kept.
    limpio[n++] = c;
  }
  limpio.length(n);
  return limpio;
}
