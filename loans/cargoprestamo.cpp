/*
 * Loads, validates and stores loan-charge rules through server functions, and asks the server for
 * the amount of a rule computed by a function. Fill reads a row by column position, and valores
 * writes the same fields back in the same order for both AddNew and Update. Check holds the rules
 * a record must meet.
 */
#include "loans/cargoprestamo.h"

#include "accounting/catalogo_cuentas.h"
#include "foundation/columnas.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

cCargoPrestamo::cCargoPrestamo(int cargoPrestamoId, const char* tipoPrestamoId, const char* cuentaId,
                               const char* cuentaIvaId, const char* descripcionCargo, int tipoCargo,
                               int porAmortizacion, int apertura, double rangoInicial, double rangoFinal,
                               double porcentaje, double montoCargo, int aplicaIva, int calculoPorFuncion,
                               const char* funcion, bool changed, bool isNew)
    : cRegistro(changed, isNew),
      CargoPrestamoID(cargoPrestamoId),
      TipoCargo(tipoCargo),
      PorAmortizacion(porAmortizacion),
      Apertura(apertura),
      RangoInicial(rangoInicial),
      RangoFinal(rangoFinal),
      Porcentaje(porcentaje),
      MontoCargo(montoCargo),
      AplicaIva(aplicaIva),
      CalculoPorFuncion(calculoPorFuncion) {
  // The key is copied without the padding setTipoPrestamoID applies: AB stays two characters here,
  // while the setter makes it three with a blank.
  copiaCampo(TipoPrestamoID, tipoPrestamoId);
  copiaCampo(CuentaID, cuentaId);
  copiaCampo(CuentaIVAID, cuentaIvaId);
  copiaCampo(DescripcionCargo, descripcionCargo);
  copiaCampo(Funcion, funcion);
}

// Texts are emptied by their first character, which is also what Check looks at to tell whether
// one was given.
void cCargoPrestamo::Clear() {
  CargoPrestamoID = TipoCargo = PorAmortizacion = Apertura = AplicaIva = CalculoPorFuncion = 0;
  RangoInicial = RangoFinal = Porcentaje = MontoCargo = 0;
  *TipoPrestamoID = *CuentaID = *CuentaIVAID = *DescripcionCargo = *Funcion = '\0';
  limpiaMarcas();
}

void cCargoPrestamo::Fill(int fila) {
  const FilaResultado f(res, fila);
  // Columns are matched by position, so this order must follow the server function's. CuentaIVAID
  // is the last one, column 14 counting from 0, not next to CuentaID.
  leeColumnas(f, 0, CargoPrestamoID, TipoPrestamoID, CuentaID, DescripcionCargo, TipoCargo, PorAmortizacion,
              Apertura, comoMonto(RangoInicial), comoMonto(RangoFinal), Porcentaje, comoMonto(MontoCargo),
              AplicaIva, CalculoPorFuncion, Funcion, CuentaIVAID);
  limpiaMarcas();
}

void cCargoPrestamo::Find() {
  if (CargoPrestamoID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spscargoprestamo(%li);", static_cast<long>(CargoPrestamoID)));
}

bool cCargoPrestamo::Check() const {
  exige(*TipoPrestamoID, "No se especifico el Tipo de Prestamo");
  exige(*CuentaID, "No ha especificado la cuenta contable");
  exige(*CuentaIVAID, "No ha especificado la cuenta contable para el IVA");
  exige(Catalogo::EsAfectable(CuentaID), "La cuenta contable asociada debe ser afectable");
  exige(*DescripcionCargo, "No ha especificado la Descripción del Cargo");
  // Equal limits are accepted: 5000 to 5000 passes, 5000 to 4999.99 does not.
  exige(getRangoFinal() >= getRangoInicial(), "El rango final es menor que el inicial, Verifique !!!");
  // A percentage of 2 with an amount of 0 passes, and so does 0 with 150, but 2 with 150 is
  // refused. Both at 0 also pass, which leaves room for a rule computed by a function.
  exige(!(Porcentaje > 0 && getMontoCargo() > Dinero()),
        "Capture o Porcentaje ó Monto unicamente, Verifique !!!");
  return true;
}

std::string cCargoPrestamo::valores() const {
  // These fourteen values follow columns 1 to 14 of Fill. Update puts the id in front of them and
  // AddNew sends them alone, so a change of order here affects both server functions.
  return sqlf("'%s','%s','%s',%i,%i,%i,%m,%m,%m,%m,%i,%i,'%s','%s'", TipoPrestamoID, CuentaID,
              DescripcionCargo, TipoCargo, PorAmortizacion, Apertura, comoDinero(RangoInicial),
              comoDinero(RangoFinal), Porcentaje, comoDinero(MontoCargo), AplicaIva, CalculoPorFuncion,
              Funcion, CuentaIVAID);
}

void cCargoPrestamo::AddNew() {
  escribeRegistro(*this, "select spicargoprestamo(" + valores() + ");", Traza::Si, leeId(CargoPrestamoID));
}

void cCargoPrestamo::Update() {
  escribeRegistro(*this,
                  sqlf("select spucargoprestamo(%li,", static_cast<long>(CargoPrestamoID)) + valores() + ");",
                  Traza::Si, leeId(CargoPrestamoID));
}

void cCargoPrestamo::Delete() {
  // An id of 0 means there is no stored rule to delete, so no statement is sent.
  if (CargoPrestamoID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdcargoprestamo(%li);", static_cast<long>(CargoPrestamoID)));
}

// A result of 0 can mean that the rule is not computed by a function, that no row came back, or
// that the amount is 0. The call also touches the record's marks: no row marks it new, and a row
// clears them as Fill does, so save pending edits first. The function run is the one passed in,
// not the Funcion field.
double cCargoPrestamo::getValorFuncion(long prestamoId, const char* funcion) {
  if (CalculoPorFuncion != 1) return 0;
  const std::string consulta = sqlf("SELECT * FROM valorfuncion(%li,'%s');", prestamoId, funcion);
  trazaTexto(consulta);
  const Resultado valor = Engine::BuscaUnaONinguna(consulta, conexionDe(*this));
  if (valor.filas() == 0) {
    setIsNew(true);
    return 0;
  }
  limpiaMarcas();
  return FilaResultado(valor.get(), 0).real(0);
}
