/*
 * Keeps a loan in memory between the server and its users, and checks it before it is inserted or
 * updated. A find goes through busca, which fills the row, then the member, the dues, the
 * amortization rows and the guarantors. A save goes from AddNew or Update through Check to guarda,
 * which runs escribe and restores the loan if it fails. The setters and the saves share
 * DataChanged. Check compares the amount with the amortization rows, so these must be loaded or
 * generated before a save.
 */
#ifndef LOANS_PRESTAMOS_H
#define LOANS_PRESTAMOS_H

#include <string>

#include "foundation/date.h"
#include "foundation/lista.h"
#include "foundation/registro.h"
#include "foundation/registrosobre.h"
#include "loans/amortizaciones.h"
#include "loans/aval.h"
#include "loans/tipoprestamo.h"
#include "members/socio.h"

// One granted loan: its row of `prestamos`, the member who owns it (the
// base), its amortization rows and guarantors, and what the server says is
// due on it on a day. The loan's statements follow the branch link; its
// writes run inside one transaction of the Engine, which covers whichever
// connection they run on, so a loan, its table and its guarantors are stored
// whole or not at all.
class cPrestamos : public cRegistroSobre<cSocio> {
public:
  cPrestamos();
  // The new object has the row, flags and member of the other, but its dues are 0 and its lists
  // empty until a find.
  cPrestamos(const cPrestamos& otro);
  // Replaces what Copy covers and nothing else: the target keeps the dues and lists it had, so run
  // a find when they must match the new row.
  cPrestamos& operator=(const cPrestamos& otro);
  void Copy(const cPrestamos& otro);
  const char* clase() const { return "Prestamo"; }

  // Orders by reference with strcmp, as text and not as a number: "10" comes before "9" because
  // '1' is less than '9'.
  bool operator>(const cPrestamos& otro) const;
  bool operator<=(const cPrestamos& otro) const;

