/*
 * Stores the link between a person and an application, together with the roles and the share.
 * AddNew and Update return silently when nothing has changed; otherwise they run Check and then
 * write the person before the relation, whose row needs the person's id. Both writes run inside
 * guardaOComoEstaba, which receives the relation, the person and the goods because a save can
 * alter them in memory.
 */
#include "members/relacion.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

cRelacion::cRelacion() { Clear(); }

cRelacion::cRelacion(long relacionId, long solicitudIngresoId, long sujetoId, long socioId,
                     const char* parentescoDado, double porcentajeDado, int esBeneficiario,
                     int esReferenciaPersonal, int esRepresentante, int esCotitular, int tipoRelacion,
                     bool changed, bool isNew, bool deleted)
    : relacionid(relacionId),
      solicitudingresoid(solicitudIngresoId),
      esbeneficiario(esBeneficiario),
      esreferenciapersonal(esReferenciaPersonal),
      esrepresentante(esRepresentante),
      escotitular(esCotitular),
      tiporelacion(tipoRelacion) {
  // The link's fields belong to the base class and so cannot be in the initializer list above.
  asignaVinculo(sujetoId, socioId, parentescoDado, porcentajeDado, changed, isNew, deleted);
}

void cRelacion::Fill(int fila) {
  const FilaResultado f(res, fila);
  relacionid = f.largo(0);
  solicitudingresoid = f.largo(1);
  // The link takes columns 2 to 5 (person, member, relationship, share) and the flags start at 6;
  // leeVinculo also clears the marks.
  leeVinculo(f, 2, 3, 4, 5);
  leeColumnas(f, 6, esbeneficiario, esreferenciapersonal, esrepresentante, escotitular, tiporelacion);
}

void cRelacion::Find() {
  if (relacionid == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsrelacion(%li);", relacionid));
  // The person can be read only after the relation, since sujetoid comes from its row.
  if (!EsNuevo) leePersona(sujetoid);
}

// A share is a percentage: a beneficiary's must be given, and none may be
// negative or above 100.
bool cRelacion::Check() const {
  trazaTexto("Realizando Check");
  if (!*parentesco) throw ErrorTexto("No especifico el parentesco");
  // The flags are added up, so roles may be combined: a beneficiary who is also a co-holder gives
  // 2 and passes, while no role gives 0 and throws.
  if (esbeneficiario + esreferenciapersonal + esrepresentante + escotitular == 0)
    throw ErrorTexto("Debe especificar si es Beneficiario, Referencia Personal, Representante o Cotitular");
  if (esbeneficiario == 1 && porcentaje == 0)
    throw ErrorTexto("Debe especificar el Porcentaje del Beneficiario");
  if (porcentaje < 0 || porcentaje > 100) throw ErrorTexto("El % debe ser entre 1 y 100");
  if (!cSujeto::Check()) return false;
  trazaTexto("Termina Check");
  return true;
}

// A related person who is not a member is sent with NULL in the member's
// place.
std::string cRelacion::sentencia(const char* funcion) const {
  // Two formats are needed because %li would send 0 where the statement needs NULL. The function
  // name becomes part of the format, so it must not contain a percent sign.
  if (socioid != 0)
    return sqlf((std::string("select ") + funcion + "(%li,%li,%li,%li,'%s',%m,%i,%i,%i,%i);").c_str(),
                relacionid, solicitudingresoid, sujetoid, socioid, parentesco, porcentaje, esbeneficiario,
                esreferenciapersonal, esrepresentante, escotitular);
  return sqlf((std::string("select ") + funcion + "(%li,%li,%li,NULL,'%s',%m,%i,%i,%i,%i);").c_str(),
              relacionid, solicitudingresoid, sujetoid, parentesco, porcentaje, esbeneficiario,
              esreferenciapersonal, esrepresentante, escotitular);
}

void cRelacion::AddNew() {
  if (!DataChanged || !Check()) return;
  guardaOComoEstaba(
      [this] {
        // Must come before sentencia is called, which reads the sujetoid that this step may fill
        // in.
        guardaPersonaSiFalta();
        if (socioid != 0) trazaf("La relacion  es el socio %li", socioid);
        ejecutaEscritura(sentencia("spirelacion"), nullptr, Traza::Si, leeId(relacionid));
      },
      *this, static_cast<cSujeto&>(*this), Bienes);
  // Reached only if the save did not throw, so a failed relation stays marked for another attempt.
  escrito();
}

// The person and the address are rewritten with every change of the
// relation.
void cRelacion::Update() {
  if (!DataChanged || !Check()) return;
  guardaOComoEstaba(
      [this] {
        cSujeto::setDataChanged(true);
        cSujeto::Update();
        ejecutaEscritura(sentencia("spurelacion"), nullptr, Traza::No, leeId(relacionid));
      },
      *this, static_cast<cSujeto&>(*this), Bienes);
  escrito();
}

void cRelacion::Delete() {
  if (relacionid == 0) return;
  // Sends just the relation's id; no deletion of the person is issued here.
  ejecutaEscritura(sqlf("SELECT spdrelacion(%li);", relacionid));
}

void cRelacion::Clear() {
  relacionid = solicitudingresoid = 0;
  esbeneficiario = esreferenciapersonal = esrepresentante = escotitular = tiporelacion = 0;
  limpiaVinculo();
}
