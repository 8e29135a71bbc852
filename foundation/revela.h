#ifndef FOUNDATION_REVELA_H
#define FOUNDATION_REVELA_H

#include <fx.h>

// Brings to the front every page (of a switcher or a tab book) that holds a
// control, and gives it the focus where it takes one: a form that refuses a
// missing field shows the person where it is.
void revela(FXWindow* control);

#endif
