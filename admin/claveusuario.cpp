/*
 * Changes a user's access through server functions run on conn, each answering in the first column
 * of its first row. The password is turned into a verifier before any statement is built.
 */
#include "admin/claveusuario.h"

#include <libpq-fe.h>

#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

std::string fijaClaveUsuario(const std::string& login, const std::string& clave,
                             const std::string& vigencia) {
  // Naming the algorithm spares libpq from asking the server which one it uses. The result is null
  // on failure.
  char* verificador = PQencryptPasswordConn(conn, clave.c_str(), login.c_str(), "scram-sha-256");
  if (!verificador) throw ErrorTexto("No se pudo cifrar el password: " + std::string(PQerrorMessage(conn)));
  const std::string sentencia = sqlf("select to_char(fijaclaveusuario('%s','%s','%s'), 'DD/MM/YYYY');",
                                     login.c_str(), verificador, vigencia.c_str());
  // libpq allocated the verifier, so libpq frees it, once the statement holds its text.
  PQfreemem(verificador);
  // Not traced: the verifier stays off standard output.
  std::string dia;
  ejecutaEscritura(sentencia, conn, Traza::No,
                   [&dia](PGresult* r) { dia = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : ""; });
  return dia;
}

bool desbloqueaUsuario(const std::string& login) {
  bool bloqueado = false;
  ejecutaEscritura(
      sqlf("select desbloqueausuario('%s');", login.c_str()), conn, Traza::Si,
      [&bloqueado](PGresult* r) { bloqueado = PQntuples(r) > 0 && *PQgetvalue(r, 0, 0) == 't'; });
  return bloqueado;
}
