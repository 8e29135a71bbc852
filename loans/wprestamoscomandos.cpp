#include <cstdio>

#include "catalog/autoriza.h"
#include "catalog/catalogo.h"
#include "foundation/conexiones.h"
#include "foundation/desplegables.h"
#include "foundation/dialogos.h"
#include "foundation/dinero.h"
#include "foundation/fecha.h"
#include "foundation/launcher.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/wcalendar.h"
#include "loans/formacredito.h"
#include "loans/formaprestamo.h"
#include "loans/wamortizacion.h"
#include "loans/wbusquedaprestamo.h"
#include "loans/wprestamos.h"
#include "loans/wsobreprestamo.h"
#include "members/datosgenerales.h"

// The loan window's commands besides loading and saving: the schedule and
// its previews, the date pickers, the papers and pages of a stored loan, the
// write-off, the PROCAMPO figures, the over-loan and the look-ups.

namespace {

// Documents 1 to 4 are recorded each time they are printed.
constexpr int kDocumentosRegistrados = 4;

FXString sinCeros(const date& fecha) {
  return FXStringFormat("%d/%d/%d", fecha.day(), fecha.month(), fecha.year());
}

// What the schedule needs: amount, first payment, type, instalments, a
// period and the grant date.
bool calendarioCompleto(const cPrestamos& p) {
  return p.getMontoPrestamo() > Dinero() && p.getFecha_1er_Pago().valid() && *p.getTipoPrestamoID() &&
         p.getNumero_De_Amor() > 0 && (p.getDias_De_Cobro() > 0 || p.getMeses_De_Cobro() > 0) &&
         p.getFecha_Otorga().valid();
}

}  // namespace

long Prestamos_Window::onCmdPrimerPago(FXObject*, FXSelector, void*) {
  try {
    return revisaCalendario() ? 1 : 0;
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
    return 0;
  }
}

// When the schedule is complete its table is built and its maturity shown;
// a failure of the table's generation is thrown to the caller.
bool Prestamos_Window::revisaCalendario() {
  if (!Update()) return false;
  if (!calendarioCompleto(prestamo)) {
    mensajeError(this, MBOX_OK, "Error Validación", "Verifique y/o complete los datos del prestamo");
    return false;
  }
  prestamo.GeneraTabla();
  muestraFecha(txtVencimiento, prestamo.getFecha_Vencimiento());
  return true;
}

long Prestamos_Window::onCmdTipo_Garantia(FXObject*, FXSelector, void*) {
  if (const cTipo_Garantia* garantia = elegido(Catalogo::Tipo_Garantia, cmbGarantia))
    claveGarantia = garantia->getClaveGarantia();
  onCmdPrimerPago(nullptr, 0, nullptr);
  return 1;
}

// The grant, valuation and bureau dates open the picker on their date; the
// first payment does too when it has one, else it takes its default from the
// grant date and the period.
long Prestamos_Window::onCmdCalendario(FXObject*, FXSelector sel, void*) {
  switch (FXSELID(sel)) {
    case ID_CAL_OTORGA:
      eligeFecha(this, *txtFechaOtorga, "%d/%d/%d");
      break;
    case ID_CAL_VALUACION:
      eligeFecha(this, *txtFechaValuacion, "%d/%d/%d");
      break;
    case ID_CAL_REGISTRO:
      eligeFecha(this, *txtFechaRegistro, "%d/%d/%d");
      break;
    default:
      if (fechaDeTexto(txtPrimerPago->getText()).year() > 0) {
        eligeFecha(this, *txtPrimerPago, "%d/%d/%d");
        break;
      }
      txtPrimerPago->setText(sinCeros(
          primerPagoPorOmision(fechaDe(txtFechaOtorga), enteroDe(txtDiasDeCobro), enteroDe(txtDiaDeCobro))));
  }
  return 1;
}

void Prestamos_Window::muestraTabla() {
  Amortizacion_Window tabla(this, prestamo);
  ejecutaModal(tabla, PLACEMENT_SCREEN);
}

