/*
 * Edits, checks and stores the savings movement types, with their accounts, rate and commission.
 * One class serves two programs, and esAdmin decides how far it goes: the administration client
 * also checks, sends and clears the commission group, while the tellers' program leaves it alone
 * in those three steps. Fill reads the group in both. That split has to stay the same in
 * escritura, Check and Clear, or a program would test values it doesn't send or send values it
 * hasn't tested.
 */
#include "savings/tipomovimiento.h"

#include "accounting/catalogo_cuentas.h"
#include "foundation/clave.h"
#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/programa.h"
#include "foundation/sql.h"

using Catalogo::exigeCuenta;

void cTipoMovimiento::setTipoMovimientoID(const char* valor) {
  // Pads a one-character code with a blank on the right, so "A" is stored as "A" and one blank.
  // Code that compares keys has to expect the padded form.
  asignaTexto(TipoMovimientoID, valor, DataChanged, "%-2s");
}
void cTipoMovimiento::setDescTipoMovimiento(const char* valor) {
  asignaTexto(DescTipoMovimiento, valor, DataChanged);
}
void cTipoMovimiento::setAplicaSaldo(const char* valor) { asignaTexto(AplicaSaldo, valor, DataChanged); }
void cTipoMovimiento::setCuentaDeposito(const char* valor) {
  asignaTexto(CuentaDeposito, valor, DataChanged);
}
void cTipoMovimiento::setCuentaRetiro(const char* valor) { asignaTexto(CuentaRetiro, valor, DataChanged); }
void cTipoMovimiento::setCuentaIntPagado(const char* valor) {
  asignaTexto(CuentaIntPagado, valor, DataChanged);
}
void cTipoMovimiento::setCuentaIntCobrado(const char* valor) {
  asignaTexto(CuentaIntCobrado, valor, DataChanged);
}
void cTipoMovimiento::setCuentaIvaMovimiento(const char* valor) {
  asignaTexto(CuentaIvaMovimiento, valor, DataChanged);
}
void cTipoMovimiento::setCuentaISR(const char* valor) { asignaTexto(CuentaISR, valor, DataChanged); }
void cTipoMovimiento::setTipoPoliza(const char* valor) { asignaTexto(TipoPoliza, valor, DataChanged); }
void cTipoMovimiento::setAceptaDeposito(const char* valor) {
  asignaTexto(AceptaDeposito, valor, DataChanged);
}
void cTipoMovimiento::setAceptaRetiro(const char* valor) { asignaTexto(AceptaRetiro, valor, DataChanged); }
// Numbers go through asignaValor and texts through asignaTexto, and both receive DataChanged so
// that an edit can be signalled.
void cTipoMovimiento::setTasaInteres(double valor) { asignaValor(TasaInteres, valor, DataChanged); }
void cTipoMovimiento::setCuentaOrdenAcredor(const char* valor) {
  asignaTexto(CuentaOrdenAcredor, valor, DataChanged);
}
void cTipoMovimiento::setCuentaOrdenDeudor(const char* valor) {
  asignaTexto(CuentaOrdenDeudor, valor, DataChanged);
}
void cTipoMovimiento::setCuentaOrden(const char* valor) { asignaTexto(CuentaOrden, valor, DataChanged); }
void cTipoMovimiento::setCuentaProvisionISR(const char* valor) {
  asignaTexto(CuentaProvisionISR, valor, DataChanged);
}
// From here to setDesglosaIva the setters belong to the commission group. In the tellers' program
// a value set through them stays in memory, because escritura leaves the group out.
void cTipoMovimiento::setPorComision(double valor) { asignaValor(PorComision, valor, DataChanged); }
void cTipoMovimiento::setPorIvaComision(double valor) { asignaValor(PorIvaComision, valor, DataChanged); }
void cTipoMovimiento::setCuentaComision(const char* valor) {
  asignaTexto(CuentaComision, valor, DataChanged);
}
void cTipoMovimiento::setCuentaIvaComision(const char* valor) {
  asignaTexto(CuentaIvaComision, valor, DataChanged);
}
void cTipoMovimiento::setDesglosaIva(int valor) { asignaValor(DesglosaIva, valor, DataChanged); }

