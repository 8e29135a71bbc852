/*
 * Gives the generic id-and-text record the names used for scoring concepts; every accessor
 * forwards to the base.
 */
#ifndef CATALOG_CONCEPTOSCORING_H
#define CATALOG_CONCEPTOSCORING_H

#include "catalog/idtexto.h"

// A concept of the credit scoring; the server numbers them.
class cConceptoScoring : public cIdTexto {
public:
  cConceptoScoring() : cIdTexto(tabla) {}
  cConceptoScoring(int id, const char* concepto, bool changed, bool isNew)
      : cIdTexto(tabla, id, concepto, changed, isNew) {}
  void Copy(const cConceptoScoring& otro) { *this = otro; }

  void setConceptoScoringID(int valor) { setId(valor); }
  void setConceptoScoring(const char* valor) { setTexto(valor); }
  // Callers get an int, so ids have to stay within its range.
  int getConceptoScoringID() const { return static_cast<int>(getId()); }
  const char* getConceptoScoring() const { return getTexto(); }

private:
  // One descriptor serves all the records, passed to the base by both constructors.
  static const Tabla tabla;
};

#endif
