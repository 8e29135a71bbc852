#ifndef ADMIN_WTIPOTASAINTERES_H
#define ADMIN_WTIPOTASAINTERES_H

#include "admin/dialogotasa.h"
#include "admin/tasainteres.h"
#include "foundation/fecha.h"

// The dated values of the variable rates, one row of `tasavariable` at a
// time: the list shows every value by its number and kind.
class TipoTasaInteres_Window : public DialogoTasa {
  FXDECLARE(TipoTasaInteres_Window)

public:
  explicit TipoTasaInteres_Window(FXWindow* duenio);
  ~TipoTasaInteres_Window() override;
  TipoTasaInteres_Window(const TipoTasaInteres_Window&) = delete;
  TipoTasaInteres_Window& operator=(const TipoTasaInteres_Window&) = delete;

  void Load();
  void Clear();
  void Read();
  void Update();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdLista(FXObject*, FXSelector, void*);

  enum {
    ID_ACEPTAR = DialogoTasa::ID_LAST,
    ID_NUEVO,
    ID_CALENDARIO_INICIO,
    ID_CALENDARIO_FINAL,
    ID_BORRAR,
    ID_LISTA,
    ID_LAST
  };

protected:
  TipoTasaInteres_Window() = default;

private:
  FXTextField* campo(FXMatrix* matriz, const char* etiqueta, int columnas, FXuint opciones, FXString& valor,
                     FXDataTarget*& enlace);
  cFecha* campoFecha(FXMatrix* matriz, const char* etiqueta, FXString& valor, FXDataTarget*& enlace,
                     FXSelector calendario);
  // A fresh record: after "Nuevo" or a deletion nothing points at a stored
  // row, so "Borrar" cannot remove the last one shown.
  void nuevoRegistro();
  // The list row of the record shown, or -1.
  int filaDelRegistro() const;

  cTasaInteres tasainteres;
  FXString tipo;
  FXString inicio;
  FXString final;
  FXString valor1;
  FXString valor2;
  FXDataTarget* enlaces[5] = {};
  cFecha* fechaInicio = nullptr;
  cFecha* fechaFinal = nullptr;
};

#endif
