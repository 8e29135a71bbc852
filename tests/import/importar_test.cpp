#include "import/importar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/lectura.h"
#include "importarbd.h"

namespace {

using Filas = std::vector<std::vector<std::string>>;

class ImportarTest : public ImportarBDTest {
protected:
  // The server's message of an operation that must fail.
  template <class Operacion>
  std::string falla(Operacion operacion) {
    try {
      operacion();
    } catch (const ErrorTexto& e) {
      return e.what();
    }
    ADD_FAILURE() << "no fallo";
    return "";
  }

  // A line of a file of referenced payments.
  struct Pago {
    int numero;
    const char* referencia;
    const char* clave;
    const char* monto;
    const char* fecha;
    const char* banco;
    const char* cargos;
  };
  // How each line ended ("n registrada" or "n: reason") and what the books
  // hold after the file.
  struct Corrida {
    std::vector<std::string> resultado;
    std::string libros;
    std::vector<cImportar::LineaRegistrada> lineas;
  };

  // The lines posted one by one, each its own savepoint, then undone; the
  // books are read on the program's connection before the undo, so its
  // role may read, only read, the two tables it cannot see.
  Corrida unoPorUno(const std::vector<Pago>& archivo) {
    ejecutaAdmin("grant select on prestamorecibo, referenciabancaria to " +
                 CajaBDTest::valor("select session_user"));
    Corrida corrida;
    Transaccion deshecha;
    for (const Pago& l : archivo) {
      try {
        Transaccion renglon;
        importar.ImportaPago(l.referencia, l.clave, Dinero::deTexto(l.monto).aReal(), l.fecha, l.banco,
                             Dinero::deTexto(l.cargos).aReal(), l.numero);
        renglon.Confirma();
        corrida.resultado.push_back(std::to_string(l.numero) + " registrada");
      } catch (const ErrorTexto& e) {
        corrida.resultado.push_back(std::to_string(l.numero) + ": " + e.what());
      }
    }
    corrida.libros = CajaBDTest::valor(kLibros);
    return corrida;
  }

  // The lines posted as one file, as the import window sends them.
  Corrida enArchivo(const std::vector<Pago>& archivo) {
    std::string texto;
    for (const Pago& l : archivo)
      texto += std::to_string(l.numero) + "," + l.referencia + "," + l.clave + "," + l.monto + "," + l.fecha +
               "," + l.banco + "," + l.cargos + "," + std::to_string(l.numero) + "\n";
    Corrida corrida;
    {
      Transaccion confirmada;
      corrida.lineas = importar.RegistraPagos(texto);
      confirmada.Confirma();
    }
    for (const auto& l : corrida.lineas)
      corrida.resultado.push_back(std::to_string(l.linea) +
                                  (l.movicajaId > 0 ? " registrada" : ": " + l.mensaje));
    corrida.libros = valor(kLibros);
    return corrida;
  }

  // What the books hold, ids aside: each receipt line with its folio,
  // voucher and voucher lines (a reciprocity line by its type); the payment history; every instalment and
  // loan; the loans' copies each receipt keeps; the bank references.
  static constexpr const char* kLibros =
      "select (select string_agg(m.referenciacaja || ' ' || p.numero_poliza || ' ' || p.referencia || ' ' ||"
      "   coalesce(rtrim(q.referenciaprestamo), m.tipomovimientoid) || ' ' || m.debe || ' ' || m.haber || ' "
      "' ||"
      "   m.capital || ' ' || m.intnormal || ' ' ||"
      "   m.intmoratorio || ' ' || m.iva || ': ' || (select string_agg(rtrim(cuentaid) || ' ' || debe || ' ' "
      "||"
      "   haber || ' ' || descripcion || ' ' || coalesce(prestamoid::text, '-'), ' | ' order by "
      "nummovimiento)"
      "   from movipolizas where referencia_pol = m.polizaid), E'\\n' order by m.movicajaid)"
      "   from movicaja m join polizas p using (polizaid) left join prestamos q using (prestamoid))"
      " || E'\\n' || (select string_agg(concat_ws(' ', g.referenciapagoprestamo, g.seriepagoprestamo,"
      "   g.tipopagoprestamo, g.prestamoid, g.capitalpagoprestamo, g.interespagoprestamo,"
      "   g.moratoriospagoprestamo, g.ivapagoprestamo, g.tasainteresnormal, g.tasainteresmoratorio,"
      "   g.fechapago, g.fechapagoanterior), E'\\n' order by g.pagoprestamoid) from pagoprestamo g)"
      " || E'\\n' || (select string_agg(concat_ws(' ', a.prestamoid, a.numamortizacion, a.claveestadocredito,"
      "   a.abonopagado, a.interesnormal, a.interespagado, a.moratoriopagado, a.moratoriodevengado,"
      "   a.moratoriodesde, a.ultimoabono, a.iva, a.totalpago), E'\\n' order by a.amortizacionid)"
      "   from amortizaciones a)"
      " || E'\\n' || (select string_agg(concat_ws(' ', p.referenciaprestamo, p.saldoprestamo,"
      "   p.fechaultimopago, p.claveestadocredito), E'\\n' order by p.prestamoid) from prestamos p)"
      " || E'\\n' || (select string_agg(concat_ws(' ', r.referenciacaja, r.prestamoid, md5(r.antes::text),"
      "   encode(r.huella, 'hex')), E'\\n' order by r.referenciacaja) from prestamorecibo r)"
      " || E'\\n' || (select string_agg(r.referenciabanco || ' ' || m.referenciacaja, E'\\n'"
      "   order by r.referenciabanco) from referenciabancaria r join movicaja m using (movicajaid))";

  // A receipt line's split and its voucher's lines.
  static constexpr const char* kRecibo =
      "select m.debe, m.capital, m.intnormal, m.intmoratorio, m.iva,"
      " (select string_agg(rtrim(cuentaid) || ' ' || debe || ' ' || haber, ' | ' order by nummovimiento)"
      "    from movipolizas where referencia_pol = m.polizaid)"
      " from movicaja m where m.movicajaid = %li";

