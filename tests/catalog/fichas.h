/*
 * Supplies test data and small operations for catalog records through one set of static names, so
 * a test template can work with Ficha<R> without knowing the record type. Three templates cover
 * the common shapes (text key with description, drawn id with text, year and month with a value),
 * and the remaining records spell everything out. A record with references needs prepara before it
 * is stored; llena then fills it, cambia alters it, copiaClave carries its key over and campos
 * turns it into text for comparison. The statements in busqueda must stay in step with the key
 * that claveCorta sets.
 */
#ifndef TESTS_CATALOG_FICHAS_H
#define TESTS_CATALOG_FICHAS_H

// What the shared record tests know of each code-table record: two different
// complete records (the first with an apostrophe in a text, and sorting
// before the second), a change of every field but the key, how to carry the
// key to another record, every field as text, a key and the look-up it sends,
// the statement the catalog reads every row with, and the Check messages in
// order with what makes the record pass each one.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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
#include "catalog/monedas.h"
#include "catalog/motivobaja.h"
#include "catalog/ocupacion.h"
#include "catalog/recargos.h"
#include "catalog/tasa.h"
#include "catalog/tipo_garantia.h"
#include "catalog/tipoacreditador.h"
#include "catalog/tipoasentamiento.h"
#include "catalog/tiposocio.h"
#include "catalog/udis.h"
#include "foundation/engine.h"
#include "support/basedatos.h"
#include "support/pasoscheck.h"

using Campos = std::vector<std::string>;

// Fixes four decimals so that values compare as text without rounding noise: 134.065 gives
// "134.0650", and the float 18.35f, slightly off once widened to double, still gives "18.3500".
// Differences beyond the fourth decimal mostly vanish. snprintf cuts the text at 39 characters
// instead of overrunning the buffer.
inline std::string numero(double x) {
  char texto[40];
  std::snprintf(texto, sizeof texto, "%.4f", x);
  return texto;
}

// Defaults for records that need no referred rows or have no numbers to spoil. Nothing is virtual:
// a specialization replaces a default by declaring the same name, so calls must go through
// Ficha<R>, as a call through FichaBase would reach the empty version.
struct FichaBase {
  // Rows the record refers to, with ids the server will not draw soon.
  static void prepara() {}
  // Values that fail the Check tests of numbers.
  template <class R>
  static void invalida(R&) {}
};

// Declared without a body on purpose of the language rule that follows: using Ficha with a record
// type that has no specialization fails to compile instead of running with empty data.
template <class R>
struct Ficha;

// A text key the user gives and a description.
template <class R, auto SetClave, auto GetClave, auto SetTexto, auto GetTexto>
struct FichaClaveTexto : FichaBase {
  // Zero selects the first record and every other number the second. The setters arrive as
  // pointers to members, hence the (r.*SetClave) form. Both the keys and the texts put the first
  // record ahead: AB before CD, Garantia before Prendaria.
  static void llena(R& r, int n) {
    (r.*SetClave)(n == 0 ? "AB" : "CD");
    (r.*SetTexto)(n == 0 ? "Garantia de O'Brien" : "Prendaria");
  }
  // The key stays untouched, so the changed record still designates the same row.
  static void cambia(R& r) { (r.*SetTexto)("Descripcion nueva"); }
  // The source comes first and the destination second. Just the key moves; the other fields of the
  // destination keep what they had.
  static void copiaClave(const R& de, R& a) { (a.*SetClave)((de.*GetClave)()); }
  static Campos campos(const R& r) { return {(r.*GetClave)(), (r.*GetTexto)()}; }
  // A key of one character, shorter than the two that llena uses. The busqueda of the records
  // built on this template shows it filled with blanks to three places, 'A  '.
  static void claveCorta(R& r) { (r.*SetClave)("A"); }
  // The order is part of the data: each entry pairs the message expected while something is
  // missing with the setter that supplies it. Once the first step has set "AB", the description is
  // the next thing to be missed.
  static std::vector<PasoCheck<R>> pasos() {
    return {{"No se especifico la clave", [](R& r) { (r.*SetClave)("AB"); }},
            {"No ha especificado la descripción", [](R& r) { (r.*SetTexto)("Hipotecaria"); }}};
  }
};

