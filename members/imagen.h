#ifndef MEMBERS_IMAGEN_H
#define MEMBERS_IMAGEN_H

// An application's photo or signature ("foto" or "firma"), kept on the
// server as one large object per application.

// Stores the file's bytes in place of the picture held so far and shows the
// new one in `mostrar`. A file that cannot be read stores nothing and
// throws.
void guardaImagen(const char* tabla, long solicitudIngresoId, const char* archivo, const char* mostrar);

// Writes the stored picture to `mostrar`; without one the file is left
// missing. The file is replaced whole, never written through a link that
// stands at its name.
void muestraImagen(const char* tabla, long solicitudIngresoId, const char* mostrar);

#endif