  cImportar importar;
};

// Texts are data: a quote stays a quote, and the amount keeps its cents.
TEST_F(ImportarTest, LasLineasSeGuardanComoVienen) {
  importar.AddNew("O'Brien", "F\\x", "12", 1234.5, "01/12/2026", "a,b");
  EXPECT_EQ(filas("select clavesocio, tipoprestamo, monto, finalidad, usuarioid = '" + std::string(glogin) +
                  "' from apalabra"),
            (Filas{{"O'Brien", "F\\x", "1234.50", "a,b", "t"}}));
}

// The blacklist goes over the connection, quotes, tabs and backslashes as
// typed (COPY's text format would read a backslash as an escape), and joins
// the prevention list once (a person the file repeats in other capitals
// too, as first written); a refused row leaves neither the list nor the
// staging touched.
TEST_F(ImportarTest, ListaNegraCompletaONada) {
  const std::string lista =
      "O'Brien\tD'Angelo\tJuan\tOBJU800101AB1\t\tOFAC\nLopez\t\tAna\t\tLOAA800101MDFPNN09\tPEP\n"
      "LOPEZ\t\tANA\t\tloaa800101mdfpnn09\tPEP\nPEREZ\\GARCIA\t\\N\tLuis\t\t\tOFAC\n";
  importar.DeleteLista();
  importar.ImportaLista(lista);
  EXPECT_EQ(filas("select paterno, materno, nombre, rfc, curp, lista from listaprevencion order by 1"),
            (Filas{{"Lopez", "", "Ana", "", "LOAA800101MDFPNN09", "PEP"},
                   {"O'Brien", "D'Angelo", "Juan", "OBJU800101AB1", "", "OFAC"},
                   {"PEREZ\\GARCIA", "\\N", "Luis", "", "", "OFAC"}}));
  importar.ImportaLista(lista);
  EXPECT_EQ(cuenta("listaprevencion"), 3) << "una persona ya listada no se repite";

  const std::string antes = huellaImportacion();
  EXPECT_EQ(
      falla([&] {
        importar.ImportaLista("Ruiz\t\tLuis\t\t\tOFAC\n" + std::string(41, 'x') + "\t\tJose\t\t\tOFAC\n");
      }),
      "Línea 2: El apellido paterno excede 20 caracteres");
  EXPECT_EQ(falla([&] { importar.ImportaLista("Ruiz\t\tLuis\t\t\tOFAC\nRuiz\t\t\t\t\tOFAC\n"); }),
            "Línea 2: La persona no tiene nombre, RFC ni CURP");
  EXPECT_EQ(falla([&] { importar.ImportaLista("Ruiz\tLuis\tJose\t\t\tOFAC\nRuiz\tLuis\n"); }),
            "El archivo no tiene la forma esperada. Línea 2: el renglón no tiene los campos del formato")
      << "un renglon al que le faltan columnas se dice en espanol, con su linea";
  EXPECT_EQ(huellaImportacion(), antes);
}

// A group application: the member joins the group and applies under its
// contract; one wrong row and nothing of the file stays.
TEST_F(ImportarTest, SolicitudesDelGrupo) {
  {
    Transaccion t;
    importar.DeleteGrupal();
    importar.ImportaGrupo("0001,mujeres del centro,JUAN,Pérez,,1980-05-01,68000,Centro,Reforma,12,5000\n");
    EXPECT_EQ(importar.ProcesaGrupo(), 1);
    t.Confirma();
  }
  EXPECT_EQ(filas("select s.nosolicitud, s.contratogrupo, s.grupo, s.montosolicitado, s.abonospropuestos,"
                  " s.tipoprestamoid, s.meses_de_cobro, s.dia_mes_cobro from solicitudprestamo s"),
            (Filas{{"1", "7", "Mujeres del Centro", "5000.00", "12", "F  ", "1", "5"}}));
  EXPECT_EQ(
      valor("select c.descripcion from integrantesgrupo i join cargogrupo c on c.cargogrupoid = i.cargoid"),
      "Integrante");
  EXPECT_EQ(valor("select fechanacimiento from sujeto s join socio o on o.sujetoid = s.sujetoid"),
            "1980-05-01");

  const std::string antes = huellaImportacion();
  struct Caso {
    const char* renglon;
    const char* mensaje;
  };
  for (const Caso& c :
       {Caso{"0001,Otro grupo,Juan,Perez,,,,,,,10", "Línea 2: No existe el grupo Otro grupo"},
        Caso{"0001,Mujeres del Centro,Ana,Perez,,,,,,,10", "Línea 2: El socio 0001 no es Ana Perez"},
        Caso{"0001,Mujeres del Centro,Juan,Perez,,,,,,,diez", "Línea 2: El monto diez no es un numero"},
        // What COPY itself refuses is said in Spanish too, with its line.
        Caso{"0001,Mujeres del Centro,Juan",
             "El archivo no tiene la forma esperada. Línea 2: el renglón no tiene los campos del formato"}}) {
    EXPECT_EQ(
        falla([&] {
          Transaccion t;
          importar.DeleteGrupal();
          importar.ImportaGrupo(std::string("0001,Mujeres del Centro,Juan,Perez,,,,,,,100\n") + c.renglon);
          importar.ProcesaGrupo();
          t.Confirma();
        }),
        c.mensaje);
    EXPECT_EQ(huellaImportacion(), antes) << c.renglon;
  }
  // The files refused took no application number: the next file's
  // applications follow the first one's, in file order.
  {
    Transaccion t;
    importar.DeleteGrupal();
    importar.ImportaGrupo(
        "0001,Mujeres del Centro,Juan,Perez,,,,,,,300\n0001,Mujeres del Centro,Juan,Perez,,,,,,,200\n");
    EXPECT_EQ(importar.ProcesaGrupo(), 2);
    t.Confirma();
  }
  EXPECT_EQ(filas("select nosolicitud, montosolicitado from solicitudprestamo order by nosolicitud"),
            (Filas{{"1", "5000.00"}, {"2", "300.00"}, {"3", "200.00"}}));
}

// A cash movement is a receipt of one line with its balanced voucher; a
// withdrawal may not take more than the member holds.
TEST_F(ImportarTest, MovimientoDeCaja) {
  const long deposito = importar.ImportaMov("0001", "AH", "Nomina", "2026-12-01", 300);
  EXPECT_EQ(filas(sqlf("select m.debe, m.haber, m.referenciacaja,"
                       " (select sum(debe) - sum(haber) from movipolizas where referencia_pol = m.polizaid)"
                       " from movicaja m where movicajaid = %li",
                       deposito)),
            (Filas{{"300.00", "0.00", "1", "0.00"}}));
  importar.LoadComprobante(deposito);
  EXPECT_NE(importar.getComprobante().find("Folio: CA-1"), std::string::npos) << importar.getComprobante();
  importar.LoadComprobante(0);
  EXPECT_EQ(importar.getComprobante(), "") << "un movimiento que no existe no tiene recibo";

  const long retiro = importar.ImportaMov("0001", "AH", "", "01/12/2026", -120.5);
  EXPECT_EQ(valor(sqlf("select haber from movicaja where movicajaid = %li", retiro)), "120.50");

  const std::string antes = huellaImportacion();
  struct Caso {
    const char* clave;
    const char* tipo;
    const char* fecha;
    double monto;
    const char* mensaje;
  };
  for (const Caso& c :
       {Caso{"0001", "AH", "2026-12-01", -180, "El retiro de 180.00 excede el saldo del socio en AH"},
        Caso{"9999", "AH", "2026-12-01", 10, "No existe el socio 9999"},
        Caso{"0001", "00", "2026-12-01", 10,
             "El tipo de movimiento 00 es de prestamos: no se importa como movimiento de caja"},
        Caso{"0001", "AH", "2999-01-01", 10,
             "La fecha del movimiento 01/01/2999 es posterior al dia de hoy"}}) {
    EXPECT_EQ(falla([&] { importar.ImportaMov(c.clave, c.tipo, "", c.fecha, c.monto); }), c.mensaje);
  }
  EXPECT_EQ(huellaImportacion(), antes);
}

// Lines posted one by one in one run, each its own savepoint, take the
// series' folios and voucher numbers with no gap where a line was refused
// or rolled back, and the numbers drawn after the run follow them.
TEST_F(ImportarTest, FoliosSinHuecos) {
  auto folio = [](long id) {
    return "select referenciacaja || '/' || numero_poliza from movicaja m join polizas p using (polizaid)"
           " where movicajaid = " +
           std::to_string(id);
  };
  EXPECT_EQ(valor(folio(importar.ImportaMov("0001", "AH", "", "2026-12-01", 10))), "1/1");
  long ultimo = 0;
  {
    Transaccion corrida;
    importar.ImportaMov("0001", "AH", "", "2026-12-01", 10);
    EXPECT_FALSE(falla([&] {
                   Transaccion renglon;
                   importar.ImportaMov("9999", "AH", "", "2026-12-01", 10);
                 }).empty());
    try {
      Transaccion deshecho;
      importar.ImportaMov("0001", "AH", "", "2026-12-01", 10);
      throw ErrorTexto("renglon deshecho");
    } catch (const ErrorTexto&) {
    }
    ultimo = importar.ImportaMov("0001", "AH", "", "2026-12-01", 10);
    corrida.Confirma();
  }
  EXPECT_EQ(valor(folio(ultimo)), "3/3");
  EXPECT_EQ(valor(folio(importar.ImportaMov("0001", "AH", "", "2026-12-01", 10))), "4/4");
}

// A file of cash movements, checked and posted as one set: every line a
// receipt of one line with its balanced voucher, in file order, the type's
// commission with its VAT taken as at the counter (on top of a deposit, out
// of the account on a withdrawal); a withdrawal takes from what the lines
// before it left, a refused one takes nothing, and a type that takes no
// withdrawals takes no negative amount. Every refused line says why;
// nothing of it is written.
TEST_F(ImportarTest, ArchivoDeMovimientos) {
  // 2.00 plus 0.5 % of the amount, 16 % VAT on it.
  ejecutaAdmin(
      "update tipomovimiento set comision = 2, porcomision = 0.5, porivacomision = 16"
      " where tipomovimientoid = 'AH'");
  struct Linea {
    int numero;
    const char* clave;
    const char* tipo;
    const char* concepto;
    const char* fecha;
    const char* monto;
  };
  const Linea archivo[] = {
      {1, "0001", "AH", "Nomina", "2026-12-01", "301"},  {2, "0001", "AH", "", "2026-12-01", "-120.5"},
      {3, "0001", "AH", "", "2026-12-01", "-181"},       {4, "9999", "AH", "", "2026-12-01", "10"},
      {5, "0001", "00", "", "2026-12-01", "10"},         {6, "0001", "AH", "", "2999-01-01", "10"},
      {7, "0001", "AI", "Infantil", "2026-12-01", "50"}, {8, "0001", "DV", "", "2026-12-01", "-10"},
      {9, "0001", "AH", "", "2026-12-01", "-175.86"}};
  const std::vector<std::string> esperado = {
      "1 registrada",
      "2 registrada",
      "3: El retiro de 183.32 excede el saldo del socio en AH",
      "4: No existe el socio 9999",
      "5: El tipo de movimiento 00 es de prestamos: no se importa como movimiento de caja",
      "6: La fecha del movimiento 01/01/2999 es posterior al dia de hoy",
      "7 registrada",
      "8: El tipo de movimiento DV no acepta retiros",
      "9 registrada"};
  // What the books hold, ids aside: folio, voucher number and reference,
  // the receipt line and its voucher's lines.
  const char* const libros =
      "select string_agg(m.referenciacaja || ' ' || p.numero_poliza || ' ' || p.referencia || ' ' ||"
      " m.tipomovimientoid || ' ' || m.debe || ' ' || m.haber || ': ' ||"
      " (select string_agg(rtrim(cuentaid) || ' ' || debe || ' ' || haber || ' ' || descripcion, ' | '"
      "   order by nummovimiento) from movipolizas"
      " where referencia_pol = m.polizaid), E'\\n' order by m.movicajaid)"
      " from movicaja m join polizas p using (polizaid)";

  // The same lines posted one by one, each its own savepoint, then undone.
  std::vector<std::string> unoPorUno;
  std::string librosUnoPorUno;
  {
    Transaccion corrida;
    for (const Linea& l : archivo) {
      try {
        Transaccion renglon;
        importar.ImportaMov(l.clave, l.tipo, l.concepto, l.fecha, Dinero::deTexto(l.monto).aReal());
        renglon.Confirma();
        unoPorUno.push_back(std::to_string(l.numero) + " registrada");
      } catch (const ErrorTexto& e) {
        unoPorUno.push_back(std::to_string(l.numero) + ": " + e.what());
      }
    }
    librosUnoPorUno = CajaBDTest::valor(libros);  // on the program's connection, before the undo
  }
  EXPECT_EQ(unoPorUno, esperado);

  std::string texto;
  for (const Linea& l : archivo)
    texto += movimientoParaServidor({l.numero, {l.clave, l.tipo, l.concepto, l.fecha, l.monto}, false});
  const auto lineas = importar.ImportaMovimientos(texto);
  std::vector<std::string> resultado;
  for (const auto& l : lineas)
    resultado.push_back(std::to_string(l.linea) + (l.movicajaId > 0 ? " registrada" : ": " + l.mensaje));
  EXPECT_EQ(resultado, esperado);
  EXPECT_EQ(valor(libros), librosUnoPorUno) << "el archivo junto deja los libros que deja linea por linea";
  // 301.00 in: commission 2 + 1.505 = 3.51 (half a cent up), VAT 0.5616 =
  // 0.56, cash 305.07, savings 301.00. 120.50 out: the fixed 2.00, VAT 0.32,
  // savings 122.82, leaving 178.18; 181.00 would take 183.32, and 175.86
  // takes the 178.18 left.
  EXPECT_EQ(
      filas(
          "select m.referenciacaja, p.numero_poliza, m.debe, m.haber,"
          " (select string_agg(rtrim(cuentaid) || ' ' || debe || ' ' || haber, ' | ' order by nummovimiento)"
          "    from movipolizas where referencia_pol = m.polizaid)"
          " from movicaja m join polizas p using (polizaid) order by m.movicajaid"),
      (Filas{{"1", "1", "301.00", "0.00",
              std::string(kCaja) + " 301.00 0.00 | " + kCaja + " 4.07 0.00 | " + kComision + " 0.00 3.51 | " +
                  kIva + " 0.00 0.56 | " + kAhorro + " 0.00 301.00"},
             {"2", "2", "0.00", "122.82",
              std::string(kCaja) + " 0.00 122.82 | " + kCaja + " 2.32 0.00 | " + kComision + " 0.00 2.00 | " +
                  kIva + " 0.00 0.32 | " + kAhorro + " 122.82 0.00"},
             {"3", "3", "50.00", "0.00",
              std::string(kCaja) + " 50.00 0.00 | " + kInfantil + " 0.00 50.00 | " + kOrdenDeudor +
                  " 50.00 0.00 | " + kOrdenAcreedor + " 0.00 50.00"},
             {"4", "4", "0.00", "178.18",
              std::string(kCaja) + " 0.00 178.18 | " + kCaja + " 2.32 0.00 | " + kComision + " 0.00 2.00 | " +
                  kIva + " 0.00 0.32 | " + kAhorro + " 178.18 0.00"}}));
  EXPECT_EQ(valor("select saldodemovr(socioid, 'AH', '', null) from socio where clavesocioint = '0001'"),
            "0.00");
  importar.LoadComprobante(lineas.back().movicajaId);
  EXPECT_NE(importar.getComprobante().find("Folio: CA-4"), std::string::npos) << importar.getComprobante();
  importar.LoadComprobante(0);
  EXPECT_EQ(importar.getComprobante(), "") << "un movimiento que no existe no tiene recibo";

  const std::string antes = huellaImportacion();
  EXPECT_TRUE(importar.ImportaMovimientos("").empty());
  EXPECT_EQ(huellaImportacion(), antes);
}

// A file sent again with the key of one that stood (its answer lost)
// posts nothing and answers the same lines: the deposit's receipt line and
// the refusal. A file of payments, likewise, pays its loan once.
TEST_F(ImportarTest, UnArchivoReenviadoConSuClaveSeRegistraUnaVez) {
  const std::string hoy = valor("select current_date");
  const std::string clave = "0123456789abcdef0123456789abcdef";
  EXPECT_FALSE(importar.RegistradoConClave(clave));
  const std::string movimientos = "1,0001,AH,Nomina," + hoy + ",100.00\n2,9999,AH,," + hoy + ",10.00\n";
  const auto primera = importar.ImportaMovimientos(movimientos, clave);
  const std::string recibos = valor("select count(*) from movicaja");
  const auto segunda = importar.ImportaMovimientos(movimientos, clave);
  ASSERT_EQ(primera.size(), 2u);
  ASSERT_EQ(segunda.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(segunda[i].linea, primera[i].linea);
    EXPECT_EQ(segunda[i].movicajaId, primera[i].movicajaId);
    EXPECT_EQ(segunda[i].mensaje, primera[i].mensaje);
  }
  EXPECT_GT(primera[0].movicajaId, 0);
  EXPECT_EQ(primera[1].mensaje, "No existe el socio 9999");
  EXPECT_TRUE(importar.RegistradoConClave(clave));
  EXPECT_EQ(valor("select count(*) from movicaja"), recibos);

  prestamoEntregado(2025);
  const std::string pago = "1,PR00000001,0001,100.00," + hoy + ",,0,0\n";
  const std::string otraClave = "fedcba9876543210fedcba9876543210";
  const auto pagado = importar.RegistraPagos(pago, otraClave);
  const std::string pagos = valor("select count(*) from pagoprestamo");
  const auto reenviado = importar.RegistraPagos(pago, otraClave);
  ASSERT_EQ(pagado.size(), 1u);
  ASSERT_EQ(reenviado.size(), 1u);
  EXPECT_EQ(pagado[0].mensaje, "");
  EXPECT_GT(pagado[0].movicajaId, 0);
  EXPECT_EQ(reenviado[0].movicajaId, pagado[0].movicajaId);
  EXPECT_EQ(reenviado[0].comprobante, pagado[0].comprobante);
  EXPECT_EQ(valor("select count(*) from pagoprestamo"), pagos);
}

// The key reaches the server as the text it is, whatever it holds: one
// that closes its quote and adds a statement is stored as typed, and the
// statement it carries never runs.
TEST_F(ImportarTest, LaClaveLlegaComoTexto) {
  const std::string hoy = valor("select current_date");
  const std::string movimiento = "1,0001,AH,Nomina," + hoy + ",100.00\n";
  for (const std::string clave :
       {"0123456789abcdef');delete from claveimportacion;--", "0123456789abcdef\\',null)--"}) {
    SCOPED_TRACE(clave);
    const auto lineas = importar.ImportaMovimientos(movimiento, clave);
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].mensaje, "");
    EXPECT_TRUE(importar.RegistradoConClave(clave));
    EXPECT_EQ(valor(sqlf("select count(*) from claveimportacion where clave = '%s'", clave)), "1");
  }
  EXPECT_EQ(valor("select count(*) from claveimportacion"), "2");
}

