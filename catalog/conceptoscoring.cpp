#include "catalog/conceptoscoring.h"

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

cConceptoScoring::cConceptoScoring() { Clear(); }

cConceptoScoring::cConceptoScoring(int id, const char* concepto, bool changed, bool isNew)
    : ConceptoScoringID(id), DataChanged(changed), EsNuevo(isNew) {
  copiaCampo(ConceptoScoring, concepto);
}

void cConceptoScoring::setConceptoScoringID(int valor) { asignaValor(ConceptoScoringID, valor, DataChanged); }
void cConceptoScoring::setConceptoScoring(const char* valor) {
  asignaTexto(ConceptoScoring, valor, DataChanged);
}

void cConceptoScoring::Fill(int fila) {
  const FilaResultado f(res, fila);
  ConceptoScoringID = f.entero(0);
  f.copia(1, ConceptoScoring);
  DataChanged = EsNuevo = false;
}

void cConceptoScoring::Find() {
  if (ConceptoScoringID <= 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsconceptoscoring(%i);", ConceptoScoringID), conn);
}

void cConceptoScoring::AddNew() {
  escribeRegistro(*this, sqlf("select spiconceptoscoring('%s');", ConceptoScoring), conn, Traza::No,
                  leeId(ConceptoScoringID));
}

// The update function has always received the id as a quoted text.
void cConceptoScoring::Update() {
  escribeRegistro(*this, sqlf("select spuconceptoscoring('%i','%s');", ConceptoScoringID, ConceptoScoring),
                  conn);
}

void cConceptoScoring::Delete() {
  if (ConceptoScoringID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdconceptoscoring(%i);", ConceptoScoringID), conn);
}

bool cConceptoScoring::Check() const {
  if (!*ConceptoScoring) throw ErrorTexto("No ha especificado el concepto");
  return true;
}

void cConceptoScoring::Clear() {
  ConceptoScoringID = 0;
  *ConceptoScoring = '\0';
  DataChanged = EsNuevo = false;
}
