/*
 * Keeps one depreciation type in memory and moves it to and from the database. Reading and writing
 * share one column order, in which the identifier stands apart: it comes first when read, last in
 * an update, and is returned by an insert. Changing that order means changing the reader, the
 * value text and the server functions together.
 */
#include "accounting/tipodepreciaciones.h"

#include "foundation/columnas.h"
#include "foundation/dinero.h"
#include "foundation/sql.h"

cTipoDepreciacion depreciacion;

cTipoDepreciacion::cTipoDepreciacion() { Clear(); }

void cTipoDepreciacion::setDepreciacionID(long valor) { asignaValor(DepreciacionID, valor, DataChanged); }
void cTipoDepreciacion::setDepreDescripcion(const char* valor) {
  asignaTexto(DepreDescripcion, valor, DataChanged);
}
void cTipoDepreciacion::setDepreTasaContable(double valor) {
  asignaValor(DepreTasaContable, valor, DataChanged);
}
void cTipoDepreciacion::setDepreTasaFiscal(double valor) { asignaValor(DepreTasaFiscal, valor, DataChanged); }
void cTipoDepreciacion::setDepreMoneda(const char* valor) { asignaTexto(DepreMoneda, valor, DataChanged); }
void cTipoDepreciacion::setDeprePorcentaje(double valor) { asignaValor(DeprePorcentaje, valor, DataChanged); }
void cTipoDepreciacion::setDepre_Activo(const char* valor) { asignaTexto(Depre_Activo, valor, DataChanged); }
void cTipoDepreciacion::setDepre_CtaDepre(const char* valor) {
  asignaTexto(Depre_CtaDepre, valor, DataChanged);
}
void cTipoDepreciacion::setDepre_CtaGasto(const char* valor) {
  asignaTexto(Depre_CtaGasto, valor, DataChanged);
}
void cTipoDepreciacion::setDepre_CtaBaja(const char* valor) {
  asignaTexto(Depre_CtaBaja, valor, DataChanged);
}

void cTipoDepreciacion::Fill(int fila) {
  // The identifier is column 0, the currency 1, the four accounts 2 to 5, the description 6, the
  // two rates 7 and 8, the maximum deductible 9 and the percentage 10.
  leeColumnas(FilaResultado(res, fila), 0, DepreciacionID, DepreMoneda, Depre_Activo, Depre_CtaDepre,
              Depre_CtaGasto, Depre_CtaBaja, DepreDescripcion, DepreTasaContable, DepreTasaFiscal,
              comoMonto(MaximoDeducible), DeprePorcentaje);
  limpiaMarcas();
}

void cTipoDepreciacion::Find() {
  // With no identifier the search is skipped and the fields keep their present values.
  if (DepreciacionID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsdepreciacion(%li);", DepreciacionID));
}

std::string cTipoDepreciacion::valores() const {
  // Rates and percentage are written with up to ten significant digits, so 33.3333333333 is sent
  // as 33.33333333. The maximum deductible is converted to Dinero first and has its own format.
  return sqlf("'%s','%s','%s','%s','%s','%s',%.10g,%.10g,%m,%.10g", DepreMoneda, Depre_Activo, Depre_CtaDepre,
              Depre_CtaGasto, Depre_CtaBaja, DepreDescripcion, DepreTasaContable, DepreTasaFiscal,
              comoDinero(MaximoDeducible), DeprePorcentaje);
}

void cTipoDepreciacion::AddNew() {
  escribeRegistro(*this, "select spidepreciacion(" + valores() + ");", Traza::No, leeId(DepreciacionID));
}

void cTipoDepreciacion::Update() {
  // The identifier follows the ten shared values as the eleventh argument.
  escribeRegistro(*this, "select spudepreciacion(" + valores() + sqlf(",%li);", DepreciacionID));
}

void cTipoDepreciacion::Delete() {
  if (DepreciacionID == 0) return;
  ejecutaEscritura(sqlf("SELECT spddepreciacion(%li);", DepreciacionID), conexionDe(*this));
}

// Stops at the first rule broken, so the user sees one message at a time. Rates, maximum and
// percentage may be 0, but not negative; the texts must not be empty.
bool cTipoDepreciacion::Check() const {
  if (!*DepreDescripcion) throw ErrorTexto("No ha especificado la descripción");
  if (DepreTasaContable < 0) throw ErrorTexto("La tasa contable de depreciación no puede ser negativa");
  if (DepreTasaFiscal < 0) throw ErrorTexto("La tasa fiscal de depreciación no puede ser negativa");
  if (getMaximoDeducible() < Dinero()) throw ErrorTexto("El maximo deducible no puede ser negativo");
  if (!*DepreMoneda) throw ErrorTexto("No ha especificado la moneda");
  if (DeprePorcentaje < 0) throw ErrorTexto("El porcentaje de depreciación no puede ser negativo");
  if (!*Depre_Activo) throw ErrorTexto("No ha especificado la cuenta de activo");
  if (!*Depre_CtaDepre) throw ErrorTexto("No ha especificado la cuenta de depreciación");
  if (!*Depre_CtaGasto) throw ErrorTexto("No ha especificado la cuenta de gasto");
  if (!*Depre_CtaBaja) throw ErrorTexto("No ha especificado la cuenta de baja");
  return true;
}

// A cleared type does not pass Check: its description, currency and accounts are blank.
void cTipoDepreciacion::Clear() {
  DepreciacionID = 0;
  DepreTasaContable = DepreTasaFiscal = MaximoDeducible = DeprePorcentaje = 0;
  *DepreDescripcion = *DepreMoneda = *Depre_Activo = *Depre_CtaDepre = *Depre_CtaGasto = *Depre_CtaBaja =
      '\0';
  limpiaMarcas();
}
