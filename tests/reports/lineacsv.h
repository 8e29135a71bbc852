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

// The fields of a comma-separated line as a spreadsheet (or Python's csv
// module) reads them: a quote opens a quoted field only as the field's first
// character, and there a doubled quote is one quote and a comma is text; a
// quote anywhere else, after blanks too, is just a character.
inline std::vector<std::string> camposCsv(const std::string& linea) {
  std::vector<std::string> campos(1);
  bool entreComillas = false;
  for (size_t i = 0; i < linea.size(); ++i) {
    const char c = linea[i];
    if (entreComillas) {
      if (c != '"')
        campos.back() += c;
      else if (i + 1 < linea.size() && linea[i + 1] == '"')
        campos.back() += linea[++i];
      else
        entreComillas = false;
    } else if (c == '"' && campos.back().empty() && (i == 0 || linea[i - 1] == ',')) {
      entreComillas = true;
    } else if (c == ',') {
      campos.emplace_back();
    } else {
      campos.back() += c;
    }
  }
  return campos;
}

#endif