// An id the server draws and a text.
template <class R, auto SetId, auto GetId, auto SetTexto, auto GetTexto>
struct FichaIdTexto : FichaBase {
  // Leaves the id alone, because the server draws it when the row is added. A test that needs the
  // id has to take it from the record afterwards.
  static void llena(R& r, int n) { (r.*SetTexto)(n == 0 ? "Ruta de O'Brien" : "Zona sur"); }
  static void cambia(R& r) { (r.*SetTexto)("Cambiado"); }
  static void copiaClave(const R& de, R& a) { (a.*SetId)((de.*GetId)()); }
  static Campos campos(const R& r) { return {std::to_string((r.*GetId)()), (r.*GetTexto)()}; }
  // The same 7 is written into the busqueda of each record built on this template, so the two must
  // change together.
  static void claveCorta(R& r) { (r.*SetId)(7); }
  // The message differs by record, so it comes from Ficha<R>::mensaje, which a specialization
  // built on this template must define. Naming the derived type here works because a member body
  // of a template is instantiated only when used, when that specialization is already complete.
  static std::vector<PasoCheck<R>> pasos() {
    return {{Ficha<R>::mensaje, [](R& r) { (r.*SetTexto)("Texto"); }}};
  }
};

// A year and month and the value of that month.
template <class R, auto SetValor, auto GetValor>
struct FichaPeriodo : FichaBase {
  // The two records share the year and differ in month, so the month alone decides their order: 3
  // before 4. The values run the other way, 134.065 and then 1.5.
  static void llena(R& r, int n) {
    r.setAno(2024);
    r.setMes(n == 0 ? 3 : 4);
    (r.*SetValor)(n == 0 ? 134.065 : 1.5);
  }
  // Zero is a legitimate value, the same one that the last step of pasos uses to pass. In campos
  // it reads "0.0000", and year and month stay as they were.
  static void cambia(R& r) { (r.*SetValor)(0); }
  // The key has two parts; copying one without the other would point at a different month.
  static void copiaClave(const R& de, R& a) {
    a.setAno(de.getAno());
    a.setMes(de.getMes());
  }
  static Campos campos(const R& r) {
    return {std::to_string(r.getAno()), std::to_string(r.getMes()), numero((r.*GetValor)())};
  }
  // The same period as the first record of llena, and the one written as (2024,3) in the busqueda
  // of both records built on this template.
  static void claveCorta(R& r) {
    r.setAno(2024);
    r.setMes(3);
  }
  // Spoils all three fields at once, so each step of pasos has one negative number to replace, in
  // the order year, month, value.
  static void invalida(R& r) {
    r.setAno(-1);
    r.setMes(-1);
    (r.*SetValor)(-1);
  }
  static std::vector<PasoCheck<R>> pasos() {
    return {{"No se ha especificado el Año", [](R& r) { r.setAno(2024); }},
            {"No se ha especificado el Mes", [](R& r) { r.setMes(3); }},
            {Ficha<R>::mensaje, [](R& r) { (r.*SetValor)(0); }}};
  }
};

template <>
struct Ficha<cMonedas> : FichaBase {
  static constexpr const char* nombre = "Monedas";
  // The key "M" from claveCorta appears here filled to two places with a blank.
  static constexpr const char* busqueda = "SELECT * FROM spsmoneda('M ');";
  // A key of blanks asks for all the rows instead of one; the records with a number as key use 0
  // for this.
  static constexpr const char* todas = "SELECT * FROM spsmoneda('  ');";
  static void llena(cMonedas& r, int n) {
    r.setMonedaID(n == 0 ? "DL" : "EU");
    r.setMonedaDescri(n == 0 ? "Dólar de O'Higgins" : "Euro");
    // The f suffix makes these float values. numero rounds away the error that appears when they
    // widen to double, so 21.2f reads "21.2000".
    r.setMonedaValor(n == 0 ? 18.35f : 21.2f);
  }
  // The currency key is left alone; description and value both change, the value to zero, which
  // the last step of pasos accepts.
  static void cambia(cMonedas& r) {
    r.setMonedaDescri("Dólar");
    r.setMonedaValor(0);
  }
  static void copiaClave(const cMonedas& de, cMonedas& a) { a.setMonedaID(de.getMonedaID()); }
  static Campos campos(const cMonedas& r) {
    return {r.getMonedaID(), r.getMonedaDescri(), numero(r.getMonedaValor())};
  }
  static void claveCorta(cMonedas& r) { r.setMonedaID("M"); }
  // Only the value can fail a test of numbers here. Key and description are left to the first two
  // steps of pasos.
  static void invalida(cMonedas& r) { r.setMonedaValor(-1); }
  static std::vector<PasoCheck<cMonedas>> pasos() {
    return {{"No se especifico la clave", [](cMonedas& r) { r.setMonedaID("MX"); }},
            {"No ha especificado la descripción", [](cMonedas& r) { r.setMonedaDescri("Peso"); }},
            {"El valor de la moneda no puede ser negativo", [](cMonedas& r) { r.setMonedaValor(0); }}};
  }
};