long Prestamos_Window::onCmdTablaAmor(FXObject*, FXSelector, void*) {
  std::puts("Entrando a tabla de amortizacion");
  try {
    if (!revisaCalendario()) return 1;
    prestamo.setMontoPrestamo(montoDe(txtMonto, "Monto"));
    prestamo.setNumero_De_Amor(enteroDe(txtAmortizaciones));
    if (prestamo.Check()) muestraTabla();
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The typed schedule paid every `dias` days instead: `factor` instalments
// for each one typed monthly (or every period of more than four weeks),
// the first `dias` days after the grant. Only `prestamo` changes: the form
// keeps the typed schedule, which a save stores.
void Prestamos_Window::vistaPrevia(int dias, int factor) {
  try {
    if (!revisaCalendario()) return;
    prestamo.setMontoPrestamo(montoDe(txtMonto, "Monto"));
    prestamo.setFecha_1er_Pago(prestamo.getFecha_Otorga() + dias);
    const int amortizaciones = enteroDe(txtAmortizaciones);
    const int meses = enteroDe(txtMeses);
    if (enteroDe(txtDiasDeCobro) > 28) prestamo.setNumero_De_Amor(amortizaciones * factor);
    if (meses > 0) prestamo.setNumero_De_Amor(amortizaciones * meses * factor);
    prestamo.setDias_De_Cobro(dias);
    prestamo.setMeses_De_Cobro(0);
    prestamo.setDia_Mes_Cobro(0);
    prestamo.GeneraTabla();
    if (prestamo.Check()) muestraTabla();
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
}

long Prestamos_Window::onCmdTablaAmorSemanal(FXObject*, FXSelector, void*) {
  vistaPrevia(7, 4);
  return 1;
}

long Prestamos_Window::onCmdTablaAmorQuincenal(FXObject*, FXSelector, void*) {
  vistaPrevia(15, 2);
  return 1;
}

// The loan on the form, found again and shown before anything is done to
// it. Without one, the command's message.
bool Prestamos_Window::prestamoRegistrado(const char* mensaje, bool avisaSiNoSeEncuentra) {
  if (prestamo.getPrestamoID() <= 0) {
    mensajeError(this, MBOX_OK, "Error en Validación", mensaje);
    return false;
  }
  prestamo.setIsNew(true);
  prestamo.setReferenciaPrestamo(txtReferencia->getText().text());
  prestamo.Find();
  Read();
  if (!prestamo.IsNew() && prestamo.getPrestamoID() > 0) return true;
  if (avisaSiNoSeEncuentra) mensajeError(this, MBOX_OK, "Error en Validación", mensaje);
  return false;
}

void Prestamos_Window::abrePagina(const FXString& ruta) {
  const FXString direccion = direccionDocumento(ruta);
  std::puts(direccion.text());
  muestraDocumento(this, direccion);
}

// Documents 1 to 4 are recorded as printed before their page opens; one the
// server does not record is not opened.
long Prestamos_Window::onCmdImprimir(FXObject*, FXSelector sel, void*) {
  const char* mensaje = "Debe registrar primeramente el prestamo para poder imprimir los formatos";
  try {
    if (!prestamoRegistrado(mensaje, true)) return 1;
    const int documento = FXSELID(sel) - ID_IMPRIME_CONTRATO + 1;
    if (documento <= kDocumentosRegistrados)
      ejecutaEscritura(
          sqlf("select * from spdocumentoimpreso(1,'%s',%i);", prestamo.getReferenciaPrestamo(), documento),
          connEnUso(), Traza::Si);
    abrePagina(FXStringFormat("/imprimirprestamo/imprimirprestamoc/%d/", documento) +
               codificaParte(prestamo.getReferenciaPrestamo()));
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Prestamos_Window::onCmdGarantia(FXObject*, FXSelector, void*) {
  try {
    if (!prestamoRegistrado("Debe registrar primeramente el prestamo para registrar garantias", false))
      return 1;
    abrePagina(FXStringFormat("/controldegarantias/crearcontroldegarantias/%li/%li", prestamo.getPrestamoID(),
                              prestamo.getSolicitudPrestamoID()));
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Prestamos_Window::onCmdMinistracion(FXObject*, FXSelector, void*) {
  try {
    if (!prestamoRegistrado("Debe registrar primeramente el prestamo para registrar la ministracion", false))
      return 1;
    abrePagina("/ministrarprestamo/ministrar?referenciaprestamo=" +
               codificaParte(prestamo.getReferenciaPrestamo()));
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Prestamos_Window::onCmdEditaAmor(FXObject*, FXSelector, void*) {
  try {
    if (!prestamoRegistrado("Debe registrar primeramente el prestamo para editar amortizaciones", false))
      return 1;
    abrePagina(
        FXStringFormat("/ministrarprestamo/editaramortizacion?prestamoid=%li", prestamo.getPrestamoID()));
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Prestamos_Window::onCmdSubeAmor(FXObject*, FXSelector, void*) {
  try {
    if (!prestamoRegistrado("Debe registrar primeramente el prestamo para subir amortizaciones", false))
      return 1;
    abrePagina(
        FXStringFormat("/ministrarprestamo/subeamortizacion?prestamoid=%li", prestamo.getPrestamoID()));
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Only the loan the form showed is written off: a reference typed over it
// is only found and shown.
long Prestamos_Window::onCmdCastigo(FXObject*, FXSelector, void*) {
  try {
    const long mostrado = prestamoId;
    if (!prestamoRegistrado("Debe seleccionar el prestamo para castigarlo", false)) return 1;
    if (prestamo.getPrestamoID() != mostrado) return 1;
    if (!autoriza(this, "CASTIGO")) return 1;
    ejecutaEscritura(sqlf("select * from castigoprestamo(%li);", prestamo.getPrestamoID()), connEnUso(),
                     Traza::Si);
    mensajeInformacion(this, MBOX_OK, "Prestamo Castigado", "Transacción exitosa");
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Prestamos_Window::onCmdSobrePrestamo(FXObject*, FXSelector, void*) {
  try {
    SobrePrestamo_Window dialogo(this, &prestamo);
    ejecutaModal(dialogo);
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The programme amount and its commissions; what is handed over becomes
// the loan's amount. The interest is not computed here.
long Prestamos_Window::onCmdCalProcampo(FXObject*, FXSelector, void*) {
  try {
    tabProcampo.calcula(txtMonto);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Prestamos_Window::onCmdGuardaComplementarios(FXObject*, FXSelector, void*) {
  try {
    if (!Update() || prestamo.IsNew()) return 1;
    if (pregunta(this, MBOX_YES_NO, "Prestamo", "Registrar ?") != MBOX_CLICKED_YES) return 1;
    prestamo.UpdateComplementarios();
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Prestamos_Window::onCmdNuevoAval(FXObject*, FXSelector, void*) {
  nuevoAval(this, prestamo.Avales);
  ResizeTabla();
  return 1;
}

long Prestamos_Window::onCmdEditAval(FXObject*, FXSelector, void* ptr) {
  if (editaAval(this, prestamo.Avales, ptr ? static_cast<FXTablePos*>(ptr)->row : -1))
    prestamo.setDataChanged(true);
  ResizeTabla();
  return 1;
}

// A member search starts a new loan for the member chosen.
long Prestamos_Window::onCmdBusquedaSocio(FXObject* origen, FXSelector, void*) {
  try {
    const FXString clave = txtSocio->getText();
    Clear();
    if (origen == txtSocio) txtSocio->setText(clave);
    cSocio& socio = prestamo;
    if (!socioPedido(this, origen, txtSocio, socio)) return 1;
    txtSocio->setText(socio.getClaveSocioInt());
    muestraNombre();
    llenaAvalados(tblAvalados, socio.getSocioID(), connEnUso());
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Prestamos_Window::onCmdBusquedaSujeto(FXObject*, FXSelector, void*) {
  try {
    cSujeto persona;
    if (!eligePersona(this, "", persona)) return 1;
    txtSujeto->setText(
        FXStringFormat("%s %s %s", persona.getNombre(), persona.getPaterno(), persona.getMaterno()));
    if (persona.getSujetoID() > 0) prestamo.setSujetoID(persona.getSujetoID());
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long Prestamos_Window::onCmdBusquedaPrestamo(FXObject*, FXSelector, void*) {
  if (txtSocio->getText().empty()) {
    mensajeError(this, MBOX_OK, "Error", "Debe capturar primeramente el socio.");
    return 1;
  }
  try {
    txtReferencia->setText(eligePrestamo(this, txtSocio->getText().text()));
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
    return 1;
  }
  return onCmdFind(nullptr, 0, nullptr);
}
