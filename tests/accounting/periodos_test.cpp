#include <gtest/gtest.h>

#include <string>

#include "accounting/wcierre.h"
#include "accounting/wcierreejercicio.h"
#include "accounting/wdevengaintahorro.h"
#include "accounting/wdevengainteres.h"
#include "accounting/wdevengaintinversion.h"
#include "accounting/wpolizacierre.h"
#include "accounting/wprecierre.h"
#include "conperiodos.h"
#include "foundation/date.h"
#include "support/sucursales.h"

namespace {

const char* const kQ1 =
    "Antes de correr el proceso debio haber generado los precierres\n\nEsta Usted seguro de Correr el "
    "PROCESO "
    "\n\nQue generara la poliza de devengamiento de intereses ?";
const char* const kQ5 = "Esta Usted seguro de Correr el PROCESO ?";

class DevengamientoTest : public PeriodosTest {
protected:
  // Runs a dialog of the family with its dates typed, answering yes.
  template <class Dialogo>
  void devenga(const char* inicial, const char* final) {
    Dialogo dialogo(caja);
    dialogo.create();
    campoDe(&dialogo, "Fecha Inic.:")->setText(inicial);
    campoDe(&dialogo, "Fecha Final:")->setText(final);
    respuestas.respondeSi();
    manda(&dialogo, ProcesoPeriodo_Window::ID_ACEPTAR);
  }
  void precierre(const char* fecha) {
    PreCierre_Window dialogo(caja);
    dialogo.create();
    campoDe(&dialogo, "Fecha:")->setText(fecha);
    respuestas.respondeSi();
    manda(&dialogo, PreCierre_Window::ID_IMPRIME);
  }
};

// 12,000.00 at 18 % granted on 31 March: April's 30 days accrue 180.00,
// once; May's 31 days then add 186.00.
TEST_F(DevengamientoTest, UnPrestamoDevengaCadaDiaUnaSolaVez) {
  prestamo("PR01", 12000, 18, "2024-03-31", "2025-03-31");

  devenga<DevengaInteres_Window>("01/04/2024", "30/04/2024");
  EXPECT_EQ(cajasNuevas(),
            (Cajas{{"Devengar Intereses", kQ1},
                   {"Error en Validación",
                    "No se ha generado el precierre del periodo 04/2024: generelo antes de devengar"}}));
  EXPECT_EQ(consulta("select count(*) from polizas"), "0");

  precierre("30/04/2024");
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Pre-Corte", kQ5}, {"Pre-Corte", "Transacción Exitosa (con horas)"}}));
  devenga<DevengaInteres_Window>("01/04/2024", "30/04/2024");
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Devengar Intereses", kQ1},
                                  {"Intereses Devengados", "Transacción Exitosa (con horas)"}}));
  EXPECT_EQ(lineas("Devengamiento"), "1-06-01-00-00-00-00 180.00 0.00; 4-01-01-00-00-00-00 0.00 180.00");

  devenga<DevengaInteres_Window>("01/04/2024", "30/04/2024");
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Devengar Intereses", kQ1},
                                  {"Error en Validación", "No hay intereses por devengar al 30/04/2024"}}));
  EXPECT_EQ(consulta("select count(*) from polizas"), "1");

  precierre("31/05/2024");
  devenga<DevengaInteres_Window>("01/05/2024", "31/05/2024");
  EXPECT_EQ(consulta("select string_agg(interes::text, ' ' order by hasta) from devengo"), "180.00 186.00");
  EXPECT_EQ(consulta("select string_agg(p.fecha || ' ' || (select sum(debe) from movipolizas m where "
                     "m.referencia_pol = p.polizaid), '; ' order by p.polizaid) from polizas p"),
            "2024-04-30 180.00; 2024-05-31 186.00");
}