// A deposit of 100.00 imported leaves what the teller's deposit of 100.00
// leaves: the member's 100.00 with 2.00 + 0.50 of commission and 0.40 of
// VAT on top, 102.90 in cash, whatever commission the teller's line says.
TEST_F(ImportarTest, UnDepositoImportadoDejaLoQueDejaLaCaja) {
  ejecutaAdmin(
      "update tipomovimiento set comision = 2, porcomision = 0.5, porivacomision = 16"
      " where tipomovimientoid = 'AH'");
  const char* const lectura =
      "select m.debe || ' ' || (select string_agg(rtrim(cuentaid) || ' ' || debe || ' ' || haber, ' | '"
      "   order by nummovimiento) from movipolizas where referencia_pol = m.polizaid)"
      " from movicaja m where m.movicajaid = %li";
  const std::string esperado = std::string("100.00 ") + kCaja + " 100.00 0.00 | " + kCaja + " 2.90 0.00 | " +
                               kComision + " 0.00 2.50 | " + kIva + " 0.00 0.40 | " + kAhorro +
                               " 0.00 100.00";
  EXPECT_EQ(valor(sqlf(lectura, importar.ImportaMov("0001", "AH", "", "2026-12-01", 100))), esperado);
  cMovCaja caja = recibo({deposito("AH", 102.90, 60, 9.60)});
  caja.AddNew();
  EXPECT_EQ(valor(sqlf(lectura, caja.Movimientos.Item(0).getMoviCajaID())), esperado);
  EXPECT_EQ(valor("select saldodemovr(socioid, 'AH', '', null) from socio where clavesocioint = '0001'"),
            "200.00");
}

