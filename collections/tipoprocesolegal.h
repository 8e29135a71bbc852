#ifndef COLLECTIONS_TIPOPROCESOLEGAL_H
#define COLLECTIONS_TIPOPROCESOLEGAL_H

#include "foundation/registro.h"

// A kind of legal process a loan in court goes through. Kept in the
// database directly; the legal collection dialog offers them through the
// catalog, and a legal record stores the position of its kind there.
class cTipoProcesoLegal : public cRegistro {
public:
  cTipoProcesoLegal() = default;
  cTipoProcesoLegal(int tipoProcesoLegalId, const char* descripcion, bool changed, bool isNew);

  int getTipoProcesoLegalID() const { return TipoProcesoLegalID; }
  const char* getDescripcion() const { return Descripcion; }

  void Fill(int fila);

private:
  int TipoProcesoLegalID = 0;
  CampoTexto<200> Descripcion;
};

#endif
