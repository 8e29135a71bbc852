#ifndef LOANS_SOLICITUDPRESTAMO_H
#define LOANS_SOLICITUDPRESTAMO_H

#include <string>

#include "foundation/date.h"
#include "foundation/lista.h"
#include "foundation/registro.h"
#include "foundation/registrosobre.h"
#include "loans/aval.h"
#include "members/domicilio.h"
#include "members/socio.h"

// What the application window holds when the officer generates the loan or
// the credit line: the values of its fields, as typed or chosen. The dates
// travel to the server as yyyy-mm-dd.
struct DatosGeneracion {
  std::string claveSocio;
  std::string referencia;  // the loan reference the window shows (NextPrestamo)
  Dinero monto;
  int abonos = 0;
  std::string tipoPrestamo;
  std::string finalidad;
  std::string garantia;
  double tasaNormal = 0;
  double tasaMoratoria = 0;
  int diasDeCobro = 0;
  int mesesDeCobro = 0;
  int diaMesCobro = 0;
  date entrega;
  date primerPago;
  // PROCAMPO
  std::string folioprocampo;
  double nohectareas = 0;
  Dinero credxhec;
  Dinero comxhec;
  Dinero comxch;
  Dinero interes;
  Dinero montoentregado;
  Dinero comasesor;
  Dinero montoprocampo;
  // Revolving line
  int diadecorte = 0;
  double porcentajepagominimo = 0;
  int diadepago = 0;
  Dinero gastoscobranza;
  Dinero limitedecredito;
};

// One loan application: the applying member (the base), what is asked for,
// the income analysis, the employer (a person record of its own, named by
// SujetoID, with the work address `DomicilioTrabajo`), the committee's
// decision, the PROCAMPO and revolving-line figures and the guarantors.
//
// Life cycle: a new application is marked new by its owner, filled through
// the setters and stored with AddNew, which creates the employer person and
// leaves the record stored (ids and guarantor keys written back, IsNew
// false), so a later save is an Update. Find reads one by its number. A
// failed save leaves the record, its work address and guarantors as they
// were, so a retry sends everything again. Once cancelled (status 2) it is
// never saved or generated from again.
//
// Generation: GeneraPrestamo and GeneraLinea turn an application stored as
// authorised into a loan or a credit line, once; the server checks the
// generation right and the stored application under its row lock.
class cSolicitudPrestamo : public cRegistroSobre<cSocio> {
public:
  cSolicitudPrestamo();
  cSolicitudPrestamo(const cSolicitudPrestamo& otro);
  cSolicitudPrestamo& operator=(const cSolicitudPrestamo& otro);
  // The application's own values, notes and change mark; not the member,
  // the work address or the guarantors.
  void Copy(const cSolicitudPrestamo& otro);
  const char* clase() const { return "Solicitud"; }

