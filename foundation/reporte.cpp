/*
 * Writes paged text into a file the caller opened, and hands finished files to a spooler command.
 * Begin prints the first header, Imprime counts lines and changes page when one is full, and End
 * ejects the last page. Around them the order is abreReporte, the writing, cierraReporte and then
 * imprimeReporte, so that the spooler reads a file already flushed and closed.
 */
#include "foundation/reporte.h"

#include <cstring>
#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/launcher.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"

namespace {

// Header lines count too: with enc4 and enc5 empty the header takes 8, which leaves 52 for the
// report's own.
const int lineasPorPagina = 60;

}  // namespace

Reporte::Reporte() : firm(), title(), orderedBy(), enc1(), enc2(), enc3(), enc4(), enc5(), page(0), line(0) {}

Reporte::Reporte(const char* firm, const char* title, const char* orderedBy, const char* enc1,
                 const char* enc2, const char* enc3, const char* enc4, const char* enc5, int page, int line)
    : page(page), line(line) {
  // Each text is cut to its buffer, 79 bytes for this one, and null is kept as empty.
  copiaCampo(this->firm, firm);
  copiaCampo(this->title, title);
  copiaCampo(this->orderedBy, orderedBy);
  copiaCampo(this->enc1, enc1);
  copiaCampo(this->enc2, enc2);
  copiaCampo(this->enc3, enc3);
  copiaCampo(this->enc4, enc4);
  copiaCampo(this->enc5, enc5);
}

char* Reporte::Enc1(const char* s) {
  copiaCampo(enc1, s);
  return enc1;
}
char* Reporte::Enc2(const char* s) {
  copiaCampo(enc2, s);
  return enc2;
}
char* Reporte::Enc3(const char* s) {
  copiaCampo(enc3, s);
  return enc3;
}
char* Reporte::Enc4(const char* s) {
  copiaCampo(enc4, s);
  return enc4;
}
char* Reporte::Enc5(const char* s) {
  copiaCampo(enc5, s);
  return enc5;
}

void Reporte::Begin(FILE* f) {
  page = 1;
  Encabezado(f);
}

// DC2 cancels condensed print so the name line prints wide; SI selects
// condensed print for the rest of the page (ESC/P printers).
void Reporte::Encabezado(FILE* f) {
  const FXString impreso = FXSystem::time("%d/%m/%Y  %I:%M:%S %p", FXSystem::now());
  std::fprintf(f, "%c%s    Suc.%s%s\r\n\r\n", 18, gnombrecaja, gsucid, gsucursal);
  std::fprintf(f, "%cREPORTE  : %s\r\n", 15, title);
  std::fprintf(f, "Ordenado por : %-50s  Fecha de Impresion: %s      Num. de Pag.: %3d\r\n", orderedBy,
               impreso.text(), page);
  std::fprintf(f, "%s\r\n%s\r\n%s\r\n", enc1, enc2, enc3);
  // The name and its blank line, the title, the sort label and three headings, which print even
  // when empty.
  line = 7;
  for (const char* enc : {enc4, enc5}) {
    if (enc[0] == '\0') continue;
    std::fprintf(f, "%s\r\n", enc);
    ++line;
  }
  std::fputs("\r\n", f);
  ++line;
  // From here page holds the number the next header will print.
  ++page;
}

void Reporte::Imprime(FILE* f, const char* s) {
  // Tested before printing, so a page that has just filled is not ejected until another line
  // comes; if none does, End ejects it and no page is left with only a header.
  if (line >= lineasPorPagina) {
    std::fputs("\f\r", f);
    Encabezado(f);
  }
  std::fprintf(f, "%s\r\n", s);
  // Counts one line per call, so s must not contain line breaks.
  ++line;
}

void Reporte::End(FILE* f) { std::fputs("\f\r", f); }

bool Reporte::Imprimir() { return mandaImprimir("lpr -l reporte.txt"); }

FILE* abreReporte(const char* ruta) {
  FILE* f = std::fopen(ruta, "w");
  if (f && gReportesLaser == 1) std::fputs(gLetraChicaLaser, f);
  return f;
}

bool mandaImprimir(const FXString& comando, Espera espera) {
  std::vector<FXString> argumentos;
  FXString limpio = comando;
  limpio.simplify();
  // There is one more section than there are blanks: "lpr -l reporte.txt" has two blanks and gives
  // sections 0 to 2. Quotes don't group, so a path with a blank in it would become two arguments.
  for (FXint i = 0; i <= limpio.contains(' '); ++i) {
    const FXString parte = limpio.section(' ', i);
    if (!parte.empty()) argumentos.push_back(parte);
  }
  return lanzaPrograma(argumentos, espera);
}

void cierraReporte(FILE* archivo, const char* ruta) {
  // Flushing brings out a full disk that buffering still hides; ferror recalls a write that failed
  // earlier.
  const bool escrito = std::fflush(archivo) == 0 && std::ferror(archivo) == 0;
  // fclose stands first in the test so that the file is closed even when writing failed.
  if (std::fclose(archivo) == 0 && escrito) return;
  throw ErrorTexto(std::string("No se pudo escribir completo el archivo ") + ruta +
                   " (revise el espacio en disco): no se envió a la impresora.");
}

bool imprimeReporte(FXWindow* owner, const FXString& comando) {
  // Waits, unlike mandaImprimir's default, so that the spooler's failure can be told to the user.
  if (mandaImprimir(comando, Espera::Si)) return true;
  mensajeError(owner, MBOX_OK, "Error en Impresión",
               "No se pudo enviar el documento a la impresora: revise que esté instalada y lista.");
  return false;
}
