#include "import/wimportar.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cashdesk/wpago.h"
#include "foundation/dinero.h"
#include "foundation/mdiarray.h"
#include "importarbd.h"
#include "support/captura.h"
#include "support/rolprueba.h"
#include "support/ventanas.h"

namespace {

using Celdas = std::vector<std::string>;
using Cajas = std::vector<std::pair<std::string, std::string>>;

class ImportarVentanaTest : public ImportarBDTest {
protected:
  void SetUp() override {
    ImportarBDTest::SetUp();
    if (HasFatalFailure()) return;
    principal = new FXMainWindow(&app, "Cordala", nullptr, nullptr, DECOR_ALL, 0, 0, 1000, 700);
    auto* area = new FXMDIClient(principal, LAYOUT_FILL);
    principal->create();
    principal->show();
    ventana = new Importar_Window(area, nullptr);
    ventana->show();
  }
  void TearDown() override {
    delete principal;
    ImportarBDTest::TearDown();
  }

  void lee(Formato formato, const std::string& texto) {
    ventana->formatos()->setCurrentItem(static_cast<int>(formato));
    ventana->leeArchivo(archivo(texto).c_str());
  }
  enum class Cobro { Ninguno, Paga, NoPaga };
  // "&Aceptar", the answers to its boxes given; the total the payment
  // dialog was opened with, when it is expected.
  double acepta(std::vector<FXuint> respuestasDadas, Cobro cobro = Cobro::Ninguno) {
    double cobrado = -1;
    for (const FXuint r : respuestasDadas) respuestas.responde(r);
    if (cobro != Cobro::Ninguno)
      respuestas.alEjecutar([&cobrado, cobro](FXDialogBox& d) -> FXuint {
        EXPECT_NE(dynamic_cast<Pago_Window*>(&d), nullptr);
        cobrado = lTotal;
        return cobro == Cobro::Paga ? 1 : 0;
      });
    ventana->handle(ventana, FXSEL(SEL_COMMAND, Importar_Window::ID_ACEPTAR), nullptr);
    return cobrado;
  }
  Cajas cajas() {
    Cajas mostradas;
    for (const CajaMostrada& caja : respuestas.cajas) mostradas.emplace_back(caja.titulo, caja.texto);
    respuestas.cajas.clear();
    return mostradas;
  }
  Celdas fila(int r, int columnas) const {
    Celdas celdas;
    for (int c = 0; c < columnas; ++c) celdas.push_back(ventana->vistaPrevia()->getItemText(r, c).text());
    return celdas;
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  FXMainWindow* principal = nullptr;
  Importar_Window* ventana = nullptr;
};

const Cajas kPregunta = {{"Importar", "Realiza proceso"}};
const Cajas kExito = {{"Importar", "Realiza proceso"}, {"Importar", "Transacción exitosa"}};

TEST_F(ImportarVentanaTest, AbreSinFormatoNiNadaQuePostear) {
  EXPECT_EQ(mdiArray[Importar_Window::kBandera], 1);
  EXPECT_EQ(ventana->formatos()->getCurrentItem(), -1);
  EXPECT_EQ(ventana->formatos()->getNumItems(), 5);
  EXPECT_FALSE(ventana->botonAceptar()->isEnabled());
  // Choosing a file with no format says so, before any file dialog, and
  // reads nothing; cancelling the file dialog changes nothing either.
  const Cajas sinFormato = {{"Importar", "Elija primero el formato del archivo."}};
  ventana->handle(ventana, FXSEL(SEL_COMMAND, Importar_Window::ID_IMPORTA), nullptr);
  EXPECT_EQ(cajas(), sinFormato);
  ventana->leeArchivo(archivo("0001,AH,x,01/12/2026,5\n").c_str());
  EXPECT_EQ(cajas(), sinFormato);
  EXPECT_EQ(fila(0, 1), Celdas{""});
  ventana->formatos()->setCurrentItem(1);
  respuestas.alEjecutar([](FXDialogBox& d) -> FXuint {
    EXPECT_NE(dynamic_cast<FXFileDialog*>(&d), nullptr);
    return 0;
  });
  ventana->handle(ventana, FXSEL(SEL_COMMAND, Importar_Window::ID_IMPORTA), nullptr);
  EXPECT_EQ(fila(0, 1), Celdas{""});
  capturaVentana(*principal, "importar.png");
}

// Two loans and a final line feed: the preview rows, the empty row and the
// total below it; "Realiza proceso" Yes grants both.
TEST_F(ImportarVentanaTest, CreditoALaPalabra) {
  lee(Formato::CreditoPalabra, "0001,F,12,5000,01/12/2026,CON\n0001,I,6,2500.50,01/12/2026,a,b,c,d\n");
  EXPECT_EQ(fila(0, 6), (Celdas{"0001", "F", "12", "5000", "01/12/2026", "CON"}));
  EXPECT_EQ(fila(1, 6), (Celdas{"0001", "I", "6", "2500.50", "01/12/2026", "a,b,c,d"}));
  EXPECT_EQ(fila(2, 6), Celdas(6));
  EXPECT_EQ(fila(3, 4)[3], "7,500.50");
  EXPECT_EQ(ventana->vistaPrevia()->getRowText(1), "2");
  EXPECT_EQ(cuenta("apalabra"), 0) << "nada se guarda al leer";
  acepta({MBOX_CLICKED_YES});
  EXPECT_EQ(cajas(), Cajas({{"Importar", "Realiza proceso"},
                            {"Error en Validación", "Línea 2: La finalidad excede 6 caracteres"}}))
      << "el primer prestamo tampoco queda";
  EXPECT_EQ(cuenta("prestamos"), 0);
  EXPECT_EQ(cuenta("apalabra"), 0);

  lee(Formato::CreditoPalabra, "0001,F,12,5000,01/12/2026,CON\n0001,I,6,2500.50,01/12/2026,\n");
  acepta({MBOX_CLICKED_YES});
  EXPECT_EQ(cajas(), kExito);
  // The references follow the loans' counter in file order; the file
  // refused before took none.
  EXPECT_EQ(filas("select referenciaprestamo, tipoprestamoid, montoprestamo, numero_de_amor, clavegarantia,"
                  " fecha_otorga, (select count(*) from amortizaciones a where a.prestamoid = p.prestamoid)"
                  " from prestamos p order by prestamoid"),
            (std::vector<Celdas>{{"PR00000001", "F  ", "5000.00", "12", "QUI", "2026-12-01", "12"},
                                 {"PR00000002", "I  ", "2500.50", "6", "QUI", "2026-12-01", "6"}}));
  EXPECT_EQ(valor("select ultimo from contadorprestamos"), "2");
  EXPECT_EQ(cuenta("apalabra"), 0);
}

// Four movements, one of them 0.00, and the total row: three receipts with
// balanced vouchers, the last one in "recibo.txt", the cash taken once for
// their sum. Answering No posts nothing; pressing again posts nothing more.
TEST_F(ImportarVentanaTest, MovimientosDeCaja) {
  lee(Formato::MovimientosCaja,
      "0001,AH,Nomina,01/12/2026,100.00\n0001,AH,Cero,01/12/2026,0.00\n0001,AH,Bono,2026-12-02,250.50\n"
      "0001,AH,Ajuste,03/12/2026,-49.50\n");
  capturaVentana(*principal, "importar-movimientos.png");
  EXPECT_EQ(fila(4, 5), Celdas(5));
  EXPECT_EQ(fila(5, 5)[4], "301.00");
  EXPECT_TRUE(ventana->botonAceptar()->isEnabled());

  acepta({MBOX_CLICKED_NO});
  EXPECT_EQ(cajas(), kPregunta);
  EXPECT_EQ(cuenta("movicaja"), 0);

  EXPECT_DOUBLE_EQ(acepta({MBOX_CLICKED_YES}, Cobro::Paga), 301.0);
  EXPECT_EQ(cajas(), Cajas({{"Importar", "Realiza proceso"},
                            {"Importar",
                             "Transacción exitosa\nRenglones registrados: 3\n"
                             "Línea 2: importe en cero, no se registró"}}))
      << "la linea en cero se dice";
  EXPECT_EQ(
      filas("select referenciacaja, debe, haber,"
            " (select sum(debe) - sum(haber) from movipolizas where referencia_pol = m.polizaid)"
            " from movicaja m order by movicajaid"),
      (std::vector<Celdas>{
          {"1", "100.00", "0.00", "0.00"}, {"2", "250.50", "0.00", "0.00"}, {"3", "0.00", "49.50", "0.00"}}));
  const std::string recibo = carpeta.lee("recibo.txt");
  EXPECT_NE(recibo.find("Folio: CA-3"), std::string::npos) << recibo;
  EXPECT_EQ(recibo.find("Folio: CA-2"), std::string::npos);

  EXPECT_FALSE(ventana->botonAceptar()->isEnabled());
  acepta({});
  EXPECT_TRUE(cajas().empty());
  EXPECT_EQ(cuenta("movicaja"), 3);
}

// The cash taken is the server's for the receipts posted, not the file's
// amounts: on a type charging 2.00 plus 0.5 % with 16 % VAT, a deposit of
// 301.00 pays 2 + 1.505 = 3.505 -> 3.51 of commission and 0.5616 -> 0.56
// of VAT on top, 305.07 into the drawer; a withdrawal of 49.50 pays its
// 2.00 + 0.32 out of the account and 49.50 out of the drawer. Alone, the
// deposit takes 305.07; with the withdrawal, 255.57: each time what the
// drawer's account took.
TEST_F(ImportarVentanaTest, CobraLoQueElServidorPostea) {
  ejecutaAdmin(
      "update tipomovimiento set comision = 2, porcomision = 0.5, porivacomision = 16"
      " where tipomovimientoid = 'AH'");
  const struct {
    const char* archivo;
    double cobrado;
  } casos[] = {{"0001,AH,Nomina,01/12/2026,301.00\n", 305.07},
               {"0001,AH,Nomina,01/12/2026,301.00\n0001,AH,Ajuste,03/12/2026,-49.50\n", 255.57}};
  const auto enCaja = [this] {
    return Dinero::deTexto(
        valor("select coalesce(sum(debe) - sum(haber), 0) from movipolizas"
              " where rtrim(cuentaid) = '" +
              std::string(kCaja) + "'"));
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.archivo);
    const Dinero antes = enCaja();
    lee(Formato::MovimientosCaja, caso.archivo);
    EXPECT_DOUBLE_EQ(acepta({MBOX_CLICKED_YES}, Cobro::Paga), caso.cobrado);
    EXPECT_EQ((enCaja() - antes).sql(), Dinero::deReal(caso.cobrado).sql());
  }
}

// The cash not taken takes back every row of the run.
TEST_F(ImportarVentanaTest, SinCobroNoQuedaNada) {
  lee(Formato::MovimientosCaja, "0001,AH,Nomina,01/12/2026,100.00\n0001,AH,Bono,01/12/2026,50\n");
  const std::string antes = huellaImportacion();
  EXPECT_DOUBLE_EQ(acepta({MBOX_CLICKED_YES}, Cobro::NoPaga), 150.0);
  EXPECT_EQ(cajas(),
            Cajas({{"Importar", "Realiza proceso"}, {"Importar", "No se registró ningún movimiento"}}));
  EXPECT_EQ(huellaImportacion(), antes);
  EXPECT_TRUE(ventana->botonAceptar()->isEnabled()) << "nada se registro: puede intentarse otra vez";
}

// Five payments, the fourth refused by the server: four posted, the
// fourth line named, four receipts in "recibo.txt" and the cash of four.
TEST_F(ImportarVentanaTest, PagosReferenciados) {
  prestamoEntregado(2025);  // the fixture's loan
  lee(Formato::PagosReferenciados,
      "PR00000001,0001,100,01/12/2026,B1,0,11\nPR00000001,0001,200,01/12/2026,B2,10.50,12\n"
      "PR00000001,0001,300,01/12/2026,B3,0,13\nPR00000001,0002,400,01/12/2026,B4,0,14\n"
      "PR00000001,0001,500,01/12/2026,B5,0,15");
  EXPECT_EQ(fila(1, 7), (Celdas{"PR00000001", "0001", "200", "01/12/2026", "B2", "10.50", "12"}));
  EXPECT_DOUBLE_EQ(acepta({MBOX_CLICKED_YES}, Cobro::Paga), 1110.5);
  EXPECT_EQ(cajas(),
            Cajas({{"Importar", "Realiza proceso"},
                   {"Error en Validación",
                    "Renglones registrados: 4\nLínea 4: El prestamo PR00000001 no es del socio 0002"}}));
  EXPECT_EQ(valor("select count(*) || '/' || sum(debe) from movicaja where tipomovimientoid = '00'"),
            "4/1110.50");
  const std::string recibo = carpeta.lee("recibo.txt");
  for (const char* folio : {"Folio: CA-1\n", "Folio: CA-2\n", "Folio: CA-3\n", "Folio: CA-4\n"})
    EXPECT_NE(recibo.find(folio), std::string::npos) << folio;
}

// A date that is not one, or an amount that is not a number: every such
// line named, nothing staged or posted, nothing to accept.
TEST_F(ImportarVentanaTest, ArchivoConLineasMalas) {
  const std::string antes = huellaImportacion();
  lee(Formato::MovimientosCaja,
      "0001,AH,a,01/12/2026,10\n0001,AH,b,31/02/2024,10\n0001,AH,c,01/12/2026,abc\n");
  EXPECT_EQ(cajas(), Cajas({{"Error en Validación",
                             "El archivo tiene renglones con errores; no se importó nada.\n"
                             "Línea 2: la fecha \"31/02/2024\" no es una fecha\n"
                             "Línea 3: el importe \"abc\" no es un número"}}));
  EXPECT_EQ(fila(0, 1), Celdas{""}) << "la vista queda vacia";
  EXPECT_FALSE(ventana->botonAceptar()->isEnabled());
  lee(Formato::CreditoPalabra, "0001,F,12,abc,01/12/2026,CON\n");
  EXPECT_EQ(cajas().size(), 1u);
  EXPECT_EQ(huellaImportacion(), antes);
}

// The group applications as the server reads them back, processed on the
// one Yes.
TEST_F(ImportarVentanaTest, SolicitudesGrupales) {
  lee(Formato::SolicitudesGrupales,
      "0001,Mujeres del Centro,Juan,Perez,,1980-05-01,68000,Centro,Reforma,12,5000\n");
  EXPECT_EQ(fila(0, 10), (Celdas{"0001", "Mujeres del Centro", "Juan", "Perez", "", "1980-05-01", "68000",
                                 "Centro", "Reforma", "12"}));
  EXPECT_EQ(ventana->vistaPrevia()->getColumnText(2), "Nombre");
  EXPECT_EQ(cuenta("tmpalta"), 0) << "la lectura no deja nada";
  acepta({MBOX_CLICKED_NO});
  EXPECT_EQ(cajas(), kPregunta);
  EXPECT_EQ(cuenta("solicitudprestamo"), 0);
  acepta({MBOX_CLICKED_YES});
  EXPECT_EQ(cajas(), kExito) << "se pregunta una sola vez";
  EXPECT_EQ(cuenta("solicitudprestamo"), 1);
  EXPECT_EQ(cuenta("tmpalta"), 0);
}

// What each kind of file gives when read and posted: the boxes shown, the
// cash taken and the receipt lines left, none of them for a file refused
// at reading.
struct CasoArchivo {
  const char* nombre;
  Formato formato;
  std::string texto;
  Cajas cajas;
  double cobrado;
  int recibos;
};

std::ostream& operator<<(std::ostream& os, const CasoArchivo& c) { return os << c.nombre; }

const char* const kRechazado = "El archivo tiene renglones con errores; no se importó nada.\n";

// clang-format off
const CasoArchivo kCasosArchivo[] = {
  {"ArchivoBueno", Formato::MovimientosCaja, "0001,AH,Nomina,01/12/2026,100.00\n0001,AH,Bono,01/12/2026,50\n",
   kExito, 150.0, 2},
  {"CampoDeMas", Formato::MovimientosCaja, "0001,AH,Nomina,01/12/2026,100.00,sobra\n",
   {{"Error en Validación", std::string(kRechazado) + "Línea 1: tiene 6 campos y el formato pide 5"}}, -1, 0},
  {"ComaDeMiles", Formato::MovimientosCaja, "0001,AH,Nomina,01/12/2026,10\n0001,AH,Bono,01/12/2026,1,500.00\n",
   {{"Error en Validación", std::string(kRechazado) + "Línea 2: tiene 6 campos y el formato pide 5"}}, -1, 0},
  {"ComaDeMilesEnCredito", Formato::CreditoPalabra, "0001,F,12,1,500.00,01/12/2026,CON\n",
   {{"Error en Validación", std::string(kRechazado) + "Línea 1: la fecha \"500.00\" no es una fecha"}}, -1, 0},
  {"LineaRepetida", Formato::MovimientosCaja,
   "0001,AH,Nomina,01/12/2026,100.00\n0001,AH,Bono,01/12/2026,5\n0001,AH,Nomina,01/12/2026,100.00\n",
   {{"Error en Validación", std::string(kRechazado) + "Línea 3: repite la línea 1"}}, -1, 0},
  {"ReferenciaRepetida", Formato::PagosReferenciados,
   "PR00000001,0001,100,01/12/2026,B1,0,11\nPR00000001,0001,200,01/12/2026,B1,0,12\n",
   {{"Error en Validación", std::string(kRechazado) + "Línea 2: la referencia bancaria B1 ya está en la línea 1"}},
   -1, 0},
  {"CeroConCargos", Formato::PagosReferenciados,
   "PR00000001,0001,0,01/12/2026,B1,25.00,11\nPR00000001,0001,0,01/12/2026,B2,0,12\n",
   {{"Importar", "Realiza proceso"},
    {"Importar", "Transacción exitosa\nRenglones registrados: 1\nLínea 2: importe en cero, no se registró"}},
   25.0, 1},
  {"LineaMalFormada", Formato::PagosReferenciados, "PR00000001,0001,100,01/12/2026,B1,0,once\n",
   {{"Error en Validación", std::string(kRechazado) + "Línea 1: \"once\" no es un número entero"}}, -1, 0},
  {"ArchivoVacio", Formato::MovimientosCaja, "",
   {{"Error en Validación", std::string(kRechazado) + "El archivo está vacío"}}, -1, 0},
  {"CreditoNegativo", Formato::CreditoPalabra, "0001,F,12,-5000.00,01/12/2026,CON\n",
   {{"Importar", "Realiza proceso"}, {"Error en Validación", "Línea 1: El monto del prestamo debe ser mayor a 0"}},
   -1, 0},
};
// clang-format on

class ArchivoImportadoTest : public ImportarVentanaTest, public ::testing::WithParamInterface<CasoArchivo> {};

TEST_P(ArchivoImportadoTest, LeidoYRegistrado) {
  const CasoArchivo& caso = GetParam();
  prestamoEntregado(2025);  // the fixture's loan
  const std::string antes = huellaImportacion();
  lee(caso.formato, caso.texto);
  if (ventana->botonAceptar()->isEnabled()) {
    EXPECT_DOUBLE_EQ(acepta({MBOX_CLICKED_YES}, Cobro::Paga), caso.cobrado);
  }
  EXPECT_EQ(cajas(), caso.cajas);
  EXPECT_EQ(cuenta("movicaja where seriecaja = 'CA'"), caso.recibos);
  if (caso.recibos == 0) {
    EXPECT_EQ(huellaImportacion(), antes);
  }
}

INSTANTIATE_TEST_SUITE_P(Archivos, ArchivoImportadoTest, ::testing::ValuesIn(kCasosArchivo),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A bank reference posted by one file is refused when another file brings
// it again; the other lines of that file are posted.
TEST_F(ImportarVentanaTest, ReferenciaYaRegistrada) {
  prestamoEntregado(2025);  // the fixture's loan
  lee(Formato::PagosReferenciados, "PR00000001,0001,100,01/12/2026,B1,0,11\n");
  EXPECT_DOUBLE_EQ(acepta({MBOX_CLICKED_YES}, Cobro::Paga), 100.0);
  EXPECT_EQ(cajas(), kExito);
  lee(Formato::PagosReferenciados,
      "PR00000001,0001,100,02/12/2026,B1,0,11\nPR00000001,0001,30,02/12/2026,B2,0,12\n");
  EXPECT_DOUBLE_EQ(acepta({MBOX_CLICKED_YES}, Cobro::Paga), 30.0);
  EXPECT_EQ(cajas(), Cajas({{"Importar", "Realiza proceso"},
                            {"Error en Validación",
                             "Renglones registrados: 1\n"
                             "Línea 1: La referencia bancaria B1 ya fue registrada"}}));
  EXPECT_EQ(valor("select count(*) || '/' || sum(debe) from movicaja where seriecaja = 'CA'"), "2/130.00");
}

// The blacklist read from a folder the server cannot enter: the text
// travels over the connection, a quote in a name intact.
TEST_F(ImportarVentanaTest, ListaNegraDesdeLaEstacion) {
  const std::string privada = carpeta.ruta() + "/privada";
  ASSERT_EQ(mkdir(privada.c_str(), 0700), 0);
  ventana->formatos()->setCurrentItem(static_cast<int>(Formato::ListasNegras));
  ventana->leeArchivo(archivo("O'Brien\t\tJuan\t\t\tOFAC\n", "privada/lista.txt").c_str());
  EXPECT_TRUE(cajas().empty());
  EXPECT_EQ(valor("select paterno || '|' || nombre || '|' || lista from listaprevencion"),
            "O'Brien|Juan|OFAC");
  EXPECT_FALSE(ventana->botonAceptar()->isEnabled()) << "la lista ya quedo cargada";
}

}  // namespace

namespace {

// Files at a day's volume, made here line by line: each line differs from
// the others, as the reading demands.
struct CasoVolumen {
  Formato formato;
  int lineas;
  // Posted too, or only read and shown: every payment here is on one loan,
  // whose lines post one round each, so 5,000 of them take minutes; the
  // large file's tests post 5,000 payments over 100 loans through the
  // window, fifty lines a loan.
  bool registra = true;
};

std::ostream& operator<<(std::ostream& os, const CasoVolumen& c) {
  return os << static_cast<int>(c.formato) << "x" << c.lineas;
}

std::string archivoDeVolumen(const CasoVolumen& caso) {
  std::string texto;
  for (int i = 1; i <= caso.lineas; ++i) {
    const std::string n = std::to_string(i);
    switch (caso.formato) {
      case Formato::MovimientosCaja:
        texto += "0001,AH,Deposito " + n + ",01/12/2026,0.10\n";
        break;
      case Formato::PagosReferenciados:
        texto += "PR00000001,0001,0.10,01/12/2026,B" + n + ",0," + n + "\n";
        break;
      default:
        texto += "0001,Mujeres del Centro,Juan,Perez,,1980-05-01,68000,Centro,Reforma,12," + n + "\n";
        break;
    }
  }
  return texto;
}

class ImportarVolumenTest : public ImportarVentanaTest, public ::testing::WithParamInterface<CasoVolumen> {};

// Every line read, shown under its number and posted once; the bar ends
// full and never passes its total (the toolkit writes its percentage into
// a few bytes: a progress above the total killed the program).
TEST_P(ImportarVolumenTest, SeLeeYSeRegistraCompleto) {
  const CasoVolumen& caso = GetParam();
  const bool grupos = caso.formato == Formato::SolicitudesGrupales;
  prestamoEntregado(2025);  // the fixture's loan
  FXProgressBar* barra = ventana->avance();
  lee(caso.formato, archivoDeVolumen(caso));
  ASSERT_TRUE(cajas().empty());
  // The final line feed leaves an empty last line, shown and counted.
  EXPECT_GE(barra->getTotal(), static_cast<FXuint>(caso.lineas));
  EXPECT_LE(barra->getTotal(), static_cast<FXuint>(caso.lineas + 1));
  EXPECT_EQ(barra->getProgress(), barra->getTotal());
  EXPECT_EQ(ventana->vistaPrevia()->getRowText(caso.lineas - 1), std::to_string(caso.lineas).c_str());
  EXPECT_FALSE(ventana->vistaPrevia()->getColumnText(1).empty()) << "las columnas llevan titulo";
  if (!caso.registra) return;

  const double cobrado = acepta({MBOX_CLICKED_YES}, grupos ? Cobro::Ninguno : Cobro::Paga);
  EXPECT_EQ(cajas(), kExito);
  EXPECT_LE(barra->getProgress(), barra->getTotal());
  EXPECT_EQ(barra->getProgress(), barra->getTotal());
  if (grupos) {
    EXPECT_EQ(cuenta("solicitudprestamo"), caso.lineas);
  } else {
    EXPECT_EQ(Dinero::deReal(cobrado).centavos(), caso.lineas * 10LL);
    EXPECT_EQ(valor("select count(*) || '/' || sum(debe) from movicaja where seriecaja = 'CA'"),
              std::to_string(caso.lineas) + "/" + Dinero::deCentavos(caso.lineas * 10LL).sql());
  }

  // The next file starts its bar again, whatever the last one left.
  lee(Formato::MovimientosCaja, "0001,AH,Otro,01/12/2026,1.00");
  EXPECT_TRUE(cajas().empty());
  EXPECT_EQ(barra->getTotal(), 1u);
  EXPECT_EQ(barra->getProgress(), 1u);
}

// clang-format off
const CasoVolumen kCasosVolumen[] = {
  {Formato::MovimientosCaja, 1}, {Formato::MovimientosCaja, 25}, {Formato::MovimientosCaja, 5000},
  {Formato::MovimientosCaja, 50000},
  {Formato::PagosReferenciados, 1}, {Formato::PagosReferenciados, 25}, {Formato::PagosReferenciados, 5000, false},
  {Formato::PagosReferenciados, 50000, false},
  {Formato::SolicitudesGrupales, 1}, {Formato::SolicitudesGrupales, 25},
  {Formato::SolicitudesGrupales, 5000}, {Formato::SolicitudesGrupales, 50000},
};
// clang-format on

std::string nombreDeVolumen(const ::testing::TestParamInfo<CasoVolumen>& info) {
  const char* const nombres[] = {"Credito", "Movimientos", "Grupos", "Pagos"};
  return nombres[static_cast<int>(info.param.formato)] + std::to_string(info.param.lineas);
}

INSTANTIATE_TEST_SUITE_P(Archivos, ImportarVolumenTest, ::testing::ValuesIn(kCasosVolumen), nombreDeVolumen);

}  // namespace

namespace {

// Payments over seven loans of the fixture's member, the first with fifty
// lines and the others with four, interleaved in the file, posted in
// parts of ten lines: the first loan's lines make a part of their own and
// the other six loans two parts of twelve lines. A teller of another till
// pays on the file's loans as the counter's receipt does.
class ImportarPorPartesTest : public ImportarVentanaTest {
protected:
  static constexpr int kPrestamos = 7;
  static constexpr int kLineas = 74;

