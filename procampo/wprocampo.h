#ifndef PROCAMPO_WPROCAMPO_H
#define PROCAMPO_WPROCAMPO_H

#include <fx.h>

#include <memory>

class BloqueDomicilio;
class DatosGenerales;
class cFecha;

// Captures, finds and saves PROCAMPO loans on the global record `procampo`:
// the beneficiary, the loan's figures and dates, the producer. Works out the
// amount, the interest taken in advance, the adviser's commission and what
// is handed over, prints the loan's papers and opens its pay-off.
class ProCampo_Window : public FXDialogBox {
  FXDECLARE(ProCampo_Window)

public:
  explicit ProCampo_Window(FXWindow* owner);
  ~ProCampo_Window() override;
  ProCampo_Window(const ProCampo_Window&) = delete;
  ProCampo_Window& operator=(const ProCampo_Window&) = delete;

  void Clear();
  // The record into the window, after a search.
  void Read();
  // The window into the record, at the start of every save.
  void Update();

  static int FindTipoPrestamo(const char* clave);
  static int FindAsesor(long asesorId);

  // Saving and finding
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  // Papers
  long onCmdPagare(FXObject*, FXSelector, void*);
  long onCmdContrato(FXObject*, FXSelector, void*);
  long onCmdSolicitud(FXObject*, FXSelector, void*);
  long onCmdTablaAmor(FXObject*, FXSelector, void*);
  // Figures and dates
  long onCmdTipo_Prestamo(FXObject*, FXSelector, void*);
  long onCmdFechaOtorga(FXObject*, FXSelector, void*);
  long onCmdPrimerPago(FXObject*, FXSelector, void*);
  long onCmdEntregado(FXObject*, FXSelector, void*);
  // Persons
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdBusquedaSujeto(FXObject*, FXSelector, void*);
  long onCmdBusquedaProductor(FXObject*, FXSelector, void*);
  long onCmdNacimiento(FXObject*, FXSelector, void*);
  long onCmdNacimientoProductor(FXObject*, FXSelector, void*);
  // Pay-off
  long onCmdPago(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_ACEPTAR = FXDialogBox::ID_LAST,
    ID_BUSCAR,
    ID_NUEVO,
    ID_PAGARE,
    ID_TIPOPRESTAMO,
    ID_TABLAAMOR,
    ID_FECHAOTORGA,
    ID_PRIMERPAGO,
    ID_BUSCASOCIO,
    ID_BUSCASUJETO,
    ID_NACIMIENTO,
    ID_ENTREGADO,
    ID_PAGO,
    ID_CONTRATO,
    ID_SOLICITUD,
    ID_BUSCAPRODUCTOR,
    ID_NACIMIENTOPRODUCTOR,
    ID_LAST
  };

protected:
  ProCampo_Window() = default;

private:
  void construyeIdentificacion(FXComposite* marco);
  void construyeVencimientos(FXComposite* pestana);
  void construyeProductor(FXComposite* pestana);
  void construyeBotones(FXComposite* marco);
  FXButton* boton(FXComposite* grupo, const char* texto, FXIcon* icono, FXSelector id, FXuint opciones = 0);
  void llenaListas();
  // The loan type picked gives its key and its rates.
  void eligeTipo(int posicion);
  void habilitaDocumentos(bool si);
  // Writes one of the server's papers to "reporte.txt" and prints it.
  void imprimeDocumento(const std::string& texto, const char* documento);

  FXTextField* socio = nullptr;
  FXTextField* clave = nullptr;
  FXTextField* referencia = nullptr;
  FXTextField* nombre = nullptr;
  std::unique_ptr<DatosGenerales> beneficiario;
  BloqueDomicilio* domicilio = nullptr;

  FXComboBox* tipos = nullptr;
  cFecha* fechaOtorga = nullptr;
  FXTextField* amortizaciones = nullptr;
  FXTextField* meses = nullptr;
  FXTextField* periodoDias = nullptr;
  FXTextField* diaCobro = nullptr;
  cFecha* primerPago = nullptr;
  cFecha* vencimiento = nullptr;
  FXComboBox* asesores = nullptr;
  FXTextField* tasaNormal = nullptr;
  FXTextField* tasaMora = nullptr;
  FXTextField* hectareas = nullptr;
  FXTextField* credXHec = nullptr;
  FXTextField* monto = nullptr;
  FXTextField* comXHec = nullptr;
  FXTextField* comXCh = nullptr;
  FXTextField* comAsesor = nullptr;
  FXTextField* interes = nullptr;
  FXTextField* entregado = nullptr;

  FXTextField* folio = nullptr;
  FXTextField* noSolicitud = nullptr;
  std::unique_ptr<DatosGenerales> productor;
  BloqueDomicilio* domicilioProductor = nullptr;

  FXButton* pagare = nullptr;
  FXButton* tablaAmor = nullptr;
  FXButton* contrato = nullptr;
  FXButton* solicitud = nullptr;
  FXButton* pago = nullptr;
  FXIcon* iconos[6] = {};
  // The key of the loan type picked.
  FXString tipoPrestamo;
};

#endif
