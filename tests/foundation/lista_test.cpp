#include "foundation/lista.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Fila {
  int clave;
  std::string etiqueta;
  bool operator>(const Fila& o) const { return clave > o.clave; }
  bool operator<=(const Fila& o) const { return clave <= o.clave; }
};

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
  l.Insertar({5, "5"});
  EXPECT_EQ(orden(l), "5 9 2 3 ");
}

}  // namespace
