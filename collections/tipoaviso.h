#ifndef COLLECTIONS_TIPOAVISO_H
#define COLLECTIONS_TIPOAVISO_H

#include <string>

#include "foundation/registro.h"

// A kind of overdue letter: its description, the function that writes its
// text, the days of arrears it is meant for, its classification and whom it
// goes to. Kept in the database; the program reads them through the catalog.
class cTipoAviso : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  cTipoAviso() { Clear(); }
  cTipoAviso(int tipoAvisoId, const char* descripcion, const char* procedimiento, int diaInicial,
             int diaFinal, const char* clasificacion, int paraSocio, int paraAval, bool changed, bool isNew);
  void Copy(const cTipoAviso& otro) { *this = otro; }

  bool operator>(const cTipoAviso& otro) const { return TipoAvisoID > otro.TipoAvisoID; }
  bool operator<=(const cTipoAviso& otro) const { return TipoAvisoID <= otro.TipoAvisoID; }

  void setTipoAvisoID(int valor) { asignaValor(TipoAvisoID, valor, DataChanged); }
  void setDescripcionTipoAviso(const char* valor) { asignaTexto(DescripcionTipoAviso, valor, DataChanged); }
  void setProcedimientoAImprimir(const char* valor) {
    asignaTexto(ProcedimientoAImprimir, valor, DataChanged);
  }
  void setDiaInicial(int valor) { asignaValor(DiaInicial, valor, DataChanged); }
  void setDiaFinal(int valor) { asignaValor(DiaFinal, valor, DataChanged); }
  void setClasificacion(const char* valor) { asignaTexto(Clasificacion, valor, DataChanged); }
  void setParaSocio(int valor) { asignaValor(ParaSocio, valor, DataChanged); }
  void setParaAval(int valor) { asignaValor(ParaAval, valor, DataChanged); }

  int getTipoAvisoID() const { return TipoAvisoID; }
  const char* getDescripcionTipoAviso() const { return DescripcionTipoAviso; }
  const char* clase() const { return "TipoAviso"; }

  void Fill(int fila);
  void Find();
  bool Check() const;
  void AddNew();
  void Update();
  void Delete();
  void Clear();

private:
  std::string valores() const;

  int TipoAvisoID;
  CampoTexto<60> DescripcionTipoAviso;
  CampoTexto<62> ProcedimientoAImprimir;
  int DiaInicial;
  int DiaFinal;
  CampoTexto<3> Clasificacion;
  int ParaSocio;
  int ParaAval;
};

#endif
