#ifndef GROUPS_CONTRATOGRUPO_H
#define GROUPS_CONTRATOGRUPO_H

#include "foundation/date.h"
#include "foundation/registro.h"

// A group's loan contract: the loan type, instalments, collection rhythm,
// dates and the group amount. The server numbers it and sets its credit
// state; once stored (its id set) it is not inserted again.
class ccontratogrupo : public cRegistro {
public:
  ccontratogrupo() = default;
  ccontratogrupo(int contratogrupoid, int grupoid, int contratogrupo, int no_integrantes,
                 const char* tipoprestamoid, int no_de_amor, int dias_de_cobro, int meses_de_cobro,
                 int dia_mes_cobro, const date& fecha, const date& fechavencimiento, double montogrupal,
                 double saldogrupal, const char* claveestadocredito, bool changed, bool isNew);
  void Copy(const ccontratogrupo& otro) { *this = otro; }

  const char* clase() const { return "contratogrupo"; }

  void setcontratogrupoid(int valor) { asignaValor(contratogrupoid, valor, DataChanged); }
  void setgrupoid(int valor) { asignaValor(grupoid, valor, DataChanged); }
  void setcontratogrupo(int valor) { asignaValor(contratogrupo, valor, DataChanged); }
  void setno_integrantes(int valor) { asignaValor(no_integrantes, valor, DataChanged); }
  void settipoprestamoid(const char* valor) { asignaTexto(tipoprestamoid, valor, DataChanged); }
  void setno_de_amor(int valor) { asignaValor(no_de_amor, valor, DataChanged); }
  void setdias_de_cobro(int valor) { asignaValor(dias_de_cobro, valor, DataChanged); }
  void setmeses_de_cobro(int valor) { asignaValor(meses_de_cobro, valor, DataChanged); }
  void setdia_mes_cobro(int valor) { asignaValor(dia_mes_cobro, valor, DataChanged); }
  void setfecha(const date& valor);
  void setfechavencimiento(const date& valor);
  void setmontogrupal(Dinero valor) { asignaMonto(montogrupal, valor, DataChanged); }
  void setmontogrupal(double valor) { asignaMonto(montogrupal, valor, DataChanged); }
  void setsaldogrupal(Dinero valor) { asignaMonto(saldogrupal, valor, DataChanged); }
  void setsaldogrupal(double valor) { asignaMonto(saldogrupal, valor, DataChanged); }
  void setclaveestadocredito(const char* valor) { asignaTexto(claveestadocredito, valor, DataChanged); }

  int getcontratogrupoid() const { return contratogrupoid; }
  int getgrupoid() const { return grupoid; }
  int getcontratogrupo() const { return contratogrupo; }
  int getno_integrantes() const { return no_integrantes; }
  const char* gettipoprestamoid() const { return tipoprestamoid; }
  int getno_de_amor() const { return no_de_amor; }
  int getdias_de_cobro() const { return dias_de_cobro; }
  int getmeses_de_cobro() const { return meses_de_cobro; }
  int getdia_mes_cobro() const { return dia_mes_cobro; }
  const date& getfecha() const { return fecha; }
  const date& getfechavencimiento() const { return fechavencimiento; }
  Dinero getmontogrupal() const { return comoDinero(montogrupal); }
  Dinero getsaldogrupal() const { return comoDinero(saldogrupal); }
  const char* getclaveestadocredito() const { return claveestadocredito; }

  void Fill(int fila);
  void AddNew();
  // Both dates must be real days: a date never typed is refused here
  // rather than sent as day 0.
  bool Check() const;

private:
  int contratogrupoid = 0;
  int grupoid = 0;
  int contratogrupo = 0;
  int no_integrantes = 0;
  CampoTexto<3> tipoprestamoid;
  int no_de_amor = 0;
  int dias_de_cobro = 0;
  int meses_de_cobro = 0;
  int dia_mes_cobro = 0;
  date fecha;
  date fechavencimiento;
  double montogrupal = 0;
  double saldogrupal = 0;
  CampoTexto<3> claveestadocredito;
};

// The contract the group contract dialog fills and stores.
extern ccontratogrupo contratogrupo;

// The last instalment's day: every `dias` days when there are any; else on
// day `diaMes` of the month, every `meses` months (a day past a month's end
// is its last day); else the contract's own day.
date vencimientoContrato(const date& fecha, int amortizaciones, int dias, int meses, int diaMes);

#endif
