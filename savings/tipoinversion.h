#ifndef SAVINGS_TIPOINVERSION_H
#define SAVINGS_TIPOINVERSION_H

#include "foundation/registro.h"

// An investment type (a term-deposit product): its rate, terms and amounts,
// the ledger accounts its investments post to, its formula, tax flags, cash
// movement type and class. Read through the catalog; its own window comes
// with the investment windows.
class cTipoInversion : public cRegistro {
public:
  cTipoInversion() = default;

  const char* getTipoInversionID() const { return TipoInversionID; }
  const char* getCuentaRiesgoCred() const { return CuentaRiesgoCred; }
  const char* getCuentaIntInverNoCob() const { return CuentaIntInverNoCob; }
  int getCalculoID() const { return CalculoID; }
  const char* getCuentaPasivo() const { return CuentaPasivo; }
  const char* getCuentaPasivoVencida() const { return CuentaPasivoVencida; }
  const char* getCuentaIntInver() const { return CuentaIntInver; }
  const char* getCuentaIvaInver() const { return CuentaIvaInver; }
  const char* getDescTipoInversion() const { return DescTipoInversion; }
  double getTasa_Normal() const { return Tasa_Normal; }
  double getMontoMax() const { return MontoMax; }
  double getMontoMin() const { return MontoMin; }
  int getPlazoMax() const { return PlazoMax; }
  int getPlazo() const { return Plazo; }
  const char* getAplicaIvaInversion() const { return AplicaIvaInversion; }
  int getAplicaISR() const { return AplicaISR; }
  int getReinvierteInteres() const { return ReinvierteInteres; }
  const char* getTipoMovimientoID() const { return TipoMovimientoID; }
  const char* getCuentaProvisionISR() const { return CuentaProvisionISR; }
  int getClasificacionID() const { return ClasificacionID; }
  const char* clase() const { return "Tipo de Inversión"; }

  void Fill(int fila);
  void Clear() { *this = cTipoInversion(); }

private:
  CampoTexto<3> TipoInversionID;
  CampoTexto<24> CuentaRiesgoCred;
  CampoTexto<24> CuentaIntInverNoCob;
  int CalculoID = 0;
  CampoTexto<24> CuentaPasivo;
  CampoTexto<24> CuentaPasivoVencida;
  CampoTexto<24> CuentaIntInver;
  CampoTexto<24> CuentaIvaInver;
  CampoTexto<31> DescTipoInversion;
  double Tasa_Normal = 0;  // rates and amounts as doubles, as every other record holds them
  double MontoMax = 0;
  double MontoMin = 0;
  int PlazoMax = 0;
  int Plazo = 0;
  CampoTexto<3> AplicaIvaInversion;
  int AplicaISR = 0;
  int ReinvierteInteres = 0;
  CampoTexto<2> TipoMovimientoID;
  CampoTexto<24> CuentaProvisionISR;
  int ClasificacionID = 0;
};

#endif
