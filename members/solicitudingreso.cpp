/*
 * Loads, edits and saves a membership application together with its applicant, spouse and related
 * persons. Find and FindClaveSocioInt send a query through busca, which then reads the persons
 * tied to the row, while AddNew and Update hand alta or cambio to guarda. During a save the
 * applicant and a new spouse are written first, then the application that stores their ids, then
 * the relations that store the application's id. Query rows are read through res, so they must be
 * taken before another query is run.
 */
#include "members/solicitudingreso.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/hijos.h"
#include "foundation/registro.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"
#include "members/imagen.h"

// Its constructor calls Clear, so creating this object at program start also removes picture files
// left in the temporary directory.
cSolicitudIngreso solicitud;

cSolicitudIngreso::cSolicitudIngreso() { Clear(); }

cSolicitudIngreso::cSolicitudIngreso(
    long solicitudIngresoId, long noSolicitud, const date& fechaSolicitud, const date& fechaIngreso,
    long socioId, long sujetoId, int ciudadMexId, int sexo, int nivelEstudiosId, const char* profesion,
    const char* ocupacion, int tipoCasaId, int estadoCivilId, long conyugeId, int regimenMatrimonial,
    const char* tiempoVivirEnDomicilio, int motivoIngresoId, int medioSeEnteroId, int perteneceAOtraCaja,
    const char* otraCaja, const char* claveEscuela, const char* nombreEscuela, long personaAutorizadaId,
    const char* usuarioId, const char* lastUsuarioId, const date& lastUpdate, const char* tipoSocioId,
    const char* observaciones, int docCompleta, const char* docFaltante, int personaJuridicaId,
    const char* grupo, const char* cta, bool changed) {
  // Clear gives the applicant, spouse and relations a blank start. The fields are then assigned
  // directly, not through the marking setters, and DataChanged is taken from the argument at the
  // end. The person id goes into the application's data only; no person is read here.
  Clear();
  d.SolicitudIngresoID = solicitudIngresoId;
  d.NoSolicitud = noSolicitud;
  d.FechaSolicitud = fechaSolicitud;
  d.FechaIngreso = fechaIngreso;
  d.SocioID = socioId;
  d.SujetoID = sujetoId;
  d.CiudadMexID = ciudadMexId;
  d.Sexo = sexo;
  d.NivelEstudiosID = nivelEstudiosId;
  copiaCampo(d.Profesion, profesion);
  copiaCampo(d.Ocupacion, ocupacion);
  d.TipoCasaID = tipoCasaId;
  d.EstadoCivilID = estadoCivilId;
  d.ConyugeID = conyugeId;
  d.RegimenMatrimonial = regimenMatrimonial;
  copiaCampo(d.TiempoVivirEnDomicilio, tiempoVivirEnDomicilio);
  d.MotivoIngresoID = motivoIngresoId;
  d.MedioSeEnteroID = medioSeEnteroId;
  d.PerteneceAOtraCaja = perteneceAOtraCaja;
  copiaCampo(d.OtraCaja, otraCaja);
  copiaCampo(d.ClaveEscuela, claveEscuela);
  copiaCampo(d.NombreEscuela, nombreEscuela);
  d.PersonaAutorizadaID = personaAutorizadaId;
  copiaCampo(d.UsuarioID, usuarioId);
  copiaCampo(d.LastUsuarioID, lastUsuarioId);
  d.LastUpdate = lastUpdate;
  copiaCampo(d.TipoSocioID, tipoSocioId);
  setObservaciones(observaciones);
  d.DocCompleta = docCompleta;
  setDocFaltante(docFaltante);
  d.PersonaJuridicaID = personaJuridicaId;
  copiaCampo(d.Grupo, grupo);
  copiaCampo(d.Cta, cta);
  DataChanged = changed;
}

// Applicant, spouse and relations start as default objects. Clear is not called, so making a copy
// leaves the picture files on disk alone.
cSolicitudIngreso::cSolicitudIngreso(const cSolicitudIngreso& otro)
    : Engine(), cRegistroSobre(otro.DataChanged), d(otro.d) {}

