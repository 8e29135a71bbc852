/*
 * Paints a box's icon pixel by pixel and puts it in a toolkit dialog with Spanish buttons. The
 * kind of box picks a shape, three colours and a glyph; a pixel's depth inside the shape then
 * decides between transparent, border, and glyph or fill. CajaMensaje hands the finished icon to
 * FXMessageBox and then relabels the buttons that box has made, while CajaTextoLargo builds its
 * own window round a scrolling text. Both own the icon through a member, since the toolkit gets
 * only a plain pointer to it.
 */
#include "foundation/cajamensaje.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kLado = 32;
constexpr int kEscala = 2;
// No colour in dibujoDe equals this one, so no painted pixel turns transparent.
const FXColor kTransparente = FXRGB(255, 0, 255);

// The glyphs, 6 by 10 dots, drawn at twice that size.
using Glifo = const char* const[10];
const Glifo kAdmiracion = {"  ##  ", "  ##  ", "  ##  ", "  ##  ", "  ##  ",
                           "  ##  ", "  ##  ", "      ", "  ##  ", "  ##  "};
const Glifo kInformacion = {"  ##  ", "  ##  ", "      ", " ###  ", "  ##  ",
                            "  ##  ", "  ##  ", "  ##  ", "  ##  ", " #### "};
const Glifo kInterrogacion = {" #### ", "##  ##", "##  ##", "   ## ", "  ##  ",
                              "  ##  ", "  ##  ", "      ", "  ##  ", "  ##  "};
const Glifo kEquis = {"      ", "##  ##", "##  ##", " #### ", "  ##  ",
                      "  ##  ", " #### ", "##  ##", "##  ##", "      "};

struct Dibujo {
  bool triangulo;
  FXColor relleno, borde, trazo;
  // Refers to one of the constants above, which outlive the Dibujo.
  const Glifo& glifo;
};

Dibujo dibujoDe(TipoCaja tipo) {
  switch (tipo) {
    case TipoCaja::Error:
      return {false, FXRGB(200, 30, 30), FXRGB(120, 0, 0), FXRGB(255, 255, 255), kEquis};
    case TipoCaja::Advertencia:
      return {true, FXRGB(250, 200, 30), FXRGB(150, 110, 0), FXRGB(0, 0, 0), kAdmiracion};
    case TipoCaja::Informacion:
      return {false, FXRGB(40, 90, 200), FXRGB(20, 50, 130), FXRGB(255, 255, 255), kInformacion};
    // Leaves the switch for the last return, as would a value outside the enum, so there is a
    // drawing for whatever comes in.
    case TipoCaja::Pregunta:
      break;
  }
  return {false, FXRGB(30, 120, 190), FXRGB(15, 70, 120), FXRGB(255, 255, 255), kInterrogacion};
}

// How far inside the shape a pixel lies (negative: outside), in pixels.
double adentro(bool triangulo, int x, int y) {
  // Measured between the pixel's centre and the icon's: x = 15 gives -0.5 and x = 16 gives 0.5,
  // which keeps the drawing symmetric.
  const double dx = x + 0.5 - kLado / 2.0, dy = y + 0.5 - kLado / 2.0;
  if (!triangulo) return kLado / 2.0 - 1 - std::sqrt(dx * dx + dy * dy);
  const double alto = y + 0.5 - 1;  // apex on the second row
  // Half the triangle's width at this height, from 0 at the apex to 15 at the base 29 pixels
  // below: at y = 15, alto is 14.5 and mitad 7.5.
  const double mitad = alto * (kLado / 2.0 - 1) / (kLado - 3);
  return std::fmin(mitad - std::fabs(dx), kLado - 2 - (y + 0.5));
}

bool enGlifo(const Glifo& glifo, int x, int y, int arriba) {
  const int columna = (x - (kLado - 6 * kEscala) / 2) / kEscala, fila = (y - arriba) / kEscala;
  // x and y are tested themselves because the divisions round toward zero: x = 9 gives (9 - 10) /
  // 2 = 0, which would pass for the first column.
  if (x < (kLado - 6 * kEscala) / 2 || y < arriba || columna >= 6 || fila >= 10) return false;
  return glifo[fila][columna] == '#';
}

// The toolkit's labels and the program's; Enter and Escape answer as before.
const struct {
  const char* ingles;
  const char* espanol;
} kBotones[] = {{"Yes", "&Sí"}, {"No", "&No"}, {"OK", "&Aceptar"}, {"Cancel", "&Cancelar"}};

// Walks the whole tree below raiz, since the buttons sit inside nested frames. Only the label
// changes: a button keeps its target and selector, hence its answer, and one with other words is
// left alone.
void traduce(FXWindow* raiz) {
  for (FXWindow* w = raiz->getFirst(); w; w = w->getNext()) {
    if (auto* boton = dynamic_cast<FXButton*>(w)) {
      for (const auto& b : kBotones)
        if (boton->getText() == b.ingles) boton->setText(b.espanol);
    }
    traduce(w);
  }
}

