#ifndef MEMBERS_DATOSGENERALES_H
#define MEMBERS_DATOSGENERALES_H

#include <fx.h>

#include "foundation/date.h"

class cFecha;
class cSocio;
class cSujeto;

// What `copiaA` does with a birth date that is no real day (31/02/1970):
// store the empty date, or refuse it with its message.
enum class NacimientoImposible { SinFecha, Rechaza };

// The person's general data as every person form captures them: surnames,
// given names (with the person search beside them), business name, birth
// date (with its calendar button), age, RFC and CURP. The buttons send the
// ids given to the window, whose handlers call back here.
class DatosGenerales {
public:
  DatosGenerales(FXComposite* padre, FXObject* ventana, FXSelector idBuscaSujeto, FXSelector idCalendario,
                 const char* titulo = "Datos Generales");
  ~DatosGenerales();
  DatosGenerales(const DatosGenerales&) = delete;
  DatosGenerales& operator=(const DatosGenerales&) = delete;

  void muestra(const cSujeto& persona);
  // The birth date typed: an empty field is the empty date, 1 January 1900;
  // so is a text that is no date, unless `imposible` says to refuse it.
  // Refusing also reads a two-digit year by the shared century rule.
  void copiaA(cSujeto& persona, NacimientoImposible imposible = NacimientoImposible::SinFecha) const;
  void limpia();
  // "nombre paterno materno", as the headers and the tables show a person.
  FXString nombreMostrado() const;
  // The birth date from the calendar, opened on the date typed, or, when
  // `origen` is the date field itself (Enter, or leaving it changed), the
  // date typed if it is a real day; with `calculaEdad` the age in completed
  // years; with `proponeRfc` the server's RFC for the names and date (the
  // CURP is the person's own and is left as it is).
  void eligeNacimiento(FXWindow* duenio, FXObject* origen, bool calculaEdad, bool proponeRfc);
  // The names of a member taken from the member search are not the form's to
  // change.
  void habilitaNombres(bool si);
  // What a legal person has not: age and CURP.
  void habilitaPersonaFisica(bool si);

  FXTextField* paterno = nullptr;
  FXTextField* materno = nullptr;
  FXTextField* nombre = nullptr;
  FXTextField* razonSocial = nullptr;
  cFecha* nacimiento = nullptr;
  FXTextField* edad = nullptr;
  FXTextField* rfc = nullptr;
  FXTextField* curp = nullptr;

private:
  date nacimientoTecleado(NacimientoImposible imposible) const;

  FXIcon* iconoBuscar = nullptr;
  FXIcon* iconoCalendario = nullptr;
};

// "nombre paterno materno" of a stored person.
FXString nombreDe(const cSujeto& persona);
// A date as the forms show it, or an empty text for none (1900 or before).
FXString textoFecha(const date& fecha);

// The person and member searches, run modally over `duenio` on the text
// given, and the person or member chosen loaded. False when the search was
// closed without a choice or the choice is not on file: the caller then
// changes nothing.
bool eligePersona(FXWindow* duenio, const FXString& inicial, cSujeto& persona);
bool eligeSocio(FXWindow* duenio, const FXString& inicial, cSocio& socio);
// Enter in a member key field: the member of the key typed, or the member
// search when none is typed. A key that finds no member is said; false
// then, as when the search is closed without a choice.
bool socioDeLaClave(FXWindow* duenio, const FXString& clave, cSocio& socio);
// The member a key field and its magnifier share one handler for: Enter in
// the field (the sender) loads the key typed, the magnifier searches from it.
bool socioPedido(FXWindow* duenio, const FXObject* origen, const FXTextField* clave, cSocio& socio);

#endif
