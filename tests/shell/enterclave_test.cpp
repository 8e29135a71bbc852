#include <fxkeys.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "caminotest.h"
#include "collections/cobrolegal.h"
#include "collections/convenio.h"
#include "collections/gestion.h"
#include "collections/tablon.h"
#include "collections/wcobrolegaldetalle.h"
#include "collections/wconveniodetalle.h"
#include "collections/wgestiondetalle.h"
#include "collections/wtablondetalle.h"
#include "foundation/parametros.h"
#include "groups/wintegrante.h"
#include "loans/waval.h"
#include "members/solicitudingreso.h"
#include "members/wbeneficiario.h"
#include "members/wconyuge.h"
#include "members/wrelacion.h"
#include "savings/wpromocion.h"
#include "shell/caja.h"
#include "support/teclado.h"

namespace {

// The field a person can type in beside a caption (or first in the row
// beside it): a page's read-only heading may carry the same caption.
FXTextField* campoTras(const FXWindow* ventana, const std::string& etiqueta) {
  for (FXLabel* l :
       todos<FXLabel>(ventana, [&etiqueta](FXLabel* l) { return l->getText() == etiqueta.c_str(); })) {
    FXWindow* junto = l->getNext();
    auto* campo = dynamic_cast<FXTextField*>(junto);
    if (auto* fila = dynamic_cast<FXComposite*>(junto); !campo && fila)
      campo = dynamic_cast<FXTextField*>(fila->getFirst());
    if (campo && campo->isEnabled() && campo->isEditable()) return campo;
  }
  return nullptr;
}

// A click in the field, its text replaced by what is typed, then Enter.
void tecleaYEnter(FXTextField& campo, const std::string& texto) {
  clicEnMedio(campo);
  campo.setFocus();
  campo.selectAll();
  FXWindow& tope = *campo.getShell();
  pulsaTecla(tope, KEY_BackSpace);
  escribe(tope, texto.c_str());
  pulsaTecla(tope, KEY_Return);
}

// Whether a text field under the window shows the text given.
bool algunCampoMuestra(const FXWindow* ventana, const std::string& texto) {
  return busca<FXTextField>(ventana, [&texto](FXTextField* t) {
           return std::string(t->getText().text()).find(texto) != std::string::npos;
         }) != nullptr;
}

class EnterClaveTest : public CaminoPrestamoTest {
protected:
  // The window of a case on screen, handed to what a person does in it.
  using Juego = std::function<void(FXWindow&)>;
  using Abre = std::function<void(EnterClaveTest&, const Juego&)>;