  void setSolicitudPrestamoID(long valor) { asignaValor(d.SolicitudPrestamoID, valor, DataChanged); }
  void setSocioID(long valor) { asignaValor(d.SocioID, valor, DataChanged); }
  void setSujetoID(long valor) { asignaValor(d.SujetoID, valor, DataChanged); }
  void setTipoPrestamoID(const char* valor) { asignaTexto(d.TipoPrestamoID, valor, DataChanged); }
  void setClaveFinalidad(const char* valor) { asignaTexto(d.ClaveFinalidad, valor, DataChanged); }
  void setClaveGarantia(const char* valor) { asignaTexto(d.ClaveGarantia, valor, DataChanged); }
  void setDomicilioID(long valor) { asignaValor(d.DomicilioID, valor, DataChanged); }
  void setNoSolicitud(long valor) { asignaValor(d.NoSolicitud, valor, DataChanged); }
  void setFechaSolicitud(date valor) { asignaFecha(d.FechaSolicitud, valor); }
  void setSueldo(Dinero valor) { asignaMonto(d.Sueldo, valor, DataChanged); }
  void setSueldo(double valor) { asignaMonto(d.Sueldo, valor, DataChanged); }
  void setSueldoConyuge(Dinero valor) { asignaMonto(d.SueldoConyuge, valor, DataChanged); }
  void setSueldoConyuge(double valor) { asignaMonto(d.SueldoConyuge, valor, DataChanged); }
  void setOtrosIngresos(Dinero valor) { asignaMonto(d.OtrosIngresos, valor, DataChanged); }
  void setOtrosIngresos(double valor) { asignaMonto(d.OtrosIngresos, valor, DataChanged); }
  void setTotalIngresos(Dinero valor) { asignaMonto(d.TotalIngresos, valor, DataChanged); }
  void setTotalIngresos(double valor) { asignaMonto(d.TotalIngresos, valor, DataChanged); }
  void setGastosOrdinarios(Dinero valor) { asignaMonto(d.GastosOrdinarios, valor, DataChanged); }
  void setGastosOrdinarios(double valor) { asignaMonto(d.GastosOrdinarios, valor, DataChanged); }
  void setOtrosGastos(Dinero valor) { asignaMonto(d.OtrosGastos, valor, DataChanged); }
  void setOtrosGastos(double valor) { asignaMonto(d.OtrosGastos, valor, DataChanged); }
  void setOtrosAbonos(Dinero valor) { asignaMonto(d.OtrosAbonos, valor, DataChanged); }
  void setOtrosAbonos(double valor) { asignaMonto(d.OtrosAbonos, valor, DataChanged); }
  void setTotalEgresos(Dinero valor) { asignaMonto(d.TotalEgresos, valor, DataChanged); }
  void setTotalEgresos(double valor) { asignaMonto(d.TotalEgresos, valor, DataChanged); }
  void setCapacidadPago(Dinero valor) { asignaMonto(d.CapacidadPago, valor, DataChanged); }
  void setCapacidadPago(double valor) { asignaMonto(d.CapacidadPago, valor, DataChanged); }
  void setValorPropiedades(Dinero valor) { asignaMonto(d.ValorPropiedades, valor, DataChanged); }
  void setValorPropiedades(double valor) { asignaMonto(d.ValorPropiedades, valor, DataChanged); }
  void setTotalDeudas(Dinero valor) { asignaMonto(d.TotalDeudas, valor, DataChanged); }
  void setTotalDeudas(double valor) { asignaMonto(d.TotalDeudas, valor, DataChanged); }
  void setAbonosPropuestos(int valor) { asignaValor(d.AbonosPropuestos, valor, DataChanged); }
  void setMontoSolicitado(Dinero valor) { asignaMonto(d.MontoSolicitado, valor, DataChanged); }
  void setMontoSolicitado(double valor) { asignaMonto(d.MontoSolicitado, valor, DataChanged); }
  void setPeriodoPagoID(int valor) { asignaValor(d.PeriodoPagoID, valor, DataChanged); }
  void setTasaNormal(double valor) { asignaValor(d.TasaNormal, valor, DataChanged); }
  void setTasaMoratorio(double valor) { asignaValor(d.TasaMoratorio, valor, DataChanged); }
  void setFechaResultado(date valor) { asignaFecha(d.FechaResultado, valor); }
  void setFechaEntrega(date valor) { asignaFecha(d.FechaEntrega, valor); }
  void setActaNo(const char* valor) { asignaTexto(d.ActaNo, valor, DataChanged); }
  void setFechaComite(date valor) { asignaFecha(d.FechaComite, valor); }
  void setResolucionID(int valor) { asignaValor(d.ResolucionID, valor, DataChanged); }
  void setEntregado(int valor) { asignaValor(d.Entregado, valor, DataChanged); }
  void setUsuarioID(const char* valor) { asignaTexto(d.UsuarioID, valor, DataChanged); }
  void setLastUsuarioID(const char* valor) { asignaTexto(d.LastUsuarioID, valor, DataChanged); }
  void setLastUpdate(date valor) { asignaFecha(d.LastUpdate, valor); }
  void setPrimerPago(date valor) { asignaFecha(d.PrimerPago, valor); }
  void setEmpresaTrabaja(const char* valor) { asignaTexto(d.EmpresaTrabaja, valor, DataChanged); }
  void setJefeDirecto(const char* valor) { asignaTexto(d.JefeDirecto, valor, DataChanged); }
  void setVerificado(int valor) { asignaValor(d.Verificado, valor, DataChanged); }
  void setPresidente(const char* valor) { asignaTexto(d.Presidente, valor, DataChanged); }
  void setVicePresidente(const char* valor) { asignaTexto(d.VicePresidente, valor, DataChanged); }
  void setOficialCredito(const char* valor) { asignaTexto(d.OficialCredito, valor, DataChanged); }
  void setAnalistaCredito(const char* valor) { asignaTexto(d.AnalistaCredito, valor, DataChanged); }
  void setSecretario(const char* valor) { asignaTexto(d.Secretario, valor, DataChanged); }
  void setDias_De_Cobro(int valor) { asignaValor(d.Dias_De_Cobro, valor, DataChanged); }
  void setMeses_De_Cobro(int valor) { asignaValor(d.Meses_De_Cobro, valor, DataChanged); }
  void setDia_Mes_Cobro(int valor) { asignaValor(d.Dia_Mes_Cobro, valor, DataChanged); }
  void setEstatus(int valor) { asignaValor(d.Estatus, valor, DataChanged); }
  // The notes never mark the record changed: an owner that changed only a
  // note calls setDataChanged(true).
  void setObsInvestigacion(const char* valor) { d.ObsInvestigacion = valor ? valor : ""; }
  void setObservaciones(const char* valor) { d.Observaciones = valor ? valor : ""; }
  void setObsIngresos(const char* valor) { d.ObsIngresos = valor ? valor : ""; }
  void setTiempoEnDomicilio(int valor) { asignaValor(d.TiempoEnDomicilio, valor, DataChanged); }
  void setTiempoEnTrabajo(int valor) { asignaValor(d.TiempoEnTrabajo, valor, DataChanged); }
  void setDependientesEconomicos(int valor) { asignaValor(d.DependientesEconomicos, valor, DataChanged); }
  void setCalificacionBuro(int valor) { asignaValor(d.CalificacionBuro, valor, DataChanged); }
  void setGrupo(const char* valor) { asignaTexto(d.Grupo, valor, DataChanged); }
  void setContratoGrupo(int valor) { asignaValor(d.ContratoGrupo, valor, DataChanged); }
  void setFolioprocampo(const char* valor) { asignaTexto(d.Folioprocampo, valor, DataChanged); }
  void setNohectareas(double valor) { asignaValor(d.Nohectareas, valor, DataChanged); }
  void setCredxhec(Dinero valor) { asignaMonto(d.Credxhec, valor, DataChanged); }
  void setCredxhec(double valor) { asignaMonto(d.Credxhec, valor, DataChanged); }
  void setComxhec(Dinero valor) { asignaMonto(d.Comxhec, valor, DataChanged); }
  void setComxhec(double valor) { asignaMonto(d.Comxhec, valor, DataChanged); }
  void setComxch(Dinero valor) { asignaMonto(d.Comxch, valor, DataChanged); }
  void setComxch(double valor) { asignaMonto(d.Comxch, valor, DataChanged); }
  void setInteres(Dinero valor) { asignaMonto(d.Interes, valor, DataChanged); }
  void setInteres(double valor) { asignaMonto(d.Interes, valor, DataChanged); }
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
  // Clearing the mark keeps it while the applicant's person has a change.
  void setDataChanged(bool valor) { DataChanged = valor || cSujeto::getDataChanged(); }

