#ifndef ACCOUNTING_WCATALOGO_CTAS_H
#define ACCOUNTING_WCATALOGO_CTAS_H

#include <fx.h>

#include "accounting/catalogo_ctas.h"

// The account shown and edited in the chart-of-accounts window.
extern cCatalogo_Ctas cuenta;

// The only window that writes accounts: creates, changes and deletes them
// and, where the company works with branches, posts a new one to every
// branch. Each change reloads the catalog's chart, from which every account
// list of the program is filled. The year's balances are shown, never
// written: they belong to the books.
class Catalogo_Ctas_Window : public FXMDIChild {
  FXDECLARE(Catalogo_Ctas_Window)

public:
  Catalogo_Ctas_Window(FXMDIClient* client, FXMDIMenu* menu);
  ~Catalogo_Ctas_Window() override;
  Catalogo_Ctas_Window(const Catalogo_Ctas_Window&) = delete;
  Catalogo_Ctas_Window& operator=(const Catalogo_Ctas_Window&) = delete;

  void Load();
  void Clear();
  void Read();
  void Update();

  // Saving, looking up, starting and deleting an account.
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdAltaSucursales(FXObject*, FXSelector, void*);
  // The lists and the search.
  long onCmdRubro(FXObject*, FXSelector, void*);
  long onCmdTipo_Cta(FXObject*, FXSelector, void*);
  long onCmdNaturaleza(FXObject*, FXSelector, void*);
  long onCmdCuenta(FXObject*, FXSelector, void*);
  long onCmdCuentaAcumula(FXObject*, FXSelector, void*);
  long onCmdBusqueda(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_ACEPTAR = FXMDIChild::ID_LAST,
    ID_BUSCAR,
    ID_NUEVO,
    ID_BORRAR,
    ID_RUBRO,
    ID_TIPO,
    ID_NATURALEZA,
    ID_CUENTA,
    ID_ACUMULA,
    ID_BUSQUEDA,
    ID_ALTASUCURSALES,
    ID_QUIT,
    ID_LAST
  };

  FXList* getCuentas() const { return cuentas; }

protected:
  Catalogo_Ctas_Window() = default;

private:
  // The "Acumula a:" item of an account: 1 + its position in the cache, 0
  // ("Ninguna") when it has none or the cache lacks it.
  int FindCuenta(const char* codigo) const;
  void muestraFila(const char* codigo);

  FXList* cuentas = nullptr;
  FXComboBox* rubros = nullptr;
  FXComboBox* tipos = nullptr;
  FXComboBox* acumula = nullptr;
  FXComboBox* naturalezas = nullptr;
  FXText* textoNombre = nullptr;
  FXFont* fuente = nullptr;
  FXIcon* iconos[5] = {};

  FXString codigo;
  FXString rubro;
  FXString tipo;
  FXString cuentaAcumula;
  FXString estado;
  FXString fechaEstado;
  FXString fechaUltMov;
  FXString naturaleza;
  FXint digito = 0;
  FXdouble saldo = 0;
  FXdouble cargos = 0;
  FXdouble abonos = 0;
  FXDataTarget enlaces[8];
};

#endif
