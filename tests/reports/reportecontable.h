#ifndef TESTS_REPORTS_REPORTECONTABLE_H
#define TESTS_REPORTS_REPORTECONTABLE_H

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <iomanip>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "accounting/catalogo_cuentas.h"
#include "accounting/poliza.h"
#include "foundation/parametros.h"
#include "support/basedatos.h"
#include "support/carpeta.h"
#include "support/ventanas.h"

// Accounts of the demo chart: two debit-natured assets, a credit-natured
// liability and income.
namespace ctas {
const char* const caja = "1-01-01-01-00-00-00";
const char* const bancos = "1-01-02-01-00-00-00";
const char* const ahorro = "2-01-01-01-00-00-00";
const char* const intereses = "4-01-01-00-00-00-00";
}  // namespace ctas

// A line of a voucher: account, debit, credit, description.
struct Linea {
  const char* cuenta;
  double debe;
  double haber;
  const char* descripcion = "Movimiento";
};

// An accounting report dialog over a branch with the demo chart loaded and
// in the catalog, run in a folder of its own where the report files are
// written and the stand-in spooler logs what it is handed. The test builds
// the dialog in `ventana`.
template <class Dialogo>
class ReporteContableTest : public BaseDatosTest {
protected:
  void SetUp() override {
    BaseDatosTest::SetUp();
    if (HasFatalFailure()) return;
    ejecutaArchivo("db/demo/30-cuentas.sql");
    actuaComoGerente();
    gReportesLaser = 0;
    Catalogo::Catalogo_Ctas.clear();
    Catalogo::LoadCuentas();
  }
  void TearDown() override {
    delete ventana;
    BaseDatosTest::TearDown();
  }

  void abre() {
    ventana = new Dialogo(app.getRootWindow());
    ventana->create();
  }
  void manda(FXSelector id) { ventana->handle(ventana, FXSEL(SEL_COMMAND, id), nullptr); }
  // Runs the command that writes the report and previews it, closing the
  // preview; the report must be written without a message.
  void previsualiza(FXSelector id) {
    respuestas.alEjecutar([](FXDialogBox&) { return 0u; });
    manda(id);
    ASSERT_TRUE(respuestas.cajas.empty()) << respuestas.cajas.front().texto;
  }

  // A voucher dated yyyy-mm-dd, of the kind and series given, recorded
  // as the voucher window records it (its number drawn, then stored with
  // its lines) and cancelled as its cancel does, by the program's role;
  // in the other branch (destino "norte.") a journal voucher recorded by
  // its owner through registrapoliza, the role holding no module there.
  // Answers its key.
  std::string poliza(const std::string& fecha, char tipo, const std::string& serie,
                     std::initializer_list<Linea> lineas, bool cancelada = false,
                     const std::string& destino = "") {
    const std::string concepto = "Poliza " + std::to_string(++numero);
    if (!destino.empty()) return enOtraSucursal(fecha, serie, concepto, lineas, cancelada, destino);
    cPoliza::MoviPolizas.clear();
    int n = 0;
    for (const Linea& l : lineas) {
      cMoviPolizas& linea = cPoliza::MoviPolizas[n++];
      linea.setCuentaID(l.cuenta);
      linea.setDebe(l.debe);
      linea.setHaber(l.haber);
      linea.setDescripcion(l.descripcion);
    }
    const date dia(std::stol(fecha.substr(0, 4) + fecha.substr(5, 2) + fecha.substr(8, 2)));
    cPoliza p;
    p.setSerie(serie.c_str());
    p.setTipo_Poliza(std::string(1, tipo).c_str());
    p.setEjercicio(dia.year());
    p.setPeriodo(dia.month());
    p.setFecha(dia);
    p.setConcepto_Poliza(concepto.c_str());
    p.Consecutivo();
    p.AddNew();
    if (cancelada) p.Cancelar();
    cPoliza::MoviPolizas.clear();
    return std::to_string(p.getPolizaID());
  }

  // A journal voucher of the other branch recorded by its owner, and
  // cancelled when asked; answers its key.
  std::string enOtraSucursal(const std::string& fecha, const std::string& serie, const std::string& concepto,
                             std::initializer_list<Linea> lineas, bool cancelada,
                             const std::string& destino) {
    std::ostringstream cuentas, referencias, debes, haberes, descripciones, ceros;
    debes << std::fixed << std::setprecision(2);
    haberes << std::fixed << std::setprecision(2);
    for (const Linea& l : lineas) {
      const char* coma = cuentas.tellp() > 0 ? "," : "";
      cuentas << coma << "'" << l.cuenta << "'";
      referencias << coma << "''";
      debes << coma << l.debe;
      haberes << coma << l.haber;
      descripciones << coma << "'" << l.descripcion << "'";
      ceros << coma << "0";
    }
    ejecutaAdmin("set search_path to " + destino.substr(0, destino.size() - 1) + ", public");
    const std::string clave =
        consulta("select polizaid from registrapoliza('" + serie + "', '" + fecha + "', '" + concepto +
                 "', array[" + cuentas.str() + "], array[" + referencias.str() + "], array[" + debes.str() +
                 "], array[" + haberes.str() + "], array[" + descripciones.str() + "], array[" + ceros.str() +
                 "]::bigint[], array[" + ceros.str() + "]::bigint[])");
    if (cancelada) {
      EXPECT_EQ(errorDelDueno("select cancelapoliza(" + clave + ")"), "");
    }
    ejecutaAdmin(std::string("set search_path to ") + esquema() + ", public");
    return clave;
  }

