/*
 * Describes thirteen code tables and hands each one to a window that edits it in the shared panel.
 * A table joins its texts, a working record, a Catalogo loader, accessors that move values between
 * record and panel, and the catalog container it lists. TablaMapa serves the catalogs kept as maps
 * and TablaLista the three kept as sorted lists. The window constructors only choose a table and,
 * for work windows, a size, a flag and a trace text. Records and tables are file globals, so
 * reopening a window meets the same record again.
 */
#include "catalog/wtablas.h"

#include "catalog/catalogo.h"
#include "catalog/fichacodigo.h"
#include "foundation/engine.h"

namespace {

// The working records, one for each table below. They must stay above the tables, since globals in
// one file are constructed in order of definition and the tables are built from them.
cTipo_Garantia tipo_garantia;
cEstados_Credito estados_credito;
cFinalidades finalidades;
cConceptoScoring conceptoscoring;
cAsesor asesor;
cMonedas moneda;
cMotivoBaja motivobaja;
cClasificacionCredito clasificacioncredito;
cOcupacion ocupacion;
cTipoUsuario tipousuario;
cModulo modulo;
cTipoSocio tiposocio;
cCalculo calculo;

// The texts of a table with a key and notes only: the null label with its two zeros leaves out the
// single-line description. The notes are set by name because they lie beyond the positional values
// given here.
TextosCodigo textosModulo() {
  TextosCodigo t{"Modulo", "Modulo", "Clave", "", "Clave:", 10, nullptr, 0, 0};
  t.etiquetaNotas = "Descripción:";
  // Two rows of 40 columns show the full 80 characters allowed.
  t.filasNotas = 2;
  t.columnasNotas = 40;
  t.maximoNotas = 80;
  return t;
}

// Has both a single-line description and a notes box.
TextosCodigo textosTipoSocio() {
  TextosCodigo t{
      "Socios", "Socios", "Identificación", "Descripciòn", "Identificador:", 2, "Descripcion:", 30, 30};
  t.etiquetaNotas = "Observaciones:";
  t.filasNotas = 4;
  t.columnasNotas = 50;
  // The limit exceeds what the box shows at once: 4 rows of 50 columns are 200 characters, so a
  // text of 254 has to scroll.
  t.maximoNotas = 254;
  return t;
}

// Adds a second single-line text, the formula, below the description; it has no notes.
TextosCodigo textosCalculo() {
  TextosCodigo t{"Formulas de Calculos",
                 "Formulas",
                 "Identificación",
                 "Datos de la Formula",
                 "Identificador:",
                 4,
                 "Descripción:",
                 40,
                 40};
  t.opcionesTexto = JUSTIFY_LEFT;
  // This label goes with the formula accessors in tablaCalculo; the two have to be kept in step.
  t.etiquetaTexto2 = "Formula:";
  t.columnasTexto2 = 60;
  return t;
}

// clang-format off
TablaMapa<cTipo_Garantia> tablaTipoGarantia(
    {{"Tipo de Garantia", "Tipo Garantia", "Identificación", "Datos del Tipo de Garantia",
      "Clave:", 3, "Descripción:", 30, 30},
     tipo_garantia, &Catalogo::LoadTipoGarantia,
     [](const cTipo_Garantia& r) { return FXString(r.getClaveGarantia()); },
     [](cTipo_Garantia& r, const FXString& v) { r.setClaveGarantia(v.text()); },
     [](const cTipo_Garantia& r) { return r.getDescripcionGarantia(); },
     [](cTipo_Garantia& r, const char* v) { r.setDescripcionGarantia(v); }},
    Catalogo::Tipo_Garantia, false);

// The key is text that the user types, which is what the closing false says; it reaches the record
// unconverted.
TablaMapa<cEstados_Credito> tablaEstadosCredito(
    {{"Estados del Credito", "Estado del Credito", "Identificacion", "Datos del estado del credito",
      "Clave:", 3, "Descripción:", 30, 30},
     estados_credito, &Catalogo::LoadEstadosCredito,
     [](const cEstados_Credito& r) { return FXString(r.getClaveEstadoCredito()); },
     [](cEstados_Credito& r, const FXString& v) { r.setClaveEstadoCredito(v.text()); },
     [](const cEstados_Credito& r) { return r.getDescripcionEdoCredito(); },
     [](cEstados_Credito& r, const char* v) { r.setDescripcionEdoCredito(v); }},
    Catalogo::Estados_Credito, false);

// Same shape as the two tables above: a typed text key and one description, with the value, second
// text and notes accessors left out.
TablaMapa<cFinalidades> tablaFinalidades(
    {{"Finalidades", "Finalidades", "Identificación", "Datos de la Finalidad del Credito",
      "Clave:", 3, "Descripción:", 30, 30},
     finalidades, &Catalogo::LoadFinalidades,
     [](const cFinalidades& r) { return FXString(r.getClaveFinalidad()); },
     [](cFinalidades& r, const FXString& v) { r.setClaveFinalidad(v.text()); },
     [](const cFinalidades& r) { return r.getDescripcionFinalidad(); },
     [](cFinalidades& r, const char* v) { r.setDescripcionFinalidad(v); }},
    Catalogo::Finalidades, false);

// The closing true marks a key numbered by the server. The record holds it as a number, so
// claveNumero turns it into text for the panel and FXIntVal turns it back.
TablaMapa<cConceptoScoring> tablaConceptoScoring(
    {{"Concepto Scoring", "Concepto Scoring", "Identificación", "Concepto",
      "Identificador:", 2, "Nombre:", 20, 20},
     conceptoscoring, &Catalogo::LoadConceptosScoring,
     [](const cConceptoScoring& r) { return claveNumero(&cConceptoScoring::getConceptoScoringID, r); },
     [](cConceptoScoring& r, const FXString& v) { r.setConceptoScoringID(FXIntVal(v)); },
     [](const cConceptoScoring& r) { return r.getConceptoScoring(); },
     [](cConceptoScoring& r, const char* v) { r.setConceptoScoring(v); }},
    Catalogo::ConceptosScoring, true);

// Also numbered by the server, though it is shown in a work window instead of a modal dialog.
TablaMapa<cAsesor> tablaAsesor(
    {{"Catalogo de Asesores", "Asesor", "Identificación", "Datos del Asesor",
      "Identificador:", 2, "Asesor:", 50, 50},
     asesor, &Catalogo::LoadAsesor,
     [](const cAsesor& r) { return claveNumero(&cAsesor::getAsesorID, r); },
     [](cAsesor& r, const FXString& v) { r.setAsesorID(FXIntVal(v)); },
     [](const cAsesor& r) { return r.getNomAsesor(); },
     [](cAsesor& r, const char* v) { r.setNomAsesor(v); }},
    Catalogo::Asesores, true);

TablaMapa<cMonedas> tablaMonedas(
    {{"Catalogo de Monedas", "Monedas", "Identificación", "Datos de la Moneda",
      "Moneda:", 2, "Descripción:", 30, 30, "Valor :"},
     moneda, &Catalogo::LoadMonedas,
     [](const cMonedas& r) { return FXString(r.getMonedaID()); },
     [](cMonedas& r, const FXString& v) { r.setMonedaID(v.text()); },
     [](const cMonedas& r) { return r.getMonedaDescri(); },
     [](cMonedas& r, const char* v) { r.setMonedaDescri(v); },
     [](const cMonedas& r) { return static_cast<double>(r.getMonedaValor()); },
     [](cMonedas& r, double v) { r.setMonedaValor(static_cast<float>(v)); }},
    Catalogo::Monedas, false);

// A typed text key again, so the table closes with false.
TablaMapa<cTipoUsuario> tablaTipoUsuario(
    {{"Tipo de Usuarios", "Tipo Usuario", "Identificador", "Descripción",
      "Identificador:", 3, "Descripción:", 20, 20},
     tipousuario, &Catalogo::LoadTiposUsuarios,
     [](const cTipoUsuario& r) { return FXString(r.getTipoUsuarioID()); },
     [](cTipoUsuario& r, const FXString& v) { r.setTipoUsuarioID(v.text()); },
     [](const cTipoUsuario& r) { return r.getDescripcionTipoUsuario(); },
     [](cTipoUsuario& r, const char* v) { r.setDescripcionTipoUsuario(v); }},
    Catalogo::TiposUsuarios, false);

// Accessors are matched by position: after the key come the pairs for text, value, second text and
// notes. The six nulls skip the first three pairs so that the description lands in the notes;
// dropping one would shift it into another field. The last getter returns the description once
// more.
TablaMapa<cModulo> tablaModulo(
    {textosModulo(), modulo, &Catalogo::LoadModulos,
     [](const cModulo& r) { return FXString(r.getClaveModulo()); },
     [](cModulo& r, const FXString& v) { r.setClaveModulo(v.text()); },
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     [](const cModulo& r) { return r.getDescriModulo(); },
     [](cModulo& r, const char* v) { r.setDescriModulo(v); },
     [](const cModulo& r) { return r.getDescriModulo(); }},
    Catalogo::Modulos, false);

// Four nulls skip the value and second text pairs, which puts the observations in the notes box
// that textosTipoSocio describes.
TablaMapa<cTipoSocio> tablaTipoSocio(
    {textosTipoSocio(), tiposocio, &Catalogo::LoadTiposSocios,
     [](const cTipoSocio& r) { return FXString(r.getTipoSocioID()); },
     [](cTipoSocio& r, const FXString& v) { r.setTipoSocioID(v.text()); },
     [](const cTipoSocio& r) { return r.getDescriTipoSocio(); },
     [](cTipoSocio& r, const char* v) { r.setDescriTipoSocio(v); },
     nullptr, nullptr, nullptr, nullptr,
     [](const cTipoSocio& r) { return r.getObservaciones(); },
     [](cTipoSocio& r, const char* v) { r.setObservaciones(v); }},
    Catalogo::TiposSocios, false);

// Two nulls skip only the value, so the formula takes the second text's place. The key passes
// through FXlong in both conversions, so its text is not cut at the 32-bit limit: 3000000000 stays
// as typed. The server numbers it, hence the closing true.
TablaMapa<cCalculo> tablaCalculo(
    {textosCalculo(), calculo, &Catalogo::LoadCalculos,
     [](const cCalculo& r) { return FXStringVal(static_cast<FXlong>(r.getCalculoID())); },
     [](cCalculo& r, const FXString& v) { r.setCalculoID(FXLongVal(v)); },
     [](const cCalculo& r) { return r.getDescripcionCalculo(); },
     [](cCalculo& r, const char* v) { r.setDescripcionCalculo(v); },
     nullptr, nullptr,
     [](const cCalculo& r) { return r.getFormula(); },
     [](cCalculo& r, const char* v) { r.setFormula(v); }},
    Catalogo::Calculos, true);

// A TablaLista takes no closing flag for who numbers the key. The two nulls among the texts stand
// where the map tables give their group titles.
TablaLista<cMotivoBaja> tablaMotivoBaja(
    {{"Motivos Baja", "Motivos", nullptr, nullptr, "Identificador:", 4, "Descripcion:", 30, 29},
     motivobaja, &Catalogo::LoadMotivosBaja,
     [](const cMotivoBaja& r) { return claveNumero(&cMotivoBaja::getMotivoBajaID, r); },
     [](cMotivoBaja& r, const FXString& v) { r.setMotivoBajaID(FXIntVal(v)); },
     [](const cMotivoBaja& r) { return r.getDescripcionMotivo(); },
     [](cMotivoBaja& r, const char* v) { r.setDescripcionMotivo(v); }},
    Catalogo::MotivosBaja);

TablaLista<cClasificacionCredito> tablaClasificacionCredito(
    {{"Clasificacion de Creditos", "Calsificacion de Creditos", nullptr, nullptr,
      "Identificador:", 4, "Descripcion:", 30, 29},
     clasificacioncredito, &Catalogo::LoadClasificacionCreditos,
     [](const cClasificacionCredito& r) {
       // The getter is passed as a member pointer, so claveNumero can serve any record class with
       // a numeric key.
       return claveNumero(&cClasificacionCredito::getClasificacionCreditoID, r);
     },
     [](cClasificacionCredito& r, const FXString& v) { r.setClasificacionCreditoID(FXIntVal(v)); },
     [](const cClasificacionCredito& r) { return r.getDescripcion(); },
     [](cClasificacionCredito& r, const char* v) { r.setDescripcion(v); }},
    Catalogo::ClasificacionCreditos);

// Follows the same list pattern, with the occupation's name as its description.
TablaLista<cOcupacion> tablaOcupacion(
    {{"Ocupacions", "Ocupacions", nullptr, nullptr, "Identificador:", 4, "Ocupacion:", 30, 30},
     ocupacion, &Catalogo::LoadOcupaciones,
     [](const cOcupacion& r) { return claveNumero(&cOcupacion::getOcupacionID, r); },
     [](cOcupacion& r, const FXString& v) { r.setOcupacionID(FXIntVal(v)); },
     [](const cOcupacion& r) { return r.getOcupacion(); },
     [](cOcupacion& r, const char* v) { r.setOcupacion(v); }},
    Catalogo::Ocupaciones);
// clang-format on

constexpr int kBanderaMapa = 1;
// Shared by the three list windows, while the two map windows use the other number.
constexpr int kBanderaLista = 99;

}  // namespace

