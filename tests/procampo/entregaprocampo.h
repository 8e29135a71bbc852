#ifndef TESTS_PROCAMPO_ENTREGAPROCAMPO_H
#define TESTS_PROCAMPO_ENTREGAPROCAMPO_H

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <string>

#include "foundation/sql.h"
#include "support/basedatos.h"

// Over a database test: a PROCAMPO loan handed over as the bank window
// hands it over, by the program's own role (it holds the bank module, which
// a teller paying it off may lack), on the loan's grant day: a cheque of a
// BBVA account (opened the first time, in the role's series) whose voucher,
// typed as the user types it, debits the loan type's portfolio account with
// the amount and credits the bank with what is handed over, the type's
// interest income with the interest taken in advance, commission income
// with the commissions and the sundry creditors with the adviser's fee.
template <class Base>
class EntregaProcampo : public Base {
protected:
  void entrega(long procampoid) {
    ConexionPropia banco = this->conecta(this->roles.front(), Base::kClave);
    ASSERT_EQ(PQstatus(banco.get()), CONNECTION_OK) << PQerrorMessage(banco.get());
    PGresult* r = PQexec(banco.get(), (std::string("set search_path to ") + Base::esquema() + ", public;" +
                                       sqlEntrega(procampoid))
                                          .c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
  }

private:
  static std::string sqlEntrega(long procampoid) {
    return sqlf(
        "do $$ declare p procampo; t tipoprestamo; n record; z bigint; b bigint; s text;"
        "  anio integer; mes integer; comisiones numeric; begin"
        " select * into p from procampo where procampoid = %li;"
        " select * into t from tipoprestamo where tipoprestamoid = p.tipoprestamoid;"
        " select btrim(serieuser) into s from parametros where usuarioid = session_user;"
        " anio := extract(year from p.fecha_otorga); mes := extract(month from p.fecha_otorga);"
        " if not exists (select 1 from tipomovibanco where tipomovibancoid = '02') then"
        "  perform spitipomovibanco('02', 'Cheque', '-');"
        " end if;"
        " if not exists (select 1 from banco where no_cuenta = '0147852369') then"
        "  perform spibanco('0147852369', 'BBVA', '2024-01-01', 0, 0, 0, '1-01-02-01-00-00-00', s, 1201);"
        " end if;"
        " select * into n from rconspoliza(anio, mes, 'E', s, 'P');"
        " z := spipoliza(n.referencia, s, 'P', n.numero_poliza, anio, mes, '', p.fecha_otorga::text, 'E', '',"
        "  '', 'Entrega PROCAMPO ' || p.referenciaprestamo, p.fecha_otorga::text);"
        " b := spimovipoliza(z, '1-01-02-01-00-00-00', 'ENT', '', 0, p.montoentregado, '', '', 'BBVA');"
        " perform spimovipoliza(z, t.cuentaactivo, 'ENT', '', p.montoprestamo, 0, '', '', 'Entrega');"
        " if p.interes > 0 then"
        "  perform spimovipoliza(z, t.cuentaintnormal, 'ENT', '', 0, p.interes, '', '', 'Interes');"
        " end if;"
        " comisiones := round(p.comxhec * p.nohectareas, 2) + p.comxch;"
        " if comisiones > 0 then"
        "  perform spimovipoliza(z, '4-02-00-00-00-00-00', 'ENT', '', 0, comisiones, '', '', 'Comisiones');"
        " end if;"
        " if p.comisionasesor > 0 then"
        "  perform spimovipoliza(z, '2-02-03-00-00-00-00', 'ENT', '', 0, p.comisionasesor, '', '', 'Asesor');"
        " end if;"
        " perform spimovibanco('02', 0, '0147852369', z, 0, 'ENT', 'Entrega PROCAMPO', 'Productor', 'N',"
        "  p.fecha_otorga::text, 'N', b, p.procampoid);"
        " end $$",
        procampoid);
  }
};

#endif
