#ifndef TESTS_REPORTS_LINEACSV_H
#define TESTS_REPORTS_LINEACSV_H

#include <sstream>
#include <string>
#include <vector>

// The lines of a file, without their line feeds.
inline std::vector<std::string> lineas(const std::string& texto) {
  std::vector<std::string> todas;
  std::istringstream entrada(texto);
  for (std::string linea; std::getline(entrada, linea);) todas.push_back(linea);
  return todas;
}

// The fields of a comma-separated line as a spreadsheet reads them: a
// quoted field may hold commas, and a doubled quote is one quote.
inline std::vector<std::string> camposCsv(const std::string& linea) {
  std::vector<std::string> campos(1);
  bool entreComillas = false;
  for (size_t i = 0; i < linea.size(); ++i) {
    const char c = linea[i];
    if (entreComillas && c == '"' && i + 1 < linea.size() && linea[i + 1] == '"') {
      campos.back() += '"';
      ++i;
    } else if (c == '"') {
      entreComillas = !entreComillas;
    } else if (c == ',' && !entreComillas) {
      campos.emplace_back();
    } else {
      campos.back() += c;
    }
  }
  return campos;
}

#endif
