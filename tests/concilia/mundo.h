#ifndef TESTS_CONCILIA_MUNDO_H
#define TESTS_CONCILIA_MUNDO_H

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "azar.h"
#include "modelo.h"
#include "sesion.h"

// A civil date as days since 1970-01-01, and back to yyyy-mm-dd.
struct Fecha {
  long dias = 0;
  static Fecha de(int anio, int mes, int dia);
  static Fecha lee(const std::string& iso);
  int anio() const;
  int mes() const;
  int dia() const;
  std::string iso() const;
};

// What the run plays on: the demo's users on each branch, the calendar, and
// the seeded draw every choice comes from, so a seed replays the same run.
// Several tellers at once are several worlds, numbered, each with its own
// connections and its own draw from the seed. Each step draws anew from the
// seed, the world and the step: what an earlier step found or was refused,
// or how a race between tellers went, moves no later step's draws.
class Mundo {
public:
  Mundo(Modelo& modelo, uint64_t semilla, long pasos, int numero = 0);
  // A world that only reads a database worked before, on the server's own
  // clock: its calendar is the server's today, its history the five months
  // before, as the run of an earlier release played them.
  struct SoloLectura {};
  Mundo(Modelo& modelo, SoloLectura);

  // A whole number in [desde, hasta], and true with the chance given.
  long entre(long desde, long hasta);
  bool azar(double probabilidad);
  // An amount in whole cents between the two, as text with two decimals.
  std::string importe(double desde, double hasta);
  template <class T>
  const T& uno(const std::vector<T>& de) {
    return de.at(static_cast<size_t>(entre(0, static_cast<long>(de.size()) - 1)));
  }

  // The teller (cajero or gerente, each with their own till) and the
  // manager of a branch; `rama` draws a branch.
  Sesion& cajero(const std::string& rama);
  Sesion& gerente(const std::string& rama);
  const std::string& rama();
  // A second connection of the user on the branch, as from another
  // workstation (more of them, numbered); no server process of it is ended.
  Sesion& otraSesion(const std::string& usuario, const std::string& rama, int cual = 0);
  std::vector<Sesion*> inspectores();
  // The server processes of the users' connections.
  std::vector<int> procesos() const;

  // Moves the calendar to step `paso` of the run, from the day the
  // server's clock started on up to the machine's today: the server's
  // clock to that day, and both users of every branch to that calculation
  // date; the step's draws start there.
  void avanza(long paso);
  Fecha hoy() const { return fecha; }
  Fecha inicio() const { return primero; }
  // The last day of the month before the calendar's.
  Fecha mesAnterior() const { return Fecha{Fecha::de(fecha.anio(), fecha.mes(), 1).dias - 1}; }

  // With the chance given, the next transaction of this world's users has
  // its server process ended before or during its COMMIT (Corte); its
  // own draw, so the operations draw the same with cuts or without.
  void armaCorte(double probabilidad);
  // The login dialog's lock on a user, set as it sets one after failed
  // logins (bloqueacuenta), and its end, as when its minutes have passed.
  void bloquea(const std::string& usuario);
  void levantaBloqueo(const std::string& usuario);
  // The answer of the next posting sent with its key lost once it stood
  // (its server process ended after the COMMIT answered), unless another
  // cut is armed: the posting is then sent again as the program sends it.
  void pierdeRespuesta();
  // A new key for a posting, as a program draws one before sending it:
  // unique in the run, and the same on its resend.
  std::string clave();
  // A setting no window writes, set on every branch by the superuser, as
  // the installer sets one.
  void instala(const std::string& sentencia);
  const Cortes& cortes() const { return cortes_; }

  const std::vector<std::string> ramas = {"centro", "norte"};
  // What every account of each branch should have moved, by the driver's
  // own rules: one for all the worlds.
  Modelo& modelo;

private:
  uint64_t semilla;
  int numero;
  Azar sorteo, sorteoCortes;
  Cortes cortes_;
  long pasos;
  long claves = 0;
  Fecha primero, ultimo, fecha;
  std::map<std::string, std::unique_ptr<Sesion>> sesiones;
  Sesion& sesion(const std::string& usuario, const std::string& rama);
  // The superuser's session that moves the calendar.
  Sesion& reloj(const std::string& rama);
};

// A user's till: the receipt series and the cash account of its settings.
struct Caja {
  std::string serie, cuenta;
};
Caja cajaDe(Sesion& s);

// A row of a query drawn by the world, or none; up to `n` rows of it, no
// row twice. A query's own random() would not replay from the seed.
Fila algunaFila(Mundo& m, Sesion& s, const std::string& consulta);
Filas algunasFilas(Mundo& m, Sesion& s, const std::string& consulta, size_t n);

// A member of the branch drawn by the world: its id, or the column given.
std::string unSocio(Mundo& m, Sesion& s, const std::string& columna = "socioid");

#endif
