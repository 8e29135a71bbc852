#ifndef TESTS_CASHDESK_VENTANACAJA_H
#define TESTS_CASHDESK_VENTANACAJA_H

#include <fx.h>

#include <string>
#include <utility>
#include <vector>

#include "cajabd.h"
#include "cashdesk/cajero.h"
#include "cashdesk/wmovcajad.h"
#include "cashdesk/wmovicaja.h"
#include "cashdesk/wpago.h"
#include "foundation/parametros.h"
#include "support/ventanas.h"

// The teller's window over the cash desk's fixture, on the branch "0001"
// (the fixture's member key), the company taking cash through the payment
// dialog. Savings ("AH") charge 4.00 a movement and 16 % VAT on it. Every
// box is answered by script.
class VentanaCajaTest : public CajaBDTest {
protected:
  using Cajas = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override {
    CajaBDTest::SetUp();
    if (HasFatalFailure()) return;
    gSabana = 0;
    gfoliopdf = 0;
    ejecuta(
        "update empresa set sabana = 0;"
        "update tipomovimiento set comision = 4, porivacomision = 16 where tipomovimientoid = 'AH';");
    Catalogo::LoadTipoMovimiento();
    copiaCampo(gsucid, "0001");
    Memoria.clear();
    bMemoria = false;
    iMemoria = 0;
    principal = new FXMainWindow(&app, "Caja", nullptr, nullptr, DECOR_ALL, 0, 0, 1200, 800);
    principal->create();
    ventana = new MoviCaja_Window(principal);
    ventana->create();
  }
  void TearDown() override {
    delete ventana;
    delete principal;
    Memoria.clear();
    bMemoria = false;
    iMemoria = 0;
    CajaBDTest::TearDown();
  }

  void manda(FXSelector id, void* dato = nullptr) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), dato); }
  Cajas cajas() {
    Cajas mostradas;
    for (const CajaMostrada& caja : respuestas.cajas) mostradas.emplace_back(caja.titulo, caja.texto);
    respuestas.cajas.clear();
    return mostradas;
  }

  // F3 on a member key.
  void consulta(const char* clave) {
    ventana->campoClave()->setText(clave);
    manda(MoviCaja_Window::ID_CONSULTA);
  }
  // F4 or F5 with the capture dialog filled as a teller does.
  void captura(FXSelector comando, const char* tipo, const char* importe) {
    respuestas.alEjecutar([tipo, importe](FXDialogBox& d) -> FXuint {
      auto& dialogo = dynamic_cast<MovCajaD_Window&>(d);
      dialogo.create();
      teclea(dialogo.campoTipo(), tipo);
      dialogo.campoImporte()->setText(importe);
      dialogo.handle(&dialogo, FXSEL(SEL_COMMAND, MovCajaD_Window::ID_AGREGAR), nullptr);
      return 1;
    });
    manda(comando);
  }
  // The payment dialog answered with one amount; the change it showed.
  void paga(const char* importe, std::string* cambio = nullptr) {
    respuestas.alEjecutar([importe, cambio](FXDialogBox& d) -> FXuint {
      auto& dialogo = dynamic_cast<Pago_Window&>(d);
      dialogo.create();
      teclea(dialogo.campoImporte(), importe);
      if (cambio) *cambio = dialogo.campoCambio()->getText().text();
      return 1;
    });
  }
  // F8 answered as a teller does: yes to posting, the money paid (its box
  // acknowledged), and the two printing questions.
  void registra(const char* importe, bool saldos, bool imprime, std::string* cambio = nullptr) {
    respuestas.respondeSi();
    if (importe) {
      paga(importe, cambio);
      respuestas.responde(MBOX_CLICKED_OK);
    }
    respuestas.responde(saldos ? MBOX_CLICKED_YES : MBOX_CLICKED_NO);
    respuestas.responde(imprime ? MBOX_CLICKED_YES : MBOX_CLICKED_NO);
    manda(MoviCaja_Window::ID_TOTAL);
  }
  // A loan of 1,000.00 in three monthly instalments granted to the member
  // in January of last year, so all of it is due, and paid out from the
  // general till; its id.
  long prestamoDeMil(const char* tasaMoratoria = "36") {
    const long id = std::stol(valor(
        sqlf("select spiprestamos('PR00000009',1000,1000,3,'2025-01-01','2025-04-01','F',24,%s,%li,0,1,1,"
             "'2025-02-01','HIP',0,'VIG','CON',1,2,0,NULL,0,0,0,0,0,0,'2025-01-01','N',0,0,0,0)",
             tasaMoratoria, socioId)));
    entrega("PR00000009", socioId, 1000);
    return id;
  }
  // A row of a table as its cells read.
  static std::vector<std::string> fila(FXTable* tabla, int r) {
    std::vector<std::string> celdas;
    for (int c = 0; c < tabla->getNumColumns(); ++c) celdas.push_back(tabla->getItemText(r, c).text());
    return celdas;
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  FXMainWindow* principal = nullptr;
  MoviCaja_Window* ventana = nullptr;
};

#endif
