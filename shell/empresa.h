/*
 * Keeps the company parameters in memory as typed fields, between the window that edits them and
 * their database row. Values enter through the setters, one for each field, or through the long
 * constructor, and most can be read back through getters. The shared `empresa` object is a copy
 * separate from the globals that cargaEmpresa() fills at login, so the two can hold different
 * values.
 */
#ifndef SHELL_EMPRESA_H
#define SHELL_EMPRESA_H

#include "foundation/date.h"
#include "foundation/registro.h"

// The cooperative's company parameters: the one row of `empresa` with
// empresaid 1, as its parameters window shows and saves it. The login reads
// the same row on its own into the login-state globals. Statements always
// run on the login branch's connection.
class cEmpresa : public cRegistro {
public:
  // The answer depends on no field or global, so an open branch link does not change it.
  Conexion politica() const override { return Conexion::Local; }
  // The numeric fields have no initialisers of their own, so this constructor relies on Clear()
  // for their first values; a numeric field added below needs its value set there too.
  cEmpresa() { Clear(); }
  // The arguments follow the order of the private fields and end with the two state flags. Long
  // runs share one type, so swapped arguments still compile: exchanging diasanualesprestamo and
  // diasanualesinversion, both int, raises no error.
  cEmpresa(int empresaid, int domicilioid, const char* cuentaid, const char* nombrecaja, const char* rfccaja,
           const char* sucid, const char* historial, double interesminimo, const char* formatocuenta,
           const char* aplicareciprocidad, const char* gerente, const char* presidenteadmon,
           const char* contador, const char* direccioncaja, const char* contadorsucursal,
           const char* niveloperaciones, int lineasiniciales, date iniciadevengamiento,
           const char* generasocio, int calculaisrinversion, double inversionexenta,
           double porcentajeisrinversion, const char* ccpresidente, const char* ccvicepresidente,
           const char* ccoficial, const char* ccanalista, const char* ccsecretario, int bonificaenpagopuntual,
           double porcentajebonifica, int preguntaperiodo, int sabana, double iva, int reciboconquery,
           int altasucursales, int cobradiainicial, int diasanualesprestamo, int diasanualesinversion,
           int diasanualesmov, const char* nivelciti, const char* entidadciti, bool datachanged, bool isnew);
  virtual ~cEmpresa() = default;

  const char* clase() const { return "Empresa"; }

  void setEmpresaID(int valor);
  void setDomicilioID(int valor);
  void setCuentaID(const char* valor);
  void setNombreCaja(const char* valor);
  void setRFCCaja(const char* valor);
  void setSucID(const char* valor);
  void setHistorial(const char* valor);
  void setInteresMinimo(double valor);
  void setFormatoCuenta(const char* valor);
  void setAplicaReciprocidad(const char* valor);
  void setGerente(const char* valor);
  void setPresidenteAdmon(const char* valor);
  void setContador(const char* valor);
  void setDireccionCaja(const char* valor);
  void setContadorSucursal(const char* valor);
  void setNivelOperaciones(const char* valor);
  void setLineasIniciales(int valor);
  void setIniciaDevengamiento(const date& valor);
  void setGeneraSocio(const char* valor);
  void setCalculaIsrInversion(int valor);
  // Two overloads let a caller pass a Dinero or a plain double. Both go through asignaMonto(),
  // which receives the change flag together with the field.
  void setInversionExenta(Dinero valor) { asignaMonto(InversionExenta, valor, DataChanged); }
  void setInversionExenta(double valor) { asignaMonto(InversionExenta, valor, DataChanged); }
  void setPorcentajeIsrInversion(double valor);
  void setCcPresidente(const char* valor);
  void setCcVicePresidente(const char* valor);
  void setCcOficial(const char* valor);
  void setCcAnalista(const char* valor);
  void setCcSecretario(const char* valor);
  void setBonificaEnPagoPuntual(int valor);
  void setPorcentajeBonifica(double valor);
  void setPreguntaPeriodo(int valor);
  void setSabana(int valor);
  void setIva(double valor);
  void setReciboConQuery(int valor);
  void setAltaSucursales(int valor);
  void setCobraDiaInicial(int valor);
  void setDiasAnualesPrestamo(int valor);
  void setDiasAnualesInversion(int valor);
  void setDiasAnualesMov(int valor);
  void setNivelCiti(const char* valor);
  void setEntidadCiti(const char* valor);

