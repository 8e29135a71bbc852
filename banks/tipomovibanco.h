#ifndef BANKS_TIPOMOVIBANCO_H
#define BANKS_TIPOMOVIBANCO_H

#include "foundation/registro.h"

// A kind of bank movement: its two-character key, description and whether
// it raises ("+") or lowers ("-") the account's balance.
class cTipoMoviBanco : public cRegistro {
public:
  cTipoMoviBanco() { Clear(); }

  void setTipoMoviBancoID(const char* valor);
  void setDescriTipoMoviBanco(const char* valor);
  void setOperacionSumaResta(const char* valor);

  const char* getTipoMoviBancoID() const { return TipoMoviBancoID; }
  const char* getDescriTipoMoviBanco() const { return DescriTipoMoviBanco; }
  const char* getOperacionSumaResta() const { return OperacionSumaResta; }
  const char* clase() const { return "Tipo de Movimientos Bancarios"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  CampoTexto<2> TipoMoviBancoID;
  CampoTexto<30> DescriTipoMoviBanco;
  CampoTexto<1> OperacionSumaResta;
};

#endif
