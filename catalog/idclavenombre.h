#ifndef CATALOG_IDCLAVENOMBRE_H
#define CATALOG_IDCLAVENOMBRE_H

#include <string>

#include "foundation/registro.h"

// A place the server numbers, with a blank-padded key and a name (a state, a
// city). The number's guards, the look-up and delete by number, the check of
// key and name and the fields are here; each record keeps its reader, its
// insert and update (their arguments run in different orders) and whatever
// else it holds.
class cIdClaveNombre : public cRegistro {
public:
  // What tells the tables apart: the look-up and the delete, each taking the
  // number as %i, whether the look-up is traced, the widths of the key (the
  // key is padded to it) and the name, the title.
  struct Tabla {
    const char* busca;
    Traza trazaBusca;
    const char* borra;
    size_t anchoClave;
    size_t anchoNombre;
    const char* clase;
  };

  const char* clase() const { return tabla->clase; }

  virtual void Fill(int fila) = 0;
  void Find();
  void Delete();
  bool Check() const;
  void Clear();

protected:
  explicit cIdClaveNombre(const Tabla& t) : tabla(&t) { Clear(); }
  cIdClaveNombre(const Tabla& t, int id, const char* clave, const char* nombre, bool changed, bool isNew);

  void setId(int valor) { asignaValor(Id, valor, DataChanged); }
  void setClave(const char* valor);
  void setNombre(const char* valor);
  // Reads the number, the key and the name from the columns given.
  void leeFila(const FilaResultado& f, int columnaId, int columnaClave);

  int Id;
  std::string Clave;
  std::string Nombre;

private:
  const Tabla* tabla;
};

#endif
