// The membership application window: saving, the member, related persons
// and spouse.
#include "catalog/autoriza.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/fecha.h"
#include "foundation/launcher.h"
#include "foundation/revela.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "members/bloquedomicilio.h"
#include "members/datosgenerales.h"
#include "members/domicilio.h"
#include "members/socio.h"
#include "members/solicitudingreso.h"
#include "members/wbajasocio.h"
#include "members/wconyuge.h"
#include "members/wrelacion.h"
#include "members/wsolicitudingreso.h"

namespace {

const char* const kError = "Error en Validación";

}  // namespace

// The address as typed, for the checks; the record is not touched.
cDomicilio SolicitudIWindow::domicilioCapturado() {
  // The scratch address is filled by the same recoge() that Update() later runs on the record, so
  // the checks see what would be stored.
  cDomicilio capturado;
  domicilio->recoge(capturado);
  return capturado;
}

// The form's checks in the order the user meets them; a legal person skips
// those that only a natural person has. Null when all pass.
SolicitudIWindow::Falta SolicitudIWindow::faltaEnFormulario() {
  const cDomicilio capturado = domicilioCapturado();
  // Only item 1 is a legal person. With nothing chosen the position is -1 and this is true, but
  // the first row below reports that case before the others count.
  const bool fisica = persona->getCurrentItem() != 1;
  // The place of birth sits in the grid of the second page.
  FXWindow* nacimiento = tiempo->getParent();
  // The whole table is evaluated before the loop starts, so a condition may not rely on an earlier
  // row having passed. Row order is message order: with group and surname both missing, only the
  // group is reported. A natural person with civil status at position 1 and an empty spouse field
  // gets the spouse message; with fisica false that row cannot fire.
  const struct {
    bool falta;
    const char* mensaje;
    FXWindow* donde;
  } revisiones[] = {
      {persona->getCurrentItem() < 0, "No ha especificado el tipo de persona juridica.", persona},
      {grupoElegido.empty(), "No ha especificado el grupo", grupos},
      {tipoElegido.empty(), "No ha seleccionado el tipo de socio", tipos},
      {datos->paterno->getText().empty(), "No ha especificado el apellido paterno", datos->paterno},
      {datos->nombre->getText().empty(), "No ha especificado el nombre", datos->nombre},
      {fechaSolicitud->getText().empty(), "No ha especificado la fecha de Ingreso", fechaSolicitud},
      {datos->nacimiento->getText().empty(), "No ha especificado la fecha de nacimiento ", datos->nacimiento},
      {domicilio->getCodigoPostal() <= 0, "No ha especificado el codigo postal", domicilio},
      {domicilio->getCiudad() <= 0, "No ha especificado la ciudad", domicilio},
      {!*capturado.getCalle(), "No ha especificado la calle", domicilio},
      {!*capturado.getTelDomicilio(), "No ha especificado el telefono", domicilio},
      {fisica && sexo->getCurrentItem() < 0, "No ha especificado el sexo", sexo},
      {fisica && estudios->getCurrentItem() < 0, "No ha especificado el nivel de estudios", estudios},
      {fisica && casa->getCurrentItem() < 0, "No ha especificado el tipo de casa", casa},
      {fisica && estadoCivil->getCurrentItem() < 0, "No ha especificado el estado civil", estadoCivil},
      {fisica && tiempo->getText().empty(), "No ha especificado el tiempo de vivir en el domicilio", tiempo},
      {fisica && regimen->getCurrentItem() < 0, "No ha especificado el Regimen Matrimonial o si no aplica",
       regimen},
      {fisica && estadoCivil->getCurrentItem() == 1 && conyuge->getText().empty(),
       "No ha especificado el cónyuge y es casado", conyuge},
      {domicilio->getCiudadNacimiento() <= 0, "No ha especificado la ciudad de nacimiento", nacimiento},
      {motivo->getCurrentItem() < 0, "No ha especificado el motivo de ingreso", motivo},
      {medio->getCurrentItem() < 0, "No ha especificado el medio por el cual se entero", medio},
      {!domicilio->hayCiudadNacimientoElegida(), "No ha especificado la ciudad de nacimiento", nacimiento},
  };
  for (const auto& r : revisiones)
    if (r.falta) return {r.mensaje, r.donde};
  return {};
}

