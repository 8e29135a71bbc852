/*
 * Serves the monthly tables with one set of methods by building each statement in two steps: the
 * table's stem is joined to a function prefix, then sqlf fills in the year, month and value. With
 * the stem recargos, Find for March 2024 sends SELECT * FROM spsrecargos(2024,3);
 */
#include "catalog/valormensual.h"

#include <string>

#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/sql.h"

namespace {

// The statement of one of the table's functions; the stem is ours, never input.
std::string sentencia(const char* inicio, const char* raiz, const char* argumentos) {
  // The placeholders are still unfilled in the result, which serves as the format for sqlf.
  return std::string(inicio) + raiz + argumentos;
}

}  // namespace

void cValorMensual::setAno(int valor) { asignaValor(Ano, valor, DataChanged); }
void cValorMensual::setMes(int valor) { asignaValor(Mes, valor, DataChanged); }
void cValorMensual::setValor(double valor) { asignaValor(Valor, valor, DataChanged); }

void cValorMensual::Fill(int fila) {
  const FilaResultado f(res, fila);
  Ano = f.entero(0);
  Mes = f.entero(1);
  Valor = f.real(2);
  DataChanged = EsNuevo = false;
}

void cValorMensual::Find() {
  if (Ano <= 0 || Mes <= 0) return;
  // The joined string is a temporary that lives until the whole call ends, so the pointer from
  // c_str() holds while sqlf reads it.
  buscaRegistro(*this, sqlf(sentencia("SELECT * FROM sps", tabla->raiz, "(%i,%i);").c_str(), Ano, Mes),
                Traza::Si);
}

void cValorMensual::AddNew() {
  escribeRegistro(*this, sqlf(sentencia("select spi", tabla->raiz, "(%i,%i,%m);").c_str(), Ano, Mes, Valor),
                  tabla->trazaAlta ? Traza::Si : Traza::No);
}

void cValorMensual::Update() {
  escribeRegistro(*this, sqlf(sentencia("select spu", tabla->raiz, "(%i,%i,%m);").c_str(), Ano, Mes, Valor),
                  Traza::Si);
}

void cValorMensual::Delete() {
  // Stricter than Find about the month: 13 returns here without sending anything, while Find only
  // stops at 0 or below.
  if (Ano == 0 || Mes < 1 || Mes > 12) return;
  ejecutaEscritura(sqlf(sentencia("SELECT spd", tabla->raiz, "(%i,%i);").c_str(), Ano, Mes),
                   conexionDe(*this), Traza::Si);
}

// A month above 12 passes here; the table refuses it.
bool cValorMensual::Check() const {
  if (Ano < 0) throw ErrorTexto("No se ha especificado el Año");
  if (Mes < 0) throw ErrorTexto("No se ha especificado el Mes");
  if (Valor < 0) throw ErrorTexto(std::string("No ha especificado el ") + tabla->nombreValor);
  return true;
}

void cValorMensual::Clear() {
  Ano = Mes = 0;
  Valor = 0;
  DataChanged = EsNuevo = false;
}
