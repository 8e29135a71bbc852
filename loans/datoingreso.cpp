/*
 * Keeps one applicant's income data in step with its server row through the sps, spi, spu and spd
 * functions. Fill reads a row by column position, and valores writes the same fields back in the
 * same order for both AddNew and Update. An id of 0 stands for a record without a row, so Find and
 * Delete do nothing with it. Setters pass DataChanged to the assignment helpers, and Fill and
 * Clear switch it off.
 */
#include "loans/datoingreso.h"

#include <cstdio>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cDatoIngreso::cDatoIngreso(long datoIngresoId, const char* conyuge, const char* empresa,
                           const char* ocupacion, double ingresosMensuales, double otrosIngresos,
                           int dependientes, double totalEgresos, double ahorroMensual, int estadoCivil,
                           bool changed, bool isNew)
    : cRegistro(changed, isNew),
      DatoIngresoID(datoIngresoId),
      IngresosMensuales(ingresosMensuales),
      OtrosIngresos(otrosIngresos),
      No_Dependientes(dependientes),
      TotalEgresos(totalEgresos),
      AhorroMensual(ahorroMensual),
      EstadoCivil(estadoCivil) {
  copiaCampo(NombreDelConyuge, conyuge);
  copiaCampo(EmpresaDondeTrabaja, empresa);
  copiaCampo(Ocupacion, ocupacion);
}

void cDatoIngreso::setDatoIngresoID(long valor) { asignaValor(DatoIngresoID, valor, DataChanged); }
void cDatoIngreso::setNombreDelConyuge(const char* valor) {
  asignaTexto(NombreDelConyuge, valor, DataChanged);
}
void cDatoIngreso::setEmpresaDondeTrabaja(const char* valor) {
  asignaTexto(EmpresaDondeTrabaja, valor, DataChanged);
}
void cDatoIngreso::setOcupacion(const char* valor) { asignaTexto(Ocupacion, valor, DataChanged); }
void cDatoIngreso::setNo_Dependientes(int valor) { asignaValor(No_Dependientes, valor, DataChanged); }
void cDatoIngreso::setEstadoCivil(int valor) { asignaValor(EstadoCivil, valor, DataChanged); }

void cDatoIngreso::Fill(int fila) {
  const FilaResultado f(res, fila);
  // The order is that of the server's columns, with the id first. The comoMonto wrappers mark the
  // doubles that hold money, so that they are not read as plain numbers.
  leeColumnas(f, 0, DatoIngresoID, NombreDelConyuge, EmpresaDondeTrabaja, Ocupacion,
              comoMonto(IngresosMensuales), comoMonto(OtrosIngresos), No_Dependientes,
              comoMonto(TotalEgresos), comoMonto(AhorroMensual), EstadoCivil);
  // What was just read equals what is stored, so there is nothing to save.
  DataChanged = EsNuevo = false;
}

void cDatoIngreso::Find() {
  if (DatoIngresoID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsdatoingreso(%li);", DatoIngresoID));
}

bool cDatoIngreso::Check() const {
  // The first rule broken throws its message, so false is never returned. Spouse and employer may
  // stay empty, and zero passes as an amount or a count: only negative values are refused.
  if (!*Ocupacion) throw ErrorTexto("No se ha especificado la ocupacion");
  if (getIngresosMensuales() < Dinero()) throw ErrorTexto("No se ha especificado los ingresos mensuales");
  if (getOtrosIngresos() < Dinero()) throw ErrorTexto("No se ha especificado");
  if (No_Dependientes < 0) throw ErrorTexto("No se ha especificado el numero de dependientes");
  if (getTotalEgresos() < Dinero()) throw ErrorTexto("No se ha especificado el Total de Egresos");
  if (getAhorroMensual() < Dinero()) throw ErrorTexto("No se ha especificado el Ahorro Mensual");
  if (EstadoCivil < 0) throw ErrorTexto("No se ha especificado el estado civil");
  return true;
}

// The nine values the insert and the update share.
std::string cDatoIngreso::valores() const {
  // The order must match the parameters of both spidatoingreso and spudatoingreso, as the values
  // travel without names.
  return sqlf("'%s','%s','%s',%m,%m,%i,%m,%m,%i", NombreDelConyuge, EmpresaDondeTrabaja, Ocupacion,
              comoDinero(IngresosMensuales), comoDinero(OtrosIngresos), No_Dependientes,
              comoDinero(TotalEgresos), comoDinero(AhorroMensual), EstadoCivil);
}

// A refused write throws the server's message like every other record's.
void cDatoIngreso::AddNew() {
  // A new row has no id to send; leeId is given the field that receives the one the server
  // answers.
  escribeRegistro(*this, "select spidatoingreso(" + valores() + ");", Traza::Si, leeId(DatoIngresoID));
}

void cDatoIngreso::Update() {
  // The id goes ahead of the shared values: for id 7 the statement begins with spudatoingreso(7,
  // and the nine values follow.
  escribeRegistro(*this, sqlf("select spudatoingreso(%li,", DatoIngresoID) + valores() + ");");
}

void cDatoIngreso::Delete() {
  if (DatoIngresoID == 0) return;
  // The fields are not reset here, so the object goes on holding the deleted row's id until Clear
  // or a setter changes it.
  ejecutaEscritura(sqlf("SELECT spddatoingreso(%li);", DatoIngresoID), conexionDe(*this));
}

void cDatoIngreso::Clear() {
  DatoIngresoID = 0;
  *NombreDelConyuge = *EmpresaDondeTrabaja = *Ocupacion = '\0';
  // The numeric members have no initialisers and the default constructor relies on this method, so
  // a new member must be reset here too.
  IngresosMensuales = OtrosIngresos = TotalEgresos = AhorroMensual = 0;
  No_Dependientes = EstadoCivil = 0;
  DataChanged = EsNuevo = false;
}
