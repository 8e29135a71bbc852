#include "loans/prestamos.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "foundation/columnas.h"
#include "foundation/dinero.h"
#include "foundation/hijos.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "loans/catalogo_prestamos.h"
#include "loans/idonulo.h"
#include "loans/tipoprestamo.h"

cPrestamos::cPrestamos() { Clear(); }

cPrestamos::cPrestamos(const cPrestamos& otro) : Engine(), cRegistroSobre() {
  Clear();
  Copy(otro);
}

cPrestamos& cPrestamos::operator=(const cPrestamos& otro) {
  Copy(otro);
  return *this;
}

// The loan row, the over-loan mark, both flags and the member's own fields;
// the dues, the promissory note and the lists come from a find.
void cPrestamos::Copy(const cPrestamos& otro) {
  if (this == &otro) return;
  d = otro.d;
  DataChanged = otro.DataChanged;
  EsNuevo = otro.EsNuevo;
  cSocio::Copy(otro);
}

bool cPrestamos::operator>(const cPrestamos& otro) const {
  return std::strcmp(d.ReferenciaPrestamo, otro.d.ReferenciaPrestamo) > 0;
}

bool cPrestamos::operator<=(const cPrestamos& otro) const {
  return std::strcmp(d.ReferenciaPrestamo, otro.d.ReferenciaPrestamo) <= 0;
}

// The amount and the balance move together, in cents.
void cPrestamos::setMontoPrestamo(double valor) { setMontoPrestamo(comoDinero(valor)); }

void cPrestamos::setMontoPrestamo(Dinero valor) {
  asignaMonto(d.MontoPrestamo, valor, DataChanged);
  asignaMonto(d.SaldoPrestamo, valor, DataChanged);
}

void cPrestamos::Clear() {
  d = Fila();
  DataChanged = EsNuevo = false;
}

// The 56 columns every select of loans returns.
void cPrestamos::Fill(int fila) {
  const FilaResultado f(res, fila);
  leeColumnas(f, 0, d.PrestamoID, d.TipoPrestamoID, d.SocioID, d.ClaveGarantia, d.ClaveEstadoCredito,
              d.UsuarioID, d.ClaveFinalidad, d.CalculoNormalID, d.CalculoMoratorioID, d.ReferenciaPrestamo,
              d.MontoPrestamo, d.SaldoPrestamo, d.Numero_De_Amor, d.Fecha_Otorga, d.Fecha_Vencimiento,
              d.Tasa_Normal, d.Tasa_Moratoria, d.Dias_De_Cobro, d.Meses_De_Cobro, d.Dia_Mes_Cobro,
              d.Fecha_1er_Pago, d.Monto_Garantia, d.FechaUltimoPago, d.SolicitudPrestamoID, d.NoRenovaciones,
              d.Formalizado, d.CondicionID, d.ClasificacionCreditoID, d.SujetoID, d.TipoAcreditadoID,
              d.FechaValuacionGarantia, d.PrestamoDescontado, d.Comision, d.TipoCobroComision,
              d.AhorroCompromiso, d.Interesanticipado, d.Porcentajeredescuento, d.AutorizacionBuro,
              d.TipoPrestamoRES, d.ReferenciaPrestamoOrigen, d.Folioprocampo, d.Nohectareas, d.Credxhec,
              d.Comxhec, d.Comxch, d.Interespro, d.Montoentregado, d.Comasesor, d.Montoprocampo, d.Diadecorte,
              d.Porcentajepagominimo, d.Diadepago, d.Gastoscobranza, d.Limitedecredito, d.FechaRegistro,
              d.ReferenciaLinea);
  std::printf("%i\n", d.ClasificacionCreditoID);
  DataChanged = EsNuevo = false;
}

// The type as the login's catalog holds it (the type window reloads it after
// a change); one the catalog doesn't hold is read from the server.
cTipoPrestamo cPrestamos::tipoDelPrestamo() const {
  if (const cTipoPrestamo* cargado = Catalogo::TipoDePrestamo(d.TipoPrestamoID.c_str())) return *cargado;
  cTipoPrestamo tipo;
  tipo.setTipoPrestamoID(d.TipoPrestamoID);
  tipo.Find();
  return tipo;
}

