#ifndef IMPORT_PARTESIMPORTADAS_H
#define IMPORT_PARTESIMPORTADAS_H

#include <functional>
#include <string>
#include <vector>

#include "foundation/dinero.h"
#include "import/importar.h"

// A file of cash movements or referenced payments posted as the import
// window posts it (and the import bench measures it): in parts, each the
// lines of some of the file's members or loans, every line of one of them
// in the same part, so the server holds a loan or a member only while its
// own part is quoted or posted. Every part is quoted in a transaction of
// its own that keeps nothing; the teller then takes the quoted cash with
// no transaction open; then each part posts in a transaction of its own
// under the file's key (a part sent again posts once), as quoted. A file
// stopped or refused half-way is undone whole.
class PartesImportadas {
public:
  // A line for the server: the member or loan it touches, and its text.
  struct Renglon {
    std::string titular;
    std::string texto;
  };
  // A part of about this many lines is quoted or posted in a second or
  // two: what a teller paying one of its loans may wait.
  static constexpr int kLineasPorParte = 1000;
  // Told the lines done after each part; answering false stops the run.
  using Avance = std::function<bool(int lineas)>;

  // `formato`: "movimientos" or "pagos".
  PartesImportadas(const char* formato, const std::vector<Renglon>& renglones,
                   int lineasPorParte = kLineasPorParte);

  int lineas() const { return total; }
  // Quotes every part; false when stopped.
  bool cotiza(const Avance& avance);
  // The cash the quoted lines take, and how many of them would post.
  Dinero efectivo() const;
  int aceptadas() const;
  // Each line as quoted: the reason it would be refused, or its cash.
  const std::vector<cImportar::LineaCotizada>& cotizacion() const { return cotizadas; }

  // Posts every part under the file's key. Stopped, what the parts posted
  // is undone and false answered; a part refused undoes them too, and its
  // reason is thrown.
  bool postea(const std::string& clave, const Avance& avance);
  // Each line as the server answered it, posted or refused.
  const std::vector<cImportar::LineaRegistrada>& registradas() const { return hechas; }

private:
  struct Parte {
    std::string lineas;
    int renglones = 0;
    Dinero efectivo;
    int aceptadas = 0;
  };
  // Undoes the key's parts; a failure here is told with what stays.
  void deshaz(const std::string& clave);

  const char* formato;
  std::vector<Parte> partes;
  int total = 0;
  cImportar importar;
  std::vector<cImportar::LineaCotizada> cotizadas;
  std::vector<cImportar::LineaRegistrada> hechas;
};

#endif
