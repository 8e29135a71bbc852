#include "accounting/wpoliza.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <string>

#include "accounting/posicioncuenta.h"
#include "accounting/wbusqueda.h"
#include "accounting/wmovipolizas.h"
#include "accounting/wnavegapoliza.h"
#include "accounting/wpolizas.h"
#include "accounting/wprepoliza.h"
#include "foundation/conexiones.h"
#include "foundation/fecha.h"
#include "foundation/registro.h"
#include "foundation/sql.h"
#include "support/carpeta.h"
#include "ventanacontable.h"

namespace {

using Guion = std::function<FXuint(FXDialogBox&)>;

class VentanaPolizaTest : public VentanaContableTest {
protected:
  void SetUp() override {
    VentanaContableTest::SetUp();
    if (HasFatalFailure()) return;
    ventana = new Poliza_Window(area, nullptr);
    ventana->show();
    tabla = ventana->getTabla();
  }

  using VentanaContableTest::manda;
  void manda(FXSelector id) { VentanaContableTest::manda(ventana, id); }
  // A manual voucher of the day given with its next number.
  void numera(const char* fecha, const char* concepto) {
    elige(busca<FXComboBox>(ventana), 0);
    escribe(busca<cFecha>(ventana), fecha);
    manda(Poliza_Window::ID_SIGUIENTE);
    busca<FXText>(ventana)->setText(concepto);
  }
  // An amount field of the line dialog stands just after its caption.
  static FXTextField* importe(FXWindow* dialogo, const char* etiqueta) {
    FXLabel* titulo = busca<FXLabel>(dialogo, [etiqueta](FXLabel* l) { return l->getText() == etiqueta; });
    return titulo ? dynamic_cast<FXTextField*>(titulo->getPrev()) : nullptr;
  }
  // The line dialog filled as a user fills it, then "&Aceptar".
  static Guion linea(const char* cuenta, const char* debe, const char* haber) {
    return [=](FXDialogBox& d) -> FXuint {
      d.create();
      escribe(campoDe(&d, "Cuenta:"), cuenta);
      escribe(importe(&d, "   Debe:"), debe);
      escribe(importe(&d, "                        Haber:"), haber);
      escribe(campoDe(&d, "Descripción:"), "Traspaso");
      VentanaContableTest::manda(&d, MovPoliza_Window::ID_ACEPTAR);
      return 1;
    };
  }
  void agregaLinea(const char* cuenta, const char* debe, const char* haber) {
    respuestas.alEjecutar(linea(cuenta, debe, haber));
    manda(Poliza_Window::ID_NUEVOMOV);
  }
  void dobleClic(int fila) {
    FXTablePos posicion{fila, 1};
    ventana->handle(tabla, FXSEL(SEL_DOUBLECLICKED, Poliza_Window::ID_TABLA), &posicion);
  }
  std::string celda(int fila, int columna) { return tabla->getItemText(fila, columna).text(); }
  // The debit and credit totals, as they read left to right.
  std::string totales() {
    const auto etiquetas =
        todos<FXLabel>(ventana, [](FXLabel* l) { return (l->getFrameStyle() & FRAME_SUNKEN) != 0; });
    if (etiquetas.size() != 2) return "";
    return std::string(etiquetas[1]->getText().text()) + "|" + etiquetas[0]->getText().text();
  }
  // A stored voucher of 1101 against 2101 for the amount given.
  void guardaPoliza(const char* fecha, const char* importe) {
    numera(fecha, "Traspaso a ahorro");
    agregaLinea("1101", importe, "");
    agregaLinea("2101", "", importe);
    respuestas.respondeSi();
    manda(Poliza_Window::ID_ACEPTAR);
  }

