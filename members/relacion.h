/*
 * Declares a relation as a linked person plus an application id, role flags and a type, with
 * ordering by person. Setters pass through DataChanged, which AddNew and Update test before doing
 * anything, so changes have to be made through them to be saved.
 */
#ifndef MEMBERS_RELACION_H
#define MEMBERS_RELACION_H

#include "members/personavinculada.h"

// A person related to an applicant: beneficiary, personal reference, legal
// representative or co-holder, with the relationship and a share. Kept in
// the application's list in order of the related person's id.
class cRelacion : public cPersonaVinculada<23> {
public:
  cRelacion();
  cRelacion(long relacionId, long solicitudIngresoId, long sujetoId, long socioId, const char* parentesco,
            double porcentaje, int esBeneficiario, int esReferenciaPersonal, int esRepresentante,
            int esCotitular, int tipoRelacion, bool changed, bool isNew, bool deleted);
  // The defaulted copy goes through the bases, so what happens to the person and its goods is
  // decided by cSujeto's own copying.
  cRelacion(const cRelacion& otro) = default;
  cRelacion& operator=(const cRelacion& otro) = default;
  void Copy(const cRelacion& otro) { *this = otro; }

  // Just the person's id is compared: two relations naming person 7 are each <= the other and
  // neither is greater, even if their roles differ.
  bool operator>(const cRelacion& otro) const { return sujetoid > otro.sujetoid; }
  bool operator<=(const cRelacion& otro) const { return sujetoid <= otro.sujetoid; }

  void setRelacionID(long valor) { asignaValor(relacionid, valor, DataChanged); }
  void setSolicitudIngresoID(long valor) { asignaValor(solicitudingresoid, valor, DataChanged); }
  void setPorcentaje(double valor) { asignaValor(porcentaje, valor, DataChanged); }
  void setEsBeneficiario(int valor) { asignaValor(esbeneficiario, valor, DataChanged); }
  void setEsReferenciaPersonal(int valor) { asignaValor(esreferenciapersonal, valor, DataChanged); }
  void setEsRepresentante(int valor) { asignaValor(esrepresentante, valor, DataChanged); }
  void setEsCotitular(int valor) { asignaValor(escotitular, valor, DataChanged); }
  void setTipoRelacion(int valor) { asignaValor(tiporelacion, valor, DataChanged); }

  long getRelacionID() const { return relacionid; }
  long getSolicitudIngresoID() const { return solicitudingresoid; }
  double getPorcentaje() const { return porcentaje; }
  int getEsBeneficiario() const { return esbeneficiario; }
  int getEsReferenciaPersonal() const { return esreferenciapersonal; }
  int getEsRepresentante() const { return esrepresentante; }
  int getEsCotitular() const { return escotitular; }
  int getTipoRelacion() const { return tiporelacion; }
  const char* clase() const { return "Relacion"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  // Builds the call for both the insert and the update, which therefore take the same arguments in
  // the same order, relacionid first.
  std::string sentencia(const char* funcion) const;

  long relacionid = 0;
  long solicitudingresoid = 0;
  // Check adds this flag and the next three together, so they are meant to hold 0 or 1, and more
  // than one may be set.
  int esbeneficiario = 0;
  int esreferenciapersonal = 0;
  int esrepresentante = 0;
  int escotitular = 0;
  // Not one of the roles that Check counts; setting it alone does not satisfy that test.
  int tiporelacion = 0;
};

#endif
