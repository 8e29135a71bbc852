/*
 * Drives the PROCAMPO loan window and its pay-off dialog as a teller would, then checks fields,
 * message boxes, printed text and database rows. Fields are found by their captions, commands are
 * sent straight to the window, and no event loop runs. Message boxes are answered from a script
 * and recorded in order, so answers are queued before the command that asks and the record is
 * cleared before each new comparison. One fixture opens the window on an empty loan table; a
 * second, built on it, starts from a loan already saved, found again and handed over.
 */
#include "procampo/wprocampo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "catalog/catalogo.h"
#include "foundation/dialogos.h"
#include "foundation/parametros.h"
#include "loans/catalogo_prestamos.h"
#include "members/bloquedomicilio.h"
#include "procampo/procampo.h"
#include "procampo/wpagoprocampo.h"
#include "procampobd.h"
#include "support/carpeta.h"
#include "support/ventanas.h"

namespace {

using W = ProCampo_Window;

// The loan window over the PROCAMPO demo data, run in a folder of its own
// where "reporte.txt" is written and the stand-in spooler logs its
// arguments.
class ProCampoVentanaTest : public ProCampoBDTest {
protected:
  // The order matters: the base puts the demo rows in, the catalogs are loaded from them, and only
  // then is the window built. After a fatal failure in the base nothing more is set up, and
  // ventana stays null.
  void SetUp() override {
    ProCampoBDTest::SetUp();
    if (HasFatalFailure()) return;
    Catalogo::LoadTipoPrestamo();
    Catalogo::LoadEstadosMex();
    Catalogo::LoadTipoAsentamientos();
    // These globals get the same cash account and series that the base stored for this user in
    // parametros, so program and server agree on them.
    copiaCampo(gcuentacaja, kCajaGeneral);
    copiaCampo(serie_user, "PR");
    ventana = new ProCampo_Window(app.getRootWindow());
    ventana->create();
  }
  void TearDown() override {
    // The window goes before the base tears down what lies under it. If SetUp stopped early the
    // pointer is null and delete does nothing.
    delete ventana;
    ProCampoBDTest::TearDown();
  }