  // This and the other setters, save setEsSobrePrestamo, pass DataChanged on; while it is false,
  // AddNew, Update and UpdateComplementarios return without sending anything.
  void setPrestamoID(long valor) { asignaValor(d.PrestamoID, valor, DataChanged); }
  // Hides the base's setter and writes the loan row's own copy of the id. The member is loaded
  // only when busca passes that id to cSocio::setSocioID and calls cSocio::FindID.
  void setSocioID(long valor) { asignaValor(d.SocioID, valor, DataChanged); }
  // The printf format left-justifies and pads with spaces to three characters: "N1" becomes "N1 ".
  void setTipoPrestamoID(const char* valor) { asignaTexto(d.TipoPrestamoID, valor, DataChanged, "%-3s"); }
  void setClaveGarantia(const char* valor) { asignaTexto(d.ClaveGarantia, valor, DataChanged); }
  void setClaveEstadoCredito(const char* valor) { asignaTexto(d.ClaveEstadoCredito, valor, DataChanged); }
  void setUsuarioID(const char* valor) { asignaTexto(d.UsuarioID, valor, DataChanged); }
  void setClaveFinalidad(const char* valor) { asignaTexto(d.ClaveFinalidad, valor, DataChanged); }
  void setCalculoNormalID(int valor) { asignaValor(d.CalculoNormalID, valor, DataChanged); }
  void setCalculoMoratorioID(int valor) { asignaValor(d.CalculoMoratorioID, valor, DataChanged); }
  void setReferenciaPrestamo(const char* valor) { asignaTexto(d.ReferenciaPrestamo, valor, DataChanged); }
  // Sets the balance as well, so a different balance must be set afterwards: setSaldoPrestamo(400)
  // followed by setMontoPrestamo(1000) leaves both at 1000.
  void setMontoPrestamo(Dinero valor);
  void setMontoPrestamo(double valor);
  void setSaldoPrestamo(Dinero valor) { asignaMonto(d.SaldoPrestamo, valor, DataChanged); }
  void setSaldoPrestamo(double valor) { asignaMonto(d.SaldoPrestamo, valor, DataChanged); }
  void setNumero_De_Amor(int valor) { asignaValor(d.Numero_De_Amor, valor, DataChanged); }
  void setFecha_Otorga(const date& valor) { asignaValor(d.Fecha_Otorga, valor, DataChanged); }
  // GeneraTabla overwrites this date with that of the last amortization row, so a value set before
  // it does not last once rows come back.
  void setFecha_Vencimiento(const date& valor) { asignaValor(d.Fecha_Vencimiento, valor, DataChanged); }
  void setTasa_Normal(double valor) { asignaValor(d.Tasa_Normal, valor, DataChanged); }
  void setTasa_Moratoria(double valor) { asignaValor(d.Tasa_Moratoria, valor, DataChanged); }
  // Check accepts a period in days or a day of the month with its months, not both. As
  // days/months/day, 14/0/0 and 0/1/15 pass; 14/1/0 mixes the two and 0/0/15 lacks the months, so
  // both throw.
  void setDias_De_Cobro(int valor) { asignaValor(d.Dias_De_Cobro, valor, DataChanged); }
  void setMeses_De_Cobro(int valor) { asignaValor(d.Meses_De_Cobro, valor, DataChanged); }
  void setDia_Mes_Cobro(int valor) { asignaValor(d.Dia_Mes_Cobro, valor, DataChanged); }
  void setFecha_1er_Pago(const date& valor) { asignaValor(d.Fecha_1er_Pago, valor, DataChanged); }
  void setMonto_Garantia(Dinero valor) { asignaMonto(d.Monto_Garantia, valor, DataChanged); }
  void setMonto_Garantia(double valor) { asignaMonto(d.Monto_Garantia, valor, DataChanged); }
  void setFechaUltimoPago(const date& valor) { asignaValor(d.FechaUltimoPago, valor, DataChanged); }
  void setSolicitudPrestamoID(long valor) { asignaValor(d.SolicitudPrestamoID, valor, DataChanged); }
  // For this and the ids below that Check tests for a negative, such as CondicionID and SujetoID,
  // a value under 0 means not chosen and is refused, while 0 passes.
  void setNoRenovaciones(int valor) { asignaValor(d.NoRenovaciones, valor, DataChanged); }
  void setFormalizado(int valor) { asignaValor(d.Formalizado, valor, DataChanged); }
  void setCondicionID(int valor) { asignaValor(d.CondicionID, valor, DataChanged); }
  void setClasificacionCreditoID(int valor) { asignaValor(d.ClasificacionCreditoID, valor, DataChanged); }
  void setSujetoID(long valor) { asignaValor(d.SujetoID, valor, DataChanged); }
  void setTipoAcreditadoID(int valor) { asignaValor(d.TipoAcreditadoID, valor, DataChanged); }
  // May be left unset: Check puts today's date here, and in FechaRegistro, straight into the row.
  void setFechaValuacionGarantia(const date& valor) {
    asignaValor(d.FechaValuacionGarantia, valor, DataChanged);
  }
  void setPrestamoDescontado(const char* valor) { asignaTexto(d.PrestamoDescontado, valor, DataChanged); }
  void setComision(double valor) { asignaValor(d.Comision, valor, DataChanged); }
  void setTipoCobroComision(int valor) { asignaValor(d.TipoCobroComision, valor, DataChanged); }
  void setAhorroCompromiso(Dinero valor) { asignaMonto(d.AhorroCompromiso, valor, DataChanged); }
  void setAhorroCompromiso(double valor) { asignaMonto(d.AhorroCompromiso, valor, DataChanged); }
  void setInteresanticipado(int valor) { asignaValor(d.Interesanticipado, valor, DataChanged); }
  void setPorcentajeredescuento(double valor) { asignaValor(d.Porcentajeredescuento, valor, DataChanged); }
  void setAutorizacionBuro(const char* valor) { asignaTexto(d.AutorizacionBuro, valor, DataChanged); }
  void setTipoPrestamoRES(const char* valor) { asignaTexto(d.TipoPrestamoRES, valor, DataChanged); }
  void setReferenciaPrestamoOrigen(const char* valor) {
    asignaTexto(d.ReferenciaPrestamoOrigen, valor, DataChanged);
  }
  void setFolioprocampo(const char* valor) { asignaTexto(d.Folioprocampo, valor, DataChanged); }
  void setNohectareas(double valor) { asignaValor(d.Nohectareas, valor, DataChanged); }
  void setCredxhec(Dinero valor) { asignaMonto(d.Credxhec, valor, DataChanged); }
  void setCredxhec(double valor) { asignaMonto(d.Credxhec, valor, DataChanged); }
  void setComxhec(Dinero valor) { asignaMonto(d.Comxhec, valor, DataChanged); }
  void setComxhec(double valor) { asignaMonto(d.Comxhec, valor, DataChanged); }
  void setComxch(Dinero valor) { asignaMonto(d.Comxch, valor, DataChanged); }
  void setComxch(double valor) { asignaMonto(d.Comxch, valor, DataChanged); }
  void setInterespro(Dinero valor) { asignaMonto(d.Interespro, valor, DataChanged); }
  void setInterespro(double valor) { asignaMonto(d.Interespro, valor, DataChanged); }
  void setMontoentregado(Dinero valor) { asignaMonto(d.Montoentregado, valor, DataChanged); }
  void setMontoentregado(double valor) { asignaMonto(d.Montoentregado, valor, DataChanged); }
  void setComasesor(Dinero valor) { asignaMonto(d.Comasesor, valor, DataChanged); }
  void setComasesor(double valor) { asignaMonto(d.Comasesor, valor, DataChanged); }
  void setMontoprocampo(Dinero valor) { asignaMonto(d.Montoprocampo, valor, DataChanged); }
  void setMontoprocampo(double valor) { asignaMonto(d.Montoprocampo, valor, DataChanged); }
  void setDiadecorte(int valor) { asignaValor(d.Diadecorte, valor, DataChanged); }
  void setPorcentajepagominimo(double valor) { asignaValor(d.Porcentajepagominimo, valor, DataChanged); }
  void setDiadepago(int valor) { asignaValor(d.Diadepago, valor, DataChanged); }
  void setGastoscobranza(Dinero valor) { asignaMonto(d.Gastoscobranza, valor, DataChanged); }
  void setGastoscobranza(double valor) { asignaMonto(d.Gastoscobranza, valor, DataChanged); }
  void setLimitedecredito(Dinero valor) { asignaMonto(d.Limitedecredito, valor, DataChanged); }
  void setLimitedecredito(double valor) { asignaMonto(d.Limitedecredito, valor, DataChanged); }
  void setFechaRegistro(const date& valor) { asignaValor(d.FechaRegistro, valor, DataChanged); }
  void setReferenciaLinea(const char* valor) { asignaTexto(d.ReferenciaLinea, valor, DataChanged); }
  // Leaves DataChanged alone, so the mark by itself does not cause a save. Only the insert sends
  // it, and Fill does not read it: a find leaves it as it was.
  void setEsSobrePrestamo(int valor) { d.EsSobrePrestamo = valor; }

