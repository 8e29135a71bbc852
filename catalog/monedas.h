/*
 * Declares a currency record that holds its own fields instead of using a descriptor-driven base.
 * Callers set values, then Check, AddNew or Update; Find reads a row back by code.
 */
#ifndef CATALOG_MONEDAS_H
#define CATALOG_MONEDAS_H

#include "foundation/engine.h"
#include "foundation/registro.h"

// A currency: the two-letter code the user gives it, its name and its value.
class cMonedas : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  cMonedas();
  cMonedas(const char* id, const char* descri, double valor, bool changed, bool isNew);
  void Copy(const cMonedas& otro) { *this = otro; }

  void setMonedaID(const char* valor);
  void setMonedaDescri(const char* valor);
  void setMonedaValor(double valor);

  const char* getMonedaID() const { return MonedaID; }
  const char* getMonedaDescri() const { return MonedaDescri; }
  double getMonedaValor() const { return MonedaValor; }
  const char* clase() const { return "Moneda"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  // Never answers false: the first bad field throws ErrorTexto with its message.
  bool Check() const;
  void Clear();

private:
  // The width matches the two-character padding the setter applies.
  CampoTexto<2> MonedaID;
  CampoTexto<31> MonedaDescri;
  double MonedaValor;
};

#endif
