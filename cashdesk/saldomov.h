#ifndef CASHDESK_SALDOMOV_H
#define CASHDESK_SALDOMOV_H

#include "foundation/registro.h"

// A member's balance in one movement type, as the teller and the loan query
// show it. The balance is money: held as a double, never a float.
class cSaldoMov : public Engine {
public:
  cSaldoMov() = default;
  cSaldoMov(const char* tipo, const char* descripcion, double saldo);
  void Copy(const cSaldoMov& otro) { *this = otro; }

  bool operator>(const cSaldoMov& otro) const;
  bool operator<=(const cSaldoMov& otro) const { return !(*this > otro); }

  void Fill(int fila);

  // Kept blank-padded to two characters.
  void setTipoMovimientoID(const char* valor);
  void setDescTipoMovimiento(const char* valor) { copiaCampo(DescTipoMovimiento, valor); }
  void setSaldo(double valor) { Saldo = valor; }
  const char* getTipoMovimientoID() const { return TipoMovimientoID; }
  const char* getDescTipoMovimiento() const { return DescTipoMovimiento; }
  double getSaldo() const { return Saldo; }

private:
  CampoTexto<2> TipoMovimientoID;
  double Saldo = 0;
  CampoTexto<31> DescTipoMovimiento;
};

#endif
