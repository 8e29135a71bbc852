#include "loans/solicitudprestamo.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/hijos.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "foundation/utf8.h"

namespace {

// A date the record never got is sent as NULL, so the server keeps no day
// for it; any other as yyyy-mm-dd between quotes.
std::string fechaONula(const date& fecha) {
  return fecha.year() == 0 ? std::string("NULL") : sqlf("'%.10s'", fecha.AsChar());
}

}  // namespace

cSolicitudPrestamo::cSolicitudPrestamo() { Clear(); }

cSolicitudPrestamo::cSolicitudPrestamo(const cSolicitudPrestamo& otro) : Engine(), cRegistroSobre() {
  Copy(otro);
  cSocio::Copy(otro);
}

cSolicitudPrestamo& cSolicitudPrestamo::operator=(const cSolicitudPrestamo& otro) {
  Copy(otro);
  return *this;
}

void cSolicitudPrestamo::Copy(const cSolicitudPrestamo& otro) {
  if (this == &otro) return;
  d = otro.d;
  DataChanged = otro.DataChanged;
}

void cSolicitudPrestamo::Clear() {
  d = Fila();
  DataChanged = false;
}

// The application's own 70 columns, in the order of its fields.
void cSolicitudPrestamo::Fill(int fila) {
  const FilaResultado f(res, fila);
  leeColumnas(f, 0, d.SolicitudPrestamoID, d.SocioID, d.SujetoID, d.TipoPrestamoID, d.ClaveFinalidad,
              d.ClaveGarantia, d.DomicilioID, d.NoSolicitud, d.FechaSolicitud, d.Sueldo, d.SueldoConyuge,
              d.OtrosIngresos, d.TotalIngresos, d.GastosOrdinarios, d.OtrosGastos, d.OtrosAbonos,
              d.TotalEgresos, d.CapacidadPago, d.ValorPropiedades, d.TotalDeudas, d.AbonosPropuestos,
              d.MontoSolicitado, d.PeriodoPagoID, d.TasaNormal, d.TasaMoratorio, d.FechaResultado,
              d.FechaEntrega, d.ActaNo, d.FechaComite, d.ResolucionID, d.Entregado, d.UsuarioID,
              d.LastUsuarioID, d.LastUpdate, d.PrimerPago, d.EmpresaTrabaja, d.JefeDirecto, d.Verificado,
              d.ObsInvestigacion, d.Observaciones, d.Presidente, d.VicePresidente, d.OficialCredito,
              d.AnalistaCredito, d.Secretario, d.Dias_De_Cobro, d.Meses_De_Cobro, d.Dia_Mes_Cobro, d.Estatus,
              d.ObsIngresos, d.TiempoEnDomicilio, d.TiempoEnTrabajo, d.DependientesEconomicos,
              d.CalificacionBuro, d.Grupo, d.ContratoGrupo, d.Folioprocampo, d.Nohectareas, d.Credxhec,
              d.Comxhec, d.Comxch, d.Interes, d.Montoentregado, d.Comasesor, d.Montoprocampo, d.Diadecorte,
              d.Porcentajepagominimo, d.Diadepago, d.Gastoscobranza, d.Limitedecredito);
  DataChanged = EsNuevo = false;
}

