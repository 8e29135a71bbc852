#ifndef ACCOUNTING_POLIZA_H
#define ACCOUNTING_POLIZA_H

#include <functional>
#include <map>
#include <string>

#include "accounting/movipolizas.h"
#include "foundation/date.h"
#include "foundation/mstring.h"
#include "foundation/registro.h"

// One journal voucher: its identity (year, period, kind, series, number),
// narrative and lines. The voucher window edits one voucher at a time with
// its lines in the process-wide map MoviPolizas; an automatic voucher
// (cPolizaAutomatica) keeps its lines in a map of its own. Saving checks the
// balance here and again in the database, which refuses an unbalanced
// voucher whatever path writes it.
class cPoliza : public cRegistro {
public:
  // The books of the branch in use: the linked one while a branch link is
  // active.
  Conexion politica() const override { return Conexion::SigueEnlace; }
  cPoliza();
  void Copy(const cPoliza& otro) { *this = otro; }

  static std::map<int, cMoviPolizas> MoviPolizas;
  // The lines of this voucher: the window's shared map, or an automatic
  // voucher's own.
  std::map<int, cMoviPolizas>& Movimientos() { return *lineas; }

  void setPolizaID(long valor);
  void setReferencia(long valor);
  void setSerie(const char* valor);
  void setTipo(const char* valor);
  void setNumero_Poliza(long valor);
  void setEjercicio(int valor);
  void setPeriodo(int valor);
  void setIdentificacion(const char* valor);
  void setFecha(date valor);
  void setTipo_Poliza(const char* valor);
  void setClase_Poliza(const char* valor);
  void setDiario_Agrupador(const char* valor);
  void setConcepto_Poliza(const char* valor);
  void setFecha_Fin_Aceptacion(date valor);

  long getPolizaID() const { return PolizaID; }
  long getReferencia() const { return Referencia; }
  const char* getSerie() const { return Serie; }
  const char* getTipo() const { return Tipo; }
  long getNumero_Poliza() const { return Numero_Poliza; }
  int getEjercicio() const { return Ejercicio; }
  int getPeriodo() const { return Periodo; }
  const char* getIdentificacion() const { return Identificacion; }
  date getFecha() const { return Fecha; }
  const char* getTipo_Poliza() const { return Tipo_Poliza; }
  const char* getClase_Poliza() const { return Clase_Poliza; }
  const char* getDiario_Agrupador() const { return Diario_Agrupador; }
  const char* getConcepto_Poliza() const { return Concepto_Poliza; }
  date getFecha_Fin_Aceptacion() const { return Fecha_Fin_Aceptacion; }
  // A cancelled voucher keeps its number and lines but counts no more.
  bool getCancelada() const { return Cancelada; }
  Texto getFormatoPoliza() const { return Texto(FormatoPoliza.c_str()); }
  const char* clase() const { return "Poliza"; }

  void Fill(int fila);
  bool Check() const;
  bool Consecutivo();
  void AddNew();
  void Update();
  void Delete();
  void Find();
  void FindID();
  void FindSig();
  void FindAnt();
  void Cancelar();
  const char* getUltimoUsuario();
  void FindPrepoliza(long prepolizaId);
  void LoadFormatoPoliza();
  void Clear();

protected:
  explicit cPoliza(std::map<int, cMoviPolizas>& propias);

private:
  bool cargaCabecera(const std::string& consulta);
  void cargaLineas(const std::string& consulta, Traza traza);
  bool cargaPoliza(const std::string& consulta, Traza trazaLineas);
  bool cargaPorNumero(const char* funcion);
  bool sinNumero() const { return Numero_Poliza == 0 || !*Tipo_Poliza; }
  std::string valoresCabecera(const char* antesDeClase) const;
  void guardaNueva();
  void guardaCambios();
  void guardaLineas(const std::function<bool(cMoviPolizas&)>& prepara);

  long PolizaID;
  long Referencia;
  CampoTexto<2> Serie;
  CampoTexto<2> Tipo;
  long Numero_Poliza;
  int Ejercicio;
  int Periodo;
  CampoTexto<3> Identificacion;
  date Fecha;
  CampoTexto<1> Tipo_Poliza;
  CampoTexto<1> Clase_Poliza;
  CampoTexto<3> Diario_Agrupador;
  CampoTexto<255> Concepto_Poliza;
  date Fecha_Fin_Aceptacion;
  bool Cancelada = false;
  std::map<int, cMoviPolizas>* lineas;
  std::string FormatoPoliza;
  CampoTexto<20> UltimoUsuario;
};

// A voucher posted by the cash desk, banks or investments inside their own
// transaction. Its lines are its own, so posting it never touches the
// voucher being typed in the voucher window.
class cPolizaAutomatica : public cPoliza {
public:
  cPolizaAutomatica() : cPoliza(propias) {}
  cPolizaAutomatica(const cPolizaAutomatica&) = delete;
  cPolizaAutomatica& operator=(const cPolizaAutomatica&) = delete;

  // Empties the voucher and its lines and sets the header of an automatic
  // voucher of the user's series on the operation's date.
  void Inicia(const date& fecha, const char* concepto);
  // Adds a line under the caller's key; a loan or investment of 0 is none.
  void AgregaMovimiento(int clave, const char* cuenta, const char* referencia, Dinero debe, Dinero haber,
                        const char* descripcion, long prestamo = 0, long inversion = 0);
  // Draws the number and stores the header and lines in one statement,
  // which travels with the caller's COMMIT when nobody reads its answer
  // before it; afterwards the voucher holds its id, number and reference
  // and each line its id. A failure before the COMMIT leaves the voucher as
  // it was.
  void AddNew();

private:
  void registra();

  std::map<int, cMoviPolizas> propias;
};

#endif
