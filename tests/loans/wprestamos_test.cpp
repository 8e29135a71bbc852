#include "loans/wprestamos.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/date.h"
#include "loans/wamortizacion.h"
#include "loans/wbusquedaprestamo.h"
#include "support/captura.h"
#include "ventanaprestamos.h"

namespace {

using W = Prestamos_Window;

// F3 opens one loan window, which shows a new loan; the credit-line list
// opens beside it and after it. A reference that finds nothing says so and
// gives the next free one again.
TEST_F(PrestamosVentanaTest, UnaSolaVentanaQueEmpiezaConUnPrestamoNuevo) {
  abre({"0401", "0401LI"});
  pulsa(Caja::ID_PRESTAMOS);
  EXPECT_EQ(ventanas().size(), 1u);
  pulsa(Caja::ID_LINEACREDITO);
  EXPECT_EQ(bitacora(1).size(), 1u) << "la lista de lineas se abre junto a la ventana";

  EXPECT_EQ(texto("Socio:"), "0001");
  EXPECT_EQ(texto("Ref.:"), "PR00000001");
  for (const char* fecha : {"Fech. Otorg.", "Fecha de Registro Buro:", "Fecha de Valuación Garantia"})
    EXPECT_EQ(texto(fecha), hoy()) << fecha;
  EXPECT_EQ(texto("Fecha 1er Pago:"), "");
  EXPECT_EQ(texto("Fecha Vencimiento:"), "");
  EXPECT_EQ(texto("Prestamo Redescontado con Fira:"), "NO");
  EXPECT_EQ(lista("Tipo:")->getNumItems(), 2);
  EXPECT_EQ(lista("Tipo:")->getCurrentItem(), -1);
  EXPECT_FALSE(lista("Formula Mora:")->isEnabled());
  EXPECT_TRUE(lista("Formula:")->isEnabled()) << "la empresa permite modificar tasas";

  FXTabBook* libro = busca<FXTabBook>(ventana);
  for (int i = 0; i < libro->numChildren() / 2; ++i) {
    libro->setCurrent(i);
    capturaVentana(*caja, "prestamos-" + std::to_string(i) + ".png");
  }

  escribe("Ref.:", "PR99999999");
  manda(W::ID_FIND);
  EXPECT_EQ(vistas(), (Cajas{{"Prestamo", "Registro NO encontrado"}}));
  EXPECT_EQ(texto("Ref.:"), "PR00000001");

  ventana->handle(ventana, FXSEL(SEL_COMMAND, FXMDIChild::ID_MDI_CLOSE), nullptr);
  EXPECT_EQ(mdiArray[32], 0);
  pulsa(Caja::ID_LINEACREDITO);
  EXPECT_EQ(bitacora(2).size(), 2u) << "cerrada la ventana, la lista se abre otra vez";
}

// Without a first payment the calendar button fills one in from the grant
// date: a period in days, else a day of the month next month, else the
// grant date itself.
TEST_F(PrestamosVentanaTest, ElPrimerPagoPorOmision) {
  abre({"0401"});
  struct Caso {
    const char* dias;
    const char* dia;
    const char* esperado;
  };
  for (const Caso& c : {Caso{"14", "0", "3/4/2025"}, Caso{"0", "10", "10/4/2025"},
                        Caso{"0", "0", "20/3/2025"}, Caso{"0", "31", "30/4/2025"}}) {
    escribe("Fech. Otorg.", "20/3/2025");
    escribe("Periodo de Dias:", c.dias);
    escribe("Dia cobro:", c.dia);
    escribe("Fecha 1er Pago:", "");
    manda(W::ID_CAL_PRIMERPAGO);
    EXPECT_EQ(texto("Fecha 1er Pago:"), c.esperado) << c.dias << " " << c.dia;
  }
  EXPECT_TRUE(respuestas.cajas.empty());
}

class CalendarioTest : public PrestamosVentanaTest {
protected:
  // The member, an amount of 12,000.00 of type F, 6 instalments every 30
  // days from a grant on 20/3/2025, first paid on 19/4/2025.
  void llena() {
    escribe("Socio:", "00010000001");
    escribe("M o n t o :", "12000");
    elige("Tipo:", 0, W::ID_TIPOPRESTAMO);
    elige("Estatus:", 0, W::ID_ESTATUS);
    elige("Condición:", 3);
    elige("Clasificación de credito:", 0);
    elige("Tipo de relacion:", 0);
    escribe("Fech. Otorg.", "20/03/2025");
    escribe("Amortizaciones:", "6");
    escribe("Periodo de Dias:", "30");
    escribe("Fecha 1er Pago:", "19/04/2025");
    elige("Garantia:", 0, W::ID_TIPOGARANTIA);
  }
  // The rows of the next table shown, and the date of its first.
  void tablaMostrada(int& filas, std::string& primera) {
    respuestas.alEjecutar([&](FXDialogBox& d) -> FXuint {
      FXTable* t = dynamic_cast<Amortizacion_Window&>(d).tabla();
      filas = t->getNumRows();
      primera = filas ? t->getItemText(0, 1).text() : "";
      return 0;
    });
  }
};

// Incomplete schedules are refused with one message; the weekly and
// fortnightly previews turn each typed instalment into 4 or 2 (times the
// months when the schedule is in months), the first a week or a fortnight
// after the grant; the form keeps the typed schedule, which "&Aceptar"
// stores.
TEST_F(CalendarioTest, LasVistasPreviasNoCambianElCalendarioQueSeGuarda) {
  abre({"0401"});
  escribe("Socio:", "00010000001");
  manda(W::ID_TABLAAMOR);
  EXPECT_EQ(vistas(), (Cajas{{"Error Validación", "Verifique y/o complete los datos del prestamo"}}));
  escribe("Socio:", "0001");
  manda(W::ID_SEMANAL);
  EXPECT_EQ(vistas(), (Cajas{{"Prestamo", "Verifique la clave del socio, socio NO ENCONTRADO."}}));

  llena();
  ASSERT_EQ(vistas(), Cajas{});
  EXPECT_EQ(texto("Fecha Vencimiento:"), "16/09/2025");
  struct Caso {
    FXSelector comando;
    const char* dias;
    const char* meses;
    int filas;
    const char* primera;
  };
  const Caso casos[] = {
      {W::ID_TABLAAMOR, "30", "0", 6, "19/04/2025"},
      {W::ID_SEMANAL, "30", "0", 24, "27/03/2025"},
      {W::ID_QUINCENAL, "30", "0", 12, "04/04/2025"},
      {W::ID_SEMANAL, "0", "3", 72, "27/03/2025"},
  };
  for (const Caso& c : casos) {
    escribe("Periodo de Dias:", c.dias);
    escribe("Meses:", c.meses);
    escribe("Dia cobro:", std::string(c.meses) == "0" ? "0" : "19");
    int filas = -1;
    std::string primera;
    tablaMostrada(filas, primera);
    manda(c.comando);
    EXPECT_EQ(vistas(), Cajas{}) << c.filas;
    EXPECT_EQ(filas, c.filas);
    EXPECT_EQ(primera, c.primera) << c.filas;
  }
  EXPECT_EQ(texto("Amortizaciones:"), "6");
  EXPECT_EQ(texto("Meses:"), "3");

  escribe("Periodo de Dias:", "30");
  escribe("Meses:", "0");
  escribe("Dia cobro:", "0");
  int filas = -1;
  std::string primera;
  tablaMostrada(filas, primera);
  manda(W::ID_QUINCENAL);
  respuestas.respondeSi();
  manda(W::ID_AGREGAR);
  EXPECT_EQ(vistas(), (Cajas{{"Prestamo", "Registrar ?"}, {"Prestamo", "Transacción exitosa"}}));
  EXPECT_EQ(consulta("select numero_de_amor || ' ' || dias_de_cobro || ' ' || fecha_1er_pago || ' ' ||"
                     " (select count(*) from amortizaciones a where a.prestamoid = p.prestamoid)"
                     " from prestamos p where referenciaprestamo = 'PR00000001'"),
            "6 30 2025-04-19 6");
}

// Every field saved comes back on a find, and the next save of the same
// loan updates it.
TEST_F(CalendarioTest, GuardarYBuscarDevuelvenCadaCampo) {
  abre({"0401"});
  llena();
  const std::pair<const char*, const char*> valores[] = {
      {"Tasa Normal:", "22.5"},
      {"Tasa Morat.:", "33"},
      {"% Comisión:", "1.5"},
      {"Ahorro Compromiso:", "500.00"},
      {"Monto:", "8000.00"},
      {"Autorización Buró/Circulo:", "BURO-123"},
      {"Fecha de Registro Buro:", "01/03/2025"},
      {" No. de Renovaciones:", "2"},
      {"Fecha de Valuación Garantia", "02/03/2025"},
      {"Prestamo Redescontado con Fira:", "SI"},
      {"Folio No.:", "FOL-9"},
      {"No. de hect.:", "10.5"},
      {"Cred. x Hect.:", "1000.00"},
      {"Com. x Hect.:", "200.00"},
      {"Com. x cheque:", "100.00"},
      {"Com. Asesor:", "300.00"},
      {"Dia Corte:", "15"},
      {"Porcentaje pago minimo:", "10"},
      {"Dia pago:", "25"},
      {"Gastos cobranza:", "150.25"},
      {"Limite crédito:", "20000.00"},
  };
  for (const auto& [etiqueta, valor] : valores) escribe(etiqueta, valor);
  escribe("Ref Linea:", "LC0001");
  elige("Tipo de cobro comisión:", 1, W::ID_TIPOCOBRO);
  elige("Finalidad:", 1, W::ID_FINALIDAD);
  lista("Clasificación de credito:")->setCurrentItem(1);
  lista("Tipo de relacion:")->setCurrentItem(1);
  lista("Condición:")->setCurrentItem(2);
  campoDe<FXCheckButton>(ventana, "Interes Anticipado:")->setCheck(TRUE);
  campoDe<FXCheckButton>(ventana, "Prestamo Formalizado:")->setCheck(TRUE);
  manda(W::ID_PRIMERPAGO);
  respuestas.respondeSi();
  manda(W::ID_AGREGAR);
  ASSERT_EQ(vistas(), (Cajas{{"Prestamo", "Registrar ?"}, {"Prestamo", "Transacción exitosa"}}));

  manda(W::ID_CLEAR);
  EXPECT_EQ(texto("Ref.:"), "PR00000002");
  escribe("Ref.:", "PR00000001");
  manda(W::ID_FIND);
  for (const auto& [etiqueta, valor] : valores) EXPECT_EQ(texto(etiqueta), valor) << etiqueta;
  EXPECT_EQ(texto("Socio:"), "00010000001");
  EXPECT_EQ(texto("Nombre:"), "Rosa Perez Luna");
  EXPECT_EQ(texto("Ref Linea:"), "LC0001");
  EXPECT_EQ(texto("M o n t o :"), "12000.00");
  EXPECT_EQ(texto("Fech. Otorg."), "20/03/2025");
  EXPECT_EQ(texto("Fecha 1er Pago:"), "19/04/2025");
  EXPECT_EQ(texto("Fecha Vencimiento:"), "16/09/2025");
  EXPECT_EQ(texto("Amortizaciones:"), "6");
  EXPECT_EQ(texto("Periodo de Dias:"), "30");
  const std::pair<const char*, int> listas[] = {
      {"Tipo:", 0},
      {"Finalidad:", 1},
      {"Estatus:", 0},
      {"Garantia:", 0},
      {"Tipo de cobro comisión:", 1},
      {"Formula:", 0},
      {"Condición:", 2},
      {"Clasificación de credito:", 1},
      {"Tipo de relacion:", 1},
  };
  for (const auto& [etiqueta, posicion] : listas)
    EXPECT_EQ(lista(etiqueta)->getCurrentItem(), posicion) << etiqueta;
  EXPECT_TRUE(campoDe<FXCheckButton>(ventana, "Interes Anticipado:")->getCheck());
  EXPECT_TRUE(campoDe<FXCheckButton>(ventana, "Prestamo Formalizado:")->getCheck());

  escribe("Autorización Buró/Circulo:", "BURO-456");
  respuestas.respondeSi();
  manda(W::ID_AGREGAR);
  EXPECT_EQ(vistas(),
            (Cajas{{"Prestamo", "Guardar cambios realizados ?"}, {"Prestamo", "Transacción exitosa"}}));
  EXPECT_EQ(consulta("select count(*) || ' ' || max(autorizacionburo) from prestamos"), "1 BURO-456");
}

// Text longer than its column is refused naming the field; no loan is
// stored.
TEST_F(CalendarioTest, UnTextoMasLargoQueSuColumnaSeRechazaSinGuardar) {
  abre({"0401"});
  llena();
  const struct {
    const char* campo;
    std::string texto;
    const char* mensaje;
  } casos[] = {
      {"Ref.:", std::string(19, 'R'), "La referencia del prestamo no puede pasar de 18 caracteres"},
      {"Ref Linea:", std::string(19, 'L'), "La referencia de la linea no puede pasar de 18 caracteres"},
      {"Autorización Buró/Circulo:", std::string(19, 'B') + "ró",
       "La autorización del buró no puede pasar de 20 caracteres"},
      {"Prestamo Redescontado con Fira:", "SI, 4", "El redescuento con Fira no puede pasar de 3 caracteres"},
      {"Folio No.:", std::string(24, 'F'), "El folio PROCAMPO no puede pasar de 23 caracteres"},
  };
  for (const auto& caso : casos) {
    const std::string antes = texto(caso.campo);
    escribe(caso.campo, caso.texto.c_str());
    manda(W::ID_AGREGAR);
    EXPECT_EQ(vistas(), (Cajas{{"Error en Validación", caso.mensaje}})) << caso.campo;
    EXPECT_EQ(consulta("select count(*) from prestamos"), "0") << caso.campo;
    escribe(caso.campo, antes.c_str());
  }
}

// A closed loan (status "008") can be neither saved nor given guarantors;
// "&Nuevo" lifts both locks. The member's guaranteed loans show beside it,
// and go when the form is cleared.
TEST_F(PrestamosVentanaTest, UnPrestamoCerradoNoSeGuardaYLosAvaladosSeVacian) {
  guarda("PR00000001", "00010000001", "008");
  const long avalado = guarda("PR00000002", "00010000002");
  ejecutaAdmin(
      sqlf("insert into avales (prestamoid, socioid, sujetoid, porcentajeavala, relacionconsocio, noaval)"
           " select %li, socioid, sujetoid, 100, 'Vecina', 1 from socio where clavesocioint = '00010000001'",
           avalado));
  abre({"0401"});
  escribe("Ref.:", "PR00000001");
  manda(W::ID_FIND);
  FXButton* aceptar = busca<FXButton>(ventana, [](FXButton* b) { return b->getText() == "Aceptar"; });
  std::vector<FXButton*> nuevos =
      todos<FXButton>(ventana, [](FXButton* b) { return b->getText() == "Nuevo"; });
  ASSERT_EQ(nuevos.size(), 2u);
  EXPECT_FALSE(aceptar->isEnabled());
  EXPECT_FALSE(nuevos[0]->isEnabled()) << "el de los avales";
  FXTable* avalados = ventana->tablaAvalados();
  ASSERT_EQ(avalados->getNumRows(), 1);
  EXPECT_STREQ(avalados->getItemText(0, 0).text(), "00010000002");
  EXPECT_STREQ(avalados->getItemText(0, 1).text(), "Ana Cruz Diaz");
  EXPECT_STREQ(avalados->getItemText(0, 2).text(), "12,000.00");
  EXPECT_STREQ(avalados->getItemText(0, 5).text(), "PR00000002");

  manda(W::ID_CLEAR);
  EXPECT_TRUE(aceptar->isEnabled());
  EXPECT_TRUE(nuevos[0]->isEnabled());
  EXPECT_EQ(avalados->getNumRows(), 0);
}

// Papers and pages of a stored loan go to the document server, encoded,
// also while the member's branch is linked; documents 1 to 4 are recorded
// as printed. Without a loan the command says so; the write-off needs its
// own right and reports what the server answers.
TEST_F(PrestamosVentanaTest, PapelesPaginasYCastigoDeUnPrestamoRegistrado) {
  abre({"0401"});
  manda(W::ID_IMPRIME_CONTRATO);
  manda(W::ID_CASTIGO);
  EXPECT_EQ(vistas(), (Cajas{{"Error en Validación",
                              "Debe registrar primeramente el prestamo para poder imprimir los formatos"},
                             {"Error en Validación", "Debe seleccionar el prestamo para castigarlo"}}));
  const long id = guarda("PR00000001");
  escribe("Ref.:", "PR00000001");
  manda(W::ID_FIND);
  enlazaSucursal();
  for (FXSelector documento = W::ID_IMPRIME_CONTRATO; documento <= W::ID_IMPRIME_FORMATO5; ++documento)
    manda(documento);
  manda(W::ID_GARANTIA);
  manda(W::ID_MINISTRACION);
  EXPECT_EQ(vistas(), Cajas{});
  // The browser starts in the background: the pages may log in any order.
  std::set<std::string> paginas;
  for (const std::string& pagina : bitacora(8)) paginas.insert(pagina);
  std::set<std::string> esperadas = {
      "http://docs.caja:3000/controldegarantias/crearcontroldegarantias/" + std::to_string(id) + "/0",
      "http://docs.caja:3000/ministrarprestamo/ministrar?referenciaprestamo=PR00000001"};
  for (int n = 1; n <= 6; ++n)
    esperadas.insert("http://docs.caja:3000/imprimirprestamo/imprimirprestamoc/" + std::to_string(n) +
                     "/PR00000001");
  EXPECT_EQ(paginas, esperadas);
  EXPECT_EQ(consulta("select string_agg(documento::text, ',' order by documento) from documentoimpreso"),
            "1,2,3,4");

  manda(W::ID_CASTIGO);
  EXPECT_EQ(vistas(), (Cajas{{"Acceso NO AUTORIZADO", "No tiene acceso a la opción ..."}}));
  otorga({"0401", "CASTIGO"});
  // Its voucher posts to the chart: the type's portfolio, reserve and
  // reserve expense accounts.
  ejecutaArchivo("db/demo/30-cuentas.sql");
  ejecutaAdmin(
      "update tipoprestamo set cuentaactivo = '1-03-02-01-00-00-00', cuentariesgocred = "
      "'1-05-01-00-00-00-00',"
      "  cuentariesgocredres = '5-02-00-00-00-00-00'");
  // Only a loan paid out is written off: this one by a voucher of the
  // voucher window that debits its portfolio account for it.
  ejecutaAdmin(
      "do $$ declare n record; z bigint; p prestamos; begin"
      "  select * into p from prestamos;"
      "  select * into n from rconspoliza(extract(year from p.fecha_otorga)::int,"
      "                                   extract(month from p.fecha_otorga)::int, 'D', 'ZZ', 'M');"
      "  z := spipoliza(n.referencia, 'ZZ', 'M', n.numero_poliza, extract(year from p.fecha_otorga)::int,"
      "                 extract(month from p.fecha_otorga)::int, '', p.fecha_otorga::text, 'D', '', '',"
      "                 'Entrega', '');"
      "  perform spimovipoliza(z, '1-03-02-01-00-00-00', '', '', p.montoprestamo, 0, '', '', 'Entrega',"
      "                        p.prestamoid);"
      "  perform spimovipoliza(z, '1-01-02-01-00-00-00', '', '', 0, p.montoprestamo, '', '', 'Entrega');"
      " end $$");
  manda(W::ID_CASTIGO);
  EXPECT_EQ(vistas(), (Cajas{{"Prestamo Castigado", "Transacción exitosa"}}));
  EXPECT_EQ(consulta("select claveestadocredito from prestamos"), "CAS");
  manda(W::ID_CASTIGO);
  EXPECT_EQ(vistas(), (Cajas{{"Error en Validación", "El prestamo PR00000001 no tiene saldo que castigar"}}));
}

// The loan look-up asks for the member first, then finds the loan picked.
TEST_F(PrestamosVentanaTest, LaBusquedaDePrestamoCargaElElegido) {
  guarda("PR00000001");
  abre({"0401"});
  escribe("Socio:", "");
  manda(W::ID_BUSQUEDAPRESTAMO);
  EXPECT_EQ(vistas(), (Cajas{{"Error", "Debe capturar primeramente el socio."}}));
  escribe("Socio:", "00010000001");
  respuestas.alEjecutar([](FXDialogBox& d) -> FXuint {
    auto& busqueda = dynamic_cast<BusquedaPrestamo_Window&>(d);
    busqueda.lista()->setCurrentItem(0);
    busqueda.handle(&busqueda, FXSEL(SEL_COMMAND, BusquedaPrestamo_Window::ID_LISTA), nullptr);
    return 1;
  });
  manda(W::ID_BUSQUEDAPRESTAMO);
  EXPECT_EQ(vistas(), Cajas{});
  EXPECT_EQ(texto("Ref.:"), "PR00000001");
  EXPECT_EQ(texto("Nombre:"), "Rosa Perez Luna");
}

// PROCAMPO: the programme amount from the hectares, the commissions at the
// programme's percentages, in cents, and the loan's amount what is handed
// over.
TEST_F(PrestamosVentanaTest, ElCalculoProcampoEnCentavos) {
  ejecutaAdmin("insert into parametrosprocampo values (1000, 2, 1, 3)");
  abre({"0401"});
  EXPECT_EQ(texto("Cred. x Hect.:"), "1000.00");
  struct Caso {
    const char* hectareas;
    const char* monto;
    const char* porHectarea;
    const char* cheque;
    const char* asesor;
    const char* entregado;
  };
  for (const Caso& c : {Caso{"10", "10000", "200.00", "100.00", "300.00", "9500.00"},
                        Caso{"0.333", "333", "6.66", "3.33", "9.99", "316.35"}}) {
    escribe("No. de hect.:", c.hectareas);
    manda(W::ID_CALPROCAMPO);
    const std::vector<std::string> obtenidos = {texto("Com. x Hect.:"), texto("Com. x cheque:"),
                                                texto("Com. Asesor:"), texto("ENTREGADO:"),
                                                texto("M o n t o :")};
    EXPECT_EQ(obtenidos,
              (std::vector<std::string>{c.porHectarea, c.cheque, c.asesor, c.entregado, c.entregado}))
        << c.hectareas;
  }
  // 1.5 ha at 1,000.05 is 1,500.075: half a cent goes up, as on the server.
  escribe("Cred. x Hect.:", "1000.05");
  escribe("No. de hect.:", "1.5");
  manda(W::ID_CALPROCAMPO);
  EXPECT_EQ(texto("ENTREGADO:"), "1425.08");
}

}  // namespace