// The server reads each field of a file's text itself, whoever sends it:
// an amount with thousands commas, an empty or a wrong amount, a wrong
// line number, date or operation, a concept too long for the receipt,
// each refuses the call in Spanish with its line, and nothing posts.
TEST_F(ImportarTest, ElServidorRevisaCadaCampoDelTexto) {
  const std::string movimientos = "(línea,socio,tipo,concepto,fecha,cantidad)";
  const std::string pagos = "(línea,préstamo,socio,importe,fecha,referencia bancaria,cargos,operación)";
  const struct {
    bool esPago;
    std::string texto;
    std::string mensaje;
  } casos[] = {
      {false, "1,0001,AH,,2026-12-01,10.00\n2,0001,AH,,2026-12-01,1,500.00\n",
       "Línea 2: tiene 7 campos y el formato pide 6 " + movimientos +
           ": una cantidad no lleva comas de miles"},
      {false, "3,0001,AH,,2026-12-01,\n", "Línea 3: no se especificó la cantidad"},
      {false, "4,0001,AH,,2026-12-01,12abc\n", "Línea 4: la cantidad \"12abc\" no es un número"},
      {false, "x,0001,AH,,2026-12-01,10\n", "Línea 1: el número de línea \"x\" no es un número"},
      {false, "5,0001,AH,,31/02/2026,10\n", "Línea 5: Fecha invalida: 31/02/2026"},
      {false, "6,0001,AH," + std::string(245, 'x') + ",2026-12-01,10\n",
       "Línea 6: El concepto no puede tener mas de 244 caracteres: tiene 245"},
      {true, "7,P1,0001,1,500.00,2026-12-01,,0,0\n",
       "Línea 7: tiene 9 campos y el formato pide 8 " + pagos + ": una cantidad no lleva comas de miles"},
      {true, "8,P1,0001,,2026-12-01,,0,0\n", "Línea 8: no se especificó el importe"},
      {true, "9,P1,0001,1O,2026-12-01,,0,0\n", "Línea 9: el importe \"1O\" no es un número"},
      {true, "10,P1,0001,10,2026-12-01,,0,op\n", "Línea 10: la operación \"op\" no es un número"},
  };
  const std::string antes = huellaImportacion();
  for (const auto& caso : casos) {
    EXPECT_EQ(falla([&] {
                caso.esPago ? importar.RegistraPagos(caso.texto) : importar.ImportaMovimientos(caso.texto);
              }),
              caso.mensaje)
        << caso.texto;
  }
  EXPECT_EQ(huellaImportacion(), antes);
}

