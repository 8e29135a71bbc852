/*
 * Builds a font from a zeroed description, so the copied face name stays terminated.
 */
#include "foundation/fuentefija.h"

#include <cstring>

FXFont* fuenteFija(FXApp* app) {
  FXFontDesc d{};
  std::strncpy(d.face, "courier [adobe]", sizeof d.face - 1);
  // In tenths of a point: 9 points.
  d.size = 90;
  d.weight = FXFont::Medium;
  d.slant = FXFont::Straight;
  d.encoding = FONTENCODING_DEFAULT;
  d.flags = FXFont::Fixed;
  return new FXFont(app, d);
}
