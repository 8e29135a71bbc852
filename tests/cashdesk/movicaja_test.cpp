#include "cashdesk/movicaja.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cajabd.h"
#include "cashdesk/sabana.h"
#include "foundation/date.h"
#include "foundation/lista.h"
#include "loans/pagoprestamo.h"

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

}  // namespace

namespace {

// A payment's row, as the counter stores it, reads back whole: instalment
// 1 of a loan paid out at the counter (745.60 of capital, 200.00 of
// interest, 32.00 of VAT) paid on its due date, 01/02/2025.
TEST_F(LineaCaja, ElPagoDeUnPrestamoSeLee) {
  const long id = otorgaYEntregaEn(2025);
  diaDeCalculo("2025-02-01");
  const long folio = registraRecibo({pago(id, 745.60, 200, 0, 32)});
  cPagoPrestamo leido;
  leido.setPagoPrestamoID(std::stol(valor("select max(pagoprestamoid) from pagoprestamo")));
  leido.Find();
  EXPECT_FALSE(leido.IsNew());
  EXPECT_EQ(leido.getPrestamoID(), id);
  EXPECT_EQ(std::string(leido.getReferenciaPagoPrestamo()), std::to_string(folio));
  EXPECT_EQ(leido.getCapitalPagoPrestamo().sql(), "745.60");
  EXPECT_EQ(leido.getFechaPago(), date("2025-02-01"));
}

}  // namespace
