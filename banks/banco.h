#ifndef BANKS_BANCO_H
#define BANKS_BANCO_H

#include "foundation/date.h"
#include "foundation/registro.h"

// One of the cooperative's bank accounts: its number, bank, the ledger
// account that mirrors it, its balances and the next cheque's number. The
// current balance is the server's (the initial balance plus the movements);
// what the program sends for it is not stored. Every statement runs on the
// login branch's connection, also while another branch is linked.
class cBanco : public cRegistro {
public:
  cBanco() { Clear(); }

  void setNo_Cuenta(const char* valor);
  void setBanco(const char* valor);
  void setFecha_Inicio(date valor);
  void setSaldo_Inicial(Dinero valor) { asignaMonto(Saldo_Inicial, valor, DataChanged); }
  void setSaldo_Inicial(double valor) { asignaMonto(Saldo_Inicial, valor, DataChanged); }
  void setSaldo_Actual(Dinero valor) { asignaMonto(Saldo_Actual, valor, DataChanged); }
  void setSaldo_Actual(double valor) { asignaMonto(Saldo_Actual, valor, DataChanged); }
  void setSaldo_Pen(Dinero valor) { asignaMonto(Saldo_Pen, valor, DataChanged); }
  void setSaldo_Pen(double valor) { asignaMonto(Saldo_Pen, valor, DataChanged); }
  void setCuentaID(const char* valor);
  void setSerie(const char* valor);
  void setNoCheque(long valor);

  const char* getNo_Cuenta() const { return No_Cuenta; }
  const char* getBanco() const { return Banco; }
  date getFecha_Inicio() const { return Fecha_Inicio; }
  Dinero getSaldo_Inicial() const { return comoDinero(Saldo_Inicial); }
  Dinero getSaldo_Actual() const { return comoDinero(Saldo_Actual); }
  Dinero getSaldo_Pen() const { return comoDinero(Saldo_Pen); }
  const char* getCuentaID() const { return CuentaID; }
  const char* getSerie() const { return Serie; }
  long getNoCheque() const { return NoCheque; }
  const char* clase() const { return "Banco"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  std::string escritura(const char* funcion) const;
  void escribe(const char* funcion);

  CampoTexto<15> No_Cuenta;
  CampoTexto<25> Banco;
  date Fecha_Inicio;
  double Saldo_Inicial;
  double Saldo_Actual;
  double Saldo_Pen;
  CampoTexto<24> CuentaID;
  CampoTexto<2> Serie;
  long NoCheque;
};

#endif
