/*
 * Finds, names and reports on a member for the cash desk's windows. The search dialog exchanges
 * its key through a global buffer, while the other functions work from the member or id they are
 * given.
 */
#include "cashdesk/buscasocio.h"

#include "collections/detallecobranza.h"
#include "collections/tablon.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/enlace.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/traza.h"
#include "members/busqueda.h"
#include "members/socio.h"
#include "members/wbusquedasocio.h"

FXString eligeClaveSocio(FXWindow* owner, const FXString& clave) {
  // The buffer is loaded before the dialog is built and read after it closes, so an untouched
  // search gives back the starting key, less its trailing blanks.
  copiaCampo(sbusquedasocio, clave.text());
  BusquedaSocio_Window busqueda(owner);
  ejecutaModal(busqueda, PLACEMENT_CURSOR);
  return FXString(sbusquedasocio).trimEnd();
}

FXString nombreDeSocio(const cSocio& socio) {
  if (*socio.getRazonSocial()) {
    trazaf("Nombre %s %s %s", socio.getNombre(), socio.getPaterno(), socio.getMaterno());
    return socio.getRazonSocial();
  }
  // Trimming the first two parts keeps padded values from leaving wide gaps.
  return FXStringFormat("%s %s %s", FXString(socio.getNombre()).trimEnd().text(),
                        FXString(socio.getPaterno()).trimEnd().text(), socio.getMaterno());
}

void muestraTablon(FXWindow* owner, long socioId) {
  if (!bLocal) return;
  trazaTexto("buscando en tablon");
  cTablon tablon;
  tablon.setSocioID(socioId);
  tablon.FindSocioID();
  if (tablon.getSocioID() <= 0 || tablon.IsNew()) return;
  mensajeInformacion(owner, MBOX_OK, "Tablon de Aviso", textoDe(tablon.getTextoTablon()));
}
