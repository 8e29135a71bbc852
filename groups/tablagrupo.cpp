#include "groups/tablagrupo.h"

#include "foundation/engine.h"

void preparaTablaGrupo(FXTable& tabla, int filas, std::initializer_list<ColumnaTabla> columnas, FXColor par) {
  preparaTablaRayada(tabla, filas, columnas, par, FXRGB(240, 255, 240), 0);
}

void llenaTablaGrupo(FXTable& tabla, const Resultado& filas, std::initializer_list<ColumnaTabla> columnas,
                     FXColor par, int aLaDerecha) {
  const int n = filas.filas();
  const int columnasMostradas = static_cast<int>(columnas.size());
  preparaTablaGrupo(tabla, n + 2, columnas, par);
  for (int i = 0; i < n; ++i) {
    for (int c = 0; c < columnasMostradas; ++c) {
      tabla.setItemText(i, c, PQgetvalue(filas.get(), i, c));
      if (c != aLaDerecha) tabla.setItemJustify(i, c, FXTableItem::LEFT);
    }
  }
}
