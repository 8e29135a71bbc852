/*
 * Builds the personal data fields of a form, moves them to and from a cSujeto, and runs the
 * searches that load a person or a member. The window's handlers drive it: muestra fills the
 * fields, copiaA reads them back into the record, and eligeNacimiento settles the birth date
 * before deriving the age and the RFC from it. The calendar and the date steps share the global
 * gFecha. The searches pass their starting text and their result through sbusquedasocio, so that
 * buffer is read right after the dialog ends.
 */
#include "members/datosgenerales.h"

#include <cstdlib>
#include <string>

#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"
#include "members/busqueda.h"
#include "members/socio.h"
#include "members/sujeto.h"
#include "members/wbusquedasocio.h"
#include "members/wbusquedasujeto.h"

namespace {

const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;

// Adds two children, a label and its field, which matters when the parent is a matrix. The width
// is also the typing limit: the age field, with 2, goes up to 99.
FXTextField* campo(FXComposite* padre, const char* titulo, int ancho, FXuint extra = 0) {
  new FXLabel(padre, titulo, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  return new FXTextField(padre, ancho, nullptr, 0, kCampo | extra);
}

// Only trailing blanks go, so padded names join with a single space between them.
FXString recortado(const char* texto) {
  FXString t(texto);
  return t.trimEnd();
}

}  // namespace

DatosGenerales::DatosGenerales(FXComposite* padre, FXObject* ventana, FXSelector idBuscaSujeto,
                               FXSelector idCalendario, const char* titulo) {
  iconoBuscar = new FXXPMIcon(padre->getApp(), find_icon);
  iconoCalendario = new FXXPMIcon(padre->getApp(), calendario);
  auto* grupo = new FXGroupBox(padre, titulo, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* apellidos = new FXMatrix(grupo, 3, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  paterno = campo(apellidos, "Apellidos:", 20);
  materno = new FXTextField(apellidos, 20, nullptr, 0, kCampo);
  auto* fila = new FXHorizontalFrame(grupo, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  nombre = campo(fila, "  Nombre: ", 40);
  // A form that looks up members only gives no id: it gets no person search.
  if (idBuscaSujeto != 0)
    new FXButton(fila, FXString::null, iconoBuscar, ventana, idBuscaSujeto, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  fila = new FXHorizontalFrame(grupo, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  razonSocial = campo(fila, "Raz. Soc.: ", 60);
  auto* datos = new FXMatrix(grupo, 4, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  new FXLabel(datos, "Fech. Nac.:", nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
  // The date field and its button share a frame so that together they take one cell of the
  // four-column matrix.
  fila = new FXHorizontalFrame(datos, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  // The typed date reaches the window as its calendar button does.
  nacimiento = new cFecha(nullptr, fila, 10, ventana, idCalendario, kCampo);
  new FXButton(fila, FXString::null, iconoCalendario, ventana, idCalendario, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  edad = campo(datos, "Edad:", 2, TEXTFIELD_INTEGER | JUSTIFY_RIGHT);
  rfc = campo(datos, "RFC:", 15);
  curp = campo(datos, "CURP:", 20);
}

// The fields belong to the parent composite and are deleted with it; only the icons are owned
// here.
DatosGenerales::~DatosGenerales() {
  delete iconoBuscar;
  delete iconoCalendario;
}

void DatosGenerales::muestra(const cSujeto& persona) {
  paterno->setText(persona.getPaterno());
  materno->setText(persona.getMaterno());
  nombre->setText(persona.getNombre());
  razonSocial->setText(persona.getRazonSocial());
  nacimiento->setText(textoFecha(persona.getFechaNacimiento()));
  edad->setText(FXStringVal(persona.getEdad()));
  rfc->setText(persona.getRfc());
  curp->setText(persona.getCurp());
}

// The date is read after the names are set, so when Rechaza throws, persona already has the new
// names but keeps its earlier date, age, RFC and CURP.
void DatosGenerales::copiaA(cSujeto& persona, NacimientoImposible imposible) const {
  persona.setPaterno(paterno->getText().text());
  persona.setMaterno(materno->getText().text());
  persona.setNombre(nombre->getText().text());
  persona.setRazonSocial(razonSocial->getText().text());
  persona.setFechaNacimiento(nacimientoTecleado(imposible));
  persona.setEdad(FXIntVal(edad->getText()));
  persona.setRfc(rfc->getText().text());
  persona.setCurp(curp->getText().text());
}

date DatosGenerales::nacimientoTecleado(NacimientoImposible imposible) const {
  const FXString texto = nacimiento->getText();
  if (imposible == NacimientoImposible::SinFecha) {
    const date fecha = fechaDeTexto(texto);
    return fecha.valid() ? fecha : date();
  }
  // A blank date is accepted even when impossible dates are refused.
  if (FXString(texto).trim().empty()) return date();
  const date fecha = fechaTecleada(texto);
  // A date that parses but falls in a year below 1000, such as 198, is refused too.
  if (!fecha.valid() || fecha.year() < 1000)
    throw ErrorTexto(std::string("La fecha de nacimiento no es válida: ") + texto.text());
  return fecha;
}

void DatosGenerales::limpia() {
  // The cast gives the list a single element type, without which the loop does not compile. The
  // age is set apart because its empty value is "0".
  for (FXTextField* f :
       {paterno, materno, nombre, razonSocial, static_cast<FXTextField*>(nacimiento), rfc, curp})
    f->setText(FXString::null);
  edad->setText("0");
}

// Reads the fields, so it shows edits not yet copied to a record; nombreDe does the same for a
// stored person.
FXString DatosGenerales::nombreMostrado() const {
  return recortado(nombre->getText().text()) + " " + recortado(paterno->getText().text()) + " " +
         materno->getText();
}

void DatosGenerales::eligeNacimiento(FXWindow* duenio, FXObject* origen, bool calculaEdad, bool proponeRfc) {
  // Set before the calendar is built, since it opens on this date; the steps below read the date
  // back from gFecha.
  gFecha = fechaTecleada(nacimiento->getText());
  if (origen != nacimiento) {
    Calendario_Window calendario(duenio, gFecha);
    ejecutaModal(calendario);
  } else if (!gFecha.valid() || gFecha.year() <= 1900) {
    // Typing 31/02/1970 ends here: the text, the age and the RFC stay as they were.
    return;
  }
  FXString texto;
  // Rewritten in one form, so 5 March 1985 reads 05/03/1985 in the field and in the RFC query.
  texto.format("%02d/%02d/%04d", gFecha.day(), gFecha.month(), gFecha.year());
  nacimiento->setText(texto);
  if (calculaEdad) edad->setText(FXStringVal(aniosCumplidos(gFecha, today())));
  if (!proponeRfc) return;
  const std::string consulta =
      sqlf("select * from generarfc('%s','%s','%s','%s');", paterno->getText().text(),
           materno->getText().text(), nombre->getText().text(), texto.text());
  trazaTexto("Query==" + consulta);
  const Resultado propuesta = Engine::Busca(consulta);
  // No row from the server leaves the RFC already in the field.
  if (propuesta.filas() > 0) rfc->setText(PQgetvalue(propuesta.get(), 0, 0));
}

void DatosGenerales::habilitaNombres(bool si) {
  for (FXTextField* f : {paterno, materno, nombre}) si ? f->enable() : f->disable();
}

// Disabling only blocks typing: copiaA still reads these fields.
void DatosGenerales::habilitaPersonaFisica(bool si) {
  for (FXTextField* f : {edad, curp}) si ? f->enable() : f->disable();
}

FXString nombreDe(const cSujeto& persona) {
  return recortado(persona.getNombre()) + " " + recortado(persona.getPaterno()) + " " + persona.getMaterno();
}

FXString textoFecha(const date& fecha) {
  // The empty date falls in 1900, so that whole year shows as blank: 31/12/1900 gives no text,
  // 01/01/1901 does.
  if (fecha.year() <= 1900) return FXString::null;
  FXString texto;
  return texto.format("%02d/%02d/%04d", fecha.day(), fecha.month(), fecha.year());
}

bool eligePersona(FXWindow* duenio, const FXString& inicial, cSujeto& persona) {
  copiaCampo(sbusquedasocio, inicial.text());
  {
    BusquedaSujeto_Window busqueda(duenio);
    if (!ejecutaModal(busqueda)) return false;
  }
  // An empty or non-numeric choice converts to 0 and counts as no choice.
  const long id = std::atol(sbusquedasocio);
  if (id <= 0) return false;
  // From here persona changes even if the answer is false, so a record that must survive a failed
  // search needs a separate object.
  persona.setSujetoID(id);
  persona.Find();
  return !persona.IsNew() && persona.getSujetoID() > 0;
}

bool eligeSocio(FXWindow* duenio, const FXString& inicial, cSocio& socio) {
  copiaCampo(sbusquedasocio, inicial.text());
  {
    BusquedaSocio_Window busqueda(duenio);
    if (!ejecutaModal(busqueda)) return false;
  }
  // The key stays text, so an empty buffer, not a zero, means no choice.
  if (!*sbusquedasocio) return false;
  socio.setClaveSocioInt(sbusquedasocio);
  socio.Find();
  return socio.getSocioID() > 0;
}

bool socioDeLaClave(FXWindow* duenio, const FXString& clave, cSocio& socio) {
  FXString tecleada(clave);
  tecleada.trim();
  // A key of blanks only is trimmed to nothing and opens the search; " 120 " is looked up as
  // "120".
  if (tecleada.empty()) return eligeSocio(duenio, tecleada, socio);
  socio.setClaveSocioInt(tecleada.text());
  socio.Find();
  if (socio.getSocioID() > 0) return true;
  mensajeError(duenio, MBOX_OK, "Error en Validación", "No existe el socio " + tecleada);
  return false;
}

bool socioPedido(FXWindow* duenio, const FXObject* origen, const FXTextField* clave, cSocio& socio) {
  // Any sender other than the field opens the search, even when a complete key is typed.
  return origen == clave ? socioDeLaClave(duenio, clave->getText(), socio)
                         : eligeSocio(duenio, clave->getText(), socio);
}
