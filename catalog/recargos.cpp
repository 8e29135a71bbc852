/*
 * Supplies the table data that turns the shared monthly record into the surcharge record.
 */
#include "catalog/recargos.h"

const cValorMensual::Tabla cRecargos::tabla = {"recargos", "Porcentaje", true, "Recargos"};
