/*
 * Carries one membership between the program and the server: Fill loads it, AddNew joins the
 * member and Delete removes the membership. A nonzero integrantesgrupoid marks a stored record,
 * while Borrado tells that the removal was sent.
 */
#include "groups/integrantesgrupo.h"

#include "foundation/conexiones.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

cintegrantesgrupo::cintegrantesgrupo(int integrantesgrupoid, int socioid, int grupoid, int cargoid,
                                     const date& fecha, int estatus, const date& fecha_renuncia, bool changed,
                                     bool isNew, bool deleted)
    : cRegistro(changed, isNew),
      integrantesgrupoid(integrantesgrupoid),
      socioid(socioid),
      grupoid(grupoid),
      cargoid(cargoid),
      fecha(fecha),
      estatus(estatus),
      fecha_renuncia(fecha_renuncia),
      Borrado(deleted) {}

void cintegrantesgrupo::setfecha(const date& valor) {
  if (valor == fecha) return;
  fecha = valor;
  DataChanged = true;
}

void cintegrantesgrupo::setfecha_renuncia(const date& valor) {
  if (valor == fecha_renuncia) return;
  fecha_renuncia = valor;
  DataChanged = true;
}

// The reading order is fixed by the query. A row just read is neither changed nor deleted, so both
// states are reset.
void cintegrantesgrupo::Fill(int fila) {
  const FilaResultado f(res, fila);
  integrantesgrupoid = f.entero(0);
  socioid = f.entero(1);
  grupoid = f.entero(2);
  cargoid = f.entero(3);
  fecha = f.fecha(4);
  estatus = f.entero(5);
  fecha_renuncia = f.fecha(6);
  limpiaMarcas();
  Borrado = false;
}

bool cintegrantesgrupo::Check() const {
  exige(socioid > 0, "No se especifico la clave del socio");
  return true;
}

// The server joins the member today, active; the id it answers is kept, so
// a second save sends nothing.
void cintegrantesgrupo::AddNew() {
  if (integrantesgrupoid != 0) return;
  // A record whose values came through the constructor may carry no change mark, so it is raised
  // here before writing.
  DataChanged = true;
  const std::string sentencia = sqlf("select * from spiintegrantegrupo(%i,%i,%i)", grupoid, socioid, cargoid);
  trazaTexto("Query==" + sentencia);
  escribeRegistro(*this, sentencia, Traza::No, leeId(integrantesgrupoid));
}

// Works by group and member key, not by the membership's id. Neither Fill nor the constructor
// supplies clavesocioint, so setclavesocioint must be called first. Borrado is set after the
// write, so an exception leaves it untouched.
void cintegrantesgrupo::Delete() {
  const std::string sentencia =
      sqlf("select * from spdintegrantegrupo(%i,'%s')", grupoid, clavesocioint.c_str());
  trazaTexto("Query==" + sentencia);
  ejecutaEscritura(sentencia, conn);
  Borrado = true;
}
