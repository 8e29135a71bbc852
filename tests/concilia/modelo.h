#ifndef TESTS_CONCILIA_MODELO_H
#define TESTS_CONCILIA_MODELO_H

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "sesion.h"

// Money in cents, as the driver computes it: parsed from the server's text
// and written back with two decimals.
using Centavos = long long;
Centavos centavos(const std::string& importe);
std::string pesos(Centavos c);
// c × tasa / escala rounded half-up once, as the books round.
Centavos redondea(Centavos c, long long tasa, long long escala);

// What one posting moves: per account, debits less credits, in cents.
using Asiento = std::map<std::string, Centavos>;

// The run found the books wrong: a figure the server computed differs from
// the driver's own, or a forbidden step was accepted. Ends the run.
struct Falla : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The driver's own ledger: per branch, what every account of the chart
// should have moved since the run began, from what each step did by the
// driver's rules. After each step the ledger's movement since the start
// (standing vouchers' lines) must equal it, account by account.
class Modelo {
public:
  // Reads each branch's ledger as the run finds it: the model's zero.
  void empieza(const std::vector<Sesion*>& sucursales);
  // An operation's expected posting on a branch, kept under a key (a
  // receipt "recibo CA-12", a voucher "poliza 45") so its undoing reverses
  // it.
  void asienta(const std::string& rama, const std::string& clave, const Asiento& a);
  // What was posted under the key, reversed; a key never posted is a
  // failure of the run.
  void revierte(const std::string& rama, const std::string& clave);
  bool conoce(const std::string& rama, const std::string& clave);
  // Each account whose movement differs from the model, on every branch;
  // read between rounds, when no step is running.
  std::vector<std::string> difiere(const std::vector<Sesion*>& sucursales);
  // The branch's ledger now: per account, debits less credits of the
  // standing vouchers' lines.
  static Asiento mayor(Sesion& s);
  // A voucher's lines, per account (only while it stands, unless
  // `aunCancelada`).
  static Asiento lineas(Sesion& s, const std::string& polizaid, bool aunCancelada = false);
  // Held by an asset's purchase and by a depreciation from its oracle's
  // reading to its commit: a purchase committed in between is one the
  // process counts and the oracle did not, and the run could not tell.
  std::mutex registroDeActivos;

private:
  struct Rama {
    Asiento inicial, esperado;
    std::map<std::string, Asiento> porClave;
  };
  std::map<std::string, Rama> ramas;
  // Several tellers' steps post to the model at once.
  std::mutex candado;
};

#endif
