/*
 * Starts from the member's balances and adds each line's deposit less withdrawal to the row of its
 * type, keeping the receipt's totals alongside.
 */
#include "cashdesk/proyeccion.h"

#include <algorithm>

namespace {

// Balance rows keep their codes blank-padded; lines as they were typed.
std::string sinRelleno(const char* codigo) {
  std::string texto = codigo;
  // For an all-blank code the search gives npos, which plus one wraps to 0, so the whole text is
  // erased.
  texto.erase(texto.find_last_not_of(' ') + 1);
  return texto;
}

}  // namespace

ProyeccionRecibo proyecta(cMovCaja& recibo) {
  ProyeccionRecibo p;
  for (int i = 0; i < recibo.Saldos.count; ++i) {
    const cSaldoMov s = recibo.Saldos.Item(i);
    p.saldos.push_back(
        {sinRelleno(s.getTipoMovimientoID()), s.getDescTipoMovimiento(), Dinero::deReal(s.getSaldo())});
  }
  for (int i = 0; i < recibo.Movimientos.count; ++i) {
    const cMoviCaja l = recibo.Movimientos.Item(i);
    const Dinero debe = l.getDebe(), haber = l.getHaber();
    if (debe > Dinero()) p.depositos += debe;
    if (haber > Dinero()) p.retiros += haber;
    const std::string tipo = sinRelleno(l.getTipoMovimientoID());
    // Rows added by earlier lines are found too, so a new type with deposits of 200 and 50 gets
    // one row of 250.
    auto fila = std::find_if(p.saldos.begin(), p.saldos.end(),
                             [&tipo](const SaldoProyectado& s) { return s.tipo == tipo; });
    if (fila == p.saldos.end())
      p.saldos.push_back({tipo, l.tipoMovimiento().getDescTipoMovimiento(), debe - haber});
    else
      fila->saldo += debe - haber;
  }
  return p;
}
