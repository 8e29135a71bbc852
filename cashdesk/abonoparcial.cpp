/*
 * Turns the amounts of a partial payment into receipt lines. A local helper fills the fields
 * common to them, the payment line is completed and checked, and the charges gather behind it in a
 * vector. The receipt is touched only in the final loop, which keeps the payment first.
 */
#include "cashdesk/abonoparcial.h"

#include <vector>

#include "foundation/parametros.h"
#include "foundation/traza.h"

namespace {

// A line of the payment with what every line of it carries.
cMoviCaja lineaDelAbono(const cMovCaja& recibo, const cPrestamos& prestamo, const char* tipo, Dinero debe,
                        const char* concepto) {
  cMoviCaja linea;
  linea.setEsPagoParcial(true);
  linea.setSocioID(recibo.getSocioID());
  linea.setTipoMovimientoID(tipo);
  linea.setSerieCaja(serie_user);
  linea.setEstatusMoviCaja("A");
  linea.setPrestamoID(prestamo.getPrestamoID());
  linea.setConcepto(concepto);
  trazaf("El valor de PrestamoID en abono parcial ==%li", prestamo.getPrestamoID());
  linea.setTipoPrestamoID(prestamo.getTipoPrestamoID());
  linea.setDebe(debe);
  linea.setHaber(Dinero());
  return linea;
}

}  // namespace

void agregaLineasAbono(cMovCaja& recibo, const cPrestamos& prestamo, const MontosAbono& m,
                       const char* concepto) {
  // The debit adds only capital, both interests and their VAT; charges are recorded on this line
  // but debited on their own. Capital 100, interest 10 and 5 and VAT 2.40 debit 117.40, while
  // collection of 20 with VAT 3.20 becomes a separate "0A" line of 23.20.
  cMoviCaja pago =
      lineaDelAbono(recibo, prestamo, "00", m.Capital + m.IntNormal + m.IntMoratorio + m.Iva, concepto);
  pago.setBonificacion(m.Bonificacion);
  pago.setAutorizacionBonificacion(m.Autorizacion);
  pago.setCapital(m.Capital);
  pago.setIntNormal(m.IntNormal);
  pago.setIntMoratorio(m.IntMoratorio);
  pago.setIva(m.Iva);
  pago.setCobranza(m.Cobranza);
  pago.setIvaCobranza(m.IvaCobranza);
  pago.setComisiones(m.Comisiones);
  pago.setIvaComisiones(m.IvaComisiones);
  pago.setSeguro(m.Seguro);
  pago.setIvaSeguro(m.IvaSeguro);
  pago.setAhorro(m.Ahorro);
  pago.setReferenciaPrestamo(prestamo.getReferenciaPrestamo());
  pago.Check();

  std::vector<cMoviCaja> lineas{pago};
  // A charge's VAT travels in the line's commission VAT.
  const auto cargo = [&](const char* tipo, Dinero cargo, Dinero iva) {
    // The charge alone decides: at zero or below no line is made, whatever its VAT.
    if (cargo <= Dinero()) return;
    cMoviCaja linea = lineaDelAbono(recibo, prestamo, tipo, cargo + iva, concepto);
    linea.setIvaComisiones(iva);
    lineas.push_back(linea);
  };
  cargo("0A", m.Cobranza, m.IvaCobranza);
  cargo("0B", m.Comisiones, m.IvaComisiones);
  cargo("0C", m.Seguro, m.IvaSeguro);
  cargo(pago.tipoPrestamo().getClaveMoviGarantia(), m.Ahorro, Dinero());
  for (const cMoviCaja& linea : lineas) recibo.Movimientos.Insertar(linea);
  recibo.Movimientos.Primero();
}
