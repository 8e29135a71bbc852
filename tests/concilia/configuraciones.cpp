#include "configuraciones.h"

#include "operaciones.h"
#include "oraculo_cargos.h"

namespace {

// The draws of the setups: a stream of their own, so the steps draw the
// same whatever the setups drew.
constexpr uint64_t kUsoConfiguracion = 0x636f6e666967ULL;

// The accounts each charge posts to, as the demo's rules and counter
// movement types have them.
const char* const kCuentaComision = "4-02-00-00-00-00-00";
const char* const kCuentaSeguro = "2-02-03-00-00-00-00";
const char* const kCuentaAportacion = "3-01-01-00-00-00-00";
const char* const kCuentaIva = "2-02-02-00-00-00-00";

// The descriptions the run's rules carry, so that a later setup deletes
// the rules of the setup before and never the demo's.
const char* const kDeApertura = "Regla de apertura de la corrida";
const char* const kPorCuota = "Regla por cuota de la corrida";

std::string pesosDe(long centavos) { return pesos(centavos); }

// A percentage (x 10,000) or a fixed amount (cents) drawn for a charge.
void sorteaBase(Azar& a, ReglaDeCargo& r, long porcentajeMaximo, long montoMaximo) {
  r.porcentaje = "0";
  r.monto = "0";
  if (a.azar(0.5)) {
    const long porcentaje = a.entre(1, porcentajeMaximo);
    r.porcentaje =
        std::to_string(porcentaje / 10000) + "." + std::to_string(10000 + porcentaje % 10000).substr(1);
  } else
    r.monto = pesosDe(a.entre(100, montoMaximo));
}

}  // namespace

std::string Configuracion::describe() const {
  std::string texto = poride == "0" ? "IDE no" : "IDE " + poride + " sobre " + ideExento;
  texto += bonifica == "0" ? "; sin bonificacion" : "; bonificacion " + bonifica + " %";
  texto += reciprocidad == "0" ? "; sin reciprocidad" : "; reciprocidad " + reciprocidad + " % devuelta";
  for (const std::string& tipo : tiposSinIva) texto += "; " + tipo + " sin IVA";
  if (!moratorioEnInteres.empty())
    texto += "; " + moratorioEnInteres + " con moratorios en su cuenta de interes";
  if (!comisionAhorro.empty())
    texto += "; ahorro " + std::string(kAhorroConComision) + " con comision " + comisionAhorro + " mas " +
             porComisionAhorro + " %, IVA " + ivaComisionAhorro + " %";
  for (const ReglaDeCargo& r : reglas)
    texto += "; " + r.tipoPrestamo + " cargo " + std::to_string(r.tipoCargo) +
             (r.porAmortizacion ? " por cuota" : " de apertura") + " de " + r.desde + " a " + r.hasta + ": " +
             (r.porcentaje != "0" ? r.porcentaje + " %" : r.monto) + (r.iva ? " con IVA" : " sin IVA");
  return texto;
}

