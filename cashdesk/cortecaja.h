#ifndef CASHDESK_CORTECAJA_H
#define CASHDESK_CORTECAJA_H

#include "foundation/date.h"
#include "foundation/registro.h"

// One line of a receipt as the cash cut shows it: its folio, series, line
// reference, member, date, what it paid split into capital, interest,
// arrears, charges and VAT, its deposit and withdrawal, and its movement and
// loan types. A read-only row of `cortecaja`/`cortecajac`; the cut's list
// keeps the rows in movement-type order.
class cCorteCaja : public cRegistro {
public:
  cCorteCaja() = default;
  void Copy(const cCorteCaja& otra) { *this = otra; }

  // By movement type, byte by byte; equal types keep their arrival order.
  bool operator>(const cCorteCaja& otra) const;
  bool operator<=(const cCorteCaja& otra) const { return !(*this > otra); }

  void Fill(int fila);

  long getFolio() const { return Folio; }
  long getReferencia() const { return Referencia; }
  const char* getSerie() const { return Serie; }
  const char* getClaveSocioInt() const { return ClaveSocioInt; }
  date getFecha() const { return Fecha; }
  Dinero getCapital() const { return comoDinero(Capital); }
  Dinero getInteres() const { return comoDinero(Interes); }
  Dinero getMoratorio() const { return comoDinero(Moratorio); }
  Dinero getCobranza() const { return comoDinero(Cobranza); }
  Dinero getIVA() const { return comoDinero(IVA); }
  Dinero getDeposito() const { return comoDinero(Deposito); }
  Dinero getRetiro() const { return comoDinero(Retiro); }
  const char* getTipoMovimientoID() const { return TipoMovimientoID; }
  const char* getTipoPrestamoID() const { return TipoPrestamoID; }

private:
  long Folio = 0;
  long Referencia = 0;
  CampoTexto<2> Serie;
  long SocioID = 0;
  CampoTexto<15> ClaveSocioInt;
  date Fecha;
  double Capital = 0;
  double Interes = 0;
  double Moratorio = 0;
  double Cobranza = 0;
  double IVA = 0;
  double Deposito = 0;
  double Retiro = 0;
  CampoTexto<2> TipoMovimientoID;
  // Loan types are keyed by three characters.
  CampoTexto<3> TipoPrestamoID;
};

#endif