  // A command of the main menu that opens a work window, closed after.
  static Abre trabajo(FXSelector id) {
    return [id](EnterClaveTest& t, const Juego& juega) {
      t.elige(id);
      FXMDIChild* ventana = ventanaAbierta(t.area(), id);
      ASSERT_NE(ventana, nullptr);
      juega(*ventana);
      ventana->handle(ventana, FXSEL(SEL_COMMAND, FXMDIChild::ID_MDI_CLOSE), nullptr);
    };
  }
  // A command of the main menu that runs a dialog, played while it runs.
  static Abre modal(FXSelector id) {
    return [id](EnterClaveTest& t, const Juego& juega) {
      t.alAbrir([juega](FXDialogBox& d) { juega(d); });
      t.elige(id);
    };
  }
  // A dialog another window opens, over the main window.
  template <class Dialogo, class... Datos>
  static Abre dialogo(Datos... datos) {
    return [datos...](EnterClaveTest& t, const Juego& juega) {
      auto ventana = std::make_unique<Dialogo>(t.caja, datos...);
      ventana->create();
      ventana->show(PLACEMENT_OWNER);
      disponTodo(*ventana);
      juega(*ventana);
    };
  }
};

// Every key field with a magnifier beside it, walked by key: the key typed
// and Enter load what the magnifier would, and a member key that finds no
// member says so.
TEST_F(EnterClaveTest, EnterEnUnaClaveTraeLoQueTraeLaLupa) {
  const std::string socio = consulta(
      "select clavesocioint from socio s join sujeto p using (sujetoid) where p.rfc = 'SALR910912TT1'");
  const std::string prestamo = consulta(
      "select referenciaprestamo from prestamos where socioid = (select socioid from socio where "
      "clavesocioint = '" +
      socio + "') order by prestamoid limit 1");
  const std::string deProcampo =
      consulta("select referenciaprestamo from procampo order by procampoid limit 1");
  const std::string campesino = consulta(
      "select p.paterno from procampo c join sujeto p on p.sujetoid = c.sujetoid order by c.procampoid limit "
      "1");
  const std::string solicitud = consulta(
      "select nosolicitud::text from solicitudingreso where sujetoid = (select sujetoid from socio where "
      "clavesocioint = '" +
      socio + "')");
  ASSERT_FALSE(prestamo.empty());
  ASSERT_FALSE(deProcampo.empty());
  cSujeto conyuge;
  cSolicitudIngreso ingreso;
  lista<cBeneficiario> beneficiarios;
  lista<cAval> avales;
  cTablon nota;
  cConvenio convenio;
  cGestion gestion;
  cCobroLegal cobro;
  const std::string rotulo = std::string(gclientesocio) + ":";
  const std::string ninguno = "00019999999";

  struct Caso {
    const char* ventana;
    Abre abre;
    std::string campo;
    std::string tecleado;
    // What shows once Enter is pressed; a member key that finds none says so.
    std::string muestra;
    bool esClaveDeSocio;
  };
  const std::vector<Caso> casos = {
      {"Solicitud de crédito", trabajo(Caja::ID_SOLICITUDPRESTAMO), gclientesocio, socio, "Santiago", true},
      {"Préstamos, socio", trabajo(Caja::ID_PRESTAMOS), "Socio:", socio, "Santiago", true},
      {"Préstamos, referencia", trabajo(Caja::ID_PRESTAMOS), "Ref.:", prestamo, "Santiago", false},
      {"Cambio de tipo", modal(Caja::ID_CAMBIATIPO), "Del Socio:", socio, socio, true},
      {"ProCampo, socio", modal(Caja::ID_PROCAMPO), "Socio:", socio, "Santiago", true},
      {"ProCampo, referencia", modal(Caja::ID_PROCAMPO), "Ref.:", deProcampo, campesino, false},
      {"Consulta de préstamos", modal(Caja::ID_CONSULTA), "Clave:", socio, "Santiago", false},
      {"Solicitud de ingreso, número", modal(Caja::ID_SOCIOS), "Solicitud:", solicitud, "Santiago", false},
      {"Solicitud de ingreso, socio", modal(Caja::ID_SOCIOS), gclientesocio, socio, "Santiago", false},
      {"Baja de socios", modal(Caja::ID_BAJA), "Socio:", socio, "Santiago", true},
      {"Contratos", modal(Caja::ID_CONTRATO), "Socio:", socio, "Santiago", false},
      {"Inversiones", modal(Caja::ID_INVERSION), rotulo, socio, "Santiago", false},
      {"Cónyuge", dialogo<Conyuge_Window>(&conyuge), "Clave:", socio, "Santiago", true},
      {"Relación", dialogo<Relacion_Window>(&ingreso, -1), "Clave:", socio, "Santiago", true},
      {"Beneficiario", dialogo<Beneficiario_Window>(&beneficiarios, -1), "Clave:", socio, "Santiago", true},
      {"Aval", dialogo<Aval_Window>(&avales, -1), "Clave:", socio, "Santiago", true},
      {"Integrante", dialogo<Integrante_Window>(), "Clave:", socio, "Santiago", true},
      {"Promoción", dialogo<PromocionSocio_Window>(0L, 0), "Socio:", socio, socio, true},
      {"Tablón", dialogo<TablonDetalle_Window>(&nota, -1), "Socio:", socio, "Rosa", true},
      {"Convenio", dialogo<ConvenioDetalle_Window>(&convenio, -1), "Socio:", socio, "Rosa", true},
      {"Gestión", dialogo<GestionDetalle_Window>(&gestion, -1), "Cliente:", socio, "Rosa", true},
      {"Cobro legal", dialogo<CobroLegalDetalle_Window>(&cobro, -1), "Cliente:", socio, "Rosa", true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.ventana);
    vistas();
    caso.abre(*this, [&](FXWindow& ventana) {
      FXTextField* campo = campoTras(&ventana, caso.campo);
      ASSERT_NE(campo, nullptr) << caso.campo;
      if (caso.muestra != caso.tecleado) {
        ASSERT_FALSE(algunCampoMuestra(&ventana, caso.muestra));
      }
      tecleaYEnter(*campo, caso.tecleado);
      EXPECT_EQ(vistas(), Cajas{});
      EXPECT_TRUE(algunCampoMuestra(&ventana, caso.muestra)) << "nada muestra " << caso.muestra;
      if (!caso.esClaveDeSocio) return;
      tecleaYEnter(*campo, ninguno);
      EXPECT_EQ(vistas(), (Cajas{{"Error en Validación", "No existe el socio " + ninguno}}));
    });
  }
}

}  // namespace
