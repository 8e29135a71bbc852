#ifndef COLLECTIONS_PRESTAMODETALLE_H
#define COLLECTIONS_PRESTAMODETALLE_H

#include <fx.h>

#include <optional>

#include "loans/prestamos.h"

// The member and loan rows of the action and legal dialogs: "Cliente:" with
// its search, "Nombre:", "Ref.:" with the loan search of that member.
class PrestamoDetalle {
public:
  PrestamoDetalle(FXMatrix* grid, FXIcon* buscar, FXObject* destino, FXSelector idSocio,
                  FXSelector idPrestamo);

  // The loan's member key, full name and reference; nothing for no loan.
  void muestra(long prestamoId);
  // The member search (or, from the key's Enter, the member of the key
  // typed): the key and the member's given name alone; the record keeps
  // its loan.
  void buscaSocio(FXWindow* owner, const FXObject* origen);
  // The loan search for the member typed: the id of the loan chosen (0 when
  // its reference finds none), or nothing when no member was typed, which
  // it says.
  std::optional<long> buscaPrestamo(FXWindow* owner);

  FXTextField* clave() const { return txtClave; }

private:
  FXTextField* txtClave;
  FXTextField* txtNombre;
  FXTextField* txtReferencia;
  cPrestamos prestamo;
};

#endif
