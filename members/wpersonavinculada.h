#ifndef MEMBERS_WPERSONAVINCULADA_H
#define MEMBERS_WPERSONAVINCULADA_H

#include <fx.h>

#include <memory>
#include <vector>

class BloqueDomicilio;
class DatosGenerales;
class cSujeto;
struct OpcionesDomicilio;

// What the related-person and beneficiary dialogs share: one entry of an
// owner's list of linked persons (a member, found by key, or a person typed
// or copied from one on file) with its general data and address. Nothing
// is stored here: the owner saves its list. The dialogs differ in the role
// fields, in their list and in a few choices they state below.
class PersonaVinculada_Window : public FXDialogBox {
  FXDECLARE_ABSTRACT(PersonaVinculada_Window)

public:
  ~PersonaVinculada_Window() override;
  PersonaVinculada_Window(const PersonaVinculada_Window&) = delete;
  PersonaVinculada_Window& operator=(const PersonaVinculada_Window&) = delete;

  virtual void Read() = 0;
  virtual void Update() = 0;
  void Clear();
  long Load() { return 1; }

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdBusquedaSujeto(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXDialogBox::ID_LAST,
    ID_BORRAR,
    ID_BUSQUEDASOCIO,
    ID_BUSQUEDASUJETO,
    ID_CALENDARIO,
    ID_PAPEL,
    ID_LAST
  };

protected:
  PersonaVinculada_Window();
  // The key row, then the grid the dialog fills with its role fields
  // (`papeles`), then general data, address and the buttons.
  PersonaVinculada_Window(FXWindow* owner, const char* titulo, int posicion,
                          const OpcionesDomicilio& opciones);
  FXMatrix* papeles = nullptr;
  void completa();

  // What differs between the dialogs.
  virtual const char* clase() const = 0;
  virtual bool proponeRfc() const = 0;
  virtual bool bloqueaNombresDeSocio() const = 0;
  // The record's own check (throws its message); then into the list.
  virtual void revisa() = 0;
  virtual void guardaEnLista() = 0;
  virtual void marcaBorradoEnLista() = 0;

  // The linked person into the form: the member's key when it is one.
  void muestraPersona(const cSujeto& persona, long socioId);
  // The form into the person: the member's own person when a key is given
  // (its id, 0 when none has it, goes to `socioId`), else what is typed.
  void recogePersona(cSujeto& persona, long& socioId);

  FXTextField* clave = nullptr;
  FXTextField* nombreMostrado = nullptr;
  FXTextField* porcentaje = nullptr;
  FXTextField* parentesco = nullptr;
  int posicion = -1;

private:
  std::unique_ptr<DatosGenerales> datos;
  BloqueDomicilio* domicilio = nullptr;
  std::vector<FXIcon*> iconos;
};

// A check box of a role: ticked is 1.
inline int marcado(const FXCheckButton* caja) { return caja->getCheck() ? 1 : 0; }

#endif
