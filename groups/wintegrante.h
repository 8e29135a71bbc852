#ifndef GROUPS_WINTEGRANTE_H
#define GROUPS_WINTEGRANTE_H

#include <fx.h>

#include <memory>

class BloqueDomicilio;
class DatosGenerales;
class cSocio;

// "Nuevo integrante": one member, found by key or with the member search,
// joins the group in `iGrupoID` with a role. Only the membership is stored;
// the person's data and address are shown to confirm who it is.
class Integrante_Window : public FXDialogBox {
  FXDECLARE(Integrante_Window)

public:
  explicit Integrante_Window(FXWindow* owner);
  ~Integrante_Window() override;
  Integrante_Window(const Integrante_Window&) = delete;
  Integrante_Window& operator=(const Integrante_Window&) = delete;

  void Clear();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  // Enter in the member key.
  long onCmdClave(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdCargogrupo(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXDialogBox::ID_LAST,
    ID_BUSQUEDASOCIO = ID_AGREGAR + 2,
    ID_CALENDARIO = ID_BUSQUEDASOCIO + 5,
    ID_CARGOGRUPO,
    ID_CLAVE,
    ID_LAST
  };

  // The role a member takes until another is chosen.
  static constexpr int kCargoInicial = 3;

protected:
  Integrante_Window() = default;

private:
  // Stores the membership; throws the reason when it is refused.
  void agrega();
  void muestra(const cSocio& socio);

  FXTextField* clave = nullptr;
  FXTextField* nombreMostrado = nullptr;
  // The key of the member whose record the dialog shows.
  FXString claveMostrada;
  FXComboBox* cargos = nullptr;
  std::unique_ptr<DatosGenerales> datos;
  BloqueDomicilio* domicilio = nullptr;
  int cargo = kCargoInicial;
  FXIcon* iconos[3] = {};
};

#endif
