#include "savings/tipoinversion.h"

#include "foundation/conexiones.h"

void cTipoInversion::Fill(int fila) {
  const FilaResultado f(res, fila);
  f.copia(0, TipoInversionID);
  f.copia(1, CuentaRiesgoCred);
  f.copia(2, CuentaIntInverNoCob);
  CalculoID = f.entero(3);
  f.copia(4, CuentaPasivo);
  f.copia(5, CuentaPasivoVencida);
  f.copia(6, CuentaIntInver);
  f.copia(7, CuentaIvaInver);
  f.copia(8, DescTipoInversion);
  Tasa_Normal = f.real(9);
  Plazo = f.entero(10);
  f.copia(11, AplicaIvaInversion);
  AplicaISR = f.entero(12);
  ReinvierteInteres = f.entero(13);
  f.copia(14, TipoMovimientoID);
  f.copia(15, CuentaProvisionISR);
  ClasificacionID = f.entero(16);
  MontoMax = f.real(17);
  MontoMin = f.real(18);
  PlazoMax = f.entero(19);
  limpiaMarcas();
}
