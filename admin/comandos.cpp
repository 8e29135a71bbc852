/*
 * Ties the window's command ids to what they start. A row made with propio names a command and has
 * no window type; a row made with mdi adds a number and a ventana<> instance, and one made with
 * modal a dialogo<> instance. To add a window, its id goes in Caja's enum, before ID_LAST so that
 * the message map's range covers it, and its row goes here. Only the id tells rows apart: "0217"
 * stands in three of them, and the numbers 1 and 99 repeat among the mdi rows.
 */
#include "admin/comandos.h"

#include "admin/caja.h"
#include "admin/wgrupo.h"
#include "admin/wtasainteres.h"
#include "admin/wtipotasainteres.h"
#include "admin/wusuario.h"
#include "banks/wbanco.h"
#include "banks/wtipomovibanco.h"
#include "catalog/wgeografia.h"
#include "catalog/windices.h"
#include "catalog/wtablas.h"
#include "loans/wtasa.h"
#include "loans/wtipoprestamo.h"
#include "reports/wrptconsultasocio.h"
#include "savings/wtipoinversion.h"
#include "savings/wtipomovimiento.h"
#include "savings/wtipopromocion.h"

namespace admin {

namespace {

// clang-format off
const std::vector<Comando> comandos = {
  // Inicio
  propio(Caja::ID_CONECTAR,          "onCmdConectar",         nullptr),
  propio(Caja::ID_DESCONECTAR,       "onCmdDesconectar",      "0102"),
  propio(Caja::ID_PERMITIROP,        "onCmdPermitirop",       nullptr),
  // Catalogos
  mdi(Caja::ID_MONEDAS,              "onCmdMonedas",          "0203", 1, ventana<Monedas_Window>),
  mdi(Caja::ID_BANCOS,               "onCmdBancos",           "0204", 2, ventana<Banco_Window>),
  mdi(Caja::ID_TIPOMOVIBANCOS,       "onCmdTipoMoviBancos",   "0205", 3, ventana<TipoMoviBanco_Window>),
  mdi(Caja::ID_TIPOMOVIMIENTO,       "onCmdTipoMovimiento",   "0207", 5, ventana<TipoMovimiento_Window>),
  mdi(Caja::ID_TIPOINVERSION,        "onCmdTipoInversion",    "0212", 10, ventana<TipoInversion_Window>),
  // Catalogos > Prestamos
  mdi(Caja::ID_TIPOPRESTAMOS,        "onCmdTipoPrestamos",    "0208", 6, ventana<TipoPrestamo_Window>),
  modal(Caja::ID_ESTADOSCREDITO,     "onCmdEstadosCredito",   "0210", dialogo<Estados_Credito_Window>),
  modal(Caja::ID_FINALIDADES,        "onCmdFinalidades",      "0211", dialogo<Finalidades_Window>),
  modal(Caja::ID_TIPOGARANTIA,       "onCmdTipoGarantia",     "0209", dialogo<Tipo_Garantia_Window>),
  modal(Caja::ID_TASAINTERES,        "onCmdTasaInteres",      "0217", dialogo<TasaInteres_Window>),
  modal(Caja::ID_TIPOTASAINTERES,    "onCmdTipoTasaInteres",  "0217", dialogo<TipoTasaInteres_Window>),
  // Catalogos > Socios
  modal(Caja::ID_TIPOSOCIOS,         "onCmdTipoSocios",       "0217", dialogo<TipoSocio_Window>),
  mdi(Caja::ID_OCUPACIONES,          "onCmdOcupaciones",      "0450", 99, ventana<Ocupacion_Window>),
  mdi(Caja::ID_MOTIVOBAJA,           "onCmdMotivoBaja",       "MOTIVOBAJA", 99, ventana<MotivoBaja_Window>),
  // Catalogos > Seguridad
  mdi(Caja::ID_USUARIOS,             "onCmdUsuarios",         "0206", 4, ventana<Usuario_Window>),
  modal(Caja::ID_TIPOUSUARIOS,       "onCmdTipoUsuarios",     "0216", dialogo<TipoUsuario_Window>),
  modal(Caja::ID_MODULOS,            "onCmdModulos",          "0215", dialogo<Modulo_Window>),
  // Catalogos > Contables
  mdi(Caja::ID_INPC,                 "onCmdInpc",             "0428", 1, ventana<Inpc_Window>),
  mdi(Caja::ID_UDIS,                 "onCmdUdis",             "0427", 1, ventana<Udis_Window>),
  mdi(Caja::ID_RECARGOS,             "onCmdRecargos",         "0429", 1, ventana<Recargos_Window>),
  // Catalogos > Otros
  modal(Caja::ID_CALCULOS,           "onCmdCalculos",         "0218", dialogo<Calculo_Window>),
  mdi(Caja::ID_TIPOPROMOCION,        "onCmdTipoPromocion",    "0420", 91, ventana<TipoPromocion_Window>),
  mdi(Caja::ID_TASA,                 "onCmdTasa",             "0424", 94, ventana<Tasa_Window>),
  mdi(Caja::ID_INABILES,             "onCmdInabiles",         "0448", 1, ventana<Inabil_Window>),
  modal(Caja::ID_CONCEPTOSCORING,    "onCmdConceptoScoring",  "0452", dialogo<ConceptoScoring_Window>),
  // Ayuda
  propio(Caja::ID_ABOUT,             "onCmdAbout",            nullptr),

  // Commands without a menu entry.
  modal(Caja::ID_ESTADOSMEX,         "onCmdEstadosMex",       "0213", dialogo<EstadoMex_Window>),
  modal(Caja::ID_CIUDADESMEX,        "onCmdCiudadesMex",      "0214", dialogo<CiudadMex_Window>),
  modal(Caja::ID_SUJETO,             "onCmdSujeto",           "0442", dialogo<Sujeto_Window>),
  mdi(Caja::ID_GRUPOS,               "onCmdGrupos",           "0449", 99, ventana<Grupo_Window>),
};
// clang-format on

}  // namespace

// Hands out the table itself, not a copy, and callers can only read it. The vector is built during
// static initialization, so it is ready when main creates the window, but another file's static
// initializer could run before it and must not call this. Rows have to be searched by id, since
// their position follows the menus and not the enum: ID_USUARIOS is ID_PERMITIROP + 3, yet its row
// stands 15 places after that one, at index 17 against index 2.
const std::vector<Comando>& tablaComandos() { return comandos; }

}  // namespace admin
