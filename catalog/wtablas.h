#ifndef CATALOG_WTABLAS_H
#define CATALOG_WTABLAS_H

#include "catalog/wcodigos.h"

// The code-table edit windows, each the shared panel over its own table.

// Modal, with a text key the user types.
struct Tipo_Garantia_Window : DialogoCodigo {
  explicit Tipo_Garantia_Window(FXWindow* duenio);
};
struct Estados_Credito_Window : DialogoCodigo {
  explicit Estados_Credito_Window(FXWindow* duenio);
};
struct Finalidades_Window : DialogoCodigo {
  explicit Finalidades_Window(FXWindow* duenio);
};
struct TipoUsuario_Window : DialogoCodigo {
  explicit TipoUsuario_Window(FXWindow* duenio);
};
struct Modulo_Window : DialogoCodigo {
  explicit Modulo_Window(FXWindow* duenio);
};
struct TipoSocio_Window : DialogoCodigo {
  explicit TipoSocio_Window(FXWindow* duenio);
};

// Modal, numbered by the server.
struct Calculo_Window : DialogoCodigo {
  explicit Calculo_Window(FXWindow* duenio);
};
struct ConceptoScoring_Window : DialogoCodigo {
  explicit ConceptoScoring_Window(FXWindow* duenio);
};

// Work windows over a catalog map.
struct Asesor_Window : VentanaCodigo {
  Asesor_Window(FXMDIClient* area, FXMDIMenu* menu);
};
struct Monedas_Window : VentanaCodigo {
  Monedas_Window(FXMDIClient* area, FXMDIMenu* menu);
};

// Work windows over a sorted list, without a find by key.
struct MotivoBaja_Window : VentanaCodigo {
  MotivoBaja_Window(FXMDIClient* area, FXMDIMenu* menu);
};
struct ClasificacionCredito_Window : VentanaCodigo {
  ClasificacionCredito_Window(FXMDIClient* area, FXMDIMenu* menu);
};
struct Ocupacion_Window : VentanaCodigo {
  Ocupacion_Window(FXMDIClient* area, FXMDIMenu* menu);
};

#endif
