#ifndef CATALOG_CONCEPTOSCORING_H
#define CATALOG_CONCEPTOSCORING_H

#include "foundation/engine.h"

// A concept of the credit scoring; the server numbers them.
class cConceptoScoring : public Engine {
public:
  cConceptoScoring();
  cConceptoScoring(int id, const char* concepto, bool changed, bool isNew);
  void Copy(const cConceptoScoring& otro) { *this = otro; }

  void setConceptoScoringID(int valor);
  void setConceptoScoring(const char* valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  int getConceptoScoringID() const { return ConceptoScoringID; }
  const char* getConceptoScoring() const { return ConceptoScoring; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }
  const char* clase() const { return "Concepto Scoring"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  int ConceptoScoringID;
  char ConceptoScoring[21];
  bool DataChanged;
  bool EsNuevo;
};

#endif
