#include "reports/wconsultamov.h"

#include <gtest/gtest.h>

#include <string>

#include "reportecaja.h"
#include "savings/consultamov.h"
#include "support/ventanas.h"

namespace {

// Two members with balances in savings ("AH") and reciprocity ("RG"):
// Ana 1,000.00 and 200.00, Beto 500.50 and 300.00.
class ConsultaMovTest : public ReporteCajaTest<ConsultaMov_Window> {
protected:
  void SetUp() override {
    ReporteCajaTest::SetUp();
    if (HasFatalFailure()) return;
    registra(socio("0701", "Ana"), {deposito("AH", 1000), deposito("RG", 200)});
    registra(socio("0702", "Beto"), {deposito("AH", 500.50), deposito("RG", 300)});
    abre();
    teclea(ventana, "Del Socio:", "0701");
    teclea(ventana, "Al Socio:", "0702");
    teclea(ventana, "A la Fecha:", today().AsDMY());
  }
  void elige(int slot, const char* tipo) {
    ventana->getMovimiento(slot)->setCurrentItem(Catalogo::PosicionTipoMovimiento(tipo));
  }
};

// TODOS: every balance grouped by type, each type closed by its subtotal;
// the four lists are disabled and the CSV stays empty.
TEST_F(ConsultaMovTest, TodosDaSubtotalPorTipo) {
  FXButton* buscar = busca<FXButton>(ventana, [](FXButton* b) { return b->getText() == "Buscar"; });
  ASSERT_NE(buscar, nullptr);
  EXPECT_EQ(buscar->getSelector(), static_cast<FXSelector>(ConsultaMov_Window::ID_BUSCAR));
  ventana->getTodos()->setCheck(true);
  manda(ConsultaMov_Window::ID_TODOS);
  EXPECT_FALSE(ventana->getMovimiento(0)->isEnabled());
  const std::string texto = imprime();
  const std::string raya = std::string(133, '-') + "\r\n";
  const size_t ahorro = texto.find(raya + "SubTotal         1,500.50\r\n \r\n");
  const size_t reciprocidad = texto.find(raya + "SubTotal           500.00\r\n \r\n");
  ASSERT_NE(ahorro, std::string::npos) << texto;
  ASSERT_NE(reciprocidad, std::string::npos) << texto;
  EXPECT_LT(ahorro, texto.find("RG            0701"));
  EXPECT_EQ(carpeta.lee("reporte.csv"), "");
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// Side by side: each member's line, and the TOTALES line of the server's
// totals row; Resumido keeps only that line in the text, while the CSV keeps
// both members.
TEST_F(ConsultaMovTest, LadoALadoConTotales) {
  elige(0, "AH");
  elige(1, "RG");
  const std::string totales =
      FXStringFormat("%15s %23.23s %12s %10s %12s %10s %12s %10s %12s %10s\r\n", " ", "TOTALES ......... ",
                     "1,500.50", " ", "500.00", " ", "0.00", " ", "0.00", " ")
          .text();
  const std::string completo = imprime();
  EXPECT_NE(completo.find(totales), std::string::npos) << completo;
  EXPECT_NE(completo.find(FXStringFormat("%15s %-23.23s %12s %10s %12s", "0701", "Ana Ruiz", "1,000.00",
                                         today().AsDMY(), "200.00")
                              .text()),
            std::string::npos)
      << completo;
  EXPECT_NE(completo.find("Ahorro   Ult.Mov. Reciprocidad   Ult.Mov."), std::string::npos) << completo;

  ventana->getResumido()->setCheck(true);
  const std::string resumido = imprime();
  EXPECT_NE(resumido.find(totales), std::string::npos);
  EXPECT_EQ(resumido.find("0701"), std::string::npos) << resumido;
  const std::string csv = carpeta.lee("reporte.csv");
  EXPECT_EQ(veces(csv, "\n"), 2u) << csv;
  EXPECT_NE(
      csv.find(FXStringFormat("\"'%15s\",\"%-23.23s\",%f,%s,", "0702", "Beto Ruiz", 500.50, today().AsDMY())
                   .text()),
      std::string::npos)
      << csv;
  EXPECT_TRUE(Catalogo::ConsultaMov.count == 0);
}

}  // namespace