  Poliza_Window* ventana = nullptr;
  FXTable* tabla = nullptr;
};

// An unbalanced voucher is refused before anything is stored; once its
// credit is mended it is stored with its lines and its log row, and
// "&Cancelar" asks before it cancels.
TEST_F(VentanaPolizaTest, DescuadradaNoSeGuardaCuadradaSiYSeCancela) {
  numera("15/3/2025", "Traspaso a ahorro");
  EXPECT_EQ(muestra(campoDe(ventana, "No.")), "1");
  agregaLinea("1101", "1,500.00", "");
  agregaLinea("2101", "", "1,499.99");
  EXPECT_EQ(celda(0, 1).substr(0, 4), "1101");
  EXPECT_EQ(celda(0, 2), "Caja chica");
  EXPECT_EQ(celda(0, 4), "1,500.00");
  EXPECT_EQ(celda(1, 1), "Traspaso");
  EXPECT_EQ(celda(2, 5), "1,499.99");
  EXPECT_EQ(celda(4, 0), "3");
  EXPECT_EQ(totales(), "     1,500.00|     1,499.99");

  manda(Poliza_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "La suma de cargos y abonos es diferente."}}));
  EXPECT_EQ(cuenta("polizas"), 0);
  EXPECT_EQ(cuenta("movipolizas"), 0);

  respuestas.alEjecutar(linea("2101", "", "1,500.00"));
  dobleClic(3);
  EXPECT_EQ(celda(2, 5), "1,500.00");
  respuestas.respondeNo();
  manda(Poliza_Window::ID_ACEPTAR);
  EXPECT_EQ(cuenta("polizas"), 0);
  respuestas.respondeSi();
  manda(Poliza_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(),
            (Cajas{{"Poliza", "Registrar ?"}, {"Poliza", "Registrar ?"}, {"Poliza", "Transacción exitosa"}}));
  EXPECT_EQ(
      valor("select numero_poliza || ' ' || serie || ' ' || tipo || ' ' || tipo_poliza || ' ' || ejercicio "
            "|| '-' || periodo || ' ' || fecha || ' ' || concepto_poliza from polizas"),
      "1 A1 P D 2025-3 2025-03-15 Traspaso a ahorro");
  EXPECT_EQ(
      valor("select string_agg(rtrim(cuentaid) || ' ' || debe || ' ' || haber, ',' order by nummovimiento)"
            " from movipolizas"),
      "1101 1500.00 0.00,2101 0.00 1500.00");
  EXPECT_EQ(valor("select string_agg((usuarioid = session_user) || accion, ',') from logpoliza"), "trueI");

  respuestas.respondeNo();
  manda(Poliza_Window::ID_CANCELAR);
  EXPECT_EQ(valor("select cancelada from polizas"), "f");
  respuestas.respondeSi();
  manda(Poliza_Window::ID_CANCELAR);
  EXPECT_EQ(cajas(), (Cajas{{"CANCELACIÓN", "Esta Usted seguro que desea CANCELAR la poliza ... ?"},
                            {"CANCELACIÓN", "Esta Usted seguro que desea CANCELAR la poliza ... ?"},
                            {"Poliza", "Transacción exitosa"}}));
  EXPECT_EQ(valor("select cancelada from polizas"), "t");
  EXPECT_EQ(
      valor("select string_agg((usuarioid = session_user) || accion, ',' order by fecha) from logpoliza"),
      "trueI,trueC");
}

// Found again, a cancelled voucher says so in its header and its lines are
// read-only: no line is added or opened (an unscripted dialog would fail
// the test). A new voucher starts without the mark.
TEST_F(VentanaPolizaTest, UnaPolizaCanceladaSeVeCanceladaYSusLineasNoCambian) {
  guardaPoliza("15/3/2025", "100");
  FXButton* agregar = busca<FXButton>(ventana, [](FXButton* b) { return b->getText() == "Agregar"; });
  const auto aviso = [this] { return etiquetaQueEmpiezaCon(ventana, "CANCELADA") != nullptr; };
  EXPECT_FALSE(aviso());
  respuestas.respondeSi();
  manda(Poliza_Window::ID_CANCELAR);
  EXPECT_TRUE(aviso());
  EXPECT_FALSE(agregar->isEnabled());

  manda(Poliza_Window::ID_NUEVO);
  EXPECT_FALSE(aviso());
  EXPECT_TRUE(agregar->isEnabled());

  elige(busca<FXComboBox>(ventana), 0);
  escribe(busca<cFecha>(ventana), "15/03/2025");
  escribe(campoDe(ventana, "No."), "1");
  manda(Poliza_Window::ID_BUSCAR);
  EXPECT_EQ(celda(0, 4), "100.00");
  EXPECT_TRUE(aviso());
  EXPECT_FALSE(agregar->isEnabled());
  cajas();
  manda(Poliza_Window::ID_NUEVOMOV);
  dobleClic(0);
  dobleClic(4);
  EXPECT_EQ(cajas(), Cajas{});
  EXPECT_EQ(valor("select count(*) from movipolizas"), "2");
}

