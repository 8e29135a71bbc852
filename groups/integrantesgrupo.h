#ifndef GROUPS_INTEGRANTESGRUPO_H
#define GROUPS_INTEGRANTESGRUPO_H

#include <string>

#include "foundation/date.h"
#include "foundation/registro.h"

// One member's belonging to a lending group, with the role held. The server
// stores and removes it; the member form adds it and the member table
// removes it through this record.
class cintegrantesgrupo : public cRegistro {
public:
  cintegrantesgrupo() = default;
  cintegrantesgrupo(int integrantesgrupoid, int socioid, int grupoid, int cargoid, const date& fecha,
                    int estatus, const date& fecha_renuncia, bool changed, bool isNew, bool deleted);

  void setintegrantesgrupoid(int valor) { asignaValor(integrantesgrupoid, valor, DataChanged); }
  void setsocioid(int valor) { asignaValor(socioid, valor, DataChanged); }
  void setgrupoid(int valor) { asignaValor(grupoid, valor, DataChanged); }
  void setcargoid(int valor) { asignaValor(cargoid, valor, DataChanged); }
  void setfecha(const date& valor);
  void setestatus(int valor) { asignaValor(estatus, valor, DataChanged); }
  void setfecha_renuncia(const date& valor);
  void setDeleted(bool valor) { Borrado = valor; }
  // The member's key, by which the server removes the membership.
  void setclavesocioint(const char* valor) { clavesocioint = valor ? valor : ""; }

  int getintegrantesgrupoid() const { return integrantesgrupoid; }
  int getsocioid() const { return socioid; }
  int getgrupoid() const { return grupoid; }
  int getcargoid() const { return cargoid; }
  const date& getfecha() const { return fecha; }
  int getestatus() const { return estatus; }
  const date& getfecha_renuncia() const { return fecha_renuncia; }
  bool Deleted() const { return Borrado; }

  // Columns 0 to 6: id, member, group, role, joining date, status and
  // leaving date.
  void Fill(int fila);
  void AddNew();
  void Delete();
  bool Check() const;

private:
  int integrantesgrupoid = 0;
  int socioid = 0;
  int grupoid = 0;
  int cargoid = 0;
  date fecha;
  int estatus = 0;
  date fecha_renuncia;
  bool Borrado = false;
  std::string clavesocioint;
};

#endif
