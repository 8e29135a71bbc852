#include "members/sujeto.h"

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/registro.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

cSujeto::cSujeto() { Clear(); }

cSujeto::cSujeto(long sujetoId, const char* paterno, const char* materno, const char* nombre, const char* rfc,
                 const char* curp, int edad, const date& fechaNacimiento, const char* razonSocial,
                 bool changed, bool isNew)
    : cRegistroSobre(changed, isNew), SujetoID(sujetoId), Edad(edad), FechaNacimiento(fechaNacimiento) {
  copiaCampo(Paterno, paterno);
  copiaCampo(Materno, materno);
  copiaCampo(Nombre, nombre);
  copiaCampo(Rfc, rfc);
  copiaCampo(Curp, curp);
  copiaCampo(RazonSocial, razonSocial);
}

void cSujeto::setSujetoID(long valor) { asignaValor(SujetoID, valor, DataChanged); }
void cSujeto::setPaterno(const char* valor) { asignaTexto(Paterno, valor, DataChanged); }
void cSujeto::setMaterno(const char* valor) { asignaTexto(Materno, valor, DataChanged); }
void cSujeto::setNombre(const char* valor) { asignaTexto(Nombre, valor, DataChanged); }
void cSujeto::setRfc(const char* valor) { asignaTexto(Rfc, valor, DataChanged); }
void cSujeto::setCurp(const char* valor) { asignaTexto(Curp, valor, DataChanged); }
void cSujeto::setEdad(int valor) { asignaValor(Edad, valor, DataChanged); }
void cSujeto::setRazonSocial(const char* valor) { asignaTexto(RazonSocial, valor, DataChanged); }
void cSujeto::setFechaNacimiento(const date& valor) { asignaValor(FechaNacimiento, valor, DataChanged); }

void cSujeto::Fill(int fila) {
  const FilaResultado f(res, fila);
  leeColumnas(f, 0, SujetoID, Paterno, Materno, Nombre, Rfc, Curp, Edad, FechaNacimiento, RazonSocial);
  DataChanged = EsNuevo = false;
}

void cSujeto::Find() {
  if (SujetoID == 0) return;
  buscaRegistro(*this, sqlf("SELECT * FROM spssujeto(%li);", SujetoID), nullptr, Traza::Si);
  if (EsNuevo) return;

  cDomicilio::setSujetoID(SujetoID);
  FindDomicilioSujeto();

  Bienes.RemoverTodos();
  const Resultado bienes = Engine::Busca(sqlf("SELECT * FROM spsbienes(%li);", SujetoID), conexionDe(*this));
  for (int fila = 0; fila < bienes.filas(); ++fila) {
    cBien bien;
    bien.Fill(fila);
    Bienes.Insertar(bien);
  }
  DataChanged = EsNuevo = false;
}

void cSujeto::AddNew() {
  if (!DataChanged) return;
  guarda(Escritura::Alta);
}

// The person is always written, whether or not its own fields changed.
void cSujeto::Update() {
  trazaf("sujeto La Calle es : %s", getCalle());
  setDataChanged(true);
  guarda(Escritura::Cambio);
  trazaTexto("LLega al fin de Update sujeto");
}

// Person, address and goods in one transaction. A rejected insert throws, so
// the address and the goods are never written with a stale person id; a
// failure leaves all three as they were, so saving again writes them all.
void cSujeto::guarda(Escritura escritura) {
  Check();
  guardaOComoEstaba(
      [this, escritura] {
        if (escritura == Escritura::Alta) {
          ejecutaEscritura(sqlf("select spisujeto('%s','%s','%s','%s','%s',%i,'%.10s','%s');", Paterno,
                                Materno, Nombre, Rfc, Curp, Edad, FechaNacimiento.AsChar(), RazonSocial),
                           conexionDe(*this), Traza::Si, leeId(SujetoID));
          trazaf("SujetoID==%li", SujetoID);
          cDomicilio::setSujetoID(SujetoID);
          cDomicilio::AddNew();
          trazaf("DomicilioID==%li", getDomicilioID());
        } else {
          ejecutaEscritura(
              sqlf("select spusujeto(%li,'%s','%s','%s','%s','%s',%i,'%.10s','%s');", SujetoID, Paterno,
                   Materno, Nombre, Rfc, Curp, Edad, FechaNacimiento.AsChar(), RazonSocial),
              conexionDe(*this), Traza::Si);
          cDomicilio::Update();
        }
        escribeBienes(escritura);
      },
      static_cast<cSujeto&>(*this), Bienes);
  DataChanged = EsNuevo = false;
}

// Each good is written from a copy that takes the person's id; the list then
// keeps what was stored (the id drawn, the flags cleared, a deleted good as
// no longer stored), so saving the person again neither inserts its goods
// twice nor deletes one twice. A new person leaves goods already stored
// alone.
void cSujeto::escribeBienes(Escritura escritura) {
  for (int i = 0; i < Bienes.count; ++i) {
    cBien bien = Bienes.Item(i);
    if (bien.IsNew() && bien.Deleted()) continue;
    if (!bien.IsNew() && escritura == Escritura::Alta) continue;
    bien.setSujetoID(SujetoID);
    bien.setPolitica(politica());
    if (bien.IsNew()) {
      bien.AddNew();
    } else if (bien.Deleted()) {
      bien.Delete();
      bien.setIsNew(true);
    } else {
      bien.Update();
    }
    Bienes.setItem(bien, i);
  }
}

void cSujeto::Delete() {
  if (SujetoID == 0) return;
  ejecutaEscritura(sqlf("SELECT spsujeto(%li);", SujetoID), conexionDe(*this), Traza::Si);
}

bool cSujeto::Check() const {
  if (!*Paterno) throw ErrorTexto("No ha especificado el apellido paterno");
  if (!*Nombre) throw ErrorTexto("No ha especificado el nombre");
  return cDomicilio::Check();
}

void cSujeto::Clear() {
  SujetoID = 0;
  Edad = 0;
  *Paterno = *Materno = *Nombre = *Rfc = *Curp = *RazonSocial = '\0';
  FechaNacimiento = date();
  DataChanged = EsNuevo = false;
}
