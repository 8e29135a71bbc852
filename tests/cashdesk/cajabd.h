#ifndef TESTS_CASHDESK_CAJABD_H
#define TESTS_CASHDESK_CAJABD_H

#include <string>
#include <vector>

#include "cashdesk/movcaja.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "loans/catalogo_prestamos.h"
#include "loans/prestamobd.h"
#include "savings/catalogo_ahorro.h"
#include "savings/contrato.h"

// Accounts of the demo chart the cash desk posts to.
constexpr const char* kCaja = "1-01-01-02-00-00-00";
constexpr const char* kCajaGerente = "1-01-01-01-00-00-00";
constexpr const char* kActivo = "1-03-02-01-00-00-00";
constexpr const char* kInteres = "4-01-01-00-00-00-00";
constexpr const char* kMoratorio = "4-01-02-00-00-00-00";
constexpr const char* kIva = "2-02-02-00-00-00-00";
constexpr const char* kComision = "4-02-00-00-00-00-00";
constexpr const char* kAhorro = "2-01-01-01-00-00-00";
constexpr const char* kInfantil = "2-01-01-02-00-00-00";
constexpr const char* kOrdenDeudor = "6-01-01-00-00-00-00";
constexpr const char* kOrdenAcreedor = "6-02-01-00-00-00-00";

// One voucher line: account, debit and credit as the server holds them.
using LineaPoliza = std::vector<std::string>;

// Over the loans' fixture and the demo chart: the teller's series "CA" on
// the counter's cash account, loan type "F" posting to the chart, and the
// movement types the cash desk meets: "00" loan payment, "AH" savings (with
// commission accounts), "AI" a savings type kept in memorandum accounts,
// "RM" disbursement, "L0" credit-line withdrawal, and "RG"/"DV" for the
// reciprocity given back. The catalog holds them.
class CajaBDTest : public PrestamoBDTest {
protected:
  void SetUp() override {
    PrestamoBDTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaArchivo("db/demo/30-cuentas.sql");
    ejecuta(
        sqlf("insert into parametros (usuarioid, serieuser, cuentacaja) values (session_user, 'CA', '%s')"
             "  on conflict (usuarioid) do update set serieuser = 'CA', cuentacaja = excluded.cuentacaja;"
             "update tipoprestamo set cuentaactivo = '%s', cuentaintnormal = '%s', cuentaintmora = '%s',"
             "  cuentaiva = '%s', cuentacomision = '%s', cuentaivacomision = '%s', cuentaordenaval = '%s',"
             "  cuentaordenavalacredor = '%s';"
             "insert into tipomovimiento (tipomovimientoid, desctipomovimiento, cuentadeposito, cuentaretiro,"
             "  cuentacomision, cuentaivacomision, aplicasaldo, cuentaorden, cuentaordendeudor, "
             "cuentaordenacredor, aceptadeposito, aceptaretiro)"
             "  values ('00', 'Abono a prestamo', '', '', '', '', 'N', 'N', '', '', 'S', 'N'),"
             "  ('AH', 'Ahorro', '%s', '%s', '%s', '%s', 'S', 'N', '', '', 'S', 'S'),"
             "  ('AI', 'Ahorro infantil', '%s', '%s', '', '', 'S', 'S', '%s', '%s', 'S', 'S'),"
             "  ('RM', 'Desembolso', '', '', '', '', 'N', 'N', '', '', 'N', 'S'),"
             "  ('L0', 'Disposicion de linea', '', '', '', '', 'N', 'N', '', '', 'N', 'S'),"
             "  ('RG', 'Reciprocidad', '%s', '%s', '', '', 'S', 'N', '', '', 'N', 'S'),"
             "  ('DV', 'Devolucion de reciprocidad', '%s', '%s', '', '', 'S', 'N', '', '', 'S', 'N');",
             kCaja, kActivo, kInteres, kMoratorio, kIva, kComision, kIva, kOrdenDeudor, kOrdenAcreedor,
             kAhorro, kAhorro, kComision, kIva, kInfantil, kInfantil, kOrdenDeudor, kOrdenAcreedor, kInfantil,
             kInfantil, kAhorro, kAhorro));
    Catalogo::LoadTipoMovimiento();
    Catalogo::LoadTipoPrestamo();
    copiaCampo(serie_user, "CA");
    copiaCampo(gcuentacaja, kCaja);
    gSabana = 1;
    ejecuta("update empresa set sabana = 1");
  }
  void TearDown() override {
    gSabana = 0;
    PrestamoBDTest::TearDown();
  }

