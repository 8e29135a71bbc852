#include "catalog/recargos.h"

#include "foundation/loginstate.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cRecargos::cRecargos() { Clear(); }

cRecargos::cRecargos(int ano, int mes, double valor, bool changed, bool isNew)
    : Ano(ano), Mes(mes), Porcentaje(valor), DataChanged(changed), EsNuevo(isNew) {}

void cRecargos::setAno(int valor) { asignaValor(Ano, valor, DataChanged); }
void cRecargos::setMes(int valor) { asignaValor(Mes, valor, DataChanged); }
void cRecargos::setPorcentaje(double valor) { asignaValor(Porcentaje, valor, DataChanged); }

void cRecargos::Fill(int fila) {
  const FilaResultado f(res, fila);
  Ano = f.entero(0);
  Mes = f.entero(1);
  Porcentaje = f.real(2);
  DataChanged = EsNuevo = false;
}

void cRecargos::Find() {
  if (Ano <= 0 || Mes <= 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsrecargos(%i,%i);", Ano, Mes), conn, Traza::Si);
}

void cRecargos::AddNew() {
  escribeRegistro(*this, sqlf("select spirecargos(%i,%i,%f);", Ano, Mes, Porcentaje), conn, Traza::Si);
}

void cRecargos::Update() {
  escribeRegistro(*this, sqlf("select spurecargos(%i,%i,%f);", Ano, Mes, Porcentaje), conn, Traza::Si);
}

void cRecargos::Delete() {
  if (Ano == 0 || Mes < 1 || Mes > 12) return;
  ejecutaEscritura(sqlf("SELECT spdrecargos(%i,%i);", Ano, Mes), conn, Traza::Si);
}

// A month above 12 passes here; the table refuses it.
bool cRecargos::Check() const {
  if (Ano < 0) throw ErrorTexto("No se ha especificado el Año");
  if (Mes < 0) throw ErrorTexto("No se ha especificado el Mes");
  if (Porcentaje < 0) throw ErrorTexto("No ha especificado el Porcentaje");
  return true;
}

void cRecargos::Clear() {
  Ano = Mes = 0;
  Porcentaje = 0;
  DataChanged = EsNuevo = false;
}
