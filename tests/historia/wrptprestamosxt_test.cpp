#include "reports/wrptprestamosxt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "historia/cajaendia.h"
#include "loans/catalogo_prestamos.h"
#include "reports/reportebd.h"
#include "support/ventanas.h"

namespace {

// Three loans of 10,000.00 granted and paid out at the counter on 1
// January 2025: two fixed-instalment ("F") and one on the outstanding
// balance ("I"), listed at 31 January.
class RptPrestamosXTTest : public ReporteBDTest<RptPrestamosXT_Window, CajaEnDiaTest> {
protected:
  void SetUp() override {
    ReporteBDTest::SetUp();
    if (HasFatalFailure()) return;
    enDia("2025-01-01");
    primero = otorgaPrestamoEn(2025, "F", "PR00000001");
    otorgaPrestamoEn(2025, "I", "PR00000002");
    otorgaPrestamoEn(2025, "F", "PR00000003");
    for (const char* referencia : {"PR00000001", "PR00000002", "PR00000003"}) desembolsa(referencia);
    enDia("");
    Catalogo::LoadTipoPrestamo();
    abre();
    teclea(ventana, "Fecha :", "31/01/2025");
  }
  std::string imprime() {
    manda(RptPrestamosXT_Window::ID_IMPRIME);
    EXPECT_TRUE(respuestas.cajas.empty());
    return carpeta.lee("reporte.txt");
  }
  // The picked type, as the combo box sends it.
  void eligeTipo(const char* clave) {
    for (const auto& [indice, tipo] : Catalogo::TipoPrestamo)
      if (std::strncmp(tipo.getTipoPrestamoID(), clave, std::strlen(clave)) == 0)
        ventana->getTipo()->setCurrentItem(indice);
    manda(RptPrestamosXT_Window::ID_TIPOPRESTAMO);
  }
  static std::string suma(const char* monto, const char* saldo) {
    return std::string(133, '-') + "\r\n" +
           FXStringFormat("%15.15s %18.18s %35.35s %17s %17s %3.3s", " ", " ", " ", monto, saldo, " ")
               .text() +
           "\r\n";
  }
  static size_t veces(const std::string& texto, const std::string& buscado) {
    size_t n = 0;
    for (size_t p = texto.find(buscado); p != std::string::npos; p = texto.find(buscado, p + 1)) ++n;
    return n;
  }

  long primero = 0;
};

// Every type: each type's loans closed by the server's subtotal, and a
// grand total of the loans alone (not doubled by the subtotals).
TEST_F(RptPrestamosXTTest, TodosLosTiposConSubtotalesYTotal) {
  const std::string texto = imprime();
  const size_t f = texto.find(suma("20,000.00", "20,000.00"));
  const size_t i = texto.find(suma("10,000.00", "10,000.00"));
  const size_t g = texto.find(suma("30,000.00", "30,000.00"));
  ASSERT_NE(f, std::string::npos) << texto;
  ASSERT_NE(i, std::string::npos) << texto;
  ASSERT_NE(g, std::string::npos) << texto;
  EXPECT_LT(texto.find("PR00000003"), f);
  EXPECT_LT(f, texto.find("PR00000002"));
  EXPECT_LT(texto.find("PR00000002"), i);
  EXPECT_LT(i, g);
  EXPECT_NE(texto.find("01/01/2025 01/01/2026"), std::string::npos) << texto;
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// One type: its loans only, no subtotal rows, a total of those loans.
TEST_F(RptPrestamosXTTest, UnTipoSinSubtotales) {
  eligeTipo("I");
  const std::string texto = imprime();
  EXPECT_NE(texto.find("PR00000002"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("PR00000001"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("PR00000003"), std::string::npos) << texto;
  EXPECT_EQ(veces(texto, std::string(133, '-') + "\r\n" + std::string(70, ' ')), 1u) << texto;
  EXPECT_NE(texto.find(suma("10,000.00", "10,000.00")), std::string::npos) << texto;
}

// "Solo Con Saldo:" leaves out a loan settled by the date; a date before
// the grants lists nothing and totals zero.
TEST_F(RptPrestamosXTTest, SoloConSaldoYFechaSinPrestamos) {
  // Settled on 15 January at the counter: its whole capital paid ahead,
  // before anything fell due.
  enDia("2025-01-15");
  paga(primero, "10000.00", "0.00", "0.00");
  enDia("");
  ventana->getSoloConSaldo()->setCheck(true);
  std::string texto = imprime();
  EXPECT_EQ(texto.find("PR00000001"), std::string::npos) << texto;
  EXPECT_NE(texto.find(suma("20,000.00", "20,000.00")), std::string::npos) << texto;
  teclea(ventana, "Fecha :", "31/12/2024");
  texto = imprime();
  EXPECT_EQ(texto.find("PR0000000"), std::string::npos) << texto;
  EXPECT_NE(texto.find(suma("0.00", "0.00")), std::string::npos) << texto;
}

}  // namespace
