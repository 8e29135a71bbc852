/*
 * Applies one set of tests to many catalog record types. What differs between types, such as
 * sample data, the key, a change, the expected statements and the validation steps, comes from
 * Ficha<R>, so the test bodies stay generic. The fixture gives two moves, saving a sample record
 * and reading it back into a new one, and the tests compare both through Ficha<R>::campos. A
 * second suite loads whole tables row by row for the types that have such a statement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/fichas.h"
#include "foundation/conexiones.h"
#include "support/basedatos.h"
#include "support/traza.h"

namespace {

// Fixture shared by the typed suites; R is the record under test and F the description that adapts
// the tests to it.
template <class R>
class RegistroDeCatalogo : public BaseDatosTest {
protected:
  using F = Ficha<R>;

  void SetUp() override {
    BaseDatosTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so this test is needed
    // to avoid preparing data on a setup that failed.
    if (!HasFatalFailure()) F::prepara();
  }

  // Saves sample number n and returns the record after AddNew, so it also carries whatever the
  // save set in it, such as a drawn id.
  R alta(int n) {
    R r;
    F::llena(r, n);
    r.AddNew();
    return r;
  }

  // Starts from a new record that receives the key, so the other fields have to come from the
  // server and not from the caller's copy.
  R busca(const R& conClave) {
    R r;
    F::copiaClave(conClave, r);
    r.Find();
    return r;
  }
};

// Gives googletest a readable suffix for each type in place of its position in the list.
struct NombreDeFicha {
  template <class R>
  static std::string GetName(int) {
    return Ficha<R>::nombre;
  }
};

using Registros = ::testing::Types<cMonedas, cTipo_Garantia, cEstados_Credito, cFinalidades, cAsesor,
                                   cMotivoBaja, cClasificacionCredito, cOcupacion, cConceptoScoring,
                                   cTipoAcreditadoR, cTipoAsentamiento, cEstadoMex, cCiudadMex, cColonia,
                                   cTasa, cUdis, cInpc, cRecargos, cInabil, cCalculo, cTipoSocio>;
TYPED_TEST_SUITE(RegistroDeCatalogo, Registros, NombreDeFicha);

TYPED_TEST(RegistroDeCatalogo, IdaYVueltaConCadaCampo) {
  using F = Ficha<TypeParam>;
  const TypeParam nuevo = this->alta(0);
  EXPECT_FALSE(nuevo.getDataChanged());

  TypeParam leido = this->busca(nuevo);
  EXPECT_FALSE(leido.IsNew());
  EXPECT_FALSE(leido.getDataChanged());
  EXPECT_EQ(F::campos(leido), F::campos(nuevo));

  F::cambia(leido);
  // An ASSERT because an Update without a pending change would send nothing and the comparisons
  // after it would be pointless.
  ASSERT_TRUE(leido.getDataChanged());
  leido.Update();
  EXPECT_FALSE(leido.getDataChanged());
  EXPECT_FALSE(leido.IsNew());

  TypeParam cambiado = this->busca(leido);
  EXPECT_FALSE(cambiado.IsNew());
  EXPECT_EQ(F::campos(cambiado), F::campos(leido));
  // Guards against a change that changes nothing: the row must differ from the first save as well
  // as match the last one.
  EXPECT_NE(F::campos(cambiado), F::campos(nuevo));

  cambiado.Delete();
  EXPECT_EQ(F::campos(cambiado), F::campos(leido)) << "Delete leaves the record as it was";
  EXPECT_TRUE(this->busca(cambiado).IsNew());
  EXPECT_EQ(Engine::nivel(), 0);
}

// Text keys travel padded to their width; a key without a row marks the
// record new and keeps what it held.
TYPED_TEST(RegistroDeCatalogo, BuscaConLaClaveComoViajaAlServidor) {
  using F = Ficha<TypeParam>;
  TypeParam r;
  F::llena(r, 1);
  F::claveCorta(r);
  // Taken after the key is shortened, so it is the state that an unsuccessful Find has to
  // preserve.
  const Campos antes = F::campos(r);

  TrazaSentencias traza(conn);
  r.Find();
  // The whole trace is this single statement: a look-up opens no transaction.
  EXPECT_EQ(traza.sentencias(), std::vector<std::string>{F::busqueda});
  EXPECT_TRUE(r.IsNew());
  EXPECT_EQ(F::campos(r), antes);
}

TYPED_TEST(RegistroDeCatalogo, CheckDiceCadaMensajeEnOrdenAntesDeEnviarNada) {
  using F = Ficha<TypeParam>;
  TypeParam r;
  F::invalida(r);
  // Without a pending change AddNew would return before checking anything and no message would
  // appear.
  r.setDataChanged(true);
  TrazaSentencias traza(conn);
  for (const auto& paso : F::pasos()) {
    try {
      r.AddNew();
      ADD_FAILURE() << "sin el mensaje: " << paso.mensaje;
    } catch (const ErrorTexto& e) {
      EXPECT_STREQ(e.what(), paso.mensaje);
    }
    // Each step repairs just the fault reported, so the next AddNew gets as far as the next
    // message.
    paso.corrige(r);
  }
  // After the last repair only Check is called, not AddNew, so the trace must still be empty.
  EXPECT_TRUE(r.Check());
  EXPECT_TRUE(r.getDataChanged());
  EXPECT_TRUE(traza.sentencias().empty());
  EXPECT_EQ(Engine::nivel(), 0);
}

// The statement the catalog loads a whole table with; rates have none.
template <class R>
class CatalogoDeRegistros : public RegistroDeCatalogo<R> {};

using RegistrosDelCatalogo =
    ::testing::Types<cMonedas, cTipo_Garantia, cEstados_Credito, cFinalidades, cAsesor, cMotivoBaja,
                     cClasificacionCredito, cOcupacion, cConceptoScoring, cTipoAcreditadoR, cTipoAsentamiento,
                     cEstadoMex, cCiudadMex, cColonia, cUdis, cInpc, cRecargos, cInabil, cCalculo,
                     cTipoSocio>;
TYPED_TEST_SUITE(CatalogoDeRegistros, RegistrosDelCatalogo, NombreDeFicha);

TYPED_TEST(CatalogoDeRegistros, LaSentenciaDeTodasLasFilasLasLeeCadaUna) {
  using F = Ficha<TypeParam>;
  std::vector<Campos> esperados = {F::campos(this->alta(0)), F::campos(this->alta(1))};

  const Resultado r = Engine::Ejecuta(F::todas);
  std::vector<Campos> leidos;
  for (int fila = 0; fila < PQntuples(res); ++fila) {
    TypeParam r;
    // Both flags are raised by hand so that the expectations prove Fill lowers them. This r hides
    // the outer one, which keeps the result alive during the loop.
    r.setDataChanged(true);
    r.setIsNew(true);
    r.Fill(fila);
    EXPECT_FALSE(r.getDataChanged());
    EXPECT_FALSE(r.IsNew());
    leidos.push_back(F::campos(r));
  }
  // Both lists are sorted because the order of the statement's rows is not under test; comparing
  // them whole also reveals a missing or extra row.
  std::sort(esperados.begin(), esperados.end());
  std::sort(leidos.begin(), leidos.end());
  EXPECT_EQ(leidos, esperados);
}

}  // namespace
