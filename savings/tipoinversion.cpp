#include "savings/tipoinversion.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"

void cTipoInversion::Fill(int fila) {
  leeColumnas(FilaResultado(res, fila), 0, TipoInversionID, CuentaRiesgoCred, CuentaIntInverNoCob, CalculoID,
              CuentaPasivo, CuentaPasivoVencida, CuentaIntInver, CuentaIvaInver, DescTipoInversion,
              Tasa_Normal, Plazo, AplicaIvaInversion, AplicaISR, ReinvierteInteres, TipoMovimientoID,
              CuentaProvisionISR, ClasificacionID, MontoMax, MontoMin, PlazoMax);
  limpiaMarcas();
}
