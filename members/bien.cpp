/*
 * Moves a good between a 13-column result row, the object's fields and its stored procedures.
 * AddNew and Update wrap the same parametros() text in an insert or an update and pass it to
 * escribeRegistro, with leeId(BienID) to take the answer. The setters pass DataChanged to shared
 * helpers, and Fill and Clear reset it together with the new and deleted marks. Check throws at
 * the first broken rule.
 */
#include "members/bien.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

// The numeric members have no initializers of their own, so without Clear they would start with
// indeterminate values.
cBien::cBien() { Clear(); }

cBien::cBien(long bienId, long sujetoId, const char* propietario, const char* descripcion,
             const char* caracteristicas, const char* registroPublico, double valorComercial,
             double valorFiscal, double valorCatastro, const char* datosHipoteca, double relacionGarantia,
             const char* adjudicado, const date& fechaAdjudicado, bool changed, bool isNew, bool deleted)
    : cRegistro(changed, isNew),
      BienID(bienId),
      SujetoID(sujetoId),
      ValorComercial(valorComercial),
      ValorFiscal(valorFiscal),
      ValorCatastro(valorCatastro),
      RelacionGarantia(relacionGarantia),
      FechaAdjudicado(fechaAdjudicado),
      Borrado(deleted) {
  copiaCampo(Propietario, propietario);
  copiaCampo(DescriBien, descripcion);
  copiaCampo(Caracteristicas, caracteristicas);
  copiaCampo(RegistroPublico, registroPublico);
  copiaCampo(DatosHipoteca, datosHipoteca);
  copiaCampo(Adjudicado, adjudicado);
}

void cBien::setBienID(long valor) { asignaValor(BienID, valor, DataChanged); }
void cBien::setSujetoID(long valor) { asignaValor(SujetoID, valor, DataChanged); }
void cBien::setPropietario(const char* valor) { asignaTexto(Propietario, valor, DataChanged); }
void cBien::setDescriBien(const char* valor) { asignaTexto(DescriBien, valor, DataChanged); }
void cBien::setCaracteristicas(const char* valor) { asignaTexto(Caracteristicas, valor, DataChanged); }
void cBien::setRegistroPublico(const char* valor) { asignaTexto(RegistroPublico, valor, DataChanged); }
void cBien::setDatosHipoteca(const char* valor) { asignaTexto(DatosHipoteca, valor, DataChanged); }
void cBien::setRelacionGarantia(double valor) { asignaValor(RelacionGarantia, valor, DataChanged); }
void cBien::setAdjudicado(const char* valor) { asignaTexto(Adjudicado, valor, DataChanged); }
void cBien::setFechaAdjudicado(const date& valor) { asignaValor(FechaAdjudicado, valor, DataChanged); }

void cBien::Fill(int fila) {
  const FilaResultado f(res, fila);
  // The arguments stand in the row's column order, so moving one shifts every later field to the
  // wrong column. The three values go through comoMonto; the guarantee ratio is read as a plain
  // number.
  leeColumnas(f, 0, BienID, SujetoID, Propietario, DescriBien, Caracteristicas, RegistroPublico,
              comoMonto(ValorComercial), comoMonto(ValorFiscal), comoMonto(ValorCatastro), DatosHipoteca,
              RelacionGarantia, Adjudicado, FechaAdjudicado);
  // A row just read matches the database, so it is neither changed, new nor deleted.
  DataChanged = EsNuevo = Borrado = false;
}

// The person's goods are read through spsbienes by the person's key; one
// good is found by its own key.
void cBien::Find() {
  if (BienID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsbien(%li);", BienID));
}

// The parameters the insert and the update share; the adjudication date
// travels only for an adjudicated good. Values are money, in exact cents.
std::string cBien::parametros() const {
  // The text ends in a comma because the date, or NULL, is still to be added as the twelfth
  // parameter.
  const std::string valores =
      sqlf("%li,'%s','%s','%s','%s',%m,%m,%m,'%s',%m,'%s',", SujetoID, Propietario, DescriBien,
           Caracteristicas, RegistroPublico, comoDinero(ValorComercial), comoDinero(ValorFiscal),
           comoDinero(ValorCatastro), DatosHipoteca, RelacionGarantia, Adjudicado);
  // The quotes belong to the date's format, so NULL travels bare as an SQL null and not as a text.
  // With Adjudicado "N" the list ends in ",NULL", whatever date the object holds.
  return valores + (std::strcmp(Adjudicado, "S") == 0 ? sqlf("'%s'", FechaAdjudicado.AsChar()) : "NULL");
}

void cBien::AddNew() {
  // The statement is complete before escribeRegistro starts, so a field changed during that call
  // would not reach it.
  escribeRegistro(*this, "select spibienes(" + parametros() + ");", Traza::No, leeId(BienID));
}

void cBien::Update() {
  // The update takes the good's key ahead of the shared parameters, so a parameter added to
  // parametros() changes both procedures' calls.
  escribeRegistro(*this, sqlf("select spubienes(%li,", BienID) + parametros() + ");", Traza::No,
                  leeId(BienID));
}

void cBien::Delete() {
  if (BienID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdbienes(%li);", BienID), conexionDe(*this));
}

bool cBien::Check() const {
  // A text counts as missing when its first character is the terminator; a single blank passes.
  if (!*Propietario) throw ErrorTexto("No ha especificado el propietario");
  if (!*DescriBien) throw ErrorTexto("No ha especificado la descripción del bien");
  if (!*Caracteristicas) throw ErrorTexto("No ha especificado las caracteristicas");
  if (!*RegistroPublico) throw ErrorTexto("No ha registrado el registro publico");
  // Zero passes. The getters convert with comoDinero as parametros() does, so the amount tested is
  // the amount sent.
  if (getValorComercial() < Dinero()) throw ErrorTexto("El valor comercial no puede ser negativo");
  if (getValorFiscal() < Dinero()) throw ErrorTexto("El valor fiscal no puede ser negativo");
  if (getValorCatastro() < Dinero()) throw ErrorTexto("El valor de catastro no puede ser negativo");
  if (!*DatosHipoteca) throw ErrorTexto("No ha especificado los datos de la hipoteca");
  if (RelacionGarantia < 0) throw ErrorTexto("No ha especificado la garantia");
  if (!*Adjudicado) throw ErrorTexto("No ha especificado el adjudicado");
  // date() is the "no date" value that Clear leaves. It is refused only with "S", the one case in
  // which parametros() sends the date.
  if (std::strcmp(Adjudicado, "S") == 0 && FechaAdjudicado == date())
    throw ErrorTexto("No ha especificado la fecha de adjudicación");
  return true;
}

void cBien::Clear() {
  // Ending each text at its first character is enough to empty it, since the texts are read as C
  // strings. PoliticaDelDueno is not touched, so a cleared good keeps the connection its owner
  // gave it.
  BienID = SujetoID = 0;
  *Propietario = *DescriBien = *Caracteristicas = *RegistroPublico = *DatosHipoteca = *Adjudicado = '\0';
  ValorComercial = ValorFiscal = ValorCatastro = RelacionGarantia = 0;
  FechaAdjudicado = date();
  DataChanged = EsNuevo = Borrado = false;
}