  // A line of the receipt's member.
  cMoviCaja linea(const char* tipo, double debe, double haber) const {
    cMoviCaja l;
    l.setSocioID(socioId);
    l.setTipoMovimientoID(tipo);
    l.setSerieCaja(serie_user);
    l.setEstatusMoviCaja("A");
    l.setDebe(debe);
    l.setHaber(haber);
    return l;
  }
  cMoviCaja deposito(const char* tipo, double importe, double comision = 0, double iva = 0) const {
    cMoviCaja l = linea(tipo, importe, 0);
    l.setComisiones(comision);
    l.setIvaComisiones(iva);
    return l;
  }
  cMoviCaja retiro(const char* tipo, double importe, double comision = 0, double iva = 0) const {
    cMoviCaja l = linea(tipo, 0, importe);
    l.setComisiones(comision);
    l.setIvaComisiones(iva);
    return l;
  }
  // Loan type "E": "F" without VAT, for payments of interest that carry
  // none.
  void tipoSinIva() const {
    ejecuta(
        "create temp table tipoexento as select * from tipoprestamo where tipoprestamoid = 'F';"
        "update tipoexento set tipoprestamoid = 'E', desctipoprestamo = 'Exento de IVA', aplicaivaprestamo = "
        "'N';"
        "insert into tipoprestamo select * from tipoexento;"
        "drop table tipoexento;");
  }
  cMoviCaja pago(long prestamo, double capital, double interes, double moratorio = 0, double iva = 0) const {
    cMoviCaja l = linea("00", capital + interes + moratorio + iva, 0);
    l.setPrestamoID(prestamo);
    l.setTipoPrestamoID("F");
    l.setCapital(capital);
    l.setIntNormal(interes);
    l.setIntMoratorio(moratorio);
    l.setIva(iva);
    return l;
  }
  cMoviCaja desembolso(const char* referencia, double importe) const {
    cMoviCaja l = linea("RM", 0, importe);
    l.setReferenciaPrestamo(referencia);
    return l;
  }
  // A loan of PrestamoBDTest granted on 1 January of the year given and
  // paid out (entrega). Answers the loan.
  long otorgaYEntregaEn(int anio, const char* tipo = "F", const char* referencia = "PR00000001") {
    const long id = otorgaPrestamoEn(anio, tipo, referencia);
    entrega(referencia, socioId);
    return id;
  }
  // Pays the member's loan of the reference given out whole in cash, as the
  // teller's disbursement does, from the general till (series "GE", account
  // "Caja general"), whose user the manager set for it: the counter takes
  // payments only of a loan paid out, and the series "CA" the tests count
  // keeps its folios, its cut and its cash account.
  void entrega(const char* referencia, long socio, double importe = 10000) {
    entrega(std::vector<std::string>{referencia}, socio, importe);
  }
  // The member's loans of the references given paid out whole, each of
  // the same amount, in one receipt of the general till.
  void entrega(const std::vector<std::string>& referencias, long socio, double importe = 10000) {
    // The user the program posts as, and the row the fixture's statements
    // keep as the program's (igualaParametros), whichever they are.
    const std::string usuario = BaseDatosTest::valor("select session_user");
    const auto caja = [this, &usuario](const char* serie, const char* cuenta) {
      ejecuta(
          sqlf("update parametros set serieuser = '%s', cuentacaja = '%s'"
               " where usuarioid in (session_user, '%s')",
               serie, cuenta, usuario.c_str()));
      copiaCampo(serie_user, serie);
      copiaCampo(gcuentacaja, cuenta);
    };
    caja("GE", kCajaGerente);
    cMovCaja r;
    r.setSocioID(socio);
    for (const std::string& referencia : referencias) {
      cMoviCaja l = desembolso(referencia.c_str(), importe);
      l.setSocioID(socio);
      r.Movimientos.Insertar(l);
    }
    sabanaDelEfectivo(r);
    {
      Transaccion t;
      r.AddNew();
      t.Confirma();
    }
    caja("CA", kCaja);
  }