  // Runs the command's handler at once, so its results can be checked on the next line.
  void manda(FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }
  FXTextField* campo(const char* etiqueta) const {
    FXTextField* f = campoDe(ventana, etiqueta);
    EXPECT_NE(f, nullptr) << etiqueta;
    return f;
  }
  // Date fields and the net amount stand in a frame with their button.
  FXTextField* enMarco(const char* etiqueta) const {
    // The caption must match to the letter, spaces and colon included. The field is the first
    // child of the frame that follows the label; the result is null if there is no such label or
    // that child is not a text field.
    FXLabel* l = busca<FXLabel>(ventana, [etiqueta](FXLabel* x) { return x->getText() == etiqueta; });
    return l ? dynamic_cast<FXTextField*>(l->getNext()->getFirst()) : nullptr;
  }
  std::string texto(const char* etiqueta) const { return campo(etiqueta)->getText().text(); }
  std::string textoEnMarco(const char* etiqueta) const { return enMarco(etiqueta)->getText().text(); }
  void pon(const char* etiqueta, const char* valor) { campo(etiqueta)->setText(valor); }
  FXComboBox* asesores() const { return campoDe<FXComboBox>(ventana, "Asesor:"); }
  FXButton* boton(const char* texto) const {
    return busca<FXButton>(ventana, [texto](FXButton* b) { return b->getText() == texto; });
  }
  // Every text field right after a caption, in layout order.
  static std::vector<FXTextField*> trasEtiqueta(const FXWindow* raiz, const char* etiqueta) {
    // Matches on the sibling just before the field, so it finds the same caption in both tabs, and
    // a second field after the same label is left out.
    return todos<FXTextField>(raiz, [etiqueta](FXTextField* f) {
      auto* l = dynamic_cast<FXLabel*>(f->getPrev());
      return l && l->getText() == etiqueta;
    });
  }
  std::vector<BloqueDomicilio*> bloques() const { return todos<BloqueDomicilio>(ventana); }
  // Setting the text from code sends no message, so the search that typing a postal code would
  // start is sent by hand.
  void buscaCP(BloqueDomicilio* bloque, const char* cp) {
    campoDe(bloque, "          C.P.:")->setText(cp);
    bloque->handle(bloque, FXSEL(SEL_COMMAND, BloqueDomicilio::ID_CP), nullptr);
  }
  using Cajas = std::vector<std::pair<std::string, std::string>>;
  // Reduces the recorded boxes to title and text pairs, so a test compares the whole sequence at
  // once: a box too many, one missing or a wrong order all fail.
  Cajas cajas() const {
    Cajas mostradas;
    for (const CajaMostrada& c : respuestas.cajas) mostradas.emplace_back(c.titulo, c.texto);
    return mostradas;
  }
  // The loan of the examples typed in: 8 ha at 963.00 for 60 days at 18 %,
  // an adviser chosen, beneficiary and producer in Zapopan.
  void capturaPrestamo() {
    // The beneficiary's tab comes first, the producer's second: each has
    // its own person and address fields under the same captions.
    const std::vector<FXTextField*> apellidos = trasEtiqueta(ventana, "Apellidos:");
    const std::vector<FXTextField*> nombres = trasEtiqueta(ventana, "  Nombre: ");
    // The loop below indexes 0 and 1 in both lists, so exactly one field per tab is required
    // first.
    ASSERT_EQ(apellidos.size(), 2u);
    ASSERT_EQ(nombres.size(), 2u);
    const char* personas[2][4] = {{"Ramirez", "Vasquez", "Pedro", "Av. Patria"},
                                  {"Ramirez", "Luna", "Ernesto", "Calle Nogal"}};
    for (int i = 0; i < 2; ++i) {
      apellidos[i]->setText(personas[i][0]);
      // The second surname has no caption of its own; it is the sibling right after the first.
      dynamic_cast<FXTextField*>(apellidos[i]->getNext())->setText(personas[i][1]);
      nombres[i]->setText(personas[i][2]);
      buscaCP(bloques()[i], "45010");
      trasEtiqueta(bloques()[i], "        Calle:")[0]->setText(personas[i][3]);
    }
    pon("Folio:", "PRC-15-0042");
    pon("No Solicitud:", "SOL-77");
    pon("No. de hect.:", "8");
    pon("Periodo de Dias:", "60");
    enMarco("Fecha Otorg.: ")->setText("01/02/2024");
    // Works out the first payment and the maturity from the grant and the period: 01/02/2024 plus
    // 60 days is 01/04/2024, as February 2024 has 29 days.
    manda(W::ID_PRIMERPAGO);
    // Item 0 is "<NINGUNO>", so 1 is the demo's adviser. The figures are asked for last because
    // they depend on the hectares, the dates and the adviser.
    asesores()->setCurrentItem(1);
    manda(W::ID_ENTREGADO);
  }
  // The loan of the examples saved, then found again as a stored loan.
  void guardaYBusca() {
    capturaPrestamo();
    // The yes must be waiting before the command, which asks its question while it runs. The boxes
    // of this save stay recorded, so callers that compare boxes clear them first.
    respuestas.respondeSi();
    manda(W::ID_ACEPTAR);
    pon("Ref.:", "PC00000001");
    manda(W::ID_BUSCAR);
  }
  std::string lee(const std::string& archivo) const { return carpeta.lee(archivo); }
  std::string bitacora() const { return carpeta.bitacora(); }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  ProCampo_Window* ventana = nullptr;
  CarpetaDeTrabajo carpeta;
};

// With no loan stored the window proposes the first reference and fills rates and commissions from
// the loan type. The buttons that need a stored loan are off.
TEST_F(ProCampoVentanaTest, AbreConUnPrestamoNuevoDelTipoPRO) {
  EXPECT_EQ(texto("Ref.:"), "PC00000001");
  EXPECT_EQ(texto("Amortizaciones:"), "1");
  EXPECT_EQ(texto("Cred. x Hect.:"), "963.00");
  EXPECT_EQ(texto("Com. x Hect.:"), "20.00");
  EXPECT_EQ(texto("Com. x cheque:"), "7.00");
  EXPECT_EQ(texto("Tasa Normal:"), "18");
  EXPECT_EQ(texto("Tasa Morat.:"), "30");
  const date hoy = today();
  // The proposed grant date is padded with zeros, unlike the first payment date the window works
  // out itself.
  EXPECT_EQ(textoEnMarco("Fecha Otorg.: "),
            FXStringFormat("%02d/%02d/%04d", hoy.day(), hoy.month(), hoy.year()).text());
  EXPECT_EQ(asesores()->getItemText(0), "<NINGUNO>");
  EXPECT_EQ(asesores()->getItemText(1), "Ing. Tomas Chavez");
  for (const char* b : {"Pagare", "Amortiz.", "Contrato", "Solicitud", "Pago"})
    EXPECT_FALSE(boton(b)->isEnabled()) << b;
}

TEST_F(ProCampoVentanaTest, LasCifrasDelPrestamoSeCalculanAlCentavo) {
  struct Caso {
    const char* hectareas;
    const char* tasa;
    const char* otorga;
    const char* vence;
    int asesor;
    const char* monto;
    const char* interes;
    const char* comision;
    const char* entregado;
  };
  // First row: 8 x 963.00 = 7,704.00; 18 % over 60 days of a 360-day year is 231.12; less 160.00
  // by hectare, 7.00 for the cheque and 200.00 for the adviser leaves 7,105.88. The adviser's
  // share is 200.00 for 8 ha and 250.00 for 10, and zero when none is chosen. In the last row only
  // 200.00 and 7.00 come off 9,630.00.
  const Caso casos[] = {
      {"8", "18", "01/02/2024", "01/04/2024", 1, "7704.00", "231.12", "200.00", "7,105.88"},
      {"8", "18", "01/02/2024", "01/04/2024", 0, "7704.00", "231.12", "0.00", "7,305.88"},
      {"10", "12", "01/01/2024", "31/01/2024", 1, "9630.00", "96.30", "250.00", "9,076.70"},
      {"10", "12", "01/01/2024", "31/01/2024", 0, "9630.00", "96.30", "0.00", "9,326.70"},
      // A maturity before the grant counts no days.
      {"10", "12", "01/01/2024", "01/12/2023", 0, "9630.00", "0.00", "0.00", "9,423.00"},
  };
  // One window serves all the rows, so each command must replace every figure left by the row
  // before.
  for (const Caso& c : casos) {
    pon("No. de hect.:", c.hectareas);
    pon("Tasa Normal:", c.tasa);
    enMarco("Fecha Otorg.: ")->setText(c.otorga);
    enMarco("Fecha Vencimiento:")->setText(c.vence);
    asesores()->setCurrentItem(c.asesor);
    manda(W::ID_ENTREGADO);
    EXPECT_EQ(texto("Monto:"), c.monto) << c.hectareas << " " << c.asesor;
    EXPECT_EQ(texto("I n t e r e s:"), c.interes);
    EXPECT_EQ(texto("Com. Asesor:"), c.comision);
    EXPECT_EQ(textoEnMarco("ENTREGADO:"), c.entregado);
  }
}

TEST_F(ProCampoVentanaTest, ElPrimerPagoSeProponeDesdeElOtorgamiento) {
  struct Caso {
    const char* periodo;
    const char* dia;
    const char* meses;
    const char* fecha;
  };
  // A period in days wins here: 10/02/2024 plus 45 days is 26/3/2024. With no period, day 5 two
  // months on gives 5/4/2024; with all three at zero the grant date itself is proposed. The dates
  // come out without leading zeros.
  const Caso casos[] = {
      {"45", "0", "0", "26/3/2024"},
      {"0", "5", "2", "5/4/2024"},
      {"0", "0", "0", "10/2/2024"},
  };
  for (const Caso& c : casos) {
    enMarco("Fecha Otorg.: ")->setText("10/02/2024");
    // Emptied so that the date checked below can only come from this command, not from the
    // previous case.
    enMarco("Fecha 1er Pago:")->setText("");
    pon("Periodo de Dias:", c.periodo);
    pon("Dia cobro:", c.dia);
    pon("Meses:", c.meses);
    manda(W::ID_PRIMERPAGO);
    EXPECT_EQ(textoEnMarco("Fecha 1er Pago:"), c.fecha) << c.periodo << c.dia << c.meses;
    // The loan has a single payment, so it matures on the day of that first payment.
    EXPECT_EQ(textoEnMarco("Fecha Vencimiento:"), c.fecha);
  }
}

TEST_F(ProCampoVentanaTest, LoQueNoSePuedeGuardarOBuscarSeDiceEnEspanol) {
  // No answer is queued: a zero amount has to be refused before the window asks whether to save.
  pon("Monto:", "0");
  manda(W::ID_ACEPTAR);
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "No ha especificado el monto del prestamo"}}));
  EXPECT_EQ(cuenta("procampo"), 0);

  respuestas.cajas.clear();
  pon("Ref.:", "NOEXISTE");
  manda(W::ID_BUSCAR);
  EXPECT_EQ(cajas(), (Cajas{{"Prestamo", "Registro NO encontrado"}}));
  // A failed search does not leave the unknown reference in the field; the next free one is shown
  // again, still the first since nothing is stored.
  EXPECT_EQ(texto("Ref.:"), "PC00000001");

  respuestas.cajas.clear();
  buscaCP(bloques()[0], "99999");
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "El Codigo Postal capturado no existe, Verifique !!!"}}));
}

