/*
 * Holds a search result that can be read but not edited: Fill is the only way values come in,
 * there are no setters, and the comparisons give the rows their order.
 */
#ifndef BANKS_MOVIBANCOS_H
#define BANKS_MOVIBANCOS_H

#include "foundation/date.h"
#include "foundation/registro.h"

// One row of the bank movement search: a movement's consecutive, date,
// reference, kind, payee, amount and series. Ordered by consecutive.
class cMoviBancos : public cRegistro {
public:
  cMoviBancos() = default;

  // Compares the number alone, so movements of different series with the same number count as
  // equal in order.
  bool operator>(const cMoviBancos& otro) const { return Consecutivo > otro.Consecutivo; }
  bool operator<=(const cMoviBancos& otro) const { return Consecutivo <= otro.Consecutivo; }

  long getConsecutivo() const { return Consecutivo; }
  date getFechaPoliza() const { return FechaPoliza; }
  const char* getReferenciaMovi() const { return ReferenciaMovi; }
  const char* getDescriTipoMoviBanco() const { return DescriTipoMoviBanco; }
  const char* getBeneficiario() const { return Beneficiario; }
  // The amounts are kept as double, as read, and turned into Dinero on each call.
  Dinero getDebe() const { return comoDinero(Debe); }
  Dinero getHaber() const { return comoDinero(Haber); }
  const char* getSerie() const { return Serie; }

  void Fill(int fila);

private:
  long Consecutivo = 0;
  date FechaPoliza;
  CampoTexto<14> ReferenciaMovi;
  CampoTexto<30> DescriTipoMoviBanco;
  CampoTexto<45> Beneficiario;
  double Debe = 0;
  double Haber = 0;
  CampoTexto<2> Serie;
};

#endif