// A new voucher, fresh or from a template, has no id: cancelling and
// printing wait until it is stored, and a voucher written with nothing
// changed is never reported as stored.
TEST_F(VentanaPolizaTest, UnaPolizaNuevaNoCancelaNiImprimeLaAnterior) {
  guardaPoliza("15/3/2025", "100");
  ASSERT_EQ(cuenta("polizas"), 1);
  cajas();
  manda(Poliza_Window::ID_NUEVO);
  EXPECT_EQ(poliza.getPolizaID(), 0);
  manda(Poliza_Window::ID_CANCELAR);
  manda(Poliza_Window::ID_IMPRIMIR);
  EXPECT_EQ(cajas(), Cajas{});
  EXPECT_EQ(valor("select cancelada from polizas"), "f");

  const std::string plantilla = consulta(
      "insert into prepolizas (serie, tipo_poliza, concepto_poliza) values ('A1', 'D', 'Nomina') "
      "returning prepolizaid");
  ASSERT_EQ(plantilla, "1");
  ejecuta(
      "insert into premovipolizas (prepolizaid, cuentaid, debe, haber) values (1, '1101', 900, 0), "
      "(1, '2101', 0, 900)");
  respuestas.alEjecutar([](FXDialogBox& d) -> FXuint {
    auto& picker = dynamic_cast<PrePoliza_Window&>(d);
    picker.getPrePolizas()->setCurrentItem(0);
    VentanaContableTest::manda(&picker, PrePoliza_Window::ID_ACEPTAR);
    return 1;
  });
  manda(Poliza_Window::ID_PREPOLIZA);
  EXPECT_EQ(lprepolizaid, 1);
  EXPECT_EQ(poliza.getPolizaID(), 0);
  EXPECT_EQ(celda(2, 5), "900.00");
  EXPECT_EQ(busca<FXText>(ventana)->getText(), "Nomina");
  manda(Poliza_Window::ID_CANCELAR);
  manda(Poliza_Window::ID_IMPRIMIR);
  EXPECT_EQ(cajas(), Cajas{});

  respuestas.respondeSi();
  manda(Poliza_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Poliza", "Registrar ?"}, {"Poliza", "Transacción exitosa"}}));
  EXPECT_EQ(cuenta("polizas"), 2);
  EXPECT_EQ(valor("select count(*) from movipolizas where debe = 900 or haber = 900"), "2");
}

// The line dialog refuses an accumulating account, rounds what is typed to
// cents, and starts a new line cleared: it never inherits the loan of the
// line handled before.
TEST_F(VentanaPolizaTest, ElMovimientoRechazaAcumulablesYRedondeaACentavos) {
  movipoliza.setPrestamoID(7);
  struct Caso {
    const char* cuenta;
    const char* debe;
    const char* mensaje;
  } rechazados[] = {
      {"1100", "100", "La cuenta no es afectable.\nDebe seleccionar una cuenta afectable."},
      {"1101", "0.004", "No ha especificado la cantidad del cargo ó abono"},
      {"1101", "12x", "El campo \"Debe\" no tiene un importe válido: 12x"},
      {"1101-toda-una-cuenta-larga", "5", "La cuenta no puede pasar de 24 caracteres"},
  };
  MovPoliza_Window nueva(ventana, poliza, -1);
  nueva.create();
  for (const Caso& caso : rechazados) {
    escribe(campoDe(&nueva, "Cuenta:"), caso.cuenta);
    escribe(importe(&nueva, "   Debe:"), caso.debe);
    manda(&nueva, MovPoliza_Window::ID_ACEPTAR);
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", caso.mensaje}})) << caso.cuenta << " " << caso.debe;
    EXPECT_TRUE(cPoliza::MoviPolizas.empty());
  }
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint {
    copiaCampo(sbusqueda, ("2101" + std::string(20, ' ')).c_str());
    return 1;
  });
  manda(&nueva, MovPoliza_Window::ID_BUSCAR);
  EXPECT_EQ(nueva.getCuentas()->getCurrentItem(), posicionCuenta(("2101" + std::string(20, ' ')).c_str()));
  escribe(campoDe(&nueva, "Cuenta:"), "1101");
  escribe(importe(&nueva, "   Debe:"), "1,234.567");
  manda(&nueva, MovPoliza_Window::ID_ACEPTAR);
  EXPECT_EQ(cajas(), Cajas{});
  ASSERT_EQ(cPoliza::MoviPolizas.size(), 1u);
  const cMoviPolizas& guardada = cPoliza::MoviPolizas.at(0);
  EXPECT_EQ(guardada.getDebe().sql(), "1234.57");
  EXPECT_EQ(std::string(guardada.getCuentaID()), "1101" + std::string(20, ' '));
  EXPECT_EQ(guardada.getPrestamoID(), 0);
  EXPECT_EQ(nueva.getCuentas()->getCurrentItem(), posicionCuenta(guardada.getCuentaID()));
}