// The server's duplicate check; true when the save may go on. A check that
// cannot run throws: it never lets a duplicate through.
bool SolicitudIWindow::revisaDuplicado() {
  // The values come from the controls, not from the record, because guarda() fills the record only
  // after this check has passed.
  const std::string consulta =
      sqlf("select * from verisolicitudingreso(%i,'%s','%s','%s','%s','%s','%s','%s')",
           persona->getCurrentItem(), ocupacionElegida.text(), datos->nombre->getText().text(),
           datos->paterno->getText().text(), datos->materno->getText().text(), datos->rfc->getText().text(),
           datos->curp->getText().text(), domicilioCapturado().getTelDomicilio());
  trazaTexto(consulta);
  const Resultado respuesta = Engine::BuscaUna(consulta);
  // Column 0 holds the verdict and column 1 the text for the user: 1 stops the save, another value
  // lets it go on. The text points into respuesta, which has to outlive the message.
  if (FXIntVal(PQgetvalue(respuesta.get(), 0, 0)) != 1) return true;
  mensajeError(this, MBOX_OK, kError, PQgetvalue(respuesta.get(), 0, 1));
  return false;
}

// A person on the prevention list is saved all the same; the alert is shown
// and its page opened for the compliance officer. A check that cannot run
// throws, so nobody is saved unchecked.
void SolicitudIWindow::revisaListaPrevencion() {
  const std::string consulta =
      sqlf("select * from verificalistaprevencion('%s','%s','%s','%s','%s');",
           datos->paterno->getText().text(), datos->materno->getText().text(),
           datos->nombre->getText().text(), datos->rfc->getText().text(), datos->curp->getText().text());
  trazaTexto(consulta);
  const Resultado respuesta = Engine::BuscaUna(consulta);
  const FXString resultado = PQgetvalue(respuesta.get(), 0, 0);
  trazaTexto(resultado.text());
  // Only the exact word ENCONTRADO raises the alert; other answers end here without a message.
  if (resultado != "ENCONTRADO") return;
  mensajeError(this, MBOX_OK, kError,
               "Verifique su enlace al navegador, alerta sujeto en lista " + resultado);
  FXString ruta;
  // For application 250 the path ends in /1/250; direccionDocumento() turns it into the address to
  // open.
  ruta.format("/alertapdl/alertalistapdlc/%i/%li", 1, solicitud.getNoSolicitud());
  const FXString direccion = direccionDocumento(ruta);
  trazaTexto(direccion.text());
  muestraDocumento(this, direccion);
}

