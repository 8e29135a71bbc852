#ifndef MEMBERS_DOMICILIO_H
#define MEMBERS_DOMICILIO_H

#include "foundation/engine.h"
#include "foundation/registro.h"

// The street address of one person: the base of the person record, so every
// person-shaped record carries its address. Read and written on the linked
// branch while a branch link is active.
class cDomicilio : public cRegistro {
public:
  // Read and written where the member is: on the linked branch while a
  // branch link is active.
  Conexion politica() const override { return Conexion::SigueEnlace; }
  cDomicilio();
  cDomicilio(long domicilioId, int ciudad, long sujeto, const char* calle, const char* numeroExt,
             const char* numeroInt, const char* colonia, long codPostal, const char* comunidad,
             const char* telefono, long coloniaId, bool changed, bool isNew);
  void Copy(const cDomicilio& otro) { *this = otro; }

  void setDomicilioID(long valor);
  void setCiudadMexID(int valor);
  void setSujetoID(long valor);
  void setCalle(const char* valor);
  void setNumero_Ext(const char* valor);
  void setNumero_Int(const char* valor);
  void setColonia(const char* valor);
  void setCodPostal(long valor);
  void setComunidad(const char* valor);
  void setTelDomicilio(const char* valor);
  void setColoniaID(long valor);

  long getDomicilioID() const { return DomicilioID; }
  int getCiudadMexID() const { return CiudadMexID; }
  const char* getCalle() const { return Calle; }
  const char* getNumero_Ext() const { return Numero_Ext; }
  const char* getNumero_Int() const { return Numero_Int; }
  const char* getColonia() const { return Colonia; }
  long getCodPostal() const { return CodPostal; }
  const char* getComunidad() const { return Comunidad; }
  const char* getTelDomicilio() const { return TelDomicilio; }
  long getColoniaID() const { return ColoniaID; }

  void Fill(int fila);
  void Find();
  void FindDomicilioSujeto();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  long DomicilioID;
  int CiudadMexID;
  long SujetoID;
  CampoTexto<40> Calle;
  CampoTexto<15> Numero_Ext;
  CampoTexto<15> Numero_Int;
  CampoTexto<30> Colonia;
  long CodPostal;
  CampoTexto<50> Comunidad;
  CampoTexto<20> TelDomicilio;
  long ColoniaID;
};

#endif
