/*
 * Drives the group search, the group application and its contract dialog against a database
 * holding two group contracts. The fixture stores groups, contracts and loans, then empties the
 * globals through which the search hands back its choice. Dialogs are answered by queued scripts,
 * so each script has to be queued before the command or modal run that opens its dialog. The tests
 * then compare the globals, the window fields, the boxes shown and the stored rows.
 */
#include "groups/wsolicitudgrupal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/sql.h"
#include "foundation/wcalendar.h"
#include "groups/contratogrupo.h"
#include "groups/wbusquedagrupo.h"
#include "groups/wcontratogrupo.h"
#include "ventanagrupos.h"

namespace {

// "LOS PINOS" with the four members and its contract 45, under which members
// 0001 and 0003 have loans; "D'ARCY" with contract 46 and no members.
class SolicitudGrupalTest : public GruposVentanaTest {
protected:
  void SetUp() override {
    GruposVentanaTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so it has to be checked
    // here before the database and windows are used.
    if (HasFatalFailure()) return;
    preparaCon({"0449", "0602"});
    // The counter starts at 44 and contracts are drawn in group order, so LOS PINOS gets 45 and
    // D'ARCY 46. The expected rows below depend on this order.
    ejecutaAdmin(
        "insert into grupo (grupo) values ('LOS PINOS'), ('D''ARCY');"
        "insert into integrantesgrupo (socioid, grupoid, cargoid)"
        "  select socioid, (select grupoid from grupo where grupo = 'LOS PINOS'), 3 from socio order by "
        "socioid;"
        "update contadorcontratogrupo set ultimo = 44;"
        "select spicontratogrupo(grupoid, 0, 4, 'F', 10, 0, 1, 5, '2024-03-05', '2025-01-05', 40000, 40000, "
        "'') from grupo order by grupoid;");
    // Loans come after the contracts because prestamo looks up contract 45 by number; without it
    // the subquery would yield null and the loan would belong to no contract.
    prestamo("0001", 12000);
    prestamo("0003", 9500.5);
    // These globals outlive a test, so a choice left by an earlier one could pass for this one's
    // result.
    for (char* devuelto : {sContrato, sContratosol, sbusquedagrupo}) *devuelto = '\0';
  }
  // The balance equals the amount, as nothing has been paid yet. The reference joins the key and
  // the truncated amount, so 0003 with 9500.5 becomes PR00039500. A key of no member inserts no
  // row.
  void prestamo(const char* clave, double monto) {
    ejecutaAdmin(sqlf(
        "insert into prestamos (tipoprestamoid, socioid, referenciaprestamo, montoprestamo, saldoprestamo,"
        "  numero_de_amor, fecha_otorga, tasa_normal, tasa_moratoria, contratogrupoid)"
        " select 'F', socioid, 'PR' || clavesocioint || '%i', %.2f, %.2f, 10, '2024-03-05', 24, 36,"
        "  (select contratogrupoid from contratogrupo where contratogrupo = 45) from socio where "
        "clavesocioint = '%s'",
        static_cast<int>(monto), monto, monto, clave));
  }
  // The group search, run by script: the filter typed and searched, the first
  // row chosen, and accepted.
  void buscaGrupo(const char* filtro, std::vector<std::string>* filas = nullptr) {
    // This only queues the script; the captured pointers must stay valid until the search dialog
    // runs.
    respuestas.alEjecutar([this, filtro, filas](FXDialogBox& busqueda) -> FXuint {
      busqueda.create();
      FXLabel* etiqueta =
          busca<FXLabel>(&busqueda, [](FXLabel* l) { return l->getText() == "Filtro Grupo:"; });
      dynamic_cast<FXTextField*>(etiqueta->getNext()->getFirst())->setText(filtro);
      busqueda.handle(&busqueda, FXSEL(SEL_COMMAND, Busquedagrupo_Window::ID_FILTRO), nullptr);
      FXList* lista = busca<FXList>(&busqueda);
      for (int i = 0; filas && i < lista->getNumItems(); ++i) filas->push_back(lista->getItemText(i).text());
      // With no match the dialog closes with 0 and nothing is chosen.
      if (lista->getNumItems() == 0) return 0;
      // Setting the current item from code does not notify the dialog, so the list command is sent
      // by hand.
      lista->setCurrentItem(0);
      busqueda.handle(lista, FXSEL(SEL_COMMAND, Busquedagrupo_Window::ID_LISTA), nullptr);
      return busqueda.handle(&busqueda, FXSEL(SEL_COMMAND, Busquedagrupo_Window::ID_ACEPTAR), nullptr);
    });
  }
};

// A filter is found as text, a quote included; the chosen row hands back its
// contract number and text.
TEST_F(SolicitudGrupalTest, LaBusquedaListaLosContratosYDevuelveElElegido) {
  Busquedagrupo_Window busqueda(caja);
  struct Caso {
    const char* filtro;
    std::vector<std::string> filas;
  };
  // Rows come with the higher contract number first. The third filter would match every row if its
  // quotes ended the SQL literal; as plain text it matches none.
  const std::vector<Caso> casos = {
      {"", {"        46 | D'ARCY", "        45 | LOS PINOS"}},
      {"D'A", {"        46 | D'ARCY"}},
      {"x' or '1'='1", {}},
      {"PINOS", {"        45 | LOS PINOS"}},
  };
  for (const Caso& c : casos) {
    std::vector<std::string> filas;
    buscaGrupo(c.filtro, &filas);
    ejecutaModal(busqueda);
    EXPECT_EQ(filas, c.filas) << c.filtro;
  }
  EXPECT_STREQ(sContrato, "        45");
  EXPECT_STREQ(sbusquedagrupo, "        45 | LOS PINOS");
  EXPECT_EQ(nuevasCajas(), Cajas{});
}

// The application lists the contract's members with their loan amounts, and
// after a new contract is registered through its dialog it lists them again.
TEST_F(SolicitudGrupalTest, LaSolicitudListaElContratoYRegistraOtro) {
  Solicitudgrupal_Window solicitud(caja);
  solicitud.create();
  FXTable* tabla = busca<FXTable>(&solicitud);
  buscaGrupo("PINOS");
  solicitud.handle(&solicitud, FXSEL(SEL_COMMAND, Solicitudgrupal_Window::ID_BUSCAGRUPO), nullptr);
  EXPECT_EQ(muestra(&solicitud, "Contrato:"), "        45");
  EXPECT_EQ(muestra(&solicitud, "Grupo:"), "        45 | LOS PINOS");
  EXPECT_EQ(columna(tabla, 1), (std::vector<std::string>{"0001", "0002", "0003", "0004", "", ""}));
  EXPECT_EQ(columna(tabla, 3), (std::vector<std::string>{"12000.00", "0.00", "9500.50", "0.00", "", ""}));

  // Stored after the table was filled, so 3000.00 can only appear if the sheet queries again.
  prestamo("0004", 3000);
  respuestas.alEjecutar([this](FXDialogBox& contrato) -> FXuint {
    contrato.create();
    EXPECT_EQ(muestra(&contrato, "No. de Integrantes:"), "4");
    auto* tipos = campoDe<FXComboBox>(&contrato, "Tipo de Prestamo:");
    tipos->setCurrentItem(0);
    contrato.handle(tipos, FXSEL(SEL_COMMAND, contratogrupo_Window::ID_TIPOPRESTAMO), nullptr);
    escribe(&contrato, "No. de Amortizaciones:", "8");
    escribe(&contrato, "Días de Cobro:", "7");
    escribe(&contrato, "Monto Grupal:", "25000.50");
    const auto registra = [&contrato] {
      contrato.handle(&contrato, FXSEL(SEL_COMMAND, contratogrupo_Window::ID_AGREGAR), nullptr);
    };
    // Everything but the date is filled in, so the refusal comes from the date alone.
    registra();
    EXPECT_EQ(nuevasCajas(),
              (Cajas{{"Error en Validación", "Especifique una fecha valida para el contrato"}}));
    // Stands in for the calendar, which hands its date back through gFecha.
    respuestas.alEjecutar([](FXDialogBox&) -> FXuint {
      gFecha = date(5, 2, 2024);
      return 1;
    });
    contrato.handle(&contrato, FXSEL(SEL_COMMAND, contratogrupo_Window::ID_CALENDARIO), nullptr);
    // 7 x 8 = 56 days from 5 February 2024, a leap year: 24 reach 29 February, 31 more reach 31
    // March, and the last gives 1 April.
    EXPECT_EQ(muestra(&contrato, "Fecha de Vencimiento:"), "01/04/2024") << "7 dias x 8 amortizaciones";
    registra();
    EXPECT_EQ(nuevasCajas(), (Cajas{{"contratogrupo", "Transacción exitosa"}}));
    registra();
    EXPECT_EQ(
        nuevasCajas(),
        (Cajas{{"Error en Validación", "El contrato ya fue registrado; pulse Nuevo para capturar otro"}}));
    return 0;
  });
  solicitud.handle(&solicitud, FXSEL(SEL_COMMAND, Solicitudgrupal_Window::ID_SOLICITUDNUEVA), nullptr);
  // The date filter leaves out the two fixture contracts. A count of 1 shows the repeated
  // registration stored nothing, and 47 follows the 46 already drawn.
  EXPECT_EQ(consulta("select count(*) || '/' || max(contratogrupo) || '/' || max(montogrupal) || '/' ||"
                     " max(no_integrantes) from contratogrupo where fecha = '2024-02-05'"),
            "1/47/25000.50/4");
  EXPECT_EQ(columna(tabla, 3), (std::vector<std::string>{"12000.00", "0.00", "9500.50", "3000.00", "", ""}))
      << "la tabla se vuelve a llenar al cerrar el contrato";
}

}  // namespace
