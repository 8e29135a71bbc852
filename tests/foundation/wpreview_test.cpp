/*
 * Checks the report preview: it loads a file as it is constructed, removes printer control
 * characters, escape sequences and blanks before line ends, and shows the rest read-only under the
 * full paths of the files. Tests write their file in a temporary folder, build the window on it
 * and read its text widget, and show the window only where layout, mouse or keyboard matter. Tests
 * that use relative names enter the folder and return to / before it is deleted.
 */
#include "foundation/wpreview.h"

#include <fxkeys.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "support/captura.h"
#include "support/disposicion.h"
#include "support/teclado.h"
#include "support/ventanas.h"

namespace {

class PreviewTest : public VentanaTest {
protected:
  void SetUp() override {
    char plantilla[] = "/tmp/coop-preview-XXXXXX";
    dir = mkdtemp(plantilla);
    principal = new FXMainWindow(&app, "Caja");
    principal->create();
  }
  void TearDown() override {
    // The previews are local to each test, so they are already destroyed when their owner window
    // is deleted here.
    delete principal;
    std::system(("rm -rf " + dir).c_str());
  }
  std::string archivo(const std::string& nombre, const std::string& contenido) {
    const std::string ruta = dir + "/" + nombre;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(ruta, std::ios::binary) << contenido;
    return ruta;
  }
  // A report of two pages, as a report window writes it.
  std::string reporteDosPaginas() {
    // The page header prints these globals, the branch as Suc.02NORTE, so they are set before the
    // report begins.
    std::strcpy(gnombrecaja, "CAJA POPULAR DEL VALLE");
    std::strcpy(gsucid, "02");
    std::strcpy(gsucursal, "NORTE");
    const std::string ruta = dir + "/reporte.txt";
    Reporte reporte(gnombrecaja, "SALDOS DE AHORRO", "Numero de socio", "", "", "", "", "", 0, 0);
    reporte.Enc1("------");
    reporte.Enc2("Socio ");
    reporte.Enc3("------");
    FILE* f = std::fopen(ruta.c_str(), "w");
    reporte.Begin(f);
    // Fifty-two rows fill the first page, so the last one brings in the second page's header.
    for (int i = 1; i <= 53; ++i) reporte.Imprime(f, ("socio " + std::to_string(i)).c_str());
    reporte.End(f);
    std::fclose(f);
    return ruta;
  }

  std::string dir;
  FXMainWindow* principal = nullptr;
};

TEST_F(PreviewTest, MuestraElReporteSinCaracteresDeControl) {
  Preview_Window vista(principal, reporteDosPaginas().c_str());
  const std::string texto = vista.getTexto()->getText().text();
  for (char control : {'\r', '\f', '\x12', '\x0f'}) {
    EXPECT_EQ(texto.find(control), std::string::npos) << static_cast<int>(control);
  }
  // The second page header follows the last line of the first directly.
  EXPECT_NE(texto.find("socio 52\nCAJA POPULAR DEL VALLE    Suc.02NORTE\n\nREPORTE  : SALDOS DE AHORRO\n"),
            std::string::npos);
  // The heading was given as "Socio " and shows without its blank: header lines are trimmed like
  // the rows.
  EXPECT_NE(texto.find("Num. de Pag.:   2\n------\nSocio\n------\n\nsocio 53\n"), std::string::npos);
  // The form feed that ends the report leaves no extra line behind.
  EXPECT_EQ(texto.substr(texto.size() - 9), "socio 53\n");
  EXPECT_FALSE(vista.getTexto()->isEditable());
  EXPECT_TRUE(respuestas.cajas.empty());
  // As wide as the report's lines, within the screen.
  EXPECT_GT(vista.getWidth(), 750);
  EXPECT_LE(vista.getWidth(), vista.getRoot()->getWidth());
  EXPECT_EQ(vista.getHeight(), 550);
}

TEST_F(PreviewTest, QuitaLosBlancosAlFinalDeCadaLinea) {
  // Trimming happens at a line end: indentation stays, and so do the two blanks after fin, which
  // no line end follows.
  Preview_Window vista(principal, archivo("r.txt", "uno   \t\r\n\r\n  dos\n\ttres \t\nfin  ").c_str());
  EXPECT_STREQ(vista.getTexto()->getText().text(), "uno\n\n  dos\n\ttres\nfin  ");
}

TEST_F(PreviewTest, UnArchivoQueFaltaDaSuMensajeYLaVistaVacia) {
  const std::string ruta = dir + "/no-existe.txt";
  Preview_Window vista(principal, ruta.c_str());
  // The constructor still completes: one error box with the full path, then an empty view.
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].tipo, TipoCaja::Error);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error de Archivo");
  EXPECT_EQ(respuestas.cajas[0].texto, "No se puede abrir archivo: " + ruta);
  EXPECT_TRUE(vista.getTexto()->getText().empty());
}

