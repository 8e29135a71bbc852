/*
 * Runs one set of tests over two records that share a pattern, a blank-padded key and a
 * description, against the database. Tabla<R> hides the differences in method names, key widths
 * and messages, so the typed tests speak of key and description alone. They follow a record from
 * its setters through the checks made before sending, to adding, finding, listing, changing and
 * deleting, and read refusals as text through mensajeDe. The last test looks at what a deletion
 * does when other rows refer to the record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "catalog/modulo.h"
#include "catalog/tipousuario.h"
#include "foundation/conexiones.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

// Returns the text of the ErrorTexto the operation throws, or an empty string if it ends normally.
// Other exceptions pass through and fail the test.
std::string mensajeDe(const std::function<void()>& operacion) {
  try {
    operacion();
    return "";
  } catch (const ErrorTexto& e) {
    return e.what();
  }
}

// What differs between the two records of the same pattern.
template <class R>
struct Tabla;

// The two-argument `clave` and `descripcion` set, the one-argument ones read. `rellena` is `corta`
// as the record keeps it: "A" and two blanks, 3 characters in all. `nombre` carries its article
// because it is pasted after "Ya existe " and "No existe ".
template <>
struct Tabla<cTipoUsuario> {
  static void clave(cTipoUsuario& r, const char* v) { r.setTipoUsuarioID(v); }
  static void descripcion(cTipoUsuario& r, const char* v) { r.setDescripcionTipoUsuario(v); }
  static const char* clave(const cTipoUsuario& r) { return r.getTipoUsuarioID(); }
  static const char* descripcion(const cTipoUsuario& r) { return r.getDescripcionTipoUsuario(); }
  static constexpr const char* corta = "A";
  static constexpr const char* rellena = "A  ";
  static constexpr const char* todas = "SELECT * FROM spstipousuario('  ');";
  static constexpr const char* nombre = "el tipo de usuario";
  static constexpr int delUsuario = 0;  // rows the window's user needs
};

// The key here is 10 characters wide, so "0201" is kept with six blanks after it.
template <>
struct Tabla<cModulo> {
  static void clave(cModulo& r, const char* v) { r.setClaveModulo(v); }
  static void descripcion(cModulo& r, const char* v) { r.setDescriModulo(v); }
  static const char* clave(const cModulo& r) { return r.getClaveModulo(); }
  static const char* descripcion(const cModulo& r) { return r.getDescriModulo(); }
  static constexpr const char* corta = "0201";
  static constexpr const char* rellena = "0201      ";
  static constexpr const char* todas = "SELECT * FROM spsmodulo('  ');";
  static constexpr const char* nombre = "el modulo";
  static constexpr int delUsuario = 1;  // the modules window's own, 0215
};

template <class R>
class CodigoUsuarioTest : public BaseDatosTest {
protected:
  using T = Tabla<R>;
  // The modules window's user holds its module alone: the catalog starts
  // with that one row.
  void SetUp() override {
    BaseDatosTest::SetUp();
    // A failed ASSERT in the base SetUp only returns to this function, so the failure has to be
    // asked for before going on.
    if (HasFatalFailure() || !std::is_same_v<R, cModulo>) return;
    otorgaModulos(rolActual, {"0215"});
    ejecutaAdmin("delete from modulo where clavemodulo <> '0215'");
  }
  R nuevo(const char* clave, const char* descripcion) const {
    R r;
    T::clave(r, clave);
    T::descripcion(r, descripcion);
    return r;
  }
};

using RegistrosDeUsuario = ::testing::Types<cTipoUsuario, cModulo>;
TYPED_TEST_SUITE(CodigoUsuarioTest, RegistrosDeUsuario);

// The key is kept blank-padded; the comparison before storing is with the
// value as given, so only the padded key set again is no change.
TYPED_TEST(CodigoUsuarioTest, LaClaveSeGuardaConBlancosYRepetirlaNoMarcaCambio) {
  using T = Tabla<TypeParam>;
  TypeParam r;
  T::clave(r, T::corta);
  EXPECT_STREQ(T::clave(r), T::rellena);
  EXPECT_TRUE(r.getDataChanged());
  r.setDataChanged(false);
  T::clave(r, T::rellena);
  EXPECT_FALSE(r.getDataChanged());
  T::descripcion(r, "");
  EXPECT_FALSE(r.getDataChanged());
}

TYPED_TEST(CodigoUsuarioTest, CheckRechazaEnOrdenSinEnviarNada) {
  using T = Tabla<TypeParam>;
  TypeParam r;
  // Raised by hand, since no setter has run on this record yet that would mark it.
  r.setDataChanged(true);
  TrazaSentencias traza(conn);
  EXPECT_EQ(mensajeDe([&] { r.AddNew(); }), "No se especifico la clave");
  T::clave(r, T::corta);
  EXPECT_EQ(mensajeDe([&] { r.Update(); }), "No ha especificado el descripcion");
  EXPECT_TRUE(traza.sentencias().empty());
}

TYPED_TEST(CodigoUsuarioTest, AltaLecturaCambioYBorradoEnElServidor) {
  using T = Tabla<TypeParam>;
  TypeParam alta = this->nuevo(T::corta, "Con 'comillas'");
  alta.AddNew();
  EXPECT_FALSE(alta.getDataChanged() || alta.IsNew());
  // "Z" sorts after "A", "0201" and "0215", so it is the last row for either record.
  TypeParam otro = this->nuevo("Z", "Ultimo");
  otro.AddNew();

  TypeParam leido;
  T::clave(leido, T::corta);
  leido.Find();
  EXPECT_FALSE(leido.getDataChanged() || leido.IsNew());
  EXPECT_STREQ(T::clave(leido), T::rellena);
  EXPECT_STREQ(T::descripcion(leido), "Con 'comillas'");

  // Two blanks ask for every row, in key order.
  const Resultado todas = Engine::Busca(T::todas);
  ASSERT_EQ(todas.filas(), 2 + T::delUsuario);
  TypeParam primero, segundo;
  primero.Fill(0);
  // Fill is given a row number and not `todas`, so it depends on the search just made; a query
  // placed between them could change what it reads.
  segundo.Fill(todas.filas() - 1);
  EXPECT_STREQ(T::clave(primero), T::rellena);
  EXPECT_EQ(T::clave(segundo)[0], 'Z');
  EXPECT_STREQ(T::descripcion(segundo), "Ultimo");

  T::descripcion(leido, "Cambiada");
  leido.Update();
  TypeParam releido;
  T::clave(releido, T::corta);
  releido.Find();
  EXPECT_STREQ(T::descripcion(releido), "Cambiada");

  const std::string repetida = mensajeDe([&] { this->nuevo(T::corta, "Otra").AddNew(); });
  EXPECT_NE(repetida.find(std::string("Ya existe ") + T::nombre + " " + T::corta), std::string::npos)
      << repetida;

  releido.Delete();
  TypeParam borrado;
  T::clave(borrado, T::corta);
  borrado.Find();
  EXPECT_TRUE(borrado.IsNew());
  // `releido` still holds the key of the deleted row, so the changed description is sent for a row
  // the server no longer has.
  T::descripcion(releido, "Otra vez");
  EXPECT_NE(mensajeDe([&] { releido.Update(); }).find(std::string("No existe ") + T::nombre),
            std::string::npos);
}

using CodigosUsuarioTest = BaseDatosTest;

// A type still given to users stays; a module goes with its permissions.
TEST_F(CodigosUsuarioTest, UnTipoEnUsoNoSeBorraYUnModuloSeLlevaSusPermisos) {
  ejecuta("insert into tipousuario values ('CAJ', 'Cajero')");
  ejecuta("insert into sujeto (paterno, nombre) values ('Paz', 'Eva')");
  // Takes every person in the table, here the one just inserted; a second one would give a second
  // 'eva'.
  ejecuta(
      "insert into usuario (usuarioid, tipousuarioid, email, sujetoid) "
      "select 'eva', 'CAJ', 'eva@caja.mx', sujetoid from sujeto");
  cTipoUsuario tipo;
  tipo.setTipoUsuarioID("CAJ");
  EXPECT_NE(
      mensajeDe([&] { tipo.Delete(); }).find("El tipo de usuario CAJ tiene usuarios: no se puede borrar"),
      std::string::npos);
  EXPECT_EQ(cuenta("tipousuario"), 1);

  ejecuta("insert into modulo values ('0201', 'Socios'), ('0204', 'Bancos') on conflict do nothing");
  // Module 0204 and its permission are the control: they must outlast the deletion of 0201.
  ejecuta(
      "insert into permisomodulo (clavemodulo, usuarioid, permiso) values ('0201', 'eva', 'S'),"
      " ('0204', 'eva', 'N')");
  cModulo modulo;
  modulo.setClaveModulo("0201");
  modulo.Delete();
  EXPECT_EQ(valor("select string_agg(trim(clavemodulo), ',') from permisomodulo where usuarioid = 'eva'"),
            "0204");
  EXPECT_EQ(valor("select count(*) from modulo where clavemodulo in ('0201', '0204')"), "1");
  EXPECT_EQ(valor("select count(*) from permisomodulo where clavemodulo = '0201'"), "0");
}

}  // namespace
