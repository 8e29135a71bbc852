#ifndef ACCOUNTING_ACTIVOS_H
#define ACCOUNTING_ACTIVOS_H

#include <string>

#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/registro.h"

// A fixed asset: its depreciation type, key, description, values, location
// and serial number, the parameters of its book and of its tax
// depreciation, its currency and its department. The methods and the
// department are the positions of the dialog's lists (methods 0 straight
// line, 1 sum of the years' digits, 2 double declining balance; departments
// 0 production, 1 sales, 2 administration). The server raises the
// accumulated figures when it posts a month's depreciation.
class cActivo : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  cActivo();

  void setActivoID(long valor);
  void setDepreciacionID(long valor);
  void setActivoClave(const char* valor);
  void setActivoDescripcion(const char* valor);
  void setActivo_Valor(double valor);
  void setPorcenVidaUtil(double valor);
  void setValorMercado(double valor);
  void setLocalizacion(const char* valor);
  void setActivoNoSerie(const char* valor);
  void setFecInicioDepConta(const date& valor);
  void setActivoTasaConta(double valor);
  void setActDepreAcumConta(double valor);
  void setActMetodoDepreConta(int valor);
  void setFecInicioDepFiscal(const date& valor);
  void setActDeduccionInme(const char* valor);
  void setActivoTasaFiscal(double valor);
  void setActDepreAcumFiscal(double valor);
  void setActMetodoDepreFiscal(int valor);
  void setActMonMaxDeduFiscal(double valor);
  void setMontoOriginal(double valor);
  void setMonedaID(const char* valor);
  void setDepartamento(int valor);

  long getActivoID() const { return ActivoID; }
  long getDepreciacionID() const { return DepreciacionID; }
  const char* getActivoClave() const { return ActivoClave; }
  const char* getActivoDescripcion() const { return ActivoDescripcion; }
  double getActivo_Valor() const { return Activo_Valor; }
  double getPorcenVidaUtil() const { return PorcenVidaUtil; }
  double getValorMercado() const { return ValorMercado; }
  const char* getLocalizacion() const { return Localizacion; }
  const char* getActivoNoSerie() const { return ActivoNoSerie; }
  date getFecInicioDepConta() const { return FecInicioDepConta; }
  double getActivoTasaConta() const { return ActivoTasaConta; }
  double getActDepreAcumConta() const { return ActDepreAcumConta; }
  int getActMetodoDepreConta() const { return ActMetodoDepreConta; }
  date getFecInicioDepFiscal() const { return FecInicioDepFiscal; }
  const char* getActDeduccionInme() const { return ActDeduccionInme; }
  double getActivoTasaFiscal() const { return ActivoTasaFiscal; }
  double getActDepreAcumFiscal() const { return ActDepreAcumFiscal; }
  int getActMetodoDepreFiscal() const { return ActMetodoDepreFiscal; }
  double getActMonMaxDeduFiscal() const { return ActMonMaxDeduFiscal; }
  double getMontoOriginal() const { return MontoOriginal; }
  const char* getMonedaID() const { return MonedaID; }
  int getDepartamento() const { return Departamento; }
  const char* clase() const { return "Activos"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  // The 21 values from the type to the department, as the statements send
  // them: amounts rounded to cents, rates whole, dates yyyy-mm-dd.
  std::string valores() const;

  long ActivoID;
  long DepreciacionID;
  CampoTexto<20> ActivoClave;
  CampoTexto<255> ActivoDescripcion;
  double Activo_Valor;
  double PorcenVidaUtil;
  double ValorMercado;
  CampoTexto<50> Localizacion;
  CampoTexto<20> ActivoNoSerie;
  date FecInicioDepConta;
  double ActivoTasaConta;
  double ActDepreAcumConta;
  int ActMetodoDepreConta;
  date FecInicioDepFiscal;
  CampoTexto<1> ActDeduccionInme;
  double ActivoTasaFiscal;
  double ActDepreAcumFiscal;
  int ActMetodoDepreFiscal;
  double ActMonMaxDeduFiscal;
  double MontoOriginal;
  CampoTexto<2> MonedaID;
  int Departamento;
};

// The asset shown and edited in the asset dialog; it keeps its values from
// one opening of the dialog to the next.
extern cActivo activo;

#endif
