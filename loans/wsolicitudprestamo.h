#ifndef LOANS_WSOLICITUDPRESTAMO_H
#define LOANS_WSOLICITUDPRESTAMO_H

#include <fx.h>

#include <string>

#include "loans/formacredito.h"
#include "loans/solicitudprestamo.h"

class BloqueDomicilio;
class cFecha;

// The loan officer's window over one loan application: the applicant and
// the work address, the income analysis with the payment capacity, the
// scoring data, the product and terms with a schedule preview, the
// guarantors, the loans the applicant guarantees, the PROCAMPO and
// revolving-line figures and the committee's resolution, from which the
// loan or the credit line is generated. One at a time.
class SolicitudPrestamo_Window : public FXMDIChild {
  FXDECLARE(SolicitudPrestamo_Window)

public:
  // The registry flag that keeps the window unique.
  static constexpr int kBandera = 35;

  SolicitudPrestamo_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~SolicitudPrestamo_Window() override;
  SolicitudPrestamo_Window(const SolicitudPrestamo_Window&) = delete;
  SolicitudPrestamo_Window& operator=(const SolicitudPrestamo_Window&) = delete;

  // The form as a new, empty application; the form from the record; the
  // record from the form (nothing saved).
  void Clear();
  void Read();
  void Update();
  // The guarantor table from the record's list; the committee for the
  // amount asked.
  void ResizeTabla();
  void CmdMonto();