// The template takes key setter, key getter, text setter and text getter, in that order. Its
// parameters are plain auto, so the names are not checked against their roles, and a swapped pair
// could compile and compare the wrong fields.
template <>
struct Ficha<cTipo_Garantia>
    : FichaClaveTexto<cTipo_Garantia, &cTipo_Garantia::setClaveGarantia, &cTipo_Garantia::getClaveGarantia,
                      &cTipo_Garantia::setDescripcionGarantia, &cTipo_Garantia::getDescripcionGarantia> {
  static constexpr const char* nombre = "TipoGarantia";
  static constexpr const char* busqueda = "SELECT * FROM spstipo_garantia('A  ');";
  static constexpr const char* todas = "SELECT * FROM spstipo_garantia('  ');";
};

template <>
struct Ficha<cEstados_Credito>
    : FichaClaveTexto<cEstados_Credito, &cEstados_Credito::setClaveEstadoCredito,
                      &cEstados_Credito::getClaveEstadoCredito, &cEstados_Credito::setDescripcionEdoCredito,
                      &cEstados_Credito::getDescripcionEdoCredito> {
  static constexpr const char* nombre = "EstadosCredito";
  // The blanks belong to the look-up text: claveCorta sets "A" and the statement carries it as
  // three places.
  static constexpr const char* busqueda = "SELECT * FROM spsestados_credito('A  ');";
  static constexpr const char* todas = "SELECT * FROM spsestados_credito('  ');";
};

template <>
struct Ficha<cFinalidades>
    : FichaClaveTexto<cFinalidades, &cFinalidades::setClaveFinalidad, &cFinalidades::getClaveFinalidad,
                      &cFinalidades::setDescripcionFinalidad, &cFinalidades::getDescripcionFinalidad> {
  static constexpr const char* nombre = "Finalidades";
  static constexpr const char* busqueda = "SELECT * FROM spsfinalidades('A  ');";
  // Two blanks stand for no particular key and read every row, although the look-up above uses
  // three places.
  static constexpr const char* todas = "SELECT * FROM spsfinalidades('  ');";
};

template <>
struct Ficha<cAsesor> : FichaIdTexto<cAsesor, &cAsesor::setAsesorID, &cAsesor::getAsesorID,
                                     &cAsesor::setNomAsesor, &cAsesor::getNomAsesor> {
  static constexpr const char* nombre = "Asesor";
  static constexpr const char* busqueda = "SELECT * FROM spsasesor(7);";
  // Zero stands for all rows. The id in claveCorta is therefore a nonzero number, or its look-up
  // would be the same statement as this one.
  static constexpr const char* todas = "SELECT * FROM spsasesor(0);";
  static constexpr const char* mensaje = "No ha especificado el nombre del asesor";
};

template <>
struct Ficha<cMotivoBaja>
    : FichaIdTexto<cMotivoBaja, &cMotivoBaja::setMotivoBajaID, &cMotivoBaja::getMotivoBajaID,
                   &cMotivoBaja::setDescripcionMotivo, &cMotivoBaja::getDescripcionMotivo> {
  static constexpr const char* nombre = "MotivoBaja";
  static constexpr const char* busqueda = "SELECT * FROM spsmotivobaja(7);";
  static constexpr const char* todas = "SELECT * FROM spsmotivobaja(0);";
  // Picked up by the single step of FichaIdTexto, which expects it until the text has been set.
  static constexpr const char* mensaje = "No se especifico la descripcion";
};

