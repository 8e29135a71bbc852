/*
 * Works out the charges a loan owes from one snapshot of its rows. The reading step fills an
 * object with the rules that can apply, the instalments and what was paid; the public questions
 * then only compute on it, through shared helpers for the sum, the VAT and the accounts. A rule is
 * marked for the loan's present type and for the type it was granted with, since opening charges
 * follow the first and instalment charges the second. The starting limits are kept per branch for
 * the whole process, so they must be set before a loan is read.
 */
#include "oraculo_cargos.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

long long entero(const std::string& t) { return std::atoll(t.c_str()); }

// Per branch, the last loan and rule the run found, and so the rules
// older loans were granted under.
std::map<std::string, std::pair<long long, long long>> delInicio;

}  // namespace

// A second call for the same branch replaces its pair; for a branch without one, lee leaves the
// instalment rules without a cutoff.
void CargosOraculo::reglasDelInicio(const std::string& esquema, long long prestamo, long long regla) {
  delInicio[esquema] = {prestamo, regla};
}

CargosOraculo CargosOraculo::lee(Sesion& s, const std::string& prestamo) {
  const std::string p = s.literal(prestamo) + "::bigint";
  // One statement, so the rules, the loan and its instalments are of the
  // same moment.
  const Filas filas = s.filas(
      "select 'a', p.montoprestamo::text, p.comisionpagada::text, p.seguroaperturapagado::text,"
      " p.aportacionadicionalpagada::text, p.aportacionpagada::text,"
      " (select round(e.iva * 10000) from empresa e where e.empresaid = 1)::text,"
      " rtrim(t.cuentacomision), rtrim(t.cuentaivacomision), null, null, null, null, null"
      " from prestamos p join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid where p.prestamoid = " +
      p +
      " union all select 'b', c.cargoprestamoid::text, c.tipocargo::text, c.poramortizacion::text,"
      " c.apertura::text, c.rangoinicial::text, c.rangofinal::text, round(c.porcentaje * 10000)::text,"
      " c.montocargo::text, c.aplicaiva::text, rtrim(c.cuentaid), rtrim(c.cuentaivaid),"
      " (c.tipoprestamoid = p.tipoprestamoid)::text, (c.tipoprestamoid = coalesce((select x.tipoanterior"
      "   from cambiotipo x where x.prestamoid = p.prestamoid order by x.polizaid limit 1),"
      "   p.tipoprestamoid))::text"
      " from cargoprestamo c join prestamos p on true where p.prestamoid = " +
      p +
      " union all select 'c', a.numamortizacion::text, a.fechadepago::text, a.seguropagado::text,"
      " a.ahorropagado::text, null, null, null, null, null, null, null, null, null"
      " from amortizaciones a where a.prestamoid = " +
      p + " order by 1, 2");
  CargosOraculo o;
  const auto inicio = delInicio.find(s.esquema);
  o.anterior = inicio != delInicio.end() && entero(prestamo) <= inicio->second.first;
  o.ultimaReglaAnterior = inicio != delInicio.end() ? inicio->second.second : 0;
  Centavos monto = 0;
  // The first column tags the row: a the loan, b a rule, c an instalment. The query's order puts
  // the loan first, as the range test below needs its amount.
  for (const Fila& f : filas) {
    if (f.at(0) == "a") {
      monto = centavos(f.at(1));
      o.pagado[0] = centavos(f.at(2));
      o.pagado[1] = centavos(f.at(3));
      o.pagado[3] = centavos(f.at(4));
      o.pagado[4] = centavos(f.at(5));
      o.tasaIva = entero(f.at(6));
      o.cuentaComision = f.at(7);
      o.cuentaIvaComision = f.at(8);
    } else if (f.at(0) == "b") {
      // Both ends of the range count as inside it.
      if (monto < centavos(f.at(5)) || monto > centavos(f.at(6))) continue;
      Regla r;
      r.id = entero(f.at(1));
      r.tipoCargo = static_cast<int>(entero(f.at(2)));
      r.porAmortizacion = f.at(3) == "1";
      r.apertura = f.at(4) == "1";
      const long long porcentaje = entero(f.at(7));
      // The percentage comes scaled by 10,000, hence the divisor: 1.25 % is 12500, and on 1,000.00
      // (100000 cents) it gives 1250 cents, 12.50.
      r.cargo = porcentaje > 0 ? redondea(monto, porcentaje, 1000000) : centavos(f.at(8));
      r.iva = f.at(9) == "1";
      r.cuenta = f.at(10);
      r.cuentaIva = f.at(11);
      r.delTipo = f.at(12) == "true";
      r.delOtorgamiento = f.at(13) == "true";
      if (r.delTipo || r.delOtorgamiento) o.reglas.push_back(r);
    } else {
      o.cuotas.push_back({Fecha::lee(f.at(2)), centavos(f.at(3)), centavos(f.at(4))});
    }
  }
  // The query sorts ids as text, where 10 comes before 9; cuentas needs them in numeric order to
  // find the first rule.
  std::sort(o.reglas.begin(), o.reglas.end(), [](const Regla& a, const Regla& b) { return a.id < b.id; });
  return o;
}

