#include "loans/prestamos.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/sql.h"
#include "foundation/traza.h"
#include "loans/idonulo.h"
#include "loans/tipoprestamo.h"

namespace {

double aCentavos(double monto) { return std::floor(monto * 100 + 0.5) / 100; }

}  // namespace

cPrestamos::cPrestamos() { Clear(); }

cPrestamos::cPrestamos(const cPrestamos& otro) : Engine(), cSocio() {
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
  PrestamoID = otro.PrestamoID;
  TipoPrestamoID = otro.TipoPrestamoID;
  SocioID = otro.SocioID;
  ClaveGarantia = otro.ClaveGarantia;
  ClaveEstadoCredito = otro.ClaveEstadoCredito;
  UsuarioID = otro.UsuarioID;
  ClaveFinalidad = otro.ClaveFinalidad;
  CalculoNormalID = otro.CalculoNormalID;
  CalculoMoratorioID = otro.CalculoMoratorioID;
  ReferenciaPrestamo = otro.ReferenciaPrestamo;
  MontoPrestamo = otro.MontoPrestamo;
  SaldoPrestamo = otro.SaldoPrestamo;
  Numero_De_Amor = otro.Numero_De_Amor;
  Fecha_Otorga = otro.Fecha_Otorga;
  Fecha_Vencimiento = otro.Fecha_Vencimiento;
  Tasa_Normal = otro.Tasa_Normal;
  Tasa_Moratoria = otro.Tasa_Moratoria;
  Dias_De_Cobro = otro.Dias_De_Cobro;
  Meses_De_Cobro = otro.Meses_De_Cobro;
  Dia_Mes_Cobro = otro.Dia_Mes_Cobro;
  Fecha_1er_Pago = otro.Fecha_1er_Pago;
  Monto_Garantia = otro.Monto_Garantia;
  FechaUltimoPago = otro.FechaUltimoPago;
  SolicitudPrestamoID = otro.SolicitudPrestamoID;
  NoRenovaciones = otro.NoRenovaciones;
  Formalizado = otro.Formalizado;
  CondicionID = otro.CondicionID;
  ClasificacionCreditoID = otro.ClasificacionCreditoID;
  SujetoID = otro.SujetoID;
  TipoAcreditadoID = otro.TipoAcreditadoID;
  FechaValuacionGarantia = otro.FechaValuacionGarantia;
  PrestamoDescontado = otro.PrestamoDescontado;
  Comision = otro.Comision;
  TipoCobroComision = otro.TipoCobroComision;
  AhorroCompromiso = otro.AhorroCompromiso;
  Interesanticipado = otro.Interesanticipado;
  Porcentajeredescuento = otro.Porcentajeredescuento;
  AutorizacionBuro = otro.AutorizacionBuro;
  TipoPrestamoRES = otro.TipoPrestamoRES;
  ReferenciaPrestamoOrigen = otro.ReferenciaPrestamoOrigen;
  Folioprocampo = otro.Folioprocampo;
  Nohectareas = otro.Nohectareas;
  Credxhec = otro.Credxhec;
  Comxhec = otro.Comxhec;
  Comxch = otro.Comxch;
  Interespro = otro.Interespro;
  Montoentregado = otro.Montoentregado;
  Comasesor = otro.Comasesor;
  Montoprocampo = otro.Montoprocampo;
  Diadecorte = otro.Diadecorte;
  Porcentajepagominimo = otro.Porcentajepagominimo;
  Diadepago = otro.Diadepago;
  Gastoscobranza = otro.Gastoscobranza;
  Limitedecredito = otro.Limitedecredito;
  FechaRegistro = otro.FechaRegistro;
  ReferenciaLinea = otro.ReferenciaLinea;
  EsSobrePrestamo = otro.EsSobrePrestamo;
  DataChanged = otro.DataChanged;
  EsNuevo = otro.EsNuevo;
  cSocio::Copy(otro);
}

bool cPrestamos::operator>(const cPrestamos& otro) const {
  return std::strcmp(ReferenciaPrestamo, otro.ReferenciaPrestamo) > 0;
}

