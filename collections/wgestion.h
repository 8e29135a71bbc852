#ifndef COLLECTIONS_WGESTION_H
#define COLLECTIONS_WGESTION_H

#include <fx.h>

#include <functional>
#include <vector>

#include "collections/historialgestion.h"
#include "loans/prestamos.h"

// The collection work on one overdue loan: its history (actions,
// agreements, notices, notes and legal records) and the commands that
// record the next step, open a row's record, show or print the history of
// every loan of the member, open the member's extra phones, addresses and
// application remarks, and the document server's call page. The member
// loan query runs it modally.
class Gestion_Window : public FXDialogBox {
  FXDECLARE(Gestion_Window)

public:
  // The member key is the one the extra phones and addresses dialogs read
  // (`sgClaveSocioInt`).
  Gestion_Window(FXWindow* owner, const cPrestamos& prestamo, const char* claveSocio);
  Gestion_Window(const Gestion_Window&) = delete;
  Gestion_Window& operator=(const Gestion_Window&) = delete;

  long onCmdNuevoGestion(FXObject*, FXSelector, void*);
  long onCmdNuevoConvenio(FXObject*, FXSelector, void*);
  long onCmdNuevoAviso(FXObject*, FXSelector, void*);
  long onCmdNuevoTablon(FXObject*, FXSelector, void*);
  long onCmdObservaciones(FXObject*, FXSelector, void*);
  long onCmdEditGestion(FXObject*, FXSelector, void*);
  long onCmdConsultaTodo(FXObject*, FXSelector, void*);
  long onCmdReporteTodo(FXObject*, FXSelector, void*);
  long onCmdTelefonos(FXObject*, FXSelector, void*);
  long onCmdDirecciones(FXObject*, FXSelector, void*);
  long onCmdLlamada(FXObject*, FXSelector, void*);
  long onCmdJudicial(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_NUEVOGESTION = FXDialogBox::ID_LAST,
    ID_NUEVOCONVENIO,
    ID_REPORTE,
    ID_NUEVOTABLON,
    ID_OBSERVACIONES,
    ID_SIN_USO,
    ID_TABLA,
    ID_CONSULTATODO,
    ID_REPORTETODO,
    ID_TELEFONOS,
    ID_DIRECCIONES,
    ID_LLAMADA,
    ID_JUDICIAL,
    ID_LAST
  };

  FXTable* tabla() const { return tblGestion; }

protected:
  Gestion_Window() = default;

private:
  void construye();
  // The table with the rows given; none leaves it as it was.
  void muestra(const std::vector<FilaHistorial>& filas);
  void muestraPrestamo() { muestra(historialDePrestamo(prestamoid)); }
  void reporte(const std::vector<FilaHistorial>& filas);
  void editaFila(int fila);
  // Runs a command that opens a dialog; what it throws is shown, and the
  // hub stays.
  void abre(const std::function<void()>& accion);

  long prestamoid = 0;
  long socioid = 0;
  FXTable* tblGestion = nullptr;
};

#endif