  long getPrestamoID() const { return d.PrestamoID; }
  const char* getTipoPrestamoID() const { return d.TipoPrestamoID; }
  long getSocioID() const { return d.SocioID; }
  const char* getClaveGarantia() const { return d.ClaveGarantia; }
  const char* getClaveEstadoCredito() const { return d.ClaveEstadoCredito; }
  const char* getUsuarioID() const { return d.UsuarioID; }
  const char* getClaveFinalidad() const { return d.ClaveFinalidad; }
  int getCalculoNormalID() const { return d.CalculoNormalID; }
  int getCalculoMoratorioID() const { return d.CalculoMoratorioID; }
  const char* getReferenciaPrestamo() const { return d.ReferenciaPrestamo; }
  // Amounts are stored as double but leave as Dinero, so the comparisons in Check and the values
  // in the statements work on money and not on raw doubles.
  Dinero getMontoPrestamo() const { return comoDinero(d.MontoPrestamo); }
  Dinero getSaldoPrestamo() const { return comoDinero(d.SaldoPrestamo); }
  int getNumero_De_Amor() const { return d.Numero_De_Amor; }
  date getFecha_Otorga() const { return d.Fecha_Otorga; }
  date getFecha_Vencimiento() const { return d.Fecha_Vencimiento; }
  double getTasa_Normal() const { return d.Tasa_Normal; }
  double getTasa_Moratoria() const { return d.Tasa_Moratoria; }
  int getDias_De_Cobro() const { return d.Dias_De_Cobro; }
  int getMeses_De_Cobro() const { return d.Meses_De_Cobro; }
  int getDia_Mes_Cobro() const { return d.Dia_Mes_Cobro; }
  date getFecha_1er_Pago() const { return d.Fecha_1er_Pago; }
  Dinero getMonto_Garantia() const { return comoDinero(d.Monto_Garantia); }
  date getFechaUltimoPago() const { return d.FechaUltimoPago; }
  long getSolicitudPrestamoID() const { return d.SolicitudPrestamoID; }
  int getNoRenovaciones() const { return d.NoRenovaciones; }
  int getFormalizado() const { return d.Formalizado; }
  int getCondicionID() const { return d.CondicionID; }
  int getClasificacionCreditoID() const { return d.ClasificacionCreditoID; }
  long getSujetoID() const { return d.SujetoID; }
  int getTipoAcreditadoID() const { return d.TipoAcreditadoID; }
  date getFechaValuacionGarantia() const { return d.FechaValuacionGarantia; }
  const char* getPrestamoDescontado() const { return d.PrestamoDescontado; }
  double getComision() const { return d.Comision; }
  int getTipoCobroComision() const { return d.TipoCobroComision; }
  Dinero getAhorroCompromiso() const { return comoDinero(d.AhorroCompromiso); }
  int getInteresanticipado() const { return d.Interesanticipado; }
  double getPorcentajeredescuento() const { return d.Porcentajeredescuento; }
  const char* getAutorizacionBuro() const { return d.AutorizacionBuro; }
  const char* getTipoPrestamoRES() const { return d.TipoPrestamoRES; }
  const char* getReferenciaPrestamoOrigen() const { return d.ReferenciaPrestamoOrigen; }
  const char* getFolioprocampo() const { return d.Folioprocampo; }
  double getNohectareas() const { return d.Nohectareas; }
  Dinero getCredxhec() const { return comoDinero(d.Credxhec); }
  Dinero getComxhec() const { return comoDinero(d.Comxhec); }
  Dinero getComxch() const { return comoDinero(d.Comxch); }
  Dinero getInterespro() const { return comoDinero(d.Interespro); }
  Dinero getMontoentregado() const { return comoDinero(d.Montoentregado); }
  Dinero getComasesor() const { return comoDinero(d.Comasesor); }
  Dinero getMontoprocampo() const { return comoDinero(d.Montoprocampo); }
  int getDiadecorte() const { return d.Diadecorte; }
  double getPorcentajepagominimo() const { return d.Porcentajepagominimo; }
  int getDiadepago() const { return d.Diadepago; }
  Dinero getGastoscobranza() const { return comoDinero(d.Gastoscobranza); }
  Dinero getLimitedecredito() const { return comoDinero(d.Limitedecredito); }
  date getFechaRegistro() const { return d.FechaRegistro; }
  const char* getReferenciaLinea() const { return d.ReferenciaLinea; }
  int getEsSobrePrestamo() const { return d.EsSobrePrestamo; }

