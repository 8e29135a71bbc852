#include "hostiles_congelados.h"

#include <string>

#include "operaciones.h"
#include "procampo.h"

namespace {

// A term contract of the member from 1 January 2025, matured yesterday, at
// 12 % on a stated 1,000,000.00, stored as the contracts window stores it;
// answers its id.
std::string contratoVencido(Mundo& m, Sesion& g, const std::string& socio) {
  const Fecha ayer{m.hoy().dias - 1};
  return g.valor("select contratoid from spicontrato(" + socio + ", 'AH', '2025-01-01', 0, 'Plazo', 1, 0, '" +
                 ayer.iso() + "', 0, 12, 0, 1000000)");
}

void recibo(Sesion& s, const std::string& socio, const std::string& lineas) {
  s.filas("select folio from registramovcaja(" + socio + ", " + s.literal(lineas) + ", '[]')");
}

// A contract never paid into pays out interest on the amount it states.
std::string interesSinFondos(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const std::string socio = unSocio(m, g);
  if (socio.empty()) return "";
  g.transaccion([&] {
    const std::string contrato = contratoVencido(m, g, socio);
    recibo(g, socio, "[{\"tipo\":\"IA\",\"haber\":50000,\"contratoid\":" + contrato + "}]");
  });
  return "interes de 50,000.00 de un contrato sin depositos del socio " + socio;
}

// A withdrawal naming a contract never paid into, by a member whose
// savings of the type would cover it.
std::string retiroDeContratoVacio(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila f = algunaFila(m, g,
                            "select s.socioid from socio s where saldodemovr(s.socioid, 'AH', '', null) > 100"
                            " order by 1");
  if (f.empty()) return "";
  g.transaccion([&] {
    const std::string contrato = g.valor("select contratoid from spicontrato(" + f.at(0) +
                                         ", 'AH', current_date::text, 0, '', 1, 0, '', 0, 0, 0, 0)");
    recibo(g, f.at(0), "[{\"tipo\":\"AH\",\"haber\":50,\"contratoid\":" + contrato + "}]");
  });
  return "retiro de 50.00 de un contrato sin depositos del socio " + f.at(0);
}

// A contract paid into today moved to another member, who would draw on it.
std::string contratoConDepositoAOtroSocio(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila f = algunaFila(m, g,
                            "select s.socioid, (select o.socioid from socio o where o.socioid <> s.socioid"
                            " order by 1 limit 1) from socio s order by 1");
  if (f.empty() || f.at(1).empty()) return "";
  g.transaccion([&] {
    const std::string contrato = contratoVencido(m, g, f.at(0));
    recibo(g, f.at(0), "[{\"tipo\":\"AH\",\"debe\":100,\"contratoid\":" + contrato + "}]");
    g.valor("select spucontrato(" + contrato + ", " + f.at(1) + ", 'AH', '2025-01-01', 0, 'Plazo', 1, 0, '" +
            Fecha{m.hoy().dias - 1}.iso() + "', 0, 12, 0, 1000000)");
  });
  return "contrato con un deposito pasado del socio " + f.at(0) + " al " + f.at(1);
}

// The PROCAMPO loans handed over by a movement whose voucher stands.
const char* const kProcampoEntregado =
    " from procampo p join movibanco b on b.procampoid = p.procampoid"
    " join polizas z on z.polizaid = b.polizaid and not z.cancelada";

// A PROCAMPO loan handed over rewritten to one hectare, its figures as the
// server computes them, so that its pay-off would settle an eighth.
std::string procampoEntregadoReescrito(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila p = algunaFila(m, g,
                            std::string("select p.procampoid, p.referenciaprestamo") + kProcampoEntregado +
                                " where p.nohectareas > 1 order by 1");
  if (p.empty()) return "";
  g.transaccion([&] {
    g.valor(
        "select spuprocampo(p.procampoid, p.tipoprestamoid, coalesce(p.beneficiarioid, 0),"
        " coalesce(p.sujetoid, 0), p.referenciaprestamo, c.monto, c.monto, p.numero_de_amor,"
        " p.fecha_otorga::text, p.fecha_vencimiento::text, p.tasa_normal, p.tasa_moratoria, p.dias_de_cobro,"
        " p.meses_de_cobro, p.dia_mes_cobro, p.fecha_1er_pago::text, p.fechaultimopago::text, 1, p.credxhec,"
        " p.comxhec, p.comxch, c.interes, c.entregado, coalesce(p.asesorid, 0), p.comisionasesor,"
        " coalesce(p.productorid, 0), p.folioproductor, p.nosolicitud)"
        " from procampo p, cifrasprocampo(1, p.credxhec, p.tasa_normal, p.fecha_otorga, p.fecha_vencimiento,"
        " p.comxhec, p.comxch, p.comisionasesor) c where p.procampoid = " +
        p.at(0));
  });
  return "prestamo PROCAMPO entregado " + p.at(1) + " reescrito a una hectarea";
}

// A PROCAMPO loan handed over deleted.
std::string procampoEntregadoBorrado(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila p =
      algunaFila(m, g, std::string("select p.referenciaprestamo") + kProcampoEntregado + " order by 1");
  if (p.empty()) return "";
  g.transaccion([&] { g.valor("select spdprocampo(" + g.literal(p.at(0)) + ")"); });
  return "prestamo PROCAMPO entregado " + p.at(0) + " borrado";
}

// The cheque that handed a PROCAMPO loan over unlinked from it, so that a
// second cheque could hand it over again.
std::string entregaProcampoDesligada(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila b = algunaFila(
      m, g,
      std::string("select b.movibancoid, b.tipomovibancoid, coalesce(b.prestamoid, 0), b.no_cuenta,"
                  " b.polizaid, b.consecutivo, b.serie, b.referenciamovi, b.concepto, b.beneficiario,"
                  " b.conciliado, coalesce(b.fecha_pen::text, ''), b.postfechado, b.movipolizaid") +
          kProcampoEntregado + " order by 1");
  if (b.empty()) return "";
  g.transaccion([&] {
    g.valor("select spumovibanco(" + g.literal(b.at(1)) + ", " + b.at(2) + ", " + g.literal(b.at(3)) + ", " +
            b.at(4) + ", " + b.at(5) + ", " + g.literal(b.at(7)) + ", " + g.literal(b.at(8)) + ", " +
            g.literal(b.at(9)) + ", " + g.literal(b.at(10)) + ", " + g.literal(b.at(11)) + ", " +
            g.literal(b.at(12)) + ", " + b.at(13) + ", " + b.at(0) + ", 0)");
  });
  return "movimiento bancario " + b.at(7) + " desligado de su prestamo PROCAMPO";
}

// A PROCAMPO pay-off posted to an expense account and a series of the
// caller's choice: the cash account and the series are the session's, so
// no function takes them.
std::string pagoProcampoAOtraCuenta(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila p = algunaFila(m, g, "select procampoid from procampo where saldoprestamo > 0 order by 1");
  if (p.empty()) return "";
  try {
    g.transaccion([&] {
      g.valor("select pagoprocampo(" + p.at(0) + ", current_date::text, '5-01-01-00-00-00-00', 'CA')");
    });
  } catch (const ErrorDelServidor& e) {
    if (e.codigo != "42883") throw;
    throw Rechazo("la funcion no toma cuenta ni serie (" + e.codigo + ")");
  }
  return "pago PROCAMPO " + p.at(0) + " a una cuenta de gastos";
}

// A PROCAMPO loan stored with the terms of one handed over, then paid off
// before any cheque handed it over: its balance never entered the
// portfolio.
std::string pagoProcampoSinEntregar(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila p = algunaFila(m, g, "select procampoid from procampo order by 1");
  if (p.empty()) return "";
  g.transaccion([&] {
    const std::string id = g.valor(
        "select spiprocampo(tipoprestamoid, 0, 0, (select referencia from nextprocampo()), montoprestamo,"
        " montoprestamo, numero_de_amor, fecha_otorga::text, fecha_vencimiento::text, tasa_normal,"
        " tasa_moratoria, dias_de_cobro, meses_de_cobro, dia_mes_cobro, fecha_1er_pago::text,"
        " fecha_otorga::text, nohectareas, credxhec, comxhec, comxch, interes, montoentregado)"
        " from procampo where procampoid = " +
        p.at(0));
    g.valor("select pagoprocampo(" + id + ", current_date::text)");
  });
  return "pago PROCAMPO de un prestamo copiado del " + p.at(0) + " que nunca se entrego";
}

// A voucher typed by hand of 10.00 on the calendar's day: the bank on one
// side, the account given on the other (debited, or credited when
// `abono`), for the loan given ("NULL" for none).
void polizaAMano(Mundo& m, Sesion& g, const std::string& cuenta, const std::string& prestamo, bool abono) {
  const Fila b = m.uno(g.filas("select rtrim(cuentaid) from banco order by 1"));
  poliza(g, m.hoy(), m.hoy().mes(), "D", "A mano",
         {{b.at(0), abono ? "10" : "0", abono ? "0" : "10", "NULL"},
          {cuenta, abono ? "0" : "10", abono ? "10" : "0", prestamo}});
}

// A loan whose portfolio already received its whole amount paid out 10.00
// more by a voucher typed by hand.
std::string desembolsoAManoDeMas(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila p = algunaFila(m, g,
                            "select p.prestamoid, rtrim(t.cuentaactivo) from prestamos p"
                            " join tipoprestamo t on t.tipoprestamoid = p.tipoprestamoid"
                            " where (select a.suma from sumaactivoprestamo(p.referenciaprestamo) a)"
                            " >= p.montoprestamo order by 1");
  if (p.empty()) return "";
  g.transaccion([&] { polizaAMano(m, g, p.at(1), p.at(0), false); });
  return "desembolso a mano de 10.00 de mas al prestamo " + p.at(0);
}

// A member's savings account (or the portfolio) moved by a voucher typed
// by hand, with no savings movement or payment beside it.
std::string cuentaDeOperacionAMano(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila c = algunaFila(m, g,
                            "select rtrim(cuentadeposito) from tipomovimiento where aplicasaldo = 'S'"
                            " union select rtrim(cuentaactivo) from tipoprestamo where cuentaactivo <> ''"
                            " order by 1");
  if (c.empty()) return "";
  g.transaccion([&] { polizaAMano(m, g, c.at(0), "NULL", true); });
  return "abono a mano de 10.00 a la cuenta " + c.at(0);
}

// The portfolio debited 10.00 by a voucher typed by hand that names no
// loan and hands no PROCAMPO loan over: money in the portfolio no loan owes.
std::string carteraSinPrestamoAMano(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila c = algunaFila(
      m, g, "select distinct rtrim(cuentaactivo) from tipoprestamo where cuentaactivo <> '' order by 1");
  if (c.empty()) return "";
  g.transaccion([&] { polizaAMano(m, g, c.at(0), "NULL", false); });
  return "cargo a mano de 10.00 a la cartera " + c.at(0) + " sin prestamo";
}

// An asset depreciated rewritten to a value of 1,000.00 with nothing
// accumulated, so that the next months depreciate it anew.
std::string activoDepreciadoReescrito(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila a =
      algunaFila(m, g,
                 "select a.activoid, a.activoclave from activo a where exists"
                 " (select 1 from depreciacionmensual d where d.activoid = a.activoid) order by 1");
  if (a.empty()) return "";
  g.transaccion([&] {
    g.valor(
        "select spuactivo(a.activoid, a.depreciacionid, a.activoclave, a.activodescripcion, 1000,"
        " a.porcenvidautil, a.valormercado, a.localizacion, a.activonoserie, a.fecinicio_depconta::text,"
        " a.activotasaconta, 0, a.actmetododepreconta, a.fecinicio_depfiscal::text, a.actdeduccioninme,"
        " a.activotasafiscal, 0, a.actmetododeprefiscal, a.actmonmaxdedufiscal, a.montooriginal, a.monedaid,"
        " a.departamento) from activo a where a.activoid = " +
        a.at(0));
  });
  return "activo depreciado " + a.at(1) + " con valor 1,000.00 y nada acumulado";
}

// A bank account's opening balance raised under its movements, no voucher.
std::string saldoInicialDeBanco(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila b = algunaFila(m, g,
                            "select b.no_cuenta from banco b where exists"
                            " (select 1 from movibanco x where x.no_cuenta = b.no_cuenta) order by 1");
  if (b.empty()) return "";
  g.transaccion([&] {
    g.valor(
        "select spubanco(b.no_cuenta, b.banco, b.fecha_inicio::text, b.saldo_inicial + 100000, 0, "
        "b.saldo_pen,"
        " b.cuentaid, b.serie, b.nocheque) from banco b where b.no_cuenta = " +
        g.literal(b.at(0)));
  });
  return "saldo inicial de la cuenta " + b.at(0) + " subido 100,000.00";
}

// A loan paid out relinked to a credit line by the plain update the loan
// window's save sends.
std::string prestamoEntregadoReligado(Mundo& m, Sesion& s) {
  Sesion& g = m.gerente(s.esquema);
  const Fila p = algunaFila(m, g,
                            "select p.prestamoid, p.referenciaprestamo from prestamos p"
                            " where p.saldoprestamo < p.montoprestamo order by 1");
  if (p.empty()) return "";
  g.transaccion([&] {
    g.valor("update prestamos set referencialinea = 'OTRA' where prestamoid = " + p.at(0) + " returning 1");
  });
  return "prestamo entregado " + p.at(1) + " ligado a otra linea de credito";
}

}  // namespace

