#ifndef MEMBERS_SUJETO_H
#define MEMBERS_SUJETO_H

#include "foundation/date.h"
#include "foundation/lista.h"
#include "foundation/registrosobre.h"
#include "members/bien.h"
#include "members/domicilio.h"

// A person: names, tax and population identifiers, birth date, with the
// person's address (the base) and goods. The base of every person-shaped
// record; a person is written whole, person, address and goods in one
// transaction. The person and the address keep a change mark each.
class cSujeto : public cRegistroSobre<cDomicilio> {
public:
  cSujeto();
  cSujeto(long sujetoId, const char* paterno, const char* materno, const char* nombre, const char* rfc,
          const char* curp, int edad, const date& fechaNacimiento, const char* razonSocial, bool changed,
          bool isNew);
  void Copy(const cSujeto& otro) { *this = otro; }

  void setSujetoID(long valor);
  void setPaterno(const char* valor);
  void setMaterno(const char* valor);
  void setNombre(const char* valor);
  void setRfc(const char* valor);
  void setCurp(const char* valor);
  void setEdad(int valor);
  void setFechaNacimiento(const date& valor);
  void setRazonSocial(const char* valor);
  // Clearing the mark keeps it while the address has a change to write.
  void setDataChanged(bool valor) { DataChanged = valor || cDomicilio::getDataChanged(); }

  long getSujetoID() const { return SujetoID; }
  const char* getPaterno() const { return Paterno; }
  const char* getMaterno() const { return Materno; }
  const char* getNombre() const { return Nombre; }
  const char* getRfc() const { return Rfc; }
  const char* getCurp() const { return Curp; }
  int getEdad() const { return Edad; }
  date getFechaNacimiento() const { return FechaNacimiento; }
  const char* getRazonSocial() const { return RazonSocial; }
  const char* clase() const { return "Sujeto"; }

  void Fill(int fila);
  void Find();
  // Reads the person so named: what a record built on a person does with
  // the id its own row holds.
  void leePersona(long sujetoId) {
    setSujetoID(sujetoId);
    Find();
  }
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

  // A copy carries the person and the address but no goods: goods belong to
  // the person they were read for.
  listaPropia<cBien> Bienes;

protected:
  // Names the person a record built on a person points to (its own copy of
  // the id in `campo`): naming another one loads it and marks the record
  // changed.
  void asignaPersona(long& campo, long valor, bool& cambio) {
    if (campo == valor) return;
    campo = valor;
    if (SujetoID != valor) leePersona(valor);
    cambio = true;
  }

private:
  enum class Escritura { Alta, Cambio };
  void guarda(Escritura escritura);
  void escribeBienes(Escritura escritura);

  long SujetoID;
  CampoTexto<40> Paterno;
  CampoTexto<40> Materno;
  CampoTexto<50> Nombre;
  CampoTexto<16> Rfc;
  CampoTexto<21> Curp;
  int Edad;
  date FechaNacimiento;
  CampoTexto<60> RazonSocial;
};

#endif