bool cPrestamos::operator<=(const cPrestamos& otro) const {
  return std::strcmp(ReferenciaPrestamo, otro.ReferenciaPrestamo) <= 0;
}

// The amount and the balance move together, in cents.
void cPrestamos::setMontoPrestamo(double valor) {
  if (valor == MontoPrestamo) return;
  MontoPrestamo = SaldoPrestamo = aCentavos(valor);
  DataChanged = true;
}

void cPrestamos::Clear() {
  PrestamoID = 0;
  TipoPrestamoID.copia("");
  SocioID = 0;
  ClaveGarantia.copia("");
  ClaveEstadoCredito.copia("");
  UsuarioID.copia("");
  ClaveFinalidad.copia("");
  CalculoNormalID = 0;
  CalculoMoratorioID = 0;
  ReferenciaPrestamo.copia("");
  MontoPrestamo = 0;
  SaldoPrestamo = 0;
  Numero_De_Amor = 0;
  Fecha_Otorga = date();
  Fecha_Vencimiento = date();
  Tasa_Normal = 0;
  Tasa_Moratoria = 0;
  Dias_De_Cobro = 0;
  Meses_De_Cobro = 0;
  Dia_Mes_Cobro = 0;
  Fecha_1er_Pago = date();
  Monto_Garantia = 0;
  FechaUltimoPago = date();
  SolicitudPrestamoID = 0;
  NoRenovaciones = 0;
  Formalizado = 0;
  CondicionID = 0;
  ClasificacionCreditoID = 0;
  SujetoID = 0;
  TipoAcreditadoID = 0;
  FechaValuacionGarantia = date();
  PrestamoDescontado.copia("");
  Comision = 0;
  TipoCobroComision = 0;
  AhorroCompromiso = 0;
  Interesanticipado = 0;
  Porcentajeredescuento = 0;
  AutorizacionBuro.copia("");
  TipoPrestamoRES.copia("");
  ReferenciaPrestamoOrigen.copia("");
  Folioprocampo.copia("");
  Nohectareas = 0;
  Credxhec = 0;
  Comxhec = 0;
  Comxch = 0;
  Interespro = 0;
  Montoentregado = 0;
  Comasesor = 0;
  Montoprocampo = 0;
  Diadecorte = 0;
  Porcentajepagominimo = 0;
  Diadepago = 0;
  Gastoscobranza = 0;
  Limitedecredito = 0;
  FechaRegistro = date();
  ReferenciaLinea.copia("");
  EsSobrePrestamo = 0;
  DataChanged = EsNuevo = false;
}

