#include "support/captura.h"

#include <X11/Xlib.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/carpeta.h"
#include "support/ventanas.h"

namespace {

const FXColor kAzul = FXRGB(0, 0, 255);
const FXColor kRojo = FXRGB(255, 0, 0);

int erroresX = 0;
int cuentaErrorX(Display*, XErrorEvent*) {
  ++erroresX;
  return 0;
}

// The screenshots of the tests, taken into a folder of the test's own.
class CapturaVentanaTest : public VentanaTest {
protected:
  void SetUp() override {
    const char* antes = std::getenv("COOP_CAPTURAS");
    previa = antes ? antes : "";
    setenv("COOP_CAPTURAS", carpeta.ruta().c_str(), 1);
  }
  void TearDown() override {
    if (previa.empty())
      unsetenv("COOP_CAPTURAS");
    else
      setenv("COOP_CAPTURAS", previa.c_str(), 1);
  }

  // A dialog of one colour through and through: frames, labels and all.
  static void pinta(FXWindow& ventana, FXColor color) {
    ventana.setBackColor(color);
    for (FXWindow* hija = ventana.getFirst(); hija; hija = hija->getNext()) pinta(*hija, color);
  }
  FXDialogBox* dialogo(const char* titulo, FXColor color, int ancho, int alto) {
    auto* d = new FXDialogBox(app.getRootWindow(), titulo, DECOR_TITLE | DECOR_BORDER, 200, 200, ancho, alto);
    for (int i = 0; i < 3; ++i) {
      auto* fila = new FXHorizontalFrame(d, LAYOUT_FILL_X | FRAME_GROOVE);
      new FXLabel(fila, "Renglon de prueba");
      new FXButton(fila, "Aceptar");
    }
    pinta(*d, color);
    d->create();
    d->show(PLACEMENT_DEFAULT);
    d->move(200, 200);
    return d;
  }
  // How many pixels of the picture have the colour given; -1 when it cannot
  // be read (ImageMagick turns it into a plain PPM first).
  int pixeles(const std::string& png, FXColor color) {
    const std::string ppm = png + ".ppm";
    const pid_t hijo = fork();
    if (hijo == 0) {
      execlp("convert", "convert", png.c_str(), "-depth", "8", ppm.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
    std::ifstream archivo(ppm, std::ios::binary);
    std::string tipo;
    int ancho = 0, alto = 0, maximo = 0;
    archivo >> tipo >> ancho >> alto >> maximo;
    archivo.get();
    if (tipo != "P6" || maximo != 255) return -1;
    const std::vector<unsigned char> datos{std::istreambuf_iterator<char>(archivo),
                                           std::istreambuf_iterator<char>()};
    int cuantos = 0;
    for (size_t i = 0; i + 2 < datos.size(); i += 3)
      cuantos += FXRGB(datos[i], datos[i + 1], datos[i + 2]) == color;
    return cuantos;
  }

  CarpetaDeTrabajo carpeta;
  std::string previa;
};

// A dialog of another colour pictured over a window and closed, and the
// window pictured twice while the server holds it larger than the toolkit
// believes (as the teller's window after the partial payment): each picture
// is the window alone, laid out whole, and none raises an X error.
TEST_F(CapturaVentanaTest, UnDialogoCerradoEncimaNoQuedaEnLaImagen) {
  auto* pantalla = static_cast<Display*>(app.getDisplay());
  XSync(pantalla, False);
  erroresX = 0;
  const XErrorHandler anterior = XSetErrorHandler(cuentaErrorX);
  FXDialogBox* fondo = dialogo("Fondo", kAzul, 400, 300);
  FXDialogBox* encima = dialogo("Encima", kRojo, 600, 450);
  const std::string suya = capturaVentana(*encima, "encima.png");
  encima->hide();
  delete encima;
  XResizeWindow(pantalla, fondo->id(), 600, 450);
  XSync(pantalla, False);
  std::vector<std::string> fotos;
  for (const char* png : {"fondo.png", "fondo-otra-vez.png"}) {
    fotos.push_back(capturaVentana(*fondo, png));
    XSync(pantalla, False);
  }
  XSetErrorHandler(anterior);
  delete fondo;

  EXPECT_GT(pixeles(suya, kRojo), 200000);
  for (const std::string& foto : fotos) {
    EXPECT_EQ(pixeles(foto, kRojo), 0) << foto;
    EXPECT_GT(pixeles(foto, kAzul), 200000) << foto;
  }
  EXPECT_EQ(erroresX, 0);
}

}  // namespace
