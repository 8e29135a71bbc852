#ifndef REPORTS_ENCABEZADO_H
#define REPORTS_ENCABEZADO_H

#include <fx.h>

#include "foundation/reporte.h"

// The heading most reports print: the dash line, today's date and the
// user, the report's parameter line, its column heads and the dash line.
void encabezado(Reporte& reporte, const FXString& parametros, const FXString& columnas);

#endif