// Saves in stages, and each can stop the next: the form's checks, each relation's own Check(), the
// server's duplicate check, and last guarda(), which writes. Exceptions thrown in the try block
// end in a message through reportaFalla().
long SolicitudIWindow::onCmdAgregar(FXObject*, FXSelector, void*) {
  trazaTexto("Checando solicitud Ingreso CiudadMexID" + std::to_string(domicilio->getCiudad()));
  if (const Falta falta = faltaEnFormulario(); falta.mensaje) {
    revela(falta.donde);
    mensajeError(this, MBOX_OK, kError, falta.mensaje);
    return 1;
  }
  try {
    for (int i = 0; i < solicitud.Relaciones.count; ++i) solicitud.Relaciones.Item(i).Check();
    if (!revisaDuplicado()) return 1;
    guarda();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// Update() has to come first, since getDataChanged(), Check() and Checksol() are asked about the
// record and not the controls. If one of them says no, the method returns without writing. IsNew()
// then chooses between AddNew(), which the user must confirm, and an update of the stored record,
// which is not asked about here.
void SolicitudIWindow::guarda() {
  Update();
  if (!solicitud.getDataChanged() || !solicitud.Check() || !Checksol()) return;
  if (solicitud.IsNew()) {
    if (pregunta(this, MBOX_YES_NO, solicitud.clase(), "Registrar ?") != MBOX_CLICKED_YES) return;
    solicitud.AddNew();
    // The number shown until now was taken before the record was stored. Find() then reads the new
    // record back by its number.
    numero->setText(FXStringVal(solicitud.getNoSolicitud()));
    solicitud.Find();
  } else {
    solicitud.Update();
  }
  mensajeInformacion(this, MBOX_OK, solicitud.clase(), "Transacción exitosa");
  // Sends the dialog's own accept command, which ends a modal run. The window object still exists
  // afterwards, so the prevention check can go on reading its controls.
  handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  revisaListaPrevencion();
}

// A member is generated once: a second try is refused before anything is
// sent, and the server refuses it too. Like every write, it asks first.
long SolicitudIWindow::onCmdGeneraSocio(FXObject*, FXSelector, void*) {
  if (!autoriza(this, "AUSOCIO")) return 1;
  if (solicitud.getSocioID() != 0) {
    mensajeError(this, MBOX_OK, kError,
                 "Ya se encuentra generado el socio\n\nPara la solicitud seleccionada !!!");
    return 1;
  }
  if (pregunta(this, MBOX_YES_NO, solicitud.clase(), "Generar socio ?") != MBOX_CLICKED_YES) return 1;
  try {
    // Read() repaints the form from the record, so the typed key gives way to the one stored under
    // the member's ID.
    solicitud.GeneraSocio(claveSocio->getText().trim().text());
    Read();
    mensajeInformacion(this, MBOX_OK, solicitud.clase(), "Transacción exitosa");
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long SolicitudIWindow::onCmdBaja(FXObject*, FXSelector, void*) {
  try {
    cSocio socio;
    // The member is loaded by ID, so the decision rests on the stored status and not on what the
    // window shows. A refusal text is passed only for a member already at status 2; otherwise null
    // goes in its place.
    socio.setSocioID(solicitud.getSocioID());
    socio.FindID();
    cambiaEstatusSocio(this, socio,
                       socio.getEstatusSocio() == 2 ? "El socio ya se encuentra dado de baja" : nullptr,
                       "¿Esta Usted seguro que desea realizar la BAJA del Socio?", 2);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long SolicitudIWindow::onCmdReingreso(FXObject*, FXSelector, void*) {
  try {
    cSocio socio;
    // The reverse of onCmdBaja: a status other than 2 brings the refusal text, and the status
    // passed is 3.
    socio.setSocioID(solicitud.getSocioID());
    socio.FindID();
    cambiaEstatusSocio(this, socio,
                       socio.getEstatusSocio() != 2 ? "El socio NO se encuentra dado de BAJA" : nullptr,
                       "¿Esta Usted seguro que desea realizar el REINGRESO del Socio?", 3);
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long SolicitudIWindow::onCmdNuevaRelacion(FXObject*, FXSelector, void*) {
  {
    // The -1 stands where onCmdEditRelacion passes a row, so no existing relation is opened.
    Relacion_Window ventana(this, &solicitud, -1);
    ejecutaModal(ventana);
  }
  ResizeTabla();
  return 1;
}

long SolicitudIWindow::onCmdEditRelacion(FXObject*, FXSelector, void* ptr) {
  // A table position in ptr decides the row; without one the current row is used. ResizeTabla()
  // draws deleted relations too, so a row number is also the index in Relaciones.
  const int fila = ptr ? static_cast<FXTablePos*>(ptr)->row : relaciones->getCurrentRow();
  if (fila >= 0 && fila < solicitud.Relaciones.count) {
    if (solicitud.Relaciones.Item(fila).Deleted()) {
      mensajeError(this, MBOX_OK, "Error", "El registro ya se encuentra borrado");
    } else {
      {
        Relacion_Window ventana(this, &solicitud, fila);
        ejecutaModal(ventana);
      }
      // The dialog's result is not looked at, so the application counts as changed even after a
      // cancelled edit. Without the mark, guarda() could see no change and return before writing.
      solicitud.setDataChanged(true);
    }
  }
  ResizeTabla();
  return 1;
}

long SolicitudIWindow::onCmdConyuge(FXObject*, FXSelector, void*) {
  {
    Conyuge_Window ventana(this, &solicitud.Conyuge);
    ejecutaModal(ventana);
  }
  // The dialog works on solicitud.Conyuge itself, so the outcome is read from there; -1 means no
  // spouse. Update() does not copy the spouse, so the ID has to be set here.
  const long id = solicitud.Conyuge.getSujetoID();
  if (id != -1) {
    conyuge->setText(nombreDe(solicitud.Conyuge));
    solicitud.setConyugeID(id);
    trazaTexto("Conyuge" + std::to_string(id));
  } else {
    conyuge->setText(FXString::null);
    solicitud.setConyugeID(-1);
  }
  return 1;
}

long SolicitudIWindow::onCmdClear(FXObject*, FXSelector, void*) {
  Clear();
  return 1;
}

long SolicitudIWindow::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
