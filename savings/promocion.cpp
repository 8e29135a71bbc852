/*
 * Loads, stores and lists members' enrolments in promotions through server functions. An enrolment
 * is found by its id, edited through the setters and written with AddNew or Update, while
 * Inscritos reads a whole promotion type without needing an object.
 */
#include "savings/promocion.h"

#include <cstring>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

void cPromocion::Fill(int fila) {
  // Columns are taken by position from 0, so this order must match what the select function
  // returns.
  leeColumnas(FilaResultado(res, fila), 0, PromocionID, TipoPromocionID, SocioID, FechaAlta, FechaBaja,
              Estatus);
  limpiaMarcas();
}

void cPromocion::Find() {
  // Without a positive id no query is sent and the fields keep their values.
  if (PromocionID <= 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spspromocion(%li,0);", PromocionID), Traza::Si);
}

// The leaving date always travels; one never set reaches the server as no
// date.
void cPromocion::AddNew() {
  // An unchanged record is skipped before its fields are tested. Check has no false return: a
  // missing value leaves it through exige.
  if (!DataChanged || !Check()) return;
  ejecutaEscritura(sqlf("SELECT spipromocion(%i,%li,'%.10s','%.10s',%i);", TipoPromocionID, SocioID,
                        FechaAlta.AsChar(), FechaBaja.AsChar(), Estatus),
                   conexionDe(*this), Traza::No, leeId(PromocionID));
  // If the write throws, this line isn't reached and the record still counts as changed.
  DataChanged = false;
}

// An enrolment without a leaving date is updated with the form that has
// none.
void cPromocion::Update() {
  // An unset date prints as zeros. The two statements differ in length: five arguments without the
  // leaving date, six with it.
  if (std::strcmp(FechaBaja.AsChar(), "0000-00-00") == 0)
    escribeRegistro(*this, sqlf("SELECT spupromocion(%li,%i,%li,'%.10s',%i);", PromocionID, TipoPromocionID,
                                SocioID, FechaAlta.AsChar(), Estatus));
  else
    escribeRegistro(*this, sqlf("SELECT spupromocion(%li,%i,%li,'%.10s','%.10s',%i);", PromocionID,
                                TipoPromocionID, SocioID, FechaAlta.AsChar(), FechaBaja.AsChar(), Estatus));
}

void cPromocion::Delete() {
  if (PromocionID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdpromocion(%li);", PromocionID), conexionDe(*this));
}

bool cPromocion::Check() const {
  exige(TipoPromocionID >= 1, "No ha especificado el Tipo de promocion");
  exige(fechaEspecificada(FechaAlta), "No ha especificado la fecha de alta");
  exige(SocioID >= 1, "No ha especificado el socio");
  // Zero is a real status, so only negatives are refused, whereas the type and the member start at
  // 1.
  exige(Estatus >= 0, "No ha especificado el Estatus");
  return true;
}

void cPromocion::Clear() {
  PromocionID = SocioID = 0;
  TipoPromocionID = Estatus = 0;
  FechaAlta = FechaBaja = date();
  DataChanged = false;
}

std::vector<InscritoPromocion> cPromocion::Inscritos(int tipoPromocionId) {
  const std::string consulta = sqlf("SELECT * FROM spspromocionxtipo(%i);", tipoPromocionId);
  trazaTexto(consulta);
  // A static method has no object to give to conexionDe, so the connection is named directly.
  const Resultado filas = Engine::Busca(consulta, conn);
  std::vector<InscritoPromocion> inscritos;
  for (int i = 0; i < filas.filas(); ++i) {
    const FilaResultado f(filas.get(), i);
    // The braces follow the field order of InscritoPromocion, which is also columns 0 to 4.
    inscritos.push_back({f.texto(0), f.texto(1), f.fecha(2), f.entero(3), f.largo(4)});
  }
  return inscritos;
}
