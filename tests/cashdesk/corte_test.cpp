#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cashdesk/armacorte.h"
#include "cashdesk/catalogo_caja.h"
#include "catalog/cargador.h"
#include "diacaja.h"
#include "foundation/currency.h"
#include "support/sucursales.h"

namespace {

using CorteDelDia = DiaCajaTest;

// The report line of a group's or the cut's seven amounts.
std::string montos(const char* etiqueta, const std::vector<double>& m) {
  std::vector<FXString> t;
  for (double x : m) t.push_back(CurrencyField(x).get());
  return FXStringFormat("%46s %12s %11s %11s %11s %11s %12s %12s", etiqueta, t[0].text(), t[1].text(),
                        t[2].text(), t[3].text(), t[4].text(), t[5].text(), t[6].text())
      .text();
}
std::string neto(const char* monto) { return FXStringFormat("%119.119s %13s", " ", monto).text(); }
std::string resumen(const char* etiqueta, const char* monto) {
  return FXStringFormat("%30s %13s", etiqueta, monto).text();
}

std::vector<std::string> lineas(const CorteArmado& corte) {
  std::vector<std::string> texto;
  for (const FXString& l : corte.reporte) texto.emplace_back(l.text());
  return texto;
}

bool contiene(const std::vector<std::string>& lineas, const std::string& buscada) {
  for (const std::string& l : lineas)
    if (l == buscada) return true;
  return false;
}

// The day's cut against the figures made by hand: per type and in total,
// without the cancelled receipt nor yesterday's, each charge on its own
// line's figures.
TEST_F(CorteDelDia, CuadraConLasCuentasHechasAMano) {
  Catalogo::LoadCorteCaja("CA", today(), gcuentacaja);
  ASSERT_EQ(Catalogo::CorteCaja.count, 4);
  std::vector<std::string> tipos;
  for (int i = 0; i < Catalogo::CorteCaja.count; ++i)
    tipos.emplace_back(Catalogo::CorteCaja.Item(i).getTipoMovimientoID());
  EXPECT_EQ(tipos, (std::vector<std::string>{"00", "0A", "AH", "AH"}));

  const CorteArmado corte = armaCorte(Catalogo::CorteCaja, false);
  const std::vector<std::string> reporte = lineas(corte);
  EXPECT_TRUE(contiene(reporte, montos("00", {1000, 200, 7.46, 0, 33.19, 0, 0})));
  EXPECT_TRUE(contiene(reporte, montos("0A", {0, 0, 0, 58, 0, 0, 0})));
  EXPECT_TRUE(contiene(reporte, montos("AH", {0, 0, 0, 8, 1.28, 995.36, 304.64})));
  EXPECT_TRUE(contiene(reporte, neto("690.72")));
  EXPECT_TRUE(contiene(reporte, montos(" ", {1000, 200, 7.46, 66, 34.47, 995.36, 304.64})));
  const std::vector<std::string> cierre(reporte.end() - 3, reporte.end());
  EXPECT_EQ(cierre, (std::vector<std::string>{resumen("Total de depositos:", "2,303.29"),
                                              resumen("Total de retiros:", "304.64"),
                                              resumen("Total en Caja:", "1,998.65")}));
  EXPECT_EQ((corte.total.recibido() - corte.total.retiro).sql(), "1998.65");
}

// Folio and reference as the table and the detail line show them.
TEST_F(CorteDelDia, ElDetalleMuestraFolioYReferenciaExactos) {
  Catalogo::LoadCorteCaja("CA", today(), gcuentacaja);
  const CorteArmado corte = armaCorte(Catalogo::CorteCaja, false);
  const cCorteCaja pago = Catalogo::CorteCaja.Item(0);
  EXPECT_EQ(pago.getFolio(), 3);
  EXPECT_STREQ(pago.getTipoPrestamoID(), "F");
  EXPECT_EQ(std::string(corte.tabla[0].celdas[0].text()), "000003-CA");
  EXPECT_EQ(std::string(corte.tabla[0].celdas[1].text()), std::to_string(pago.getReferencia()));
  EXPECT_EQ(std::string(corte.tabla[0].celdas[4].text()), "0001");
}

// The summary leaves the detail lines and the rules around the groups out
// of the report; the table still lists every row.
TEST_F(CorteDelDia, ResumidoSoloDejaLosTotalesEnElReporte) {
  Catalogo::LoadCorteCaja("CA", today(), gcuentacaja);
  const CorteArmado completo = armaCorte(Catalogo::CorteCaja, false);
  const CorteArmado resumido = armaCorte(Catalogo::CorteCaja, true);
  EXPECT_EQ(resumido.tabla.size(), completo.tabla.size());
  const std::vector<std::string> texto = lineas(resumido);
  EXPECT_EQ(texto.size(), 3u * 2 + 1 + 3 + 3);
  EXPECT_EQ(texto[0], montos("00", {1000, 200, 7.46, 0, 33.19, 0, 0}));
  EXPECT_EQ(texto[1], neto("0.00"));
  EXPECT_EQ(lineas(completo).size(), 4u + 3 * 4 + 3 + 3);
}

// A day without movements: only the closing block, everything at 0.00; the
// table has exactly the rows it shows.
TEST(CorteVacio, SoloMuestraElCierreEnCeros) {
  lista<cCorteCaja> ninguna;
  const CorteArmado corte = armaCorte(ninguna, false);
  EXPECT_EQ(corte.tabla.size(), 3u + 3 + 4);
  EXPECT_EQ(std::string(corte.tabla[corte.tabla.size() - 2].celdas[4].text()), "0.00");
  EXPECT_EQ(corte.reporte.back(), FXString(resumen("Total en Caja:", "0.00").c_str()));
  EXPECT_EQ(corte.reporte[1], FXString(montos("", {0, 0, 0, 0, 0, 0, 0}).c_str()));
}

// Rows come in movement-type order, byte by byte, and rows of one type in
// the order the server gave them; each amount from its own column (the
// charges come last in the row).
TEST_F(CorteDelDia, LasFilasSeOrdenanPorTipoYLeenCadaColumna) {
  lista<cCorteCaja> filas;
  cargaLista(
      filas,
      "select * from (values (1, 11, 'CA', 1, '0001', '2026-01-02', 1, 2, 3, 2.00, 5, 6, '01', '', 12.50),"
      " (2, 12, 'CA', 1, '0001', '2026-01-02', 0, 0, 0, 0, 0, 0, '10', '', 0),"
      " (3, 13, 'CA', 1, '0001', '2026-01-02', 0, 0, 0, 0, 0, 0, '02', '', 0),"
      " (4, 14, 'CA', 1, '0001', '2026-01-02', 0, 0, 0, 0, 0, 0, '1 ', '', 0),"
      " (5, 15, 'CA', 1, '0001', '2026-01-02', 0, 0, 0, 0, 0, 0, '02', '', 0)) f");
  std::vector<long> folios;
  for (int i = 0; i < filas.count; ++i) folios.push_back(filas.Item(i).getFolio());
  EXPECT_EQ(folios, (std::vector<long>{1, 3, 5, 4, 2}));
  const cCorteCaja primera = filas.Item(0);
  EXPECT_EQ(primera.getCobranza().sql(), "12.50");
  EXPECT_EQ(primera.getIVA().sql(), "2.00");
  EXPECT_EQ(primera.getDeposito().sql(), "5.00");
  EXPECT_EQ(primera.getRetiro().sql(), "6.00");
  EXPECT_EQ(primera.getFecha().AsChar(), std::string("2026-01-02"));
}

// The consolidated cut reads every branch of the directory; the plain one
// only its own.
TEST_F(CorteDelDia, ElConsolidadoSumaLasDosSucursales) {
  norteConUnDeposito();
  Catalogo::LoadCorteCaja("CA", today(), gcuentacaja);
  EXPECT_EQ(armaCorte(Catalogo::CorteCaja, false).total.recibido().sql(), "2303.29");
  Catalogo::LoadCorteCajaC("CA", today(), gcuentacaja);
  EXPECT_EQ(Catalogo::CorteCaja.count, 5);
  const CorteArmado consolidado = armaCorte(Catalogo::CorteCaja, false);
  EXPECT_EQ(CurrencyField(consolidado.total.recibido()).get(), FXString("2,553.54"));
  EXPECT_EQ(CurrencyField(consolidado.total.deposito).get(), FXString("1,245.61"));
}

// A statement the server refuses is told, and the list keeps no rows of an
// earlier cut.
TEST_F(CorteDelDia, UnCorteQueFallaNoDejaFilas) {
  Catalogo::LoadCorteCaja("CA", today(), gcuentacaja);
  ASSERT_GT(Catalogo::CorteCaja.count, 0);
  EXPECT_THROW(Catalogo::LoadCorteCaja("CA", date(31, 2, 2026), gcuentacaja), ErrorTexto);
  EXPECT_EQ(Catalogo::CorteCaja.count, 0);
}

}  // namespace
