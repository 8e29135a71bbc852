// The bank movement window's commands that build a loan's disbursement and
// print the movement.

#include <cstdio>
#include <exception>

#include "banks/catalogo_bancos.h"
#include "banks/desembolso.h"
#include "banks/wmovibanco.h"
#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/launcher.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"

namespace {

// The three printed forms: the document server's form number, the text
// format's loader and the confirmation's caption.
struct FormaImpresa {
  int documento;
  void (cMoviBanco::*carga)();
  const std::string& (cMoviBanco::*texto)() const;
  const char* titulo;
};

const FormaImpresa cheque{1, &cMoviBanco::LoadFormatoCheque, &cMoviBanco::getFormatoCheque,
                          "Impresión de Cheque"};
const FormaImpresa chequePoliza{3, &cMoviBanco::LoadFormatoCheque2, &cMoviBanco::getFormatoCheque2,
                                "Impresión de Cheque"};
const FormaImpresa vale{2, &cMoviBanco::LoadFormatoVale, &cMoviBanco::getFormatoVale, "Impresión de VALE"};

// Writes the text to the file; false when the file cannot be written.
bool escribeArchivo(const char* nombre, const std::string& texto) {
  FILE* archivo = std::fopen(nombre, "w");
  if (!archivo) return false;
  const bool escrito = std::fwrite(texto.data(), 1, texto.size(), archivo) == texto.size();
  return std::fclose(archivo) == 0 && escrito;
}

}  // namespace

// With a loan key the voucher of its disbursement; without one, the bank
// line alone for the amount typed.
long MoviBanco_Window::onCmdNoPrestamo(FXObject*, FXSelector, void*) {
  return comando([this] {
    prestamo = campoPrestamo->getText();
    campoBeneficiario->disable();
    if (prestamo.empty()) {
      const auto elegido = Catalogo::TipoMoviBancos.find(tipos->getCurrentItem());
      lineaDeBanco(cuenta.text(), referencia.text(),
                   elegido == Catalogo::TipoMoviBancos.end() ? "" : elegido->second.getOperacionSumaResta(),
                   montoCapturado(monto, "CANTIDAD"), cPoliza::MoviPolizas);
    } else {
      const Desembolso desembolso =
          desembolsaPrestamo(prestamo.text(), cuenta.text(), referencia.text(), cPoliza::MoviPolizas);
      monto = dinero(desembolso.monto);
      beneficiario = desembolso.beneficiario.c_str();
      concepto = desembolso.concepto.c_str();
      textoConcepto->setText(concepto);
      concepto.trimEnd();
      if (desembolso.prestamoMovimiento > 0) movibanco.setPrestamoID(desembolso.prestamoMovimiento);
    }
    dibujaLineas(false, "%13s");
  });
}

long MoviBanco_Window::onCmdImprime(FXObject*, FXSelector sel, void*) {
  return comando([this, sel] { imprime(FXSELID(sel)); });
}

// Printing keeps its own mark: a second print asks first, and the
// reconciled mark stays the reconciliation's.
void MoviBanco_Window::imprime(FXSelector forma) {
  const FormaImpresa& f = forma == ID_CHEQUE ? cheque : forma == ID_POLIZA ? chequePoliza : vale;
  if (movibanco.getPolizaID() == 0) {
    mensajeError(this, MBOX_OK, "Error Validación", "Debe registrar antes de imprimir ...");
    return;
  }
  if (referencia != movibanco.getReferenciaMovi()) {
    mensajeAdvertencia(this, MBOX_OK, "IMPRESION DE CHEQUE",
                       "Seleccione primeramente el cheque a imprimir !!!");
    return;
  }
  if (movibanco.getImpreso() &&
      pregunta(this, MBOX_YES_NO, "REIMPRESION DE CHEQUE",
               FXStringFormat("EL CHEQUE: %s  \n\nYA FUE IMPRESO ANTERIORMENTE, \n\nESTA USTED SEGURO DE "
                              "REIMPRIMIRLO ?",
                              movibanco.getReferenciaMovi())) != MBOX_CLICKED_YES)
    return;
  if (forma == ID_CHEQUE) trazaTexto("Imprimir formato de cheque");
  if (gFormatoPoliza != 1) {
    const FXString direccion = direccionDocumento(FXStringFormat(
        "/imprimirmovibanco/imprimirmovibancoc/%d/%li", f.documento, movibanco.getMoviBancoID()));
    trazaTexto(direccion.text());
    muestraDocumento(this, direccion);
  } else {
    const FXString archivo = FXStringFormat("ID%.6li.txt", movibanco.getMoviBancoID());
    trazaTexto(archivo.text());
    (movibanco.*f.carga)();
    if (!escribeArchivo(archivo.text(), (movibanco.*f.texto)()))
      throw ErrorTexto(("No se pudo escribir el archivo de impresion " + archivo).text());
    if (pregunta(this, MBOX_YES_NO, f.titulo,
                 FXStringFormat("Verifique su impresora ...\nSe imprimira el cheque: %s",
                                movibanco.getReferenciaMovi())) != MBOX_CLICKED_YES)
      return;
    // The spooler has read the file when it ends; only then it goes.
    imprimeReporte(this, "lpr -l " + archivo);
    std::remove(archivo.text());
  }
  movibanco.MarcaImpreso();
  movibanco.setDataChanged(false);
}