// A referenced payment pays arrears with their VAT, then interest with its
// VAT, then capital, as one receipt line of the loan.
TEST_F(ImportarTest, PagoReferenciadoEnElOrdenDePago) {
  const long prestamo = prestamoEntregado(2025);  // the fixture's loan
  const auto adeudo =
      filas(sqlf("select round(sum(moratorio), 2), round(sum(ivamoratorio), 2), round(sum(interes), 2),"
                 " round(sum(ivainteres), 2) from cuotasadeudadas(%li, current_date) where vencida",
                 prestamo))[0];
  const Dinero ivas = Dinero::deTexto(adeudo[1]) + Dinero::deTexto(adeudo[3]);
  const Dinero cargos = Dinero::deTexto(adeudo[0]) + Dinero::deTexto(adeudo[2]) + ivas;
  const long id = importar.ImportaPago("PR00000001", "0001", (cargos + Dinero::deCentavos(50000)).aReal(),
                                       "2026-12-01", "BANCO-1", 25, 7);
  EXPECT_EQ(
      filas(sqlf("select intmoratorio, intnormal, capital, iva, debe from movicaja where movicajaid = %li",
                 id)),
      (Filas{{adeudo[0], adeudo[2], "525.00", ivas.sql(), (cargos + Dinero::deCentavos(52500)).sql()}}));
  EXPECT_EQ(
      valor(sqlf("select (select sum(debe) - sum(haber) from movipolizas where referencia_pol = m.polizaid)"
                 " from movicaja m where movicajaid = %li",
                 id)),
      "0.00");
  EXPECT_EQ(filas(sqlf("select g.capitalpagoprestamo, g.interespagoprestamo, g.moratoriospagoprestamo,"
                       " g.ivapagoprestamo from pagoprestamo g join movicaja m on m.polizaid = g.polizaid"
                       " where m.movicajaid = %li",
                       id)),
            (Filas{{"525.00", adeudo[2], adeudo[0], ivas.sql()}}));
  EXPECT_EQ(cuenta("pagoprestamo"), 1);

  const std::string antes = huellaImportacion();
  struct Caso {
    const char* referencia;
    const char* clave;
    double monto;
    const char* mensaje;
  };
  for (const Caso& c : {Caso{"PR00000001", "0002", 10, "El prestamo PR00000001 no es del socio 0002"},
                        Caso{"PR99", "0001", 10, "No existe el prestamo PR99"},
                        Caso{"PR00000001", "0001", 1e6, "El pago excede el adeudo del prestamo PR00000001"}})
    EXPECT_EQ(falla([&] { importar.ImportaPago(c.referencia, c.clave, c.monto, "2026-12-01", "", 0, 0); }),
              c.mensaje);
  EXPECT_EQ(huellaImportacion(), antes);
}