TEST_F(PreviewTest, LaVentanaDeReporteLaAbreModalSobreSuArchivo) {
  reporteDosPaginas();
  // muestraReporte is given no file name, so the report must be in the working directory.
  ASSERT_EQ(chdir(dir.c_str()), 0);
  bool vista = false;
  respuestas.alEjecutar([&](FXDialogBox& dialogo) -> FXuint {
    // The pointer form of the cast gives null for another kind of dialog, which leaves vista
    // false, as it also stays if no dialog opens.
    Preview_Window* preview = dynamic_cast<Preview_Window*>(&dialogo);
    // FXString::find gives -1 when the text is absent, hence the comparison with 0.
    vista = preview && preview->getTitle() == "Reporte" &&
            preview->getTexto()->getText().find("Num. de Pag.:   2") >= 0;
    return 0;
  });
  muestraReporte(principal);
  EXPECT_TRUE(vista);
  ASSERT_EQ(chdir("/"), 0);
}

// The report's files are named by their full paths, the one shown first,
// once however often it is among the others.
TEST_F(PreviewTest, NombraLaRutaCompletaDeCadaArchivo) {
  const std::string ruta = reporteDosPaginas();
  archivo("reporte.csv", "a,b\n");
  ASSERT_EQ(chdir(dir.c_str()), 0);
  const Preview_Window solo(principal, "reporte.txt");
  EXPECT_EQ(std::string(solo.getArchivos()->getText().text()), "Archivo: " + ruta);
  // The shown file is also in the list yet appears once, and with two different files the label
  // becomes plural.
  const Preview_Window ambos(principal, "reporte.txt", {"reporte.txt", "reporte.csv"});
  EXPECT_EQ(std::string(ambos.getArchivos()->getText().text()),
            "Archivos: " + ruta + ", " + dir + "/reporte.csv");
  ASSERT_EQ(chdir("/"), 0);
}

// The window manager's close does nothing: "Cerrar" and Escape end it.
TEST_F(PreviewTest, CerrarYEscapeLaCierran) {
  Preview_Window vista(principal, reporteDosPaginas().c_str());
  vista.create();
  vista.show(PLACEMENT_SCREEN);
  capturaVentana(vista, "preview.png");
  EXPECT_EQ(vista.handle(&vista, FXSEL(SEL_CLOSE, 0), nullptr), 1);
  EXPECT_TRUE(vista.shown());

  FXButton* cerrar = busca<FXButton>(&vista, [](FXButton* b) { return b->getText() == "Cerrar"; });
  ASSERT_NE(cerrar, nullptr);
  // A positive height and a lower edge inside the window show that the layout leaves the button in
  // view, where the click can reach it.
  EXPECT_GT(cerrar->getHeight(), 0);
  EXPECT_LE(cerrar->getY() + cerrar->getHeight(), vista.getHeight());
  clicEnMedio(*cerrar);
  EXPECT_FALSE(vista.shown());

  // The click only hid the window, so the same object can be shown again to try Escape.
  vista.show(PLACEMENT_SCREEN);
  pulsaTecla(vista, KEY_Escape);
  EXPECT_FALSE(vista.shown());
}

// A laser report starts with the printer's small-print sequence: the
// preview shows none of it. A report of 133 columns is shown whole across,
// wider than one of 80.
TEST_F(PreviewTest, ElReporteAnchoSeVeEnteroYSinSecuenciasDeImpresora) {
  const std::string ancha(133, '9');
  // The first two sequences end at their capital letter, U and S, so the CAJA that follows must
  // stay; the third is a single E. The literal is split before that E because the hex escape would
  // otherwise take it as a digit.
  Preview_Window vista(principal, archivo("r.txt", std::string("\x1b(10U\x1b&k2SCAJA\n") + ancha +
                                                       "\n\x1b"
                                                       "Efin\n")
                                      .c_str());
  EXPECT_EQ(std::string(vista.getTexto()->getText().text()), "CAJA\n" + ancha + "\nfin\n");
  vista.create();
  vista.show(PLACEMENT_SCREEN);
  // Whether the scroll bar shows is decided during layout, so the layout must be finished before
  // asking.
  disponTodo(vista);
  EXPECT_FALSE(vista.getTexto()->horizontalScrollBar()->shown()) << "la línea de 133 columnas no cabe";
  EXPECT_GT(vista.getWidth(), 750);
}

}  // namespace
