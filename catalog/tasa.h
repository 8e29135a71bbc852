/*
 * Holds one interest rate in memory with the operations that carry it to and from its server row.
 * Fill replaces the fields from a result row, while Find, AddNew, Update and Delete act on the
 * rate the fields describe at that moment.
 */
#ifndef CATALOG_TASA_H
#define CATALOG_TASA_H

#include "foundation/date.h"
#include "foundation/engine.h"
#include "foundation/registro.h"

// A normal and a penalty interest rate that apply from one date to another
// for a loan, an investment and a movement type. The server numbers them.
class cTasa : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  cTasa();
  cTasa(long id, const char* tipoPrestamo, const char* tipoInversion, const char* tipoMovimiento,
        const date& inicial, const date& final, double normal, double moratorio, bool changed);
  // Assigns the whole record, its base part included, not just the rate's own fields.
  void Copy(const cTasa& otro) { *this = otro; }

  void setTasaID(long valor);
  void setTipoPrestamoID(const char* valor);
  void setTipoInversionID(const char* valor);
  void setTipoMovimientoID(const char* valor);
  void setFechaInicial(date valor);
  void setFechaFinal(date valor);
  void setTasaNormal(double valor);
  void setTasaMoratorio(double valor);

  long getTasaID() const { return TasaID; }
  const char* getTipoPrestamoID() const { return TipoPrestamoID; }
  const char* getTipoInversionID() const { return TipoInversionID; }
  const char* getTipoMovimientoID() const { return TipoMovimientoID; }
  date getFechaInicial() const { return FechaInicial; }
  date getFechaFinal() const { return FechaFinal; }
  double getTasaNormal() const { return TasaNormal; }
  double getTasaMoratorio() const { return TasaMoratorio; }
  const char* clase() const { return "Tasa"; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

private:
  // 0 stands for a rate without a row; Find and Delete then send nothing.
  long TasaID;
  CampoTexto<3> TipoPrestamoID;
  CampoTexto<3> TipoInversionID;
  CampoTexto<3> TipoMovimientoID;
  date FechaInicial;
  // May be left without a date; Check then skips the comparison with the initial date.
  date FechaFinal;
  double TasaNormal;
  double TasaMoratorio;
};

#endif