  // The year's opening balances of the chart as the chart window sets them
  // (spucatalogo_ctas), by the program's role: the accounts given at their
  // amounts, every other at 0, and each account's grouping digit the
  // expression given over the account (c) when not empty. With destino
  // "norte." the other branch's chart, by its owner.
  void saldosIniciales(std::initializer_list<std::pair<const char*, const char*>> saldos,
                       const std::string& digito = "", const std::string& destino = "") {
    std::string saldo = "0";
    for (const auto& [cuenta, monto] : saldos)
      saldo = "case c.cuentaid when '" + std::string(cuenta) + "' then " + monto + " else " + saldo + " end";
    const std::string agrupador = digito.empty() ? "c.digito_agrupador" : digito;
    const std::string fija =
        "select count(spucatalogo_ctas(c.cuentaid, c.cat_cuentaid, c.identificacion, c.cuentanombre, "
        "c.tipo_cta,"
        " c.estado_cta, null, null, c.naturaleza, " +
        agrupador + ", " + saldo + ", c.cargos_acum_ejer, c.abonos_acum_ejer)) from " + destino +
        "catalogo_ctas c where c.saldo_inic_ejer <> " + saldo + " or c.digito_agrupador <> " + agrupador;
    if (destino.empty()) {
      EXPECT_EQ(error(fija), "");
      return;
    }
    ejecutaAdmin("set search_path to " + destino.substr(0, destino.size() - 1) + ", public");
    EXPECT_EQ(errorDelDueno(fija), "");
    ejecutaAdmin(std::string("set search_path to ") + esquema() + ", public");
  }

  // Runs a command that prints on the printer chosen, choosing a file of
  // the folder; answers what was printed (PostScript).
  std::string imprimeEnArchivo(FXSelector id) {
    const std::string ruta = carpeta.ruta() + "/impreso.ps";
    respuestas.alEjecutar([ruta](FXDialogBox& d) {
      auto& dialogo = static_cast<FXPrintDialog&>(d);
      FXPrinter impresora;
      dialogo.getPrinter(impresora);
      impresora.flags |= PRINT_DEST_FILE;
      impresora.name = ruta.c_str();
      dialogo.setPrinter(impresora);
      return 1u;
    });
    manda(id);
    return carpeta.lee("impreso.ps");
  }
  // The pages of a PostScript text.
  static int paginas(const std::string& postscript) {
    int n = 0;
    for (size_t i = postscript.find("%%Page:"); i != std::string::npos; i = postscript.find("%%Page:", i + 1))
      ++n;
    return n;
  }

  // The branch directory consolidation reads: centro, and norte (in this
  // same database) when asked, norte then with the demo chart too.
  void directorio(bool conNorte) const {
    ejecuta(
        "insert into public.sucursales (sucid, nombre, servidor, basedatos, esquema, posicion) values "
        "('0001', 'Centro', '', current_database(), 'centro', 0)");
    if (!conNorte) return;
    ejecuta(
        "insert into public.sucursales (sucid, nombre, servidor, basedatos, esquema, posicion) values "
        "('0002', 'Norte', '', current_database(), 'norte', 1);"
        "insert into norte.catalogo_ctas select * from centro.catalogo_ctas order by cuentaid");
  }

  // The lines of a report file, without their line ends.
  std::vector<std::string> lineas(const std::string& archivo) const {
    std::vector<std::string> resultado;
    std::istringstream texto(carpeta.lee(archivo));
    for (std::string linea; std::getline(texto, linea);) {
      if (!linea.empty() && linea.back() == '\r') linea.pop_back();
      resultado.push_back(linea);
    }
    return resultado;
  }
  // The first line of a report file holding the text; empty when none does.
  std::string lineaCon(const std::string& archivo, const std::string& texto) const {
    for (const std::string& linea : lineas(archivo))
      if (linea.find(texto) != std::string::npos) return linea;
    return "";
  }
  // How many lines of a report file hold the text.
  int cuantas(const std::string& archivo, const std::string& texto) const {
    int n = 0;
    for (const std::string& linea : lineas(archivo))
      if (linea.find(texto) != std::string::npos) ++n;
    return n;
  }
  // Amounts right-aligned in columns of the width given, one blank apart.
  static std::string columnas(int ancho, std::initializer_list<const char*> montos) {
    std::string resultado;
    for (const char* monto : montos)
      resultado += (resultado.empty() ? "" : " ") + std::string(ancho - std::strlen(monto), ' ') + monto;
    return resultado;
  }
  static bool terminaEn(const std::string& linea, const std::string& final) {
    return linea.size() >= final.size() &&
           linea.compare(linea.size() - final.size(), final.size(), final) == 0;
  }

  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
  Dialogo* ventana = nullptr;
  CarpetaDeTrabajo carpeta;
  int numero = 0;
};

#endif
