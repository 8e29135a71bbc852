#ifndef ADMIN_ICONOS_H
#define ADMIN_ICONOS_H

// The administration client's own menu images.
extern const char* moneda_icon[];
extern const char* banco_icon[];
extern const char* tipoprestamo_icon[];
extern const char* user_icon[];
extern const char* tipomovimiento_icon[];

#endif
