/*
 * Carries one fixed asset between memory and the server's functions. The setters record edits
 * through DataChanged, Fill() takes a result row by column position, and valores() writes the same
 * fields, without the id, back out as SQL for both the insert and the update. The field order is
 * therefore a contract shared by Fill(), valores() and the server: a new column has to be added at
 * the same place in each. Check() enforces the rules for a complete asset, and Clear() gives the
 * state of a new one, whose id of 0 turns Find() and Delete() into no-ops.
 */
#include "accounting/activos.h"

#include "foundation/columnas.h"
#include "foundation/dinero.h"
#include "foundation/sql.h"

cActivo activo;

cActivo::cActivo() { Clear(); }

// The helpers receive DataChanged together with the field, so an edit is noticed only when it
// comes through a setter; Clear() assigns fields directly. Money goes through asignaMonto, while
// ids, rates and percentages go through asignaValor, so a new field needs the helper that suits
// its kind.
void cActivo::setActivoID(long valor) { asignaValor(ActivoID, valor, DataChanged); }
void cActivo::setDepreciacionID(long valor) { asignaValor(DepreciacionID, valor, DataChanged); }
void cActivo::setActivoClave(const char* valor) { asignaTexto(ActivoClave, valor, DataChanged); }
void cActivo::setActivoDescripcion(const char* valor) { asignaTexto(ActivoDescripcion, valor, DataChanged); }
void cActivo::setActivo_Valor(double valor) { asignaMonto(Activo_Valor, valor, DataChanged); }
void cActivo::setPorcenVidaUtil(double valor) { asignaValor(PorcenVidaUtil, valor, DataChanged); }
void cActivo::setValorMercado(double valor) { asignaMonto(ValorMercado, valor, DataChanged); }
void cActivo::setLocalizacion(const char* valor) { asignaTexto(Localizacion, valor, DataChanged); }
void cActivo::setActivoNoSerie(const char* valor) { asignaTexto(ActivoNoSerie, valor, DataChanged); }
// Dates compare by the date type's rule: an invalid date differs from every
// date, itself included.
void cActivo::setFecInicioDepConta(const date& valor) {
  // The comparison has to come before the assignment, because afterwards both sides would hold the
  // same date. By the rule above, storing an invalid date over another invalid one still counts as
  // a change.
  if (valor != FecInicioDepConta) DataChanged = true;
  FecInicioDepConta = valor;
}
void cActivo::setActivoTasaConta(double valor) { asignaValor(ActivoTasaConta, valor, DataChanged); }
void cActivo::setActDepreAcumConta(double valor) { asignaMonto(ActDepreAcumConta, valor, DataChanged); }
void cActivo::setActMetodoDepreConta(int valor) { asignaValor(ActMetodoDepreConta, valor, DataChanged); }
void cActivo::setFecInicioDepFiscal(const date& valor) {
  if (valor != FecInicioDepFiscal) DataChanged = true;
  FecInicioDepFiscal = valor;
}
void cActivo::setActDeduccionInme(const char* valor) { asignaTexto(ActDeduccionInme, valor, DataChanged); }
void cActivo::setActivoTasaFiscal(double valor) { asignaValor(ActivoTasaFiscal, valor, DataChanged); }
void cActivo::setActDepreAcumFiscal(double valor) { asignaMonto(ActDepreAcumFiscal, valor, DataChanged); }
void cActivo::setActMetodoDepreFiscal(int valor) { asignaValor(ActMetodoDepreFiscal, valor, DataChanged); }
void cActivo::setActMonMaxDeduFiscal(double valor) { asignaMonto(ActMonMaxDeduFiscal, valor, DataChanged); }
void cActivo::setMontoOriginal(double valor) { asignaMonto(MontoOriginal, valor, DataChanged); }
void cActivo::setMonedaID(const char* valor) { asignaTexto(MonedaID, valor, DataChanged); }
void cActivo::setDepartamento(int valor) { asignaValor(Departamento, valor, DataChanged); }

void cActivo::Fill(int fila) {
  const FilaResultado f(res, fila);
  // Reading starts at column 0 with the id, and each field takes the next column. The query is a
  // SELECT *, so this order must follow the server function's column order exactly.
  leeColumnas(f, 0, ActivoID, DepreciacionID, ActivoClave, ActivoDescripcion, Activo_Valor, PorcenVidaUtil,
              ValorMercado, Localizacion, ActivoNoSerie, FecInicioDepConta, ActivoTasaConta,
              ActDepreAcumConta, ActMetodoDepreConta, FecInicioDepFiscal, ActDeduccionInme, ActivoTasaFiscal,
              ActDepreAcumFiscal, ActMetodoDepreFiscal, ActMonMaxDeduFiscal, MontoOriginal, MonedaID,
              Departamento);
  // The marks are reset last, once the fields hold the server's values, so that a row just read
  // does not pass for an edited one.
  limpiaMarcas();
}

