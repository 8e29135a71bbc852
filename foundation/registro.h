#ifndef FOUNDATION_REGISTRO_H
#define FOUNDATION_REGISTRO_H

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/conexiones.h"
#include "foundation/date.h"
#include "foundation/dinero.h"
#include "foundation/engine.h"
#include "foundation/traza.h"
#include "foundation/utf8.h"

// What every record class repeats: fixed-width text fields, setters that mark
// the record changed only on a real change, and reading a result row.

// A text field of N characters, as wide as its column: UTF-8 needs up to
// four bytes a character. Reads as the text it holds.
template <size_t N>
class CampoTexto {
public:
  static constexpr size_t caracteres = N;

  operator const char*() const { return texto; }
  const char* c_str() const { return texto; }
  char& operator*() { return texto[0]; }
  char operator*() const { return texto[0]; }

  // Keeps at most N characters of the text given.
  void copia(const char* origen) {
    const std::string_view valor = origen ? origen : "";
    const size_t largo = bytesDeCaracteres(valor, N);
    std::memcpy(texto, valor.data(), largo);
    texto[largo] = '\0';
  }

private:
  char texto[4 * N + 1] = "";
};

// Copies a text into a fixed-width byte buffer, cut to fit and always
// terminated. A cut never splits a UTF-8 character, which the server would
// refuse.
template <size_t N>
void copiaCampo(char (&destino)[N], const char* origen) {
  size_t largo = origen ? strnlen(origen, N - 1) : 0;
  while (largo > 0 && (static_cast<unsigned char>(origen[largo]) & 0xC0) == 0x80) --largo;
  std::memcpy(destino, origen ? origen : "", largo);
  destino[largo] = '\0';
}

template <size_t N>
void copiaCampo(CampoTexto<N>& destino, const char* origen) {
  destino.copia(origen);
}

// When the value given differs from what is stored, stores it formatted as
// the record keeps it ("%s" unchanged, "%-3s" padded with blanks, "%.30s"
// cut; widths count characters), cut to the field, and marks the record
// changed. The comparison is with the value as given, so a padded key set
// again unpadded counts as a change.
template <class Campo>
void asignaTexto(Campo& campo, const char* valor, bool& cambio, const char* formato = "%s") {
  if (!valor) valor = "";
  if (std::strcmp(campo, valor) == 0) return;
  copiaCampo(campo, formateaTexto(formato, valor).c_str());
  cambio = true;
}

// The same for a field whose width a record's descriptor gives.
void asignaTexto(std::string& campo, const char* valor, bool& cambio, size_t caracteres,
                 const char* formato = "%s");

// Typed input is checked before it reaches a setter, which would cut it: a
// text longer than its column, or with a NUL or an invalid byte, is refused
// with a message that names the field ("La descripción").
void revisaCaptura(std::string_view valor, size_t caracteres, const char* campo);

// A Check rule: throws its message when the value given breaks it.
inline void exige(bool cumple, const char* mensaje) {
  if (!cumple) throw ErrorTexto(mensaje);
}

// The change and is-new marks every record keeps, with their accessors.
class cRegistro : public virtual Engine {
public:
  void setDataChanged(bool valor) { DataChanged = valor; }
  void setIsNew(bool valor) { EsNuevo = valor; }
  bool getDataChanged() const { return DataChanged; }
  bool IsNew() const { return EsNuevo; }

protected:
  explicit cRegistro(bool changed = false, bool isNew = false) : DataChanged(changed), EsNuevo(isNew) {}
  void limpiaMarcas() { DataChanged = EsNuevo = false; }

  bool DataChanged;
  bool EsNuevo;
};

template <class T, class V>
void asignaValor(T& campo, V valor, bool& cambio) {
  if (campo == static_cast<T>(valor)) return;
  campo = static_cast<T>(valor);
  cambio = true;
}

// A money field a record keeps as a double holds the amount's exact cents:
// it is written from Dinero and read back as Dinero, so no sum, product or
// comparison of money runs on the double.
inline void asignaMonto(double& campo, Dinero valor, bool& cambio) {
  asignaValor(campo, valor.aReal(), cambio);
}
inline Dinero comoDinero(double campo) { return Dinero::deReal(campo); }
// A setter whose interface takes a double stores the amount given rounded to cents.
inline void asignaMonto(double& campo, double valor, bool& cambio) {
  asignaMonto(campo, comoDinero(valor), cambio);
}

// An empty date is 1900-01-01; a text without a date reads as year 0.
inline bool fechaEspecificada(const date& fecha) { return fecha.year() != 0 && fecha.year() != 1900; }

