#ifndef FOUNDATION_CURRENCY_H
#define FOUNDATION_CURRENCY_H

#include <fx.h>

#include "foundation/dinero.h"

// A money amount as typed in an amount field: read with comma thousands
// separators and rounded to cents as Dinero rounds, written with separators.
// The double always holds whole cents. Text that is not an amount is refused
// (ErrorTexto), never read as 0; the form given the field's name says which
// field it was.
class CurrencyField {
public:
  CurrencyField() = default;
  CurrencyField(double amount) : monto(amount) {}
  CurrencyField(Dinero amount) : monto(amount.aReal()) {}
  CurrencyField(const FXString& text) { set(text); }
  CurrencyField(const FXString& text, const char* campo) : monto(montoCapturado(text, campo).aReal()) {}
  CurrencyField(const CurrencyField&) = default;

  CurrencyField& operator=(double amount) {
    monto = amount;
    return *this;
  }
  CurrencyField& operator=(Dinero amount) {
    monto = amount.aReal();
    return *this;
  }
  CurrencyField& operator=(const CurrencyField&) = default;
  CurrencyField& operator=(const FXString& text) {
    set(text);
    return *this;
  }

  void set(const FXString& text);
  FXString get() const;
  FXString asString() const { return get(); }
  operator FXString() const { return get(); }
  double asDouble() const { return monto; }
  operator double() const { return monto; }
  Dinero asDinero() const { return Dinero::deReal(monto); }

  // The amount typed in the money field named campo ("Importe"): empty is 0;
  // text that is not an amount, or one larger than any account holds, is
  // refused with a message that names the field.
  static Dinero montoCapturado(const FXString& texto, const char* campo);

private:
  double monto = 0.0;
};

// The amount typed in a money field, as CurrencyField::montoCapturado reads it.
inline Dinero montoCapturado(const FXString& texto, const char* campo) {
  return CurrencyField::montoCapturado(texto, campo);
}

// A number that is not money (hectares, a rate, a percentage) as typed in the
// field named campo: digits with one optional point and sign, kept exact.
// Empty text, thousands commas or anything else is refused with a message
// that names the field.
Decimal numeroCapturado(const FXString& texto, const char* campo);

// Money is compared in whole cents, as it is shown: an amount shown as
// 100.00 is paid by 100.00.
long long centavosDe(double monto);

// An amount as the windows and reports show it: 1,234.56.
FXString dinero(double monto);
inline FXString dinero(Dinero monto) { return monto.texto().c_str(); }

// A rate as a number field shows it: six decimals at most, without the
// trailing zeros (the toolkit's own conversion keeps six significant digits).
FXString textoReal(double valor);
// An amount as a field that takes a typed amount shows it: its cents,
// "1234.50", without thousands commas, since a real-number field refuses
// every keystroke while its text holds a comma.
inline FXString importeEditable(Dinero valor) { return valor.sql().c_str(); }

#endif
