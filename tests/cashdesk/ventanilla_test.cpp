#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cajabd.h"
#include "cashdesk/consultascaja.h"

namespace {

using Ventanilla = CajaBDTest;

std::string errorDe(const std::function<void()>& consulta) {
  try {
    consulta();
  } catch (const ErrorTexto& e) {
    return e.what();
  }
  return "";
}

// A fixed amount plus a rate on the amount, VAT on the rounded commission;
// a type the catalog lacks owes nothing.
TEST_F(Ventanilla, LaComisionDeUnMovimiento) {
  ejecuta(
      "update tipomovimiento set comision = 4, porcomision = 1, porivacomision = 16 where tipomovimientoid = "
      "'AH'");
  struct Caso {
    const char *tipo, *monto, *comision, *iva;
  };
  for (const Caso& c : {Caso{"AH", "250.00", "6.50", "1.04"}, Caso{"AH", "0.00", "4.00", "0.64"},
                        Caso{"ZZ", "250.00", "0.00", "0.00"}}) {
    const Cargo cargo = comisionMovimiento(c.tipo, Dinero::deTexto(c.monto));
    EXPECT_EQ(cargo.monto.sql(), c.comision) << c.tipo << " " << c.monto;
    EXPECT_EQ(cargo.iva.sql(), c.iva) << c.tipo << " " << c.monto;
  }
}

// Only cash paid into accounts that keep a balance counts, of the month up
// to the day; the loan's payout, a loan payment (10.00 of the interest its
// first instalment owes on its due date) or a withdrawal does not.
TEST_F(Ventanilla, LosDepositosDelMes) {
  tipoSinIva();
  const long prestamo = otorgaYEntregaEn(2025, "E");
  diaDeCalculo("2025-02-01");
  cMovCaja r =
      recibo({deposito("AI", 1000), deposito("AH", 300, 10, 1.60), retiro("AH", 50), pago(prestamo, 0, 10)});
  r.AddNew();
  EXPECT_EQ(depositosDelMes(socioId).sql(), "1300.00");
  EXPECT_EQ(valor(sqlf("select sumadepositos('AI', current_date, %li)", socioId)), "1000.00");
  EXPECT_EQ(
      valor(sqlf("select sumadepositos('  ', (current_date - interval '1 month')::date, %li)", socioId)),
      "0");
}

// A member on the prevention list, by name whatever the accents and case,
// raises the list's alert; anyone else is NORMAL; no receipt is an error.
TEST_F(Ventanilla, LaPrevencionDeUnRecibo) {
  cMovCaja r = recibo({deposito("AI", 1000)});
  r.AddNew();
  EXPECT_EQ(prevencionRecibo(1, "CA"), "NORMAL");
  ejecuta(
      "insert into listaprevencion (paterno, nombre, lista) values ('PÉREZ', 'juan', 'PERSONAS BLOQUEADAS')");
  EXPECT_EQ(prevencionRecibo(1, "CA"), "PERSONAS BLOQUEADAS");
  EXPECT_EQ(errorDe([] { prevencionRecibo(2, "CA"); }), "No existe el recibo CA-2");
}

// The receipt's text names the folio, the member and each line, and the
// balances only when asked for.
TEST_F(Ventanilla, ElTextoDelRecibo) {
  cMovCaja antes = recibo({deposito("AH", 50)});
  antes.AddNew();
  cMovCaja r = recibo({deposito("AI", 1000), retiro("AH", 50)});
  r.AddNew();
  const std::string sinSaldos = textoRecibo(2, "CA", false);
  for (const char* parte : {"Folio: CA-2", "Socio: 0001 Juan Perez", "AI Ahorro infantil", "1,000.00",
                            "50.00", "Total del recibo                                      950.00"})
    EXPECT_NE(sinSaldos.find(parte), std::string::npos) << parte << "\n" << sinSaldos;
  EXPECT_EQ(sinSaldos.find("Saldos"), std::string::npos);
  const std::string conSaldos = textoRecibo(2, "CA", true);
  // Every line to the byte, in the order posted: 32 columns of concept, 14
  // of deposit and 14 of withdrawal; the balances 46 and 14.
  const std::string raya(60, '-');
  const std::string esperado = valor("select coalesce(nombrecaja, '') from empresa where empresaid = 1") +
                               "\n" + "RECIBO DE CAJA  Folio: CA-2\n" +
                               "Fecha: " + valor("select to_char(current_date, 'DD/MM/YYYY')") + "\n" +
                               "Socio: 0001 Juan Perez\n" + raya + "\n" +
                               "TM Concepto                           Deposito        Retiro\n"
                               "AH Ahorro                                 0.00         50.00\n"
                               "AI Ahorro infantil                    1,000.00          0.00\n" +
                               raya + "\n" +
                               "Totales                               1,000.00         50.00\n"
                               "Total del recibo                                      950.00\n"
                               "\nSaldos\n"
                               "AH Ahorro                                               0.00\n"
                               "AI Ahorro infantil                                  1,000.00\n";
  EXPECT_EQ(conSaldos, esperado);
  EXPECT_EQ(errorDe([] { textoRecibo(9, "CA", true); }), "No existe el recibo CA-9");

  // The company's notice, when there is one, closes the receipt.
  ejecuta("update empresa set textorecibo = E'Aviso de O''Brien\\ngracias' where empresaid = 1");
  const std::string conAviso = textoRecibo(1, "CA", false);
  const std::string aviso = "\nAviso de O'Brien\ngracias\n";
  ASSERT_GT(conAviso.size(), aviso.size());
  EXPECT_EQ(conAviso.substr(conAviso.size() - aviso.size()), aviso) << conAviso;
}

// A contract money moved on keeps its member, type, dates, rate and amount
// and stays: a withdrawal and another contract are the way. Before any
// money moved it may still change.
TEST_F(Ventanilla, UnContratoConMovimientosNoCambiaNiSeBorra) {
  ejecuta(
      "insert into sujeto (paterno, nombre) values ('Lopez', 'Ana');"
      "insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)"
      "  select max(sujetoid), 'SO', '0002', '2020-01-01' from sujeto;");
  const long otroSocio = std::stol(valor("select max(socioid) from socio"));
  const long id = abreContrato("AH", date(31, 12, 2025), 12, 10000);
  cContrato contrato;
  contrato.setContratoID(id);
  contrato.Find();
  contrato.setTasaContrato(10);
  contrato.Update();
  cMoviCaja deposito100 = deposito("AH", 100);
  deposito100.setContratoID(id);
  registraRecibo({deposito100});
  const std::string antes = valor("select c::text from contrato c");
  const std::string mensaje =
      "El contrato 1 ya tiene movimientos: use un retiro en caja y abra otro contrato";
  const std::vector<std::function<void(cContrato&)>> cambios = {
      [otroSocio](cContrato& c) { c.setSocioID(otroSocio); }, [](cContrato& c) { c.setTasaContrato(12); },
      [](cContrato& c) { c.setFechaven(date(31, 12, 2026)); }, [](cContrato& c) { c.setMonto(1000000); }};
  for (const auto& cambio : cambios) {
    cContrato c;
    c.setContratoID(id);
    c.Find();
    cambio(c);
    EXPECT_EQ(errorDe([&] { c.Update(); }), mensaje);
  }
  cContrato borrado;
  borrado.setContratoID(id);
  borrado.Find();
  EXPECT_EQ(errorDe([&] { borrado.Delete(); }), mensaje);
  EXPECT_EQ(valor("select c::text from contrato c"), antes);
  // Its notes are no money.
  contrato.Find();
  contrato.setObs("Renovable");
  contrato.Update();
  EXPECT_EQ(valor("select obs from contrato"), "Renovable");
}

// What a loan withholds when paid out, and the member's credit line: a
// loan or member the server does not know is a clear error.
TEST_F(Ventanilla, LoQueNoExisteEsUnError) {
  // Granted with 500.00 of savings committed, as the loan window stores it.
  const long prestamo = std::stol(valor(
      sqlf("select spiprestamos('PR00000001',10000,10000,12,'2025-01-01','2026-01-01','F',24,36,%li,0,1,1,"
           "'2025-02-01','HIP',0,'VIG','CON',1,2,0,NULL,0,0,0,0,0,0,'2025-01-01','N',0,0,500,0)",
           socioId)));
  EXPECT_EQ(ahorroApertura(prestamo).sql(), "500.00");
  EXPECT_EQ(errorDe([prestamo] { ahorroApertura(prestamo + 1); }),
            "El servidor no devolvió el ahorro del préstamo");
  EXPECT_NE(
      errorDe([this] { lineaDisponible(socioId); }).find("El socio no tiene linea de credito disponible"),
      std::string::npos);
  EXPECT_EQ(representante("0001"), "");
  EXPECT_EQ(claveDeTarjeta("%B00010000001^PEREZ/JUAN^"), "00010000001");
  EXPECT_EQ(errorDe([] { claveDeTarjeta("%^sin clave"); }), "La tarjeta no corresponde a ningun socio");
}

}  // namespace
