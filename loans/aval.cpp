#include "loans/aval.h"

#include <cstdio>
#include <string>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"
#include "loans/idonulo.h"

namespace {

// The count a look-up function answers in its one row.
int cuentaAvalados(const char* funcion, const char* nombre, const char* paterno, const char* materno,
                   const char* rfc) {
  const std::string consulta =
      std::string("SELECT * FROM ") + funcion + sqlf("('%s','%s','%s','%s');", nombre, paterno, materno, rfc);
  std::puts(consulta.c_str());
  const Resultado fila = Engine::BuscaUna(consulta);
  return std::atoi(PQgetvalue(fila.get(), 0, 0));
}

// The listing a look-up function answers in its one row, if any.
std::string listaAvalados(const char* funcion, const char* nombre, const char* paterno, const char* materno) {
  const std::string consulta =
      std::string("SELECT * FROM ") + funcion + sqlf("('%s','%s','%s');", nombre, paterno, materno);
  std::puts(consulta.c_str());
  const Resultado fila = Engine::BuscaUnaONinguna(consulta, conn);
  return fila.filas() ? PQgetvalue(fila.get(), 0, 0) : "";
}

}  // namespace

cAval::cAval() { Clear(); }

cAval::cAval(long avalId, long prestamoId, long socioId, long sujetoId, double porcentajeAvala,
             const char* relacionConSocio, int noAval, int esSobrePrestamo, long solicitudPrestamoId,
             const char* claveSocioIntaval, bool changed, bool isNew, bool deleted)
    : cRegistroSobre(changed, isNew),
      AvalID(avalId),
      PrestamoID(prestamoId),
      SocioID(socioId),
      SujetoID(sujetoId),
      PorcentajeAvala(porcentajeAvala),
      NoAval(noAval),
      EsSobrePrestamo(esSobrePrestamo),
      SolicitudPrestamoID(solicitudPrestamoId),
      Borrado(deleted) {
  copiaCampo(RelacionConSocio, relacionConSocio);
  copiaCampo(ClaveSocioIntaval, claveSocioIntaval);
}

void cAval::setAvalID(long valor) { asignaValor(AvalID, valor, DataChanged); }
void cAval::setPrestamoID(long valor) { asignaValor(PrestamoID, valor, DataChanged); }
void cAval::setSocioID(long valor) { asignaValor(SocioID, valor, DataChanged); }
void cAval::setSujetoID(long valor) { asignaValor(SujetoID, valor, DataChanged); }
void cAval::setPorcentajeAvala(double valor) { asignaValor(PorcentajeAvala, valor, DataChanged); }
void cAval::setRelacionConSocio(const char* valor) { asignaTexto(RelacionConSocio, valor, DataChanged); }
void cAval::setNoAval(int valor) { asignaValor(NoAval, valor, DataChanged); }
void cAval::setEsSobrePrestamo(int valor) { asignaValor(EsSobrePrestamo, valor, DataChanged); }
void cAval::setSolicitudPrestamoID(long valor) { asignaValor(SolicitudPrestamoID, valor, DataChanged); }
void cAval::setClaveSocioIntaval(const char* valor) { asignaTexto(ClaveSocioIntaval, valor, DataChanged); }

void cAval::Fill(int fila) {
  const FilaResultado f(res, fila);
  leeColumnas(f, 0, AvalID, PrestamoID, SocioID, SujetoID, PorcentajeAvala, RelacionConSocio, NoAval,
              SolicitudPrestamoID, ClaveSocioIntaval);
  EsSobrePrestamo = 0;
  DataChanged = EsNuevo = Borrado = false;
}

