#include "accounting/poliza.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/dinero.h"
#include "foundation/hijos.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"

std::map<int, cMoviPolizas> cPoliza::MoviPolizas;

namespace {

const char* const descuadrada = "No puede registrarse una poliza descuadrada, Verifique !!!";

// Dates go to the voucher functions as year-month-day without leading zeros;
// a date never given goes empty, which the server reads as none.
std::string fechaDePoliza(const date& fecha) {
  if (fecha.year() == 0) return "";
  char texto[32];
  std::snprintf(texto, sizeof texto, "%d-%d-%d", fecha.year(), fecha.month(), fecha.day());
  return texto;
}

}  // namespace

cPoliza::cPoliza() : lineas(&MoviPolizas) { Clear(); }

cPoliza::cPoliza(std::map<int, cMoviPolizas>& propias) : lineas(&propias) { Clear(); }

void cPoliza::setPolizaID(long valor) { asignaValor(PolizaID, valor, DataChanged); }
void cPoliza::setReferencia(long valor) { asignaValor(Referencia, valor, DataChanged); }
void cPoliza::setSerie(const char* valor) { asignaTexto(Serie, valor, DataChanged); }
void cPoliza::setTipo(const char* valor) { asignaTexto(Tipo, valor, DataChanged); }
void cPoliza::setNumero_Poliza(long valor) { asignaValor(Numero_Poliza, valor, DataChanged); }
void cPoliza::setEjercicio(int valor) { asignaValor(Ejercicio, valor, DataChanged); }
void cPoliza::setPeriodo(int valor) { asignaValor(Periodo, valor, DataChanged); }
void cPoliza::setIdentificacion(const char* valor) { asignaTexto(Identificacion, valor, DataChanged); }
void cPoliza::setFecha(date valor) { asignaValor(Fecha, valor, DataChanged); }
void cPoliza::setTipo_Poliza(const char* valor) { asignaTexto(Tipo_Poliza, valor, DataChanged); }
void cPoliza::setClase_Poliza(const char* valor) { asignaTexto(Clase_Poliza, valor, DataChanged); }
void cPoliza::setDiario_Agrupador(const char* valor) { asignaTexto(Diario_Agrupador, valor, DataChanged); }
void cPoliza::setConcepto_Poliza(const char* valor) { asignaTexto(Concepto_Poliza, valor, DataChanged); }
void cPoliza::setFecha_Fin_Aceptacion(date valor) { asignaValor(Fecha_Fin_Aceptacion, valor, DataChanged); }

// Identificacion is not among the columns; a template has no cancelled mark.
void cPoliza::Fill(int fila) {
  leeColumnas(FilaResultado(res, fila), 0, PolizaID, Referencia, Serie, Tipo, Numero_Poliza, Ejercicio,
              Periodo, Fecha, Tipo_Poliza, Clase_Poliza, Diario_Agrupador, Concepto_Poliza,
              Fecha_Fin_Aceptacion);
  const int columnaCancelada = PQfnumber(res, "cancelada");
  Cancelada = columnaCancelada >= 0 && *PQgetvalue(res, fila, columnaCancelada) == 't';
  limpiaMarcas();
}

// The balance test adds each amount rounded to cents, as the server stores
// them; a voucher without lines passes and the database decides.
bool cPoliza::Check() const {
  if (!*Serie) throw ErrorTexto("No ha especificado la serie");
  if (Ejercicio < 2000) throw ErrorTexto("El ejercicio no se ha especificado");
  if (Periodo < 1 || Periodo > 13) throw ErrorTexto("El periodo no se ha especificado");
  if (!*Tipo_Poliza) throw ErrorTexto("No se ha especificado el tipo de poliza");
  Dinero cargos, abonos;
  for (const auto& [clave, linea] : *lineas) {
    if (linea.Deleted()) continue;
    cargos += linea.getDebe();
    abonos += linea.getHaber();
  }
  trazaf("cargos %s abonos %s", cargos.sql().c_str(), abonos.sql().c_str());
  if (cargos != abonos) throw ErrorTexto("La suma de cargos y abonos es diferente.");
  return true;
}