template <>
struct Ficha<cClasificacionCredito>
    : FichaIdTexto<cClasificacionCredito, &cClasificacionCredito::setClasificacionCreditoID,
                   &cClasificacionCredito::getClasificacionCreditoID, &cClasificacionCredito::setDescripcion,
                   &cClasificacionCredito::getDescripcion> {
  static constexpr const char* nombre = "ClasificacionCredito";
  static constexpr const char* busqueda = "SELECT * FROM spsclasificacioncredito(7);";
  static constexpr const char* todas = "SELECT * FROM spsclasificacioncredito(0);";
  static constexpr const char* mensaje = "No se especifico la descripcion";
};

// The id accessors and the text accessors differ only by the ending ID, so check their positions
// when copying this block for another record.
template <>
struct Ficha<cOcupacion> : FichaIdTexto<cOcupacion, &cOcupacion::setOcupacionID, &cOcupacion::getOcupacionID,
                                        &cOcupacion::setOcupacion, &cOcupacion::getOcupacion> {
  static constexpr const char* nombre = "Ocupacion";
  static constexpr const char* busqueda = "SELECT * FROM spsocupacion(7);";
  static constexpr const char* todas = "SELECT * FROM spsocupacion(0);";
  static constexpr const char* mensaje = "No se especifico la descripcion";
};

template <>
struct Ficha<cConceptoScoring>
    : FichaIdTexto<cConceptoScoring, &cConceptoScoring::setConceptoScoringID,
                   &cConceptoScoring::getConceptoScoringID, &cConceptoScoring::setConceptoScoring,
                   &cConceptoScoring::getConceptoScoring> {
  static constexpr const char* nombre = "ConceptoScoring";
  static constexpr const char* busqueda = "SELECT * FROM spsconceptoscoring(7);";
  static constexpr const char* todas = "SELECT * FROM spsconceptoscoring(0);";
  // Message texts are data to match, not prose to polish: the wording, accents and missing accents
  // have to follow what the record's Check reports.
  static constexpr const char* mensaje = "No ha especificado el concepto";
};

template <>
struct Ficha<cTipoAcreditadoR>
    : FichaIdTexto<cTipoAcreditadoR, &cTipoAcreditadoR::setTipoAcreditadoID,
                   &cTipoAcreditadoR::getTipoAcreditadoID, &cTipoAcreditadoR::setDescripcionTipoAcreditado,
                   &cTipoAcreditadoR::getDescripcionTipoAcreditado> {
  static constexpr const char* nombre = "TipoAcreditadoR";
  static constexpr const char* busqueda = "SELECT * FROM spstipoacreditador(7);";
  static constexpr const char* todas = "SELECT * FROM spstipoacreditador(0);";
  // The two blanks after the second word are part of the expected text.
  static constexpr const char* mensaje = "No describio  el Tipo Acreditado";
};

template <>
struct Ficha<cTipoAsentamiento>
    : FichaIdTexto<cTipoAsentamiento, &cTipoAsentamiento::setTipoAsentamientoID,
                   &cTipoAsentamiento::getTipoAsentamientoID, &cTipoAsentamiento::setAsentamiento,
                   &cTipoAsentamiento::getAsentamiento> {
  static constexpr const char* nombre = "TipoAsentamiento";
  static constexpr const char* busqueda = "SELECT * FROM spsasentamiento(7);";
  static constexpr const char* todas = "SELECT * FROM spstipoasentamiento(0);";
  static constexpr const char* mensaje = "No describio el Asentamiento";
};

template <>
struct Ficha<cEstadoMex> : FichaBase {
  static constexpr const char* nombre = "EstadoMex";
  static constexpr const char* busqueda = "SELECT * FROM spsestadomex(7);";
  static constexpr const char* todas = "SELECT * FROM spsestadomex(0);";
  // The id is not set, as the server draws it. These codes have two letters while cambia uses
  // three, so codes of both lengths pass through the record.
  static void llena(cEstadoMex& r, int n) {
    r.setClaveEstadoMex(n == 0 ? "JA" : "NL");
    r.setNombreEstadoMex(n == 0 ? "Jalisco de O'Brien" : "Nuevo León");
  }
  // Both fields besides the id change, so an update that skipped one of them would show in campos.
  static void cambia(cEstadoMex& r) {
    r.setClaveEstadoMex("JAL");
    r.setNombreEstadoMex("Jalisco");
  }
  static void copiaClave(const cEstadoMex& de, cEstadoMex& a) { a.setEstadoMexID(de.getEstadoMexID()); }
  static Campos campos(const cEstadoMex& r) {
    return {std::to_string(r.getEstadoMexID()), r.getClaveEstadoMex(), r.getNombreEstadoMex()};
  }
  static void claveCorta(cEstadoMex& r) { r.setEstadoMexID(7); }
  static std::vector<PasoCheck<cEstadoMex>> pasos() {
    return {{"No se especifico la clave", [](cEstadoMex& r) { r.setClaveEstadoMex("JAL"); }},
            {"No ha especificado el nombre", [](cEstadoMex& r) { r.setNombreEstadoMex("Jalisco"); }}};
  }
};