// The 56 columns every select of loans returns.
void cPrestamos::Fill(int fila) {
  const FilaResultado f(res, fila);
  PrestamoID = f.largo(0);
  f.copia(1, TipoPrestamoID);
  SocioID = f.largo(2);
  f.copia(3, ClaveGarantia);
  f.copia(4, ClaveEstadoCredito);
  f.copia(5, UsuarioID);
  f.copia(6, ClaveFinalidad);
  CalculoNormalID = f.entero(7);
  CalculoMoratorioID = f.entero(8);
  f.copia(9, ReferenciaPrestamo);
  MontoPrestamo = f.real(10);
  SaldoPrestamo = f.real(11);
  Numero_De_Amor = f.entero(12);
  Fecha_Otorga = f.fecha(13);
  Fecha_Vencimiento = f.fecha(14);
  Tasa_Normal = f.real(15);
  Tasa_Moratoria = f.real(16);
  Dias_De_Cobro = f.entero(17);
  Meses_De_Cobro = f.entero(18);
  Dia_Mes_Cobro = f.entero(19);
  Fecha_1er_Pago = f.fecha(20);
  Monto_Garantia = f.real(21);
  FechaUltimoPago = f.fecha(22);
  SolicitudPrestamoID = f.largo(23);
  NoRenovaciones = f.entero(24);
  Formalizado = f.entero(25);
  CondicionID = f.entero(26);
  ClasificacionCreditoID = f.entero(27);
  SujetoID = f.largo(28);
  TipoAcreditadoID = f.entero(29);
  FechaValuacionGarantia = f.fecha(30);
  f.copia(31, PrestamoDescontado);
  Comision = f.real(32);
  TipoCobroComision = f.entero(33);
  AhorroCompromiso = f.real(34);
  Interesanticipado = f.entero(35);
  Porcentajeredescuento = f.real(36);
  f.copia(37, AutorizacionBuro);
  f.copia(38, TipoPrestamoRES);
  f.copia(39, ReferenciaPrestamoOrigen);
  f.copia(40, Folioprocampo);
  Nohectareas = f.real(41);
  Credxhec = f.real(42);
  Comxhec = f.real(43);
  Comxch = f.real(44);
  Interespro = f.real(45);
  Montoentregado = f.real(46);
  Comasesor = f.real(47);
  Montoprocampo = f.real(48);
  Diadecorte = f.entero(49);
  Porcentajepagominimo = f.real(50);
  Diadepago = f.entero(51);
  Gastoscobranza = f.real(52);
  Limitedecredito = f.real(53);
  FechaRegistro = f.fecha(54);
  f.copia(55, ReferenciaLinea);
  std::printf("%i\n", ClasificacionCreditoID);
  DataChanged = EsNuevo = false;
}

bool cPrestamos::Check() {
  cTipoPrestamo tipo;
  tipo.setTipoPrestamoID(TipoPrestamoID);
  tipo.Find();
  if (!*ReferenciaPrestamo) throw ErrorTexto("No se especifico la referencia");
  if (!(MontoPrestamo > 0)) throw ErrorTexto("No ha especificado el monto del prestamo");
  if (!*TipoPrestamoID) throw ErrorTexto("No ha especificado el tipo del prestamo");
  if (Tasa_Normal < 0) throw ErrorTexto("No ha especificado la tasa de interes normal");
  if (Tasa_Moratoria < 0) throw ErrorTexto("La tasa de interes moratorio no puede ser negativa");
  if (!(Dias_De_Cobro > 0) && !(Dia_Mes_Cobro > 0)) throw ErrorTexto("No ha especificado el dia de cobro");
  if (!*ClaveGarantia) throw ErrorTexto("No ha especificado el tipo de garantía");
  if (!*UsuarioID) throw ErrorTexto("No ha especificado quien autoriza el prestamo");
  if (!*ClaveFinalidad) throw ErrorTexto("No ha especificado la finalidad del prestamo");
  if (Fecha_Otorga == date()) throw ErrorTexto("Fecha de otorgamiento incorrecta");
  if (Fecha_Vencimiento == date()) throw ErrorTexto("Fecha de vencimiento incorrecta");
  if (Dias_De_Cobro > 0 && (Meses_De_Cobro > 0 || Dia_Mes_Cobro > 0))
    throw ErrorTexto("Debe especificar o periodo en dias o meses de cobro no ambos");
  if (Dia_Mes_Cobro >= 1 && Meses_De_Cobro == 0)
    throw ErrorTexto("Debe especificar cada cuantos meses es el pago");
  if (NoRenovaciones < 0) throw ErrorTexto("El numero de renovaciones es incorrecto");
  if (Formalizado < 0) throw ErrorTexto("No ha seleccionado si el prestamo esta formalizado");
  if (CondicionID < 0) throw ErrorTexto("Debe especificar la condición del tipo de pago");
  if (SujetoID < 0) throw ErrorTexto("No se especifico el sujeto");
  if (TipoAcreditadoID < 0) throw ErrorTexto("No se ha especificado el tipo de relación");
  if (FechaValuacionGarantia == date()) FechaValuacionGarantia = today();
  if (FechaRegistro == date()) FechaRegistro = today();
  if (!*PrestamoDescontado) throw ErrorTexto("No ha especificado Prestamo Descontado");
  double capital = 0;
  for (int i = 0; i < Amortizaciones.count; ++i) capital += Amortizaciones.Item(i).getImporteAmortizacion();
  if (aCentavos(capital) != MontoPrestamo) {
    std::printf("%f %f\n", capital, MontoPrestamo);
    throw ErrorTexto("No ha generado la tabla de amortizaciones");
  }
  if (Fecha_1er_Pago < Fecha_Otorga)
    throw ErrorTexto("La fecha del 1er Pago debe ser mayor a la fecha de otorgamiento");
  if (CalculoNormalID == 0)
    throw ErrorTexto("No se ha especificado el tipo de cálculo para el interes normal");
  if (CalculoMoratorioID == 0)
    throw ErrorTexto("No se ha especificado el tipo de cálculo para el interes moratorio");
  for (int i = 0; i < Avales.count; ++i)
    if (!Avales.Item(i).Check()) return false;
  if (ClasificacionCreditoID < 0) throw ErrorTexto("No se ha especificado la clasificación del Crédito");
  if (MontoPrestamo < tipo.getMontoMinimo() || MontoPrestamo > tipo.getMontoMaximo())
    throw ErrorTexto("El monto es incorrecto para este tipo de prestamo");
  if (Avales.count < tipo.getAvalesMinimos())
    throw ErrorTexto("No cumple con el numero de avales minimos para este tipo de prestamo");
  if (tipo.getEstatus() != 1)
    throw ErrorTexto("El tipo de prestamo que quiere otorgar ya no se encuentra activo");
  const int plazo = dif_dates(Fecha_Otorga, Fecha_Vencimiento);
  if (plazo > tipo.getPlazoMaximo()) throw ErrorTexto("Excede el plazo maximo para el tipo de prestamo");
  std::printf("%i %i\n", plazo, tipo.getPlazoMaximo());
  return true;
}

