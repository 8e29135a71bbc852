#include <gtest/gtest.h>

#include <string>

#include "foundation/wcalendar.h"
#include "members/beneficiario.h"
#include "members/busqueda.h"
#include "members/relacion.h"
#include "members/solicitudingreso.h"
#include "members/sujeto.h"
#include "members/wbeneficiario.h"
#include "members/wconyuge.h"
#include "members/wrelacion.h"
#include "ventanasolicitud.h"

namespace {

// The spouse, related-person and beneficiary dialogs over a person on file.
class PersonasTest : public VentanaSolicitudTest {
protected:
  void SetUp() override {
    VentanaSolicitudTest::SetUp();
    if (HasFatalFailure()) return;
    enArchivo = std::stol(consulta(
        "insert into sujeto (paterno, materno, nombre, rfc, curp) values ('Barrios', 'Fernández', 'Juan', "
        "'BAFJ701213AB1', 'BAFJ701213HJCRRN05') returning sujetoid"));
  }

  template <class Ventana>
  std::string texto(Ventana* v, const char* etiqueta) const {
    return campoDe(v, etiqueta)->getText().text();
  }
  static FXTextField* nacimiento(FXWindow* v) {
    return dynamic_cast<FXTextField*>(campoDe<FXWindow>(v, "Fech. Nac.:")->getFirst());
  }
  // The person search answers with the id given, or is closed.
  void personaElegida(long id, bool acepta = true) {
    respuestas.alEjecutar([id, acepta](FXDialogBox&) -> FXuint {
      if (acepta) std::snprintf(sbusquedasocio, sizeof sbusquedasocio, "%6li", id);
      return acepta ? 1 : 0;
    });
  }

