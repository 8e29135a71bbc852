/*
 * Declares the income record of a loan application, whose text sits in fixed-size fields and whose
 * money sits in doubles behind a Dinero interface. Callers set the id and call Find to load a row,
 * or fill the fields through the setters, validate them with Check and store them with AddNew or
 * Update.
 */
#ifndef LOANS_DATOINGRESO_H
#define LOANS_DATOINGRESO_H

#include <string>

#include "foundation/engine.h"
#include "foundation/registro.h"

// The income data of a loan applicant: spouse, employer, occupation, monthly
// and other income, dependants, expenses, savings and civil status. Amounts
// are held as double in whole cents and read and set as Dinero. Always on the login
// branch's connection.
class cDatoIngreso : public cRegistro {
public:
  // Loan files are kept on the login branch, whatever branch is linked.
  Conexion politica() const override { return Conexion::Local; }
  // Clear gives every member its first value, since none of them has an initialiser below.
  cDatoIngreso() { Clear(); }
  // Takes all the values at once, along with the two state flags, which go to the base class.
  cDatoIngreso(long datoIngresoId, const char* conyuge, const char* empresa, const char* ocupacion,
               double ingresosMensuales, double otrosIngresos, int dependientes, double totalEgresos,
               double ahorroMensual, int estadoCivil, bool changed, bool isNew);

  void setDatoIngresoID(long valor);
  void setNombreDelConyuge(const char* valor);
  void setEmpresaDondeTrabaja(const char* valor);
  void setOcupacion(const char* valor);
  // Each amount has a Dinero and a double setter, so callers need no conversion; both go through
  // asignaMonto and so treat DataChanged alike.
  void setIngresosMensuales(Dinero valor) { asignaMonto(IngresosMensuales, valor, DataChanged); }
  void setIngresosMensuales(double valor) { asignaMonto(IngresosMensuales, valor, DataChanged); }
  void setOtrosIngresos(Dinero valor) { asignaMonto(OtrosIngresos, valor, DataChanged); }
  void setOtrosIngresos(double valor) { asignaMonto(OtrosIngresos, valor, DataChanged); }
  void setNo_Dependientes(int valor);
  void setTotalEgresos(Dinero valor) { asignaMonto(TotalEgresos, valor, DataChanged); }
  void setTotalEgresos(double valor) { asignaMonto(TotalEgresos, valor, DataChanged); }
  void setAhorroMensual(Dinero valor) { asignaMonto(AhorroMensual, valor, DataChanged); }
  void setAhorroMensual(double valor) { asignaMonto(AhorroMensual, valor, DataChanged); }
  void setEstadoCivil(int valor);

  long getDatoIngresoID() const { return DatoIngresoID; }
  const char* getNombreDelConyuge() const { return NombreDelConyuge; }
  const char* getEmpresaDondeTrabaja() const { return EmpresaDondeTrabaja; }
  const char* getOcupacion() const { return Ocupacion; }
  // Amounts leave as Dinero, so that callers, and Check itself, compare cents and not raw doubles.
  Dinero getIngresosMensuales() const { return comoDinero(IngresosMensuales); }
  Dinero getOtrosIngresos() const { return comoDinero(OtrosIngresos); }
  int getNo_Dependientes() const { return No_Dependientes; }
  Dinero getTotalEgresos() const { return comoDinero(TotalEgresos); }
  Dinero getAhorroMensual() const { return comoDinero(AhorroMensual); }
  int getEstadoCivil() const { return EstadoCivil; }

  // Expects the query's result in res already, and overwrites every field with the row given.
  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  // Throws ErrorTexto with the text for the user at the first rule broken; it changes nothing.
  bool Check() const;
  void Clear();

private:
  std::string valores() const;

  long DatoIngresoID;
  // An empty text is one whose first character is the terminator, which is what Clear writes and
  // Check tests.
  CampoTexto<40> NombreDelConyuge;
  CampoTexto<50> EmpresaDondeTrabaja;
  CampoTexto<31> Ocupacion;
  // Must go through comoDinero before being written into a statement or compared.
  double IngresosMensuales;
  double OtrosIngresos;
  int No_Dependientes;
  double TotalEgresos;
  double AhorroMensual;
  int EstadoCivil;
};

#endif