// The credit and the commissions are read as amounts, thousands
// separators included; text that is not one is refused naming its field,
// both when the figures are asked for and when the loan is saved, and
// nothing is stored.
TEST_F(ProCampoVentanaTest, LasCifrasTecleadasSonImportesOSeRechazan) {
  capturaPrestamo();
  for (const char* campo : {"Cred. x Hect.", "Com. x Hect.", "Com. x cheque"}) {
    const std::string etiqueta = std::string(campo) + ":";
    const std::string antes = texto(etiqueta.c_str());
    pon(etiqueta.c_str(), "12abc");
    respuestas.cajas.clear();
    manda(W::ID_ENTREGADO);
    // A yes is queued though no question is expected: if the check let the text through, the loan
    // would be stored and the count below would show it.
    respuestas.respondeSi();
    manda(W::ID_ACEPTAR);
    const std::string mensaje = std::string("El campo \"") + campo + "\" no tiene un importe válido: 12abc";
    // Two equal boxes, one from asking for the figures and one from saving.
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", mensaje}, {"Error en Validación", mensaje}}));
    // The net amount worked out earlier stays as it was, since the refusal comes before any figure
    // is changed.
    EXPECT_EQ(textoEnMarco("ENTREGADO:"), "7,105.88") << campo;
    EXPECT_EQ(cuenta("procampo"), 0) << campo;
    // The good value goes back so that the next field is refused for its own text alone.
    pon(etiqueta.c_str(), antes.c_str());
  }
  // Hectares and rates are numbers, not amounts: no thousands separators.
  for (const char* campo : {"No. de hect.", "Tasa Normal"}) {
    // Trailing letters, a thousands separator and an empty field; for the last one the message
    // ends right after its colon and space.
    for (const char* tecleado : {"12abc", "1,234.5", ""}) {
      const std::string etiqueta = std::string(campo) + ":";
      const std::string antes = texto(etiqueta.c_str());
      pon(etiqueta.c_str(), tecleado);
      respuestas.cajas.clear();
      manda(W::ID_ENTREGADO);
      respuestas.respondeSi();
      manda(W::ID_ACEPTAR);
      const std::string mensaje =
          std::string("El campo \"") + campo + "\" no tiene un número válido: " + tecleado;
      EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", mensaje}, {"Error en Validación", mensaje}}));
      EXPECT_EQ(cuenta("procampo"), 0) << campo;
      pon(etiqueta.c_str(), antes.c_str());
    }
  }
  // 8 ha at 1,000.50 is 8,004.00; 60 days at 18 % are 240.12 of interest.
  pon("Cred. x Hect.:", "1,000.50");
  manda(W::ID_ENTREGADO);
  EXPECT_EQ(texto("Monto:"), "8004.00");
  EXPECT_EQ(texto("I n t e r e s:"), "240.12");
  // 8,004.00 less 240.12, 160.00, 7.00 and 200.00.
  EXPECT_EQ(textoEnMarco("ENTREGADO:"), "7,396.88");
}

