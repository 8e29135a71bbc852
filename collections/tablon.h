/*
 * Declares the in-memory form of a member's note, filled by a constructor, by the setters or from
 * a result row through Fill. Most setters pass DataChanged along with the new value, while loading
 * and clearing end by resetting the marks. A note is reached by its own id or by its member's id.
 */
#ifndef COLLECTIONS_TABLON_H
#define COLLECTIONS_TABLON_H

#include <string>

#include "foundation/date.h"
#include "foundation/mstring.h"
#include "foundation/registro.h"

// A note pinned to a member: the cash desk shows the member's valid note
// before any money moves. A date, a validity date, a valid mark, the user
// who wrote it and its text.
class cTablon : public cRegistro {
public:
  // Overrides the base class's connection policy, so notes use the local one.
  Conexion politica() const override { return Conexion::Local; }
  cTablon() { Clear(); }
  cTablon(long tablonId, long socioId, const date& fechaTablon, const char* textoTablon, const char* vigente,
          const char* usuarioId, const date& fechaVigencia, bool changed, bool isNew);
  // Plain assignment, so the id and the marks inherited from cRegistro are copied along with the
  // note's fields.
  void Copy(const cTablon& otro) { *this = otro; }

  void setTablonID(long valor) { asignaValor(TablonID, valor, DataChanged); }
  void setSocioID(long valor) { asignaValor(SocioID, valor, DataChanged); }
  void setFechaTablon(const date& valor) { asignaValor(FechaTablon, valor, DataChanged); }
  // Leaves DataChanged alone, unlike the other setters; Update writes without looking at the mark,
  // so a change of text alone is still saved.
  void setTextoTablon(const char* valor) { TextoTablon = valor ? valor : ""; }
  void setVigente(const char* valor) { asignaTexto(Vigente, valor, DataChanged); }
  void setUsuarioID(const char* valor) { asignaTexto(UsuarioID, valor, DataChanged); }
  void setFechaVigencia(const date& valor) { asignaValor(FechaVigencia, valor, DataChanged); }

  long getTablonID() const { return TablonID; }
  long getSocioID() const { return SocioID; }
  date getFechaTablon() const { return FechaTablon; }
  Texto getTextoTablon() const { return Texto(TextoTablon.c_str()); }
  const char* getVigente() const { return Vigente; }
  const char* getUsuarioID() const { return UsuarioID; }
  date getFechaVigencia() const { return FechaVigencia; }
  const char* clase() const { return "Tablon"; }

  void Fill(int fila);
  void Find();
  void FindSocioID();
  bool Check() const;
  void AddNew();
  void Update();
  void Delete();
  void LoadTextoTablon();
  void Clear();

private:
  // Gives only the arguments after the ids; the caller adds the start of the call and its closing
  // parenthesis.
  std::string valores() const;

  long TablonID;
  long SocioID;
  date FechaTablon;
  std::string TextoTablon;
  CampoTexto<1> Vigente;
  CampoTexto<21> UsuarioID;
  date FechaVigencia;
};

#endif
