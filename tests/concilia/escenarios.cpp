#include "escenarios.h"

#include "carreras.h"
#include "cobros.h"
#include "contadores.h"
#include "hostiles.h"

namespace {

// The loan of the reference given, while not paid out, as kSinEntregar
// lists it.
std::string sinEntregar(Sesion& g, const std::string& referencia) {
  return "select * from (" + kSinEntregar + ") x where x.referenciaprestamo = " + g.literal(referencia);
}

// A loan granted by the branch's manager (today, or from an application
// as `de` says) and paid out in cash at the teller's till, or by cheque;
// answers it as kColumnasDePrestamo.
Fila prestamoEntregado(Mundo& m, const std::string& rama, const std::string& tipos, bool porBanco,
                       const Condiciones* de = nullptr) {
  Sesion& g = m.gerente(rama);
  std::string referencia;
  if (otorga(m, g, tipos, &referencia, de).empty()) return {};
  const std::string porEntregar = sinEntregar(g, referencia);
  if (porBanco)
    desembolsaPorBanco(m, g, porEntregar);
  else
    desembolsaEnCaja(m, m.cajero(rama), g.filas(porEntregar).at(0));
  return g
      .filas("select " + kColumnasDePrestamo +
             " from prestamos p where p.referenciaprestamo = " + g.literal(referencia))
      .at(0);
}

// A loan written off and then paid: what it brings in is a recovery, not
// portfolio.
std::string castigoYCobro(Mundo& m) {
  const std::string rama = m.rama();
  const Fila p = prestamoEntregado(m, rama, "'ORD', 'AHO', 'VIV'", false);
  if (p.empty()) return "";
  const std::string castigo = castiga(m, m.gerente(rama), p);
  return castigo + "; " + pagaPrestamo(m, m.cajero(rama), p);
}

// A loan paid out by cheque whose type then changes: the cheque's voucher
// can no longer be cancelled. The loan is of the type that charges an
// opening commission, so that every run has a cheque withhold one.
std::string cambioDeTipoYPoliza(Mundo& m) {
  const std::string rama = m.rama();
  const Fila p = prestamoEntregado(m, rama, "'ORD'", true);
  if (p.empty()) return "";
  const std::string cambio = cambiaDeTipo(m, m.gerente(rama), p);
  if (cambio.empty()) return "";
  return cambio + "; " + prueba("poliza_tras_cambio_de_tipo", m, m.cajero(rama));
}

// A credit line (opened first when the branch has none with something
// available) drawn within what it has, then past it.
std::string lineaDispuesta(Mundo& m) {
  const std::string rama = m.rama();
  Sesion& s = m.cajero(rama);
  std::string abierta;
  if (s.filas(kLineasConDisponible).empty()) abierta = abreLineaEn(m, m.gerente(rama)) + "; ";
  const Fila l = algunaFila(m, s, kLineasConDisponible);
  if (l.empty()) return "";
  const std::string disposicion = disponeDeLinea(m, s, l, false);
  return abierta + disposicion + "; " + prueba("linea_de_mas", m, m.cajero(rama));
}

// A group payment with savings for every member, whose savings are then
// drawn before its folio is cancelled: the cancellation must be refused.
std::string folioGrupalRetirado(Mundo& m) {
  const std::string rama = m.rama();
  Sesion& g = m.gerente(rama);
  const Fila c = algunaFila(m, g, "select contratogrupo from contratogrupo order by 1");
  if (c.empty()) return "";
  const std::string pago = pagaGrupo(m, g, c.at(0), true);
  if (pago.empty()) return "";
  try {
    return pago + "; " +
           cancelaFolio(m, g, true,
                        "f.foliogrupalid = (select max(x.foliogrupalid) from foliogrupal x"
                        " join parametros u on u.usuarioid = session_user and u.serieuser = x.seriecaja)");
  } catch (const Rechazo& r) {
    if (std::string(r.what()).find("saldo negativo") == std::string::npos) throw;
    return pago + "; cancelacion rechazada: " + r.what();
  }
}

// A loan of a group contract that owes interest, paid by a group row of
// capital alone: refused. The group's member applies through the group
// applications' import, as its window sends the file, and the loan is
// granted from that application two months and more back, so that
// instalments are due.
std::string grupalSoloCapital(Mundo& m) {
  const std::string rama = m.rama();
  Sesion& g = m.gerente(rama);
  const Fila i = algunaFila(m, g,
                            "select s.socioid, s.clavesocioint, r.grupo, j.nombre, j.paterno, j.materno,"
                            " c.tipoprestamoid from contratogrupo c join grupo r on r.grupoid = c.grupoid"
                            " join integrantesgrupo n on n.grupoid = r.grupoid"
                            " join socio s on s.socioid = n.socioid join sujeto j on j.sujetoid = s.sujetoid"
                            " order by 1");
  if (i.empty()) return "";
  std::string solicitud;
  g.transaccion([&] {
    g.filas("insert into tmpalta (clavesocio, grupo, nombre, paterno, materno, monto) values (" +
            g.literal(i.at(1)) + ", " + g.literal(i.at(2)) + ", " + g.literal(i.at(3)) + ", " +
            g.literal(i.at(4)) + ", " + g.literal(i.at(5)) + ", " + g.literal(m.importe(1000, 9000)) + ")");
    if (g.valor("select procesagrupo()") != "1")
      throw Falla("la solicitud de grupo del socio " + i.at(1) + " no se importo");
    solicitud = g.valor("select max(solicitudprestamoid) from solicitudprestamo where socioid = " + i.at(0));
  });
  const Condiciones de{solicitud, i.at(0), m.entre(70, 100)};
  if (prestamoEntregado(m, rama, g.literal(i.at(6)), false, &de).empty()) return "";
  return "prestamo de grupo del socio " + i.at(1) + "; " + prueba("grupal_solo_capital", m, m.cajero(rama));
}

// A loan granted two months and more back, paid out and accrued with the
// month's accrual, whose interest a teller collects while the manager
// cancels that accrual: the cancellation waits for the loan, then finds
// the collection, and is refused.
std::string cobroContraCancelacionDeDevengo(Mundo& m) {
  const std::string rama = m.rama();
  const Condiciones atrasado{"NULL", "", m.entre(40, 70)};
  if (prestamoEntregado(m, rama, "'ORD', 'AHO', 'VIV'", false, &atrasado).empty()) return "";
  return cancelaDevengoContraCobroEn(m, rama);
}

std::string pagosALaVez(Mundo& m) {
  const std::string rama = m.rama();
  const Fila p = prestamoEntregado(m, rama, "'ORD', 'AHO', 'VIV'", false);
  return p.empty() ? "" : pagosALaVezYCancelacion(m, rama, p.at(0));
}

std::string pagoNuevoContraCancelacion(Mundo& m) {
  const std::string rama = m.rama();
  const Fila p = prestamoEntregado(m, rama, "'ORD', 'AHO', 'VIV'", false);
  return p.empty() ? "" : pagoContraCancelacionDe(m, rama, "p.prestamoid = " + p.at(0));
}

// A loan of the type that charges an opening commission, paid out at the
// till without the lines that pay what it withholds (refused), then with
// them.
std::string desembolsoConRetenciones(Mundo& m) {
  const std::string rama = m.rama();
  Sesion& g = m.gerente(rama);
  std::string referencia;
  if (otorga(m, g, "'ORD'", &referencia).empty()) return "";
  const std::string sinRetenciones = prueba("desembolso_sin_retenciones", m, m.cajero(rama));
  return sinRetenciones + "; " +
         desembolsaEnCaja(m, m.cajero(rama), g.filas(sinEntregar(g, referencia)).at(0));
}

// A loan of a type two of whose opening charges credit one account (the
// contributions), one of them paid at the counter, then paid out by
// cheque: the cheque withholds the other alone, and what it withholds pays
// that one, not the one paid.
std::string retencionCompartida(Mundo& m) {
  const std::string rama = m.rama();
  Sesion& g = m.gerente(rama);
  const Fila t = algunaFila(m, g,
                            "select tipoprestamoid, min(tipocargo) from cargoprestamo"
                            " where apertura = 1 and poramortizacion = 0"
                            " and tipoprestamoid in ('ORD', 'AHO', 'VIV') group by tipoprestamoid, cuentaid"
                            " having count(distinct tipocargo) > 1 order by 1");
  if (t.empty()) return "";
  std::string referencia;
  if (otorga(m, g, g.literal(t.at(0)), &referencia).empty()) return "";
  const std::string porEntregar = sinEntregar(g, referencia);
  const std::string enCaja =
      pagaCargosDeApertura(m, m.cajero(rama), g.filas(porEntregar).at(0), std::stoi(t.at(1)));
  return enCaja + "; " + desembolsaPorBanco(m, g, porEntregar);
}

// An investment opened a whole term back, matured: its payout withholds
// ISR on its interest, which the ledger's ISR account must take whole.
std::string inversionVencida(Mundo& m) {
  Sesion& g = m.gerente(m.rama());
  std::string id;
  const std::string apertura = abreInversionEn(m, g, true, &id);
  return id.empty() ? "" : apertura + "; " + venceInversionEn(m, g, id);
}

}  // namespace

const std::vector<Operacion> kEscenarios = {
    // First, so that the accrual it needs is the month's first.
    {"cobro_contra_cancelacion_de_devengo", true, 2, cobroContraCancelacionDeDevengo},
    // Early, while the first setup's contributions credit one account.
    {"retencion_compartida", true, 2, retencionCompartida},
    {"castigo_y_cobro", true, 2, castigoYCobro},
    {"cambio_de_tipo_y_poliza", true, 2, cambioDeTipoYPoliza},
    {"linea_dispuesta", true, 2, lineaDispuesta},
    {"folio_grupal_retirado", true, 2, folioGrupalRetirado},
    {"grupal_de_capital_con_interes", true, 2, grupalSoloCapital},
    {"pagos_a_la_vez", true, 2, pagosALaVez},
    {"pago_nuevo_contra_cancelacion", true, 2, pagoNuevoContraCancelacion},
    {"desembolso_con_retenciones", true, 2, desembolsoConRetenciones},
    {"inversion_vencida", true, 2, inversionVencida},
    {"polizas_de_un_contador_nuevo", true, 3, polizasDeUnContadorNuevo},
};
