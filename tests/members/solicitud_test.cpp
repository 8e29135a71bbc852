/*
 * Exercises a membership application together with all it owns: applicant, spouse, related
 * persons, pictures and the member generated from it. The fixture builds one full application and
 * gives each test a temporary folder where the pictures appear. Tests save the application, then
 * check the row counts, the traced SQL and a second object that reads it back. Failure cases check
 * that both the database and the in-memory record return to their state before the save, since a
 * retry works on that same record.
 */
#include "members/solicitudingreso.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "foundation/conexiones.h"
#include "members/socio.h"
#include "socios.h"
#include "support/traza.h"

namespace {

// Reads the whole file as raw bytes. The stream buffer iterators skip no whitespace, and binary
// mode keeps each byte, so pictures can be compared exactly. A file that can't be opened gives an
// empty string.
std::string contenido(const std::string& archivo) {
  std::ifstream entrada(archivo, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
}

// Adds a filled application and a private picture folder to the member fixture. TMPDIR points at
// that folder during a test, so the pictures land where foto() and firma() look for them.
class SolicitudTest : public SociosTest {
protected:
  // An application with an applicant, a spouse and two related persons:
  // a beneficiary with half the savings and a personal reference.
  void llenaSolicitud(cSolicitudIngreso& s, double porcentajeSegunda = 0) {
    s.setNoSolicitud(s.NextSolicitudIngreso());
    s.setFechaSolicitud(date(3, 2, 2025));
    s.setFechaIngreso(date(10, 2, 2025));
    llenaPersona(s);
    s.setOcupacion("Panadera de 'La Espiga'");
    s.setTipoSocioID("01");
    s.setEstadoCivilID(1);
    s.setObservaciones("Trae comprobante; falta acta");
    s.setGrupo("Grupo Ñandú");
    s.setCta("1-02-03");
    // The spouse gets a name and surname but no address; the save is expected to give it the
    // applicant's.
    s.Conyuge.setPaterno("Pérez");
    s.Conyuge.setNombre("Tomás");
    s.Relaciones.Insertar(relacion("Hija", 1, 0, 50));
    // The second percentage is the lever for the failure test: 0 is accepted for this personal
    // reference, while 150 makes the server refuse the relation.
    s.Relaciones.Insertar(relacion("Vecino", 0, 1, porcentajeSegunda));
  }

  // Uses the relationship as the person's first name too, so a test can tell whether a relation
  // came back with its own person. It is marked new so that saving inserts it.
  cRelacion relacion(const char* parentesco, int beneficiario, int referencia, double porcentaje) {
    cRelacion r;
    llenaPersona(r, parentesco);
    r.setParentesco(parentesco);
    r.setEsBeneficiario(beneficiario);
    r.setEsReferenciaPersonal(referencia);
    r.setPorcentaje(porcentaje);
    r.setIsNew(true);
    return r;
  }

  // The pictures are shown from the test's own folder.
  void SetUp() override {
    SociosTest::SetUp();
    // mkdtemp writes the final name over the X characters, so the template must be a writable
    // array and not a string literal.
    char plantilla[] = "/tmp/fotos.XXXXXX";
    carpeta = mkdtemp(plantilla);
    setenv("TMPDIR", carpeta.c_str(), 1);
  }
  std::string foto() const { return carpeta + "/foto.jpg"; }
  std::string firma() const { return carpeta + "/firma.jpg"; }

  // Writes a picture to upload and remembers its path for TearDown. The temporary stream closes at
  // the end of its statement, so the bytes are on file before the path is returned.
  std::string archivoDePrueba(const std::string& nombre, const std::string& bytes) {
    const std::string ruta = carpeta + "/" + nombre;
    std::ofstream(ruta, std::ios::binary) << bytes;
    archivos.push_back(ruta);
    return ruta;
  }
  // Files go before the folder because rmdir removes only an empty one. Unlinking a picture that
  // was never written just fails and is ignored.
  void TearDown() override {
    for (const std::string& a : archivos) unlink(a.c_str());
    unlink(foto().c_str());
    unlink(firma().c_str());
    rmdir(carpeta.c_str());
    unsetenv("TMPDIR");
    SociosTest::TearDown();
  }
  // Paths made by archivoDePrueba, to be deleted after the test.
  std::vector<std::string> archivos;
  std::string carpeta;
};

TEST_F(SolicitudTest, UnaSolicitudConConyugeYDosRelacionesSeGuardaEnUnaTransaccionYSeLeeIgual) {
  cSolicitudIngreso s;
  llenaSolicitud(s);
  std::vector<std::string> enviadas;
  {
    TrazaSentencias traza(conn);
    s.AddNew();
    enviadas = traza.sentencias();
  }
  // Saving the spouse and the relations must join the application's transaction, so a single BEGIN
  // and a single COMMIT cover all four persons.
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "BEGIN;"), 1);
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "COMMIT;"), 1);
  EXPECT_EQ(enviadas.back(), "COMMIT;");
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "select spisujeto("), 4) << "solicitante, conyuge y dos relaciones";
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "select spirelacion("), 2);
  EXPECT_GT(s.getSolicitudIngresoID(), 0);
  EXPECT_GT(s.getConyugeID(), 0);
  EXPECT_FALSE(s.getDataChanged());

  cSolicitudIngreso leida;
  leida.setNoSolicitud(s.getNoSolicitud());
  leida.Find();
  EXPECT_FALSE(leida.IsNew());
  EXPECT_EQ(leida.getSolicitudIngresoID(), s.getSolicitudIngresoID());
  EXPECT_EQ(leida.getFechaIngreso(), date(10, 2, 2025));
  EXPECT_STREQ(leida.getOcupacion(), "Panadera de 'La Espiga'");
  EXPECT_STREQ(leida.getObservaciones(), "Trae comprobante; falta acta");
  EXPECT_STREQ(leida.getGrupo(), "Grupo Ñandú");
  EXPECT_STREQ(leida.getCta(), "1-02-03");
  EXPECT_STREQ(leida.getPaterno(), "O'Higgins");
  EXPECT_STREQ(leida.Conyuge.getNombre(), "Tomás");
  EXPECT_STREQ(leida.Conyuge.getCalle(), "Av. Lopez Mateos")
      << "el conyuge vive en el domicilio del solicitante";
  // Stops the test here if the list is short, before its items are read by position.
  ASSERT_EQ(leida.Relaciones.count, 2);
  const cRelacion hija = leida.Relaciones.Item(0), vecino = leida.Relaciones.Item(1);
  EXPECT_STREQ(hija.getParentesco(), "Hija");
  EXPECT_DOUBLE_EQ(hija.getPorcentaje(), 50);
  EXPECT_STREQ(hija.getNombre(), "Hija") << "cada relacion trae su persona";
  EXPECT_STREQ(vecino.getParentesco(), "Vecino");
  EXPECT_FALSE(hija.IsNew() || vecino.IsNew());
}

