#include "savings/tipomovimiento.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"

// The columns come in the select function's order, not the fields'.
void cTipoMovimiento::Fill(int fila) {
  leeColumnas(FilaResultado(res, fila), 0, TipoMovimientoID, CuentaDeposito, CuentaRetiro, CuentaIntPagado,
              CuentaIntCobrado, CuentaIvaMovimiento, CuentaISR, DescTipoMovimiento, AplicaSaldo, TipoPoliza,
              AceptaDeposito, AceptaRetiro, TasaInteres, CuentaOrdenAcredor, CuentaOrdenDeudor, CuentaOrden,
              CuentaProvisionISR, Comision, Porcomision, Porivacomision, CuentaComision, CuentaIvaComision,
              DesglosaIva);
  limpiaMarcas();
}