// The producer's folio and application number longer than their columns
// are refused naming them, and nothing is stored.
TEST_F(ProCampoVentanaTest, UnFolioMasLargoQueSuColumnaSeRechazaSinGuardar) {
  capturaPrestamo();
  const std::pair<const char*, const char*> casos[] = {
      {"Folio:", "El folio del productor no puede pasar de 20 caracteres"},
      {"No Solicitud:", "El número de solicitud no puede pasar de 20 caracteres"},
  };
  for (const auto& [campo, mensaje] : casos) {
    const std::string antes = texto(campo);
    // One character past the limit of 20; in UTF-8 it takes 22 bytes, because the ñ uses two.
    pon(campo, "PRC-2024-0000000042ñ1");  // 21 characters
    respuestas.cajas.clear();
    respuestas.respondeSi();
    manda(W::ID_ACEPTAR);
    // A single box: the length is refused without the question to save being asked.
    EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", mensaje}})) << campo;
    EXPECT_EQ(cuenta("procampo"), 0) << campo;
    pon(campo, antes.c_str());
  }
}

// What is typed in the three tabs is saved, found and saved again as it
// was; saving the loan again makes no new person.
TEST_F(ProCampoVentanaTest, GuardarBuscarYGuardarDeNuevoConservaLasTresPestanas) {
  capturaPrestamo();
  EXPECT_EQ(textoEnMarco("ENTREGADO:"), "7,105.88");
  respuestas.respondeSi();
  manda(W::ID_ACEPTAR);
  ASSERT_EQ(cajas(), (Cajas{{"Prestamo", "Registrar ?"}, {"Prestamo", "Transacción exitosa"}}));
  // The whole row as one text, kept to compare after the second save. concat_ws skips nulls, so a
  // column left null would shorten the text and fail. The adviser is checked only for being there,
  // as its id is not fixed.
  const std::string guardado = valor(
      "select concat_ws('|', referenciaprestamo, montoprestamo, saldoprestamo, fecha_otorga, "
      "fecha_vencimiento, "
      "fecha_1er_pago, tasa_normal, tasa_moratoria, dias_de_cobro, nohectareas, credxhec, comxhec, comxch, "
      "interes, montoentregado, asesorid is not null, comisionasesor, folioproductor, nosolicitud) from "
      "procampo");
  EXPECT_EQ(
      guardado,
      "PC00000001|7704.00|7704.00|2024-02-01|2024-04-01|2024-04-01|18.0000|30.0000|60|8.00|963.00|20.00|"
      "7.00|231.12|7105.88|t|200.00|PRC-15-0042|SOL-77");
  // The beneficiary hangs from sujetoid and the producer from productorid, each with its own
  // address, so this shows that the two tabs were not mixed up.
  EXPECT_EQ(
      valor("select concat_ws('|', b.nombre, d.calle, p.nombre, dp.calle) from procampo x "
            "join sujeto b on b.sujetoid = x.sujetoid join domicilio d on d.sujetoid = b.sujetoid "
            "join sujeto p on p.sujetoid = x.productorid join domicilio dp on dp.sujetoid = p.sujetoid"),
      "Pedro|Av. Patria|Ernesto|Calle Nogal");

  respuestas.cajas.clear();
  // Starting a new loan empties the window of the saved one, so what is checked after the search
  // has come from the database.
  manda(W::ID_NUEVO);
  EXPECT_EQ(texto("Ref.:"), "PC00000002");
  pon("Ref.:", "PC00000001");
  manda(W::ID_BUSCAR);
  EXPECT_TRUE(cajas().empty());
  EXPECT_EQ(texto("Beneficiario:"), "Pedro Ramirez Vasquez");
  EXPECT_EQ(texto("Folio:"), "PRC-15-0042");
  EXPECT_EQ(texto("Com. Asesor:"), "200.00");
  EXPECT_EQ(asesores()->getCurrentItem(), 1);
  EXPECT_EQ(textoEnMarco("Fecha 1er Pago:"), "01/04/2024");
  EXPECT_EQ(textoEnMarco("ENTREGADO:"), "7,105.88");
  for (const char* b : {"Pagare", "Amortiz.", "Contrato", "Solicitud", "Pago"})
    EXPECT_TRUE(boton(b)->isEnabled()) << b;

  // Counted before the second save, which must update the two people already stored.
  const long personas = cuenta("sujeto");
  respuestas.respondeSi();
  manda(W::ID_ACEPTAR);
  // A loan that was found is saved with a different question from a new one, which shows the
  // window took it as an existing loan.
  EXPECT_EQ(cajas(),
            (Cajas{{"Prestamo", "Guardar cambios realizados ?"}, {"Prestamo", "Transacción exitosa"}}));
  EXPECT_EQ(cuenta("sujeto"), personas);
  EXPECT_EQ(cuenta("procampo"), 1);
  EXPECT_EQ(
      valor("select concat_ws('|', referenciaprestamo, montoprestamo, saldoprestamo, fecha_otorga, "
            "fecha_vencimiento, fecha_1er_pago, tasa_normal, tasa_moratoria, dias_de_cobro, nohectareas, "
            "credxhec, comxhec, comxch, interes, montoentregado, asesorid is not null, comisionasesor, "
            "folioproductor, nosolicitud) from procampo"),
      guardado);

  manda(W::ID_NUEVO);
  EXPECT_FALSE(boton("Pago")->isEnabled());
}

