#include "accounting/poliza.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "accounting/centavos.h"
#include "foundation/conexiones.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"

std::map<int, cMoviPolizas> cPoliza::MoviPolizas;

namespace {

const char* const descuadrada = "No puede registrarse una poliza descuadrada, Verifique !!!";

// Dates go to the voucher functions as year-month-day without leading zeros;
// a date never given goes empty, which the server reads as none.
std::string fechaGuiones(const date& fecha) {
  if (fecha.year() == 0) return "";
  char texto[32];
  std::snprintf(texto, sizeof texto, "%d-%d-%d", fecha.year(), fecha.month(), fecha.day());
  return texto;
}

}  // namespace

cPoliza::cPoliza() : lineas(&MoviPolizas) { Clear(); }

cPoliza::cPoliza(std::map<int, cMoviPolizas>& propias) : lineas(&propias) { Clear(); }

// The printable text and the last user are the voucher's own: not copied.
cPoliza::cPoliza(const cPoliza& otro) : Engine(), d(otro.d), lineas(otro.lineas) {}

cPoliza& cPoliza::operator=(const cPoliza& otro) {
  d = otro.d;
  lineas = otro.lineas;
  return *this;
}

void cPoliza::setPolizaID(long valor) { asignaValor(d.PolizaID, valor, d.DataChanged); }
void cPoliza::setReferencia(long valor) { asignaValor(d.Referencia, valor, d.DataChanged); }
void cPoliza::setSerie(const char* valor) { asignaTexto(d.Serie, valor, d.DataChanged); }
void cPoliza::setTipo(const char* valor) { asignaTexto(d.Tipo, valor, d.DataChanged); }
void cPoliza::setNumero_Poliza(long valor) { asignaValor(d.Numero_Poliza, valor, d.DataChanged); }
void cPoliza::setEjercicio(int valor) { asignaValor(d.Ejercicio, valor, d.DataChanged); }
void cPoliza::setPeriodo(int valor) { asignaValor(d.Periodo, valor, d.DataChanged); }
void cPoliza::setIdentificacion(const char* valor) { asignaTexto(d.Identificacion, valor, d.DataChanged); }
void cPoliza::setFecha(date valor) { asignaValor(d.Fecha, valor, d.DataChanged); }
void cPoliza::setTipo_Poliza(const char* valor) { asignaTexto(d.Tipo_Poliza, valor, d.DataChanged); }
void cPoliza::setClase_Poliza(const char* valor) { asignaTexto(d.Clase_Poliza, valor, d.DataChanged); }
void cPoliza::setDiario_Agrupador(const char* valor) {
  asignaTexto(d.Diario_Agrupador, valor, d.DataChanged);
}
void cPoliza::setConcepto_Poliza(const char* valor) { asignaTexto(d.Concepto_Poliza, valor, d.DataChanged); }
void cPoliza::setFecha_Fin_Aceptacion(date valor) {
  asignaValor(d.Fecha_Fin_Aceptacion, valor, d.DataChanged);
}

void cPoliza::Fill(int fila) {
  const FilaResultado f(res, fila);
  d.PolizaID = f.largo(0);
  d.Referencia = f.largo(1);
  f.copia(2, d.Serie);
  f.copia(3, d.Tipo);
  d.Numero_Poliza = f.largo(4);
  d.Ejercicio = f.entero(5);
  d.Periodo = f.entero(6);
  d.Fecha = f.fecha(7);
  f.copia(8, d.Tipo_Poliza);
  f.copia(9, d.Clase_Poliza);
  f.copia(10, d.Diario_Agrupador);
  f.copia(11, d.Concepto_Poliza);
  d.Fecha_Fin_Aceptacion = f.fecha(12);
  d.DataChanged = d.EsNuevo = false;
}

