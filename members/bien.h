/*
 * Keeps one good's texts, amounts, guarantee ratio and adjudication data, and adds a deleted mark
 * and a connection choice to the state held by cRegistro. Amounts are stored as doubles but leave
 * through comoDinero, so callers compute with Dinero. Setters of stored values take part in change
 * tracking, while setDeleted and setPolitica do not.
 */
#ifndef MEMBERS_BIEN_H
#define MEMBERS_BIEN_H

#include <cstring>
#include <string>

#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/registro.h"

// A good a person owns and can offer as a loan's guarantee. The person record
// keeps its goods in a list ordered by description and writes them inside
// its own transaction, on the connection its own statements use.
class cBien : public cRegistro {
public:
  cBien();
  // The guarantee ratio comes after the mortgage text, apart from the three values; neighbouring
  // texts or doubles passed in the wrong order still compile.
  cBien(long bienId, long sujetoId, const char* propietario, const char* descripcion,
        const char* caracteristicas, const char* registroPublico, double valorComercial, double valorFiscal,
        double valorCatastro, const char* datosHipoteca, double relacionGarantia, const char* adjudicado,
        const date& fechaAdjudicado, bool changed, bool isNew, bool deleted);
  // The copy takes the key, the deleted mark and the connection choice along with the data, so it
  // stands for the same stored row.
  void Copy(const cBien& otro) { *this = otro; }

  void setBienID(long valor);
  void setSujetoID(long valor);
  void setPropietario(const char* valor);
  void setDescriBien(const char* valor);
  void setCaracteristicas(const char* valor);
  void setRegistroPublico(const char* valor);
  // Either overload ends in the same double member, so callers may pass Dinero or a plain number.
  void setValorComercial(Dinero valor) { asignaMonto(ValorComercial, valor, DataChanged); }
  void setValorComercial(double valor) { asignaMonto(ValorComercial, valor, DataChanged); }
  void setValorFiscal(Dinero valor) { asignaMonto(ValorFiscal, valor, DataChanged); }
  void setValorFiscal(double valor) { asignaMonto(ValorFiscal, valor, DataChanged); }
  void setValorCatastro(Dinero valor) { asignaMonto(ValorCatastro, valor, DataChanged); }
  void setValorCatastro(double valor) { asignaMonto(ValorCatastro, valor, DataChanged); }
  void setDatosHipoteca(const char* valor);
  void setRelacionGarantia(double valor);
  void setAdjudicado(const char* valor);
  void setFechaAdjudicado(const date& valor);
  // Just a mark: it sends nothing to the database and leaves DataChanged alone. The row goes when
  // Delete() is called.
  void setDeleted(bool valor) { Borrado = valor; }

  long getBienID() const { return BienID; }
  long getSujetoID() const { return SujetoID; }
  const char* getPropietario() const { return Propietario; }
  const char* getDescriBien() const { return DescriBien; }
  const char* getCaracteristicas() const { return Caracteristicas; }
  const char* getRegistroPublico() const { return RegistroPublico; }
  Dinero getValorComercial() const { return comoDinero(ValorComercial); }
  Dinero getValorFiscal() const { return comoDinero(ValorFiscal); }
  Dinero getValorCatastro() const { return comoDinero(ValorCatastro); }
  const char* getDatosHipoteca() const { return DatosHipoteca; }
  double getRelacionGarantia() const { return RelacionGarantia; }
  const char* getAdjudicado() const { return Adjudicado; }
  date getFechaAdjudicado() const { return FechaAdjudicado; }
  bool Deleted() const { return Borrado; }
  const char* clase() const { return "Bien"; }
  // A good is written where its person is.
  Conexion politica() const override { return PoliticaDelDueno; }
  // Set it before writing; until then politica() answers SigueEnlace.
  void setPolitica(Conexion valor) { PoliticaDelDueno = valor; }

  // A person's goods are listed in byte order of their descriptions.
  bool operator>(const cBien& otro) const { return std::strcmp(DescriBien, otro.DescriBien) > 0; }
  // The exact complement of operator>: two equal descriptions give true here and false there.
  bool operator<=(const cBien& otro) const { return std::strcmp(DescriBien, otro.DescriBien) <= 0; }

  // Reads from the result already held in res, so a query must have run first.
  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  // Returns the list without the good's key and without the closing parenthesis; AddNew and Update
  // supply what their procedure needs.
  std::string parametros() const;

  // The members from here to Borrado have no initializers, so every constructor must set them.
  long BienID;
  long SujetoID;
  CampoTexto<60> Propietario;
  CampoTexto<60> DescriBien;
  CampoTexto<254> Caracteristicas;
  CampoTexto<254> RegistroPublico;
  double ValorComercial;
  double ValorFiscal;
  double ValorCatastro;
  CampoTexto<255> DatosHipoteca;
  double RelacionGarantia;
  // "S" makes the adjudication date required and sent; any other text leaves it out.
  CampoTexto<1> Adjudicado;
  date FechaAdjudicado;
  bool Borrado;
  // Both constructors rely on this initializer, as neither sets the member itself.
  Conexion PoliticaDelDueno = Conexion::SigueEnlace;
};

#endif