template <>
struct Ficha<cCiudadMex> : FichaBase {
  static constexpr const char* nombre = "CiudadMex";
  static constexpr const char* busqueda = "SELECT * FROM spsciudadmex(7);";
  // The order is asked for in the statement itself, by name, which puts "Ciudad de O'Brien" ahead
  // of "Zapopan".
  static constexpr const char* todas = "SELECT * FROM spsciudadmex(0) order by nombreciudadmex;";
  // Creates state 900 for llena and 901 for cambia, so it has to run before either record is
  // stored. The conflict clause lets it run again when the rows are already there.
  static void prepara() {
    datosDePrueba(
        "insert into estadomex values (900, 'JAL', 'Jalisco'), (901, 'NLE', 'Nuevo León') on conflict do "
        "nothing");
  }
  // Both cities belong to state 900, so they differ only in code and name.
  static void llena(cCiudadMex& r, int n) {
    r.setClaveCiudadMex(n == 0 ? "GD" : "ZP");
    r.setNombreCiudadMex(n == 0 ? "Ciudad de O'Brien" : "Zapopan");
    r.setEstadoMexID(900);
  }
  static void cambia(cCiudadMex& r) {
    r.setClaveCiudadMex("MTY");
    r.setNombreCiudadMex("Monterrey");
    // Moving to the second state created by prepara makes the reference change too, not just the
    // texts.
    r.setEstadoMexID(901);
  }
  static void copiaClave(const cCiudadMex& de, cCiudadMex& a) { a.setCiudadMexID(de.getCiudadMexID()); }
  static Campos campos(const cCiudadMex& r) {
    return {std::to_string(r.getCiudadMexID()), r.getClaveCiudadMex(), r.getNombreCiudadMex(),
            std::to_string(r.getEstadoMexID())};
  }
  static void claveCorta(cCiudadMex& r) { r.setCiudadMexID(7); }
  // The reference is the last thing demanded. It is satisfied with 900, one of the states that
  // prepara creates.
  static std::vector<PasoCheck<cCiudadMex>> pasos() {
    return {{"No se especifico la clave", [](cCiudadMex& r) { r.setClaveCiudadMex("GDL"); }},
            {"No ha especificado el nombre", [](cCiudadMex& r) { r.setNombreCiudadMex("Guadalajara"); }},
            {"No ha especificado el Estado al cual pertenece", [](cCiudadMex& r) { r.setEstadoMexID(900); }}};
  }
};

