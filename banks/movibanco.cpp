/*
 * Stores, cancels and finds a bank movement together with the voucher it is built on. A save
 * writes the voucher first, then copies the voucher's ids into the movement and writes the
 * movement, because its row holds those ids. A search goes the other way: the movement's row is
 * read first and its PolizaID then leads to the voucher. Members of the voucher are called with
 * cPoliza:: in front, since both levels have methods of the same name.
 */
#include "banks/movibanco.h"

#include <cstdlib>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

// The setters hand DataChanged to the helper along with the field; AddNew does nothing while that
// mark is false.
void cMoviBanco::setMoviBancoID(long valor) { asignaValor(MoviBancoID, valor, DataChanged); }
void cMoviBanco::setTipoMoviBancoID(const char* valor) { asignaTexto(TipoMoviBancoID, valor, DataChanged); }
void cMoviBanco::setPrestamoID(long valor) { asignaValor(PrestamoID, valor, DataChanged); }
void cMoviBanco::setNo_Cuenta(const char* valor) { asignaTexto(No_Cuenta, valor, DataChanged); }
void cMoviBanco::setPolizaID(long valor) { asignaValor(PolizaID, valor, DataChanged); }
void cMoviBanco::setConsecutivo(long valor) { asignaValor(Consecutivo, valor, DataChanged); }
void cMoviBanco::setSerie(const char* valor) { asignaTexto(Serie, valor, DataChanged); }
void cMoviBanco::setReferenciaMovi(const char* valor) { asignaTexto(ReferenciaMovi, valor, DataChanged); }
void cMoviBanco::setConcepto(const char* valor) { asignaTexto(Concepto, valor, DataChanged); }
void cMoviBanco::setBeneficiario(const char* valor) { asignaTexto(Beneficiario, valor, DataChanged); }
void cMoviBanco::setConciliado(const char* valor) { asignaTexto(Conciliado, valor, DataChanged); }
void cMoviBanco::setFecha_Pen(date valor) { asignaValor(Fecha_Pen, valor, DataChanged); }
void cMoviBanco::setPostFechado(const char* valor) { asignaTexto(PostFechado, valor, DataChanged); }
void cMoviBanco::setMoviPolizaID(long valor) { asignaValor(MoviPolizaID, valor, DataChanged); }
void cMoviBanco::setProCampoID(long valor) { asignaValor(ProCampoID, valor, DataChanged); }

void cMoviBanco::Fill(int fila) {
  // The fields are listed in the order of the columns the server's function answers, from column
  // 0. Both searches share this list, so a column added in between has to be added at the same
  // place here.
  leeColumnas(FilaResultado(res, fila), 0, MoviBancoID, TipoMoviBancoID, PrestamoID, No_Cuenta, PolizaID,
              Consecutivo, Serie, ReferenciaMovi, Concepto, Beneficiario, Conciliado, Fecha_Pen, PostFechado,
              MoviPolizaID, ProCampoID, Impreso);
  DataChanged = EsNuevo = false;
}

// Throws at the first field found empty and otherwise returns true, so a caller has no false to
// test for. The loan, the PROCAMPO record and the voucher's lines are not looked at; a missing
// bank line is found by tomaPoliza.
bool cMoviBanco::Check() const {
  if (!*No_Cuenta) throw ErrorTexto("No se especifico la cuenta bancaria");
  if (!*Serie) throw ErrorTexto("No ha especificado la serie");
  if (!*ReferenciaMovi) throw ErrorTexto("No ha capturado la referencia");
  if (!*TipoMoviBancoID) throw ErrorTexto("No ha especificado el tipo de movimiento");
  if (!*Concepto) throw ErrorTexto("No ha capturado el concepto");
  if (!*Beneficiario) throw ErrorTexto("No ha capturado el beneficiario");
  return true;
}

