/*
 * Ties a chosen member to the list of that member's contracts. Find works from the member part's
 * id, not from the key, so setting a key is not enough unless the id is there too.
 */
#include "savings/contratos.h"

#include <cstring>

#include "foundation/conexiones.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

void cContratos::setClaveSocioInt(const char* valor) {
  if (!valor) valor = "";
  if (std::strcmp(ClaveSocioInt, valor) == 0) return;
  copiaCampo(ClaveSocioInt, valor);
  socio.setClaveSocioInt(valor);
  DataChanged = true;
}

void cContratos::Find() {
  if (socio.getSocioID() == 0) return;
  contratos.RemoverTodos();
  const std::string consulta = sqlf("SELECT * FROM spscontratos(%li);", socio.getSocioID());
  trazaTexto(consulta);
  const Resultado filas = Engine::Busca(consulta, connEnUso());
  contratos.Reserva(filas.filas());
  for (int i = 0; i < filas.filas(); ++i) {
    cContrato contrato;
    // Fill reads from the current result, so no other query should run inside this loop.
    contrato.Fill(i);
    contratos.Insertar(contrato);
  }
  EsNuevo = false;
}

void cContratos::Clear() {
  *ClaveSocioInt = '\0';
  contratos.RemoverTodos();
  DataChanged = EsNuevo = false;
}
