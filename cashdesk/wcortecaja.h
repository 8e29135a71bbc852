#ifndef CASHDESK_WCORTECAJA_H
#define CASHDESK_WCORTECAJA_H

#include <fx.h>

#include <vector>

#include "foundation/date.h"

// "Corte de Caja": the cut of one receipt series on one day, of this
// branch, of another branch over the branch link, or of every branch
// ("Consolidado"), shown in the table and written to "reporte.txt" at once.
// It opens on today's cut of the user's series.
class CorteCaja_Window : public FXDialogBox {
  FXDECLARE(CorteCaja_Window)

public:
  explicit CorteCaja_Window(FXWindow* owner);
  ~CorteCaja_Window() override;
  CorteCaja_Window(const CorteCaja_Window&) = delete;
  CorteCaja_Window& operator=(const CorteCaja_Window&) = delete;

  // Loads the cut, fills the table and writes the report; a failure is
  // shown and leaves the table and the file as they were. Ends on the login
  // branch whatever happens.
  void Corte(const char* serie, const date& fecha);
  // Opens the printable cut of the document server.
  void Cortepdf(const char* serie, const date& fecha);

  FXTable* tabla() const { return tblCorte; }
  FXComboBox* listaSucursales() const { return cmbSucursal; }
  FXTextField* campoSerie() const { return txtSerie; }
  FXTextField* campoFecha() const { return txtFecha; }
  FXCheckButton* opcionResumido() const { return chkResumido; }
  FXCheckButton* opcionConsolidado() const { return chkConsolidado; }

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdImprimepdf(FXObject*, FXSelector, void*);
  long onCmdCorte(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_IMPRIME = FXDialogBox::ID_LAST,
    ID_IMPRIMEPDF,
    ID_CORTE,
    ID_CALENDARIO,
    ID_TABLA,
    ID_RESUMIDO,
    ID_OPCION,
    ID_LAST
  };

protected:
  CorteCaja_Window() = default;

private:
  void construyeFiltros(FXComposite* padre);
  void construyeBotones(FXComposite* padre);
  void llenaSucursales();
  // Links the chosen branch, if any; false when the link failed.
  bool enlazaElegida();
  // The date typed, or none (told to the user) when it is no whole day.
  bool leeFecha(date& fecha);

  FXComboBox* cmbSucursal = nullptr;
  FXTextField* txtSerie = nullptr;
  FXTextField* txtFecha = nullptr;
  FXCheckButton* chkResumido = nullptr;
  FXCheckButton* chkConsolidado = nullptr;
  FXTable* tblCorte = nullptr;
  // The directory position of each entry of the branch list.
  std::vector<int> posiciones;
  // The login branch's entry, read where the session is: never linked.
  int entradaPropia = -1;
  std::vector<FXIcon*> iconos;
};

#endif
