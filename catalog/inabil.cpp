#include "catalog/inabil.h"

#include <cstdlib>
#include <string>

#include "foundation/sql.h"

const cRegistroDia::Tabla cInabil::tabla = {"SELECT * FROM inabil where fecha='%.10s';",
                                            "delete from inabil where fecha='%.10s';", "Inabil"};

void cInabil::Fill(int fila) {
  cRegistroDia::Fill(fila);
  FechaLeida = Fecha;
}

void cInabil::AddNew() {
  if (escribeRegistro(*this, sqlf("insert into inabil values('%.10s');", Fecha.AsChar()), Traza::Si))
    FechaLeida = Fecha;
}

// Moves the day that was read to the new one; a day no longer in the table
// is a failure, not a silent success.
void cInabil::Update() {
  const std::string leida = FechaLeida.AsDMY();
  const auto diaMovido = [&leida](PGresult* r) {
    if (std::atol(PQcmdTuples(r)) == 0)
      throw ErrorTexto("El dia " + leida + " no esta registrado como inhabil");
  };
  if (escribeRegistro(
          *this,
          sqlf("update inabil set fecha='%.10s' where fecha='%.10s';", Fecha.AsChar(), FechaLeida.AsChar()),
          Traza::Si, diaMovido))
    FechaLeida = Fecha;
}

void cInabil::Clear() {
  cRegistroDia::Clear();
  FechaLeida = date();
}