// A file of referenced payments posted as one set leaves the books that
// the same lines posted one by one leave: several lines of each loan, each
// paying what its loan owes after the lines before it (arrears with their
// VAT, interest with its VAT, capital), partial phases whose VAT is
// round(part / 1.16, 2), a cent alone, a refused line that posts nothing
// and frees its bank reference for a later line, and every reason a line
// is refused.
TEST_F(ImportarTest, ArchivoDePagos) {
  prestamoEntregado(2025);                // A: every instalment overdue
  prestamoEntregado(2026, "PR00000002");  // B: part of them
  // B's January accrued, so its interest first settles the receivable.
  const std::string rol = CajaBDTest::valor("select session_user");
  ejecutaAdmin(
      "update tipoprestamo set cuentaintnormalnocob = '1-06-01-00-00-00-00',"
      " cuentaintdevnocobres = '4-01-01-00-00-00-00'");
  otorgaModulos(rol, {"IMPOR", "0601", "0306", "0905"});
  ejecutaAdmin("update empresa set nombrecaja = 'Caja del Centro', textorecibo = 'Gracias por su pago'");
  // Dues are worked out on the user's calculation date, as the date dialog
  // sets it: fixed, so the file's splits are the same whatever day the test
  // runs.
  ejecutaAdmin("update parametros set fechacalculo = '2026-12-15' where usuarioid = '" + rol + "'");
  ejecuta("select precierre('2026-01-31')");
  ejecuta("select devengaintereses('2026-01-31', '2026-01-01')");
  importar.ImportaPago("PR00000002", "0001", 1, "2026-12-01", "PREV", 0, 0);
  const char* const a = "PR00000001";
  const char* const b = "PR00000002";
  const std::vector<Pago> archivo = {{1, a, "0001", "10.00", "2026-12-01", "R1", "0"},
                                     {2, b, "0001", "0", "2026-12-01", "R2", "0.01"},
                                     {3, a, "0001", "2500.00", "2026-12-01", "R3", "0.50"},
                                     {4, b, "0001", "150.00", "2026-12-01", "R1", "0"},
                                     {5, "PR99", "0001", "10", "2026-12-01", "", "0"},
                                     {6, a, "0002", "10", "2026-12-01", "", "0"},
                                     {7, a, "0001", "1000000", "2026-12-01", "R7", "0"},
                                     {8, b, "0001", "0", "2026-12-01", "", "0"},
                                     {9, b, "0001", "10", "2999-01-01", "", "0"},
                                     {10, b, "0001", "2000.00", "2026-12-01", "R7", "0"},
                                     {11, a, "0001", "3000.00", "2026-12-01", "", "0"},
                                     {12, b, "0001", "150.00", "2026-12-01", "PREV", "0"},
                                     {13, a, "0001", "9000.00", "2026-12-01", "", "0"},
                                     {14, b, "0001", "5000.00", "2026-12-01", "", "0"},
                                     {15, a, "0001", "10", "", "", "0"},
                                     {16, a, "0001", "5.25", "2026-12-01", "", "0"}};
  const std::vector<std::string> esperado = {"1 registrada",
                                             "2 registrada",
                                             "3 registrada",
                                             "4: La referencia bancaria R1 ya fue registrada",
                                             "5: No existe el prestamo PR99",
                                             "6: El prestamo PR00000001 no es del socio 0002",
                                             "7: El pago excede el adeudo del prestamo PR00000001",
                                             "8: La cantidad debe ser mayor a 0",
                                             "9: La fecha del pago 01/01/2999 es posterior al dia de hoy",
                                             "10 registrada",
                                             "11 registrada",
                                             "12: La referencia bancaria PREV ya fue registrada",
                                             "13 registrada",
                                             "14 registrada",
                                             "15: No se especifico la fecha del pago",
                                             "16 registrada"};
  const Corrida linea = unoPorUno(archivo);
  EXPECT_EQ(linea.resultado, esperado);
  const Corrida junto = enArchivo(archivo);
  EXPECT_EQ(junto.resultado, esperado);
  EXPECT_EQ(junto.libros, linea.libros) << "el archivo junto deja los libros que deja linea por linea";
  const auto& lineas = junto.lineas;
  EXPECT_NE(lineas[0].comprobante.find("Folio: CA-2\n"), std::string::npos) << lineas[0].comprobante;
  // Each line's receipt text is the one the counter prints for it.
  for (const auto& l : lineas) {
    if (l.movicajaId <= 0) continue;
    EXPECT_EQ(l.comprobante, valor(sqlf("select texto from spcomprobante(%li)", l.movicajaId)))
        << "linea " << l.linea;
  }
  // B's interest collected passes what January accrued: the receivable is
  // cleared whole, the rest is income.
  EXPECT_EQ(valor("select sum(haber) from movipolizas where cuentaid = '1-06-01-00-00-00-00'"),
            valor("select sum(interes) from devengo where tipo = 'P'"));

  // By hand: 10.00 of A's arrears with their VAT is 10 / 1.16 = 8.6207,
  // arrears 8.62 and VAT 1.38; one cent of B's is 0.0086, a cent of arrears
  // and no VAT.
  EXPECT_EQ(
      filas(sqlf(kRecibo, lineas[0].movicajaId)),
      (Filas{{"10.00", "0.00", "0.00", "8.62", "1.38",
              std::string(kCaja) + " 10.00 0.00 | " + kMoratorio + " 0.00 8.62 | " + kIva + " 0.00 1.38"}}));
  EXPECT_EQ(filas(sqlf(kRecibo, lineas[1].movicajaId)),
            (Filas{{"0.01", "0.00", "0.00", "0.01", "0.00",
                    std::string(kCaja) + " 0.01 0.00 | " + kMoratorio + " 0.00 0.01"}}));
}

// A round of many loans is taken in stretches of its lines, in line order,
// and a loan's lines and a bank reference's lines still come in rounds one
// after another. Loans 1 to 5, stretches of two lines: by loan and
// reference, lines 1, 2, 3 and 6 are the first round and 4, 5 and 8 the
// second (5 after 1's reference R1; 7 was refused before); in stretches,
// 1-2, 3-6, 4-5 and 8. The step is the import's own, called on its table.
TEST_F(ImportarTest, UnaRondaGrandeSeTomaEnTramos) {
  EXPECT_EQ(consultaFilas("create temporary table pagoimportado (n bigint, prestamoid bigint, banco text,"
                          " previo text, ronda integer) on commit drop;"
                          "insert into pagoimportado values (1, 1, 'R1', null), (2, 2, '', null),"
                          " (3, 3, '', null), (4, 1, '', null), (5, 4, 'R1', null), (6, 5, '', null),"
                          " (7, 2, '', 'rechazada'), (8, 2, '', null);"
                          "create temporary table rondas on commit drop as select rondasdepagos(2) as n;"
                          "select string_agg(p.n || ':' || coalesce(p.ronda::text, '-'), ' ' order by p.n)"
                          " || ' de ' || min(r.n) from pagoimportado p, rondas r"),
            (Filas{{"1:1 2:1 3:2 4:3 5:3 6:2 7:- 8:4 de 4"}}));
}

