#ifndef FOUNDATION_HEXADECIMAL_H
#define FOUNDATION_HEXADECIMAL_H

#include <string>

// Files stored on the server (photos, signatures, spreadsheets) travel in a
// statement as hex text, which needs no escaping and keeps every byte.
std::string aHexadecimal(const std::string& bytes);
std::string deHexadecimal(const char* texto);

#endif
