/*
 * Splits the lines of a file into parts by holder, then quotes and posts those parts one after
 * another. The constructor fixes the parts. cotiza stores in each one the cash and the accepted
 * count that efectivo and aceptadas add up, and postea sends that cash back with the part, so
 * cotiza has to run to its end first. Both report progress after each part, and postea calls
 * deshaz when a part fails or the caller stops.
 */
#include "import/partesimportadas.h"

#include <exception>
#include <unordered_map>

#include "foundation/engine.h"
#include "foundation/registro.h"

PartesImportadas::PartesImportadas(const char* formato, const std::vector<Renglon>& renglones,
                                   int lineasPorParte)
    : formato(formato) {
  // Each member or loan's lines together, in file order, the members and
  // loans in the order the file first names them.
  std::vector<std::string> titulares;
  // Holds pointers into `renglones`, so the texts are copied only once, into their part; the map
  // does not outlive the constructor.
  std::unordered_map<std::string, std::vector<const std::string*>> porTitular;
  for (const Renglon& r : renglones) {
    auto& suyas = porTitular[r.titular];
    if (suyas.empty()) titulares.push_back(r.titular);
    suyas.push_back(&r.texto);
  }
  for (const std::string& titular : titulares) {
    // The limit is tested only between holders, so a part may pass it. With a limit of 1000 and
    // holders of 600, 500 and 10 lines, the first part takes 1100 and the second 10.
    if (partes.empty() || partes.back().renglones >= lineasPorParte) partes.emplace_back();
    Parte& parte = partes.back();
    for (const std::string* texto : porTitular[titular]) {
      parte.lineas += *texto;
      ++parte.renglones;
    }
  }
  total = static_cast<int>(renglones.size());
}

bool PartesImportadas::cotiza(const Avance& avance) {
  cotizadas.clear();
  int hechos = 0;
  for (Parte& parte : partes) {
    // Starts from zero, so quoting again does not add to the earlier figures.
    parte.efectivo = Dinero();
    parte.aceptadas = 0;
    for (const cImportar::LineaCotizada& l : importar.CotizaParte(formato, parte.lineas)) {
      cotizadas.push_back(l);
      if (!l.mensaje.empty()) continue;
      parte.efectivo += l.efectivo;
      ++parte.aceptadas;
    }
    hechos += parte.renglones;
    if (!avance(hechos)) return false;
  }
  return true;
}

Dinero PartesImportadas::efectivo() const {
  Dinero suma;
  for (const Parte& parte : partes) suma += parte.efectivo;
  return suma;
}

int PartesImportadas::aceptadas() const {
  int suma = 0;
  for (const Parte& parte : partes) suma += parte.aceptadas;
  return suma;
}

bool PartesImportadas::postea(const std::string& clave, const Avance& avance) {
  hechas.clear();
  int hechos = 0;
  for (size_t i = 0; i < partes.size(); ++i) {
    const Parte& parte = partes[i];
    try {
      Transaccion posteo;
      // The part's number, counted from 1, is added to the file's key, so the order of the parts
      // must stay the same between attempts.
      const auto lineas =
          importar.PosteaParte(formato, parte.lineas, clave + "/" + std::to_string(i + 1), parte.efectivo);
      posteo.Confirma();
      hechas.insert(hechas.end(), lineas.begin(), lineas.end());
    } catch (const std::exception& falla) {
      deshaz(clave);
      throw ErrorTexto(std::string(falla.what()) + "\nNo se registró ninguna línea del archivo.");
    }
    hechos += parte.renglones;
    if (!avance(hechos)) {
      deshaz(clave);
      return false;
    }
  }
  return true;
}

void PartesImportadas::deshaz(const std::string& clave) {
  try {
    Transaccion deshecho;
    importar.DeshazPartes(clave);
    deshecho.Confirma();
    hechas.clear();
  } catch (const std::exception& falla) {
    long quedan = 0;
    // Only lines with a cash movement id count as registered; refused ones are in `hechas` too.
    for (const cImportar::LineaRegistrada& l : hechas) quedan += l.movicajaId != 0;
    throw ErrorTexto("No se pudo deshacer lo registrado del archivo: " + std::string(falla.what()) +
                     "\nQuedaron registradas " + std::to_string(quedan) + " líneas.");
  }
}
