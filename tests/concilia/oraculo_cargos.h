#ifndef TESTS_CONCILIA_ORACULO_CARGOS_H
#define TESTS_CONCILIA_ORACULO_CARGOS_H

#include <string>
#include <vector>

#include "modelo.h"
#include "mundo.h"

// The run's own reckoning of what a loan owes of its charges, from its
// type's charge rules read as plain rows, the loan's amount and what it
// has paid of each charge, never from a figure the server worked out:
//   a rule applies to a loan of its type whose amount lies within its
//   range; its charge is its percentage of the amount, else its fixed
//   amount, rounded half up; its VAT the company's rate on that, rounded,
//   when the rule bears it;
//   an opening charge (commission 0, insurance 1, contributions 3 and 4)
//   is owed until paid: what its opening rules charge less what the loan
//   paid of it, the VAT on what is owed;
//   a charge kept with the schedule (insurance 1, savings 2) is owed by
//   each instalment due: what the per-instalment rules of the type the
//   loan was granted with, in force when it was granted, charge, less
//   what the instalment paid of it (a type change keeps the schedule).
// The charge's accounts are those of its first rule (by id) whose range
// holds the amount, a rule of the moment asked first; the opening
// commission without a rule posts to the type's commission accounts.
struct CargoDebido {
  Centavos importe = 0, iva = 0;
  std::string cuenta, cuentaIva;
};

class CargosOraculo {
public:
  static CargosOraculo lee(Sesion& s, const std::string& prestamo);
  // What the loan owes of an opening charge.
  CargoDebido apertura(int tipoCargo) const;
  // What the instalments due on the date owe of a charge kept with the
  // schedule.
  CargoDebido deCuotas(int tipoCargo, const Fecha& fecha) const;
  // What the loan's opening rules charge of a charge, before any payment.
  Centavos cobra(int tipoCargo) const;

  // The rules in force when loans of a branch were granted: loans up to
  // `prestamo` (those the run found) were granted under the rules up to `regla`; the
  // per-instalment rules the run adds are in force from its start on.
  static void reglasDelInicio(const std::string& esquema, long long prestamo, long long regla);

private:
  struct Regla {
    long long id = 0;
    int tipoCargo = 0;
    bool porAmortizacion = false, apertura = false, iva = false;
    // Of the loan's type now, and of the type it was granted with.
    bool delTipo = false, delOtorgamiento = false;
    Centavos cargo = 0;
    std::string cuenta, cuentaIva;
  };
  struct Cuota {
    Fecha vence;
    Centavos seguroPagado = 0, ahorroPagado = 0;
  };
  std::vector<Regla> reglas;
  std::vector<Cuota> cuotas;
  Centavos pagado[5] = {};
  long long tasaIva = 0;
  std::string cuentaComision, cuentaIvaComision;
  bool anterior = false;
  long long ultimaReglaAnterior = 0;
  Centavos suma(int tipoCargo, bool porAmortizacion) const;
  bool conIva(int tipoCargo, bool porAmortizacion) const;
  CargoDebido cuentas(int tipoCargo, bool apertura) const;
};

// The opening charges a loan owes, as rows for the counter's charge lines
// (movement type, charge type, charge, VAT): commission (0B), insurance
// (0C), additional (0D) and ordinary (0E) contributions, by the oracle.
std::string cargosDeAperturaDebidos(Sesion& s, const std::string& prestamo);

#endif
