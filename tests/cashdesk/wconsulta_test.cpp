/*
 * Drives the loan query window by sending it the messages its controls would send, then compares
 * its fields, tables, message boxes and printed report with known data. The fixture prepares the
 * database, logs the teller in and opens the window, in that order. A typical test inserts a loan
 * and its instalments, searches for the member by key and clicks a row; the insert comes before
 * the search, and the search before the click. Dialogs are answered by replies queued in
 * `respuestas`, which must be there before the message that opens the dialog. A derived fixture
 * adds a folder for what gets printed.
 */
#include "cashdesk/wconsulta.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cashdesk/cajero.h"
#include "cashdesk/wmovsocio.h"
#include "collections/wgestion.h"
#include "foundation/conexiones.h"
#include "foundation/fecha.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "foundation/wcalendar.h"
#include "loans/prestamoactual.h"
#include "loans/wbusquedaprestamo.h"
#include "members/wdetallesocio.h"
#include "reports/wdesagregadoprestamo.h"
#include "shell/cajatest.h"
#include "support/carpeta.h"
#include "support/sucursales.h"

namespace {

using VentanaConsulta = Consulta_Window;

std::string dmy(const date& d) { return d.AsDMY(); }

// A teller holding the query's module, over the two branches of the test's
// database: the members of centro (the login branch) and of norte. The
// charges of every loan are read from `cargosdeprueba`, one row, so each
// test sets the charges it needs.
class ConsultaTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    ejecutaAdmin(sqlDosSucursales(nombreBase, std::getenv("PGHOST")));
    // `presta` writes its loans with type F, so this row has to exist before a test adds one.
    ejecutaAdmin(
        "insert into tipoprestamo (tipoprestamoid, desctipoprestamo, aplicaivaprestamo, montominimo, "
        "montomaximo,"
        "  estatus, plazomaximo, avalesminimos, metodoamortizacion) values"
        "  ('F', 'Pagos fijos', 'S', 1000, 50000, 1, 396, 0, 'F')");
    // The same rate goes into `gIVA` below, so the database and the program work with one value.
    ejecutaAdmin("update empresa set iva = 0.16 where empresaid = 1");
    // A plain SQL function runs with its caller's rights, so the functions below can read this
    // table for the teller only because of the grant. Holding a single row lets a test change the
    // charges with an update that has no where clause.
    ejecutaAdmin(
        "create table cargosdeprueba (cobranza numeric, ivacobranza numeric, comision numeric,"
        "  ivacomision numeric, seguro numeric, ivaseguro numeric, ahorro numeric);"
        "insert into cargosdeprueba values (0, 0, 0, 0, 0, 0, 0);"
        "grant select on cargosdeprueba to usuarios");
    // Casting the oid to regprocedure gives the name with its argument types, so each overload in
    // centro is dropped whatever its parameters. A plain "create function" would fail on a
    // signature that already existed, and an overload left behind could still be the one called.
    for (const char* funcion :
         {"verificacobranza", "verificacomisionprestamo", "verificaseguro", "verificaahorro"})
      ejecutaAdmin(
          std::string("do $$ declare f regprocedure; begin for f in select oid::regprocedure from pg_proc"
                      " where proname = '") +
          funcion +
          "' and pronamespace = 'centro'::regnamespace loop execute 'drop function ' || f; end loop;"
          " end $$");
    // The arguments are ignored: the row of `cargosdeprueba` is the answer for whatever loan and
    // date are asked. Savings return an amount alone, while the other three return an amount and
    // its tax.
    ejecutaAdmin(
        "create function verificacobranza(bigint, numeric) returns table (monto numeric, iva numeric)"
        "  language sql as 'select cobranza, ivacobranza from cargosdeprueba';"
        "create function verificacomisionprestamo(bigint, integer, numeric)"
        "  returns table (monto numeric, iva numeric)"
        "  language sql as 'select comision, ivacomision from cargosdeprueba';"
        "create function verificaseguro(bigint, numeric) returns table (monto numeric, iva numeric)"
        "  language sql as 'select seguro, ivaseguro from cargosdeprueba';"
        "create function verificaahorro(bigint, numeric) returns table (monto numeric)"
        "  language sql as 'select ahorro from cargosdeprueba'");
    // Ids are looked up by key rather than assumed. `std::stol` throws on text that holds no
    // number, which would end the test here instead of letting it go on with a false id.
    socio = std::stol(consulta("select socioid from socio where clavesocioint = '00010000001'"));
    otroSocio = std::stol(consulta("select socioid from socio where clavesocioint = '00010000002'"));
    ingresaCon({"0602"});
    // No loan is chosen and both options are off before the window exists. The tests that expect a
    // refusal without a loan, such as the one that prints nothing, depend on this start.
    prestamo.Clear();
    gBonificaEnPagoPuntual = 0;
    gInteresAmortiza = 0;
    gIVA = 0.16;
    ventana = new Consulta_Window(caja);
    ventana->create();
  }
  void TearDown() override {
    // The window goes first because closing it can still switch the connection back to the login
    // branch, which needs the base fixture in place. A test that deletes the window itself leaves
    // null here, and deleting null does nothing.
    delete ventana;
    CajaTest::TearDown();
  }

  // A loan of the member granted on `otorgado`, with its instalments added
  // apart.
  long presta(long socioId, const char* referencia, double monto, int cuotas, const char* estado = "VIG",
              const date& otorgado = date(1, 1, 2024)) {
    // The balance starts equal to the amount and the last payment date equal to the grant date, as
    // for a loan with nothing paid. The due date is `cuotas` months after the grant: 12
    // instalments from 01/01/2024 end on 01/01/2025. The id returned is what `cuota` needs.
    return std::stol(consulta(sqlf(
        "insert into prestamos (tipoprestamoid, socioid, claveestadocredito, referenciaprestamo, "
        "montoprestamo,"
        "  saldoprestamo, numero_de_amor, fecha_otorga, fecha_vencimiento, tasa_normal, tasa_moratoria,"
        "  meses_de_cobro, fechaultimopago)"
        " values ('F', %li, '%s', '%s', %.2f, %.2f, %i, '%s', '%s', 24, 36, 1, '%s') returning prestamoid",
        socioId, estado, referencia, monto, monto, cuotas, otorgado.AsChar(),
        add_months(otorgado, cuotas).AsChar(), otorgado.AsChar())));
  }
  // With the defaults the instalment is unpaid. Passing `abonado` equal to `importe` and
  // `interesPagado` equal to `interes` makes it a paid one, as in 1000, 60, 1000, 60.
  void cuota(long prestamoId, int numero, const date& vence, double importe, double interes = 0,
             double abonado = 0, double interesPagado = 0, const date& ultimoAbono = date(1, 1, 2024)) {
    ejecutaAdmin(sqlf(
        "insert into amortizaciones (prestamoid, numamortizacion, fechadepago, importeamortizacion, "
        "interesnormal,"
        "  abonopagado, interespagado, ultimoabono) values (%li, %i, '%s', %.2f, %.2f, %.2f, %.2f, '%s')",
        prestamoId, numero, vence.AsChar(), importe, interes, abonado, interesPagado, ultimoAbono.AsChar()));
  }

  // `handle` runs the search before it returns, so the window can be checked on the next line
  // without an event loop.
  void buscaSocio(const char* clave) {
    campoDe(ventana, "Clave:")->setText(clave);
    ventana->handle(ventana, FXSEL(SEL_COMMAND, VentanaConsulta::ID_CONSULTA), nullptr);
  }
  // The field is recognised by its width of 50 columns, so changing that width in the window means
  // changing it here.
  FXTextField* nombre() {
    return busca<FXTextField>(ventana, [](FXTextField* t) { return t->getNumColumns() == 50; });
  }
  FXTable* tabla(int cual) { return todos<FXTable>(ventana)[cual]; }
  FXTable* prestamos() { return tabla(0); }
  FXTable* saldos() { return tabla(1); }
  FXTable* amortizaciones() { return tabla(2); }
  // A FOX table reports the cell of a click through the message's pointer, and the handler reads
  // the row from there. The cell is a local, which is enough because `handle` finishes before it
  // goes out of scope.
  void elige(FXSelector id, int fila, FXuint tipo = SEL_CLICKED) {
    FXTablePos celda{fila, 0};
    ventana->handle(prestamos(), FXSEL(tipo, id), &celda);
  }
  void eligePrestamo(int fila) { elige(VentanaConsulta::ID_TABLAPRESTAMOS, fila); }
  std::string figura(const char* rotulo) { return muestra(ventana, rotulo); }
  // The date fields stand after their captions' neighbours: today's at the
  // tool bar's right end, the calculation date beside its calendar button.
  std::string fechaHoy() {
    // `getPrev` gives the sibling just before the caption, so the date field must stay directly
    // ahead of its label in the same parent.
    FXLabel* rotulo = busca<FXLabel>(ventana, [](FXLabel* l) { return l->getText() == "Fecha:"; });
    return dynamic_cast<FXTextField*>(rotulo->getPrev())->getText().text();
  }
  cFecha* campoFechaCalculo() { return busca<cFecha>(ventana); }
  std::string fechaCalculo() { return campoFechaCalculo()->getText().text(); }
  // A bar closes each row, blank or not, so the text also tells the number of rows: four blank
  // rows give "||||", and two loans in four rows end in "|||".
  std::string columna(FXTable* t, int c) {
    std::string texto;
    for (int r = 0; r < t->getNumRows(); ++r) texto += std::string(t->getItemText(r, c).text()) + "|";
    return texto;
  }

  Consulta_Window* ventana = nullptr;
  long socio = 0;
  long otroSocio = 0;
  // Read once for each test, so the due dates and the expected texts are counted from the same
  // day.
  const date hoy = today();
};

