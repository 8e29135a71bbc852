/*
 * Moves an overdue notice between memory and the SQL functions of the server. Find looks it up by
 * AvisoID and hands the row to FillAll, which runs Fill for the notice's own columns and then adds
 * the texts about member, loan and type. AddNew and Update share the argument text that valores
 * builds. Update does not run Check, so its caller has to do that first. The letter travels apart,
 * through LoadTextoAviso, and no write includes it.
 */
#include "collections/aviso.h"

#include "collections/columnas_cobranza.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

cAviso::cAviso(long avisoId, int tipoAvisoId, long prestamoId, const date& fechaEnvio,
               const date& fechaContestacion, long diasAtraso, int amortizacionesVencidas,
               double capitalVencido, double interesVencido, const char* observaciones, const char* estatus,
               const char* claveSocioInt, const char* nombreSocio, const char* referenciaPrestamo,
               const char* descripcionTipoAviso, bool changed, bool isNew)
    : cRegistro(changed, isNew),
      AvisoID(avisoId),
      TipoAvisoID(tipoAvisoId),
      PrestamoID(prestamoId),
      FechaEnvio(fechaEnvio),
      FechaContestacion(fechaContestacion),
      DiasAtrasoPrestamo(diasAtraso),
      AmortizacionesVencidas(amortizacionesVencidas),
      CapitalVencido(capitalVencido),
      InteresVencido(interesVencido),
      ObservacionesAviso(observaciones ? observaciones : "") {
  copiaCampo(EstatusAviso, estatus);
  copiaCampo(ClaveSocioInt, claveSocioInt);
  copiaCampo(NombreSocio, nombreSocio);
  copiaCampo(ReferenciaPrestamo, referenciaPrestamo);
  copiaCampo(DescripcionTipoAviso, descripcionTipoAviso);
}

// Engine is named because it is a virtual base: the most derived class builds it, and without this
// entry the copy would start with a default one. The fields then come from operator=, while
// TieneTexto keeps its false initialiser.
cAviso::cAviso(const cAviso& otro) : Engine(otro), cRegistro(otro) { *this = otro; }

cAviso& cAviso::operator=(const cAviso& otro) {
  if (this == &otro) return *this;
  cRegistro::operator=(otro);
  // The fields are listed by hand so that TextoAviso and TieneTexto stay out: the target keeps
  // whatever letter it had. A field added to the class must be added here too.
  AvisoID = otro.AvisoID;
  TipoAvisoID = otro.TipoAvisoID;
  PrestamoID = otro.PrestamoID;
  FechaEnvio = otro.FechaEnvio;
  FechaContestacion = otro.FechaContestacion;
  DiasAtrasoPrestamo = otro.DiasAtrasoPrestamo;
  AmortizacionesVencidas = otro.AmortizacionesVencidas;
  CapitalVencido = otro.CapitalVencido;
  InteresVencido = otro.InteresVencido;
  ObservacionesAviso = otro.ObservacionesAviso;
  EstatusAviso = otro.EstatusAviso;
  ClaveSocioInt = otro.ClaveSocioInt;
  NombreSocio = otro.NombreSocio;
  ReferenciaPrestamo = otro.ReferenciaPrestamo;
  DescripcionTipoAviso = otro.DescripcionTipoAviso;
  return *this;
}

void cAviso::setTextoAviso(const char* valor) {
  // Null is stored as an empty letter and still counts as loaded, so getTextoAviso then returns a
  // pointer to an empty string instead of null.
  TextoAviso = valor ? valor : "";
  TieneTexto = true;
}

void cAviso::Fill(int fila) {
  const FilaResultado f(res, fila);
  leeColumnas(f, 0, AvisoID, TipoAvisoID, PrestamoID, FechaEnvio, FechaContestacion, DiasAtrasoPrestamo,
              AmortizacionesVencidas, comoMonto(CapitalVencido), comoMonto(InteresVencido),
              ObservacionesAviso);
  leeColumnaAcotada(f, 10, EstatusAviso, "El estatus del aviso");
  limpiaMarcas();
}

