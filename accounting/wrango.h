#ifndef ACCOUNTING_WRANGO_H
#define ACCOUNTING_WRANGO_H

#include <fx.h>

#include <vector>

// The account ranges: the list of every range, the chosen range's name and
// its sub-ranges, each edited in the sub-range dialog. A range is saved or
// deleted with its sub-ranges; a sub-range marked deleted stays in the
// table, hatched, until the range is saved or read again. No menu command
// opens it.
class Rango_Window : public FXMDIChild {
  FXDECLARE(Rango_Window)

public:
  Rango_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~Rango_Window() override;
  Rango_Window(const Rango_Window&) = delete;
  Rango_Window& operator=(const Rango_Window&) = delete;

  // The form and the sub-ranges emptied; the list reloaded; the range read
  // again into the form; form to record; the table from the sub-ranges.
  void Clear();
  void Load();
  void Read();
  void Update();
  void ResizeTabla();

  // Commands.
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  // The chosen range, and its sub-ranges.
  long onCmdRango(FXObject*, FXSelector, void*);
  long onCmdEditSubRango(FXObject*, FXSelector, void*);
  long onCmdNuevoSubRango(FXObject*, FXSelector, void*);
  // The close request: handled, nothing else.
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXMDIChild::ID_LAST,
    ID_FIND,
    ID_CLEAR,
    ID_BORRAR,
    ID_RANGO,
    ID_TABLA,
    ID_NUEVOSUBRANGO,
    ID_LAST
  };

  static constexpr int kBandera = 1;

protected:
  Rango_Window() = default;

private:
  void guarda();
  // Chooses in the list the first catalog range with the record's name.
  void situaEnLista();
  void abreSubRango(int indice);

  FXList* lista = nullptr;
  FXTable* tabla = nullptr;
  FXString nombre;
  FXDataTarget* enlaceNombre = nullptr;
  std::vector<FXIcon*> iconos;
};

#endif
