#ifndef COLLECTIONS_GESTION_H
#define COLLECTIONS_GESTION_H

#include <string>

#include "foundation/date.h"
#include "foundation/mstring.h"
#include "foundation/registro.h"

// One recorded step of the work on an overdue loan: a call, a notice, an
// agreement, a visit, a note or a legal step, with its date, who did it,
// what was done and what came of it.
class cGestion : public cRegistro {
public:
  cGestion() { Clear(); }
  cGestion(long gestionId, long prestamoId, const date& fechaGestion, int tipoGestionId, const char* realiza,
           const char* textoGestion, const char* textoResultado, bool changed, bool isNew);

  void setGestionID(long valor) { asignaValor(GestionID, valor, DataChanged); }
  void setPrestamoID(long valor) { asignaValor(PrestamoID, valor, DataChanged); }
  void setFechaGestion(const date& valor) { asignaValor(FechaGestion, valor, DataChanged); }
  void setTipoGestionID(int valor) { asignaValor(TipoGestionID, valor, DataChanged); }
  void setRealiza(const char* valor) { asignaTexto(Realiza, valor, DataChanged); }
  void setTextoGestion(const char* valor) { TextoGestion = valor ? valor : ""; }
  void setTextoResultado(const char* valor) { TextoResultado = valor ? valor : ""; }

  long getGestionID() const { return GestionID; }
  long getPrestamoID() const { return PrestamoID; }
  date getFechaGestion() const { return FechaGestion; }
  int getTipoGestionID() const { return TipoGestionID; }
  const char* getRealiza() const { return Realiza; }
  Texto getTextoGestion() const { return Texto(TextoGestion.c_str()); }
  Texto getTextoResultado() const { return Texto(TextoResultado.c_str()); }
  const char* clase() const { return "Gestion"; }

  void Fill(int fila);
  void Find();
  bool Check() const;
  void AddNew();
  void Update();
  void LoadTextoGestion();
  void LoadTextoResultado();
  void Clear();

  // The kinds of action, as the list shows them; the stored kind is the
  // position.
  static constexpr int kTipos = 6;
  static const char* const Tipos[kTipos];

private:
  long GestionID;
  long PrestamoID;
  date FechaGestion;
  int TipoGestionID;
  CampoTexto<40> Realiza;
  std::string TextoGestion;
  std::string TextoResultado;
};

#endif