const FXuint kDecoracion = DECOR_TITLE | DECOR_BORDER;
const int kLineasDeCaja = 20;

}  // namespace

std::unique_ptr<FXIcon> iconoDeCaja(FXApp* app, TipoCaja tipo) {
  const Dibujo dibujo = dibujoDe(tipo);
  FXColor* pixeles = nullptr;
  // IMAGE_OWNED below makes the icon free this buffer the toolkit's way, so it must come from
  // FXMALLOC and not from new.
  FXMALLOC(&pixeles, FXColor, kLado * kLado);
  // The glyph is 20 pixels tall: from row 6 it is centred in the circle. In the triangle it starts
  // at row 9, where there is width for it, and ends at row 28, whose depth of 30 - 28.5 = 1.5 just
  // clears the border.
  const int arriba = dibujo.triangulo ? 9 : 6;
  for (int y = 0; y < kLado; ++y) {
    for (int x = 0; x < kLado; ++x) {
      const double d = adentro(dibujo.triangulo, x, y);
      FXColor& p = pixeles[y * kLado + x];
      if (d < 0)
        p = kTransparente;
      else if (d < 1.5)
        p = dibujo.borde;
      else
        p = enGlifo(dibujo.glifo, x, y, arriba) ? dibujo.trazo : dibujo.relleno;
    }
  }
  return std::make_unique<FXIcon>(app, pixeles, kTransparente, IMAGE_OWNED | IMAGE_ALPHACOLOR, kLado, kLado);
}

CajaMensaje::CajaMensaje(FXWindow* owner, TipoCaja tipo, FXuint opciones, const FXString& titulo,
                         const FXString& texto)
    : CajaMensaje(owner, iconoDeCaja(owner->getApp(), tipo), opciones, titulo, texto) {}

CajaMensaje::CajaMensaje(FXApp* app, TipoCaja tipo, FXuint opciones, const FXString& titulo,
                         const FXString& texto)
    : CajaMensaje(app, iconoDeCaja(app, tipo), opciones, titulo, texto) {}

// The base is built before the member, so imagen still holds the icon when get() is read; the move
// then changes the owner, not the address. The buttons exist only once the base is built, so they
// are translated in the body.
CajaMensaje::CajaMensaje(FXWindow* owner, std::unique_ptr<FXIcon> imagen, FXuint opciones,
                         const FXString& titulo, const FXString& texto)
    : FXMessageBox(owner, titulo, texto, imagen.get(), opciones | kDecoracion), icono(std::move(imagen)) {
  traduceBotones();
}

CajaMensaje::CajaMensaje(FXApp* app, std::unique_ptr<FXIcon> imagen, FXuint opciones, const FXString& titulo,
                         const FXString& texto)
    : FXMessageBox(app, titulo, texto, imagen.get(), opciones | kDecoracion), icono(std::move(imagen)) {
  traduceBotones();
}

void CajaMensaje::traduceBotones() { traduce(this); }

CajaTextoLargo::CajaTextoLargo(FXWindow* owner, TipoCaja tipo, const FXString& titulo, const FXString& texto)
    : FXDialogBox(owner, titulo, kDecoracion | DECOR_RESIZE) {
  construye(tipo, texto);
}

CajaTextoLargo::CajaTextoLargo(FXApp* app, TipoCaja tipo, const FXString& titulo, const FXString& texto)
    : FXDialogBox(app, titulo, kDecoracion | DECOR_RESIZE) {
  construye(tipo, texto);
}

void CajaTextoLargo::construye(TipoCaja tipo, const FXString& texto) {
  // Made first, because the label below takes its plain pointer.
  icono = iconoDeCaja(getApp(), tipo);
  // Comes before the body: the packer places children in order, and a body that fills the window
  // would leave no strip at the bottom for the button.
  auto* botones = new FXHorizontalFrame(this, LAYOUT_SIDE_BOTTOM | LAYOUT_FILL_X | PACK_UNIFORM_WIDTH);
  new FXButton(botones, "&Aceptar", nullptr, this, ID_ACCEPT,
               BUTTON_INITIAL | BUTTON_DEFAULT | FRAME_RAISED | FRAME_THICK | LAYOUT_CENTER_X);
  auto* cuerpo = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  new FXLabel(cuerpo, FXString::null, icono.get(), LAYOUT_TOP);
  auto* marco = new FXHorizontalFrame(cuerpo, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0,
                                      0, 0, 0, 0, 0, 0, 0);
  auto* vista = new FXText(marco, nullptr, 0, TEXT_READONLY | TEXT_WORDWRAP | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  vista->setVisibleRows(kLineasDeCaja);
  vista->setVisibleColumns(100);
  vista->setText(texto);
}

// Counts line breaks, not lines: 20 lines joined by 19 breaks are still short, and a closing break
// makes them long. Length is in bytes, so an accented letter in UTF-8 counts twice; 2000 is still
// short and 2001 is long.
bool esTextoLargo(const FXString& texto) {
  return texto.contains('\n') >= kLineasDeCaja || texto.length() > kLineasDeCaja * 100;
}
