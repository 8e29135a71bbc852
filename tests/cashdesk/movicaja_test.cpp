#include "cashdesk/movicaja.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cajabd.h"
#include "cashdesk/sabana.h"
#include "foundation/lista.h"

namespace {

using LineaCaja = CajaBDTest;

std::string mensajeDe(const std::function<void()>& revisa) {
  try {
    revisa();
  } catch (const ErrorTexto& e) {
    return e.what();
  }
  return "";
}

// The line's checks in their order; a negative amount passes.
TEST_F(LineaCaja, LaRevisionDeUnaLineaDiceQueLeFalta) {
  struct Caso {
    long socio;
    const char* tipo;
    double debe, haber;
    const char* referencia;
    const char* mensaje;
  };
  const Caso casos[] = {
      {0, "AH", 10, 0, "", "No se especifico la clave del socio"},
      {1, "", 10, 0, "", "No se especifico la clave del Tipo de Movimiento"},
      {1, "AH", 0, 0, "", "La cantidad debe ser mayor a 0"},
      {1, "AH", -5, 0, "", ""},
      {1, "ZZ", 10, 0, "", "El tipo de movimiento capturado no existe."},
      {1, "RM", 0, 10, "", "No se ha seleccionado el prestamo"},
      {1, "RM", 0, 10, "PR00000001", ""},
  };
  for (const Caso& c : casos) {
    cMoviCaja l;
    l.setSocioID(c.socio);
    l.setTipoMovimientoID(c.tipo);
    l.setDebe(c.debe);
    l.setHaber(c.haber);
    l.setReferenciaPrestamo(c.referencia);
    EXPECT_EQ(mensajeDe([&] { l.Check(); }), c.mensaje) << c.tipo << " " << c.debe;
  }
}

TEST(FilaSabana, LaRevisionDeUnaFilaDiceQueLeFalta) {
  struct Caso {
    int denominacion;
    double valor;
    int cantidad;
    const char* mensaje;
  };
  const Caso casos[] = {
      {0, 100, 1, "No se especifico la denominación"},
      {4, 0, 1, "No se especifico el valor"},
      {14, 0.01, 1, ""},
      {4, 100, 0, "No se especifico la cantidad"},
  };
  for (const Caso& c : casos) {
    cSabana fila;
    fila.setDenominacionID(c.denominacion);
    fila.setValor(c.valor);
    fila.setCantidad(c.cantidad);
    EXPECT_EQ(mensajeDe([&] { fila.Check(); }), c.mensaje) << c.denominacion;
  }
}

// The receipt keeps its lines by code, equal codes in the order added.
TEST(OrdenLineas, LasLineasQuedanPorClave) {
  lista<cMoviCaja> lineas;
  for (const char* tipo : {"RM", "0B", "0C", "IA", "0B"}) {
    cMoviCaja l;
    l.setTipoMovimientoID(tipo);
    l.setConcepto(tipo);
    l.setSocioID(lineas.count);
    lineas.Insertar(l);
  }
  std::string orden;
  for (int i = 0; i < lineas.count; ++i)
    orden +=
        std::string(lineas.Item(i).getTipoMovimientoID()) + std::to_string(lineas.Item(i).getSocioID()) + " ";
  EXPECT_EQ(orden, "0B1 0B4 0C2 IA3 RM0 ");
}

// The type's record comes with the code; a code the catalog lacks keeps the
// record the line had, and the same code again is no change.
TEST_F(LineaCaja, ElTipoTraeSuRegistroDelCatalogo) {
  cMoviCaja l;
  l.setTipoMovimientoID("AH");
  EXPECT_STREQ(l.tipoMovimiento().getCuentaDeposito(), kAhorro);
  l.setDataChanged(false);
  l.setTipoMovimientoID("AH");
  EXPECT_FALSE(l.getDataChanged());
  l.setTipoMovimientoID("ZZ");
  EXPECT_TRUE(l.getDataChanged());
  EXPECT_STREQ(l.tipoMovimiento().getCuentaDeposito(), kAhorro);
  l.setTipoPrestamoID("F");
  EXPECT_STREQ(l.tipoPrestamo().getCuentaActivo(), kActivo);
}

// Showing the next folio draws nothing.
TEST_F(LineaCaja, ElSiguienteFolioNoSeConsume) {
  cMoviCaja l;
  EXPECT_EQ(l.NextReferencia("CA"), 1);
  EXPECT_EQ(l.NextReferencia("CA"), 1);
  EXPECT_EQ(cuenta("foliocaja"), 0);
}

// A line stored by hand takes its amounts from the cash line it points at,
// and only from a cash line of the voucher it names.
TEST_F(LineaCaja, UnaLineaSoloSeLigaAUnaLineaDeCajaDeSuPoliza) {
  for (double importe : {250.0, 80.0})
    ejecuta(sqlf(
        "select lineapolizaautomatica(p, '%s', %f, 0, 'caja') + lineapolizaautomatica(p, '%s', 0, %f, 'a')"
        "  from (select polizaautomatica('CA', current_date, 'x') as p) x",
        kCaja, importe, kAhorro, importe));
  const auto l = filas("select referencia_pol, nummovimiento from movipolizas order by nummovimiento");
  ASSERT_EQ(l.size(), 4u);
  const long primera = std::stol(l[0][0]), segunda = std::stol(l[2][0]);
  struct Caso {
    long poliza, linea;
    std::string mensaje;
  };
  const Caso casos[] = {
      {primera, std::stol(l[2][1]), "no pertenece a la poliza"},
      {primera, std::stol(l[1][1]), "no es de la cuenta de caja"},
      {segunda, std::stol(l[2][1]), ""},
  };
  for (const Caso& c : casos) {
    cMoviCaja nueva = linea("AH", 999, 0);
    nueva.setPolizaID(c.poliza);
    nueva.setMoviPolizaID(c.linea);
    nueva.setReferenciaCaja(7);
    const std::string mensaje = mensajeDe([&] { nueva.AddNew(); });
    EXPECT_NE(mensaje.find(c.mensaje), std::string::npos) << mensaje;
    EXPECT_EQ(mensaje.empty(), c.mensaje.empty()) << mensaje;
  }
  EXPECT_EQ(filas("select debe, haber, referenciacaja from movicaja"),
            (std::vector<std::vector<std::string>>{{"80.00", "0.00", "7"}}));
}

// A loan payment's line takes its split from what its voucher credits the
// loan type's accounts for that loan, rounded to the cent as the voucher
// stores it: 136.285 of interest is 136.29 and 21.805 of VAT 21.81. The
// interest credited with no loan does not count, and the cash side is the
// whole cash line, 1,000.00 + 136.29 + 21.81 + 50.00 = 1,208.10.
TEST_F(LineaCaja, UnPagoTomaSuDesgloseDeLasLineasDeSuPrestamo) {
  const long prestamo = otorgaPrestamo();
  ejecuta(
      sqlf("select lineapolizaautomatica(p, '%s', 1208.10, 0, 'caja')"
           "     + lineapolizaautomatica(p, '%s', 0, 1000, 'capital', null, %li)"
           "     + lineapolizaautomatica(p, '%s', 0, 136.285, 'interes', null, %li)"
           "     + lineapolizaautomatica(p, '%s', 0, 21.805, 'iva', null, %li)"
           "     + lineapolizaautomatica(p, '%s', 0, 50, 'otro')"
           "  from (select polizaautomatica('CA', current_date, 'x') as p) x",
           kCaja, kActivo, prestamo, kInteres, prestamo, kIva, prestamo, kInteres));
  const auto l = filas("select referencia_pol, nummovimiento from movipolizas where debe = 1208.10");
  ASSERT_EQ(l.size(), 1u);
  cMoviCaja nueva = pago(prestamo, 1000, 136.29, 0, 21.81);
  nueva.setPolizaID(std::stol(l[0][0]));
  nueva.setMoviPolizaID(std::stol(l[0][1]));
  nueva.setReferenciaCaja(7);
  nueva.AddNew();
  EXPECT_EQ(
      filas("select debe, haber, capital, intnormal, intmoratorio, iva from movicaja"),
      (std::vector<std::vector<std::string>>{{"1208.10", "0.00", "1000.00", "136.29", "0.00", "21.81"}}));
}

// A line the server cannot store says why, the first reason in this order:
// its discount, its voucher line, the loan it pays, a line already stored
// on that cash line, then a member or loan that does not exist. Only the
// line in order is stored.
TEST_F(LineaCaja, UnaLineaRechazadaDiceSuPrimerMotivo) {
  ejecuta(sqlf(
      "select lineapolizaautomatica(p, '%s', 100, 0, 'caja') + lineapolizaautomatica(p, '%s', 0, 100, 'a')"
      "  from (select polizaautomatica('CA', current_date, 'x') as p) x",
      kCaja, kAhorro));
  const auto l =
      filas("select referencia_pol, nummovimiento from movipolizas order by nummovimiento limit 1");
  const long poliza = std::stol(l[0][0]), caja = std::stol(l[0][1]), nadie = 987654;
  const std::string yaTiene = sqlf("El movimiento de poliza %li ya tiene su movimiento de caja", caja);
  const char* noExiste = "El socio, prestamo, inversion o contrato del movimiento de caja no existe";
  struct Caso {
    const char* tipo;
    long socio, linea, prestamo;
    double bonificacion;
    std::string mensaje;
  };
  const Caso casos[] = {
      {"AH", socioId, nadie, 0, -1, "La bonificación es incorrecta"},
      {"AH", socioId, nadie, 0, 0, sqlf("No existe el movimiento de poliza %li", nadie)},
      {"00", nadie, caja, nadie, 0, sqlf("No existe el prestamo %li", nadie)},
      {"AH", nadie, caja, 0, 0, noExiste},
      {"AH", socioId, caja, nadie, 0, noExiste},
      {"AH", socioId, caja, 0, 0, ""},
      {"AH", nadie, caja, 0, 0, yaTiene},
  };
  for (const Caso& c : casos) {
    cMoviCaja nueva = linea(c.tipo, 100, 0);
    nueva.setSocioID(c.socio);
    nueva.setPolizaID(poliza);
    nueva.setMoviPolizaID(c.linea);
    nueva.setPrestamoID(c.prestamo);
    nueva.setBonificacion(c.bonificacion);
    nueva.setReferenciaCaja(7);
    const std::string mensaje = mensajeDe([&] { nueva.AddNew(); });
    EXPECT_NE(mensaje.find(c.mensaje), std::string::npos) << c.mensaje << " / " << mensaje;
    EXPECT_EQ(mensaje.empty(), c.mensaje.empty()) << mensaje;
  }
  EXPECT_EQ(cuenta("movicaja"), 1);
}

}  // namespace