// 10,000.00 invested at 7.5 % on 1 April until 10 May: April accrues its
// 29 days after the deposit day (60.42), May only up to maturity (20.83),
// into the expense and the payable of the investment type.
TEST_F(DevengamientoTest, UnaInversionDevengaHastaSuVencimiento) {
  ejecutaAdmin(
      "insert into tipoinversion (tipoinversionid, desctipoinversion, cuentaintinver, cuentaintinvernocob) "
      "values ('PF', 'Plazo fijo', '5-01-02-00-00-00-00', '2-01-03-00-00-00-00');"
      "insert into inversion (socioid, tipoinversionid, referenciainversion, depositoinversion, "
      "fechainversion, "
      "fechavencimiento, tasainteresnormalinversion) select max(socioid), 'PF', 1, 10000, '2024-04-01', "
      "'2024-05-10', 7.5 from socio");
  precierre("30/04/2024");
  precierre("31/05/2024");
  devenga<DevengaInteresInversion_Window>("01/04/2024", "30/04/2024");
  devenga<DevengaInteresInversion_Window>("01/05/2024", "31/05/2024");
  EXPECT_EQ(lineas("Devengamiento"),
            "5-01-02-00-00-00-00 60.42 0.00; 2-01-03-00-00-00-00 0.00 60.42; "
            "5-01-02-00-00-00-00 20.83 0.00; 2-01-03-00-00-00-00 0.00 20.83");
}

// A savings contract at 6 % accrues on what the member holds of its
// product at the final date: deposits less withdrawals up to that date,
// leaving out a cancelled receipt, a later deposit and another product.
TEST_F(DevengamientoTest, UnContratoDeAhorroDevengaSobreElSaldoDelSocio) {
  ejecutaAdmin(
      "insert into tipomovimiento (tipomovimientoid, desctipomovimiento, aplicasaldo, tasainteres, "
      "cuentaintpagado, cuentadeposito) values "
      "('AV', 'Ahorro a la vista', 'S', 4, '5-01-01-00-00-00-00', '2-01-01-01-00-00-00'), "
      "('AI', 'Ahorro infantil', 'S', 4, '5-01-01-00-00-00-00', '2-01-01-02-00-00-00');"
      "insert into contrato (socioid, tipomovimientoid, fechacontrato, nocontrato, manejo, tasacontrato) "
      "select max(socioid), 'AV', '2024-04-01', 1, 0, 6 from socio");
  struct Movimiento {
    const char *tipo, *fecha, *deposito, *retiro, *estatus;
  };
  for (const Movimiento& m :
       {Movimiento{"AV", "2024-04-05", "10000", "0", "A"}, Movimiento{"AV", "2024-05-10", "2500", "0", "A"},
        Movimiento{"AV", "2024-05-12", "7000", "0", "C"}, Movimiento{"AV", "2024-05-20", "0", "1500", "A"},
        Movimiento{"AV", "2024-06-03", "900", "0", "A"}, Movimiento{"AI", "2024-05-02", "3000", "0", "A"}})
    ejecutaAdmin(std::string("do $$ declare p bigint := polizaautomatica('A1', '") + m.fecha +
                 "', 'caja'); c bigint; begin c := lineapolizaautomatica(p, '1-01-01-02-00-00-00', " +
                 m.deposito + ", " + m.retiro + ", 'caja'); perform lineapolizaautomatica(p, '" +
                 (m.tipo == std::string("AV") ? "2-01-01-01-00-00-00" : "2-01-01-02-00-00-00") + "', " +
                 m.retiro + ", " + m.deposito +
                 ", 'ahorro'); insert into movicaja (socioid, tipomovimientoid, polizaid, referenciacaja, "
                 "seriecaja, movipolizaid, estatusmovicaja, fecha, debe, haber) select max(socioid), '" +
                 m.tipo + "', p, 1, 'A1', c, '" + m.estatus + "', '" + m.fecha + "', " + m.deposito + ", " +
                 m.retiro + " from socio; end $$");

  const struct {
    const char *tipo, *fecha, *saldo;
  } saldos[] = {{"AV", "04/04/2024", "0.00"},     {"AV", "05/04/2024", "10000.00"},
                {"AV", "15/05/2024", "12500.00"}, {"AV", "31/05/2024", "11000.00"},
                {"AV", "", "11900.00"},           {"AI", "31/05/2024", "3000.00"}};
  for (const auto& s : saldos)
    EXPECT_EQ(consulta(std::string("select saldodemovr(max(socioid), '") + s.tipo + "', '" + s.fecha +
                       "', 0) from socio"),
              s.saldo)
        << s.tipo << " al " << s.fecha;

  // 11,000.00 x 6 % x 31 days (1 to 31 May) / 36000 = 56.8333...
  precierre("31/05/2024");
  devenga<DevengaInteresAhorro_Window>("01/05/2024", "31/05/2024");
  EXPECT_EQ(lineas("Devengamiento"), "5-01-01-00-00-00-00 56.83 0.00; 2-01-01-01-00-00-00 0.00 56.83");
  EXPECT_EQ(consulta("select saldo || ' ' || tasa || ' ' || desde || ' ' || hasta from devengo"),
            "11000.00 6.000000 2024-04-30 2024-05-31");
}

