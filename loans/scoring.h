/*
 * Declares the record that carries a guarantor's answers between the window and the server. A new
 * object starts blank through Clear; the setters then fill it, or Find does once the guarantor's
 * id is set. Amounts are stored as double and cross the interface as Dinero.
 */
#ifndef LOANS_SCORING_H
#define LOANS_SCORING_H

#include <string>

#include "foundation/engine.h"
#include "foundation/registro.h"

// The credit-scoring answers given for one guarantor. The answers that
// start at -1 are positions in the guarantor window's lists of choices;
// -1 means not answered. The points they earn are the server's business.
// Always on the login branch's connection.
class cScoring : public cRegistro {
public:
  // Loan files are kept on the login branch, whatever branch is linked.
  Conexion politica() const override { return Conexion::Local; }
  // The fields below have no initialisers of their own, so a numeric field added to the class must
  // also be given its value in Clear.
  cScoring() { Clear(); }
  // Plain assignment: ids are copied along with the answers, so both objects then name the same
  // stored row.
  void Copy(const cScoring& otro) { *this = otro; }

  void setScoringID(long valor);
  void setSolicitudPrestamoID(long valor);
  void setAvalID(long valor);
  void setGenero(int valor);
  void setEstadoCivil(int valor);
  void setTipoVivienda(int valor);
  void setTiempoEnDomicilio(int valor);
  void setTiempoEnTrabajo(int valor);
  void setIngresoMensual(Dinero valor) { asignaMonto(IngresoMensual, valor, DataChanged); }
  void setIngresoMensual(double valor) { asignaMonto(IngresoMensual, valor, DataChanged); }
  void setEgresoMensual(Dinero valor) { asignaMonto(EgresoMensual, valor, DataChanged); }
  void setEgresoMensual(double valor) { asignaMonto(EgresoMensual, valor, DataChanged); }
  void setDependientesEconomicos(int valor);
  void setCalificacionBuro(int valor);
  void setTelefono1(const char* valor);
  void setTelefono2(const char* valor);
  void setFuenteIngreso(const char* valor);
  void setActividad(const char* valor);
  void setVerificado(int valor);
  void setObs(const char* valor);

  // Zero until a stored row is read or an id is set.
  long getScoringID() const { return ScoringID; }
  int getGenero() const { return Genero; }
  int getEstadoCivil() const { return EstadoCivil; }
  int getTipoVivienda() const { return TipoVivienda; }
  int getTiempoEnDomicilio() const { return TiempoEnDomicilio; }
  int getTiempoEnTrabajo() const { return TiempoEnTrabajo; }
  Dinero getIngresoMensual() const { return comoDinero(IngresoMensual); }
  Dinero getEgresoMensual() const { return comoDinero(EgresoMensual); }
  int getDependientesEconomicos() const { return DependientesEconomicos; }
  int getCalificacionBuro() const { return CalificacionBuro; }
  const char* getTelefono1() const { return Telefono1; }
  const char* getTelefono2() const { return Telefono2; }
  const char* getFuenteIngreso() const { return FuenteIngreso; }
  const char* getActividad() const { return Actividad; }
  int getVerificado() const { return Verificado; }
  const char* getObs() const { return Obs; }

  // Reads from the inherited query result, which must already hold the row.
  void Fill(int fila);
  void Find();
  void AddNew();
  // Needs ScoringID, which tells the server which row to rewrite.
  void Update();
  void Delete();
  // A missing answer arrives as an ErrorTexto exception, so testing the result is not enough.
  bool Check() const;
  void Clear();

private:
  // Gives bare comma-separated values, without ScoringID or parentheses; each caller adds its own.
  std::string valores() const;

  long ScoringID;
  long SolicitudPrestamoID;
  long AvalID;
  // Zero is a real answer here, hence -1 for none.
  int Genero;
  int EstadoCivil;
  int TipoVivienda;
  int TiempoEnDomicilio;
  int TiempoEnTrabajo;
  double IngresoMensual;
  double EgresoMensual;
  int DependientesEconomicos;
  int CalificacionBuro;
  CampoTexto<20> Telefono1;
  CampoTexto<20> Telefono2;
  CampoTexto<30> FuenteIngreso;
  CampoTexto<30> Actividad;
  int Verificado;
  CampoTexto<255> Obs;
};

#endif