// A line short of what its loan owes of arrears and interest with their
// VAT takes the interest of its cash G in one rounding, I = round(G / 1.16,
// 2), arrears first, and the rest is VAT: the receipt's VAT check accepts
// it, and both paths post it alike. Four loans alike, granted 01/01/2026,
// owe on 10/02/2026 their first instalment, 9 days late: interest
// 10,000.00 x 24 % / 12 = 200.00, VAT 32.00; the instalment 10,000.00 x
// 0.02 / (1 - 1.02^-12) = 945.5960 -> 945.60 leaves capital 745.60, whose
// arrears are 745.60 x 36 % x 9 / 360 = 6.7104 -> 6.71, VAT 6.71 x 0.16 =
// 1.0736 -> 1.07.
TEST_F(ImportarTest, PagoQueCubreParteDelInteres) {
  for (const char* referencia : {"PR00000001", "PR00000002", "PR00000003", "PR00000004"}) {
    prestamoEntregado(2026, referencia);
  }
  const std::string rol = CajaBDTest::valor("select session_user");
  ejecutaAdmin("update parametros set fechacalculo = '2026-02-10' where usuarioid = '" + rol + "'");
  ASSERT_EQ(filas("select round(sum(moratorio), 2), round(sum(ivamoratorio), 2), round(sum(interes), 2),"
                  " round(sum(ivainteres), 2) from prestamos p, cuotasadeudadas(p.prestamoid, '2026-02-10')"
                  " where vencida group by p.prestamoid"),
            (Filas(4, {"6.71", "1.07", "200.00", "32.00"})));
  struct Caso {
    Pago pago;
    std::vector<std::string> split;  // cash, capital, interest, arrears, VAT
  };
  const Caso casos[] = {
      // The arrears whole and part of the interest, 100.00 and 7.78 of bank
      // charges: 107.78 / 1.16 = 92.9138 -> I = 92.91, arrears 6.71,
      // interest 86.20, VAT 14.87. Rounded apart, the 100.00 past the
      // arrears' 7.78 is 100 / 1.16 = 86.2069 -> 86.21: I = 92.92 and VAT
      // 14.86, which the receipt refuses (round(92.92 x 0.16) =
      // round(14.8672) = 14.87).
      {{1, "PR00000001", "0001", "100.00", "2026-02-10", "B1", "7.78"},
       {"107.78", "0.00", "86.20", "6.71", "14.87"}},
      // The arrears with their VAT and no more: 7.78 / 1.16 = 6.7069 ->
      // 6.71, the arrears whole, VAT 1.07.
      {{2, "PR00000002", "0001", "7.78", "2026-02-10", "B2", "0"}, {"7.78", "0.00", "0.00", "6.71", "1.07"}},
      // Part of the arrears: 5.00 / 1.16 = 4.3103 -> 4.31, VAT 0.69.
      {{3, "PR00000003", "0001", "5.00", "2026-02-10", "", "0"}, {"5.00", "0.00", "0.00", "4.31", "0.69"}},
      // All of it and capital: 6.71 + 1.07 + 200.00 + 32.00 = 239.78,
      // capital 339.78 - 239.78 = 100.00, VAT 1.07 + 32.00 = 33.07.
      {{4, "PR00000004", "0001", "339.78", "2026-02-10", "", "0"},
       {"339.78", "100.00", "200.00", "6.71", "33.07"}}};
  std::vector<Pago> archivo;
  for (const Caso& c : casos) archivo.push_back(c.pago);
  const std::vector<std::string> esperado = {"1 registrada", "2 registrada", "3 registrada", "4 registrada"};

  const Corrida linea = unoPorUno(archivo);
  EXPECT_EQ(linea.resultado, esperado);
  const Corrida junto = enArchivo(archivo);
  EXPECT_EQ(junto.resultado, esperado);
  EXPECT_EQ(junto.libros, linea.libros) << "el archivo junto deja los libros que deja linea por linea";
  ASSERT_EQ(junto.lineas.size(), std::size(casos));
  for (size_t i = 0; i < std::size(casos); ++i) {
    const auto& s = casos[i].split;
    const long id = junto.lineas[i].movicajaId;
    EXPECT_EQ(
        filas(sqlf("select debe, capital, intnormal, intmoratorio, iva from movicaja where movicajaid = %li",
                   id)),
        (Filas{s}))
        << "linea " << casos[i].pago.numero;
    EXPECT_EQ(filas(sqlf("select g.capitalpagoprestamo, g.interespagoprestamo, g.moratoriospagoprestamo,"
                         " g.ivapagoprestamo from pagoprestamo g join movicaja m on m.polizaid = g.polizaid"
                         " where m.movicajaid = %li",
                         id)),
              (Filas{{s[1], s[2], s[3], s[4]}}))
        << "linea " << casos[i].pago.numero;
  }
}

// A file line holds the loan's payment order as the counter's receipt
// holds it, on both paths. Two loans alike, granted 01/01/2026, owe on
// 10/02/2026 their first instalment (see above): arrears 6.71 with VAT
// 1.07, interest 200.00 with VAT 32.00, 239.78 in all. A line of 745.60,
// the instalment's capital, pays all of that first and only the rest,
// 745.60 - 239.78 = 505.82, to capital. On the second loan the first
// instalment also owes a collection charge of 10.00 (VAT 1.60, 11.60),
// which no file line pays: a line that would pay capital, or only
// arrears, is refused naming it, and nothing of it posts.
TEST_F(ImportarTest, UnPagoImportadoSigueElOrdenDelPrestamo) {
  prestamoEntregado(2026, "PR00000001");
  const long conCobranza = prestamoEntregado(2026, "PR00000002");
  const std::string rol = CajaBDTest::valor("select session_user");
  ejecutaAdmin("update parametros set fechacalculo = '2026-02-10' where usuarioid = '" + rol + "';" +
               sqlf("update amortizaciones set cobranza = 10 where prestamoid = %li and numamortizacion = 1",
                    conCobranza));
  const std::vector<Pago> archivo = {{1, "PR00000001", "0001", "745.60", "2026-02-10", "", "0"},
                                     {2, "PR00000002", "0001", "745.60", "2026-02-10", "", "0"},
                                     {3, "PR00000002", "0001", "5.00", "2026-02-10", "", "0"}};
  const auto cobranza = [](const std::string& paga) {
    return "El pago del prestamo PR00000002 abona " + paga + " con 11.60 de gastos de cobranza pendientes";
  };
  const std::vector<std::string> esperado = {"1 registrada", "2: " + cobranza("capital"),
                                             "3: " + cobranza("interes moratorio")};
  const Corrida linea = unoPorUno(archivo);
  EXPECT_EQ(linea.resultado, esperado);
  const Corrida junto = enArchivo(archivo);
  EXPECT_EQ(junto.resultado, esperado);
  EXPECT_EQ(junto.libros, linea.libros) << "el archivo junto deja los libros que deja linea por linea";
  ASSERT_EQ(junto.lineas.size(), archivo.size());
  EXPECT_EQ(
      filas(sqlf("select debe, capital, intnormal, intmoratorio, iva from movicaja where movicajaid = %li",
                 junto.lineas[0].movicajaId)),
      (Filas{{"745.60", "505.82", "200.00", "6.71", "33.07"}}));
  EXPECT_EQ(valor("select count(*) from movicaja where seriecaja = 'CA'"), "1");
}

