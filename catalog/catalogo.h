#ifndef CATALOG_CATALOGO_H
#define CATALOG_CATALOGO_H

#include <map>
#include <string>

#include "accounting/catalogo_ctas.h"
#include "accounting/polizas.h"
#include "catalog/asesor.h"
#include "catalog/calculo.h"
#include "catalog/ciudadmex.h"
#include "catalog/clasificacioncredito.h"
#include "catalog/colonia.h"
#include "catalog/conceptoscoring.h"
#include "catalog/estadomex.h"
#include "catalog/estados_credito.h"
#include "catalog/finalidades.h"
#include "catalog/inabil.h"
#include "catalog/inpc.h"
#include "catalog/modulo.h"
#include "catalog/monedas.h"
#include "catalog/motivobaja.h"
#include "catalog/ocupacion.h"
#include "catalog/recargos.h"
#include "catalog/tasa.h"
#include "catalog/tipo_garantia.h"
#include "catalog/tipoacreditador.h"
#include "catalog/tipoasentamiento.h"
#include "catalog/tiposocio.h"
#include "catalog/tipousuario.h"
#include "catalog/udis.h"
#include "catalog/usuario.h"
#include "foundation/lista.h"
#include "groups/grupo.h"
#include "loans/prestamo.h"
#include "loans/tipoprestamo.h"
#include "members/direccionesdetalle.h"
#include "members/sociocaja.h"
#include "members/sujeto.h"
#include "members/telefonosdetalle.h"
#include "savings/tipoinversion.h"
#include "savings/tipomovimiento.h"

// The program-wide cache of the code tables, loaded whole at every login and
// reloaded table by table by the windows that edit them. Maps are keyed by
// the row's position in the loading statement's result (advisers from 1);
// lists keep their rows in the element's own order.
class Catalogo {
public:
  Catalogo() = default;
  Catalogo(const Catalogo&) = delete;
  Catalogo& operator=(const Catalogo&) = delete;

  static void setLoad(bool valor) { bLoad = valor; }
  void Load();

  // Code tables.
  void LoadCuentas();
  void LoadMonedas();
  void LoadTipoGarantia();
  void LoadEstadosCredito();
  void LoadFinalidades();
  void LoadEstadosMex();
  void LoadCiudadesMex();
  void LoadTiposUsuarios();
  void LoadTiposSocios();
  void LoadModulos();
  void LoadUsuarios();
  void LoadCalculos();
  void LoadColonias();
  void LoadAsesor();
  void LoadMotivosBaja();
  void LoadClasificacionCreditos();
  void LoadUdis();
  void LoadInpc();
  void LoadRecargos();
  void LoadTipoAcreditadosR();
  void LoadTipoAsentamientos();
  void LoadInabiles();
  void LoadOcupaciones();
  void LoadConceptosScoring();
  void LoadTipoPrestamo();
  void LoadTipoMovimiento();
  void LoadTipoInversiones();
  void LoadGrupos();

  // Address look-ups of the address forms.
  void LoadCiudadesXEdo(int estadoMexId);
  void LoadColoniaCD(long ciudadMexId);
  void LoadColoniaCP(long codigoPostal);

  // Result sets of the voucher search and the trial balance.
  void LoadPolizas(date fecha, const char* texto);
  void LoadRptBalanza(const char* desde, const char* hasta, int ejercicio, int periodo);
  void LoadRptBalanzaC(int ejercicio, int periodo);
  void LoadRptBalanza2(const char* desde, const char* hasta, int ejercicio, int periodo);
  void LoadRptBalanzaC2(int ejercicio, int periodo);

  // Rows of the member and person searches and of a member's extra phones
  // and addresses. The phone and address loaders run the statement their
  // caller composed.
  void LoadSociosCajaF(const char* filtro);
  void LoadSujetos(const char* filtro);
  void LoadTelefonosadicional(const std::string& sentencia);
  void LoadDireccionesadicional(const std::string& sentencia);
  // The rates of one kind of product (0 loans, 1 movements, 2 investments),
  // newest first, for the rate browser.
  void LoadTasas(int tipo);
  // A member's loans, for the loan look-up.
  void LoadPrestamosSocio(const char* claveSocio);
  // The login's step for the extra addresses: no member is open yet.
  void VaciaDireccionesadicional();

  // Look-ups and conversions.
  bool EsAfectable(const char* cuenta);
  cCatalogo_Ctas Cuenta(const char* cuenta);
  cEstados_Credito EstadoCredito(const char* clave);
  // The loaded type of that key, as stored (padded to three); null when the
  // catalog doesn't hold it.
  const cTipoPrestamo* TipoDePrestamo(const char* clave);
  const char* CantidadConLetra(double importe);
  bool Login(const char* usuario, const char* clave);
  const char* TimeStampToStr(long segundos);
  long StrToTimeStamp(const char* texto);

  static bool bLoad;
  static std::map<int, cCatalogo_Ctas> Catalogo_Ctas;
  static std::map<int, cMonedas> Monedas;
  static std::map<int, cTipo_Garantia> Tipo_Garantia;
  static std::map<int, cEstados_Credito> Estados_Credito;
  static std::map<int, cFinalidades> Finalidades;
  static std::map<int, cEstadoMex> EstadosMex;
  static std::map<int, cCiudadMex> CiudadesMex;
  static std::map<int, cTipoUsuario> TiposUsuarios;
  static std::map<int, cTipoSocio> TiposSocios;
  static std::map<int, cModulo> Modulos;
  static std::map<int, cUsuario> Usuarios;
  static std::map<int, cCalculo> Calculos;
  static std::map<int, cSujeto> Sujetos;
  static std::map<int, cAsesor> Asesores;
  static std::map<int, cUdis> Udis;
  static std::map<int, cInpc> Inpc;
  static std::map<int, cRecargos> Recargos;
  static std::map<int, cTipoAsentamiento> TipoAsentamientos;
  static std::map<int, cInabil> Inabiles;
  static std::map<int, cConceptoScoring> ConceptosScoring;
  static std::map<int, cSocioCaja> SociosCaja;
  static std::map<int, cTelefonosadicional> Telefonosadicional;
  static std::map<int, cDireccionesadicional> Direccionesadicional;
  static std::map<int, cTipoPrestamo> TipoPrestamo;
  static std::map<int, cTasa> Tasas;
  static std::map<int, cTipoMovimiento> TipoMovimiento;
  static std::map<int, cTipoInversion> TipoInversiones;

  long ActualizacionSocios = 0;
  char CantidadLetra[256] = "";
  lista<cPolizas> Polizas;
  lista<cPrestamo> PrestamosSocio;
  lista<cCatalogo_Ctas> RptBalanza;
  lista<cCatalogo_Ctas> RptBalanza2;
  lista<cColonia> Colonias;
  lista<cMotivoBaja> MotivosBaja;
  lista<cClasificacionCredito> ClasificacionCreditos;
  lista<cColonia> ColoniasFiltro;
  lista<cTipoAcreditadoR> TipoAcreditadosR;
  lista<cOcupacion> Ocupaciones;
  lista<cGrupo> Grupos;
};

extern Catalogo catalogo;

#endif