  // What is due on the day the finders asked for: the number of instalments
  // due and unpaid (the server counts them), then amounts in cents.
  int getAmortizacion() const { return Amortizacion; }
  Dinero getVencidas() const { return comoDinero(Vencidas); }
  int getDiasInt() const { return DiasInt; }
  Dinero getCapital() const { return comoDinero(Capital); }
  Dinero getInteres() const { return comoDinero(Interes); }
  Dinero getMoratorio() const { return comoDinero(Moratorio); }
  Dinero getIva() const { return comoDinero(Iva); }
  Dinero getTotal() const { return comoDinero(Total); }
  // Empty until LoadFormatoPagare gets a row; neither Clear nor a find resets it.
  const char* getFormatoPagare() const { return FormatoPagare.c_str(); }

  // Reads by position, from column 0 for PrestamoID to 55 for ReferenciaLinea, so the selects and
  // the argument list must keep the same order. Both flags end false, as the row now equals the
  // stored one.
  void Fill(int fila);
  // Throws ErrorTexto at the first broken rule; it returns false only when a guarantor's own Check
  // does. Not a pure test, since it fills in missing dates.
  bool Check();
  // On success the object holds the id that the server returned and both flags are false.
  void AddNew();
  // Sends the loan under its present PrestamoID, so the loan must have been found or saved before.
  void Update();
  // Sends one statement with the complementary fields, without rewriting the guarantors, yet
  // passes the full Check, so table and guarantors must be loaded. A SujetoID of 0 goes out as
  // NULL.
  void UpdateComplementarios();
  // Deletes by reference, not by id, and does nothing without one. The object in memory keeps its
  // values.
  void Delete();
  // Resets the row, the over-loan mark and both flags; the member, dues and lists stay until a
  // find replaces them.
  void Clear();

