#ifndef FOUNDATION_ICONOS_H
#define FOUNDATION_ICONOS_H

// The program's named images, as X pixmaps compiled in (FXXPMIcon reads
// them). They live at the bottom so the foundation's own dialogs can show
// them too.
extern const char* bigcaja_icon[];
extern const char* smallcaja[];
extern const char* login_icon[];
extern const char* login[];
extern const char* quit_gif[];
extern const char* socio_icon[];
extern const char* office11[];
extern const char* ctacontable_icon[];
extern const char* poliza_icon[];
extern const char* polizas2[];
extern const char* depreciacion_icon[];
extern const char* activo_icon[];
extern const char* regiscredito[];
extern const char* money[];
extern const char* bigbanco[];
extern const char* icoInversion[];
extern const char* docs[];
extern const char* sucx[];
extern const char* ok_icon[];
extern const char* cerrar_icon[];
extern const char* buscar_icon[];
extern const char* calendario[];
extern const char* nuevo_icon[];
extern const char* find_icon[];
extern const char* borrar_icon[];
extern const char* user2[];
extern const char* iconsolicitud[];
extern const char* otros[];
extern const char* icoRelacion[];
extern const char* bigsocio[];
extern const char* netprint[];
extern const char* siguiente_icon[];
extern const char* table_amor[];

#endif
