/*
 * Prints, for an existing database, either its broken invariants or the value of each dated
 * report. The entry point builds one world, and its argument picks which pass runs over that
 * world's inspector sessions. A report query that fails becomes a line of output, while an
 * exception that escapes a pass ends the reading with code 3.
 */
#include "revision.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "informes.h"
#include "invariantes.h"
#include "modelo.h"
#include "mundo.h"

namespace {

void invariantes(Mundo& mundo) {
  // The month before today's, as the run reads it at its end.
  const Fecha hoy = mundo.hoy();
  // One day before the first of this month: on 15 March it gives the last day of February.
  const Fecha mes{Fecha::de(hoy.anio(), hoy.mes(), 1).dias - 1};
  Libros libros;
  for (const std::string& roto : libros.revisa(libros.lee(mundo.inspectores(), mes.anio(), mes.mes(), true)))
    std::printf("invariante roto: %s\n", roto.c_str());
}

// Every report, the ones off in the run included: nothing is posted between
// two readings, so an entry dated back cannot move them.
void informes(Mundo& mundo) {
  // The step is clamped to today, so the equality test that ends the loop is met: from day 100 to
  // 110 it reads 100, 107 and 110.
  for (long dia = mundo.inicio().dias;; dia = std::min(dia + 7, mundo.hoy().dias)) {
    const Fecha f{dia};
    const Fecha mes{Fecha::de(f.anio(), f.mes(), 1).dias - 1};
    for (Sesion* s : mundo.inspectores()) {
      const std::string inversion = s->valor("select coalesce(max(inversionid), 0) from inversion");
      const std::string pagare = s->valor("select coalesce(max(referenciainversion), 0) from inversion");
      for (const Informe& inf : kInformes) {
        std::string consulta = inf.consulta;
        consulta = reemplaza(consulta, "{fecha}", fechaDeVentana(f));
        consulta = reemplaza(consulta, "{ejercicio}", std::to_string(mes.anio()));
        consulta = reemplaza(consulta, "{periodo}", std::to_string(mes.mes()));
        consulta = reemplaza(consulta, "{inversion}", inversion);
        consulta = reemplaza(consulta, "{pagare}", pagare);
        std::string valor;
        try {
          valor = s->valor(consulta);
        } catch (const std::exception& e) {
          // The error takes the value's place, so the report still prints its line and two
          // readings stay aligned.
          valor = std::string("rechazado: ") + e.what();
        }
        std::printf("%s %s %s: %s\n", f.iso().c_str(), inf.nombre, s->esquema.c_str(), valor.c_str());
      }
    }
    if (dia == mundo.hoy().dias) break;
  }
}

}  // namespace

int revisa(const char* que) {
  try {
    Modelo modelo;
    Mundo mundo(modelo, Mundo::SoloLectura{});
    if (!std::strcmp(que, "--revisa"))
      invariantes(mundo);
    else
      informes(mundo);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "concilia: %s\n", e.what());
    return 3;
  }
  return 0;
}
