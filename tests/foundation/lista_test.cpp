/*
 * Drives the sorted list lista with small rows and checks that they come out in ascending key
 * order, equal keys in arrival order, through insertion, positional access, replacement, emptying
 * and the cursor walk. The row type raises a shared counter on each comparison, so one test can
 * bound the cost of building and reading a list without a clock. The larger ordering test applies
 * the same operations to the list and to a plain vector and compares the two. The last test covers
 * listaPropia, whose rows stay with their owner when it is copied.
 */
#include "foundation/lista.h"

#include "foundation/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Shared by every Fila in the process; the cost test sets it to zero before each list it builds.
long comparaciones = 0;

struct Fila {
  int clave;
  std::string etiqueta;
  bool operator>(const Fila& o) const {
    ++comparaciones;
    return clave > o.clave;
  }
  // Goes through operator> so that it is counted too, once per call, whichever of the two the list
  // uses.
  bool operator<=(const Fila& o) const { return !(*this > o); }
};

// Reads by position through Item, so it checks positional access as well as order. Each label is
// followed by a blank, which is why the expected texts end in one.
std::string orden(lista<Fila>& l) {
  std::string texto;
  for (int i = 0; i < l.count; ++i) texto += l.Item(i).etiqueta + " ";
  return texto;
}

TEST(Lista, OrdenaYConservaElOrdenDeLosIguales) {
  lista<Fila> l;
  for (const Fila& f : {Fila{5, "5"}, Fila{3, "3a"}, Fila{8, "8"}, Fila{3, "3b"}, Fila{1, "1"}})
    l.Insertar(f);
  EXPECT_EQ(l.count, 5);
  EXPECT_EQ(orden(l), "1 3a 3b 5 8 ");
  EXPECT_EQ(l.Item(0).etiqueta, "1");
}

TEST(Lista, VaciarYVolverAUsar) {
  lista<Fila> l;
  EXPECT_TRUE(l.ListaVacia());
  l.Insertar({2, "2"});
  l.Insertar({1, "1"});
  l.RemoverTodos();
  EXPECT_EQ(l.count, 0);
  EXPECT_TRUE(l.ListaVacia());
  l.Insertar({7, "7"});
  EXPECT_EQ(orden(l), "7 ");
}

TEST(Lista, SetItemNoReordena) {
  lista<Fila> l;
  for (int k : {1, 2, 3}) l.Insertar({k, std::to_string(k)});
  l.setItem({9, "9"}, 0);
  EXPECT_EQ(orden(l), "9 2 3 ");
  // The insertion still looks for the first greater key from the head: that is now the 9, so 5
  // lands in front although 2 and 3 come later.
  l.Insertar({5, "5"});
  EXPECT_EQ(orden(l), "5 9 2 3 ");
}

// The plain walk from the head: a new row goes before the first greater one.
void insertaComoReferencia(std::vector<Fila>& referencia, const Fila& f) {
  // Equal keys are passed over, which keeps arrival order; with no greater key find_if gives end()
  // and the row is appended.
  referencia.insert(
      std::find_if(referencia.begin(), referencia.end(), [&](const Fila& r) { return r.clave > f.clave; }),
      f);
}

std::string orden(const std::vector<Fila>& referencia) {
  std::string texto;
  for (const Fila& f : referencia) texto += f.etiqueta + " ";
  return texto;
}

enum class Llegada { Ascendente, Inversa, Azar };

struct Caso {
  const char* nombre;
  Llegada llegada;
  bool leeEntreInserciones;
  bool setItemDesordena;
};

