/*
 * Declares the record for one tally row and its storage operations. A caller fills the row through
 * the setters, which pass DataChanged along so that an edit can be marked, before AddNew() or
 * Update() sends the values. Find() and Fill() work the other way, bringing a stored row back into
 * the fields.
 */
#ifndef CASHDESK_SABANA_H
#define CASHDESK_SABANA_H

#include <string>

#include "foundation/date.h"
#include "foundation/registro.h"

// One row of a receipt's denomination tally: how many pieces of a banknote
// or coin (codes 1 to 14), or a cheque (15) or transfer (16) amount, the
// member handed in (0) or was handed back (1).
class cSabana : public cRegistro {
public:
  // The numeric fields have no initialisers of their own, so Clear() gives them their first
  // values; a field added below needs a line there too.
  cSabana() { Clear(); }
  void Copy(const cSabana& otro) { *this = otro; }

  // Sorts by denomination code only, so two rows of one code rank as equal even with different
  // directions or amounts.
  bool operator>(const cSabana& otro) const { return DenominacionID > otro.DenominacionID; }
  bool operator<=(const cSabana& otro) const { return !(*this > otro); }

  void setSabanaID(long valor) { asignaValor(SabanaID, valor, DataChanged); }
  void setDenominacionID(int valor) { asignaValor(DenominacionID, valor, DataChanged); }
  void setSocioID(long valor) { asignaValor(SocioID, valor, DataChanged); }
  void setSerieCaja(const char* valor) { asignaTexto(SerieCaja, valor, DataChanged); }
  void setReferenciaCaja(long valor) { asignaValor(ReferenciaCaja, valor, DataChanged); }
  void setFecha(const date& valor);
  void setValor(Dinero valor) { asignaMonto(Valor, valor, DataChanged); }
  void setValor(double valor) { asignaMonto(Valor, valor, DataChanged); }
  void setCantidad(int valor) { asignaValor(Cantidad, valor, DataChanged); }
  void setEntradaSalida(int valor) { asignaValor(EntradaSalida, valor, DataChanged); }
  void setNumCheque(const char* valor) { asignaTexto(NumCheque, valor, DataChanged); }
  void setBanco(const char* valor) { asignaTexto(Banco, valor, DataChanged); }
  void setNoCta(const char* valor) { asignaTexto(NoCta, valor, DataChanged); }
  void setReferenciabanco(const char* valor) { asignaTexto(Referenciabanco, valor, DataChanged); }
  void setFoliogrupal(long valor) { asignaValor(Foliogrupal, valor, DataChanged); }

  long getSabanaID() const { return SabanaID; }
  int getDenominacionID() const { return DenominacionID; }
  long getSocioID() const { return SocioID; }
  const char* getSerieCaja() const { return SerieCaja; }
  long getReferenciaCaja() const { return ReferenciaCaja; }
  date getFecha() const { return Fecha; }
  // The amount is held as a double and handed out as Dinero, which is what Check() and valores()
  // work with.
  Dinero getValor() const { return comoDinero(Valor); }
  int getCantidad() const { return Cantidad; }
  int getEntradaSalida() const { return EntradaSalida; }
  const char* getNumCheque() const { return NumCheque; }
  const char* getBanco() const { return Banco; }
  const char* getNoCta() const { return NoCta; }
  const char* getReferenciabanco() const { return Referenciabanco; }
  long getFoliogrupal() const { return Foliogrupal; }

  // A freshly cleared row does not meet these conditions, since its denomination, value and
  // quantity are all 0.
  bool Check() const;
  void AddNew();
  void Update();
  void Delete();
  void Find();
  void Fill(int fila);
  void Clear();

private:
  // The thirteen values insert and update share, from the denomination on.
  std::string valores() const;

  // Stays 0 until a stored row's key is set or loaded; Delete() and Find() do nothing at 0.
  long SabanaID;
  int DenominacionID;
  long SocioID;
  CampoTexto<3> SerieCaja;
  long ReferenciaCaja;
  date Fecha;
  double Valor;
  int Cantidad;
  int EntradaSalida;
  CampoTexto<10> NumCheque;
  CampoTexto<50> Banco;
  CampoTexto<20> NoCta;
  CampoTexto<20> Referenciabanco;
  long Foliogrupal;
};

#endif
