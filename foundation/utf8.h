#ifndef FOUNDATION_UTF8_H
#define FOUNDATION_UTF8_H

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8 and the server's columns count characters, so widths,
// cuts and padding here count characters, and a cut never splits one.

// True when the text is well-formed UTF-8 without a NUL byte.
bool textoValido(std::string_view texto);

size_t cuentaCaracteres(std::string_view texto);

// The bytes of the first `caracteres` characters of the text.
size_t bytesDeCaracteres(std::string_view texto, size_t caracteres);

// The text cut to at most that many characters (a null pointer reads as "").
std::string primerosCaracteres(const char* texto, size_t caracteres);

// A text formatted by a printf "%s" conversion ("%-3s", "%.30s", "%10s"),
// with its width and precision counted in characters.
std::string formateaTexto(std::string_view directiva, std::string_view texto);

#endif
