#ifndef CATALOG_VALORMENSUAL_H
#define CATALOG_VALORMENSUAL_H

#include "foundation/engine.h"
#include "foundation/registro.h"

// One value per month of a year (the consumer price index, the surcharge
// percentage): the same row in two tables, each reached through its own
// sps/spi/spu/spd functions.
class cValorMensual : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  // What tells the two tables apart: the stem of their functions, the name of
  // the value in Check's message, whether the insert is traced, the title.
  struct Tabla {
    const char* raiz;
    const char* nombreValor;
    bool trazaAlta;
    const char* clase;
  };

  void setAno(int valor);
  void setMes(int valor);

  int getAno() const { return Ano; }
  int getMes() const { return Mes; }
  const char* clase() const { return tabla->clase; }

  void Fill(int fila);
  void Find();
  void AddNew();
  void Update();
  void Delete();
  bool Check() const;
  void Clear();

protected:
  explicit cValorMensual(const Tabla& t) : tabla(&t) { Clear(); }
  cValorMensual(const Tabla& t, int ano, int mes, double valor, bool changed, bool isNew)
      : cRegistro(changed, isNew), tabla(&t), Ano(ano), Mes(mes), Valor(valor) {}

  void setValor(double valor);
  double getValor() const { return Valor; }

private:
  const Tabla* tabla;
  int Ano;
  int Mes;
  double Valor;
};

#endif
