/*
 * Lays out the cash cut in one pass with a control break: rows add to a running group and to the
 * grand total until the movement type changes, which closes the group. One builder writes table
 * rows and report lines side by side, so both views take their figures from the same sums.
 */
#include "cashdesk/armacorte.h"

#include <cstring>
#include <string>

#include "foundation/currency.h"

void ImportesCorte::suma(const cCorteCaja& fila) {
  capital += fila.getCapital();
  interes += fila.getInteres();
  moratorio += fila.getMoratorio();
  cobranza += fila.getCobranza();
  iva += fila.getIVA();
  deposito += fila.getDeposito();
  retiro += fila.getRetiro();
}

namespace {

// As wide as a subtotal line: a 46-character label plus seven amounts with their separating spaces
// make 133.
const FXString kRaya(FXString('-', 133));

std::array<FXString, 7> montos(const ImportesCorte& m) {
  return {dinero(m.capital), dinero(m.interes),  dinero(m.moratorio), dinero(m.cobranza),
          dinero(m.iva),     dinero(m.deposito), dinero(m.retiro)};
}

// The amounts go in the table's last seven columns.
constexpr int kPrimerMonto = kColumnasCorte - 7;

class Armado {
public:
  Armado(CorteArmado& corte, bool resumido) : corte(corte), resumido(resumido) {}

  void detalle(const cCorteCaja& f) {
    const date fecha = f.getFecha();
    // Subtracting 2000 gives a two-digit year for 2000 to 2099: 5 March 2024 prints as 05/03/24,
    // filling the 8 characters the report line reserves.
    const FXString dia = FXStringFormat("%02d/%02d/%02d", fecha.day(), fecha.month(), fecha.year() - 2000);
    FilaCorte& fila = nueva();
    fila.celdas[0] = FXStringFormat("%.6li-%s", f.getFolio(), f.getSerie());
    fila.celdas[1] = FXStringFormat("%li", f.getReferencia());
    fila.celdas[2] = f.getTipoMovimientoID();
    fila.celdas[3] = f.getTipoPrestamoID();
    fila.celdas[4] = f.getClaveSocioInt();
    fila.celdas[5] = dia;
    ImportesCorte propios;
    propios.suma(f);
    pon(fila, propios);
    if (resumido) return;
    const auto m = montos(propios);
    linea(FXStringFormat("%.6li-%1s %6li %2s %2s %14s%8s %12s %11s %11s %11s %11s %12s %12s", f.getFolio(),
                         f.getSerie(), f.getReferencia(), f.getTipoMovimientoID(), f.getTipoPrestamoID(),
                         f.getClaveSocioInt(), dia.text(), m[0].text(), m[1].text(), m[2].text(), m[3].text(),
                         m[4].text(), m[5].text(), m[6].text()));
  }

  // The table shows the net only when the group moved deposits or
  // withdrawals; the report writes it always.
  void grupo(const FXString& tipo, const ImportesCorte& g, bool ultimo) {
    nueva().estilo = EstiloFilaCorte::Raya;
    pon(nueva(), g);
    // Deposits of 500 and withdrawals of 200 show 300; equal ones still show their zero net, since
    // the test looks at each amount and not at the difference.
    if (g.deposito > Dinero() || g.retiro > Dinero()) nueva().celdas[kColumnasCorte - 1] = dinero(g.neto());
    nueva();
    if (!resumido) linea(kRaya);
    linea(montosEnLinea(tipo, g));
    linea(FXStringFormat("%119.119s %13s", " ", dinero(g.neto()).text()));
    // In the short report, groups follow one another without a gap and only the last is set apart
    // from the closing rule.
    if (ultimo || !resumido) linea(" ");
  }

  void cierre(const ImportesCorte& t) {
    nueva().estilo = EstiloFilaCorte::RayaTotal;
    pon(nueva(), t);
    nueva();
    linea(kRaya);
    linea(montosEnLinea(" ", t));
    linea(" ");
    // Received cash includes loan payments and VAT besides deposits. Capital 100, interest 10, VAT
    // 1.60 and deposits 500 make 611.60; with withdrawals of 200 the drawer must hold 411.60.
    resumen("Total de depositos:", "Total de depositos:", t.recibido());
    resumen("Total de retiros:", "Total de retiros:", t.retiro);
    resumen("Total en caja:", "Total en Caja:", t.recibido() - t.retiro);
    nueva().estilo = EstiloFilaCorte::RayaResumen;
  }

private:
  // The reference lasts only until the next call, because growing the vector may move its rows;
  // finish filling one row before asking for another.
  FilaCorte& nueva() { return corte.tabla.emplace_back(); }
  void linea(const FXString& texto) { corte.reporte.push_back(texto); }

  static void pon(FilaCorte& fila, const ImportesCorte& m) {
    const auto textos = montos(m);
    for (size_t i = 0; i < textos.size(); ++i) fila.celdas[kPrimerMonto + i] = textos[i];
  }

  static FXString montosEnLinea(const FXString& etiqueta, const ImportesCorte& g) {
    const auto m = montos(g);
    return FXStringFormat("%46s %12s %11s %11s %11s %11s %12s %12s", etiqueta.text(), m[0].text(),
                          m[1].text(), m[2].text(), m[3].text(), m[4].text(), m[5].text(), m[6].text());
  }

  void resumen(const char* enTabla, const char* enReporte, Dinero monto) {
    FilaCorte& fila = nueva();
    fila.estilo = EstiloFilaCorte::Resumen;
    fila.celdas[0] = enTabla;
    // The label spans the first four columns, so the amount goes in the fifth.
    fila.celdas[4] = dinero(monto);
    linea(FXStringFormat("%30s %13s", enReporte, fila.celdas[4].text()));
  }

  CorteArmado& corte;
  const bool resumido;
};

}  // namespace

// Rows of one type must come together: a type that reappears later would open a second group. An
// empty list still yields one group of zeros with a blank type, and the closing totals.
CorteArmado armaCorte(lista<cCorteCaja>& filas, bool resumido) {
  CorteArmado corte;
  Armado armado(corte, resumido);
  ImportesCorte grupo;
  FXString tipoGrupo;
  for (int i = 0; i < filas.count; ++i) {
    const cCorteCaja fila = filas.Item(i);
    // Only the first two characters of the type decide the group; the detail row shows it in full.
    const FXString tipo = FXString(fila.getTipoMovimientoID()).left(2);
    if (i == 0) tipoGrupo = tipo;
    if (tipo != tipoGrupo) {
      armado.grupo(tipoGrupo, grupo, false);
      grupo = ImportesCorte();
      tipoGrupo = tipo;
    }
    grupo.suma(fila);
    corte.total.suma(fila);
    armado.detalle(fila);
  }
  // The loop closes a group only on meeting the next type, so the last one is closed here.
  armado.grupo(tipoGrupo, grupo, true);
  armado.cierre(corte.total);
  return corte;
}
