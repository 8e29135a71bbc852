// The variable rates as the administrator keeps them: the kinds through the
// server's one function, the dated values one row at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "admin/wtasainteres.h"
#include "admin/wtipotasainteres.h"
#include "admintest.h"
#include "foundation/fecha.h"
#include "support/captura.h"
#include "support/traza.h"

namespace {

// Base for both rate dialogs, which are built directly over the main window instead of being
// opened from a command.
class TasasAdminTest : public CajaAdminTest {
protected:
  template <class W>
  W* abre() {
    ingresaCon({"0217"});
    auto* dialogo = new W(caja);
    dialogo->create();
    // The fixture owns the dialog and callers only borrow the pointer; a second call to abre would
    // delete the first dialog.
    abierto.reset(dialogo);
    // Boxes recorded up to here are dropped, because the tests compare the whole list of boxes
    // exactly.
    respuestas.cajas.clear();
    return dialogo;
  }
  static void manda(FXWindow* dialogo, FXSelector id) {
    dialogo->handle(dialogo, FXSEL(SEL_COMMAND, id), nullptr);
  }

  std::unique_ptr<FXDialogBox> abierto;
};

class TiposTasaTest : public TasasAdminTest {
protected:
  void SetUp() override {
    TasasAdminTest::SetUp();
    if (HasFatalFailure()) return;
    dialogo = abre<TasaInteres_Window>();
  }
  void escribe(const char* tipo, const char* descripcion) {
    teclea(dialogo, "TipoTasaVariable:", tipo);
    busca<FXText>(dialogo)->setText(descripcion);
  }
  // Returns the rows in list order with their padding kept, so "AD " and "AD" count as different.
  std::vector<std::string> listados() {
    std::vector<std::string> textos;
    FXList* lista = busca<FXList>(dialogo);
    for (int i = 0; i < lista->getNumItems(); ++i) textos.push_back(lista->getItemText(i).text());
    return textos;
  }
  TasaInteres_Window* dialogo = nullptr;
};

// "Nuevo" makes the next save an insert, reported only when the server took
// it; a code already there gives the server's text instead.
TEST_F(TiposTasaTest, AltaGuardaLaClaveRellenaYSoloAvisaUnaAltaReal) {
  // No answer is queued for this save: an insert of a kind shows only its result, while a
  // modification asks first.
  manda(dialogo, TasaInteres_Window::ID_NUEVO);
  escribe("AD", "Tasa ajustable");
  manda(dialogo, TasaInteres_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Mensaje", "Se ha insertado la tasa correctamente "}}));
  // The brackets make the padding visible: the typed "AD" is stored as "AD ", filled to three
  // characters.
  EXPECT_EQ(consulta("select '[' || tipotasa || ']' || descripcion from tipotasa"), "[AD ]Tasa ajustable");
  EXPECT_EQ(listados(), (std::vector<std::string>{"AD "}));
  // A successful insert empties the field, while a refused one keeps what was typed.
  EXPECT_EQ(muestra(dialogo, "TipoTasaVariable:"), "");

  respuestas.cajas.clear();
  manda(dialogo, TasaInteres_Window::ID_NUEVO);
  escribe("AD", "Otra");
  manda(dialogo, TasaInteres_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "Ya existe el tipo de tasa AD"}}));
  EXPECT_EQ(consulta("select count(*) || descripcion from tipotasa group by descripcion"), "1Tasa ajustable");
  // The typed kind stays for a correction, still as an insert.
  EXPECT_EQ(muestra(dialogo, "TipoTasaVariable:"), "AD");
  EXPECT_EQ(listados(), (std::vector<std::string>{"AD "}));
  respuestas.cajas.clear();
  // ID_NUEVO is not sent again, so this save is an insert only if the refusal left the form in
  // that mode. "TIIE" is longer than three characters and is listed without padding.
  escribe("TIIE", "Otra");
  manda(dialogo, TasaInteres_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Mensaje", "Se ha insertado la tasa correctamente "}}));
  EXPECT_EQ(listados(), (std::vector<std::string>{"AD ", "TIIE"}));
  capturaVentana(*dialogo, "tasas-TasaInteres.png");
}

