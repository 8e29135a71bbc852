#include "loans/wsolicitudprestamo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "foundation/date.h"
#include "foundation/parametros.h"
#include "loans/wamortizacion.h"
#include "members/bloquedomicilio.h"
#include "members/busqueda.h"
#include "support/captura.h"
#include "ventanaprestamos.h"

namespace {

using VentanaSolicitud = SolicitudPrestamo_Window;

// The loan window's code tables and members, the demo's states, cities and
// neighbourhoods, and the application window opened by a user with the
// keys given.
class SolicitudVentanaTest : public PrestamosVentanaTest {
protected:
  void SetUp() override {
    PrestamosVentanaTest::SetUp();
    if (HasFatalFailure()) return;
    std::ifstream archivo(std::string(TEST_SOURCE_DIR) + "/../db/demo/20-catalog.sql");
    ejecutaAdmin(std::string(std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()));
    ejecutaAdmin(
        "update empresa set clientesocio = 'Socio:';"
        "insert into domicilio (ciudadmexid, sujetoid, calle, codpostal, coloniaid, colonia)"
        " select 2, sujetoid, 'Hidalgo 5', 45010, 7, 'Ciudad Granja' from socio"
        " where clavesocioint = '00010000001';"
        "update sujeto set rfc = 'PELR800101AB1', curp = 'PELR800101MJCRNS01', edad = 45,"
        " fechanacimiento = '1980-01-01' where sujetoid = (select sujetoid from socio"
        " where clavesocioint = '00010000001');");
  }

  void abreSolicitud(const std::vector<std::string>& claves = {"0310"}) {
    abreCon(claves, Caja::ID_SOLICITUDPRESTAMO);
    solicitud = dynamic_cast<VentanaSolicitud*>(hija);
    ASSERT_NE(solicitud, nullptr);
  }

  // The member search answers with the key given.
  void eligeSocio(const char* clave) {
    respuestas.alEjecutar([clave](FXDialogBox&) -> FXuint {
      copiaCampo(sbusquedasocio, clave);
      return 1;
    });
    manda(VentanaSolicitud::ID_BUSQUEDASOCIO);
  }

  // An application of the first member that passes every check: type F,
  // guarantee AVL, 12 payments every 30 days from a delivery on 20/3/2025.
  void llenaTerminos(const char* monto = "24000") {
    eligeSocio("00010000001");
    elige("Tipo:", 0, VentanaSolicitud::ID_TIPOPRESTAMO);
    elige("Garantia:", 0, VentanaSolicitud::ID_TIPOGARANTIA);
    escribe("Monto:", monto);
    escribe("Empresa:", "Tejidos del Sur");
    escribe("A Cubrir en:", "12");
    escribe("Periodo de Dias:", "30");
    escribe("Entrega:", "20/03/2025");
    escribe("1er. Pago:", "19/04/2025");
    for (const char* escala : {"Tiempo en domicilio:", "En trabajo-negocio:", "Calificación Buro:"})
      elige(escala, 1);
    BloqueDomicilio* bloque = solicitud->domicilioTrabajo();
    campoDe(bloque, "          C.P.:")->setText("45010");
    bloque->handle(bloque, FXSEL(SEL_COMMAND, BloqueDomicilio::ID_CP), nullptr);
    campoDe(bloque, "        Calle:")->setText("Juarez 40");
  }

  // Saves the application on the form, which closes the window, and opens
  // it again on the stored application.
  void guardaYAbre(const std::vector<std::string>& claves = {"0310"}) {
    respuestas.respondeSi();
    manda(VentanaSolicitud::ID_AGREGAR);
    ASSERT_EQ(vistas(), (Cajas{{"Solicitud", "Registrar ?"}, {"Solicitud", "Transacción exitosa"}}));
    ASSERT_TRUE(ventanas().empty());
    otorga(claves);
    pulsa(Caja::ID_SOLICITUDPRESTAMO);
    ASSERT_EQ(ventanas().size(), 1u);
    hija = ventanas()[0];
    solicitud = dynamic_cast<VentanaSolicitud*>(hija);
    escribe("Solicitud:", "1");
    manda(VentanaSolicitud::ID_FIND);
    ASSERT_EQ(vistas(), Cajas{});
  }

