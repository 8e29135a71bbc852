#ifndef IMPORT_IMPORTAR_H
#define IMPORT_IMPORTAR_H

#include <string>
#include <vector>

#include "foundation/dinero.h"
#include "foundation/engine.h"

// Every statement of the bulk import: emptying the staging tables, staging
// credit-on-your-word lines, loading the group applications and the
// blacklist with COPY from the workstation, the stored functions that turn
// staged rows into records, posting one cash movement or referenced loan
// payment, and the text of a posted receipt. Each operation is one
// statement in a transaction of its own, or a savepoint inside the
// caller's; a refused one throws the server's message. Statements run on
// the login's connection and every text reaches the server escaped.
class cImportar : public Engine {
public:
  const char* clase() const { return "Importar"; }
  // The last receipt read; empty before the first.
  const std::string& getComprobante() const { return Comprobante; }

  void Delete_AlaPalabra();
  void AddNew(const char* clave, const char* tipo, const char* plazo, double monto, const char* fecha,
              const char* finalidad);
  // Grants the staged loans; answers how many.
  long Importa_AlaPalabra();
  // Posts one cash movement on the session's till; answers its receipt line.
  long ImportaMov(const char* clave, const char* tipo, const char* concepto, const char* fecha, double monto);
  // A line of a file posted with the others: its receipt line, or the
  // reason it was refused (and no receipt).
  struct LineaRegistrada {
    long linea;
    long movicajaId;
    std::string mensaje;
    // The receipt's text, where it is read with the posting.
    std::string comprobante;
  };
  // Checks and posts the cash movements given, one a line as
  // "number,key,type,concept,date,amount", each a receipt of one line:
  // every line that passes is posted, each refused one says why. Sent
  // with a key (clavereenvio.h), a resend of a file that stood posts
  // nothing and answers the same lines.
  std::vector<LineaRegistrada> ImportaMovimientos(const std::string& lineas, const std::string& clave = "");
  // Posts the referenced payments given (lectura's pagoParaServidor) as
  // one set on the server, each with its receipt's text; with a key, as
  // above.
  std::vector<LineaRegistrada> RegistraPagos(const std::string& lineas, const std::string& clave = "");
  // Whether a file sent with the key stood.
  bool RegistradoConClave(const std::string& clave);

  // A part of a file of movements or payments ("movimientos", "pagos"),
  // its lines as ImportaMovimientos and RegistraPagos take them
  // (partesimportadas.h).
  struct LineaCotizada {
    long linea;
    std::string mensaje;
    // The cash its receipt takes into the till; none when refused.
    Dinero efectivo;
  };
  // What each line would post, by the posting's own rules: nothing stays.
  std::vector<LineaCotizada> CotizaParte(const char* formato, const std::string& lineas);
  // Posts the part once under its key, refused whole when its receipts
  // would take other cash than the quote's.
  std::vector<LineaRegistrada> PosteaParte(const char* formato, const std::string& lineas,
                                           const std::string& clave, Dinero efectivo);
  // Cancels every receipt the parts of the file's key posted; answers how many.
  long DeshazPartes(const std::string& clave);
  // The receipt of that movement, in place of the last one; empty when the
  // movement has none.
  void LoadComprobante(long movicajaId);
  // The cash the receipts of those lines took into the drawer, as their
  // vouchers booked it to the session's till: what the teller collects for
  // the posted file.
  Dinero Efectivo(const std::vector<long>& movicajaIds);

  void DeleteGrupal();
  // The text goes to the server over the connection (COPY ... FROM STDIN):
  // no path is ever handed to the server.
  void ImportaGrupo(const std::string& contenido);
  long ProcesaGrupo();

  void DeletePagos();
  long ImportaPago(const char* referencia, const char* clave, double monto, const char* fecha,
                   const char* referenciaBanco, double cargos, long operacion);
  void ImportaPagos(const std::string& contenido);
  long ProcesaPagos();

  void DeleteLista();
  // Loads the list and adds it to the prevention list, both or neither.
  void ImportaLista(const std::string& contenido);

private:
  // A statement whose first column of its one row is a number.
  long numeroDe(const std::string& sentencia);
  void copia(const char* sentencia, const std::string& contenido);
  std::vector<LineaRegistrada> registradas(const std::string& sentencia);

  std::string Comprobante;
};

#endif