  // The server's side: finders with dues, table and guarantors; the table;
  // single-statement operations.
  void Find();
  // Does nothing while the id is 0. Passes no date, so the server picks the day for the dues, and
  // keeps their decimals as they arrive.
  void FindID();
  // Looks up by reference and asks for the dues as of fecha. When no row comes back, EsNuevo turns
  // true and the previous contents remain.
  void FindFecha(const date& fecha);
  // Set the terms first: they go into the request. With id 0, cambia starts at 1, over the 0.001
  // limit, so a table is built; a stored loan starts at 0, so an answer without rows keeps the
  // stored table.
  void GeneraTabla();
  // The pointer leads into ReferenciaSiguiente, so the next call overwrites the text. The loan's
  // own reference is not set.
  const char* NextPrestamo();
  // Like the two below, returns 0 both for a loan without id and for an answer without rows; the
  // caller can't tell these from a real 0.
  double TasaReciprocidad();
  double Reciprocidad();
  double Bonificacion();
  // Throws before sending when saldo is negative or the new reference is null or empty; a saldo of
  // 0 is accepted. This object is not updated, so find the loan again to see the result.
  void SobrePrestamo(Dinero saldo, Dinero interes, Dinero moratorio, Dinero iva, const char* nuevaReferencia);
  // Sends the type held here along with the new one, and leaves TipoPrestamoID as it was; a find
  // brings the change in.
  void CambiaTipoPrestamo(const char* nuevoTipo);
  void LoadFormatoPagare(int numero);

