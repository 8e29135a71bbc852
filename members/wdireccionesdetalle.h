/*
 * Binds the generic detail dialog to one additional-address record, mostly by forwarding each hook
 * of the base class to that record.
 */
#ifndef MEMBERS_WDIRECCIONESDETALLE_H
#define MEMBERS_WDIRECCIONESDETALLE_H

#include "members/direccionesdetalle.h"
#include "members/wdetallesocio.h"

// The member's extra addresses, typed as plain texts.
class Direccionesadicional_Window : public DetalleSocio_Window {
  FXDECLARE(Direccionesadicional_Window)

public:
  explicit Direccionesadicional_Window(FXWindow* owner);

protected:
  // Needed by FXDECLARE, whose class description creates objects through a default constructor.
  Direccionesadicional_Window() = default;

private:
  const char* clase() const override { return direcciones.clase(); }
  void fijaId(long valor) override { direcciones.setDomicilioid(valor); }
  // Chooses between insert and change when "&Aceptar" is pressed.
  bool nuevo() const override { return direcciones.IsNew(); }
  void marcaNuevo() override { direcciones.setIsNew(true); }
  void busca() override { direcciones.Find(); }
  void revisa() override { direcciones.Check(); }
  void agrega() override { direcciones.AddNew(); }
  // This is the record's Update, which saves the change; the window's own Update below only copies
  // the form to the record.
  void cambia() override { direcciones.Update(); }
  void borra() override { direcciones.Delete(); }
  std::vector<FXString> renglones() override;
  void Update() override;
  void muestra() override;
  void vaciaForma() override;
  const char* exitoAlta() const override { return "Transacción exitosa1"; }

  // One record serves every row in turn: fijaId and busca refill it on each click.
  cDireccionesadicional direcciones;
  // The field widgets belong to their FOX parent, which destroys them, so this class needs no
  // destructor.
  FXTextField* prioridad = nullptr;
  FXTextField* descripcion = nullptr;
  FXTextField* calle = nullptr;
  FXTextField* numExt = nullptr;
  FXTextField* numInt = nullptr;
  FXTextField* colonia = nullptr;
  FXTextField* comunidad = nullptr;
  FXTextField* municipio = nullptr;
  FXTextField* codigoPostal = nullptr;
  FXText* observaciones = nullptr;
};

#endif