// Each accrual reads its final date as the final one, whichever order its
// function takes them in: with nothing to accrue each names that date.
TEST_F(DevengamientoTest, CadaDevengamientoLeeSuFechaFinal) {
  precierre("31/05/2024");
  cajasNuevas();
  const std::string nada = "No hay intereses por devengar al 31/05/2024";
  devenga<DevengaInteres_Window>("01/05/2024", "31/05/2024");
  devenga<DevengaInteresInversion_Window>("01/05/2024", "31/05/2024");
  devenga<DevengaInteresAhorro_Window>("01/05/2024", "31/05/2024");
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Devengar Intereses", kQ1},
                                  {"Error en Validación", nada},
                                  {"Devengar Intereses", kQ1},
                                  {"Error en Validación", nada},
                                  {"Devengar Intereses", kQ1},
                                  {"Error en Validación", nada}}));
}

class CierreTest : public PeriodosTest {
protected:
  void corre(int anio, int periodo, FXSelector boton) {
    Cierre_Window dialogo(caja);
    dialogo.create();
    campoDe(&dialogo, "Ejercicio:")->setText(FXStringVal(anio));
    campoDe(&dialogo, "Periodo:")->setText(FXStringVal(periodo));
    respuestas.respondeSi();
    manda(&dialogo, boton);
  }
  // What the server says to a voucher of the administrator's in April 2024
  // (rolled back when it is taken).
  std::string polizaDeAbril() {
    PGresult* r =
        PQexec(admin.get(), "begin; select polizaautomatica('A1', '2024-04-15', 'prueba'); rollback");
    std::string mensaje;
    if (PQresultStatus(r) == PGRES_FATAL_ERROR) mensaje = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    PQclear(r);
    PQclear(PQexec(admin.get(), "rollback"));
    return mensaje;
  }
};

TEST_F(CierreTest, AbreEnElEjercicioYPeriodoDeHoy) {
  Cierre_Window dialogo(caja);
  dialogo.create();
  const date hoy = today();
  EXPECT_EQ(campoDe(&dialogo, "Ejercicio:")->getText(), FXStringVal(hoy.year()));
  EXPECT_EQ(campoDe(&dialogo, "Periodo:")->getText(), FXStringVal(hoy.month()));
  EXPECT_EQ(campoDe(&dialogo, "Periodo:")->getNumColumns(), 2);
}

// The close stores the balances and shuts the period to vouchers; a second
// close is refused; reopening lets vouchers in again.
TEST_F(CierreTest, CerrarGuardaSaldosYCierraElPeriodoHastaQueSeAbre) {
  poliza("2024-04-10", "1-01-01-01-00-00-00", "4-03-00-00-00-00-00", "750");
  corre(2024, 4, Cierre_Window::ID_CIERRA);
  EXPECT_EQ(cajasNuevas(),
            (Cajas{{"Cierre de Periodo", kQ5}, {"Cierre", "Transacción Exitosa (con horas)"}}));
  EXPECT_EQ(
      consulta("select saldoinicial || ' ' || cargos || ' ' || abonos || ' ' || saldofinal from saldoperiodo "
               "where ejercicio = 2024 and periodo = 4 and cuentaid = '1-01-01-01-00-00-00'"),
      "85000.00 750.00 0.00 85750.00");
  EXPECT_EQ(
      consulta("select saldofinal from saldoperiodo where periodo = 4 and cuentaid = '4-03-00-00-00-00-00'"),
      "750.00");
  EXPECT_EQ(polizaDeAbril(), "El periodo 4/2024 esta cerrado");

  corre(2024, 4, Cierre_Window::ID_CIERRA);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Cierre de Periodo", kQ5},
                                  {"Error en Validación", "El periodo 4/2024 ya esta cerrado"}}));

  corre(2024, 4, Cierre_Window::ID_ABRE);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Abrir el Periodo", kQ5}, {"Cierre", "Transacción Exitosa (con horas)"}}));
  EXPECT_EQ(polizaDeAbril(), "");
  EXPECT_EQ(consulta("select estatus || ' ' || (usuarioid = '" + usuario + "') from periodo"), "A true");
}

