/*
 * Defines the single shared instances, constructed at program start in the order written here.
 */
#include "cashdesk/cajero.h"

cMovCaja movcaja;

CurrencyField cfMontoComision;
CurrencyField cfIvaMontoComision;
CurrencyField cfSeguro;
CurrencyField cfIvaSeguro;
CurrencyField cfAhorro;
CurrencyField cfMontoCobranza;
CurrencyField cfIvaMontoCobranza;
CurrencyField cfsaldonuevo;

FXString some_fechausu;