// Rows with many equal keys, built in the given order, with positional reads
// and order-breaking setItems mixed in where the case asks; the list must
// hold what the walk from the head holds at every read.
TEST(Lista, ConstruidaEnCualquierOrdenIgualQueLaReferencia) {
  const Caso casos[] = {
      {"ascendente", Llegada::Ascendente, false, false},
      {"inversa", Llegada::Inversa, false, false},
      {"al azar", Llegada::Azar, false, false},
      {"al azar leyendo entre inserciones", Llegada::Azar, true, false},
      {"inversa leyendo entre inserciones", Llegada::Inversa, true, false},
      {"al azar con setItem que rompe el orden", Llegada::Azar, true, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // The fixed seed makes a failure repeatable. It starts again for each case and serves both the
    // shuffle and the positions drawn later.
    std::mt19937 azar(11);
    std::vector<int> claves;
    // Keys 0 to 199, three times each: i = 3, 4 and 5 all give 1.
    for (int i = 0; i < 600; ++i) claves.push_back(i / 3);
    if (caso.llegada == Llegada::Inversa) std::reverse(claves.begin(), claves.end());
    if (caso.llegada == Llegada::Azar) std::shuffle(claves.begin(), claves.end(), azar);

    lista<Fila> l;
    std::vector<Fila> referencia;
    for (size_t i = 0; i < claves.size(); ++i) {
      // The label joins key and arrival index, as in 1#4, so rows of equal key can be told apart
      // when the orders are compared.
      const Fila f{claves[i], std::to_string(claves[i]) + "#" + std::to_string(i)};
      l.Insertar(f);
      insertaComoReferencia(referencia, f);
      if (caso.leeEntreInserciones && i % 37 == 0) {
        const int p = static_cast<int>(azar() % referencia.size());
        ASSERT_EQ(l.Item(p).etiqueta, referencia[p].etiqueta) << "tras la fila " << i;
      }
      // Happens at i = 50, 151, 252 and so on up to 555. The new key can be as high as 249, beyond
      // the 199 of the inserted rows, and the reference gets the same change so that both stay
      // comparable.
      if (caso.setItemDesordena && i % 101 == 50) {
        const int p = static_cast<int>(azar() % referencia.size());
        const Fila cambiada{static_cast<int>(azar() % 250), "cambiada#" + std::to_string(i)};
        l.setItem(cambiada, p);
        referencia[p] = cambiada;
      }
    }
    EXPECT_EQ(l.count, static_cast<int>(referencia.size()));
    EXPECT_EQ(orden(l), orden(referencia));
  }
}

// Counts comparisons rather than time: a walk from the head for each row or
// each positional read would need about n*n/4 of them here.
TEST(Lista, ConstruirYRecorrerCuestaNLogN) {
  const int n = 20000;
  // For 20000 rows log2(n) is about 14.29, so the limit is about 857,000 comparisons, against some
  // 100 million for walks from the head.
  const double limite = 3.0 * n * std::log2(n);
  std::vector<int> claves(n);
  for (int i = 0; i < n; ++i) claves[i] = n - i;
  std::vector<int> azar = claves;
  std::shuffle(azar.begin(), azar.end(), std::mt19937(7));
  for (const auto& llegada : {claves, azar}) {
    lista<Fila> l;
    comparaciones = 0;
    for (int k : llegada) l.Insertar({k, ""});
    long suma = 0;
    // The counter keeps running here, so the limit covers building and positional reading
    // together.
    for (int i = 0; i < l.count; ++i) suma += l.Item(i).clave;
    EXPECT_EQ(suma, static_cast<long>(n) * (n + 1) / 2);
    EXPECT_EQ(l.Item(0).clave, 1);
    EXPECT_EQ(l.Item(n - 1).clave, n);
    EXPECT_LT(comparaciones, limite);
  }
}

TEST(Lista, VaciaNoTienePosicionesYFueraDeRangoLeeLosExtremos) {
  lista<Fila> l;
  // With no row to fall back on, both ways of access throw, and the refused setItem adds nothing.
  EXPECT_THROW(l.Item(0), ErrorTexto);
  EXPECT_THROW(l.setItem({1, "1"}, 0), ErrorTexto);
  EXPECT_EQ(l.count, 0);
  l.Insertar({2, "2"});
  l.Insertar({1, "1"});
  // Once there are rows, a position out of range means the nearer end: -3 reads position 0, 5
  // reads position 1, and setItem at 9 replaces the last row.
  EXPECT_EQ(l.Item(-3).etiqueta, "1");
  EXPECT_EQ(l.Item(5).etiqueta, "2");
  l.setItem({3, "3"}, 9);
  EXPECT_EQ(orden(l), "1 3 ");
}

TEST(Lista, SiguienteRecorreHastaPasarLaCola) {
  lista<Fila> l;
  for (int k : {3, 1, 2}) l.Insertar({k, std::to_string(k)});
  l.Primero();
  int pasos = 0;
  // ListaVacia is also the end test of the walk: it turns true once the cursor is past the tail,
  // though the rows are still there, and Primero makes it false again.
  for (; !l.ListaVacia(); l.Siguiente()) ++pasos;
  EXPECT_EQ(pasos, 3);
  l.Primero();
  EXPECT_FALSE(l.ListaVacia());
  EXPECT_EQ(orden(l), "1 2 3 ");
}

// The owner's copy starts without the rows and its assignment empties them;
// assigning the list to itself keeps them.
TEST(Lista, UnaListaPropiaNoViajaConLaCopiaDeSuDueno) {
  listaPropia<Fila> l;
  l.Insertar(Fila{1, "1"});
  const listaPropia<Fila> copia(l);
  EXPECT_EQ(copia.count, 0);
  listaPropia<Fila> otra;
  otra.Insertar(Fila{2, "2"});
  otra = l;
  EXPECT_EQ(otra.count, 0);
  listaPropia<Fila>& misma = l;
  l = misma;
  EXPECT_EQ(orden(l), "1 ");
}

}  // namespace