  // The text getters give a pointer, not a copy the caller owns. Copy the text first if it is
  // needed after the record is cleared, refilled or destroyed.
  const char* getNombreCaja() const { return NombreCaja; }
  const char* getRFCCaja() const { return RFCCaja; }
  const char* getSucID() const { return SucID; }
  double getInteresMinimo() const { return InteresMinimo; }
  const char* getFormatoCuenta() const { return FormatoCuenta; }
  const char* getAplicaReciprocidad() const { return AplicaReciprocidad; }
  const char* getGerente() const { return Gerente; }
  const char* getPresidenteAdmon() const { return PresidenteAdmon; }
  const char* getContador() const { return Contador; }
  const char* getDireccionCaja() const { return DireccionCaja; }
  const char* getContadorSucursal() const { return ContadorSucursal; }
  const char* getNivelOperaciones() const { return NivelOperaciones; }
  int getLineasIniciales() const { return LineasIniciales; }
  date getIniciaDevengamiento() const { return IniciaDevengamiento; }
  const char* getGeneraSocio() const { return GeneraSocio; }
  int getCalculaIsrInversion() const { return CalculaIsrInversion; }
  // The amount is stored as a double but leaves as Dinero, so callers do their sums in the money
  // type. Percentages such as PorcentajeIsrInversion come out as plain doubles.
  Dinero getInversionExenta() const { return comoDinero(InversionExenta); }
  double getPorcentajeIsrInversion() const { return PorcentajeIsrInversion; }
  const char* getCcPresidente() const { return CcPresidente; }
  const char* getCcVicePresidente() const { return CcVicePresidente; }
  const char* getCcOficial() const { return CcOficial; }
  const char* getCcAnalista() const { return CcAnalista; }
  const char* getCcSecretario() const { return CcSecretario; }
  int getBonificaEnPagoPuntual() const { return BonificaEnPagoPuntual; }
  double getPorcentajeBonifica() const { return PorcentajeBonifica; }
  int getPreguntaPeriodo() const { return PreguntaPeriodo; }
  int getSabana() const { return Sabana; }
  double getIva() const { return Iva; }
  int getReciboConQuery() const { return ReciboConQuery; }
  int getAltaSucursales() const { return AltaSucursales; }
  int getCobraDiaInicial() const { return CobraDiaInicial; }
  int getDiasAnualesPrestamo() const { return DiasAnualesPrestamo; }
  int getDiasAnualesInversion() const { return DiasAnualesInversion; }
  int getDiasAnualesMov() const { return DiasAnualesMov; }
  const char* getNivelCiti() const { return NivelCiti; }
  const char* getEntidadCiti() const { return EntidadCiti; }
  bool getIsNew() const { return IsNew(); }

  void Clear();
  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  // Being const, it can judge the fields but not correct them; corrections go through the setters.
  bool Check() const;

private:
  int EmpresaID;
  int DomicilioID;
  // The size is part of the field's type while the setter takes a plain pointer, so resizing a
  // text field changes this number and no signature.
  CampoTexto<24> CuentaID;
  CampoTexto<80> NombreCaja;
  CampoTexto<20> RFCCaja;
  CampoTexto<4> SucID;
  CampoTexto<27> Historial;
  double InteresMinimo;
  CampoTexto<24> FormatoCuenta;
  CampoTexto<1> AplicaReciprocidad;
  CampoTexto<80> Gerente;
  CampoTexto<80> PresidenteAdmon;
  CampoTexto<80> Contador;
  CampoTexto<100> DireccionCaja;
  CampoTexto<80> ContadorSucursal;
  CampoTexto<80> NivelOperaciones;
  int LineasIniciales;
  date IniciaDevengamiento;
  CampoTexto<1> GeneraSocio;
  int CalculaIsrInversion;
  double InversionExenta;
  double PorcentajeIsrInversion;
  CampoTexto<50> CcPresidente;
  CampoTexto<50> CcVicePresidente;
  CampoTexto<50> CcOficial;
  CampoTexto<50> CcAnalista;
  CampoTexto<50> CcSecretario;
  // An int rather than a bool, as in the login's copy of this column, so a value other than 0 or 1
  // is not folded into true.
  int BonificaEnPagoPuntual;
  double PorcentajeBonifica;
  int PreguntaPeriodo;
  int Sabana;
  double Iva;
  int ReciboConQuery;
  int AltaSucursales;
  // The login's query spells this column cobrardiainicial, with one r more than the field.
  int CobraDiaInicial;
  // The login selects this column and the next two but drops their values, so there is no login
  // global to read them from.
  int DiasAnualesPrestamo;
  int DiasAnualesInversion;
  int DiasAnualesMov;
  CampoTexto<6> NivelCiti;
  CampoTexto<6> EntidadCiti;
};

// The record the company parameters window works on.
extern cEmpresa empresa;

#endif