TEST_F(ConsultaTest, AbreVaciaConLaFechaDeHoy) {
  EXPECT_EQ(ventana->getTitle(), "Consulta de Prestamos del Socio");
  EXPECT_EQ(figura("Clave:"), "");
  EXPECT_EQ(fechaHoy(), dmy(hoy));
  // An empty table still shows four blank rows, which is why later checks expect 4 and not 0.
  for (int t = 0; t < 3; ++t) EXPECT_EQ(tabla(t)->getNumRows(), 4) << t;
  EXPECT_EQ(prestamos()->getColumnText(0), "Ref.");
  EXPECT_EQ(amortizaciones()->getNumColumns(), 15);
}

// Seven loans take the table past its four rows, and the second member's two bring it back to
// four. The second search must therefore remove the first member's rows as well as fill its own.
TEST_F(ConsultaTest, CadaPrestamoDelSocioEsUnRenglon) {
  for (int i = 1; i <= 7; ++i) presta(socio, ("PR0000000" + std::to_string(i)).c_str(), 1000 * i, 12);
  presta(otroSocio, "PR00000010", 5000, 10, "VEN");
  presta(otroSocio, "PR00000011", 6000, 10);

  buscaSocio("00010000001");
  EXPECT_EQ(figura("Clave:"), "00010000001");
  EXPECT_EQ(nombre()->getText(), "María Elena López García");
  EXPECT_EQ(prestamos()->getNumRows(), 7);
  EXPECT_EQ(columna(prestamos(), 0),
            "PR00000001|PR00000002|PR00000003|PR00000004|PR00000005|PR00000006|PR00000007|");
  EXPECT_EQ(prestamos()->getItemText(0, 1).text(), std::string("01/01/2024"));
  EXPECT_EQ(prestamos()->getItemText(0, 3).text(), std::string("01/01/2025"));
  EXPECT_EQ(prestamos()->getItemText(0, 4).text(), std::string("VIG"));

  buscaSocio("00010000002");
  EXPECT_EQ(prestamos()->getNumRows(), 4);
  EXPECT_EQ(columna(prestamos(), 0), "PR00000010|PR00000011|||");
  EXPECT_EQ(columna(prestamos(), 4), "VEN|VIG|||");
  EXPECT_TRUE(cajas().empty());
}

