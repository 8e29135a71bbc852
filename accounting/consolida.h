#ifndef ACCOUNTING_CONSOLIDA_H
#define ACCOUNTING_CONSOLIDA_H

#include "foundation/engine.h"
#include "foundation/registro.h"

// How consolidation reaches one branch's database: the branch (its number in
// the branch directory), server, database, schema, database user and
// password, and whether the row is in use. The server keeps no password in
// the row: it answers it blank, and an existing row saved without one keeps
// the one it has.
class cConsolida : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  cConsolida();

  void setSucursalID(long valor);
  void setHost(const char* valor);
  void setBaseDatos(const char* valor);
  void setEsquema(const char* valor);
  void setUsuarioDB(const char* valor);
  void setPasswordDB(const char* valor);
  void setVigente(const char* valor);

  long getSucursalID() const { return SucursalID; }
  const char* getHost() const { return Host; }
  const char* getBaseDatos() const { return BaseDatos; }
  const char* getEsquema() const { return Esquema; }
  const char* getUsuarioDB() const { return UsuarioDB; }
  const char* getPasswordDB() const { return PasswordDB; }
  const char* getVigente() const { return Vigente; }
  const char* clase() const { return "Consolida"; }

  // The catalog's list is in database-name order, byte by byte.
  bool operator>(const cConsolida& otra) const;
  bool operator<=(const cConsolida& otra) const { return !(*this > otra); }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  // "(branch,'server',...,'vigente');" for the insert and the update, as the
  // server reads it or, with the password masked, as the trace shows it.
  std::string argumentos(Lector lector) const;

  long SucursalID;
  CampoTexto<40> Host;
  CampoTexto<20> BaseDatos;
  CampoTexto<20> Esquema;
  CampoTexto<20> UsuarioDB;
  CampoTexto<20> PasswordDB;
  CampoTexto<1> Vigente;
};

// The row shown and edited in the connections window.
extern cConsolida consolida;

#endif
