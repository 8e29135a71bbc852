/*
 * Keeps the catalog of notice types: each has a range of days, a printing procedure, a
 * classification and marks for whom it is meant. Records are read, written and deleted through
 * server functions. AddNew and Update share the arguments built by valores, and Update puts the id
 * before them. Check is separate from both, and neither writing method calls it.
 */
#include "collections/tipoaviso.h"

#include "collections/columnas_cobranza.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

cTipoAviso::cTipoAviso(int tipoAvisoId, const char* descripcion, const char* procedimiento, int diaInicial,
                       int diaFinal, const char* clasificacion, int paraSocio, int paraAval, bool changed,
                       bool isNew)
    : cRegistro(changed, isNew),
      TipoAvisoID(tipoAvisoId),
      DiaInicial(diaInicial),
      DiaFinal(diaFinal),
      ParaSocio(paraSocio),
      ParaAval(paraAval) {
  copiaCampo(DescripcionTipoAviso, descripcion);
  copiaCampo(ProcedimientoAImprimir, procedimiento);
  copiaCampo(Clasificacion, clasificacion);
}

void cTipoAviso::Fill(int fila) {
  // The columns come in another order than valores writes them: here the two days precede the
  // description, there they follow the procedure. The two lists cannot be copied from each other.
  const FilaResultado f(res, fila);
  leeColumnas(f, 0, TipoAvisoID, DiaInicial, DiaFinal);
  leeColumnaAcotada(f, 3, DescripcionTipoAviso, "La descripción del tipo de aviso");
  leeColumnaAcotada(f, 4, ProcedimientoAImprimir, "El procedimiento de impresión del tipo de aviso");
  leeColumnaAcotada(f, 5, Clasificacion, "La clasificación del tipo de aviso");
  leeColumnas(f, 6, ParaSocio, ParaAval);
  limpiaMarcas();
}

void cTipoAviso::Find() {
  if (TipoAvisoID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spstipoaviso(%i);", TipoAvisoID));
}

// Stops at the first rule broken, so one message is reported at a time.
bool cTipoAviso::Check() const {
  if (!*DescripcionTipoAviso) throw ErrorTexto("No se especifico la descripción para el aviso");
  if (!*ProcedimientoAImprimir) throw ErrorTexto("No ha especificado el procedimiento de impresión");
  if (DiaInicial < 1) throw ErrorTexto("No ha especificado el dia inicial");
  if (DiaFinal < 1) throw ErrorTexto("No ha especificado el dia final");
  // Equal days are allowed: 30 to 30 is a range of a single day, while 30 to 29 is refused.
  if (DiaFinal < DiaInicial) throw ErrorTexto("El dia final no puede ser menor que el dia inicial");
  if (!*Clasificacion) throw ErrorTexto("No se especifico la clasificación para el aviso");
  trazaf("Valores %i   %i", ParaSocio, ParaAval);
  // One mark other than 0 is enough; a notice may be for both the member and the guarantor.
  if (ParaSocio == 0 && ParaAval == 0) throw ErrorTexto("No se ha especificado para quien es el aviso");
  return true;
}

std::string cTipoAviso::valores() const {
  // Text goes between quotes and numbers stand bare, in the order of the server functions'
  // parameters.
  return sqlf("'%s','%s',%i,%i,'%s',%i,%i", DescripcionTipoAviso, ProcedimientoAImprimir, DiaInicial,
              DiaFinal, Clasificacion, ParaSocio, ParaAval);
}

void cTipoAviso::AddNew() {
  escribeRegistro(*this, "select spitipoaviso(" + valores() + ");", Traza::Si, leeId(TipoAvisoID));
}

void cTipoAviso::Update() {
  // leeId is given the same field that supplies the id in the statement; the text is complete
  // before the write begins.
  escribeRegistro(*this, sqlf("select sputipoaviso(%i,", TipoAvisoID) + valores() + ");", Traza::No,
                  leeId(TipoAvisoID));
}

void cTipoAviso::Delete() {
  if (TipoAvisoID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdtipoaviso(%i);", TipoAvisoID));
}

void cTipoAviso::Clear() {
  // An id of 0 makes Find and Delete return without a query.
  TipoAvisoID = DiaInicial = DiaFinal = ParaSocio = ParaAval = 0;
  *DescripcionTipoAviso = *ProcedimientoAImprimir = *Clasificacion = '\0';
  limpiaMarcas();
}
