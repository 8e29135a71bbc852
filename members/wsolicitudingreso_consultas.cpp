// The membership application window: look-ups, pickers, documents and
// pictures.
#include <cstdlib>

#include "catalog/catalogo.h"
#include "catalog/grupos.h"
#include "foundation/dialogoarchivo.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/fecha.h"
#include "foundation/launcher.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"
#include "members/bloquedomicilio.h"
#include "members/datosgenerales.h"
#include "members/socio.h"
#include "members/solicitudingreso.h"
#include "members/wbajasocio.h"
#include "members/wsolicitudingreso.h"

namespace {

const char* const kError = "Error en Validación";
const char* const kSinSolicitud = "Debe seleccionar primeramente la Solicitud.";

// The documents of the application on the document server: the print check
// each asks first (0 for none) and its page.
struct Documento {
  FXSelector id;
  int validacion;
  // Used as a format with the application number as its one argument, so each path needs exactly
  // one %li.
  const char* ruta;
};
// One row per command id: onCmdDocumento goes on through the table after a match, so a second row
// with the same id would open a second page.
const Documento documentos[] = {
    {SolicitudIWindow::ID_IMPRIMIR, 1, "/imprimirsolingreso/imprimirsolicitudingreso?nosolicitud=%li"},
    {SolicitudIWindow::ID_CONTRATO, 2, "/imprimirsolingreso/imprimircontratoahorro?nosolicitud=%li"},
    {SolicitudIWindow::ID_EMPLEO, 0, "/conoceatucliente/datosempleo?nosolicitud=%li"},
    {SolicitudIWindow::ID_PROMOTOR, 0, "/datosfiscales/mdatosfiscales?nosolicitud=%li"},
    {SolicitudIWindow::ID_ECONOMICO, 0, "/estudiosocioeconomico/cgenerales?nosolicitud=%li"},
};

}  // namespace

long SolicitudIWindow::onCmdFind(FXObject*, FXSelector, void*) {
  // Text that is not a number becomes 0 and is looked up as such. Find() gives its outcome through
  // IsNew(); when nothing is found, Clear() also replaces the typed number with the next one.
  solicitud.setNoSolicitud(std::strtol(numero->getText().text(), nullptr, 10));
  solicitud.Find();
  if (!solicitud.IsNew()) {
    Read();
  } else {
    mensajeInformacion(this, MBOX_OK, solicitud.clase(), "Registro NO encontrado");
    Clear();
  }
  return 1;
}

long SolicitudIWindow::onCmdBusquedaSocio(FXObject*, FXSelector, void*) {
  // Kept before Clear(), which overwrites the key field with gsucid. If the picker is cancelled,
  // the form stays cleared.
  const FXString inicial = claveSocio->getText();
  Clear();
  cSocio socio;
  if (!eligeSocio(this, inicial, socio)) return 1;
  // Set before the application is looked up: when the member has none, Read() is skipped and this
  // key stays on the form. The headings are refreshed below for that case.
  claveSocio->setText(socio.getClaveSocioInt());
  solicitud.FindClaveSocioInt(socio.getClaveSocioInt());
  trazaTexto(std::to_string(solicitud.getSolicitudIngresoID()));
  if (solicitud.getSolicitudIngresoID() > 0) Read();
  muestraEncabezados();
  return 1;
}

long SolicitudIWindow::onCmdBusSocio(FXObject*, FXSelector, void*) {
  solicitud.FindClaveSocioInt(claveSocio->getText().trim().text());
  if (!claveSocio->getText().trim().empty() && solicitud.getSolicitudIngresoID() > 0 && !solicitud.IsNew())
    Read();
  else
    mensajeInformacion(this, MBOX_OK, solicitud.clase(), "Debe especificar la clave del socio");
  return 1;
}

// The person's data are copied into the form only: the application will
// store a person of its own.
long SolicitudIWindow::onCmdBusquedaSujeto(FXObject*, FXSelector, void*) {
  // Hides the window's persona combo box inside this method.
  cSujeto persona;
  if (!eligePersona(this, claveSocio->getText(), persona)) return 1;
  datos->muestra(persona);
  domicilio->muestra(persona);
  muestraEncabezados();
  return 1;
}

long SolicitudIWindow::onCmdTipoSocio(FXObject*, FXSelector, void*) {
  // The list position serves as the map key here, while FindTipoSocio() counts entries; the two
  // agree only if the keys run 0, 1, 2 without gaps.
  const auto tipo = Catalogo::TiposSocios.find(tipos->getCurrentItem());
  tipoElegido = tipo == Catalogo::TiposSocios.end() ? "" : tipo->second.getTipoSocioID();
  return 1;
}

long SolicitudIWindow::onCmdGrupo(FXObject*, FXSelector, void*) {
  // List position and catalogue index are the same number. No selection is -1 and gives an empty
  // group, which faltaEnFormulario() reports as missing.
  const int posicion = grupos->getCurrentItem();
  grupoElegido = posicion >= 0 ? Catalogo::Grupos.Item(posicion).getGrupo() : "";
  trazaTexto(grupoElegido.text());
  return 1;
}

