#include <fxkeys.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cashdesk/wpago.h"
#include "foundation/date.h"
#include "foundation/sql.h"
#include "foundation/wcalendar.h"
#include "groups/pagogrupal.h"
#include "groups/wahorrogrupo.h"
#include "groups/wbusquedagrupo.h"
#include "groups/wcancelafoliogrupal.h"
#include "groups/wcontratogrupo.h"
#include "groups/wgrupo.h"
#include "groups/wintegrante.h"
#include "groups/wintegrantesgrupo.h"
#include "groups/wpagogrupal.h"
#include "groups/wsolicitudgrupal.h"
#include "loans/wsolicitudprestamo.h"
#include "members/bloquedomicilio.h"
#include "members/busqueda.h"
#include "shell/cajatest.h"
#include "support/teclado.h"

// Group lending from start to end, as the demo's manager works it through
// the windows: a group of the branch's four members, its first contract,
// one application per member and its loan, the loans paid out and their
// first instalment paid from the group sheet with a savings deposit, and
// that payment cancelled. The branch is the demo's (company, chart of
// accounts, code tables, members, cash desk movement types) with a group
// loan type "GR": saldos insolutos at 24 % a year and 36 % arrears, a
// per-instalment life insurance of 25.00 plus VAT.
namespace {

using W = SolicitudPrestamo_Window;
using Filas = std::vector<std::vector<std::string>>;

const char* const kClaves[] = {"00010000001", "00010000002", "00010000003", "00010000004"};
const char* const kMontos[] = {"4000", "3000", "2500", "1500.50"};

std::string comoSeTeclea(const date& d) {
  return FXStringFormat("%02d/%02d/%04d", d.day(), d.month(), d.year()).text();
}

class CaminoGrupalTest : public CajaTest {
protected:
  void SetUp() override {
    CajaTest::SetUp();
    if (HasFatalFailure()) return;
    for (const char* archivo : {"db/demo/10-shell.sql", "db/demo/20-catalog.sql", "db/demo/30-cuentas.sql",
                                "db/demo/40-socios.sql", "db/demo/55-ahorro.sql"})
      ejecutaArchivo(archivo);
    ejecutaAdmin(
        "insert into calculo (calculoid, descripcioncalculo, formula) values (1, 'Normal', 'saldo'),"
        "  (2, 'Moratorio', 'saldo') on conflict do nothing;"
        "insert into clasificacioncredito (descripcion) values ('Consumo');"
        "insert into tipoacreditador (descripciontipoacreditado) values ('Persona fisica');"
        "insert into cargogrupo (cargogrupoid, descripcion) values (1, 'Presidenta'), (2, 'Tesorera'),"
        "  (3, 'Integrante'), (4, 'Secretaria'), (5, 'Vocal') on conflict do nothing;"
        "insert into tipoprestamo (tipoprestamoid, desctipoprestamo, metodoamortizacion, tasa_normal, "
        "tasa_mora,"
        "  aplicaivaprestamo, cuentaactivo, cuentaintnormal, cuentaintmora, cuentaiva, cuentaordenaval,"
        "  cuentaordenavalacredor, calculonormalid, calculomoraid, clavefinalidad, montominimo, montomaximo,"
        "  plazomaximo, avalesminimos, periododiasdefault, estatus, prestamogrupal) values"
        "  ('GR', 'Grupal solidario', 'I', 24, 36, 'S', '1-03-02-01-00-00-00', '4-01-01-00-00-00-00',"
        "   '4-01-02-00-00-00-00', '2-02-02-00-00-00-00', '6-01-01-00-00-00-00', '6-02-01-00-00-00-00', 1, 2,"
        "   'CON', 1000, 50000, 800, 0, 30, 1, 1);"
        "select spicargoprestamo('GR', '4-03-00-00-00-00-00', 'Seguro de vida', 1, 1, 0, 0, 50000, 0, 25, 1,"
        "  0, '', '2-02-02-00-00-00-00');"
        "update empresa set ahorrogrupal = 'AH', sabana = 0, iva = 0.16, formatocuenta = "
        "'9-99-99-99-99-99-99'"
        "  where empresaid = 1;");
    usuario = creaUsuarioDemo("gerente");
    // The manager's own series and till, as the users' window gives them.
    ejecutaAdmin(
        "update parametros p set serieuser = g.serieuser, cuentacaja = g.cuentacaja from parametros g"
        " where g.usuarioid = 'gerente' and p.usuarioid = '" +
        usuario + "'");
    inicia(usuario, kClave);
    ASSERT_TRUE(IsConectado);
    respuestas.cajas.clear();
  }

