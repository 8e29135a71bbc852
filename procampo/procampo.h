#ifndef PROCAMPO_PROCAMPO_H
#define PROCAMPO_PROCAMPO_H

#include <string>

#include "foundation/date.h"
#include "foundation/registro.h"
#include "foundation/registrosobre.h"
#include "members/beneficiario.h"
#include "members/sujeto.h"

// A person written where the PROCAMPO loans are: on the login branch, even
// while a member search has a branch link open.
class cPersonaLocal : public cSujeto {
public:
  Conexion politica() const override { return Conexion::Local; }
};

// A loan under the PROCAMPO farm-subsidy programme, sized by the producer's
// hectares. The record is at the same time the loan's beneficiary (person,
// address and beneficiary row, the base) and holds the producer as a person
// of its own. Every statement runs on the login branch's connection, the
// beneficiary's and the producer's included.
class cProCampo : public cRegistroSobre<cBeneficiario> {
public:
  cProCampo();
  Conexion politica() const override { return Conexion::Local; }

  void setProCampoID(long valor) { asignaValor(ProCampoID, valor, DataChanged); }
  void setTipoPrestamoID(const char* valor) { asignaTexto(TipoPrestamoID, valor, DataChanged); }
  void setBeneficiarioID(long valor) { asignaValor(BeneficiarioID, valor, DataChanged); }
  void setSujetoID(long valor) { asignaValor(SujetoID, valor, DataChanged); }
  void setReferenciaPrestamo(const char* valor) { asignaTexto(ReferenciaPrestamo, valor, DataChanged); }
  // A changed amount is owed whole again: the balance follows it.
  void setMontoPrestamo(Dinero valor);
  void setMontoPrestamo(double valor);
  void setSaldoPrestamo(Dinero valor) { asignaMonto(SaldoPrestamo, valor, DataChanged); }
  void setSaldoPrestamo(double valor) { asignaMonto(SaldoPrestamo, valor, DataChanged); }
  void setNumero_De_Amor(int valor) { asignaValor(Numero_De_Amor, valor, DataChanged); }
  void setFecha_Otorga(const date& valor) { asignaFecha(Fecha_Otorga, valor); }
  void setFecha_Vencimiento(const date& valor) { asignaFecha(Fecha_Vencimiento, valor); }
  void setTasa_Normal(double valor) { asignaValor(Tasa_Normal, valor, DataChanged); }
  void setTasa_Moratoria(double valor) { asignaValor(Tasa_Moratoria, valor, DataChanged); }
  void setDias_De_Cobro(int valor) { asignaValor(Dias_De_Cobro, valor, DataChanged); }
  void setMeses_De_Cobro(int valor) { asignaValor(Meses_De_Cobro, valor, DataChanged); }
  void setDia_Mes_Cobro(int valor) { asignaValor(Dia_Mes_Cobro, valor, DataChanged); }
  void setFecha_1er_Pago(const date& valor) { asignaFecha(Fecha_1er_Pago, valor); }
  void setFechaUltimoPago(const date& valor) { asignaFecha(FechaUltimoPago, valor); }
  void setNoHectareas(double valor) { asignaDosDecimales(NoHectareas, valor); }
  void setCredXHec(Dinero valor) { asignaMonto(CredXHec, valor, DataChanged); }
  void setCredXHec(double valor) { asignaMonto(CredXHec, valor, DataChanged); }
  void setComXHec(Dinero valor) { asignaMonto(ComXHec, valor, DataChanged); }
  void setComXHec(double valor) { asignaMonto(ComXHec, valor, DataChanged); }
  void setComXCh(Dinero valor) { asignaMonto(ComXCh, valor, DataChanged); }
  void setComXCh(double valor) { asignaMonto(ComXCh, valor, DataChanged); }
  void setInteres(Dinero valor) { asignaMonto(Interes, valor, DataChanged); }
  void setInteres(double valor) { asignaMonto(Interes, valor, DataChanged); }
  void setMontoEntregado(Dinero valor) { asignaMonto(MontoEntregado, valor, DataChanged); }
  void setMontoEntregado(double valor) { asignaMonto(MontoEntregado, valor, DataChanged); }
  void setAsesorID(long valor) { asignaValor(AsesorID, valor, DataChanged); }
  void setComisionAsesor(Dinero valor) { asignaMonto(ComisionAsesor, valor, DataChanged); }
  void setComisionAsesor(double valor) { asignaMonto(ComisionAsesor, valor, DataChanged); }
  void setProductorID(long valor) { asignaValor(ProductorID, valor, DataChanged); }
  void setFolioProductor(const char* valor) { asignaTexto(FolioProductor, valor, DataChanged); }
  void setNoSolicitud(const char* valor) { asignaTexto(NoSolicitud, valor, DataChanged); }

