#ifndef MEMBERS_PERSONAVINCULADA_H
#define MEMBERS_PERSONAVINCULADA_H

#include <cstddef>

#include "foundation/registro.h"
#include "members/sujeto.h"

// What a related person and a beneficiary share: a person of the system's
// own (the base) linked to an owner with a relationship text and a share,
// the member when the person is one, and the marks of a list entry (new,
// changed, to be deleted when the owner is saved). `N` is the width of the
// relationship text in characters.
template <size_t N>
class cPersonaVinculada : public cSujeto {
public:
  // The person as the link row names it; the person part keeps its own id.
  void setSujetoID(long valor) { asignaValor(sujetoid, valor, Cambio); }
  void setSocioID(long valor) { asignaValor(socioid, valor, Cambio); }
  void setParentesco(const char* valor) { asignaTexto(parentesco, valor, Cambio); }
  void setDataChanged(bool valor) { Cambio = valor; }
  void setIsNew(bool valor) { Nuevo = valor; }
  void setDeleted(bool valor) { Borrado = valor; }

  long getSujetoID() const { return sujetoid; }
  long getSocioID() const { return socioid; }
  const char* getParentesco() const { return parentesco; }
  bool getDataChanged() const { return Cambio; }
  bool IsNew() const { return Nuevo; }
  bool Deleted() const { return Borrado; }

protected:
  cPersonaVinculada() = default;
  cPersonaVinculada(const cPersonaVinculada& otro) : Engine(), cSujeto(otro) { copiaVinculo(otro); }
  cPersonaVinculada& operator=(const cPersonaVinculada& otro) {
    copiaVinculo(otro);
    cSujeto::Copy(otro);
    return *this;
  }
  void copiaVinculo(const cPersonaVinculada& otro) {
    asignaVinculo(otro.sujetoid, otro.socioid, otro.parentesco, otro.porcentaje, otro.Cambio, otro.Nuevo,
                  otro.Borrado);
  }
  void asignaVinculo(long sujetoId, long socioId, const char* parentescoDado, double porcentajeDado,
                     bool changed, bool isNew, bool deleted) {
    sujetoid = sujetoId;
    socioid = socioId;
    copiaCampo(parentesco, parentescoDado);
    porcentaje = porcentajeDado;
    Cambio = changed;
    Nuevo = isNew;
    Borrado = deleted;
  }
  void limpiaVinculo() {
    sujetoid = socioid = 0;
    *parentesco = '\0';
    porcentaje = 0;
    cSujeto::Clear();
    Cambio = Nuevo = Borrado = false;
  }

  // A person without a row of its own is inserted first, in the owner's
  // transaction; one already stored (a member's person) is only named.
  void guardaPersonaSiFalta() {
    if (sujetoid != 0) return;
    cSujeto::AddNew();
    sujetoid = cSujeto::getSujetoID();
  }

  // After a write: the marks of a stored, unchanged row.
  void escrito() { Cambio = Nuevo = false; }

  // Loads the person part named by the link row.
  void leePersona() {
    cSujeto::setSujetoID(sujetoid);
    cSujeto::Find();
  }

  long sujetoid = 0;
  long socioid = 0;
  CampoTexto<N> parentesco;
  double porcentaje = 0;
  bool Cambio = false;
  bool Nuevo = false;
  bool Borrado = false;
};

#endif