void cAval::Find() {
  if (AvalID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spsaval(%li);", AvalID));
  if (EsNuevo) return;
  leePersona(SujetoID);
  cScoring::setAvalID(AvalID);
  cScoring::Find();
}

// Any percentage above 0 up to 100 covers part of the loan, fractions
// included.
bool cAval::Check() const {
  if (NoAval < 1) throw ErrorTexto("No ha especificado el No. de Aval");
  if (PorcentajeAvala == 0) throw ErrorTexto("No se especifico el porcentaje del aval");
  if (PorcentajeAvala < 0 || PorcentajeAvala > 100) throw ErrorTexto("El Porcentaje debe ser entre 1 y 100");
  if (!*RelacionConSocio) throw ErrorTexto("No ha especificado la relacion con el Socio");
  if (!cSujeto::Check()) return false;
  return cScoring::Check();
}

void cAval::AddNew() {
  if (!DataChanged || !Check()) return;
  guarda(Escritura::Alta);
}

void cAval::Update() {
  if (!DataChanged || !Check()) return;
  guarda(Escritura::Cambio);
}

// The person, the guarantor and its scoring in one transaction; a failed
// save puts back what the writes that did run changed in memory (the ids
// drawn, the marks cleared, the goods stored), so saving again writes it all.
void cAval::guarda(Escritura escritura) {
  guardaOComoEstaba(
      [this, escritura] {
        escritura == Escritura::Alta ? alta() : cambio();
        escribeScoring();
      },
      *this, Bienes);  // restoring the guarantor empties the goods, so they come after
  DataChanged = EsNuevo = false;
}

// A person not stored yet is inserted first, and the guarantor takes its id.
void cAval::alta() {
  if (SujetoID == 0) {
    cSujeto::AddNew();
    SujetoID = cSujeto::getSujetoID();
  }
  if (SolicitudPrestamoID == 0 && SocioID != 0) std::printf("El aval es el socio %li\n", SocioID);
  const std::string sentencia =
      "select spiaval(" + idONulo(PrestamoID) + "," + idONulo(SocioID) +
      sqlf(",%li,%m,'%s',%i,%i,", SujetoID, PorcentajeAvala, RelacionConSocio, EsSobrePrestamo, NoAval) +
      idONulo(SolicitudPrestamoID) + sqlf(",'%s');", ClaveSocioIntaval);
  if (bLocal) std::printf("Estoy en la base local %li\n", SocioID);
  ejecutaEscritura(sentencia, nullptr, Traza::Si, leeId(AvalID));
  std::printf("El aval es el socio aqui %li\n", SocioID);
  std::printf("AVALID===%li\n", AvalID);
}

// The person is rewritten on every update, or written anew for a guarantor
// that has none of its own any more. Without an application the loan id
// always travels as a number.
void cAval::cambio() {
  cSujeto::setDataChanged(true);
  if (SujetoID == 0) {
    cSujeto::AddNew();
    SujetoID = cSujeto::getSujetoID();
  } else {
    cSujeto::Update();
  }
  const std::string prestamo = SolicitudPrestamoID ? idONulo(PrestamoID) : std::to_string(PrestamoID);
  const std::string sentencia =
      sqlf("select spuaval(%li,", AvalID) + prestamo + "," + idONulo(SocioID) +
      sqlf(",%li,%m,'%s',%i,", SujetoID, PorcentajeAvala, RelacionConSocio, NoAval) +
      idONulo(SolicitudPrestamoID) + ");";
  ejecutaEscritura(sentencia, nullptr, Traza::No, leeId(AvalID));
}

// The answers go to the insert function whenever they changed, keyed by
// the guarantor; unchanged answers are not sent.
void cAval::escribeScoring() {
  cScoring::setSolicitudPrestamoID(SolicitudPrestamoID);
  cScoring::setAvalID(AvalID);
  cScoring::AddNew();
}

// The person, its goods and the answers stay: the server decides what goes
// with the guarantor.
void cAval::Delete() {
  if (AvalID == 0) return;
  ejecutaEscritura(sqlf("SELECT spdaval(%li);", AvalID));
}

void cAval::separaDeSocio() {
  SujetoID = 0;
  cSujeto::setSujetoID(0);
  cSujeto::setIsNew(true);
  cDomicilio::setDomicilioID(0);
  cDomicilio::setDataChanged(true);
  DataChanged = true;
}

void cAval::Clear() {
  AvalID = PrestamoID = SocioID = SujetoID = SolicitudPrestamoID = 0;
  PorcentajeAvala = 0;
  NoAval = 0;
  *RelacionConSocio = *ClaveSocioIntaval = '\0';
  cSujeto::Clear();
  cScoring::Clear();
  DataChanged = EsNuevo = Borrado = false;
}

int cAval::Avala(const char* nombre, const char* paterno, const char* materno, const char* rfc) {
  return cuentaAvalados("spsavala", nombre, paterno, materno, rfc);
}

int cAval::AvalaC(const char* nombre, const char* paterno, const char* materno, const char* rfc) {
  return cuentaAvalados("spsavalac", nombre, paterno, materno, rfc);
}

std::string cAval::PrestamosAvalados(const char* nombre, const char* paterno, const char* materno) {
  return listaAvalados("spsavalas", nombre, paterno, materno);
}

std::string cAval::PrestamosAvaladosC(const char* nombre, const char* paterno, const char* materno) {
  return listaAvalados("spsavalasc", nombre, paterno, materno);
}

void cargaAvales(lista<cAval>& avales, const std::string& consulta, PGconn* conexion, Garantes garantes) {
  avales.RemoverTodos();
  {
    const Resultado filas = Engine::Busca(consulta, conexion);
    for (int i = 0; i < filas.filas(); ++i) {
      cAval aval;
      aval.Fill(i);
      avales.Insertar(aval);
    }
  }
  for (int i = 0; i < avales.count; ++i) {
    cAval aval = avales.Item(i);
    aval.leePersona(aval.getSujetoID());
    if (garantes == Garantes::ConScoring) {
      aval.cScoring::setAvalID(aval.getAvalID());
      aval.cScoring::Find();
    }
    avales.setItem(aval, i);
  }
}