// The first search fills the window so that the second has something to clear. The failure is told
// in the name field, and the key typed is emptied too.
TEST_F(ConsultaTest, UnaClaveSinSocioLimpiaLaVentana) {
  presta(socio, "PR00000001", 1000, 12);
  buscaSocio("00010000001");
  buscaSocio("00010009999");
  EXPECT_EQ(nombre()->getText(), "Socio NO ENCONTRADO");
  EXPECT_EQ(columna(prestamos(), 0), "||||");
  EXPECT_EQ(figura("Clave:"), "");
  EXPECT_TRUE(bLocal);
}

// Keys starting with 0002 belong to the second branch, so the search leaves the login connection.
// A second member of that branch is searched while already linked, which must keep the link.
TEST_F(ConsultaTest, UnSocioDeOtraSucursalSeLeeAllaYAlCerrarSeVuelveALaLocal) {
  buscaSocio("00020000001");
  EXPECT_TRUE(cajas().empty());
  EXPECT_FALSE(bLocal);
  EXPECT_EQ(nombre()->getText(), "Juan Carlos López Mendoza");
  buscaSocio("00020000002");
  EXPECT_FALSE(bLocal);
  // The window is closed inside the test because its destructor is what restores the local
  // connection. Setting the pointer to null keeps `TearDown` from deleting it again.
  delete ventana;
  ventana = nullptr;
  EXPECT_TRUE(bLocal);
  EXPECT_EQ(connEnUso(), conn);
}

