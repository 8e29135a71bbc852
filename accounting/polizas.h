#ifndef ACCOUNTING_POLIZAS_H
#define ACCOUNTING_POLIZAS_H

#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/registro.h"

// One row of the voucher search: a light copy of a voucher header. Lists of
// rows keep them in voucher-number order.
class cPolizas : public cRegistro {
public:
  // The books of the branch in use: the linked one while a branch link is
  // active.
  Conexion politica() const override { return Conexion::SigueEnlace; }
  cPolizas();
  void Copy(const cPolizas& otro) { *this = otro; }

  void setPolizaID(long valor);
  void setNumero_Poliza(long valor);
  void setReferencia(long valor);
  void setSerie(const char* valor);
  void setFecha(date valor);
  void setTipo_Poliza(const char* valor);
  void setConcepto_Poliza(const char* valor);

  long getPolizaID() const { return PolizaID; }
  long getNumero_Poliza() const { return Numero_Poliza; }
  long getReferencia() const { return Referencia; }
  const char* getSerie() const { return Serie; }
  date getFecha() const { return Fecha; }
  const char* getTipo_Poliza() const { return Tipo_Poliza; }
  const char* getConcepto_Poliza() const { return Concepto_Poliza; }

  bool operator>(const cPolizas& otra) const { return Numero_Poliza > otra.Numero_Poliza; }
  bool operator<=(const cPolizas& otra) const { return Numero_Poliza <= otra.Numero_Poliza; }

  void Fill(int fila);

private:
  long PolizaID = 0;
  long Numero_Poliza = 0;
  long Referencia = 0;
  CampoTexto<2> Serie;
  date Fecha;
  CampoTexto<1> Tipo_Poliza;
  CampoTexto<255> Concepto_Poliza;
};

#endif