Configuracion sorteaConfiguracion(uint64_t semilla, int cual) {
  Azar primera(semilla, kUsoConfiguracion, 0), a(semilla, kUsoConfiguracion, static_cast<uint64_t>(cual));
  Configuracion c;
  // The second setup has the IDE the other way round from the first.
  if (primera.azar(0.5) != (cual == 1)) {
    c.poride = a.azar(0.5) ? "0.02" : "0.03";
    const long exentos[] = {0, 5000, 15000};
    c.ideExento = std::to_string(exentos[a.entre(0, 2)]);
  }
  if (primera.azar(0.5) != (cual == 1)) {
    const char* porcentajes[] = {"5", "10", "12.5"};
    c.bonifica = porcentajes[a.entre(0, 2)];
  }
  if (primera.azar(0.5) != (cual == 1)) {
    const char* porcentajes[] = {"2.5", "10", "15.75"};
    c.reciprocidad = porcentajes[a.entre(0, 2)];
  }
  // The commission of the savers' loans over two ranges of amount, split
  // where the run's grants fall, each range with its own base and VAT.
  if (a.azar(0.8)) {
    const std::string corte = std::to_string(a.entre(4, 16)) + "000";
    ReglaDeCargo baja{"AHO", 0, false, "1000", corte, "", "", a.azar(0.5)};
    ReglaDeCargo alta{"AHO", 0, false, corte + ".01", "999999", "", "", !baja.iva};
    sorteaBase(a, baja, 30000, 50000);
    sorteaBase(a, alta, 30000, 50000);
    c.reglas.push_back(baja);
    c.reglas.push_back(alta);
  }
  // An opening insurance of the ordinary loans, and the contributions.
  // In one of the two setups the insurance is split where the credit
  // lines' limits start: the loans' range with VAT, the lines' without,
  // so a line's charge bears the VAT of its own range's rule and never
  // another's. In the other it is drawn, one range, VAT or not.
  const bool partido = primera.azar(0.5) != (cual == 1);
  if (partido || a.azar(0.7)) {
    ReglaDeCargo seguro{
        "ORD", 1, false, "1000", partido ? "19999.99" : "999999", "", "", partido || a.azar(0.5)};
    sorteaBase(a, seguro, 20000, 30000);
    c.reglas.push_back(seguro);
    if (partido) {
      ReglaDeCargo lineas{"ORD", 1, false, "20000", "999999", "", "", false};
      sorteaBase(a, lineas, 20000, 30000);
      c.reglas.push_back(lineas);
    }
  }
  // The first setup has both contributions, on one type: both credit one
  // account, and a cheque that withholds one of them must pay that one.
  const std::string juntas = a.azar(0.5) ? "VIV" : "AHO";
  for (int tipoCargo : {3, 4})
    if (cual == 0 || a.azar(0.6)) {
      ReglaDeCargo aportacion{cual == 0 ? juntas : (a.azar(0.5) ? "VIV" : "AHO"),
                              tipoCargo,
                              false,
                              "1000",
                              "999999",
                              "",
                              "",
                              false};
      sorteaBase(a, aportacion, 20000, 40000);
      c.reglas.push_back(aportacion);
    }
  if (cual != 0) return c;
  const long comision = a.entre(0, 500), porcentaje = a.entre(0, 20000);
  c.comisionAhorro = pesosDe(comision);
  c.porComisionAhorro =
      std::to_string(porcentaje / 10000) + "." + std::to_string(10000 + porcentaje % 10000).substr(1);
  c.ivaComisionAhorro = a.azar(0.7) ? "16" : "0";
  // The ordinary loans keep the demo's VAT.
  for (const char* tipo : {"AHO", "VIV"})
    if (a.azar(0.4)) c.tiposSinIva.push_back(tipo);
  // The insurance with each instalment of the savers' loans, from the run's
  // start on, its VAT drawn: a loan moved to another type keeps charging
  // it with the VAT of this rule, whatever the insurance rules of its new
  // type bear.
  ReglaDeCargo cuota{"AHO", 1, true, "1000", "999999", "", "", a.azar(0.5)};
  sorteaBase(a, cuota, 5000, 6000);
  c.reglas.push_back(cuota);
  if (a.azar(0.5)) {
    const char* tipos[] = {"ORD", "AHO", "VIV"};
    c.moratorioEnInteres = tipos[a.entre(0, 2)];
  }
  return c;
}