  void SetUp() override {
    ImportarVentanaTest::SetUp();
    if (HasFatalFailure()) return;
    cajero = std::make_unique<RolPrueba>(admin.get(), nombreBase, esquema(), nombreBase + "_cb",
                                         std::vector<std::string>{"IMPOR", "0601"}, "CB", kCaja);
    ventana->lineasPorParte(10);
  }
  void otorgaPrestamos() {
    for (int i = 1; i <= kPrestamos; ++i) prestamos.push_back(prestamoEntregado(2025, referencia(i).c_str()));
  }
  static std::string referencia(int i) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "PR%08d", i);
    return texto;
  }
  static std::string archivoDePagos() {
    std::string texto;
    int n = 0;
    auto linea = [&texto, &n](int prestamo) {
      ++n;
      texto += referencia(prestamo) + ",0001,0.10,01/12/2026,B" + std::to_string(n) + ",0," +
               std::to_string(n) + "\n";
    };
    for (int i = 0; i < 50; ++i) {
      linea(1);
      if (i < 24) linea(2 + i % 6);
    }
    return texto;
  }
  // The teller's payment of 10.00 on the loan, waiting at most a second
  // for a lock: the server's refusal, empty when it posted.
  std::string pagaCajero(int prestamo, const std::string& banco = "") const {
    const ConexionPropia c = cajero->conecta();
    RolPrueba::corre(c.get(), "set lock_timeout = '1s'");
    return RolPrueba::corre(c.get(), "select imp_pagoprestamo('" + referencia(prestamo) +
                                         "','0001',10.00,'01/12/2026','" + banco + "',0,0)");
  }
  // What the books hold for the loans and the ledger: each loan's rows and
  // each account's balance that is not nil, and the receipts standing.
  std::string libros() {
    std::string texto;
    for (const long p : prestamos) texto += filasDelPrestamo(p) + "\n";
    return texto +
           consulta(
               "select string_agg(cuentaid || ' ' || s, ',' order by cuentaid) from"
               " (select rtrim(cuentaid) as cuentaid, sum(debe) - sum(haber) as s from movipolizas"
               "   group by 1 having sum(debe) <> sum(haber)) c") +
           "|" + consulta("select count(*) from movicaja where estatusmovicaja = 'A'");
  }