  long getSolicitudPrestamoID() const { return d.SolicitudPrestamoID; }
  long getSocioID() const { return d.SocioID; }
  long getSujetoID() const { return d.SujetoID; }
  const char* getTipoPrestamoID() const { return d.TipoPrestamoID; }
  const char* getClaveFinalidad() const { return d.ClaveFinalidad; }
  const char* getClaveGarantia() const { return d.ClaveGarantia; }
  long getDomicilioID() const { return d.DomicilioID; }
  long getNoSolicitud() const { return d.NoSolicitud; }
  date getFechaSolicitud() const { return d.FechaSolicitud; }
  Dinero getSueldo() const { return comoDinero(d.Sueldo); }
  Dinero getSueldoConyuge() const { return comoDinero(d.SueldoConyuge); }
  Dinero getOtrosIngresos() const { return comoDinero(d.OtrosIngresos); }
  Dinero getTotalIngresos() const { return comoDinero(d.TotalIngresos); }
  Dinero getGastosOrdinarios() const { return comoDinero(d.GastosOrdinarios); }
  Dinero getOtrosGastos() const { return comoDinero(d.OtrosGastos); }
  Dinero getOtrosAbonos() const { return comoDinero(d.OtrosAbonos); }
  Dinero getTotalEgresos() const { return comoDinero(d.TotalEgresos); }
  Dinero getCapacidadPago() const { return comoDinero(d.CapacidadPago); }
  Dinero getValorPropiedades() const { return comoDinero(d.ValorPropiedades); }
  Dinero getTotalDeudas() const { return comoDinero(d.TotalDeudas); }
  int getAbonosPropuestos() const { return d.AbonosPropuestos; }
  Dinero getMontoSolicitado() const { return comoDinero(d.MontoSolicitado); }
  int getPeriodoPagoID() const { return d.PeriodoPagoID; }
  double getTasaNormal() const { return d.TasaNormal; }
  double getTasaMoratorio() const { return d.TasaMoratorio; }
  date getFechaResultado() const { return d.FechaResultado; }
  date getFechaEntrega() const { return d.FechaEntrega; }
  const char* getActaNo() const { return d.ActaNo; }
  date getFechaComite() const { return d.FechaComite; }
  int getResolucionID() const { return d.ResolucionID; }
  int getEntregado() const { return d.Entregado; }
  const char* getUsuarioID() const { return d.UsuarioID; }
  const char* getLastUsuarioID() const { return d.LastUsuarioID; }
  date getLastUpdate() const { return d.LastUpdate; }
  date getPrimerPago() const { return d.PrimerPago; }
  const char* getEmpresaTrabaja() const { return d.EmpresaTrabaja; }
  const char* getJefeDirecto() const { return d.JefeDirecto; }
  int getVerificado() const { return d.Verificado; }
  const char* getPresidente() const { return d.Presidente; }
  const char* getVicePresidente() const { return d.VicePresidente; }
  const char* getOficialCredito() const { return d.OficialCredito; }
  const char* getAnalistaCredito() const { return d.AnalistaCredito; }
  const char* getSecretario() const { return d.Secretario; }
  int getDias_De_Cobro() const { return d.Dias_De_Cobro; }
  int getMeses_De_Cobro() const { return d.Meses_De_Cobro; }
  int getDia_Mes_Cobro() const { return d.Dia_Mes_Cobro; }
  int getEstatus() const { return d.Estatus; }
  std::string getObsInvestigacion() const { return d.ObsInvestigacion; }
  std::string getObservaciones() const { return d.Observaciones; }
  std::string getObsIngresos() const { return d.ObsIngresos; }
  int getTiempoEnDomicilio() const { return d.TiempoEnDomicilio; }
  int getTiempoEnTrabajo() const { return d.TiempoEnTrabajo; }
  int getDependientesEconomicos() const { return d.DependientesEconomicos; }
  int getCalificacionBuro() const { return d.CalificacionBuro; }
  const char* getGrupo() const { return d.Grupo; }
  int getContratoGrupo() const { return d.ContratoGrupo; }
  const char* getFolioprocampo() const { return d.Folioprocampo; }
  double getNohectareas() const { return d.Nohectareas; }
  Dinero getCredxhec() const { return comoDinero(d.Credxhec); }
  Dinero getComxhec() const { return comoDinero(d.Comxhec); }
  Dinero getComxch() const { return comoDinero(d.Comxch); }
  Dinero getInteres() const { return comoDinero(d.Interes); }
  Dinero getMontoentregado() const { return comoDinero(d.Montoentregado); }
  Dinero getComasesor() const { return comoDinero(d.Comasesor); }
  Dinero getMontoprocampo() const { return comoDinero(d.Montoprocampo); }
  int getDiadecorte() const { return d.Diadecorte; }
  double getPorcentajepagominimo() const { return d.Porcentajepagominimo; }
  int getDiadepago() const { return d.Diadepago; }
  Dinero getGastoscobranza() const { return comoDinero(d.Gastoscobranza); }
  Dinero getLimitedecredito() const { return comoDinero(d.Limitedecredito); }
  const std::string& getFormatoSolicitud() const { return FormatoSolicitud; }
  const std::string& getFormatoDocumento() const { return FormatoDocumento; }
  // Where the last LoadHoja or SaveHoja exported the spreadsheet.
  const std::string& getRutaHoja() const { return RutaHoja; }

