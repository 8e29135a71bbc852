#ifndef TESTS_BANKS_BANCOSBD_H
#define TESTS_BANKS_BANCOSBD_H

#include <libpq-fe.h>

#include <cstring>
#include <string>

#include "accounting/catalogo_cuentas.h"
#include "banks/catalogo_bancos.h"
#include "banks/movibanco.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "support/basedatos.h"

namespace cuentasBanco {
const char* const bbva = "1-01-02-01-00-00-00";
const char* const caja = "1-01-01-01-00-00-00";
const char* const renta = "5-03-02-00-00-00-00";
}  // namespace cuentasBanco

// The demo chart, a deposit kind ("01", +) and the cheque ("02", -), and one
// account "0651234987" on the BBVA ledger account with an initial balance of
// 10,000.00 and next cheque 118; a user of series A1 logged in.
class BancosBDTest : public BaseDatosTest {
protected:
  static constexpr const char* numeroCuenta = "0651234987";

  void SetUp() override {
    BaseDatosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaArchivo("db/demo/30-cuentas.sql");
    ejecuta(
        "insert into tipomovibanco values ('01', 'Deposito', '+'), ('02', 'Cheque', '-');"
        "insert into banco (no_cuenta, cuentaid, banco, saldo_inicial, serie, nocheque)"
        "  values ('0651234987', '1-01-02-01-00-00-00', 'BBVA', 10000, 'CH', 118);");
    std::strcpy(glogin, "cajero");
    std::strcpy(serie_user, "A1");
    Catalogo::LoadCuentas();
    Catalogo::LoadBancos();
    Catalogo::LoadTipoMoviBancos();
    cPoliza::MoviPolizas.clear();
  }
  void TearDown() override {
    cPoliza::MoviPolizas.clear();
    BaseDatosTest::TearDown();
  }

  static void linea(int clave, const char* cuentaContable, double debe, double haber,
                    const char* referencia = "CH-00118") {
    cMoviPolizas l;
    l.setCuentaID(cuentaContable);
    l.setReferencia_Mov(referencia);
    l.setDebe(debe);
    l.setHaber(haber);
    l.setDescripcion("Prueba");
    cPoliza::MoviPolizas[clave] = l;
  }

  // Fills the movement as the window does before a save: kind, reference,
  // texts, the voucher's header of today.
  static void prepara(cMoviBanco& m, const char* tipo, const char* referencia) {
    const date hoy = today();
    m.setNo_Cuenta(Catalogo::Bancos.at(0).getNo_Cuenta());
    m.setSerie("A1");
    m.setReferenciaMovi(referencia);
    m.setTipoMoviBancoID(tipo);
    m.setConcepto("Pago de renta");
    m.setBeneficiario("Inmobiliaria del Valle");
    m.setConciliado("N");
    m.setFecha_Pen(hoy);
    m.setPostFechado("N");
    m.cPoliza::setTipo("P");
    m.cPoliza::setSerie("A1");
    m.cPoliza::setTipo_Poliza(std::strcmp(tipo, "01") == 0 ? "I" : "E");
    m.cPoliza::setConcepto_Poliza("Pago de renta");
    m.cPoliza::setFecha(hoy);
    m.cPoliza::setFecha_Fin_Aceptacion(hoy);
    m.cPoliza::setEjercicio(hoy.year());
    m.cPoliza::setPeriodo(hoy.month());
  }

  // Numbers the voucher and stores voucher and movement in one transaction,
  // as the window's save does.
  static void registra(cMoviBanco& m) {
    Transaccion t;
    m.cPoliza::Consecutivo();
    m.AddNew();
    t.Confirma();
  }

  // A cheque of `importe` paying the rent: bank line credited, rent debited.
  long cheque(double importe) { return movimiento("02", "CH-00118", 0, importe, cuentasBanco::renta); }
  // Cash taken to the bank: bank line debited, the till credited.
  long deposito(double importe) { return movimiento("01", "DEP-1", importe, 0, cuentasBanco::caja); }

  long movimiento(const char* tipo, const char* referencia, double debe, double haber, const char* contra) {
    cMoviBanco m;
    prepara(m, tipo, referencia);
    linea(0, cuentasBanco::bbva, debe, haber, referencia);
    linea(1, contra, haber, debe, referencia);
    registra(m);
    cPoliza::MoviPolizas.clear();
    return m.getMoviBancoID();
  }

  // The server's message for a statement that must fail; empty when it ran.
  std::string error(const std::string& sentencia) const {
    PGresult* r = PQexec(conn, sentencia.c_str());
    std::string mensaje;
    if (PQresultStatus(r) == PGRES_FATAL_ERROR) mensaje = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    PQclear(r);
    return mensaje;
  }

  std::string saldo() const {
    return valor(std::string("select saldo_actual from spsbanco('") + numeroCuenta + "')");
  }
};

#endif