// A failure in the second relation leaves no application, no relation and
// no person; the record is as before, so the corrected save writes it all.
TEST_F(SolicitudTest, UnaFallaEnLaSegundaRelacionNoDejaNada) {
  cSolicitudIngreso s;
  llenaSolicitud(s, 150);
  try {
    s.AddNew();
    FAIL() << "la segunda relacion debia rechazarse";
  } catch (const ErrorTexto& e) {
    EXPECT_STREQ(e.what(), "El % debe ser entre 1 y 100");
  }
  for (const char* tabla : {"solicitudingreso", "relacion", "sujeto", "domicilio"})
    EXPECT_EQ(cuenta(tabla), 0) << tabla;
  // The ids handed out before the failure must be back at 0, in the application, the spouse and
  // the applicant, or the retry would refer to rows that were rolled back.
  EXPECT_EQ(s.getSolicitudIngresoID(), 0);
  EXPECT_EQ(s.getConyugeID(), 0);
  EXPECT_EQ(s.cSujeto::getSujetoID(), 0);
  EXPECT_TRUE(s.getDataChanged());

  // The item is a local copy, so the corrected percentage counts only after setItem puts it back
  // in the list.
  cRelacion vecino = s.Relaciones.Item(1);
  EXPECT_TRUE(vecino.IsNew());
  EXPECT_EQ(vecino.getSujetoID(), 0);
  vecino.setPorcentaje(0);
  s.Relaciones.setItem(vecino, 1);
  s.AddNew();
  EXPECT_EQ(cuenta("solicitudingreso"), 1);
  EXPECT_EQ(cuenta("relacion"), 2);
  // Four again: applicant, spouse and two relations, with nothing left over from the failed
  // attempt.
  EXPECT_EQ(cuenta("sujeto"), 4);
}