template <>
struct Ficha<cColonia> : FichaBase {
  static constexpr const char* nombre = "Colonia";
  static constexpr const char* busqueda = "SELECT * FROM spscolonia(7);";
  static constexpr const char* todas = "SELECT * FROM spscolonia(0);";
  // The statements go from the state to its cities, because a city row carries the state's id in
  // its second column. Cities and settlement types come in pairs: 900 is used by llena and 901 by
  // cambia. Each insert has its own conflict clause, so rows left from an earlier call do no harm.
  static void prepara() {
    datosDePrueba(
        "insert into estadomex values (900, 'JAL', 'Jalisco') on conflict do nothing;"
        "insert into ciudadmex values (900, 900, 'GDL ', 'Guadalajara'), (901, 900, 'ZAP ', 'Zapopan')"
        " on conflict do nothing;"
        "insert into tipoasentamiento values (900, 'Colonia'), (901, 'Fraccionamiento') on conflict do "
        "nothing;");
  }
  // City and settlement type are equal in both records; name and postal code tell them apart.
  // Barrio sorts before Centro, and 44100 before 44160.
  static void llena(cColonia& r, int n) {
    r.setCiudadMexID(900);
    r.setNombreColonia(n == 0 ? "Barrio de O'Brien" : "Centro");
    r.setCP(n == 0 ? 44100 : 44160);
    r.setTipoAsentamientoID(900);
  }
  // Changes all four fields besides the id, with both references going from 900 to 901.
  static void cambia(cColonia& r) {
    r.setCiudadMexID(901);
    r.setNombreColonia("Ciudad Granja");
    r.setCP(45010);
    r.setTipoAsentamientoID(901);
  }
  static void copiaClave(const cColonia& de, cColonia& a) { a.setColoniaID(de.getColoniaID()); }
  // The order of the list is id, city, name, postal code, settlement type. Keep a new field in the
  // list, or a comparison of two records will not notice it.
  static Campos campos(const cColonia& r) {
    return {std::to_string(r.getColoniaID()), std::to_string(r.getCiudadMexID()), r.getNombreColonia(),
            std::to_string(r.getCP()), std::to_string(r.getTipoAsentamientoID())};
  }
  static void claveCorta(cColonia& r) { r.setColoniaID(7); }
  // The city comes first and the settlement type last, with the name and postal code between them.
  // Both references use rows that prepara creates.
  static std::vector<PasoCheck<cColonia>> pasos() {
    return {
        {"El se especifico la clave de la ciudad", [](cColonia& r) { r.setCiudadMexID(900); }},
        {"No se especifico el nombre de la colonia", [](cColonia& r) { r.setNombreColonia("Centro"); }},
        {"El codigo postal no se ha especificado", [](cColonia& r) { r.setCP(44100); }},
        {"El tipo de asentamiento no se ha especificado", [](cColonia& r) { r.setTipoAsentamientoID(900); }}};
  }
};

// This record has no todas member, so a template that names Ficha<R>::todas unconditionally does
// not compile for it.
template <>
struct Ficha<cTasa> : FichaBase {
  static constexpr const char* nombre = "Tasa";
  static constexpr const char* busqueda = "SELECT * FROM spstasa(7);";
  static void llena(cTasa& r, int n) {
    // The apostrophe sits in the loan type here. P'1 comes before P2 whether the sort counts the
    // apostrophe, which is below the digits, or skips it and compares 1 with 2.
    r.setTipoPrestamoID(n == 0 ? "P'1" : "P2");
    r.setTipoInversionID("I1");
    r.setTipoMovimientoID("M1");
    r.setFechaInicial(date(1, 1, 2024));
    // date takes day, month, year: 31 can only be the day.
    r.setFechaFinal(date(31, 12, 2024));
    r.setTasaNormal(n == 0 ? 12.5 : 18);
    r.setTasaMoratorio(n == 0 ? 36 : 40);
  }
  // All seven fields besides the id change, including both dates. The rates go to zero, which the
  // last two steps of pasos treat as given.
  static void cambia(cTasa& r) {
    r.setTipoPrestamoID("P9");
    r.setTipoInversionID("I9");
    r.setTipoMovimientoID("M9");
    r.setFechaInicial(date(1, 1, 2025));
    r.setFechaFinal(date(30, 6, 2025));
    r.setTasaNormal(0);
    r.setTasaMoratorio(0);
  }
  static void copiaClave(const cTasa& de, cTasa& a) { a.setTasaID(de.getTasaID()); }
  // Eight texts, with the id first. Each date text is copied into its own string before the next
  // element is built, so it does not depend on the date object living on.
  static Campos campos(const cTasa& r) {
    return {std::to_string(r.getTasaID()), r.getTipoPrestamoID(),        r.getTipoInversionID(),
            r.getTipoMovimientoID(),       r.getFechaInicial().AsChar(), r.getFechaFinal().AsChar(),
            numero(r.getTasaNormal()),     numero(r.getTasaMoratorio())};
  }
  static void claveCorta(cTasa& r) { r.setTasaID(7); }
  // Spoils just the rates. The types and the starting date are left to the first four steps of
  // pasos.
  static void invalida(cTasa& r) {
    r.setTasaNormal(-1);
    r.setTasaMoratorio(-1);
  }
  // The three types are demanded first, then the starting date, then the rates. A rate of zero is
  // enough to pass, because -1 from invalida marks the failing case.
  static std::vector<PasoCheck<cTasa>> pasos() {
    return {{"No ha especificado el tipo de prestamo", [](cTasa& r) { r.setTipoPrestamoID("P1"); }},
            {"No ha especificado el tipo de inversion", [](cTasa& r) { r.setTipoInversionID("I1"); }},
            {"No ha especificado el tipo de movimiento", [](cTasa& r) { r.setTipoMovimientoID("M1"); }},
            {"No ha especificado la fecha de incio", [](cTasa& r) { r.setFechaInicial(date(1, 1, 2024)); }},
            {"No ha especificado la Tasa Normal", [](cTasa& r) { r.setTasaNormal(0); }},
            {"No ha especificado la Tasa Normal", [](cTasa& r) { r.setTasaMoratorio(0); }}};
  }
};

