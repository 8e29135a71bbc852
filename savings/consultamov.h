#ifndef SAVINGS_CONSULTAMOV_H
#define SAVINGS_CONSULTAMOV_H

#include "foundation/date.h"
#include "foundation/lista.h"
#include "foundation/registro.h"

// One member's row of the side-by-side balance query: the balance and the
// last movement in each of up to four movement types. Rows sort by member
// key, byte by byte; the query's last row, under the greatest key, holds
// the totals.
class cConsultaMov {
public:
  bool operator>(const cConsultaMov& otra) const;
  bool operator<=(const cConsultaMov& otra) const { return !(*this > otra); }

  const char* getClaveSocioInt() const { return ClaveSocioInt; }
  const char* getNombreSocio() const { return NombreSocio; }
  double getSaldo1() const { return Saldo[0]; }
  double getSaldo2() const { return Saldo[1]; }
  double getSaldo3() const { return Saldo[2]; }
  double getSaldo4() const { return Saldo[3]; }
  date getFecha1() const { return Fecha[0]; }
  date getFecha2() const { return Fecha[1]; }
  date getFecha3() const { return Fecha[2]; }
  date getFecha4() const { return Fecha[3]; }
  // The same by slot, 0 to 3.
  double getSaldo(int slot) const { return Saldo[slot]; }
  date getFecha(int slot) const { return Fecha[slot]; }

  // Copies a row of the current result: key, name, four balances, four
  // dates (an empty text is no date).
  void Fill(int fila);

private:
  CampoTexto<15> ClaveSocioInt;
  CampoTexto<80> NombreSocio;
  double Saldo[4] = {0, 0, 0, 0};
  date Fecha[4];
};

namespace Catalogo {

// The rows of the last side-by-side query, by member key.
extern lista<cConsultaMov> ConsultaMov;

// Runs the query for a key range (consolidated: every member of every
// branch) in four movement types (an empty code is none) as of a date, on
// the linked branch while a link is active.
void LoadConsultaMov(const char* desde, const char* hasta, const char* tipo1, const char* tipo2,
                     const char* tipo3, const char* tipo4, const char* fecha, bool consolidado);

}  // namespace Catalogo

#endif