bool cPoliza::Consecutivo() {
  Check();
  const std::string sentencia =
      sqlf("SELECT * FROM rconspoliza(%i,%i,'%s','%s','%s');", Ejercicio, Periodo, Tipo_Poliza, Serie, Tipo);
  trazaTexto(sentencia);
  Transaccion transaccion(anidadaDeGuardado());
  {
    const Resultado numero = Engine::Ejecuta(sentencia);
    if (numero.filas() > 0) {
      Numero_Poliza = std::atol(PQgetvalue(numero.get(), 0, 0));
      Referencia = std::atol(PQgetvalue(numero.get(), 0, 1));
    }
  }
  transaccion.Confirma();
  DataChanged = EsNuevo = true;
  return true;
}

// The update's statement sets its class apart with two blanks, as the
// insert's does not.
std::string cPoliza::valoresCabecera(const char* antesDeClase) const {
  return sqlf(
      (std::string("%li,'%s','%s',%li,  %i,%i,'%s','%s','%s',") + antesDeClase + "'%s','%s','%s','%s'")
          .c_str(),
      Referencia, Serie, Tipo, Numero_Poliza, Ejercicio, Periodo, Identificacion,
      fechaDePoliza(Fecha).c_str(), Tipo_Poliza, Clase_Poliza, Diario_Agrupador, Concepto_Poliza,
      fechaDePoliza(Fecha_Fin_Aceptacion).c_str());
}

void cPoliza::AddNew() {
  if (!DataChanged) return;
  Check();
  guardaOComoEstaba(
      anidadaDeGuardado(), [this] { guardaNueva(); }, *this, *lineas);
}

// Every line not deleted is stored with the new voucher, also one loaded
// unchanged from another voucher or a template; a deleted one is left
// alone for good (its number may be another voucher's line).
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
  if (insertada.filas() > 0) PolizaID = std::atol(PQgetvalue(insertada.get(), 0, 0));
  trazaf("PolizaID == %li", PolizaID);
  guardaLineas([this](cMoviPolizas& linea) {
    linea.setIsNew(true);
    if (linea.Deleted()) return false;
    linea.setReferencia_Pol(PolizaID);
    linea.setDataChanged(true);
    return true;
  });
}

void cPoliza::Update() {
  Check();
  guardaOComoEstaba(
      anidadaDeGuardado(), [this] { guardaCambios(); }, *this, *lineas);
}

void cPoliza::guardaCambios() {
  ejecutaEscritura("SELECT spupoliza(" + valoresCabecera("  ") + sqlf(",%li);", PolizaID));
  // A stored line without a number was never inserted.
  guardaLineas([this](cMoviPolizas& linea) {
    linea.setReferencia_Pol(PolizaID);
    if (!linea.IsNew() && linea.getNumMovimiento() <= 0) linea.setIsNew(true);
    return true;
  });
}

// The lines' writes and the database's own balance check go to the server
// together, in one round trip: with the COMMIT when nobody reads the lines'
// ids before it (escribeConElCommit), else at once. A line the server
// refuses throws its message and a failed balance check the voucher's;
// either way the whole transaction, the caller's earlier rows included, is
// rolled back by the throw (the deferred balance trigger refuses the COMMIT
// of an unbalanced voucher as well). The server logs the change itself,
// under the session's role.
void cPoliza::guardaLineas(const std::function<bool(cMoviPolizas&)>& prepara) {
  {
    LoteDeEscrituras lote;
    guardaHijos(*lineas, prepara);
  }
  const std::string balance = sqlf("SELECT * FROM cuadrada(%li);", PolizaID);
  trazaTexto(balance);
  escribeConElCommit(balance, nullptr, [](const PGresult* r) {
    if (PQntuples(r) == 0 || std::atoi(PQgetvalue(r, 0, 0)) != 1) throw ErrorTexto(descuadrada);
  });
  limpiaMarcas();
}

