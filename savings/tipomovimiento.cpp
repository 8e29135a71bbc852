#include "savings/tipomovimiento.h"

#include "foundation/conexiones.h"

// The columns come in the select function's order, not the fields'.
void cTipoMovimiento::Fill(int fila) {
  const FilaResultado f(res, fila);
  f.copia(0, TipoMovimientoID);
  f.copia(1, CuentaDeposito);
  f.copia(2, CuentaRetiro);
  f.copia(3, CuentaIntPagado);
  f.copia(4, CuentaIntCobrado);
  f.copia(5, CuentaIvaMovimiento);
  f.copia(6, CuentaISR);
  f.copia(7, DescTipoMovimiento);
  f.copia(8, AplicaSaldo);
  f.copia(9, TipoPoliza);
  f.copia(10, AceptaDeposito);
  f.copia(11, AceptaRetiro);
  TasaInteres = f.real(12);
  f.copia(13, CuentaOrdenAcredor);
  f.copia(14, CuentaOrdenDeudor);
  f.copia(15, CuentaOrden);
  f.copia(16, CuentaProvisionISR);
  Comision = f.real(17);
  Porcomision = f.real(18);
  Porivacomision = f.real(19);
  f.copia(20, CuentaComision);
  f.copia(21, CuentaIvaComision);
  DesglosaIva = f.entero(22);
  limpiaMarcas();
}