// A payment calendar is either a period in days or a day of the month
// every so many months.
bool cSolicitudPrestamo::Check() const {
  if (d.SocioID < 1) throw ErrorTexto("No se seleccionado al Socio");
  if (d.SujetoID < 1) throw ErrorTexto("No ha seleccionado al Sujeto");
  if (!*d.TipoPrestamoID) throw ErrorTexto("No se ha seleccionado el tipo de prestamo");
  if (!*d.ClaveFinalidad) throw ErrorTexto("No se ha seleccionado la finalidad");
  if (!*d.ClaveGarantia) throw ErrorTexto("No se ha seleccionado la garantia");
  if (d.AbonosPropuestos < 1) throw ErrorTexto("No ha especificado el número de abonos");
  if (d.Dias_De_Cobro < 1 && d.Dia_Mes_Cobro < 1) throw ErrorTexto("No ha especificado el dia de cobro");
  if (d.Dias_De_Cobro > 0 && (d.Meses_De_Cobro > 0 || d.Dia_Mes_Cobro > 0))
    throw ErrorTexto("Debe especificar o periodo en dias o meses de cobro no ambos");
  if (d.Dia_Mes_Cobro > 0 && d.Meses_De_Cobro == 0)
    throw ErrorTexto("Debe especificar cada cuantos meses es el pago");
  if (d.TiempoEnDomicilio < 0) throw ErrorTexto("No ha especificado el Tiempo viviendo en el domicilio");
  if (d.TiempoEnTrabajo < 0) throw ErrorTexto("No ha especificado el Tiempo en el trabajo actual");
  if (d.DependientesEconomicos < 0) throw ErrorTexto("No ha especificado el no. de dependientes economicos");
  if (d.CalificacionBuro < 0) throw ErrorTexto("No ha especificado la calificación en el buro de crédito");
  return true;
}

void cSolicitudPrestamo::exigeVigente() const {
  if (d.Estatus == 2) throw ErrorTexto("La solicitud esta cancelada");
}

// Either save inserts an application not stored yet and updates a stored
// one: a second AddNew never inserts it again, and an Update of one never
// stored never writes its employer over the person its SujetoID names, the
// applicant's own.
void cSolicitudPrestamo::AddNew() {
  trazaTexto("AddNew");
  guarda();
}

void cSolicitudPrestamo::Update() {
  trazaTexto("Update");
  guarda();
}

// The employer, the application and its guarantors in one transaction; a
// failure puts back the ids drawn and the marks cleared, so a retry sends
// everything again.
void cSolicitudPrestamo::guarda() {
  if (!DataChanged) return;
  exigeVigente();
  Check();
  revisaDomicilioTrabajo();
  const bool alta = d.SolicitudPrestamoID == 0;
  guardaOComoEstaba([this, alta] { escribe(alta); }, d, DomicilioTrabajo, Avales);
  DataChanged = EsNuevo = false;
}

// The employer's address is on the window's "Trabajo" tab, not on the page
// the user saves from: the fault names the tab.
void cSolicitudPrestamo::revisaDomicilioTrabajo() const {
  try {
    DomicilioTrabajo.Check();
  } catch (const ErrorTexto& falla) {
    throw ErrorTexto(std::string("Trabajo: ") + falla.what());
  }
}

void cSolicitudPrestamo::escribe(bool alta) {
  guardaEmpleador(alta);
  const std::string sentencia =
      std::string(alta ? "SELECT * FROM spisolicitudprestamo(" : "SELECT * FROM spusolicitudprestamo(") +
      valores() + ");";
  ejecutaEscritura(sentencia, conexionDe(*this), Traza::Si, leeId(d.SolicitudPrestamoID));
  trazaf("SolicitudPrestamoID==%li", d.SolicitudPrestamoID);
  ejecutaEscritura(datosRestantes(), conexionDe(*this), Traza::Si);
  guardaHijos(Avales, [this](cAval& aval) {
    aval.setSolicitudPrestamoID(d.SolicitudPrestamoID);
    if (!aval.IsNew() && !aval.Deleted()) aval.setDataChanged(true);
    return true;
  });
  if (alta) NoSolicitud();
}

