#ifndef FOUNDATION_CLAVEREENVIO_H
#define FOUNDATION_CLAVEREENVIO_H

#include <string>

// A key for one posting: 128 random bits as 32 hexadecimal digits. The
// server stores it with what the posting wrote, so the same posting sent
// again with it after a lost answer never posts twice.
std::string claveDePosteo();

// The key of a posting sent more than once: drawn the first time a posting
// is sent and kept while the same posting (the same text) is sent again,
// so a resend after a lost answer carries the first one's key; another
// posting draws a new one. Forgotten once the server has answered.
class ClaveDeReenvio {
public:
  const std::string& para(const std::string& envio);
  // Whether the key was drawn for an earlier attempt of the same posting.
  bool reenviada() const { return intentos > 1; }
  void olvida();

private:
  std::string envio;
  std::string clave;
  int intentos = 0;
};

#endif
