#include "foundation/launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Runs each case with its own stand-in log and a PATH made of chosen
// stand-ins only, so the order of the candidates is what is tested.
class LanzadorTest : public ::testing::Test {
protected:
  void SetUp() override {
    char plantilla[] = "/tmp/coop-lanzador-XXXXXX";
    dir = mkdtemp(plantilla);
    bitacora = dir + "/bitacora";
    setenv("STANDIN_LOG", bitacora.c_str(), 1);
    pathOriginal = getenv("PATH");
    mkdir((dir + "/bin").c_str(), 0755);
    setenv("PATH", (dir + "/bin").c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", pathOriginal.c_str(), 1);
    std::system(("rm -rf " + dir).c_str());
  }
  void disponible(const std::string& programa) {
    ASSERT_EQ(symlink(TEST_SUPPORT_BIN "/standin", (dir + "/bin/" + programa).c_str()), 0);
  }
  // The viewer starts in the background: wait for its line.
  std::string lineaDeBitacora() {
    // Polls up to 100 times, 50 ms apart, so about five seconds; an empty result means nothing was
    // logged.
    for (int i = 0; i < 100; ++i) {
      std::ifstream in(bitacora);
      std::string linea;
      if (std::getline(in, linea)) return linea;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
  }

  std::string dir, bitacora, pathOriginal;
};

TEST_F(LanzadorTest, EligeElPrimerVisorDeCadaTipo) {
  struct Caso {
    const char* ruta;
    std::vector<const char*> programas;
    const char* elegido;
  } casos[] = {
      {"HTTP://servidor:3000/recibo/1", {"firefox", "lynx"}, "lynx"},
      {"http://s:3000/x", {"firefox", "mozilla-firefox"}, "mozilla-firefox"},
      {"/tmp/contrato.PDF", {"xpdf", "gpdf"}, "gpdf"},
      {"/tmp/ayuda.html", {"dillo"}, "dillo"},
      {"/tmp/hoja.xls", {"oocalc2"}, "oocalc2"},
      {"/tmp/hoja.xls", {"oocalc2", "oocalc"}, "oocalc"},
  };
  for (const Caso& c : casos) {
    // Each row needs an empty log and its own set of programs. TearDown goes first because SetUp
    // saves the current PATH as the original, and would otherwise save the restricted one.
    TearDown();
    SetUp();
    for (const char* p : c.programas) disponible(p);
    EXPECT_TRUE(fxexecute(c.ruta)) << c.ruta;
    EXPECT_EQ(lineaDeBitacora(), std::string(c.elegido) + "\t" + c.ruta);
  }
}

TEST_F(LanzadorTest, SinVisorNoPasaNada) {
  // A spreadsheet program is present, but it is no candidate for a URL or a PDF, so both launches
  // report false.
  disponible("oocalc");
  EXPECT_FALSE(fxexecute("http://servidor:3000/poliza/1"));
  EXPECT_FALSE(fxexecute("/tmp/a.pdf"));
}

TEST_F(LanzadorTest, UnaUrlConCaracteresDelShellLlegaIntactaYNoEjecutaNada) {
  disponible("firefox");
  const std::string trampa = dir + "/ejecutado";
  const std::string url = "http://servidor:3000/recibo/1;touch " + trampa + ";$(touch " + trampa +
                          ")`touch " + trampa + "`\"&& touch " + trampa;
  EXPECT_TRUE(fxexecute(url.c_str()));
  EXPECT_EQ(lineaDeBitacora(), "firefox\t" + url);
  EXPECT_NE(access(trampa.c_str(), F_OK), 0);
}

TEST_F(LanzadorTest, LanzaProgramaPasaCadaArgumentoPorSeparado) {
  disponible("lpr");
  EXPECT_TRUE(lanzaPrograma({"lpr", "-l", "reporte.txt"}));
  // The tab between -l and the file name shows they arrived as two arguments.
  EXPECT_EQ(lineaDeBitacora(), "lpr\t-l\treporte.txt");
  EXPECT_FALSE(lanzaPrograma({"no-existe"}));
}

}  // namespace
