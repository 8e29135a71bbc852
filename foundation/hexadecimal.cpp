/*
 * Turns bytes into two lowercase hex digits each, high half first, and back: byte 0xAF becomes
 * "af".
 */
#include "foundation/hexadecimal.h"

std::string aHexadecimal(const std::string& bytes) {
  static const char digitos[] = "0123456789abcdef";
  std::string texto;
  texto.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    texto += digitos[c >> 4];
    texto += digitos[c & 0x0f];
  }
  return texto;
}

std::string deHexadecimal(const char* texto) {
  std::string bytes;
  // Stops at the end of the text or at a lone last digit, which is dropped.
  for (const char* p = texto; p[0] && p[1]; p += 2)
    bytes += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
  return bytes;
}
