/*
 * Puts the member's extra phones behind the virtual interface of DetalleSocio_Window. The inline
 * overrides pass each record operation straight to telefonos, so the base can find, check, store
 * and delete without knowing the record's type.
 */
#ifndef MEMBERS_WTELEFONOSDETALLE_H
#define MEMBERS_WTELEFONOSDETALLE_H

#include "members/telefonosdetalle.h"
#include "members/wdetallesocio.h"

// The member's extra phones: number, priority and remark.
class Telefonosadicional_Window : public DetalleSocio_Window {
  FXDECLARE(Telefonosadicional_Window)

public:
  explicit Telefonosadicional_Window(FXWindow* owner);

protected:
  Telefonosadicional_Window() = default;

private:
  const char* clase() const override { return telefonos.clase(); }
  void fijaId(long valor) override { telefonos.setTelefonoAdicionalID(valor); }
  bool nuevo() const override { return telefonos.IsNew(); }
  void marcaNuevo() override { telefonos.setIsNew(true); }
  void busca() override { telefonos.Find(); }
  void revisa() override { telefonos.Check(); }
  void agrega() override { telefonos.AddNew(); }
  void cambia() override { telefonos.Update(); }
  void borra() override { telefonos.Delete(); }
  std::vector<FXString> renglones() override;
  // Not the record's Update: that one is reached through cambia.
  void Update() override;
  void muestra() override;
  void vaciaForma() override;
  int filaAgregada() const override;

  // Held by value, so each window edits a record of its own that ends with the window.
  cTelefonosadicional telefonos;
  FXTextField* telefono = nullptr;
  FXTextField* prioridad = nullptr;
  FXText* observaciones = nullptr;
};

#endif