// The employer is a person of the application's own: created with the
// application, and afterwards rewritten only while SujetoID still names
// that person and not the applicant.
void cSolicitudPrestamo::guardaEmpleador(bool alta) {
  trazaTexto("Actualizando Datos del Trabajo");
  const bool propio = !alta && d.SujetoID != cSocio::getSujetoID();
  cSujeto empleador;
  if (propio) {
    empleador.leePersona(d.SujetoID);
    if (empleador.IsNew()) throw ErrorTexto("No existe la persona del trabajo de la solicitud");
    empleador.setPaterno(".");
  } else {
    empleador.setPaterno("-");
    empleador.setFechaNacimiento(today());
  }
  empleador.setNombre(formateaTexto("%40.40s", d.EmpresaTrabaja.c_str()).c_str());
  // The person's company name holds 60 characters of the employer's 80.
  empleador.setRazonSocial(d.EmpresaTrabaja);
  empleador.setCiudadMexID(DomicilioTrabajo.getCiudadMexID());
  empleador.setCalle(DomicilioTrabajo.getCalle());
  empleador.setNumero_Ext(DomicilioTrabajo.getNumero_Ext());
  empleador.setNumero_Int(DomicilioTrabajo.getNumero_Int());
  empleador.setColonia(DomicilioTrabajo.getColonia());
  empleador.setCodPostal(DomicilioTrabajo.getCodPostal());
  empleador.setComunidad(DomicilioTrabajo.getComunidad());
  empleador.setTelDomicilio(DomicilioTrabajo.getTelDomicilio());
  empleador.setColoniaID(DomicilioTrabajo.getColoniaID());
  if (propio) {
    empleador.Update();
  } else {
    empleador.AddNew();
    d.SujetoID = empleador.getSujetoID();
  }
  d.DomicilioID = empleador.getDomicilioID();
  DomicilioTrabajo.setDomicilioID(d.DomicilioID);
  DomicilioTrabajo.setDataChanged(false);
  trazaf("DomicilioID==%li", d.DomicilioID);
}

// The 32 values the insert and update functions take.
std::string cSolicitudPrestamo::valores() const {
  return sqlf(
             "%li,%li,%li,'%s','%s','%s',%li,%li,'%.10s',%m,%m,%m,%m,%m,%m,%m,%m,%m,%m,"
             "%m,%i,%m,%i,%m,%m,'%.10s','%.10s','%s',",
             d.SolicitudPrestamoID, d.SocioID, d.SujetoID, d.TipoPrestamoID.c_str(), d.ClaveFinalidad.c_str(),
             d.ClaveGarantia.c_str(), d.DomicilioID, d.NoSolicitud, d.FechaSolicitud.AsChar(), getSueldo(),
             getSueldoConyuge(), getOtrosIngresos(), getTotalIngresos(), getGastosOrdinarios(),
             getOtrosGastos(), getOtrosAbonos(), getTotalEgresos(), getCapacidadPago(), getValorPropiedades(),
             getTotalDeudas(), d.AbonosPropuestos, getMontoSolicitado(), d.PeriodoPagoID, d.TasaNormal,
             d.TasaMoratorio, d.FechaResultado.AsChar(), d.FechaEntrega.AsChar(), d.ActaNo.c_str()) +
         fechaONula(d.FechaComite) + sqlf(",%i,%i", d.ResolucionID, d.CalificacionBuro);
}

// The columns the insert and update functions leave out.
std::string cSolicitudPrestamo::datosRestantes() const {
  return "UPDATE SolicitudPrestamo SET LastUpdate=CURRENT_DATE, PrimerPago=" + fechaONula(d.PrimerPago) +
         sqlf(
             ", EmpresaTrabaja='%s', JefeDirecto='%s', Verificado=%i, ObsInvestigacion='%s', "
             "Observaciones='%s', Presidente='%s', VicePresidente='%s', OficialCredito='%s', "
             "AnalistaCredito='%s', Secretario='%s', dias_de_cobro=%i, meses_de_cobro=%i, dia_mes_cobro=%i, "
             "estatus=%i, obsingresos='%s', tiempoendomicilio=%i, tiempoentrabajo=%i, "
             "dependienteseconomicos=%i, entregado=%i, grupo='%s', contratogrupo=%i, Folioprocampo='%s', "
             "Nohectareas=%m, Credxhec=%m, Comxhec=%m, Comxch=%m, Interes=%m, Montoentregado=%m, "
             "Comasesor=%m, Montoprocampo=%m, Diadecorte=%i, Porcentajepagominimo=%m, Diadepago=%i, "
             "Gastoscobranza=%m, Limitedecredito=%m WHERE SolicitudPrestamoID=%li;",
             d.EmpresaTrabaja.c_str(), d.JefeDirecto.c_str(), d.Verificado, d.ObsInvestigacion,
             d.Observaciones, d.Presidente.c_str(), d.VicePresidente.c_str(), d.OficialCredito.c_str(),
             d.AnalistaCredito.c_str(), d.Secretario.c_str(), d.Dias_De_Cobro, d.Meses_De_Cobro,
             d.Dia_Mes_Cobro, d.Estatus, d.ObsIngresos, d.TiempoEnDomicilio, d.TiempoEnTrabajo,
             d.DependientesEconomicos, d.Entregado, d.Grupo.c_str(), d.ContratoGrupo, d.Folioprocampo.c_str(),
             Decimal::deReal(d.Nohectareas), getCredxhec(), getComxhec(), getComxch(), getInteres(),
             getMontoentregado(), getComasesor(), getMontoprocampo(), d.Diadecorte, d.Porcentajepagominimo,
             d.Diadepago, getGastoscobranza(), getLimitedecredito(), d.SolicitudPrestamoID);
}

