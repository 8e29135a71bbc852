/*
 * Moves a PROCAMPO loan and its two persons between memory and the server's SQL functions. Setters
 * raise DataChanged, Check applies the rules, and AddNew and Update write the persons before the
 * loan because the loan's statement carries their ids. Find goes the other way, loan first, since
 * its row tells which beneficiary and producer to read. The loan keeps its own BeneficiarioID and
 * SujetoID beside those of its base, so they have to be copied across by hand.
 */
#include "procampo/procampo.h"

#include "foundation/columnas.h"
#include "foundation/dinero.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

cProCampo procampo;

cProCampo::cProCampo() { Clear(); }

// An equal value leaves DataChanged alone; another goes through Dinero and back, so hectares are
// kept with the precision of an amount.
void cProCampo::asignaDosDecimales(double& campo, double valor) {
  if (campo == valor) return;
  campo = Dinero::deReal(valor).aReal();
  DataChanged = true;
}

void cProCampo::asignaFecha(date& campo, const date& valor) {
  if (!(campo != valor)) return;
  campo = valor;
  DataChanged = true;
}

void cProCampo::setMontoPrestamo(double valor) { setMontoPrestamo(comoDinero(valor)); }

// An equal amount must return early or a plain save would wipe out payments: with 5000 lent and
// 2000 owed, setting 5000 keeps the 2000, while setting 6000 makes both figures 6000.
void cProCampo::setMontoPrestamo(Dinero valor) {
  if (getMontoPrestamo() == valor) return;
  asignaMonto(MontoPrestamo, valor, DataChanged);
  asignaMonto(SaldoPrestamo, valor, DataChanged);
}

// Empties the loan's columns only; the persons need LimpiaPersonas. EsNuevo ends false, so a
// caller starting a new loan must call setIsNew(true) afterwards.
void cProCampo::Clear() {
  ProCampoID = BeneficiarioID = SujetoID = 0;
  *TipoPrestamoID = *ReferenciaPrestamo = '\0';
  MontoPrestamo = SaldoPrestamo = Tasa_Normal = Tasa_Moratoria = 0;
  Numero_De_Amor = Dias_De_Cobro = Meses_De_Cobro = Dia_Mes_Cobro = 0;
  NoHectareas = CredXHec = ComXHec = ComXCh = Interes = MontoEntregado = ComisionAsesor = 0;
  AsesorID = ProductorID = 0;
  Fecha_Otorga = Fecha_Vencimiento = Fecha_1er_Pago = FechaUltimoPago = date();
  *FolioProductor = *NoSolicitud = '\0';
  DataChanged = EsNuevo = false;
}

// Find runs this before reading, because a loan without a producer reads none and would otherwise
// show the previous loan's.
void cProCampo::LimpiaPersonas() {
  cBeneficiario::Clear();
  cDomicilio::Clear();
  Bienes.RemoverTodos();
  Productor.Clear();
  Productor.cDomicilio::Clear();
  Productor.Bienes.RemoverTodos();
}

// AddNew and the window ignore the result, so a broken rule has to leave through exige.
bool cProCampo::Check() const {
  trazaTexto(ReferenciaPrestamo.c_str());
  exige(*ReferenciaPrestamo != '\0', "No se especifico la referencia.");
  exige(getMontoPrestamo() > Dinero(), "No ha especificado el monto del prestamo");
  exige(Tasa_Normal > 0, "No ha especificado la tasa de interes normal");
  exige(Tasa_Moratoria >= 0, "La tasa de interes moratorio no puede ser negativa");
  // Either a period in days or a day of the month is enough.
  exige(Dias_De_Cobro >= 1 || Dia_Mes_Cobro >= 1, "No ha especificado el dia de cobro");
  // A first payment on the grant date itself passes; an earlier one does not.
  exige(!(Fecha_1er_Pago < Fecha_Otorga), "La fecha del 1er Pago debe ser mayor a la fecha de otorgamiento");
  return true;
}