cSolicitudIngreso& cSolicitudIngreso::operator=(const cSolicitudIngreso& otro) {
  Copy(otro);
  return *this;
}

// The target keeps its own applicant, spouse and relations, which is why guarda has to list those
// parts separately when it needs them put back.
void cSolicitudIngreso::Copy(const cSolicitudIngreso& otro) {
  d = otro.d;
  DataChanged = otro.DataChanged;
}

// The setters pass DataChanged along with the field so that an assignment can mark the
// application; without that mark AddNew and Update write nothing.
void cSolicitudIngreso::setSolicitudIngresoID(long v) { asignaValor(d.SolicitudIngresoID, v, DataChanged); }
void cSolicitudIngreso::setNoSolicitud(long v) { asignaValor(d.NoSolicitud, v, DataChanged); }
void cSolicitudIngreso::setSocioID(long v) { asignaValor(d.SocioID, v, DataChanged); }
void cSolicitudIngreso::setCiudadMexID(int v) { asignaValor(d.CiudadMexID, v, DataChanged); }
void cSolicitudIngreso::setSexo(int v) { asignaValor(d.Sexo, v, DataChanged); }
void cSolicitudIngreso::setNivelEstudiosID(int v) { asignaValor(d.NivelEstudiosID, v, DataChanged); }
void cSolicitudIngreso::setProfesion(const char* v) { asignaTexto(d.Profesion, v, DataChanged); }
void cSolicitudIngreso::setOcupacion(const char* v) { asignaTexto(d.Ocupacion, v, DataChanged); }
void cSolicitudIngreso::setTipoCasaID(int v) { asignaValor(d.TipoCasaID, v, DataChanged); }
void cSolicitudIngreso::setEstadoCivilID(int v) { asignaValor(d.EstadoCivilID, v, DataChanged); }
void cSolicitudIngreso::setConyugeID(long v) { asignaValor(d.ConyugeID, v, DataChanged); }
void cSolicitudIngreso::setRegimenMatrimonial(int v) { asignaValor(d.RegimenMatrimonial, v, DataChanged); }
void cSolicitudIngreso::setTiempoVivirEnDomicilio(const char* v) {
  asignaTexto(d.TiempoVivirEnDomicilio, v, DataChanged);
}
void cSolicitudIngreso::setMotivoIngresoID(int v) { asignaValor(d.MotivoIngresoID, v, DataChanged); }
void cSolicitudIngreso::setMedioSeEnteroID(int v) { asignaValor(d.MedioSeEnteroID, v, DataChanged); }
void cSolicitudIngreso::setPerteneceAOtraCaja(int v) { asignaValor(d.PerteneceAOtraCaja, v, DataChanged); }
void cSolicitudIngreso::setOtraCaja(const char* v) { asignaTexto(d.OtraCaja, v, DataChanged); }
void cSolicitudIngreso::setClaveEscuela(const char* v) { asignaTexto(d.ClaveEscuela, v, DataChanged); }
void cSolicitudIngreso::setNombreEscuela(const char* v) { asignaTexto(d.NombreEscuela, v, DataChanged); }
void cSolicitudIngreso::setPersonaAutorizadaID(long v) { asignaValor(d.PersonaAutorizadaID, v, DataChanged); }
void cSolicitudIngreso::setUsuarioID(const char* v) { asignaTexto(d.UsuarioID, v, DataChanged); }
void cSolicitudIngreso::setLastUsuarioID(const char* v) { asignaTexto(d.LastUsuarioID, v, DataChanged); }
void cSolicitudIngreso::setTipoSocioID(const char* v) { asignaTexto(d.TipoSocioID, v, DataChanged); }
void cSolicitudIngreso::setDocCompleta(int v) { asignaValor(d.DocCompleta, v, DataChanged); }
void cSolicitudIngreso::setPersonaJuridicaID(int v) { asignaValor(d.PersonaJuridicaID, v, DataChanged); }
void cSolicitudIngreso::setGrupo(const char* v) { asignaTexto(d.Grupo, v, DataChanged); }
void cSolicitudIngreso::setCta(const char* v) { asignaTexto(d.Cta, v, DataChanged); }