  long getProCampoID() const { return ProCampoID; }
  const char* getTipoPrestamoID() const { return TipoPrestamoID; }
  long getBeneficiarioID() const { return BeneficiarioID; }
  long getSujetoID() const { return SujetoID; }
  const char* getReferenciaPrestamo() const { return ReferenciaPrestamo; }
  Dinero getMontoPrestamo() const { return comoDinero(MontoPrestamo); }
  Dinero getSaldoPrestamo() const { return comoDinero(SaldoPrestamo); }
  int getNumero_De_Amor() const { return Numero_De_Amor; }
  date getFecha_Otorga() const { return Fecha_Otorga; }
  date getFecha_Vencimiento() const { return Fecha_Vencimiento; }
  double getTasa_Normal() const { return Tasa_Normal; }
  double getTasa_Moratoria() const { return Tasa_Moratoria; }
  int getDias_De_Cobro() const { return Dias_De_Cobro; }
  int getMeses_De_Cobro() const { return Meses_De_Cobro; }
  int getDia_Mes_Cobro() const { return Dia_Mes_Cobro; }
  date getFecha_1er_Pago() const { return Fecha_1er_Pago; }
  date getFechaUltimoPago() const { return FechaUltimoPago; }
  double getNoHectareas() const { return NoHectareas; }
  Dinero getCredXHec() const { return comoDinero(CredXHec); }
  Dinero getComXHec() const { return comoDinero(ComXHec); }
  Dinero getComXCh() const { return comoDinero(ComXCh); }
  Dinero getInteres() const { return comoDinero(Interes); }
  Dinero getMontoEntregado() const { return comoDinero(MontoEntregado); }
  long getAsesorID() const { return AsesorID; }
  Dinero getComisionAsesor() const { return comoDinero(ComisionAsesor); }
  long getProductorID() const { return ProductorID; }
  const char* getFolioProductor() const { return FolioProductor; }
  const char* getNoSolicitud() const { return NoSolicitud; }
  std::string getFormatoPagare() const { return FormatoPagare; }
  std::string getFormatoContrato() const { return FormatoContrato; }
  std::string getFormatoSolicitud() const { return FormatoSolicitud; }
  const char* clase() const { return "Prestamo"; }

  // The beneficiary's person and address, and the producer.
  cSujeto& Beneficiario() { return *this; }
  const cSujeto& Beneficiario() const { return *this; }
  cPersonaLocal Productor;

  void Clear();
  // A new loan names new persons: the beneficiary and the producer emptied.
  void LimpiaPersonas();
  bool Check() const;
  void AddNew();
  void Update();
  void Find();
  void Delete();
  void Fill(int fila);
  // The reference offered to a new loan; changes nothing.
  std::string NextPrestamo() const;
  void LoadFormatoPagare(int copia);
  void LoadFormatoContrato(int copia);
  void LoadFormatoSolicitud(int copia);
  // Pays off the loan given on the date typed, posted by the server to the
  // connected teller's cash account and series, in a transaction of its own.
  void Pago(long proCampoId, const char* fecha);

private:
  void asignaDosDecimales(double& campo, double valor);
  void asignaFecha(date& campo, const date& valor);
  void escribeProductor();
  void escribeCambio();
  // Loads one document's text; a loan without one keeps the text empty.
  void cargaFormato(const char* funcion, const char* mensaje, int copia, std::string& destino);

  long ProCampoID;
  CampoTexto<3> TipoPrestamoID;
  long BeneficiarioID;
  long SujetoID;
  CampoTexto<18> ReferenciaPrestamo;
  double MontoPrestamo;
  double SaldoPrestamo;
  int Numero_De_Amor;
  date Fecha_Otorga;
  date Fecha_Vencimiento;
  double Tasa_Normal;
  double Tasa_Moratoria;
  int Dias_De_Cobro;
  int Meses_De_Cobro;
  int Dia_Mes_Cobro;
  date Fecha_1er_Pago;
  date FechaUltimoPago;
  double NoHectareas;
  double CredXHec;
  double ComXHec;
  double ComXCh;
  double Interes;
  double MontoEntregado;
  long AsesorID;
  double ComisionAsesor;
  std::string FormatoPagare;
  std::string FormatoContrato;
  std::string FormatoSolicitud;
  long ProductorID;
  CampoTexto<20> FolioProductor;
  CampoTexto<20> NoSolicitud;
};

extern cProCampo procampo;

#endif