void cActivo::Find() {
  // An id of 0 must not reach the server: LoadActivos() sends that same 0 to spsactivo to get the
  // whole catalog. Without a usable id the fields stay as they were.
  if (ActivoID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsactivo(%li);", ActivoID));
}

std::string cActivo::valores() const {
  // The 21 conversions pair with the 21 arguments strictly by position. Amounts kept as double are
  // turned into Dinero for %m, whereas rates use %.10g, up to ten significant digits, so 12.5 goes
  // out as 12.5. The %.10s limits a date to ten characters, the length of yyyy-mm-dd.
  return sqlf(
      "%li,'%s','%s',%m,%.10g,%m,'%s','%s','%.10s',%.10g,%m,%i,'%.10s','%s',%.10g,%m,%i,%m,%m,'%s',%i",
      DepreciacionID, ActivoClave, ActivoDescripcion, Dinero::deReal(Activo_Valor), PorcenVidaUtil,
      Dinero::deReal(ValorMercado), Localizacion, ActivoNoSerie, FecInicioDepConta.AsChar(), ActivoTasaConta,
      Dinero::deReal(ActDepreAcumConta), ActMetodoDepreConta, FecInicioDepFiscal.AsChar(), ActDeduccionInme,
      ActivoTasaFiscal, Dinero::deReal(ActDepreAcumFiscal), ActMetodoDepreFiscal,
      Dinero::deReal(ActMonMaxDeduFiscal), Dinero::deReal(MontoOriginal), MonedaID, Departamento);
}

void cActivo::AddNew() {
  // The insert sends no id of its own; leeId(ActivoID) names the field that takes the one in the
  // server's reply.
  escribeRegistro(*this, "select spiactivo(" + valores() + ");", Traza::Si, leeId(ActivoID));
}

void cActivo::Update() {
  // The id and its comma go in front of the list the insert uses: asset 7 of depreciation type 3
  // starts as select spuactivo(7,3,' and continues with the key.
  escribeRegistro(*this, sqlf("select spuactivo(%li,", ActivoID) + valores() + ");", Traza::Si);
}

void cActivo::Delete() {
  // With id 0 there is no stored row to remove. After a real delete the object still holds its
  // values, since nothing here clears them.
  if (ActivoID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdactivo(%li);", ActivoID), conexionDe(*this));
}

// Stops at the first broken rule by throwing its message, so the caller sees one problem at a time
// and the only value ever returned is true.
bool cActivo::Check() const {
  const date vacia;
  const Dinero cero;
  if (DepreciacionID == 0) throw ErrorTexto("No ha especificado el tipo de depreciación");
  if (!*ActivoClave) throw ErrorTexto("No ha especificado la clave");
  if (!*ActivoDescripcion) throw ErrorTexto("No ha especificado la descripción");
  // Amounts are compared as Dinero, the type in which valores() sends them; percentages and rates
  // are compared as plain doubles.
  if (comoDinero(Activo_Valor) < cero) throw ErrorTexto("El valor no puede ser negativo");
  if (PorcenVidaUtil < 0) throw ErrorTexto("El Porcentaje de Vida Util no puede ser negativo");
  if (comoDinero(ValorMercado) < cero) throw ErrorTexto("El valor de mercado no puede ser negativo");
  if (!*Localizacion) throw ErrorTexto("No ha especificado la localización");
  if (!*ActivoNoSerie) throw ErrorTexto("No ha especificado el número de serie");
  if (FecInicioDepConta == vacia)
    throw ErrorTexto("No ha especificado la fecha de inicio de depreciación contable");
  if (ActivoTasaConta < 0) throw ErrorTexto("La tasa contable no puede ser negativa");
  if (comoDinero(ActDepreAcumConta) < cero)
    throw ErrorTexto("La depreciación acumulada contable no puede ser negativo");
  // Zero is accepted because it is a real choice, the first position in the list of methods
  // (straight line). Only a negative number, such as -1, is refused. The fiscal method below
  // follows the same rule.
  if (ActMetodoDepreConta < 0) throw ErrorTexto("El metodo de depreciacion contable no puede ser nulo");
  if (FecInicioDepFiscal == vacia)
    throw ErrorTexto("No ha especificado la fecha de inicio de depreciacion fiscal");
  if (!*ActDeduccionInme) throw ErrorTexto("No ha especificado si la deducción es inmediata");
  if (ActivoTasaFiscal < 0) throw ErrorTexto("La tasa fiscal no puede ser negativa");
  if (comoDinero(ActDepreAcumFiscal) < cero)
    throw ErrorTexto("La tasa de depreciacion acumulada fiscal no puede ser negativa");
  if (ActMetodoDepreFiscal < 0) throw ErrorTexto("El metodo de depreciacion fiscal no puede ser nulo");
  if (comoDinero(ActMonMaxDeduFiscal) < cero)
    throw ErrorTexto("El monto maximo de deduccion fiscal no puede ser negativo");
  if (comoDinero(MontoOriginal) < cero) throw ErrorTexto("El monto origial no puede ser negativo");
  if (!*MonedaID) throw ErrorTexto("No ha especificado el valor monetario");
  // Department 0 is production, so here too only negative numbers mean that nothing was chosen.
  if (Departamento < 0) throw ErrorTexto("No ha especificado el departemanto");
  return true;
}

void cActivo::Clear() {
  ActivoID = DepreciacionID = 0;
  ActMetodoDepreConta = ActMetodoDepreFiscal = Departamento = 0;
  Activo_Valor = PorcenVidaUtil = ValorMercado = ActivoTasaConta = ActDepreAcumConta = 0;
  ActivoTasaFiscal = ActDepreAcumFiscal = ActMonMaxDeduFiscal = MontoOriginal = 0;
  *ActivoClave = *ActivoDescripcion = *Localizacion = *ActivoNoSerie = *ActDeduccionInme = *MonedaID = '\0';
  FecInicioDepConta = FecInicioDepFiscal = date();
  limpiaMarcas();
}
