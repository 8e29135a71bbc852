#ifndef LOANS_WAVAL_H
#define LOANS_WAVAL_H

#include <fx.h>

#include <memory>
#include <vector>

#include "foundation/lista.h"

class BloqueDomicilio;
class DatosGenerales;
class cAval;
class cSujeto;

// The program-wide guarantor the dialog edits; it keeps the last one shown.
extern cAval aval;

// One guarantor of an application's or a loan's list, edited in memory:
// the guarantee (number, share, relation), the person (a member of this
// branch, taken whole, or typed, or copied from a person on file) with the
// address, and the scoring answers. Accepted, a new guarantor goes into the
// list in number order and an edited one stays at its place; "&Borrar" only
// marks the entry. The owner's save writes the list.
class Aval_Window : public FXDialogBox {
  FXDECLARE(Aval_Window)

public:
  // `posicion` is the entry edited, -1 for a new guarantor.
  Aval_Window(FXWindow* owner, lista<cAval>* avales, int posicion);
  ~Aval_Window() override;
  Aval_Window(const Aval_Window&) = delete;
  Aval_Window& operator=(const Aval_Window&) = delete;

  void Read();
  // Throws the message of a value it cannot take (an impossible birth date).
  void Update();
  void Clear();

  // Accept, delete, the window manager's close.
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);
  // Look-ups: member and person taken over, birth date, loans guaranteed.
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  // Enter in the member key.
  long onCmdClave(FXObject*, FXSelector, void*);
  long onCmdBusquedaSujeto(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdAvala(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXDialogBox::ID_LAST,
    ID_BORRAR,
    ID_BUSQUEDASOCIO,
    ID_BUSQUEDASUJETO,
    ID_CALENDARIO,
    ID_AVALA,
    ID_AVALAC,
    ID_CLAVE,
    ID_LAST
  };

protected:
  Aval_Window();

private:
  void construyeGarantia(FXComposite* padre);
  void construyeScoring(FXComposite* padre);
  void construyeBotones(FXComposite* padre);
  // A member's or a person's data into the form; key, guarantee and
  // answers stay as they are.
  void muestraPersona(const cSujeto& persona);
  void muestraScoring();
  void recogePersona();
  void recogeScoring();
  void revisaTextos() const;
  // The key names a member of the branch logged in.
  bool esSocioDeEstaSucursal() const;

  lista<cAval>* avales = nullptr;
  int posicion = -1;

  FXTextField* clave = nullptr;
  FXTextField* nombreMostrado = nullptr;
  FXTextField* numero = nullptr;
  FXTextField* porcentaje = nullptr;
  FXTextField* relacion = nullptr;
  std::unique_ptr<DatosGenerales> datos;
  BloqueDomicilio* domicilio = nullptr;

  FXComboBox* genero = nullptr;
  FXComboBox* estadoCivil = nullptr;
  FXComboBox* vivienda = nullptr;
  FXComboBox* tiempoEnDomicilio = nullptr;
  FXTextField* ingresos = nullptr;
  FXTextField* egresos = nullptr;
  FXComboBox* tiempoEnNegocio = nullptr;
  FXTextField* dependientes = nullptr;
  FXComboBox* buro = nullptr;
  FXTextField* telefono1 = nullptr;
  FXTextField* telefono2 = nullptr;
  FXTextField* fuenteIngreso = nullptr;
  FXCheckButton* verificado = nullptr;
  FXTextField* actividad = nullptr;
  FXText* observaciones = nullptr;

  std::vector<FXIcon*> iconos;
};

#endif
