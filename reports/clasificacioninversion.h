#ifndef REPORTS_CLASIFICACIONINVERSION_H
#define REPORTS_CLASIFICACIONINVERSION_H

// The investment reports' classification combo holds "Inversión Normal"
// (classification 0), "Certificado Aportacion" (1) and, last, the item that
// lists every type.
constexpr int kTodasLasClasificaciones = 2;

// Whether a row of the investment type coded so is listed under the item
// chosen: every row under the last item; else only a row whose type the
// catalog holds with that classification (codes compared on their first
// three characters, padding aside).
bool entraEnClasificacion(int elegida, const char* tipo);

#endif
