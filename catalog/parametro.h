#ifndef CATALOG_PARAMETRO_H
#define CATALOG_PARAMETRO_H

#include "foundation/engine.h"

// A user's operating parameters: receipt series, cash account, printers,
// laser flag and a member key. The calculation date in the same row is set
// by statements of its own. Statements always run on the login branch's
// connection.
class cParametro : public virtual Engine {
public:
  cParametro() { Clear(); }
  cParametro(long parametroid, const char* usuarioid, const char* serieuser, const char* cuentacaja,
             const char* impresoracaja, const char* impresorareporte, int reporteslaser,
             const char* clavesociointerno, bool datachanged, bool isnew);
  cParametro(const cParametro& otro) { Copy(otro); }
  cParametro& operator=(const cParametro& otro) {
    Copy(otro);
    return *this;
  }
  virtual ~cParametro() = default;

  void setParametroID(long valor);
  void setUsuarioID(const char* valor);
  void setSerieUser(const char* valor);
  void setCuentaCaja(const char* valor);
  void setImpresoraCaja(const char* valor);
  void setImpresoraReporte(const char* valor);
  void setReportesLaser(int valor);
  void setClaveSocioInt(const char* valor);
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { IsNew = valor; }

  const char* getSerieUser() const { return SerieUser; }
  const char* getCuentaCaja() const { return CuentaCaja; }
  const char* getImpresoraCaja() const { return ImpresoraCaja; }
  const char* getImpresoraReporte() const { return ImpresoraReporte; }
  int getReportesLaser() const { return ReportesLaser; }
  const char* getClaveSocioInt() const { return ClaveSocioInt; }
  bool getDataChanged() const { return DataChanged; }
  bool getIsNew() const { return IsNew; }

  void Copy(const cParametro& otro);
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
  void escribe(const char* formato, bool muestra);

  long ParametroID;
  char UsuarioID[21];
  char SerieUser[3];
  char CuentaCaja[25];
  char ImpresoraCaja[51];
  char ImpresoraReporte[51];
  int ReportesLaser;
  char NombreUsuario[81] = "";
  char ClaveSocioInt[16];
  bool DataChanged;
  bool IsNew;
};

#endif
