#include "cashdesk/wmovsocio.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "diacaja.h"
#include "foundation/conexiones.h"
#include "loans/wbusquedaprestamo.h"
#include "support/captura.h"
#include "support/carpeta.h"
#include "support/ventanas.h"

namespace {

// The statement of the day's member ("0001"): the cancelled deposit never
// shows; yesterday's does.
class EstadoDeCuenta : public DiaCajaTest {
protected:
  void SetUp() override {
    DiaCajaTest::SetUp();
    if (HasFatalFailure()) return;
    copiaCampo(sReferenciaPrestamo, "PR00000001");
  }

  // Column c of every row of the statement opened for that type.
  std::vector<std::string> columna(const char* tipo, int c) {
    MovSocio_Window estado(app.getRootWindow(), "0001", tipo);
    std::vector<std::string> celdas;
    for (int r = 0; r < estado.tabla()->getNumRows(); ++r)
      celdas.emplace_back(estado.tabla()->getItemText(r, c).text());
    return celdas;
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  CarpetaDeTrabajo carpeta;
};

// The running balance by type: a loan starts at its amount and only its
// capital payments lower it; another type runs what its deposits and
// withdrawals moved of the account from 0 (savings' 4.00 + 0.64 taken each
// time: 70.00 in leaves 65.36, 1,000.00 in 995.36 more, 300.00 out 304.64
// less); every type together shows no balance in the table.
TEST_F(EstadoDeCuenta, ElSaldoCorreSegunElTipo) {
  struct Caso {
    const char* tipo;
    std::vector<std::string> movimientos, saldos;
  };
  const Caso casos[] = {
      {"00",
       {"Abono Capital", "Abono Interes", "Abono Moratorio", "IVA"},
       {"9,000.00", "9,000.00", "9,000.00", "9,000.00"}},
      {"AH", {"Ahorro", "Ahorro", "Ahorro"}, {"65.36", "1,060.72", "756.08"}},
      {"0A", {"Gastos de cobranza"}, {"58.00"}},
      {"  ",
       {"Ahorro", "Desembolso", "Gastos de cobranza", "Ahorro", "Ahorro", "Abono Capital", "Abono Interes",
        "Abono Moratorio", "IVA"},
       {"", "", "", "", "", "", "", "", ""}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(columna(c.tipo, 4), c.movimientos) << "[" << c.tipo << "]";
    EXPECT_EQ(columna(c.tipo, 8), c.saldos) << "[" << c.tipo << "]";
  }
  EXPECT_TRUE(respuestas.cajas.empty());
}

// The loan's rows are its own: another loan of the member shows none of
// them, and a loan not found starts at 0.
TEST_F(EstadoDeCuenta, SoloLasFilasDelPrestamoNombrado) {
  otorgaPrestamoEn(2025, "F", "PR00000002");
  copiaCampo(sReferenciaPrestamo, "PR00000002");
  EXPECT_TRUE(columna("00", 4).empty());
  copiaCampo(sReferenciaPrestamo, "NOEXISTE");
  EXPECT_TRUE(columna("00", 8).empty());
}

std::vector<std::string> renglones(const std::string& texto) {
  std::vector<std::string> lineas;
  std::istringstream entrada(texto);
  for (std::string l; std::getline(entrada, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lineas.push_back(l);
  }
  return lineas;
}

// Both files say what the table says: the report with its running balance
// (for every type as well), the comma-separated file without heading or
// balance.
TEST_F(EstadoDeCuenta, LosArchivosDicenLoQueLaTabla) {
  MovSocio_Window estado(app.getRootWindow(), "0001", "AH");
  FXTable* t = estado.tabla();
  ASSERT_EQ(t->getNumRows(), 3);
  const std::vector<std::string> csv = renglones(carpeta.lee("reporte.csv"));
  const std::string reporte = carpeta.lee("reporte.txt");
  ASSERT_EQ(csv.size(), 3u);
  for (int r = 0; r < 3; ++r) {
    auto celda = [&](int c) { return std::string(t->getItemText(r, c).text()); };
    std::string esperada = celda(0) + "," + celda(1) + "," + celda(2) + "," + celda(3) + ",\"" + celda(4) +
                           "\",\"" + celda(5) + "\",";
    EXPECT_EQ(csv[static_cast<size_t>(r)].substr(0, esperada.size()), esperada) << r;
    const std::string linea = FXStringFormat("%.10s %.9s %.9s %2s %s", celda(0).c_str(), celda(1).c_str(),
                                             celda(2).c_str(), celda(3).c_str(), celda(4).c_str())
                                  .text();
    EXPECT_NE(reporte.find(linea), std::string::npos) << linea;
    EXPECT_NE(
        reporte.find(
            FXStringFormat("%15s %15s %15s", celda(6).c_str(), celda(7).c_str(), celda(8).c_str()).text()),
        std::string::npos)
        << r;
  }
  // The withdrawal of 300.00 took 304.64 of the account with its charges.
  EXPECT_EQ(csv[2].substr(csv[2].rfind("\",") + 2), "0.000000,304.640000");
  EXPECT_NE(reporte.find("Socio: 0001"), std::string::npos);
  capturaVentana(estado, "movsocio.png");

  // Every type's running sum ends at what the day's lines took in less
  // what they paid out: 2,054.73 before the loan's payout of 10,000.00 from
  // the general till, 2,054.73 - 10,000.00 = -7,945.27 with it.
  MovSocio_Window todos(app.getRootWindow(), "0001", "  ");
  EXPECT_NE(
      carpeta.lee("reporte.txt").find(FXStringFormat("%15s %15s %15s", "33.19", "0.00", "-7,945.27").text()),
      std::string::npos)
      << "el reporte lleva la suma corrida de todos los tipos";
}

// Shown, the dialog keeps the size it opened with: nothing the table says
// reaches the dialog's own handlers.
TEST_F(EstadoDeCuenta, ConservaSuTamano) {
  MovSocio_Window estado(app.getRootWindow(), "0001", "AH");
  estado.create();
  estado.show(PLACEMENT_SCREEN);
  const FXint ancho = estado.getWidth(), alto = estado.getHeight();
  for (int i = 0; i < 5; ++i) {
    app.runWhileEvents();
    app.repaint();
    app.flush(true);
  }
  EXPECT_EQ(estado.getWidth(), ancho);
  EXPECT_EQ(estado.getHeight(), alto);
}

// "&Imprimir" hands the report to the spooler without a shell; a statement
// the server refuses is told and leaves an empty table.
TEST_F(EstadoDeCuenta, ImprimeYAvisaUnaFalla) {
  MovSocio_Window estado(app.getRootWindow(), "0001", "AH");
  estado.handle(&estado, FXSEL(SEL_COMMAND, MovSocio_Window::ID_IMPRIME), nullptr);
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
  ejecuta("alter function movimientoscaja(text, text) rename to otromovimientoscaja");
  MovSocio_Window fallido(app.getRootWindow(), "0001", "AH");
  EXPECT_EQ(fallido.tabla()->getNumRows(), 0);
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
}

}  // namespace