  Cajas vistas() {
    Cajas c = cajas();
    respuestas.cajas.clear();
    return c;
  }
  static void escribe(const FXWindow* ventana, const char* etiqueta, const char* texto) {
    FXTextField* campo = campoDe(ventana, etiqueta);
    ASSERT_NE(campo, nullptr) << etiqueta;
    campo->setText(texto);
  }
  static void manda(FXWindow* ventana, FXSelector id, void* datos = nullptr) {
    ventana->handle(ventana, FXSEL(SEL_COMMAND, id), datos);
  }
  static void elige(FXWindow* ventana, const char* etiqueta, int posicion, FXSelector id) {
    auto* lista = campoDe<FXComboBox>(ventana, etiqueta);
    ASSERT_NE(lista, nullptr) << etiqueta;
    lista->setCurrentItem(posicion);
    manda(ventana, id);
  }
  static std::vector<std::string> columna(FXTable* tabla, int c) {
    std::vector<std::string> textos;
    for (int f = 0; f < tabla->getNumRows(); ++f) textos.push_back(tabla->getItemText(f, c).text());
    return textos;
  }
  // The group search, run by script: the filter typed and searched, the
  // first row chosen and accepted.
  void buscaGrupo(const char* filtro) {
    respuestas.alEjecutar([filtro](FXDialogBox& busqueda) -> FXuint {
      busqueda.create();
      FXLabel* etiqueta =
          busca<FXLabel>(&busqueda, [](FXLabel* l) { return l->getText() == "Filtro Grupo:"; });
      dynamic_cast<FXTextField*>(etiqueta->getNext()->getFirst())->setText(filtro);
      manda(&busqueda, Busquedagrupo_Window::ID_FILTRO);
      FXList* lista = busca<FXList>(&busqueda);
      EXPECT_GT(lista->getNumItems(), 0) << filtro;
      if (lista->getNumItems() == 0) return 0;
      lista->setCurrentItem(0);
      busqueda.handle(lista, FXSEL(SEL_COMMAND, Busquedagrupo_Window::ID_LISTA), nullptr);
      return busqueda.handle(&busqueda, FXSEL(SEL_COMMAND, Busquedagrupo_Window::ID_ACEPTAR), nullptr);
    });
  }

  // "LOS ROBLES" in the groups window, the four members added through the
  // member form, the first as its president.
  void formaElGrupo() {
    pulsa(Caja::ID_GRUPOS);
    ASSERT_EQ(ventanas().size(), 1u);
    FXMDIChild* grupos = ventanas()[0];
    escribe(grupos, "Grupo:", "LOS ROBLES");
    respuestas.respondeSi();
    manda(grupos, Grupo_Window::ID_AGREGAR);
    ASSERT_EQ(vistas(), (Cajas{{"Grupo", "Registrar ?"}}));
    FXTablePos fila{0, 0};
    manda(grupos, Grupo_Window::ID_GRUPO, &fila);
    respuestas.alEjecutar([this](FXDialogBox& integrantes) -> FXuint {
      integrantes.create();
      for (int i = 0; i < 4; ++i) {
        respuestas.alEjecutar([i](FXDialogBox& forma) -> FXuint {
          forma.create();
          escribe(&forma, "Clave:", kClaves[i]);
          pulsaTecla(*campoDe(&forma, "Clave:"), KEY_Return);
          auto* cargos = campoDe<FXComboBox>(&forma, "Puesto en el grupo:");
          cargos->setCurrentItem(i == 0 ? 0 : 2);
          forma.handle(cargos, FXSEL(SEL_COMMAND, Integrante_Window::ID_CARGOGRUPO), nullptr);
          manda(&forma, Integrante_Window::ID_AGREGAR);
          return 0;
        });
        manda(&integrantes, integrantesgrupo_Window::ID_AGREGAR);
      }
      return 0;
    });
    manda(grupos, Grupo_Window::ID_INTEGRANTES);
    EXPECT_EQ(vistas(), Cajas(4, {"Nuevo integrante", "Integrante agregado pulse cerrar."}));
    cierraVentanas();
  }

