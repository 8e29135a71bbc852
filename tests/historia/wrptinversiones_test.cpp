#include "reports/wrptinversiones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "inversionesbd.h"
#include "support/traza.h"
#include "support/ventanas.h"

namespace {

// One investment opened in May that matures in June and one opened in June
// that matures in July: 10,000.00 at 6 % for 28 days each.
class RptInversionesTest : public InversionesBDTest<RptInversiones_Window> {
protected:
  void SetUp() override {
    InversionesBDTest::SetUp();
    if (HasFatalFailure()) return;
    vencida = invierte("PF", 1, 10000, 6, "2025-05-20", "2025-06-17");
    realizada = invierte("CA", 2, 10000, 6, "2025-06-10", "2025-07-08");
    teclea(ventana, "Fecha Inic.:", "01/06/2025");
    teclea(ventana, "Fecha Final:", "30/06/2025");
  }
  std::string imprime() {
    manda(RptInversiones_Window::ID_IMPRIME);
    EXPECT_TRUE(respuestas.cajas.empty());
    return carpeta.lee("reporte.txt");
  }
  static std::string totales(long cuenta, long long monto, long long interes, long long isr) {
    return FXStringFormat("%20.20s %5li %46.46s %15s %5s %12s %9s %14s \r\n", "No. Inversiones:", cuenta,
                          "Totales ........", dineroDe(monto).c_str(), " ", dineroDe(interes).c_str(),
                          dineroDe(isr).c_str(), dineroDe(monto + interes - isr).c_str())
        .text();
  }

  std::string vencida;
  std::string realizada;
};

// Whole term: interest 10,000.00 x 6 % x 28 / 36000 and ISR 10,000.00 x
// 0.50 % x 28 / 365, both rounded to cents, and the net amount.
TEST_F(RptInversionesTest, VencidasConInteresIsrYNeto) {
  ventana->getTipo()->setCurrentItem(1);
  const std::string texto = imprime();
  const long long interes = divide(1000000LL * 6 * 28, 36000);
  const long long isr = divide(1000000LL * 5 * 28, 365000);
  ASSERT_EQ(dineroDe(interes), "46.67");
  ASSERT_EQ(dineroDe(isr), "3.84");
  EXPECT_NE(texto.find(std::string(133, '-') + "\r\n" + totales(1, 1000000, interes, isr)), std::string::npos)
      << texto;
  EXPECT_NE(texto.find("10,042.83"), std::string::npos);
  EXPECT_NE(texto.find("De la Fecha: 01/06/2025 al 30/06/2025  VENCIDAS"), std::string::npos);
  EXPECT_NE(texto.find(FXStringFormat("%-15s %7li %-30s %10s %10s", "0001", std::stol(vencida), "Juan Perez",
                                      "20/05/2025", "17/06/2025")
                           .text()),
            std::string::npos)
      << texto;
  EXPECT_EQ(carpeta.bitacora(), "lpr\t-l\treporte.txt\n");
}

// The "Tipo:" chosen decides which date the range reads; with none chosen
// the statement sends -1, the server lists the matured ones and the
// heading says so. The classification filters the rows listed.
TEST_F(RptInversionesTest, TipoYClasificacion) {
  struct Caso {
    int tipo;
    int clasificacion;
    const char* encabezado;
    std::string listada;
  };
  const std::vector<Caso> casos = {
      {-1, 2, "VENCIDAS", vencida},    {0, 2, "REALIZADAS", realizada}, {1, 2, "VENCIDAS", vencida},
      {0, 1, "REALIZADAS", realizada}, {0, 0, "REALIZADAS", ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.tipo) + "/" + std::to_string(caso.clasificacion));
    ventana->getTipo()->setCurrentItem(caso.tipo);
    ventana->getClasificacion()->setCurrentItem(caso.clasificacion);
    TrazaSentencias traza(conn);
    const std::string texto = imprime();
    EXPECT_EQ(traza.sentencias().back(), "select * from spsinversiontipo('','','01/06/2025','30/06/2025'," +
                                             std::to_string(caso.tipo) + ");");
    EXPECT_NE(texto.find(std::string("30/06/2025  ") + caso.encabezado + "\r\n"), std::string::npos) << texto;
    for (const std::string& id : {vencida, realizada}) {
      const std::string numero = FXStringFormat("%-15s %7li ", "0001", std::stol(id)).text();
      EXPECT_EQ(texto.find(numero) != std::string::npos, id == caso.listada) << id << "\n" << texto;
    }
  }
}

}  // namespace
