/*
 * Reads the collection history of a loan or a member from the server and prints it as a
 * fixed-width text report. Both queries go through leeHistorial, which turns each result row into
 * a FilaHistorial; claseDe then sorts a row by its label. escribeHistorial sets the headings,
 * begins the report, prints two texts per row through imprimeTexto and ends it. Long texts are
 * flattened to one line, cut by pedazos and continued under the text column.
 */
#include "collections/historialgestion.h"

#include <cstdio>
#include <memory>

#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/registro.h"
#include "foundation/reporte.h"
#include "foundation/sql.h"
#include "foundation/utf8.h"

namespace {

// Has to stay equal to the 100 in the %-100.100s formats below; a longer piece would lose its end
// when printed.
constexpr size_t kAnchoTexto = 100;

std::vector<FilaHistorial> leeHistorial(const std::string& consulta) {
  trazaTexto(consulta);
  const Resultado leido = Engine::Busca(consulta, connEnUso());
  std::vector<FilaHistorial> filas;
  for (int i = 0; i < leido.filas(); ++i) {
    const FilaResultado f(leido.get(), i);
    // The columns fill the members of FilaHistorial in declaration order, so the server functions
    // must return them in that order.
    filas.push_back({f.texto(0), f.texto(1), f.texto(2), f.texto(3), f.texto(4), f.texto(5), f.texto(6),
                     f.texto(7), f.texto(8)});
  }
  return filas;
}

// A report line keeps its columns: line breaks of a text print as blanks.
std::string enUnaLinea(std::string texto) {
  for (char& c : texto)
    if (c == '\n' || c == '\r') c = ' ';
  return texto;
}

// The text in pieces of 100 characters, at least one.
std::vector<std::string> pedazos(const std::string& texto) {
  std::vector<std::string> partes;
  std::string_view resto = texto;
  do {
    // The cut is counted in characters but made in bytes, so a multibyte UTF-8 letter is not
    // split. A text of 250 characters gives pieces of 100, 100 and 50; an empty one gives a single
    // empty piece.
    const size_t bytes = bytesDeCaracteres(resto, kAnchoTexto);
    partes.emplace_back(resto.substr(0, bytes));
    resto.remove_prefix(bytes);
  } while (!resto.empty());
  return partes;
}

std::string linea(const std::string& fecha, const std::string& tipo, const std::string& texto) {
  return formateaTexto("%-10s", fecha) + " " + formateaTexto("%-20.20s", tipo) + " " +
         formateaTexto("%-100.100s", texto);
}

// The first piece beside its heading, the rest under it.
void imprimeTexto(Reporte& reporte, FILE* archivo, const std::string& primera, const std::string& texto) {
  // Line breaks go before the cut, so each piece prints as one line and the lengths stay the same.
  const std::vector<std::string> partes = pedazos(enUnaLinea(texto));
  reporte.Imprime(archivo, (primera + " " + formateaTexto("%-100.100s", partes.front())).c_str());
  for (size_t i = 1; i < partes.size(); ++i) reporte.Imprime(archivo, linea(" ", " ", partes[i]).c_str());
}

// Closes the file when an exception leaves escribeHistorial before its own fclose.
struct CierraArchivo {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};

}  // namespace

std::vector<FilaHistorial> historialDePrestamo(long prestamoId) {
  return leeHistorial(sqlf("select * from spsgestion(%li) order by fechagestion;", prestamoId));
}

std::vector<FilaHistorial> historialDeSocio(const char* claveSocio) {
  return leeHistorial(sqlf("select * from spsgestionsocio('%s') order by fechagestion;", claveSocio));
}

ClaseHistorial claseDe(std::string etiqueta) {
  // A label of blanks alone becomes empty, since npos + 1 is 0, and then falls through to
  // CobroLegal.
  etiqueta.erase(etiqueta.find_last_not_of(" \t\r\n") + 1);
  if (etiqueta == "Convenio") return ClaseHistorial::Convenio;
  if (etiqueta == "Aviso") return ClaseHistorial::Aviso;
  if (etiqueta == "Tablon") return ClaseHistorial::Tablon;
  // Only the first 7 characters count here, so a label that goes on after Gestion matches too; the
  // labels above must match whole.
  if (etiqueta.compare(0, 7, "Gestion") == 0) return ClaseHistorial::Gestion;
  return ClaseHistorial::CobroLegal;
}

void escribeHistorial(const char* ruta, const std::vector<FilaHistorial>& filas, const date& hoy) {
  std::unique_ptr<FILE, CierraArchivo> archivo(abreReporte(ruta));
  if (!archivo) throw ErrorTexto(std::string("No se pudo crear el archivo ") + ruta + ".");
  // The heading takes member and loan from the first row; with no rows those fields print empty.
  const FilaHistorial primera = filas.empty() ? FilaHistorial{} : filas.front();
  const std::string raya(133, '-');
  Reporte reporte("", "GESTION DE COBRANZA", "Fecha", "", "", "", "", "", 0, 0);
  reporte.Enc1(raya.c_str());
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s", hoy.AsChar(), glogin).text());
  reporte.Enc3(FXStringFormat("Socio: %s  Nombre: %s   Prestamo: %s", primera.claveSocio.c_str(),
                              primera.nombre.c_str(), primera.referencia.c_str())
                   .text());
  reporte.Enc4(linea("Fecha", "Tipo", "Gestion").c_str());
  reporte.Enc5(raya.c_str());
  reporte.Begin(archivo.get());
  for (const FilaHistorial& fila : filas) {
    const date fecha(fila.fecha.c_str());
    imprimeTexto(reporte, archivo.get(),
                 formateaTexto("%-10s", fechaEspecificada(fecha) ? fecha.AsDMY() : "") + " " +
                     formateaTexto("%-20.20s", fila.tipo),
                 fila.accion);
    // The 31 columns equal the date, a blank and the label (10 + 1 + 20), so both texts start in
    // the same column.
    imprimeTexto(reporte, archivo.get(), formateaTexto("%31.31s", "Resolución: "), fila.resolucion);
  }
  reporte.End(archivo.get());
  // The error flag has to be read before fclose, after which the stream may not be used.
  const bool escrito = std::ferror(archivo.get()) == 0;
  // release gives up ownership so the deleter does not close the file a second time. fclose can
  // fail too, as it writes out buffered data.
  if (std::fclose(archivo.release()) != 0 || !escrito)
    throw ErrorTexto(std::string("No se pudo escribir el archivo ") + ruta + ".");
}
