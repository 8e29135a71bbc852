#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ventanacaja.h"

namespace {

// Memory mode over three members of the branch, each depositing savings.
class MemoriaCajaTest : public VentanaCajaTest {
protected:
  void SetUp() override {
    VentanaCajaTest::SetUp();
    if (HasFatalFailure()) return;
    ejecuta(
        "insert into sujeto (paterno, nombre) values ('Ruiz', 'Ana'), ('Soto', 'Luis');"
        "insert into socio (sujetoid, tiposocioid, clavesocioint, fechaalta)"
        "  select sujetoid, 'SO', case paterno when 'Ruiz' then '00010002' else '00010003' end, '2020-01-01'"
        "    from sujeto where paterno in ('Ruiz', 'Soto');");
  }
  // A look-up and one deposit of that amount.
  void atiende(const char* clave, const char* importe) {
    consulta(clave);
    captura(MoviCaja_Window::ID_DEPOSITO, "AI", importe);
  }
  void registraMemoria() {
    respuestas.respondeSi();
    paga("1000");
    respuestas.responde(MBOX_CLICKED_OK);
    manda(MoviCaja_Window::ID_TOTAL);
  }
  std::vector<std::vector<std::string>> recibos() const {
    return filas(
        "select m.referenciacaja, rtrim(s.clavesocioint), m.debe from movicaja m join socio s using (socioid)"
        " order by m.referenciacaja");
  }
};

// One movement a member; the total waits until memory mode is off; then
// each kept receipt is posted with its own member's line, the lines of the
// last member as a receipt of their own.
TEST_F(MemoriaCajaTest, CadaSocioGuardadoEsUnRecibo) {
  manda(MoviCaja_Window::ID_MEMORIA);
  atiende("0001", "100");
  manda(MoviCaja_Window::ID_DEPOSITO);
  EXPECT_EQ(cajas(), (Cajas{{"ERROR", "En memoria solo se acepta 1 movimiento por socio por consulta "}}));
  atiende("00010002", "200");
  atiende("00010003", "300");
  EXPECT_EQ(muestra(ventana, "TOTAL ......"), "600.00");
  manda(MoviCaja_Window::ID_TOTAL);
  EXPECT_EQ(cajas(), (Cajas{{"ERROR", "Apague primero la memoria de movimientos"}}));
  EXPECT_EQ(cuenta("movicaja"), 0);

  manda(MoviCaja_Window::ID_MEMORIA);
  registraMemoria();
  EXPECT_EQ(recibos(),
            (std::vector<std::vector<std::string>>{
                {"1", "0001", "100.00"}, {"2", "00010002", "200.00"}, {"3", "00010003", "300.00"}}));
  EXPECT_TRUE(Memoria.empty());
  EXPECT_EQ(iMemoria, 0);
}

// A kept receipt whose writing fails (the quote writes nothing, so only
// the posting meets it, after the cash): the receipts before it stand, it
// and the rest stay kept, the teller is told to give the cash back, and
// once mended the next F8 posts each once.
TEST_F(MemoriaCajaTest, UnaFallaAMitadNoRegistraNinguno) {
  manda(MoviCaja_Window::ID_MEMORIA);
  atiende("0001", "100");
  atiende("00010002", "200");
  atiende("00010003", "300");
  manda(MoviCaja_Window::ID_MEMORIA);
  const std::string segundo = valor("select socioid from socio where clavesocioint = '00010002'");
  ejecuta(
      "create function public.falla() returns trigger language plpgsql as $$ begin"
      "  if new.socioid = " +
      segundo +
      " then raise exception 'falla forzada'; end if; return new; end $$;"
      "create trigger falla before insert on movicaja for each row execute function public.falla();");
  cajas();
  registraMemoria();
  const Cajas vistas = cajas();
  ASSERT_EQ(vistas.size(), 3u);
  EXPECT_EQ(vistas[0], (std::pair<std::string, std::string>{"MovCaja", "Registrar ?"}));
  EXPECT_EQ(vistas[2].first, "Error en Validación");
  EXPECT_NE(vistas[2].second.find("falla forzada"), std::string::npos) << vistas[2].second;
  EXPECT_NE(vistas[2].second.find("devuelva al socio el efectivo"), std::string::npos) << vistas[2].second;
  EXPECT_EQ(cuenta("movicaja"), 1);
  EXPECT_EQ(Memoria.size(), 2u);

  ejecuta("drop trigger falla on movicaja");
  registraMemoria();
  EXPECT_EQ(recibos(),
            (std::vector<std::vector<std::string>>{
                {"1", "0001", "100.00"}, {"2", "00010002", "200.00"}, {"3", "00010003", "300.00"}}));
  EXPECT_TRUE(Memoria.empty());
}

// A card's track names the member; its own key is not needed.
TEST_F(VentanaCajaTest, LaTarjetaNombraAlSocio) {
  ventana->campoTarjeta()->setText("%B0001^PEREZ/JUAN^");
  consulta("0001999");
  EXPECT_EQ(ventana->campoClave()->getText(), "0001");
  EXPECT_EQ(ventana->campoNombre()->getText(), "Juan Perez ");
  ventana->campoTarjeta()->setText("%^no es tarjeta");
  consulta("0001");
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "La tarjeta no corresponde a ningun socio"}}));
  EXPECT_TRUE(bLocal);
}

}  // namespace
