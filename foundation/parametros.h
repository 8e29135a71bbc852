#ifndef FOUNDATION_PARAMETROS_H
#define FOUNDATION_PARAMETROS_H

// The company and per-user parameters the login copies into memory. Texts
// are fixed-width, as the columns they come from.

// Account code format.
extern char formatocuenta[25];

// Per-user parameters.
extern char serie_user[3];
extern char gcuentacaja[25];
extern int gReportesLaser;
extern char gLetraChicaLaser[51];

// Company parameters.
extern char gsucid[5];
extern char gnombrecaja[81];
extern int gCalculaISRInversion;
extern double gInversionExenta;
extern char gccpresidente[51];
extern char gccvicepresidente[51];
extern char gccoficial[51];
extern char gccanalista[51];
extern char gccsecretario[51];
extern int gBonificaEnPagoPuntual;
extern double gPorcentajeBonifica;
extern int gPreguntaPeriodo;
extern int gSabana;
// Whether the receipt being printed shows the member's balances; the
// payment dialog sets it.
extern int gImprimeSaldos;
extern double gIVA;
extern int gReciboConQuery;
extern int gAltaSucursales;
extern int gOrdenAval;
extern char gVersion[21];
extern int gRetiraReciprocidad;
extern int gNivel;
extern int gModificarInversion;
extern int gFormatoPoliza;
extern long gCiudadMexID;
extern int gfoliopdf;
extern int gretirainteresinversion;
extern double gPorIde;
extern double gIdeExento;
extern int gModificaTasas;
extern int gInteresAmortiza;
extern int gComisioncredito;
extern double gPorcomision;
extern int gNconcurrencias;
extern int gdiaspagoinversion;
extern int gperiodopagoinversion;
extern int gabonointeres;
extern int gManejochequegrupal;
extern int gManejoPagoAmortizacion;
extern int gusomultisucursal;
extern int gManejoplazoinversion;
extern char gclientesocio[11];
extern int gModificarprestamo;
extern int gDesglosaideIN;
// The database group new users join (administration client).
extern char gpggrupodefault[21];

#endif
