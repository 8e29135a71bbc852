#ifndef TESTS_CONCILIA_CONFIGURACIONES_H
#define TESTS_CONCILIA_CONFIGURACIONES_H

#include <cstdint>
#include <string>
#include <vector>

#include "mundo.h"

// The company and product setups a seed plays on: two a seed, the first
// set before the run starts, the second halfway through. Each draws the
// tax on cash deposits (IDE) on or off, the punctual-payment bonus granted
// or not and the reciprocity given back or not (the second each the other
// way round from the first), with the IDE's rate and exempt amount, the
// bonus's percentage and the reciprocity's, and the loan types' opening
// charge rules: a commission split over two amount ranges, each with its
// own base (a percentage or a fixed amount) and VAT, an opening insurance
// (in one of the two, split where the credit lines' limits start, VAT on
// the loans' range and not on the lines') and the two contributions (in
// the first setup both, on one type). The first also draws which loan types
// bear VAT, the commission of the run's savings type and the insurance
// charged with each instalment of one type (always, its VAT drawn), kept
// for the whole run: a schedule carries the rules it was made under; and
// the loan type, if any, whose arrears go to its interest income account.
struct ReglaDeCargo {
  std::string tipoPrestamo;
  int tipoCargo = 0;
  bool porAmortizacion = false;
  std::string desde, hasta, porcentaje, monto;
  bool iva = false;
};

struct Configuracion {
  // IDE rate as a fraction and exempt amount, as text; rate "0" is off.
  std::string poride = "0", ideExento = "0";
  std::vector<ReglaDeCargo> reglas;
  // The loan types that bear no VAT on interest and arrears (the first
  // setup's draw, before any money moves; the others keep theirs).
  std::vector<std::string> tiposSinIva;
  // The loan type that takes its arrears to its interest income account,
  // so a payment's voucher credits that account twice (the first setup's
  // draw; empty, none), kept for the whole run.
  std::string moratorioEnInteres;
  // The run's commission-bearing savings type: its fixed commission, its
  // rate on the deposit and the VAT rate on the commission, as text (the
  // first setup's draw; empty, kept as it is: the dated savings reports
  // work a past balance with the type's commission as it stands now).
  std::string comisionAhorro, porComisionAhorro, ivaComisionAhorro;
  // The punctual-payment bonus's percentage; "0" is not granted.
  std::string bonifica = "0";
  // The reciprocity the loan types ask for (a percentage of the balance),
  // applied and given back when a payment settles a loan; "0" is off.
  std::string reciprocidad = "0";
  std::string describe() const;
};

Configuracion sorteaConfiguracion(uint64_t semilla, int cual);

// The name that turns on the setups' reciprocity (--con): given back, it
// leaves the member's reciprocity savings below nothing, a known fault.
constexpr const char* kReciprocidadDevuelta = "reciprocidad_devuelta";

// Sets the setup on every branch: the IDE, and whether a settling payment
// gives reciprocity back, as the installer sets them (no window writes
// them); as the manager, through the windows' statements, the company's
// bonus and reciprocity, the loan types' reciprocity and VAT, the savings
// type's commission, the run's earlier opening rules deleted and the
// setup's created. The first call also tells the charges' oracle which
// loans and rules the run found.
void aplicaConfiguracion(Mundo& m, const Configuracion& c);

// A fixed asset bought on the calendar's day, any day of the month, as the
// asset window stores one (the manager): its book and tax depreciation
// start that day.
std::string compraActivo(Mundo& m);
// One bought by the manager on a day of the past, as the window takes a
// purchase registered late.
std::string compraActivoEl(Mundo& m, Sesion& g, const Fecha& fecha);

#endif
