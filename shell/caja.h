#ifndef SHELL_CAJA_H
#define SHELL_CAJA_H

#include <fx.h>

#include <vector>

struct Comando;

// The main window: menus, tool bar, function keys, the work area where the
// long-lived windows open, and the status bar with the connection line and
// the clock.
class Caja : public FXMainWindow {
  FXDECLARE(Caja)

public:
  explicit Caja(FXApp* app);
  ~Caja() override;
  Caja(const Caja&) = delete;
  Caja& operator=(const Caja&) = delete;

  void create() override;
  // Writes the connection line from the settings.
  void readRegistry();

  // Clock.
  long onClock(FXObject*, FXSelector, void*);
  // Connection and program.
  long onCmdConectar(FXObject*, FXSelector, void*);
  long onCmdDesconectar(FXObject*, FXSelector, void*);
  long onCmdAbout(FXObject*, FXSelector, void*);
  // Every other command: its row of the command table says what it does.
  long onCmdComando(FXObject*, FXSelector, void*);

  // Command ids, numbered on from the main window's; the gaps are ids no
  // command uses.
  enum {
    ID_ABOUT = FXMainWindow::ID_LAST,
    ID_CONECTAR,
    ID_DESCONECTAR,
    ID_PARAMETROS,
    ID_IMPRESORA,
    ID_SOCIOS,
    ID_CUENTASCONTABLES,
    ID_BANCOS = ID_CUENTASCONTABLES + 2,
    ID_USUARIOS,
    ID_TIPOMOVIMIENTO,
    ID_TIPOPRESTAMOS,
    ID_TIPOGARANTIA,
    ID_ESTADOSCREDITO,
    ID_FINALIDADES,
    ID_TIPOMOVIBANCOS,
    ID_TIPOINVERSION,
    ID_DEPRECIACION = ID_TIPOINVERSION + 7,
    ID_ACTIVOS,
    ID_ACTPOLIZAS,
    ID_MOVENCAJA,
    ID_INTERESESDEVENGADOS,
    ID_RIESGOSCREDITICIOS,
    ID_DIARIOGENERAL,
    ID_MAYORGENERAL,
    ID_BALANZACOMPROBACION,
    ID_LISTADOMOVIMIENTOS,
    ID_PRESTAMOS = ID_LISTADOMOVIMIENTOS + 4,
    ID_SOLICITUDGRUPAL,
    ID_LINEACREDITO,
    ID_MOVIMIENTOBANCO,
    ID_CAJA,
    ID_CONSULTA,
    ID_PAGOGRUPAL,
    ID_CORTECAJA,
    ID_RPTBANCOS,
    ID_RPTPRESTAMOS,
    ID_INVERSION,
    ID_RPTCONSULTAMOV = ID_INVERSION + 3,
    ID_RPTSALDOSPRESTAMOS,
    ID_RPTEDOCTA,
    ID_RPTPOLIZAS,
    ID_RPTEDOBANCO,
    ID_PRECIERRE = ID_RPTEDOBANCO + 2,
    ID_RPTCARTERA,
    ID_PROCAMPO = ID_RPTCARTERA + 2,
    ID_ASESOR,
    ID_RPTINVERSION,
    ID_CAMBIATIPO,
    ID_CIERRE = ID_CAMBIATIPO + 6,
    ID_RPTAHORRO = ID_CIERRE + 3,
    ID_RPTPRESTAMOSXT,
    ID_RPTINVERSIONES,
    ID_RPTSALDOSXFECHA,
    ID_RPTINTERESAHORRO,
    ID_RPTRESUMENCREDITOS,
    ID_RPTRESUMENCAPTACION,
    ID_POLIZACONSOLIDACION,
    ID_DEVENGAINTERESINVERSIONES,
    ID_DEVENGAINTERESAHORROS,
    ID_RPTCATALOGOSOCIO = ID_DEVENGAINTERESAHORROS + 2,
    ID_RPTSOCIOPA,
    ID_RPTPAGOSPROCAMPO,
    ID_RPTPRESPROCAMPO,
    ID_IMPORTAR = ID_RPTPRESPROCAMPO + 2,
    ID_RPTMOVIMIENTOXFECHA = ID_IMPORTAR + 2,
    ID_SOLICITUDPRESTAMO,
    ID_RPTSALCORTE,
    ID_CIERREEJERCICIO,
    ID_RPTSABANA,
    ID_RPTESTADISTICOCTAS,
    ID_RPTINTDEVXTIPO,
    ID_RPTCARTERACREDITICIA,
    ID_RPTCONSULTASOCIO,
    ID_TIPOPROMOCION,
    ID_PROMOCION,
    ID_CONCILIACIONBANCO,
    ID_REINVERSION,
    ID_TASA,
    ID_RECARGOS = ID_TASA + 4,
    ID_MOTIVOBAJA = ID_RECARGOS + 2,
    ID_RPTFOLIOSCANCELADOS = ID_MOTIVOBAJA + 3,
    ID_RPTHISTORIALSOCIOS,
    ID_RPTINVERSIONESPORTIPO,
    ID_BAJA = ID_RPTINVERSIONESPORTIPO + 4,
    ID_SUJETO,
    ID_POLIZADEPRECIACIONCONTABLE = ID_SUJETO + 2,
    ID_POLIZADEPRECIACIONFISCAL,
    ID_GRUPOS = ID_POLIZADEPRECIACIONFISCAL + 4,
    ID_CONSOLIDA = ID_GRUPOS + 2,
    ID_CLOCK = ID_CONSOLIDA + 2,
    ID_CONTRATO,
    ID_CARGOPRESTAMO,
    ID_RPTETIQUETAS,
    // Code-table windows that only the administration client offers in its
    // menus: reachable here by command id.
    ID_UDIS,
    ID_INPC,
    ID_INABIL,
    ID_COLONIA,
    ID_LAST
  };

protected:
  Caja() = default;

private:
  FXIcon* icono(const char** imagen);
  FXMenuPane* menu(const char* titulo, FXuint opciones = 0);
  FXMenuPane* cascada(FXMenuPane* padre, const char* titulo);
  void comando(FXMenuPane* pane, const char* texto, FXSelector id, const char** imagen = nullptr);
  void construyeMenus();
  void construyeBarraHerramientas();
  void construyeBarraEstado();
  void ejecutaLogin();
  void guardaTamanio();
  void ejecuta(const Comando& comando);
  void abreDialogo(const Comando& comando);
  void abreVentana(const Comando& comando);
  void abreDocumento(const Comando& comando);

  FXMDIClient* mdiclient = nullptr;
  FXMDIMenu* mdimenu = nullptr;
  FXToolBarShell* dragshellMenu = nullptr;
  FXMenuBar* menubar = nullptr;
  FXToolBarShell* dragshellHerramientas = nullptr;
  FXToolBar* toolbar = nullptr;
  FXStatusBar* statusbar = nullptr;
  FXTextField* reloj = nullptr;
  FXLabel* lineaConexion = nullptr;
  std::vector<FXMenuPane*> panes;
  std::vector<FXIcon*> iconos;
};

#endif
