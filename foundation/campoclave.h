#ifndef FOUNDATION_CAMPOCLAVE_H
#define FOUNDATION_CAMPOCLAVE_H

#include <fx.h>

// A key field of a few characters that shows them whole: the toolkit sizes
// a field by the width of a digit, and a key in capitals ("ORD") is wider.
class CampoClave : public FXTextField {
public:
  using FXTextField::FXTextField;
  FXint getDefaultWidth() override;
};

#endif