// A line whose account the cache lacks shows no name, not another
// account's; deleting a line keeps it with zero amounts.
TEST_F(VentanaPolizaTest, UnaCuentaFueraDelCatalogoNoMuestraNombre) {
  agregaLinea("1101", "10", "");
  cMoviPolizas ajena = cPoliza::MoviPolizas.at(0);
  ajena.setCuentaID("9999");
  cPoliza::MoviPolizas[1] = ajena;
  dobleClic(40);  // far below the lines: opens nothing, redraws
  EXPECT_EQ(celda(2, 1), "9999");
  EXPECT_EQ(celda(2, 2), "");
  EXPECT_EQ(celda(0, 2), "Caja chica");

  respuestas.respondeSi();
  respuestas.alEjecutar([](FXDialogBox& d) -> FXuint {
    VentanaContableTest::manda(&d, MovPoliza_Window::ID_BORRAR);
    return 1;
  });
  dobleClic(0);
  EXPECT_TRUE(cPoliza::MoviPolizas.at(0).Deleted());
  EXPECT_EQ(celda(0, 4), "0.00");
}

// Browsing: the navigation lists a period's vouchers and opens the one
// picked; next and previous stop at the ends. The search lists a date's
// vouchers of a kind and opens the one clicked.
TEST_F(VentanaPolizaTest, NavegaBuscaYRecorreLasPolizas) {
  const date dia(7, 3, 2025);
  posta(dia, 100, 100);
  posta(dia, 250, 250);
  ejecuta(
      "update polizas set concepto_poliza = 'Deposito de ahorro en ventanilla numero 2' where numero_poliza "
      "= 2");

  respuestas.alEjecutar([](FXDialogBox& d) -> FXuint {
    auto& navega = dynamic_cast<NavegaPoliza_Window&>(d);
    escribe(campoDe(&navega, "Ejercicio:"), "2025");
    escribe(campoDe(&navega, "Periodo:"), "3");
    elige(busca<FXComboBox>(&navega), 4);  // <TODAS>
    VentanaContableTest::manda(&navega, NavegaPoliza_Window::ID_BUSCAR);
    FXTable* filas = navega.getTabla();
    EXPECT_EQ(filas->getNumRows(), 2);
    EXPECT_EQ(filas->getItemText(0, 0), "07/03/2025");
    EXPECT_EQ(filas->getItemText(0, 1), "A1");
    EXPECT_EQ(filas->getItemText(0, 3), "Diario");
    filas->setCurrentItem(0, 0);
    VentanaContableTest::manda(&navega, NavegaPoliza_Window::ID_ACEPTAR);
    return 1;
  });
  manda(Poliza_Window::ID_NAVEGA);
  EXPECT_EQ(muestra(campoDe(ventana, "No.")), "1");
  EXPECT_EQ(celda(0, 4), "100.00");
  EXPECT_EQ(muestra(campoDe(ventana, "Ult.Modifico")), valor("select session_user"));

  manda(Poliza_Window::ID_POLIZAANT);
  EXPECT_EQ(cajas(), (Cajas{{"Poliza", "Esta es la Primera poliza"}}));
  manda(Poliza_Window::ID_POLIZASIG);
  EXPECT_EQ(muestra(campoDe(ventana, "No.")), "2");
  manda(Poliza_Window::ID_POLIZASIG);
  EXPECT_EQ(cajas(), (Cajas{{"Poliza", "Esta es la ultima poliza"}}));
  EXPECT_EQ(muestra(campoDe(ventana, "No.")), "2");

  manda(Poliza_Window::ID_NUEVO);
  elige(busca<FXComboBox>(ventana), 0);
  escribe(busca<cFecha>(ventana), "07/03/2025");
  respuestas.alEjecutar([](FXDialogBox& d) -> FXuint {
    FXList* lista = dynamic_cast<BusquedaPoliza_Window&>(d).getLista();
    EXPECT_EQ(lista->getNumItems(), 2);
    EXPECT_EQ(lista->getItemText(0), "000001 000001-A1 07/03/2025            Poliza Aut. de caja");
    EXPECT_EQ(lista->getItemText(1), "000002 000002-A1 07/03/2025 Deposito de ahorro en ventanil");
    lista->setCurrentItem(1);
    VentanaContableTest::manda(&d, BusquedaPoliza_Window::ID_LISTA);
    VentanaContableTest::manda(&d, BusquedaPoliza_Window::ID_ACEPTAR);
    return 1;
  });
  manda(Poliza_Window::ID_BUSQUEDA);
  EXPECT_EQ(lnumero_poliza, 2);
  EXPECT_EQ(celda(0, 4), "250.00");
  EXPECT_EQ(cajas(), Cajas{});
}

