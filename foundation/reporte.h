#ifndef FOUNDATION_REPORTE_H
#define FOUNDATION_REPORTE_H

#include <fx.h>

#include <cstdio>

#include "foundation/launcher.h"

// Writes a paged text report for a line printer: every 60 lines a form feed
// and the page header again (cooperative and branch, title, sort label,
// print date, page number, column headings). Lines end in CR LF. The report
// windows open and close the file; this class only writes into it.
class Reporte {
public:
  Reporte();
  Reporte(const char* firm, const char* title, const char* orderedBy, const char* enc1, const char* enc2,
          const char* enc3, const char* enc4, const char* enc5, int page, int line);
  ~Reporte() = default;

  char* Enc1(const char* s);
  char* Enc2(const char* s);
  char* Enc3(const char* s);
  char* Enc4(const char* s);
  char* Enc5(const char* s);

  void Begin(FILE* f);
  void Encabezado(FILE* f);
  void Imprime(FILE* f, const char* s);
  void End(FILE* f);
  // Sends "reporte.txt" raw to the spooler.
  bool Imprimir();

private:
  char firm[80];
  char title[80];
  char orderedBy[50];
  char enc1[135];
  char enc2[135];
  char enc3[135];
  char enc4[135];
  char enc5[135];
  int page;
  int line;
};

// Opens a report file for writing, emptied, and when the user prints on a
// laser printer puts its small-print sequence first. Null when it can't.
FILE* abreReporte(const char* ruta = "reporte.txt");

// Runs a spooler command line such as "lpr -l reporte.txt": the line is split
// at blanks into the argument vector and started without a shell.
bool mandaImprimir(const FXString& comando, Espera espera = Espera::No);

// Closes a report file opened for a print. Throws, saying the print was not
// sent, when any of it did not reach the disk (a full disk): a printer is
// never handed a file cut short.
void cierraReporte(FILE* archivo, const char* ruta = "reporte.txt");
// Sends a written report to the spooler and waits for it to take the file;
// false, said to the user over `owner`, when it did not.
bool imprimeReporte(FXWindow* owner, const FXString& comando);

#endif
