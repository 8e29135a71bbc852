#ifndef LOANS_CONSULTASABONO_H
#define LOANS_CONSULTASABONO_H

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
  double TasaIvaInteres(long prestamoId) override;
};

#endif