// In a folder of its own, where the report file is written and the
// stand-in spooler and browser log what they are handed.
class ImpresionPolizaTest : public VentanaPolizaTest {
protected:
  void SetUp() override {
    VentanaPolizaTest::SetUp();
    std::strcpy(gHost, "docs.local");
    std::strcpy(gPort, "3000");
  }
  void TearDown() override {
    unsetenv("STANDIN_LENTO");
    VentanaPolizaTest::TearDown();
  }
  CarpetaDeTrabajo carpeta;
};

// With the text format the report file holds the voucher's text and the
// spooler gets it; otherwise the browser gets the voucher's page.
TEST_F(ImpresionPolizaTest, ImprimeElTextoOAbreLaPagina) {
  guardaPoliza("15/3/2025", "100");
  cajas();
  const std::string id = std::to_string(poliza.getPolizaID());
  // The spooler and the browser are started without being waited for: the
  // page is asked for once the spooler's line is there, so the order of the
  // lines is fixed however slow the spooler is.
  setenv("STANDIN_LENTO", "lpr", 1);
  gFormatoPoliza = 1;
  respuestas.respondeSi();
  manda(Poliza_Window::ID_IMPRIMIR);
  EXPECT_EQ(cajas(), (Cajas{{"Imprimir", "Desea realizar la Impresión de la Poliza ?"}}));
  EXPECT_EQ(carpeta.lee("reporte.txt"), valor("select formatopoliza(" + id + ")"));
  EXPECT_NE(carpeta.lee("reporte.txt").find("Caja chica"), std::string::npos);
  EXPECT_EQ(carpeta.bitacora(1), "lpr\t-l\treporte.txt\n");

  gFormatoPoliza = 0;
  respuestas.respondeNo();
  manda(Poliza_Window::ID_IMPRIMIR);
  respuestas.respondeSi();
  manda(Poliza_Window::ID_IMPRIMIR);
  EXPECT_EQ(carpeta.bitacoraOrdenada(2),
            "lpr\t-l\treporte.txt\nmozilla-firefox\thttp://docs.local:3000/imprimirpoliza/imprimirpolizac/" +
                id + "\n");
}

}  // namespace
