#ifndef ACCOUNTING_VALOR_H
#define ACCOUNTING_VALOR_H

#include "foundation/registro.h"

// The values of one account range for a period, as the server computes
// them (spsvalorrangos): opening balance, debits, credits and closing
// balance.
class cValor {
public:
  long getRangoID() const { return RangoID; }
  const char* getNombreRango() const { return NombreRango; }
  double getSaldoInicial() const { return SaldoInicial; }
  double getCargos() const { return Cargos; }
  double getAbonos() const { return Abonos; }
  double getSaldoFinal() const { return SaldoFinal; }

  // The catalog's value lists are in range order.
  bool operator>(const cValor& otro) const { return RangoID > otro.RangoID; }
  bool operator<=(const cValor& otro) const { return !(*this > otro); }

  void Fill(int fila);

private:
  long RangoID = 0;
  CampoTexto<80> NombreRango;
  double SaldoInicial = 0;
  double Cargos = 0;
  double Abonos = 0;
  double SaldoFinal = 0;
};

#endif
