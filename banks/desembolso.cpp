/*
 * Builds the voucher lines of a bank movement in the caller's map, either for a loan paid out or
 * for a plain amount; storing them is left to others. For a loan, the loan, its borrower and the
 * withheld charges are read first, because the bank line is net of those charges. One Lineas
 * object then numbers the lines in a fixed order: bank, loan debits, charges, guarantors. The bank
 * line has to be added first, as that is what gives it key 0.
 */
#include "banks/desembolso.h"

#include <cstdio>
#include <tuple>
#include <utility>
#include <vector>

#include "banks/catalogo_bancos.h"
#include "foundation/conexiones.h"
#include "foundation/dinero.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "foundation/utf8.h"
#include "loans/catalogo_prestamos.h"
#include "loans/prestamos.h"
#include "members/socio.h"

namespace {

// An opening charge withheld under its rule: insurance (1) or a
// contribution (3 additional, 4 ordinary).
struct CargoApertura {
  int tipoCargo;
  Dinero monto, iva;
};

struct Cargos {
  Dinero comision, ivaComision;
  std::vector<CargoApertura> apertura;

  // Adds the VAT of each charge as well. The bank line is reduced by this sum and lineasDeCargos
  // credits the same charges one by one. With a commission of 100.00, its VAT of 16.00 and an
  // insurance of 50.00 the sum is 166.00, so a loan of 10,000.00 credits the bank with 9,834.00.
  Dinero total() const {
    Dinero suma = comision + ivaComision;
    for (const CargoApertura& c : apertura) suma += c.monto + c.iva;
    return suma;
  }
};

// Fills the map under the next keys; a key already taken keeps its line.
class Lineas {
public:
  explicit Lineas(std::map<int, cMoviPolizas>& mapa) : mapa(mapa) {}

