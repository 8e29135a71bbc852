/*
 * Opens one report dialog after another over the cash desk's test data and saves a picture of each
 * under its class name. The dialogs are listed as pairs of name and factory, so a single loop
 * creates, captures and deletes them all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "reportecaja.h"
#include "reports/wconsultamov.h"
#include "reports/wrptahorro.h"
#include "reports/wrptaltasbajas.h"
#include "reports/wrptcatalogosocio.h"
#include "reports/wrptconsultasocio.h"
#include "reports/wrptestadisticoctas.h"
#include "reports/wrptfolioscancelados.h"
#include "reports/wrptmovimientosxfecha.h"
#include "support/captura.h"

namespace {

// The member, savings and cash report dialogs, each as it opens over the
// cash desk's catalog, captured to be looked at.
using Fabrica = std::function<FXDialogBox*(FXWindow*)>;

template <class Dialogo>
std::pair<const char*, Fabrica> dialogo(const char* nombre) {
  // Any dialog that can be built from its owner window alone fits here. The caller owns the object
  // returned.
  return {nombre, [](FXWindow* duenio) -> FXDialogBox* { return new Dialogo(duenio); }};
}

class CapturasReportesTest : public CajaBDTest {
protected:
  FXApp& app = aplicacionPruebas();
  RespondedorGuionado respuestas;
};

TEST_F(CapturasReportesTest, CadaDialogo) {
  SOLO_SI_SE_PIDEN_CAPTURAS();
  const std::vector<std::pair<const char*, Fabrica>> dialogos = {
      dialogo<RptConsultaSocio_Window>("RptConsultaSocio_Window"),
      dialogo<Sujeto_Window>("Sujeto_Window"),
      dialogo<RptCatalogoSocio_Window>("RptCatalogoSocio_Window"),
      dialogo<RptParteSocial_Window>("RptParteSocial_Window"),
      dialogo<RptEtiquetas_Window>("RptEtiquetas_Window"),
      dialogo<RptAltasBajas_Window>("RptAltasBajas_Window"),
      dialogo<RptSocioActivo_Window>("RptSocioActivo_Window"),
      dialogo<RptFoliosCancelados_Window>("RptFoliosCancelados_Window"),
      dialogo<RptEstadoDeCuenta_Window>("RptEstadoDeCuenta_Window"),
      dialogo<ConsultaMov_Window>("ConsultaMov_Window"),
      dialogo<RptAhorro_Window>("RptAhorro_Window"),
      dialogo<RptSaldosXFecha_Window>("RptSaldosXFecha_Window"),
      dialogo<RptInteresAhorro_Window>("RptInteresAhorro_Window"),
      dialogo<RptMovimientosXFecha_Window>("RptMovimientosXFecha_Window"),
      dialogo<RptSabana_Window>("RptSabana_Window"),
      dialogo<RptEstadisticoCtas_Window>("RptEstadisticoCtas_Window"),
  };
  for (const auto& [nombre, fabrica] : dialogos) {
    // create() has to come before the capture, since a FOX window has nothing to draw on until
    // then.
    FXDialogBox* ventana = fabrica(app.getRootWindow());
    ventana->create();
    // An empty result counts as a failed capture, but the loop goes on to the other dialogs.
    EXPECT_FALSE(capturaVentana(*ventana, std::string(nombre) + ".png").empty()) << nombre;
    delete ventana;
  }
  // Checked once for the whole list: opening a dialog must not bring up a message box.
  EXPECT_TRUE(respuestas.cajas.empty());
}

}  // namespace
