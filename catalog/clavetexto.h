#ifndef CATALOG_CLAVETEXTO_H
#define CATALOG_CLAVETEXTO_H

#include <string>

#include "foundation/registro.h"

// A code table whose rows are a blank-padded key the user gives and a
// description, reached through its own sps/spi/spu/spd functions. The named
// classes differ only in their descriptor and the names of their accessors.
class cClaveTexto : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  // What tells the tables apart: the stem of their functions, the widths of
  // the key and the description (the key is padded to its width), the
  // message when the description is missing, the title.
  struct Tabla {
    const char* raiz;
    size_t anchoClave;
    size_t anchoTexto;
    const char* faltaTexto;
    const char* clase;
  };

  const char* clase() const { return tabla->clase; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

  // Typed input for the description: refused when it does not fit.
  void revisaTexto(const char* valor) const;

protected:
  explicit cClaveTexto(const Tabla& t) : tabla(&t) { Clear(); }
  cClaveTexto(const Tabla& t, const char* clave, const char* texto, bool changed, bool isNew);

  void setClave(const char* valor);
  void setTexto(const char* valor);
  const char* getClave() const { return Clave.c_str(); }
  const char* getTexto() const { return Texto.c_str(); }

private:
  std::string sentencia(const char* inicio, const char* argumentos) const;

  const Tabla* tabla;
  std::string Clave;
  std::string Texto;
};

#endif
