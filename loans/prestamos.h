#ifndef LOANS_PRESTAMOS_H
#define LOANS_PRESTAMOS_H

#include <string>

#include "foundation/date.h"
#include "foundation/lista.h"
#include "foundation/registro.h"
#include "loans/amortizaciones.h"
#include "loans/aval.h"
#include "members/socio.h"

// One granted loan: its row of `prestamos`, the member who owns it (the
// base), its amortization rows and guarantors, and what the server says is
// due on it on a day. The loan's statements follow the branch link; its
// writes run inside one transaction of the Engine, which covers whichever
// connection they run on, so a loan, its table and its guarantors are stored
// whole or not at all.
class cPrestamos : public virtual cSocio {
public:
  cPrestamos();
  cPrestamos(const cPrestamos& otro);
  cPrestamos& operator=(const cPrestamos& otro);
  void Copy(const cPrestamos& otro);
  const char* clase() const { return "Prestamo"; }

  bool operator>(const cPrestamos& otro) const;
  bool operator<=(const cPrestamos& otro) const;

  void setPrestamoID(long valor) { asignaValor(PrestamoID, valor, DataChanged); }
  void setSocioID(long valor) { asignaValor(SocioID, valor, DataChanged); }
  void setTipoPrestamoID(const char* valor) { asignaTexto(TipoPrestamoID, valor, DataChanged, "%-3s"); }
  void setClaveGarantia(const char* valor) { asignaTexto(ClaveGarantia, valor, DataChanged); }
  void setClaveEstadoCredito(const char* valor) { asignaTexto(ClaveEstadoCredito, valor, DataChanged); }
  void setUsuarioID(const char* valor) { asignaTexto(UsuarioID, valor, DataChanged); }
  void setClaveFinalidad(const char* valor) { asignaTexto(ClaveFinalidad, valor, DataChanged); }
  void setCalculoNormalID(int valor) { asignaValor(CalculoNormalID, valor, DataChanged); }
  void setCalculoMoratorioID(int valor) { asignaValor(CalculoMoratorioID, valor, DataChanged); }
  void setReferenciaPrestamo(const char* valor) { asignaTexto(ReferenciaPrestamo, valor, DataChanged); }
  void setMontoPrestamo(double valor);
  void setSaldoPrestamo(double valor) { asignaValor(SaldoPrestamo, valor, DataChanged); }
  void setNumero_De_Amor(int valor) { asignaValor(Numero_De_Amor, valor, DataChanged); }
  void setFecha_Otorga(const date& valor) { asignaValor(Fecha_Otorga, valor, DataChanged); }
  void setFecha_Vencimiento(const date& valor) { asignaValor(Fecha_Vencimiento, valor, DataChanged); }
  void setTasa_Normal(double valor) { asignaValor(Tasa_Normal, valor, DataChanged); }
  void setTasa_Moratoria(double valor) { asignaValor(Tasa_Moratoria, valor, DataChanged); }
  void setDias_De_Cobro(int valor) { asignaValor(Dias_De_Cobro, valor, DataChanged); }
  void setMeses_De_Cobro(int valor) { asignaValor(Meses_De_Cobro, valor, DataChanged); }
  void setDia_Mes_Cobro(int valor) { asignaValor(Dia_Mes_Cobro, valor, DataChanged); }
  void setFecha_1er_Pago(const date& valor) { asignaValor(Fecha_1er_Pago, valor, DataChanged); }
  void setMonto_Garantia(double valor) { asignaValor(Monto_Garantia, valor, DataChanged); }
  void setFechaUltimoPago(const date& valor) { asignaValor(FechaUltimoPago, valor, DataChanged); }
  void setSolicitudPrestamoID(long valor) { asignaValor(SolicitudPrestamoID, valor, DataChanged); }
  void setNoRenovaciones(int valor) { asignaValor(NoRenovaciones, valor, DataChanged); }
  void setFormalizado(int valor) { asignaValor(Formalizado, valor, DataChanged); }
  void setCondicionID(int valor) { asignaValor(CondicionID, valor, DataChanged); }
  void setClasificacionCreditoID(int valor) { asignaValor(ClasificacionCreditoID, valor, DataChanged); }
  void setSujetoID(long valor) { asignaValor(SujetoID, valor, DataChanged); }
  void setTipoAcreditadoID(int valor) { asignaValor(TipoAcreditadoID, valor, DataChanged); }
  void setFechaValuacionGarantia(const date& valor) {
    asignaValor(FechaValuacionGarantia, valor, DataChanged);
  }
  void setPrestamoDescontado(const char* valor) { asignaTexto(PrestamoDescontado, valor, DataChanged); }
  void setComision(double valor) { asignaValor(Comision, valor, DataChanged); }
  void setTipoCobroComision(int valor) { asignaValor(TipoCobroComision, valor, DataChanged); }
  void setAhorroCompromiso(double valor) { asignaValor(AhorroCompromiso, valor, DataChanged); }
  void setInteresanticipado(int valor) { asignaValor(Interesanticipado, valor, DataChanged); }
  void setPorcentajeredescuento(double valor) { asignaValor(Porcentajeredescuento, valor, DataChanged); }
  void setAutorizacionBuro(const char* valor) { asignaTexto(AutorizacionBuro, valor, DataChanged); }
  void setTipoPrestamoRES(const char* valor) { asignaTexto(TipoPrestamoRES, valor, DataChanged); }
  void setReferenciaPrestamoOrigen(const char* valor) {
    asignaTexto(ReferenciaPrestamoOrigen, valor, DataChanged);
  }
  void setFolioprocampo(const char* valor) { asignaTexto(Folioprocampo, valor, DataChanged); }
  void setNohectareas(double valor) { asignaValor(Nohectareas, valor, DataChanged); }
  void setCredxhec(double valor) { asignaValor(Credxhec, valor, DataChanged); }
  void setComxhec(double valor) { asignaValor(Comxhec, valor, DataChanged); }
  void setComxch(double valor) { asignaValor(Comxch, valor, DataChanged); }
  void setInterespro(double valor) { asignaValor(Interespro, valor, DataChanged); }
  void setMontoentregado(double valor) { asignaValor(Montoentregado, valor, DataChanged); }
  void setComasesor(double valor) { asignaValor(Comasesor, valor, DataChanged); }
  void setMontoprocampo(double valor) { asignaValor(Montoprocampo, valor, DataChanged); }
  void setDiadecorte(int valor) { asignaValor(Diadecorte, valor, DataChanged); }
  void setPorcentajepagominimo(double valor) { asignaValor(Porcentajepagominimo, valor, DataChanged); }
  void setDiadepago(int valor) { asignaValor(Diadepago, valor, DataChanged); }
  void setGastoscobranza(double valor) { asignaValor(Gastoscobranza, valor, DataChanged); }
  void setLimitedecredito(double valor) { asignaValor(Limitedecredito, valor, DataChanged); }
  void setFechaRegistro(const date& valor) { asignaValor(FechaRegistro, valor, DataChanged); }
  void setReferenciaLinea(const char* valor) { asignaTexto(ReferenciaLinea, valor, DataChanged); }
  void setEsSobrePrestamo(int valor) { EsSobrePrestamo = valor; }
  void setCapital(double valor) { Capital = valor; }
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }

  long getPrestamoID() const { return PrestamoID; }
  const char* getTipoPrestamoID() const { return TipoPrestamoID; }
  long getSocioID() const { return SocioID; }
  const char* getClaveGarantia() const { return ClaveGarantia; }
  const char* getClaveEstadoCredito() const { return ClaveEstadoCredito; }
  const char* getUsuarioID() const { return UsuarioID; }
  const char* getClaveFinalidad() const { return ClaveFinalidad; }
  int getCalculoNormalID() const { return CalculoNormalID; }
  int getCalculoMoratorioID() const { return CalculoMoratorioID; }
  const char* getReferenciaPrestamo() const { return ReferenciaPrestamo; }
  double getMontoPrestamo() const { return MontoPrestamo; }
  double getSaldoPrestamo() const { return SaldoPrestamo; }
  int getNumero_De_Amor() const { return Numero_De_Amor; }
  date getFecha_Otorga() const { return Fecha_Otorga; }
  date getFecha_Vencimiento() const { return Fecha_Vencimiento; }
  double getTasa_Normal() const { return Tasa_Normal; }
  double getTasa_Moratoria() const { return Tasa_Moratoria; }
  int getDias_De_Cobro() const { return Dias_De_Cobro; }
  int getMeses_De_Cobro() const { return Meses_De_Cobro; }
  int getDia_Mes_Cobro() const { return Dia_Mes_Cobro; }
  date getFecha_1er_Pago() const { return Fecha_1er_Pago; }
  double getMonto_Garantia() const { return Monto_Garantia; }
  date getFechaUltimoPago() const { return FechaUltimoPago; }
  long getSolicitudPrestamoID() const { return SolicitudPrestamoID; }
  int getNoRenovaciones() const { return NoRenovaciones; }
  int getFormalizado() const { return Formalizado; }
  int getCondicionID() const { return CondicionID; }
  int getClasificacionCreditoID() const { return ClasificacionCreditoID; }
  long getSujetoID() const { return SujetoID; }
  int getTipoAcreditadoID() const { return TipoAcreditadoID; }
  date getFechaValuacionGarantia() const { return FechaValuacionGarantia; }
  const char* getPrestamoDescontado() const { return PrestamoDescontado; }
  double getComision() const { return Comision; }
  int getTipoCobroComision() const { return TipoCobroComision; }
  double getAhorroCompromiso() const { return AhorroCompromiso; }
  int getInteresanticipado() const { return Interesanticipado; }
  double getPorcentajeredescuento() const { return Porcentajeredescuento; }
  const char* getAutorizacionBuro() const { return AutorizacionBuro; }
  const char* getTipoPrestamoRES() const { return TipoPrestamoRES; }
  const char* getReferenciaPrestamoOrigen() const { return ReferenciaPrestamoOrigen; }
  const char* getFolioprocampo() const { return Folioprocampo; }
  double getNohectareas() const { return Nohectareas; }
  double getCredxhec() const { return Credxhec; }
  double getComxhec() const { return Comxhec; }
  double getComxch() const { return Comxch; }
  double getInterespro() const { return Interespro; }
  double getMontoentregado() const { return Montoentregado; }
  double getComasesor() const { return Comasesor; }
  double getMontoprocampo() const { return Montoprocampo; }
  int getDiadecorte() const { return Diadecorte; }
  double getPorcentajepagominimo() const { return Porcentajepagominimo; }
  int getDiadepago() const { return Diadepago; }
  double getGastoscobranza() const { return Gastoscobranza; }
  double getLimitedecredito() const { return Limitedecredito; }
  date getFechaRegistro() const { return FechaRegistro; }
  const char* getReferenciaLinea() const { return ReferenciaLinea; }
  int getEsSobrePrestamo() const { return EsSobrePrestamo; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }

  // What is due on the day the finders asked for.
  double getAmortizacion() const { return Amortizacion; }
  double getVencidas() const { return Vencidas; }
  int getDiasInt() const { return DiasInt; }
  double getCapital() const { return Capital; }
  double getInteres() const { return Interes; }
  double getMoratorio() const { return Moratorio; }
  double getIva() const { return Iva; }
  double getTotal() const { return Total; }
  const char* getFormatoPagare() const { return FormatoPagare.c_str(); }

  void Fill(int fila);
  bool Check();
  void AddNew();
  void Update();
  void UpdateComplementarios();
  void Delete();
  void Clear();

  // The server's side: finders with dues, table and guarantors; the table;
  // a payment; single-statement operations.
  void Find();
  void FindID();
  void FindFecha(const date& fecha);
  void GeneraTabla();
  void Abono();
  const char* NextPrestamo();
  double TasaReciprocidad();
  double Reciprocidad();
  double Bonificacion();
  void SobrePrestamo(double saldo, double interes, double moratorio, double iva, const date& fecha,
                     const char* nuevaReferencia);
  void CambiaTipoPrestamo(const char* nuevoTipo);
  void LoadFormatoPagare(int numero);

  lista<cAmortizaciones> Amortizaciones;
  lista<cAval> Avales;

