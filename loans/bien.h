/*
 * Keeps one good in fixed-size text buffers and plain values, and declares its own changed, new
 * and deleted marks where cAval inherits the first two from its base. The owner hands over the
 * connection policy through setPolitica, and politica answers with it. The comparison operators on
 * DescriBien give the good its place in the owner's list.
 */
#ifndef LOANS_BIEN_H
#define LOANS_BIEN_H

#include <cstring>
#include <string>

#include "foundation/date.h"
#include "foundation/engine.h"

// A good a person owns and can offer as a loan's guarantee. The person record
// keeps its goods in a list ordered by description and writes them inside
// its own transaction, on the connection its own statements use.
class cBien : public virtual Engine {
public:
  cBien();
  cBien(long bienId, long sujetoId, const char* propietario, const char* descripcion,
        const char* caracteristicas, const char* registroPublico, float valorComercial, float valorFiscal,
        float valorCatastro, const char* datosHipoteca, float relacionGarantia, const char* adjudicado,
        const date& fechaAdjudicado, bool changed, bool isNew, bool deleted);
  void Copy(const cBien& otro) { *this = otro; }

  void setBienID(long valor);
  void setSujetoID(long valor);
  void setPropietario(const char* valor);
  void setDescriBien(const char* valor);
  void setCaracteristicas(const char* valor);
  void setRegistroPublico(const char* valor);
  void setValorComercial(float valor);
  void setValorFiscal(float valor);
  void setValorCatastro(float valor);
  void setDatosHipoteca(const char* valor);
  void setRelacionGarantia(float valor);
  void setAdjudicado(const char* valor);
  void setFechaAdjudicado(const date& valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }
  void setDeleted(bool valor) { Borrado = valor; }

  long getBienID() const { return BienID; }
  long getSujetoID() const { return SujetoID; }
  // The text getters return the record's own buffer, not a copy. The pointer shows later changes
  // and is invalid once the good is destroyed, so a caller that keeps the text must copy it.
  const char* getPropietario() const { return Propietario; }
  const char* getDescriBien() const { return DescriBien; }
  const char* getCaracteristicas() const { return Caracteristicas; }
  const char* getRegistroPublico() const { return RegistroPublico; }
  float getValorComercial() const { return ValorComercial; }
  float getValorFiscal() const { return ValorFiscal; }
  float getValorCatastro() const { return ValorCatastro; }
  const char* getDatosHipoteca() const { return DatosHipoteca; }
  float getRelacionGarantia() const { return RelacionGarantia; }
  const char* getAdjudicado() const { return Adjudicado; }
  date getFechaAdjudicado() const { return FechaAdjudicado; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }
  bool Deleted() const { return Borrado; }
  const char* clase() const { return "Bien"; }
  // A good is written where its person is.
  Conexion politica() const override { return PoliticaDelDueno; }
  // The policy is an ordinary field, so Copy brings the other good's policy along with its data.
  // Setting it does not mark the good as changed.
  void setPolitica(Conexion valor) { PoliticaDelDueno = valor; }

  // A person's goods are listed in byte order of their descriptions.
  bool operator>(const cBien& otro) const { return std::strcmp(DescriBien, otro.DescriBien) > 0; }
  // Bytes decide, so capitals sort ahead of small letters: Zapato (Z is 90) comes before auto (a
  // is 97). Equal descriptions answer false to > and true to <=.
  bool operator<=(const cBien& otro) const { return std::strcmp(DescriBien, otro.DescriBien) <= 0; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  std::string parametros() const;

  long BienID;
  long SujetoID;
  // Array sizes include the closing null: 61 leaves 60 characters, 255 leaves 254, and the 256 of
  // DatosHipoteca leaves 255.
  char Propietario[61];
  char DescriBien[61];
  char Caracteristicas[255];
  char RegistroPublico[255];
  float ValorComercial;
  float ValorFiscal;
  float ValorCatastro;
  char DatosHipoteca[256];
  float RelacionGarantia;
  char Adjudicado[2];
  date FechaAdjudicado;
  bool DataChanged;
  bool EsNuevo;
  bool Borrado;
  Conexion PoliticaDelDueno = Conexion::SigueEnlace;
};

#endif
