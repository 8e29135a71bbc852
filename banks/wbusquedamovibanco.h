#ifndef BANKS_WBUSQUEDAMOVIBANCO_H
#define BANKS_WBUSQUEDAMOVIBANCO_H

#include <fx.h>

#include <vector>

#include "banks/movibancos.h"
#include "foundation/date.h"

// What the search hands back: the chosen movement's consecutive and series.
extern long lConsecutivo;
extern char serie_tmp[3];

// The movements of an account and series from a day on (all of them when
// `sinFecha` is 1), one line each; choosing a line hands back its
// consecutive and series, kept with the row, never read from the line's
// text.
class BusquedaMoviBanco_Window : public FXDialogBox {
  FXDECLARE(BusquedaMoviBanco_Window)

public:
  BusquedaMoviBanco_Window(FXWindow* duenio, const char* cuenta, date dia, const char* serie, int sinFecha);
  ~BusquedaMoviBanco_Window() override;
  BusquedaMoviBanco_Window(const BusquedaMoviBanco_Window&) = delete;
  BusquedaMoviBanco_Window& operator=(const BusquedaMoviBanco_Window&) = delete;

  long onCmdLista(FXObject*, FXSelector, void*);
  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_LISTA = FXDialogBox::ID_LAST, ID_ACEPTAR, ID_LAST };

protected:
  BusquedaMoviBanco_Window() = default;

private:
  FXList* lista = nullptr;
  FXFont* letra = nullptr;
  FXIcon* iconos[2] = {};
  std::vector<cMoviBancos> filas;
};

#endif