// In a save this has to run after the voucher is written, to pick up the ids as stored. Without a
// line under key 0 it throws, which gives up the save it is part of.
void cMoviBanco::tomaPoliza() {
  PolizaID = cPoliza::getPolizaID();
  const auto banco = MoviPolizas.find(0);
  if (banco == MoviPolizas.end()) throw ErrorTexto("No se ha especificado la cuenta de banco");
  MoviPolizaID = banco->second.getNumMovimiento();
}

// The loan goes when there is one, else the PROCAMPO record (alFinal); an
// id of 0 or below is none. The run of blanks is the statement's own.
std::string cMoviBanco::valores(size_t blancos) const {
  // NULL must go without quotes, so this part is joined to the format itself. It holds only digits
  // or NULL, never a percent sign that would be taken as a format.
  const std::string prestamo = PrestamoID > 0 ? std::to_string(PrestamoID) : "NULL";
  return sqlf(("'%s'," + prestamo + ",'%s',%li,%li,").c_str(), TipoMoviBancoID, No_Cuenta, PolizaID,
              Consecutivo) +
         std::string(blancos, ' ') +
         sqlf("'%s','%s','%s','%s','%s','%s',%li", ReferenciaMovi, Concepto, Beneficiario, Conciliado,
              Fecha_Pen.AsChar(), PostFechado, MoviPolizaID);
}

// Closes the statement too, so it has to be its last part. With loan 0 and PROCAMPO record 7 it
// gives "7);", and with loan 12 and record 7 it gives "NULL);", because the loan wins.
std::string cMoviBanco::alFinal() const {
  return PrestamoID <= 0 && ProCampoID > 0 ? std::to_string(ProCampoID) + ");" : std::string("NULL);");
}

// The voucher (header, lines, balance) and the movement in one transaction:
// when anything fails neither remains, and the record and its lines are as
// they were, so saving again sends everything again.
void cMoviBanco::AddNew() {
  // A record without changes is neither checked nor written.
  if (!DataChanged) return;
  Check();
  guardaOComoEstaba(
      [this] {
        // The voucher is marked as changed just before its own save, whether or not its data were
        // edited.
        cPoliza::setDataChanged(true);
        cPoliza::AddNew();
        tomaPoliza();
        const std::string sentencia = "select spimovibanco(" + valores(42) + "," + alFinal();
        // The id the server answers is taken into MoviBancoID, which Update, Delete, Find and the
        // loading of the printed texts depend on.
        ejecutaEscritura(sentencia, conn, Traza::Si, leeId(MoviBancoID));
      },
      *this, MoviPolizas);
  DataChanged = EsNuevo = false;
}

// Unlike AddNew this does not look at DataChanged, so each call writes both the voucher and the
// movement.
void cMoviBanco::Update() {
  Check();
  guardaOComoEstaba(
      [this] {
        cPoliza::setDataChanged(true);
        cPoliza::Update();
        tomaPoliza();
        // The movement's own id goes between the values shared with the insert and the closing
        // part.
        ejecutaEscritura("select spumovibanco(" + valores(49) + sqlf(",%li,", MoviBancoID) + alFinal(), conn);
      },
      *this, MoviPolizas);
  DataChanged = EsNuevo = false;
}

// Cancelling the voucher is what reverses the movement: the account's
// balance counts only movements whose voucher stands, so it moves once, to
// the cent, in this transaction; a second cancellation is refused.
void cMoviBanco::Cancelar() {
  // Decided by the voucher as it is held in this record, before any transaction is opened.
  if (cPoliza::getCancelada()) throw ErrorTexto("El movimiento ya esta cancelado");
  Transaccion transaccion;
  trazaTexto("Cancelando Poliza");
  // Also proves that a line under key 0 exists, so at(0) on the next line finds one.
  tomaPoliza();
  const cMoviPolizas& banco = MoviPolizas.at(0);
  cPoliza::Cancelar();
  // Comes after the voucher's cancellation, so a failure there never reaches the confirmation.
  transaccion.Confirma();
  trazaf("Sale correctament de cancelar poliza %s", (banco.getHaber() - banco.getDebe()).sql());
}