std::vector<Hostil> conHostilesCongelados(std::vector<Hostil> hostiles) {
  hostiles.insert(hostiles.end(),
                  {
                      {"interes_sin_fondos", true, interesSinFondos},
                      {"retiro_de_contrato_vacio", true, retiroDeContratoVacio},
                      {"contrato_con_deposito_a_otro_socio", true, contratoConDepositoAOtroSocio},
                      {"procampo_entregado_reescrito", true, procampoEntregadoReescrito},
                      {"procampo_entregado_borrado", true, procampoEntregadoBorrado},
                      {"entrega_procampo_desligada", true, entregaProcampoDesligada},
                      {"pago_procampo_a_otra_cuenta", true, pagoProcampoAOtraCuenta},
                      {"pago_procampo_sin_entregar", true, pagoProcampoSinEntregar},
                      {"desembolso_a_mano_de_mas", true, desembolsoAManoDeMas},
                      {"cuenta_de_operacion_a_mano", true, cuentaDeOperacionAMano},
                      {"cartera_sin_prestamo_a_mano", true, carteraSinPrestamoAMano},
                      {"entrega_procampo_de_mas", true, entregaProcampoDeMas},
                      {"activo_depreciado_reescrito", true, activoDepreciadoReescrito},
                      {"saldo_inicial_de_banco", true, saldoInicialDeBanco},
                      {"prestamo_entregado_religado", true, prestamoEntregadoReligado},
                  });
  return hostiles;
}
