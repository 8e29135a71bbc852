/*
 * Declares the MDI window that lists a city's neighbourhoods and edits one at a time. Its members
 * hold what the fields and combos currently stand for, and the handlers move those values to and
 * from the record being edited.
 */
#ifndef CATALOG_WCOLONIA_H
#define CATALOG_WCOLONIA_H

#include <fx.h>

// The neighbourhoods of one city, picked under their state and city, with
// their postal code and settlement type.
class Colonia_Window : public FXMDIChild {
  FXDECLARE(Colonia_Window)

public:
  Colonia_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~Colonia_Window() override;
  Colonia_Window(const Colonia_Window&) = delete;
  Colonia_Window& operator=(const Colonia_Window&) = delete;

  void Load();
  void Clear();
  void Read();

  long onCmdColonia(FXObject*, FXSelector, void*);
  long onCmdEstado(FXObject*, FXSelector, void*);
  long onCmdCiudades(FXObject*, FXSelector, void*);
  long onCmdTipoAsentamiento(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    // Numbering starts after the base class's own identifiers, so no command here collides with
    // one FXMDIChild handles.
    ID_LISTA = FXMDIChild::ID_LAST,
    ID_ESTADO,
    ID_CIUDAD,
    ID_ASENTAMIENTO,
    ID_NUEVO,
    ID_ACEPTAR,
    ID_BORRAR,
    ID_LAST
  };

protected:
  // FXIMPLEMENT needs a default constructor to build objects by class; it creates no widgets.
  Colonia_Window() = default;

private:
  void llenaCiudades(int estadoMexId);
  void recargaColonias(long ciudadMexId);
  void seleccionaColonia(long coloniaId);

  FXList* lista = nullptr;
  FXComboBox* estados = nullptr;
  FXComboBox* ciudades = nullptr;
  FXComboBox* asentamientos = nullptr;
  FXint coloniaId = 0;
  FXint ciudadMexId = 0;
  FXString nombre;
  FXint cp = 0;
  FXint tipoAsentamientoId = 0;
  long ciudadListada = 0;  // the city whose neighbourhoods the list shows
  // Owned by the window and deleted in its destructor.
  FXDataTarget* enlaces[3] = {};
  FXIcon* iconos[4] = {};
};

#endif