// Generating the member gives it the branch id and the next number, status
// 1; the application then reports an active member, and a withdrawn one as
// not active.
TEST_F(SolicitudTest, GeneraSocioYSocioEstatus) {
  cSolicitudIngreso s;
  EXPECT_FALSE(s.SocioEstatus()) << "solicitud sin guardar";
  llenaSolicitud(s);
  s.AddNew();
  EXPECT_FALSE(s.SocioEstatus()) << "todavia sin socio";

  const long socioId = s.GeneraSocio("");
  ASSERT_GT(socioId, 0);
  EXPECT_EQ(s.getSocioID(), socioId);
  cSocio socio;
  // Reads the generated member through its own record, to check what was stored and not what the
  // application holds. Its entry date is the application's, 10 February 2025.
  socio.setSocioID(socioId);
  socio.FindID();
  EXPECT_STREQ(socio.getClaveSocioInt(), "00010000001");
  EXPECT_EQ(socio.getEstatusSocio(), 1);
  EXPECT_EQ(socio.getFechaAlta(), date(10, 2, 2025));
  EXPECT_EQ(socio.getSolicitudIngresoID(), s.getSolicitudIngresoID());
  EXPECT_STREQ(socio.getNombre(), "María José");
  EXPECT_TRUE(s.SocioEstatus());

  // An application that already has a member must refuse to generate a second one.
  try {
    s.GeneraSocio("");
    FAIL() << "una solicitud genera un solo socio";
  } catch (const ErrorTexto& e) {
    EXPECT_NE(std::string(e.what()).find("ya genero un socio"), std::string::npos) << e.what();
  }

  // Both rounds set a withdrawal date, so the status alone decides: 3 still counts as active, 2
  // does not. The application isn't read again between rounds, yet its answer follows the stored
  // member.
  for (const int estatus : {3, 2}) {
    socio.setEstatusSocio(estatus);
    socio.setFechaBaja(date(1, 7, 2025));
    socio.Update();
    EXPECT_EQ(s.SocioEstatus(), estatus != 2) << estatus;
  }

  // The application can also be reached from the member's key, and the withdrawal form it loads
  // must contain that key.
  cSolicitudIngreso porClave;
  porClave.FindClaveSocioInt("00010000001");
  EXPECT_EQ(porClave.getNoSolicitud(), s.getNoSolicitud());
  porClave.LoadFormatoBaja();
  EXPECT_NE(std::string(porClave.getFormatoBaja()).find("00010000001"), std::string::npos);
}

// The picture shown is byte for byte the one stored; a new one replaces it
// and the old large object is gone; a file that cannot be read stores
// nothing.
TEST_F(SolicitudTest, LaFotoSeGuardaSeReemplazaYSeMuestraIgual) {
  cSolicitudIngreso s;
  llenaSolicitud(s);
  s.AddNew();
  // The zero byte is appended on its own because a string built from a literal ends at the first
  // zero. With it and the bytes above 0x7F, any handling of the picture as text would show up as a
  // difference.
  std::string primera = "\xFF\xD8\xFF\xE0 primera";
  primera += '\0';
  primera += "\x01\x7F\x80 fin";
  const std::string segunda = "\xFF\xD8\xFF\xE1 segunda foto, distinta";

  s.SaveFoto(archivoDePrueba("uno.jpg", primera).c_str());
  EXPECT_EQ(contenido(foto()), primera);
  // The column holds the large object's id; it is kept now because the next save replaces it.
  const std::string objeto = consulta("select foto from foto");

  s.SaveFoto(archivoDePrueba("dos.jpg", segunda).c_str());
  EXPECT_EQ(contenido(foto()), segunda);
  EXPECT_EQ(consulta("select count(*) from foto"), "1");
  // PostgreSQL keeps one row here per large object, so a count of 0 shows that the old picture
  // itself was removed and not just the reference to it.
  EXPECT_EQ(consulta("select count(*) from pg_largeobject_metadata where oid = " + objeto), "0");

  try {
    s.SaveFoto("/tmp/no-existe-esta-foto.jpg");
    FAIL() << "un archivo que no se puede leer no se guarda";
  } catch (const ErrorTexto& e) {
    EXPECT_STREQ(e.what(), "No se puede abrir archivo: /tmp/no-existe-esta-foto.jpg");
  }
  // Removes the displayed copy, so the file found afterwards can only come from LoadFoto reading
  // the database.
  unlink(foto().c_str());
  cSolicitudIngreso otra;
  otra.setNoSolicitud(s.getNoSolicitud());
  otra.Find();
  otra.LoadFoto();
  EXPECT_EQ(contenido(foto()), segunda);
  otra.LoadFirma();
  EXPECT_NE(access(firma().c_str(), F_OK), 0) << "sin firma guardada no hay archivo";
  // Clearing the application also removes the picture file it had put on display.
  otra.Clear();
  EXPECT_NE(access(foto().c_str(), F_OK), 0);
}

