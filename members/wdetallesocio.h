#ifndef MEMBERS_WDETALLESOCIO_H
#define MEMBERS_WDETALLESOCIO_H

#include <fx.h>

#include <vector>

// The key of the member whose collection record is open; the collection
// window sets it before it opens a member's extra phones or addresses.
extern char sgClaveSocioInt[16];

// What the extra phones and extra addresses dialogs share: the member of
// `sgClaveSocioInt`, the list of the member's rows, a form for one row and
// the commands that add, change and delete it. Each dialog says how its
// record is read, shown and written.
class DetalleSocio_Window : public FXDialogBox {
  FXDECLARE_ABSTRACT(DetalleSocio_Window)

public:
  ~DetalleSocio_Window() override;
  DetalleSocio_Window(const DetalleSocio_Window&) = delete;
  DetalleSocio_Window& operator=(const DetalleSocio_Window&) = delete;

  // Refills the list from the database.
  void Load();
  // Empties the form for a new row.
  void Clear();

  long onCmdLista(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_LISTA = FXDialogBox::ID_LAST, ID_NUEVO, ID_ACEPTAR, ID_BORRAR, ID_LAST };

  FXList* lista() const { return filas; }
  long socioID() const { return socioid; }

protected:
  DetalleSocio_Window() = default;
  DetalleSocio_Window(FXWindow* owner, const char* titulo, const char* tituloLista);
  // Adds the buttons after the groups the dialog put in `marco`, then
  // loads the member's rows with the form empty.
  void completa();

  // Helpers for the form: a titled group with a label-and-field grid, a
  // field in it, and the remark editor with its limit checked.
  FXMatrix* grupo(const char* titulo);
  static FXTextField* campo(FXMatrix* matriz, const char* titulo, int columnas, FXuint tipo = 0);
  static FXText* editor(FXMatrix* matriz, const char* titulo);
  static FXString observacion(FXText* editor, int limite);

  // The record the form edits, as each dialog keeps it.
  virtual const char* clase() const = 0;
  virtual void fijaId(long id) = 0;
  virtual bool nuevo() const = 0;
  virtual void marcaNuevo() = 0;
  virtual void busca() = 0;
  virtual void revisa() = 0;
  virtual void agrega() = 0;
  virtual void cambia() = 0;
  virtual void borra() = 0;
  // The member's rows as the list shows them, read afresh.
  virtual std::vector<FXString> renglones() = 0;
  // Form to record (the record is always marked changed), record to form,
  // and an empty form.
  virtual void Update() = 0;
  virtual void muestra() = 0;
  virtual void vaciaForma() = 0;
  // After an insert: the row to highlight (-1 for none) and the message.
  virtual int filaAgregada() const { return -1; }
  virtual const char* exitoAlta() const { return "Transacción exitosa"; }

  FXHorizontalFrame* marco = nullptr;

private:
  // Highlights a row without telling the window; -1 or a row past the end
  // highlights none.
  void resalta(int fila);

  FXList* filas = nullptr;
  FXFont* fuente = nullptr;
  std::vector<FXIcon*> iconos;
  long socioid = 0;
};

#endif
