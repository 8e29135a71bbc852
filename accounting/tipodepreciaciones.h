#ifndef ACCOUNTING_TIPODEPRECIACIONES_H
#define ACCOUNTING_TIPODEPRECIACIONES_H

#include "foundation/engine.h"
#include "foundation/registro.h"

// A depreciation type: how a class of fixed assets depreciates (book and
// tax rates, maximum deductible, percentage, currency) and the four ledger
// accounts its assets post to: asset, accumulated depreciation, expense and
// write-off. The monthly vouchers are the server's; no client code
// computes with these rows.
class cTipoDepreciacion : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  cTipoDepreciacion();

  void setDepreciacionID(long valor);
  void setDepreDescripcion(const char* valor);
  void setDepreTasaContable(double valor);
  void setDepreTasaFiscal(double valor);
  void setMaximoDeducible(Dinero valor) { asignaMonto(MaximoDeducible, valor, DataChanged); }
  void setMaximoDeducible(double valor) { asignaMonto(MaximoDeducible, valor, DataChanged); }
  void setDepreMoneda(const char* valor);
  void setDeprePorcentaje(double valor);
  void setDepre_Activo(const char* valor);
  void setDepre_CtaDepre(const char* valor);
  void setDepre_CtaGasto(const char* valor);
  void setDepre_CtaBaja(const char* valor);

  long getDepreciacionID() const { return DepreciacionID; }
  const char* getDepreDescripcion() const { return DepreDescripcion; }
  double getDepreTasaContable() const { return DepreTasaContable; }
  double getDepreTasaFiscal() const { return DepreTasaFiscal; }
  Dinero getMaximoDeducible() const { return comoDinero(MaximoDeducible); }
  const char* getDepreMoneda() const { return DepreMoneda; }
  double getDeprePorcentaje() const { return DeprePorcentaje; }
  const char* getDepre_Activo() const { return Depre_Activo; }
  const char* getDepre_CtaDepre() const { return Depre_CtaDepre; }
  const char* getDepre_CtaGasto() const { return Depre_CtaGasto; }
  const char* getDepre_CtaBaja() const { return Depre_CtaBaja; }
  const char* clase() const { return "Tipo de Depreciacion"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  // The ten values of the insert, in its order, as the statement's text.
  std::string valores() const;

  long DepreciacionID;
  CampoTexto<31> DepreDescripcion;
  double DepreTasaContable;
  double DepreTasaFiscal;
  double MaximoDeducible;
  CampoTexto<2> DepreMoneda;
  double DeprePorcentaje;
  CampoTexto<24> Depre_Activo;
  CampoTexto<24> Depre_CtaDepre;
  CampoTexto<24> Depre_CtaGasto;
  CampoTexto<24> Depre_CtaBaja;
};

// The type shown and edited in the types dialog; it keeps its values from
// one opening of the dialog to the next.
extern cTipoDepreciacion depreciacion;

#endif
