#ifndef TESTS_HISTORIA_CAJAENDIA_H
#define TESTS_HISTORIA_CAJAENDIA_H

#include <cstdlib>
#include <string>

#include "cashdesk/cajabd.h"
#include "foundation/dinero.h"
#include "foundation/sql.h"
#include "historia/reloj.h"
#include "support/sucursales.h"

// The counter's fixture (cashdesk/cajabd.h) worked by the manager, each
// step on its own day: the cluster's clock (tests/historia/conreloj) and
// the manager's calculation date moved to it, as its login stamps it.
// Loan types post their write-offs to the demo chart's reserve and accrued
// interest.
class CajaEnDiaTest : public CajaBDTest {
protected:
  void SetUp() override {
    CajaBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into finalidades (clavefinalidad, descripcionfinalidad) values ('CON', 'CONSUMO');"
        "update tipoprestamo set cuentariesgocred = '1-05-01-00-00-00-00',"
        "  cuentariesgocredres = '5-02-00-00-00-00-00', cuentaintnormalnocob = '1-06-01-00-00-00-00',"
        "  cuentaintdevnocobres = '4-01-01-00-00-00-00'");
    gerente = actuaComoGerente();
  }
  void TearDown() override {
    relojEn("");
    CajaBDTest::TearDown();
  }

  // The day given (yyyy-mm-dd; today when empty).
  void enDia(const std::string& dia) {
    relojEn(dia);
    ejecutaAdmin(
        sqlf("update parametros set fechacalculo = coalesce(nullif('%s', '')::date, current_date)"
             " where usuarioid = '%s'",
             dia, gerente));
  }

  // A receipt of the member posted by the counter: the lines given (JSON).
  void recibo(const std::string& lineas) { ASSERT_EQ(error(registroDe(socioId, lineas)), "") << lineas; }
  // The loan's 10,000.00 paid out in cash.
  void desembolsa(const char* referencia) {
    recibo(sqlf("[{\"tipo\":\"RM\",\"haber\":10000,\"referenciaprestamo\":\"%s\"}]", referencia));
  }
  // A payment of the loan, split as the teller's partial payment.
  void paga(long prestamo, const char* capital, const char* interes, const char* iva) {
    const Dinero debe = Dinero::deTexto(capital) + Dinero::deTexto(interes) + Dinero::deTexto(iva);
    recibo(
        sqlf("[{\"tipo\":\"00\",\"debe\":%s,\"capital\":%s,\"intmoratorio\":0,\"intnormal\":%s,"
             "\"iva\":%s,\"bonificacion\":0,\"prestamoid\":%li,\"parcial\":true}]",
             debe.sql().c_str(), capital, interes, iva, prestamo));
  }
  // A payment of all the loan owes on the day, at the quote the counter
  // gives for it.
  void pagaLoQueDebe(long prestamo) {
    const auto d = filas(sqlf("select capital, interes, moratorio, iva, capital + interes + moratorio + iva"
                              " from spscalculopago(%li)",
                              prestamo))
                       .at(0);
    recibo(
        sqlf("[{\"tipo\":\"00\",\"debe\":%s,\"capital\":%s,\"intmoratorio\":%s,\"intnormal\":%s,"
             "\"iva\":%s,\"bonificacion\":0,\"prestamoid\":%li}]",
             d.at(4), d.at(0), d.at(2), d.at(1), d.at(3), prestamo));
  }

  // The loan settled at the counter at the day's settlement quote: its
  // balance and the interest, arrears and VAT owed, sent as the partial
  // payment's dialog sends it. The fixtures' loans carry no charges.
  void liquida(long prestamo) {
    const auto q = filas(sqlf("select capital, normal, moratorio, iva, total,"
                              " cobranza + ivacobranza + comision + ivacomision + seguro + ivaseguro + ahorro"
                              " from liquidacionabono(%li)",
                              prestamo))
                       .at(0);
    ASSERT_EQ(q.at(5), "0.00") << "cargos en la liquidacion";
    recibo(
        sqlf("[{\"tipo\":\"00\",\"debe\":%s,\"capital\":%s,\"intmoratorio\":%s,\"intnormal\":%s,"
             "\"iva\":%s,\"bonificacion\":0,\"prestamoid\":%li,\"parcial\":true}]",
             q.at(4), q.at(0), q.at(2), q.at(1), q.at(3), prestamo));
  }

  // The second branch of the directory (support/sucursales.h), set up as
  // this one (company, chart, loan and movement types, purposes), worked by
  // its owner, as the program's role holds no module there; and its member
  // 00020000001's loan of 10,000.00 granted on 01/01 of the year of the day
  // given (yyyy-mm-dd) as "F" (PrestamoBDTest's) and paid out in cash at its
  // counter on that day. Answers the loan.
  long sucursalNorteConPrestamo(const std::string& dia, const char* referencia) {
    ejecutaAdmin(sqlDosSucursales(nombreBase, std::getenv("PGHOST")));
    ejecutaAdmin(sqlf(
        "delete from norte.empresa;"
        "insert into norte.empresa select * from centro.empresa;"
        "insert into norte.catalogo_ctas select * from centro.catalogo_ctas order by cuentaid;"
        "insert into norte.finalidades select * from centro.finalidades on conflict do nothing;"
        "insert into norte.tipoprestamo select * from centro.tipoprestamo;"
        "insert into norte.tipomovimiento select * from centro.tipomovimiento;"
        "insert into norte.parametros (usuarioid, serieuser, cuentacaja) values (session_user, 'NO', '%s');"
        "set search_path to norte, public",
        kCaja));
    relojEn(dia);
    const std::string socio = consulta("select socioid from socio where clavesocioint = '00020000001'");
    const std::string otorga = sqlf(
        "select spiprestamos('%s',10000,10000,12,'%s-01-01','%i-01-01','F',24,36,%s,0,1,1,'%s-02-01',"
        "'HIP',0,'VIG','CON',1,2,0,NULL,0,0,0,0,0,0,'%s-01-01','N',0,0,0,0)",
        referencia, dia.substr(0, 4), std::stoi(dia.substr(0, 4)) + 1, socio, dia.substr(0, 4),
        dia.substr(0, 4));
    const long prestamo = std::stol(consulta(otorga));
    const std::string entrega =
        sqlf("[{\"tipo\":\"RM\",\"haber\":10000,\"referenciaprestamo\":\"%s\"}]", referencia);
    EXPECT_EQ(errorDelDueno(registroDe(std::stol(socio), entrega)), "");
    relojEn("");
    ejecutaAdmin(sqlf("set search_path to %s, public", esquema()));
    return prestamo;
  }

  // The books' portfolio account on the day (yyyy-mm-dd): what its
  // standing vouchers dated up to it moved.
  std::string libro(const std::string& dia) {
    return consulta(
        sqlf("select coalesce(sum(m.debe - m.haber), 0) from movipolizas m"
             " join polizas z on z.polizaid = m.referencia_pol"
             " where m.cuentaid = '%s' and not z.cancelada and z.fecha <= '%s'",
             kActivo, dia));
  }

  std::string gerente;
};

#endif
