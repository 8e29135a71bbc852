/*
 * Turns one investment row of a query into typed values, and those back into raw strings for an
 * EscritorReporte. The source numbers in columnas are positions in the vector valores returns, not
 * in the query, so the two must change together. totales needs the same conTipo as columnas for
 * its CSV sums to line up.
 */
#include "reports/filainversion.h"

#include <cstdlib>

#include "foundation/date.h"
#include "reports/dialogoreporte.h"

// These positions follow the query, not valores: numero is read from 2 here but stands at 0 there.
FilaInversion::FilaInversion(const Resultado& r, int fila)
    : clave(columna(r, fila, 0)),
      nombre(columna(r, fila, 1)),
      tipo(columna(r, fila, 11)),
      numero(std::atol(columna(r, fila, 2))),
      abre(date(columna(r, fila, 3)).AsChar()),
      vence(date(columna(r, fila, 4)).AsChar()),
      tasa(dinero(monto(r, fila, 5))),
      plazo(std::atoi(columna(r, fila, 6))),
      deposito(monto(r, fila, 7)),
      dias(std::atoi(columna(r, fila, 8))),
      ultimoPago(date(columna(r, fila, 9)).AsChar()),
      interes(monto(r, fila, 10)) {}

std::vector<ColumnaReporte> FilaInversion::columnas(int anchoNombre, bool conTipo) {
  std::vector<ColumnaReporte> lista = {
      {"No.", -6, Formato::Folio, 0},
      {"Socio", -15, Formato::Texto, 1, kComillas | kApostrofo, -15},
      {"Nombre", -anchoNombre, Formato::Texto, 2, kComillas},
      {"Fecha", 10, Formato::Texto, 3},
      {"Venc.", 10, Formato::Texto, 4},
      {"Tasa", 5, Formato::Texto, 5, kSoloDatos, 5},
      {"Plazo", 5, Formato::Cantidad, 6, kSoloDatos, 5},
      {"Monto", 15, Formato::Dinero, 7},
      {"Dias", 5, Formato::Cantidad, 8, kSoloDatos, 5},
      {"Ult.Pag.", 10, Formato::Texto, 9},
      {"Interes", 12, Formato::Dinero, 10},
  };
  // Inserting at 7 puts the type between Plazo and Monto; its source is 11, so the other source
  // numbers stay as they are.
  if (conTipo) lista.insert(lista.begin() + 7, {"Tipo", 3, Formato::Texto, 11});
  return lista;
}

// Amounts go out as sql() text because the writer formats the raw values itself. Without the type,
// entry 11 is still present but empty.
std::vector<std::string> FilaInversion::valores(bool conTipo) const {
  return {std::to_string(numero),
          clave,
          nombre,
          abre.text(),
          vence.text(),
          tasa.text(),
          std::to_string(plazo),
          deposito.sql(),
          std::to_string(dias),
          ultimoPago.text(),
          interes.sql(),
          conTipo ? tipo : ""};
}

void FilaInversion::totales(Reporte& reporte, FILE* texto, FILE* csv, long cuantas, Dinero depositos,
                            Dinero intereses, bool conTipo) {
  // The widths follow the detail lines: the blank of 16 plus its leading space covers Dias (1+5)
  // and Ult.Pag. (1+10), 17 in all.
  EscritorReporte pagina(
      {
          {"", -25, Formato::Texto, 0},
          {"", 6, Formato::Cantidad, 1, kSoloDatos, 0, 0},
          {"", 54, Formato::Texto, -1, kSoloDatos, 0, 2},
          {"", 15, Formato::Dinero, 2},
          {"", 16, Formato::Texto, -1},
          {"", 12, Formato::Dinero, 3},
      },
      reporte, texto, "reporte.txt");
  pagina.fila({"TOTAL DE INVERSIONES: ", std::to_string(cuantas), depositos.sql(), intereses.sql()}, false);
  // In the CSV the sums stand under the amount and the interest.
  std::vector<ColumnaReporte> hoja(conTipo ? 12 : 11, ColumnaReporte{"", 0, Formato::Texto, -1});
  // Monto is at 7 among 11 columns, or at 8 among 12 with the type; the interest is last in both.
  hoja[conTipo ? 8 : 7] = {"", 0, Formato::Dinero, 0};
  hoja.back() = {"", 0, Formato::Dinero, 1};
  EscritorReporte(hoja, csv, "reporte.csv").fila({depositos.sql(), intereses.sql()});
}
