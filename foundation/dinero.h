#ifndef FOUNDATION_DINERO_H
#define FOUNDATION_DINERO_H

#include <string>

// An exact decimal number: a rate, a quantity or an amount before it is
// rounded to cents. Products and quotients of amounts are taken on these
// values, never on binary fractions, so 10,001.00 × 1.5 % is 150.015 exactly.
class Decimal {
public:
  Decimal() = default;
  // cifras / 10^escala.
  Decimal(long long cifras, int escala) : cifras(cifras), escala(escala) {}
  // Typed or server text: a sign, digits, thousands commas and a point.
  // Empty text is 0; anything else that is not a number is refused.
  static Decimal deTexto(const std::string& texto);
  // The decimal value a field's number was typed or computed as: its
  // fifteen significant digits.
  static Decimal deReal(double valor);

  // The value over a hundred: a percentage as a rate.
  Decimal porciento() const;
  Decimal operator*(const Decimal& otro) const;
  Decimal operator+(const Decimal& otro) const;
  bool esCero() const { return cifras == 0; }
  // As a statement carries it, every decimal kept: "-0.333".
  std::string sql() const;
  // The nearest double, for a field typed double.
  double aReal() const;

private:
  friend class Dinero;

  long long cifras = 0;
  int escala = 0;
};

// An amount of money in whole cents. Every rounding to cents, here and on
// the server (round(numeric, 2)), goes half away from zero on the exact
// decimal value: 1.005 is 1.01 and -1.005 is -1.01.
class Dinero {
public:
  Dinero() = default;
  static Dinero deCentavos(long long centavos) { return Dinero(centavos); }
  // An amount as typed or as the server writes a numeric: thousands commas
  // allowed, further decimals rounded. Empty text is 0; anything that is not
  // a number is refused, never read as 0.
  static Dinero deTexto(const std::string& texto);
  // The amount a field of type double holds, rounded to cents.
  static Dinero deReal(double valor) { return redondea(Decimal::deReal(valor)); }
  // An exact decimal, or the exact quotient of two, rounded to cents.
  static Dinero redondea(const Decimal& valor);
  static Dinero redondea(const Decimal& numerador, const Decimal& denominador);

  long long centavos() const { return cents; }
  // For the fields that keep their double type; always whole cents.
  double aReal() const { return static_cast<double>(cents) / 100; }
  Decimal aDecimal() const { return Decimal(cents, 2); }
  // As a statement carries it: "-1234.56".
  std::string sql() const;
  // As the windows show it: "-1,234.56".
  std::string texto() const;

  // Products and quotients, rounded once to cents.
  Dinero por(const Decimal& factor) const;
  Dinero entre(const Decimal& divisor) const;

  Dinero operator-() const { return Dinero(-cents); }
  Dinero operator+(Dinero otro) const { return Dinero(cents + otro.cents); }
  Dinero operator-(Dinero otro) const { return Dinero(cents - otro.cents); }
  Dinero& operator+=(Dinero otro) {
    cents += otro.cents;
    return *this;
  }
  Dinero& operator-=(Dinero otro) {
    cents -= otro.cents;
    return *this;
  }
  bool operator==(Dinero otro) const { return cents == otro.cents; }
  bool operator!=(Dinero otro) const { return cents != otro.cents; }
  bool operator<(Dinero otro) const { return cents < otro.cents; }
  bool operator<=(Dinero otro) const { return cents <= otro.cents; }
  bool operator>(Dinero otro) const { return cents > otro.cents; }
  bool operator>=(Dinero otro) const { return cents >= otro.cents; }

private:
  explicit Dinero(long long centavos) : cents(centavos) {}
  long long cents = 0;
};

inline Dinero min(Dinero a, Dinero b) { return a < b ? a : b; }
inline Dinero max(Dinero a, Dinero b) { return a < b ? b : a; }

#endif