// While the company gives reciprocity back, the payment that settles a
// loan gives back what the loan held in its own receipt ("DV" into
// savings, "RG" out of reciprocity); a later line of the loan finds
// nothing owed.
TEST_F(ImportarTest, PagoQueLiquidaDevuelveLaReciprocidad) {
  ejecutaAdmin(
      "update tipoprestamo set reciprocidad = 10;"
      "update empresa set aplicareciprocidad = 'S', retirareciprocidad = 1;");
  const long prestamo = prestamoEntregado(2025);
  const std::string total = valor(sqlf("select total from spscalculopagod(%li, '')", prestamo));
  const auto lineas = importar.RegistraPagos(
      "1,PR00000001,0001," + total + ",2026-12-01,L1,0,1\n2,PR00000001,0001,1.00,2026-12-01,L2,0,2\n");
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_EQ(lineas[1].mensaje, "El pago excede el adeudo del prestamo PR00000001");
  EXPECT_EQ(filas(sqlf("select tipomovimientoid, debe, haber from movicaja where seriecaja = 'CA'"
                       " and referenciacaja = (select referenciacaja from movicaja where movicajaid = %li)"
                       " order by movicajaid",
                       lineas[0].movicajaId)),
            (Filas{{"00", total, "0.00"}, {"RG", "0.00", "1000.00"}, {"DV", "1000.00", "0.00"}}));
  EXPECT_EQ(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", prestamo)), "0.00");
}

// The file's payments that settle a loan give its reciprocity back as the
// counter's receipt does, and the set posts what the lines posted one by
// one through the counter's receipt post: same receipts, vouchers, numbers
// and loans. Two loans of 10,000.00 granted in 2025, every instalment
// overdue; the type asks 10 % reciprocity. Line 1 settles A (the dues'
// total): it gives back 10,000.00 x 10 % = 1,000.00 in a second voucher,
// numbered after its payment's: "RG" out (the till credited, the
// reciprocity's withdrawal account debited) and "DV" in (the till debited,
// savings credited), no cash on balance. B's lines pay arrears and settle
// nothing; A's later line finds nothing owed.
TEST_F(ImportarTest, UnArchivoQueLiquidaDevuelveLaReciprocidadComoLaCaja) {
  ejecutaAdmin(
      "update tipoprestamo set reciprocidad = 10;"
      "update empresa set aplicareciprocidad = 'S', retirareciprocidad = 1;");
  const long a = prestamoEntregado(2025);
  prestamoEntregado(2025, "PR00000002");
  const std::string total = valor(sqlf("select total from spscalculopagod(%li, '')", a));
  const std::vector<Pago> archivo = {{1, "PR00000001", "0001", total.c_str(), "2026-12-01", "L1", "0"},
                                     {2, "PR00000002", "0001", "10.00", "2026-12-01", "L2", "0"},
                                     {3, "PR00000001", "0001", "1.00", "2026-12-01", "L3", "0"},
                                     {4, "PR00000002", "0001", "5.00", "2026-12-01", "L4", "0"}};
  const std::vector<std::string> esperado = {
      "1 registrada", "2 registrada", "3: El pago excede el adeudo del prestamo PR00000001", "4 registrada"};
  const Corrida linea = unoPorUno(archivo);
  EXPECT_EQ(linea.resultado, esperado);
  const Corrida junto = enArchivo(archivo);
  EXPECT_EQ(junto.resultado, esperado);
  EXPECT_EQ(junto.libros, linea.libros) << "el archivo junto deja los libros que deja linea por linea";

  const std::string folio =
      valor(sqlf("select referenciacaja from movicaja where movicajaid = %li", junto.lineas[0].movicajaId));
  EXPECT_EQ(
      filas("select m.tipomovimientoid, m.debe, m.haber, p.numero_poliza - min(p.numero_poliza) over ()"
            " from movicaja m join polizas p using (polizaid) where m.seriecaja = 'CA' and m.referenciacaja "
            "= " +
            folio + " order by m.movicajaid"),
      (Filas{{"00", total, "0.00", "0"}, {"RG", "0.00", "1000.00", "1"}, {"DV", "1000.00", "0.00", "1"}}));
  EXPECT_EQ(lineasDe(std::stol(valor("select polizaid from movicaja where tipomovimientoid = 'RG'"))),
            (std::vector<LineaPoliza>{{kCaja, "0.00", "1000.00"},
                                      {kInfantil, "1000.00", "0.00"},
                                      {kCaja, "1000.00", "0.00"},
                                      {kAhorro, "0.00", "1000.00"}}));
  // B's second receipt takes the voucher after A's two.
  EXPECT_EQ(valor("select string_agg(p.numero_poliza::text, ' ' order by m.movicajaid) from movicaja m"
                  " join polizas p using (polizaid) where m.tipomovimientoid = '00'"),
            valor("select string_agg(n::text, ' ') from (select min(numero_poliza) + k as n from polizas,"
                  " unnest(array[0, 2, 3]) k group by k order by k) x"));
  EXPECT_EQ(
      valor(
          sqlf("select saldoprestamo || ' ' || claveestadocredito from prestamos where prestamoid = %li", a)),
      "0.00 LIQ");
}

// A settling line whose reciprocity cannot be given back (its type takes
// no withdrawals) is refused whole on both paths, with the counter's
// reason: the loan keeps what it owed.
TEST_F(ImportarTest, LaReciprocidadQueNoSePuedeDevolverRechazaLaLinea) {
  ejecutaAdmin(
      "update tipoprestamo set reciprocidad = 10;"
      "update empresa set aplicareciprocidad = 'S', retirareciprocidad = 1;"
      "update tipomovimiento set aceptaretiro = 'N' where tipomovimientoid = 'RG';");
  const long a = prestamoEntregado(2025);
  const std::string total = valor(sqlf("select total from spscalculopagod(%li, '')", a));
  const std::vector<Pago> archivo = {{1, "PR00000001", "0001", total.c_str(), "2026-12-01", "L1", "0"},
                                     {2, "PR00000001", "0001", "10.00", "2026-12-01", "L2", "0"}};
  const std::vector<std::string> esperado = {"1: El tipo de movimiento RG no acepta retiros", "2 registrada"};
  EXPECT_EQ(unoPorUno(archivo).resultado, esperado);
  const Corrida junto = enArchivo(archivo);
  EXPECT_EQ(junto.resultado, esperado);
  EXPECT_EQ(valor("select count(*) from movicaja where seriecaja = 'CA' and tipomovimientoid <> '00'"), "0");
  EXPECT_EQ(valor(sqlf("select saldoprestamo from prestamos where prestamoid = %li", a)), "10000.00");
}

}  // namespace