  void agrega(const char* cuenta, const char* descripcion, const char* referencia, Dinero debe, Dinero haber,
              long prestamo) {
    cMoviPolizas linea;
    linea.setCuentaID(cuenta);
    linea.setDescripcion(descripcion);
    linea.setReferencia_Mov(referencia);
    linea.setDebe(debe);
    linea.setHaber(haber);
    linea.setPrestamoID(prestamo);
    linea.setIsNew(true);
    // The counter moves on whether or not emplace stored the line, so each call uses up one key
    // and proxima() tells the calls made so far.
    mapa.emplace(siguiente++, linea);
  }
  int proxima() const { return siguiente; }

private:
  // A reference to the caller's map, which has to outlive this object.
  std::map<int, cMoviPolizas>& mapa;
  // Counting starts at 0 for each Lineas object, whatever the map already holds.
  int siguiente = 0;
};

// Two amounts of one row, or 0 and 0 when the function answers none.
std::pair<Dinero, Dinero> dosImportes(const std::string& consulta) {
  trazaTexto(consulta);
  const Resultado leido = Engine::BuscaUnaONinguna(consulta);
  if (leido.filas() == 0) return {};
  const FilaResultado fila(leido.get(), 0);
  return {fila.monto(0), fila.monto(1)};
}

std::vector<CargoApertura> cargosDeApertura(long prestamo) {
  std::vector<CargoApertura> cargos;
  // This order is also the order of the charge lines in the voucher.
  for (const int tipoCargo : {1, 3, 4}) {
    const auto [monto, iva] =
        dosImportes(sqlf("select monto,iva from verificacargoapertura(%li,%i);", prestamo, tipoCargo));
    // Kept even when both amounts are 0; lineasDeCargos passes over those.
    cargos.push_back({tipoCargo, monto, iva});
  }
  return cargos;
}

// Null gives an empty text, and a text of blanks alone becomes empty. Only blanks at the end go,
// so the padding of a name does not use up the room the payee's text has.
std::string sinBlancosFinales(const char* texto) {
  std::string s = texto ? texto : "";
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The two accounts a query answers for a charge (the charge and its VAT);
// empty when it answers none.
std::pair<std::string, std::string> cuentasDe(const std::string& consulta) {
  trazaTexto(consulta);
  const Resultado cuentas = Engine::BuscaUnaONinguna(consulta);
  if (cuentas.filas() == 0) return {};
  return {PQgetvalue(cuentas.get(), 0, 0), PQgetvalue(cuentas.get(), 0, 1)};
}

// Each withheld charge above 0 gets its line, on the accounts the server
// posts that charge to, so the voucher balances.
void lineasDeCargos(Lineas& lineas, const char* descripcion, const char* referencia, long prestamo,
                    const Cargos& cargos) {
  // The accounts are asked for only when there is something to post to them.
  if (cargos.comision > Dinero() || cargos.ivaComision > Dinero()) {
    const auto [cuenta, cuentaIva] =
        cuentasDe(sqlf("select cuenta,cuentaiva from cuentascomision(%li);", prestamo));
    // The charge and its VAT are tested apart, so a commission without VAT makes one line and not
    // two.
    if (cargos.comision > Dinero())
      lineas.agrega(cuenta.c_str(), descripcion, referencia, Dinero(), cargos.comision, prestamo);
    if (cargos.ivaComision > Dinero())
      lineas.agrega(cuentaIva.c_str(), descripcion, referencia, Dinero(), cargos.ivaComision, prestamo);
  }
  trazaf("Agregue   partidas %i", lineas.proxima());
  for (const CargoApertura& c : cargos.apertura) {
    if (c.monto <= Dinero() && c.iva <= Dinero()) continue;
    const auto [cuenta, cuentaIva] =
        cuentasDe(sqlf("select cuenta,cuentaiva from cuentascargo(%li,%i,true);", prestamo, c.tipoCargo));
    if (c.monto > Dinero())
      lineas.agrega(cuenta.c_str(), descripcion, referencia, Dinero(), c.monto, prestamo);
    if (c.iva > Dinero())
      lineas.agrega(cuentaIva.c_str(), descripcion, referencia, Dinero(), c.iva, prestamo);
    trazaf("Agregue partidas %i", lineas.proxima());
  }
}

// Rule: one guarantor backs the whole loan; two or three share its whole
// pesos evenly, the first taking the rest; four or more are not recorded.
void lineasDeAvales(Lineas& lineas, cPrestamos& prestamo, const cTipoPrestamo* tipo) {
  const int avales = prestamo.Avales.count;
  // Both ledger accounts come from the kind of loan, so without it there is nothing to post to.
  if (avales < 1 || avales > 3 || !tipo) return;
  const Dinero monto = prestamo.getMontoPrestamo();
  // Dividing by 100 drops the cents and dividing by the guarantors drops the remainder. For
  // 1,000.50 and three guarantors: 100050 cents give 1000 pesos, then 333, so each share is 33300
  // cents.
  const Dinero parte = Dinero::deCentavos(monto.centavos() / 100 / avales * 100);
  for (int i = 0; i < avales; ++i) {
    const cAval aval = prestamo.Avales.Item(i);
    // The first guarantor gets what the other shares leave: 100050 - 2 * 33300 = 33450 cents, or
    // 334.50, so the shares add up to the loan exactly. With a single guarantor nothing is
    // subtracted and the line carries the whole loan, cents included.
    const Dinero importe = i == 0 ? monto - Dinero::deCentavos(parte.centavos() * (avales - 1)) : parte;
    // The subject's id is filled with zeros to six digits and the loan's key follows at once: id
    // 42 and key 15 give 00004215.
    const std::string descripcion =
        formatSql("%06li%s", {aval.getSujetoID(), prestamo.getReferenciaPrestamo()}, Lector::Traza);
    const std::string referencia = formatSql("%06li", {aval.getAvalID()}, Lector::Traza);
    // Each guarantor adds a debit and a credit of the same amount, so these pairs balance by
    // themselves and leave the balance of the other lines as it was.
    lineas.agrega(tipo->getCuentaOrdenAval(), descripcion.c_str(), referencia.c_str(), importe, Dinero(),
                  prestamo.getPrestamoID());
    lineas.agrega(tipo->getCuentaOrdenAvalAcredor(), descripcion.c_str(), referencia.c_str(), Dinero(),
                  importe, prestamo.getPrestamoID());
    trazaf("Grupomovimiento: %i", lineas.proxima());
  }
}

}  // namespace

Desembolso desembolsaPrestamo(const char* referenciaPrestamo, const char* cuenta, const char* referencia,
                              std::map<int, cMoviPolizas>& mapa) {
  Desembolso resultado;
  cPrestamos prestamo;
  prestamo.setReferenciaPrestamo(referenciaPrestamo);
  prestamo.Find();
  const long id = prestamo.getPrestamoID();

  cSocio socio;
  socio.setSocioID(prestamo.getSocioID());
  socio.FindID();
  // The first two parts lose their padding, so single blanks separate the names, and the whole is
  // then limited to 45 characters.
  resultado.beneficiario =
      primerosCaracteres((sinBlancosFinales(socio.getNombre()) + " " + sinBlancosFinales(socio.getPaterno()) +
                          " " + socio.getMaterno())
                             .c_str(),
                         45);

  const cTipoPrestamo* tipo = Catalogo::TipoDePrestamo(prestamo.getTipoPrestamoID());
  const std::string descripcion = primerosCaracteres(tipo ? tipo->getDescTipoPrestamo() : "", 29);
  const char* activo = tipo ? tipo->getCuentaActivo() : "";
  const cBanco* banco = Catalogo::Banco(cuenta);
  // When the account is not in the catalog, the bank line falls back on the account the loan's
  // debit uses, or on an empty one when the kind of loan is unknown too.
  const char* cuentaBanco = banco ? banco->getCuentaID() : activo;
  const char* nombreBanco = banco ? banco->getBanco() : "";

  // The map is not emptied here, unlike in lineaDeBanco. A caller who wants only this loan's lines
  // has to pass an empty one.
  Lineas lineas(mapa);
  // Both the company's setting and the kind of loan must ask for the single group cheque;
  // otherwise a group loan takes the ordinary branch, with one debit for the whole loan.
  if (gManejochequegrupal == 1 && tipo && tipo->getPrestamoGrupal() == 1) {
    const std::string consulta = sqlf("select * from verificaprestamosgrupal(%li);", id);
    trazaTexto(consulta);
    const Resultado miembros = Engine::Busca(consulta);
    Dinero total;
    // Sums the same column that the members' debits use below, so the debits equal the bank's
    // credit plus the charges. Members of 3,000.00 and 2,000.00 with charges of 166.00 give a bank
    // credit of 4,834.00 against debits of 5,000.00.
    for (int i = 0; i < miembros.filas(); ++i) total += FilaResultado(miembros.get(), i).monto(2);
    Cargos cargos{Dinero(), Dinero(), cargosDeApertura(id)};
    std::tie(cargos.comision, cargos.ivaComision) =
        dosImportes(sqlf("select comision,ivacomision from verificacomisionprestamogrupal(%li,0);", id));
    const Dinero neto = total - cargos.total();
    // Carries loan 0 because the cheque covers several loans; each member's debit below carries
    // its own loan id.
    lineas.agrega(cuentaBanco, nombreBanco, referencia, Dinero(), neto, 0);
    trazaf("Grupomovimiento 0: %i", lineas.proxima());
    for (int i = 0; i < miembros.filas(); ++i) {
      const FilaResultado miembro(miembros.get(), i);
      lineas.agrega(activo, descripcion.c_str(), referencia, miembro.monto(2), Dinero(), miembro.largo(0));
      trazaf("Grupomovimiento 1: %i", lineas.proxima());
    }
    // The charges are posted under the group's loan, not under the members' loans.
    lineasDeCargos(lineas, descripcion.c_str(), referencia, id, cargos);
    // A group reports the net amount and leaves prestamoMovimiento at 0, while the other branch
    // reports the full loan and its id.
    resultado.monto = neto;
    resultado.concepto = formatSql("Prestamo GRUPAL presidente socio %s Nombre  %s Contrato grupal no: ",
                                   {socio.getClaveSocioInt(), resultado.beneficiario}, Lector::Traza);
  } else {
    // The company's commission, when it has one, stands in for the
    // commission rules; the opening insurance and contributions are withheld
    // either way.
    Cargos cargos{Dinero(), Dinero(), cargosDeApertura(id)};
    std::tie(cargos.comision, cargos.ivaComision) =
        dosImportes(gComisioncredito == 1
                        ? sqlf("select comision,ivacomision from comisionaperturaempresa(%li);", id)
                        : sqlf("select comision,ivacomision from verificacomisionprestamo(%li,1,0);", id));
    const Dinero monto = prestamo.getMontoPrestamo();
    // Net of the charges, while the debit below is for the full loan; the credit lines of the
    // charges make up the difference.
    lineas.agrega(cuentaBanco, nombreBanco, referencia, Dinero(), monto - cargos.total(), id);
    trazaf("Grupomovimiento: %i", lineas.proxima());
    lineas.agrega(activo, descripcion.c_str(), referencia, monto, Dinero(), id);
    trazaf("Grupomovimiento: %i", lineas.proxima());
    lineasDeCargos(lineas, descripcion.c_str(), referencia, id, cargos);
    resultado.monto = monto;
    resultado.prestamoMovimiento = id;
    resultado.concepto = formatSql("%s: %s Nombre: %s No.Prestamo: %s  Tasa Interes: %5.2f",
                                   {gclientesocio, socio.getClaveSocioInt(), resultado.beneficiario,
                                    referenciaPrestamo, prestamo.getTasa_Normal()},
                                   Lector::Traza);
  }
  // Added after all the others, so the keys of the bank, loan and charge lines do not depend on
  // this setting.
  if (gOrdenAval == 1) lineasDeAvales(lineas, prestamo, tipo);
  return resultado;
}

void lineaDeBanco(const char* cuenta, const char* referencia, const char* operacion, Dinero importe,
                  std::map<int, cMoviPolizas>& mapa) {
  // Tested before the map is emptied, so a refusal leaves the caller's lines in place.
  if (!operacion || !*operacion) throw ErrorTexto("Debe seleccionar el tipo de movimiento");
  mapa.clear();
  const cBanco* banco = Catalogo::Banco(cuenta);
  Lineas lineas(mapa);
  // Only the exact text "-" makes a credit; any other text that is not empty makes a debit.
  const bool abono = std::string(operacion) == "-";
  // An account missing from the catalog still gets its line, with the ledger account and
  // description empty.
  lineas.agrega(banco ? banco->getCuentaID() : "", banco ? banco->getBanco() : "", referencia,
                abono ? Dinero() : importe, abono ? importe : Dinero(), 0);
}