void cSolicitudIngreso::setFechaSolicitud(const date& v) { asignaValor(d.FechaSolicitud, v, DataChanged); }
void cSolicitudIngreso::setFechaIngreso(const date& v) { asignaValor(d.FechaIngreso, v, DataChanged); }
void cSolicitudIngreso::setLastUpdate(const date& v) { asignaValor(d.LastUpdate, v, DataChanged); }

void cSolicitudIngreso::setSujetoID(long v) { asignaPersona(d.SujetoID, v, DataChanged); }

void cSolicitudIngreso::Fill(int fila) {
  const FilaResultado f(res, fila);
  // Columns are read by position: this call takes 0 to 26, the single reads take 27 to 29 and the
  // last call 30 to 32. A column added in the middle of the server's result shifts each later
  // index.
  leeColumnas(f, 0, d.SolicitudIngresoID, d.NoSolicitud, d.FechaSolicitud, d.FechaIngreso, d.SocioID,
              d.SujetoID, d.CiudadMexID, d.Sexo, d.NivelEstudiosID, d.Profesion, d.Ocupacion, d.TipoCasaID,
              d.EstadoCivilID, d.ConyugeID, d.RegimenMatrimonial, d.TiempoVivirEnDomicilio, d.MotivoIngresoID,
              d.MedioSeEnteroID, d.PerteneceAOtraCaja, d.OtraCaja, d.ClaveEscuela, d.NombreEscuela,
              d.PersonaAutorizadaID, d.UsuarioID, d.LastUsuarioID, d.LastUpdate, d.TipoSocioID);
  d.Observaciones = f.texto(27);
  d.DocCompleta = f.entero(28);
  d.DocFaltante = f.texto(29);
  leeColumnas(f, 30, d.PersonaJuridicaID, d.Grupo, d.Cta);
  DataChanged = EsNuevo = false;
  trazaf("Socio en solicitud --> %li", d.SocioID);
}

// The application with its applicant, spouse and related persons, each
// related person with its own person.
void cSolicitudIngreso::busca(const std::string& consulta) {
  buscaRegistro(*this, consulta, nullptr, Traza::Si);
  // With EsNuevo still set the method stops here, and the applicant, spouse and relations in
  // memory stay as they were.
  if (EsNuevo) return;
  leePersona(d.SujetoID);
  // A spouse id of 0 means none, so the spouse of the application read before is cleared and not
  // shown with this one.
  if (d.ConyugeID >= 1) {
    Conyuge.setSujetoID(d.ConyugeID);
    Conyuge.Find();
  } else {
    Conyuge.Clear();
  }
  trazaTexto("Sale bien de SolicitudIngreso");
  Relaciones.RemoverTodos();
  if (const Resultado fila = Engine::Busca(sqlf("SELECT * FROM spsrelaciones(%li);", d.SolicitudIngresoID));
      fila.filas() > 0) {
    const int filas = PQntuples(res);
    std::vector<cRelacion> leidas(filas);
    // Each relation's Fill reads the rows of the query just made, so all rows become objects
    // before another query is run. The related persons wait for the second loop, once this result
    // is out of scope.
    for (int i = 0; i < filas; ++i) leidas[i].Fill(i);
    for (const cRelacion& r : leidas) Relaciones.Insertar(r);
  }
  for (int i = 0; i < Relaciones.count; ++i) {
    // This is a working copy: the person read into it reaches the list only through setItem. It is
    // marked as not new so that a later save rewrites the relation and does not insert it again.
    cRelacion relacion = Relaciones.Item(i);
    relacion.leePersona(relacion.getSujetoID());
    relacion.setIsNew(false);
    Relaciones.setItem(relacion, i);
  }
  // The marks are cleared again after the nested reads, so an application just loaded counts as
  // unchanged and Update does nothing until something is edited.
  DataChanged = EsNuevo = false;
}

void cSolicitudIngreso::Find() {
  if (d.NoSolicitud == 0) return;
  busca(sqlf("SELECT * FROM spssolicitudingreso(%li);", d.NoSolicitud));
}

