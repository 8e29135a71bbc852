#ifndef LOANS_AVAL_H
#define LOANS_AVAL_H

#include <string>

#include "foundation/lista.h"
#include "foundation/registro.h"
#include "foundation/registrosobre.h"
#include "loans/scoring.h"
#include "members/sujeto.h"

// One guarantor of a loan application or of a granted loan: a person (the
// first base) with the guarantee's data and the guarantor's scoring answers
// (the second base). Its owner, the application or the loan, keeps its
// guarantors in a list ordered by number and saves each inside its own
// transaction: person, guarantor and answers commit or roll back together.
class cAval : public cRegistroSobre<cSujeto, cScoring> {
public:
  // The guarantor's person is read and written where the member is (the
  // linked branch while a link is active); the scoring stays with the loan
  // file on the login branch.
  Conexion politica() const override { return Conexion::SigueEnlace; }
  cAval();
  cAval(long avalId, long prestamoId, long socioId, long sujetoId, double porcentajeAvala,
        const char* relacionConSocio, int noAval, int esSobrePrestamo, long solicitudPrestamoId,
        const char* claveSocioIntaval, bool changed, bool isNew, bool deleted);
  void Copy(const cAval& otro) { *this = otro; }

  void setAvalID(long valor);
  void setPrestamoID(long valor);
  void setSocioID(long valor);
  void setSujetoID(long valor);
  void setPorcentajeAvala(double valor);
  void setRelacionConSocio(const char* valor);
  void setNoAval(int valor);
  void setEsSobrePrestamo(int valor);
  void setSolicitudPrestamoID(long valor);
  void setClaveSocioIntaval(const char* valor);
  void setDeleted(bool valor) { Borrado = valor; }
  // The guarantor stops being the member it was: the person typed for it
  // becomes a person of its own at the next save, and the member's person
  // is left as it is.
  void separaDeSocio();

  long getAvalID() const { return AvalID; }
  long getPrestamoID() const { return PrestamoID; }
  long getSocioID() const { return SocioID; }
  long getSujetoID() const { return SujetoID; }
  double getPorcentajeAvala() const { return PorcentajeAvala; }
  const char* getRelacionConSocio() const { return RelacionConSocio; }
  const char* getClaveSocioIntaval() const { return ClaveSocioIntaval; }
  int getNoAval() const { return NoAval; }
  int getEsSobrePrestamo() const { return EsSobrePrestamo; }
  long getSolicitudPrestamoID() const { return SolicitudPrestamoID; }
  bool Deleted() const { return Borrado; }
  const char* clase() const { return "Aval"; }

  // Guarantors are listed by number; equal numbers keep their order.
  bool operator>(const cAval& otro) const { return NoAval > otro.NoAval; }
  bool operator<=(const cAval& otro) const { return NoAval <= otro.NoAval; }

  void Fill(int fila);
  void Find();
  bool Check() const;
  void AddNew();
  void Update();
  void Delete();
  void Clear();

  // How many loans the person so named already guarantees, in this branch
  // and in all of them; a look-up that fails throws, never answers 0.
  int Avala(const char* nombre, const char* paterno, const char* materno, const char* rfc);
  int AvalaC(const char* nombre, const char* paterno, const char* materno, const char* rfc);
  // Those loans, one line each (reference, member, balance, days overdue),
  // read on the login branch; empty when the server lists none.
  static std::string PrestamosAvalados(const char* nombre, const char* paterno, const char* materno);
  static std::string PrestamosAvaladosC(const char* nombre, const char* paterno, const char* materno);

private:
  enum class Escritura { Alta, Cambio };
  void guarda(Escritura escritura);
  void alta();
  void cambio();
  void escribeScoring();

  long AvalID;
  long PrestamoID;
  long SocioID;
  long SujetoID;
  double PorcentajeAvala;
  CampoTexto<20> RelacionConSocio;
  CampoTexto<18> ClaveSocioIntaval;
  int NoAval;
  int EsSobrePrestamo = 0;
  long SolicitudPrestamoID;
  bool Borrado;
};

// Fills the list of a loan's or an application's guarantors from the rows
// of `consulta`, each with its person and, when asked, its scoring answers.
enum class Garantes { ConScoring, SoloPersona };
void cargaAvales(lista<cAval>& avales, const std::string& consulta, PGconn* conexion, Garantes garantes);

#endif
