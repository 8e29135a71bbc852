#ifndef MEMBERS_BENEFICIARIO_H
#define MEMBERS_BENEFICIARIO_H

#include "members/personavinculada.h"

// A person a member names on a product: a term investment, a savings
// contract, or neither (a PROCAMPO loan). The owner decides the form of the
// statements. Kept in the owner's list in byte order of the relationship.
class cBeneficiario : public cPersonaVinculada<31> {
public:
  cBeneficiario();
  cBeneficiario(long beneficiarioId, long inversionId, long socioId, long sujetoId, const char* parentesco,
                double porcentaje, long contratoId, int esBeneficiario, int esRepresentante, int esCootitular,
                bool changed, bool isNew, bool deleted);
  cBeneficiario(const cBeneficiario& otro) = default;
  cBeneficiario& operator=(const cBeneficiario& otro) = default;
  void Copy(const cBeneficiario& otro) { *this = otro; }

  bool operator>(const cBeneficiario& otro) const;
  bool operator<=(const cBeneficiario& otro) const;

  void setBeneficiarioID(long valor) { asignaValor(beneficiarioid, valor, DataChanged); }
  void setInversionID(long valor) { asignaValor(inversionid, valor, DataChanged); }
  void setContratoID(long valor) { asignaValor(contratoid, valor, DataChanged); }
  // The share is a percentage held as a double, sent with six decimals.
  void setPorcentajeBeneficiario(double valor) { asignaValor(porcentaje, valor, DataChanged); }
  void setEsBeneficiario(int valor) { asignaValor(esbeneficiario, valor, DataChanged); }
  void setEsRepresentante(int valor) { asignaValor(esrepresentante, valor, DataChanged); }
  void setEsCootitular(int valor) { asignaValor(escootitular, valor, DataChanged); }

  long getBeneficiarioID() const { return beneficiarioid; }
  long getInversionID() const { return inversionid; }
  long getContratoID() const { return contratoid; }
  double getPorcentajeBeneficiario() const { return porcentaje; }
  int getEsBeneficiario() const { return esbeneficiario; }
  int getEsRepresentante() const { return esrepresentante; }
  int getEsCootitular() const { return escootitular; }
  const char* clase() const { return "Beneficiario"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  std::string alta() const;
  std::string cambio() const;

  long beneficiarioid = 0;
  long inversionid = 0;
  long contratoid = 0;
  int esbeneficiario = 0;
  int esrepresentante = 0;
  int escootitular = 0;
};

#endif