bool cPrestamos::Check() {
  const cTipoPrestamo tipo = tipoDelPrestamo();
  if (!*d.ReferenciaPrestamo) throw ErrorTexto("No se especifico la referencia");
  if (!(getMontoPrestamo() > Dinero())) throw ErrorTexto("No ha especificado el monto del prestamo");
  if (!*d.TipoPrestamoID) throw ErrorTexto("No ha especificado el tipo del prestamo");
  if (d.Tasa_Normal < 0) throw ErrorTexto("No ha especificado la tasa de interes normal");
  if (d.Tasa_Moratoria < 0) throw ErrorTexto("La tasa de interes moratorio no puede ser negativa");
  if (!(d.Dias_De_Cobro > 0) && !(d.Dia_Mes_Cobro > 0))
    throw ErrorTexto("No ha especificado el dia de cobro");
  if (!*d.ClaveGarantia) throw ErrorTexto("No ha especificado el tipo de garantía");
  if (!*d.UsuarioID) throw ErrorTexto("No ha especificado quien autoriza el prestamo");
  if (!*d.ClaveFinalidad) throw ErrorTexto("No ha especificado la finalidad del prestamo");
  if (d.Fecha_Otorga == date()) throw ErrorTexto("Fecha de otorgamiento incorrecta");
  if (d.Fecha_Vencimiento == date()) throw ErrorTexto("Fecha de vencimiento incorrecta");
  if (d.Dias_De_Cobro > 0 && (d.Meses_De_Cobro > 0 || d.Dia_Mes_Cobro > 0))
    throw ErrorTexto("Debe especificar o periodo en dias o meses de cobro no ambos");
  if (d.Dia_Mes_Cobro >= 1 && d.Meses_De_Cobro == 0)
    throw ErrorTexto("Debe especificar cada cuantos meses es el pago");
  if (d.NoRenovaciones < 0) throw ErrorTexto("El numero de renovaciones es incorrecto");
  if (d.Formalizado < 0) throw ErrorTexto("No ha seleccionado si el prestamo esta formalizado");
  if (d.CondicionID < 0) throw ErrorTexto("Debe especificar la condición del tipo de pago");
  if (d.SujetoID < 0) throw ErrorTexto("No se especifico el sujeto");
  if (d.TipoAcreditadoID < 0) throw ErrorTexto("No se ha especificado el tipo de relación");
  // Neither date set, or read empty from a loan stored without it: today.
  if (d.FechaValuacionGarantia == date() || !d.FechaValuacionGarantia.valid())
    d.FechaValuacionGarantia = today();
  if (d.FechaRegistro == date() || !d.FechaRegistro.valid()) d.FechaRegistro = today();
  if (!*d.PrestamoDescontado) throw ErrorTexto("No ha especificado Prestamo Descontado");
  // Summed exactly and rounded once: rows of 9,999.996 make 10,000.00.
  Decimal capital;
  for (int i = 0; i < Amortizaciones.count; ++i) capital = capital + Amortizaciones.Item(i).importeExacto();
  if (Dinero::redondea(capital) != getMontoPrestamo()) {
    std::printf("%s %s\n", capital.sql().c_str(), getMontoPrestamo().sql().c_str());
    throw ErrorTexto("No ha generado la tabla de amortizaciones");
  }
  if (d.Fecha_1er_Pago < d.Fecha_Otorga)
    throw ErrorTexto("La fecha del 1er Pago debe ser mayor a la fecha de otorgamiento");
  if (d.CalculoNormalID == 0)
    throw ErrorTexto("No se ha especificado el tipo de cálculo para el interes normal");
  if (d.CalculoMoratorioID == 0)
    throw ErrorTexto("No se ha especificado el tipo de cálculo para el interes moratorio");
  // A guarantor marked deleted is on its way out: it neither counts nor
  // needs to be complete.
  int avales = 0;
  for (int i = 0; i < Avales.count; ++i) {
    if (Avales.Item(i).Deleted()) continue;
    if (!Avales.Item(i).Check()) return false;
    ++avales;
  }
  if (d.ClasificacionCreditoID < 0) throw ErrorTexto("No se ha especificado la clasificación del Crédito");
  if (getMontoPrestamo() < tipo.getMontoMinimo() || getMontoPrestamo() > tipo.getMontoMaximo())
    throw ErrorTexto("El monto es incorrecto para este tipo de prestamo");
  if (avales < tipo.getAvalesMinimos())
    throw ErrorTexto("No cumple con el numero de avales minimos para este tipo de prestamo");
  if (tipo.getEstatus() != 1)
    throw ErrorTexto("El tipo de prestamo que quiere otorgar ya no se encuentra activo");
  const int plazo = dif_dates(d.Fecha_Otorga, d.Fecha_Vencimiento);
  if (plazo > tipo.getPlazoMaximo()) throw ErrorTexto("Excede el plazo maximo para el tipo de prestamo");
  std::printf("%i %i\n", plazo, tipo.getPlazoMaximo());
  return true;
}

