#ifndef COLLECTIONS_COBROLEGAL_H
#define COLLECTIONS_COBROLEGAL_H

#include <string>

#include "foundation/date.h"
#include "foundation/mstring.h"
#include "foundation/registro.h"

// A loan handed to court: the lawyer in charge (by id), the kind of legal
// process (by its position in the catalog's list of kinds), the date, who
// recorded it, a description and the result.
class cCobroLegal : public cRegistro {
public:
  cCobroLegal() { Clear(); }
  cCobroLegal(int cobroLegalId, long prestamoId, int abogadoId, const date& fechaCobroLegal,
              int tipoCobroLegalId, const char* realiza, const char* textoCobroLegal,
              const char* textoResultado, bool changed, bool isNew);

  void setCobroLegalID(int valor) { asignaValor(CobroLegalID, valor, DataChanged); }
  void setPrestamoID(long valor) { asignaValor(PrestamoID, valor, DataChanged); }
  void setAbogadoID(int valor) { asignaValor(AbogadoID, valor, DataChanged); }
  void setFechaCobroLegal(const date& valor) { asignaValor(FechaCobroLegal, valor, DataChanged); }
  void setTipoCobroLegalID(int valor) { asignaValor(TipoCobroLegalID, valor, DataChanged); }
  void setRealiza(const char* valor) { asignaTexto(Realiza, valor, DataChanged); }
  void setTextoCobroLegal(const char* valor) { TextoCobroLegal = valor ? valor : ""; }
  void setTextoResultado(const char* valor) { TextoResultado = valor ? valor : ""; }

  int getCobroLegalID() const { return CobroLegalID; }
  long getPrestamoID() const { return PrestamoID; }
  // The lawyer kept when the dialog opens the record, so saving without
  // choosing one leaves it as stored.
  int getAbogadoID() const { return AbogadoID; }
  date getFechaCobroLegal() const { return FechaCobroLegal; }
  int getTipoCobroLegalID() const { return TipoCobroLegalID; }
  const char* getRealiza() const { return Realiza; }
  Texto getTextoCobroLegal() const { return Texto(TextoCobroLegal.c_str()); }
  Texto getTextoResultado() const { return Texto(TextoResultado.c_str()); }
  const char* clase() const { return "Cobro legal"; }

  void Fill(int fila);
  void Find();
  bool Check() const;
  void AddNew();
  void Update();
  void LoadTextoCobroLegal();
  void LoadTextoResultado();
  void Clear();

private:
  int CobroLegalID;
  long PrestamoID;
  int AbogadoID;
  date FechaCobroLegal;
  int TipoCobroLegalID;
  CampoTexto<40> Realiza;
  std::string TextoCobroLegal;
  std::string TextoResultado;
};

#endif
