#ifndef CATALOG_PARAMETRO_H
#define CATALOG_PARAMETRO_H

#include <string>

#include "foundation/engine.h"
#include "foundation/registro.h"

// A user's operating parameters: receipt series, cash account, printers,
// laser flag and a member key. The calculation date in the same row is set
// by statements of its own. Statements always run on the login branch's
// connection.
class cParametro : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  cParametro() { Clear(); }
  cParametro(long parametroid, const char* usuarioid, const char* serieuser, const char* cuentacaja,
             const char* impresoracaja, const char* impresorareporte, int reporteslaser,
             const char* clavesociointerno, bool datachanged, bool isnew);
  void Copy(const cParametro& otro) { *this = otro; }

  void setParametroID(long valor);
  void setUsuarioID(const char* valor);
  void setSerieUser(const char* valor);
  void setCuentaCaja(const char* valor);
  void setImpresoraCaja(const char* valor);
  void setImpresoraReporte(const char* valor);
  void setReportesLaser(int valor);
  void setClaveSocioInt(const char* valor);

  const char* getSerieUser() const { return SerieUser; }
  const char* getCuentaCaja() const { return CuentaCaja; }
  const char* getImpresoraCaja() const { return ImpresoraCaja; }
  const char* getImpresoraReporte() const { return ImpresoraReporte; }
  int getReportesLaser() const { return ReportesLaser; }
  const char* getClaveSocioInt() const { return ClaveSocioInt; }
  bool getIsNew() const { return IsNew(); }

  void Clear();
  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  // The user who numbers receipts with the series that starts the text.
  const char* getNombreUsuario(const char* serie);

private:
  std::string sentencia(const char* formato) const;

  long ParametroID;
  CampoTexto<20> UsuarioID;
  CampoTexto<2> SerieUser;
  CampoTexto<24> CuentaCaja;
  CampoTexto<50> ImpresoraCaja;
  CampoTexto<50> ImpresoraReporte;
  int ReportesLaser;
  char NombreUsuario[81] = "";
  CampoTexto<15> ClaveSocioInt;
};

#endif
