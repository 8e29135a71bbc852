/*
 * Drives the notice window through its message handler and checks three results: the message boxes
 * shown, the text left in empresa.textorecibo and the window's slot in mdiArray. The fixture
 * stores a known notice and then opens the window over it. To save, a test puts text in the
 * editor, sets the answer to the question and sends the accept command; the column is then read
 * back with SQL.
 */
#include "cashdesk/wtextorecibo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/mdiarray.h"
#include "shell/cajatest.h"

namespace {

const std::vector<std::pair<std::string, std::string>> kRegistrado = {{"Aviso", "Registrar ?"},
                                                                      {"Aviso", "Transacción exitosa"}};

// The notice window of a user holding the company window's module, over a
// stored notice.
class TextoReciboTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    // Stored before the window is created, since the first test expects the editor to show this
    // text without calling Read itself.
    ejecutaAdmin("update empresa set textorecibo = 'Gracias por su preferencia' where empresaid = 1");
    ingresaCon({"0103"});
    ventana = new TextoRecibo_Window(busca<FXMDIClient>(caja), nullptr);
  }

  FXText* editor() { return busca<FXText>(ventana); }
  // Writes the notice and answers the question as told.
  void registra(const FXString& aviso, bool si = true) {
    editor()->setText(aviso);
    // The answer has to be set before the command goes out, because handle returns only after the
    // window has asked its question and acted on the reply.
    si ? respuestas.respondeSi() : respuestas.respondeNo();
    ventana->handle(ventana, FXSEL(SEL_COMMAND, TextoRecibo_Window::ID_ACEPTAR), nullptr);
  }
  // Reads the column directly, so a save is checked without relying on the window's own Read.
  std::string guardado() { return consulta("select textorecibo from empresa where empresaid = 1"); }

  TextoRecibo_Window* ventana = nullptr;
};

TEST_F(TextoReciboTest, MuestraElAvisoGuardadoYOcupaSuLugarEnElRegistro) {
  EXPECT_EQ(editor()->getText(), "Gracias por su preferencia");
  EXPECT_EQ(mdiArray[TextoRecibo_Window::kBandera], 1);
  // FOX destroys an MDI child when it closes, so ventana is not used after this line; the slot is
  // looked up through a class constant.
  ventana->handle(ventana, FXSEL(SEL_COMMAND, FXMDIChild::ID_MDI_CLOSE), nullptr);
  EXPECT_EQ(mdiArray[TextoRecibo_Window::kBandera], 0);
}

// What is stored for what the user wrote: blanks at the end go, the rest
// stays as written, quotes included.
TEST_F(TextoReciboTest, GuardaElAvisoSinLosBlancosDelFinal) {
  const struct {
    const char* escrito;
    const char* guardado;
  } casos[] = {
      {"Aviso de O'Brien", "Aviso de O'Brien"},
      {"Primera linea\n\nTercera linea\n\n\n", "Primera linea\n\nTercera linea"},
      {"Con blancos   \n \t\n", "Con blancos"},
      {"Ruta C:\\caja\\recibos; 100% seguro", "Ruta C:\\caja\\recibos; 100% seguro"},
      {"Pagos en línea: ñandú", "Pagos en línea: ñandú"},
      {"", ""},
  };
  for (const auto& caso : casos) {
    // Boxes pile up from one call to the next; clearing them lets each row be compared with its
    // own question and success notice.
    respuestas.cajas.clear();
    registra(caso.escrito);
    EXPECT_EQ(cajas(), kRegistrado) << caso.escrito;
    EXPECT_EQ(guardado(), caso.guardado) << caso.escrito;
    ventana->Read();
    EXPECT_EQ(editor()->getText(), caso.guardado) << caso.escrito;
  }
}

TEST_F(TextoReciboTest, SinConfirmarNoGuardaNada) {
  registra("Otro aviso", false);
  EXPECT_EQ(cajas(), (Cajas{{"Aviso", "Registrar ?"}}));
  EXPECT_EQ(guardado(), "Gracias por su preferencia");
}

TEST_F(TextoReciboTest, UnAvisoMasLargoQueSuColumnaSeRechaza) {
  // The limit is inclusive: a text of kCaracteres letters is stored, and the same text with one
  // more "b" is refused after the question is answered, leaving the old notice in place.
  const std::string cabe(TextoRecibo_Window::kCaracteres, 'a');
  registra((cabe + "b").c_str());
  EXPECT_EQ(cajas(), (Cajas{{"Aviso", "Registrar ?"},
                            {"Error en Validación", "El aviso no puede pasar de 1000 caracteres"}}));
  EXPECT_EQ(guardado(), "Gracias por su preferencia");
  respuestas.cajas.clear();
  registra(cabe.c_str());
  EXPECT_EQ(cajas(), kRegistrado);
  EXPECT_EQ(guardado(), cabe);
}

// The server asks for the company window's module itself.
TEST_F(TextoReciboTest, SinElModuloDeLaEmpresaElServidorLoRechaza) {
  // The modules are withdrawn after the window is open, so the refusal comes when saving: first
  // the question, then the error box.
  otorga({});
  registra("Aviso sin permiso");
  ASSERT_EQ(cajas().size(), 2u);
  EXPECT_EQ(cajas()[1].first, "Error en Validación");
  EXPECT_NE(cajas()[1].second.find("Acceso NO AUTORIZADO"), std::string::npos) << cajas()[1].second;
  EXPECT_EQ(guardado(), "Gracias por su preferencia");
}

TEST_F(TextoReciboTest, SinLaFilaDeLaEmpresaNoDiceQueGuardo) {
  // With no row to change, a confirmed save has to end in an error box and not in the success
  // notice.
  ejecutaAdmin("delete from empresa where empresaid = 1");
  ventana->Read();
  EXPECT_EQ(editor()->getText(), "");
  registra("Aviso");
  EXPECT_EQ(cajas(),
            (Cajas{{"Aviso", "Registrar ?"},
                   {"Error en Validación", "No existe el registro de la empresa: el aviso no se guardó"}}));
}

}  // namespace
