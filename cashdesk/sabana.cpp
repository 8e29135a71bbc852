/*
 * Checks a tally row and moves it to and from the server, each operation calling its own stored
 * function. valores() and Fill() walk the same thirteen fields in the same order, so a new field
 * has to be placed in both.
 */
#include "cashdesk/sabana.h"

#include <string>

#include "foundation/columnas.h"
#include "foundation/sql.h"

void cSabana::setFecha(const date& valor) {
  if (Fecha != valor) {
    Fecha = valor;
    DataChanged = true;
  }
}

bool cSabana::Check() const {
  exige(DenominacionID >= 1, "No se especifico la denominación");
  exige(getValor() > Dinero(), "No se especifico el valor");
  exige(Cantidad > 0, "No se especifico la cantidad");
  return true;
}

// The date travels day first, as the tally has always sent it.
std::string cSabana::valores() const {
  // The order is that of the server functions' parameters, and %m takes the Dinero amount.
  return sqlf("%i,%li,'%s',%li,'%s',%m,%i,%i,'%s','%s','%s','%s',%li", DenominacionID, SocioID, SerieCaja,
              ReferenciaCaja, Fecha.AsDMY(), getValor(), Cantidad, EntradaSalida, NumCheque, Banco, NoCta,
              Referenciabanco, Foliogrupal);
}

void cSabana::AddNew() { escribeRegistro(*this, "select spisabana(" + valores() + ");", Traza::Si); }

void cSabana::Update() {
  // The row's key goes first and the shared thirteen values follow.
  escribeRegistro(*this, sqlf("select spusabana(%li,", SabanaID) + valores() + ");", Traza::Si);
}

void cSabana::Delete() {
  // An id of 0 means the object stands for no stored row, so nothing is sent.
  if (SabanaID > 0) ejecutaEscritura(sqlf("SELECT spdsabana(%li);", SabanaID), conexionDe(*this));
}

void cSabana::Find() {
  if (SabanaID > 0) buscaRegistro(*this, sqlf("SELECT * FROM spssabana(%li);", SabanaID));
}

void cSabana::Fill(int fila) {
  leeColumnas(FilaResultado(res, fila), 0, SabanaID, DenominacionID, SocioID, SerieCaja, ReferenciaCaja,
              Fecha, Valor, Cantidad, EntradaSalida, NumCheque, Banco, NoCta, Referenciabanco, Foliogrupal);
  limpiaMarcas();
}

void cSabana::Clear() {
  SabanaID = SocioID = ReferenciaCaja = Foliogrupal = 0;
  DenominacionID = Cantidad = EntradaSalida = 0;
  Valor = 0;
  Fecha = date(1, 1, 1900);
  copiaCampo(NumCheque, "");
  copiaCampo(SerieCaja, "");
  copiaCampo(Banco, "");
  copiaCampo(NoCta, "");
  copiaCampo(Referenciabanco, "");
  limpiaMarcas();
}
