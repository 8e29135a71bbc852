#ifndef SAVINGS_WLISTASOCIO_H
#define SAVINGS_WLISTASOCIO_H

#include <fx.h>

class cSocio;

// A member's products in a dialog: the member found by key or through the
// member search, the products in a table, a new one or a stored one opened in
// the product's own dialog. Each kind of product says which member it keeps,
// how its list loads and shows, and what "&Nuevo" and a double click open.
class ListaDelSocio_Window : public FXDialogBox {
  FXDECLARE_ABSTRACT(ListaDelSocio_Window)

public:
  ~ListaDelSocio_Window() override;
  ListaDelSocio_Window(const ListaDelSocio_Window&) = delete;
  ListaDelSocio_Window& operator=(const ListaDelSocio_Window&) = delete;

  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdNuevo(FXObject*, FXSelector, void*);
  long onCmdEdit(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_BUSCASOCIO = FXDialogBox::ID_LAST, ID_FIND, ID_NUEVO, ID_TABLA, ID_LAST };

protected:
  ListaDelSocio_Window() = default;
  ListaDelSocio_Window(FXWindow* owner, const FXString& titulo, const FXString& etiquetaSocio,
                       int filasVisibles, int columnasVisibles);

  // The member whose products show; `setClaveSocio` also gives the key to
  // whatever else keeps it.
  virtual cSocio& socio() = 0;
  virtual void setClaveSocio(const char* clave) = 0;
  // The stored products of the member just found.
  virtual void cargaLista() = 0;
  virtual int cuentaProductos() = 0;
  // Opens the dialog of a new product, or of the product at `fila` (a row of
  // the list).
  virtual void abreNuevo() = 0;
  virtual void abreProducto(int fila) = 0;
  virtual void ResizeTabla() = 0;

  FXTextField* clave = nullptr;
  FXTextField* nombre = nullptr;
  FXTable* tabla = nullptr;

private:
  // Looks the key up on the branch that holds it; true when a member has it,
  // whose products then show, or when the link failed and has said why.
  bool buscaSocio();

  FXIcon* iconos[3] = {};
};

#endif