  void Fill(int fila);
  bool Check() const;
  void Clear();

  // Storage.
  void AddNew();
  void Update();
  void Find();
  void FindUltima(long socioId);
  long NextSolicitudPrestamo();
  long NoSolicitud();
  void Cancelar();
  void Delete();

  // The spreadsheet: SaveHoja stores the file in place of the sheet held so
  // far (the old one survives a failure) and exports it; LoadHoja exports
  // the stored one, 1 when there is one. Exports go to a new private file
  // of the user's, named by getRutaHoja.
  void SaveHoja(const char* archivo);
  int LoadHoja();
  void BorraHoja();

  // Printed papers: the application form (1 the full one, any other number
  // the committee's), the pledge contract and the two guarantor forms.
  void LoadFormatoSolicitud(int formato);
  void LoadContratoPrenda();
  void LoadFormatoAval1();
  void LoadFormatoAval2();

  // The loan of an authorised application, with its table and the
  // application's guarantors, saved in one transaction with the
  // application; answers the loan's id. Throws the refusal (the right, the
  // stored application, the loan's own check) with nothing stored.
  long GeneraPrestamo(const DatosGeneracion& datos);
  // The reference the next credit line will take.
  std::string NextLinea();
  // The credit line of an authorised application, saved in one transaction
  // with the application's pending changes; answers the reference the
  // server stored.
  std::string GeneraLinea(const DatosGeneracion& datos);

