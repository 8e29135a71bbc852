/*
 * Keeps one ledger account in step with the server. Fill() reads its thirteen columns by position,
 * and sentenciaEscritura() builds the single statement form behind AddNew(), Update() and
 * AddNewSucursales(), which differ in the function they name and in how they write the dates. The
 * account code is the record's identity: comparisons, Find() and Delete() use nothing else.
 */
#include "accounting/catalogo_ctas.h"

#include <cstdio>
#include <cstring>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

namespace {

// Dates go to the account functions as year-month-day without leading zeros.
std::string fechaDeCuenta(const date& fecha) {
  char texto[32];
  // Plain %d adds no zeros, so 5 March 2024 becomes 2024-3-5. snprintf is bounded by the buffer,
  // so an odd date would be cut short rather than overrun it.
  std::snprintf(texto, sizeof texto, "%d-%d-%d", fecha.year(), fecha.month(), fecha.day());
  return texto;
}

// The length test is needed as well as the search: strchr also finds the terminating null, so an
// empty value would otherwise count as permitted. With "AC" allowed, "C" passes, while "" and "AC"
// itself fail.
bool esUno(const char* valor, const char* permitidos) {
  return std::strlen(valor) == 1 && std::strchr(permitidos, *valor) != nullptr;
}

}  // namespace

cCatalogo_Ctas::cCatalogo_Ctas() { Clear(); }

// This is the one setter that passes a format. It pads the code with blanks on the right to the
// field's full 24 characters, so "1100" is held as those four digits and 20 blanks.
void cCatalogo_Ctas::setCuentaID(const char* valor) { asignaTexto(CuentaID, valor, DataChanged, "%-24s"); }
void cCatalogo_Ctas::setCuentaAcumula(const char* valor) { asignaTexto(CuentaAcumula, valor, DataChanged); }
void cCatalogo_Ctas::setIdentificacion(const char* valor) { asignaTexto(Identificacion, valor, DataChanged); }
void cCatalogo_Ctas::setCuentaNombre(const char* valor) { asignaTexto(CuentaNombre, valor, DataChanged); }
void cCatalogo_Ctas::setTipo_Cta(const char* valor) { asignaTexto(Tipo_Cta, valor, DataChanged); }
void cCatalogo_Ctas::setEstado_Cta(const char* valor) { asignaTexto(Estado_Cta, valor, DataChanged); }
void cCatalogo_Ctas::setFecha_Estado(date valor) { asignaValor(Fecha_Estado, valor, DataChanged); }
void cCatalogo_Ctas::setFecha_Ult_Mov(date valor) { asignaValor(Fecha_Ult_Mov, valor, DataChanged); }
void cCatalogo_Ctas::setNaturaleza(const char* valor) { asignaTexto(Naturaleza, valor, DataChanged); }
void cCatalogo_Ctas::setDigito_Agrupador(double valor) { asignaValor(Digito_Agrupador, valor, DataChanged); }
void cCatalogo_Ctas::setSaldo_Inic_Ejer(double valor) { asignaMonto(Saldo_Inic_Ejer, valor, DataChanged); }
void cCatalogo_Ctas::setCargos_Acum_Ejer(double valor) { asignaMonto(Cargos_Acum_Ejer, valor, DataChanged); }
void cCatalogo_Ctas::setAbonos_Acum_Ejer(double valor) { asignaMonto(Abonos_Acum_Ejer, valor, DataChanged); }

bool cCatalogo_Ctas::operator>(const cCatalogo_Ctas& otra) const {
  return std::strcmp(CuentaID, otra.CuentaID) > 0;
}
bool cCatalogo_Ctas::operator<=(const cCatalogo_Ctas& otra) const {
  return std::strcmp(CuentaID, otra.CuentaID) <= 0;
}
bool cCatalogo_Ctas::operator>=(const cCatalogo_Ctas& otra) const {
  return std::strcmp(CuentaID, otra.CuentaID) >= 0;
}
// Two records with the same code are equal whatever their names or balances. Trailing blanks
// count, so a padded code differs from the same code without padding.
bool cCatalogo_Ctas::operator==(const cCatalogo_Ctas& otra) const {
  return std::strcmp(CuentaID, otra.CuentaID) == 0;
}

// The trial-balance and report queries return these same thirteen columns,
// so they are read by position.
void cCatalogo_Ctas::Fill(int fila) {
  const FilaResultado f(res, fila);
  leeColumnas(f, 0, CuentaID, CuentaAcumula, Identificacion, CuentaNombre, Tipo_Cta, Estado_Cta);
  // The dates are read apart from the other columns because they may be null. A null leaves the
  // field as it was, which is the empty date on an object just built or cleared.
  if (!f.nulo(6)) Fecha_Estado = f.fecha(6);
  if (!f.nulo(7)) Fecha_Ult_Mov = f.fecha(7);
  // Reading resumes at column 8, after six texts (0 to 5) and two dates (6 and 7); these five
  // fields take columns 8 to 12.
  leeColumnas(f, 8, Naturaleza, Digito_Agrupador, Saldo_Inic_Ejer, Cargos_Acum_Ejer, Abonos_Acum_Ejer);
  limpiaMarcas();
}

