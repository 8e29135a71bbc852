#ifndef CATALOG_UDIS_H
#define CATALOG_UDIS_H

#include <string>

#include "catalog/registrodia.h"

// The value of the UDI investment unit on one day.
class cUdis : public cRegistroDia {
public:
  cUdis() : cRegistroDia(tabla), Valor(0) {}
  cUdis(const date& fecha, double valor, bool changed, bool isNew)
      : cRegistroDia(tabla, fecha, changed, isNew), Valor(valor) {}
  void Copy(const cUdis& otro) { *this = otro; }

  void setValor(double valor) { asignaValor(Valor, valor, DataChanged); }
  double getValor() const { return Valor; }

  void Fill(int fila) override;
  void AddNew();
  void Update();
  bool Check() const;
  void Clear();

private:
  // Insert and update send the day and the value.
  std::string sentencia(const char* formato) const;

  static const Tabla tabla;
  double Valor;
};

#endif
