#ifndef FOUNDATION_FORMULARIOREGISTRO_H
#define FOUNDATION_FORMULARIOREGISTRO_H

#include <fx.h>

#include <exception>

#include "foundation/dialogos.h"

// The side of a window that edits one record of a list at a time, which its
// "&Buscar", "&Borrar" and "&Aceptar" need: they ask and answer the same way
// whatever the record is.
class FormularioRegistro {
public:
  virtual ~FormularioRegistro() = default;

  // The form empty; record to form; form to record; the list reloaded.
  virtual void Clear() = 0;
  virtual void Read() = 0;
  virtual void Update() = 0;
  virtual void Load() = 0;
  // The key typed in the form, set on the record.
  virtual void tomaClave() = 0;
  // The record's row made the list's current one, without telling the window.
  virtual void muestraRegistro() = 0;
};

// The record is one with Find, Delete, AddNew, Update, Check, clase() and
// the marks of cRegistro; every failure is shown over `duena`.

// "&Buscar": the record of the typed key, or "Registro NO encontrado" and
// an empty form.
template <class R>
void buscaDelFormulario(FXWindow* duena, FormularioRegistro& forma, R& registro) {
  try {
    forma.tomaClave();
    registro.Find();
    if (registro.IsNew()) {
      mensajeInformacion(duena, MBOX_OK, registro.clase(), "Registro NO encontrado");
      forma.Clear();
      return;
    }
    forma.Read();
    forma.muestraRegistro();
  } catch (const std::exception& falla) {
    reportaFalla(duena, falla);
  }
}

// "&Borrar": a key without a row only empties the form; a record found is
// shown and deleted once the user says so.
template <class R>
void borraDelFormulario(FXWindow* duena, FormularioRegistro& forma, R& registro) {
  try {
    forma.tomaClave();
    registro.Find();
    if (registro.IsNew()) {
      forma.Clear();
      return;
    }
    forma.Read();
    if (pregunta(duena, MBOX_YES_NO, registro.clase(), "Borrar el registro ?") != MBOX_CLICKED_YES) return;
    registro.Delete();
    forma.Load();
    forma.Clear();
    registro.setIsNew(true);
  } catch (const std::exception& falla) {
    reportaFalla(duena, falla);
  }
}

// "&Aceptar": nothing changed saves nothing; a change passes the record's
// Check and, once the user says so, is inserted or updated. After an insert
// the window edits the stored record: a second save updates it and never
// inserts it again.
template <class R>
void guardaDelFormulario(FXWindow* duena, FormularioRegistro& forma, R& registro) {
  try {
    forma.Update();
    if (!registro.getDataChanged()) return;
    registro.Check();
    const bool alta = registro.IsNew();
    if (pregunta(duena, MBOX_YES_NO, registro.clase(),
                 alta ? "Registrar ?" : "Guardar cambios realizados ?") != MBOX_CLICKED_YES)
      return;
    if (alta)
      registro.AddNew();
    else
      registro.Update();
    registro.setIsNew(false);
    forma.Load();
    forma.muestraRegistro();
  } catch (const std::exception& falla) {
    reportaFalla(duena, falla);
  }
}

#endif
