/*
 * Loads, checks and writes one beneficiary through stored procedures, choosing each statement's
 * parameters by the kind of owner. Find fetches a record by its key and then reads the linked
 * person, while Fill copies one result row into the fields. AddNew and Update do nothing unless
 * DataChanged is set and Check passes; they then run the statement built by alta() or cambio(),
 * hand beneficiarioid to leeId and finish with escrito().
 */
#include "members/beneficiario.h"

#include <cstring>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

cBeneficiario::cBeneficiario() { Clear(); }

cBeneficiario::cBeneficiario(long beneficiarioId, long inversionId, long socioId, long sujetoId,
                             const char* parentescoDado, double porcentajeDado, long contratoId,
                             int esBeneficiario, int esRepresentante, int esCootitular, bool changed,
                             bool isNew, bool deleted)
    : beneficiarioid(beneficiarioId),
      inversionid(inversionId),
      contratoid(contratoId),
      esbeneficiario(esBeneficiario),
      esrepresentante(esRepresentante),
      escootitular(esCootitular) {
  // The person, relationship, share and state flags are inherited, so they cannot stand in the
  // initializer list and are set once the base exists.
  asignaVinculo(sujetoId, socioId, parentescoDado, porcentajeDado, changed, isNew, deleted);
}

// Two equal relationships make this false and operator<= true, so the two operators never agree on
// a pair.
bool cBeneficiario::operator>(const cBeneficiario& otro) const {
  return std::strcmp(parentesco, otro.parentesco) > 0;
}

bool cBeneficiario::operator<=(const cBeneficiario& otro) const {
  return std::strcmp(parentesco, otro.parentesco) <= 0;
}

void cBeneficiario::Fill(int fila) {
  trazaTexto("Fill Beneficiario");
  const FilaResultado f(res, fila);
  beneficiarioid = f.largo(0);
  inversionid = f.largo(1);
  // Columns 2 to 5 hold the link; the numbers follow leeVinculo's parameter order, not the row's,
  // which is why 3 comes before 2.
  leeVinculo(f, 3, 2, 4, 5);
  leeColumnas(f, 6, contratoid, esbeneficiario, esrepresentante, escootitular);
}

void cBeneficiario::Find() {
  if (beneficiarioid == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsbeneficiario(%li);", beneficiarioid), nullptr, Traza::Si);
  // Needs the sujetoid of the record looked up, so it must follow buscaRegistro; a record marked
  // new has no person to read.
  if (!EsNuevo) leePersona(sujetoid);
}

bool cBeneficiario::Check() const {
  // The negated test also refuses NaN, which a plain "porcentaje <= 0" would let through. 100
  // passes; 0 and 100.5 throw.
  if (!(porcentaje > 0) || porcentaje > 100) throw ErrorTexto("El % debe ser entre 1 y 100");
  if (!*parentesco) throw ErrorTexto("No ha especificado la relación con el Socio");
  return true;
}

// The owner decides the form: a contract carries the three flags, an
// investment two, a PROCAMPO loan none; an absent member or investment is
// NULL.
std::string cBeneficiario::alta() const {
  // The contract is tested first and so wins: with contratoid 12 and inversionid 7 the statement
  // carries NULL for the investment and 12 after the share.
  if (contratoid > 0)
    return socioid > 0
               ? sqlf("select spibeneficiario(NULL,%li,%li,'%s',%m,%li,%i,%i,%i);", socioid, sujetoid,
                      parentesco, porcentaje, contratoid, esbeneficiario, esrepresentante, escootitular)
               : sqlf("select spibeneficiario(NULL,NULL,%li,'%s',%m,%li,%i,%i,%i);", sujetoid, parentesco,
                      porcentaje, contratoid, esbeneficiario, esrepresentante, escootitular);
  if (inversionid > 0)
    return socioid != 0 ? sqlf("select spibeneficiario(%li,%li,%li,'%s',%m,%i,%i);", inversionid, socioid,
                               sujetoid, parentesco, porcentaje, esbeneficiario, escootitular)
                        : sqlf("select spibeneficiario(%li,NULL,%li,'%s',%m,%i,%i);", inversionid, sujetoid,
                               parentesco, porcentaje, esbeneficiario, escootitular);
  return socioid != 0
             ? sqlf("select spibeneficiario(NULL,%li,%li,'%s',%m);", socioid, sujetoid, parentesco,
                    porcentaje)
             : sqlf("select spibeneficiario(NULL,NULL,%li,'%s',%m);", sujetoid, parentesco, porcentaje);
}

// The beneficiary's key goes first and the values follow in alta()'s order. As there, a contract
// takes precedence over an investment, and esrepresentante travels only with a contract.
std::string cBeneficiario::cambio() const {
  if (contratoid > 0)
    return sqlf("select spubeneficiario(%li,NULL,%li,%li,'%s',%m,%li,%i,%i,%i);", beneficiarioid, socioid,
                sujetoid, parentesco, porcentaje, contratoid, esbeneficiario, esrepresentante, escootitular);
  if (socioid != 0)
    return sqlf("select spubeneficiario(%li,%li,%li,%li,'%s',%m,%i,%i);", beneficiarioid, inversionid,
                socioid, sujetoid, parentesco, porcentaje, esbeneficiario, escootitular);
  return sqlf("select spubeneficiario(%li,%li,NULL,%li,'%s',%m,%i,%i);", beneficiarioid, inversionid,
              sujetoid, parentesco, porcentaje, esbeneficiario, escootitular);
}

void cBeneficiario::AddNew() {
  // Check reports a broken rule by throwing, so a silent return here means that nothing had
  // changed.
  if (!DataChanged || !Check()) return;
  guardaOComoEstaba(
      [this] {
        trazaTexto("AGREGANDO BENEFICIARIO ...");
        // The person goes first because the insert refers to it by sujetoid; a key still 0
        // afterwards stops the work before alta() is built.
        guardaPersonaSiFalta();
        if (sujetoid == 0) throw ErrorTexto("No se especifico la clave del sujeto");
        ejecutaEscritura(alta(), conexionDe(*this), Traza::Si, leeId(beneficiarioid));
      },
      *this, static_cast<cSujeto&>(*this), Bienes);
  escrito();
}

// The person is not rewritten with the beneficiary.
void cBeneficiario::Update() {
  if (!DataChanged || !Check()) return;
  ejecutaEscritura(cambio(), conexionDe(*this), Traza::Si, leeId(beneficiarioid));
  escrito();
}

void cBeneficiario::Delete() {
  // Key 0 means that there is no stored row to delete.
  if (beneficiarioid == 0) return;
  ejecutaEscritura(sqlf("SELECT spdbeneficiario(%li);", beneficiarioid), conexionDe(*this));
}

void cBeneficiario::Clear() {
  beneficiarioid = inversionid = contratoid = 0;
  esbeneficiario = esrepresentante = escootitular = 0;
  limpiaVinculo();
}