TEST_F(CierreTest, AbrirUnPeriodoQueNoExisteLoDice) {
  corre(2030, 5, Cierre_Window::ID_ABRE);
  EXPECT_EQ(cajasNuevas(), (Cajas{{"Abrir el Periodo", kQ5},
                                  {"Error en Validación", "El periodo no existe: no hay nada que abrir"}}));
}

// A year with 5,000.00 of income and 3,000.00 of expenses.
class CierreEjercicioTest : public PeriodosTest {
protected:
  void SetUp() override {
    PeriodosTest::SetUp();
    if (HasFatalFailure()) return;
    poliza("2024-06-15", "1-01-01-01-00-00-00", "4-03-00-00-00-00-00", "5000");
    poliza("2024-07-15", "5-03-01-00-00-00-00", "1-01-01-01-00-00-00", "3000");
  }
  void cierra(const char* cuenta) {
    CierreEjercicio_Window dialogo(caja);
    dialogo.create();
    campoDe(&dialogo, "Fecha:")->setText("31/12/2024");
    if (cuenta) {
      auto* lista = busca<FXComboBox>(&dialogo);
      int posicion = -1;
      for (const auto& [clave, c] : Catalogo::Catalogo_Ctas)
        if (std::string(c.getCuentaID()).rfind(cuenta, 0) == 0) posicion = clave;
      lista->setCurrentItem(posicion);
      lista->getTarget()->handle(lista, FXSEL(SEL_COMMAND, lista->getSelector()), nullptr);
    }
    respuestas.respondeSi();
    manda(&dialogo, CierreEjercicio_Window::ID_ACEPTAR);
  }
  const Cajas kPregunta{
      {"Cerrar Ejercicio",
       "Para correr este proceso debe haber primeramente cerrado el periodo 12 del ejercicio\n\n"
       "Esta Usted seguro de Correr el PROCESO \n\nQue generara la poliza de cierre de Ejercicio ?"}};
  Cajas con(const char* titulo, const char* texto) {
    Cajas esperadas = kPregunta;
    esperadas.emplace_back(titulo, texto);
    return esperadas;
  }
};

TEST_F(CierreEjercicioTest, SeRehusaHastaQueElPeriodo12EsteCerradoYHayaCuenta) {
  cierra("3-02-03");
  EXPECT_EQ(cajasNuevas(),
            con("Error en Validación", "Debe cerrar primero el periodo 12 del ejercicio 2024"));
  ejecutaAdmin("insert into periodo (ejercicio, periodo, estatus) values (2024, 12, 'C')");
  cierra(nullptr);
  EXPECT_EQ(cajasNuevas(), con("Error en Validación", "No ha seleccionado la cuenta contable"));
  cierra("4-03");
  EXPECT_EQ(cajasNuevas(),
            con("Error en Validación",
                "La cuenta 4-03-00-00-00-00-00 es de resultados: elija una cuenta de capital"));
  EXPECT_EQ(consulta("select count(*) from polizas where periodo = 13"), "0");
}

// The result goes to the account chosen in period 13, and the next year
// opens with the balance sheet alone.
TEST_F(CierreEjercicioTest, LlevaElResultadoALaCuentaYAbreElSiguienteEjercicio) {
  ejecutaAdmin("insert into periodo (ejercicio, periodo, estatus) values (2024, 12, 'C')");
  cierra("3-02-03");
  EXPECT_EQ(cajasNuevas(), con("Cierre de Ejercicio", "Transacción Exitosa (con horas)"));
  EXPECT_EQ(
      lineas("Cierre del ejercicio"),
      "4-03-00-00-00-00-00 5000.00 0.00; 5-03-01-00-00-00-00 0.00 3000.00; 3-02-03-00-00-00-00 0.00 2000.00");
  EXPECT_EQ(consulta("select periodo || ' ' || fecha from polizas where concepto_poliza like 'Cierre%'"),
            "13 2024-12-31");
  // Period 1 of 2025 opens with each closing balance; results start at 0.
  EXPECT_EQ(consulta("select string_agg(rtrim(cuentaid) || '=' || saldo_inic_ejer, ' ' order by cuentaid) "
                     "from balanza('', '', 2025, 1) where cuentaid in ('1-01-01-01-00-00-00', "
                     "'3-02-03-00-00-00-00', '4-03-00-00-00-00-00', '5-03-01-00-00-00-00', "
                     "'3-02-01-00-00-00-00')"),
            "1-01-01-01-00-00-00=87000.00 3-02-01-00-00-00-00=210000.00 3-02-03-00-00-00-00=2000.00 "
            "4-03-00-00-00-00-00=0 5-03-01-00-00-00-00=0");
  // The opening balances balance: assets equal liabilities and capital.
  EXPECT_EQ(
      consulta("select sum(case when c.naturaleza = 'D' then s.saldo else -s.saldo end) from saldoinicial s "
               "join catalogo_ctas c using (cuentaid) where s.ejercicio = 2025 and c.identificacion <> '5'"),
      "0.00");
  // The closed year still reads as it was.
  EXPECT_EQ(
      consulta("select saldo_inic_ejer from balanza('', '', 2024, 1) where cuentaid = '1-01-01-01-00-00-00'"),
      "85000.00");

  cierra("3-02-03");
  EXPECT_EQ(cajasNuevas(), con("Error en Validación", "El ejercicio 2024 ya esta cerrado"));
}

