/*
 * Holds one additional address of a member and reads, inserts, updates and deletes its row in
 * domicilioadicional. The row id ties the steps together: AddNew receives it from the server, and
 * Find, Update and Delete select the row by it. The setters hand DataChanged to the assignment
 * helpers along with the field, and Update does nothing while that flag is false. Fill clears the
 * flag, since a row just read matches what is stored.
 */
#include "members/direccionesdetalle.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

// The address id comes before the member id; both are long, so swapping them still compiles. The
// texts are copied directly rather than through the setters, so the changed state is the one the
// caller passes.
cDireccionesadicional::cDireccionesadicional(long domicilioId, long socioId, int prioridad,
                                             const char* descripcion, const char* calle, const char* numExt,
                                             const char* numInt, const char* colonia, int codigoPostal,
                                             const char* comunidad, const char* municipio,
                                             const char* observacion, bool changed, bool isNew)
    : cRegistro(changed, isNew),
      SocioID(socioId),
      DomicilioID(domicilioId),
      Prioridad(prioridad),
      CodigoPostal(codigoPostal) {
  copiaCampo(Descripcion, descripcion);
  copiaCampo(Calle, calle);
  copiaCampo(NumExt, numExt);
  copiaCampo(NumInt, numInt);
  copiaCampo(Colonia, colonia);
  copiaCampo(Comunidad, comunidad);
  copiaCampo(Municipio, municipio);
  copiaCampo(Observacion, observacion);
}

void cDireccionesadicional::setSocioid(long valor) { asignaValor(SocioID, valor, DataChanged); }
void cDireccionesadicional::setDomicilioid(long valor) { asignaValor(DomicilioID, valor, DataChanged); }
void cDireccionesadicional::setPrioridadDomi(int valor) { asignaValor(Prioridad, valor, DataChanged); }
void cDireccionesadicional::setDescripcion(const char* valor) {
  asignaTexto(Descripcion, valor, DataChanged);
}
void cDireccionesadicional::setCalle(const char* valor) { asignaTexto(Calle, valor, DataChanged); }
void cDireccionesadicional::setNum_ext(const char* valor) { asignaTexto(NumExt, valor, DataChanged); }
void cDireccionesadicional::setNum_int(const char* valor) { asignaTexto(NumInt, valor, DataChanged); }
void cDireccionesadicional::setColonia(const char* valor) { asignaTexto(Colonia, valor, DataChanged); }
void cDireccionesadicional::setCodigo_Postal(int valor) { asignaValor(CodigoPostal, valor, DataChanged); }
void cDireccionesadicional::setComunidad(const char* valor) { asignaTexto(Comunidad, valor, DataChanged); }
void cDireccionesadicional::setMunicipio(const char* valor) { asignaTexto(Municipio, valor, DataChanged); }
void cDireccionesadicional::setObservacionDomi(const char* valor) {
  asignaTexto(Observacion, valor, DataChanged);
}

void cDireccionesadicional::Fill(int fila) {
  const FilaResultado f(res, fila);
  // Columns are read by position from 0. Find selects *, so this order must follow the table's own
  // column order, and a column added in the middle of the table would shift the ones after it.
  leeColumnas(f, 0, DomicilioID, SocioID, Prioridad, Descripcion, Calle, NumExt, NumInt, Colonia,
              CodigoPostal, Comunidad, Municipio, Observacion);
  DataChanged = EsNuevo = false;
}

void cDireccionesadicional::Find() {
  // Id 0 means no stored row; the object is left as it is.
  if (DomicilioID == 0) return;
  const std::string consulta =
      sqlf("SELECT * from domicilioadicional where domicilioadicionalid=%li;", DomicilioID);
  trazaf("Busca domicilioadicionalID %s", consulta.c_str());
  buscaRegistro(*this, consulta);
}

// Never returns false: a missing short description throws, so callers must be ready for the
// exception.
bool cDireccionesadicional::Check() const {
  if (!*Descripcion) throw ErrorTexto("No ha especificado la descripcion corta.");
  return true;
}

void cDireccionesadicional::AddNew() {
  trazaTexto("Entrando a AddNew");
  // The id is not among the values sent; it comes back from the function and is read into
  // DomicilioID. The arguments are positional and must keep the order the function expects.
  const bool escrito = escribeRegistro(
      *this,
      sqlf("select * from spidireccionadicional(%li,%i,'%s','%s','%s','%s','%s',%i,'%s','%s','%s');", SocioID,
           Prioridad, Descripcion, Calle, NumExt, NumInt, Colonia, CodigoPostal, Comunidad, Municipio,
           Observacion),
      nullptr, Traza::No, leeId(DomicilioID));
  if (escrito) trazaf("lDomicilioid == %li", DomicilioID);
}

void cDireccionesadicional::Update() {
  // The flag is tested first, so an unchanged address with no description returns quietly instead
  // of throwing.
  if (!DataChanged || !Check()) return;
  // The member id is not among the columns written, so an update does not move the address to
  // another member.
  ejecutaEscritura(
      sqlf("update domicilioadicional set prioridad=%i,descripcion_corta='%s',calle='%s',numero_ext='%s',"
           "numero_int ='%s',colonia = '%s', codpostal=%i, comunidad='%s', municipio='%s', "
           "observacion='%s' where domicilioadicionalid=%li;",
           Prioridad, Descripcion, Calle, NumExt, NumInt, Colonia, CodigoPostal, Comunidad, Municipio,
           Observacion, DomicilioID));
  // Cleared only after the write, so a write that throws leaves the change pending for the next
  // Update.
  DataChanged = false;
}

// Only the stored row goes; the object keeps its id and fields afterwards.
void cDireccionesadicional::Delete() {
  if (DomicilioID == 0) return;
  ejecutaEscritura(sqlf("delete from domicilioadicional where domicilioadicionalid=%li;", DomicilioID));
}
