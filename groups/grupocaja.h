#ifndef GROUPS_GRUPOCAJA_H
#define GROUPS_GRUPOCAJA_H

#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/registro.h"

// One group contract of the group search's list: the group, its names, the
// day it was formed and the contract's number. It has no statements.
class cGrupocaja : public virtual Engine {
public:
  cGrupocaja() = default;
  cGrupocaja(long grupoId, const char* grupo, const char* nombreLargo, const date& fechaCreacion,
             int contratoGrupo);
  void Copy(const cGrupocaja& otro) { *this = otro; }

  void setGrupoID(long valor) { GrupoID = valor; }
  void setGrupo(const char* valor) { copiaCampo(Grupo, valor); }
  void setNombreLargo(const char* valor) { copiaCampo(NombreLargo, valor); }
  void setFechaCreacion(const date& valor) { FechaCreacion = valor; }
  void setContratoGrupo(int valor) { ContratoGrupo = valor; }

  long getGrupoID() const { return GrupoID; }
  const char* getGrupo() const { return Grupo; }
  const char* getNombreLargo() const { return NombreLargo; }
  const date& getFechaCreacion() const { return FechaCreacion; }
  int getContratoGrupo() const { return ContratoGrupo; }

  void Fill(int fila);

private:
  long GrupoID = 0;
  CampoTexto<25> Grupo;
  CampoTexto<101> NombreLargo;
  date FechaCreacion;
  int ContratoGrupo = 0;
};

#endif
