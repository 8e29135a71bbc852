#ifndef ADMIN_TASAINTERES_H
#define ADMIN_TASAINTERES_H

#include "foundation/date.h"
#include "foundation/registro.h"

// One value of a variable interest rate: for a rate type, the period it
// holds and its two values. The server numbers them (`tasavariableid`).
class cTasaInteres : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  cTasaInteres() = default;
  cTasaInteres(int id, const char* tipotasa, const date& inicial, const date& final, double valor1,
               double valor2, bool changed);
  void Copy(const cTasaInteres& otro) { *this = otro; }

  int getTasainteresId() const { return tasavariableid; }
  const char* getTipotasa() const { return tipotasa; }
  date getFechainicial() const { return fechainicial; }
  date getFechafinal() const { return fechafinal; }
  double getValor1() const { return valor1; }
  double getValor2() const { return valor2; }
  const char* clase() const { return "tasasinteres"; }

  void Fill(int fila);

private:
  int tasavariableid = 0;
  CampoTexto<59> tipotasa;
  date fechainicial;
  date fechafinal;
  double valor1 = 0;
  double valor2 = 0;
};

#endif
