/*
 * Keeps one notice in memory, with its data grouped by how it travels. The fields from AvisoID to
 * EstatusAviso are read by Fill and sent back on saving; the member, loan reference and type texts
 * are read by FillAll and never written. The letter is loaded by a call of its own and has its own
 * flag. To read a notice, set its id and then call Find, which does nothing while the id is not
 * positive.
 */
#ifndef COLLECTIONS_AVISO_H
#define COLLECTIONS_AVISO_H

#include <string>

#include "foundation/date.h"
#include "foundation/mstring.h"
#include "foundation/registro.h"

// An overdue notice sent about a loan: its type, when it was sent, the
// arrears it reported, the member's answer and remarks, and the printable
// letter, which the server writes on demand. Notices are made outside the
// program; the notice window records the answer and prints the letter.
class cAviso : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  // The numeric fields have no initialisers, so Clear is what gives them their first values; a new
  // one must be added there.
  cAviso() { Clear(); }
  cAviso(long avisoId, int tipoAvisoId, long prestamoId, const date& fechaEnvio,
         const date& fechaContestacion, long diasAtraso, int amortizacionesVencidas, double capitalVencido,
         double interesVencido, const char* observaciones, const char* estatus, const char* claveSocioInt,
         const char* nombreSocio, const char* referenciaPrestamo, const char* descripcionTipoAviso,
         bool changed, bool isNew);
  // A copy takes every field but the letter, which belongs to the notice it
  // was loaded for.
  cAviso(const cAviso& otro);
  cAviso& operator=(const cAviso& otro);
  // Plain assignment under another name, so the letter stays behind here too.
  void Copy(const cAviso& otro) { *this = otro; }

  // The setters that go through the asigna helpers pass DataChanged along, leaving the change mark
  // to the helper.
  void setAvisoID(long valor) { asignaValor(AvisoID, valor, DataChanged); }
  void setTipoAvisoID(int valor) { asignaValor(TipoAvisoID, valor, DataChanged); }
  void setPrestamoID(long valor) { asignaValor(PrestamoID, valor, DataChanged); }
  void setFechaEnvio(const date& valor) { asignaValor(FechaEnvio, valor, DataChanged); }
  void setFechaContestacion(const date& valor) { asignaValor(FechaContestacion, valor, DataChanged); }
  void setDiasAtrasoPrestamo(long valor) { asignaValor(DiasAtrasoPrestamo, valor, DataChanged); }
  void setAmortizacionesVencidas(int valor) { asignaValor(AmortizacionesVencidas, valor, DataChanged); }
  // Amounts can be given as Dinero or as double; both overloads end in the same double field.
  void setCapitalVencido(Dinero valor) { asignaMonto(CapitalVencido, valor, DataChanged); }
  void setCapitalVencido(double valor) { asignaMonto(CapitalVencido, valor, DataChanged); }
  void setInteresVencido(Dinero valor) { asignaMonto(InteresVencido, valor, DataChanged); }
  void setInteresVencido(double valor) { asignaMonto(InteresVencido, valor, DataChanged); }
  // Does not touch DataChanged, so a new remark alone does not mark the notice as changed. Update
  // writes regardless of that mark. Null becomes an empty text.
  void setObservacionesAviso(const char* valor) { ObservacionesAviso = valor ? valor : ""; }
  void setEstatusAviso(const char* valor) { asignaTexto(EstatusAviso, valor, DataChanged); }
  void setClaveSocioInt(const char* valor) { asignaTexto(ClaveSocioInt, valor, DataChanged); }
  void setNombreSocio(const char* valor) { asignaTexto(NombreSocio, valor, DataChanged); }
  void setReferenciaPrestamo(const char* valor) { asignaTexto(ReferenciaPrestamo, valor, DataChanged); }
  void setDescripcionTipoAviso(const char* valor) { asignaTexto(DescripcionTipoAviso, valor, DataChanged); }
  void setTextoAviso(const char* valor);

  long getAvisoID() const { return AvisoID; }
  int getTipoAvisoID() const { return TipoAvisoID; }
  long getPrestamoID() const { return PrestamoID; }
  date getFechaEnvio() const { return FechaEnvio; }
  date getFechaContestacion() const { return FechaContestacion; }
  long getDiasAtrasoPrestamo() const { return DiasAtrasoPrestamo; }
  int getAmortizacionesVencidas() const { return AmortizacionesVencidas; }
  Dinero getCapitalVencido() const { return comoDinero(CapitalVencido); }
  Dinero getInteresVencido() const { return comoDinero(InteresVencido); }
  // Builds a new Texto on each call, so changing the result does not change the notice.
  Texto getObservacionesAviso() const { return Texto(ObservacionesAviso.c_str()); }
  // Null until a letter was loaded (or set): a notice may have none.
  const std::string* getTextoAviso() const { return TieneTexto ? &TextoAviso : nullptr; }
  // The text getters return a pointer into the field, not a copy: a later Fill, Clear or setter
  // changes what it shows.
  const char* getEstatusAviso() const { return EstatusAviso; }
  const char* getClaveSocioInt() const { return ClaveSocioInt; }
  const char* getNombreSocio() const { return NombreSocio; }
  const char* getReferenciaPresamo() const { return ReferenciaPrestamo; }
  const char* getDescripcionTipoAviso() const { return DescripcionTipoAviso; }
  const char* clase() const { return "Aviso"; }

  void FillAll(int fila);
  void Fill(int fila);
  // Searches by the current AvisoID and replaces the other fields with the row found.
  void Find();
  bool Check() const;
  void AddNew();
  void Update();
  void Delete();
  void LoadTextoAviso();
  void Clear();

private:
  std::string valores() const;

  long AvisoID;
  int TipoAvisoID;
  long PrestamoID;
  date FechaEnvio;
  date FechaContestacion;
  long DiasAtrasoPrestamo;
  int AmortizacionesVencidas;
  double CapitalVencido;
  double InteresVencido;
  std::string ObservacionesAviso;
  // The number is the longest text accepted when a row is read: a status of two characters is
  // refused, not cut to one.
  CampoTexto<1> EstatusAviso;
  // This field and the next three describe the member, the loan and the type for display. They are
  // absent from valores, so changing them does not reach the database.
  CampoTexto<15> ClaveSocioInt;
  CampoTexto<80> NombreSocio;
  CampoTexto<18> ReferenciaPrestamo;
  CampoTexto<60> DescripcionTipoAviso;
  std::string TextoAviso;
  // Tells an empty letter from none at all. It is initialised here because neither Clear nor the
  // constructors set it.
  bool TieneTexto = false;
};

#endif
