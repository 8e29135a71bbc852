#ifndef MEMBERS_SOLICITUDINGRESO_H
#define MEMBERS_SOLICITUDINGRESO_H

#include <string>

#include "foundation/date.h"
#include "foundation/lista.h"
#include "foundation/registro.h"
#include "foundation/registrosobre.h"
#include "members/relacion.h"
#include "members/sujeto.h"

// A membership application: the applicant (the base, with address and
// goods), the spouse, the related persons and the form's data. It is saved
// whole in one transaction; a member is generated from it on the server.
// Every statement runs on the connection in use, so an application read on
// a linked branch is written there and never into a local row.
class cSolicitudIngreso : public cRegistroSobre<cSujeto> {
public:
  cSolicitudIngreso();
  cSolicitudIngreso(long solicitudIngresoId, long noSolicitud, const date& fechaSolicitud,
                    const date& fechaIngreso, long socioId, long sujetoId, int ciudadMexId, int sexo,
                    int nivelEstudiosId, const char* profesion, const char* ocupacion, int tipoCasaId,
                    int estadoCivilId, long conyugeId, int regimenMatrimonial,
                    const char* tiempoVivirEnDomicilio, int motivoIngresoId, int medioSeEnteroId,
                    int perteneceAOtraCaja, const char* otraCaja, const char* claveEscuela,
                    const char* nombreEscuela, long personaAutorizadaId, const char* usuarioId,
                    const char* lastUsuarioId, const date& lastUpdate, const char* tipoSocioId,
                    const char* observaciones, int docCompleta, const char* docFaltante,
                    int personaJuridicaId, const char* grupo, const char* cta, bool changed);
  // Copies carry the application's own data and change mark only: not the
  // applicant, the spouse, the relations or the print texts.
  cSolicitudIngreso(const cSolicitudIngreso& otro);
  cSolicitudIngreso& operator=(const cSolicitudIngreso& otro);
  void Copy(const cSolicitudIngreso& otro);

  void setSolicitudIngresoID(long valor);
  void setNoSolicitud(long valor);
  void setFechaSolicitud(const date& valor);
  void setFechaIngreso(const date& valor);
  void setSocioID(long valor);
  void setSujetoID(long valor);
  void setCiudadMexID(int valor);
  void setSexo(int valor);
  void setNivelEstudiosID(int valor);
  void setProfesion(const char* valor);
  void setOcupacion(const char* valor);
  void setTipoCasaID(int valor);
  void setEstadoCivilID(int valor);
  void setConyugeID(long valor);
  void setRegimenMatrimonial(int valor);
  void setTiempoVivirEnDomicilio(const char* valor);
  void setMotivoIngresoID(int valor);
  void setMedioSeEnteroID(int valor);
  void setPerteneceAOtraCaja(int valor);
  void setOtraCaja(const char* valor);
  void setClaveEscuela(const char* valor);
  void setNombreEscuela(const char* valor);
  void setPersonaAutorizadaID(long valor);
  void setUsuarioID(const char* valor);
  void setLastUsuarioID(const char* valor);
  void setLastUpdate(const date& valor);
  void setTipoSocioID(const char* valor);
  void setDocCompleta(int valor);
  void setPersonaJuridicaID(int valor);
  void setGrupo(const char* valor);
  void setCta(const char* valor);
  // These texts do not mark the application changed.
  void setObservaciones(const char* valor) { d.Observaciones = valor ? valor : ""; }
  void setDocFaltante(const char* valor) { d.DocFaltante = valor ? valor : ""; }
  void setFormatoSolicitud(const char* valor) { FormatoSolicitud = valor ? valor : ""; }
  void setFormatoBaja(const char* valor) { FormatoBaja = valor ? valor : ""; }
  // Clearing the mark keeps it while the applicant has a change to write.
  void setDataChanged(bool valor) { DataChanged = valor || cSujeto::getDataChanged(); }

