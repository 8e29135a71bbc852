#ifndef ACCOUNTING_CATALOGO_CTAS_H
#define ACCOUNTING_CATALOGO_CTAS_H

#include <string>

#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/registro.h"

// One ledger account of the chart: its code, the summary account it
// accumulates into, its class, name, type, state, natural side, grouping
// digit and the year's balances. Always read and written on the local
// connection, even while a branch is linked. Sorted lists of accounts
// follow the code, byte by byte.
class cCatalogo_Ctas : public cRegistro {
public:
  // The chart of accounts is the login branch's, whatever branch is linked.
  Conexion politica() const override { return Conexion::Local; }
  cCatalogo_Ctas();
  void Copy(const cCatalogo_Ctas& otro) { *this = otro; }

  void setCuentaID(const char* valor);
  void setCuentaAcumula(const char* valor);
  void setIdentificacion(const char* valor);
  void setCuentaNombre(const char* valor);
  void setTipo_Cta(const char* valor);
  void setEstado_Cta(const char* valor);
  void setFecha_Estado(date valor);
  void setFecha_Ult_Mov(date valor);
  void setNaturaleza(const char* valor);
  void setDigito_Agrupador(double valor);
  void setSaldo_Inic_Ejer(double valor);
  void setCargos_Acum_Ejer(double valor);
  void setAbonos_Acum_Ejer(double valor);

  const char* getCuentaID() const { return CuentaID; }
  const char* getCuentaAcumula() const { return CuentaAcumula; }
  const char* getIdentificacion() const { return Identificacion; }
  const char* getCuentaNombre() const { return CuentaNombre; }
  const char* getTipo_Cta() const { return Tipo_Cta; }
  const char* getEstado_Cta() const { return Estado_Cta; }
  date getFecha_Estado() const { return Fecha_Estado; }
  date getFecha_Ult_Mov() const { return Fecha_Ult_Mov; }
  const char* getNaturaleza() const { return Naturaleza; }
  double getDigito_Agrupador() const { return Digito_Agrupador; }
  double getSaldo_Inic_Ejer() const { return Saldo_Inic_Ejer; }
  double getCargos_Acum_Ejer() const { return Cargos_Acum_Ejer; }
  double getAbonos_Acum_Ejer() const { return Abonos_Acum_Ejer; }
  const char* clase() const { return "Cuenta"; }

  bool operator>(const cCatalogo_Ctas& otra) const;
  bool operator<=(const cCatalogo_Ctas& otra) const;
  bool operator>=(const cCatalogo_Ctas& otra) const;
  bool operator==(const cCatalogo_Ctas& otra) const;

  void Fill(int fila);
  void Find();
  bool Check() const;
  void AddNew();
  void Update();
  void AddNewSucursales();
  void Delete();
  void Clear();

private:
  std::string sentenciaEscritura(const char* funcion, const char* fechaEstado, const char* fechaUltMov) const;

  CampoTexto<24> CuentaID;
  CampoTexto<24> CuentaAcumula;
  CampoTexto<1> Identificacion;
  CampoTexto<100> CuentaNombre;
  CampoTexto<1> Tipo_Cta;
  CampoTexto<3> Estado_Cta;
  date Fecha_Estado;
  date Fecha_Ult_Mov;
  CampoTexto<3> Naturaleza;
  double Digito_Agrupador;
  double Saldo_Inic_Ejer;
  double Cargos_Acum_Ejer;
  double Abonos_Acum_Ejer;
};

#endif
