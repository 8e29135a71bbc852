#ifndef TESTS_GROUPS_PAGOGRUPALBD_H
#define TESTS_GROUPS_PAGOGRUPALBD_H

#include <string>
#include <vector>

#include "cashdesk/cajabd.h"
#include "foundation/conexiones.h"
#include "groups/pagogrupal.h"
#include "gruposbd.h"
#include "savings/catalogo_ahorro.h"

// Over the cash desk's fixture: the members 0002, 0003 and 0004 in the
// group, a contract of it, and each of them with a loan under it granted on
// 1 January 2026 (references PG..2, PG..3, PG..4); the savings type "TA",
// the company's group savings.
class PagoGrupalBDTest : public ConGrupos<CajaBDTest> {
protected:
  void SetUp() override {
    ConGrupos<CajaBDTest>::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        sqlf("insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro,"
             "  cuentacomision, cuentaivacomision, aplicasaldo, cuentaorden, cuentaordendeudor, "
             "cuentaordenacredor, aceptadeposito, aceptaretiro)"
             "  values ('TA', 'Ahorro grupal', '%s', '%s', '', '', 'S', 'N', '', '', 'S', 'S');",
             kAhorro, kAhorro) +
        "update empresa set ahorrogrupal = 'TA' where empresaid = 1;");
    Catalogo::LoadTipoMovimiento();
    copiaCampo(glogin, valor("select session_user").c_str());
    for (const char* clave : kClaves) integra(clave, 3);
    contrato = registraContrato();
    for (const char* clave : kClaves) prestamos.push_back(prestamoDe(clave));
  }

  static constexpr const char* kClaves[] = {"0002", "0003", "0004"};

  static std::string referencia(const char* clave) { return std::string("PG0000") + clave; }
  long prestamoDe(const char* clave) const {
    const long id = otorgaPrestamoEn(2026, "F", referencia(clave).c_str());
    ejecuta(sqlf(
        "update prestamos set socioid = %li, contratogrupoid = (select contratogrupoid from contratogrupo"
        " where contratogrupo = %i) where prestamoid = %li",
        socio(clave), contrato, id));
    return id;
  }
  // Pays the three loans out whole from the general till, as the cash desk
  // does: a group payment takes only loans paid out.
  void entregaLosPrestamos() {
    for (const char* clave : kClaves) entrega(referencia(clave).c_str(), socio(clave));
  }
  // Leaves the loan owing only `capital` of its first instalment, with no
  // arrears, then pays it out: a payout freezes the loan's figures.
  void debeSoloCapital(long prestamo, const char* capital) {
    ejecuta(
        sqlf("update prestamos set tasa_moratoria = 0, saldoprestamo = %s where prestamoid = %li;"
             "update amortizaciones set abonopagado = importeamortizacion, interespagado = interesnormal"
             "  where prestamoid = %li;"
             "update amortizaciones set abonopagado = importeamortizacion - %s"
             "  where prestamoid = %li and numamortizacion = 1;",
             capital, prestamo, prestamo, capital, prestamo));
    entrega(valor(sqlf("select referenciaprestamo from prestamos where prestamoid = %li", prestamo)).c_str(),
            std::stol(valor(sqlf("select socioid from prestamos where prestamoid = %li", prestamo))));
  }
  // The rows of the split: member key, capital, interest, arrears, VAT and
  // total.
  std::vector<std::vector<std::string>> reparto(int tipo, const char* monto, const char* bono = "0") const {
    return filas(
        sqlf("select clavesocioint, importeamortizacion, interesnormal, interesmora, iva, totalpago"
             " from spspagogrupal(%i,%i,%s,%s)",
             contrato, tipo, monto, bono));
  }
  // The split's rows as the sheet applies them, each with the savings given.
  std::vector<FilaPagoGrupal> filasDe(int tipo, double monto, const std::vector<double>& ahorros = {},
                                      double bono = 0) const {
    std::vector<FilaPagoGrupal> aplicadas;
    const Resultado r = pagogrupal.Calcula(contrato, tipo, Dinero::deReal(monto), Dinero::deReal(bono));
    for (int i = 0; i < r.filas(); ++i) {
      const FilaResultado f(r.get(), i);
      FilaPagoGrupal fila;
      fila.clave = f.texto(11);
      fila.referencia = f.texto(14);
      fila.tipoMovimiento = f.texto(13);
      fila.capital = f.monto(2);
      fila.interes = f.monto(3);
      fila.moratorio = f.monto(4);
      if (i < static_cast<int>(ahorros.size())) fila.ahorro = Dinero::deReal(ahorros[i]);
      fila.cargo = f.monto(6);
      fila.seguro = f.monto(7);
      fila.iva = f.monto(8);
      aplicadas.push_back(fila);
    }
    return aplicadas;
  }
  long aplica(int tipo, const std::vector<FilaPagoGrupal>& filas, double bono = 0) const {
    cMovCaja recibo;
    const Dinero bonificacion = Dinero::deReal(bono);
    const long folio = std::stol(valor("select foliopagogrupal()"));
    pagogrupal.Aplica(contrato, tipo, filas, bonificacion, recibo,
                      pagogrupal.Cotiza(contrato, tipo, filas, bonificacion), folio);
    return folio;
  }
  std::string saldos() const {
    return valor("select string_agg(saldoprestamo::text, ' ' order by prestamoid) from prestamos");
  }
  // Read as the superuser: the loans' whole state, through a helper no
  // user may call.
  std::string estados() {
    return consulta(
        "select string_agg(fotoprestamo(prestamoid)::text, ' ' order by prestamoid) from prestamos");
  }

  int contrato = 0;
  std::vector<long> prestamos;
};

#endif
