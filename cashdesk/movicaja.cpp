/*
 * Loads, checks and cancels one cash line, which holds its own fields next to copies of its
 * movement type's and loan type's catalog records. The two type setters refresh those copies,
 * while Fill() and the receipt searches write the fields straight from a result row without
 * touching them. Server functions do the looking up, numbering and cancelling. EsNuevo tells a
 * line with no stored row from a loaded one.
 */
#include "cashdesk/movicaja.h"

#include <cstring>
#include <string>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "foundation/utf8.h"
#include "loans/catalogo_prestamos.h"
#include "savings/catalogo_ahorro.h"

cMoviCaja::cMoviCaja() { Clear(); }

// Orders by movement type code alone, so two lines of the same type rank as equal whatever their
// amounts.
bool cMoviCaja::operator>(const cMoviCaja& otro) const {
  return std::strcmp(TipoMovimientoID, otro.TipoMovimientoID) > 0;
}

bool cMoviCaja::operator<=(const cMoviCaja& otro) const { return !(*this > otro); }

void cMoviCaja::setTipoMovimientoID(const char* valor) {
  if (std::strcmp(TipoMovimientoID, valor ? valor : "") == 0) return;
  copiaCampo(TipoMovimientoID, valor);
  DataChanged = true;
  const cTipoMovimiento tipo = Catalogo::TipoMovi(TipoMovimientoID);
  // An unknown code comes back as a record with an empty code; the line then keeps the catalog
  // copy it had, and Check() tests for that same empty code.
  if (*tipo.getTipoMovimientoID()) static_cast<cTipoMovimiento&>(*this) = tipo;
}

void cMoviCaja::setTipoPrestamoID(const char* valor) {
  if (std::strcmp(TipoPrestamoID, valor ? valor : "") == 0) return;
  // The field keeps the key as given; only the lookup key is padded, so "1" is searched as "1  ".
  copiaCampo(TipoPrestamoID, valor);
  DataChanged = true;
  // The catalog keeps its keys blank-padded to three characters.
  if (const cTipoPrestamo* tipo =
          Catalogo::TipoDePrestamo(formateaTexto("%-3s", TipoPrestamoID.c_str()).c_str()))
    static_cast<cTipoPrestamo&>(*this) = *tipo;
}

bool cMoviCaja::Check() const {
  exige(SocioID != 0, "No se especifico la clave del socio");
  exige(*TipoMovimientoID, "No se especifico la clave del Tipo de Movimiento");
  exige(getDebe() != Dinero() || getHaber() != Dinero(), "La cantidad debe ser mayor a 0");
  exige(*Catalogo::TipoMovi(TipoMovimientoID).getTipoMovimientoID(),
        "El tipo de movimiento capturado no existe.");
  // Only type RM needs a loan reference: for other codes the first half is true and the reference
  // is not looked at.
  exige(std::strcmp(TipoMovimientoID, "RM") != 0 || *ReferenciaPrestamo, "No se ha seleccionado el prestamo");
  return true;
}

void cMoviCaja::Find() {
  if (MoviCajaID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsmovicaja(%li);", MoviCajaID));
}

// The ten link columns; the amounts, the loan reference and the flags start
// over, the loan type, concept and contract stay.
void cMoviCaja::Fill(int fila) {
  // Columns are taken by position from 0, so this list must keep the order in which the server
  // function returns them.
  leeColumnas(FilaResultado(res, fila), 0, MoviCajaID, SocioID, TipoMovimientoID, PolizaID, ReferenciaCaja,
              SerieCaja, MoviPolizaID, PrestamoID, EstatusMoviCaja, InversionID);
  Debe = Haber = Capital = IntNormal = IntMoratorio = Iva = Cobranza = IvaCobranza = Comisiones =
      IvaComisiones = Seguro = IvaSeguro = Ahorro = Bonificacion = 0;
  AutorizacionBonificacion = 0;
  copiaCampo(ReferenciaPrestamo, "");
  DataChanged = EsNuevo = EsPagoParcial = false;
}

void cMoviCaja::buscaRecibo(const char* funcion, const char* serie, long folio, const date& fecha,
                            const char* cuenta) {
  const std::string consulta = sqlf("SELECT * FROM ") + funcion +
                               sqlf("('%s',%li,'%.10s','%s');", serie, folio, fecha.AsDMY(), cuenta);
  trazaTexto(consulta);
  const Resultado encontrado = Engine::BuscaUnaONinguna(consulta, conexionDe(*this));
  // No match is not an error: the line is only marked new, and its fields keep what they held
  // before the search.
  if (encontrado.filas() == 0) {
    EsNuevo = true;
    return;
  }
  leeColumnas(FilaResultado(res, 0), 0, MoviCajaID, SocioID, TipoMovimientoID, PolizaID, ReferenciaCaja,
              SerieCaja, MoviPolizaID, PrestamoID, EstatusMoviCaja, InversionID, Debe, Haber, Capital,
              IntNormal, IntMoratorio, Iva);
  DataChanged = EsNuevo = false;
}

void cMoviCaja::Find00(const char* serie, long folio, const date& fecha, const char* cuenta) {
  if (MoviCajaID != 0) buscaRecibo("spsmovicaja00", serie, folio, fecha, cuenta);
}

void cMoviCaja::FindXX(const char* serie, long folio, const date& fecha, const char* cuenta) {
  buscaRecibo("spsmovicajaXX", serie, folio, fecha, cuenta);
}

// The series is cut to two characters, and 0 means that the server gave no row.
long cMoviCaja::NextReferencia(const char* serie) {
  const std::string consulta = sqlf("SELECT * FROM nextreferencia('%.2s');", serie);
  trazaTexto(consulta);
  const Resultado siguiente = Engine::BuscaUnaONinguna(consulta, conexionDe(*this));
  return siguiente.filas() > 0 ? std::atol(PQgetvalue(siguiente.get(), 0, 0)) : 0;
}

void cMoviCaja::CancelaMovimiento() {
  ejecutaEscritura(sqlf("select spcancelamovimiento('%s',%li);", SerieCaja, ReferenciaCaja),
                   conexionDe(*this), Traza::Si);
}

// Leaves an unsaved line with no pending edits: EsNuevo is true and DataChanged false, where
// Fill() sets both to false.
void cMoviCaja::Clear() {
  MoviCajaID = SocioID = PolizaID = ReferenciaCaja = MoviPolizaID = PrestamoID = InversionID = ContratoID = 0;
  Debe = Haber = Capital = IntNormal = IntMoratorio = Iva = Cobranza = IvaCobranza = Comisiones =
      IvaComisiones = Seguro = IvaSeguro = Ahorro = 0;
  copiaCampo(TipoMovimientoID, "");
  copiaCampo(SerieCaja, "");
  copiaCampo(EstatusMoviCaja, "");
  copiaCampo(ReferenciaPrestamo, "");
  copiaCampo(Concepto, "");
  DataChanged = false;
  EsNuevo = true;
}