// The columns come in the select function's order, not the fields'.
void cTipoMovimiento::Fill(int fila) {
  // The description shows the difference in order: it is the eighth column read here but the
  // second value escritura sends. Don't copy one list over the other. The last six columns are the
  // commission group, read whichever program is running, so the select must return all 23.
  leeColumnas(FilaResultado(res, fila), 0, TipoMovimientoID, CuentaDeposito, CuentaRetiro, CuentaIntPagado,
              CuentaIntCobrado, CuentaIvaMovimiento, CuentaISR, DescTipoMovimiento, AplicaSaldo, TipoPoliza,
              AceptaDeposito, AceptaRetiro, TasaInteres, CuentaOrdenAcredor, CuentaOrdenDeudor, CuentaOrden,
              CuentaProvisionISR, comoMonto(Comision), PorComision, PorIvaComision, CuentaComision,
              CuentaIvaComision, DesglosaIva);
  limpiaMarcas();
}

void cTipoMovimiento::Find() {
  // An empty code names no row, so the query is skipped and the fields stay as they are.
  if (!*TipoMovimientoID) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spstipomovimiento('%s');", TipoMovimientoID));
}

// The 17 values the insert and the update share; the tellers' program
// stops there, so an update leaves the commission group as stored, and the
// administration client adds the group's six values.
std::string cTipoMovimiento::escritura(const char* funcion) const {
  // The parenthesis is opened here and closed only at the return, so that more values can be
  // appended in between. TasaInteres is the thirteenth value and the only one of these 17 sent
  // without quotes.
  std::string sentencia =
      std::string("select ") + funcion +
      sqlf("('%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s',%m,'%s','%s','%s','%s'",
           TipoMovimientoID, DescTipoMovimiento, AplicaSaldo, CuentaDeposito, CuentaRetiro, CuentaIntPagado,
           CuentaIntCobrado, CuentaIvaMovimiento, CuentaISR, TipoPoliza, AceptaDeposito, AceptaRetiro,
           TasaInteres, CuentaOrdenAcredor, CuentaOrdenDeudor, CuentaOrden, CuentaProvisionISR);
  // The appended text begins with a comma because it continues the same argument list. The server
  // function is called with 17 values or with 23, so a value added to either part changes that
  // call's signature.
  if (esAdmin())
    sentencia += sqlf(",%m,%m,%m,'%s','%s',%i", comoDinero(Comision), PorComision, PorIvaComision,
                      CuentaComision, CuentaIvaComision, DesglosaIva);
  return sentencia + ");";
}

// The insert and the update share everything but the function name, so a change in escritura
// reaches both.
void cTipoMovimiento::AddNew() { escribeRegistro(*this, escritura("spitipomovimiento"), Traza::Si); }
void cTipoMovimiento::Update() { escribeRegistro(*this, escritura("sputipomovimiento"), Traza::Si); }

void cTipoMovimiento::Delete() {
  if (!*TipoMovimientoID) return;
  ejecutaEscritura(sqlf("SELECT spdtipomovimiento('%s');", TipoMovimientoID), conexionDe(*this));
}

