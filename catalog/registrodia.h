#ifndef CATALOG_REGISTRODIA_H
#define CATALOG_REGISTRODIA_H

#include <string>

#include "foundation/date.h"
#include "foundation/registro.h"

// A record keyed by one day (the UDI value of a day, a non-working day). The
// day, the guard that sends nothing without one, the traced look-up and
// delete and the check that the day is given are here; each record keeps its
// own writes.
class cRegistroDia : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  // What tells the tables apart: the look-up and the delete, each taking the
  // day as '%.10s', and the title.
  struct Tabla {
    const char* busca;
    const char* borra;
    const char* clase;
  };

  void setFecha(date valor) { asignaValor(Fecha, valor, DataChanged); }
  date getFecha() const { return Fecha; }
  const char* clase() const { return tabla->clase; }

  // Reads the day from column 0; a record with more columns reads them after.
  virtual void Fill(int fila);
  void Find();
  void Delete();
  bool Check() const;
  void Clear();

protected:
  explicit cRegistroDia(const Tabla& t) : tabla(&t) {}
  cRegistroDia(const Tabla& t, const date& fecha, bool changed, bool isNew)
      : cRegistro(changed, isNew), Fecha(fecha), tabla(&t) {}

  date Fecha;

private:
  const Tabla* tabla;
};

#endif
