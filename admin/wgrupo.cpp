#include "admin/wgrupo.h"

#include "catalog/fichacodigo.h"
#include "catalog/grupo.h"
#include "catalog/grupos.h"

namespace admin {

namespace {

constexpr int kBandera = 99;

// The name field takes no more than the record keeps, so nothing typed is
// cut when it is stored.
// clang-format off
TablaLista<cGrupo> tablaGrupo(
    {{"Grupos", "Grupos", nullptr, "", "Identificador:", 4, "Grupo:", 30, 25},
     grupo, &Catalogo::LoadGrupos,
     [](const cGrupo& r) { return claveNumero(&cGrupo::getGrupoID, r); },
     [](cGrupo& r, const FXString& v) { r.setGrupoID(FXIntVal(v)); },
     [](const cGrupo& r) { return r.getGrupo(); },
     [](cGrupo& r, const char* v) { r.setGrupo(v); }},
    Catalogo::Grupos);
// clang-format on

}  // namespace

Grupo_Window::Grupo_Window(FXMDIClient* area, FXMDIMenu* menu)
    : VentanaCodigo(area, menu, tablaGrupo, 550, 170, kBandera, "terminando creacion frm grupo") {}

}  // namespace admin
