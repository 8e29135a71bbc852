#include "foundation/fecha.h"

#include <cctype>

// clang-format off
FXDEFMAP(cFecha) cFechaMap[] = {
  FXMAPFUNC(SEL_VERIFY,   0, cFecha::onValidaFecha),
  FXMAPFUNC(SEL_KEYPRESS, 0, cFecha::onKeyPress),
};
// clang-format on

FXIMPLEMENT(cFecha, FXTextField, cFechaMap, ARRAYNUMBER(cFechaMap))

cFecha::cFecha(FXObject*, FXComposite* parent, FXint ncols, FXObject* target, FXSelector sel, FXuint opts)
    : FXTextField(parent, ncols, target, sel, opts, 0, 0, 0, 0, 2, 2, 2, 2) {}

// The toolkit's own checks (and the target's) still run, but only the shape
// of the date decides.
long cFecha::onValidaFecha(FXObject* sender, FXSelector sel, void* ptr) {
  FXTextField::onVerify(sender, sel, ptr);
  return pareceFecha(static_cast<const char*>(ptr)) ? 0 : 1;
}

long cFecha::onKeyPress(FXObject* sender, FXSelector sel, void* ptr) {
  return FXTextField::onKeyPress(sender, sel, ptr);
}

namespace {

// Skips at most `maximo` digits; returns how many it skipped.
int digitos(const char*& p, int maximo) {
  int n = 0;
  while (n < maximo && std::isdigit(static_cast<unsigned char>(*p))) {
    ++p;
    ++n;
  }
  return n;
}

}  // namespace

bool pareceFecha(const char* texto) {
  if (!texto) return false;
  const char* p = texto;
  if (digitos(p, 2) == 0) return false;
  // The month and the year are only reached through their "/", so a third
  // digit at the start is refused rather than read as the month.
  if (*p == '/') {
    ++p;
    digitos(p, 2);
    if (*p == '/') {
      ++p;
      digitos(p, 4);
    }
  }
  return *p == '\0';
}

date fechaDeTexto(const FXString& texto) {
  date fecha;
  fecha.set_day(FXIntVal(texto.section('/', 0)));
  fecha.set_month(FXIntVal(texto.section('/', 1)));
  fecha.set_year(FXIntVal(texto.section('/', 2)));
  return fecha;
}

date fechaTecleada(const FXString& texto) {
  FXString limpio(texto);
  limpio.trim();
  if (limpio.empty()) return date("");
  const date partes = fechaDeTexto(limpio);
  FXString anio = limpio.section('/', 2);
  anio.trim();
  if (!anio.empty() && anio.length() <= 2) return date(partes.day(), partes.month(), partes.year());
  date fecha;
  fecha = partes;  // assignment writes the texts of the parts read
  return fecha;
}

std::optional<date> fechaCompleta(const FXString& texto) {
  FXString limpio(texto);
  limpio.trim();
  if (!pareceFecha(limpio.text()) || limpio.contains('/') != 2 || limpio.section('/', 2).empty())
    return std::nullopt;
  const date fecha = fechaTecleada(limpio);
  if (!fecha.valid() || fecha.year() < 1900) return std::nullopt;
  return fecha;
}
