#ifndef LOANS_WPRESTAMOS_H
#define LOANS_WPRESTAMOS_H

#include <fx.h>
#include <libpq-fe.h>

#include <string>

#include "foundation/fecha.h"
#include "loans/formacredito.h"
#include "loans/prestamoactual.h"

// The loan officer's window over the current loan `prestamo`: registers a
// loan by hand or finds one by its reference, changes and saves it, previews
// its schedule, prints its papers, opens its pages on the document server,
// writes it off, refinances it and keeps its guarantors. One at a time.
class Prestamos_Window : public FXMDIChild {
  FXDECLARE(Prestamos_Window)

public:
  Prestamos_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~Prestamos_Window() override;
  Prestamos_Window(const Prestamos_Window&) = delete;
  Prestamos_Window& operator=(const Prestamos_Window&) = delete;
  void create() override;

  // The form and `prestamo` as a new loan; the form from `prestamo`; and
  // `prestamo` from the form, false (nothing written) when the member key
  // finds no member.
  void Clear();
  void Read();
  bool Update();
  void ResizeTabla();

  // Loading and saving.
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdTipo_Prestamo(FXObject*, FXSelector, void*);
  long onCmdEstatusPrestamo(FXObject*, FXSelector, void*);
  long onCmdFinalidad(FXObject*, FXSelector, void*);
  long onCmdCalculoNormal(FXObject*, FXSelector, void*);
  long onCmdCalculoMoratorio(FXObject*, FXSelector, void*);
  // Schedules.
  long onCmdPrimerPago(FXObject*, FXSelector, void*);
  long onCmdTipo_Garantia(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdTablaAmor(FXObject*, FXSelector, void*);
  long onCmdTablaAmorSemanal(FXObject*, FXSelector, void*);
  long onCmdTablaAmorQuincenal(FXObject*, FXSelector, void*);
  // Papers, pages and operations on the stored loan.
  long onCmdImprimir(FXObject*, FXSelector, void*);
  long onCmdGarantia(FXObject*, FXSelector, void*);
  long onCmdMinistracion(FXObject*, FXSelector, void*);
  long onCmdEditaAmor(FXObject*, FXSelector, void*);
  long onCmdSubeAmor(FXObject*, FXSelector, void*);
  long onCmdCastigo(FXObject*, FXSelector, void*);
  long onCmdSobrePrestamo(FXObject*, FXSelector, void*);
  long onCmdCalProcampo(FXObject*, FXSelector, void*);
  long onCmdGuardaComplementarios(FXObject*, FXSelector, void*);
  // Guarantors and look-ups.
  long onCmdNuevoAval(FXObject*, FXSelector, void*);
  long onCmdEditAval(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdBusquedaSujeto(FXObject*, FXSelector, void*);
  long onCmdBusquedaPrestamo(FXObject*, FXSelector, void*);
  long onCmdPanel(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXMDIChild::ID_LAST,
    ID_FIND,
    ID_CLEAR,
    ID_IMPRIME_CONTRATO,
    ID_IMPRIME_PAGARE,
    ID_IMPRIME_AVALES,
    ID_IMPRIME_VALE,
    ID_IMPRIME_FORMATO4,
    ID_IMPRIME_FORMATO5,
    ID_EDITAVAL,
    ID_TIPOPRESTAMO,
    ID_TIPOGARANTIA,
    ID_ESTATUS,
    ID_FINALIDAD,
    ID_PRIMERPAGO,
    ID_TABLAAMOR,
    ID_CAL_OTORGA,
    ID_CAL_PRIMERPAGO,
    ID_TIPOCOBRO,
    ID_FORMULA,
    ID_FORMULAMORA,
    ID_BUSQUEDASOCIO,
    ID_PANEL,
    ID_NUEVOAVAL,
    ID_BUSQUEDAPRESTAMO,
    ID_SOBREPRESTAMO,
    ID_MINISTRACION,
    ID_EDITAAMOR,
    ID_SUBEAMOR,
    ID_BUSQUEDASUJETO,
    ID_CAL_VALUACION,
    ID_CAL_REGISTRO,
    ID_GUARDACOMPLEMENTARIOS,
    ID_SEMANAL,
    ID_QUINCENAL,
    ID_GARANTIA,
    ID_CALPROCAMPO,
    ID_CASTIGO,
    ID_QUIT,
    ID_LAST
  };

  FXTable* tablaAvales() const { return tblAvales; }
  FXTable* tablaAvalados() const { return tblAvalados; }

protected:
  Prestamos_Window() = default;

private:
  void construye();
  void llenaListas();
  void muestraNombre();
  void bloqueaCondiciones(bool bloquea);
  // The loan on the form found again before an operation on the stored loan;
  // false, with `mensaje` shown, when the form holds none.
  bool prestamoRegistrado(const char* mensaje, bool avisaSiNoSeEncuentra);
  // The schedule check behind every preview; false, with its message, when
  // the schedule is incomplete.
  bool revisaCalendario();
  void abrePagina(const FXString& ruta);
  // The schedule previews: the table as typed, or every `dias` days with
  // `factor` instalments for each one typed.
  void vistaPrevia(int dias, int factor);
  void muestraTabla();

  // Identification.
  FXTextField* txtSocio = nullptr;
  FXTextField* txtReferencia = nullptr;
  FXTextField* txtReferenciaLinea = nullptr;
  FXTextField* txtNombre = nullptr;
  // "&Condiciones".
  FXTextField* txtMonto = nullptr;
  cFecha* txtFechaOtorga = nullptr;
  FXTextField* txtTasaNormal = nullptr;
  FXTextField* txtTasaMoratoria = nullptr;
  FXTextField* txtComision = nullptr;
  FXComboBox* cmbTipoCobro = nullptr;
  FXComboBox* cmbFormula = nullptr;
  FXComboBox* cmbFormulaMora = nullptr;
  FXCheckButton* chkInteresAnticipado = nullptr;
  FXTextField* txtAhorroCompromiso = nullptr;
  FXComboBox* cmbTipo = nullptr;
  FXComboBox* cmbFinalidad = nullptr;
  FXComboBox* cmbEstatus = nullptr;
  // "&Vencimientos".
  FXTextField* txtAmortizaciones = nullptr;
  FXTextField* txtMeses = nullptr;
  FXTextField* txtDiasDeCobro = nullptr;
  FXTextField* txtDiaDeCobro = nullptr;
  cFecha* txtPrimerPago = nullptr;
  cFecha* txtVencimiento = nullptr;
  FXComboBox* cmbGarantia = nullptr;
  FXTextField* txtMontoGarantia = nullptr;
  FXTextField* txtAutorizacionBuro = nullptr;
  cFecha* txtFechaRegistro = nullptr;
  // "&Avales" and "Avalados".
  FXTable* tblAvales = nullptr;
  FXButton* btnNuevoAval = nullptr;
  FXTable* tblAvalados = nullptr;
  // "&Formalizado".
  FXTextField* txtRenovaciones = nullptr;
  FXCheckButton* chkFormalizado = nullptr;
  FXComboBox* cmbCondicion = nullptr;
  FXTextField* txtSujeto = nullptr;
  FXComboBox* cmbTipoAcreditado = nullptr;
  cFecha* txtFechaValuacion = nullptr;
  FXTextField* txtDescontado = nullptr;
  FXComboBox* cmbClasificacion = nullptr;
  PestanaProcampo tabProcampo;
  // "Revolvente".
  FXTextField* txtDiaCorte = nullptr;
  FXTextField* txtPagoMinimo = nullptr;
  FXTextField* txtDiaPago = nullptr;
  FXTextField* txtGastosCobranza = nullptr;
  FXTextField* txtLimiteCredito = nullptr;
  // Commands.
  FXButton* btnAceptar = nullptr;
  FXButton* btnSobrePrestamo = nullptr;
  FXMenuPane* menuImprimir = nullptr;
  FXIcon* iconos[7] = {};

  // The keys and ids behind the choice lists, as the loan holds them until
  // the user picks another item.
  std::string tipoPrestamoId;
  std::string claveGarantia;
  std::string claveEstadoCredito;
  std::string claveFinalidad;
  int calculoNormalId = 0;
  int calculoMoratorioId = 0;
  long prestamoId = 0;
};

#endif
