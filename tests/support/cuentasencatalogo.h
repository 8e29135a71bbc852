#ifndef TESTS_SUPPORT_CUENTASENCATALOGO_H
#define TESTS_SUPPORT_CUENTASENCATALOGO_H

#include "accounting/catalogo_cuentas.h"

// The cached chart of the records' Check tests, codes as the chart keeps
// them (24 characters): kAcum rolls others up (type "B"), kAfec takes
// postings (type "A"); any other code is unknown to it.
inline const char* const kAcum = "ACUM                    ";
inline const char* const kAfec = "AFEC                    ";

class CuentasEnCatalogo {
public:
  CuentasEnCatalogo() {
    Catalogo::Catalogo_Ctas.clear();
    agrega(0, kAcum, "B");
    agrega(1, kAfec, "A");
  }
  ~CuentasEnCatalogo() { Catalogo::Catalogo_Ctas.clear(); }
  CuentasEnCatalogo(const CuentasEnCatalogo&) = delete;
  CuentasEnCatalogo& operator=(const CuentasEnCatalogo&) = delete;

private:
  static void agrega(int posicion, const char* codigo, const char* tipo) {
    cCatalogo_Ctas cuenta;
    cuenta.setCuentaID(codigo);
    cuenta.setTipo_Cta(tipo);
    Catalogo::Catalogo_Ctas[posicion] = cuenta;
  }
};

#endif