// Reads the columns of one row of a result by position, as texts converted
// the way the records always have (atoi, atol; a date from its text). A
// number is read from the numeric's own text, every digit kept: an amount
// as Dinero, exact to the cent, anything else as the decimal it is (or the
// double nearest to it), never through a binary fraction first.
class FilaResultado {
public:
  FilaResultado(const PGresult* resultado, int fila) : r(resultado), f(fila) {}

  const char* texto(int columna) const { return PQgetvalue(r, f, columna); }
  int entero(int columna) const { return std::atoi(texto(columna)); }
  long largo(int columna) const { return std::atol(texto(columna)); }
  // A rate or a quantity kept as a double; an amount is `monto`.
  double real(int columna) const { return decimal(columna).aReal(); }
  Dinero monto(int columna) const { return Dinero::deTexto(texto(columna)); }
  Decimal decimal(int columna) const { return Decimal::deTexto(texto(columna)); }
  date fecha(int columna) const { return date(texto(columna)); }
  bool nulo(int columna) const { return PQgetisnull(r, f, columna); }
  template <class Campo>
  void copia(int columna, Campo& campo) const {
    copiaCampo(campo, texto(columna));
  }

private:
  const PGresult* r;
  int f;
};

inline PGconn* conexionPara(Conexion politica) { return politica == Conexion::Local ? conn : connEnUso(); }

// The connection the record runs its statements on now.
template <class Registro>
PGconn* conexionDe(const Registro& registro) {
  return conexionPara(registro.politica());
}

// The steps every record's Find, AddNew, Update and Delete repeat. Each runs
// on the connection given (the record's own when none is), and writes its
// statement to standard output first when the record traces that operation.
enum class Traza { No, Si };

// Runs a write in a transaction of its own, or as a savepoint inside the
// caller's: a rejected statement throws the server's message with only its
// own work undone. Inside a `LoteDeEscrituras` it is queued instead.
void ejecutaEscritura(const std::string& sentencia, PGconn* conexion = nullptr, Traza traza = Traza::No,
                      const AlEscribir& alEscribir = {});

// The last write of a save whose failure ends the whole operation (a
// voucher's balance check, a receipt): no savepoint of its own. It travels
// with the COMMIT when nobody reads its answer before it
// (`Engine::escriturasAlCommit`), else it is sent at once with what waits.
// A failure sent with the caller's COMMIT is the caller's to undo.
void escribeConElCommit(const std::string& sentencia, PGconn* conexion, const AlEscribir& alEscribir);
void escribeConElCommit(const Preparada& sentencia, PGconn* conexion, const AlEscribir& alEscribir);

// Stores the id an insert function returns in row 0, column 0, when it
// returns a row.
template <class Id>
AlEscribir leeId(Id& campo) {
  return [&campo](PGresult* r) {
    if (PQntuples(r) > 0) campo = static_cast<Id>(std::atol(PQgetvalue(r, 0, 0)));
  };
}

// Fills the record from the first row of a result, which clears both flags,
// or marks it new when there is none.
template <class Registro>
void llenaOMarcaNuevo(Registro& registro, const Resultado& encontrado) {
  if (encontrado.filas() > 0)
    registro.Fill(0);
  else
    registro.setIsNew(true);
}

// Fills the record from the first row found, which clears both flags, or
// marks it new when there is none. A failed look-up throws the server's
// message and a lost connection ConexionPerdida: neither passes for a
// missing row, which would make a stored row look new.
template <class Registro>
void buscaRegistro(Registro& registro, const std::string& consulta, PGconn* conexion = nullptr,
                   Traza traza = Traza::No) {
  if (traza == Traza::Si) trazaTexto(consulta);
  llenaOMarcaNuevo(registro, Engine::Busca(consulta, conexion ? conexion : conexionDe(registro)));
}

// On the record's own connection.
template <class Registro>
void buscaRegistro(Registro& registro, const std::string& consulta, Traza traza) {
  buscaRegistro(registro, consulta, nullptr, traza);
}

// AddNew and Update: nothing when the record is unchanged; Check before
// anything is sent; the write; then both flags cleared. True when it wrote.
// Whatever throws leaves the record as it was.
template <class Registro>
bool escribeRegistro(Registro& registro, const std::string& sentencia, PGconn* conexion = nullptr,
                     Traza traza = Traza::No, const AlEscribir& alEscribir = {}) {
  if (!registro.getDataChanged()) return false;
  registro.Check();
  ejecutaEscritura(sentencia, conexion ? conexion : conexionDe(registro), traza, alEscribir);
  registro.setDataChanged(false);
  registro.setIsNew(false);
  return true;
}

template <class Registro>
bool escribeRegistro(Registro& registro, const std::string& sentencia, Traza traza,
                     const AlEscribir& alEscribir = {}) {
  return escribeRegistro(registro, sentencia, nullptr, traza, alEscribir);
}

#endif