TEST_F(ConsultaTest, UnaSucursalQueNoEstaEnElDirectorioNoDejaEnlazado) {
  // Output is captured to check that a failed link does not print the password. It is collected
  // before the first ASSERT, which would leave the test early with the capture still on.
  testing::internal::CaptureStdout();
  buscaSocio("00090000001");
  const std::string salida = testing::internal::GetCapturedStdout();
  ASSERT_EQ(cajas().size(), 1u);
  EXPECT_EQ(cajas()[0].first, "Error en Validación");
  EXPECT_TRUE(bLocal);
  EXPECT_EQ(connEnUso(), conn);
  EXPECT_EQ(salida.find(kClave), std::string::npos) << salida;
}

TEST_F(ConsultaTest, LasCifrasSonLasDelServidorEnLaMismaFecha) {
  // One instalment of each kind: the first fully paid, the second due yesterday and unpaid, the
  // third not due until next month.
  const long id = presta(socio, "PR00000001", 3000, 3, "VIG", add_months(hoy, -3));
  cuota(id, 1, add_months(hoy, -2), 1000, 60, 1000, 60, add_months(hoy, -2));
  cuota(id, 2, hoy - 1, 1000, 40);
  cuota(id, 3, add_months(hoy, 1), 1000, 20);
  buscaSocio("00010000001");
  eligePrestamo(0);

  // The expected figures come from the server's own calculation for the same loan and day. Column
  // 0, the instalment, is selected but not compared, so the indexes used start at 1.
  const auto servidor =
      filas(sqlf("select amortizacion, vencidas, diasint, capital, interes, moratorio, iva, total"
                 " from spscalculopagod(%li, '%s')",
                 id, hoy.AsChar()));
  ASSERT_EQ(servidor.size(), 1u);
  // The server answers plain numbers, so they pass through the field type that writes money with
  // separators before being compared with the screen.
  const auto dinero = [](const std::string& t) {
    return std::string(CurrencyField(FXString(t.c_str())).get().text());
  };
  EXPECT_EQ(figura("Monto:"), "3,000.00");
  EXPECT_EQ(figura("Monto Vencido:"), dinero(servidor[0][1]));
  EXPECT_EQ(figura("Dias Int.:"), servidor[0][2]);
  EXPECT_EQ(figura("Capital:"), dinero(servidor[0][3]));
  EXPECT_EQ(figura("Interes:"), dinero(servidor[0][4]));
  EXPECT_EQ(figura("Moratorio"), dinero(servidor[0][5]));
  EXPECT_EQ(figura("IVA ......"), dinero(servidor[0][6]));
  EXPECT_EQ(figura("TOTAL ...."), dinero(servidor[0][7]));
  // Fixed amounts back up the comparison with the server: only the second instalment counts, with
  // its 1,000 of capital and 40 of interest.
  EXPECT_EQ(figura("Capital:"), "1,000.00");
  EXPECT_EQ(figura("Interes:"), "40.00");
  EXPECT_EQ(fechaCalculo(), dmy(hoy));
  // A charge of zero leaves its field blank, while its tax is written as 0.00.
  EXPECT_EQ(figura("Gastos Cobranza:"), "");
  EXPECT_EQ(figura("IVA Gastos:"), "0.00");

  // Three instalments and two rows more make five; the fourth row, index 3, carries the caption of
  // the last payment to capital. Only the first two instalments have a state, so column 4 is blank
  // from the third row on.
  EXPECT_EQ(amortizaciones()->getNumRows(), 5);
  EXPECT_EQ(columna(amortizaciones(), 4), "Pagada|Vencida||||");
  EXPECT_EQ(amortizaciones()->getItemText(1, 5).text(), std::string("1"));
  EXPECT_EQ(amortizaciones()->getItemText(0, 6).text(), dmy(add_months(hoy, -2)));
  EXPECT_EQ(amortizaciones()->getItemText(3, 1).text(), std::string("Fecha de Ultimo Abono a Capital"));
  EXPECT_TRUE(cajas().empty());
}

