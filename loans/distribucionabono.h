#ifndef LOANS_DISTRIBUCIONABONO_H
#define LOANS_DISTRIBUCIONABONO_H

#include <string>
#include <vector>

#include "foundation/dinero.h"

// How a payment on a loan that differs from its instalment is split, and
// what settles the loan: the partial-payment dialog's rules, kept apart
// from the window so they can be run on its own. The figures are the
// server's (the split, charges, discounts, instalments), through
// ConsultasAbono.

// The amounts a partial payment posts, one per receipt-line setter.
struct MontosAbono {
  // The interest and arrears forgiven (an officer's discount, the punctual
  // payment's bonus).
  double Bonificacion = 0;
  double Capital = 0;
  double IntNormal = 0;
  double IntMoratorio = 0;
  double Iva = 0;
  double Cobranza = 0;
  double IvaCobranza = 0;
  double Comisiones = 0;
  double IvaComisiones = 0;
  double Seguro = 0;
  double IvaSeguro = 0;
  double Ahorro = 0;
  // The number of the officer's discount the payment uses up; 0 for none.
  long Autorizacion = 0;
};

// What the loan owes today, as its record holds it.
struct AdeudoPrestamo {
  long PrestamoID = 0;
  double Saldo = 0;
  double Capital = 0;
  double Normal = 0;
  double Moratorio = 0;
  double Iva = 0;
};

// The charges due besides capital and interest, each with its VAT.
struct CargosAbono {
  double Cobranza = 0;
  double IvaCobranza = 0;
  double Comision = 0;
  double IvaComision = 0;
  double Seguro = 0;
  double IvaSeguro = 0;
  double Ahorro = 0;
};

// An officer's discounts on one payment, by concept.
struct Bonificaciones {
  double Normal = 0;
  double Moratorio = 0;
  double Cobranza = 0;
  double Seguro = 0;
  double Comision = 0;
  double Ahorro = 0;
};

// An unused authorisation of that number, and the loan it is for.
struct AutorizacionBonificacion {
  bool Existe = false;
  long PrestamoID = 0;
  Bonificaciones Montos;
};

// What whole instalments owe.
struct PagoAmortizaciones {
  double Capital = 0;
  double Normal = 0;
  double Moratorio = 0;
  double Iva = 0;
};

// The server's answers the split needs. A failed question throws: it is
// never read as a zero.
class ConsultasAbono {
public:
  virtual ~ConsultasAbono() = default;
  virtual AutorizacionBonificacion Autorizacion(double numero) = 0;
  // Due today, less the discounts.
  virtual CargosAbono Cargos(long prestamoId, const Bonificaciones& bonificaciones) = 0;
  // What a settlement pays of them today.
  virtual CargosAbono CargosLiquidacion(long prestamoId) = 0;
  // The whole instalments a payment reaches after the charges.
  virtual int AmortizacionesAlcanzadas(long prestamoId, double pago) = 0;
  virtual PagoAmortizaciones Amortizaciones(long prestamoId, int cuantas, double resto) = 0;
  // The split of a payment that is not whole instalments, after the
  // discounts of the authorisation of that number (0 for none) and the
  // punctual bonus. A payment the server refuses throws its message.
  virtual MontosAbono Reparte(long prestamoId, Dinero pago, long autorizacion, Dinero bonificacion) = 0;
};

// What the teller typed.
struct CapturaAbono {
  double NumeroAutorizacion = 0;
  Dinero BonificaAutomatica;
  double Amortizaciones = 0;
  Dinero Pago;
  Dinero PagoAdelantado;
};

// The company's settings the dialog follows.
struct ReglasAbono {
  // 1: whole instalments may be paid.
  int ManejoPagoAmortizacion = 0;
  int BonificaEnPagoPuntual = 0;
};

// The outcome of a split or a settlement. Each starts from nothing: one
// that ends on a refusal leaves Completo false and nothing to post.
struct ResultadoAbono {
  bool Completo = false;
  MontosAbono Montos;
  // The balance after the capital paid.
  double SaldoNuevo = 0;
  // The commission and its VAT the teller's window takes for the loan.
  double ComisionCaja = 0;
  double IvaComisionCaja = 0;
  // The payment a settlement asks for.
  double TotalLiquidacion = 0;
  // Texts of the information boxes, in the order they are shown.
  std::vector<std::string> Mensajes;
  // The instalments asked for could not be paid whole: the field is
  // emptied and stays disabled.
  bool DeshabilitaAmortizaciones = false;
};

class DistribucionAbono {
public:
  DistribucionAbono(const AdeudoPrestamo& adeudo, const ReglasAbono& reglas, ConsultasAbono& consultas)
      : adeudo(adeudo), reglas(reglas), consultas(consultas) {}

  // Splits the payment typed: whole instalments when asked and reached,
  // else as the server splits it.
  ResultadoAbono Distribuye(const CapturaAbono& captura);
  // The whole balance with today's interest and every charge a settlement
  // pays; no discount applies.
  ResultadoAbono Liquida();

private:
  struct Reparto;
  void porAmortizaciones(Reparto& reparto, int alcanzadas, ResultadoAbono& resultado);
  void delServidor(const Reparto& reparto, ResultadoAbono& resultado);

  AdeudoPrestamo adeudo;
  ReglasAbono reglas;
  ConsultasAbono& consultas;
};

#endif
