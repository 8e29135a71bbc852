#ifndef BANKS_WTIPOMOVIBANCO_H
#define BANKS_WTIPOMOVIBANCO_H

#include <fx.h>

#include "banks/tipomovibanco.h"
#include "foundation/ventanacatalogo.h"

// The kind shown and edited in the bank movement kinds window.
extern cTipoMoviBanco tipomovibanco;

// The work window in which the kinds of bank movement are listed, created,
// changed and deleted; the check button says whether the kind raises the
// account's balance.
class TipoMoviBanco_Window : public FXMDIChild {
  FXDECLARE(TipoMoviBanco_Window)

public:
  TipoMoviBanco_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~TipoMoviBanco_Window() override;
  TipoMoviBanco_Window(const TipoMoviBanco_Window&) = delete;
  TipoMoviBanco_Window& operator=(const TipoMoviBanco_Window&) = delete;

  void Load();
  void Clear();
  void Read();
  void Update();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdTipoMoviBanco(FXObject*, FXSelector, void*);
  long onCmdOperacionSumaResta(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXMDIChild::ID_LAST, ID_BUSCAR, ID_NUEVO, ID_BORRAR, ID_LISTA, ID_SIGNO, ID_LAST };

protected:
  TipoMoviBanco_Window() = default;

private:
  void muestraFila(const char* clave);

  FXList* lista = nullptr;
  FXCheckButton* incrementa = nullptr;
  FXIcon* iconos[5] = {};
  FXDataTarget* enlaceClave = nullptr;
  FXDataTarget* enlaceDescripcion = nullptr;

  FXString clave, descripcion, signo;
};

#endif
