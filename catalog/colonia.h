#ifndef CATALOG_COLONIA_H
#define CATALOG_COLONIA_H

#include <string>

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
  const char* getNombreColonia() const { return NombreColonia.c_str(); }
  long getCP() const { return CP; }
  int getTipoAsentamientoID() const { return TipoAsentamientoID; }
  const char* clase() const { return "Colonia"; }

  // The catalog's lists run in byte order of the stored names (the server's
  // "C" collation, which sends them in that order).
  bool operator>(const cColonia& otro) const { return NombreColonia.compare(otro.NombreColonia) > 0; }
  bool operator<=(const cColonia& otro) const { return NombreColonia.compare(otro.NombreColonia) <= 0; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  // The national catalogue holds about 145,000 of these: the name is as long
  // as it is (the column's 103 characters at most), not a buffer of the
  // column's width, and the numbers sit together without padding.
  static constexpr size_t anchoNombre = 103;
  long ColoniaID;
  long CP;
  int CiudadMexID;
  int TipoAsentamientoID;
  std::string NombreColonia;
};

#endif
