// The membership application window: between the form and the record.
#include <FXJPGImage.h>
#include <fx.h>

#include <cstdio>
#include <string>

#include "catalog/catalogo.h"
#include "catalog/grupos.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/traza.h"
#include "members/bloquedomicilio.h"
#include "members/datosgenerales.h"
#include "members/imagen.h"
#include "members/socio.h"
#include "members/solicitudingreso.h"
#include "members/wsolicitudingreso.h"

namespace {

FXString hoyTexto() { return textoFecha(today()); }

// A stored list position, or none when the list has no such item.
void eligePosicion(FXComboBox* lista, int posicion) {
  // With three items, 2 selects the last one, while 3 or -1 leaves the list without a selection.
  lista->setCurrentItem(posicion >= 0 && posicion < lista->getNumItems() ? posicion : -1);
}

FXString sinEspacioFinal(const FXString& texto) {
  // trimEnd() changes the string it is called on, hence the copy.
  FXString t(texto);
  return t.trimEnd();
}

template <class T>
int posicionPorNombre(lista<T>& entradas, const char* nombre, const char* (T::*getNombre)() const) {
  // Wrapping one side in FXString compares the text; two plain char pointers would compare
  // addresses.
  for (int i = 0; i < entradas.count; ++i)
    if (FXString((entradas.Item(i).*getNombre)()) == nombre) return i;
  return -1;
}

}  // namespace

// The position is the entry's place in the map's key order. A key that is not found also gives 0,
// the same as the first entry, so the caller cannot tell them apart; Read() handles an empty type
// itself with -1.
int SolicitudIWindow::FindTipoSocio(const char* clave) {
  int posicion = 0;
  for (const auto& [clavemapa, tipo] : Catalogo::TiposSocios) {
    if (FXString(tipo.getTipoSocioID()) == clave) return posicion;
    ++posicion;
  }
  return 0;
}

void SolicitudIWindow::Clear() {
  bLocal = true;
  grupoElegido = FXString::null;
  cuenta->setText(FXString::null);
  estatus->setText(FXString::null);
  // Shown before anything is stored; guarda() puts the record's own number here after AddNew().
  numero->setText(FXStringVal(solicitud.NextSolicitudIngreso()));
  claveSocio->setText(gsucid);
  datos->limpia();
  domicilio->limpia();
  for (FXComboBox* l :
       {sexo, estudios, casa, estadoCivil, regimen, tipos, motivo, medio, ocupaciones, persona, grupos})
    l->setCurrentItem(-1);
  otraCaja->setCheck(false);
  fechaSolicitud->setText(hoyTexto());
  fechaIngreso->setText(hoyTexto());
  // A cleared form keeps no member type or birth city of the last one.
  ocupacionElegida = tipoElegido = FXString::null;
  profesion->setText(FXString::null);
  observaciones->setText(FXString::null);
  cualCaja->setText(FXString::null);
  docCompleta->setCheck(false);
  docFaltante->setText(FXString::null);
  tiempo->setText(FXString::null);
  solicitud.Clear();
  // Makes guarda() take the AddNew() path for what is typed next.
  solicitud.setIsNew(true);
  solicitud.Relaciones.RemoverTodos();
  // Comes after the relations are removed, because the table takes its row count from them.
  ResizeTabla();
  imagenFoto.reset();
  imagenFirma.reset();
  foto->setImage(nullptr);
  firma->setImage(nullptr);
  conyuge->setText(FXString::null);
  habilitaPersonaFisica(true);
  // Comes last, since the headings are copies of the key and name fields reset above.
  muestraEncabezados();
}

