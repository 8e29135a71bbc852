#include "admin/tasainteres.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"

cTasaInteres::cTasaInteres(int id, const char* tipotasa, const date& inicial, const date& final,
                           double valor1, double valor2, bool changed)
    : cRegistro(changed),
      tasavariableid(id),
      fechainicial(inicial),
      fechafinal(final),
      valor1(valor1),
      valor2(valor2) {
  copiaCampo(this->tipotasa, tipotasa);
}

void cTasaInteres::Fill(int fila) {
  leeColumnas(FilaResultado(res, fila), 0, tasavariableid, tipotasa, fechainicial, fechafinal, valor1,
              valor2);
  limpiaMarcas();
}
