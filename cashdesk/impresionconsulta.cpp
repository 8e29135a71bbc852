/*
 * Prints a loan's statement as paged plain text. escribeConsultaCredito opens the file, sets the
 * headings, begins the report and has one function write each section: address, dues, balances,
 * instalments. They share one Escritor, which passes their lines to Reporte, so paging is handled
 * in one place. The loan, its instalments and the balances must be loaded beforehand. The report
 * is ended before the stream is checked and closed, so its last lines count in that check.
 */
#include "cashdesk/impresionconsulta.h"

#include <cstdio>
#include <memory>
#include <string>

#include "cashdesk/detalleconsulta.h"
#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/engine.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/utf8.h"

namespace {

const std::string kRaya133(133, '-');
// As wide as a balance line: 2 for the type, 30 for the description, 15 for the amount and two
// blanks between them.
const std::string kRaya49(49, '-');
// As wide as a paid instalment's line: 3 + 1 + 10 + 1 + 15 + 1 + 12 + 10, where the 12 is "Pagada"
// with its six blanks.
const std::string kRaya53(53, '-');

// Writes the report's lines, each after the page header when the page is full.
class Escritor {
public:
  // Holds the file and the report without owning them: both must outlive it, and closing the file
  // is left to the caller.
  Escritor(FILE* archivo, Reporte& reporte) : archivo(archivo), reporte(reporte) {}
  void linea(const char* texto) { reporte.Imprime(archivo, texto); }
  void linea(const FXString& texto) { linea(texto.text()); }
  void linea(const std::string& texto) { linea(texto.c_str()); }

private:
  FILE* archivo;
  Reporte& reporte;
};

void escribeDomicilio(Escritor& e, const cPrestamos& prestamo) {
  e.linea(FXStringFormat("    Calle: %s %s", prestamo.getCalle(), prestamo.getNumero_Ext()));
  e.linea(FXStringFormat("  Colonia: %s C.P.: %li", prestamo.getColonia(), prestamo.getCodPostal()));
  e.linea(FXStringFormat("Comunidad: %s", prestamo.getComunidad()));
  e.linea(" ");
}

void escribeAdeudo(Escritor& e, cPrestamos& prestamo) {
  e.linea(FXStringFormat("Prestamo: %s Tipo: %s  Otorgamiento: %.10s  Vencimiento: %.10s  Estatus: %s",
                         prestamo.getReferenciaPrestamo(), prestamo.getTipoPrestamoID(),
                         prestamo.getFecha_Otorga().AsDMY(), prestamo.getFecha_Vencimiento().AsDMY(),
                         prestamo.getClaveEstadoCredito()));
  // Each format must hold a single %s, filled with the value already turned into text; the rates
  // go through it as the amounts do.
  const auto monto = [&e](const char* formato, auto valor) {
    e.linea(FXStringFormat(formato, dinero(valor).text()));
  };
  monto("       Monto: %15s", prestamo.getMontoPrestamo());
  monto("       Saldo: %15s", prestamo.getSaldoPrestamo());
  monto("Tasa Inicial: %15s", prestamo.getTasa_Normal());
  monto("Tasa Interes: %15s", prestamo.TasaReciprocidad());
  monto("T. Moratorio: %15s", prestamo.getTasa_Moratoria());
  // A loan without instalments makes no count of them.
  const std::optional<int> vencidas = amortizacionesVencidas(
      prestamo.getVencidas(), prestamo.getMontoPrestamo(), prestamo.getNumero_De_Amor());
  // Three blanks stand in for the missing count, so "Vencidas" stays in its column.
  const FXString cuenta = vencidas ? FXStringFormat("%3i", *vencidas) : FXString("   ");
  e.linea(FXStringFormat("%s Vencidas: %15s", cuenta.text(), dinero(prestamo.getVencidas()).text()));
  monto("     Capital: %15s", prestamo.getCapital());
  monto("     Interes: %15s", prestamo.getInteres());
  monto("   Moratorio: %15s", prestamo.getMoratorio());
  monto("         IVA: %15s", prestamo.getIva());
  monto("   TOTAL....: %15s", prestamo.getTotal());
  e.linea(" ");
  e.linea(" ");
}

void escribeSaldos(Escritor& e, lista<cSaldoMov>& saldos) {
  e.linea("TM Descripción                              Saldo");
  e.linea(kRaya49);
  for (int i = 0; i < saldos.count; ++i) {
    const cSaldoMov saldo = saldos.Item(i);
    // The precision cuts and the width pads, so a long description cannot push the balance out of
    // its column.
    e.linea(formateaTexto("%2.2s", saldo.getTipoMovimientoID()) + " " +
            formateaTexto("%30.30s", saldo.getDescTipoMovimiento()) + " " +
            FXStringFormat("%15s", dinero(saldo.getSaldo()).text()).text());
  }
  e.linea(kRaya49);
  e.linea(" ");
}

void escribeAmortizaciones(Escritor& e, cPrestamos& prestamo, const date& hoy) {
  e.linea(" No      Fecha         Importe Estatus     Ult. Pago");
  e.linea(kRaya53);
  // The same setting decides the amount printed and when estadoAmortizacion takes the instalment
  // as settled; the two must agree.
  const bool conInteres = gInteresAmortiza != 0;
  for (int i = 0; i < prestamo.Amortizaciones.count; ++i) {
    const cAmortizaciones cuota = prestamo.Amortizaciones.Item(i);
    const Dinero capital = cuota.getImporteAmortizacion();
    const Dinero importe = conInteres ? capital + cuota.getInteresNormal() : capital;
    // With interest this is what was received, capital and interest; without it, the instalment's
    // own amount is printed for a paid one.
    const Dinero pagado = conInteres ? cuota.getAbonoPagado() + cuota.getInteresPagado() : capital;
    const EstadoAmortizacion estado = estadoAmortizacion(cuota, conInteres, hoy);
    const date fecha = cuota.getFechaDePago();
    const char* vence = fecha.AsDMY();
    switch (estado.situacion) {
      case Situacion::Vencida:
        e.linea(FXStringFormat("%3i %.10s %15s Vencida %4i dias", i + 1, vence, dinero(importe).text(),
                               estado.dias));
        break;
      case Situacion::PorVencer:
        // An instalment due on `hoy` itself lands here, since it is overdue only from the day
        // after.
        e.linea(FXStringFormat("%3i %.10s %15s", i + 1, vence, dinero(importe).text()));
        break;
      case Situacion::Pagada:
        e.linea(FXStringFormat("%3i %.10s %15s Pagada      %.10s", i + 1, vence, dinero(pagado).text(),
                               estado.ultimoPago.AsDMY()));
        break;
    }
  }
}

// Closes the file when an exception leaves escribeConsultaCredito halfway; on the normal path the
// pointer has been released before.
struct CierraArchivo {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};

}  // namespace

