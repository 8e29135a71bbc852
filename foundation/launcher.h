#ifndef FOUNDATION_LAUNCHER_H
#define FOUNDATION_LAUNCHER_H

#include <fx.h>

#include <vector>

// Whether the caller waits for the program to end: a spooler must have read
// its file before the caller removes it.
enum class Espera { No, Si };

// Starts a program found on PATH with exactly these arguments, in the
// background (or waiting for it to end) and without a shell, so no character
// of an argument can run a command. False when the program is not found or
// cannot be started, or, waited for, when it failed.
bool lanzaPrograma(const std::vector<FXString>& argumentos, Espera espera = Espera::No);

// Opens a web page, a PDF or a spreadsheet with the first viewer of its kind
// found on PATH. False when none is found.
bool fxexecute(FXString path);
// The same from a window's command: when no viewer of its kind is found,
// or it cannot start, the user is told over `owner`. False then.
bool muestraDocumento(FXWindow* owner, const FXString& path);

// The address of a page of the document server (gHost, gPort) at `ruta`.
// Host and port are percent-encoded, so a setting can never add a path or a
// query of its own.
FXString direccionDocumento(const FXString& ruta);

// A part of an address with every character but the unreserved ones
// percent-encoded, so data placed in a path or a query cannot change it.
FXString codificaParte(const FXString& parte);

#endif
