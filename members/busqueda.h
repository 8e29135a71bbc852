#ifndef MEMBERS_BUSQUEDA_H
#define MEMBERS_BUSQUEDA_H

#include <fx.h>

#include "foundation/fuentefija.h"

// The one implementation of the member and person searches: a search field
// that walks the catalogue as the user types (Enter takes the entry found),
// a filter that reloads the catalogue and lists it (on Enter or the
// magnifier), and a click that takes the row's choice. The
// choice goes back through `sbusquedasocio` on "&Aceptar"; "&Cerrar" leaves
// it as the caller wrote it.
class BusquedaPersonas_Window : public FXDialogBox {
  FXDECLARE_ABSTRACT(BusquedaPersonas_Window)

public:
  ~BusquedaPersonas_Window() override;
  BusquedaPersonas_Window(const BusquedaPersonas_Window&) = delete;
  BusquedaPersonas_Window& operator=(const BusquedaPersonas_Window&) = delete;

  long onCmdBuscar(FXObject*, FXSelector, void*);
  long onCmdEligeBuscado(FXObject*, FXSelector, void*);
  long onCmdFiltro(FXObject*, FXSelector, void*);
  long onCmdLista(FXObject*, FXSelector, void*);
  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_BUSCAR = FXDialogBox::ID_LAST, ID_FILTRO, ID_LISTA, ID_ACEPTAR, ID_QUIT, ID_LAST };

  FXTextField* campoBusqueda() const { return txtBuscar; }
  FXTextField* campoFiltro() const { return txtFiltro; }
  FXList* lista() const { return lstResultados; }

protected:
  BusquedaPersonas_Window() = default;
  BusquedaPersonas_Window(FXWindow* owner, const FXString& titulo);
  // Adds the search and filter rows and the list under what the dialog put
  // in `matriz` first.
  void completa();

  // What each search does with its own catalogue. `recarga` is false when
  // the filter lists nothing.
  virtual bool preparaBusqueda() { return true; }
  virtual int entradas() const = 0;
  virtual const char* claveBuscada(int entrada) const = 0;
  virtual bool recarga(const FXString& filtro) = 0;
  virtual FXString renglon(int entrada) const = 0;
  virtual FXString eleccion(int entrada) const = 0;

  // The text left-aligned in `ancho` characters (not bytes), so columns
  // with accented names still line up.
  static FXString columna(const char* texto, int ancho);

  FXMatrix* matriz = nullptr;

private:
  FXVerticalFrame* marco = nullptr;
  FXTextField* txtBuscar = nullptr;
  FXTextField* txtFiltro = nullptr;
  FXList* lstResultados = nullptr;
  FXFont* fuente = nullptr;
  FXIcon* iconoAceptar = nullptr;
  FXIcon* iconoCerrar = nullptr;
  FXIcon* iconoBuscar = nullptr;
  FXString resultado;
};

// The choice of the last member or person search.
extern char sbusquedasocio[16];

#endif
