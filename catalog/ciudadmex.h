#ifndef CATALOG_CIUDADMEX_H
#define CATALOG_CIUDADMEX_H

#include "foundation/engine.h"
#include "foundation/registro.h"

// A city of a Mexican state; the server numbers them. Read on the linked
// branch while a branch link is active.
class cCiudadMex : public cRegistro {
public:
  cCiudadMex();
  cCiudadMex(int id, const char* clave, const char* nombre, int estado, bool changed, bool isNew);
  void Copy(const cCiudadMex& otro) { *this = otro; }

  void setCiudadMexID(int valor);
  void setClaveCiudadMex(const char* valor);
  void setNombreCiudadMex(const char* valor);
  void setEstadoMexID(int valor);

  int getCiudadMexID() const { return CiudadMexID; }
  const char* getClaveCiudadMex() const { return ClaveCiudadMex; }
  const char* getNombreCiudadMex() const { return NombreCiudadMex; }
  int getEstadoMexID() const { return EstadoMexID; }
  const char* clase() const { return "Ciudadades"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  int CiudadMexID;
  CampoTexto<4> ClaveCiudadMex;
  CampoTexto<50> NombreCiudadMex;
  int EstadoMexID;
};

#endif