TEST_F(ConsultaTest, LosCargosSeSumanAlTotal) {
  const long id = presta(socio, "PR00000001", 3000, 3, "VIG", add_months(hoy, -3));
  cuota(id, 1, hoy - 1, 1000, 40);
  ejecutaAdmin("update cargosdeprueba set cobranza = 50, ivacobranza = 8");
  buscaSocio("00010000001");
  eligePrestamo(0);
  // The 58 is the 50 of collection plus its 8 of tax, which the server's total does not include
  // and the window has to add.
  const std::string total =
      consulta(sqlf("select total + 58 from spscalculopagod(%li, '%s')", id, hoy.AsChar()));
  EXPECT_EQ(figura("Gastos Cobranza:"), "50.00");
  EXPECT_EQ(figura("IVA Gastos:"), "8.00");
  EXPECT_EQ(figura("Comisiones:"), "");
  EXPECT_EQ(figura("TOTAL ...."), CurrencyField(FXString(total.c_str())).get().text());

  // The next loan has none: its rows are empty again.
  ejecutaAdmin("update cargosdeprueba set cobranza = 0, ivacobranza = 0");
  // The same row is clicked again: the click reads the charges anew, so the 50.00 shown before
  // must disappear.
  eligePrestamo(0);
  EXPECT_EQ(figura("Gastos Cobranza:"), "");
}

// The loan has an overdue instalment, yet in this state nothing is calculated: capital and
// calculation date stay blank, and the caption starts with "Vencidas", without a count before it.
TEST_F(ConsultaTest, UnPrestamoEnEstado008MuestraSoloElMonto) {
  const long id = presta(socio, "PR00000001", 3000, 3, "008", add_months(hoy, -3));
  cuota(id, 1, hoy - 1, 1000, 40);
  buscaSocio("00010000001");
  eligePrestamo(0);
  EXPECT_EQ(figura("Monto:"), "3,000.00");
  EXPECT_EQ(figura("Capital:"), "");
  EXPECT_EQ(fechaCalculo(), "");
  EXPECT_NE(etiquetaQueEmpiezaCon(ventana, "Vencidas"), nullptr);
  EXPECT_EQ(amortizaciones()->getNumRows(), 4);

  // A click below the last loan empties the amount too.
  eligePrestamo(2);
  EXPECT_EQ(figura("Monto:"), "");
}