// "&Amortiz." prints the loan as last read: twenty lines of figures, the
// deductions with their leading "-".
TEST_F(ProCampoVentanaTest, LaTablaDeCreditoTraeLasCifrasDelPrestamo) {
  guardaYBusca();
  manda(W::ID_TABLAAMOR);
  const std::string tabla = lee("reporte.txt");
  for (const char* linea :
       {" Prestamo:         PC00000001               Importe: 7,704.00\r\n", "    Clave: ",
        "               Nombre: Pedro Ramirez Vasquez\r\n", "  Fecha de Otorgamiento: 01/02/2024\r\n",
        "              M O N T O:        7,704.00\r\n", " Comision por Hectareas:-         160.00\r\n",
        "    Comision por Cheque:-           7.00\r\n", " Interes Cobrado Antic.:-         231.12\r\n",
        "        Comisión Asesor:-         200.00\r\n", "   T O T A L  ENTREGADO:        7,105.88\r\n"})
    EXPECT_NE(tabla.find(linea), std::string::npos) << linea;
  // First and last form feed at the same place means there is no second one.
  EXPECT_EQ(tabla.find('\f'), tabla.rfind('\f')) << "una sola pagina";
  EXPECT_EQ(bitacora(), "lpr\t-l\treporte.txt\n");
}

