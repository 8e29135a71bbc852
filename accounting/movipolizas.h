#ifndef ACCOUNTING_MOVIPOLIZAS_H
#define ACCOUNTING_MOVIPOLIZAS_H

#include "foundation/engine.h"
#include "foundation/registro.h"

// One line of a journal voucher: an account charged (Debe) or credited
// (Haber), its reference and description, and the loan or investment that
// caused it (0 for none). Lines live in their voucher's line map, which
// stores them when the voucher is saved.
class cMoviPolizas : public cRegistro {
public:
  // The books of the branch in use: the linked one while a branch link is
  // active.
  Conexion politica() const override { return Conexion::SigueEnlace; }
  cMoviPolizas();
  void Copy(const cMoviPolizas& otro) { *this = otro; }

  void setNumMovimiento(long valor);
  void setReferencia_Pol(long valor);
  void setIdentificacion(const char* valor);
  void setCuentaID(const char* valor);
  void setReferencia_Mov(const char* valor);
  void setTipo_Mov(const char* valor);
  void setDebe(Dinero valor) { asignaMonto(Debe, valor, DataChanged); }
  void setDebe(double valor) { asignaMonto(Debe, valor, DataChanged); }
  void setHaber(Dinero valor) { asignaMonto(Haber, valor, DataChanged); }
  void setHaber(double valor) { asignaMonto(Haber, valor, DataChanged); }
  void setDiario_Mov(const char* valor);
  void setIdentific_Descr(const char* valor);
  void setDescripcion(const char* valor);
  void setPrestamoID(long valor);
  void setInversionID(long valor);
  void setDeleted(bool valor) { Borrado = valor; }

  long getNumMovimiento() const { return NumMovimiento; }
  long getReferencia_Pol() const { return Referencia_Pol; }
  const char* getCuentaID() const { return CuentaID; }
  const char* getReferencia_Mov() const { return Referencia_Mov; }
  Dinero getDebe() const { return comoDinero(Debe); }
  Dinero getHaber() const { return comoDinero(Haber); }
  const char* getDescripcion() const { return Descripcion; }
  long getPrestamoID() const { return PrestamoID; }
  long getInversionID() const { return InversionID; }
  bool Deleted() const { return Borrado; }
  const char* clase() const { return "Movimiento de Poliza"; }

  void Fill(int fila);
  bool Check() const;
  void AddNew();
  void Update();
  void Delete();
  void Find();
  // Every field as a new line; the loan and investment links stay.
  void Clear();

private:
  long NumMovimiento;
  long Referencia_Pol;
  CampoTexto<1> Identificacion;
  CampoTexto<24> CuentaID;
  CampoTexto<8> Referencia_Mov;
  CampoTexto<3> Tipo_Mov;
  double Debe;
  double Haber;
  CampoTexto<3> Diario_Mov;
  CampoTexto<1> Identific_Descr;
  CampoTexto<29> Descripcion;
  long PrestamoID = 0;
  long InversionID = 0;
  bool Borrado;
};

#endif