// Changing a saved application rewrites it and its relations; a stored
// spouse is not written again, and a relation marked deleted goes.
// The relations keep what the server answered: the same application saved
// again, twice, rewrites each relation under its id and adds no person.
TEST_F(SolicitudTest, GuardarOtraVezReescribeLasMismasRelaciones) {
  cSolicitudIngreso s;
  llenaSolicitud(s);
  s.AddNew();
  const long personas = cuenta("sujeto");
  // Relation and person ids joined in a fixed order, so one text comparison shows whether a later
  // save replaced or added a row.
  const std::string ids =
      valor("select string_agg(relacionid || '/' || sujetoid, ',' order by parentesco) from relacion");
  // Two rounds, because the second save starts from what the first one left in memory. Each
  // changes the profession and the daughter's percentage.
  for (const double porcentaje : {60.0, 70.0}) {
    s.setProfesion(porcentaje == 60 ? "Contadora" : "Maestra");
    cRelacion hija = s.Relaciones.Item(0);
    hija.setPorcentaje(porcentaje);
    s.Relaciones.setItem(hija, 0);
    s.Update();
    EXPECT_EQ(
        valor("select string_agg(relacionid || '/' || sujetoid, ',' order by parentesco) from relacion"),
        ids);
    // The cast makes a whole number print without decimals, 60 and not 60.00, to match the integer
    // text below.
    EXPECT_EQ(valor("select porcentaje::float8 from relacion where parentesco = 'Hija'"),
              std::to_string(static_cast<int>(porcentaje)));
    EXPECT_EQ(cuenta("sujeto"), personas);
  }
}

TEST_F(SolicitudTest, UpdateReescribeLaSolicitudYSusRelaciones) {
  cSolicitudIngreso s;
  llenaSolicitud(s);
  s.AddNew();
  cSolicitudIngreso leida;
  leida.setNoSolicitud(s.getNoSolicitud());
  leida.Find();
  // Marking the copy deletes nothing yet; it goes back into the list with setItem, and Update then
  // sends the deletion.
  cRelacion quitada = leida.Relaciones.Item(1);
  quitada.setDeleted(true);
  leida.Relaciones.setItem(quitada, 1);
  leida.setProfesion("Contadora");
  std::vector<std::string> enviadas;
  {
    TrazaSentencias traza(conn);
    leida.Update();
    enviadas = traza.sentencias();
  }
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "select spisujeto("), 0) << "el conyuge ya estaba guardado";
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "SELECT * FROM spusolicitudingreso("), 1);
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "SELECT spdrelacion(" + std::to_string(quitada.getRelacionID())),
            1);
  // The remaining relation is rewritten although nothing in it changed.
  EXPECT_EQ(enviadasQueEmpiezan(enviadas, "select spurelacion("), 1);
  EXPECT_EQ(valor("select profesion from solicitudingreso"), "Contadora");
  EXPECT_EQ(cuenta("relacion"), 1);
}

}  // namespace