void SolicitudIWindow::Read() {
  numero->setText(FXStringVal(solicitud.NoSolicitud()));
  const int grupo = posicionPorNombre(Catalogo::Grupos, solicitud.getGrupo(), &cGrupo::getGrupo);
  // A group missing from the catalogue is dropped, so faltaEnFormulario() asks for one before the
  // next save. The occupation below is treated differently: its stored text is kept even when the
  // list cannot show it, and Update() writes it back.
  grupoElegido = grupo >= 0 ? solicitud.getGrupo() : "";
  grupos->setCurrentItem(grupo);
  const int ocupacion =
      posicionPorNombre(Catalogo::Ocupaciones, solicitud.getOcupacion(), &cOcupacion::getOcupacion);
  ocupacionElegida = solicitud.getOcupacion();
  ocupaciones->setCurrentItem(ocupacion);
  cuenta->setText(solicitud.getCta());
  fechaSolicitud->setText(textoFecha(solicitud.getFechaSolicitud()));
  fechaIngreso->setText(textoFecha(solicitud.getFechaIngreso()));
  datos->muestra(solicitud);
  domicilio->muestra(solicitud);
  tiempo->setText(solicitud.getTiempoVivirEnDomicilio());
  // For these lists the record holds the position itself: Update() saves getCurrentItem(), so item
  // 2 is saved as 2 and selected again as 2. Reordering a list's items would change what stored
  // records mean.
  eligePosicion(sexo, solicitud.getSexo());
  eligePosicion(estudios, solicitud.getNivelEstudiosID());
  eligePosicion(casa, solicitud.getTipoCasaID());
  eligePosicion(estadoCivil, solicitud.getEstadoCivilID());
  eligePosicion(regimen, solicitud.getRegimenMatrimonial());
  eligePosicion(motivo, solicitud.getMotivoIngresoID());
  eligePosicion(medio, solicitud.getMedioSeEnteroID());
  domicilio->muestraNacimiento(solicitud.getCiudadMexID());
  profesion->setText(solicitud.getProfesion());
  cualCaja->setText(solicitud.getOtraCaja());
  otraCaja->setCheck(solicitud.getPerteneceAOtraCaja() == 1);
  observaciones->setText(solicitud.getObservaciones());
  eligePosicion(persona, solicitud.getPersonaJuridicaID());
  docCompleta->setCheck(solicitud.getDocCompleta() == 1);
  docFaltante->setText(solicitud.getDocFaltante());
  tipoElegido = solicitud.getTipoSocioID();
  tipos->setCurrentItem(*solicitud.getTipoSocioID() ? FindTipoSocio(solicitud.getTipoSocioID()) : -1);
  // The application refers to its member by ID, so the visible key is fetched from the member.
  // Without an ID above 0 the field stays empty.
  claveSocio->setText(FXString::null);
  if (solicitud.getSocioID() > 0) {
    cSocio socio;
    socio.setSocioID(solicitud.getSocioID());
    socio.FindID();
    claveSocio->setText(socio.getClaveSocioInt());
  }
  conyuge->setText(solicitud.getConyugeID() > 0 ? nombreDe(solicitud.Conyuge) : FXString::null);
  habilitaPersonaFisica(solicitud.getPersonaJuridicaID() != 1);
  ResizeTabla();
  // The record writes each stored picture where rutaImagen says; a file
  // left there by an earlier application goes first.
  const std::string rutaFoto = rutaImagen("foto"), rutaFirma = rutaImagen("firma");
  std::remove(rutaFoto.c_str());
  std::remove(rutaFirma.c_str());
  // Each load has to fall between the removal above and its muestraImagen(), as the load writes
  // the file that is then read.
  solicitud.LoadFoto();
  muestraImagen(foto, imagenFoto, rutaFoto.c_str());
  solicitud.LoadFirma();
  muestraImagen(firma, imagenFirma, rutaFirma.c_str());
  estatus->setText(solicitud.SocioEstatus() ? "ACTIVO" : "BAJA");
  muestraEncabezados();
}

// Copies the form into the record, ahead of the record's own checks in guarda(). The four length
// checks stand before the first setter, so a text they refuse leaves the record as it was. Spouse
// and relations are not copied here; their dialogs are given the record's own objects.
void SolicitudIWindow::Update() {
  // Text longer than its column is refused before the record would cut it.
  revisaCaptura(cuenta->getText().text(), 25, "La cuenta");
  revisaCaptura(profesion->getText().text(), 40, "La profesión");
  revisaCaptura(tiempo->getText().text(), 15, "El tiempo en el domicilio");
  revisaCaptura(cualCaja->getText().text(), 40, "La otra caja");
  solicitud.setFechaSolicitud(date(fechaSolicitud->getText().text()));
  solicitud.setFechaIngreso(date(fechaIngreso->getText().text()));
  solicitud.setGrupo(grupoElegido.text());
  solicitud.setCta(cuenta->getText().text());
  datos->copiaA(solicitud);
  domicilio->recoge(solicitud);
  solicitud.setSexo(sexo->getCurrentItem());
  solicitud.setNivelEstudiosID(estudios->getCurrentItem());
  solicitud.setProfesion(profesion->getText().text());
  solicitud.setOcupacion(ocupacionElegida.text());
  solicitud.setTipoCasaID(casa->getCurrentItem());
  solicitud.setEstadoCivilID(estadoCivil->getCurrentItem());
  solicitud.setRegimenMatrimonial(regimen->getCurrentItem());
  solicitud.setTiempoVivirEnDomicilio(tiempo->getText().text());
  solicitud.setMotivoIngresoID(motivo->getCurrentItem());
  solicitud.setMedioSeEnteroID(medio->getCurrentItem());
  solicitud.setPerteneceAOtraCaja(otraCaja->getCheck() ? 1 : 0);
  solicitud.setOtraCaja(cualCaja->getText().text());
  solicitud.setClaveEscuela("");
  solicitud.setNombreEscuela("");
  solicitud.setUsuarioID(glogin);
  solicitud.setLastUsuarioID(glogin);
  solicitud.setLastUpdate(today());
  solicitud.setCiudadMexID(domicilio->getCiudadNacimiento());
  solicitud.setObservaciones(sinEspacioFinal(observaciones->getText()).text());
  solicitud.setTipoSocioID(tipoElegido.text());
  solicitud.setPersonaJuridicaID(persona->getCurrentItem());
  solicitud.setDocCompleta(docCompleta->getCheck() ? 1 : 0);
  solicitud.setDocFaltante(sinEspacioFinal(docFaltante->getText()).text());
}

