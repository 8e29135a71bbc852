/*
 * Keeps an account code and a drop-down of the cached chart in step. Items and accounts correspond
 * by position because llena appends the accounts in the map's own order, and muestra and
 * tomaDeLista both depend on that.
 */
#include "accounting/cuentaelegible.h"

#include "accounting/catalogo_cuentas.h"
#include "accounting/wbusqueda.h"
#include "foundation/desplegables.h"

void CuentaElegible::llena(std::vector<CuentaElegible>& cuentas) {
  for (const auto& [posicion, cuenta] : Catalogo::Catalogo_Ctas) {
    const FXString linea = FXStringFormat("%.18s  %.29s", cuenta.getCuentaID(), cuenta.getCuentaNombre());
    for (CuentaElegible& c : cuentas) c.desplegable->appendItem(linea);
  }
}

void CuentaElegible::muestra(const char* codigo) {
  const int posicion = posicionEn(Catalogo::Catalogo_Ctas, [codigo](const cCatalogo_Ctas& c) {
    return mismaClave(c.getCuentaID(), codigo);
  });
  // Under Primera an unknown code shows the first account, while valor still keeps the code
  // itself.
  situa(desplegable, posicion < 0 && regla == Ausente::Primera ? 0 : posicion);
  valor = codigo;
}

void CuentaElegible::limpia() {
  valor = FXString::null;
  situa(desplegable, -1);
}

void CuentaElegible::tomaDeLista() {
  const cCatalogo_Ctas* cuenta = elegido(Catalogo::Catalogo_Ctas, desplegable);
  if (cuenta) valor = cuenta->getCuentaID();
}

void CuentaElegible::busca(FXWindow* duena) { muestra(eligeCuenta(duena, valor).text()); }
