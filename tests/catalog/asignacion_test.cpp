/*
 * Checks how the catalog records store text and how their lists order them. The first part sets
 * the same text twice on a new record and compares the stored form and the change flag with a
 * table of expected values. The second part inserts records out of order into a lista and reads
 * them back by index, by numeric id or by name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fichas.h"
#include "foundation/lista.h"

namespace {

// Outcome of the two assignments: the text as the record holds it, and the change flag after the
// first and after the second.
struct Asignado {
  std::string guardado;
  bool primeraVez;
  bool segundaVez;
};

// Sets the same text twice on a fresh record.
template <class R>
std::function<Asignado(const char*)> dosVeces(void (R::*set)(const char*), const char* (R::*get)() const) {
  // The setter and getter are captured by value, so the returned function can be kept in the table
  // and run later, with a new record for each run.
  return [=](const char* valor) {
    R r;
    (r.*set)(valor);
    const bool primera = r.getDataChanged();
    // The flag is lowered between the two calls; otherwise the second reading would just repeat
    // the first.
    r.setDataChanged(false);
    (r.*set)(valor);
    // The getter returns a pointer and r ends with this call, so the text is copied into a
    // std::string here.
    return Asignado{(r.*get)(), primera, r.getDataChanged()};
  };
}

// A text is stored as its record keeps it, and setting it again marks the
// record changed only when the stored form differs from the text given.
TEST(AsignacionDeTextos, CadaRegistroGuardaASuAnchoYSoloMarcaCambiosReales) {
  // The table keeps a plain pointer to this text, so it must outlive casos. Its row shows cutting:
  // 40 letters go in, 30 are kept, and setting the 40 again counts as a change.
  const std::string cuarenta(40, 'x');
  const struct Caso {
    const char* que;
    std::function<Asignado(const char*)> asigna;
    const char* dado;
    std::string guardado;
    bool cambiaOtraVez;
  } casos[] = {
      {"clave de moneda completa", dosVeces(&cMonedas::setMonedaID, &cMonedas::getMonedaID), "MX", "MX",
       false},
      {"clave de garantia corta",
       dosVeces(&cTipo_Garantia::setClaveGarantia, &cTipo_Garantia::getClaveGarantia), "AB", "AB ", true},
      {"clave de garantia con su blanco",
       dosVeces(&cTipo_Garantia::setClaveGarantia, &cTipo_Garantia::getClaveGarantia), "AB ", "AB ", false},
      {"motivo de baja de una letra",
       dosVeces(&cMotivoBaja::setDescripcionMotivo, &cMotivoBaja::getDescripcionMotivo), "A", "A  ", true},
      {"clasificacion de dos letras",
       dosVeces(&cClasificacionCredito::setDescripcion, &cClasificacionCredito::getDescripcion), "AA", "AA ",
       true},
      {"colonia de tres letras", dosVeces(&cColonia::setNombreColonia, &cColonia::getNombreColonia), "Sol",
       "Sol" + std::string(47, ' '), true},
      {"tipo de socio de una letra", dosVeces(&cTipoSocio::setTipoSocioID, &cTipoSocio::getTipoSocioID), "A",
       "A ", true},
      {"descripcion de tipo de socio de 40",
       dosVeces(&cTipoSocio::setDescriTipoSocio, &cTipoSocio::getDescriTipoSocio), cuarenta.c_str(),
       std::string(30, 'x'), true},
      {"asentamiento", dosVeces(&cTipoAsentamiento::setAsentamiento, &cTipoAsentamiento::getAsentamiento),
       "Colonia", "Colonia" + std::string(43, ' '), true},
      {"tipo de acreditado a lo ancho del campo",
       dosVeces(&cTipoAcreditadoR::setDescripcionTipoAcreditado,
                &cTipoAcreditadoR::getDescripcionTipoAcreditado),
       "Persona fisica", "Persona fisica" + std::string(16, ' '), true},
      {"clave de estado", dosVeces(&cEstadoMex::setClaveEstadoMex, &cEstadoMex::getClaveEstadoMex), "JA",
       "JA ", true},
      {"clave de ciudad", dosVeces(&cCiudadMex::setClaveCiudadMex, &cCiudadMex::getClaveCiudadMex), "GDL",
       "GDL ", true},
      {"ocupacion sin formato", dosVeces(&cOcupacion::setOcupacion, &cOcupacion::getOcupacion), "Empleado",
       "Empleado", false},
      {"tipo de prestamo de una tasa, tal cual",
       dosVeces(&cTasa::setTipoPrestamoID, &cTasa::getTipoPrestamoID), "P", "P", false},
  };
  for (const Caso& c : casos) {
    const Asignado a = c.asigna(c.dado);
    EXPECT_EQ(a.guardado, c.guardado) << c.que;
    // Even the rows that expect no change the second time must mark the first one, since the
    // record starts without that text.
    EXPECT_TRUE(a.primeraVez) << c.que;
    EXPECT_EQ(a.segundaVez, c.cambiaOtraVez) << c.que;
  }
}

// Emptying a key leaves three blanks, not an empty text, and Check accepts them as a key: the
// error it throws is about the description, which was not set.
TEST(AsignacionDeTextos, UnaClaveVaciadaQuedaEnBlancosYPasaLaRevisionDeLaClave) {
  cTipo_Garantia r;
  r.setClaveGarantia("AB");
  r.setClaveGarantia("");
  EXPECT_STREQ(r.getClaveGarantia(), "   ");
  try {
    r.Check();
    FAIL();
  } catch (const ErrorTexto& e) {
    EXPECT_STREQ(e.what(), "No ha especificado la descripción");
  }
}

template <class R, class Set, class Get>
std::vector<long> idsEnOrden(Set set, Get get) {
  lista<R> l;
  // The ids tell numeric order from text order: 12 must come after 2 and 3, and -1 before them.
  for (int id : {3, -1, 12, 2}) {
    R r;
    (r.*set)(id);
    l.Insertar(r);
  }
  std::vector<long> ids;
  for (int i = 0; i < l.count; ++i) ids.push_back((l.Item(i).*get)());
  return ids;
}

TEST(OrdenDelCatalogo, LasListasCorrenPorIdONombre) {
  const std::vector<long> ascendente = {-1, 2, 3, 12};
  // The extra parentheses keep the macro from splitting the call at the comma between its
  // arguments.
  EXPECT_EQ((idsEnOrden<cMotivoBaja>(&cMotivoBaja::setMotivoBajaID, &cMotivoBaja::getMotivoBajaID)),
            ascendente);
  EXPECT_EQ((idsEnOrden<cClasificacionCredito>(&cClasificacionCredito::setClasificacionCreditoID,
                                               &cClasificacionCredito::getClasificacionCreditoID)),
            ascendente);
  EXPECT_EQ((idsEnOrden<cOcupacion>(&cOcupacion::setOcupacionID, &cOcupacion::getOcupacionID)), ascendente);
  EXPECT_EQ((idsEnOrden<cTipoAcreditadoR>(&cTipoAcreditadoR::setTipoAcreditadoID,
                                          &cTipoAcreditadoR::getTipoAcreditadoID)),
            ascendente);

  lista<cColonia> colonias;
  // "Roma" goes in after "Roma Norte" but must come out before it. Names are padded with blanks,
  // so the two first differ at the sixth character, a blank against "N", and the blank sorts
  // lower.
  for (const char* nombre : {"Roma Norte", "Americana", "Centro", "Roma"}) {
    cColonia c;
    c.setNombreColonia(nombre);
    colonias.Insertar(c);
  }
  std::vector<std::string> nombres;
  for (int i = 0; i < colonias.count; ++i) {
    const std::string guardado = colonias.Item(i).getNombreColonia();
    // Drops the padding: for "Roma" the last non-blank is at index 3, so four characters are kept.
    // An all-blank name would give an empty text, as npos plus one is zero.
    nombres.push_back(guardado.substr(0, guardado.find_last_not_of(' ') + 1));
  }
  EXPECT_EQ(nombres, (std::vector<std::string>{"Americana", "Centro", "Roma", "Roma Norte"}));
}

}  // namespace