// The modal dialogs take only an owner and their table; size, flag and trace are arguments of the
// work windows alone.
Tipo_Garantia_Window::Tipo_Garantia_Window(FXWindow* duenio) : DialogoCodigo(duenio, tablaTipoGarantia) {}
Estados_Credito_Window::Estados_Credito_Window(FXWindow* duenio)
    : DialogoCodigo(duenio, tablaEstadosCredito) {}
Finalidades_Window::Finalidades_Window(FXWindow* duenio) : DialogoCodigo(duenio, tablaFinalidades) {}
TipoUsuario_Window::TipoUsuario_Window(FXWindow* duenio) : DialogoCodigo(duenio, tablaTipoUsuario) {}
Modulo_Window::Modulo_Window(FXWindow* duenio) : DialogoCodigo(duenio, tablaModulo) {}
TipoSocio_Window::TipoSocio_Window(FXWindow* duenio) : DialogoCodigo(duenio, tablaTipoSocio) {}
// This dialog and the next are the modal ones whose keys come from the server.
Calculo_Window::Calculo_Window(FXWindow* duenio) : DialogoCodigo(duenio, tablaCalculo) {}
ConceptoScoring_Window::ConceptoScoring_Window(FXWindow* duenio)
    : DialogoCodigo(duenio, tablaConceptoScoring) {}

