#include <cstdio>
#include <cstdlib>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "loans/formaprestamo.h"
#include "loans/wbusquedaprestamo.h"
#include "loans/wbusquedasolicitud.h"
#include "loans/wsolicitudprestamo.h"
#include "members/bloquedomicilio.h"
#include "members/busqueda.h"
#include "members/datosgenerales.h"

// The application window filled from outside: the applicant picked with
// the member search and what the member's file brings, the application
// search and the member's loans. What is read about a member of a linked
// branch is read on that branch's connection.

void SolicitudPrestamo_Window::muestraSolicitante() {
  const cSocio& socio = solicitud;
  txtPaterno->setText(socio.getPaterno());
  txtMaterno->setText(socio.getMaterno());
  txtNombrePersona->setText(socio.getNombre());
  txtNombre->setText(nombreDe(socio));
  txtRfc->setText(socio.getRfc());
  txtCurp->setText(socio.getCurp());
  muestraEntero(txtEdad, socio.getEdad());
  txtNacimiento->setText(textoFecha(socio.getFechaNacimiento()));
  txtRazonSocial->setText(socio.getRazonSocial());
  std::puts("lee sujeto");
  casa->muestra(socio);
}

// The member's group (its membership application's, else the lending
// group it was last put in) and the group's highest contract, whether its
// applications reached it or it was just registered for the group; a
// member without a group has none.
void SolicitudPrestamo_Window::muestraGrupo(long socioId) {
  const Resultado grupo = Engine::Busca(
      sqlf(
          "select coalesce(nullif(rtrim(s.grupo),''), (select rtrim(g.grupo) from integrantesgrupo i join "
          "grupo g"
          " on g.grupoid=i.grupoid where i.socioid=s.socioid order by i.integrantesgrupoid desc limit 1), '')"
          " from solicitudingreso s where s.socioid=%li;",
          socioId),
      connEnUso());
  const std::string nombre = grupo.filas() ? PQgetvalue(grupo.get(), 0, 0) : "";
  txtGrupo->setText(nombre.c_str());
  int contrato = 0;
  if (!nombre.empty()) {
    const Resultado maximo = Engine::BuscaUna(
        sqlf("select greatest(coalesce(max(contratogrupo),0), (select coalesce(max(k.contratogrupo),0) from"
             " contratogrupo k join grupo g on g.grupoid=k.grupoid where rtrim(g.grupo)=rtrim('%s'))) from"
             " solicitudprestamo where grupo='%s' ;",
             nombre, nombre),
        connEnUso());
    contrato = std::atoi(PQgetvalue(maximo.get(), 0, 0));
  }
  muestraEntero(txtContratoGrupo, contrato);
}

void SolicitudPrestamo_Window::muestraEstadisticas(long socioId) {
  const Resultado fila = Engine::Busca(sqlf("select * from estadistico(%li);", socioId), connEnUso());
  const int anteriores = fila.filas() ? std::atoi(PQgetvalue(fila.get(), 0, 0)) : 0;
  muestraEntero(txtPrestamosAnteriores, anteriores);
  if (anteriores > 0) {
    txtUltimoPrestamo->setText(textoFecha(date(PQgetvalue(fila.get(), 0, 1))));
    cmbCumplimiento->setCurrentItem(std::atoi(PQgetvalue(fila.get(), 0, 2)));
  }
  txtFechaIngreso->setText(textoFecha(solicitud.getFechaAlta()));
}

// The employer, work address, verification and figures of the member's
// last application, when there is one.
void SolicitudPrestamo_Window::muestraUltimaSolicitud(long socioId) {
  std::puts("Buscando ultima solicitud");
  cSolicitudPrestamo ultima;
  ultima.FindUltima(socioId);
  if (ultima.getSolicitudPrestamoID() <= 0) return;
  txtEmpresa->setText(ultima.getEmpresaTrabaja());
  txtJefe->setText(ultima.getJefeDirecto());
  trabajo->muestra(ultima.DomicilioTrabajo);
  chkVerificado->setCheck(ultima.getVerificado() != 0);
  txtInvestigacion->setText(ultima.getObsInvestigacion().c_str());
  const std::pair<FXTextField*, Dinero> cifras[] = {{txtSueldo, ultima.getSueldo()},
                                                    {txtSueldoConyuge, ultima.getSueldoConyuge()},
                                                    {txtOtrosIngresos, ultima.getOtrosIngresos()},
                                                    {txtTotalIngresos, ultima.getTotalIngresos()},
                                                    {txtOtrosGastos, ultima.getOtrosGastos()},
                                                    {txtOtrosAbonos, ultima.getOtrosAbonos()},
                                                    {txtTotalEgresos, ultima.getTotalEgresos()},
                                                    {txtCapacidadPago, ultima.getCapacidadPago()},
                                                    {txtTotalDeudas, ultima.getTotalDeudas()},
                                                    {txtValorPropiedades, ultima.getValorPropiedades()},
                                                    {txtGastosOrdinarios, ultima.getGastosOrdinarios()}};
  for (const auto& [campo, valor] : cifras) muestraReal(campo, valor);
}

// The form is cleared first, so a member of a linked branch keeps the
// branch's connection the search opened for everything read about it.
// The magnifier's search starts from nothing; Enter loads the key typed.
long SolicitudPrestamo_Window::onCmdBusquedaSocio(FXObject* origen, FXSelector, void*) {
  try {
    const bool tecleada = origen == txtSocio;
    const FXString clave = txtSocio->getText();
    Clear();
    cSocio& socio = solicitud;
    if (!(tecleada ? socioDeLaClave(this, clave, socio) : eligeSocio(this, "", socio))) {
      if (tecleada) txtSocio->setText(clave);
      return 1;
    }
    txtSocio->setText(socio.getClaveSocioInt());
    const long socioId = socio.getSocioID();
    solicitud.setSocioID(socioId);
    solicitud.setSujetoID(socio.getSujetoID());
    trazaf("SocioID == %li", socioId);
    muestraSolicitante();
    muestraGrupo(socioId);
    muestraEstadisticas(socioId);
    muestraUltimaSolicitud(socioId);
    std::puts("Buscar AVALADOS");
    llenaAvalados(tblAvalados, socioId, connEnUso());
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

long SolicitudPrestamo_Window::onCmdBusquedaSolicitud(FXObject* sender, FXSelector sel, void* ptr) {
  std::puts("Busqueda solicitud");
  sbusquedasocio[0] = '\0';
  {
    BusquedaSolicitud_Window busqueda(this);
    ejecutaModal(busqueda);
  }
  txtNoSolicitud->setText(FXStringVal(static_cast<FXint>(std::atol(sbusquedasocio))));
  return onCmdFind(sender, sel, ptr);
}

// The member's loan picked shows in "Prestamo:"; a stored application is
// read again beside it.
long SolicitudPrestamo_Window::onCmdBusquedaPrestamo(FXObject* sender, FXSelector sel, void* ptr) {
  if (txtSocio->getText().empty()) {
    mensajeError(this, MBOX_OK, "Error", "Debe capturar primeramente el socio.");
    return 1;
  }
  try {
    const FXString referencia = eligePrestamo(this, txtSocio->getText().text());
    if (solicitud.getSolicitudPrestamoID() > 0) onCmdFind(sender, sel, ptr);
    txtPrestamo->setText(referencia);
  } catch (const ErrorTexto& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}