// A new loan, its beneficiary (a new person each time, with its address),
// its producer and every figure of the loan, adviser and producer included,
// in one transaction: a failure stores none of them and leaves the record
// as it was, so saving again sends everything.
void cProCampo::AddNew() {
  if (!DataChanged) return;
  Check();
  guardaOComoEstaba(
      [this] {
        // A zero id asks for a new person, and the flags are raised by hand so that data copied
        // from somebody already stored still counts as changed.
        cBeneficiario::setSujetoID(0);
        setPorcentajeBeneficiario(100);
        setParentesco("Beneficiario");
        cSujeto::setDataChanged(true);
        cDomicilio::setDataChanged(true);
        cBeneficiario::setDataChanged(true);
        cBeneficiario::AddNew();
        // The insert below reads the loan's own fields, so the ids just given to the base are
        // copied into them first.
        BeneficiarioID = cBeneficiario::getBeneficiarioID();
        SujetoID = cSujeto::getSujetoID();
        // Zero sends escribeProductor down its new-person branch.
        ProductorID = 0;
        escribeProductor();
        ejecutaEscritura(
            sqlf("select "
                 "spiprocampo('%s',%li,%li,'%s',%m,%m,%i,'%.10s','%.10s',%m,%m,%i,%i,%i,'%.10s','%.10s',"
                 "%m,%m,%m,%m,%m,%m)",
                 TipoPrestamoID, BeneficiarioID, SujetoID, ReferenciaPrestamo, getMontoPrestamo(),
                 getSaldoPrestamo(), Numero_De_Amor, Fecha_Otorga.AsChar(), Fecha_Vencimiento.AsChar(),
                 Tasa_Normal, Tasa_Moratoria, Dias_De_Cobro, Meses_De_Cobro, Dia_Mes_Cobro,
                 Fecha_1er_Pago.AsChar(), FechaUltimoPago.AsChar(), Decimal::deReal(NoHectareas),
                 getCredXHec(), getComXHec(), getComXCh(), getInteres(), getMontoEntregado()),
            conexionDe(*this), Traza::Si, leeId(ProCampoID));
        trazaf("ProCampoID == %li", ProCampoID);
        // The insert has no argument for adviser, adviser's fee, producer, folio or application
        // number; this second statement stores them and needs the ProCampoID just read.
        escribeCambio();
      },
      *this);
  DataChanged = EsNuevo = false;
}

// The loan again, with the changes made to its beneficiary's person and
// address and to its producer, in one transaction.
void cProCampo::Update() {
  guardaOComoEstaba(
      [this] {
        // A person with id 0 has no stored row to update.
        const bool personaCambiada = cSujeto::getDataChanged() || cDomicilio::getDataChanged();
        if (personaCambiada && cSujeto::getSujetoID() != 0) cSujeto::Update();
        escribeProductor();
        escribeCambio();
      },
      *this);
  DataChanged = EsNuevo = false;
}

// A producer is stored only when the producer tab names one: a new person
// the first time, its changes afterwards.
void cProCampo::escribeProductor() {
  // One of the three names is enough. With all of them blank the loan is unlinked from its
  // producer, whose own row is not deleted here.
  const bool nombrado = *Productor.getPaterno() || *Productor.getNombre() || *Productor.getRazonSocial();
  if (!nombrado) {
    ProductorID = 0;
    return;
  }
  const bool cambiado = Productor.cSujeto::getDataChanged() || Productor.cDomicilio::getDataChanged();
  if (ProductorID == 0) {
    Productor.setSujetoID(0);
    Productor.cDomicilio::setDataChanged(true);
    Productor.AddNew();
  } else if (cambiado) {
    Productor.Update();
  }
  ProductorID = Productor.getSujetoID();
}

// Arguments go by position and must keep the order of spuprocampo's parameters.
void cProCampo::escribeCambio() {
  ejecutaEscritura(
      sqlf("select spuprocampo(%li,'%s',%li,%li,'%s',%m,%m,%i,'%.10s','%.10s',%m,%m,%i,%i,%i,'%.10s','%.10s',"
           "%m,%m,%m,%m,%m,%m,%li,%m,%li,'%s','%s');",
           ProCampoID, TipoPrestamoID, BeneficiarioID, SujetoID, ReferenciaPrestamo, getMontoPrestamo(),
           getSaldoPrestamo(), Numero_De_Amor, Fecha_Otorga.AsChar(), Fecha_Vencimiento.AsChar(), Tasa_Normal,
           Tasa_Moratoria, Dias_De_Cobro, Meses_De_Cobro, Dia_Mes_Cobro, Fecha_1er_Pago.AsChar(),
           FechaUltimoPago.AsChar(), Decimal::deReal(NoHectareas), getCredXHec(), getComXHec(), getComXCh(),
           getInteres(), getMontoEntregado(), AsesorID, getComisionAsesor(), ProductorID, FolioProductor,
           NoSolicitud),
      conexionDe(*this), Traza::Si, leeId(ProCampoID));
}