void cPoliza::Delete() {
  if (PolizaID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdpoliza(%li);", PolizaID));
}

// The header from the first row; without a row nothing changes.
bool cPoliza::cargaCabecera(const std::string& consulta) {
  trazaTexto(consulta);
  const Resultado leida = Engine::Ejecuta(consulta);
  if (leida.filas() == 0) return false;
  Fill(0);
  return true;
}

// The lines of the header just read; a header without an id has none.
void cPoliza::cargaLineas(const std::string& consulta, Traza traza) {
  lineas->clear();
  if (PolizaID == 0) return;
  if (traza == Traza::Si) trazaTexto(consulta);
  const Resultado leidas = Engine::Busca(consulta);
  cMoviPolizas linea;
  for (int i = 0; i < leidas.filas(); ++i) {
    linea.Fill(i);
    (*lineas)[i] = linea;
  }
}

// True when it found the voucher.
bool cPoliza::cargaPoliza(const std::string& consulta, Traza trazaLineas) {
  if (!cargaCabecera(consulta)) return false;
  cargaLineas(sqlf("SELECT * FROM spsmovipoliza(%li);", PolizaID), trazaLineas);
  return true;
}

// The voucher of this number, kind and series in its date's month, or its
// neighbour, through the look-up function named.
bool cPoliza::cargaPorNumero(const char* funcion) {
  return cargaPoliza(
      std::string("SELECT * FROM ") + funcion +
          sqlf("(%i,%i,'%s',%li,'%s');", Fecha.year(), Fecha.month(), Tipo_Poliza, Numero_Poliza, Serie),
      Traza::Si);
}

void cPoliza::Find() {
  trazaTexto("entre a find poliza");
  if (sinNumero()) return;
  if (!cargaPorNumero("spspoliza")) EsNuevo = true;
}

void cPoliza::FindID() {
  if (PolizaID == 0) return;
  Transaccion transaccion;
  if (!cargaPoliza(sqlf("SELECT * FROM spspoliza(%li);", PolizaID), Traza::No)) EsNuevo = true;
  transaccion.Confirma();
}

// Past the last or before the first voucher the number goes back to the
// current one, so the voucher stays as it was.
void cPoliza::FindSig() {
  if (sinNumero()) return;
  if (!cargaPorNumero("spspolizasig")) --Numero_Poliza;
}

void cPoliza::FindAnt() {
  if (sinNumero()) return;
  if (!cargaPorNumero("spspolizaant")) ++Numero_Poliza;
}

// The database records who cancelled and when.
void cPoliza::Cancelar() {
  Transaccion transaccion;
  const std::string sentencia = sqlf("SELECT * FROM cancelapoliza(%li);", PolizaID);
  trazaTexto(sentencia);
  ejecutaEscritura(sentencia);
  transaccion.Confirma();
  Cancelada = true;
}

const char* cPoliza::getUltimoUsuario() {
  if (PolizaID < 1) return UltimoUsuario;
  *UltimoUsuario = '\0';
  const Resultado leido = Engine::Ejecuta(
      sqlf("select usuarioid from logpoliza where polizaid=%li order by fecha desc limit 1;", PolizaID));
  if (leido.filas() > 0) copiaCampo(UltimoUsuario, PQgetvalue(leido.get(), 0, 0));
  return UltimoUsuario;
}

// A template becomes a new voucher: it keeps no id of the template's, so
// cancelling or printing before the save can't reach a stored voucher that
// happens to share the number.
void cPoliza::FindPrepoliza(long prepolizaId) {
  if (prepolizaId == 0) return;
  if (!cargaCabecera(sqlf("SELECT * FROM prepolizas where prepolizaid=%li;", prepolizaId))) return;
  cargaLineas(sqlf("SELECT * FROM premovipolizas where prepolizaid=%li;", prepolizaId), Traza::No);
  for (auto& [clave, linea] : *lineas) {
    linea.setNumMovimiento(0);
    linea.setReferencia_Pol(0);
    linea.setIsNew(true);
  }
  PolizaID = 0;
  EsNuevo = true;
}

void cPoliza::LoadFormatoPoliza() {
  trazaTexto("Empezando query");
  if (PolizaID != 0) {
    const std::string consulta = sqlf("select * from formatopoliza(%li);", PolizaID);
    trazaTexto(consulta);
    const Resultado leido = Engine::Busca(consulta);
    if (leido.filas() > 0) FormatoPoliza = PQgetvalue(leido.get(), 0, 0);
  }
  trazaTexto("lee correctamente el formato de la poliza");
}

void cPoliza::Clear() {
  PolizaID = Referencia = Numero_Poliza = 0;
  Ejercicio = Periodo = 0;
  *Serie = *Tipo = *Identificacion = *Tipo_Poliza = *Clase_Poliza = *Diario_Agrupador = *Concepto_Poliza =
      '\0';
  Fecha = date();
  Cancelada = false;
  limpiaMarcas();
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
  EsNuevo = true;
}

void cPolizaAutomatica::AgregaMovimiento(int clave, const char* cuenta, const char* referencia, Dinero debe,
                                         Dinero haber, const char* descripcion, long prestamo,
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

void cPolizaAutomatica::AddNew() {
  if (!DataChanged) return;
  Check();
  guardaOComoEstaba(
      anidadaDeGuardado(), [this] { registra(); }, static_cast<cPoliza&>(*this), propias);
}

namespace {

// An array's text as the server reads a parameter: every element quoted,
// its quotes and backslashes escaped.
class Arreglo {
public:
  void agrega(const std::string& elemento) {
    texto += texto.empty() ? "{\"" : ",\"";
    for (const char ch : textoDeParametro(elemento)) {
      if (ch == '"' || ch == '\\') texto += '\\';
      texto += ch;
    }
    texto += '"';
  }
  std::string valor() const { return texto.empty() ? "{}" : texto + "}"; }

private:
  std::string texto;
};

// Parsed and planned once per connection: the cash desk posts one per receipt.
const char* const kRegistraPoliza =
    "SELECT * FROM registrapoliza($1::text,$2::date,$3::text,$4::text[],$5::text[],$6::numeric[],"
    "$7::numeric[],$8::text[],$9::bigint[],$10::bigint[])";

}  // namespace

// The lines go as parallel arrays, one entry per line in key order; the
// answer's ids come back in that order. Deleted lines are not sent.
void cPolizaAutomatica::registra() {
  Arreglo cuentas, referencias, debes, haberes, descripciones, prestamos, inversiones;
  for (const auto& [clave, linea] : propias) {
    if (linea.Deleted()) continue;
    cuentas.agrega(linea.getCuentaID());
    referencias.agrega(linea.getReferencia_Mov());
    debes.agrega(linea.getDebe().sql());
    haberes.agrega(linea.getHaber().sql());
    descripciones.agrega(linea.getDescripcion());
    prestamos.agrega(std::to_string(linea.getPrestamoID()));
    inversiones.agrega(std::to_string(linea.getInversionID()));
  }
  const date fecha = getFecha();
  const Preparada sentencia{
      "registrapoliza",
      kRegistraPoliza,
      {textoDeParametro(getSerie()), sqlf("%04d-%02d-%02d", fecha.year(), fecha.month(), fecha.day()),
       textoDeParametro(getConcepto_Poliza()), cuentas.valor(), referencias.valor(), debes.valor(),
       haberes.valor(), descripciones.valor(), prestamos.valor(), inversiones.valor()}};
  std::string traza = kRegistraPoliza;
  for (const std::string& parametro : sentencia.parametros) traza += " " + parametro;
  trazaTexto(traza);
  escribeConElCommit(sentencia, nullptr, [this](const PGresult* r) {
    const FilaResultado fila(r, 0);
    setPolizaID(fila.largo(0));
    setNumero_Poliza(fila.largo(1));
    setReferencia(fila.largo(2));
    limpiaMarcas();
    const char* id = fila.texto(3);
    for (auto& [clave, linea] : propias) {
      if (linea.Deleted()) continue;
      while (*id && !std::isdigit(static_cast<unsigned char>(*id))) ++id;
      char* fin = nullptr;
      linea.setNumMovimiento(std::strtol(id, &fin, 10));
      id = fin;
      linea.setReferencia_Pol(getPolizaID());
      linea.setIsNew(false);
      linea.setDataChanged(false);
    }
  });
}
