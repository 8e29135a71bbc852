#ifndef ACCOUNTING_WPOLIZA_H
#define ACCOUNTING_WPOLIZA_H

#include <fx.h>

#include "accounting/poliza.h"

class cFecha;

// The voucher shown and edited in the voucher window.
extern cPoliza poliza;

// The work window in which journal vouchers are keyed in by hand, looked
// up, browsed, copied, cancelled and printed. It edits `poliza` and its
// lines; the form holds the header, the grid two rows per line.
class Poliza_Window : public FXMDIChild {
  FXDECLARE(Poliza_Window)

public:
  Poliza_Window(FXMDIClient* client, FXMDIMenu* menu);
  ~Poliza_Window() override;
  Poliza_Window(const Poliza_Window&) = delete;
  Poliza_Window& operator=(const Poliza_Window&) = delete;

  // Blank form for a new voucher; the voucher into the form; the form into
  // the voucher.
  void Clear();
  int Read();
  void Update();

  // Saving, starting, numbering and looking up a voucher.
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdNuevo(FXObject*, FXSelector, void*);
  long onCmdSiguiente(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdBusqueda(FXObject*, FXSelector, void*);
  long onCmdTipoPoliza(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  // Its lines.
  long onCmdNewMov(FXObject*, FXSelector, void*);
  long onCmdEditMov(FXObject*, FXSelector, void*);
  // Browsing.
  long onCmdNavega(FXObject*, FXSelector, void*);
  long onCmdPolizaSig(FXObject*, FXSelector, void*);
  long onCmdPolizaAnt(FXObject*, FXSelector, void*);
  // Copying, templates, cancelling and printing.
  long onCmdCopiar(FXObject*, FXSelector, void*);
  long onCmdPrePoliza(FXObject*, FXSelector, void*);
  long onCmdCancelar(FXObject*, FXSelector, void*);
  long onCmdImprimir(FXObject*, FXSelector, void*);

  enum {
    ID_ACEPTAR = FXMDIChild::ID_LAST,
    ID_NUEVO,
    ID_SIGUIENTE,
    ID_BUSCAR,
    ID_BUSQUEDA,
    ID_TIPOPOLIZA,
    ID_CALENDARIO,
    ID_NUEVOMOV,
    ID_TABLA,
    ID_NAVEGA,
    ID_POLIZASIG,
    ID_POLIZAANT,
    ID_COPIAR,
    ID_PREPOLIZA,
    ID_CANCELAR,
    ID_IMPRIMIR,
    ID_LAST
  };

  FXTable* getTabla() const { return tabla; }

protected:
  Poliza_Window() = default;

private:
  void preparaTabla(int filas);
  // Draws the lines over the grid's first rows and shows their totals.
  void dibujaLineas(bool numera);
  // Shows a voucher found, or says there is none.
  void muestraEncontrada(bool encontrada, const char* mensaje);
  // The next (paso 1) or previous (-1) voucher of the same kind and series.
  void vecina(int paso, const char* ultima);
  // A stored voucher: not new and with its id. Cancelling and printing act
  // only on one.
  bool guardada() const;
  void reservaAnchoCancelada();
  void muestraCancelada(bool si);
  template <class Accion>
  long comando(Accion accion);

  FXTable* tabla = nullptr;
  FXComboBox* tipos = nullptr;
  FXTextField* campoNumero = nullptr;
  cFecha* campoFecha = nullptr;
  FXText* textoConcepto = nullptr;
  FXLabel* totalDebe = nullptr;
  FXLabel* totalHaber = nullptr;
  FXLabel* avisoCancelada = nullptr;
  FXButton* botonAgregar = nullptr;
  bool cancelada = false;
  FXIcon* iconos[6] = {};

  FXint referencia = 0;
  FXString serie;
  FXint numero = 0;
  FXint ejercicio = 0;
  FXint periodo = 0;
  FXString fecha;
  FXString ultimoUsuario;
  FXDataTarget enlaces[7];
  FXString tipoOrigen;
  FXString tipo;
};

#endif
