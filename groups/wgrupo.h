#ifndef GROUPS_WGRUPO_H
#define GROUPS_WGRUPO_H

#include <fx.h>

// The group whose members the member table and the member form work on.
extern int iGrupoID;

// The lending groups: the list, the chosen group's number and name to add,
// change or delete one, and its members.
class Grupo_Window : public FXMDIChild {
  FXDECLARE(Grupo_Window)

public:
  Grupo_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~Grupo_Window() override;
  Grupo_Window(const Grupo_Window&) = delete;
  Grupo_Window& operator=(const Grupo_Window&) = delete;

  // The fields empty; the record into the fields and back; the catalog's
  // groups into the table.
  void Clear();
  void Read();
  void Update();
  void Load();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdGrupo(FXObject*, FXSelector, void*);
  long onCmdIntegrantes(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_AGREGAR = FXMDIChild::ID_LAST, ID_CLEAR, ID_BORRAR, ID_GRUPO, ID_INTEGRANTES, ID_LAST };

  // Where the window sits in the registry of work windows.
  static constexpr int kBandera = 99;

protected:
  Grupo_Window() = default;

private:
  void guarda();
  void borra();
  // The group just stored, found again in the reloaded catalog by its name.
  void eligeGuardado(const FXString& nombre);

  FXTable* tabla = nullptr;
  FXTextField* identificador = nullptr;
  FXTextField* nombre = nullptr;
  FXIcon* iconos[4] = {};
};

#endif
