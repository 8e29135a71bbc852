#include "reports/wrptpresprocampo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "procampobd.h"
#include "support/traza.h"
#include "support/ventanas.h"

namespace {

// Three loans granted in February 2024: 7,704.00 still owed whole,
// 5,000.00 paid off on 1 March and 3,000.00 still owed whole.
class RptPresProcampoTest : public ProcampoReporteTest<RptPresProcampo_Window> {
protected:
  void SetUp() override {
    ProcampoReporteTest::SetUp();
    if (HasFatalFailure()) return;
    presta("PC00000101", "Pedro", 7704, "2024-02-05");
    liquida(presta("PC00000102", "Maria", 5000, "2024-02-10"), "01/03/2024");
    presta("PC00000103", "Jose", 3000, "2024-02-20");
    teclea(ventana, "Fecha Inic.:", "01/02/2024");
    teclea(ventana, "Fecha Final:", "29/02/2024");
  }
  std::string imprime() {
    manda(RptPresProcampo_Window::ID_IMPRIME);
    return carpeta.lee("reporte.txt");
  }
  static std::string linea(const char* referencia, const char* nombre, const char* fecha, const char* monto,
                           const char* saldo, const char* tipo) {
    return FXStringFormat("%-18s %-30.30s  %10s %14s %14s %-3.3s \r\n", referencia, nombre, fecha, monto,
                          saldo, tipo)
        .text();
  }
};

// Untouched "Estatus:" sends -1 and "<TODOS>" 0, both list every loan; "Pagados" the paid
// one; "NO Pagados" those still owing. The CSV file has the loans alone.
TEST_F(RptPresProcampoTest, EstatusEligeLosPrestamos) {
  const std::string pedro = linea("PC00000101", "Pedro Ramirez", "05/02/2024", "7,704.00", "7,704.00", "F");
  const std::string maria = linea("PC00000102", "Maria Ramirez", "10/02/2024", "5,000.00", "0.00", "F");
  const std::string jose = linea("PC00000103", "Jose Ramirez", "20/02/2024", "3,000.00", "3,000.00", "F");
  struct Caso {
    int estatus;
    std::string detalle;
    std::string totales;
    size_t lineasCsv;
  };
  const std::vector<Caso> casos = {
      {-1, pedro + maria + jose, linea("TOTALES", "3", " ", "15,704.00", "10,704.00", ""), 3},
      {0, pedro + maria + jose, linea("TOTALES", "3", " ", "15,704.00", "10,704.00", ""), 3},
      {1, maria, linea("TOTALES", "1", " ", "5,000.00", "0.00", ""), 1},
      {2, pedro + jose, linea("TOTALES", "2", " ", "10,704.00", "10,704.00", ""), 2},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.estatus);
    ventana->getEstatus()->setCurrentItem(caso.estatus);
    TrazaSentencias traza(conn);
    const std::string texto = imprime();
    EXPECT_TRUE(respuestas.cajas.empty());
    EXPECT_EQ(traza.sentencias().back(),
              "select * from presprocampo('01/02/2024','29/02/2024'," + std::to_string(caso.estatus) + ");");
    EXPECT_NE(texto.find("\r\n\r\n" + caso.detalle + kLineaRaya + caso.totales + "\f\r"), std::string::npos)
        << texto;
    const std::string csv = carpeta.lee("reporte.csv");
    EXPECT_EQ(static_cast<size_t>(std::count(csv.begin(), csv.end(), '\n')), caso.lineasCsv) << csv;
    EXPECT_EQ(csv.find("TOTALES"), std::string::npos);
  }
  EXPECT_EQ(carpeta.bitacora(4), "lpr\treporte.txt\nlpr\treporte.txt\nlpr\treporte.txt\nlpr\treporte.txt\n");
}

// One loan in the range: its detail line, then the dash line and the
// totals; a range without loans: the dash line and zero totals. The CSV
// file writes the name whole, right-aligned in 80 places.
TEST_F(RptPresProcampoTest, UnPrestamoONinguno) {
  presta("PC00000104", "Maximiliano Eusebio de los Santos", 1000, "2024-03-01");
  teclea(ventana, "Fecha Inic.:", "01/03/2024");
  teclea(ventana, "Fecha Final:", "31/03/2024");
  const std::string texto = imprime();
  EXPECT_NE(texto.find("\r\n\r\n" +
                       linea("PC00000104", "Maximiliano Eusebio de los Santos Ramirez", "01/03/2024",
                             "1,000.00", "1,000.00", "F") +
                       kLineaRaya + linea("TOTALES", "1", " ", "1,000.00", "1,000.00", "")),
            std::string::npos)
      << texto;
  EXPECT_EQ(carpeta.lee("reporte.csv"),
            FXStringFormat("\"%18s\",\"%80s\",%10s,%f,%f,%s,\"%30s\"\n", "PC00000104",
                           "Maximiliano Eusebio de los Santos Ramirez", "01/03/2024", 1000.0, 1000.0, "F",
                           "Pagos fijos")
                .text());

  teclea(ventana, "Fecha Inic.:", "01/01/2023");
  teclea(ventana, "Fecha Final:", "31/01/2023");
  const std::string vacio = imprime();
  EXPECT_NE(vacio.find("Tip\r\n" + kLineaRaya + "\r\n" + kLineaRaya +
                       linea("TOTALES", "0", " ", "0.00", "0.00", "") + "\f\r"),
            std::string::npos)
      << vacio;
  EXPECT_EQ(carpeta.lee("reporte.csv"), "");
}

// A date the server cannot read is shown with its message and no report
// is written or printed.
TEST_F(RptPresProcampoTest, FechaMalformada) {
  teclea(ventana, "Fecha Final:", "30/02/2024");
  imprime();
  ASSERT_EQ(respuestas.cajas.size(), 1u);
  EXPECT_EQ(respuestas.cajas[0].titulo, "Error en Validación");
  EXPECT_NE(respuestas.cajas[0].texto.find("30/02/2024"), std::string::npos) << respuestas.cajas[0].texto;
  EXPECT_NE(access("reporte.txt", F_OK), 0);
  EXPECT_EQ(carpeta.bitacora(0), "");
}

// The whole report for the three loans, against the file kept with the
// tests (today's date, the print time and the user masked).
TEST_F(RptPresProcampoTest, ReporteCompleto) {
  const std::string texto = sinFechas(imprime());
  EXPECT_EQ(texto, esperado("presprocampo.txt"));
}

}  // namespace
