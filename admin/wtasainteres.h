#ifndef ADMIN_WTASAINTERES_H
#define ADMIN_WTASAINTERES_H

#include "admin/dialogotasa.h"

// The kinds of variable rate: a short code and its description, read and
// written through the server's `subtipotasa`. The window edits the kind last
// picked (its code may change too) until "Nuevo" makes the next save an
// insert.
class TasaInteres_Window : public DialogoTasa {
  FXDECLARE(TasaInteres_Window)

public:
  explicit TasaInteres_Window(FXWindow* duenio);
  ~TasaInteres_Window() override;
  TasaInteres_Window(const TasaInteres_Window&) = delete;
  TasaInteres_Window& operator=(const TasaInteres_Window&) = delete;

  void Load();
  void Read(int fila);
  void Clear();
  void Update();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdTasaInteres(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = DialogoTasa::ID_LAST, ID_NUEVO, ID_BORRAR, ID_LISTA, ID_LAST };

protected:
  TasaInteres_Window() = default;

private:
  // Runs one action of `subtipotasa`, which answers the kinds as they then
  // stand; true when the server took it, else its message is shown.
  bool ejecuta(const char* accion, const char* anterior);

  FXString tipo;
  FXString descripcion;
  FXString leido;  // the code of the kind last picked: what a modification renames
  bool nuevo = false;
  FXDataTarget* enlaceTipo = nullptr;
  FXText* texto = nullptr;
};

#endif
