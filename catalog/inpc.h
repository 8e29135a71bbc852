/*
 * Puts index names on the generic monthly value record. Year, month and value are passed to the
 * base class, and the accessors here forward to it.
 */
#ifndef CATALOG_INPC_H
#define CATALOG_INPC_H

#include "catalog/valormensual.h"

// The consumer price index (INPC) of one month.
class cInpc : public cValorMensual {
public:
  cInpc() : cValorMensual(tabla) {}
  cInpc(int ano, int mes, double valor, bool changed, bool isNew)
      : cValorMensual(tabla, ano, mes, valor, changed, isNew) {}
  void Copy(const cInpc& otro) { *this = otro; }

  void setInpc(double valor) { setValor(valor); }
  double getInpc() const { return getValor(); }

private:
  static const Tabla tabla;
};

#endif
