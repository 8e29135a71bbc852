/*
 * Sets the five heading lines of the Reporte given, taking the user from a global and the date
 * when called.
 */
#include "reports/encabezado.h"

#include "foundation/conexiones.h"
#include "reports/dialogoreporte.h"

void encabezado(Reporte& reporte, const FXString& parametros, const FXString& columnas) {
  reporte.Enc1(kRaya);
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s", hoyYMD().text(), glogin).text());
  reporte.Enc3(parametros.text());
  reporte.Enc4(columnas.text());
  reporte.Enc5(kRaya);
}
