#ifndef MEMBERS_WBIEN_H
#define MEMBERS_WBIEN_H

#include <fx.h>

#include "members/bien.h"

class cFecha;
class cSocio;

// The good the dialog edits; one dialog is open at a time.
extern cBien bien;

// One good of a member's person: shown, changed, added to the person's goods
// or marked for deletion. Only the list in memory changes; the goods reach
// the database when the person is saved. Run with execute: 1 after
// "&Aceptar" or "&Borrar", 0 after "&Cerrar".
class Bien_Window : public FXDialogBox {
  FXDECLARE(Bien_Window)

public:
  // `indice` is the good's position in the person's list, -1 for a new good.
  Bien_Window(FXWindow* owner, cSocio* socio, int indice);
  ~Bien_Window() override;
  Bien_Window(const Bien_Window&) = delete;
  Bien_Window& operator=(const Bien_Window&) = delete;

  // Record to form, form to record through its setters, an empty form.
  void Read();
  void Update();
  void Clear();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  // A close request from the window manager leaves the dialog open.
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXDialogBox::ID_LAST,
    ID_BORRAR = ID_AGREGAR + 2,
    ID_CALENDARIO,
    ID_TEXTOS,  // the multi-line boxes' notifications, which nothing handles
    ID_LAST
  };

protected:
  Bien_Window() = default;

private:
  FXTextField* campo(FXMatrix* matriz, const char* titulo, int columnas, FXuint tipo, FXDataTarget* enlace);
  FXText* texto(FXMatrix* matriz, const char* titulo);
  date fechaCapturada() const;

  cSocio* socio = nullptr;
  int indice = -1;

  FXText* caracteristicas = nullptr;
  FXText* registroPublico = nullptr;
  FXText* datosHipoteca = nullptr;
  FXCheckButton* adjudicado = nullptr;
  cFecha* fecha = nullptr;

  // The values the one-line fields show and write back as the user types;
  // the four numbers as their texts, which keep every decimal.
  FXString propietario;
  FXString descripcion;
  FXString valorComercial;
  FXString valorFiscal;
  FXString valorCatastro;
  FXString relacionGarantia;

  FXDataTarget* enlaces[6] = {};
  FXIcon* iconos[4] = {};
};

#endif