TEST_F(ConsultaTest, OtraFechaCuentaLasAmortizacionesVencidas) {
  const date inicio(1, 1, 2024);
  const long id = presta(socio, "PR00000001", 12000, 12, "VIG", inicio);
  // Instalments fall on the first of each month from February 2024. Up to 15 April three have come
  // due, and the first has 500 paid, so 500 + 1,000 + 1,000 gives the 2,500.00 expected below.
  for (int n = 1; n <= 12; ++n) cuota(id, n, add_months(inicio, n), 1000, 0, n == 1 ? 500 : 0);
  buscaSocio("00010000001");
  eligePrestamo(0);
  // Plays the calendar: it leaves the chosen day in `gFecha` and returns 1, as an accepted dialog
  // does. It is queued first because the calendar runs inside the `handle` call.
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint {
    gFecha = date(15, 4, 2024);
    return 1;
  });
  ventana->handle(ventana, FXSEL(SEL_COMMAND, VentanaConsulta::ID_CALENDARIO), nullptr);
  EXPECT_EQ(fechaCalculo(), "15/04/2024");
  EXPECT_EQ(figura("2 Vencidas"), "2,500.00");
  EXPECT_EQ(figura("Tasa Interes:"), "24.00");
  EXPECT_EQ(figura("Capital:"), "2,500.00");
}

TEST_F(ConsultaTest, UnaFechaDeCalculoQueNoEsFechaSeRechazaAntesDeBuscar) {
  const long id = presta(socio, "PR00000001", 3000, 3);
  cuota(id, 1, hoy - 1, 1000, 40);
  buscaSocio("00010000001");
  eligePrestamo(0);
  // February 2024 has 29 days, so the text has the form of a date but names no day. No calendar
  // reply is queued, since the refusal comes before the calendar would open.
  campoFechaCalculo()->setText("31/02/2024");
  ventana->handle(ventana, FXSEL(SEL_COMMAND, VentanaConsulta::ID_CALENDARIO), nullptr);
  EXPECT_EQ(cajas(), (Cajas{{"Fecha Calculo", "La fecha de cálculo no es una fecha válida"}}));
}

// ... and then the statement of that loan's movements.
TEST_F(ConsultaTest, ElDobleClicMuestraLasPrimerasDosAmortizaciones) {
  std::vector<std::string> estados;
  // One reply for each of the two double clicks that reach the statement. It notes the loan
  // reference at the moment the dialog runs, which shows that the statement is for the loan just
  // chosen.
  for (int i = 0; i < 2; ++i)
    respuestas.alEjecutar([&](FXDialogBox& d) -> FXuint {
      if (dynamic_cast<MovSocio_Window*>(&d)) estados.emplace_back(sReferenciaPrestamo);
      return 0;
    });
  // With no loan chosen the double click stops at the error box, so both replies remain for the
  // loop below.
  ventana->handle(prestamos(), FXSEL(SEL_DOUBLECLICKED, VentanaConsulta::ID_TABLAPRESTAMOS), nullptr);
  EXPECT_EQ(cajas(), (Cajas{{"ERROR", "No ha seleccionado el prestamo ..."}}));
  respuestas.cajas.clear();

  presta(socio, "PR00000001", 10000, 3);
  presta(socio, "PR00000002", 12000, 12);
  buscaSocio("00010000001");
  // The single click chooses the loan and the double click acts on it, the order in which a real
  // double click delivers them.
  for (int fila : {0, 1}) {
    eligePrestamo(fila);
    elige(VentanaConsulta::ID_TABLAPRESTAMOS, fila, SEL_DOUBLECLICKED);
  }
  // 10,000 in 3 parts is not exact: the first instalment takes the remainder, 3,334 + 3,333 +
  // 3,333 = 10,000. 12,000 in 12 divides evenly, so both amounts are 1,000.
  EXPECT_EQ(cajas(), (Cajas{{"Consulta", "Importe 1er Amort. = 3,334.00\n\nImporte 2da Amort. = 3,333.00"},
                            {"Consulta", "Importe 1er Amort. = 1,000.00\n\nImporte 2da Amort. = 1,000.00"}}));
  EXPECT_EQ(estados, (std::vector<std::string>{"PR00000001", "PR00000002"}));
}

