/*
 * Gives the shared monthly record a public surcharge face: the constructors bind it to the
 * surcharge table data, and the accessors pass through to the base's protected value.
 */
#ifndef CATALOG_RECARGOS_H
#define CATALOG_RECARGOS_H

#include "catalog/valormensual.h"

// The surcharge percentage of one month.
class cRecargos : public cValorMensual {
public:
  cRecargos() : cValorMensual(tabla) {}
  cRecargos(int ano, int mes, double valor, bool changed, bool isNew)
      : cValorMensual(tabla, ano, mes, valor, changed, isNew) {}
  void Copy(const cRecargos& otro) { *this = otro; }

  void setPorcentaje(double valor) { setValor(valor); }
  double getPorcentaje() const { return getValor(); }

private:
  static const Tabla tabla;
};

#endif
