#include "procampo/procampo.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/sql.h"
#include "procampobd.h"
#include "shell/sesiontest.h"

namespace {

std::string mensajeDeCheck(const cProCampo& p) {
  try {
    p.Check();
    return "";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

TEST(ProCampo, LosImportesSeGuardanEnCentavosYElMontoRehaceElSaldo) {
  cProCampo p;
  p.setMontoPrestamo(1234.567);
  EXPECT_EQ(p.getMontoPrestamo().sql(), "1234.57");
  EXPECT_EQ(p.getSaldoPrestamo().sql(), "1234.57");
  EXPECT_TRUE(p.getDataChanged());

  p.setDataChanged(false);
  p.setSaldoPrestamo(0);
  p.setDataChanged(false);
  p.setMontoPrestamo(1234.57);
  EXPECT_FALSE(p.getDataChanged()) << "el mismo monto no es un cambio";
  EXPECT_EQ(p.getSaldoPrestamo().sql(), "0.00");

  p.setNoHectareas(8.005);
  p.setComisionAsesor(199.994);
  EXPECT_DOUBLE_EQ(p.getNoHectareas(), 8.01);
  EXPECT_EQ(p.getComisionAsesor().sql(), "199.99");
}

TEST(ProCampo, CheckNombraLaPrimeraFalta) {
  struct Caso {
    const char* mensaje;
    void (*prepara)(cProCampo&);
  };
  const Caso casos[] = {
      {"No se especifico la referencia.", [](cProCampo& p) { p.setReferenciaPrestamo(""); }},
      {"No ha especificado el monto del prestamo", [](cProCampo& p) { p.setMontoPrestamo(0); }},
      {"No ha especificado la tasa de interes normal", [](cProCampo& p) { p.setTasa_Normal(0); }},
      {"La tasa de interes moratorio no puede ser negativa", [](cProCampo& p) { p.setTasa_Moratoria(-1); }},
      {"No ha especificado el dia de cobro", [](cProCampo& p) { p.setDias_De_Cobro(0); }},
      {"La fecha del 1er Pago debe ser mayor a la fecha de otorgamiento",
       [](cProCampo& p) { p.setFecha_1er_Pago(date(31, 1, 2024)); }},
      // Equal dates, an invalid one, a zero late rate and a collection day
      // alone all pass.
      {"", [](cProCampo& p) { p.setFecha_1er_Pago(date(1, 2, 2024)); }},
      {"", [](cProCampo& p) { p.setFecha_1er_Pago(date(0, 0, 0)); }},
      {"", [](cProCampo& p) { p.setTasa_Moratoria(0); }},
      {"", [](cProCampo& p) { p.setDias_De_Cobro(0), p.setDia_Mes_Cobro(5); }},
  };
  for (const Caso& caso : casos) {
    cProCampo p;
    p.setReferenciaPrestamo("PC00000001");
    p.setMontoPrestamo(100);
    p.setTasa_Normal(18);
    p.setTasa_Moratoria(30);
    p.setDias_De_Cobro(30);
    p.setFecha_Otorga(date(1, 2, 2024));
    p.setFecha_1er_Pago(date(1, 3, 2024));
    caso.prepara(p);
    EXPECT_EQ(mensajeDeCheck(p), caso.mensaje);
  }
}

TEST(ProCampo, AgregarSinCambiosNoHaceNadaAunqueElCheckFalle) {
  cProCampo p;
  EXPECT_NO_THROW(p.AddNew());
}

// Every field of the loan, its beneficiary and its producer comes back as
// it was saved, the adviser, folio and application number of a new loan
// included; saving again rewrites it in place.
TEST_F(ProCampoBDTest, GuardarBuscarYGuardarDeNuevoConservaCadaCampo) {
  llena(procampo);
  procampo.setIsNew(true);
  procampo.AddNew();
  ASSERT_GT(procampo.getProCampoID(), 0);
  EXPECT_EQ(valor("select concat_ws('|', asesorid, comisionasesor, folioproductor, nosolicitud, "
                  "productorid is not null) from procampo"),
            std::to_string(asesorId) + "|200.00|PRC-15-0042|SOL-77|t");

  cProCampo leido;
  leido.setReferenciaPrestamo("PC00000001");
  leido.Find();
  ASSERT_FALSE(leido.IsNew());
  EXPECT_EQ(leido.getProCampoID(), procampo.getProCampoID());
  EXPECT_STREQ(leido.getTipoPrestamoID(), "PRO");
  EXPECT_EQ(leido.getMontoPrestamo().sql(), "7704.00");
  EXPECT_EQ(leido.getSaldoPrestamo().sql(), "7704.00");
  EXPECT_EQ(leido.getNumero_De_Amor(), 1);
  EXPECT_STREQ(leido.getFecha_Otorga().AsChar(), "2024-02-01");
  EXPECT_STREQ(leido.getFecha_Vencimiento().AsChar(), "2024-04-01");
  EXPECT_STREQ(leido.getFecha_1er_Pago().AsChar(), "2024-04-01");
  EXPECT_STREQ(leido.getFechaUltimoPago().AsChar(), "2024-02-01");
  EXPECT_DOUBLE_EQ(leido.getTasa_Normal(), 18);
  EXPECT_DOUBLE_EQ(leido.getTasa_Moratoria(), 30);
  EXPECT_EQ(leido.getDias_De_Cobro(), 60);
  EXPECT_DOUBLE_EQ(leido.getNoHectareas(), 8);
  EXPECT_EQ(leido.getCredXHec().sql(), "963.00");
  EXPECT_EQ(leido.getComXHec().sql(), "20.00");
  EXPECT_EQ(leido.getComXCh().sql(), "7.00");
  EXPECT_EQ(leido.getInteres().sql(), "231.12");
  EXPECT_EQ(leido.getMontoEntregado().sql(), "7105.88");
  EXPECT_EQ(leido.getAsesorID(), asesorId);
  EXPECT_EQ(leido.getComisionAsesor().sql(), "200.00");
  EXPECT_STREQ(leido.getFolioProductor(), "PRC-15-0042");
  EXPECT_STREQ(leido.getNoSolicitud(), "SOL-77");
  EXPECT_STREQ(leido.Beneficiario().getNombre(), "Pedro");
  EXPECT_STREQ(leido.Beneficiario().getCalle(), "Av. Patria");
  EXPECT_EQ(leido.Beneficiario().getColoniaID(), 7);
  EXPECT_EQ(leido.getSujetoID(), leido.Beneficiario().getSujetoID());
  EXPECT_STREQ(leido.Productor.getMaterno(), "Luna");
  EXPECT_STREQ(leido.Productor.getCalle(), "Calle Nogal");
  EXPECT_EQ(leido.getProductorID(), leido.Productor.getSujetoID());

  leido.setNoSolicitud("SOL-78");
  leido.Beneficiario().setCalle("Av. Vallarta");
  leido.Productor.setNombre("Ernesto Javier");
  const long personas = cuenta("sujeto");
  leido.Update();
  EXPECT_EQ(cuenta("sujeto"), personas) << "guardar de nuevo no crea personas";
  EXPECT_EQ(cuenta("procampo"), 1);

  cProCampo otraVez;
  otraVez.setReferenciaPrestamo("PC00000001");
  otraVez.Find();
  EXPECT_STREQ(otraVez.getNoSolicitud(), "SOL-78");
  EXPECT_STREQ(otraVez.Beneficiario().getCalle(), "Av. Vallarta");
  EXPECT_STREQ(otraVez.Productor.getNombre(), "Ernesto Javier");
}

TEST_F(ProCampoBDTest, BuscarUnaReferenciaQueNoExisteMarcaNuevoYUnaVaciaNoBusca) {
  cProCampo p;
  p.setReferenciaPrestamo("NOEXISTE");
  p.Find();
  EXPECT_TRUE(p.IsNew());

  cProCampo vacio;
  vacio.setDataChanged(false);
  vacio.Find();
  EXPECT_FALSE(vacio.IsNew());
}

// A save that fails at the loan leaves no person, beneficiary or loan row
// and the record as it was, so the retry stores all of it.
TEST_F(ProCampoBDTest, UnaReferenciaYaUsadaNoDejaNadaAMediasYElReintentoGuardaTodo) {
  cProCampo primero;
  llena(primero);
  primero.setIsNew(true);
  primero.AddNew();
  const long personas = cuenta("sujeto");
  const long domicilios = cuenta("domicilio");
  const long beneficiarios = cuenta("beneficiario");

  llena(procampo);
  procampo.setIsNew(true);
  try {
    procampo.AddNew();
    FAIL() << "guardo una referencia repetida";
  } catch (const ErrorTexto& e) {
    EXPECT_STREQ(e.what(), "Ya existe un prestamo PROCAMPO con la referencia PC00000001");
  }
  EXPECT_EQ(cuenta("sujeto"), personas);
  EXPECT_EQ(cuenta("domicilio"), domicilios);
  EXPECT_EQ(cuenta("beneficiario"), beneficiarios);
  EXPECT_EQ(cuenta("procampo"), 1);
  EXPECT_EQ(procampo.getProCampoID(), 0);
  EXPECT_EQ(procampo.getBeneficiarioID(), 0);
  EXPECT_TRUE(procampo.getDataChanged());

  procampo.setReferenciaPrestamo("PC00000002");
  procampo.AddNew();
  EXPECT_EQ(cuenta("sujeto"), personas + 2) << "el beneficiario y el productor";
  EXPECT_EQ(cuenta("beneficiario"), beneficiarios + 1);
  EXPECT_EQ(valor("select concat_ws('|', folioproductor, nosolicitud, comisionasesor) from procampo "
                  "where referenciaprestamo = 'PC00000002'"),
            "PRC-15-0042|SOL-77|200.00");
}

// Two tellers offered the same reference: the first to commit keeps it,
// the second is refused in Spanish and leaves no row behind.
TEST_F(ProCampoBDTest, DosCajerosConLaMismaReferenciaGuardanUnoSolo) {
  ConexionPropia otro = conecta();
  const std::string ruta = std::string("set search_path to ") + esquema() + ", public";
  PQclear(PQexec(otro.get(), ruta.c_str()));
  const std::string alta =
      "select spiprocampo('PRO',0,0,'PC00000001',1000,1000,1,'2024-02-01','2024-04-01',18,30,60,0,0,"
      "'2024-04-01','2024-02-01',1,1000,0,0,30,970)";
  PQclear(PQexec(otro.get(), "begin"));
  PQclear(PQexec(otro.get(), alta.c_str()));

  // This teller's save waits on the other's uncommitted row; it is sent
  // without waiting, the other commits, then its answer is read.
  ASSERT_EQ(PQsendQuery(conn, ("begin; " + alta + "; commit;").c_str()), 1);
  PQclear(PQexec(otro.get(), "commit"));
  std::string errorVisto;
  while (PGresult* r = PQgetResult(conn)) {
    if (PQresultStatus(r) == PGRES_FATAL_ERROR) errorVisto = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    PQclear(r);
  }
  PQclear(PQexec(conn, "rollback"));
  EXPECT_EQ(errorVisto, "Ya existe un prestamo PROCAMPO con la referencia PC00000001");
  EXPECT_EQ(cuenta("procampo"), 1);
  EXPECT_EQ(valor("select referencia from nextprocampo()"), "PC00000002");
}

// The server stores only its own figures: 1.5 ha at 1,000.05 is 1,500.075,
// 1,500.08; its interest for 60 days at 18 % is 45.0024, 45.00; handed over
// 1,500.08 - 45.00 = 1,455.08, or 1,417.58 once the adviser's 1.5 x 25.00 =
// 37.50 is left out too (the window sends that when it chose an adviser).
TEST_F(ProCampoBDTest, ElServidorCalculaMontoInteresYEntregado) {
  const auto alta = [&](const char* referencia, const char* monto, const char* interes,
                        const char* entregado) {
    return error(
        sqlf("select spiprocampo('PRO',0,0,'%s',%s,%s,1,'2024-02-01','2024-04-01',18,30,60,0,0,"
             "'2024-04-01','2024-02-01',1.5,1000.05,0,0,%s,%s)",
             referencia, monto, monto, interes, entregado));
  };
  struct Caso {
    const char *monto, *interes, *entregado, *respuesta;
  };
  const Caso rechazos[] = {
      {"1500.07", "45.00", "1455.08", "El monto del prestamo es 1500.07 y el servidor calcula 1500.08"},
      {"1500.08", "45.01", "1455.08", "El interes del prestamo es 45.01 y el servidor calcula 45.00"},
      {"1500.08", "45.00", "0", "El monto entregado es 0.00 y el servidor calcula 1455.08"},
      {"1500.08", "45.00", "1455.07", "El monto entregado es 1455.07 y el servidor calcula 1455.08"},
      {"1500.08", "45.00", "1417.59", "El monto entregado es 1417.59 y el servidor calcula 1455.08"},
  };
  for (const Caso& caso : rechazos)
    EXPECT_EQ(alta("PC00000001", caso.monto, caso.interes, caso.entregado), caso.respuesta) << caso.entregado;
  EXPECT_EQ(cuenta("procampo"), 0);
  EXPECT_EQ(alta("PC00000001", "1500.08", "45.00", "1455.08"), "");
  EXPECT_EQ(alta("PC00000002", "1500.08", "45.00", "1417.58"), "");
  EXPECT_EQ(
      consultaFilas("select referenciaprestamo, montoentregado, comisionasesor from procampo order by 1"),
      (std::vector<std::vector<std::string>>{{"PC00000001", "1455.08", "0.00"},
                                             {"PC00000002", "1417.58", "37.50"}}));
}

TEST_F(ProCampoBDTest, LaSiguienteReferenciaNoCambiaNadaYSaltaLasUsadas) {
  EXPECT_EQ(procampo.NextPrestamo(), "PC00000001");
  EXPECT_EQ(procampo.NextPrestamo(), "PC00000001");
  struct Caso {
    const char* guardada;
    const char* siguiente;
  };
  const Caso casos[] = {{"PC00000001", "PC00000002"},
                        {"PC00000009", "PC00000010"},
                        {"ESPECIAL-1", "PC00000010"},
                        {"PC00000003", "PC00000010"}};
  for (const Caso& caso : casos) {
    ejecuta(
        sqlf("select spiprocampo('PRO',0,0,'%s',1000,1000,1,'2024-02-01','',18,30,60,0,0,'','',1,1000,0,0,0,"
             "1000)",
             caso.guardada));
    EXPECT_EQ(procampo.NextPrestamo(), caso.siguiente) << caso.guardada;
  }
}

// With a branch link open (the member search turned to another branch),
// every statement of the save still runs on the login connection: the
// link's connection here refuses writes.
TEST_F(ProCampoBDTest, ElGuardadoCorreEnLaConexionLocalAunConUnaSucursalEnlazada) {
  enlazaSucursal();
  PQclear(PQexec(connR, "set default_transaction_read_only = on"));
  llena(procampo);
  procampo.setIsNew(true);
  EXPECT_NO_THROW(procampo.AddNew());
  EXPECT_EQ(cuenta("procampo"), 1);
  procampo.Beneficiario().setCalle("Av. Vallarta");
  EXPECT_NO_THROW(procampo.Update());
  EXPECT_EQ(valor("select calle from domicilio where sujetoid = " + std::to_string(procampo.getSujetoID())),
            "Av. Vallarta");
}

// The documents are the server's texts for the loan loaded, never the
// text of a loan loaded before.
TEST_F(ProCampoBDTest, LosDocumentosSonDelPrestamoCargadoONinguno) {
  llena(procampo);
  procampo.setIsNew(true);
  procampo.AddNew();
  procampo.LoadFormatoPagare(1);
  procampo.LoadFormatoContrato(1);
  procampo.LoadFormatoSolicitud(1);
  EXPECT_NE(procampo.getFormatoPagare().find("SIETE MIL SETECIENTOS CUATRO PESOS 00/100 M.N."),
            std::string::npos);
  EXPECT_NE(procampo.getFormatoPagare().find("Pedro Ramirez Vasquez"), std::string::npos);
  EXPECT_NE(procampo.getFormatoPagare().find("PAGARE No. PC00000001-1"), std::string::npos);
  EXPECT_NE(procampo.getFormatoContrato().find("SIETE MIL CIENTO CINCO PESOS 88/100 M.N."),
            std::string::npos);
  EXPECT_NE(procampo.getFormatoContrato().find("Ernesto Ramirez Luna"), std::string::npos);
  EXPECT_NE(procampo.getFormatoSolicitud().find("PRC-15-0042"), std::string::npos);
  EXPECT_EQ(procampo.getFormatoSolicitud().find("\n\n"), std::string::npos) << "renglones en CR LF";

  procampo.setProCampoID(procampo.getProCampoID() + 1000);
  procampo.LoadFormatoPagare(1);
  EXPECT_EQ(procampo.getFormatoPagare(), "");
  procampo.setProCampoID(0);
  procampo.LoadFormatoContrato(1);
  EXPECT_EQ(procampo.getFormatoContrato(), "");
}

class PagoProCampoTest : public ProCampoBDTest {
protected:
  void SetUp() override {
    ProCampoBDTest::SetUp();
    if (HasFatalFailure()) return;
    llena(procampo);
    procampo.setIsNew(true);
    procampo.AddNew();
    id = procampo.getProCampoID();
    entrega(id);
  }
  std::string paga(long prestamo, const char* fecha) const {
    try {
      cProCampo local;
      local.Pago(prestamo, fecha);
      return "";
    } catch (const ErrorTexto& e) {
      return e.what();
    }
  }
  // The voucher lines of the last pay-off: account, debit, credit.
  std::string poliza() const {
    return valor(
        "select string_agg(concat_ws(' ', rtrim(m.cuentaid), m.debe, m.haber), ', ' order by "
        "m.nummovimiento) "
        "from movipolizas m where m.referencia_pol = (select max(polizaid) from pagosprocampo)");
  }
  long id = 0;
};

TEST_F(PagoProCampoTest, LiquidarAlVencimientoCobraElSaldoEnUnaPolizaCuadrada) {
  EXPECT_EQ(paga(id, "1/4/2024"), "");
  EXPECT_EQ(valor("select concat_ws('|', saldoprestamo, fechaultimopago) from procampo"), "0.00|2024-04-01");
  EXPECT_EQ(poliza(), std::string(kCajaGeneral) + " 7704.00 0.00, " + kCartera + " 0.00 7704.00");
  EXPECT_EQ(valor("select cuadrada(max(polizaid)) from pagosprocampo"), "1");
  EXPECT_EQ(valor("select concat_ws('|', capital, moratorio, iva, total, serie) from pagosprocampo"),
            "7704.00|0.00|0.00|7704.00|PR");
}

// Eleven days late: 7,704.00 x 30 % x 11 / 36000 = 70.62 of arrears, and
// 16 % VAT on them, 11.30.
TEST_F(PagoProCampoTest, DespuesDelVencimientoCobraMoratoriosEIva) {
  EXPECT_EQ(paga(id, "12/04/2024"), "");
  EXPECT_EQ(poliza(), std::string(kCajaGeneral) + " 7785.92 0.00, " + kCartera + " 0.00 7704.00, " +
                          kMoratorios + " 0.00 70.62, " + kIvaTrasladado + " 0.00 11.30");
}

TEST_F(PagoProCampoTest, LoQueNoSePuedeLiquidarSeRehusaSinTocarNada) {
  ASSERT_EQ(paga(id, "1/4/2024"), "");
  struct Caso {
    long prestamo;
    const char* fecha;
    std::string mensaje;
  };
  const Caso casos[] = {
      {0, "1/4/2024", "No se especifico el prestamo a liquidar"},
      {id + 1000, "1/4/2024", "No existe el prestamo PROCAMPO " + std::to_string(id + 1000)},
      {id, "2/4/2024", "El prestamo PC00000001 no tiene saldo: ya fue liquidado"},
      {id, "", "No se especifico la fecha de pago"},
      {id, "31/02/2024", "Fecha invalida: 31/02/2024"},
  };
  for (const Caso& caso : casos) EXPECT_EQ(paga(caso.prestamo, caso.fecha), caso.mensaje) << caso.fecha;
  // Another loan, still owing: the day after today is refused all the same,
  // and while no cheque handed it over there is nothing to pay off.
  llena(procampo, "PC00000002");
  procampo.setIsNew(true);
  procampo.AddNew();
  const std::string manana = valor("select to_char(current_date + 1, 'DD/MM/YYYY')");
  EXPECT_EQ(paga(procampo.getProCampoID(), manana.c_str()),
            "La fecha de pago no puede ser posterior al dia de hoy");
  EXPECT_EQ(paga(procampo.getProCampoID(), "1/4/2024"),
            "El prestamo PROCAMPO PC00000002 no ha sido entregado: no hay nada que liquidar");
  EXPECT_EQ(cuenta("pagosprocampo"), 1);
  EXPECT_EQ(cuenta("polizas"), 2);
}

// Saving a paid loan again keeps what the server holds: balance 0 and the
// pay-off's date, though the window sends the amount and the grant date.
TEST_F(PagoProCampoTest, GuardarUnPrestamoPagadoNoLeDevuelveElSaldo) {
  ASSERT_EQ(paga(id, "1/4/2024"), "");
  procampo.setNoSolicitud("SOL-99");
  procampo.Update();
  EXPECT_EQ(valor("select concat_ws('|', saldoprestamo, fechaultimopago, nosolicitud) from procampo"),
            "0.00|2024-04-01|SOL-99");

  procampo.setMontoPrestamo(9000);
  EXPECT_THROW(procampo.Update(), ErrorTexto);
  EXPECT_EQ(valor("select montoprestamo from procampo"), "7704.00");
}

TEST_F(PagoProCampoTest, UnPrestamoConPagosNoSeBorra) {
  ASSERT_EQ(paga(id, "1/4/2024"), "");
  EXPECT_THROW(procampo.Delete(), ErrorTexto);
  EXPECT_EQ(cuenta("procampo"), 1);
}

class ProCampoDemoTest : public BaseDatosTest {
protected:
  // The demo's branch with its PROCAMPO loan handed over by a BBVA cheque.
  void cargaDemoConEntrega() {
    ejecuta(
        "insert into public.sucursales (sucid, nombre, servidor, basedatos, esquema, posicion) values "
        "('0001', 'Centro', '', current_database(), 'centro', 0)");
    ejecuta(std::string("set search_path to ") + esquema() + ", public");
    for (const char* demo : {"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/25-usuarios.sql",
                             "db/demo/30-cuentas.sql", "db/demo/40-socios.sql", "db/demo/55-bancos.sql",
                             "db/demo/58-procampo.sql"})
      ejecutaArchivo(demo);
  }
};

// The demo of branch 0001 loaded twice, as the demo's loader does: the loan
// type the window proposes and one loan to look at, never two.
TEST_F(ProCampoDemoTest, CargarDosVecesDejaElTipoPROYUnPrestamo) {
  ejecuta(
      "insert into public.sucursales (sucid, nombre, servidor, basedatos, esquema, posicion) values "
      "('0001', 'Centro', '', current_database(), 'centro', 0)");
  ejecuta(std::string("set search_path to ") + esquema() + ", public");
  for (int vez = 0; vez < 2; ++vez)
    for (const char* demo : {"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/30-cuentas.sql",
                             "db/demo/40-socios.sql", "db/demo/58-procampo.sql"})
      ejecutaArchivo(demo);
  EXPECT_EQ(valor("select concat_ws('|', tasa_normal, tasa_mora, rtrim(cuentaactivo)) from tipoprestamo "
                  "where tipoprestamoid = 'PRO'"),
            "18.0000|30.0000|1-03-02-01-00-00-00");
  EXPECT_EQ(valor("select concat_ws('|', count(*), min(referenciaprestamo), min(montoentregado), "
                  "bool_and(productorid is not null)) from procampo"),
            "1|PC00000001|7305.88|t");
  procampo.setReferenciaPrestamo("PC00000001");
  procampo.Find();
  EXPECT_FALSE(procampo.IsNew());
  EXPECT_GT(std::strlen(procampo.Beneficiario().getNombre()), 0u);
}

// The demo's loan is handed over by a BBVA cheque; the manager's second
// cheque for it, voucher and all, is refused and leaves nothing.
TEST_F(ProCampoDemoTest, UnPrestamoSeEntregaUnaSolaVez) {
  cargaDemoConEntrega();
  ASSERT_EQ(valor("select count(*) from movibanco where procampoid is not null"), "1");
  const std::string movimientos = valor("select count(*) from movibanco");
  actuaComo(creaUsuarioDemo("gerente"));
  EXPECT_EQ(
      error("with n as (select * from rconspoliza(extract(year from current_date)::int,"
            " extract(month from current_date)::int, 'E', 'GE', 'P')),"
            " p as (select spipoliza(n.referencia, 'GE', 'P', n.numero_poliza, extract(year from"
            " current_date)::int, extract(month from current_date)::int, '', current_date::text, 'E', '',"
            " '', 'Otra entrega', current_date::text) as id from n),"
            " b as (select id, spimovipoliza(id, '1-01-02-01-00-00-00', 'DEMO', '', 0, 7305.88, '', '',"
            " 'BBVA') as linea, spimovipoliza(id, '1-03-02-01-00-00-00', 'DEMO', '', 7305.88, 0, '', '',"
            " 'Demo') from p)"
            " select spimovibanco('02', 0, '0147852369', id, 0, 'ENT-2', 'Otra entrega', 'Productor',"
            " 'N', current_date::text, 'N', linea, (select procampoid from procampo)) from b"),
      "El prestamo PROCAMPO PC00000001 ya se entrego con el movimiento bancario CH-01202");
  EXPECT_EQ(consulta("select count(*) from movibanco"), movimientos);
}

// The demo's loan handed over keeps what it was handed over with: rewritten
// to one hectare with the figures the server computes for it (its pay-off
// would settle 963.00 of 7,704.00), deleted, or unlinked from its cheque
// (a second cheque would hand it over again), each is refused in words
// naming the operation, and the loan and its cheque stay as they were.
TEST_F(ProCampoDemoTest, UnPrestamoEntregadoQuedaComoSeEntrego) {
  cargaDemoConEntrega();
  actuaComo(creaUsuarioDemo("gerente"));
  const char* estado =
      "select p::text || ' ' || (select string_agg(b::text, ',') from movibanco b where b.procampoid = "
      "p.procampoid)"
      " from procampo p";
  const std::string antes = valor(estado);
  const std::string entregado =
      "El prestamo PROCAMPO PC00000001 ya fue entregado: use la cancelacion de su movimiento bancario";
  EXPECT_EQ(error("select spuprocampo(p.procampoid, p.tipoprestamoid, coalesce(p.beneficiarioid, 0),"
                  " coalesce(p.sujetoid, 0), p.referenciaprestamo, c.monto, c.monto, p.numero_de_amor,"
                  " p.fecha_otorga::text, p.fecha_vencimiento::text, p.tasa_normal, p.tasa_moratoria,"
                  " p.dias_de_cobro, p.meses_de_cobro, p.dia_mes_cobro, p.fecha_1er_pago::text,"
                  " p.fechaultimopago::text, 1, p.credxhec, p.comxhec, p.comxch, c.interes, c.entregado,"
                  " coalesce(p.asesorid, 0), p.comisionasesor, coalesce(p.productorid, 0), p.folioproductor,"
                  " p.nosolicitud)"
                  " from procampo p, cifrasprocampo(1, p.credxhec, p.tasa_normal, p.fecha_otorga,"
                  " p.fecha_vencimiento, p.comxhec, p.comxch, p.comisionasesor) c"),
            entregado);
  EXPECT_EQ(error("select spdprocampo('PC00000001')"), entregado);
  EXPECT_EQ(error("select spumovibanco(b.tipomovibancoid, coalesce(b.prestamoid, 0), b.no_cuenta, b.polizaid,"
                  " b.consecutivo, b.referenciamovi, b.concepto, b.beneficiario, b.conciliado,"
                  " coalesce(b.fecha_pen::text, ''), b.postfechado, b.movipolizaid, b.movibancoid, 0)"
                  " from movibanco b where b.procampoid is not null"),
            "El movimiento bancario CH-01202 ya tiene su poliza: use su cancelacion");
  EXPECT_EQ(valor(estado), antes);
}

// What a teller may do is what the PROCAMPO key grants on the server: the
// loan with its persons, addresses and beneficiary, and its pay-off; a
// teller without the key writes none of it.
class ProCampoCajeroTest : public ProCampoBDTestDe<SesionTest> {
protected:
  void SetUp() override {
    ProCampoBDTestDe<SesionTest>::SetUp();
    if (HasFatalFailure()) return;
    cajero = creaUsuario("c");
    ejecutaAdmin(sqlf("update parametros set serieuser = 'PR', cuentacaja = '%s' where usuarioid = '%s'",
                      kCajaGeneral, cajero.c_str()));
    ejecuta("insert into modulo values ('PROCAMPO', '') on conflict do nothing");
    sesion = conecta(cajero, kClave);
    ASSERT_EQ(PQstatus(sesion.get()), CONNECTION_OK) << PQerrorMessage(sesion.get());
    PQclear(PQexec(sesion.get(), (std::string("set search_path to ") + esquema() + ", public").c_str()));
    propia = conn;
    conn = sesion.get();
  }
  void TearDown() override {
    conn = propia;
    sesion.reset();
    ProCampoBDTestDe<SesionTest>::TearDown();
  }
  void otorgaProCampo() {
    ejecutaAdmin("insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('PROCAMPO', '" +
                 cajero + "', 'S')");
  }
  std::string cuentaComoDueno(const char* tabla) {
    return consulta(std::string("select count(*) from ") + tabla);
  }

  std::string cajero;
  ConexionPropia sesion;
  PGconn* propia = nullptr;
};

TEST_F(ProCampoCajeroTest, SinLaClavePROCAMPONoSeGuardaNada) {
  llena(procampo);
  procampo.setIsNew(true);
  try {
    procampo.AddNew();
    FAIL() << "guardo sin la clave";
  } catch (const ErrorTexto& e) {
    EXPECT_STREQ(e.what(), "Acceso NO AUTORIZADO");
  }
  EXPECT_EQ(cuentaComoDueno("procampo"), "0");
  EXPECT_EQ(cuentaComoDueno("beneficiario"), "0");
}

TEST_F(ProCampoCajeroTest, ConLaClavePROCAMPOGuardaYLiquida) {
  otorgaProCampo();
  llena(procampo);
  procampo.setIsNew(true);
  ASSERT_NO_THROW(procampo.AddNew());
  ASSERT_NO_THROW(procampo.Update());
  entrega(procampo.getProCampoID());
  cProCampo liquidacion;
  ASSERT_NO_THROW(liquidacion.Pago(procampo.getProCampoID(), "01/04/2024"));
  EXPECT_EQ(cuentaComoDueno("pagosprocampo"), "1");
}

// The pay-off is cash the teller took: the cut of its series on its day
// shows it as a payment of the loan's type, eleven days late: 7,704.00 of
// capital, 70.62 of arrears and 11.30 of VAT, 7,785.92 into the drawer.
TEST_F(ProCampoCajeroTest, LaLiquidacionEntraAlCorteDeSuSerie) {
  otorgaProCampo();
  llena(procampo);
  procampo.setIsNew(true);
  ASSERT_NO_THROW(procampo.AddNew());
  entrega(procampo.getProCampoID());
  cProCampo liquidacion;
  ASSERT_NO_THROW(liquidacion.Pago(procampo.getProCampoID(), "12/04/2024"));
  const char* corte =
      "select string_agg(concat_ws(' ', tipomovimientoid, tipoprestamoid, capital, interes, moratorio, iva,"
      " deposito, retiro, capital + interes + moratorio + iva + deposito - retiro), ', ')"
      " from cortecaja('PR', '%s', 0)";
  EXPECT_EQ(consulta(sqlf(corte, "12/04/2024")), "00 PRO 7704.00 0 70.62 11.30 0 0 7785.92");
  EXPECT_EQ(consulta(sqlf(corte, "11/04/2024")), "");
}

}  // namespace
