/*
 * Checks that texts with accented letters survive the trip through the records and the database
 * with widths counted in characters, not bytes. A table pairs each text field with a deferred
 * round trip: a record is filled, given the accented text and stored, and a second record finds it
 * again and hands back both texts. The trips run one by one, each inside a transaction, so the
 * rows of one do not meet those of the next. Further tests cover a full-width text stored by plain
 * SQL, the checks on typed input, the statement formatter and amounts with two decimals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalog/fichas.h"
#include "catalog/modulo.h"
#include "catalog/parametro.h"
#include "catalog/tipousuario.h"
#include "foundation/sql.h"
#include "foundation/utf8.h"
#include "loans/datoingreso.h"
#include "loans/documentacion.h"
#include "loans/garantia.h"
#include "members/bien.h"
#include "members/direccionesdetalle.h"
#include "members/telefonosdetalle.h"
#include "shell/empresa.h"
#include "support/basedatos.h"

namespace {

// 31 characters, 35 bytes: a width counted in bytes cuts it.
const char* const kAcentuado = "Descripción de préstamo ñandú 3Ñáéíóú çüÉ Ó Peña de Nuñez ñoño";

// Cuts by characters, so acentuado(20) is "Descripción de prést", 20 characters in 22 bytes. The
// cap at 31 keeps wider columns on one text: a width of 254 still gives the 31 characters that end
// in "3".
std::string acentuado(size_t caracteres) {
  return primerosCaracteres(kAcentuado, std::min<size_t>(caracteres, 31));
}

// Both texts are copied into strings because the getters return pointers and the two records end
// with the function that made them. `guardado` is taken from the stored record after AddNew,
// `leido` from the one that searched.
struct Viaje {
  std::string guardado;
  std::string leido;
};

// Stores a code-table record whose text is the accented one, as wide as its
// column allows up to 31 characters, and reads it back by its key.
template <class R>
std::function<Viaje()> viaje(void (R::*set)(const char*), const char* (R::*get)() const, size_t ancho) {
  // Nothing touches the database here: the returned function holds copies of the member pointers
  // and the width, and does its work when called. The test can thus build its table before the
  // loop opens a transaction for each trip.
  return [=] {
    Ficha<R>::prepara();
    R r;
    Ficha<R>::llena(r, 0);
    (r.*set)(acentuado(ancho).c_str());
    r.AddNew();
    R leido;
    // The second record starts empty and is given the key, so its text has to come from Find.
    Ficha<R>::copiaClave(r, leido);
    leido.Find();
    return Viaje{(r.*get)(), (leido.*get)()};
  };
}

// The same for a record with a key of its own.
template <class R>
std::function<Viaje()> viajeConClave(void (R::*setClave)(const char*), void (R::*set)(const char*),
                                     const char* (R::*get)() const, size_t ancho) {
  return [=] {
    R r;
    (r.*setClave)("T1");
    (r.*set)(acentuado(ancho).c_str());
    r.AddNew();
    R leido;
    (leido.*setClave)("T1");
    leido.Find();
    return Viaje{(r.*get)(), (leido.*get)()};
  };
}

// The same for a record of the loan file or a member's extra rows: `llena`
// gives it what its Check and the server ask for, `lee` finds it again as
// written.
template <class R>
std::function<Viaje()> viajeDe(std::function<void(R&)> llena, void (R::*set)(const char*),
                               const char* (R::*get)() const, size_t ancho,
                               std::function<void(const R&, R&)> lee) {
  return [=] {
    R r;
    // The filler runs before the setter because it may write the same field: llenaDocumentacion
    // puts "Pagare" in the text that the case then replaces with the accented one.
    llena(r);
    (r.*set)(acentuado(ancho).c_str());
    r.AddNew();
    R leido;
    // The stored record is passed too, since some ids exist only after AddNew. porId reads the id
    // from it, while leeGarantia and leeEmpresa ignore it and search by a fixed number.
    lee(r, leido);
    return Viaje{(r.*get)(), (leido.*get)()};
  };
}

// A member to hang extra phones and addresses on: the fixture's, made once.
long socioDePrueba() {
  // An empty string means there is no such member yet. The insert then makes the person, feeds its
  // id to the member through the `with` clause and returns the new socioid; an empty answer at
  // that point would make std::stol throw.
  const std::string socio = datosDePrueba("select socioid from socio where clavesocioint = 'S-1'");
  if (!socio.empty()) return std::stol(socio);
  return std::stol(datosDePrueba(
      "insert into tiposocio (tiposocioid, descritiposocio) values ('01', 'Ahorrador') on conflict do "
      "nothing;"
      "with s as (insert into sujeto (paterno, nombre) values ('Peña', 'Ana') returning sujetoid) "
      "insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta) "
      "select sujetoid, '01', 'S-1', '2024-01-02' from s returning socioid"));
}

// Finds the record again by the id its AddNew drew.
template <class R>
std::function<void(const R&, R&)> porId(long (R::*get)() const, void (R::*set)(long)) {
  return [=](const R& de, R& a) {
    (a.*set)((de.*get)());
    a.Find();
  };
}

void llenaDatoIngreso(cDatoIngreso& r) {
  r = cDatoIngreso(0, "Luz", "Taller", "Mecanico", 12500.5, 0, 2, 8000, 1500.25, 1, true, true);
}
void llenaDocumentacion(cDocumentacion& r) {
  r.setDocuCompletaSocio("N");
  r.setDocuFaltanteSocio("Acta");
  r.setDocuCompletaPres("S");
  r.setDocuFaltantePres("Pagare");
}
void llenaGarantia(cGarantia& r) {
  r.setPrestamoID(300);
  r.setNoHip("H-12");
  r.setFolio("F-1");
  r.setDescripcion("Casa");
}
// Searches by loan and not by id, so it relies on loan 300, the number llenaGarantia sets, having
// a single guarantee. The transaction around each case keeps it so.
void leeGarantia(const cGarantia&, cGarantia& a) {
  a.setPrestamoID(300);
  a.FindPorPrestamo();
}
void llenaEmpresa(cEmpresa& r) {
  r = cEmpresa(5, 0, "2-02-02", "Caja", "CSO980312KT4", "0001", "", 1.25, "9-99-99", "S", "Gerente",
               "Presidente", "Contador", "Calle 5", "Contador Suc", "Nivel II", 4, date(15, 3, 2025), "S", 1,
               25000.5, 0.6, "Cc P", "Cc V", "Cc O", "Cc A", "Cc S", 1, 2.5, 1, 1, 0.16, 1, 1, 1, 360, 365,
               366, "N1", "E2", true, true);
}
void leeEmpresa(const cEmpresa&, cEmpresa& a) {
  a.setEmpresaID(5);
  a.Find();
}
void llenaTelefono(cTelefonosadicional& r) {
  r.setSocioID(socioDePrueba());
  r.setTelefono("4421234567");
}
void llenaDireccion(cDireccionesadicional& r) {
  r.setSocioid(socioDePrueba());
  r.setDescripcion("Casa");
}

using TextosTest = BaseDatosTest;

// Narrow columns are filled to their last character, such as 20 for the state's name, while those
// wider than 31 get the same 31 characters. The width stands twice in each row, once for the trip
// and once for the expected text, and both must agree.
TEST_F(TextosTest, CadaCampoDeTextoGuardaYLeeSusCaracteresAcentuadosSinCortes) {
  ASSERT_EQ(cuentaCaracteres(acentuado(31)), 31u);
  const struct Caso {
    const char* que;
    size_t ancho;
    std::function<Viaje()> viaja;
  } casos[] = {
      {"moneda", 31, viaje(&cMonedas::setMonedaDescri, &cMonedas::getMonedaDescri, 31)},
      {"garantia", 30,
       viaje(&cTipo_Garantia::setDescripcionGarantia, &cTipo_Garantia::getDescripcionGarantia, 30)},
      {"estado de credito", 30,
       viaje(&cEstados_Credito::setDescripcionEdoCredito, &cEstados_Credito::getDescripcionEdoCredito, 30)},
      {"finalidad", 30,
       viaje(&cFinalidades::setDescripcionFinalidad, &cFinalidades::getDescripcionFinalidad, 30)},
      {"asesor", 50, viaje(&cAsesor::setNomAsesor, &cAsesor::getNomAsesor, 50)},
      {"motivo de baja", 29,
       viaje(&cMotivoBaja::setDescripcionMotivo, &cMotivoBaja::getDescripcionMotivo, 29)},
      {"clasificacion", 29,
       viaje(&cClasificacionCredito::setDescripcion, &cClasificacionCredito::getDescripcion, 29)},
      {"ocupacion", 40, viaje(&cOcupacion::setOcupacion, &cOcupacion::getOcupacion, 40)},
      {"concepto de scoring", 20,
       viaje(&cConceptoScoring::setConceptoScoring, &cConceptoScoring::getConceptoScoring, 20)},
      {"tipo de acreditado", 30,
       viaje(&cTipoAcreditadoR::setDescripcionTipoAcreditado, &cTipoAcreditadoR::getDescripcionTipoAcreditado,
             30)},
      {"asentamiento", 50,
       viaje(&cTipoAsentamiento::setAsentamiento, &cTipoAsentamiento::getAsentamiento, 50)},
      {"estado", 20, viaje(&cEstadoMex::setNombreEstadoMex, &cEstadoMex::getNombreEstadoMex, 20)},
      {"ciudad", 50, viaje(&cCiudadMex::setNombreCiudadMex, &cCiudadMex::getNombreCiudadMex, 50)},
      {"colonia", 103, viaje(&cColonia::setNombreColonia, &cColonia::getNombreColonia, 103)},
      {"calculo", 43, viaje(&cCalculo::setDescripcionCalculo, &cCalculo::getDescripcionCalculo, 43)},
      {"tipo de socio", 30, viaje(&cTipoSocio::setDescriTipoSocio, &cTipoSocio::getDescriTipoSocio, 30)},
      {"observaciones del tipo de socio", 254,
       viaje(&cTipoSocio::setObservaciones, &cTipoSocio::getObservaciones, 254)},
      {"tipo de usuario", 20,
       viajeConClave(&cTipoUsuario::setTipoUsuarioID, &cTipoUsuario::setDescripcionTipoUsuario,
                     &cTipoUsuario::getDescripcionTipoUsuario, 20)},
      {"modulo", 80,
       viajeConClave(&cModulo::setClaveModulo, &cModulo::setDescriModulo, &cModulo::getDescriModulo, 80)},
      {"conyuge del dato de ingreso", 40,
       viajeDe<cDatoIngreso>(llenaDatoIngreso, &cDatoIngreso::setNombreDelConyuge,
                             &cDatoIngreso::getNombreDelConyuge, 40,
                             porId(&cDatoIngreso::getDatoIngresoID, &cDatoIngreso::setDatoIngresoID))},
      {"empresa del dato de ingreso", 50,
       viajeDe<cDatoIngreso>(llenaDatoIngreso, &cDatoIngreso::setEmpresaDondeTrabaja,
                             &cDatoIngreso::getEmpresaDondeTrabaja, 50,
                             porId(&cDatoIngreso::getDatoIngresoID, &cDatoIngreso::setDatoIngresoID))},
      {"ocupacion del dato de ingreso", 31,
       viajeDe<cDatoIngreso>(llenaDatoIngreso, &cDatoIngreso::setOcupacion, &cDatoIngreso::getOcupacion, 31,
                             porId(&cDatoIngreso::getDatoIngresoID, &cDatoIngreso::setDatoIngresoID))},
      {"documentos faltantes", 254,
       viajeDe<cDocumentacion>(
           llenaDocumentacion, &cDocumentacion::setDocuFaltantePres, &cDocumentacion::getDocuFaltantePres,
           254, porId(&cDocumentacion::getDocumentacionID, &cDocumentacion::setDocumentacionID))},
      {"folio de garantia", 32,
       viajeDe<cGarantia>(llenaGarantia, &cGarantia::setFolio, &cGarantia::getFolio, 32, leeGarantia)},
      {"descripcion de garantia", 100,
       viajeDe<cGarantia>(llenaGarantia, &cGarantia::setDescripcion, &cGarantia::getDescripcion, 100,
                          leeGarantia)},
      {"observacion del telefono", 250,
       viajeDe<cTelefonosadicional>(llenaTelefono, &cTelefonosadicional::setObservacion,
                                    &cTelefonosadicional::getObservacion, 250,
                                    porId(&cTelefonosadicional::getTelefonoAdicionalID,
                                          &cTelefonosadicional::setTelefonoAdicionalID))},
      {"calle adicional", 40,
       viajeDe<cDireccionesadicional>(
           llenaDireccion, &cDireccionesadicional::setCalle, &cDireccionesadicional::getCalle, 40,
           porId(&cDireccionesadicional::getDomicilioid, &cDireccionesadicional::setDomicilioid))},
      {"municipio adicional", 50,
       viajeDe<cDireccionesadicional>(
           llenaDireccion, &cDireccionesadicional::setMunicipio, &cDireccionesadicional::getMunicipio, 50,
           porId(&cDireccionesadicional::getDomicilioid, &cDireccionesadicional::setDomicilioid))},
      {"gerente de la empresa", 80,
       viajeDe<cEmpresa>(llenaEmpresa, &cEmpresa::setGerente, &cEmpresa::getGerente, 80, leeEmpresa)},
      {"direccion de la empresa", 100,
       viajeDe<cEmpresa>(llenaEmpresa, &cEmpresa::setDireccionCaja, &cEmpresa::getDireccionCaja, 100,
                         leeEmpresa)},
  };
  for (const Caso& c : casos) {
    // Each case in a transaction of its own that leaves nothing behind, so the
    // rows the records refer to can be added again.
    Viaje v;
    {
      // The transaction ends with this block, before the checks; `v` is declared outside it to
      // keep the texts.
      Transaccion deshecha;
      v = c.viaja();
    }
    // Compares a prefix, which leaves room for blanks that pad the text to its column. The length
    // is in bytes, as substr counts them: 30 characters are 34 bytes here. A text cut short gives
    // a shorter prefix and fails.
    EXPECT_EQ(v.guardado.substr(0, acentuado(c.ancho).size()), acentuado(c.ancho)) << c.que;
    EXPECT_EQ(v.leido, v.guardado) << c.que;
  }
}

// The user name is also the search key, so an accented key has to match itself: "ñandú" is 5
// characters in 7 bytes. The comparisons are exact and would not let padding pass.
TEST_F(TextosTest, LosParametrosDelUsuarioGuardanSusImpresorasAcentuadas) {
  cParametro p;
  p.setUsuarioID("ñandú");
  p.setSerieUser("Ñ1");
  p.setCuentaCaja("1101");
  p.setImpresoraCaja(acentuado(31).c_str());
  p.AddNew();
  cParametro leido;
  leido.setUsuarioID("ñandú");
  leido.Find();
  EXPECT_STREQ(leido.getImpresoraCaja(), acentuado(31).c_str());
  EXPECT_STREQ(leido.getSerieUser(), "Ñ1");
}

// A text another client stored at the column's full width reads whole, and
// an unrelated change writes it back whole.
TEST_F(TextosTest, LeerNoCortaLoQueElServidorGuarda) {
  // The sample alone has 62 characters and the added words only lengthen it. Its first 50 end in
  // "Peña d" and take 65 bytes, so a limit of 50 bytes would lose the end.
  const std::string cincuenta = std::string(kAcentuado) + " Ñandú Ñandú Ñandú Ñá";
  ASSERT_GE(cuentaCaracteres(cincuenta), 50u);
  const std::string nombre = primerosCaracteres(cincuenta.c_str(), 50);
  // Inserted by SQL and not through cAsesor, so that no setter has had a chance to cut the name.
  ejecuta(sqlf("insert into asesor (asesorid, nomasesor) values (900, '%s');", nombre));
  cAsesor a;
  a.setAsesorID(900);
  a.Find();
  EXPECT_EQ(a.getNomAsesor(), nombre);
  a.setDataChanged(true);
  a.Update();
  EXPECT_EQ(valor("select nomasesor from asesor where asesorid = 900"), nombre);
}

// Typed input that does not fit, or carries a NUL or a broken character, is
// refused with a message; the setters keep cutting what the program sets.
TEST(CapturaDeTextos, LoQueNoCabeOEsInvalidoSeRechazaConUnMensaje) {
  const std::string cincoKb(5 * 1024, 'x');
  // The NUL is added as a character of its own: a literal "Ana\0Ruiz" turned into a string would
  // end at "Ana" and test nothing.
  const std::string conNulo = std::string("Ana") + '\0' + "Ruiz";
  const struct Caso {
    const char* que;
    std::string valor;
    const char* mensaje;
  } casos[] = {
      {"31 caracteres acentuados caben en 31", acentuado(31), ""},
      {"32 caracteres en 31", acentuado(31) + "x", "La descripción no puede pasar de 30 caracteres"},
      {"5 KB", cincoKb, "La descripción no puede pasar de 30 caracteres"},
      {"un NUL", conNulo, "La descripción contiene caracteres no válidos"},
      {"un caracter partido", std::string(acentuado(10)) + "\xC3",
       "La descripción contiene caracteres no válidos"},
  };
  for (const Caso& c : casos) {
    std::string mensaje;
    try {
      // The limit is 31 for the first case alone and 30 for the others, the number named in their
      // message. The texts with a NUL or a broken character are well below it, so their content is
      // what gets them refused.
      revisaCaptura(c.valor, c.valor == acentuado(31) ? 31 : 30, "La descripción");
    } catch (const ErrorTexto& e) {
      mensaje = e.what();
    }
    EXPECT_EQ(mensaje, c.mensaje) << c.que;
  }

  cTipo_Garantia g;
  EXPECT_THROW(g.revisaTexto(cincoKb.c_str()), ErrorTexto);
  g.setDescripcionGarantia(cincoKb.c_str());
  EXPECT_EQ(std::string(g.getDescripcionGarantia()), std::string(30, 'x'));
}

// The statement helper refuses a NUL or a broken character with the
// application's own error, so a handler shows it instead of the program
// aborting; a cut by precision never splits a character.
TEST(CapturaDeTextos, LaSentenciaRechazaTextoInvalidoYCortaPorCaracteres) {
  EXPECT_THROW(sqlf("select '%s';", std::string("a\0b", 3)), ErrorTexto);
  EXPECT_THROW(sqlf("select '%s';", "Pe\xC3"), ErrorTexto);
  // Four characters are 6 bytes here; a cut after 4 bytes would leave "ña" and half of the next
  // "ñ".
  EXPECT_EQ(sqlf("select '%.4s';", "ñañañaña"), "select 'ñaña';");
  // Padding counts characters too: 2 of the 5 are taken, so 3 blanks follow, where counting the 4
  // bytes would add just one.
  EXPECT_EQ(sqlf("select '%-5s';", "ñú"), "select 'ñú   ';");
}

// Money travels with exactly its two decimals; a single-precision value
// would have sent 131072.02 and 12345679.00.
TEST_F(TextosTest, LosValoresDeUnBienLleganConSusCentavosExactos) {
  const long persona =
      std::stol(consulta("insert into sujeto (paterno, nombre) values ('Lopez', 'Ana') returning sujetoid"));
  cBien b;
  b.setSujetoID(persona);
  b.setPropietario("Ana López");
  b.setDescriBien("Terreno en Peña de Bernal");
  b.setCaracteristicas("500 m2");
  b.setRegistroPublico("Folio 77");
  b.setValorComercial(131072.01);
  b.setValorFiscal(12345678.91);
  // In binary this sum is slightly above 0.3, and the column must still show 0.30.
  b.setValorCatastro(0.1 + 0.2);
  b.setDatosHipoteca("Ninguna");
  b.setAdjudicado("N");
  b.setIsNew(true);
  b.AddNew();
  // The server joins the amounts and the text into one string, so the check does not pass through
  // a double again. The record knows its id after AddNew.
  EXPECT_EQ(valor("select valorcomercial || ' ' || valorfiscal || ' ' || valorcatastro || ' ' || describien "
                  "from bienes where bienid = " +
                  std::to_string(b.getBienID())),
            "131072.01 12345678.91 0.30 Terreno en Peña de Bernal");
}

}  // namespace