void cSolicitudIngreso::FindClaveSocioInt(const char* clave) {
  // A null or blank key leaves the current application untouched. The key is sent as quoted text,
  // where Find sends a bare number to the server function of the same name.
  if (!clave || !*clave) return;
  busca(sqlf("SELECT * FROM spssolicitudingreso('%s');", clave));
}

// The values after the number (or after the id and the number), shared by
// the insert and the update; the spouse is NULL while none is stored.
std::string cSolicitudIngreso::datosSolicitud() const {
  // The order of the values is fixed by the server functions, with the spouse between
  // EstadoCivilID and RegimenMatrimonial. With EstadoCivilID 2, ConyugeID 0 and RegimenMatrimonial
  // 1 the text runs 2, NULL, 1. The last piece closes the parenthesis, so the caller must open the
  // call and end its own values with a comma.
  const std::string conyuge = d.ConyugeID > 0 ? sqlf("%li,                                  ", d.ConyugeID)
                                              : std::string("NULL,                                 ");
  return sqlf("%li,%li,%i,%i,%i,                                     '%s','%s',%i,%i,", d.SocioID, d.SujetoID,
              d.CiudadMexID, d.Sexo, d.NivelEstudiosID, d.Profesion, d.Ocupacion, d.TipoCasaID,
              d.EstadoCivilID) +
         conyuge +
         sqlf(
             "%i,'%s',%i,                                           %i,%i,'%s','%s',                         "
             "     "
             "        '%s',%li,                                   '%s','%s',               "
             "     "
             "                %i,'%s',%i);",
             d.RegimenMatrimonial, d.TiempoVivirEnDomicilio, d.MotivoIngresoID, d.MedioSeEnteroID,
             d.PerteneceAOtraCaja, d.OtraCaja, d.ClaveEscuela, d.NombreEscuela, d.PersonaAutorizadaID,
             d.TipoSocioID, d.Observaciones, d.DocCompleta, d.DocFaltante, d.PersonaJuridicaID);
}

// Grupo and Cta are not among the values of datosSolicitud, so they get a statement of their own.
// It finds the row by id, so in alta it has to follow the insert that draws that id.
void cSolicitudIngreso::escribeGrupoYCuenta() {
  ejecutaEscritura(
      sqlf("update solicitudingreso                             set grupo='%s',cta='%s'           "
           "             where solicitudingresoid=%li;",
           d.Grupo, d.Cta, d.SolicitudIngresoID));
}

// The spouse lives at the applicant's address.
void cSolicitudIngreso::guardaConyuge() {
  // The qualified call reads the city of the applicant's address; the plain name would give the
  // application's own CiudadMexID.
  Conyuge.setCiudadMexID(cDomicilio::getCiudadMexID());
  Conyuge.setCalle(getCalle());
  Conyuge.setNumero_Ext(getNumero_Ext());
  Conyuge.setNumero_Int(getNumero_Int());
  Conyuge.setColonia(getColonia());
  Conyuge.setCodPostal(getCodPostal());
  Conyuge.setColoniaID(getColoniaID());
  Conyuge.setComunidad(getComunidad());
  Conyuge.setTelDomicilio(getTelDomicilio());
  // cSujeto::AddNew returns at once when the person is unmarked, so the mark is forced. The insert
  // also runs Check, which throws when Paterno is blank, so a spouse with only a first name stops
  // the whole save.
  Conyuge.setDataChanged(true);
  Conyuge.AddNew();
  d.ConyugeID = Conyuge.getSujetoID();
  trazaf("Inserta bien conyuge %li", d.ConyugeID);
}

void cSolicitudIngreso::AddNew() {
  if (DataChanged) guarda(&cSolicitudIngreso::alta);
}

void cSolicitudIngreso::Update() {
  trazaTexto("Update");
  if (DataChanged) guarda(&cSolicitudIngreso::cambio);
}