  long getSolicitudIngresoID() const { return d.SolicitudIngresoID; }
  long getNoSolicitud() const { return d.NoSolicitud; }
  date getFechaSolicitud() const { return d.FechaSolicitud; }
  date getFechaIngreso() const { return d.FechaIngreso; }
  long getSocioID() const { return d.SocioID; }
  long getSujetoID() const { return d.SujetoID; }
  int getCiudadMexID() const { return d.CiudadMexID; }
  int getSexo() const { return d.Sexo; }
  int getNivelEstudiosID() const { return d.NivelEstudiosID; }
  const char* getProfesion() const { return d.Profesion; }
  const char* getOcupacion() const { return d.Ocupacion; }
  int getTipoCasaID() const { return d.TipoCasaID; }
  int getEstadoCivilID() const { return d.EstadoCivilID; }
  long getConyugeID() const { return d.ConyugeID; }
  int getRegimenMatrimonial() const { return d.RegimenMatrimonial; }
  const char* getTiempoVivirEnDomicilio() const { return d.TiempoVivirEnDomicilio; }
  int getMotivoIngresoID() const { return d.MotivoIngresoID; }
  int getMedioSeEnteroID() const { return d.MedioSeEnteroID; }
  int getPerteneceAOtraCaja() const { return d.PerteneceAOtraCaja; }
  const char* getOtraCaja() const { return d.OtraCaja; }
  const char* getClaveEscuela() const { return d.ClaveEscuela; }
  const char* getNombreEscuela() const { return d.NombreEscuela; }
  long getPersonaAutorizadaID() const { return d.PersonaAutorizadaID; }
  const char* getUsuarioID() const { return d.UsuarioID; }
  const char* getLastUsuarioID() const { return d.LastUsuarioID; }
  date getLastUpdate() const { return d.LastUpdate; }
  const char* getTipoSocioID() const { return d.TipoSocioID; }
  const char* getObservaciones() const { return d.Observaciones.c_str(); }
  int getDocCompleta() const { return d.DocCompleta; }
  const char* getDocFaltante() const { return d.DocFaltante.c_str(); }
  int getPersonaJuridicaID() const { return d.PersonaJuridicaID; }
  const char* getFormatoSolicitud() const { return FormatoSolicitud.c_str(); }
  const char* getFormatoBaja() const { return FormatoBaja.c_str(); }
  const char* getGrupo() const { return d.Grupo; }
  const char* getCta() const { return d.Cta; }
  const char* clase() const { return "Solicitud"; }

  void Fill(int fila);
  void Find();
  void FindClaveSocioInt(const char* clave);
  void AddNew();
  void Update();
  void Delete();
  bool Check() const { return true; }
  void Clear();
  long NextSolicitudIngreso();
  long NoSolicitud();
  long GeneraSocio(const char* clave);
  bool SocioEstatus();
  void LoadFormatoSolicitud();
  void LoadFormatoBaja();
  // The picture is read from the file given and shown from the file
  // rutaImagen names ("foto.jpg" or "firma.jpg" in TMPDIR, else /tmp). A
  // file that cannot be read stores nothing; a new picture replaces the old.
  void SaveFoto(const char* archivo);
  void LoadFoto();
  void SaveFirma(const char* archivo);
  void LoadFirma();

  cSujeto Conyuge;
  lista<cRelacion> Relaciones;

private:
  // The application's own data: what a copy carries.
  struct Datos {
    long SolicitudIngresoID;
    long NoSolicitud;
    date FechaSolicitud;
    date FechaIngreso;
    long SocioID;
    long SujetoID;
    int CiudadMexID;
    int Sexo;
    int NivelEstudiosID;
    CampoTexto<40> Profesion;
    CampoTexto<40> Ocupacion;
    int TipoCasaID;
    int EstadoCivilID;
    long ConyugeID;
    int RegimenMatrimonial;
    CampoTexto<15> TiempoVivirEnDomicilio;
    int MotivoIngresoID;
    int MedioSeEnteroID;
    int PerteneceAOtraCaja;
    CampoTexto<40> OtraCaja;
    CampoTexto<20> ClaveEscuela;
    CampoTexto<50> NombreEscuela;
    long PersonaAutorizadaID;
    CampoTexto<20> UsuarioID;
    CampoTexto<20> LastUsuarioID;
    date LastUpdate;
    CampoTexto<2> TipoSocioID;
    std::string Observaciones;
    int DocCompleta;
    std::string DocFaltante;
    int PersonaJuridicaID;
    CampoTexto<25> Grupo;
    CampoTexto<25> Cta;
  };

  void busca(const std::string& consulta);
  void guarda(void (cSolicitudIngreso::*escritura)());
  void alta();
  void cambio();
  void guardaRelaciones();
  void guardaConyuge();
  std::string datosSolicitud() const;
  void escribeGrupoYCuenta();
  void leeTexto(const std::string& consulta, std::string& destino);

  Datos d;
  std::string FormatoSolicitud;
  std::string FormatoBaja;
};

// The application the membership application window edits.
extern cSolicitudIngreso solicitud;

#endif