// F4 opens the statement of the member shown, once there is one.
TEST_F(ConsultaTest, F4MuestraLosMovimientosDelSocio) {
  int abiertos = 0;
  // Counts only a dialog of the statement's type; a different one opening in its place would leave
  // the count at 0 and fail the last check.
  respuestas.alEjecutar([&](FXDialogBox& d) -> FXuint {
    abiertos += dynamic_cast<MovSocio_Window*>(&d) != nullptr;
    return 0;
  });
  ventana->handle(ventana, FXSEL(SEL_COMMAND, VentanaConsulta::ID_CONSULTAMOV), nullptr);
  EXPECT_EQ(abiertos, 0);
  buscaSocio("00010000001");
  ventana->handle(ventana, FXSEL(SEL_COMMAND, VentanaConsulta::ID_CONSULTAMOV), nullptr);
  EXPECT_EQ(abiertos, 1);
}

// F9 opens the chosen loan's portfolio breakdown; without a loan, nothing.
TEST_F(ConsultaTest, ElDesagregadoEsDelPrestamoElegido) {
  int abiertos = 0;
  respuestas.alEjecutar([&](FXDialogBox& d) -> FXuint {
    abiertos += dynamic_cast<Desagregadoprestamo_Window*>(&d) != nullptr;
    return 0;
  });
  ventana->handle(ventana, FXSEL(SEL_COMMAND, VentanaConsulta::ID_DESAGREGADO), nullptr);
  EXPECT_EQ(abiertos, 0);
  presta(socio, "PR00000001", 10000, 3);
  buscaSocio("00010000001");
  eligePrestamo(0);
  ventana->handle(ventana, FXSEL(SEL_COMMAND, VentanaConsulta::ID_DESAGREGADO), nullptr);
  EXPECT_EQ(abiertos, 1);
}

// F10 opens the collection work of the chosen loan for the member typed;
// with no member typed, nothing.
TEST_F(ConsultaTest, LaGestionEsDelPrestamoYSocioElegidos) {
  std::vector<std::string> abiertos;
  // Reads the member key and the first row while the dialog is open, since its table can only be
  // reached then. Other kinds of dialog add nothing to the list.
  const auto anota = [&](FXDialogBox& d) -> FXuint {
    if (auto* hub = dynamic_cast<Gestion_Window*>(&d))
      abiertos.push_back(std::string(sgClaveSocioInt) + " " + hub->tabla()->getItemText(0, 4).text());
    return 0;
  };
  respuestas.alEjecutar(anota);
  ventana->handle(ventana, FXSEL(SEL_COMMAND, VentanaConsulta::ID_GESTION), nullptr);
  EXPECT_TRUE(abiertos.empty());
  const long id = presta(socio, "PR00000001", 10000, 3);
  // Gives the loan one piece of collection work, so the first row of the dialog has a text to
  // recognise it by.
  ejecutaAdmin("insert into gestion (prestamoid, fechagestion, tipogestionid) values (" + std::to_string(id) +
               ", '2024-01-10', 3)");
  buscaSocio("00010000001");
  eligePrestamo(0);
  respuestas.alEjecutar(anota);
  ventana->handle(ventana, FXSEL(SEL_COMMAND, VentanaConsulta::ID_GESTION), nullptr);
  EXPECT_EQ(abiertos, std::vector<std::string>{"00010000001 Gestion Visita"});
}

// The folder is a member, so it exists before `SetUp` opens the window and remains until after
// `TearDown` has closed it.
class ConsultaImpresaTest : public ConsultaTest {
protected:
  CarpetaDeTrabajo carpeta;
};