void escribeConsultaCredito(const char* ruta, cPrestamos& prestamo, const FXString& claveSocio,
                            const FXString& nombreSocio, lista<cSaldoMov>& saldos, const date& hoy) {
  std::unique_ptr<FILE, CierraArchivo> archivo(abreReporte(ruta));
  if (!archivo) throw ErrorTexto(std::string("No se pudo crear el archivo ") + ruta + ".");
  Reporte reporte("", "Consulta de Credito", "Credito", "", "", "", "", "", 0, 0);
  reporte.Enc1(kRaya133.c_str());
  reporte.Enc2(FXStringFormat("Fecha: %s   Usuario: %s", hoy.AsChar(), glogin).text());
  reporte.Enc3(FXStringFormat("Saldos a la Fecha: %s ", hoy.AsChar()).text());
  reporte.Enc4(FXStringFormat("Socio: %s  Nombre: %s  Prestamo: %s", claveSocio.text(), nombreSocio.text(),
                              prestamo.getReferenciaPrestamo())
                   .text());
  reporte.Enc5(kRaya133.c_str());
  // The five headings are set before this call, and the sections are written after it.
  reporte.Begin(archivo.get());
  Escritor e(archivo.get(), reporte);
  escribeDomicilio(e, prestamo);
  escribeAdeudo(e, prestamo);
  escribeSaldos(e, saldos);
  escribeAmortizaciones(e, prestamo, hoy);
  reporte.End(archivo.get());
  // Read before fclose, because the stream cannot be asked once it is closed.
  const bool escrito = std::ferror(archivo.get()) == 0;
  // fclose writes out what is still buffered, so it can fail on a full disk after clean writes. It
  // stands first in the condition so that it runs even when a write had failed, and release()
  // keeps the deleter from closing the file twice.
  if (std::fclose(archivo.release()) != 0 || !escrito)
    throw ErrorTexto(std::string("No se pudo escribir el archivo ") + ruta + ".");
}
