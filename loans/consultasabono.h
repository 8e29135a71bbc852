#ifndef LOANS_CONSULTASABONO_H
#define LOANS_CONSULTASABONO_H

#include "foundation/registro.h"
#include "loans/distribucionabono.h"

// The partial payment's questions to the server, on the connection in use
// (the linked branch's while one of its members is served). Each is written
// to standard output before it runs.
class ConsultasAbonoServidor : public ConsultasAbono {
public:
  AutorizacionBonificacion Autorizacion(double numero) override;
  CargosAbono Cargos(long prestamoId, const Bonificaciones& bonificaciones) override;
  CargosAbono CargosLiquidacion(long prestamoId) override;
  int AmortizacionesAlcanzadas(long prestamoId, double pago) override;
  PagoAmortizaciones Amortizaciones(long prestamoId, int cuantas, double resto) override;
  MontosAbono Reparte(long prestamoId, Dinero pago, long autorizacion, Dinero bonificacion) override;
  // The VAT rate on the loan's interest and arrears: the company's when the
  // loan's type applies VAT, else 0.
  double TasaIvaInteres(long prestamoId);
};

// A row of the server's split (distribuyeabono, repartoabono): collection
// and its VAT, commission and its VAT, arrears, ordinary interest, their
// VAT, insurance and its VAT, capital and savings, from column 0.
MontosAbono montosDelReparto(const FilaResultado& fila);

#endif
