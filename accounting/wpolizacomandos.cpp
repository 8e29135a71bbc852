// The commands of the voucher window: saving, numbering, looking up,
// browsing, lines, copies, templates, cancelling and printing.

#include <cstdio>
#include <exception>
#include <vector>

#include "accounting/tipospoliza.h"
#include "accounting/wmovipolizas.h"
#include "accounting/wnavegapoliza.h"
#include "accounting/wpoliza.h"
#include "accounting/wpolizas.h"
#include "accounting/wprepoliza.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/launcher.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"

namespace {

const char* const kExito = "Transacción exitosa";
const char* const kPreguntaImpresion = "Desea realizar la Impresión de la Poliza ?";

bool confirma(FXWindow* ventana, const char* titulo, const char* texto) {
  return pregunta(ventana, MBOX_YES_NO, titulo, texto) == MBOX_CLICKED_YES;
}

void informa(FXWindow* ventana, const char* texto) {
  mensajeInformacion(ventana, MBOX_OK, poliza.clase(), texto);
}

}  // namespace

// A command that fails shows why (its transaction's guard has already
// rolled it back); the form keeps what it showed.
template <class Accion>
long Poliza_Window::comando(Accion accion) {
  try {
    accion();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

void Poliza_Window::muestraEncontrada(bool encontrada, const char* mensaje) {
  if (encontrada)
    Read();
  else
    informa(this, mensaje);
}

// Success is told only once the voucher is stored: a confirmed new voucher
// is always written, whatever its change mark says.
long Poliza_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  return comando([this] {
    bLocal = true;
    Update();
    poliza.Check();
    if (poliza.IsNew()) {
      if (!confirma(this, poliza.clase(), "Registrar ?")) return;
      poliza.setDataChanged(true);
      poliza.AddNew();
    } else {
      if (!confirma(this, poliza.clase(), "Guardar cambios realizados ?")) return;
      poliza.Update();
      poliza.FindID();
    }
    if (guardada()) informa(this, kExito);
  });
}

// A new voucher has no id until it is stored.
long Poliza_Window::onCmdNuevo(FXObject*, FXSelector, void*) {
  Clear();
  poliza.setIsNew(true);
  poliza.setPolizaID(0);
  poliza.setSerie(serie_user);
  serie = serie_user;
  return 1;
}

long Poliza_Window::onCmdSiguiente(FXObject*, FXSelector, void*) {
  return comando([this] {
    Update();
    Clear();
    poliza.setPolizaID(0);
    poliza.Consecutivo();
    Read();
    textoConcepto->setText(FXString::null);
    poliza.setIsNew(true);
  });
}

// Without a number or a kind there is nothing to look up.
long Poliza_Window::onCmdFind(FXObject*, FXSelector, void*) {
  return comando([this] {
    Update();
    if (numero == 0 || tipo.empty()) {
      informa(this, "Registro NO encontrado");
      return;
    }
    poliza.Find();
    muestraEncontrada(!poliza.IsNew(), "Registro NO encontrado");
  });
}

long Poliza_Window::onCmdBusqueda(FXObject* sender, FXSelector selector, void* dato) {
  gFecha = fechaDeTexto(fecha);
  lnumero_poliza = 0;
  {
    BusquedaPoliza_Window busqueda(this, gFecha, tipo.text());
    ejecutaModal(busqueda);
  }
  numero = static_cast<FXint>(lnumero_poliza);
  return onCmdFind(sender, selector, dato);
}

long Poliza_Window::onCmdTipoPoliza(FXObject*, FXSelector, void*) {
  const int elegido = tipos->getCurrentItem();
  if (elegido >= 0 && elegido < kTiposPoliza) tipo = kLetrasTipoPoliza[elegido];
  return 1;
}

long Poliza_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(this, *campoFecha, "%d/%d/%d");
  fecha = campoFecha->getText();
  return 1;
}

long Poliza_Window::onCmdNewMov(FXObject*, FXSelector, void*) {
  if (cancelada) return 1;
  return comando([this] {
    {
      MovPoliza_Window linea(this, poliza, -1);
      ejecutaModal(linea);
    }
    const int lineas = static_cast<int>(cPoliza::MoviPolizas.size());
    if (lineas > 10) preparaTabla(2 * lineas);
    dibujaLineas(true);
  });
}

// Each line takes two grid rows; the two rows just below the last line
// start a new one.
long Poliza_Window::onCmdEditMov(FXObject*, FXSelector, void* dato) {
  if (cancelada) return 1;
  const auto* posicion = static_cast<const FXTablePos*>(dato);
  const int fila = posicion ? posicion->row : tabla->getCurrentRow();
  return comando([this, fila] {
    const int lineas = static_cast<int>(cPoliza::MoviPolizas.size());
    if (fila >= 0 && fila / 2 <= lineas + 1) {
      MovPoliza_Window linea(this, poliza, fila / 2);
      ejecutaModal(linea);
    }
    poliza.setDataChanged(true);
    dibujaLineas(false);
  });
}

