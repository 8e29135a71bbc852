#ifndef LOANS_DOCUMENTACION_H
#define LOANS_DOCUMENTACION_H

#include <string>

#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/registro.h"

// The documentation checklist of a file: whether the member's and the
// loan's papers are complete, what is missing on each side, when the member
// was told, and a free-text history saved on its own. Always on the login
// branch's connection.
class cDocumentacion : public cRegistro {
public:
  // Loan files are kept on the login branch, whatever branch is linked.
  Conexion politica() const override { return Conexion::Local; }
  cDocumentacion() { Clear(); }
  cDocumentacion(long documentacionId, const char* completaSocio, const char* faltanteSocio,
                 const char* completaPres, const char* faltantePres, const char* historial,
                 const date& fechaNotificacion, bool changed, bool isNew);

  void setDocumentacionID(long valor);
  void setDocuCompletaSocio(const char* valor);
  void setDocuFaltanteSocio(const char* valor);
  void setDocuCompletaPres(const char* valor);
  void setDocuFaltantePres(const char* valor);
  void setFechaNotificacion(const date& valor);
  // The history is saved by GuardaHistorial, not with the record.
  void setHistorial(const char* valor) { Historial = valor ? valor : ""; }

  long getDocumentacionID() const { return DocumentacionID; }
  const char* getDocuCompletaSocio() const { return DocuCompletaSocio; }
  const char* getDocuFaltanteSocio() const { return DocuFaltanteSocio; }
  const char* getDocuCompletaPres() const { return DocuCompletaPres; }
  const char* getDocuFaltantePres() const { return DocuFaltantePres; }
  date getFechaNotificacion() const { return FechaNotificacion; }
  const char* getHistorial() const { return Historial.c_str(); }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();
  void GuardaHistorial(const char* historial);
  void HistoricoDefault();

private:
  std::string fechaTexto() const;

  long DocumentacionID;
  CampoTexto<1> DocuCompletaSocio;
  CampoTexto<254> DocuFaltanteSocio;
  CampoTexto<1> DocuCompletaPres;
  CampoTexto<254> DocuFaltantePres;
  date FechaNotificacion;
  std::string Historial;
};

#endif
