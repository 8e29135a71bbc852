/*
 * Ties a city record to its state by adding one integer to the base's id, key and name. The
 * constructors hand the base this table's descriptor, and the setters pass the base's change mark
 * along with the field, so edits made through them can be told from loaded values.
 */
#ifndef CATALOG_CIUDADMEX_H
#define CATALOG_CIUDADMEX_H

#include "catalog/idclavenombre.h"

// A city of a Mexican state; the server numbers them. Read on the linked
// branch while a branch link is active.
class cCiudadMex : public cIdClaveNombre {
public:
  // State 0 means none chosen yet, and Check refuses it.
  cCiudadMex() : cIdClaveNombre(tabla), EstadoMexID(0) {}
  cCiudadMex(int id, const char* clave, const char* nombre, int estado, bool changed, bool isNew)
      : cIdClaveNombre(tabla, id, clave, nombre, changed, isNew), EstadoMexID(estado) {}
  void Copy(const cCiudadMex& otro) { *this = otro; }

  void setCiudadMexID(int valor) { setId(valor); }
  void setClaveCiudadMex(const char* valor) { setClave(valor); }
  void setNombreCiudadMex(const char* valor) { setNombre(valor); }
  void setEstadoMexID(int valor) { asignaValor(EstadoMexID, valor, DataChanged); }

  int getCiudadMexID() const { return Id; }
  const char* getClaveCiudadMex() const { return Clave.c_str(); }
  const char* getNombreCiudadMex() const { return Nombre.c_str(); }
  int getEstadoMexID() const { return EstadoMexID; }

  void Fill(int fila) override;
  void AddNew();
  void Update();
  bool Check() const;
  void Clear();

private:
  static const Tabla tabla;
  int EstadoMexID;
};

#endif
