#ifndef MEMBERS_RESPALDO_H
#define MEMBERS_RESPALDO_H

#include <vector>

#include "loans/bien.h"
#include "members/sujeto.h"

// What a save changes in memory of one person (the ids drawn, the marks
// cleared, the goods stored), kept so that a failed save can put it back and
// saving again writes everything again. The server's part is undone by the
// caller's rollback.
class RespaldoPersona {
public:
  explicit RespaldoPersona(cSujeto& persona) : persona(persona), copia(persona) {
    for (int i = 0; i < persona.Bienes.count; ++i) bienes.push_back(persona.Bienes.Item(i));
  }
  void Restaura() {
    persona.cSujeto::Copy(copia);  // which empties the goods
    for (const cBien& bien : bienes) persona.Bienes.Insertar(bien);
  }

private:
  cSujeto& persona;
  const cSujeto copia;
  std::vector<cBien> bienes;
};

// Runs a save of a person-shaped record; when it throws, puts back the
// record's own fields (through its assignment) and its person, goods
// included, and lets the failure go on to the caller's rollback.
template <class Registro, class Escritura>
void guardaConRespaldo(Registro& registro, Escritura escritura) {
  RespaldoPersona persona(registro);
  const Registro antes(registro);
  try {
    escritura();
  } catch (...) {
    registro = antes;
    persona.Restaura();
    throw;
  }
}

#endif