  long enArchivo = 0;
};

// The calendar gives the age in completed years (a birthday tomorrow is not
// yet a year) and proposes the RFC without touching the CURP; a person
// search closed without a choice changes nothing; "&Borrar" leaves no spouse.
TEST_F(PersonasTest, ConyugeEdadRfcYBusquedaCancelada) {
  cSujeto conyuge;
  Conyuge_Window ventana(app.getRootWindow(), &conyuge);
  ventana.create();
  campoDe(&ventana, "Apellidos:")->setText("Gómez");
  dynamic_cast<FXTextField*>(campoDe(&ventana, "Apellidos:")->getNext())->setText("Díaz");
  campoDe(&ventana, "  Nombre: ")->setText("Emma");
  campoDe(&ventana, "CURP:")->setText("GODE561231MJCMZM09");
  const date hoy = today();
  calendarioDa(date(31, 12, 1956));
  pulsa(&ventana, Conyuge_Window::ID_CALENDARIO);
  EXPECT_EQ(nacimiento(&ventana)->getText(), "31/12/1956");
  EXPECT_EQ(texto(&ventana, "RFC:"), "GODE561231GR8");
  EXPECT_EQ(texto(&ventana, "CURP:"), "GODE561231MJCMZM09") << "la CURP no es el RFC";

  // A date typed and left proposes the RFC as well; one half typed proposes
  // nothing and opens no calendar.
  campoDe(&ventana, "RFC:")->setText("");
  teclea(nacimiento(&ventana), "31/12/1956");
  EXPECT_EQ(texto(&ventana, "RFC:"), "GODE561231GR8");
  campoDe(&ventana, "RFC:")->setText("");
  teclea(nacimiento(&ventana), "31/12");
  EXPECT_EQ(texto(&ventana, "RFC:"), "");
  EXPECT_EQ(nacimiento(&ventana)->getText(), "31/12");

  const date cumpleManana = next_date(date(hoy.day(), hoy.month(), hoy.year() - 30));
  calendarioDa(cumpleManana);
  pulsa(&ventana, Conyuge_Window::ID_CALENDARIO);
  EXPECT_EQ(texto(&ventana, "Edad:"), "29");
  calendarioDa(previous_date(cumpleManana));
  pulsa(&ventana, Conyuge_Window::ID_CALENDARIO);
  EXPECT_EQ(texto(&ventana, "Edad:"), "30");

  std::snprintf(sbusquedasocio, sizeof sbusquedasocio, "%li", enArchivo);
  personaElegida(0, false);
  pulsa(&ventana, Conyuge_Window::ID_BUSQUEDASUJETO);
  EXPECT_EQ(texto(&ventana, "  Nombre: "), "Emma");
  EXPECT_EQ(conyuge.getSujetoID(), 0);

  personaElegida(enArchivo);
  pulsa(&ventana, Conyuge_Window::ID_BUSQUEDASUJETO);
  EXPECT_EQ(texto(&ventana, "  Nombre: "), "Juan");
  EXPECT_EQ(conyuge.getSujetoID(), enArchivo);

  respuestas.respondeSi();
  pulsa(&ventana, Conyuge_Window::ID_BORRAR);
  EXPECT_EQ(conyuge.getSujetoID(), -1);
}

// A relation needs a role; two new ones accepted are two entries; an entry
// removed stays in the list marked; "&Borrar" on a new one does nothing.
TEST_F(PersonasTest, RelacionRolesAltasYBorrado) {
  cSolicitudIngreso solicitudPrueba;
  auto acepta = [&](const char* parentesco, bool beneficiario) {
    Relacion_Window ventana(app.getRootWindow(), &solicitudPrueba, -1);
    ventana.create();
    campoDe(&ventana, "Parentesco:")->setText(parentesco);
    campoDe(&ventana, "  Porcentaje :")->setText("50");
    busca<FXCheckButton>(&ventana)->setCheck(beneficiario);
    campoDe(&ventana, "Apellidos:")->setText("Gómez");
    campoDe(&ventana, "  Nombre: ")->setText(parentesco);
    llenaDomicilio(&ventana);
    pulsa(&ventana, Relacion_Window::ID_AGREGAR);
    respuestas.respondeSi();
    pulsa(&ventana, Relacion_Window::ID_BORRAR);
  };
  acepta("Hijo", false);
  EXPECT_EQ(cajas(),
            (Cajas{{"Error en Validación",
                    "Debe especificar si es Beneficiario, Referencia Personal, Representante o Cotitular"},
                   {"Relacion", "Borrar el registro ?"}}));
  EXPECT_EQ(solicitudPrueba.Relaciones.count, 0);
  acepta("Hijo", true);
  acepta("Hija", true);
  cajas();
  ASSERT_EQ(solicitudPrueba.Relaciones.count, 2);

  Relacion_Window ventana(app.getRootWindow(), &solicitudPrueba, 1);
  ventana.create();
  EXPECT_EQ(texto(&ventana, "  Nombre: "), solicitudPrueba.Relaciones.Item(1).getNombre());
  respuestas.respondeSi();
  pulsa(&ventana, Relacion_Window::ID_BORRAR);
  EXPECT_EQ(solicitudPrueba.Relaciones.count, 2);
  EXPECT_TRUE(solicitudPrueba.Relaciones.Item(1).Deleted());
}

// A share must lie between 1 and 100: 150 is refused and nothing is listed;
// 100 is listed. The calendar gives the age and leaves RFC and CURP alone.
TEST_F(PersonasTest, BeneficiarioPorcentajeYFecha) {
  lista<cBeneficiario> beneficiarios;
  Beneficiario_Window ventana(app.getRootWindow(), &beneficiarios, -1);
  ventana.create();
  campoDe(&ventana, "Porcentaje :")->setText("150");
  campoDe(&ventana, "   Relación con el Socio :")->setText("Esposa");
  campoDe(&ventana, "RFC:")->setText("XAXX010101000");
  calendarioDa(date(15, 6, 1990));
  pulsa(&ventana, Beneficiario_Window::ID_CALENDARIO);
  EXPECT_EQ(texto(&ventana, "RFC:"), "XAXX010101000");
  EXPECT_EQ(texto(&ventana, "Edad:"), std::to_string(aniosCumplidos(date(15, 6, 1990), today())));

  pulsa(&ventana, Beneficiario_Window::ID_AGREGAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El % debe ser entre 1 y 100"}}));
  EXPECT_EQ(beneficiarios.count, 0);

  campoDe(&ventana, "Porcentaje :")->setText("100");
  pulsa(&ventana, Beneficiario_Window::ID_AGREGAR);
  EXPECT_EQ(cajas(), Cajas{});
  ASSERT_EQ(beneficiarios.count, 1);
  EXPECT_EQ(beneficiarios.Item(0).getPorcentajeBeneficiario(), 100);
  EXPECT_STREQ(beneficiarios.Item(0).getParentesco(), "Esposa");
}

}  // namespace