// The 20 columns the insert and update functions do not take.
std::string cPrestamos::datosRestantes() const {
  return sqlf(
      "UPDATE prestamos SET  Porcentajeredescuento=%f, autorizacionburo='%s',tipoprestamores='%s',"
      "referenciaprestamoorigen='%s',Folioprocampo='%s',Nohectareas=%f,Credxhec=%.2f, Comxhec=%.2f,"
      "Comxch=%.2f,Interespro=%.2f, Montoentregado=%.2f,  Comasesor=%.2f,  Montoprocampo=%.2f,"
      "Diadecorte=%i, Porcentajepagominimo=%f, Diadepago=%i,Gastoscobranza=%.2f,Limitedecredito=%.2f,"
      "fecharegistro='%.10s',referencialinea='%s' WHERE PrestamoID=%li;",
      Porcentajeredescuento, AutorizacionBuro.c_str(), TipoPrestamoRES.c_str(),
      ReferenciaPrestamoOrigen.c_str(), Folioprocampo.c_str(), Nohectareas, Credxhec, Comxhec, Comxch,
      Interespro, Montoentregado, Comasesor, Montoprocampo, Diadecorte, Porcentajepagominimo, Diadepago,
      Gastoscobranza, Limitedecredito, FechaRegistro.AsChar(), ReferenciaLinea.c_str(), PrestamoID);
}

// A guarantor is linked to the loan once. With an application, the
// application's stored guarantors are linked by one update and are not
// inserted again; any other guarantor of the list is written with the
// loan's id: inserted when new, deleted when marked so, else updated.
void cPrestamos::guardaAvales(bool alta) {
  for (int i = 0; i < Avales.count; ++i) {
    cAval aval = Avales.Item(i);
    const bool deLaSolicitud = SolicitudPrestamoID > 0 && aval.getAvalID() != 0 &&
                               aval.getSolicitudPrestamoID() == SolicitudPrestamoID;
    if (alta && deLaSolicitud) continue;
    aval.setPrestamoID(PrestamoID);
    if (alta) aval.setIsNew(true);
    if (aval.Deleted()) {
      if (!aval.IsNew()) aval.Delete();
    } else if (aval.IsNew()) {
      aval.AddNew();
    } else {
      aval.setDataChanged(true);
      aval.Update();
    }
  }
  if (alta && SolicitudPrestamoID > 0)
    ejecutaEscritura(sqlf("update avales set prestamoid=%li where solicitudprestamoid=%li;", PrestamoID,
                          SolicitudPrestamoID),
                     conexionDe(*this));
}