long SolicitudIWindow::onCmdOcupacion(FXObject*, FXSelector, void*) {
  const int posicion = ocupaciones->getCurrentItem();
  ocupacionElegida = posicion >= 0 ? Catalogo::Ocupaciones.Item(posicion).getOcupacion() : "";
  trazaTexto(ocupacionElegida.text());
  return 1;
}

// A legal person gets "No aplica" where a natural person chooses; choosing
// "Fisica" again gives the controls back.
long SolicitudIWindow::onCmdPersona(FXObject*, FXSelector, void*) {
  trazaTexto("tipo de persona " + std::to_string(persona->getCurrentItem()));
  const bool moral = persona->getCurrentItem() == 1;
  habilitaPersonaFisica(!moral);
  if (!moral) return 1;
  sexo->setCurrentItem(2);
  // setCurrentItem() sends no command by default, so onCmdOcupacion does not run and
  // ocupacionElegida has to be set together with the list.
  if (ocupaciones->getNumItems() > 0) {
    ocupaciones->setCurrentItem(0);
    ocupacionElegida = Catalogo::Ocupaciones.Item(0).getOcupacion();
  }
  casa->setCurrentItem(5);
  estadoCivil->setCurrentItem(5);
  estudios->setCurrentItem(7);
  regimen->setCurrentItem(0);
  return 1;
}

long SolicitudIWindow::onCmdCalendario(FXObject* origen, FXSelector sel, void*) {
  if (FXSELID(sel) == ID_CALNACIMIENTO) {
    // Only item 0 counts as a natural person here; with nothing chosen (-1) false is passed,
    // unlike in faltaEnFormulario().
    const bool fisica = persona->getCurrentItem() == 0;
    datos->eligeNacimiento(this, origen, fisica, fisica);
    return 1;
  }
  FXTextField* campo = FXSELID(sel) == ID_CALFECHA ? fechaSolicitud : fechaIngreso;
  // The shared gFecha carries the date both ways: loaded from the field, handed to the calendar,
  // and read back once it has closed. 5 March 2024 is written as 05/03/2024.
  gFecha = fechaDeTexto(campo->getText());
  {
    Calendario_Window calendario(this, gFecha);
    ejecutaModal(calendario);
  }
  FXString texto;
  campo->setText(texto.format("%02d/%02d/%04d", gFecha.day(), gFecha.month(), gFecha.year()));
  return 1;
}

// The print check first, where the document has one; then the page, once
// the application is stored.
long SolicitudIWindow::onCmdDocumento(FXObject*, FXSelector sel, void*) {
  for (const Documento& d : documentos) {
    if (d.id != FXSELID(sel)) continue;
    if (d.validacion) {
      const std::string consulta =
          sqlf("select * from validaimpresion(%li,%i)", solicitud.getNoSolicitud(), d.validacion);
      trazaTexto(consulta);
      const Resultado respuesta = Engine::Busca(consulta);
      // A 1 in column 0 refuses, with the reason in column 1. For ID_CONTRATO and application 120
      // the call is validaimpresion(120,2). An answer without rows does not stop the document.
      if (respuesta.filas() > 0 && FXIntVal(PQgetvalue(respuesta.get(), 0, 0)) == 1) {
        mensajeError(this, MBOX_OK, kError, PQgetvalue(respuesta.get(), 0, 1));
        return 1;
      }
    }
    // A number on the form does not prove that the application is stored, because Clear() already
    // shows one; the ID is what is tested.
    if (solicitud.getSolicitudIngresoID() <= 0) {
      mensajeError(this, MBOX_OK, kError, kSinSolicitud);
      return 1;
    }
    FXString ruta;
    const FXString direccion = direccionDocumento(ruta.format(d.ruta, solicitud.getNoSolicitud()));
    trazaTexto(direccion.text());
    muestraDocumento(this, direccion);
  }
  return 1;
}

long SolicitudIWindow::onCmdCapturaImagen(FXObject*, FXSelector sel, void*) {
  const bool esFoto = FXSELID(sel) == ID_CAPTURAFOTO;
  DialogoArchivo dialogo(this, "Importar Archivo");
  dialogo.setPatternList("Imagen jpg (*.jpg)");
  if (!ejecutaModal(dialogo, PLACEMENT_OWNER)) return 1;
  const FXString archivo = dialogo.getFilename();
  fxmessage("Archivo=\"%s\"\n", archivo.text());
  if (archivo.empty()) return 1;
  trazaTexto(esFoto ? "Capturando Foto" : "Capturando Firma");
  if (solicitud.getSolicitudIngresoID() <= 0) {
    mensajeError(this, MBOX_OK, kError, "Debe estar registrada primeramente la Solicitud.");
    return 1;
  }
  try {
    // Saved first, then shown from the same file: if saving throws, the picture on the form stays
    // as it was.
    esFoto ? solicitud.SaveFoto(archivo.text()) : solicitud.SaveFirma(archivo.text());
    muestraImagen(esFoto ? foto : firma, esFoto ? imagenFoto : imagenFirma, archivo.text());
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long SolicitudIWindow::onCmdImprimirBaja(FXObject*, FXSelector, void*) {
  try {
    // Takes the application's ID, not the number that the document pages use.
    imprimeFormatoBaja(this, solicitud.getSolicitudIngresoID());
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}
