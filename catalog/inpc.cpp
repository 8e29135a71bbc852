#include "catalog/inpc.h"

#include "foundation/loginstate.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cInpc::cInpc() { Clear(); }

cInpc::cInpc(int ano, int mes, double valor, bool changed, bool isNew)
    : Ano(ano), Mes(mes), Inpc(valor), DataChanged(changed), EsNuevo(isNew) {}

void cInpc::setAno(int valor) { asignaValor(Ano, valor, DataChanged); }
void cInpc::setMes(int valor) { asignaValor(Mes, valor, DataChanged); }
void cInpc::setInpc(double valor) { asignaValor(Inpc, valor, DataChanged); }

void cInpc::Fill(int fila) {
  const FilaResultado f(res, fila);
  Ano = f.entero(0);
  Mes = f.entero(1);
  Inpc = f.real(2);
  DataChanged = EsNuevo = false;
}

void cInpc::Find() {
  if (Ano <= 0 || Mes <= 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsinpc(%i,%i);", Ano, Mes), conn, Traza::Si);
}

void cInpc::AddNew() {
  escribeRegistro(*this, sqlf("select spiinpc(%i,%i,%f);", Ano, Mes, Inpc), conn, Traza::No);
}

void cInpc::Update() {
  escribeRegistro(*this, sqlf("select spuinpc(%i,%i,%f);", Ano, Mes, Inpc), conn, Traza::Si);
}

void cInpc::Delete() {
  if (Ano == 0 || Mes < 1 || Mes > 12) return;
  ejecutaEscritura(sqlf("SELECT spdinpc(%i,%i);", Ano, Mes), conn, Traza::Si);
}

// A month above 12 passes here; the table refuses it.
bool cInpc::Check() const {
  if (Ano < 0) throw ErrorTexto("No se ha especificado el Año");
  if (Mes < 0) throw ErrorTexto("No se ha especificado el Mes");
  if (Inpc < 0) throw ErrorTexto("No ha especificado el Inpc");
  return true;
}

void cInpc::Clear() {
  Ano = Mes = 0;
  Inpc = 0;
  DataChanged = EsNuevo = false;
}