void cAviso::FillAll(int fila) {
  // Fill takes columns 0 to 10 and the lines below take 11 to 14, so this needs a row of fifteen
  // columns; a row of eleven suits Fill alone.
  Fill(fila);
  const FilaResultado f(res, fila);
  leeColumnaAcotada(f, 11, ClaveSocioInt, "La clave del socio del aviso");
  leeColumnaAcotada(f, 12, NombreSocio, "El nombre del socio del aviso");
  leeColumnaAcotada(f, 13, ReferenciaPrestamo, "La referencia del prestamo del aviso");
  leeColumnaAcotada(f, 14, DescripcionTipoAviso, "La descripción del tipo de aviso");
  trazaTexto(DescripcionTipoAviso.c_str());
}

void cAviso::Find() {
  if (AvisoID <= 0) return;
  const Resultado encontrado =
      Engine::BuscaUnaONinguna(sqlf("SELECT * FROM spsaviso(%li);", AvisoID), conexionDe(*this));
  // A missing row is no error: the notice keeps its id and its other values and is marked as new.
  if (encontrado.filas() > 0)
    FillAll(0);
  else
    setIsNew(true);
}

bool cAviso::Check() const {
  // The first broken rule throws, so the result is never false. A notice with 0 days of arrears is
  // refused; 1 passes.
  if (TipoAvisoID < 1) throw ErrorTexto("No se especifico el tipo de aviso");
  if (PrestamoID < 1) throw ErrorTexto("No ha especificado el prestamo");
  if (DiasAtrasoPrestamo < 1) throw ErrorTexto("No ha especificado el número de dias de atraso");
  return true;
}

// The ten values after the id, in the order both writing functions take;
// the dates as dd/mm/yyyy.
std::string cAviso::valores() const {
  // The text has no comma at either end, so each caller supplies its own opening, closing and
  // separator. The precision of ten fits a date such as 05/03/2024 exactly.
  return sqlf("%i,%li,'%.10s','%.10s',%li,%i,%m,%m,'%s','%s'", TipoAvisoID, PrestamoID, FechaEnvio.AsDMY(),
              FechaContestacion.AsDMY(), DiasAtrasoPrestamo, AmortizacionesVencidas,
              comoDinero(CapitalVencido), comoDinero(InteresVencido), ObservacionesAviso, EstatusAviso);
}

void cAviso::AddNew() {
  escribeRegistro(*this, "select spiaviso(" + valores() + ");", Traza::No, leeId(AvisoID));
}

// Always written: the window asks before every save.
void cAviso::Update() {
  // With id 7 the statement starts "select spuaviso(7," and valores supplies the rest of the
  // arguments. The function answers with an id, which leeId puts into AvisoID.
  ejecutaEscritura(sqlf("select spuaviso(%li,", AvisoID) + valores() + ");", nullptr, Traza::Si,
                   leeId(AvisoID));
  limpiaMarcas();
}

void cAviso::Delete() {
  if (AvisoID <= 0) return;
  ejecutaEscritura(sqlf("SELECT spdaviso(%li);", AvisoID));
}

void cAviso::LoadTextoAviso() {
  // 0 is the id that Clear leaves, meaning there is no notice to ask about. When the query gives
  // no row, the letter and its flag stay as they were.
  if (AvisoID != 0) {
    const std::string consulta = sqlf("select * from textoaviso(%li);", AvisoID);
    trazaTexto(consulta);
    const Resultado carta = Engine::BuscaUnaONinguna(consulta, conexionDe(*this));
    if (carta.filas() > 0) setTextoAviso(FilaResultado(carta.get(), 0).texto(0));
  }
  trazaTexto("Lee bien el Texto del Aviso");
}

void cAviso::Clear() {
  AvisoID = PrestamoID = DiasAtrasoPrestamo = 0;
  TipoAvisoID = AmortizacionesVencidas = 0;
  CapitalVencido = InteresVencido = 0.0;
  FechaEnvio = FechaContestacion = date();
  ObservacionesAviso.clear();
  *EstatusAviso = *ClaveSocioInt = *NombreSocio = *ReferenciaPrestamo = *DescripcionTipoAviso = '\0';
  limpiaMarcas();
}