  // Its first contract, from the group application dialog: the group found
  // (it has no contract yet), and four monthly instalments of "GR" for
  // 11,000.50 registered from the day the loans are delivered.
  void registraContrato(const date& entrega) {
    respuestas.alEjecutar([this, entrega](FXDialogBox& solicitud) -> FXuint {
      solicitud.create();
      buscaGrupo("ROBLES");
      manda(&solicitud, Solicitudgrupal_Window::ID_BUSCAGRUPO);
      EXPECT_EQ(muestra(&solicitud, "Contrato:"), "         0");
      respuestas.alEjecutar([this, entrega](FXDialogBox& contrato) -> FXuint {
        contrato.create();
        EXPECT_EQ(muestra(&contrato, "No. de Integrantes:"), "4");
        elige(&contrato, "Tipo de Prestamo:", 0, contratogrupo_Window::ID_TIPOPRESTAMO);
        escribe(&contrato, "No. de Amortizaciones:", "4");
        escribe(&contrato, "Días de Cobro:", "30");
        escribe(&contrato, "Monto Grupal:", "11000.50");
        respuestas.alEjecutar([entrega](FXDialogBox&) -> FXuint {
          gFecha = entrega;
          return 1;
        });
        manda(&contrato, contratogrupo_Window::ID_CALENDARIO);
        manda(&contrato, contratogrupo_Window::ID_AGREGAR);
        return 0;
      });
      manda(&solicitud, Solicitudgrupal_Window::ID_SOLICITUDNUEVA);
      return 0;
    });
    pulsa(Caja::ID_SOLICITUDGRUPAL);
    EXPECT_EQ(vistas(), (Cajas{{"contratogrupo", "Transacción exitosa"}}));
  }