void cMoviBanco::Delete() {
  // An id of 0 stands for a movement that has not been stored.
  if (MoviBancoID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdmovibanco(%li);", MoviBancoID), conn);
}

void cMoviBanco::Find() {
  if (MoviBancoID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsmovibanco(%li);", MoviBancoID), conn);
  // A movement that was not found stays marked as new, and no voucher is looked for.
  if (EsNuevo) return;
  // The voucher level has its own id, and FindID is called on that level, so the movement's
  // PolizaID is handed over first.
  cPoliza::setPolizaID(PolizaID);
  cPoliza::FindID();
  DataChanged = EsNuevo = false;
}

void cMoviBanco::FindConsecutivo() {
  // The consecutive identifies a movement only with its account and series, so all three are
  // required.
  if (!*No_Cuenta || !*Serie || Consecutivo < 1) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsmovibanco('%s','%s',%li);", No_Cuenta, Serie, Consecutivo),
                conn, Traza::Si);
  if (EsNuevo) return;
  cPoliza::setPolizaID(PolizaID);
  cPoliza::FindID();
  DataChanged = EsNuevo = false;
}

// Needs only the movement's id, not a loaded voucher, as the number is read from the server. It
// returns 0 both for a movement not yet stored and when no row is found.
long cMoviBanco::Numero_Poliza() {
  if (MoviBancoID == 0) return 0;
  const std::string consulta = sqlf(
      "SELECT p.numero_poliza FROM movibanco m,polizas p where m.movibancoid=%li and p.polizaid=m.polizaid;",
      MoviBancoID);
  trazaTexto(consulta);
  const Resultado leido = Engine::BuscaUnaONinguna(consulta, conn);
  const long numero = leido.filas() > 0 ? std::atol(PQgetvalue(leido.get(), 0, 0)) : 0;
  trazaf("%li", numero);
  return numero;
}

// A movement without a stored text keeps the one it had.
void cMoviBanco::cargaFormato(const char* funcion, std::string& destino) {
  trazaTexto("Empezando query");
  if (MoviBancoID == 0) return;
  // The function's name goes into the statement as it is, so it must be a fixed name from the
  // code, as the three callers pass.
  const std::string consulta = "select * from " + std::string(funcion) + sqlf("(%li);", MoviBancoID);
  trazaTexto(consulta);
  const Resultado leido = Engine::BuscaUnaONinguna(consulta, conn);
  if (leido.filas() > 0) destino = PQgetvalue(leido.get(), 0, 0);
}

void cMoviBanco::LoadFormatoCheque() {
  cargaFormato("formatocheque", FormatoCheque);
  trazaTexto("lee correctamente el formato del pagare");
}

void cMoviBanco::LoadFormatoCheque2() {
  cargaFormato("formatocheque2", FormatoCheque2);
  trazaTexto("lee correctamente el formato del pagare2");
}

void cMoviBanco::LoadFormatoVale() {
  cargaFormato("formatovale", FormatoVale);
  trazaTexto("lee correctamente el formato del vale");
}

// Printing keeps its own mark; the reconciled mark is the reconciliation's.
void cMoviBanco::MarcaImpreso() {
  if (MoviBancoID <= 0) return;
  ejecutaEscritura(sqlf("select marcaimpreso(%li);", MoviBancoID), conn);
  // Set after the server's mark, so getImpreso() answers true without reading the record again.
  Impreso.copia("S");
}

// The constructor relies on this: the numeric fields have no initial value of their own, so a new
// one has to be added here.
void cMoviBanco::Clear() {
  MoviBancoID = PrestamoID = PolizaID = Consecutivo = MoviPolizaID = ProCampoID = 0;
  *TipoMoviBancoID = *No_Cuenta = *Serie = *ReferenciaMovi = *Concepto = *Beneficiario = *Conciliado =
      *PostFechado = *Impreso = '\0';
  Fecha_Pen = date();
  cPoliza::Clear();
  DataChanged = EsNuevo = false;
}