  // Check adds up these rows and compares the sum with the amount. escribe sends the loan and its
  // guarantors, but none of these rows.
  lista<cAmortizaciones> Amortizaciones;
  // A guarantor marked deleted must stay in the list until the save, which is what deletes it on
  // the server.
  lista<cAval> Avales;

private:
  // Says how leeAdeudo reads the dues: Centavos as money, ComoLlega with the decimals sent, so
  // 100.004 stays 100.004 in the field. The getters convert to Dinero in both cases.
  enum class Redondeo { Centavos, ComoLlega };
  // The row must be read first, because Fill supplies the SocioID and PrestamoID that the later
  // queries use. An empty adeudo selects the calculation without a date.
  void busca(const std::string& consulta, const std::string& adeudo, Redondeo redondeo, Garantes garantes);
  // Sets all eight dues fields, to 0 when there is no row, so nothing of an earlier loan's dues is
  // left.
  void leeAdeudo(const std::string& consulta, Redondeo redondeo);
  void leeAmortizaciones();
  void leeAvales(Garantes garantes);
  // funcion goes into the statement as it stands, so pass a fixed function name: "spsbonifica"
  // with id 25 gives SELECT spsbonifica(25);
  double consultaMonto(const char* funcion);
  cTipoPrestamo tipoDelPrestamo() const;
  // Its WHERE uses PrestamoID, so for a new loan it can be built only after the insert has
  // returned the id.
  std::string datosRestantes() const;
  void escribeDatosRestantes();
  // Call it through guarda only: it changes PrestamoID midway, and guarda is what puts the old
  // value back on failure. The loan goes first because the other writes need its id.
  void escribe(bool alta);
  void guardaAvales(bool alta);
  void guarda(bool alta);

  // The loan row and the over-loan mark: what Copy copies and Clear resets.
  struct Fila {
    long PrestamoID{};
    CampoTexto<3> TipoPrestamoID;
    long SocioID{};
    CampoTexto<3> ClaveGarantia;
    CampoTexto<3> ClaveEstadoCredito;
    CampoTexto<20> UsuarioID;
    CampoTexto<6> ClaveFinalidad;
    int CalculoNormalID{};
    int CalculoMoratorioID{};
    CampoTexto<18> ReferenciaPrestamo;
    double MontoPrestamo{};
    double SaldoPrestamo{};
    int Numero_De_Amor{};
    date Fecha_Otorga;
    date Fecha_Vencimiento;
    double Tasa_Normal{};
    double Tasa_Moratoria{};
    int Dias_De_Cobro{};
    int Meses_De_Cobro{};
    int Dia_Mes_Cobro{};
    date Fecha_1er_Pago;
    double Monto_Garantia{};
    date FechaUltimoPago;
    int EsSobrePrestamo{};
    long SolicitudPrestamoID{};
    int NoRenovaciones{};
    int Formalizado{};
    int CondicionID{};
    int ClasificacionCreditoID{};
    long SujetoID{};
    int TipoAcreditadoID{};
    date FechaValuacionGarantia;
    CampoTexto<3> PrestamoDescontado;
    double Comision{};
    int TipoCobroComision{};
    double AhorroCompromiso{};
    int Interesanticipado{};
    double Porcentajeredescuento{};
    CampoTexto<20> AutorizacionBuro;
    CampoTexto<3> TipoPrestamoRES;
    CampoTexto<18> ReferenciaPrestamoOrigen;
    CampoTexto<23> Folioprocampo;
    double Nohectareas{};
    double Credxhec{};
    double Comxhec{};
    double Comxch{};
    double Interespro{};
    double Montoentregado{};
    double Comasesor{};
    double Montoprocampo{};
    int Diadecorte{};
    double Porcentajepagominimo{};
    int Diadepago{};
    double Gastoscobranza{};
    double Limitedecredito{};
    date FechaRegistro;
    CampoTexto<18> ReferenciaLinea;
  };
  // Held as one struct so that Copy, Clear and the restore in guarda take in a new field by
  // themselves; Fill and the SQL statements must be extended by hand.
  Fila d;

  // From here on the members lie outside d, so Copy and Clear do not touch them.
  int Amortizacion = 0;
  double Vencidas = 0;
  int DiasInt = 0;
  double Capital = 0;
  double Interes = 0;
  double Moratorio = 0;
  double Iva = 0;
  double Total = 0;
  std::string FormatoPagare;
  // Owns the text that NextPrestamo returns, which must outlive the query result it was read from.
  CampoTexto<15> ReferenciaSiguiente;
};

#endif