  // A member's application for its amount under the group's contract,
  // registered, authorised and turned into its loan: four payments every 30
  // days from the delivery, the first due today.
  void solicitaYGenera(int i, int numero, const date& entrega) {
    pulsa(Caja::ID_SOLICITUDPRESTAMO);
    ASSERT_EQ(ventanas().size(), 1u);
    FXMDIChild* hija = ventanas()[0];
    W* solicitud = dynamic_cast<W*>(hija);
    ASSERT_NE(solicitud, nullptr);
    const char* clave = kClaves[i];
    respuestas.alEjecutar([clave](FXDialogBox&) -> FXuint {
      copiaCampo(sbusquedasocio, clave);
      return 1;
    });
    manda(hija, W::ID_BUSQUEDASOCIO);
    EXPECT_EQ(muestra(hija, "Grupo:"), "LOS ROBLES") << clave;
    EXPECT_EQ(muestra(hija, "Contrato Grupal:"), "1") << clave;
    elige(hija, "Tipo:", 0, W::ID_TIPOPRESTAMO);
    elige(hija, "Garantia:", 0, W::ID_TIPOGARANTIA);
    escribe(hija, "Monto:", kMontos[i]);
    escribe(hija, "Empresa:", "Tejidos del Sur");
    escribe(hija, "A Cubrir en:", "4");
    escribe(hija, "Periodo de Dias:", "30");
    escribe(hija, "Entrega:", comoSeTeclea(entrega).c_str());
    escribe(hija, "1er. Pago:", comoSeTeclea(today()).c_str());
    for (const char* escala : {"Tiempo en domicilio:", "En trabajo-negocio:", "Calificación Buro:"}) {
      auto* lista = campoDe<FXComboBox>(hija, escala);
      ASSERT_NE(lista, nullptr) << escala;
      lista->setCurrentItem(1);
    }
    BloqueDomicilio* trabajo = solicitud->domicilioTrabajo();
    campoDe(trabajo, "          C.P.:")->setText("68000");
    trabajo->handle(trabajo, FXSEL(SEL_COMMAND, BloqueDomicilio::ID_CP), nullptr);
    campoDe(trabajo, "        Calle:")->setText("Juarez 40");
    respuestas.respondeSi();
    manda(hija, W::ID_AGREGAR);
    ASSERT_EQ(vistas(), (Cajas{{"Solicitud", "Registrar ?"}, {"Solicitud", "Transacción exitosa"}})) << clave;

    pulsa(Caja::ID_SOLICITUDPRESTAMO);
    ASSERT_EQ(ventanas().size(), 1u);
    hija = ventanas()[0];
    escribe(hija, "Solicitud:", std::to_string(numero).c_str());
    manda(hija, W::ID_FIND);
    elige(hija, "Resolución:", 2, W::ID_RESOLUCION);
    respuestas.respondeSi();
    manda(hija, W::ID_GENERAPRESTAMO);
    ASSERT_EQ(vistas(), (Cajas{{"Prestamo", "Registrar ?"}, {"Prestamo", "Transacción exitosa"}})) << clave;
    cierraVentanas();
  }

  // The group sheet opened from the menu, the contract found and its kind
  // of payment calculated; the script then works on it.
  void enLaHoja(int tipo, const std::function<void(Pagogrupal_Window&)>& guion) {
    respuestas.alEjecutar([this, tipo, guion](FXDialogBox& dialogo) -> FXuint {
      auto& hoja = dynamic_cast<Pagogrupal_Window&>(dialogo);
      hoja.create();
      busca<FXComboBox>(&hoja)->setCurrentItem(tipo);
      campoDe(&hoja, "Abono:")->setText("0");
      buscaGrupo("ROBLES");
      manda(&hoja, Pagogrupal_Window::ID_BUSCAGRUPO);
      guion(hoja);
      return 0;
    });
    pulsa(Caja::ID_PAGOGRUPAL);
  }
  // "Aplicar el pago": the payment is confirmed, then the cash dialog shows
  // the total beside its caption ("A entregar" on a payout), which changes
  // hands in full. Answers the total the dialog showed.
  std::string aplica(Pagogrupal_Window& hoja, const char* rotulo = "Total") {
    std::string cobrado;
    respuestas.respondeSi();
    respuestas.alEjecutar([&cobrado, rotulo](FXDialogBox& d) -> FXuint {
      auto& pago = dynamic_cast<Pago_Window&>(d);
      pago.create();
      cobrado = muestra(&pago, rotulo);
      teclea(pago.campoImporte(), "99999");
      return 1;
    });
    respuestas.responde(MBOX_CLICKED_OK);
    manda(&hoja, Pagogrupal_Window::ID_APLICAR);
    return cobrado;
  }

