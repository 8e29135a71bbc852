#ifndef MEMBERS_WCONYUGE_H
#define MEMBERS_WCONYUGE_H

#include <fx.h>

#include <memory>

class cSujeto;
class DatosGenerales;

// The spouse of an applicant, typed or taken from a member or a person on
// file. It edits the application's spouse in place and stores nothing: the
// spouse is saved with the application. Id -1 means no spouse.
class Conyuge_Window : public FXDialogBox {
  FXDECLARE(Conyuge_Window)

public:
  Conyuge_Window(FXWindow* owner, cSujeto* conyuge);
  ~Conyuge_Window() override;
  Conyuge_Window(const Conyuge_Window&) = delete;
  Conyuge_Window& operator=(const Conyuge_Window&) = delete;

  void Read();
  void Update();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdBusquedaSujeto(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXDialogBox::ID_LAST,
    ID_BORRAR,
    ID_BUSQUEDASOCIO,
    ID_BUSQUEDASUJETO,
    ID_CALENDARIO,
    ID_LAST
  };

protected:
  Conyuge_Window();

private:
  // A member or person found becomes the spouse: its data in the form and
  // its id in the record.
  void tomaPersona(const cSujeto& persona);

  cSujeto* conyuge = nullptr;
  std::unique_ptr<DatosGenerales> datos;
  FXTextField* clave = nullptr;
  FXTextField* nombreMostrado = nullptr;
  FXIcon* iconos[4] = {};
};

#endif
