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

Preview_Window::Preview_Window(FXWindow* owner, const FXString& path)
    : FXDialogBox(owner, "Reporte", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4) {
  trazaTexto("entrando a preview");
  FXHorizontalFrame* marco =
      new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  texto = new FXText(marco, this, ID_TEXTO, TEXT_SHOWACTIVE | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 3, 3,
                     2, 2);
  texto->setHiliteMatchTime(2000);
  texto->setBarColumns(0);
  texto->setScrollStyle(texto->getScrollStyle() | SCROLLERS_DONT_TRACK);
  carga(owner, path);
}

Preview_Window::~Preview_Window() { delete fuente; }

// Only Escape ends the preview.
long Preview_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }

void Preview_Window::carga(FXWindow* owner, const FXString& path) {
  FILE* archivo = std::fopen(path.text(), "rb");
  if (!archivo) {
    mensajeError(owner, MBOX_OK, "Error de Archivo", "No se puede abrir archivo: " + path);
    return;
  }
  const FXlong largo = FXStat::size(path);
  FXchar* datos = nullptr;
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
  std::strncpy(descripcion.face, "courier [adobe]", sizeof descripcion.face - 1);
  descripcion.size = 90;
  descripcion.weight = FXFont::Medium;
  descripcion.slant = FXFont::Straight;
  descripcion.setwidth = 0;
  descripcion.encoding = FONTENCODING_DEFAULT;
  descripcion.flags = FXFont::Fixed;
  fuente = new FXFont(getApp(), descripcion);
  texto->setFont(fuente);
  texto->setText(limpiaReporte(datos, static_cast<FXint>(leidos)), FALSE);
  texto->setEditable(FALSE);
  FXFREE(&datos);
  resize(750, 550);
  getApp()->endWaitCursor();
}

void muestraReporte(FXWindow* owner, const FXString& path) {
  Preview_Window vista(owner, path);
  ejecutaModal(vista, PLACEMENT_SCREEN);
}

FXString limpiaReporte(const FXchar* datos, FXint largo) {
  FXString limpio;
  limpio.length(largo);
  FXint n = 0;
  for (FXint i = 0; i < largo; ++i) {
    const FXchar c = datos[i];
    if (c == '\r' || c == '\x12' || c == '\x0f' || c == '\f') continue;
    // Blank lines stay: only the white space within the line goes.
    if (c == '\n') {
      while (n > 0 && limpio[n - 1] != '\n' && std::isspace(static_cast<unsigned char>(limpio[n - 1]))) --n;
    }
    limpio[n++] = c;
  }
  limpio.length(n);
  return limpio;
}