template <>
struct Ficha<cUdis> : FichaBase {
  static constexpr const char* nombre = "Udis";
  static constexpr const char* busqueda = "SELECT * FROM spsudis('2024-12-25');";
  // The key is a date, so neither zero nor blanks can ask for all rows; 1900-01-01 takes that
  // role.
  static constexpr const char* todas = "SELECT * FROM spsudis('1900-01-01');";
  static void llena(cUdis& r, int n) {
    // The day comes first, so these are the 1st and 2nd of March 2025, in key order.
    r.setFecha(date(n == 0 ? 1 : 2, 3, 2025));
    // The values still differ after numero keeps four decimals: "8.4012" and "8.4023". Their last
    // two digits are not compared.
    r.setValor(n == 0 ? 8.401234 : 8.402345);
  }
  static void cambia(cUdis& r) { r.setValor(0); }
  static void copiaClave(const cUdis& de, cUdis& a) { a.setFecha(de.getFecha()); }
  static Campos campos(const cUdis& r) { return {r.getFecha().AsChar(), numero(r.getValor())}; }
  // The same day that busqueda writes as 2024-12-25.
  static void claveCorta(cUdis& r) { r.setFecha(date(25, 12, 2024)); }
  // A fraction tests the sign more strictly than -1 would: cut to a whole number, -0.5 would
  // become 0, which is accepted.
  static void invalida(cUdis& r) { r.setValor(-0.5); }
  static std::vector<PasoCheck<cUdis>> pasos() {
    return {{"No ha especificado la fecha", [](cUdis& r) { r.setFecha(date(1, 3, 2025)); }},
            {"El valor no puede ser negativo", [](cUdis& r) { r.setValor(0); }}};
  }
};

// Only the value accessors go to the template, which calls setAno, setMes, getAno and getMes by
// name. A record without those four members cannot use it.
template <>
struct Ficha<cInpc> : FichaPeriodo<cInpc, &cInpc::setInpc, &cInpc::getInpc> {
  static constexpr const char* nombre = "Inpc";
  static constexpr const char* busqueda = "SELECT * FROM spsinpc(2024,3);";
  static constexpr const char* todas = "SELECT * FROM spsinpc(0,0);";
  static constexpr const char* mensaje = "No ha especificado el Inpc";
};

template <>
struct Ficha<cRecargos> : FichaPeriodo<cRecargos, &cRecargos::setPorcentaje, &cRecargos::getPorcentaje> {
  static constexpr const char* nombre = "Recargos";
  static constexpr const char* busqueda = "SELECT * FROM spsrecargos(2024,3);";
  // Year and month both zero read every period.
  static constexpr const char* todas = "SELECT * FROM spsrecargos(0,0);";
  static constexpr const char* mensaje = "No ha especificado el Porcentaje";
};

