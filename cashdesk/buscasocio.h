#ifndef CASHDESK_BUSCASOCIO_H
#define CASHDESK_BUSCASOCIO_H

#include <fx.h>

#include "foundation/enlace.h"

class cSocio;

// The member look-up the cash desk's windows share: the key picked in the
// member search, the branch that holds the member (foundation/enlace.h), the
// name shown and the member's note on the notice board.

// The key the member search leaves when run over `owner` on the key given:
// the member picked, or the key given when the search was closed.
FXString eligeClaveSocio(FXWindow* owner, const FXString& clave);

// The name the windows show: the legal name of a company, else the given
// name and both surnames.
FXString nombreDeSocio(const cSocio& socio);

// The member's note on the notice board, in the box "Tablon de Aviso". The
// board is the login branch's: a linked branch's member has none here.
void muestraTablon(FXWindow* owner, long socioId);

#endif