TEST_F(ProCampoVentanaTest, LosDocumentosSeImprimenSoloConElTextoDelPrestamo) {
  guardaYBusca();
  respuestas.cajas.clear();
  manda(W::ID_PAGARE);
  EXPECT_EQ(cajas(), (Cajas{{"Impresora", "Prepare su impresora para imprimir el pagare ..."}}));
  // Searching backwards from position 0 can match only at the start, so the text must begin with
  // this heading.
  EXPECT_EQ(lee("reporte.txt").rfind("PAGARE No. PC00000001-1", 0), 0u);
  EXPECT_EQ(bitacora(), "lpr\t-l\treporte.txt\n");

  // The loan gone from the server: its text is not there, and the earlier
  // one is not printed in its place.
  valor("select spdprocampo('PC00000001')");
  respuestas.cajas.clear();
  // The note's text is removed so that an empty read below proves nothing was written for the
  // contract.
  std::remove("reporte.txt");
  manda(W::ID_CONTRATO);
  EXPECT_EQ(cajas(), (Cajas{{"Impresora", "No hay texto para imprimir el contrato."}}));
  EXPECT_EQ(lee("reporte.txt"), "");
  // Still the single line of the first print: no second job was sent.
  EXPECT_EQ(bitacora(), "lpr\t-l\treporte.txt\n");
}

TEST_F(ProCampoVentanaTest, UnReporteQueNoSePuedeEscribirSeAvisa) {
  guardaYBusca();
  // A directory with the report's name makes opening it for writing fail, whatever the user's
  // rights.
  ASSERT_EQ(mkdir("reporte.txt", 0700), 0);
  respuestas.cajas.clear();
  manda(W::ID_SOLICITUD);
  manda(W::ID_TABLAAMOR);
  EXPECT_EQ(cajas(), (Cajas{{"Impresora", "No se pudo escribir el archivo reporte.txt"},
                            {"Impresora", "No se pudo escribir el archivo reporte.txt"}}));
  // Gives a print job started in the background time to reach the log, so that an empty log means
  // none was sent.
  usleep(200000);
  EXPECT_EQ(lee("bitacora"), "");
}