// The balance test adds each amount rounded to cents, as the server stores
// them; a voucher without lines passes and the database decides.
bool cPoliza::Check() const {
  if (!*d.Serie) throw ErrorTexto("No ha especificado la serie");
  if (d.Ejercicio < 2000) throw ErrorTexto("El ejercicio no se ha especificado");
  if (d.Periodo < 1 || d.Periodo > 13) throw ErrorTexto("El periodo no se ha especificado");
  if (!*d.Tipo_Poliza) throw ErrorTexto("No se ha especificado el tipo de poliza");
  double cargos = 0, abonos = 0;
  for (const auto& [clave, linea] : *lineas) {
    if (linea.Deleted()) continue;
    cargos += centavos(linea.getDebe());
    abonos += centavos(linea.getHaber());
    trazaf("cargos %.2f abonos %.2f", cargos, abonos);
  }
  const double diferencia = centavos(abonos) - centavos(cargos);
  trazaf("diferencia %.2f", diferencia);
  if (!(std::fabs(diferencia) <= 0.009999)) throw ErrorTexto("La suma de cargos y abonos es diferente.");
  return true;
}

bool cPoliza::Consecutivo() {
  Check();
  const std::string sentencia = sqlf("SELECT * FROM rconspoliza(%i,%i,'%s','%s','%s');", d.Ejercicio,
                                     d.Periodo, d.Tipo_Poliza, d.Serie, d.Tipo);
  ejecutaEscritura(sentencia, nullptr, Traza::Si, [this](PGresult* r) {
    if (PQntuples(r) == 0) return;
    d.Numero_Poliza = std::atol(PQgetvalue(r, 0, 0));
    d.Referencia = std::atol(PQgetvalue(r, 0, 1));
  });
  d.DataChanged = d.EsNuevo = true;
  return true;
}

// The update's statement sets its class apart with two blanks, as the
// insert's does not.
std::string cPoliza::valoresCabecera(const char* antesDeClase) const {
  return sqlf(
      (std::string("%li,'%s','%s',%li,  %i,%i,'%s','%s','%s',") + antesDeClase + "'%s','%s','%s','%s'")
          .c_str(),
      d.Referencia, d.Serie, d.Tipo, d.Numero_Poliza, d.Ejercicio, d.Periodo, d.Identificacion,
      fechaGuiones(d.Fecha).c_str(), d.Tipo_Poliza, d.Clase_Poliza, d.Diario_Agrupador, d.Concepto_Poliza,
      fechaGuiones(d.Fecha_Fin_Aceptacion).c_str());
}

// The database's own balance check: when it fails the whole transaction,
// the caller's earlier rows included, is rolled back by the throw.
void cPoliza::verificaCuadre() {
  if (!Cuadrada(d.PolizaID)) throw ErrorTexto(descuadrada);
}

void cPoliza::AddNew() {
  if (!d.DataChanged) return;
  Check();
  guardaOComoEstaba([this] { guardaNueva(); }, d, *lineas);
}

// Every line not deleted is stored with the new voucher, also one loaded
// unchanged from another voucher or a template.
void cPoliza::guardaNueva() {
  const std::string sentencia = "SELECT spipoliza(" + valoresCabecera("") + ");";
  trazaTexto(sentencia);
  Resultado insertada;
  try {
    insertada = Engine::Ejecuta(sentencia);
  } catch (const ErrorTexto&) {
    trazaTexto("regresando un error de postgresql");
    throw;
  }
  if (insertada.filas() > 0) d.PolizaID = std::atol(PQgetvalue(insertada.get(), 0, 0));
  trazaf("PolizaID == %li", d.PolizaID);
  for (auto& [clave, linea] : *lineas) {
    if (linea.Deleted()) continue;
    cMoviPolizas copia = linea;
    copia.setReferencia_Pol(d.PolizaID);
    copia.setDataChanged(true);
    copia.AddNew();
    linea = copia;
  }
  verificaCuadre();
  RegistraLog("I");
  d.DataChanged = d.EsNuevo = false;
}

void cPoliza::Update() {
  Check();
  guardaOComoEstaba([this] { guardaCambios(); }, d, *lineas);
}