  // The calculation date the fixture's user pays on (null: today). Its
  // loans, granted on 1 January of a year, fall due from 1 February in
  // instalments of 945.60, the first 745.60 of capital and 10,000.00 x 2 %
  // = 200.00 of interest; the second's interest is 9,254.40 x 2 % = 185.09.
  void diaDeCalculo(const char* fecha) const {
    ejecuta(fecha ? sqlf("update parametros set fechacalculo = '%s' where usuarioid = session_user", fecha)
                  : "update parametros set fechacalculo = null where usuarioid = session_user");
  }
  // A receipt of the fixture's member holding the lines given, with the
  // tally the company asks for (sabanaDelEfectivo).
  cMovCaja recibo(const std::vector<cMoviCaja>& lineas) const {
    cMovCaja r;
    r.setSocioID(socioId);
    for (const cMoviCaja& l : lineas) r.Movimientos.Insertar(l);
    sabanaDelEfectivo(r);
    return r;
  }
  // Counts the cash of a receipt's lines into its tally as the tally
  // window stores a transfer: one row, paid in or handed back; none when
  // no cash moves.
  static void sabanaDelEfectivo(cMovCaja& r) {
    Dinero efectivo;
    for (int i = 0; i < r.Movimientos.count; ++i) {
      const cMoviCaja l = r.Movimientos.Item(i);
      efectivo += std::string(l.getTipoMovimientoID()) == "00"
                      ? l.getCapital() + l.getIntNormal() + l.getIntMoratorio() + l.getIva()
                      : l.getDebe() - l.getHaber();
    }
    if (efectivo == Dinero()) return;
    cSabana transferencia;
    transferencia.setDenominacionID(16);
    transferencia.setCantidad(1);
    transferencia.setValor(efectivo < Dinero() ? -efectivo : efectivo);
    transferencia.setEntradaSalida(efectivo < Dinero() ? 1 : 0);
    r.Sabana.Insertar(transferencia);
  }
  // The tally of the cash that receipt lines (JSON, as registramovcaja
  // takes them) move, as an SQL expression of registramovcaja's tally
  // argument: the same one transfer as recibo()'s, none when no cash moves.
  static std::string sabanaDe(const std::string& lineas) {
    return sqlf(
        "(select case when x.n = 0 then '[]'"
        " else jsonb_build_array(jsonb_build_object('denominacionid', 16, 'valor', abs(x.n), 'cantidad', 1,"
        " 'entradasalida', case when x.n > 0 then 0 else 1 end))::text end"
        " from (select coalesce(sum(case when r.tipo = '00' then coalesce(r.capital, 0)"
        " + coalesce(r.intnormal, 0) + coalesce(r.intmoratorio, 0) + coalesce(r.iva, 0)"
        " else coalesce(r.debe, 0) - coalesce(r.haber, 0) end), 0) as n"
        " from jsonb_to_recordset('%s'::jsonb) r(tipo text, debe numeric, haber numeric, capital numeric,"
        " intnormal numeric, intmoratorio numeric, iva numeric)) x)",
        lineas);
  }
  // The statement that posts a receipt of the member holding the lines
  // (JSON) with that tally, answering the columns given.
  static std::string registroDe(long socio, const std::string& lineas, const char* columnas = "*") {
    return sqlf("select %s from registramovcaja(%li, '%s', ", columnas, socio, lineas) + sabanaDe(lineas) +
           ")";
  }
  // Posts a receipt of the fixture's member as the program does; answers
  // its folio.
  long registraRecibo(const std::vector<cMoviCaja>& lineas) {
    cMovCaja r = recibo(lineas);
    Transaccion t;
    r.AddNew();
    t.Confirma();
    return r.getFolio();
  }
  // A contract of the member, stored as the contracts window stores it, from
  // 1 January 2025 to the maturity given (none: open-ended) at the rate and
  // stated amount given; answers its id.
  long abreContrato(const char* tipo, const date& vence, double tasa, double monto) const {
    cContrato c;
    c.setSocioID(socioId);
    c.setTipoMovimientoID(tipo);
    c.setFechaContrato(date(1, 1, 2025));
    c.setFechaven(vence);
    c.setTasaContrato(tasa);
    c.setMonto(monto);
    c.setManejo(0);
    c.setEstatusContrato(1);
    c.setIsNew(true);
    c.AddNew();
    return c.getContratoID();
  }
  // Pays the amount into the contract at the counter (a withdrawal when
  // negative) and dates that receipt on the day given, as if posted then.
  void mueveContrato(long contrato, double importe, const char* dia) {
    cMoviCaja l = importe > 0 ? deposito(tipoDeContrato(contrato).c_str(), importe)
                              : retiro(tipoDeContrato(contrato).c_str(), -importe);
    l.setContratoID(contrato);
    const long folio = registraRecibo({l});
    ejecuta(
        sqlf("update movicaja set fecha = '%s' where seriecaja = 'CA' and referenciacaja = %li", dia, folio));
  }
  std::string tipoDeContrato(long contrato) const {
    return valor(sqlf("select rtrim(tipomovimientoid) from contrato where contratoid = %li", contrato));
  }

  // The server's refusal of the receipt's cancellation, empty when it ran.
  std::string cancelaRecibo(long folio) const {
    return error(sqlf("select spcancelamovimiento('CA', %li)", folio));
  }
  // The loan, its instalments and its officer's discounts, every column of
  // every row, as the database holds them.
  std::string filasDelPrestamo(long prestamo) {
    return consulta(
        sqlf("select (select p::text from prestamos p where p.prestamoid = %li)"
             " || E'\\n' || (select string_agg(a::text, E'\\n' order by a.amortizacionid)"
             "               from amortizaciones a where a.prestamoid = %li)"
             " || E'\\n' || coalesce((select string_agg(b::text, E'\\n' order by b.numero)"
             "                        from autorizabonificacion b where b.prestamoid = %li), '')",
             prestamo, prestamo, prestamo));
  }

  // The lines of a voucher in the order stored: account, debit, credit.
  std::vector<LineaPoliza> lineasDe(long poliza) const {
    return filas(
        sqlf("select rtrim(cuentaid), debe, haber from movipolizas where referencia_pol = %li"
             " order by nummovimiento",
             poliza));
  }

  // How many rows the posting may leave: receipt lines, vouchers, tally
  // rows and folio counters.
  std::string huella() const {
    return valor(
        "select (select count(*) from movicaja) || '/' || (select count(*) from polizas) || '/' ||"
        " (select count(*) from sabana) || '/' || (select count(*) from foliocaja)");
  }
};

#endif
