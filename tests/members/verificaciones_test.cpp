#include <gtest/gtest.h>

#include <string>

#include "socios.h"

namespace {

// Two stored applicants; one person on the prevention list.
class VerificacionesTest : public SociosTest {
protected:
  void SetUp() override {
    SociosTest::SetUp();
    if (HasFatalFailure()) return;
    solicitante("Gómez", "Díaz", "Emma", "GODE561231GR8", "GODE561231MDFMZM09", 1);
    solicitante("Barrios", "Fernández", "Juan", "BAFJ701213AB1", "", 2);
    ejecuta("update solicitudingreso set socioid = 7 where nosolicitud = 2");
    ejecuta(
        "insert into listaprevencion (paterno, materno, nombre, rfc, curp, lista) values "
        "('Narváez', 'Ortiz', 'Ramón', 'NAOR600101XX1', 'NAOR600101HDFRRM01', 'OFAC')");
  }
  void solicitante(const char* paterno, const char* materno, const char* nombre, const char* rfc,
                   const char* curp, int numero) {
    const std::string persona =
        consulta(std::string("insert into sujeto (paterno, materno, nombre, rfc, curp) values ('") + paterno +
                 "','" + materno + "','" + nombre + "','" + rfc + "','" + curp + "') returning sujetoid");
    ejecuta("insert into solicitudingreso (nosolicitud, sujetoid) values (" + std::to_string(numero) + ", " +
            persona + ")");
  }
  std::string duplicada(const std::string& nombre, const std::string& paterno, const std::string& materno,
                        const std::string& rfc, const std::string& curp) const {
    return valor("select duplicada || ' ' || mensaje from verisolicitudingreso(0, 'Comerciante', '" + nombre +
                 "', '" + paterno + "', '" + materno + "', '" + rfc + "', '" + curp + "', '3336150000')");
  }
  std::string prevencion(const std::string& paterno, const std::string& materno, const std::string& nombre,
                         const std::string& rfc, const std::string& curp) const {
    return valor("select * from verificalistaprevencion('" + paterno + "', '" + materno + "', '" + nombre +
                 "', '" + rfc + "', '" + curp + "')");
  }
  std::string impresion(int numero, int documento) const {
    return valor("select invalida || ' ' || mensaje from validaimpresion(" + std::to_string(numero) + ", " +
                 std::to_string(documento) + ")");
  }
};

// Someone else's RFC or CURP is refused, naming its holder; the same
// applicant saved again (accents and case aside) and a new one pass.
TEST_F(VerificacionesTest, UnRfcOUnaCurpDeOtroSeRechazan) {
  EXPECT_EQ(duplicada("Ana", "Ruiz", "", "GODE561231GR8", ""),
            "1 El RFC GODE561231GR8 ya esta registrado a nombre de Emma Gómez Díaz");
  EXPECT_EQ(duplicada("Ana", "Ruiz", "", "", "godE561231MDFMZM09"),
            "1 La CURP godE561231MDFMZM09 ya esta registrada a nombre de Emma Gómez Díaz");
  EXPECT_EQ(duplicada("EMMA", "GOMEZ", "DIAZ", "GODE561231GR8", "GODE561231MDFMZM09"), "0 ");
  EXPECT_EQ(duplicada("Ana", "Ruiz", "", "RUXA800101AA1", ""), "0 ");
  EXPECT_EQ(duplicada("Ana", "Ruiz", "", "", ""), "0 ") << "sin RFC ni CURP nada que comparar";
}

// Found by RFC, by CURP or by the whole name without accents; a namesake
// by first surname alone is not the listed person.
TEST_F(VerificacionesTest, LaListaDePrevencionEncuentraPorRfcCurpONombre) {
  EXPECT_EQ(prevencion("X", "", "Y", "naor600101xx1", ""), "ENCONTRADO");
  EXPECT_EQ(prevencion("X", "", "Y", "", "NAOR600101HDFRRM01"), "ENCONTRADO");
  EXPECT_EQ(prevencion("NARVAEZ", "ORTIZ", "RAMON", "", ""), "ENCONTRADO");
  EXPECT_EQ(prevencion("Narváez", "", "Ramón", "", ""), "NO ENCONTRADO");
  EXPECT_EQ(prevencion("", "", "", "", ""), "NO ENCONTRADO");
}

// The application form prints once stored; the savings contract once the
// application has made a member.
TEST_F(VerificacionesTest, LaImpresionPideLaSolicitudYParaElContratoElSocio) {
  EXPECT_EQ(impresion(1, 1), "0 ");
  EXPECT_EQ(impresion(1, 2), "1 La solicitud no ha generado socio; no hay contrato de ahorro que imprimir");
  EXPECT_EQ(impresion(2, 2), "0 ");
  EXPECT_EQ(impresion(99, 1), "1 No existe la solicitud 99");
}

}  // namespace
