#ifndef SAVINGS_TIPOMOVIMIENTO_H
#define SAVINGS_TIPOMOVIMIENTO_H

#include <string>

#include "foundation/registro.h"

// A movement type on a member's accounts (one savings or cash product): its
// code, description, flags, rate and the ledger accounts its movements post
// to. The commission group (amount, rates, its two accounts, whether VAT is
// broken out) is kept by the administration client, which checks, clears
// and writes it; the tellers' program reads it, copies it into cash lines
// and never writes it, and its Clear leaves it alone.
class cTipoMovimiento : public cRegistro {
public:
  // A code table of the login branch, whatever branch is linked.
  Conexion politica() const override { return Conexion::Local; }
  cTipoMovimiento() { Clear(); }
  void Copy(const cTipoMovimiento& otro) { *this = otro; }

  // The code is kept blank-padded to two characters ("A" is stored "A ").
  void setTipoMovimientoID(const char* valor);
  void setDescTipoMovimiento(const char* valor);
  void setAplicaSaldo(const char* valor);
  void setCuentaDeposito(const char* valor);
  void setCuentaRetiro(const char* valor);
  void setCuentaIntPagado(const char* valor);
  void setCuentaIntCobrado(const char* valor);
  void setCuentaIvaMovimiento(const char* valor);
  void setCuentaISR(const char* valor);
  void setTipoPoliza(const char* valor);
  void setAceptaDeposito(const char* valor);
  void setAceptaRetiro(const char* valor);
  void setTasaInteres(double valor);
  void setCuentaOrdenAcredor(const char* valor);
  void setCuentaOrdenDeudor(const char* valor);
  void setCuentaOrden(const char* valor);
  void setCuentaProvisionISR(const char* valor);
  void setComision(Dinero valor) { asignaMonto(Comision, valor, DataChanged); }
  void setComision(double valor) { asignaMonto(Comision, valor, DataChanged); }
  void setPorComision(double valor);
  void setPorIvaComision(double valor);
  void setCuentaComision(const char* valor);
  void setCuentaIvaComision(const char* valor);
  void setDesglosaIva(int valor);

  const char* getTipoMovimientoID() const { return TipoMovimientoID; }
  const char* getDescTipoMovimiento() const { return DescTipoMovimiento; }
  const char* getAplicaSaldo() const { return AplicaSaldo; }
  const char* getCuentaDeposito() const { return CuentaDeposito; }
  const char* getCuentaRetiro() const { return CuentaRetiro; }
  const char* getCuentaIntPagado() const { return CuentaIntPagado; }
  const char* getCuentaIntCobrado() const { return CuentaIntCobrado; }
  const char* getCuentaIvaMovimiento() const { return CuentaIvaMovimiento; }
  const char* getCuentaISR() const { return CuentaISR; }
  const char* getTipoPoliza() const { return TipoPoliza; }
  const char* getAceptaDeposito() const { return AceptaDeposito; }
  const char* getAceptaRetiro() const { return AceptaRetiro; }
  double getTasaInteres() const { return TasaInteres; }
  const char* getCuentaOrdenAcredor() const { return CuentaOrdenAcredor; }
  const char* getCuentaOrdenDeudor() const { return CuentaOrdenDeudor; }
  const char* getCuentaOrden() const { return CuentaOrden; }
  const char* getCuentaProvisionISR() const { return CuentaProvisionISR; }
  Dinero getComision() const { return comoDinero(Comision); }
  double getPorComision() const { return PorComision; }
  double getPorIvaComision() const { return PorIvaComision; }
  const char* getCuentaComision() const { return CuentaComision; }
  const char* getCuentaIvaComision() const { return CuentaIvaComision; }
  int getDesglosaIva() const { return DesglosaIva; }
  const char* clase() const { return "Tipo de Movimiento"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  std::string escritura(const char* funcion) const;

  CampoTexto<2> TipoMovimientoID;
  CampoTexto<30> DescTipoMovimiento;
  CampoTexto<1> AplicaSaldo;
  CampoTexto<24> CuentaDeposito;
  CampoTexto<24> CuentaRetiro;
  CampoTexto<24> CuentaIntPagado;
  CampoTexto<24> CuentaIntCobrado;
  CampoTexto<24> CuentaIvaMovimiento;
  CampoTexto<24> CuentaISR;
  CampoTexto<1> TipoPoliza;
  CampoTexto<1> AceptaDeposito;
  CampoTexto<1> AceptaRetiro;
  double TasaInteres = 0;
  CampoTexto<24> CuentaOrdenAcredor;
  CampoTexto<24> CuentaOrdenDeudor;
  CampoTexto<1> CuentaOrden;
  CampoTexto<24> CuentaProvisionISR;
  double Comision = 0;
  double PorComision = 0;
  double PorIvaComision = 0;
  CampoTexto<24> CuentaComision;
  CampoTexto<24> CuentaIvaComision;
  int DesglosaIva = 0;
};

#endif