  std::unique_ptr<RolPrueba> cajero;
  std::vector<long> prestamos;
};

// The bar moves with each part quoted and each part posted; while the
// teller counts the cash no loan is held, and once posting runs a loan
// is held only while its own part posts: a teller pays on the first loan
// (its part posted) and on the last (its part still to come) at once.
// Each line posts 0.10 in file order within its loan, 7.40 collected;
// the same with the company giving reciprocity back, which the file's
// parts post as the same sets.
class ImportarConReciprocidadTest : public ImportarPorPartesTest,
                                    public ::testing::WithParamInterface<bool> {};

TEST_P(ImportarConReciprocidadTest, LaBarraAvanzaYElCajeroNoEspera) {
  if (GetParam())
    ejecutaAdmin(
        "update tipoprestamo set reciprocidad = 10;"
        "update empresa set aplicareciprocidad = 'S', retirareciprocidad = 1;");
  otorgaPrestamos();
  lee(Formato::PagosReferenciados, archivoDePagos());
  std::vector<FXuint> avances;
  std::vector<std::string> pagosDelCajero;
  ventana->alAvanzar([&](int lineas) {
    avances.push_back(ventana->avance()->getProgress());
    if (lineas == kLineas + 50) pagosDelCajero = {pagaCajero(1), pagaCajero(kPrestamos)};
  });
  respuestas.responde(MBOX_CLICKED_YES);
  respuestas.alEjecutar([&](FXDialogBox&) -> FXuint {
    EXPECT_DOUBLE_EQ(lTotal, 7.40);
    EXPECT_EQ(pagaCajero(2), "") << "nada queda tomado mientras se cuenta el efectivo";
    return 1;
  });
  ventana->handle(ventana, FXSEL(SEL_COMMAND, Importar_Window::ID_ACEPTAR), nullptr);
  EXPECT_EQ(cajas(), kExito);
  EXPECT_EQ(avances, (std::vector<FXuint>{50, 62, 74, 124, 136, 148}));
  EXPECT_EQ(ventana->avance()->getTotal(), 148u);
  EXPECT_EQ(pagosDelCajero, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(valor("select count(*) || '/' || sum(debe) from movicaja where seriecaja = 'CA' and "
                  "tipomovimientoid = '00'"),
            "74/7.40");
  // The first loan's fifty lines took its folios in file order.
  EXPECT_EQ(valor("select bool_and(referenciacaja = linea) from (select referenciacaja,"
                  " row_number() over (order by movicajaid) as linea from movicaja"
                  " where seriecaja = 'CA' and prestamoid = " +
                  std::to_string(prestamos[0]) + ") x"),
            "t");
  EXPECT_EQ(valor("select count(*) from movicaja where seriecaja = 'CB' and tipomovimientoid = '00'"), "3");
}

INSTANTIATE_TEST_SUITE_P(Reciprocidad, ImportarConReciprocidadTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LaDevuelve" : "NoLaDevuelve"; });

// A file over more loans than a part holds: one payment of 0.10 on each
// of 1,001 loans, in parts of the window's own size, so the first 1,000
// loans make one part and the last loan another. The bar moves with each
// part, and a teller paying on the first loan once its part posted,
// before the last part posts, is not held: 100.10 collected, every line a
// receipt.
TEST_F(ImportarPorPartesTest, MasPrestamosQueUnaParte) {
  constexpr int kMuchos = PartesImportadas::kLineasPorParte + 1;
  ventana->lineasPorParte(PartesImportadas::kLineasPorParte);
  consulta(
      sqlf("select count(spiprestamos('PR' || lpad(i::text, 8, '0'),10000,10000,12,'2025-01-01','2026-01-01',"
           "'F',24,36,%li,0,1,1,'2025-02-01','HIP',0,'VIG','CON',1,2,0,NULL,0,0,0,0,0,0,'2025-01-01','N',"
           "0,0,0,0)) from generate_series(1, %i) i",
           socioId, kMuchos));
  std::vector<std::string> referencias;
  for (int i = 1; i <= kMuchos; ++i) referencias.push_back(referencia(i));
  entrega(referencias, socioId);
  std::string texto;
  for (int i = 1; i <= kMuchos; ++i)
    texto += referencia(i) + ",0001,0.10,01/12/2026,M" + std::to_string(i) + ",0," + std::to_string(i) + "\n";
  lee(Formato::PagosReferenciados, texto);
  std::vector<int> avances;
  std::vector<FXuint> barra;
  std::string pagoDelCajero = "sin pagar";
  ventana->alAvanzar([&](int lineas) {
    avances.push_back(lineas);
    barra.push_back(ventana->avance()->getProgress());
    if (lineas == 2 * kMuchos - 1) pagoDelCajero = pagaCajero(1);
  });
  EXPECT_DOUBLE_EQ(acepta({MBOX_CLICKED_YES}, Cobro::Paga), 100.10);
  EXPECT_EQ(cajas(), kExito);
  EXPECT_EQ(avances, (std::vector<int>{kMuchos - 1, kMuchos, 2 * kMuchos - 1, 2 * kMuchos}));
  // Repainted by hundredths of its 2,002 steps: at 1,000 and at its end.
  EXPECT_EQ(barra, (std::vector<FXuint>{1000, 1000, 1000, 2002}));
  EXPECT_EQ(pagoDelCajero, "");
  EXPECT_EQ(valor("select count(*) || '/' || sum(debe) from movicaja where seriecaja = 'CA'"), "1001/100.10");
  EXPECT_EQ(valor("select count(*) from movicaja where seriecaja = 'CB'"), "1");
}

// A day's file of payments: fifty lines of 0.10 on each of 100 loans,
// interleaved, 5,000 lines in the window's parts of 1,000 (every line of a
// loan in the same part, so each part pays twenty loans).
class ImportarArchivoGrandeTest : public ImportarPorPartesTest {
protected:
  static constexpr int kGrandes = 100;
  static constexpr int kPorPrestamo = 50;
  static constexpr int kTotal = kGrandes * kPorPrestamo;

  void SetUp() override {
    ImportarPorPartesTest::SetUp();
    if (HasFatalFailure()) return;
    ventana->lineasPorParte(PartesImportadas::kLineasPorParte);
    consulta(sqlf(
        "select count(spiprestamos('PR' || lpad(i::text, 8, '0'),10000,10000,12,'2025-01-01','2026-01-01',"
        "'F',24,36,%li,0,1,1,'2025-02-01','HIP',0,'VIG','CON',1,2,0,NULL,0,0,0,0,0,0,'2025-01-01','N',"
        "0,0,0,0)) from generate_series(1, %i) i",
        socioId, kGrandes));
    std::vector<std::string> referencias;
    for (int i = 1; i <= kGrandes; ++i) referencias.push_back(referencia(i));
    entrega(referencias, socioId);
    for (const auto& f : filas("select prestamoid from prestamos order by prestamoid"))
      prestamos.push_back(std::stol(f[0]));
  }
  static std::string archivoGrande() {
    std::string texto;
    int n = 0;
    for (int vuelta = 0; vuelta < kPorPrestamo; ++vuelta)
      for (int i = 1; i <= kGrandes; ++i) {
        ++n;
        texto +=
            referencia(i) + ",0001,0.10,01/12/2026,G" + std::to_string(n) + ",0," + std::to_string(n) + "\n";
      }
    return texto;
  }
};

// Quoted and posted whole: the bar moves with each of the five parts
// quoted and each posted, 500.00 collected, every line a receipt, each
// loan's fifty lines on its folios in file order.
TEST_F(ImportarArchivoGrandeTest, SeRegistraCompleto) {
  lee(Formato::PagosReferenciados, archivoGrande());
  std::vector<int> avances;
  ventana->alAvanzar([&](int lineas) { avances.push_back(lineas); });
  EXPECT_DOUBLE_EQ(acepta({MBOX_CLICKED_YES}, Cobro::Paga), 500.00);
  EXPECT_EQ(cajas(), kExito);
  EXPECT_EQ(avances, (std::vector<int>{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000}));
  EXPECT_EQ(valor("select count(*) || '/' || sum(debe) from movicaja where seriecaja = 'CA'"), "5000/500.00");
  EXPECT_EQ(valor("select count(distinct prestamoid) || '/' || count(*) from pagoprestamo"), "100/5000");
  EXPECT_EQ(valor("select count(*) from (select prestamoid from movicaja where seriecaja = 'CA'"
                  " group by prestamoid having array_agg(referenciacaja order by referenciacaja)"
                  " = array_agg(referenciacaja order by movicajaid)) x"),
            std::to_string(kGrandes));
}

// "&Detener" once two of its five parts have posted (2,000 receipts):
// nothing of the file stays, every loan and account as before it.
TEST_F(ImportarArchivoGrandeTest, DetenidaAMediasNoDejaNada) {
  const std::string antes = libros();
  lee(Formato::PagosReferenciados, archivoGrande());
  ventana->alAvanzar([&](int lineas) {
    if (lineas == kTotal + 2000)
      ventana->handle(ventana, FXSEL(SEL_COMMAND, Importar_Window::ID_DETENER), nullptr);
  });
  EXPECT_DOUBLE_EQ(acepta({MBOX_CLICKED_YES}, Cobro::Paga), 500.00);
  EXPECT_EQ(
      cajas(),
      Cajas({{"Importar", "Realiza proceso"},
             {"Importar", "Importación detenida: no se registró ninguna línea; devuelva el efectivo"}}));
  EXPECT_EQ(libros(), antes);
}

// "&Detener" pressed while the file is quoted, or once its first part has
// posted: nothing of the file stays, the loans and every account as
// before it, and the file may be posted again.
TEST_F(ImportarPorPartesTest, DetenidaNoDejaNada) {
  otorgaPrestamos();
  struct Caso {
    int detieneEn;
    bool cobra;
    const char* mensaje;
  };
  const Caso casos[] = {
      {50, false, "Importación detenida: no se registró ninguna línea"},
      {kLineas + 50, true, "Importación detenida: no se registró ninguna línea; devuelva el efectivo"},
  };
  const std::string antes = libros();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.detieneEn);
    lee(Formato::PagosReferenciados, archivoDePagos());
    ventana->alAvanzar([&](int lineas) {
      if (lineas == caso.detieneEn)
        ventana->handle(ventana, FXSEL(SEL_COMMAND, Importar_Window::ID_DETENER), nullptr);
    });
    bool cobrado = false;
    respuestas.responde(MBOX_CLICKED_YES);
    if (caso.cobra)
      respuestas.alEjecutar([&](FXDialogBox&) -> FXuint {
        cobrado = true;
        return 1;
      });
    ventana->handle(ventana, FXSEL(SEL_COMMAND, Importar_Window::ID_ACEPTAR), nullptr);
    EXPECT_EQ(cajas(), Cajas({{"Importar", "Realiza proceso"}, {"Importar", caso.mensaje}}));
    EXPECT_EQ(cobrado, caso.cobra);
    EXPECT_EQ(libros(), antes);
    EXPECT_TRUE(ventana->botonAceptar()->isEnabled());
    EXPECT_FALSE(ventana->botonDetener()->isEnabled());
  }
  ventana->alAvanzar(nullptr);
  EXPECT_DOUBLE_EQ(acepta({MBOX_CLICKED_YES}, Cobro::Paga), 7.40);
  EXPECT_EQ(cajas(), kExito);
}

// A line the quote took but the posting refuses (the teller posted its
// bank reference while the cash was counted): the cash collected is no
// longer the file's, so nothing of the file stays.
TEST_F(ImportarPorPartesTest, LoQueCambiaTrasLaCotizacionNoSeRegistra) {
  otorgaPrestamos();
  lee(Formato::PagosReferenciados, archivoDePagos());
  const std::string antes = libros();
  respuestas.responde(MBOX_CLICKED_YES);
  respuestas.alEjecutar([&](FXDialogBox&) -> FXuint {
    EXPECT_EQ(pagaCajero(3, "B8"), "");
    return 1;
  });
  ventana->handle(ventana, FXSEL(SEL_COMMAND, Importar_Window::ID_ACEPTAR), nullptr);
  EXPECT_EQ(cajas(),
            Cajas({{"Importar", "Realiza proceso"},
                   {"Error en Validación",
                    "El archivo cambio desde que se cotizo: sus lineas toman 1.10 y se cobraron 1.20; "
                    "cotice otra vez\nNo se registró ninguna línea del archivo."}}));
  EXPECT_EQ(valor("select count(*) from movicaja where seriecaja = 'CA' and estatusmovicaja = 'A'"), "0");
}

}  // namespace
