#ifndef TESTS_CONCILIA_INFORMES_H
#define TESTS_CONCILIA_INFORMES_H

#include <map>
#include <string>
#include <vector>

#include "mundo.h"
#include "sesion.h"

// The text with every `que` replaced by `con`: how a report's marks
// ({fecha}, ...) take their values.
std::string reemplaza(std::string texto, const std::string& que, const std::string& con);
// A day as the report windows send it: dd/mm/yyyy.
std::string fechaDeVentana(const Fecha& dia);

// A dated report the run replays: its name, whether it is read and its
// replay checked (off, with the reason, while the report is known wrong at
// a past date),
// and the query, run on each branch through the function its window calls,
// that answers one row of totals. {fecha} is the report's date as the
// windows send it (dd/mm/yyyy); {ejercicio} and {periodo} the month a
// trial balance is of; {inversion} and {pagare} the last investment and
// note that existed when the totals were kept, since an investment entered
// later may be dated earlier and is not what the report showed then.
struct Informe {
  const char* nombre;
  bool revisado;
  const char* consulta;
  // A trial balance (of the month before the day's): replayed only while
  // that month's vouchers are the same, as a month opened again may change.
  bool contable = false;
  // Reads members' savings: replayed only while the savings accruals dated
  // up to its day are the same, as a month's accrual is posted after the
  // month ends, dated on its last day.
  bool deAhorro = false;
};

extern const std::vector<Informe> kInformes;

// A dated report's totals and the same totals as SQL reads them from the
// books, row by row as the report's rules say: they must agree. `delDia`
// marks one whose SQL reads the books as they stand (the instalments'
// paid columns), checked only on the day itself; the others read the
// history and are checked again at every day kept.
struct Cuadre {
  const char* nombre;
  const char* informe;
  const char* libros;
  bool delDia = false;
};

extern const std::vector<Cuadre> kCuadres;

// The totals of every report at each day the run ended, kept to be read
// again at the end.
class Historia {
public:
  // Keeps every report's totals as of `dia`, the day the calendar leaves.
  void guarda(const std::vector<Sesion*>& sucursales, const Fecha& dia);
  // Every report again at every day kept; answers the reports whose totals
  // differ, with the day and both readings, and every report that did not
  // agree with the books, empty when all agree.
  std::vector<std::string> repite(const std::vector<Sesion*>& sucursales);
  long dias() const { return static_cast<long>(guardadas.size()); }

private:
  struct Dia {
    std::map<std::string, std::string> valores;
    std::map<std::string, std::string> marcas;
  };
  std::map<std::string, Dia> guardadas;
  std::vector<std::string> descuadres;  // of the days kept, found as each was kept
  void cuadra(const std::vector<Sesion*>& sucursales, const std::string& dia, const std::string& fecha,
              bool delDia);
  std::map<std::string, std::string> lee(const std::vector<Sesion*>& sucursales, const Dia& dia, bool todas);
};

#endif
