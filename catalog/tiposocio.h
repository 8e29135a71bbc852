#ifndef CATALOG_TIPOSOCIO_H
#define CATALOG_TIPOSOCIO_H

#include "foundation/engine.h"
#include "foundation/registro.h"

// A member type: a two-character code, a description and remarks. The member
// record derives from it as well as from the person record, so Engine is a
// virtual base here.
class cTipoSocio : public cRegistro {
public:
  cTipoSocio();
  cTipoSocio(const char* id, const char* descripcion, const char* observaciones, bool changed, bool isNew);
  void Copy(const cTipoSocio& otro) { *this = otro; }

  void setTipoSocioID(const char* valor);
  void setDescriTipoSocio(const char* valor);
  void setObservaciones(const char* valor);

  const char* getTipoSocioID() const { return TipoSocioID; }
  const char* getDescriTipoSocio() const { return DescriTipoSocio; }
  const char* getObservaciones() const { return Observaciones; }
  const char* clase() const { return "TipoSocio"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  CampoTexto<2> TipoSocioID;
  CampoTexto<30> DescriTipoSocio;
  CampoTexto<254> Observaciones;
};

#endif