// The map windows pass null in place of a trace text.
Asesor_Window::Asesor_Window(FXMDIClient* area, FXMDIMenu* menu)
    : VentanaCodigo(area, menu, tablaAsesor, 620, 205, kBanderaMapa, nullptr) {}
Monedas_Window::Monedas_Window(FXMDIClient* area, FXMDIMenu* menu)
    : VentanaCodigo(area, menu, tablaMonedas, 620, 205, kBanderaMapa, nullptr) {}
// The list windows are smaller than the map ones, 550 by 170 against 620 by 205, and pass a trace
// text of their own.
MotivoBaja_Window::MotivoBaja_Window(FXMDIClient* area, FXMDIMenu* menu)
    : VentanaCodigo(area, menu, tablaMotivoBaja, 550, 170, kBanderaLista,
                    "terminando creacion frm motivobaja") {}
ClasificacionCredito_Window::ClasificacionCredito_Window(FXMDIClient* area, FXMDIMenu* menu)
    : VentanaCodigo(area, menu, tablaClasificacionCredito, 550, 170, kBanderaLista,
                    "terminando creacion frm clasificacioncredito") {}
Ocupacion_Window::Ocupacion_Window(FXMDIClient* area, FXMDIMenu* menu)
    : VentanaCodigo(area, menu, tablaOcupacion, 550, 170, kBanderaLista,
                    "terminando creacion frm ocupacion") {}