// The loan, its complement and its guarantors in one transaction. A failure
// throws the server's message with the transaction open for the caller's
// rollback, and leaves the record as it was (no id drawn), so a retry sends
// everything again.
void cPrestamos::guarda(bool alta) {
  const long idAntes = PrestamoID;
  try {
    Engine::BeginTransaction();
    const std::string valores =
        sqlf("'%s',%.2f,%.2f,%i,'%.10s','%.10s','%s',%f,%f,%li,%i,%i,%i,'%.10s','%s',%.2f,'%s','%.20s','%s',",
             ReferenciaPrestamo.c_str(), MontoPrestamo, SaldoPrestamo, Numero_De_Amor, Fecha_Otorga.AsChar(),
             Fecha_Vencimiento.AsChar(), TipoPrestamoID.c_str(), Tasa_Normal, Tasa_Moratoria, SocioID,
             Dias_De_Cobro, Meses_De_Cobro, Dia_Mes_Cobro, Fecha_1er_Pago.AsChar(), ClaveGarantia.c_str(),
             Monto_Garantia, ClaveEstadoCredito.c_str(), UsuarioID.c_str(), ClaveFinalidad.c_str());
    const std::string resto =
        sqlf(",%i,%i,%i,%i,%li,%i,'%.10s','%s',%f,%i,%.2f,%i);", NoRenovaciones, Formalizado, CondicionID,
             ClasificacionCreditoID, SujetoID, TipoAcreditadoID, FechaValuacionGarantia.AsChar(),
             PrestamoDescontado.c_str(), Comision, TipoCobroComision, AhorroCompromiso, Interesanticipado);
    const std::string sentencia =
        alta ? "select spiprestamos(" + valores +
                   sqlf("%li,%li,%i,", CalculoNormalID, CalculoMoratorioID, EsSobrePrestamo) +
                   idONulo(SolicitudPrestamoID) + resto
             : "select spuprestamos(" + valores +
                   sqlf("%li,%li,%li,", PrestamoID, CalculoNormalID, CalculoMoratorioID) +
                   idONulo(SolicitudPrestamoID) + resto;
    trazaTexto(sentencia);
    const Resultado fila = Engine::Ejecuta(sentencia, conexionDe(*this));
    if (fila.filas() == 0) throw ErrorTexto("El servidor no devolvio el prestamo");
    PrestamoID = std::atol(PQgetvalue(fila.get(), 0, 0));
    std::printf("%li\n", PrestamoID);
    ejecutaEscritura(datosRestantes(), conexionDe(*this), Traza::Si);
    guardaAvales(alta);
    Engine::CommitTransaction();
  } catch (...) {
    PrestamoID = idAntes;
    throw;
  }
  DataChanged = EsNuevo = false;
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
  const std::string sujeto = SujetoID > 0 ? std::to_string(SujetoID) : "NULL";
  const std::string sentencia = sqlf("select spucomplementarios(%li,%i,%i,%i,%i,", PrestamoID, NoRenovaciones,
                                     Formalizado, CondicionID, ClasificacionCreditoID) +
                                sujeto +
                                sqlf(",%i,'%.10s','%s');", TipoAcreditadoID, FechaValuacionGarantia.AsChar(),
                                     PrestamoDescontado.c_str());
  ejecutaEscritura(sentencia, conexionDe(*this), Traza::Si, leeId(PrestamoID));
  DataChanged = EsNuevo = false;
}

void cPrestamos::Delete() {
  if (!*ReferenciaPrestamo) return;
  ejecutaEscritura(sqlf("SELECT spdprestamos('%s');", ReferenciaPrestamo.c_str()), conexionDe(*this));
}
