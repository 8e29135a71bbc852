#ifndef FOUNDATION_MDIARRAY_H
#define FOUNDATION_MDIARRAY_H

// One flag per kind of work window, 1 while a window of that kind exists.
// Kinds that share a flag exclude each other.
extern unsigned char mdiArray[100];

void limpiaRegistroVentanas();

#endif
