#include <cstdio>
#include <cstdlib>

#include "catalog/autoriza.h"
#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/dialogoarchivo.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/launcher.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "loans/formaprestamo.h"
#include "loans/prestamos.h"
#include "loans/wscoring.h"
#include "loans/wsolicitudprestamo.h"

// The application window's commands besides finding and saving: the
// guarantors, the scoring, the payment capacity, PROCAMPO, cancelling, the
// papers and the spreadsheet, and the committee's resolution with the loan
// or credit line generated from it.

namespace {

// The module that may generate a loan or a credit line.
constexpr const char* kModuloGeneracion = "2972";

// The papers and pages of a stored application, in the order of their
// command ids: the path on the document server, whether it carries the
// application's number (else its id) and what an unsaved application is
// told (nothing for the papers).
struct Documento {
  const char* ruta;
  bool porNumero;
  const char* sinSolicitud;
};

const Documento kDocumentos[] = {
    {"/imprimirsolprestamo/imprimirsolprestamoc/%li/1", true, nullptr},
    {"/imprimirsolprestamo/imprimirsolprestamoc/%li/2", true, nullptr},
    {"/imprimirsolprestamo/imprimirsolprestamoc/%li/3", true, nullptr},
    {"/imprimirsolprestamo/imprimirsolprestamoc/%li/4", true, nullptr},
    {"/imprimirsolprestamo/imprimirsolprestamoc/%li/5", true, nullptr},
    {"/controldegarantias/crearcontroldegarantias/0/%li", false,
     "Debe registrar primeramente la solicitud para registrar las garantias"},
    {"/imprimiranalisis/imprimiranalisisc/%li/1", true,
     "Debe registrar primeramente la solicitud para imprimir un análisis"},
};

// The spreadsheet the officer picks; empty when none was picked.
FXString eligeHoja(FXWindow* duenio) {
  DialogoArchivo dialogo(duenio, "Importar Archivo");
  dialogo.setPatternList("Hoja Calculo xls (*.xls)");
  if (!ejecutaModal(dialogo, PLACEMENT_OWNER)) return FXString::null;
  const FXString archivo = dialogo.getFilename();
  fxmessage("Archivo=\"%s\"\n", archivo.text());
  return archivo;
}

}  // namespace

long SolicitudPrestamo_Window::onCmdNuevoAval(FXObject*, FXSelector, void*) {
  nuevoAval(this, solicitud.Avales);
  ResizeTabla();
  return 1;
}

// Opening a guarantor marks the application changed, even when the dialog
// is closed without a change.
long SolicitudPrestamo_Window::onCmdEditAval(FXObject*, FXSelector, void* ptr) {
  if (editaAval(this, solicitud.Avales, ptr ? static_cast<FXTablePos*>(ptr)->row : -1))
    solicitud.setDataChanged(true);
  ResizeTabla();
  return 1;
}

