/*
 * Looks a branch up in the directory and moves `connR` onto its database. A caller builds one of
 * the three look-up statements and hands it to conectaSucursal, which runs it on `conn`, copies
 * the row into the shared buffers pghostr, dbNamer and pgesquemar, and opens the link from them.
 * `bLocal` turns false only after the last check has passed, so a failure leaves it true.
 */
#include "foundation/sucursal.h"

#include "foundation/conexion.h"
#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

std::string consultaSucursalDeSocio(const char* claveSocio) {
  return sqlf("select * from buscasucursal('%s')", claveSocio);
}

std::string consultaSucursalEnPosicion(int posicion) {
  return sqlf("select * from buscasucursalid(%i)", posicion);
}

std::string consultaSucursalEnPosicion(int posicion, const char* host) {
  return sqlf("select * from buscasucursalid(%i,'%s')", posicion, host);
}

namespace {

void leeDirectorio(const std::string& consulta) {
  trazaTexto(consulta);
  const Resultado encontrada = Engine::Busca(consulta, conn);
  // An empty result throws before the buffers are written, so they keep the values of the look-up
  // before.
  if (encontrada.filas() == 0) throw ErrorTexto("La sucursal no esta en el directorio de sucursales");
  const FilaResultado fila(encontrada.get(), 0);
  fila.copia(0, pghostr);
  fila.copia(1, dbNamer);
  fila.copia(2, pgesquemar);
  // A branch kept on the login's server has no server of its own.
  if (!*pghostr) copiaCampo(pghostr, gHost);
}

void trazaEnlace() {
  trazaf("pghostr==%s\ngPortR==%s\ndbNamer==%s\npguserR==%s\npgpasswdR==%s\npgesquemar==%s", pghostr, gPortR,
         dbNamer, pgUserR, Secreto{pgPasswdR}, pgesquemar);
}

}  // namespace

// The link made before is given up first: whatever happens now, the records
// never go on working on a branch other than the one asked for.
void conectaSucursal(const std::string& consultaDirectorio) {
  cierraConexion(connR);
  bLocal = true;
  leeDirectorio(consultaDirectorio);
  trazaEnlace();

  PGconn* nueva = abreConexion({pghostr, gPortR, dbNamer}, pgUserR, pgPasswdR);
  // Until `connR` takes it over, the new connection belongs to this block: whatever throws inside
  // closes it on the way out.
  try {
    if (PQstatus(nueva) != CONNECTION_OK) {
      trazaTexto("Aqui no se enlaza");
      trazaTexto(PQerrorMessage(nueva));
      // The message is built before the catch closes the connection, since libpq keeps the error
      // text inside it.
      throw ErrorTexto(rechazoEnEspanol(PQerrorMessage(nueva), {pghostr, gPortR, dbNamer}));
    }
    instalaAvisos(nueva);
    IsConectado = false;
    trazaf("Realice enlace 2      public, %s", pgesquemar);
    fijaRutaBusqueda(nueva, kRutaEnlace, pgesquemar);
    if (!fechaServidorCoincide(nueva))
      throw ErrorTexto("La fecha de TU computadora NO COINCIDE con la del SERVIDOR");
  } catch (...) {
    cierraConexion(nueva);
    throw;
  }
  connR = nueva;
  bLocal = false;
}