void cCatalogo_Ctas::Find() {
  if (!*CuentaID) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spscatalogo_ctas('%s');", CuentaID));
}

// A code of blanks is as empty as no code: the form pads what it gets.
bool cCatalogo_Ctas::Check() const {
  // strspn counts the leading blanks, and the character at that index shows whether anything
  // follows them. For three blanks it is index 3, the terminator, so the code is refused; for "
  // 11" it is index 2, a digit, so it passes.
  if (CuentaID.c_str()[std::strspn(CuentaID, " ")] == '\0') throw ErrorTexto("No ha especificado la cuenta.");
  if (!esUno(Tipo_Cta, "AC")) throw ErrorTexto("No ha especificado el tipo de cuenta");
  if (!esUno(Naturaleza, "AD")) throw ErrorTexto("No ha especificado la Naturaleza");
  if (!esUno(Identificacion, "0123456")) throw ErrorTexto("No ha especificado el Rubro de la cuenta");
  if (!*CuentaNombre) throw ErrorTexto("No ha especificado el nombre de la cuenta");
  return true;
}

// An account without a summary account sends NULL in its place: an empty
// text would name an account that does not exist.
std::string cCatalogo_Ctas::sentenciaEscritura(const char* funcion, const char* fechaEstado,
                                               const char* fechaUltMov) const {
  // The quotes belong to this piece and not to the format below, because NULL has to travel bare:
  // '1100' for an account with a summary account, NULL for one without.
  const std::string acumula = *CuentaAcumula ? sqlf("'%s'", CuentaAcumula) : std::string("NULL");
  // The order of the values is fixed by the server functions, all three of which receive this same
  // list. The grouping digit goes as Decimal because it is not an amount of money; the three
  // balances go as Dinero.
  return std::string("select ") + funcion + sqlf("('%s',", CuentaID) + acumula +
         sqlf(",'%s','%s','%s','%s','%s','%s','%s',%m,%m,%m,%m);", Identificacion, CuentaNombre, Tipo_Cta,
              Estado_Cta, fechaEstado, fechaUltMov, Naturaleza, Decimal::deReal(Digito_Agrupador),
              Dinero::deReal(Saldo_Inic_Ejer), Dinero::deReal(Cargos_Acum_Ejer),
              Dinero::deReal(Abonos_Acum_Ejer));
}

void cCatalogo_Ctas::AddNew() {
  // The date texts are temporaries that live until the end of this whole expression, so their
  // c_str() pointers stay valid while the statement is built. Storing those pointers in variables
  // first would leave them dangling.
  escribeRegistro(*this, sentenciaEscritura("spicatalogo_ctas", fechaDeCuenta(Fecha_Estado).c_str(),
                                            fechaDeCuenta(Fecha_Ult_Mov).c_str()));
}

void cCatalogo_Ctas::Update() {
  escribeRegistro(*this, sentenciaEscritura("spucatalogo_ctas", fechaDeCuenta(Fecha_Estado).c_str(),
                                            fechaDeCuenta(Fecha_Ult_Mov).c_str()));
}

// Posts the account to this branch and every branch of the directory, in
// one statement the server runs whole.
void cCatalogo_Ctas::AddNewSucursales() {
  // Here the dates go as AsDMY() gives them, not through fechaDeCuenta(), so this function's date
  // arguments are not interchangeable with those of the other two writes.
  escribeRegistro(*this, sentenciaEscritura("spicatalogo_ctasc", Fecha_Estado.AsDMY(), Fecha_Ult_Mov.AsDMY()),
                  Traza::Si);
}

void cCatalogo_Ctas::Delete() {
  if (!*CuentaID) return;
  ejecutaEscritura(sqlf("SELECT spdcatalogo_ctas('%s');", CuentaID), conexionDe(*this));
}

// The code becomes truly empty, not 24 blanks, and that is the state Find() and Delete() test for
// before they touch the server.
void cCatalogo_Ctas::Clear() {
  *CuentaID = *CuentaAcumula = *Identificacion = *CuentaNombre = *Tipo_Cta = *Estado_Cta = *Naturaleza = '\0';
  Fecha_Estado = Fecha_Ult_Mov = date();
  Digito_Agrupador = Saldo_Inic_Ejer = Cargos_Acum_Ejer = Abonos_Acum_Ejer = 0;
  DataChanged = false;
}