// Without "Nuevo" the kind last picked is modified, its code too; the values
// stored under it follow it. A kind with values is not deleted.
TEST_F(TiposTasaTest, ModificaYBorraElTipoElegido) {
  ejecutaAdmin("insert into tipotasa values ('AD ', 'Ajustable'), ('FIJ', 'Fija')");
  ejecutaAdmin(
      "insert into tasavariable (tipotasa, fechainicial, fechafinal, valor1) values "
      "('AD ', '2026-01-01', '2026-01-31', 8)");
  // The dialog was opened in SetUp, before these rows existed, so it has to read them again.
  dialogo->Load();
  FXList* lista = busca<FXList>(dialogo);
  lista->setCurrentItem(0);
  manda(dialogo, TasaInteres_Window::ID_LISTA);
  EXPECT_EQ(muestra(dialogo, "TipoTasaVariable:"), "AD ");
  EXPECT_EQ(busca<FXText>(dialogo)->getText(), "Ajustable");

  // Changes the code and the description together: "AD " becomes "AV " in tipotasa and in the
  // value row that refers to it.
  escribe("AV", "Ajustable variable");
  respuestas.respondeSi();
  manda(dialogo, TasaInteres_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Modifica tasa", "Esta seguro que quiere modificar la tasa"}}));
  EXPECT_EQ(
      consulta("select string_agg(tipotasa || '=' || descripcion, ',' order by tipotasa) from tipotasa"),
      "AV =Ajustable variable,FIJ=Fija");
  EXPECT_EQ(consulta("select tipotasa from tasavariable"), "AV ");

  struct Caso {
    const char* tipo;
    Cajas esperadas;
    const char* quedan;
  };
  // The order matters. AV is tried while both kinds exist and is refused for its stored value, so
  // both remain; FIJ has no values and goes, which leaves "AV " alone.
  const Caso casos[] = {
      {"AV",
       {{"Elimina tasa", "Esta seguro de eliminar la tasa"},
        {"Error en Validación", "El tipo de tasa AV tiene tasas registradas"}},
       "AV ,FIJ"},
      {"FIJ", {{"Elimina tasa", "Esta seguro de eliminar la tasa"}}, "AV "},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    respuestas.cajas.clear();
    // The typed code decides what is deleted: FIJ was never picked in the list. The description
    // "x" is only there because an empty one stops the command before its question.
    escribe(caso.tipo, "x");
    respuestas.respondeSi();
    manda(dialogo, TasaInteres_Window::ID_BORRAR);
    EXPECT_EQ(cajas(), caso.esperadas);
    EXPECT_EQ(consulta("select string_agg(tipotasa, ',' order by tipotasa) from tipotasa"), caso.quedan);
  }

  // Without a description nothing is sent.
  respuestas.cajas.clear();
  // No answer is queued, since both commands must stop before asking. Their boxes are compared in
  // the order sent, delete first and then save.
  escribe("AV", "");
  manda(dialogo, TasaInteres_Window::ID_BORRAR);
  manda(dialogo, TasaInteres_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(),
            (Cajas{{"Mensaje", "No hay nada que borrar "}, {"Mensaje", "Los  campos estan vacios "}}));
  EXPECT_EQ(consulta("select count(*) from tipotasa"), "1");
}

class TasasVariablesTest : public TasasAdminTest {
protected:
  void SetUp() override {
    TasasAdminTest::SetUp();
    if (HasFatalFailure()) return;
    // The server refuses a value whose kind does not exist, as the ZZ case below shows, so one
    // kind is stored beforehand.
    ejecutaAdmin("insert into tipotasa values ('AD ', 'Ajustable')");
    dialogo = abre<TipoTasaInteres_Window>();
  }
  // The caption stands beside a frame, not beside the field, so the frame is found first and the
  // date field is searched inside it.
  FXTextField* fecha(const char* etiqueta) {
    return busca<cFecha>(campoDe<FXHorizontalFrame>(dialogo, etiqueta));
  }
  // Fills the fields in the window's day/month/year form. "Valor 2:" is left alone, so a test that
  // needs it types it separately.
  void captura(const char* tipo, const char* inicio, const char* final, const char* valor1) {
    teclea(dialogo, "Tipo Tasa:", tipo);
    teclea(fecha("Fecha Inicio:"), inicio);
    teclea(fecha("Fecha Final:"), final);
    teclea(dialogo, "Valor 1:", valor1);
  }
  TipoTasaInteres_Window* dialogo = nullptr;
};

// An insert sends the typed values as the server expects them and leaves the
// record stored: the next save updates that row instead of adding another.
TEST_F(TasasVariablesTest, AltaYCambioDeUnaTasa) {
  captura("AD", "01/01/2026", "31/01/2026", "8.5");
  teclea(dialogo, "Valor 2:", "1");
  respuestas.respondeSi();
  std::vector<std::string> enviadas;
  {
    // The trace lives only for the save, and its statements are copied out before the block ends,
    // so the checks below do not depend on it.
    TrazaSentencias traza(conn);
    manda(dialogo, TipoTasaInteres_Window::ID_ACEPTAR);
    enviadas = traza.sentencias();
  }
  EXPECT_EQ(cajas(), (Cajas{{"tasasinteres", "Registrar ?"}}));
  EXPECT_TRUE(contiene(enviadas, "spitasavariable('AD ', '2026-01-01','2026-01-31',8.5,1)"));
  // The server assigns the id, so it is read back to build the expected list text and the expected
  // update call.
  const std::string id = consulta("select tasavariableid from tasavariable");
  // The columns are joined with no separator except before valor2: "AD ", the two ISO dates,
  // 8.500000, then "/1.000000".
  EXPECT_EQ(
      consulta("select tipotasa || fechainicial || fechafinal || valor1 || '/' || valor2 from tasavariable"),
      "AD 2026-01-012026-01-318.500000/1.000000");
  FXList* lista = busca<FXList>(dialogo);
  ASSERT_EQ(lista->getNumItems(), 1);
  EXPECT_EQ(lista->getCurrentItem(), 0);
  EXPECT_EQ(std::string(lista->getItemText(0).text()), id + "        AD ");

  respuestas.cajas.clear();
  // Only one field is retyped. The update still sends the whole row, so the dates and the 1 of
  // "Valor 2:" must have stayed in the form.
  teclea(dialogo, "Valor 1:", "12.5");
  respuestas.respondeSi();
  {
    TrazaSentencias traza(conn);
    manda(dialogo, TipoTasaInteres_Window::ID_ACEPTAR);
    enviadas = traza.sentencias();
  }
  EXPECT_EQ(cajas(), (Cajas{{"tasasinteres", "Guardar cambios realizados ?"}}));
  EXPECT_TRUE(contiene(enviadas, "sputasavariable(" + id + ",'AD ','2026-01-01','2026-01-31',12.5,1)"));
  // The count of 1 rules out a second row, and the maximum is then the value of that single row.
  EXPECT_EQ(consulta("select count(*) || '/' || max(valor1) from tasavariable"), "1/12.500000");
  capturaVentana(*dialogo, "tasas-TipoTasaInteres.png");
}

// What the server or the window refuses shows its text and stores nothing;
// what the window itself refuses is never asked to be registered.
TEST_F(TasasVariablesTest, LoRechazadoNoSeGuarda) {
  struct Caso {
    const char* tipo;
    const char* inicio;
    const char* final;
    const char* valor1;
    // True when the refusal comes from the server, after the question was answered; false when the
    // window stops the save before asking.
    bool preguntado;
    const char* mensaje;
  };
  // The first three rows reach the server: 1 February falls after 31 January, ZZ is not stored,
  // and -1 is negative. The last three stop in the window: 31 February is no date, and two
  // required fields are empty.
  const Caso casos[] = {
      {"AD", "01/02/2026", "31/01/2026", "8", true,
       "La fecha final no puede ser anterior a la fecha de inicio"},
      {"ZZ", "01/01/2026", "31/01/2026", "8", true, "No existe el tipo de tasa ZZ"},
      {"AD", "01/01/2026", "31/01/2026", "-1", true, "El valor 1 no puede ser negativo"},
      {"AD", "31/02/2026", "31/03/2026", "8", false, "La fecha capturada no es válida"},
      {"", "01/01/2026", "31/01/2026", "8", false, "No se especifico el tipo de tasa"},
      {"AD", "", "31/01/2026", "8", false, "No se especifico la fecha de inicio"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensaje);
    respuestas.cajas.clear();
    // Starts each case as a new record, so the expected question is "Registrar ?" and not the one
    // for changes.
    manda(dialogo, TipoTasaInteres_Window::ID_NUEVO);
    captura(caso.tipo, caso.inicio, caso.final, caso.valor1);
    Cajas esperadas;
    // The answer is queued only where a question is due, so none is left over for a later case.
    if (caso.preguntado) {
      respuestas.respondeSi();
      esperadas.emplace_back("tasasinteres", "Registrar ?");
    }
    esperadas.emplace_back("Error en Validación", caso.mensaje);
    manda(dialogo, TipoTasaInteres_Window::ID_ACEPTAR);
    EXPECT_EQ(cajas(), esperadas);
    EXPECT_EQ(consulta("select count(*) from tasavariable"), "0");
  }
}

// A row picked in the list is the one shown and the one deleted; after
// "Nuevo" "Borrar" has nothing to delete.
TEST_F(TasasVariablesTest, ElegirYBorrar) {
  // Both rows share the kind and differ in dates and values, so 8 or 9.25 tells which row was
  // shown or deleted.
  ejecutaAdmin(
      "insert into tasavariable (tipotasa, fechainicial, fechafinal, valor1, valor2) values "
      "('AD ', '2026-01-01', '2026-01-31', 8, 0), ('AD ', '2026-02-01', '2026-02-28', 9.25, 1)");
  dialogo->Load();
  FXList* lista = busca<FXList>(dialogo);
  ASSERT_EQ(lista->getNumItems(), 2);
  lista->setCurrentItem(1);
  manda(dialogo, TipoTasaInteres_Window::ID_LISTA);
  // This window shows the kind without its padding, while the kinds window shows "AD ".
  EXPECT_EQ(muestra(dialogo, "Tipo Tasa:"), "AD");
  // Runs a GUI update pass over the widgets before the date field is read.
  app.forceRefresh();
  EXPECT_EQ(std::string(fecha("Fecha Inicio:")->getText().text()), "01/02/2026");
  EXPECT_EQ(muestra(dialogo, "Valor 1:"), "9.25");

  respuestas.respondeSi();
  manda(dialogo, TipoTasaInteres_Window::ID_BORRAR);
  EXPECT_EQ(cajas(), (Cajas{{"tasasinteres", "Borrar el registro ?"}}));
  // Had both rows stayed, the result would hold two values with a comma between them.
  EXPECT_EQ(consulta("select string_agg(valor1::text, ',') from tasavariable"), "8.000000");
  EXPECT_EQ(lista->getNumItems(), 1);

  manda(dialogo, TipoTasaInteres_Window::ID_NUEVO);
  // A yes is queued although nothing should be deleted, so a question asked by mistake would be
  // accepted and the missing row would show in the count.
  respuestas.respondeSi();
  manda(dialogo, TipoTasaInteres_Window::ID_BORRAR);
  EXPECT_EQ(consulta("select count(*) from tasavariable"), "1");
  EXPECT_EQ(muestra(dialogo, "Valor 1:"), "0");
}

}  // namespace
