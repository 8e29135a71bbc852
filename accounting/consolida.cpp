/*
 * Keeps one consolidation connection: a branch id with the host, database, schema, user and
 * password to reach it. argumentos() renders the values for both the insert and the update, and
 * its reader argument decides whether the password appears or is masked. Check() demands a
 * password only from a new row.
 */
#include "accounting/consolida.h"

#include <cstring>

#include "foundation/columnas.h"
#include "foundation/sql.h"

cConsolida consolida;

cConsolida::cConsolida() { Clear(); }

void cConsolida::setSucursalID(long valor) { asignaValor(SucursalID, valor, DataChanged); }
void cConsolida::setHost(const char* valor) { asignaTexto(Host, valor, DataChanged); }
void cConsolida::setBaseDatos(const char* valor) { asignaTexto(BaseDatos, valor, DataChanged); }
void cConsolida::setEsquema(const char* valor) { asignaTexto(Esquema, valor, DataChanged); }
void cConsolida::setUsuarioDB(const char* valor) { asignaTexto(UsuarioDB, valor, DataChanged); }
void cConsolida::setPasswordDB(const char* valor) { asignaTexto(PasswordDB, valor, DataChanged); }
void cConsolida::setVigente(const char* valor) { asignaTexto(Vigente, valor, DataChanged); }

bool cConsolida::operator>(const cConsolida& otra) const {
  // Lists of connections sort by database name, byte by byte, so capitals come before lowercase
  // letters.
  return std::strcmp(BaseDatos, otra.BaseDatos) > 0;
}

void cConsolida::Fill(int fila) {
  const FilaResultado columnas(res, fila);
  SucursalID = columnas.largo(0);
  leeColumnasEnteras(columnas, 1, Host, BaseDatos, Esquema, UsuarioDB, PasswordDB, Vigente);
  limpiaMarcas();
}

void cConsolida::Find() {
  // Id 0 is what LoadConsolidas() sends to read every connection, so it must not be used to look
  // for one.
  if (SucursalID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsconsolida(%li);", SucursalID));
}

std::string cConsolida::argumentos(Lector lector) const {
  // The password is wrapped in Secreto so that the formatter can tell it from the other texts;
  // passed as a plain string, it would show up in the trace.
  return formatSql("(%li,'%s','%s','%s','%s','%s','%s');",
                   {SucursalID, Host.c_str(), BaseDatos.c_str(), Esquema.c_str(), UsuarioDB.c_str(),
                    Secreto{PasswordDB}, Vigente.c_str()},
                   lector);
}

// Only a new row must bring its password.
void cConsolida::AddNew() {
  // The mark has to be set before the write, because Check() lets an empty password through when
  // the row is not new.
  if (DataChanged) EsNuevo = true;
  escribeRegistro(*this, "select spiconsolida" + argumentos(Lector::Servidor), Traza::No, leeId(SucursalID));
}

// The trace shows the statement with the password masked.
void cConsolida::Update() {
  if (!DataChanged) return;
  // Checking before tracing keeps a refused record out of the trace; an unchanged one has already
  // returned, leaving neither trace nor write.
  Check();
  trazaTexto("select spuconsolida" + argumentos(Lector::TrazaDeSentencia));
  escribeRegistro(*this, "select spuconsolida" + argumentos(Lector::Servidor));
}

void cConsolida::Delete() {
  if (SucursalID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdconsolida(%li);", SucursalID), conexionDe(*this));
}

bool cConsolida::Check() const {
  exige(*Host, "No se especifico la Direccion del  Servidor");
  exige(*BaseDatos, "No se especifico la Base de Datos");
  exige(*Esquema, "No se especifico el Esquema");
  exige(*UsuarioDB, "No se especifico el usuario de la Base de Datos");
  // Fails only when the password is empty and the row is new; an existing row may leave it blank.
  exige(*PasswordDB || !IsNew(), "No se especifico el password");
  exige(*Vigente, "No se especifico si la Base de Datos esta Vigente");
  return true;
}

void cConsolida::Clear() {
  SucursalID = 0;
  *Host = *BaseDatos = *Esquema = *UsuarioDB = *PasswordDB = *Vigente = '\0';
  limpiaMarcas();
}
