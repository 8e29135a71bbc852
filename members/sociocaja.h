#ifndef MEMBERS_SOCIOCAJA_H
#define MEMBERS_SOCIOCAJA_H

#include "foundation/engine.h"
#include "foundation/registro.h"

// One row of the member catalogue the member search lists: id, key, names
// and the status as text. It has no statements of its own.
class cSocioCaja : public virtual Engine {
public:
  // Read and written where the member is: on the linked branch while a
  // branch link is active.
  Conexion politica() const override { return Conexion::SigueEnlace; }
  cSocioCaja() = default;
  cSocioCaja(long socioId, const char* claveSocioInt, const char* paterno, const char* materno,
             const char* nombre, const char* estatus);
  void Copy(const cSocioCaja& otro) { *this = otro; }

  void setSocioID(long valor) { SocioID = valor; }
  void setClaveSocioInt(const char* valor);
  void setPaterno(const char* valor);
  void setMaterno(const char* valor);
  void setNombre(const char* valor);
  void setEstatus(const char* valor);

  long getSocioID() const { return SocioID; }
  const char* getClaveSocioInt() const { return ClaveSocioInt; }
  const char* getPaterno() const { return Paterno; }
  const char* getMaterno() const { return Materno; }
  const char* getNombre() const { return Nombre; }
  const char* getEstatus() const { return Estatus; }

  void Fill(int fila);

private:
  long SocioID = 0;
  CampoTexto<40> Paterno;
  CampoTexto<40> Materno;
  CampoTexto<50> Nombre;
  CampoTexto<15> ClaveSocioInt;
  CampoTexto<30> Estatus;
};

#endif
