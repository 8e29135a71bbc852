#ifndef TESTS_PROCAMPO_PROCAMPOBD_H
#define TESTS_PROCAMPO_PROCAMPOBD_H

#include <string>

#include "foundation/date.h"
#include "foundation/sql.h"
#include "procampo/entregaprocampo.h"
#include "procampo/procampo.h"
#include "support/basedatos.h"

// Accounts of the demo chart the PROCAMPO pay-off posts to.
constexpr const char* kCajaGeneral = "1-01-01-01-00-00-00";
constexpr const char* kCartera = "1-03-02-01-00-00-00";
constexpr const char* kMoratorios = "4-01-02-00-00-00-00";
constexpr const char* kIvaTrasladado = "2-02-02-00-00-00-00";

// The demo catalog (Zapopan is city 2, neighbourhood 7, postal code 45010),
// chart and loan type "PRO" (18 % normal, 30 % late, VAT on arrears), an
// adviser, and the company's VAT at 16 %; over a plain database test or one
// with the program's users. Loans are handed over as the bank window does
// (entregaprocampo.h).
template <class Base>
class ProCampoBDTestDe : public EntregaProcampo<Base> {
protected:
  void SetUp() override {
    EntregaProcampo<Base>::SetUp();
    if (this->HasFatalFailure()) return;
    for (const char* demo : {"db/demo/20-catalog.sql", "db/demo/30-cuentas.sql", "db/demo/58-procampo.sql"})
      this->ejecutaArchivo(demo);
    this->ejecuta(
        "insert into asesor (nomasesor) values ('Ing. Tomas Chavez');"
        "insert into empresa (empresaid, iva) values (1, 0.16) on conflict (empresaid) do update set iva = "
        "0.16;");
    // The pay-off posts to the teller's own cash account and series.
    this->ejecuta(
        sqlf("insert into parametros (usuarioid, serieuser, cuentacaja) values (session_user, 'PR', '%s')"
             " on conflict (usuarioid) do update set serieuser = 'PR', cuentacaja = excluded.cuentacaja",
             kCajaGeneral));
    asesorId = std::stol(this->valor("select max(asesorid) from asesor"));
    procampo.Clear();
    procampo.LimpiaPersonas();
  }

  // The loan of the examples: 8 ha at 963.00, 18 % from 01/02/2024 to
  // 01/04/2024 (60 days), interest 231.12, commissions 160.00 and 7.00, the
  // adviser's 200.00, 7,105.88 handed over; beneficiary in Zapopan and a
  // producer of its own.
  void llena(cProCampo& p, const char* referencia = "PC00000001") const {
    p.setReferenciaPrestamo(referencia);
    p.setTipoPrestamoID("PRO");
    p.setNoHectareas(8);
    p.setCredXHec(963);
    p.setMontoPrestamo(7704);
    p.setNumero_De_Amor(1);
    p.setFecha_Otorga(date(1, 2, 2024));
    p.setFechaUltimoPago(date(1, 2, 2024));
    p.setFecha_Vencimiento(date(1, 4, 2024));
    p.setFecha_1er_Pago(date(1, 4, 2024));
    p.setTasa_Normal(18);
    p.setTasa_Moratoria(30);
    p.setDias_De_Cobro(60);
    p.setComXHec(20);
    p.setComXCh(7);
    p.setInteres(231.12);
    p.setComisionAsesor(200);
    p.setAsesorID(asesorId);
    p.setMontoEntregado(7105.88);
    p.setFolioProductor("PRC-15-0042");
    p.setNoSolicitud("SOL-77");
    persona(p.Beneficiario(), "Ramirez", "Vasquez", "Pedro", "Av. Patria");
    persona(p.Productor, "Ramirez", "Luna", "Ernesto", "Calle Nogal");
  }

  static void persona(cSujeto& s, const char* paterno, const char* materno, const char* nombre,
                      const char* calle) {
    s.setPaterno(paterno);
    s.setMaterno(materno);
    s.setNombre(nombre);
    s.setRfc("RAVP680101QW2");
    s.setEdad(56);
    s.setFechaNacimiento(date(1, 1, 1968));
    s.setCiudadMexID(2);
    s.setColoniaID(7);
    s.setCodPostal(45010);
    s.setColonia("Ciudad Granja");
    s.setCalle(calle);
    s.setNumero_Ext("12");
    s.setTelDomicilio("33 3615 0000");
  }

  long asesorId = 0;
};

using ProCampoBDTest = ProCampoBDTestDe<BaseDatosTest>;

#endif
