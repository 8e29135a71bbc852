#ifndef TESTS_CONCILIA_HOSTILES_POLIZAS_H
#define TESTS_CONCILIA_HOSTILES_POLIZAS_H

#include <string>

#include "mundo.h"

// Hostile steps on the vouchers operations posted and on what reads them
// (the hostile deck, hostiles.h, deals them): each answers what it tried,
// empty when it found nothing to try on, and throws the server's refusal.

// The manager edits an operation's voucher from the voucher window: an
// amount, an account, the date within its period, a line deleted or one
// added.
std::string editaPolizaDeOperacion(Mundo& m, Sesion& s);

// The manager cancels from the voucher window the voucher of an operation
// that is undone only by its own cancellation, or a payout followed by
// payments.
std::string cancelaPolizaDeOperacion(Mundo& m, Sesion& s);

// The manager cancels a group folio of an earlier day: only the day's
// cancel, or its payments and savings would leave the history of the days
// the books still hold them.
std::string cancelaFolioGrupalDeOtroDia(Mundo& m, Sesion& s);

// The manager reprints a group folio of the day of another till into the
// manager's series, then cancels the group folio.
std::string reimprimeFolioGrupal(Mundo& m, Sesion& s);

// The manager reprints another till's receipt into the manager's series.
std::string reimprimeReciboAjeno(Mundo& m, Sesion& s);

// A loan granted but never paid out changes type, or is written off.
std::string cambioTipoSinEntregar(Mundo& m, Sesion& s);
std::string castigoSinEntregar(Mundo& m, Sesion& s);

#endif