long SolicitudPrestamo_Window::onCmdScoring(FXObject*, FXSelector, void*) {
  try {
    Scoring_Window dialogo(this, &solicitud);
    ejecutaModal(dialogo, PLACEMENT_SCREEN);
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The totals show before the server answers with the capacity and its
// percentage; without an answer both stay as they were.
long SolicitudPrestamo_Window::onCmdCapacidadPago(FXObject*, FXSelector, void*) {
  try {
    sumaIngresos();
    muestraCapacidad();
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// What is handed over becomes the amount asked; the interest is not
// computed here.
long SolicitudPrestamo_Window::onCmdCalProcampo(FXObject*, FXSelector, void*) {
  try {
    tabProcampo.calcula(txtMonto);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long SolicitudPrestamo_Window::onCmdCancelar(FXObject*, FXSelector, void*) {
  if (solicitud.getSolicitudPrestamoID() <= 0) return 1;
  if (pregunta(this, MBOX_YES_NO, solicitud.clase(), "CANCELAR") != MBOX_CLICKED_YES) return 1;
  try {
    solicitud.Cancelar();
    mensajeInformacion(this, MBOX_OK, solicitud.clase(), "Transacción exitosa");
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long SolicitudPrestamo_Window::onCmdDocumento(FXObject*, FXSelector sel, void*) {
  const Documento& documento = kDocumentos[FXSELID(sel) - ID_IMPRIMIRSOLICITUD];
  if (solicitud.getSolicitudPrestamoID() <= 0) {
    if (documento.sinSolicitud) mensajeError(this, MBOX_OK, "Error en Validación", documento.sinSolicitud);
    return 1;
  }
  const long numero = documento.porNumero ? solicitud.getNoSolicitud() : solicitud.getSolicitudPrestamoID();
  const FXString direccion = direccionDocumento(FXStringFormat(documento.ruta, numero));
  std::puts(direccion.text());
  muestraDocumento(this, direccion);
  return 1;
}

// A stored sheet opens; without one the officer picks a file, which is
// stored with a saved application.
long SolicitudPrestamo_Window::onCmdHoja(FXObject*, FXSelector, void*) {
  try {
    if (solicitud.LoadHoja()) {
      muestraDocumento(this, solicitud.getRutaHoja().c_str());
      return 1;
    }
    const FXString archivo = eligeHoja(this);
    if (archivo.empty()) return 1;
    std::puts("Capturando Hoja");
    if (solicitud.getSolicitudPrestamoID() <= 0) {
      mensajeError(this, MBOX_OK, "Error en Validación", "Debe estar registrada primeramente la Solicitud.");
      return 1;
    }
    solicitud.SaveHoja(archivo.text());
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Only a stored sheet is replaced: the new one takes its place in one
// statement, so a failure keeps the old.
long SolicitudPrestamo_Window::onCmdSustituirHoja(FXObject*, FXSelector, void*) {
  try {
    if (!solicitud.LoadHoja()) return 1;
    const FXString archivo = eligeHoja(this);
    if (archivo.empty()) return 1;
    std::puts("Capturando Hoja");
    solicitud.SaveHoja(archivo.text());
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

bool SolicitudPrestamo_Window::autorizada() const { return cmbResolucion->getCurrentItem() == 2; }

// A button left enabled by an earlier "AUTORIZADO" tells why it generates
// nothing instead of staying silent.
bool SolicitudPrestamo_Window::generable() {
  if (!autoriza(this, kModuloGeneracion)) return false;
  if (autorizada()) return true;
  mensajeError(this, MBOX_OK, "Error en Validación",
               "La solicitud no está autorizada: elija AUTORIZADO en \"Resolución:\" del Comité");
  return false;
}

// An authorised application may become a credit line when it has a credit
// limit, else a loan, whose next reference shows.
long SolicitudPrestamo_Window::onCmdResolucion(FXObject*, FXSelector, void*) {
  if (!autorizada()) return 1;
  try {
    const bool linea = montoCapturado(txtLimite->getText(), "Limite de crédito") > Dinero();
    linea ? btnGeneraLinea->enable() : btnGeneraLinea->disable();
    linea ? btnGeneraPrestamo->disable() : btnGeneraPrestamo->enable();
    if (linea) return 1;
    cPrestamos siguiente;
    txtPrestamo->setText(siguiente.NextPrestamo());
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

DatosGeneracion SolicitudPrestamo_Window::datosGeneracion() const {
  DatosGeneracion d;
  d.claveSocio = txtSocio->getText().text();
  d.referencia = txtPrestamo->getText().text();
  d.monto = montoDe(txtMonto, "Monto");
  d.abonos = enteroDe(txtAbonos);
  d.tipoPrestamo = tipoPrestamoId;
  d.finalidad = claveFinalidad;
  d.garantia = claveGarantia;
  d.tasaNormal = realDe(txtTasaNormal, "Tasa Normal");
  d.tasaMoratoria = realDe(txtTasaMoratorio, "Moratorio");
  d.diasDeCobro = enteroDe(txtDias);
  d.mesesDeCobro = enteroDe(txtMeses);
  d.diaMesCobro = enteroDe(txtDiaCobro);
  d.entrega = fechaDe(txtEntrega);
  d.primerPago = fechaDe(txtPrimerPago);
  d.folioprocampo = tabProcampo.folio->getText().text();
  d.nohectareas = realDe(tabProcampo.hectareas, "No. de hect.");
  const PestanaProcampo::Cifras procampo = tabProcampo.cifras();
  d.credxhec = procampo.credxhec;
  d.comxhec = procampo.comxhec;
  d.comxch = procampo.comxch;
  d.interes = procampo.interes;
  d.montoentregado = procampo.entregado;
  d.comasesor = procampo.comasesor;
  d.montoprocampo = procampo.monto;
  d.diadecorte = enteroDe(txtDiaCorte);
  d.porcentajepagominimo = realDe(txtPagoMinimo, "Porcentaje pago minimo");
  d.diadepago = enteroDe(txtDiaPago);
  d.gastoscobranza = montoDe(txtGastosCobranza, "Gastos cobranza");
  d.limitedecredito = montoDe(txtLimite, "Limite de crédito");
  return d;
}

// The form is stored with the loan, in one transaction: the server
// generates only from an application stored as authorised, and only once.
long SolicitudPrestamo_Window::onCmdGeneraPrestamo(FXObject*, FXSelector, void*) {
  if (!generable()) return 1;
  if (pregunta(this, MBOX_YES_NO, "Prestamo", "Registrar ?") != MBOX_CLICKED_YES) return 1;
  try {
    Update();
    solicitud.setDataChanged(true);
    solicitud.GeneraPrestamo(datosGeneracion());
    btnGeneraPrestamo->disable();
    mensajeInformacion(this, MBOX_OK, "Prestamo", "Transacción exitosa");
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// The form is stored with the line, in one transaction; the reference the
// server gave the line shows in "Prestamo:".
long SolicitudPrestamo_Window::onCmdGeneraLinea(FXObject*, FXSelector, void*) {
  if (!generable()) return 1;
  if (pregunta(this, MBOX_YES_NO, "Prestamo", "Registrar ?") != MBOX_CLICKED_YES) return 1;
  try {
    txtPrestamo->setText(solicitud.NextLinea().c_str());
    Update();
    solicitud.setDataChanged(true);
    txtPrestamo->setText(solicitud.GeneraLinea(datosGeneracion()).c_str());
    btnGeneraLinea->disable();
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}
