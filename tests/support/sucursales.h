#ifndef TESTS_SUPPORT_SUCURSALES_H
#define TESTS_SUPPORT_SUCURSALES_H

#include <string>

// The second branch of a test's database, as SQL for the superuser: the
// directory lists centro (position 0, where the user logs in) and norte
// (position 1, at the test server's socket), and each branch has members of
// its own: two López in centro, one López and one Hernández in norte.
inline std::string sqlDosSucursales(const std::string& baseDatos, const std::string& servidor) {
  std::string sql =
      "insert into public.sucursales (sucid, nombre, servidor, basedatos, esquema, posicion) values "
      "('0001', 'Centro', '', '" +
      baseDatos + "', 'centro', 0), ('0002', 'Norte', '" + servidor + "', '" + baseDatos + "', 'norte', 1);";
  const char* socios[][5] = {
      {"centro", "00010000001", "López", "García", "María Elena"},
      {"centro", "00010000002", "Lopez", "Cruz", "José"},
      {"norte", "00020000001", "López", "Mendoza", "Juan Carlos"},
      {"norte", "00020000002", "Hernández", "Ruiz", "Guadalupe"},
  };
  for (const std::string esquema : {"centro", "norte"})
    sql += "insert into " + esquema + ".tiposocio (tiposocioid, descritiposocio) values ('01', 'Ahorrador');";
  for (const auto& s : socios) {
    const std::string e = s[0];
    sql += "with p as (insert into " + e + ".sujeto (paterno, materno, nombre) values ('" + s[2] + "', '" +
           s[3] + "', '" + s[4] + "') returning sujetoid) insert into " + e +
           ".socio (sujetoid, tiposocioid, clavesocioint, fechaalta) select sujetoid, '01', '" + s[1] +
           "', '2024-05-01' from p;";
  }
  return sql;
}

#endif
