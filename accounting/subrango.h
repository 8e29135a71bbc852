#ifndef ACCOUNTING_SUBRANGO_H
#define ACCOUNTING_SUBRANGO_H

#include "foundation/engine.h"
#include "foundation/registro.h"

// A stretch of the chart inside an account range: from a first to a last
// account code, added (operation 0) or subtracted (1) and multiplied by its
// factor. It is written only as a part of its range's save.
class cSubRango : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  cSubRango();

  void setSubRangoID(long valor);
  void setRangoID(long valor);
  void setRangoInicial(const char* valor);
  void setRangoFinal(const char* valor);
  void setOperacion(int valor);
  void setFactor(double valor);
  void setDeleted(bool valor) { Borrado = valor; }

  long getSubRangoID() const { return SubRangoID; }
  const char* getRangoInicial() const { return RangoInicial; }
  const char* getRangoFinal() const { return RangoFinal; }
  int getOperacion() const { return Operacion; }
  double getFactor() const { return Factor; }
  bool Deleted() const { return Borrado; }
  const char* clase() const { return "SubRango"; }

  // A range's list keeps its sub-ranges by identifier, new ones (0) first.
  bool operator>(const cSubRango& otro) const { return SubRangoID > otro.SubRangoID; }
  bool operator<=(const cSubRango& otro) const { return !(*this > otro); }

  void Fill(int fila);
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  long SubRangoID;
  long RangoID;
  CampoTexto<24> RangoInicial;
  CampoTexto<24> RangoFinal;
  int Operacion;  // negative: not chosen yet
  double Factor;
  bool Borrado;
};

// The sub-range edited in the sub-range dialog.
extern cSubRango subrango;

#endif
