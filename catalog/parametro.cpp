/*
 * Reads and writes one user's operating parameters, with the user rather than the row number as
 * the key for look-up and delete. Setters record changes in DataChanged, Fill copies a row and
 * clears the marks, and AddNew and Update share one argument list built by sentencia. A separate
 * query finds the user behind a receipt series and leaves the other fields alone.
 */
#include "catalog/parametro.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/programa.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

// The marks go to the base as given, so a record can be built already changed or new.
cParametro::cParametro(long parametroid, const char* usuarioid, const char* serieuser, const char* cuentacaja,
                       const char* impresoracaja, const char* impresorareporte, int reporteslaser,
                       const char* clavesociointerno, bool datachanged, bool isnew)
    : cRegistro(datachanged, isnew), ParametroID(parametroid), ReportesLaser(reporteslaser) {
  copiaCampo(UsuarioID, usuarioid);
  copiaCampo(SerieUser, serieuser);
  copiaCampo(CuentaCaja, cuentacaja);
  copiaCampo(ImpresoraCaja, impresoracaja);
  copiaCampo(ImpresoraReporte, impresorareporte);
  copiaCampo(ClaveSocioInt, clavesociointerno);
}

void cParametro::setParametroID(long valor) { asignaValor(ParametroID, valor, DataChanged); }
void cParametro::setUsuarioID(const char* valor) { asignaTexto(UsuarioID, valor, DataChanged); }
void cParametro::setSerieUser(const char* valor) { asignaTexto(SerieUser, valor, DataChanged); }
void cParametro::setCuentaCaja(const char* valor) { asignaTexto(CuentaCaja, valor, DataChanged); }
void cParametro::setImpresoraCaja(const char* valor) { asignaTexto(ImpresoraCaja, valor, DataChanged); }
void cParametro::setImpresoraReporte(const char* valor) { asignaTexto(ImpresoraReporte, valor, DataChanged); }
void cParametro::setReportesLaser(int valor) { asignaValor(ReportesLaser, valor, DataChanged); }
void cParametro::setClaveSocioInt(const char* valor) { asignaTexto(ClaveSocioInt, valor, DataChanged); }

void cParametro::Clear() {
  ParametroID = 0;
  *UsuarioID = *SerieUser = *CuentaCaja = *ImpresoraCaja = *ImpresoraReporte = *ClaveSocioInt = '\0';
  ReportesLaser = 0;
  limpiaMarcas();
}

void cParametro::Fill(int fila) {
  // Columns are read from 0 in exactly this order, so a change to the row's layout must be matched
  // here.
  leeColumnas(FilaResultado(res, fila), 0, ParametroID, UsuarioID, SerieUser, CuentaCaja, ImpresoraCaja,
              ImpresoraReporte, ReportesLaser, ClaveSocioInt);
  trazaf("leyendo parametros\n%s\n%s", SerieUser, CuentaCaja);
  // Values just read count as neither changed nor new.
  limpiaMarcas();
}

void cParametro::Find() {
  // The user is the search key: a record with just its ParametroID set sends no query.
  if (!*UsuarioID) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsparametro('%s');", UsuarioID), Traza::Si);
}

// The administration client leaves the checking to the server.
bool cParametro::Check() const {
  if (esAdmin()) return true;
  // Fields are checked in order and the first empty one throws. Printers and the member key may be
  // empty.
  if (!*UsuarioID) throw ErrorTexto("No se especifico el usuario");
  if (!*SerieUser) throw ErrorTexto("No ha especifico la serie");
  if (!*CuentaCaja) throw ErrorTexto("No ha especificado la cuenta");
  return true;
}

// Insert and update send the same values in the same order.
std::string cParametro::sentencia(const char* formato) const {
  // Both formats need five texts, one integer and a last text, in this order. ParametroID is not
  // among them, so the statements identify the row without it.
  return sqlf(formato, UsuarioID, SerieUser, CuentaCaja, ImpresoraCaja, ImpresoraReporte, ReportesLaser,
              ClaveSocioInt);
}

void cParametro::AddNew() {
  escribeRegistro(*this, sentencia("select spiparametro('%s','%s','%s','%s','%s',%i,'%s');"));
}

void cParametro::Update() {
  // The update is traced, unlike the insert, which gives no trace argument.
  escribeRegistro(*this, sentencia("select spuparametro('%s','%s','%s','%s','%s',%i,'%s');"), Traza::Si);
}

void cParametro::Delete() {
  // Without a user there is nothing to identify the row, so no delete is sent.
  if (!*UsuarioID) return;
  ejecutaEscritura(sqlf("SELECT spdparametro('%s');", UsuarioID), conexionDe(*this));
}

const char* cParametro::getNombreUsuario(const char* serie) {
  // At most two characters of the text are sent: "AB123" asks for series "AB".
  const Resultado nombre = Engine::Ejecuta(sqlf("select nombreusuario('%.2s');", serie), conexionDe(*this));
  // The value belongs to the result, which is released on return, so it is copied into the record.
  // No row gives an empty name.
  copiaCampo(NombreUsuario, nombre.filas() > 0 ? PQgetvalue(nombre.get(), 0, 0) : "");
  // Points into this record: the next call overwrites the text, and it dies with the object.
  return NombreUsuario;
}
