#ifndef LOANS_WTASA_H
#define LOANS_WTASA_H

#include <fx.h>

#include "catalog/tasa.h"

// The rate history: a browser with one tab per kind of product (0 loan
// types, 1 movement types, 2 investment types) that opens an editor per
// new or double-clicked rate.

class Tasa_Window : public FXMDIChild {
  FXDECLARE(Tasa_Window)

public:
  Tasa_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~Tasa_Window() override;
  Tasa_Window(const Tasa_Window&) = delete;
  Tasa_Window& operator=(const Tasa_Window&) = delete;

  // Refills every tab from the server.
  void Load();
  // The open browser, if any, after an editor changed a rate.
  static void recargaAbierto();
  FXTable* getTabla(int tipo) const { return tablas[tipo]; }

  long onCmdNuevo(FXObject*, FXSelector, void*);
  long onCmdEdit(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_NUEVO = FXMDIChild::ID_LAST, ID_EDIT, ID_LAST };

protected:
  Tasa_Window() = default;

private:
  void abreEditor(long tasaId);
  void llenaTabla(int tipo);

  FXMDIClient* area = nullptr;
  FXMDIMenu* menu = nullptr;
  FXTabBook* pestanas = nullptr;
  FXTable* tablas[3] = {};
  FXIcon* iconoNuevo = nullptr;
  FXIcon* iconoCerrar = nullptr;
};

class NuevoTasa_Window : public FXMDIChild {
  FXDECLARE(NuevoTasa_Window)

public:
  NuevoTasa_Window(FXMDIClient* area, FXMDIMenu* menu, long tasaId, int tipo);
  ~NuevoTasa_Window() override;
  NuevoTasa_Window(const NuevoTasa_Window&) = delete;
  NuevoTasa_Window& operator=(const NuevoTasa_Window&) = delete;

  void Read();
  void Clear();
  void Update();
  const cTasa& getTasa() const { return tasa; }

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdTipo(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_ACEPTAR = FXMDIChild::ID_LAST,
    ID_NUEVO,
    ID_BORRAR,
    ID_CALENDARIO_INICIAL,
    ID_CALENDARIO_FINAL,
    ID_TIPO,
    ID_LAST
  };

protected:
  NuevoTasa_Window() = default;

private:
  FXTextField* campo(FXMatrix* matriz, const char* etiqueta, FXString& valor, FXDataTarget*& enlace);
  FXTextField* campoFecha(FXMatrix* matriz, const char* etiqueta, FXString& valor, FXDataTarget*& enlace,
                          FXSelector calendario);
  void fijaTipo();

  FXComboBox* tipos = nullptr;
  FXTextField* inicial = nullptr;
  FXTextField* final = nullptr;
  int tipo = 0;
  FXint elegido = -1;  // the chosen entry of "Tipo:", none yet
  FXString fechaInicial;
  FXString fechaFinal;
  FXString tasaNormal;  // texts, so what is not a number can be refused
  FXString tasaMoratorio;
  FXDataTarget* enlaces[4] = {};
  FXIcon* iconos[5] = {};
  cTasa tasa;
};

#endif
