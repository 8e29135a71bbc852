/*
 * Maps a bank account record to the server's functions: Find asks spsbanco and Fill copies the
 * row, AddNew and Update share one statement built by escritura, and Delete calls spdbanco. The
 * setters note changes in DataChanged, and Fill and Clear reset the marks. Find and Delete do
 * nothing without an account number.
 */
#include "banks/banco.h"

#include "accounting/catalogo_cuentas.h"
#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/sql.h"

// Padded with spaces to 15 characters: 1234567890 is kept with five after it.
void cBanco::setNo_Cuenta(const char* valor) { asignaTexto(No_Cuenta, valor, DataChanged, "%-15s"); }
void cBanco::setBanco(const char* valor) { asignaTexto(Banco, valor, DataChanged); }
void cBanco::setFecha_Inicio(date valor) { asignaValor(Fecha_Inicio, valor, DataChanged); }
void cBanco::setCuentaID(const char* valor) { asignaTexto(CuentaID, valor, DataChanged); }
void cBanco::setSerie(const char* valor) { asignaTexto(Serie, valor, DataChanged); }
void cBanco::setNoCheque(long valor) { asignaValor(NoCheque, valor, DataChanged); }

void cBanco::Fill(int fila) {
  // The order is that of the query's columns, where CuentaID comes second; escritura sends it
  // seventh.
  leeColumnas(FilaResultado(res, fila), 0, No_Cuenta, CuentaID, Banco, Fecha_Inicio, comoMonto(Saldo_Inicial),
              comoMonto(Saldo_Actual), comoMonto(Saldo_Pen), Serie, NoCheque);
  limpiaMarcas();
}

void cBanco::Find() {
  if (!*No_Cuenta) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsbanco('%s');", No_Cuenta), conn);
}

std::string cBanco::escritura(const char* funcion) const {
  // funcion becomes part of the format, so it must hold no percent sign.
  return sqlf((std::string("select ") + funcion + "('%s','%s','%.10s',%m,%m,%m,'%s','%s',%li);").c_str(),
              No_Cuenta, Banco, Fecha_Inicio.AsChar(), comoDinero(Saldo_Inicial), comoDinero(Saldo_Actual),
              comoDinero(Saldo_Pen), CuentaID, Serie, NoCheque);
}

void cBanco::AddNew() { escribe("spibanco"); }

void cBanco::Update() { escribe("spubanco"); }

// The server answers the account as it stored it.
void cBanco::escribe(const char* funcion) {
  escribeRegistro(*this, escritura(funcion), conn, Traza::Si, [this](PGresult* r) {
    if (PQntuples(r) > 0) copiaCampo(No_Cuenta, PQgetvalue(r, 0, 0));
  });
}

void cBanco::Delete() {
  if (!*No_Cuenta) return;
  ejecutaEscritura(sqlf("SELECT spdbanco('%s');", No_Cuenta), conn);
}

bool cBanco::Check() const {
  if (!*No_Cuenta) throw ErrorTexto("No se especifico la cuenta");
  if (!*Banco) throw ErrorTexto("No ha especificado el banco");
  if (!*CuentaID) throw ErrorTexto("No ha especificado la cuenta contable");
  // This test needs a filled CuentaID, so it follows the one for an empty account. Check never
  // answers false: the first problem found is thrown.
  if (!Catalogo::EsAfectable(CuentaID))
    throw ErrorTexto("La cuenta contable asociada a la cuenta bancaria debe ser afectable");
  if (!*Serie) throw ErrorTexto("No ha especificado la serie");
  if (NoCheque < 0) throw ErrorTexto("El número de cheque no puede ser negativo");
  return true;
}

void cBanco::Clear() {
  *No_Cuenta = *Banco = *CuentaID = *Serie = '\0';
  // The constructor relies on Clear, as the numeric members have no initial value of their own.
  Fecha_Inicio = date();
  Saldo_Inicial = Saldo_Actual = Saldo_Pen = 0;
  NoCheque = 0;
  limpiaMarcas();
}