class PagoProcampoVentanaTest : public ProCampoVentanaTest {
protected:
  // The loan has to be stored before it can be handed over, and its id is read from the only row
  // in the table. The boxes of the save are cleared so that each test sees only its own.
  void SetUp() override {
    ProCampoVentanaTest::SetUp();
    if (HasFatalFailure()) return;
    guardaYBusca();
    entrega(std::stol(valor("select procampoid from procampo")));
    respuestas.cajas.clear();
  }
  // The next pay-off dialog gets the date given and "&Aceptar".
  void aceptaPagoCon(const char* fecha) {
    // Must be called before the dialog is opened: the function stands in for its modal run and
    // works on the live dialog. Only the pointer to the date is kept, so the text has to outlive
    // the call, as a literal does.
    respuestas.alEjecutar([fecha](FXDialogBox& d) -> FXuint {
      d.create();
      busca<FXTextField>(&d)->setText(fecha);
      d.handle(&d, FXSEL(SEL_COMMAND, PagoProcampo_Window::ID_ACEPTAR), nullptr);
      return 1;
    });
  }
  // The pay-off as the loan window opens it.
  void liquida(const char* fecha) {
    aceptaPagoCon(fecha);
    manda(W::ID_PAGO);
  }
};

TEST_F(PagoProcampoVentanaTest, LiquidarDejaSaldoCeroConSuPolizaYNoSePuedeRepetir) {
  respuestas.respondeSi();
  liquida("01/04/2024");
  EXPECT_EQ(cajas(), (Cajas{{"Pago", "Esta Usted seguro de realizar la liquidación del PRESTAMO ?"},
                            {"Pago", "Transacción exitosa."}}));
  EXPECT_EQ(valor("select concat_ws('|', saldoprestamo, fechaultimopago) from procampo"), "0.00|2024-04-01");
  // Paid on the day it matures, the loan carries no arrears, so the voucher has just two entries
  // that balance at the 7,704.00 of capital.
  EXPECT_EQ(valor("select concat_ws('|', count(*), sum(debe), sum(haber)) from movipolizas"
                  " where referencia_pol in (select polizaid from pagosprocampo)"),
            "2|7704.00|7704.00");
  EXPECT_FALSE(boton("Pago")->isEnabled());

  // Paying it again from a fresh dialog is refused by the server.
  respuestas.cajas.clear();
  respuestas.respondeSi();
  aceptaPagoCon("02/04/2024");
  // The window's button is off by now, so the dialog is built directly on the loan's id; this way
  // the refusal tested is the server's and not the window's.
  PagoProcampo_Window otra(ventana, procampo.getProCampoID());
  ejecutaModal(otra);
  EXPECT_EQ(cajas(),
            (Cajas{{"Pago", "Esta Usted seguro de realizar la liquidación del PRESTAMO ?"},
                   {"Error en Validación", "El prestamo PC00000001 no tiene saldo: ya fue liquidado"}}));
  EXPECT_EQ(cuenta("pagosprocampo"), 1);
}

TEST_F(PagoProcampoVentanaTest, SinConfirmarOConFechaInvalidaNoSeLiquida) {
  respuestas.respondeNo();
  liquida("01/04/2024");
  EXPECT_EQ(cajas(), (Cajas{{"Pago", "Esta Usted seguro de realizar la liquidación del PRESTAMO ?"}}));
  respuestas.cajas.clear();
  // 31 February does not exist and the second date is empty. Both are refused before the question,
  // so no answer is queued for them.
  liquida("31/02/2024");
  liquida("");
  EXPECT_EQ(cajas(), (Cajas{{"Error en Validación", "La fecha de pago no es valida, Verifique !!!"},
                            {"Error en Validación", "La fecha de pago no es valida, Verifique !!!"}}));
  EXPECT_EQ(cuenta("pagosprocampo"), 0);
  // The full balance and the enabled button show that a refused pay-off changed neither the loan
  // nor the window.
  EXPECT_EQ(valor("select saldoprestamo from procampo"), "7704.00");
  EXPECT_TRUE(boton("Pago")->isEnabled());
}

}  // namespace