// The day is the key and the only field: its change moves the day.
template <>
struct Ficha<cInabil> : FichaBase {
  static constexpr const char* nombre = "Inabil";
  // This look-up selects from the table directly instead of calling a function, and the date has
  // to match the one in claveCorta.
  static constexpr const char* busqueda = "SELECT * FROM inabil where fecha='2024-12-25';";
  static constexpr const char* todas = "SELECT * FROM inabil;";
  static void llena(cInabil& r, int n) { r.setFecha(n == 0 ? date(24, 12, 2024) : date(31, 12, 2024)); }
  // Changes the key itself, so a copy of the key made before this call still holds the old day.
  // The days used by llena, cambia and claveCorta are all different: 24, 31, 26 and 25.
  static void cambia(cInabil& r) { r.setFecha(date(26, 12, 2024)); }
  static void copiaClave(const cInabil& de, cInabil& a) { a.setFecha(de.getFecha()); }
  static Campos campos(const cInabil& r) { return {r.getFecha().AsChar()}; }
  static void claveCorta(cInabil& r) { r.setFecha(date(25, 12, 2024)); }
  static std::vector<PasoCheck<cInabil>> pasos() {
    return {{"No ha especificado la fecha", [](cInabil& r) { r.setFecha(date(25, 12, 2024)); }}};
  }
};

template <>
struct Ficha<cCalculo> : FichaBase {
  static constexpr const char* nombre = "Calculo";
  static constexpr const char* busqueda = "SELECT * FROM spscalculo(7);";
  static constexpr const char* todas = "SELECT * FROM spscalculo(0);";
  // Formulas are handled as plain text here; nothing in this structure evaluates them. The
  // apostrophe is in the description, and "Interes" sorts before "Saldos".
  static void llena(cCalculo& r, int n) {
    r.setDescripcionCalculo(n == 0 ? "Interes de O'Brien" : "Saldos insolutos");
    r.setFormula(n == 0 ? "saldoinsoluto*dias*tasaintnormal/36000" : "saldoinsoluto*tasaintnormal/1200");
  }
  // Description and formula both change while the id stays, so the same calculation row is meant.
  static void cambia(cCalculo& r) {
    r.setDescripcionCalculo("Moratorio");
    r.setFormula("saldoinsoluto*dias*tasaintmoratorio/36000");
  }
  static void copiaClave(const cCalculo& de, cCalculo& a) { a.setCalculoID(de.getCalculoID()); }
  static Campos campos(const cCalculo& r) {
    return {std::to_string(r.getCalculoID()), r.getDescripcionCalculo(), r.getFormula()};
  }
  static void claveCorta(cCalculo& r) { r.setCalculoID(7); }
  // The description is demanded before the formula. A bare variable name, with no operator, is
  // enough for the second step.
  static std::vector<PasoCheck<cCalculo>> pasos() {
    return {{"No se especifico el calculo", [](cCalculo& r) { r.setDescripcionCalculo("Global"); }},
            {"No se especifico la formula", [](cCalculo& r) { r.setFormula("saldoinsoluto"); }}};
  }
};

template <>
struct Ficha<cTipoSocio> : FichaBase {
  static constexpr const char* nombre = "TipoSocio";
  // The key "X" from claveCorta is filled to two places. The user gives this key, as with
  // currencies, so llena has to set it.
  static constexpr const char* busqueda = "SELECT * FROM spstiposocio('X ');";
  static constexpr const char* todas = "SELECT * FROM spstiposocio('  ');";
  static void llena(cTipoSocio& r, int n) {
    r.setTipoSocioID(n == 0 ? "A" : "B");
    r.setDescriTipoSocio(n == 0 ? "Socio de O'Brien" : "Menor ahorrador");
    r.setObservaciones(n == 0 ? "Con derecho a voto" : "Sin voto");
  }
  // Replaces both texts and keeps the key, which identifies the row.
  static void cambia(cTipoSocio& r) {
    r.setDescriTipoSocio("Socio activo");
    r.setObservaciones("Aportacion completa");
  }
  static void copiaClave(const cTipoSocio& de, cTipoSocio& a) { a.setTipoSocioID(de.getTipoSocioID()); }
  static Campos campos(const cTipoSocio& r) {
    return {r.getTipoSocioID(), r.getDescriTipoSocio(), r.getObservaciones()};
  }
  static void claveCorta(cTipoSocio& r) { r.setTipoSocioID("X"); }
  // The description is demanded before the key, the reverse of the other records with a text key,
  // so the steps cannot be reordered to match them. The remarks have no step, as no message is
  // expected for them.
  static std::vector<PasoCheck<cTipoSocio>> pasos() {
    return {
        {"No se especifico la descripciòn del socio", [](cTipoSocio& r) { r.setDescriTipoSocio("Socio"); }},
        {"No ha especifico el identipicador", [](cTipoSocio& r) { r.setTipoSocioID("S"); }}};
  }
};

#endif