bool cTipoMovimiento::Check() const {
  exige(conTexto(TipoMovimientoID), "No se especifico la clave");
  // Passes the first character: an empty text begins with the terminator, which counts as false.
  // The other plain text fields are tested in the same way.
  exige(*DescTipoMovimiento, "No ha especificado la descripción");
  exige(*AplicaSaldo, "No ha especificado si el movimiento aplica al saldo");
  // Takes two messages, one for an account left out and one for an account that isn't postable.
  exigeCuenta(CuentaDeposito, "No ha especificado la cuenta de deposito",
              "La cuenta de deposito debe ser afectable");
  exigeCuenta(CuentaRetiro, "No ha especificado la cuenta de retiro",
              "La cuenta de retiro debe ser afectable");
  exigeCuenta(CuentaIntPagado, "No ha especificado la cuenta de int. pagado",
              "La cuenta de interes pagado debe ser afectable");
  exigeCuenta(CuentaIntCobrado, "No ha especificado la cuenta de int. cobrado",
              "La cuenta de cuenta de interes cobrado debe ser afectable");
  exigeCuenta(CuentaIvaMovimiento, "No ha especificado la cuenta de iva del movimiento",
              "La cuenta de iva debe ser afectable");
  exigeCuenta(CuentaISR, "Falta capturar Cuenta de ISR", "La cuenta de ISR debe ser afectable");
  exige(*TipoPoliza, "No ha especificado el tipo de la poliza");
  exige(*AceptaDeposito, "No ha especificado si Acepta ó NO Depositos");
  exige(*AceptaRetiro, "No ha especificado si Acepta ó NO Retiro");
  // Zero is accepted, so a movement type may pay no interest; an investment type, by contrast,
  // must have a rate above zero.
  exige(TasaInteres >= 0, "La tasa de interes debe ser mayor o igual a cero");
  // The two order accounts pass nullptr where the others give the message for a missing account,
  // so only the postable message exists for them.
  exigeCuenta(CuentaOrdenAcredor, nullptr, "La cuenta de cuenta de orden acredor debe ser afectable");
  exigeCuenta(CuentaOrdenDeudor, nullptr, "La cuenta de cuenta de orden deudor debe ser afectable");
  exige(*CuentaOrden, "No ha especificado si maneja cuentas de orden");
  exigeCuenta(CuentaProvisionISR, "Falta capturar Cuenta de ISR",
              "La cuenta de Provision de ISR debe ser afectable");
  // The tellers' program ends here because it doesn't send the commission group. Testing it would
  // stop a teller over values that the save leaves out.
  if (!esAdmin()) return true;
  exige(getComision() >= Dinero(), "La comision debe ser mayor o igual a cero");
  exige(PorComision >= 0, "La tasa de comision debe ser mayor o igual a cero");
  exige(PorIvaComision >= 0, "La tasa de Iva de la comision debe ser mayor o igual a cero");
  // The two commission accounts are tested for presence only, without the postable test the
  // accounts above get.
  exige(*CuentaComision, "Falta capturar Cuenta de Comision");
  exige(*CuentaIvaComision, "Falta capturar Cuenta de IVA Comision");
  // Zero is a valid choice; a negative value means that none was made.
  exige(DesglosaIva >= 0, "No ha especificado la forma de cobro del IVA");
  return true;
}

// In the tellers' program the commission group keeps what the last Fill or
// Copy put there.
void cTipoMovimiento::Clear() {
  // The expression &* gives the address of each field's first character, so fields of different
  // widths can share one loop. A terminator there makes the text read as empty; the characters
  // behind it stay but no longer count. A new text field has to be added to this list, or it would
  // survive a Clear.
  for (char* texto : {&*TipoMovimientoID, &*DescTipoMovimiento, &*AplicaSaldo, &*CuentaDeposito,
                      &*CuentaRetiro, &*CuentaIntPagado, &*CuentaIntCobrado, &*CuentaIvaMovimiento,
                      &*CuentaISR, &*TipoPoliza, &*AceptaDeposito, &*AceptaRetiro, &*CuentaOrdenAcredor,
                      &*CuentaOrdenDeudor, &*CuentaOrden, &*CuentaProvisionISR})
    *texto = '\0';
  TasaInteres = 0.0;
  if (esAdmin()) {
    *CuentaComision = *CuentaIvaComision = '\0';
    // The assignment runs from right to left and leaves all three at zero, which Check accepts for
    // each of them.
    Comision = PorComision = PorIvaComision = 0.0;
    DesglosaIva = 0;
  }
  // Comes last, as in Fill, once the fields hold their final values.
  limpiaMarcas();
}
