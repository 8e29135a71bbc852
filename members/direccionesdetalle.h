#ifndef MEMBERS_DIRECCIONESDETALLE_H
#define MEMBERS_DIRECCIONESDETALLE_H

#include "foundation/engine.h"
#include "foundation/registro.h"

// One of a member's addresses besides the one of the person record: plain
// texts as typed, not tied to the address code tables. Read and written on
// the connection in use.
class cDireccionesadicional : public cRegistro {
public:
  // Read and written where the member is: on the linked branch while a
  // branch link is active.
  Conexion politica() const override { return Conexion::SigueEnlace; }
  cDireccionesadicional() = default;
  cDireccionesadicional(long domicilioId, long socioId, int prioridad, const char* descripcion,
                        const char* calle, const char* numExt, const char* numInt, const char* colonia,
                        int codigoPostal, const char* comunidad, const char* municipio,
                        const char* observacion, bool changed, bool isNew);
  void Copy(const cDireccionesadicional& otro) { *this = otro; }

  void setSocioid(long valor);
  void setDomicilioid(long valor);
  void setPrioridadDomi(int valor);
  void setDescripcion(const char* valor);
  void setCalle(const char* valor);
  void setNum_ext(const char* valor);
  void setNum_int(const char* valor);
  void setColonia(const char* valor);
  void setCodigo_Postal(int valor);
  void setComunidad(const char* valor);
  void setMunicipio(const char* valor);
  void setObservacionDomi(const char* valor);

  long getSocioid() const { return SocioID; }
  long getDomicilioid() const { return DomicilioID; }
  int getPrioridadDomi() const { return Prioridad; }
  const char* getDescripcion() const { return Descripcion; }
  const char* getCalle() const { return Calle; }
  const char* getNum_ext() const { return NumExt; }
  const char* getNum_int() const { return NumInt; }
  const char* getColonia() const { return Colonia; }
  int getCodigo_Postal() const { return CodigoPostal; }
  const char* getComunidad() const { return Comunidad; }
  const char* getMunicipio() const { return Municipio; }
  const char* getObservacionDomi() const { return Observacion; }
  const char* clase() const { return "Direccionadicional"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;

private:
  long SocioID = 0;
  long DomicilioID = 0;
  int Prioridad = 0;
  CampoTexto<20> Descripcion;
  CampoTexto<40> Calle;
  CampoTexto<15> NumExt;
  CampoTexto<15> NumInt;
  CampoTexto<40> Colonia;
  int CodigoPostal = 0;
  CampoTexto<50> Comunidad;
  CampoTexto<50> Municipio;
  CampoTexto<250> Observacion;
};

#endif
