#ifndef MEMBERS_TELEFONOSDETALLE_H
#define MEMBERS_TELEFONOSDETALLE_H

#include "foundation/engine.h"
#include "foundation/registro.h"

// One of a member's phones besides the home phone of the address, with a
// priority and a remark. Read and written on the connection in use.
class cTelefonosadicional : public cRegistro {
public:
  // Read and written where the member is: on the linked branch while a
  // branch link is active.
  Conexion politica() const override { return Conexion::SigueEnlace; }
  cTelefonosadicional();
  cTelefonosadicional(long telefonoAdicionalId, long socioId, int prioridad, const char* telefono,
                      const char* observacion, bool changed);
  void Copy(const cTelefonosadicional& otro) { *this = otro; }

  void setTelefonoAdicionalID(long valor);
  void setSocioID(long valor);
  void setPrioridad(int valor);
  void setTelefono(const char* valor);
  void setObservacion(const char* valor);

  long getTelefonoAdicionalID() const { return TelefonoAdicionalID; }
  long getSocioID() const { return SocioID; }
  int getPrioridad() const { return Prioridad; }
  const char* getTelefono() const { return Telefono; }
  const char* getObservacion() const { return Observacion; }
  const char* clase() const { return "Telefonoadicional"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  long TelefonoAdicionalID;
  long SocioID;
  int Prioridad;
  CampoTexto<15> Telefono;
  CampoTexto<250> Observacion;
};

#endif
