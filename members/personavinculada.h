#ifndef MEMBERS_PERSONAVINCULADA_H
#define MEMBERS_PERSONAVINCULADA_H

#include <cstddef>

#include "foundation/registro.h"
#include "foundation/registrosobre.h"
#include "members/sujeto.h"

// What a related person and a beneficiary share: a person of the system's
// own (the base) linked to an owner with a relationship text and a share,
// the member when the person is one, and the marks of a list entry (new,
// changed, to be deleted when the owner is saved). `N` is the width of the
// relationship text in characters.
template <size_t N>
class cPersonaVinculada : public cRegistroSobre<cSujeto> {
public:
  static constexpr size_t kCaracteresParentesco = N;

  // The person as the link row names it; the person part keeps its own id.
  void setSujetoID(long valor) { asignaValor(sujetoid, valor, DataChanged); }
  void setSocioID(long valor) { asignaValor(socioid, valor, DataChanged); }
  void setParentesco(const char* valor) { asignaTexto(parentesco, valor, DataChanged); }
  void setDeleted(bool valor) { Borrado = valor; }

  long getSujetoID() const { return sujetoid; }
  long getSocioID() const { return socioid; }
  const char* getParentesco() const { return parentesco; }
  bool Deleted() const { return Borrado; }

protected:
  cPersonaVinculada() = default;
  void asignaVinculo(long sujetoId, long socioId, const char* parentescoDado, double porcentajeDado,
                     bool changed, bool isNew, bool deleted) {
    sujetoid = sujetoId;
    socioid = socioId;
    copiaCampo(parentesco, parentescoDado);
    porcentaje = porcentajeDado;
    DataChanged = changed;
    EsNuevo = isNew;
    Borrado = deleted;
  }
  // Reads the link's columns of a row (the positions differ by table) and
  // leaves the marks of a stored, unchanged row.
  void leeVinculo(const FilaResultado& f, int columnaSujeto, int columnaSocio, int columnaParentesco,
                  int columnaPorcentaje) {
    sujetoid = f.largo(columnaSujeto);
    socioid = f.largo(columnaSocio);
    f.copia(columnaParentesco, parentesco);
    porcentaje = f.real(columnaPorcentaje);
    DataChanged = EsNuevo = Borrado = false;
  }
  void limpiaVinculo() {
    sujetoid = socioid = 0;
    *parentesco = '\0';
    porcentaje = 0;
    cSujeto::Clear();
    DataChanged = EsNuevo = Borrado = false;
  }

  // A person without a row of its own is inserted first, in the owner's
  // transaction; one already stored (a member's person) is only named.
  void guardaPersonaSiFalta() {
    if (sujetoid != 0) return;
    cSujeto::AddNew();
    sujetoid = cSujeto::getSujetoID();
  }

  // After a write: the marks of a stored, unchanged row.
  void escrito() { DataChanged = EsNuevo = false; }

  long sujetoid = 0;
  long socioid = 0;
  CampoTexto<N> parentesco;
  double porcentaje = 0;
  bool Borrado = false;
};

#endif
