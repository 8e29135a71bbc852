/*
 * Keeps one rate value in memory and notes whether it was edited. The setters pass DataChanged
 * along with the field, so edits should go through them; Fill and the constructor write the fields
 * directly.
 */
#ifndef ADMIN_TASAINTERES_H
#define ADMIN_TASAINTERES_H

#include "admin/tipotasainteres.h"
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
  // Assigns the whole object, the server's number included, so the copy refers to the same row.
  void Copy(const cTasaInteres& otro) { *this = otro; }

  int getTasainteresId() const { return tasavariableid; }
  const char* getTipotasa() const { return tipotasa; }
  date getFechainicial() const { return fechainicial; }
  date getFechafinal() const { return fechafinal; }
  double getValor1() const { return valor1; }
  double getValor2() const { return valor2; }
  const char* clase() const { return "tasasinteres"; }

  void setTasainteresId(int id) { asignaValor(tasavariableid, id, DataChanged); }
  // Pads before assigning, so "AD" reaches the field as "AD ", the same form as a stored code;
  // null becomes three spaces.
  void setTipotasa(const char* tipo) { asignaTexto(tipotasa, claveTipoTasa(tipo).c_str(), DataChanged); }
  void setFechainicial(const date& fecha) { asignaFecha(fechainicial, fecha); }
  void setFechafinal(const date& fecha) { asignaFecha(fechafinal, fecha); }
  void setValor1(double valor) { asignaValor(valor1, valor, DataChanged); }
  void setValor2(double valor) { asignaValor(valor2, valor, DataChanged); }

  void Fill(int fila);
  void Check() const;
  void Find();
  void AddNew();
  void Update();
  void Delete();

private:
  void asignaFecha(date& campo, const date& fecha);

  // Stays 0 until the server numbers the record; Find and Delete do nothing while it is 0.
  int tasavariableid = 0;
  CampoTexto<59> tipotasa;
  date fechainicial;
  date fechafinal;
  double valor1 = 0;
  double valor2 = 0;
};

#endif