// Two branches on the same chart; the other branch moved 400.00 from
// other income into its till in April 2024 (and cancelled another
// voucher), and this one posted 750.00 of its own.
class ConsolidacionTest : public PeriodosTest {
protected:
  void SetUp() override {
    PeriodosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaAdmin(sqlDosSucursales(nombreBase, std::getenv("PGHOST")));
    ejecutaAdmin("insert into norte.catalogo_ctas select * from centro.catalogo_ctas order by cuentaid");
    // The voucher helpers post in the branch the search path reaches.
    for (const char* importe : {"400", "99"})
      ejecutaAdmin(std::string("set search_path to norte, public; with p as (select polizaautomatica('N1', "
                               "'2024-04-10', 'norte') as id) select lineapolizaautomatica(id, "
                               "'1-01-01-01-00-00-00', ") +
                   importe + ", 0, 'x'), lineapolizaautomatica(id, '4-03-00-00-00-00-00', 0, " + importe +
                   ", 'x') from p; set search_path to public, centro");
    ejecutaAdmin(
        "update norte.polizas set cancelada = true where polizaid = (select max(polizaid) from "
        "norte.polizas)");
    poliza("2024-04-12", "1-01-01-01-00-00-00", "4-03-00-00-00-00-00", "750");
  }
  void corre() {
    PolizaCierre_Window dialogo(caja);
    dialogo.create();
    campoDe(&dialogo, "Fecha:")->setText("30/04/2024");
    respuestas.respondeSi();
    manda(&dialogo, PolizaCierre_Window::ID_ACEPTAR);
  }
  Cajas con(const char* titulo, const std::string& texto) {
    return {{"Generar Poliza de Consolidacion",
             "Para correr este proceso debe encontrarse en la sucursal 0\n\nEsta Usted seguro de Correr el "
             "PROCESO "
             "\n\nQue generara la poliza de consolidacion ?"},
            {titulo, texto}};
  }
};

TEST_F(ConsolidacionTest, TraeElPeriodoDeLasOtrasSucursalesUnaVez) {
  corre();
  EXPECT_EQ(cajasNuevas(), con("Poliza de Consolidación", "Transacción Exitosa (con horas)"));
  EXPECT_EQ(lineas("Consolidacion"), "1-01-01-01-00-00-00 400.00 0.00; 4-03-00-00-00-00-00 0.00 400.00");
  EXPECT_EQ(consulta("select serie || ' ' || fecha || ' ' || periodo from polizas where concepto_poliza like "
                     "'Consolidacion%'"),
            "A1 2024-04-30 4");
  corre();
  EXPECT_EQ(cajasNuevas(),
            con("Error en Validación", "La poliza de consolidacion del periodo 4/2024 ya fue generada"));
  EXPECT_EQ(consulta("select count(*) from polizas where concepto_poliza like 'Consolidacion%'"), "1");
}

TEST_F(ConsolidacionTest, SoloLaPrimeraSucursalLaGenera) {
  ejecutaAdmin(
      "update public.sucursales set posicion = posicion + 10;"
      "update public.sucursales set posicion = case esquema when 'norte' then 0 else 1 end");
  corre();
  EXPECT_EQ(cajasNuevas(),
            con("Error en Validación", "La poliza de consolidacion se genera solo en la sucursal Norte"));
  EXPECT_EQ(consulta("select count(*) from polizas where concepto_poliza like 'Consolidacion%'"), "0");
}

}  // namespace