  cDomicilio DomicilioTrabajo;
  lista<cAval> Avales;

private:
  void asignaFecha(date& campo, const date& valor) {
    if (campo != valor) {
      campo = valor;
      DataChanged = true;
    }
  }
  void exigeVigente() const;
  void autorizaGeneracion();
  void guarda();
  void revisaDomicilioTrabajo() const;
  void escribe(bool alta);
  void guardaEmpleador(bool alta);
  std::string valores() const;
  std::string datosRestantes() const;
  void lee(const std::string& consulta, PGconn* conexion, Garantes garantes);
  void cargaFormato(std::string& destino, const std::string& consulta);
  void exportaHoja(const std::string& bytes);

  // The application's own values: what Copy copies and Clear resets.
  struct Fila {
    long SolicitudPrestamoID{};
    long SocioID{};
    long SujetoID{};
    CampoTexto<3> TipoPrestamoID;
    CampoTexto<3> ClaveFinalidad;
    CampoTexto<3> ClaveGarantia;
    long DomicilioID{};
    long NoSolicitud{};
    date FechaSolicitud;
    double Sueldo{};
    double SueldoConyuge{};
    double OtrosIngresos{};
    double TotalIngresos{};
    double GastosOrdinarios{};
    double OtrosGastos{};
    double OtrosAbonos{};
    double TotalEgresos{};
    double CapacidadPago{};
    double ValorPropiedades{};
    double TotalDeudas{};
    int AbonosPropuestos{};
    double MontoSolicitado{};
    int PeriodoPagoID{};
    double TasaNormal{};
    double TasaMoratorio{};
    date FechaResultado;
    date FechaEntrega;
    CampoTexto<31> ActaNo;
    date FechaComite;
    int ResolucionID{};
    int Entregado{};
    CampoTexto<20> UsuarioID;
    CampoTexto<20> LastUsuarioID;
    date LastUpdate;
    date PrimerPago;
    CampoTexto<80> EmpresaTrabaja;
    CampoTexto<50> JefeDirecto;
    int Verificado{};
    std::string ObsInvestigacion;
    std::string Observaciones;
    CampoTexto<50> Presidente;
    CampoTexto<50> VicePresidente;
    CampoTexto<50> OficialCredito;
    CampoTexto<50> AnalistaCredito;
    CampoTexto<50> Secretario;
    int Dias_De_Cobro{};
    int Meses_De_Cobro{};
    int Dia_Mes_Cobro{};
    int Estatus{};
    std::string ObsIngresos;
    int TiempoEnDomicilio{};
    int TiempoEnTrabajo{};
    int DependientesEconomicos{};
    int CalificacionBuro{};
    CampoTexto<27> Grupo;
    int ContratoGrupo{};
    CampoTexto<23> Folioprocampo;
    double Nohectareas{};
    double Credxhec{};
    double Comxhec{};
    double Comxch{};
    double Interes{};
    double Montoentregado{};
    double Comasesor{};
    double Montoprocampo{};
    int Diadecorte{};
    double Porcentajepagominimo{};
    int Diadepago{};
    double Gastoscobranza{};
    double Limitedecredito{};
  };
  Fila d;

  std::string FormatoSolicitud;
  std::string FormatoDocumento;
  std::string RutaHoja;
};

#endif
