/*
 * Puts adviser names on the id and text that cIdTexto keeps, adding no data of its own to an
 * object.
 */
#ifndef CATALOG_ASESOR_H
#define CATALOG_ASESOR_H

#include "catalog/idtexto.h"

// A loan adviser; the server numbers them.
class cAsesor : public cIdTexto {
public:
  // Both constructors hand the base the same static table, which all advisers share.
  cAsesor() : cIdTexto(tabla) {}
  cAsesor(int id, const char* nombre, bool changed, bool isNew)
      : cIdTexto(tabla, id, nombre, changed, isNew) {}
  void Copy(const cAsesor& otro) { *this = otro; }

  void setAsesorID(int valor) { setId(valor); }
  void setNomAsesor(const char* valor) { setTexto(valor); }
  int getAsesorID() const { return static_cast<int>(getId()); }
  const char* getNomAsesor() const { return getTexto(); }

private:
  static const Tabla tabla;
};

#endif
