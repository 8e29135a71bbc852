// F8 ends a member's visit: the money is taken, the receipt posted whole
// and printed, its prevention check run, and the window cleared. After
// memory mode it posts every kept receipt instead, each on its own, once
// the server has accepted all of them.

#include <string>
#include <vector>

#include "cashdesk/cajero.h"
#include "cashdesk/consultascaja.h"
#include "cashdesk/wcobro.h"
#include "cashdesk/wmovicaja.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/launcher.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"

namespace {

const char* const kArchivoRecibo = "reporte.txt";

}  // namespace

long MoviCaja_Window::onCmdTotal(FXObject*, FXSelector, void*) {
  if (bMemoria) {
    mensajeInformacion(this, MBOX_OK, "ERROR", "Apague primero la memoria de movimientos");
    return 1;
  }
  trazaf("Numero de imemoria %i", iMemoria);
  if (movcaja.Movimientos.count == 0 && Memoria.empty()) return 1;
  movcaja.setIsNew(true);
  if (!Memoria.empty())
    registraMemoria();
  else
    registraRecibo();
  return 1;
}

// The server's quote, then the money, then the posting, each one round: a
// receipt the server refuses, or the teller declines, or whose payment is
// cancelled, posts nothing and takes nothing. The cash is the server's
// figure for the receipt.
void MoviCaja_Window::registraRecibo() {
  movcaja.Check();
  // "No" goes back to the receipt as it was, to be mended or posted later.
  if (pregunta(this, MBOX_YES_NO, movcaja.clase(), "Registrar ?") != MBOX_CLICKED_YES) return;
  Dinero total;
  if (!aceptaElServidor({&movcaja}, total)) return;
  trazaf("Pago Total %s", total.sql());
  if (total != Dinero() && !cobra(total)) return;
  // The receipt is a transaction of its own, sent with its COMMIT.
  try {
    movcaja.AddNew();
  } catch (const ErrorTexto& e) {
    noRegistrado(e, total);
    return;
  }
  trazaf("Recibo Con Query == %i", gReciboConQuery);
  // The receipt is posted: whatever printing says, it is not posted again.
  const long folio = movcaja.getFolio();
  try {
    imprimeRecibo(folio);
    revisaPrevencion(folio);
  } catch (const ErrorTexto& e) {
    mensajeError(this, MBOX_OK, "Error en Validación", e.what());
  }
  Clear();
}

// Lines captured after the last look-up are a receipt of their own. The
// server checks every kept receipt before any cash is taken: one it refuses
// posts none of them, and all stay kept to be mended and posted again. Each
// posts with its own member and leaves the memory once it has, so a refusal
// that comes only after the cash (another posting got there first) leaves
// the next F8 only the rest.
void MoviCaja_Window::registraMemoria() {
  if (pregunta(this, MBOX_YES_NO, movcaja.clase(), "Registrar ?") != MBOX_CLICKED_YES) return;
  std::vector<cMovCaja*> recibos;
  for (auto& [clave, guardado] : Memoria) recibos.push_back(&guardado);
  if (movcaja.Movimientos.count > 0) recibos.push_back(&movcaja);
  Dinero total;
  if (!aceptaElServidor(recibos, total)) return;
  if (!cobra(total)) return;
  if (movcaja.Movimientos.count > 0) {
    Memoria[++iMemoria] = movcaja;
    movcaja.Movimientos.RemoverTodos();
  }
  for (auto kept = Memoria.begin(); kept != Memoria.end();) {
    trazaTexto("Dando de ALTA movimiento -> ");
    // Posted in place: after a lost answer it keeps its key for the next F8.
    cMovCaja& recibo = kept->second;
    recibo.setIsNew(true);
    try {
      recibo.AddNew();
    } catch (const ErrorTexto& e) {
      noRegistrado(e, total);
      return;
    }
    kept = Memoria.erase(kept);
  }
  iMemoria = 0;
  Clear();
}

bool MoviCaja_Window::cobra(Dinero total) { return cobraEnCaja(this, total, &movcaja); }

// Each receipt's quote, one round each, before any cash: the server
// checks what the posting checks without a lock and answers the cash the
// posting takes (`efectivo`, the sum). With several kept receipts the
// refusal names the member whose receipt it is, so the teller knows which
// one to mend. A refusal shows the member's balances as the server holds
// them now.
bool MoviCaja_Window::aceptaElServidor(const std::vector<cMovCaja*>& recibos, Dinero& efectivo) {
  for (cMovCaja* recibo : recibos) {
    try {
      efectivo += recibo->Cotiza();
    } catch (const ErrorTexto& e) {
      std::string texto = e.what();
      if (recibos.size() > 1)
        texto =
            "El recibo del socio " + std::string(recibo->getClaveSocioInt()) + " no se registró: " + texto;
      mensajeError(this, MBOX_OK, "Error en Validación", texto.c_str());
      releeSaldos();
      return false;
    }
  }
  return true;
}

// Refused after the cash changed hands (another posting got there first):
// the teller must hear which way the money goes back, and sees the
// member's balances as the server now holds them.
void MoviCaja_Window::noRegistrado(const ErrorTexto& e, Dinero cobrado) {
  const char* regreso = cobrado < Dinero() ? "recupere del socio el efectivo que se le entregó"
                                           : "devuelva al socio el efectivo que entregó";
  mensajeError(this, MBOX_OK, "Error en Validación",
               (std::string(e.what()) + "\nEl recibo no se registró: " + regreso + ".").c_str());
  releeSaldos();
}

// The balances and loans of the member shown, read again from the server,
// with the lines still captured projected on them.
void MoviCaja_Window::releeSaldos() {
  try {
    movcaja.Find();
  } catch (const ErrorTexto& e) {
    mensajeError(this, MBOX_OK, "Error en Validación", e.what());
  }
  refresca();
}

void MoviCaja_Window::imprimeRecibo(long folio) {
  if (gfoliopdf != 0) {
    muestraDocumento(
        this, direccion(FXStringFormat("/imprimirfolio/imprimirfolioc/%i/%li/", gImprimeSaldos, folio) +
                        codificaParte(serie_user)));
    return;
  }
  const bool saldos =
      pregunta(this, MBOX_YES_NO, movcaja.clase(), "Desea imprimir saldos ?") == MBOX_CLICKED_YES;
  escribeArchivo(kArchivoRecibo, textoRecibo(folio, serie_user, saldos));
  if (pregunta(this, MBOX_YES_NO, movcaja.clase(), "Desea imprimir el comprobante ?") == MBOX_CLICKED_YES &&
      !mandaImprimir("lpr -l reporte.txt", Espera::Si))
    mensajeAdvertencia(
        this, MBOX_OK, movcaja.clase(),
        "No se pudo imprimir el comprobante. El recibo quedó registrado: reimprímalo cuando la "
        "impresora esté lista.");
}

void MoviCaja_Window::revisaPrevencion(long folio) {
  const std::string alerta = prevencionRecibo(folio, serie_user);
  if (alerta == "NORMAL") return;
  mensajeError(this, MBOX_OK, "Error en Validación",
               ("Verifique su enlace al navegador, alerta operacion " + alerta + " ").c_str());
  muestraDocumento(
      this, direccion(FXStringFormat("/alertapdl/alertapdlc/1/%li/", folio) + codificaParte(serie_user)));
}