void cSolicitudPrestamo::Find() {
  if (d.NoSolicitud == 0) return;
  lee(sqlf("SELECT * FROM spssolicitudprestamo(%li);", d.NoSolicitud), conexionDe(*this),
      Garantes::ConScoring);
  trazaTexto("Termina lectura de solicitud");
}

void cSolicitudPrestamo::FindUltima(long socioId) {
  if (socioId == 0) return;
  lee(sqlf("SELECT * FROM spssolicitudprestamou(%li);", socioId), conexionDe(*this), Garantes::SoloPersona);
}

// The application, its member, its work address (the employer person's)
// and its guarantors. Not found leaves every field as it was.
void cSolicitudPrestamo::lee(const std::string& consulta, PGconn* conexion, Garantes garantes) {
  trazaTexto(consulta);
  {
    const Resultado fila = Engine::BuscaUnaONinguna(consulta, conexion);
    if (fila.filas() == 0) {
      EsNuevo = true;
      return;
    }
    Fill(0);
  }
  cSocio::setSocioID(d.SocioID);
  cSocio::FindID();
  cSujeto empleador;
  empleador.leePersona(d.SujetoID);
  DomicilioTrabajo = static_cast<const cDomicilio&>(empleador);
  const std::string avales = sqlf("SELECT * FROM spsavalessolicitud(%li);", d.SolicitudPrestamoID);
  trazaTexto(avales);
  cargaAvales(Avales, avales, conn, garantes);
  DataChanged = EsNuevo = false;
}

long cSolicitudPrestamo::NextSolicitudPrestamo() {
  const Resultado r = Engine::BuscaUnaONinguna("SELECT * FROM nextsolicitudprestamo();", conn);
  return r.filas() ? std::atol(PQgetvalue(r.get(), 0, 0)) : 0;
}

long cSolicitudPrestamo::NoSolicitud() {
  const std::string consulta = sqlf("select nosolicitudp(%li);", d.SolicitudPrestamoID);
  trazaTexto(consulta);
  const Resultado r = Engine::BuscaUnaONinguna(consulta, conn);
  if (r.filas() && !PQgetisnull(r.get(), 0, 0)) d.NoSolicitud = std::atol(PQgetvalue(r.get(), 0, 0));
  return d.NoSolicitud;
}

// Cancelled on the server and here, so nothing saves or generates from it
// again.
void cSolicitudPrestamo::Cancelar() {
  if (d.SolicitudPrestamoID == 0) return;
  ejecutaEscritura(
      sqlf("UPDATE solicitudprestamo set estatus=2 where solicitudprestamoid=%li;", d.SolicitudPrestamoID),
      conn, Traza::No, [](PGresult* r) {
        if (std::atol(PQcmdTuples(r)) == 0) throw ErrorTexto("No existe la solicitud");
      });
  d.Estatus = 2;
}

void cSolicitudPrestamo::Delete() {
  if (d.SolicitudPrestamoID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdsolicitudprestamo(%li);", d.SolicitudPrestamoID), conn);
}
