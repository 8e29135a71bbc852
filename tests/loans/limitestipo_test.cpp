/*
 * Sends loans and loan applications to the server's functions as a manager and compares the text
 * that comes back, where an empty string means accepted. The fixture adds loan types that each
 * break one rule, and two helpers build the long calls so that a case varies just the values it is
 * about. Both tests first run the refusals and check that no row was stored, then try the values
 * that must pass. The second also moves the stored loan from type to type.
 */
#include <gtest/gtest.h>

#include <string>

#include "prestamobd.h"
#include "support/comogerente.h"

// The loan type's limits, kept by the server for whoever calls it: the
// manager through psql meets the loan window's own messages. The types of
// PrestamoBDTest take 1,000.00 to 50,000.00 for at most 396 days.
namespace {

class LimitesTipoTest : public ComoGerente<PrestamoBDTest> {
protected:
  void SetUp() override {
    ComoGerente<PrestamoBDTest>::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so without this line the
    // inserts would run on a database that isn't ready.
    if (HasFatalFailure()) return;
    // Next to type F of the base fixture, P differs in its maximum of 5,000.00, A in asking for
    // one guarantor and X in being inactive. A refusal can therefore be traced to a single rule.
    ejecuta(
        "insert into tipoprestamo (tipoprestamoid, desctipoprestamo, aplicaivaprestamo, montominimo, "
        "montomaximo,"
        "  estatus, plazomaximo, avalesminimos, metodoamortizacion) values"
        "  ('P', 'Pequeno', 'S', 1000, 5000, 1, 396, 0, 'F'),"
        "  ('A', 'Con aval', 'S', 1000, 50000, 1, 396, 1, 'F'),"
        "  ('X', 'Ya no se otorga', 'S', 1000, 50000, 0, 396, 0, 'F');"
        "insert into modulo (clavemodulo, descripcionmodulo) values ('0310', 'Solicitudes')"
        "  on conflict do nothing");
    creaGerente("1-01-01", "2026-01-01");
  }
  // A monthly loan granted on 1 January 2026, as the loan window stores it.
  std::string otorga(const char* monto, int cuotas, const char* tipo, const char* primerPago = "2026-02-01") {
    // The maturity sent stays at 2027-01-01 whatever the number of instalments. With 18 of them
    // the last falls on 1 July 2027, 546 days after the grant and past the 396 allowed, so that
    // refusal can't come from the maturity argument.
    return comoGerente(
        sqlf("select spiprestamos('PR00000101',%s,%s,%i,'2026-01-01','2027-01-01','%s',24,36,%li,0,1,1,'%s',"
             "'HIP',0,'VIG','CON',1,2,0,NULL,0,0,0,0,0,0,'2026-01-01','N',0,0,0,0)",
             monto, monto, cuotas, tipo, socioId, primerPago));
  }
  // An application of the member for the amount and type given, as the
  // application window stores it.
  std::string solicita(const char* monto, const char* tipo) {
    return comoGerente(
        sqlf("select spisolicitudprestamo(0,%li,(select sujetoid from socio where socioid = %li),'%s','CON',"
             "'HIP',0,0,'2026-01-01',0,0,0,0,0,0,0,0,0,0,0,12,%s,0,24,36,'','','',NULL,0,0)",
             socioId, socioId, tipo, monto));
  }
};

// An application keeps the same amount and active-type limits.
TEST_F(LimitesTipoTest, LaSolicitudGuardaLosLimitesDelTipo) {
  // The first two amounts lie one cent outside the limits of F. The last two rows use amounts that
  // F would refuse or accept by itself, so the type decides the message.
  const struct {
    const char *monto, *tipo, *mensaje;
  } casos[] = {
      {"50000.01", "F", "El monto es incorrecto para este tipo de prestamo"},
      {"999.99", "F", "El monto es incorrecto para este tipo de prestamo"},
      {"999999.00", "P", "El monto es incorrecto para este tipo de prestamo"},
      {"10000", "X", "El tipo de prestamo que quiere otorgar ya no se encuentra activo"},
  };
  for (const auto& c : casos) EXPECT_EQ(solicita(c.monto, c.tipo), c.mensaje) << c.monto << " " << c.tipo;
  EXPECT_EQ(cuenta("solicitudprestamo"), 0);
  // Both limits belong to the range: exactly 50,000.00 and exactly 1,000.00 are accepted.
  EXPECT_EQ(solicita("50000.00", "F"), "");
  EXPECT_EQ(solicita("1000.00", "F"), "");
  EXPECT_EQ(cuenta("solicitudprestamo"), 2);
}

TEST_F(LimitesTipoTest, ElServidorRefuseLoQueElTipoNoPermite) {
  const struct {
    const char* monto;
    int cuotas;
    const char *tipo, *primerPago, *mensaje;
  } casos[] = {
      {"50000.01", 12, "F", "2026-02-01", "El monto es incorrecto para este tipo de prestamo"},
      {"999.99", 12, "F", "2026-02-01", "El monto es incorrecto para este tipo de prestamo"},
      {"10000", 18, "F", "2026-02-01", "Excede el plazo maximo para el tipo de prestamo"},
      {"10000", 12, "X", "2026-02-01", "El tipo de prestamo que quiere otorgar ya no se encuentra activo"},
      {"10000", 12, "F", "2025-12-01", "La fecha del 1er Pago debe ser mayor a la fecha de otorgamiento"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(otorga(c.monto, c.cuotas, c.tipo, c.primerPago), c.mensaje) << c.monto;
  EXPECT_EQ(cuenta("prestamos"), 0);

  // The test stops here on failure, because the statements below look up the loan with a subquery
  // that needs exactly one row.
  ASSERT_EQ(otorga("50000.00", 12, "F"), "") << "the maximum itself is allowed";
  const std::string mueve = "select cambiartipo((select prestamoid from prestamos), 'F', '%s')";
  // The loan of 50,000.00 is above the 5,000.00 of P. Type A would take the amount, but the loan
  // has no guarantor.
  EXPECT_EQ(comoGerente(sqlf(mueve.c_str(), "P")), "El monto es incorrecto para este tipo de prestamo");
  EXPECT_EQ(comoGerente(sqlf(mueve.c_str(), "A")),
            "No cumple con el numero de avales minimos para este tipo de prestamo");
  // The refused changes leave the type as it was. The column pads its value with blanks, hence
  // rtrim.
  EXPECT_EQ(valor("select rtrim(tipoprestamoid) from prestamos"), "F");
  EXPECT_EQ(comoGerente(sqlf(mueve.c_str(), "I")), "");
  EXPECT_EQ(valor("select rtrim(tipoprestamoid) from prestamos"), "I");
}

}  // namespace
