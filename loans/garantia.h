#ifndef LOANS_GARANTIA_H
#define LOANS_GARANTIA_H

#include <string>

#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/registro.h"

// A registered guarantee of a loan or a loan application: mortgage number,
// registry folio, registration and expiry dates and a description. Always on
// the login branch's connection.
class cGarantia : public cRegistro {
public:
  // Loan files are kept on the login branch, whatever branch is linked.
  Conexion politica() const override { return Conexion::Local; }
  cGarantia() { Clear(); }
  cGarantia(long garantiaId, long solicitudPrestamoId, long prestamoId, long otroId, const char* noHip,
            const char* folio, const date& fechaRegistro, const date& fechaVencimiento,
            const char* descripcion, bool changed, bool isNew);

  void setGarantiaID(long valor);
  void setSolicitudPrestamoID(long valor);
  void setPrestamoID(long valor);
  void setNoHip(const char* valor);
  void setFolio(const char* valor);
  void setFechaRegistro(const date& valor);
  void setFechaVencimiento(const date& valor);
  void setDescripcion(const char* valor);

  long getGarantiaID() const { return GarantiaID; }
  long getSolicitudPrestamoID() const { return SolicitudPrestamoID; }
  long getPrestamoID() const { return PrestamoID; }
  long getOtroID() const { return OtroID; }
  const char* getNoHip() const { return NoHip; }
  const char* getFolio() const { return Folio; }
  date getFechaRegistro() const { return FechaRegistro; }
  date getFechaVencimiento() const { return FechaVencimiento; }
  const char* getDescripcion() const { return Descripcion; }

  void Fill(int fila);
  void FindPorPrestamo();
  void FindPorSolicitud();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const { return true; }
  void Clear();

private:
  std::string valores() const;

  long GarantiaID;
  long SolicitudPrestamoID;
  long PrestamoID;
  long OtroID;
  CampoTexto<30> NoHip;
  CampoTexto<32> Folio;
  date FechaRegistro;
  date FechaVencimiento;
  CampoTexto<100> Descripcion;
};

#endif
