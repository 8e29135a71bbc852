#ifndef MEMBERS_SOCIO_H
#define MEMBERS_SOCIO_H

#include "catalog/tiposocio.h"
#include "foundation/date.h"
#include "foundation/registro.h"
#include "foundation/registrosobre.h"
#include "members/sujeto.h"

// A member: the person (with address and goods), the member type, the key
// tellers type and the status (1 active, 2 withdrawn, 3 re-admitted). Every
// statement runs on the connection in use, so a member found on a linked
// branch is read and written there, never under its ids in the login branch.
class cSocio : public cRegistroSobre<cSujeto, cTipoSocio> {
public:
  cSocio();
  cSocio(long socioId, long sujetoId, const char* tipoSocioId, const char* claveSocioInt,
         const date& fechaAlta, const date& fechaBaja, int estatusSocio, long solicitudIngresoId,
         int motivoBajaId, bool changed);
  // A copy takes the person and address as well; an assignment only the
  // member's own fields. Neither takes the member type read for the other.
  cSocio(const cSocio& otro);
  cSocio& operator=(const cSocio& otro);
  void Copy(const cSocio& otro) { *this = otro; }

  void setSocioID(long valor);
  void setSujetoID(long valor);
  void setTipoSocioID(const char* valor);
  void setClaveSocioInt(const char* valor);
  void setFechaAlta(const date& valor);
  void setFechaBaja(const date& valor);
  void setEstatusSocio(int valor);
  void setSolicitudIngresoID(long valor);
  void setMotivoBajaID(int valor);
  // Clearing the mark keeps it while the person has a change to write.
  void setDataChanged(bool valor) { DataChanged = valor || cSujeto::getDataChanged(); }

  long getSocioID() const { return d.SocioID; }
  long getSujetoID() const { return d.SujetoID; }
  const char* getTipoSocioID() const { return d.TipoSocioID; }
  const char* getClaveSocioInt() const { return d.ClaveSocioInt; }
  date getFechaAlta() const { return d.FechaAlta; }
  date getFechaBaja() const { return d.FechaBaja; }
  int getEstatusSocio() const { return d.EstatusSocio; }
  long getSolicitudIngresoID() const { return d.SolicitudIngresoID; }
  int getMotivoBajaID() const { return d.MotivoBajaID; }
  const char* clase() const { return "Socio"; }

  void Fill(int fila);
  void Find();
  void FindID();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();
  const char* NextSocio();

private:
  void busca(const std::string& consulta);
  void alta();
  void cambio();

  // The member's own fields: what an assignment carries.
  struct Datos {
    long SocioID;
    long SujetoID;
    CampoTexto<2> TipoSocioID;
    CampoTexto<15> ClaveSocioInt;
    date FechaAlta;
    date FechaBaja;
    int EstatusSocio;
    long SolicitudIngresoID;
    int MotivoBajaID;
  };

  Datos d;
  CampoTexto<15> ClaveSiguiente;
};

#endif
