#ifndef FOUNDATION_CURRENCY_H
#define FOUNDATION_CURRENCY_H

#include <fx.h>

// A money amount as typed in an amount field: read with comma thousands
// separators (text that is no number reads as 0, as the field shows it),
// written rounded to cents as Dinero rounds, with separators.
class CurrencyField {
public:
  CurrencyField() = default;
  CurrencyField(double amount) : monto(amount) {}
  CurrencyField(const FXString& text) { set(text); }
  CurrencyField(const CurrencyField&) = default;

  CurrencyField& operator=(double amount) {
    monto = amount;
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

private:
  double monto = 0.0;
};

// Money is compared in whole cents, as it is shown: an amount shown as
// 100.00 is paid by 100.00.
long long centavosDe(double monto);

// An amount as the windows and reports show it: 1,234.56.
FXString dinero(double monto);

// A rate or an amount as a number field shows it: six decimals at most,
// without the trailing zeros (the toolkit's own conversion keeps six
// significant digits, which would lose the cents of a large amount).
FXString textoReal(double valor);

#endif