// An empty reference returns with EsNuevo untouched, so the caller has to settle that flag itself.
void cProCampo::Find() {
  if (!*ReferenciaPrestamo) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsprocampo('%.18s');", ReferenciaPrestamo), Traza::Si);
  if (EsNuevo) return;
  trazaf("BeneficiarioID %li", BeneficiarioID);
  LimpiaPersonas();
  // LimpiaPersonas has emptied the base, so its key is set again from the loan's own copy.
  cBeneficiario::setBeneficiarioID(BeneficiarioID);
  cBeneficiario::Find();
  if (ProductorID > 0) Productor.leePersona(ProductorID);
  DataChanged = EsNuevo = false;
}

// Columns are taken by position from 0; the list must follow the order spsprocampo returns.
void cProCampo::Fill(int fila) {
  const FilaResultado f(res, fila);
  leeColumnas(f, 0, ProCampoID, TipoPrestamoID, BeneficiarioID, SujetoID, ReferenciaPrestamo, MontoPrestamo,
              SaldoPrestamo, Numero_De_Amor, Fecha_Otorga, Fecha_Vencimiento, Tasa_Normal, Tasa_Moratoria,
              Dias_De_Cobro, Meses_De_Cobro, Dia_Mes_Cobro, Fecha_1er_Pago, FechaUltimoPago, NoHectareas,
              CredXHec, ComXHec, ComXCh, Interes, MontoEntregado, AsesorID, ComisionAsesor, ProductorID,
              FolioProductor, NoSolicitud);
  DataChanged = EsNuevo = false;
}

void cProCampo::Delete() {
  if (!*ReferenciaPrestamo) return;
  ejecutaEscritura(sqlf("SELECT spdprocampo('%s');", ReferenciaPrestamo), conexionDe(*this), Traza::Si);
}

// Gives an empty string when the server returns no row.
std::string cProCampo::NextPrestamo() const {
  const Resultado r = Engine::BuscaUnaONinguna("SELECT * FROM nextprocampo();", conexionDe(*this));
  return r.filas() > 0 ? PQgetvalue(r.get(), 0, 0) : "";
}

// The target is emptied first, so an unsaved loan (id 0) or a missing row never leaves an earlier
// text behind.
void cProCampo::cargaFormato(const char* funcion, const char* mensaje, int copia, std::string& destino) {
  destino.clear();
  if (ProCampoID != 0) {
    const std::string consulta = sqlf("select * from %s(%li,%i)", funcion, ProCampoID, copia);
    trazaTexto(consulta);
    const Resultado r = Engine::BuscaUnaONinguna(consulta, conexionDe(*this));
    if (r.filas() > 0) destino = PQgetvalue(r.get(), 0, 0);
  }
  trazaf("lee correctamente el formato del %s", mensaje);
}

void cProCampo::LoadFormatoPagare(int copia) {
  cargaFormato("formatoprocampo", "pagare", copia, FormatoPagare);
}

void cProCampo::LoadFormatoContrato(int copia) {
  cargaFormato("formatoprocampocontrato", "contrato", copia, FormatoContrato);
}

void cProCampo::LoadFormatoSolicitud(int copia) {
  cargaFormato("formatoprocamposolicitud", "solicitud", copia, FormatoSolicitud);
}

// Works from its arguments alone, so a blank cProCampo can run it.
void cProCampo::Pago(long proCampoId, const char* fecha) {
  ejecutaEscritura(sqlf("SELECT pagoprocampo(%li,'%10.10s');", proCampoId, fecha), conexionDe(*this),
                   Traza::Si);
}
