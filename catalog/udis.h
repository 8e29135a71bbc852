#ifndef CATALOG_UDIS_H
#define CATALOG_UDIS_H

#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/registro.h"

// The value of the UDI investment unit on one day.
class cUdis : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  cUdis();
  cUdis(const date& fecha, double valor, bool changed, bool isNew);
  void Copy(const cUdis& otro) { *this = otro; }

  void setFecha(date valor);
  void setValor(double valor);

  date getFecha() const { return Fecha; }
  double getValor() const { return Valor; }
  const char* clase() const { return "Udis"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  date Fecha;
  double Valor;
};

#endif