// Rebuilds the whole table from Relaciones, so it is called after each change to them. Row i must
// stay relation i, because onCmdEditRelacion uses the row as an index; deleted relations are
// therefore hatched, not left out.
void SolicitudIWindow::ResizeTabla() {
  relaciones->killSelection();
  relaciones->setTableSize(solicitud.Relaciones.count, 3);
  relaciones->setColumnText(0, "Nombre");
  relaciones->setColumnText(1, "Parentesco");
  relaciones->setColumnText(2, " ");
  relaciones->setColumnWidth(0, 350);
  relaciones->setColumnWidth(1, 150);
  relaciones->setColumnWidth(2, 100);
  relaciones->setRowHeaderWidth(0);
  for (int i = 0; i < solicitud.Relaciones.count; ++i) {
    const cRelacion r = solicitud.Relaciones.Item(i);
    const char* papel = "";
    // The last match stays, so the order sets the priority: a relation marked both as beneficiary
    // and as co-holder shows "Cotitular".
    if (r.getEsBeneficiario() == 1) papel = "Beneficiario";
    if (r.getEsReferenciaPersonal() == 1) papel = "Ref. Personal";
    if (r.getEsRepresentante() == 1) papel = "Representante";
    if (r.getEsCotitular() == 1) papel = "Cotitular";
    relaciones->setItemText(i, 0, nombreDe(r));
    relaciones->setItemText(i, 1, r.getParentesco());
    relaciones->setItemText(i, 2, papel);
    for (int columna = 0; columna < 3; ++columna) relaciones->setItemJustify(i, columna, FXTableItem::LEFT);
    if (r.Deleted())
      for (int columna = 0; columna < 2; ++columna) relaciones->setItemStipple(i, columna, STIPPLE_HORZ);
  }
}

void SolicitudIWindow::muestraEncabezados() {
  for (FXTextField* c : clavesEncabezado) c->setText(claveSocio->getText());
  const FXString nombre = datos->nombreMostrado();
  // trim() works on a copy, so a real name is shown untouched, while one made only of blanks gives
  // empty headings.
  const bool sinNombre = FXString(nombre).trim().empty();
  for (FXTextField* n : nombresEncabezado) n->setText(sinNombre ? FXString::null : nombre);
}

// A legal person has no age, CURP, sex, profession, occupation, house,
// civil status, studies, regime or time at the address.
void SolicitudIWindow::habilitaPersonaFisica(bool si) {
  // Disabling leaves a control's value in place and Update() still reads it, so onCmdPersona has
  // to set the lists to "No aplica" itself.
  datos->habilitaPersonaFisica(si);
  for (FXWindow* w : std::initializer_list<FXWindow*>{sexo, profesion, ocupaciones, casa, estadoCivil,
                                                      estudios, regimen, tiempo})
    si ? w->enable() : w->disable();
}

void SolicitudIWindow::muestraImagen(FXImageView* area, std::unique_ptr<FXImage>& imagen,
                                     const char* archivo) {
  FXFileStream flujo;
  // Returns before the wait cursor starts, which keeps its begin and end calls paired. The area
  // and its picture stay as they were.
  if (!flujo.open(archivo, FXStreamLoad)) return;
  getApp()->beginWaitCursor();
  auto nueva = std::make_unique<FXJPGImage>(getApp(), nullptr, IMAGE_KEEP | IMAGE_SHMI | IMAGE_SHMP);
  const bool leida = nueva->loadPixels(flujo);
  flujo.close();
  if (leida) {
    nueva->create();
    // The view only points at its image; the unique_ptr owns it. The view is switched before the
    // move below destroys the old picture, so it is not left pointing at a deleted one. If loading
    // fails, the new image is discarded and the old one stays.
    area->setImage(nueva.get());
    imagen = std::move(nueva);
  }
  getApp()->endWaitCursor();
}