// A failed save puts back applicant, spouse, relations and the
// application's own data, so saving again writes all of it again.
void cSolicitudIngreso::guarda(void (cSolicitudIngreso::*escritura)()) {
  // The action comes first, then each part to restore. Passing *this covers only what Copy
  // carries, so the applicant is passed again as a cSujeto, and the goods are listed apart from
  // their persons.
  guardaOComoEstaba([this, escritura] { (this->*escritura)(); }, *this, static_cast<cSujeto&>(*this), Bienes,
                    Conyuge, Conyuge.Bienes, Relaciones);
}

void cSolicitudIngreso::alta() {
  // Inserts the person only if it is marked as changed; otherwise the id it already has is used.
  cSujeto::AddNew();
  d.SujetoID = cSujeto::getSujetoID();
  trazaf("Inserta bien sujeto\nConyuge Nombre %s", Conyuge.getNombre());
  // The spouse must be stored before the statement below is built, because datosSolicitud puts
  // ConyugeID into it. A blank first name means there is no spouse to insert.
  if (*Conyuge.getNombre()) guardaConyuge();
  ejecutaEscritura(
      sqlf("SELECT * FROM spisolicitudingreso(             %li,'%.10s','%.10s',                    "
           "              ",
           d.NoSolicitud, d.FechaSolicitud.AsChar(), d.FechaIngreso.AsChar()) +
          datosSolicitud(),
      nullptr, Traza::Si, leeId(d.SolicitudIngresoID));
  trazaf("SolicitudIngresoID==%li", d.SolicitudIngresoID);
  // Reads back the number the server holds for the new id, replacing the one that was sent.
  NoSolicitud();
  escribeGrupoYCuenta();
  // Last, because each relation takes the id drawn by the insert above.
  guardaRelaciones();
  DataChanged = false;
}

void cSolicitudIngreso::cambio() {
  // Unlike AddNew, this writes the person even when none of its fields changed.
  cSujeto::Update();
  d.SujetoID = cSujeto::getSujetoID();
  // Inserts a spouse only when one is named and no id is stored yet. With ConyugeID 57, for
  // example, the id is sent again and the spouse's own record is not written here.
  if (*Conyuge.getNombre() && d.ConyugeID <= 0) guardaConyuge();
  ejecutaEscritura(
      sqlf("SELECT * FROM spusolicitudingreso(             %li,%li,'%.10s','%.10s',              "
           "                ",
           d.SolicitudIngresoID, d.NoSolicitud, d.FechaSolicitud.AsChar(), d.FechaIngreso.AsChar()) +
          datosSolicitud(),
      nullptr, Traza::Si);
  escribeGrupoYCuenta();
  guardaRelaciones();
  DataChanged = false;
}

// Each relation with the application's id; a stored one is rewritten.
void cSolicitudIngreso::guardaRelaciones() {
  guardaHijos(Relaciones, [this](cRelacion& relacion) {
    // The id is set at save time because a new application has none while its relations are being
    // entered.
    relacion.setSolicitudIngresoID(d.SolicitudIngresoID);
    if (!relacion.IsNew()) relacion.setDataChanged(true);
    return true;
  });
}

