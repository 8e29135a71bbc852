#include "savings/contrato.h"

#include <cstdlib>

#include "foundation/columnas.h"
#include "foundation/conexiones.h"
#include "foundation/hijos.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"
#include "foundation/traza.h"

const char* cContrato::nombreManejo(int manejo) {
  return manejo >= 0 && manejo < kNumManejos ? kManejos[manejo] : "";
}

// The rate comes before the deposits, the amount last.
void cContrato::Fill(int fila) {
  leeColumnas(FilaResultado(res, fila), 0, d.ContratoID, d.SocioID, d.TipoMovimientoID, d.FechaContrato,
              d.NoContrato, d.Obs, d.EstatusContrato, d.Manejo, d.Fechaven, d.Periodo, d.TasaContrato,
              d.Numdeposito, comoMonto(d.Monto));
  DataChanged = EsNuevo = Borrado = false;
}

// The contract with its persons, each with its name and data.
void cContrato::Find() {
  if (d.ContratoID <= 0) return;
  const std::string consulta = sqlf("SELECT * FROM spscontrato(%li);", d.ContratoID);
  trazaTexto(consulta);
  {
    const Resultado encontrado = Engine::BuscaUnaONinguna(consulta, conexionDe(*this));
    if (encontrado.filas() == 0) {
      EsNuevo = true;
      return;
    }
    Fill(0);
  }
  beneficiarios.RemoverTodos();
  const std::string personas = sqlf("SELECT * FROM spsbeneficiarioscontrato(%li);", d.ContratoID);
  trazaTexto(personas);
  {
    const Resultado filas = Engine::Busca(personas, conexionDe(*this));
    beneficiarios.Reserva(filas.filas());
    for (int i = 0; i < filas.filas(); ++i) {
      cBeneficiario persona;
      persona.Fill(i);
      beneficiarios.Insertar(persona);
    }
  }
  for (int i = 0; i < beneficiarios.count; ++i) {
    cBeneficiario persona = beneficiarios.Item(i);
    persona.leePersona(persona.getSujetoID());
    beneficiarios.setItem(persona, i);
  }
  DataChanged = EsNuevo = false;
}

bool cContrato::Check() const {
  exige(d.SocioID != 0, "No ha especificado el Socio");
  exige(*d.TipoMovimientoID, "No ha especificado el Tipo de Contrato");
  exige(fechaEspecificada(d.FechaContrato), "No ha especificado la fecha de Ingreso");
  exige(d.Manejo >= 0, "No ha especificado el tipo de manejo");
  return true;
}

// A new contract writes its new persons; a stored one deletes the persons
// marked deleted, inserts the new ones and rewrites the changed ones. Each
// person is written with the contract's id.
void cContrato::guardaBeneficiarios(bool alta) {
  guardaHijos(beneficiarios, [this, alta](cBeneficiario& persona) {
    if (alta && (!persona.IsNew() || persona.Deleted())) return false;
    persona.setContratoID(d.ContratoID);
    return true;
  });
}

// The contract and its persons in one transaction. The server answers the
// contract's id and the number it drew (on insert) or kept (on update). A
// failure throws the server's message with all of it undone and leaves the
// contract and its persons as they were (no id, no number, persons new), so
// a retry sends everything again.
void cContrato::guarda(bool alta) {
  guardaOComoEstaba(
      [this, alta] {
        const std::string valores =
            sqlf("%li,'%s','%.10s',%li,'%s',%i,%i,'%.10s',%i,%m,%i,%m);", d.SocioID, d.TipoMovimientoID,
                 d.FechaContrato.AsChar(), d.NoContrato, d.Obs, d.EstatusContrato, d.Manejo,
                 d.Fechaven.AsChar(), d.Periodo, d.TasaContrato, d.Numdeposito, comoDinero(d.Monto));
        const std::string sentencia = alta ? "SELECT * FROM spicontrato(" + valores
                                           : sqlf("SELECT spucontrato(%li,", d.ContratoID) + valores;
        trazaTexto(sentencia);
        {
          const Resultado fila = Engine::BuscaUna(sentencia, conexionDe(*this));
          if (alta) {
            d.ContratoID = std::atol(PQgetvalue(fila.get(), 0, 0));
            d.NoContrato = std::atol(PQgetvalue(fila.get(), 0, 1));
          } else {
            d.NoContrato = std::atol(PQgetvalue(fila.get(), 0, 0));
          }
        }
        guardaBeneficiarios(alta);
      },
      d, beneficiarios);
  DataChanged = false;
}

void cContrato::AddNew() {
  if (!DataChanged || !Check()) return;
  guarda(true);
}

void cContrato::Update() {
  if (!DataChanged || !Check()) return;
  guarda(false);
  EsNuevo = Borrado = false;
}

void cContrato::Delete() {
  if (d.ContratoID == 0) return;
  ejecutaEscritura(sqlf("SELECT spcontrato(%li);", d.ContratoID), conexionDe(*this));
}

void cContrato::Clear() {
  d = Datos();
  beneficiarios.RemoverTodos();
  DataChanged = EsNuevo = Borrado = false;
}

long cContrato::NextNoContrato(const char* tipoMovimientoId) {
  const std::string consulta =
      sqlf("SELECT coalesce(max(nocontrato),0) FROM contrato where tipomovimientoid='%s';", tipoMovimientoId);
  trazaTexto(consulta);
  const Resultado maximo = Engine::BuscaUna(consulta);
  return std::atol(PQgetvalue(maximo.get(), 0, 0)) + 1;
}

date cContrato::Vencimiento(const date& fecha, int periodo, int depositos) {
  return fecha + periodo * depositos;
}