long Poliza_Window::onCmdNavega(FXObject*, FXSelector, void*) {
  return comando([this] {
    lpolizaid = 0;
    {
      NavegaPoliza_Window navega(this);
      ejecutaModal(navega);
    }
    if (lpolizaid <= 0) return;
    poliza.setPolizaID(lpolizaid);
    poliza.FindID();
    muestraEncontrada(!poliza.IsNew(), "Registro NO encontrado");
  });
}

// A voucher found has another id; none found leaves the voucher as it was.
// Numbers start at 1: the first voucher has no previous one.
void Poliza_Window::vecina(int paso, const char* ultima) {
  if (!guardada()) return;
  const long antes = poliza.getPolizaID();
  if (poliza.getNumero_Poliza() + paso < 1) {
    informa(this, ultima);
    return;
  }
  poliza.setNumero_Poliza(poliza.getNumero_Poliza() + paso);
  poliza.setSerie(serie.text());
  if (paso > 0)
    poliza.FindSig();
  else
    poliza.FindAnt();
  muestraEncontrada(poliza.getPolizaID() != antes, ultima);
}

long Poliza_Window::onCmdPolizaSig(FXObject*, FXSelector, void*) {
  return comando([this] { vecina(1, "Esta es la ultima poliza"); });
}

long Poliza_Window::onCmdPolizaAnt(FXObject*, FXSelector, void*) {
  return comando([this] { vecina(-1, "Esta es la Primera poliza"); });
}

// The copy is of the voucher and its lines as they stand, dated today in
// the current period. A failed copy reloads the voucher copied.
long Poliza_Window::onCmdCopiar(FXObject*, FXSelector, void*) {
  const date hoy = today();
  const long original = poliza.getPolizaID();
  if (!confirma(this, "Copiar Poliza", "Desea realizar una copia de esta poliza en el periodo actual ?"))
    return 1;
  try {
    poliza.setFecha(hoy);
    poliza.setFecha_Fin_Aceptacion(hoy);
    poliza.setEjercicio(hoy.year());
    poliza.setPeriodo(hoy.month());
    poliza.setIsNew(true);
    poliza.Consecutivo();
    poliza.AddNew();
    informa(this, kExito);
    Read();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
    comando([original] {
      poliza.setPolizaID(original);
      poliza.FindID();
    });
  }
  return 1;
}

// A template missing from the database changes nothing.
long Poliza_Window::onCmdPrePoliza(FXObject*, FXSelector, void*) {
  return comando([this] {
    lprepolizaid = 0;
    {
      PrePoliza_Window picker(this);
      ejecutaModal(picker);
    }
    if (lprepolizaid <= 0) return;
    const bool eraNueva = poliza.IsNew();
    poliza.setIsNew(false);
    poliza.FindPrepoliza(lprepolizaid);
    if (!poliza.IsNew()) {
      poliza.setIsNew(eraNueva);
      informa(this, "Registro NO encontrado");
      return;
    }
    const date hoy = today();
    poliza.setFecha(hoy);
    poliza.setEjercicio(hoy.year());
    poliza.setPeriodo(hoy.month());
    poliza.setSerie(serie_user);
    poliza.Consecutivo();
    poliza.setIsNew(true);
    Read();
  });
}

long Poliza_Window::onCmdCancelar(FXObject*, FXSelector, void*) {
  if (!guardada()) return 1;
  if (!confirma(this, "CANCELACIÓN", "Esta Usted seguro que desea CANCELAR la poliza ... ?")) return 1;
  try {
    poliza.Cancelar();
    muestraCancelada(true);
    informa(this, kExito);
  } catch (const std::exception& falla) {
    mensajeAdvertencia(this, MBOX_OK, "Error en Validación", falla.what());
  }
  return 1;
}

// The voucher's own text to the spooler, or its page on the document
// server, as the company prints vouchers.
long Poliza_Window::onCmdImprimir(FXObject*, FXSelector, void*) {
  if (!guardada()) return 1;
  return comando([this] {
    if (gFormatoPoliza == 1) {
      FILE* archivo = abreReporte();
      if (!archivo) throw ErrorTexto("No se puede abrir archivo: reporte.txt");
      poliza.LoadFormatoPoliza();
      const Texto formato = poliza.getFormatoPoliza();
      std::vector<char> texto(formato.getLen());
      std::fputs(formato.getTexto(texto.data()), archivo);
      cierraReporte(archivo);
      if (confirma(this, "Imprimir", kPreguntaImpresion)) imprimeReporte(this, "lpr -l reporte.txt");
      return;
    }
    if (!confirma(this, "Imprimir", kPreguntaImpresion)) return;
    const FXString direccion =
        direccionDocumento(FXStringFormat("/imprimirpoliza/imprimirpolizac/%li", poliza.getPolizaID()));
    trazaTexto(direccion.text());
    muestraDocumento(this, direccion);
  });
}
