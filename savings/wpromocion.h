#ifndef SAVINGS_WPROMOCION_H
#define SAVINGS_WPROMOCION_H

#include <fx.h>

#include "savings/promocion.h"

// The enrolment the promotions window marks new when it opens.
extern cPromocion promocion;

// The promotions: a promotion type chosen from the catalog's list, the
// members enrolled in it, and the enrolment dialog to add one or to change
// one's date or status.
class Promocion_Window : public FXMDIChild {
  FXDECLARE(Promocion_Window)

public:
  Promocion_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~Promocion_Window() override;
  Promocion_Window(const Promocion_Window&) = delete;
  Promocion_Window& operator=(const Promocion_Window&) = delete;

  long onCmdNuevo(FXObject*, FXSelector, void*);
  long onCmdEdit(FXObject*, FXSelector, void*);
  long onCmdPromocion(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_NUEVO = FXMDIChild::ID_LAST, ID_TABLA, ID_PROMOCION, ID_LAST };

  // Where the window sits in the registry of work windows.
  static constexpr int kBandera = 92;

protected:
  Promocion_Window() = default;

private:
  // The chosen promotion type's id, 0 when none is chosen.
  int elegida() const;
  void refresca();
  void titulos();
  void abreInscripcion(long promocionId);

  FXComboBox* promociones = nullptr;
  FXTable* tabla = nullptr;
  FXIcon* iconos[2] = {};
};

// The enrolment of one member in a promotion: opened with 0 for a new one,
// else the enrolment's id. The promotion is the opener's and cannot be
// changed here. Ends with 1 after a save, 0 after "&Cerrar".
class PromocionSocio_Window : public FXDialogBox {
  FXDECLARE(PromocionSocio_Window)

public:
  PromocionSocio_Window(FXWindow* owner, long promocionId, int tipoPromocionId);
  ~PromocionSocio_Window() override;
  PromocionSocio_Window(const PromocionSocio_Window&) = delete;
  PromocionSocio_Window& operator=(const PromocionSocio_Window&) = delete;

  // The form empty; record to form; form to record through its setters.
  void Clear();
  void Read();
  void Update();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_AGREGAR = FXDialogBox::ID_LAST, ID_CALENDARIO, ID_BUSCASOCIO, ID_LAST };

protected:
  PromocionSocio_Window() = default;

private:
  FXTextField* clave = nullptr;
  FXTextField* fecha = nullptr;
  FXComboBox* promociones = nullptr;
  FXComboBox* estatus = nullptr;
  cPromocion inscripcion;
  int tipoPromocion = 0;
  FXIcon* iconos[4] = {};
};

#endif