  // Finding and saving.
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdCancelar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);
  long onCmdPanel(FXObject*, FXSelector, void*);
  // Product, terms, dates and the schedule preview.
  long onCmdTipoPrestamo(FXObject*, FXSelector, void*);
  long onCmdTipo_Garantia(FXObject*, FXSelector, void*);
  long onCmdFinalidad(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdTablaAmor(FXObject*, FXSelector, void*);
  // The applicant, the application and the member's loans.
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdBusquedaSolicitud(FXObject*, FXSelector, void*);
  long onCmdBusquedaPrestamo(FXObject*, FXSelector, void*);
  // Guarantors, scoring, capacity and PROCAMPO.
  long onCmdNuevoAval(FXObject*, FXSelector, void*);
  long onCmdEditAval(FXObject*, FXSelector, void*);
  long onCmdScoring(FXObject*, FXSelector, void*);
  long onCmdCapacidadPago(FXObject*, FXSelector, void*);
  long onCmdCalProcampo(FXObject*, FXSelector, void*);
  // Papers, pages and the spreadsheet.
  long onCmdDocumento(FXObject*, FXSelector, void*);
  long onCmdHoja(FXObject*, FXSelector, void*);
  long onCmdSustituirHoja(FXObject*, FXSelector, void*);
  // The committee's resolution and what is generated from it.
  long onCmdResolucion(FXObject*, FXSelector, void*);
  long onCmdGeneraPrestamo(FXObject*, FXSelector, void*);
  long onCmdGeneraLinea(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXMDIChild::ID_LAST,
    ID_FIND,
    ID_CLEAR,
    ID_EDITAVAL,
    ID_PANEL,
    ID_TIPOPRESTAMO,
    ID_TIPOGARANTIA,
    ID_FINALIDAD,
    ID_TABLAAMOR,
    ID_BUSQUEDASOCIO,
    ID_BUSQUEDASOLICITUD,
    ID_NUEVOAVAL,
    ID_BUSQUEDAPRESTAMO,
    // The papers and pages, in the order of the document table.
    ID_IMPRIMIRSOLICITUD,
    ID_IMPRIMIRPAGARE,
    ID_CONTRATOPRENDA,
    ID_IMPRIMIRAVAL1,
    ID_IMPRIMIRAVAL2,
    ID_GARANTIA,
    ID_ANALISIS,
    ID_GENERAPRESTAMO,
    ID_GENERALINEA,
    // The calendar buttons, in the order of their fields.
    ID_CAL_FECHA,
    ID_CAL_NACIMIENTO,
    ID_CAL_RESULTADO,
    ID_CAL_PRIMERPAGO,
    ID_CAL_ENTREGA,
    ID_CAL_COMITE,
    ID_RESOLUCION,
    ID_CAPACIDADPAGO,
    ID_CANCELAR,
    ID_HOJA,
    ID_SUSTITUIRHOJA,
    ID_SCORING,
    ID_QUIT,
    ID_CALPROCAMPO,
    // The committee table's double click, which nothing answers.
    ID_COMITE,
    ID_LAST
  };

  cSolicitudPrestamo& registro() { return solicitud; }
  FXTable* tablaAvales() const { return tblAvales; }
  FXTable* tablaAvalados() const { return tblAvalados; }
  FXTable* tablaComite() const { return tblComite; }
  BloqueDomicilio* domicilioTrabajo() const { return trabajo; }

protected:
  SolicitudPrestamo_Window() = default;

private:
  // Building the tabs.
  void construye();
  void construyeEncabezado(FXComposite* padre);
  void construyeGenerales(FXTabBook* libro);
  void construyeTrabajo(FXTabBook* libro);
  void construyeIngresos(FXTabBook* libro);
  void construyeCredito(FXTabBook* libro);
  void construyeComite(FXTabBook* libro);
  void llenaListas();

  // The applicant's person and home address from the record's member part.
  void muestraSolicitante();
  // What the member's file brings: group, statistics, last application and
  // guaranteed loans, read where the member is served.
  void muestraGrupo(long socioId);
  void muestraEstadisticas(long socioId);
  void muestraUltimaSolicitud(long socioId);
  void vaciaComite();
  // The income and expense totals from the amounts typed; the capacity
  // percentage when there is capacity, an amount and payments.
  void sumaIngresos();
  // The server's capacity and the share one payment takes of it, from the
  // totals, amount and payments on the form.
  void muestraCapacidad();
  DatosGeneracion datosGeneracion() const;
  bool autorizada() const;
  // Whether the user may generate and the resolution is "AUTORIZADO"; each
  // refusal says why.
  bool generable();

  cSolicitudPrestamo solicitud;
  FXIcon* iconos[8] = {};

  // Header and commands.
  FXTextField* txtNoSolicitud = nullptr;
  FXTextField* txtSocio = nullptr;
  FXTextField* txtNombre = nullptr;
  cFecha* txtFecha = nullptr;
  FXTextField* txtPrestamo = nullptr;
  FXButton* btnCancelar = nullptr;
  FXButton* btnAceptar = nullptr;
  // "&Generales".
  FXTextField* txtPaterno = nullptr;
  FXTextField* txtMaterno = nullptr;
  FXTextField* txtNombrePersona = nullptr;
  FXTextField* txtRazonSocial = nullptr;
  FXTextField* txtRfc = nullptr;
  FXTextField* txtCurp = nullptr;
  cFecha* txtNacimiento = nullptr;
  FXTextField* txtEdad = nullptr;
  BloqueDomicilio* casa = nullptr;
  // "&Trabajo".
  FXTextField* txtEmpresa = nullptr;
  FXTextField* txtJefe = nullptr;
  BloqueDomicilio* trabajo = nullptr;
  FXCheckButton* chkVerificado = nullptr;
  FXText* txtInvestigacion = nullptr;
  // "&Ingresos".
  FXTextField* txtSueldo = nullptr;
  FXTextField* txtSueldoConyuge = nullptr;
  FXTextField* txtOtrosIngresos = nullptr;
  FXTextField* txtTotalIngresos = nullptr;
  FXTextField* txtGastosOrdinarios = nullptr;
  FXTextField* txtOtrosGastos = nullptr;
  FXTextField* txtOtrosAbonos = nullptr;
  FXTextField* txtTotalEgresos = nullptr;
  FXTextField* txtValorPropiedades = nullptr;
  FXTextField* txtTotalDeudas = nullptr;
  FXTextField* txtCapacidadPago = nullptr;
  FXTextField* txtPorcentajeCapacidad = nullptr;
  FXText* txtObsIngresos = nullptr;
  FXTextField* txtFechaIngreso = nullptr;
  FXTextField* txtPrestamosAnteriores = nullptr;
  FXTextField* txtUltimoPrestamo = nullptr;
  FXComboBox* cmbCumplimiento = nullptr;
  FXText* txtNotaEstadistica = nullptr;
  // "&Crédito".
  FXComboBox* cmbTiempoDomicilio = nullptr;
  FXComboBox* cmbTiempoTrabajo = nullptr;
  FXTextField* txtDependientes = nullptr;
  FXComboBox* cmbBuro = nullptr;
  FXComboBox* cmbTipo = nullptr;
  FXTextField* txtMonto = nullptr;
  FXComboBox* cmbFinalidad = nullptr;
  FXComboBox* cmbGarantia = nullptr;
  FXTextField* txtAbonos = nullptr;
  FXTextField* txtMeses = nullptr;
  FXTextField* txtDias = nullptr;
  FXTextField* txtDiaCobro = nullptr;
  FXTextField* txtTasaNormal = nullptr;
  FXTextField* txtTasaMoratorio = nullptr;
  cFecha* txtResultado = nullptr;
  cFecha* txtEntrega = nullptr;
  cFecha* txtPrimerPago = nullptr;
  FXTextField* txtUltimoPago = nullptr;
  FXTextField* txtGrupo = nullptr;
  FXTextField* txtContratoGrupo = nullptr;
  // "&Avales" and "Avalados".
  FXTable* tblAvales = nullptr;
  FXTable* tblAvalados = nullptr;
  PestanaProcampo tabProcampo;
  // "Revolvente".
  FXTextField* txtDiaCorte = nullptr;
  FXTextField* txtPagoMinimo = nullptr;
  FXTextField* txtDiaPago = nullptr;
  FXTextField* txtGastosCobranza = nullptr;
  FXTextField* txtLimite = nullptr;
  // "&Comite".
  FXTextField* txtActa = nullptr;
  cFecha* txtFechaComite = nullptr;
  FXComboBox* cmbResolucion = nullptr;
  FXText* txtObservaciones = nullptr;
  FXTable* tblComite = nullptr;
  FXButton* btnGeneraLinea = nullptr;
  FXButton* btnGeneraPrestamo = nullptr;

  // The codes behind the lists and the values the form keeps without a
  // field, as the record holds them.
  std::string tipoPrestamoId;
  std::string claveFinalidad;
  std::string claveGarantia;
  int periodoPagoId = 0;
  std::string presidente;
  std::string vicePresidente;
  std::string oficialCredito;
  std::string analistaCredito;
  std::string secretario;
};

#endif
