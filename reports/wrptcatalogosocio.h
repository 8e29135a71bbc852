#ifndef REPORTS_WRPTCATALOGOSOCIO_H
#define REPORTS_WRPTCATALOGOSOCIO_H

#include "reports/dialogoreporte.h"

// The member catalogue: members who joined up to a date, of one type or
// all ("<TODOS>").
class RptCatalogoSocio_Window : public DialogoReporte {
  FXDECLARE(RptCatalogoSocio_Window)

public:
  explicit RptCatalogoSocio_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_FECHA, ID_TIPOSOCIO, ID_LAST };

  FXComboBox* getTipo() const { return tipo; }

protected:
  RptCatalogoSocio_Window() = default;
  void Genera() override;

private:
  Parametro* fecha = nullptr;
  FXComboBox* tipo = nullptr;
};

// Each member's share capital as of a date, for one member type; with
// "Parte Social Cubierta:" only the shares covered.
class RptParteSocial_Window : public DialogoReporte {
  FXDECLARE(RptParteSocial_Window)

public:
  explicit RptParteSocial_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_FECHA, ID_TIPOSOCIO, ID_CUBIERTA, ID_LAST };

  FXComboBox* getTipo() const { return tipo; }
  FXCheckButton* getCubierta() const { return cubierta; }

protected:
  RptParteSocial_Window() = default;
  void Genera() override;

private:
  Parametro* fecha = nullptr;
  FXComboBox* tipo = nullptr;
  FXCheckButton* cubierta = nullptr;
};

// Address labels for a range of member keys.
class RptEtiquetas_Window : public DialogoReporte {
  FXDECLARE(RptEtiquetas_Window)

public:
  explicit RptEtiquetas_Window(FXWindow* owner);

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdConsulta(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_CONSULTA, ID_SOCIOINICIAL, ID_SOCIOFINAL, ID_LAST };

protected:
  RptEtiquetas_Window() = default;
  void Genera() override;

private:
  Parametro* socioInicial = nullptr;
  Parametro* socioFinal = nullptr;
};

#endif