void cPoliza::guardaCambios() {
  ejecutaEscritura("SELECT spupoliza(" + valoresCabecera("  ") + sqlf(",%li);", d.PolizaID));
  for (auto& [clave, linea] : *lineas) {
    cMoviPolizas copia = linea;
    if (linea.IsNew()) {
      if (linea.Deleted()) continue;
      copia.setReferencia_Pol(d.PolizaID);
      copia.AddNew();
    } else if (linea.Deleted()) {
      copia.Delete();
    } else {
      copia.setReferencia_Pol(d.PolizaID);
      trazaf("%li", copia.getNumMovimiento());
      if (copia.getNumMovimiento() > 0)
        copia.Update();
      else
        copia.AddNew();
      linea = copia;
    }
  }
  verificaCuadre();
  RegistraLog("U");
  d.DataChanged = d.EsNuevo = false;
}

void cPoliza::Delete() {
  if (d.PolizaID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdpoliza(%li);", d.PolizaID));
}

bool cPoliza::Cuadrada(long polizaId) {
  const std::string sentencia = sqlf("SELECT * FROM cuadrada(%li);", polizaId);
  trazaTexto(sentencia);
  const Resultado leido = Engine::Ejecuta(sentencia);
  return leido.filas() > 0 && std::atoi(PQgetvalue(leido.get(), 0, 0)) == 1;
}

void cPoliza::cargaLineas(const std::string& consulta) {
  lineas->clear();
  const Resultado leidas = Engine::Busca(consulta);
  cMoviPolizas linea;
  for (int i = 0; i < leidas.filas(); ++i) {
    linea.Fill(i);
    (*lineas)[i] = linea;
  }
}

// Header from the first row and lines from the database; without a row
// nothing changes. True when it found the voucher.
bool cPoliza::cargaPoliza(const std::string& consulta, bool trazaLineas) {
  trazaTexto(consulta);
  {
    const Resultado leida = Engine::Ejecuta(consulta);
    if (leida.filas() == 0) return false;
    Fill(0);
  }
  lineas->clear();
  if (d.PolizaID != 0) {
    const std::string consultaLineas = sqlf("SELECT * FROM spsmovipoliza(%li);", d.PolizaID);
    if (trazaLineas) trazaTexto(consultaLineas);
    cargaLineas(consultaLineas);
  }
  return true;
}

void cPoliza::Find() {
  trazaTexto("entre a find poliza");
  if (d.Numero_Poliza == 0 || !*d.Tipo_Poliza) return;
  if (!cargaPoliza(sqlf("SELECT * FROM spspoliza(%i,%i,'%s',%li,'%s');", d.Fecha.year(), d.Fecha.month(),
                        d.Tipo_Poliza, d.Numero_Poliza, d.Serie),
                   true))
    d.EsNuevo = true;
}

void cPoliza::FindID() {
  if (d.PolizaID == 0) return;
  Engine::BeginTransaction();
  if (!cargaPoliza(sqlf("SELECT * FROM spspoliza(%li);", d.PolizaID), false)) d.EsNuevo = true;
  Engine::CommitTransaction();
}

// Past the last or before the first voucher the number goes back to the
// current one, so the voucher stays as it was.
void cPoliza::FindSig() {
  if (d.Numero_Poliza == 0 || !*d.Tipo_Poliza) return;
  if (!cargaPoliza(sqlf("SELECT * FROM spspolizasig(%i,%i,'%s',%li,'%s');", d.Fecha.year(), d.Fecha.month(),
                        d.Tipo_Poliza, d.Numero_Poliza, d.Serie),
                   true))
    --d.Numero_Poliza;
}

void cPoliza::FindAnt() {
  if (d.Numero_Poliza == 0 || !*d.Tipo_Poliza) return;
  if (!cargaPoliza(sqlf("SELECT * FROM spspolizaant(%i,%i,'%s',%li,'%s');", d.Fecha.year(), d.Fecha.month(),
                        d.Tipo_Poliza, d.Numero_Poliza, d.Serie),
                   true))
    ++d.Numero_Poliza;
}

// The database records who cancelled and when; the log row written here
// then adds nothing.
void cPoliza::Cancelar() {
  Transaccion transaccion;
  const std::string sentencia = sqlf("SELECT * FROM cancelapoliza(%li,'%s');", d.PolizaID, glogin);
  trazaTexto(sentencia);
  ejecutaEscritura(sentencia);
  RegistraLog("C");
  transaccion.Confirma();
}

void cPoliza::RegistraLog(const char* accion) {
  if (d.PolizaID <= 0) return;
  ejecutaEscritura(
      sqlf("insert into logpoliza values(current_timestamp,%li,'%s','%s');", d.PolizaID, glogin, accion));
}

const char* cPoliza::getUltimoUsuario() {
  if (d.PolizaID < 1) return UltimoUsuario;
  *UltimoUsuario = '\0';
  const Resultado leido = Engine::Ejecuta(
      sqlf("select usuarioid from logpoliza where polizaid=%li order by fecha desc limit 1;", d.PolizaID));
  if (leido.filas() > 0) copiaCampo(UltimoUsuario, PQgetvalue(leido.get(), 0, 0));
  return UltimoUsuario;
}

// A template becomes a new voucher: it keeps no id of the template's, so
// cancelling or printing before the save can't reach a stored voucher that
// happens to share the number.
void cPoliza::FindPrepoliza(long prepolizaId) {
  if (prepolizaId == 0) return;
  const std::string consulta = sqlf("SELECT * FROM prepolizas where prepolizaid=%li;", prepolizaId);
  trazaTexto(consulta);
  {
    const Resultado leida = Engine::Ejecuta(consulta);
    if (leida.filas() == 0) return;
    Fill(0);
  }
  lineas->clear();
  if (d.PolizaID != 0) cargaLineas(sqlf("SELECT * FROM premovipolizas where prepolizaid=%li;", prepolizaId));
  for (auto& [clave, linea] : *lineas) {
    linea.setNumMovimiento(0);
    linea.setReferencia_Pol(0);
    linea.setIsNew(true);
  }
  d.PolizaID = 0;
  d.EsNuevo = true;
}

void cPoliza::LoadFormatoPoliza() {
  trazaTexto("Empezando query");
  if (d.PolizaID != 0) {
    const std::string consulta = sqlf("select * from formatopoliza(%li);", d.PolizaID);
    trazaTexto(consulta);
    const Resultado leido = Engine::Busca(consulta);
    if (leido.filas() > 0) FormatoPoliza.setTexto(PQgetvalue(leido.get(), 0, 0));
  }
  trazaTexto("lee correctamente el formato de la poliza");
}

void cPoliza::Clear() {
  d.PolizaID = d.Referencia = d.Numero_Poliza = 0;
  d.Ejercicio = d.Periodo = 0;
  *d.Serie = *d.Tipo = *d.Identificacion = *d.Tipo_Poliza = *d.Clase_Poliza = *d.Diario_Agrupador =
      *d.Concepto_Poliza = '\0';
  d.Fecha = date();
  d.DataChanged = d.EsNuevo = false;
}

void cPolizaAutomatica::Inicia(const date& fecha, const char* concepto) {
  Clear();
  Movimientos().clear();
  setEjercicio(fecha.year());
  setPeriodo(fecha.month());
  setTipo_Poliza("D");
  setSerie(serie_user);
  setTipo("A");
  setFecha(fecha);
  setFecha_Fin_Aceptacion(fecha);
  setConcepto_Poliza(concepto);
  Consecutivo();
}

void cPolizaAutomatica::AgregaMovimiento(int clave, const char* cuenta, const char* referencia, double debe,
                                         double haber, const char* descripcion, long prestamo,
                                         long inversion) {
  cMoviPolizas linea;
  linea.setCuentaID(cuenta);
  linea.setReferencia_Mov(referencia);
  linea.setDebe(debe);
  linea.setHaber(haber);
  linea.setDescripcion(descripcion);
  linea.setPrestamoID(prestamo);
  linea.setInversionID(inversion);
  Movimientos()[clave] = linea;
}
