#ifndef BANKS_MOVIBANCO_H
#define BANKS_MOVIBANCO_H

#include <string>

#include "accounting/poliza.h"
#include "banks/banco.h"
#include "banks/tipomovibanco.h"
#include "foundation/registrosobre.h"

// One movement on a bank account (a deposit, a cheque, a transfer, a loan
// paid out) and at the same time the journal voucher that books it, its
// kind and its account. The voucher's lines are cPoliza::MoviPolizas; the
// line under key 0 is the one on the bank's ledger account. The movement
// and its voucher are written, changed and cancelled in one transaction.
class cMoviBanco : public cRegistroSobre<cPoliza, cTipoMoviBanco, cBanco> {
public:
  // The login branch's books.
  Conexion politica() const override { return Conexion::Local; }
  cMoviBanco() { Clear(); }

  void setMoviBancoID(long valor);
  void setTipoMoviBancoID(const char* valor);
  void setPrestamoID(long valor);
  void setNo_Cuenta(const char* valor);
  void setPolizaID(long valor);
  void setConsecutivo(long valor);
  void setSerie(const char* valor);
  void setReferenciaMovi(const char* valor);
  void setConcepto(const char* valor);
  void setBeneficiario(const char* valor);
  void setConciliado(const char* valor);
  void setFecha_Pen(date valor);
  void setPostFechado(const char* valor);
  void setMoviPolizaID(long valor);
  void setProCampoID(long valor);

  long getMoviBancoID() const { return MoviBancoID; }
  const char* getTipoMoviBancoID() const { return TipoMoviBancoID; }
  long getPrestamoID() const { return PrestamoID; }
  const char* getNo_Cuenta() const { return No_Cuenta; }
  long getPolizaID() const { return PolizaID; }
  long getConsecutivo() const { return Consecutivo; }
  const char* getSerie() const { return Serie; }
  const char* getReferenciaMovi() const { return ReferenciaMovi; }
  const char* getConcepto() const { return Concepto; }
  const char* getBeneficiario() const { return Beneficiario; }
  const char* getConciliado() const { return Conciliado; }
  date getFecha_Pen() const { return Fecha_Pen; }
  const char* getPostFechado() const { return PostFechado; }
  long getMoviPolizaID() const { return MoviPolizaID; }
  long getProCampoID() const { return ProCampoID; }
  // Whether a cheque or ticket of it was printed before.
  bool getImpreso() const { return *Impreso == 'S'; }
  const std::string& getFormatoCheque() const { return FormatoCheque; }
  const std::string& getFormatoCheque2() const { return FormatoCheque2; }
  const std::string& getFormatoVale() const { return FormatoVale; }
  const char* clase() const { return "Movimiento de Banco"; }

  void Fill(int fila);
  bool Check() const;
  void AddNew();
  void Update();
  void Cancelar();
  void Delete();
  void Find();
  void FindConsecutivo();
  long Numero_Poliza();
  void LoadFormatoCheque();
  void LoadFormatoCheque2();
  void LoadFormatoVale();
  void MarcaImpreso();
  void Clear();

private:
  // The stored voucher's id and its bank line's, taken into the movement.
  void tomaPoliza();
  std::string valores(size_t blancos) const;
  std::string alFinal() const;
  void cargaFormato(const char* funcion, std::string& destino);

  long MoviBancoID;
  CampoTexto<2> TipoMoviBancoID;
  long PrestamoID;
  CampoTexto<15> No_Cuenta;
  long PolizaID;
  long Consecutivo;
  CampoTexto<2> Serie;
  CampoTexto<14> ReferenciaMovi;
  CampoTexto<254> Concepto;
  CampoTexto<90> Beneficiario;
  CampoTexto<1> Conciliado;
  date Fecha_Pen;
  CampoTexto<1> PostFechado;
  long MoviPolizaID;
  long ProCampoID;
  CampoTexto<1> Impreso;
  std::string FormatoCheque;
  std::string FormatoCheque2;
  std::string FormatoVale;
};

#endif
