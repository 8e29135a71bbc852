/*
 * Moves one street address between the record's fields and the server's stored functions. The two
 * lookups build a query from a key already set in the record, and Fill reads a result row by
 * column position. AddNew and Update send the fields as arguments in a fixed order, so a new
 * column has to be added in Fill and in both statements alike. Neither of them calls Check, which
 * reports a missing value by throwing and not by returning false.
 */
#include "members/domicilio.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/programa.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

// The numeric fields have no initial value in the class, so this constructor depends on Clear to
// give them one.
cDomicilio::cDomicilio() { Clear(); }

cDomicilio::cDomicilio(long domicilioId, int ciudad, long sujeto, const char* calle, const char* numeroExt,
                       const char* numeroInt, const char* colonia, long codPostal, const char* comunidad,
                       const char* telefono, long coloniaId, bool changed, bool isNew)
    : cRegistro(changed, isNew),
      DomicilioID(domicilioId),
      CiudadMexID(ciudad),
      SujetoID(sujeto),
      CodPostal(codPostal),
      ColoniaID(coloniaId) {
  // The texts are copied without passing DataChanged, so the marks given by the caller stay as
  // they were set above.
  copiaCampo(Calle, calle);
  copiaCampo(Numero_Ext, numeroExt);
  copiaCampo(Numero_Int, numeroInt);
  copiaCampo(Colonia, colonia);
  copiaCampo(Comunidad, comunidad);
  copiaCampo(TelDomicilio, telefono);
}

// The setters hand DataChanged to the helper together with the field; a setter that assigned its
// field directly would leave the mark untouched.
void cDomicilio::setDomicilioID(long valor) { asignaValor(DomicilioID, valor, DataChanged); }
void cDomicilio::setCiudadMexID(int valor) { asignaValor(CiudadMexID, valor, DataChanged); }
void cDomicilio::setSujetoID(long valor) { asignaValor(SujetoID, valor, DataChanged); }
void cDomicilio::setCalle(const char* valor) { asignaTexto(Calle, valor, DataChanged); }
void cDomicilio::setNumero_Ext(const char* valor) { asignaTexto(Numero_Ext, valor, DataChanged); }
void cDomicilio::setNumero_Int(const char* valor) { asignaTexto(Numero_Int, valor, DataChanged); }
void cDomicilio::setColonia(const char* valor) { asignaTexto(Colonia, valor, DataChanged); }
void cDomicilio::setCodPostal(long valor) { asignaValor(CodPostal, valor, DataChanged); }
void cDomicilio::setComunidad(const char* valor) { asignaTexto(Comunidad, valor, DataChanged); }
void cDomicilio::setTelDomicilio(const char* valor) { asignaTexto(TelDomicilio, valor, DataChanged); }
void cDomicilio::setColoniaID(long valor) { asignaValor(ColoniaID, valor, DataChanged); }

void cDomicilio::Fill(int fila) {
  const FilaResultado f(res, fila);
  // Columns are matched by position, from DomicilioID at 0 to ColoniaID at 10, so the functions
  // behind both lookups must return them in this order.
  leeColumnas(f, 0, DomicilioID, CiudadMexID, SujetoID, Calle, Numero_Ext, Numero_Int, Colonia, CodPostal,
              Comunidad, TelDomicilio, ColoniaID);
  limpiaMarcas();
}

void cDomicilio::Find() {
  // An id of 0 means no stored row: no query runs and the fields keep their values.
  if (DomicilioID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsdomicilio(%li);", DomicilioID), Traza::Si);
}

void cDomicilio::FindDomicilioSujeto() {
  if (SujetoID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsdomiciliosujeto(%li);", SujetoID), Traza::Si);
}

// A rejected insert throws: the person record must not go on to write its
// goods as if its address were stored.
void cDomicilio::AddNew() {
  // The insert sends no DomicilioID; leeId takes the id that the server returns and puts it in
  // that field.
  const bool escrito = escribeRegistro(
      *this,
      sqlf("SELECT spidomicilio(%i,%li,'%s','%s','%s','%s',%li,'%s','%s',%li);", CiudadMexID, SujetoID, Calle,
           Numero_Ext, Numero_Int, Colonia, CodPostal, Comunidad, TelDomicilio, ColoniaID),
      Traza::Si, leeId(DomicilioID));
  if (escrito) trazaf("Domicilio==%li", DomicilioID);
}

void cDomicilio::Update() {
  trazaf("domicilio La Calle es : %s", Calle);
  escribeRegistro(
      *this,
      sqlf("SELECT spudomicilio(%li,%i,%li,'%s','%s','%s','%s',%li,'%s','%s',%li);", DomicilioID, CiudadMexID,
           SujetoID, Calle, Numero_Ext, Numero_Int, Colonia, CodPostal, Comunidad, TelDomicilio, ColoniaID),
      Traza::Si);
}

void cDomicilio::Delete() {
  if (DomicilioID == 0) return;
  // This call gets just the statement text, not the record, so the connection chosen by politica
  // has to be passed along.
  ejecutaEscritura(sqlf("SELECT spdomicilio(%li);", DomicilioID), conexionDe(*this), Traza::Si);
}

bool cDomicilio::Check() const {
  const auto revisa = [](const char* etiqueta, bool falla, const char* mensaje) {
    // Traced before the test, so after a failure the last label in the trace names the check that
    // threw.
    trazaTexto(etiqueta);
    if (falla) throw ErrorTexto(mensaje);
  };
  trazaTexto("Check Domicilio");
  // The administration client takes any address and leaves the checking to
  // the server; it only traces what it was given.
  if (esAdmin()) {
    trazaf("ciudadmexid %i", CiudadMexID);
    trazaTexto("coloniaid");
    trazaTexto("scalle");
    trazaTexto("Termina Check domicilio");
    return true;
  }
  // The first failing check ends the run, so with both city and street missing the message names
  // the city.
  revisa("Check ciudad", CiudadMexID < 1, "No se especifico la ciudad");
  revisa("Check colonia", ColoniaID < 1, "No se especifico la Colonia");
  revisa("Check calle", !*Calle, "No se especifico la calle");
  revisa("Check codigo postal", CodPostal < 0, "No se especifico el codigo postal");
  trazaTexto("Termina Check domicilio");
  return true;
}

void cDomicilio::Clear() {
  DomicilioID = SujetoID = CodPostal = ColoniaID = 0;
  CiudadMexID = 0;
  *Calle = *Numero_Ext = *Numero_Int = *Colonia = *Comunidad = *TelDomicilio = '\0';
  limpiaMarcas();
}
