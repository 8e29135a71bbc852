/*
 * Registers a loan application for a member picked from `socio`, saving it in one transaction with
 * a drawn amount, and returns a description with its id. With no member to pick, it returns an
 * empty string.
 */
#include "preparativos.h"

std::string solicitudAutorizada(Mundo& m, Sesion& g) {
  const Fila s = algunaFila(m, g, "select socioid, sujetoid from socio order by 1");
  if (s.empty()) return "";
  const std::string hoy = "'" + m.hoy().iso() + "'", monto = m.importe(5000, 50000);
  std::string id;
  g.transaccion([&] {
    id = g.valor("select spisolicitudprestamo(0, " + s.at(0) + ", " + s.at(1) +
                 ", 'ORD', 'CON', 'AVL', 0, 0, " + hoy +
                 ", 9000, 0, 1500, 10500, 4000, 500, 0, 4500, 6000, 80000, 0, 12, " + monto +
                 ", 3, 24, 36, " + hoy + ", '', 'ACTA-C', " + hoy + ", 2, 650)");
  });
  return "solicitud " + id + " de " + monto + " autorizada al socio " + s.at(0) + " en " + g.esquema;
}