TEST_F(ConsultaImpresaTest, SinPrestamoNoSeImprimeNada) {
  ventana->handle(ventana, FXSEL(SEL_COMMAND, VentanaConsulta::ID_IMPRIMIR), nullptr);
  EXPECT_EQ(cajas(), (Cajas{{"Error", "Debe seleccionar un prestamo del SOCIO."}}));
  EXPECT_EQ(carpeta.lee("reporte.txt"), "");
  EXPECT_EQ(carpeta.lee("bitacora"), "");
}

TEST_F(ConsultaImpresaTest, ElEstadoDelPrestamoVaAlSpooler) {
  const long id = presta(socio, "PR00000001", 3000, 3, "VIG", add_months(hoy, -3));
  // Paid two days after it was due, so the report line can show that it prints the payment date
  // and not the due date again.
  cuota(id, 1, add_months(hoy, -2), 1000, 60, 1000, 60, add_months(hoy, -2) + 2);
  cuota(id, 2, hoy - 1, 1000, 40);
  cuota(id, 3, add_months(hoy, 1), 1000, 20);
  buscaSocio("00010000001");
  eligePrestamo(0);
  ventana->handle(ventana, FXSEL(SEL_COMMAND, VentanaConsulta::ID_IMPRIMIR), nullptr);
  EXPECT_TRUE(cajas().empty());
  // The log holds the program and its arguments separated by tabs, so this checks the exact
  // command and that it ran once.
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
  const std::string reporte = carpeta.lee("reporte.txt");
  // Including the line ending in the search means nothing may follow the expected text. What comes
  // before it on the line is not checked.
  const auto contiene = [&reporte](const std::string& linea) {
    return reporte.find(linea + "\r\n") != std::string::npos;
  };
  EXPECT_TRUE(contiene("Socio: 00010000001  Nombre: María Elena López García  Prestamo: PR00000001"))
      << reporte;
  EXPECT_TRUE(contiene("Saldos a la Fecha: " + std::string(hoy.AsChar()) + " ")) << reporte;
  EXPECT_TRUE(contiene("       Monto:        3,000.00")) << reporte;
  // The 1,040.00 is the overdue instalment's 1,000 plus its 40 of interest; the paid one and next
  // month's add nothing.
  EXPECT_TRUE(contiene("  1 Vencidas:        1,040.00")) << reporte;
  EXPECT_TRUE(contiene("  1 " + dmy(add_months(hoy, -2)) + "        1,000.00 Pagada      " +
                       dmy(add_months(hoy, -2) + 2)))
      << reporte;
  EXPECT_TRUE(contiene("  2 " + dmy(hoy - 1) + "        1,000.00 Vencida    1 dias")) << reporte;
  // An instalment not yet due ends right after its amount, with no state and no days.
  EXPECT_TRUE(contiene("  3 " + dmy(add_months(hoy, 1)) + "        1,000.00")) << reporte;
  // Two rules of 49 dashes on consecutive lines mean that nothing was printed between them.
  EXPECT_TRUE(contiene(std::string(49, '-') + "\r\n" + std::string(49, '-'))) << "sin saldos";
}

TEST_F(ConsultaImpresaTest, UnArchivoQueNoSePuedeEscribirNoSeImprime) {
  const long id = presta(socio, "PR00000001", 3000, 3);
  cuota(id, 1, hoy - 1, 1000, 40);
  buscaSocio("00010000001");
  eligePrestamo(0);
  // A directory with the report's name makes opening the file for writing fail whatever the user's
  // permissions, so the test also works for a privileged user. The empty log then shows that
  // nothing was sent to the printer.
  ASSERT_EQ(mkdir((carpeta.ruta() + "/reporte.txt").c_str(), 0700), 0);
  ventana->handle(ventana, FXSEL(SEL_COMMAND, VentanaConsulta::ID_IMPRIMIR), nullptr);
  EXPECT_EQ(cajas(), (Cajas{{"Error", "No se pudo crear el archivo reporte.txt."}}));
  EXPECT_EQ(carpeta.lee("bitacora"), "");
}

}  // namespace