void cSolicitudIngreso::Delete() {
  // An application that was never stored has id 0, so there is nothing to delete. After a delete
  // the object keeps its data in memory.
  if (d.SolicitudIngresoID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdsolicitudingreso(%li);", d.SolicitudIngresoID));
}

void cSolicitudIngreso::Clear() {
  // A new application has no applicant yet: the last one's id and names
  // would otherwise be sent for a person typed the same.
  cSujeto::Clear();
  // The braces set the numbers to zero and the texts to empty. Grupo and Cta are carried over, so
  // the next application starts with the same group and account, while the rest of the data is
  // replaced as a whole.
  Datos limpio{};
  copiaCampo(limpio.Grupo, d.Grupo);
  copiaCampo(limpio.Cta, d.Cta);
  limpio.FechaSolicitud = limpio.FechaIngreso = limpio.LastUpdate = date();
  d = limpio;
  DataChanged = false;
  Relaciones.RemoverTodos();
  // Without this the previous applicant's photo and signature could be shown for the new one. A
  // missing file only makes remove return an error, which is ignored.
  std::remove(rutaImagen("foto").c_str());
  std::remove(rutaImagen("firma").c_str());
  Conyuge.Clear();
}

// Returns the number without storing it in the application, or 0 when the server gives no row.
long cSolicitudIngreso::NextSolicitudIngreso() {
  long numero = 0;
  if (const Resultado fila = Engine::Busca("SELECT * FROM nextsolicitudingreso();"); fila.filas() > 0) {
    numero = std::atol(PQgetvalue(res, 0, 0));
  }
  return numero;
}

long cSolicitudIngreso::NoSolicitud() {
  if (const Resultado fila = Engine::Busca(sqlf("select nosolicitudi(%li);", d.SolicitudIngresoID));
      fila.filas() > 0) {
    // PQgetvalue returns an empty string for NULL, which atol turns into 0. With no row at all the
    // number already held stays and is returned.
    d.NoSolicitud = std::atol(PQgetvalue(res, 0, 0));
  }
  return d.NoSolicitud;
}

// The member gets the key given, or the branch id and the next number when
// the key is blank.
long cSolicitudIngreso::GeneraSocio(const char* clave) {
  long socio = 0;
  // The application is identified by its number here, not by its id. The new member id arrives in
  // socio, and SocioID is replaced only when it is above 0, so a result without an id keeps the
  // old value and returns 0.
  ejecutaEscritura(sqlf("select generasocio(%li,'%s');", d.NoSolicitud, clave), nullptr, Traza::Si,
                   leeId(socio));
  if (socio > 0) d.SocioID = socio;
  return socio;
}

bool cSolicitudIngreso::SocioEstatus() {
  if (d.SolicitudIngresoID == 0) return false;
  const Resultado fila = Engine::Busca(sqlf("select * from socioestatus(%li);", d.SolicitudIngresoID));
  if (fila.filas() == 0) return false;
  // Status 2 gives false and any other value true, so 1 gives true. An application without an id,
  // or without a row, has already returned false.
  const bool activo = std::atoi(PQgetvalue(res, 0, 0)) != 2;
  return activo;
}

void cSolicitudIngreso::leeTexto(const std::string& consulta, std::string& destino) {
  // With no row the destination keeps its earlier text.
  if (const Resultado fila = Engine::Busca(consulta); fila.filas() > 0) {
    destino = PQgetvalue(res, 0, 0);
  }
}

void cSolicitudIngreso::LoadFormatoSolicitud() {
  trazaTexto("Empezando query");
  // With id 0 no query is made, and the text loaded before stays in FormatoSolicitud.
  if (d.SolicitudIngresoID != 0)
    leeTexto(sqlf("select * from formatosolicitud(%li)", d.SolicitudIngresoID), FormatoSolicitud);
  trazaTexto("lee correctamente el formato de la solicitud");
}

void cSolicitudIngreso::LoadFormatoBaja() {
  trazaTexto("Empezando query");
  if (d.SolicitudIngresoID != 0)
    leeTexto(sqlf("select * from formatobaja(%li);", d.SolicitudIngresoID), FormatoBaja);
  trazaTexto("lee correctamente el formato de la solicitud");
}

void cSolicitudIngreso::SaveFoto(const char* archivo) {
  // Pictures are stored under the application's id, so the application has to be saved first;
  // until then the call does nothing.
  if (d.SolicitudIngresoID > 0) guardaImagen("foto", d.SolicitudIngresoID, archivo);
}

void cSolicitudIngreso::LoadFoto() {
  if (d.SolicitudIngresoID > 0) muestraImagen("foto", d.SolicitudIngresoID);
}

void cSolicitudIngreso::SaveFirma(const char* archivo) {
  if (d.SolicitudIngresoID > 0) guardaImagen("firma", d.SolicitudIngresoID, archivo);
}

void cSolicitudIngreso::LoadFirma() {
  // The name "firma" keeps the signature apart from the photo stored under the same id.
  if (d.SolicitudIngresoID > 0) muestraImagen("firma", d.SolicitudIngresoID);
}
