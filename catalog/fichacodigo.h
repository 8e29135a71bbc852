#ifndef CATALOG_FICHACODIGO_H
#define CATALOG_FICHACODIGO_H

#include <iterator>
#include <map>

#include "catalog/tablaregistro.h"
#include "catalog/wcodigos.h"
#include "foundation/engine.h"
#include "foundation/lista.h"

// The code tables of the edit panel that read and write one key and one
// text (and, for currencies, a value): a record, its catalog container and a
// few functions from the record to the window's texts.

// How one record's key, texts and (currencies) value read and write as the
// window's texts. A missing function is a field the window does not have.
template <class R>
struct FichaCodigo {
  using Lee = const char* (*)(const R&);
  using Fija = void (*)(R&, const char*);
  TextosCodigo textos;
  R& actual;
  void (*recarga)();
  FXString (*clave)(const R&);
  void (*fijaClave)(R&, const FXString&);
  Lee texto;
  Fija fijaTexto;
  double (*valor)(const R&) = nullptr;
  void (*fijaValor)(R&, double) = nullptr;
  Lee texto2 = nullptr;
  Fija fijaTexto2 = nullptr;
  Lee notas = nullptr;
  Fija fijaNotas = nullptr;
  Lee textoLista = nullptr;  // what the list shows of a row, when not the text

  const char* enLista(const R& r) const { return (textoLista ? textoLista : texto)(r); }
};

// What every table does the same way, whatever its catalog container.
template <class R>
class TablaDe : public TablaRegistro<R> {
public:
  explicit TablaDe(const FichaCodigo<R>& ficha) : TablaRegistro<R>(ficha.actual), ficha(ficha) {}
  const TextosCodigo& textos() const override { return ficha.textos; }
  void recarga() override { ficha.recarga(); }
  void lee(ValoresCodigo& v) const override {
    v.clave = ficha.clave(ficha.actual);
    if (ficha.texto) v.texto = ficha.texto(ficha.actual);
    if (ficha.valor) v.valor = FXStringVal(ficha.valor(ficha.actual));
    if (ficha.texto2) v.texto2 = ficha.texto2(ficha.actual);
    if (ficha.notas) v.notas = ficha.notas(ficha.actual);
  }
  void fijaClave(const ValoresCodigo& v) override { ficha.fijaClave(ficha.actual, v.clave); }
  void escribe(const ValoresCodigo& v) override {
    fijaClave(v);
    if (ficha.fijaTexto) ficha.fijaTexto(ficha.actual, v.texto.text());
    if (ficha.valor) ficha.fijaValor(ficha.actual, numeroCapturado(v.valor));
    if (ficha.fijaTexto2) ficha.fijaTexto2(ficha.actual, v.texto2.text());
    if (ficha.fijaNotas) ficha.fijaNotas(ficha.actual, v.notas.text());
  }

protected:
  FichaCodigo<R> ficha;
};

// A table held in a catalog map keyed by row position.
template <class R>
class TablaMapa : public TablaDe<R> {
public:
  TablaMapa(const FichaCodigo<R>& ficha, std::map<int, R>& mapa, bool numerada)
      : TablaDe<R>(ficha), mapa(mapa), numerada(numerada) {}
  bool buscaPorClave() const override { return true; }
  bool claveDelServidor() const override { return numerada; }
  void textosFilas(FXList& lista) override {
    for (const auto& fila : mapa) lista.appendItem(this->ficha.enLista(fila.second));
  }
  void elige(int fila) override {
    if (fila >= static_cast<int>(mapa.size())) return;
    this->ficha.actual = std::next(mapa.begin(), fila)->second;
    this->ficha.actual.setDataChanged(false);
  }
  int filaActual(const ValoresCodigo&) override {
    const FXString buscada = this->ficha.clave(this->ficha.actual);
    int fila = 0;
    for (const auto& entrada : mapa) {
      if (this->ficha.clave(entrada.second) == buscada) return fila;
      ++fila;
    }
    return -1;
  }

private:
  std::map<int, R>& mapa;
  bool numerada;
};

// A table held in one of the catalog's sorted lists; a new row is found by
// its text, since the list has no find by key.
template <class R>
class TablaLista : public TablaDe<R> {
public:
  TablaLista(const FichaCodigo<R>& ficha, lista<R>& filas) : TablaDe<R>(ficha), filas(filas) {}
  bool buscaPorClave() const override { return false; }
  bool claveDelServidor() const override { return true; }
  void textosFilas(FXList& lista) override {
    for (int i = 0; i < filas.count; ++i) lista.appendItem(this->ficha.texto(filas.Item(i)));
  }
  void elige(int fila) override {
    if (fila >= filas.count) return;
    this->ficha.actual = filas.Item(fila);
    this->ficha.actual.setDataChanged(false);
    this->ficha.actual.setIsNew(false);
  }
  int filaActual(const ValoresCodigo& valores) override {
    for (int fila = 0; fila < filas.count; ++fila) {
      this->ficha.actual = filas.Item(fila);
      char* recortado = rtrim(this->ficha.texto(this->ficha.actual));
      const bool igual = valores.texto == recortado;
      delete[] recortado;
      if (igual) return fila;
    }
    return -1;
  }

private:
  lista<R>& filas;
};

template <class R>
FXString claveNumero(int (R::*lee)() const, const R& r) {
  return FXStringVal((r.*lee)());
}

#endif