// The 20 columns the insert and update functions do not take.
std::string cPrestamos::datosRestantes() const {
  return sqlf(
      "UPDATE prestamos SET  Porcentajeredescuento=%m, autorizacionburo='%s',tipoprestamores='%s',"
      "referenciaprestamoorigen='%s',Folioprocampo='%s',Nohectareas=%m,Credxhec=%m, Comxhec=%m,"
      "Comxch=%m,Interespro=%m, Montoentregado=%m,  Comasesor=%m,  Montoprocampo=%m,"
      "Diadecorte=%i, Porcentajepagominimo=%m, Diadepago=%i,Gastoscobranza=%m,Limitedecredito=%m,"
      "fecharegistro='%.10s',referencialinea='%s' WHERE PrestamoID=%li;",
      d.Porcentajeredescuento, d.AutorizacionBuro.c_str(), d.TipoPrestamoRES.c_str(),
      d.ReferenciaPrestamoOrigen.c_str(), d.Folioprocampo.c_str(), Decimal::deReal(d.Nohectareas),
      getCredxhec(), getComxhec(), getComxch(), getInterespro(), getMontoentregado(), getComasesor(),
      getMontoprocampo(), d.Diadecorte, d.Porcentajepagominimo, d.Diadepago, getGastoscobranza(),
      getLimitedecredito(), d.FechaRegistro.AsChar(), d.ReferenciaLinea.c_str(), d.PrestamoID);
}

// Nobody reads the update's answer. When the save is its own transaction
// the update travels with the next statement or the COMMIT, saving a round
// trip; inside a caller's transaction it is sent at once, so that a refusal
// is still thrown inside the save, which puts the loan back as it was.
void cPrestamos::escribeDatosRestantes() {
  std::optional<LoteDeEscrituras> conElCommit;
  if (Engine::nivel() == 1) conElCommit.emplace();
  ejecutaEscritura(datosRestantes(), conexionDe(*this), Traza::Si);
}

// A guarantor is linked to the loan once. With an application, the
// application's stored guarantors are linked by one update and are not
// inserted again; any other guarantor of the list is written with the
// loan's id: all inserted with a new loan, else inserted when new, deleted
// when marked so, rewritten when stored.
void cPrestamos::guardaAvales(bool alta) {
  guardaHijos(Avales, [this, alta](cAval& aval) {
    const bool deLaSolicitud = d.SolicitudPrestamoID > 0 && aval.getAvalID() != 0 &&
                               aval.getSolicitudPrestamoID() == d.SolicitudPrestamoID;
    if (alta && deLaSolicitud) return false;
    aval.setPrestamoID(d.PrestamoID);
    if (alta) aval.setIsNew(true);
    aval.setDataChanged(true);
    return true;
  });
  if (alta && d.SolicitudPrestamoID > 0)
    ejecutaEscritura(sqlf("update avales set prestamoid=%li where solicitudprestamoid=%li;", d.PrestamoID,
                          d.SolicitudPrestamoID),
                     conexionDe(*this));
}