  std::string saldos() {
    return consulta("select string_agg(saldoprestamo::text, ' ' order by montoprestamo desc) from prestamos");
  }
  // What the manager's till holds from every voucher that stands, the
  // reversals of a cancelled folio included.
  std::string netoDeCaja() {
    return consulta(
        "select sum(l.debe - l.haber) from movipolizas l join polizas p on p.polizaid = l.referencia_pol"
        " and not p.cancelada where rtrim(l.cuentaid) = '1-01-01-01-00-00-00'");
  }
  // The cash the folio's vouchers took in (debits) and paid out (credits)
  // on the manager's till, among the vouchers that stand.
  std::string cajaDelFolio(const std::string& folio) {
    return consulta(
        "select coalesce(sum(l.debe), 0) || ' ' || coalesce(sum(l.haber), 0) from movipolizas l"
        " join polizas p on p.polizaid = l.referencia_pol and not p.cancelada"
        " where rtrim(l.cuentaid) = '1-01-01-01-00-00-00' and l.referencia_pol in"
        " (select m.polizaid from movicaja m where m.referenciacaja = " +
        folio + ")");
  }
};

// Amounts of 4,000.00, 3,000.00, 2,500.00 and 1,500.50 (11,000.50 in all)
// are paid out whole. The first instalment of each, due today, is a
// quarter of its capital (1,500.50 / 4 = 375.125, so 375.13), 30 days'
// interest at 24 % (2 %: 80.00, 60.00, 50.00, 30.01) with 16 % VAT (12.80,
// 9.60, 8.00, 4.8016 so 4.80), and the insurance 25.00 with VAT 4.00:
// 1,121.80 + 848.60 + 712.00 + 438.94 = 3,121.34; the president adds
// 100.00 of savings, so the till takes 3,221.34. Cancelled, the loans owe
// their whole amounts again, the insurance is unpaid, the savings gone, and
// reversing vouchers leave the till with the disbursement's cash alone.
TEST_F(CaminoGrupalTest, ElGerenteLlevaUnGrupoDelGrupoAlPagoYSuCancelacion) {
  const date entrega = today() - 30;
  formaElGrupo();
  EXPECT_EQ(consulta("select string_agg(s.clavesocioint || ':' || i.cargoid, ' ' order by s.clavesocioint)"
                     " from integrantesgrupo i join socio s using (socioid) join grupo g using (grupoid)"
                     " where g.grupo = 'LOS ROBLES'"),
            "00010000001:1 00010000002:3 00010000003:3 00010000004:3");
  registraContrato(entrega);
  EXPECT_EQ(
      consulta("select contratogrupo || ' ' || tipoprestamoid || ' ' || no_de_amor || ' ' || montogrupal"
               " || ' ' || no_integrantes from contratogrupo"),
      "1 GR 4 11000.50 4");
  for (int i = 0; i < 4; ++i) {
    solicitaYGenera(i, i + 1, entrega);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(consulta("select count(*) || ' ' || sum(montoprestamo) || ' ' || count(distinct contratogrupoid)"
                     " from prestamos where contratogrupoid is not null"),
            "4 11000.50 1");
  EXPECT_EQ(
      consulta("select string_agg(seguro || '+' || interesnormal || '+' || iva, ' ' order by montoprestamo"
               " desc) from amortizaciones a join prestamos p using (prestamoid) where numamortizacion = 1"),
      "25.00+80.00+12.80 25.00+60.00+9.60 25.00+50.00+8.00 25.00+30.01+4.80");

  std::string pagado;
  enLaHoja(kDesembolso, [&](Pagogrupal_Window& hoja) {
    EXPECT_EQ(hoja.campoTotal(0)->getText(), "11,000.50");
    pagado = aplica(hoja, "A entregar");
  });
  EXPECT_EQ(pagado, "11,000.50");
  const std::string desembolso = consulta("select max(folio) from foliogrupal");
  EXPECT_EQ(cajaDelFolio(desembolso), "0.00 11000.50");
  EXPECT_EQ(consulta("select sum(debe) from movipolizas where rtrim(cuentaid) = '1-03-02-01-00-00-00'"),
            "11000.50")
      << "el activo de los prestamos recibe lo entregado";
  EXPECT_EQ(saldos(), "4000.00 3000.00 2500.00 1500.50");
  vistas();

  std::string cobrado;
  enLaHoja(kAbono, [&](Pagogrupal_Window& hoja) {
    EXPECT_EQ(columna(hoja.tablaPagos(), 11),
              (std::vector<std::string>{"00010000001", "00010000002", "00010000003", "00010000004", "", ""}));
    EXPECT_EQ(columna(hoja.tablaPagos(), 2),
              (std::vector<std::string>{"1000.00", "750.00", "625.00", "375.13", "", ""}));
    EXPECT_EQ(columna(hoja.tablaPagos(), 3),
              (std::vector<std::string>{"80.00", "60.00", "50.00", "30.01", "", ""}));
    EXPECT_EQ(columna(hoja.tablaPagos(), 7),
              (std::vector<std::string>{"25.00", "25.00", "25.00", "25.00", "", ""}));
    EXPECT_EQ(columna(hoja.tablaPagos(), 8),
              (std::vector<std::string>{"16.80", "13.60", "12.00", "8.80", "", ""}));
    EXPECT_EQ(hoja.campoTotal(7)->getText(), "3,121.34");
    respuestas.alEjecutar([](FXDialogBox& d) -> FXuint {
      d.create();
      campoDe(&d, "Deposito:")->setText("100");
      return d.handle(&d, FXSEL(SEL_COMMAND, Ahorrogrupo_Window::ID_AGREGAR), nullptr);
    });
    FXTablePos presidenta{0, 5};
    hoja.handle(hoja.tablaPagos(), FXSEL(SEL_DOUBLECLICKED, Pagogrupal_Window::ID_TABLA), &presidenta);
    cobrado = aplica(hoja);
    const std::string folio = muestra(&hoja, "Folio:");
    EXPECT_EQ(cajaDelFolio(folio), "3221.34 0.00");
    EXPECT_EQ(netoDeCaja(), "-7779.16");
    EXPECT_EQ(saldos(), "3000.00 2250.00 1875.00 1125.37");
    EXPECT_EQ(consulta("select sum(seguropagado) || ' ' || sum(abonopagado) || ' ' || sum(interespagado)"
                       " from amortizaciones where numamortizacion = 1"),
              "100.00 2750.13 220.01");
    EXPECT_EQ(consulta("select sum(haber) from movipolizas where rtrim(cuentaid) = '4-03-00-00-00-00-00'"),
              "100.00")
        << "el seguro va a la cuenta de su regla";
    EXPECT_EQ(consulta("select sum(haber) from movipolizas where rtrim(cuentaid) = '2-02-02-00-00-00-00'"),
              "51.20")
        << "el IVA de intereses (35.20) y del seguro (16.00)";
    EXPECT_EQ(consulta("select sum(debe) - sum(haber) from movicaja where tipomovimientoid = 'AH'"),
              "100.00");

    respuestas.alEjecutar([&](FXDialogBox& cancela) -> FXuint {
      cancela.create();
      campoDe(&cancela, "Folio :")->setText(folio.c_str());
      respuestas.respondeSi();
      manda(&cancela, Cancelafoliogrupal_Window::ID_CANCELARMOV);
      EXPECT_EQ(muestra(&cancela, "Total:"), "3,221.34");
      return 0;
    });
    manda(&hoja, Pagogrupal_Window::ID_CANCELA);
  });
  EXPECT_EQ(cobrado, "3,221.34");
  EXPECT_EQ(saldos(), "4000.00 3000.00 2500.00 1500.50");
  EXPECT_EQ(consulta("select sum(seguropagado) + sum(abonopagado) + sum(interespagado) from amortizaciones"),
            "0.00");
  EXPECT_EQ(consulta("select coalesce(sum(l.debe - l.haber), 0) from movipolizas l join polizas p on"
                     " p.polizaid = l.referencia_pol and not p.cancelada where rtrim(l.cuentaid) in"
                     " ('4-03-00-00-00-00-00', '2-02-02-00-00-00-00', '2-01-01-01-00-00-00')"),
            "0.00")
      << "ni seguro, ni IVA, ni ahorro quedan en los libros";
  EXPECT_EQ(netoDeCaja(), "-11000.50") << "la cancelacion devuelve lo cobrado y deja lo entregado";
}

}  // namespace
