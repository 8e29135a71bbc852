#ifndef SAVINGS_TIPOPROMOCION_H
#define SAVINGS_TIPOPROMOCION_H

#include "foundation/date.h"
#include "foundation/registro.h"

// A promotion type: a campaign on one savings product (a movement type)
// with its start and optional end date, its terms as free text, its status
// (0 "Vigente", 1 "Terminada", 2 "Cancelada"; below 0 none chosen) and a
// description. The end date with day, month and year 0 means none.
class cTipoPromocion : public cRegistro {
public:
  // A code table of the login branch, whatever branch is linked.
  Conexion politica() const override { return Conexion::Local; }
  cTipoPromocion() { Clear(); }
  // A copy keeps the target's is-new mark.
  cTipoPromocion(const cTipoPromocion& otro) : cRegistro() { Copy(otro); }
  cTipoPromocion& operator=(const cTipoPromocion& otro) {
    Copy(otro);
    return *this;
  }
  void Copy(const cTipoPromocion& otro) {
    d = otro.d;
    DataChanged = otro.DataChanged;
  }

  // Types sort by their id.
  bool operator>(const cTipoPromocion& otro) const { return d.TipoPromocionID > otro.d.TipoPromocionID; }
  bool operator<=(const cTipoPromocion& otro) const { return d.TipoPromocionID <= otro.d.TipoPromocionID; }

  void setTipoPromocionID(int valor) { asignaValor(d.TipoPromocionID, valor, DataChanged); }
  void setTipoMovimientoID(const char* valor) { asignaTexto(d.TipoMovimientoID, valor, DataChanged); }
  void setFechaInicial(const date& valor) { asignaValor(d.FechaInicial, valor, DataChanged); }
  void setFechaFinal(const date& valor) { asignaValor(d.FechaFinal, valor, DataChanged); }
  void setCondicion(const char* valor) { asignaTexto(d.Condicion, valor, DataChanged); }
  void setEstatus(int valor) { asignaValor(d.Estatus, valor, DataChanged); }
  void setDescripcion(const char* valor) { asignaTexto(d.Descripcion, valor, DataChanged); }

  int getTipoPromocionID() const { return d.TipoPromocionID; }
  const char* getTipoMovimientoID() const { return d.TipoMovimientoID; }
  date getFechaInicial() const { return d.FechaInicial; }
  date getFechaFinal() const { return d.FechaFinal; }
  const char* getCondicion() const { return d.Condicion; }
  int getEstatus() const { return d.Estatus; }
  const char* getDescripcion() const { return d.Descripcion; }
  const char* clase() const { return "TipoPromocion"; }

  // Room of the texts, in characters: longer typed input is refused.
  static constexpr size_t kLargoCondicion = 83;
  static constexpr size_t kLargoDescripcion = 30;

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  struct Datos {
    int TipoPromocionID = 0;
    CampoTexto<2> TipoMovimientoID;
    date FechaInicial;
    date FechaFinal;
    CampoTexto<kLargoCondicion> Condicion;
    int Estatus = 0;
    CampoTexto<kLargoDescripcion> Descripcion;
  };
  Datos d;
};

#endif