void aplicaConfiguracion(Mundo& m, const Configuracion& c) {
  m.instala("update empresa set poride = " + c.poride + ", ideexento = " + c.ideExento +
            ", retirareciprocidad = " + (c.reciprocidad == "0" ? "0" : "1") + " where empresaid = 1");
  for (const std::string& rama : m.ramas) {
    Sesion& g = m.gerente(rama);
    if (g.valor("select count(*) from cargoprestamo where descripcioncargo in ('" + std::string(kDeApertura) +
                "', '" + kPorCuota + "')") == "0")
      CargosOraculo::reglasDelInicio(
          g.esquema, std::atoll(g.valor("select coalesce(max(prestamoid), 0) from prestamos").c_str()),
          std::atoll(g.valor("select coalesce(max(cargoprestamoid), 0) from cargoprestamo").c_str()));
    g.transaccion([&] {
      g.filas("update empresa set bonificaenpagopuntual = " + std::string(c.bonifica == "0" ? "0" : "1") +
              ", porcentajebonifica = " + c.bonifica + ", aplicareciprocidad = '" +
              (c.reciprocidad == "0" ? "N" : "S") + "' where empresaid = 1");
      g.filas("update tipoprestamo set reciprocidad = " + c.reciprocidad +
              " where tipoprestamoid in ('ORD', 'AHO', 'VIV')");
      // The types' VAT and arrears account as drawn, and the memorandum
      // accounts a bonus posts to where the demo left them blank.
      std::string sinIva = "''";
      for (const std::string& tipo : c.tiposSinIva) sinIva += ", " + g.literal(tipo);
      g.filas(
          "select sputipoprestamo(t.tipoprestamoid, t.desctipoprestamo, t.tantos, t.tasa_normal, t.tasa_mora,"
          " t.clavemovigarantia, t.cuentaactivo, t.cuentaactivovencida, t.cuentaintnormal,"
          " t.cuentaintnormalvencida, t.cuentaintnormalnocob,"
          " case when t.tipoprestamoid = " +
          g.literal(c.moratorioEnInteres) +
          " then t.cuentaintnormal else t.cuentaintmora end, t.cuentaintmoravencida,"
          " t.cuentaiva, t.cuentariesgocred, t.cuentaordenaval, t.cuentaordeninteres,"
          " case when t.tipoprestamoid in (" +
          sinIva +
          ") then 'N' else t.aplicaivaprestamo end,"
          " t.diastraspasoavencida, t.cuentaintdevnocobres, t.cuentariesgocredres, t.cuentaintmoranocobact,"
          " t.cuentaintmoradevnocobres,"
          " coalesce(nullif(btrim(t.ordendeudornormalbonificado), ''), '6-01-01-00-00-00-00'),"
          " coalesce(nullif(btrim(t.ordenacredornormalbonificado), ''), '6-02-01-00-00-00-00'),"
          " t.cuentafondorecuperacion, t.cuentagtosadm, t.cuentaintnormalresvencida, t.ordeninteresacreedor,"
          " coalesce(t.calculonormalid, 0), coalesce(t.calculomoraid, 0), coalesce(t.clavefinalidad, ''))"
          " from tipoprestamo t where t.tipoprestamoid in ('ORD', 'AHO', 'VIV') order by t.tipoprestamoid");
      if (!c.comisionAhorro.empty())
        g.valor(
            "select sputipomovimiento(t.tipomovimientoid, t.desctipomovimiento, t.aplicasaldo, "
            "t.cuentadeposito,"
            " t.cuentaretiro, t.cuentaintpagado, t.cuentaintcobrado, t.cuentaivamovimiento, t.cuentaisr,"
            " t.tipopoliza, t.aceptadeposito, t.aceptaretiro, t.tasainteres, t.cuentaordenacredor,"
            " t.cuentaordendeudor, t.cuentaorden, t.cuentaprovisionisr, " +
            c.comisionAhorro + ", " + c.porComisionAhorro + ", " + c.ivaComisionAhorro +
            ", t.cuentacomision, t.cuentaivacomision, t.desglosaiva) from tipomovimiento t"
            " where t.tipomovimientoid = " +
            g.literal(kAhorroConComision));
      for (const Fila& r : g.filas("select cargoprestamoid from cargoprestamo where descripcioncargo = '" +
                                   std::string(kDeApertura) + "' order by 1"))
        g.valor("select spdcargoprestamo(" + r.at(0) + ")");
      for (const ReglaDeCargo& r : c.reglas) {
        const char* cuenta = r.tipoCargo == 0   ? kCuentaComision
                             : r.tipoCargo == 1 ? kCuentaSeguro
                                                : kCuentaAportacion;
        g.valor("select spicargoprestamo(" + g.literal(r.tipoPrestamo) + ", '" + cuenta + "', '" +
                (r.porAmortizacion ? kPorCuota : kDeApertura) + "', " + std::to_string(r.tipoCargo) + ", " +
                (r.porAmortizacion ? "1, 0, " : "0, 1, ") + r.desde + ", " + r.hasta + ", " + r.porcentaje +
                ", " + r.monto + ", " + (r.iva ? "1" : "0") + ", 0, '', '" + kCuentaIva + "')");
      }
    });
  }
}

std::string compraActivo(Mundo& m) { return compraActivoEl(m, m.gerente(m.rama()), m.hoy()); }

std::string compraActivoEl(Mundo& m, Sesion& g, const Fecha& fecha) {
  const Fila t = algunaFila(
      m, g, "select depreciacionid, depretasacontable, depretasafiscal from depreciacion order by 1");
  if (t.empty()) return "";
  const std::string valor = m.importe(2000, 90000), dia = fecha.iso();
  const int metodo = static_cast<int>(m.entre(0, 2));
  const bool inmediata = m.azar(0.2);
  const std::string clave = "ACT-" + std::to_string(m.entre(1, 99999999));
  std::string id;
  const std::lock_guard<std::mutex> registro(m.modelo.registroDeActivos);
  g.transaccion([&] {
    id = g.valor("select spiactivo(" + t.at(0) + ", " + g.literal(clave) +
                 ", 'Equipo comprado en la corrida', " + valor + ", 100, " + valor + ", 'Sucursal', " +
                 g.literal(clave) + ", '" + dia + "', " + t.at(1) + ", 0, " + std::to_string(metodo) + ", '" +
                 dia + "', '" + (inmediata ? "S" : "N") + "', " + t.at(2) + ", 0, 0, 0, " + valor +
                 ", 'MN', 1)");
  });
  return "activo " + id + " de " + valor + " comprado el " + dia + " (metodo " + std::to_string(metodo) +
         (inmediata ? ", deduccion inmediata" : "") + ") en " + g.esquema;
}
