#ifndef TESTS_GROUPS_VENTANAGRUPOS_H
#define TESTS_GROUPS_VENTANAGRUPOS_H

#include <string>
#include <vector>

#include "shell/cajatest.h"

// The tellers' main window of a user holding the given modules, over a
// database with four members (keys 0001..0004), the roles 1 to 5 of a group
// and a loan type "F".
class GruposVentanaTest : public CajaTest {
protected:
  void preparaCon(const std::vector<std::string>& modulos) {
    ejecutaAdmin(
        "insert into tiposocio (tiposocioid, descritiposocio) values ('SO', 'Socio') on conflict do nothing;"
        "insert into sujeto (paterno, materno, nombre) values ('Perez', '', 'Juan'), ('Lopez', 'Diaz', "
        "'Ana'),"
        "  ('Ruiz', '', 'Eva'), ('Soto', 'Vega', 'Luz');"
        "insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)"
        "  select sujetoid, 'SO', '000' || (sujetoid - min(sujetoid) over () + 1), '2020-01-01' from sujeto;"
        "insert into cargogrupo (cargogrupoid, descripcion) values (1, 'Presidenta'), (2, 'Tesorera'),"
        "  (3, 'Integrante'), (4, 'Secretaria'), (5, 'Vocal');"
        "insert into tipoprestamo (tipoprestamoid, desctipoprestamo, metodoamortizacion, estatus)"
        "  values ('F', 'Pagos fijos', 'F', 1);");
    ingresaCon(modulos);
  }
  // Boxes shown since the last call.
  Cajas nuevasCajas() {
    Cajas mostradas = cajas();
    respuestas.cajas.clear();
    return mostradas;
  }
  // Types into the field beside a caption; the windows read their fields
  // when a command comes.
  static void escribe(const FXWindow* ventana, const char* etiqueta, const char* texto) {
    FXTextField* campo = campoDe(ventana, etiqueta);
    ASSERT_NE(campo, nullptr) << etiqueta;
    campo->setText(texto);
  }
  static std::vector<std::string> columna(FXTable* tabla, int c) {
    std::vector<std::string> textos;
    for (int f = 0; f < tabla->getNumRows(); ++f) textos.push_back(tabla->getItemText(f, c).text());
    return textos;
  }
};

#endif
