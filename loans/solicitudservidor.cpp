#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/conexiones.h"
#include "foundation/hexadecimal.h"
#include "foundation/respaldo.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "loans/prestamos.h"
#include "loans/solicitudprestamo.h"

// What the application asks of the server beyond its own row: the
// spreadsheet, the printed papers, and the loan or credit line generated
// from it.

// Each export is a new file only its user can read, so two officers on one
// workstation never open each other's sheet; the record's previous export
// goes.
void cSolicitudPrestamo::exportaHoja(const std::string& bytes) {
  const char* carpeta = std::getenv("TMPDIR");
  std::string ruta = std::string(carpeta && *carpeta ? carpeta : "/tmp") + "/hoja-XXXXXX.xls";
  const int fd = mkstemps(ruta.data(), 4);
  if (fd < 0) throw ErrorTexto("No se puede crear el archivo de la hoja");
  const bool escrito = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  close(fd);
  if (!escrito) {
    std::remove(ruta.c_str());
    throw ErrorTexto("No se puede escribir archivo: " + ruta);
  }
  if (!RutaHoja.empty()) std::remove(RutaHoja.c_str());
  RutaHoja = ruta;
}

void cSolicitudPrestamo::SaveHoja(const char* archivo) {
  if (d.SolicitudPrestamoID <= 0) return;
  std::ifstream entrada(archivo ? archivo : "", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
  if (!entrada.is_open() || bytes.empty())
    throw ErrorTexto(std::string("No se puede abrir archivo: ") + (archivo ? archivo : ""));
  ejecutaEscritura(sqlf("select guardahoja(%li,'%s');", d.SolicitudPrestamoID, aHexadecimal(bytes)), conn);
  exportaHoja(bytes);
}

int cSolicitudPrestamo::LoadHoja() {
  if (d.SolicitudPrestamoID < 1) return 0;
  const Resultado fila =
      Engine::BuscaUnaONinguna(sqlf("select * from leehoja(%li);", d.SolicitudPrestamoID), conn);
  if (fila.filas() == 0) return 0;
  trazaTexto("exportando hoja xls");
  exportaHoja(deHexadecimal(PQgetvalue(fila.get(), 0, 0)));
  return 1;
}

void cSolicitudPrestamo::BorraHoja() {
  if (d.SolicitudPrestamoID <= 0) return;
  ejecutaEscritura(sqlf("select borrahoja(%li);", d.SolicitudPrestamoID), conn);
}

void cSolicitudPrestamo::cargaFormato(std::string& destino, const std::string& consulta) {
  trazaTexto("Empezando query");
  if (d.SolicitudPrestamoID != 0) {
    trazaTexto(consulta);
    const Resultado fila = Engine::BuscaUnaONinguna(consulta, conn);
    if (fila.filas() > 0) destino = PQgetvalue(fila.get(), 0, 0);
  }
  trazaTexto("lee correctamente el formato de la solicitud");
}

void cSolicitudPrestamo::LoadFormatoSolicitud(int formato) {
  cargaFormato(FormatoSolicitud, sqlf(formato == 1 ? "select * from imprimesolicitudp(%li);"
                                                   : "select * from imprimesolicitudp2(%li);",
                                      d.SolicitudPrestamoID));
}

void cSolicitudPrestamo::LoadContratoPrenda() {
  cargaFormato(FormatoDocumento, sqlf("select * from spcontratoprenda(%li)", d.SolicitudPrestamoID));
}

void cSolicitudPrestamo::LoadFormatoAval1() {
  cargaFormato(FormatoDocumento, sqlf("select * from formatoaval1(%li);", d.SolicitudPrestamoID));
}

void cSolicitudPrestamo::LoadFormatoAval2() {
  cargaFormato(FormatoDocumento, sqlf("select * from formatoaval2(%li);", d.SolicitudPrestamoID));
}

// The loan takes the window's terms and the application's guarantors that
// are not marked deleted, which the loan links rather than stores again.
// The server refuses, under the application's row lock, a user without the
// generation right, an application not stored as authorised, a cancelled
// one and one something was generated from already; the application's
// pending changes, the loan, its table and its guarantors then commit
// together or not at all.
long cSolicitudPrestamo::GeneraPrestamo(const DatosGeneracion& datos) {
  if (d.SolicitudPrestamoID == 0) throw ErrorTexto("La solicitud no ha sido guardada");
  exigeVigente();
  long prestamoId = 0;
  guardaOComoEstaba(
      [&] {
        for (int i = 0; i < Avales.count; ++i)
          if (Avales.Item(i).IsNew() && !Avales.Item(i).Deleted()) DataChanged = true;
        Update();
        autorizaGeneracion();

        cPrestamos prestamo;
        prestamo.setClaveSocioInt(datos.claveSocio.c_str());
        prestamo.cSocio::Clear();
        prestamo.setClaveSocioInt(datos.claveSocio.c_str());
        prestamo.cSocio::Find();
        if (prestamo.cSocio::getSocioID() != d.SocioID)
          throw ErrorTexto("El socio " + datos.claveSocio + " no es el solicitante");
        prestamo.setReferenciaPrestamo(datos.referencia.c_str());
        prestamo.setSocioID(d.SocioID);
        prestamo.setMontoPrestamo(datos.monto);
        prestamo.setNumero_De_Amor(datos.abonos);
        prestamo.setFecha_Otorga(datos.entrega);
        prestamo.setFecha_Vencimiento(datos.entrega);
        prestamo.setTipoPrestamoID(datos.tipoPrestamo.c_str());
        prestamo.setTasa_Normal(datos.tasaNormal);
        prestamo.setTasa_Moratoria(datos.tasaMoratoria);
        prestamo.setDias_De_Cobro(datos.diasDeCobro);
        prestamo.setMeses_De_Cobro(datos.mesesDeCobro);
        prestamo.setDia_Mes_Cobro(datos.diaMesCobro);
        prestamo.setFecha_1er_Pago(datos.primerPago);
        prestamo.setClaveGarantia(datos.garantia.c_str());
        prestamo.setMonto_Garantia(Dinero());
        prestamo.setClaveEstadoCredito("001");
        prestamo.setUsuarioID(glogin);
        prestamo.setClaveFinalidad(datos.finalidad.c_str());
        prestamo.setCalculoNormalID(1);
        prestamo.setCalculoMoratorioID(2);
        // The table is asked for as the application's preview asks for it.
        prestamo.setSolicitudPrestamoID(d.SolicitudPrestamoID);
        prestamo.GeneraTabla();
        prestamo.setNoRenovaciones(0);
        prestamo.setFormalizado(0);
        prestamo.setCondicionID(0);
        prestamo.setClasificacionCreditoID(1);
        prestamo.setPrestamoDescontado("NO");
        prestamo.setTipoAcreditadoID(1);
        prestamo.setComision(0.0);
        prestamo.setTipoCobroComision(0);
        prestamo.setAhorroCompromiso(Dinero());
        prestamo.setInteresanticipado(0);
        prestamo.setFolioprocampo(datos.folioprocampo.c_str());
        prestamo.setNohectareas(datos.nohectareas);
        prestamo.setCredxhec(datos.credxhec);
        prestamo.setComxhec(datos.comxhec);
        prestamo.setComxch(datos.comxch);
        prestamo.setInterespro(datos.interes);
        prestamo.setMontoentregado(datos.montoentregado);
        prestamo.setComasesor(datos.comasesor);
        prestamo.setMontoprocampo(datos.montoprocampo);
        prestamo.setDiadecorte(datos.diadecorte);
        prestamo.setPorcentajepagominimo(datos.porcentajepagominimo);
        prestamo.setDiadepago(datos.diadepago);
        prestamo.setGastoscobranza(datos.gastoscobranza);
        prestamo.setLimitedecredito(datos.limitedecredito);
        prestamo.setAutorizacionBuro("");
        prestamo.setFechaRegistro(datos.entrega);
        for (int i = 0; i < Avales.count; ++i)
          if (!Avales.Item(i).Deleted()) prestamo.Avales.Insertar(Avales.Item(i));
        prestamo.AddNew();
        prestamoId = prestamo.getPrestamoID();
        if (prestamoId == 0) throw ErrorTexto("No se genero el prestamo");
      },
      d, DomicilioTrabajo, Avales, DataChanged, EsNuevo);
  return prestamoId;
}

// The application's pending changes are written first, so what the
// officer set on the form (the resolution among them) is what the server
// checks under the row's lock: the generation right, a stored, authorised
// application not cancelled and nothing generated from it yet.
void cSolicitudPrestamo::autorizaGeneracion() {
  ejecutaEscritura(sqlf("select autorizageneracion(%li);", d.SolicitudPrestamoID), conexionDe(*this),
                   Traza::Si);
}

std::string cSolicitudPrestamo::NextLinea() {
  const Resultado r = Engine::BuscaUnaONinguna("SELECT * FROM nextlinea();", conexionDe(*this));
  return r.filas() ? PQgetvalue(r.get(), 0, 0) : "";
}

// The line takes the window's terms; the server checks the application as
// for a loan and answers the reference it stored, which may follow the one
// the officer was shown when another line took that one meanwhile.
std::string cSolicitudPrestamo::GeneraLinea(const DatosGeneracion& datos) {
  if (d.SolicitudPrestamoID == 0) throw ErrorTexto("La solicitud no ha sido guardada");
  exigeVigente();
  std::string referencia;
  guardaOComoEstaba(
      [&] {
        Update();
        ejecutaEscritura(
            sqlf("select "
                 "spilineacredito('%s','%s','001','%s',1,2,%i,%m,%m,%i,%i,%li,1,null,1,'%s','%.10s',"
                 "'%.10s',%m,'%s');",
                 datos.claveSocio, datos.tipoPrestamo, datos.finalidad, datos.abonos, datos.tasaNormal,
                 datos.tasaMoratoria, datos.diasDeCobro, datos.mesesDeCobro, d.SolicitudPrestamoID, "",
                 datos.entrega.AsChar(), datos.entrega.AsChar(), datos.limitedecredito, datos.referencia),
            conexionDe(*this), Traza::Si, [&referencia](PGresult* r) { referencia = PQgetvalue(r, 0, 0); });
      },
      d, DomicilioTrabajo, Avales, DataChanged, EsNuevo);
  return referencia;
}
