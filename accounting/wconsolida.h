#ifndef ACCOUNTING_WCONSOLIDA_H
#define ACCOUNTING_WCONSOLIDA_H

#include <fx.h>

#include <vector>

// The consolidation connections: the list of rows by database name, the
// branch, and how to reach its database. The password field is masked and
// never shows a stored password: the server answers it blank, and a row
// saved with it empty keeps the one it has.
class Consolida_Window : public FXMDIChild {
  FXDECLARE(Consolida_Window)

public:
  Consolida_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~Consolida_Window() override;
  Consolida_Window(const Consolida_Window&) = delete;
  Consolida_Window& operator=(const Consolida_Window&) = delete;

  // The fields empty; the list reloaded; record to fields; fields to record.
  void Clear();
  void Load();
  void Read();
  void Update();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdConsolida(FXObject*, FXSelector, void*);
  // The close request: handled, nothing else.
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_AGREGAR = FXMDIChild::ID_LAST, ID_CLEAR, ID_BORRAR, ID_CONSOLIDA, ID_LAST };

  static constexpr int kBandera = 99;

protected:
  Consolida_Window() = default;

private:
  void guarda();
  // Shows the catalog's row of that branch, chosen in the list, when there
  // is one.
  void eligeSucursal(long sucursal);

  FXList* lista = nullptr;

  FXint sucursal = 0;
  FXString host;
  FXString baseDatos;
  FXString esquema;
  FXString usuario;
  FXString password;
  FXString vigente;

  std::vector<FXDataTarget*> enlaces;
  std::vector<FXIcon*> iconos;
};

#endif