// The loan, its complement and its guarantors in one transaction. A failure
// throws the server's message with all of it undone, and leaves the loan and
// its guarantors as they were (no id drawn), so a retry sends everything
// again.
void cPrestamos::guarda(bool alta) {
  guardaOComoEstaba([this, alta] { escribe(alta); }, d, Avales);
  DataChanged = EsNuevo = false;
}

void cPrestamos::escribe(bool alta) {
  const std::string valores =
      sqlf("'%s',%m,%m,%i,'%.10s','%.10s','%s',%m,%m,%li,%i,%i,%i,'%.10s','%s',%m,'%s','%s',",
           d.ReferenciaPrestamo.c_str(), getMontoPrestamo(), getSaldoPrestamo(), d.Numero_De_Amor,
           d.Fecha_Otorga.AsChar(), d.Fecha_Vencimiento.AsChar(), d.TipoPrestamoID.c_str(), d.Tasa_Normal,
           d.Tasa_Moratoria, d.SocioID, d.Dias_De_Cobro, d.Meses_De_Cobro, d.Dia_Mes_Cobro,
           d.Fecha_1er_Pago.AsChar(), d.ClaveGarantia.c_str(), getMonto_Garantia(),
           d.ClaveEstadoCredito.c_str(), d.ClaveFinalidad.c_str());
  const std::string resto =
      sqlf(",%i,%i,%i,%i,%li,%i,'%.10s','%s',%m,%i,%m,%i);", d.NoRenovaciones, d.Formalizado, d.CondicionID,
           d.ClasificacionCreditoID, d.SujetoID, d.TipoAcreditadoID, d.FechaValuacionGarantia.AsChar(),
           d.PrestamoDescontado.c_str(), d.Comision, d.TipoCobroComision, getAhorroCompromiso(),
           d.Interesanticipado);
  const std::string sentencia =
      alta ? "select spiprestamos(" + valores +
                 sqlf("%li,%li,%i,", d.CalculoNormalID, d.CalculoMoratorioID, d.EsSobrePrestamo) +
                 idONulo(d.SolicitudPrestamoID) + resto
           : "select spuprestamos(" + valores +
                 sqlf("%li,%li,%li,", d.PrestamoID, d.CalculoNormalID, d.CalculoMoratorioID) +
                 idONulo(d.SolicitudPrestamoID) + resto;
  trazaTexto(sentencia);
  const Resultado fila = Engine::Ejecuta(sentencia, conexionDe(*this));
  if (fila.filas() == 0) throw ErrorTexto("El servidor no devolvio el prestamo");
  d.PrestamoID = std::atol(PQgetvalue(fila.get(), 0, 0));
  std::printf("%li\n", d.PrestamoID);
  escribeDatosRestantes();
  guardaAvales(alta);
}

void cPrestamos::AddNew() {
  if (!DataChanged || !Check()) return;
  guarda(true);
}

void cPrestamos::Update() {
  std::puts("entrando a update prestamos");
  if (!DataChanged || !Check()) return;
  guarda(false);
}

void cPrestamos::UpdateComplementarios() {
  std::puts("entrando a update prestamos");
  if (!DataChanged || !Check()) return;
  const std::string sujeto = d.SujetoID > 0 ? std::to_string(d.SujetoID) : "NULL";
  const std::string sentencia =
      sqlf("select spucomplementarios(%li,%i,%i,%i,%i,", d.PrestamoID, d.NoRenovaciones, d.Formalizado,
           d.CondicionID, d.ClasificacionCreditoID) +
      sujeto +
      sqlf(",%i,'%.10s','%s');", d.TipoAcreditadoID, d.FechaValuacionGarantia.AsChar(),
           d.PrestamoDescontado.c_str());
  ejecutaEscritura(sentencia, conexionDe(*this), Traza::Si, leeId(d.PrestamoID));
  DataChanged = EsNuevo = false;
}

void cPrestamos::Delete() {
  if (!*d.ReferenciaPrestamo) return;
  ejecutaEscritura(sqlf("SELECT spdprestamos('%s');", d.ReferenciaPrestamo.c_str()), conexionDe(*this));
}
