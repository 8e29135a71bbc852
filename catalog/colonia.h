#ifndef CATALOG_COLONIA_H
#define CATALOG_COLONIA_H

#include <cstring>

#include "foundation/engine.h"
#include "foundation/registro.h"

// A neighbourhood of a city, with its postal code and settlement type; the
// server numbers them. Read and written on the linked branch while a branch
// link is active.
class cColonia : public cRegistro {
public:
  cColonia();
  cColonia(long id, int ciudad, const char* nombre, long cp, int tipoAsentamiento, bool changed, bool isNew);
  void Copy(const cColonia& otro) { *this = otro; }

  void setColoniaID(long valor);
  void setCiudadMexID(int valor);
  void setNombreColonia(const char* valor);
  void setCP(long valor);
  void setTipoAsentamientoID(int valor);

  long getColoniaID() const { return ColoniaID; }
  int getCiudadMexID() const { return CiudadMexID; }
  const char* getNombreColonia() const { return NombreColonia; }
  long getCP() const { return CP; }
  int getTipoAsentamientoID() const { return TipoAsentamientoID; }
  const char* clase() const { return "Colonia"; }

  // The catalog's lists run in byte order of the stored names.
  bool operator>(const cColonia& otro) const { return std::strcmp(NombreColonia, otro.NombreColonia) > 0; }
  bool operator<=(const cColonia& otro) const { return std::strcmp(NombreColonia, otro.NombreColonia) <= 0; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  long ColoniaID;
  int CiudadMexID;
  CampoTexto<103> NombreColonia;
  long CP;
  int TipoAsentamientoID;
};

#endif
