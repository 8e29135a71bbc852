#ifndef TESTS_CONCILIA_INFORMES_H
#define TESTS_CONCILIA_INFORMES_H

#include <string>
#include <vector>

#include "mundo.h"
#include "sesion.h"

// The text with every `que` replaced by `con`: how a report's marks
// ({fecha}, ...) take their values.
std::string reemplaza(std::string texto, const std::string& que, const std::string& con);
// A day as the report windows send it: dd/mm/yyyy.
std::string fechaDeVentana(const Fecha& dia);

// A dated report's totals, as the review of a database brought forward
// reads them (revision.h): its name and the query, run on each branch
// through the function its window calls, that answers one row of totals.
// {fecha} is the report's date as the windows send it (dd/mm/yyyy);
// {ejercicio} and {periodo} the month a trial balance is of; {inversion}
// and {pagare} the last investment and note that existed when the totals
// were read.
struct Informe {
  const char* nombre;
  const char* consulta;
};

extern const std::vector<Informe> kInformes;

// The days the run kept, to read every dated report at each of them at
// the end against the oracle (informes_oraculo.h).
class Historia {
public:
  void guarda(const Fecha& dia) { dias.push_back(dia); }
  // Every difference of every branch, empty when all agree.
  std::vector<std::string> repite(const std::vector<Sesion*>& sucursales) const;
  long cuantos() const { return static_cast<long>(dias.size()); }

private:
  std::vector<Fecha> dias;
};

#endif