private:
  enum class Redondeo { Centavos, ComoLlega };
  enum class Garantes { ConScoring, SoloPersona };
  void busca(const std::string& consulta, const std::string& adeudo, Redondeo redondeo, Garantes garantes);
  void leeAdeudo(const std::string& consulta, Redondeo redondeo);
  void leeAmortizaciones();
  void leeAvales(Garantes garantes);
  double consultaMonto(const char* funcion);
  std::string datosRestantes() const;
  void guardaAvales(bool alta);
  void guarda(bool alta);

  long PrestamoID;
  CampoTexto<3> TipoPrestamoID;
  long SocioID;
  CampoTexto<3> ClaveGarantia;
  CampoTexto<3> ClaveEstadoCredito;
  CampoTexto<20> UsuarioID;
  CampoTexto<6> ClaveFinalidad;
  int CalculoNormalID;
  int CalculoMoratorioID;
  CampoTexto<18> ReferenciaPrestamo;
  double MontoPrestamo;
  double SaldoPrestamo;
  int Numero_De_Amor;
  date Fecha_Otorga;
  date Fecha_Vencimiento;
  double Tasa_Normal;
  double Tasa_Moratoria;
  int Dias_De_Cobro;
  int Meses_De_Cobro;
  int Dia_Mes_Cobro;
  date Fecha_1er_Pago;
  double Monto_Garantia;
  date FechaUltimoPago;
  int EsSobrePrestamo;
  long SolicitudPrestamoID;
  int NoRenovaciones;
  int Formalizado;
  int CondicionID;
  int ClasificacionCreditoID;
  long SujetoID;
  int TipoAcreditadoID;
  date FechaValuacionGarantia;
  CampoTexto<3> PrestamoDescontado;
  double Comision;
  int TipoCobroComision;
  double AhorroCompromiso;
  int Interesanticipado;
  double Porcentajeredescuento;
  CampoTexto<20> AutorizacionBuro;
  CampoTexto<3> TipoPrestamoRES;
  CampoTexto<18> ReferenciaPrestamoOrigen;
  CampoTexto<23> Folioprocampo;
  double Nohectareas;
  double Credxhec;
  double Comxhec;
  double Comxch;
  double Interespro;
  double Montoentregado;
  double Comasesor;
  double Montoprocampo;
  int Diadecorte;
  double Porcentajepagominimo;
  int Diadepago;
  double Gastoscobranza;
  double Limitedecredito;
  date FechaRegistro;
  CampoTexto<18> ReferenciaLinea;
  bool DataChanged;
  bool EsNuevo;

  double Amortizacion = 0;
  double Vencidas = 0;
  int DiasInt = 0;
  double Capital = 0;
  double Interes = 0;
  double Moratorio = 0;
  double Iva = 0;
  double Total = 0;
  std::string FormatoPagare;
  CampoTexto<15> ReferenciaSiguiente;
};

#endif
