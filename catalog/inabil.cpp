#include "catalog/inabil.h"

#include <cstdlib>
#include <string>

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cInabil::cInabil() { Clear(); }

cInabil::cInabil(const date& fecha, bool changed, bool isNew)
    : cRegistro(changed, isNew), Fecha(fecha), FechaLeida(fecha) {}

void cInabil::setFecha(date valor) { asignaValor(Fecha, valor, DataChanged); }

void cInabil::Fill(int fila) {
  Fecha = FechaLeida = FilaResultado(res, fila).fecha(0);
  DataChanged = EsNuevo = false;
}

void cInabil::Find() {
  if (!fechaEspecificada(Fecha)) return;
  buscaRegistro(*this, sqlf("SELECT * FROM inabil where fecha='%.10s';", Fecha.AsChar()), Traza::Si);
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

void cInabil::Delete() {
  if (!fechaEspecificada(Fecha)) return;
  ejecutaEscritura(sqlf("delete from inabil where fecha='%.10s';", Fecha.AsChar()), conexionDe(*this),
                   Traza::Si);
}

bool cInabil::Check() const {
  if (!fechaEspecificada(Fecha)) throw ErrorTexto("No ha especificado la fecha");
  return true;
}

void cInabil::Clear() {
  Fecha = FechaLeida = date();
  DataChanged = EsNuevo = false;
}