Centavos CargosOraculo::suma(int tipoCargo, bool porAmortizacion) const {
  Centavos total = 0;
  for (const Regla& r : reglas) {
    if (r.tipoCargo != tipoCargo ||
        (porAmortizacion ? !r.porAmortizacion || !r.delOtorgamiento : !r.apertura || !r.delTipo))
      continue;
    // A schedule carries the rules it was made under.
    if (porAmortizacion && anterior && r.id > ultimaReglaAnterior) continue;
    // A negative charge counts as nothing, so it cannot lower what other rules charge.
    total += std::max(r.cargo, Centavos{0});
  }
  return total;
}

// One matching rule with VAT is enough for the callers to reckon VAT on the whole amount owed.
bool CargosOraculo::conIva(int tipoCargo, bool porAmortizacion) const {
  return std::any_of(reglas.begin(), reglas.end(), [&](const Regla& r) {
    return r.tipoCargo == tipoCargo && r.iva &&
           (porAmortizacion ? r.porAmortizacion && r.delOtorgamiento : r.apertura && r.delTipo);
  });
}

CargoDebido CargosOraculo::cuentas(int tipoCargo, bool apertura) const {
  CargoDebido c;
  const Regla* primera = nullptr;
  // The lowest id wins, but the first rule of the moment asked displaces one of the other moment.
  // With rule 3 per instalment and rules 7 and 9 at opening, asking for opening gives 7.
  for (const Regla& r : reglas)
    if (r.delTipo && r.tipoCargo == tipoCargo &&
        (!primera || (r.apertura == apertura && primera->apertura != apertura)))
      primera = &r;
  if (primera) {
    c.cuenta = primera->cuenta;
    c.cuentaIva = primera->cuentaIva;
  } else if (tipoCargo == 0) {
    c.cuenta = cuentaComision;
    c.cuentaIva = cuentaIvaComision;
  }
  return c;
}

Centavos CargosOraculo::cobra(int tipoCargo) const { return suma(tipoCargo, false); }

CargoDebido CargosOraculo::apertura(int tipoCargo) const {
  CargoDebido c = cuentas(tipoCargo, true);
  // Paying too much leaves zero owed, not a credit. With 100.00 charged and 40.00 paid, 60.00 is
  // owed, and at 16 % (1600) its VAT is 9.60.
  c.importe = std::max(suma(tipoCargo, false) - pagado[tipoCargo], Centavos{0});
  c.iva = conIva(tipoCargo, false) ? redondea(c.importe, tasaIva, 10000) : 0;
  return c;
}

CargoDebido CargosOraculo::deCuotas(int tipoCargo, const Fecha& fecha) const {
  CargoDebido c = cuentas(tipoCargo, false);
  const Centavos porCuota = suma(tipoCargo, true);
  // Each instalment is floored at zero by itself, so an excess on one does not cover another: at
  // 50.00 each, with 70.00 and 20.00 paid, 30.00 is owed.
  for (const Cuota& q : cuotas)
    if (q.vence.dias <= fecha.dias)
      c.importe += std::max(porCuota - (tipoCargo == 1 ? q.seguroPagado : q.ahorroPagado), Centavos{0});
  c.iva = tipoCargo == 1 && conIva(tipoCargo, true) ? redondea(c.importe, tasaIva, 10000) : 0;
  return c;
}

std::string cargosDeAperturaDebidos(Sesion& s, const std::string& prestamo) {
  const CargosOraculo o = CargosOraculo::lee(s, prestamo);
  std::string filas;
  // All four rows are written even when nothing is owed, with zero amounts.
  for (const auto& [tipo, cargo] : {std::pair<const char*, int>{"0B", 0}, {"0C", 1}, {"0D", 3}, {"0E", 4}}) {
    const CargoDebido c = o.apertura(cargo);
    filas += std::string(filas.empty() ? "values " : ", ") + "('" + tipo + "', " + std::to_string(cargo) +
             ", " + pesos(c.importe) + ", " + pesos(c.iva) + ")";
  }
  return filas;
}
