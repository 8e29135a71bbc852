/*
 * Edits four period-keyed catalogs through one generic table, TablaIndice, whose differences lie
 * in a FichaIndice of texts, references and functions. A loader in Catalogo refreshes the catalog
 * map, the rows are listed in map order, and choosing a row copies that entry into the table's
 * working record. From there values pass to the panel as ValoresCodigo texts and come back the
 * same way. The tables and records are file globals, so windows of the same kind work on the same
 * record.
 */
#include "catalog/windices.h"

#include <iterator>
#include <map>

#include "catalog/catalogo.h"
#include "catalog/tablaregistro.h"

namespace {

// How one period table's rows read and write as the window's texts.
template <class R>
struct FichaIndice {
  // Held by value, while the record and the map below are references: a copied FichaIndice still
  // leads to the same record and catalog map.
  TextosCodigo textos;
  R& actual;
  std::map<int, R>& mapa;
  void (*recarga)();
  FXString (*fila)(const R&);  // the list's text of a row
  bool (*mismaClave)(const R&, const R&);
  void (*fijaClave)(R&, const ValoresCodigo&);
  void (*lee)(const R&, ValoresCodigo&);
  void (*fijaValor)(R&, const ValoresCodigo&) = nullptr;  // null: the key is the whole row
  // Null means that clearing the panel proposes no value of the table's own.
  void (*limpia)(ValoresCodigo&) = nullptr;
};

template <class R>
class TablaIndice : public TablaRegistro<R> {
public:
  // The base gets the same record that ficha.actual refers to, so both sides see one set of edits.
  explicit TablaIndice(const FichaIndice<R>& ficha) : TablaRegistro<R>(ficha.actual), ficha(ficha) {}
  const TextosCodigo& textos() const override { return ficha.textos; }
  // The user types the period, so it can be searched for and the server does not number the rows.
  bool buscaPorClave() const override { return true; }
  bool claveDelServidor() const override { return false; }
  void recarga() override { ficha.recarga(); }
  void textosFilas(FXList& lista) override {
    for (const auto& entrada : ficha.mapa) lista.appendItem(ficha.fila(entrada.second));
  }
  void elige(int fila) override {
    // A row at or past the map's size, such as row 0 of an empty map, leaves the working record
    // untouched.
    if (fila >= static_cast<int>(ficha.mapa.size())) return;
    // The row number is a position in the map, which holds only while textosFilas appends in map
    // order without skipping entries.
    ficha.actual = std::next(ficha.mapa.begin(), fila)->second;
    // The copy starts as unchanged, so that picking a row does not count as an edit.
    ficha.actual.setDataChanged(false);
  }
  // Ignores the panel's values and compares against the working record, so a typed key counts only
  // after fijaClave. With rows 2024 1, 2024 2 and 2024 3 and a record of 2024 2, it returns 1.
  int filaActual(const ValoresCodigo&) override {
    int fila = 0;
    for (const auto& entrada : ficha.mapa) {
      if (ficha.mismaClave(entrada.second, ficha.actual)) return fila;
      ++fila;
    }
    return -1;
  }
  void lee(ValoresCodigo& v) const override { ficha.lee(ficha.actual, v); }
  void fijaClave(const ValoresCodigo& v) override { ficha.fijaClave(ficha.actual, v); }
  void escribe(const ValoresCodigo& v) override {
    // The key goes in first; a table with a null fijaValor stores nothing more.
    fijaClave(v);
    if (ficha.fijaValor) ficha.fijaValor(ficha.actual, v);
  }
  void limpia(ValoresCodigo& v) const override {
    if (ficha.limpia) ficha.limpia(v);
  }

private:
  FichaIndice<R> ficha;
};

// The rows keyed by a day.
FXString filaDia(const date& dia) { return FXStringFormat("%10.10s", dia.AsDMY()); }

// The rows keyed by a year and a month (the consumer price index and the
// surcharges share their record base).
double valorDe(const cInpc& r) { return r.getInpc(); }
double valorDe(const cRecargos& r) { return r.getPorcentaje(); }
void fijaValorDe(cInpc& r, double valor) { r.setInpc(valor); }
void fijaValorDe(cRecargos& r, double valor) { r.setPorcentaje(valor); }

// Builds the description for a table keyed by year and month. The overloads of valorDe and
// fijaValorDe are picked by R, so another record type needs its own pair.
template <class R>
FichaIndice<R> fichaMensual(const TextosCodigo& textos, R& actual, std::map<int, R>& mapa,
                            void (*recarga)()) {
  return {textos,
          actual,
          mapa,
          recarga,
          [](const R& r) { return FXStringFormat("%4i %2i", r.getAno(), r.getMes()); },
          [](const R& a, const R& b) { return a.getAno() == b.getAno() && a.getMes() == b.getMes(); },
          [](R& r, const ValoresCodigo& v) {
            // The panel's key field carries the year and its text field the month.
            r.setAno(FXIntVal(v.clave));
            r.setMes(FXIntVal(v.texto));
          },
          [](const R& r, ValoresCodigo& v) {
            v.clave = FXStringVal(r.getAno());
            v.texto = FXStringVal(r.getMes());
            v.valor = FXStringVal(valorDe(r));
          },
          [](R& r, const ValoresCodigo& v) { fijaValorDe(r, numeroCapturado(v.valor)); },
          [](ValoresCodigo& v) {
            // Clearing proposes the current period: in March 2024 the fields become 2024 and 3.
            const date hoy = today();
            v.clave = FXStringVal(hoy.year());
            v.texto = FXStringVal(hoy.month());
          }};
}

// Defined above the tables because globals in one file are constructed in order and the tables
// bind to these records.
cUdis udis;
cInpc inpc;
cRecargos recargos;
cInabil inabil;

// clang-format off
TablaIndice<cUdis> tablaUdis({
    {"Catalogo de Udis", "Udis", "Identificación", "Datos", "Fecha:", 10, nullptr, 0, 0,
     "Valor :", 10, 0, "%2d/%2d/%4d", true},
    udis, Catalogo::Udis, &Catalogo::LoadUdis,
    [](const cUdis& r) { return filaDia(r.getFecha()); },
    [](const cUdis& a, const cUdis& b) { return a.getFecha() == b.getFecha(); },
    [](cUdis& r, const ValoresCodigo& v) { r.setFecha(fechaCapturada(v.clave)); },
    [](const cUdis& r, ValoresCodigo& v) {
      // Uses the list's own row format, which pads or cuts the day to ten characters.
      v.clave = filaDia(r.getFecha());
      v.valor = FXStringVal(r.getValor());
    },
    [](cUdis& r, const ValoresCodigo& v) { r.setValor(numeroCapturado(v.valor)); }});

TablaIndice<cInpc> tablaInpc(fichaMensual<cInpc>(
    {"Catalogo de Inpc", "Inpc", "Identificación", "Datos", "Año:", 4, "Mes:", 2, 2,
     "Valor :", 12, TEXTFIELD_INTEGER},
    inpc, Catalogo::Inpc, &Catalogo::LoadInpc));

TablaIndice<cRecargos> tablaRecargos(fichaMensual<cRecargos>(
    {"Catalogo de Recargos", "Recargos", "Identificación", "Datos", "Año:", 4, "Mes:", 2, 2,
     "Porcentaje :", 12, TEXTFIELD_INTEGER},
    recargos, Catalogo::Recargos, &Catalogo::LoadRecargos));

// The day is the whole row, so there is no value label, fijaValor or limpia.
TablaIndice<cInabil> tablaInabil({
    {"Dias Inabiles", "Inabil", nullptr, "Datos", "Fecha:", 10, nullptr, 0, 0,
     nullptr, 10, 0, "%02d/%02d/%04d"},
    inabil, Catalogo::Inabiles, &Catalogo::LoadInabiles,
    [](const cInabil& r) { return filaDia(r.getFecha()); },
    [](const cInabil& a, const cInabil& b) { return a.getFecha() == b.getFecha(); },
    [](cInabil& r, const ValoresCodigo& v) { r.setFecha(fechaCapturada(v.clave)); },
    [](const cInabil& r, ValoresCodigo& v) { v.clave = filaDia(r.getFecha()); }});
// clang-format on

constexpr int kBandera = 1;
const char* const kTraza = "terminando creacion frm pais";

}  // namespace

Udis_Window::Udis_Window(FXMDIClient* area, FXMDIMenu* menu)
    : VentanaCodigo(area, menu, tablaUdis, 620, 205, kBandera, kTraza) {}
Inpc_Window::Inpc_Window(FXMDIClient* area, FXMDIMenu* menu)
    : VentanaCodigo(area, menu, tablaInpc, 450, 205, kBandera, kTraza) {}
Recargos_Window::Recargos_Window(FXMDIClient* area, FXMDIMenu* menu)
    : VentanaCodigo(area, menu, tablaRecargos, 500, 205, kBandera, kTraza) {}
Inabil_Window::Inabil_Window(FXMDIClient* area, FXMDIMenu* menu)
    : VentanaCodigo(area, menu, tablaInabil, 460, 205, kBandera, kTraza) {}
