/*
 * Loads, checks and stores one voucher line through the server's functions. Fill takes over one
 * row of the current result; cPoliza calls it row by row for a voucher's lines, and sets
 * Referencia_Pol on the lines it saves, because the statements here send that value as it stands.
 * NumMovimiento identifies the stored line: at 0, Find and Delete return without asking the
 * server.
 */
#include "accounting/movipolizas.h"

#include <cstring>

#include "accounting/catalogo_cuentas.h"
#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/dinero.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

// Clear leaves PrestamoID and InversionID alone, so a new object's zeros come from their
// initialisers in the class.
cMoviPolizas::cMoviPolizas() { Clear(); }

void cMoviPolizas::setNumMovimiento(long valor) { asignaValor(NumMovimiento, valor, DataChanged); }
void cMoviPolizas::setReferencia_Pol(long valor) { asignaValor(Referencia_Pol, valor, DataChanged); }
void cMoviPolizas::setIdentificacion(const char* valor) { asignaTexto(Identificacion, valor, DataChanged); }
void cMoviPolizas::setCuentaID(const char* valor) { asignaTexto(CuentaID, valor, DataChanged); }
void cMoviPolizas::setReferencia_Mov(const char* valor) { asignaTexto(Referencia_Mov, valor, DataChanged); }
void cMoviPolizas::setTipo_Mov(const char* valor) { asignaTexto(Tipo_Mov, valor, DataChanged); }
void cMoviPolizas::setDiario_Mov(const char* valor) { asignaTexto(Diario_Mov, valor, DataChanged); }
void cMoviPolizas::setIdentific_Descr(const char* valor) { asignaTexto(Identific_Descr, valor, DataChanged); }
void cMoviPolizas::setDescripcion(const char* valor) { asignaTexto(Descripcion, valor, DataChanged); }
void cMoviPolizas::setPrestamoID(long valor) { asignaValor(PrestamoID, valor, DataChanged); }
void cMoviPolizas::setInversionID(long valor) { asignaValor(InversionID, valor, DataChanged); }

void cMoviPolizas::Fill(int fila) {
  // Columns are taken in this order from the first, so spsmovipolizas and the line queries of
  // cPoliza must all answer them that way. Identificacion is not read and keeps its value.
  leeColumnas(FilaResultado(res, fila), 0, NumMovimiento, Referencia_Pol, CuentaID, Referencia_Mov, Tipo_Mov,
              Debe, Haber, Diario_Mov, Identific_Descr, Descripcion, PrestamoID, InversionID);
  limpiaMarcas();
}

// An account the cached chart doesn't hold passes here; the server refuses
// it if it doesn't exist.
bool cMoviPolizas::Check() const {
  if (!*CuentaID) throw ErrorTexto("No ha seleccionado la cuenta contable");
  // Compared as Dinero, the same values AddNew and Update send, not as the raw doubles. Only zero
  // counts as absent, so a negative amount is taken as a charge or credit.
  const bool cargo = getDebe() != Dinero(), abono = getHaber() != Dinero();
  if (cargo && abono) throw ErrorTexto("No puede registrar cargo y abono en un solo movimiento");
  if (!cargo && !abono) throw ErrorTexto("No ha especificado la cantidad del cargo ó abono");
  if (!Catalogo::EsAfectable(CuentaID))
    throw ErrorTexto("La cuenta no es afectable.\nDebe seleccionar una cuenta afectable.");
  return true;
}

// A link of 0 goes as NULL: no loan or investment has id 0. Amounts go in
// cents, as the balance test counted them.
void cMoviPolizas::AddNew() {
  // Without links the call has two arguments fewer; with either one, both go, since they are told
  // apart by place: loan 52 and no investment add ",52,NULL".
  const std::string enlaces = (PrestamoID || InversionID)
                                  ? (PrestamoID ? sqlf(",%li", PrestamoID) : std::string(",NULL")) +
                                        (InversionID ? sqlf(",%li", InversionID) : std::string(",NULL"))
                                  : std::string();
  const std::string sentencia =
      sqlf("select spimovipoliza(%li,'%s','%s','%s',", Referencia_Pol, CuentaID, Referencia_Mov, Tipo_Mov) +
      getDebe().sql() + "," + getHaber().sql() +
      sqlf(",'%s','%s','%s'", Diario_Mov, Identific_Descr, Descripcion) + enlaces + ");";
  escribeRegistro(*this, sentencia, nullptr, Traza::Si, leeId(NumMovimiento));
}

void cMoviPolizas::Update() {
  // The links are not among the arguments: in this class only AddNew sends them.
  const std::string sentencia = sqlf("select spumovipoliza(%li,%li,'%s','%s','%s',", NumMovimiento,
                                     Referencia_Pol, CuentaID, Referencia_Mov, Tipo_Mov) +
                                getDebe().sql() + "," + getHaber().sql() +
                                sqlf(",'%s','%s','%s');", Diario_Mov, Identific_Descr, Descripcion);
  escribeRegistro(*this, sentencia);
}

void cMoviPolizas::Delete() {
  if (NumMovimiento == 0) return;
  ejecutaEscritura(sqlf("SELECT spdmovipolizas(%li);", NumMovimiento), nullptr, Traza::Si);
}

void cMoviPolizas::Find() {
  trazaTexto("movipolizas find");
  if (NumMovimiento == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsmovipolizas(%li);", NumMovimiento), nullptr, Traza::Si);
}

void cMoviPolizas::Clear() {
  NumMovimiento = Referencia_Pol = 0;
  *Identificacion = *CuentaID = *Referencia_Mov = *Tipo_Mov = *Diario_Mov = *Identific_Descr = *Descripcion =
      '\0';
  Debe = Haber = 0;
  DataChanged = Borrado = false;
  // The line counts as new again, and AddNew would still send links set before the Clear unless
  // the caller replaces them.
  EsNuevo = true;
}
