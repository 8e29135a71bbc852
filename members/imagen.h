#ifndef MEMBERS_IMAGEN_H
#define MEMBERS_IMAGEN_H

#include <string>

// An application's photo or signature ("foto" or "firma"), kept on the
// server as one large object per application.

// Where a picture is shown from: "/tmp/foto.jpg" and "/tmp/firma.jpg", or
// the same names in the folder TMPDIR names.
std::string rutaImagen(const char* tabla);

// Stores the file's bytes in place of the picture held so far and shows the
// new one. A file that cannot be read stores nothing and
// throws.
void guardaImagen(const char* tabla, long solicitudIngresoId, const char* archivo);

// Writes the stored picture where it is shown; without one the file is left
// missing. The file is replaced whole, never written through a link that
// stands at its name.
void muestraImagen(const char* tabla, long solicitudIngresoId);

#endif
