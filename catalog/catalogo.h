#ifndef CATALOG_CATALOGO_H
#define CATALOG_CATALOGO_H

#include <map>

#include "catalog/asesor.h"
#include "catalog/calculo.h"
#include "catalog/cargacatalogo.h"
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

// The catalog's own part: the code tables, loaded whole at every login and
// reloaded table by table by the windows that edit them. Maps are keyed by
// the row's position in the loading statement's result (advisers from 1);
// lists keep their rows in the element's own order.
namespace Catalogo {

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

// Address look-ups of the address forms.
void LoadCiudadesXEdo(int estadoMexId);
void LoadColoniaCD(long ciudadMexId);
void LoadColoniaCP(long codigoPostal);

// The rates of one kind of product (0 loans, 1 movements, 2 investments),
// newest first, for the rate browser.
void LoadTasas(int tipo);

// Look-ups and conversions.
cEstados_Credito EstadoCredito(const char* clave);
const char* CantidadConLetra(double importe);
bool Login(const char* usuario, const char* clave);
const char* TimeStampToStr(long segundos);
long StrToTimeStamp(const char* texto);

extern std::map<int, cMonedas> Monedas;
extern std::map<int, cTipo_Garantia> Tipo_Garantia;
extern std::map<int, cEstados_Credito> Estados_Credito;
extern std::map<int, cFinalidades> Finalidades;
extern std::map<int, cEstadoMex> EstadosMex;
extern std::map<int, cCiudadMex> CiudadesMex;
extern std::map<int, cTipoUsuario> TiposUsuarios;
extern std::map<int, cTipoSocio> TiposSocios;
extern std::map<int, cModulo> Modulos;
extern std::map<int, cUsuario> Usuarios;
extern std::map<int, cCalculo> Calculos;
extern std::map<int, cAsesor> Asesores;
extern std::map<int, cUdis> Udis;
extern std::map<int, cInpc> Inpc;
extern std::map<int, cRecargos> Recargos;
extern std::map<int, cTipoAsentamiento> TipoAsentamientos;
extern std::map<int, cInabil> Inabiles;
extern std::map<int, cConceptoScoring> ConceptosScoring;
extern std::map<int, cTasa> Tasas;

extern char CantidadLetra[256];
extern lista<cColonia> Colonias;
extern lista<cMotivoBaja> MotivosBaja;
extern lista<cClasificacionCredito> ClasificacionCreditos;
extern lista<cColonia> ColoniasFiltro;
extern lista<cTipoAcreditadoR> TipoAcreditadosR;
extern lista<cOcupacion> Ocupaciones;

}  // namespace Catalogo

#endif
