#ifndef COLLECTIONS_ABOGADO_H
#define COLLECTIONS_ABOGADO_H

#include "foundation/registro.h"

// A lawyer who takes loans to court. Kept in the database directly; the
// legal collection dialog offers them through the catalog.
class cAbogado : public cRegistro {
public:
  cAbogado() { Clear(); }
  cAbogado(int abogadoId, const char* nombre, const char* direccion, const char* telefono,
           const char* correoElectronico, bool changed, bool isNew);

  int getAbogadoID() const { return AbogadoID; }
  const char* getNombre() const { return Nombre; }
  const char* getDireccion() const { return Direccion; }
  const char* getTelefono() const { return Telefono; }
  const char* getCorreoElectronico() const { return CorreoElectronico; }

  void Fill(int fila);
  void Clear();

private:
  int AbogadoID;
  CampoTexto<100> Nombre;
  CampoTexto<100> Direccion;
  CampoTexto<20> Telefono;
  CampoTexto<40> CorreoElectronico;
};

#endif
