#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/conexiones.h"
#include "foundation/engine.h"
#include "groups/contratogrupo.h"
#include "gruposbd.h"

namespace {

using ContratoGrupoTest = GruposOficialTest;
using Filas = std::vector<std::vector<std::string>>;

// The number and state the program leaves out are the server's: the next
// of the counter, 'VIG', and the balance is the group amount; the user it
// is recorded as is the session's, not the one the call names.
TEST_F(ContratoGrupoTest, ElServidorNumeraElContratoYLoDejaVigente) {
  EXPECT_EQ(registraContrato(), 1);
  EXPECT_EQ(registraContrato(), 2);
  const std::string sesion = valor("select session_user");
  EXPECT_EQ(filas("select grupoid, contratogrupo, no_integrantes, tipoprestamoid, fecha, fechavencimiento,"
                  " montogrupal, saldogrupal, claveestadocredito, usuarioid from contratogrupo where "
                  "contratogrupo = 2"),
            (Filas{{std::to_string(grupoId), "2", "4", "F  ", "2024-03-01", "2025-01-01", "40000.00",
                    "40000.00", "VIG", sesion}}));
}

// A refused contract takes no number: the next one stored gets the number
// it would have had.
TEST_F(ContratoGrupoTest, UnContratoInvalidoSeRechazaYNoGastaNumero) {
  struct Caso {
    const char* argumentos;
    const char* mensaje;
  };
  const std::vector<Caso> casos = {
      {"'F',10,0,1,1,'','01/01/2025',40000", "Especifique la fecha del contrato y su vencimiento"},
      {"'F',10,0,1,1,'01/03/2024','01/01/2023',40000", "La fecha de vencimiento no puede ser anterior"},
      {"'F',10,0,1,1,'31/02/2024','01/01/2025',40000", "Fecha invalida: 31/02/2024"},
      {"'F',10,0,1,1,'01/03/2024','01/01/2025',-1", "El monto grupal no puede ser negativo"},
      {"'F',10,0,1,1,'01/03/2024','01/01/2025',0", "Especifique el monto grupal"},
      {"'F',0,0,1,1,'01/03/2024','01/01/2025',40000", "El numero de amortizaciones debe ser mayor a cero"},
      {"'F',10,0,1,32,'01/03/2024','01/01/2025',40000", "Los datos de cobro del contrato son invalidos"},
      {"'X',10,0,1,1,'01/03/2024','01/01/2025',40000", "No existe el tipo de prestamo X"},
      {"'F',10,0,1,1,'01/03/2024','01/01/2025',1e13",
       "El monto grupal excede el maximo de 999,999,999,999.99"},
      {"'F',100000,0,1,1,'01/03/2024','01/01/2025',40000",
       "El numero de amortizaciones no puede exceder 1200"},
  };
  for (const Caso& c : casos) {
    const std::string sentencia =
        sqlf("select spicontratogrupo(%i,0,4,", grupoId) + c.argumentos + ",40000,'')";
    EXPECT_NE(error(sentencia).find(c.mensaje), std::string::npos) << sentencia << ": " << error(sentencia);
  }
  EXPECT_EQ(cuenta("contratogrupo"), 0);
  EXPECT_EQ(registraContrato(), 1);
}

// Eight officers register contracts at once, one in four rolled back after
// drawing its number: the stored contracts carry every number from 1 up,
// once each.
TEST_F(ContratoGrupoTest, OchoConexionesObtienenNumerosDistintosYSinHuecos) {
  constexpr int conexiones = 8, porConexion = 12;
  const auto fallas = enParalelo(conexiones, [this](int n, const Corre& corre) {
    for (int i = 0; i < porConexion; ++i) {
      corre("begin");
      corre(sqlf("select spicontratogrupo(%i,0,4,'F',10,7,0,0,'2024-03-01','2024-05-10',1000,1000,'')",
                 grupoId));
      corre((i + n) % 4 == 0 ? "rollback" : "commit");
    }
  });
  EXPECT_EQ(fallas, std::vector<std::string>(conexiones));
  const std::string guardados = std::to_string(conexiones * porConexion - conexiones * porConexion / 4);
  EXPECT_EQ(valor("select count(distinct contratogrupo) || '/' || min(contratogrupo) || '/' ||"
                  " max(contratogrupo) || '/' || count(*) from contratogrupo"),
            guardados + "/1/" + guardados + "/" + guardados);
}

// A member's loan under the contract shows its amount; a member without
// one shows 0.00; a loan outside the contract does not count.
TEST_F(ContratoGrupoTest, ElContratoListaASusIntegrantesConElMontoDeSuPrestamo) {
  integra("0001", 1);
  integra("0002", 3);
  const int numero = registraContrato();
  const long prestamo = otorgaPrestamo();
  otorgaPrestamo("I", "PR00000002");
  ejecutaAdmin(
      sqlf("update prestamos set contratogrupoid = (select contratogrupoid from contratogrupo"
           " where contratogrupo = %i) where prestamoid = %li",
           numero, prestamo));
  EXPECT_EQ(filas(sqlf("select num, clavesocioint, nombre, montoprestamo from spscontratogrupo(%i)", numero)),
            (Filas{{"1", "0001", "Juan Perez", "10000.00"}, {"2", "0002", "Ana Lopez Diaz", "0.00"}}));
  EXPECT_EQ(filas("select * from spscontratogrupo(999)"), Filas{});
}

// The record: the window's zero number and empty state go out, the id the
// server gives comes back, and a second AddNew of the stored contract
// sends nothing; a date never typed is refused before anything is sent.
TEST_F(ContratoGrupoTest, ElRegistroGuardaUnaSolaVezYRechazaFechasVacias) {
  ccontratogrupo c;
  c.setgrupoid(grupoId);
  c.setno_integrantes(2);
  c.settipoprestamoid("F");
  c.setno_de_amor(8);
  c.setdias_de_cobro(7);
  c.setfecha(date(5, 2, 2024));
  c.setfechavencimiento(date(1, 4, 2024));
  c.setmontogrupal(1234.5);
  c.setsaldogrupal(1234.5);
  c.AddNew();
  EXPECT_GT(c.getcontratogrupoid(), 0);
  c.AddNew();
  EXPECT_EQ(filas("select contratogrupoid, contratogrupo, montogrupal, fechavencimiento from contratogrupo"),
            (Filas{{std::to_string(c.getcontratogrupoid()), "1", "1234.50", "2024-04-01"}}));

  for (const bool vencimiento : {false, true}) {
    ccontratogrupo vacio(c);
    vacio.setcontratogrupoid(0);
    (vencimiento ? vacio.setfechavencimiento(date(0, 0, 0)) : vacio.setfecha(date(0, 0, 0)));
    EXPECT_THROW(vacio.AddNew(), ErrorTexto) << vencimiento;
  }
  EXPECT_EQ(cuenta("contratogrupo"), 1);
}

// The maturity date: by days, by a day of the month (clamped to a short
// month's last day) or the contract's own day.
TEST(VencimientoContrato, SeCalculaPorDiasOPorDiaDelMes) {
  struct Caso {
    date inicio;
    int amortizaciones, dias, meses, diaMes;
    date vence;
  };
  const std::vector<Caso> casos = {
      {date(5, 2, 2024), 8, 7, 0, 0, date(1, 4, 2024)},
      {date(1, 3, 2024), 10, 14, 0, 0, date(19, 7, 2024)},
      {date(31, 1, 2024), 3, 0, 1, 31, date(30, 4, 2024)},
      {date(1, 3, 2024), 12, 0, 1, 15, date(15, 3, 2025)},
      {date(10, 11, 2023), 2, 0, 1, 31, date(31, 1, 2024)},
      {date(15, 12, 2023), 1, 0, 2, 30, date(29, 2, 2024)},
      {date(7, 6, 2024), 5, 0, 0, 0, date(7, 6, 2024)},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(vencimientoContrato(c.inicio, c.amortizaciones, c.dias, c.meses, c.diaMes), c.vence)
        << c.inicio.AsChar() << " " << c.amortizaciones << "x" << c.dias << "d/" << c.meses << "m dia "
        << c.diaMes;
}

}  // namespace
