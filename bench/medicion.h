#ifndef BENCH_MEDICION_H
#define BENCH_MEDICION_H

#include <fx.h>

#include <functional>
#include <string>

// The best time, in seconds, of that many runs of the work.
double mejor(int vueltas, const std::function<void()>& trabajo);

// The rows a statement answers, all of them fetched.
long filas(const std::string& consulta);

// Types the text into the field beside the caption, as a user does (its
// target hears of it). False when the window has no such field.
bool escribe(FXWindow* raiz, const char* etiqueta, const char* texto);

#endif