  std::string nota(int cual) const { return todos<FXText>(hija)[cual]->getText().text(); }
  FXButton* boton(const char* texto) const {
    return busca<FXButton>(hija, [texto](FXButton* b) { return b->getText() == texto; });
  }
  void dobleClic(FXSelector id, FXTable* tabla, int fila) {
    FXTablePos pos{fila, 0};
    hija->handle(tabla, FXSEL(SEL_DOUBLECLICKED, id), &pos);
  }

  VentanaSolicitud* solicitud = nullptr;
};

// The command asks for its module; open, it opens no second window. A fresh
// window shows today, the next number and "Pendiente", and nothing of the
// applicant can be typed.
TEST_F(SolicitudVentanaTest, UnaSolaVentanaQueEmpiezaConUnaSolicitudNueva) {
  ingresaCon({"0401"});
  pulsa(Caja::ID_SOLICITUDPRESTAMO);
  EXPECT_EQ(cajas(), (Cajas{{"Acceso NO AUTORIZADO", "No tiene acceso a la opción ..."}}));
  EXPECT_TRUE(ventanas().empty());

  otorga({"0310"});
  pulsa(Caja::ID_SOLICITUDPRESTAMO);
  ASSERT_EQ(ventanas().size(), 1u);
  hija = ventanas()[0];
  pulsa(Caja::ID_SOLICITUDPRESTAMO);
  EXPECT_EQ(ventanas().size(), 1u);
  EXPECT_EQ(mdiArray[VentanaSolicitud::kBandera], 1);

  EXPECT_EQ(texto("Fecha:"), hoy());
  EXPECT_EQ(texto("Solicitud:"), "1");
  EXPECT_EQ(lista("Resolución:")->getCurrentItem(), 0);
  EXPECT_STREQ(lista("Resolución:")->getItemText(0).text(), "Pendiente");
  EXPECT_FALSE(boton("Genera Linea")->isEnabled());
  EXPECT_FALSE(boton("Genera Prestamo")->isEnabled());
  FXTabBook* libro = busca<FXTabBook>(hija);
  FXWindow* generales = libro->childAtIndex(1);
  const auto editables = todos<FXWindow>(generales, [](FXWindow* w) {
    return (dynamic_cast<FXTextField*>(w) || dynamic_cast<FXComboBox*>(w)) && w->isEnabled();
  });
  EXPECT_TRUE(editables.empty()) << editables.size() << " controles editables en Generales";

  for (int i = 0; i < libro->numChildren() / 2; ++i) {
    libro->setCurrent(i);
    capturaVentana(*hija, "solicitudprestamo-" + std::to_string(i) + ".png");
  }

  hija->handle(hija, FXSEL(SEL_COMMAND, FXMDIChild::ID_MDI_CLOSE), nullptr);
  EXPECT_EQ(mdiArray[VentanaSolicitud::kBandera], 0);
}

// Without a first payment its button derives one from the delivery date:
// the period in days, else the collection day next month, else the
// delivery itself.
TEST_F(SolicitudVentanaTest, ElPrimerPagoPorOmision) {
  abreSolicitud();
  struct Caso {
    const char* dias;
    const char* dia;
    const char* esperado;
  };
  for (const Caso& c :
       {Caso{"14", "0", "03/04/2025"}, Caso{"0", "5", "05/04/2025"}, Caso{"0", "0", "20/03/2025"}}) {
    escribe("Entrega:", "20/03/2025");
    escribe("Periodo de Dias:", c.dias);
    escribe("Dia cobro:", c.dia);
    escribe("1er. Pago:", "");
    manda(VentanaSolicitud::ID_CAL_PRIMERPAGO);
    EXPECT_EQ(texto("1er. Pago:"), c.esperado) << c.dias << " " << c.dia;
  }
  EXPECT_EQ(vistas(), Cajas{});
}

// The preview asks for amount, payments and a first payment; with them it
// shows one row per payment, and the last row's date as the last payment.
TEST_F(SolicitudVentanaTest, LaVistaPreviaDeLaTabla) {
  abreSolicitud();
  llenaTerminos();
  escribe("Monto:", "0");
  manda(VentanaSolicitud::ID_TABLAAMOR);
  EXPECT_EQ(vistas(),
            (Cajas{{"Error en Validación",
                    "Complete primeramente los datos para poder generar la tabla de amortizaciones"}}));
  escribe("Monto:", "24000");
  int filas = -1;
  std::string ultima;
  respuestas.alEjecutar([&](FXDialogBox& d) -> FXuint {
    FXTable* t = dynamic_cast<Amortizacion_Window&>(d).tabla();
    filas = t->getNumRows();
    ultima = filas ? t->getItemText(filas - 1, 1).text() : "";
    return 0;
  });
  manda(VentanaSolicitud::ID_TABLAAMOR);
  EXPECT_EQ(vistas(), Cajas{});
  EXPECT_EQ(filas, 12);
  EXPECT_FALSE(ultima.empty());
  EXPECT_EQ(texto("Ult. Pago:"), ultima);
}

// A new application asks first; "No" keeps the window. Saved, the window
// closes, and a find brings back what every tab held.
TEST_F(SolicitudVentanaTest, GuardarYBuscarDevuelvenCadaPestana) {
  abreSolicitud();
  llenaTerminos();
  const std::pair<const char*, const char*> valores[] = {
      {"Empresa:", "Tejidos del Sur"},
      {"Jefe:", "Marta Gil"},
      {"Sueldo:", "8000.00"},
      {"Sueldo Conyuge:", "1500.00"},
      {"Gastos Ordinarios:", "2500.00"},
      {"Otros Gastos:", "700.00"},
      {"Otros Abonos:", "300.00"},
      {"Valor Propiedades:", "350000.00"},
      {"Total Deudas:", "12000.00"},
      {"Dep. economicos:", "3"},
      {"Tasa Normal:", " 24.00"},
      {"Moratorio:", " 36.00"},
      {"Resultado:", "18/03/2025"},
      {"Folio No.:", "PRC-77"},
      {"No. de hect.:", "6"},
      {"Dia corte:", "10"},
      {"Porcentaje pago minimo:", "5"},
      {"Dia pago:", "20"},
      {"Gastos cobranza:", "150.50"},
      {"Acta No.:", "AC-12"},
      {"De Fecha:", "19/03/2025"},
  };
  for (const auto& [etiqueta, valor] : valores) escribe(etiqueta, valor);
  busca<FXCheckButton>(hija)->setCheck(TRUE);
  todos<FXText>(hija)[0]->setText("Visitado   ");
  todos<FXText>(hija)[1]->setText("Ingresos comprobados");
  todos<FXText>(hija)[3]->setText("Sin objeciones  ");
  elige("Resolución:", 1);

  respuestas.respondeNo();
  manda(VentanaSolicitud::ID_AGREGAR);
  EXPECT_EQ(vistas(), (Cajas{{"Solicitud", "Registrar ?"}}));
  ASSERT_EQ(ventanas().size(), 1u);
  guardaYAbre();

  for (const auto& [etiqueta, valor] : valores) EXPECT_EQ(texto(etiqueta), valor) << etiqueta;
  EXPECT_EQ(texto("Socio:"), "00010000001");
  EXPECT_EQ(texto("Apellidos:").substr(0, 5), "Perez");
  EXPECT_EQ(texto("Monto:"), "24000.00");
  EXPECT_EQ(texto("Entrega:"), "20/03/2025");
  EXPECT_EQ(texto("1er. Pago:"), "19/04/2025");
  EXPECT_EQ(texto("Total:"), "9500.00");
  EXPECT_EQ(campoDe(solicitud->domicilioTrabajo(), "        Calle:")->getText(), "Juarez 40");
  EXPECT_EQ(campoDe<FXComboBox>(solicitud->domicilioTrabajo(), "  Colonia:")->getCurrentItem(), 0);
  EXPECT_TRUE(busca<FXCheckButton>(hija)->getCheck());
  EXPECT_EQ(nota(0), "Visitado");
  EXPECT_EQ(nota(1), "Ingresos comprobados");
  EXPECT_EQ(nota(3), "Sin objeciones");
  for (const auto& [etiqueta, posicion] :
       std::vector<std::pair<const char*, int>>{{"Tipo:", 0},
                                                {"Garantia:", 0},
                                                {"Resolución:", 1},
                                                {"Tiempo en domicilio:", 1},
                                                {"Calificación Buro:", 1}})
    EXPECT_EQ(lista(etiqueta)->getCurrentItem(), posicion) << etiqueta;
  EXPECT_EQ(consulta("select empresatrabaja || ' ' || montosolicitado || ' ' || abonospropuestos || ' ' ||"
                     " resolucionid || ' ' || grupo || contratogrupo from solicitudprestamo"),
            "Tejidos del Sur 24000.00 12 1 0");

  // An existing application is written without a question.
  escribe("Jefe:", "Luis Gil");
  manda(VentanaSolicitud::ID_AGREGAR);
  EXPECT_EQ(vistas(), (Cajas{{"Solicitud", "Transacción exitosa"}}));
  EXPECT_TRUE(ventanas().empty());
  EXPECT_EQ(consulta("select count(*) || ' ' || max(jefedirecto) from solicitudprestamo"), "1 Luis Gil");
}

// Text longer than its column is refused naming the field; nothing is
// saved and the window stays open with what was typed.
TEST_F(SolicitudVentanaTest, UnTextoMasLargoQueSuColumnaSeRechazaSinGuardar) {
  abreSolicitud();
  llenaTerminos();
  const struct {
    const char* campo;
    std::string texto;
    const char* mensaje;
  } casos[] = {
      {"Empresa:", std::string(79, 'e') + "ón", "La empresa donde trabaja no puede pasar de 80 caracteres"},
      {"Jefe:", std::string(51, 'j'), "El jefe directo no puede pasar de 50 caracteres"},
      {"Acta No.:", std::string(32, '7'), "El número de acta no puede pasar de 31 caracteres"},
      {"Folio No.:", std::string(24, 'F'), "El folio PROCAMPO no puede pasar de 23 caracteres"},
  };
  for (const auto& caso : casos) {
    const std::string antes = texto(caso.campo);
    campoDe(hija, caso.campo)->setText(caso.texto.c_str());
    manda(VentanaSolicitud::ID_AGREGAR);
    EXPECT_EQ(vistas(), (Cajas{{"Error en Validación", caso.mensaje}})) << caso.campo;
    EXPECT_EQ(texto(caso.campo), caso.texto) << caso.campo;
    EXPECT_EQ(ventanas().size(), 1u) << caso.campo;
    EXPECT_EQ(consulta("select count(*) from solicitudprestamo"), "0") << caso.campo;
    campoDe(hija, caso.campo)->setText(antes.c_str());
  }
}

// A number that finds nothing says so and clears the window; so does a
// search closed without a choice.
TEST_F(SolicitudVentanaTest, UnNumeroDesconocidoLimpiaLaVentana) {
  abreSolicitud();
  eligeSocio("00010000001");
  escribe("Solicitud:", "77");
  manda(VentanaSolicitud::ID_FIND);
  EXPECT_EQ(vistas(), (Cajas{{"Solicitud", "Registro NO encontrado"}}));
  EXPECT_EQ(texto("Socio:"), "");
  EXPECT_EQ(texto("Solicitud:"), "1");
  respuestas.alEjecutar([](FXDialogBox&) -> FXuint { return 0; });
  manda(VentanaSolicitud::ID_BUSQUEDASOLICITUD);
  EXPECT_EQ(vistas(), (Cajas{{"Solicitud", "Registro NO encontrado"}}));
}

// Picking the member brings the person and home address, the group and its
// highest contract, the loan history, the last application's employer and
// figures, and the loans the member guarantees; committee and guaranteed
// loans of the member before are gone.
TEST_F(SolicitudVentanaTest, ElegirAlSocioLlenaLoQueSuExpedienteTrae) {
  guarda("PR00000001");
  const long avalado = guarda("PR00000002", "00010000002");
  ejecutaAdmin(
      sqlf("insert into avales (prestamoid, socioid, sujetoid, porcentajeavala, relacionconsocio, noaval)"
           " select %li, socioid, sujetoid, 100, 'Vecina', 1 from socio where clavesocioint = '00010000001';"
           "insert into solicitudingreso (nosolicitud, socioid, sujetoid, grupo) select 1, socioid, "
           "sujetoid, 'Las Rosas'"
           " from socio where clavesocioint = '00010000001';"
           "insert into comite (montodesde, montohasta, numero, titulo, nombre) select 0, 1000000, n, 'Vocal "
           "' || n, 'Nombre ' || n"
           " from generate_series(1, 7) n;",
           avalado));
  abreSolicitud();
  llenaTerminos();
  escribe("Sueldo:", "8000");
  guardaYAbre();
  EXPECT_EQ(solicitud->tablaComite()->getNumRows(), 5);
  EXPECT_EQ(solicitud->tablaComite()->getItemText(4, 1), "Vocal 5");
  ejecutaAdmin("update solicitudprestamo set contratogrupo = 7, grupo = 'Las Rosas'");

  eligeSocio("00010000002");
  EXPECT_EQ(solicitud->tablaComite()->getItemText(0, 1), "") << "el comite del socio anterior";
  EXPECT_EQ(solicitud->tablaAvalados()->getNumRows(), 0);
  EXPECT_EQ(texto("Grupo:"), "");
  EXPECT_EQ(texto("Contrato Grupal:"), "0");
  EXPECT_EQ(texto("Empresa:"), "");

  eligeSocio("00010000001");
  EXPECT_EQ(vistas(), Cajas{});
  EXPECT_EQ(texto("Nombre: ").substr(0, 4), "Rosa");
  EXPECT_EQ(texto("RFC:"), "PELR800101AB1");
  EXPECT_EQ(texto("Fech. Nac.:"), "01/01/1980");
  EXPECT_EQ(campoDe<FXComboBox>(hija, "  Colonia:")->getCurrentItem(), 0);
  EXPECT_NE(campoDe<FXComboBox>(hija, "  Municipio:")->getText().find("Zapopan"), -1);
  EXPECT_EQ(texto("Grupo:"), "Las Rosas");
  EXPECT_EQ(texto("Contrato Grupal:"), "7");
  EXPECT_EQ(texto("Prestamos Anteriores:"), "1");
  EXPECT_EQ(texto("Ult. Prestamo:"), "20/03/2025");
  EXPECT_EQ(lista("Cumplimiento:")->getCurrentItem(), 2) << "vencido desde abril de 2025";
  EXPECT_EQ(texto("Fecha Ingreso:"), "01/01/2020");
  EXPECT_EQ(texto("Empresa:"), "Tejidos del Sur");
  EXPECT_EQ(texto("Sueldo:"), "8000.00");
  ASSERT_EQ(solicitud->tablaAvalados()->getNumRows(), 1);
  EXPECT_EQ(solicitud->tablaAvalados()->getItemText(0, 5), "PR00000002");

  manda(VentanaSolicitud::ID_CLEAR);
  EXPECT_EQ(solicitud->tablaAvalados()->getNumRows(), 0);
}

// Look-ups of the work address and of the member's loans.
TEST_F(SolicitudVentanaTest, BusquedasDelDomicilioDeTrabajoYDelPrestamo) {
  abreSolicitud();
  manda(VentanaSolicitud::ID_BUSQUEDAPRESTAMO);
  EXPECT_EQ(vistas(), (Cajas{{"Error", "Debe capturar primeramente el socio."}}));
  BloqueDomicilio* bloque = solicitud->domicilioTrabajo();
  FXComboBox* colonias = campoDe<FXComboBox>(bloque, "  Colonia:");
  for (const auto& [cp, elegida] : std::vector<std::pair<const char*, int>>{{"99999", -1}, {"45010", 0}}) {
    campoDe(bloque, "          C.P.:")->setText(cp);
    bloque->handle(bloque, FXSEL(SEL_COMMAND, BloqueDomicilio::ID_CP), nullptr);
    EXPECT_EQ(colonias->getCurrentItem(), elegida) << cp;
  }
  EXPECT_EQ(vistas(),
            (Cajas{{"Error en Validación", "El Codigo Postal capturado no existe, Verifique !!!"}}));
}

// Incomes and expenses are totalled before the server works out the
// capacity and the share one payment takes of it; PROCAMPO figures are in
// cents and the amount handed over is the amount asked.
TEST_F(SolicitudVentanaTest, CapacidadDePagoYProcampo) {
  ejecutaAdmin("insert into parametrosprocampo values (1250, 1.5, 0.5, 2)");
  abreSolicitud();
  for (const auto& [etiqueta, valor] :
       std::vector<std::pair<const char*, const char*>>{{"Sueldo:", "8000"},
                                                        {"Sueldo Conyuge:", "1500"},
                                                        {"Otros Ingresos:", "0"},
                                                        {"Gastos Ordinarios:", "2500"},
                                                        {"Otros Gastos:", "700"},
                                                        {"Otros Abonos:", "300"},
                                                        {"Monto:", "24000"},
                                                        {"A Cubrir en:", "12"}})
    escribe(etiqueta, valor);
  manda(VentanaSolicitud::ID_CAPACIDADPAGO);
  const auto totales = todos<FXLabel>(hija, [](FXLabel* l) { return l->getText() == "Total:"; });
  ASSERT_EQ(totales.size(), 2u);
  EXPECT_EQ(dynamic_cast<FXTextField*>(totales[0]->getNext())->getText(), "9500.00");
  EXPECT_EQ(dynamic_cast<FXTextField*>(totales[1]->getNext())->getText(), "3500.00");
  EXPECT_EQ(texto("Capacidad Pago:"), "6000.00");
  EXPECT_EQ(texto("% Cap.Pago:"), "33.33");

  EXPECT_EQ(texto("Cred. x Hect.:"), "1250.00");
  escribe("No. de hect.:", "6");
  manda(VentanaSolicitud::ID_CALPROCAMPO);
  const auto montos = todos<FXLabel>(hija, [](FXLabel* l) { return l->getText() == "Monto:"; });
  ASSERT_EQ(montos.size(), 2u);
  EXPECT_EQ(dynamic_cast<FXTextField*>(montos[1]->getNext())->getText(), "7500.00");
  const std::vector<std::string> obtenidos = {texto("Com. x Hect.:"), texto("Com. x cheque:"),
                                              texto("Com. Asesor:"), texto("ENTREGADO:"), texto("Monto:")};
  EXPECT_EQ(obtenidos, (std::vector<std::string>{"112.50", "37.50", "150.00", "7237.50", "7237.50"}));
  EXPECT_EQ(vistas(), Cajas{});
}

// Incomes and expenses are amounts: "1,234.56" counts as such, and text
// that is not one is refused naming its field, the totals left as they
// were.
TEST_F(SolicitudVentanaTest, LosIngresosSonImportesOSeRechazan) {
  abreSolicitud();
  const char* campos[] = {"Sueldo",       "Sueldo Conyuge", "Otros Ingresos", "Gastos Ordinarios",
                          "Otros Gastos", "Otros Abonos"};
  for (const char* campo : campos) escribe((std::string(campo) + ":").c_str(), "1,234.56");
  escribe("Monto:", "24,000");
  escribe("A Cubrir en:", "12");
  manda(VentanaSolicitud::ID_CAPACIDADPAGO);
  EXPECT_EQ(vistas(), Cajas{});
  EXPECT_EQ(texto("Capacidad Pago:"), "0.00");
  for (const char* campo : campos) {
    escribe((std::string(campo) + ":").c_str(), "12abc");
    manda(VentanaSolicitud::ID_CAPACIDADPAGO);
    EXPECT_EQ(vistas(), (Cajas{{"Error en Validación", std::string("El campo \"") + campo +
                                                           "\" no tiene un importe válido: 12abc"}}));
    escribe((std::string(campo) + ":").c_str(), "1,234.56");
  }
  escribe("Sueldo:", "10,000.01");
  manda(VentanaSolicitud::ID_CAPACIDADPAGO);
  EXPECT_EQ(texto("Capacidad Pago:"), "8765.45");
}

// A deleted guarantor is refused when double-clicked; a double click on
// the committee opens nothing.
TEST_F(SolicitudVentanaTest, AvalesBorradosYLaTablaDelComite) {
  abreSolicitud();
  for (bool borrado : {false, true}) {
    cAval aval;
    aval.setNoAval(borrado ? 2 : 1);
    aval.setDeleted(borrado);
    solicitud->registro().Avales.Insertar(aval);
  }
  solicitud->ResizeTabla();
  dobleClic(VentanaSolicitud::ID_EDITAVAL, solicitud->tablaAvales(), 1);
  EXPECT_EQ(vistas(), (Cajas{{"Error", "El registro ya se encuentra borrado"}}));
  dobleClic(VentanaSolicitud::ID_COMITE, solicitud->tablaComite(), 0);
  EXPECT_EQ(vistas(), Cajas{});
  EXPECT_EQ(solicitud->tablaAvales()->getItemStipple(1, 1), STIPPLE_HORZ);
}

// Papers of a stored application reach the document server; unsaved, the
// guarantee control and the analysis say why not, and a sheet that was never
// stored is not replaced.
TEST_F(SolicitudVentanaTest, PapelesDeUnaSolicitudRegistrada) {
  abreSolicitud();
  manda(VentanaSolicitud::ID_GARANTIA);
  manda(VentanaSolicitud::ID_ANALISIS);
  manda(VentanaSolicitud::ID_IMPRIMIRSOLICITUD);
  EXPECT_EQ(
      vistas(),
      (Cajas{{"Error en Validación", "Debe registrar primeramente la solicitud para registrar las garantias"},
             {"Error en Validación", "Debe registrar primeramente la solicitud para imprimir un análisis"}}));
  llenaTerminos();
  guardaYAbre();
  const long id = solicitud->registro().getSolicitudPrestamoID();
  for (FXSelector documento = VentanaSolicitud::ID_IMPRIMIRSOLICITUD;
       documento <= VentanaSolicitud::ID_ANALISIS; ++documento)
    manda(documento);
  manda(VentanaSolicitud::ID_SUSTITUIRHOJA);
  EXPECT_EQ(vistas(), Cajas{});
  std::set<std::string> paginas;
  for (const std::string& pagina : bitacora(7)) paginas.insert(pagina);
  std::set<std::string> esperadas = {
      "http://docs.caja:3000/controldegarantias/crearcontroldegarantias/0/" + std::to_string(id),
      "http://docs.caja:3000/imprimiranalisis/imprimiranalisisc/1/1"};
  for (int n = 1; n <= 5; ++n)
    esperadas.insert("http://docs.caja:3000/imprimirsolprestamo/imprimirsolprestamoc/1/" + std::to_string(n));
  EXPECT_EQ(paginas, esperadas);
}

// "AUTORIZADO" enables the one generation that fits: a loan, showing its
// next reference, or a credit line when there is a limit. Each needs its
// module, is stored with the application, and happens once.
TEST_F(SolicitudVentanaTest, LaResolucionYLaGeneracion) {
  abreSolicitud();
  llenaTerminos();
  guardaYAbre({"0310", "0401"});
  FXButton* prestamo = boton("Genera Prestamo");
  FXButton* linea = boton("Genera Linea");
  elige("Resolución:", 2, VentanaSolicitud::ID_RESOLUCION);
  EXPECT_TRUE(prestamo->isEnabled());
  EXPECT_FALSE(linea->isEnabled());
  EXPECT_EQ(texto("Prestamo:"), "PR00000001");
  escribe("Limite de crédito:", "30000");
  manda(VentanaSolicitud::ID_RESOLUCION);
  EXPECT_FALSE(prestamo->isEnabled());
  EXPECT_TRUE(linea->isEnabled());
  escribe("Limite de crédito:", "0");
  manda(VentanaSolicitud::ID_RESOLUCION);

  manda(VentanaSolicitud::ID_GENERAPRESTAMO);
  EXPECT_EQ(vistas(), (Cajas{{"Acceso NO AUTORIZADO", "No tiene acceso a la opción ..."}}));
  otorga({"0310", "0401", "2972"});
  // The button stays enabled when the resolution goes back; it says why it
  // generates nothing.
  elige("Resolución:", 0, VentanaSolicitud::ID_RESOLUCION);
  EXPECT_TRUE(prestamo->isEnabled());
  for (FXSelector generacion : {VentanaSolicitud::ID_GENERAPRESTAMO, VentanaSolicitud::ID_GENERALINEA})
    manda(generacion);
  const std::pair<std::string, std::string> sinAutorizar = {
      "Error en Validación",
      "La solicitud no está autorizada: elija AUTORIZADO en \"Resolución:\" del Comité"};
  EXPECT_EQ(vistas(), (Cajas{sinAutorizar, sinAutorizar}));
  EXPECT_EQ(consulta("select count(*) from prestamos"), "0");
  elige("Resolución:", 2, VentanaSolicitud::ID_RESOLUCION);
  respuestas.respondeSi();
  manda(VentanaSolicitud::ID_GENERAPRESTAMO);
  EXPECT_EQ(vistas(), (Cajas{{"Prestamo", "Registrar ?"}, {"Prestamo", "Transacción exitosa"}}));
  EXPECT_EQ(consulta("select p.referenciaprestamo || ' ' || p.montoprestamo || ' ' || s.resolucionid"
                     " || ' ' || (select count(*) from amortizaciones a where a.prestamoid = p.prestamoid)"
                     " from prestamos p join solicitudprestamo s using (solicitudprestamoid)"),
            "PR00000001 24000.00 2 12");
  respuestas.respondeSi();
  manda(VentanaSolicitud::ID_GENERAPRESTAMO);
  EXPECT_EQ(vistas(), (Cajas{{"Prestamo", "Registrar ?"},
                             {"Error en Validación", "Ya se genero el credito de la solicitud 1"}}));
  EXPECT_EQ(consulta("select count(*) from prestamos"), "1");
}

// With a credit limit the application becomes a credit line, stored with
// the application's resolution; the line's reference shows in "Prestamo:".
TEST_F(SolicitudVentanaTest, UnaLineaDeCredito) {
  abreSolicitud();
  llenaTerminos();
  guardaYAbre({"0310", "2972"});
  escribe("Limite de crédito:", "30000");
  elige("Resolución:", 2, VentanaSolicitud::ID_RESOLUCION);
  respuestas.respondeSi();
  manda(VentanaSolicitud::ID_GENERALINEA);
  EXPECT_EQ(vistas(), (Cajas{{"Prestamo", "Registrar ?"}}));
  EXPECT_EQ(texto("Prestamo:"), "LC00000001");
  EXPECT_FALSE(boton("Genera Linea")->isEnabled());
  EXPECT_EQ(consulta("select count(*) || ' ' || max(s.resolucionid) || ' ' || max(s.limitedecredito)"
                     " from lineacredito l join solicitudprestamo s using (solicitudprestamoid)"),
            "1 2 30000.00");
}

// A member of a linked branch is read there whole: the member search
// leaves the branch's connection in use, and the group, loan history, last
// application and guaranteed loans come from that branch.
TEST_F(SolicitudVentanaTest, UnSocioDeOtraSucursalSeLeeEnSuSucursal) {
  ejecutaAdmin(
      "insert into norte.tiposocio values ('01', 'Ahorrador') on conflict do nothing;"
      "with p as (insert into norte.sujeto (paterno, materno, nombre) values ('Lopez', 'Mendoza', 'Juan')"
      "  returning sujetoid), s as (insert into norte.socio (sujetoid, tiposocioid, clavesocioint, fechaalta)"
      "  select sujetoid, '01', '00020000001', '2024-05-01' from p returning socioid, sujetoid)"
      " insert into norte.solicitudingreso (nosolicitud, socioid, sujetoid, grupo)"
      " select 1, socioid, sujetoid, 'Las Nortenas' from s;");
  abreSolicitud();
  respuestas.alEjecutar([this](FXDialogBox&) -> FXuint {
    enlazaSucursal();
    PQclear(PQexec(connR, "set search_path to public, norte"));
    copiaCampo(sbusquedasocio, "00020000001");
    return 1;
  });
  manda(VentanaSolicitud::ID_BUSQUEDASOCIO);
  EXPECT_EQ(vistas(), Cajas{});
  EXPECT_FALSE(bLocal);
  EXPECT_EQ(texto("Apellidos:"), "Lopez");
  EXPECT_EQ(texto("Grupo:"), "Las Nortenas");
  EXPECT_EQ(texto("Fecha Ingreso:"), "01/05/2024");
  manda(VentanaSolicitud::ID_CLEAR);
  EXPECT_TRUE(bLocal);
}

// Only a stored application is cancelled, after a question; cancelled, it
// is never saved again.
TEST_F(SolicitudVentanaTest, CancelarUnaSolicitudRegistrada) {
  abreSolicitud();
  manda(VentanaSolicitud::ID_CANCELAR);
  EXPECT_EQ(vistas(), Cajas{});
  llenaTerminos();
  guardaYAbre();
  respuestas.respondeNo();
  manda(VentanaSolicitud::ID_CANCELAR);
  respuestas.respondeSi();
  manda(VentanaSolicitud::ID_CANCELAR);
  EXPECT_EQ(
      vistas(),
      (Cajas{{"Solicitud", "CANCELAR"}, {"Solicitud", "CANCELAR"}, {"Solicitud", "Transacción exitosa"}}));
  EXPECT_EQ(consulta("select estatus from solicitudprestamo"), "2");
  manda(VentanaSolicitud::ID_AGREGAR);
  EXPECT_EQ(vistas(), (Cajas{{"Error en Validación", "La solicitud esta cancelada"}}));
  EXPECT_EQ(ventanas().size(), 1u);
}

}  // namespace
