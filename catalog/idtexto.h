#ifndef CATALOG_IDTEXTO_H
#define CATALOG_IDTEXTO_H

#include <string>

#include "foundation/registro.h"

// A code table whose rows are a number and a text, reached through its own
// sps/spi/spu/spd functions. The named classes differ only in their
// descriptor and the names of their accessors. The catalog keeps them sorted
// by number.
class cIdTexto : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  // What tells the tables apart: the four statements, whether the number
  // comes from an outside catalog (then the insert sends it before the text
  // and any number but 0 is looked up), whether the update is traced,
  // the text's width and how it is stored, the message when it is missing,
  // the title.
  struct Tabla {
    const char* busca;
    const char* alta;
    bool idExterno;
    const char* cambio;
    Traza trazaCambio;
    const char* baja;
    size_t ancho;
    const char* formato;
    const char* faltaTexto;
    const char* clase;
  };

  const char* clase() const { return tabla->clase; }
  bool operator>(const cIdTexto& otro) const { return Id > otro.Id; }
  bool operator<=(const cIdTexto& otro) const { return Id <= otro.Id; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

  // Typed input for the text: refused when it does not fit.
  void revisaTexto(const char* valor) const;

protected:
  explicit cIdTexto(const Tabla& t) : tabla(&t) { Clear(); }
  cIdTexto(const Tabla& t, long id, const char* texto, bool changed, bool isNew);

  void setId(long valor) { asignaValor(Id, valor, DataChanged); }
  void setTexto(const char* valor);
  long getId() const { return Id; }
  const char* getTexto() const { return Texto.c_str(); }

private:
  const Tabla* tabla;
  long Id;
  std::string Texto;
};

#endif
