#ifndef FOUNDATION_ICONOS_H
#define FOUNDATION_ICONOS_H

// The program's named images, as the bytes of their files; each window turns
// the ones it shows into toolkit icons (ICO images, light grey 192,192,192 as
// the transparent colour). They live at the bottom so that the foundation's
// own dialogs can show them too.
extern const unsigned char cerrar_icon[];
extern const unsigned char ok_icon[];

#endif
