#ifndef SAVINGS_PROMOCION_H
#define SAVINGS_PROMOCION_H

#include <string>
#include <vector>

#include "foundation/date.h"
#include "foundation/registro.h"

// A member's enrolment in a promotion type: when the member joined and left
// (the zero date: not yet) and its status (0 "Vigente", 1 "Cancelado";
// below 0 none chosen).
// One member enrolled in a promotion, as the promotion's list shows it.
struct InscritoPromocion {
  std::string socio;   // the member's key
  std::string nombre;  // "nombre paterno materno"
  date fechaAlta;
  int estatus;
  long promocionId;
};

class cPromocion : public cRegistro {
public:
  // Kept in the login branch, whatever branch is linked.
  Conexion politica() const override { return Conexion::Local; }
  cPromocion() { Clear(); }

  void setPromocionID(long valor) { asignaValor(PromocionID, valor, DataChanged); }
  void setTipoPromocionID(int valor) { asignaValor(TipoPromocionID, valor, DataChanged); }
  void setSocioID(long valor) { asignaValor(SocioID, valor, DataChanged); }
  void setFechaAlta(const date& valor) { asignaValor(FechaAlta, valor, DataChanged); }
  void setFechaBaja(const date& valor) { asignaValor(FechaBaja, valor, DataChanged); }
  void setEstatus(int valor) { asignaValor(Estatus, valor, DataChanged); }

  long getPromocionID() const { return PromocionID; }
  int getTipoPromocionID() const { return TipoPromocionID; }
  long getSocioID() const { return SocioID; }
  date getFechaAlta() const { return FechaAlta; }
  date getFechaBaja() const { return FechaBaja; }
  int getEstatus() const { return Estatus; }
  const char* clase() const { return "Promocion"; }

  // The members enrolled in a promotion type, in order of enrolment.
  static std::vector<InscritoPromocion> Inscritos(int tipoPromocionId);

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  long PromocionID = 0;
  int TipoPromocionID = 0;
  long SocioID = 0;
  date FechaAlta;
  date FechaBaja;
  int Estatus = 0;
};

#endif
