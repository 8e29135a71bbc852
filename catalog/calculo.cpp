/*
 * Moves one formula record between its fields and the server's select, insert, update and delete
 * functions. Setters pass DataChanged along with the field they assign, while Fill and Clear reset
 * both state flags. Check is a separate step that throws on the first missing text.
 */
#include "catalog/calculo.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

// The numeric members have no initializers of their own, so Clear gives them their first values.
cCalculo::cCalculo() { Clear(); }

// Fields are filled directly and not through the setters, so the state flags stay as the caller
// passed them.
cCalculo::cCalculo(long id, const char* descripcion, double saldoInsoluto, long dias, double tasaNormal,
                   double tasaMoratorio, const char* formula, bool changed, bool isNew)
    : cRegistro(changed, isNew),
      CalculoID(id),
      SaldoInsoluto(saldoInsoluto),
      Dias(dias),
      TasaIntNormal(tasaNormal),
      TasaIntMoratorio(tasaMoratorio) {
  copiaCampo(DescripcionCalculo, descripcion);
  copiaCampo(Formula, formula);
}

void cCalculo::setCalculoID(long valor) { asignaValor(CalculoID, valor, DataChanged); }
void cCalculo::setDescripcionCalculo(const char* valor) {
  asignaTexto(DescripcionCalculo, valor, DataChanged);
}
void cCalculo::setSaldoInsoluto(double valor) { asignaValor(SaldoInsoluto, valor, DataChanged); }
void cCalculo::setDias(long valor) { asignaValor(Dias, valor, DataChanged); }
void cCalculo::setTasaIntNormal(double valor) { asignaValor(TasaIntNormal, valor, DataChanged); }
void cCalculo::setTasaIntMoratorio(double valor) { asignaValor(TasaIntMoratorio, valor, DataChanged); }
void cCalculo::setFormula(const char* valor) { asignaTexto(Formula, valor, DataChanged); }

// Column 2 is not kept.
void cCalculo::Fill(int fila) {
  // Reads from the shared result res, which must still hold the wanted rows when Fill is called.
  const FilaResultado f(res, fila);
  leeColumnas(f, 0, CalculoID, DescripcionCalculo);
  // Columns 3 to 7 follow the server's order, with the balance last, unlike the constructor's
  // parameters.
  leeColumnas(f, 3, Dias, TasaIntNormal, TasaIntMoratorio, Formula, SaldoInsoluto);
  DataChanged = EsNuevo = false;
}

void cCalculo::Find() {
  // Id 0 stands for no record. LoadCalculos passes 0 to this same server function to fetch the
  // whole catalog, so it must not be sent for a single search.
  if (CalculoID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spscalculo(%li);", CalculoID));
}

void cCalculo::AddNew() {
  // The server's answer carries the new id, which leeId puts into CalculoID.
  escribeRegistro(*this, sqlf("select spicalculo('%s','%s');", DescripcionCalculo, Formula), Traza::No,
                  leeId(CalculoID));
}

void cCalculo::Update() {
  escribeRegistro(*this, sqlf("select spucalculo(%li,'%s','%s');", CalculoID, DescripcionCalculo, Formula));
}

void cCalculo::Delete() {
  // A record without an id has nothing to delete on the server, so the call ends quietly.
  if (CalculoID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdcalculo(%li);", CalculoID), conexionDe(*this));
}

// Returns true or throws, never false, so callers learn of a missing text through ErrorTexto.
bool cCalculo::Check() const {
  if (!*DescripcionCalculo) throw ErrorTexto("No se especifico el calculo");
  if (!*Formula) throw ErrorTexto("No se especifico la formula");
  return true;
}

void cCalculo::Clear() {
  CalculoID = Dias = 0;
  SaldoInsoluto = TasaIntNormal = TasaIntMoratorio = 0;
  *DescripcionCalculo = *Formula = '\0';
  DataChanged = EsNuevo = false;
}
