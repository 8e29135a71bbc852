#include "procampo.h"

#include <cstdlib>
#include <vector>

#include "operaciones.h"
#include "rechazos.h"

namespace {

// The demo chart's commission income, where the bank window's voucher puts
// what a PROCAMPO cheque withholds in commissions.
constexpr const char* kComisionesCobradas = "4-02-00-00-00-00-00";

}  // namespace

// Hectares (in odd cents) at a credit per hectare, due in one to five
// months, the interest to maturity taken in advance, the commissions per
// hectare and per cheque withheld; each figure by the driver's rules,
// which the server must find its own. The cheque, as the bank window
// writes it with the voucher the user types, debits the type's portfolio
// account with the amount, credits the bank with what is handed over, the
// type's interest income with the interest and commission income with the
// commissions.
namespace {

// The hand-over's portfolio line is the amount plus `deMas` (the bank's
// line with it, so the voucher balances): anything but 0 must be refused.
std::string otorga(Mundo& m, Sesion& g, Centavos deMas) {
  const Fila t = algunaFila(m, g,
                            "select tipoprestamoid, tasa_normal, tasa_mora, round(tasa_normal * 10000),"
                            " rtrim(cuentaactivo), rtrim(cuentaintnormal) from tipoprestamo"
                            " where tipoprestamoid in ('ORD', 'AHO', 'VIV') order by 1");
  if (t.empty()) return "";
  const Fila b = m.uno(g.filas("select no_cuenta, rtrim(cuentaid) from banco order by 1"));
  const std::string hectareas = m.importe(1, 20), credito = m.importe(500, 1500),
                    porHectarea = m.importe(0, 30), porCheque = m.importe(0, 50);
  const long dias = m.entre(30, 150);
  const Fecha otorga = m.hoy(), vence{otorga.dias + dias};
  const Centavos monto = redondea(centavos(hectareas) * centavos(credito), 1, 100);
  const Centavos interes = redondea(monto, std::atoll(t.at(3).c_str()) * dias, 36000LL * 10000);
  const Centavos comisiones =
      redondea(centavos(porHectarea) * centavos(hectareas), 1, 100) + centavos(porCheque);
  const Centavos entregado = monto - comisiones - interes;
  std::string referencia, polizaid, cheque;
  g.transaccion([&] {
    referencia = g.valor("select referencia from nextprocampo()");
    const std::string id =
        g.valor("select spiprocampo(" + g.literal(t.at(0)) + ", 0, 0, " + g.literal(referencia) + ", " +
                pesos(monto) + ", " + pesos(monto) + ", 1, '" + otorga.iso() + "', '" + vence.iso() + "', " +
                t.at(1) + ", " + t.at(2) + ", 30, 0, 0, '" + vence.iso() + "', '" + otorga.iso() + "', " +
                hectareas + ", " + credito + ", " + porHectarea + ", " + porCheque + ", " + pesos(interes) +
                ", " + pesos(entregado) + ")");
    std::vector<LineaPoliza> lineas = {{b.at(1), "0", pesos(entregado + deMas), "NULL"},
                                       {t.at(4), pesos(monto + deMas), "0", "NULL"},
                                       {t.at(5), "0", pesos(interes), "NULL"}};
    if (comisiones > 0) lineas.emplace_back(kComisionesCobradas, "0", pesos(comisiones), "NULL");
    const auto [poliza_, ids] =
        poliza(g, otorga, otorga.mes(), "E", "Entrega PROCAMPO " + referencia, lineas);
    polizaid = poliza_;
    cheque =
        g.valor("select spimovibanco('02', NULL, " + g.literal(b.at(0)) + ", " + polizaid + ", 0, 'CONC', " +
                g.literal("Prestamo PROCAMPO " + referencia) + ", 'Productor PROCAMPO', 'N', '" +
                otorga.iso() + "', 'N', " + ids.at(0) + ", " + id + ")");
  });
  m.modelo.asienta(g.esquema, "poliza " + polizaid,
                   asiento({{b.at(1), -entregado},
                            {t.at(4), monto},
                            {t.at(5), -interes},
                            {kComisionesCobradas, -comisiones}}));
  return "prestamo PROCAMPO " + referencia + " " + t.at(0) + " de " + pesos(monto) + " (" + hectareas +
         " ha a " + credito + "), interes " + pesos(interes) + ", entregado " + pesos(entregado) +
         " con el movimiento " + cheque + " en " + g.esquema;
}

}  // namespace

std::string otorgaProcampo(Mundo& m) { return otorga(m, m.gerente(m.rama()), 0); }

std::string entregaProcampoDeMas(Mundo& m, Sesion& s) { return otorga(m, m.gerente(s.esquema), 1000); }

// A PROCAMPO loan whose hand-over stands: its balance, and for each day
// past maturity arrears at its late rate on the balance, with VAT at the
// company's rate when its type bears it.
std::string liquidaProcampo(Mundo& m) {
  Sesion& s = m.gerente(m.rama());
  const Fila p =
      algunaFila(m, s,
                 "select p.procampoid, p.referenciaprestamo, p.saldoprestamo,"
                 " greatest(current_date - p.fecha_vencimiento, 0), round(p.tasa_moratoria * 10000),"
                 " rtrim(t.cuentaactivo), rtrim(t.cuentaintmora), rtrim(t.cuentaiva), t.aplicaivaprestamo"
                 " from procampo p join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid"
                 " where p.saldoprestamo > 0 and exists (select 1 from movibanco b"
                 "   join polizas z on z.polizaid = b.polizaid"
                 "   where b.procampoid = p.procampoid and not z.cancelada) order by 1");
  if (p.empty()) return "";
  const Centavos saldo = centavos(p.at(2));
  const Centavos moratorio =
      redondea(saldo, std::atoll(p.at(4).c_str()) * std::atoll(p.at(3).c_str()), 36000LL * 10000);
  const Centavos iva = p.at(8) == "S" ? redondea(moratorio, tasaIva(s), 10000) : 0;
  const Caja c = cajaDe(s);
  std::string pago;
  try {
    s.transaccion([&] { pago = s.valor("select pagoprocampo(" + p.at(0) + ", current_date::text)"); });
  } catch (const Rechazo& r) {
    // Refused only when another manager cancelled its hand-over's voucher,
    // or settled it, since it was read.
    if (s.valor("select p.saldoprestamo > 0 and exists (select 1 from movibanco b"
                " join polizas z on z.polizaid = b.polizaid"
                " where b.procampoid = p.procampoid and not z.cancelada)"
                " from procampo p where p.procampoid = " +
                p.at(0)) == "t")
      throw Falla("la liquidacion del prestamo PROCAMPO " + p.at(1) + ", entregado y con saldo " + p.at(2) +
                  ", se rechaza: " + r.what());
    throw RechazoVerificado(r.what());
  }
  m.modelo.asienta(
      s.esquema, "pago PROCAMPO " + pago,
      asiento(
          {{c.cuenta, saldo + moratorio + iva}, {p.at(5), -saldo}, {p.at(6), -moratorio}, {p.at(7), -iva}}));
  return "liquidacion PROCAMPO " + p.at(1) + " de " + p.at(2) + " con moratorio " + pesos(moratorio) +
         " e IVA " + pesos(iva) + " (" + s.usuario + "@" + s.esquema + ")";
}
