/*
 * Supplies the descriptor through which the generic monthly value record serves cInpc.
 */
#include "catalog/inpc.h"

const cValorMensual::Tabla cInpc::tabla = {"inpc", "Inpc", false, "Inpc"};
