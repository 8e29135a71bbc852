/*
 * Runs one of two balance queries into a shared list. Both must return the same ten columns, since
 * Fill reads them by position.
 */
#include "savings/consultamov.h"

#include <cstring>

#include <fx.h>
#include "catalog/cargador.h"
#include "foundation/conexiones.h"
#include "foundation/sql.h"

bool cConsultaMov::operator>(const cConsultaMov& otra) const {
  return std::strcmp(ClaveSocioInt, otra.ClaveSocioInt) > 0;
}

void cConsultaMov::Fill(int fila) {
  const FilaResultado r(res, fila);
  r.copia(0, ClaveSocioInt);
  r.copia(1, NombreSocio);
  // Slot i takes its balance from column 2 + i and its date from column 6 + i, so slot 3 reads
  // columns 5 and 9.
  for (int i = 0; i < 4; ++i) {
    Saldo[i] = r.monto(2 + i).aReal();
    Fecha[i] = r.fecha(6 + i);
  }
}

namespace Catalogo {

lista<cConsultaMov> ConsultaMov;

void LoadConsultaMov(const char* desde, const char* hasta, const char* tipo1, const char* tipo2,
                     const char* tipo3, const char* tipo4, const char* fecha, bool consolidado) {
  // The consolidated query takes no key range, so desde and hasta are ignored there.
  cargaLista(ConsultaMov, consolidado
                              ? sqlf("SELECT * FROM consultamovdc('%s','%s','%s','%s','%.10s');", tipo1,
                                     tipo2, tipo3, tipo4, fecha)
                              : sqlf("SELECT * FROM spconsultamovd('%s','%s','%s','%s','%s','%s','%.10s');",
                                     desde, hasta, tipo1, tipo2, tipo3, tipo4, fecha));
}

}  // namespace Catalogo
